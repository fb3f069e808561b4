// ovelta: the command line. Opens the desktop window, or runs the headless host
// with a driver script.
#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <regex>

#include "app_setup.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/host/desktop_host.h"
#include "platform/host/headless_host.h"
#include "platform/host/script_driver.h"

namespace {
bool parseSize(const std::string& text, std::pair<int, int>& out) {
    std::smatch m;
    static const std::regex re(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(text, m, re)) return false;
    out = {std::stoi(m[1]), std::stoi(m[2])};
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) must fail with EFBIG, which the
    // preferences store and the log report and survive, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App cli{"Ovelta — Temel Matematik: an offline exam-preparation quiz"};
    bool headless = false, version = false;
    std::string size, dataDir, bankDir, script;
    double quitAfter = 0;
    std::string screenshotAtExit;
    long long seed = -1;
    cli.add_flag("--headless", headless, "Run without a window, driven by --script");
    cli.add_option("--size", size, "The display the app sees, WxH (e.g. 1080x2340)");
    cli.add_option("--data-dir", dataDir, "Folder for preferences and logs");
    cli.add_option("--bank", bankDir, "Folder of another question bank");
    cli.add_option("--seed", seed, "Seed of the random draws (headless)");
    cli.add_option("--script", script, "Driver script (headless); - reads standard input");
    cli.add_option("--quit-after", quitAfter, "Close the window after this many seconds (tests)");
    cli.add_option("--screenshot-at-exit", screenshotAtExit, "Write the last frame as PNG at exit (tests)");
    cli.add_flag("--version", version, "Print the version");
    CLI11_PARSE(cli, argc, argv);
    if (version) {
        std::cout << "ovelta " << OVELTA_VERSION << "\n";
        return 0;
    }
    std::pair<int, int> display{1080, 1920};
    if (!size.empty() && !parseSize(size, display)) {
        std::cerr << "ovelta: --size takes WxH, for example 1080x1920\n";
        return 2;
    }
    // The shipped bank is checked when it is built (CI runs the checker on it);
    // a bank of the user's own is checked at every start.
    bool bankRefused = false;
    if (!bankDir.empty()) {
        ov::Resources::SetBankFolder(bankDir);
        bankRefused = !ovelta::CheckBankAtStart(ov::Resources::BankFolder());
        // Headless runs end here; a window shows the refusal until it is closed.
        if (bankRefused && headless) return 3;
    }
    ovelta::InstallApp();

    if (!headless) {
        ov::DesktopOptions opt;
        if (!size.empty()) opt.size = display;
        opt.dataDir = dataDir;
        opt.bankDir = bankDir;
        opt.quitAfter = quitAfter;
        opt.screenshotAtExit = screenshotAtExit;
        if (bankRefused) {
            opt.startScene = ovelta::kRefusedBankScene;
            ov::RunDesktop(opt);
            return 3;
        }
        return ov::RunDesktop(opt);
    }
    if (script.empty()) {
        std::cerr << "ovelta: --headless needs --script FILE (or - for standard input)\n";
        return 2;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << "ovelta: cannot read the script " << script << "\n";
            return 2;
        }
        in = &file;
    }
    ov::HostOptions opt;
    opt.width = display.first;
    opt.height = display.second;
    opt.dataDir = dataDir;
    opt.bankDir = bankDir;
    if (seed >= 0) opt.seed = uint64_t(seed);
    try {
        ov::HeadlessHost host(opt);
        ov::ScriptDriver driver(host, std::cout);
        return driver.Run(*in);
    } catch (const std::exception& e) {
        std::cout << "error: line 0: " << e.what() << "\n" << std::flush;
        return 1;
    }
}
