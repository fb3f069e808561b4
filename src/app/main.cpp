// ovelta: the command line. Opens the desktop window, or runs the headless host
// with a driver script.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>

#include "app_setup.h"
#include "desktop_file_chooser.h"
#include "screens/own_bank.h"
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

// What each exit status means; --help prints it under the options.
constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  closed normally (or --help, --version)\n"
    "  1  a driver script failed (headless); the first error is on standard output\n"
    "  2  the command line is wrong, the data folder cannot be used, or no window can be opened\n"
    "  3  the question bank given with --bank has errors, or its file cannot be imported (listed on standard error)\n";

// A data folder the window can keep its preferences and log in: it exists (or
// can be made) and can be written. Empty when usable, else the reason.
std::string unusableDataDir(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return "not a folder";
    if (access(dir.c_str(), R_OK | W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
}

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) must fail with EFBIG, which the
    // preferences store and the log report and survive, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App cli{"Ovelta — Temel Matematik: an offline exam-preparation quiz"};
    cli.footer(kExitStatuses);
    bool headless = false, version = false;
    std::string size, dataDir, bankDir, script;
    double quitAfter = 0;
    std::string screenshotAtExit;
    long long seed = -1;
    cli.add_flag("--headless", headless, "Run without a window, driven by --script");
    cli.add_option("--size", size, "The display the app sees, e.g. 1080x2340 (the window shows it scaled)")->type_name("WxH");
    cli.add_option("--data-dir", dataDir, "Folder for preferences and the log (default: the XDG data folder)")->type_name("DIR");
    cli.add_option("--bank", bankDir,
                   "Run on another question bank (checked at start): a bank folder, or a Moodle XML, GIFT, Aiken "
                   "or CSV file, imported into the data folder and opened again at later starts")
        ->type_name("DIR|FILE");
    cli.add_option("--seed", seed, "Seed of the random draws (headless)")->type_name("N");
    cli.add_option("--script", script, "Driver script (headless); - reads standard input")->type_name("FILE");
    cli.add_option("--quit-after", quitAfter, "Close the window after this many seconds (tests)")->type_name("SECONDS");
    cli.add_option("--screenshot-at-exit", screenshotAtExit, "Write the last frame as PNG at exit (tests)")->type_name("FILE");
    cli.add_flag("--version", version, "Print the version");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "ovelta: " << e.what() << " (see ovelta --help for the options)\n";
        return 2;
    }
    if (version) {
        std::cout << "ovelta " << OVELTA_VERSION << "\n";
        return 0;
    }
    std::pair<int, int> display{1080, 1920};
    if (!size.empty() && !parseSize(size, display)) {
        std::cerr << "ovelta: --size takes WIDTHxHEIGHT in pixels, for example --size 1080x1920 (not \""
                  << size << "\")\n";
        return 2;
    }
    // The shipped bank is checked when it is built (CI runs the checker on it);
    // a bank of the user's own is checked at every start.
    bool bankRefused = false;
    std::string madeDataDir;   // a headless run's own, removed at the end
    std::error_code ec;
    if (!bankDir.empty() && std::filesystem::is_regular_file(bankDir, ec)) {
        // A question file: imported into the data folder, which a headless run
        // without one gets for this run only.
        if (dataDir.empty() && headless) {
            std::string tmpl = (std::filesystem::temp_directory_path() / "ovelta-XXXXXX").string();
            if (!mkdtemp(tmpl.data())) {
                std::cerr << "ovelta: cannot make a temporary data folder for " << bankDir << "\n";
                return 2;
            }
            dataDir = madeDataDir = tmpl;
        }
        bankRefused = !ovelta::OpenSourceAtStart(bankDir, dataDir.empty() ? ov::DefaultDesktopDataDir() : dataDir);
        bankDir.clear();   // the own bank, entered at set-up
        if (bankRefused && headless) {
            if (!madeDataDir.empty()) std::filesystem::remove_all(madeDataDir, ec);
            return 3;
        }
    } else if (!bankDir.empty()) {
        ov::Resources::SetBankFolder(bankDir);
        bankRefused = !ovelta::CheckBankAtStart(ov::Resources::BankFolder());
        // Headless runs end here; a window shows the refusal until it is closed.
        if (bankRefused && headless) return 3;
    }
    ovelta::own_bank::SetBankGivenAtStart(!bankDir.empty());
    ovelta::InstallApp();

    if (!headless) {
        ovelta::InstallDesktopFileChooser();
        // Headless runs keep going on memory when their folder is unusable (the
        // fault tests pin that); a window user is told at once what to change.
        if (!dataDir.empty()) {
            if (std::string why = unusableDataDir(dataDir); !why.empty()) {
                std::cerr << "ovelta: cannot use the data folder " << dataDir << " (" << why
                          << "); give --data-dir a folder you can write\n";
                return 2;
            }
        }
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
    int status = 1;
    try {
        ov::HeadlessHost host(opt);
        ov::ScriptDriver driver(host, std::cout);
        status = driver.Run(*in);
    } catch (const std::exception& e) {
        std::cout << "error: line 0: " << e.what() << "\n" << std::flush;
    }
    if (!madeDataDir.empty()) std::filesystem::remove_all(madeDataDir, ec);
    return status;
}
