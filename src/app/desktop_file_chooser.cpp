// The file dialog runs as its own program (argv fixed here, never a shell); a
// thread reads the path it prints and hands it to the main loop.
#include "desktop_file_chooser.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/hand_over.h"
#include "platform/engine/log.h"
#include "platform/engine/program_spawn.h"
#include "platform/host/host_hooks.h"
#include "screens/kendi_sorularim.h"

namespace ovelta {
namespace {

constexpr const char* kFileDialogTitle = "Kendi Sorularım: soru dosyasını seçin";

// The first of the dialogs found on PATH, as its argv.
std::vector<std::string> FileDialogCommand() {
    const char* path = std::getenv("PATH");
    const auto onPath = [&](const std::string& program) {
        if (!path) return false;
        const std::string dirs = path;
        for (std::size_t start = 0; start <= dirs.size();) {
            const std::size_t end = std::min(dirs.find(':', start), dirs.size());
            const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
            if (end > start && access(candidate.c_str(), X_OK) == 0) return true;
            start = end + 1;
        }
        return false;
    };
    if (onPath("zenity"))
        return {"zenity", "--file-selection", std::string("--title=") + kFileDialogTitle,
                "--file-filter=Soru dosyaları | *.xml *.gift *.txt *.csv *.zip", "--file-filter=Tüm dosyalar | *"};
    if (onPath("kdialog"))
        return {"kdialog", "--title", kFileDialogTitle, "--getopenfilename", ".", "*.xml *.gift *.txt *.csv *.zip|Soru dosyaları"};
    return {};
}

bool ChooseFileWithDialog() {
    const std::vector<std::string> command = FileDialogCommand();
    if (command.empty()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string reason;
    const pid_t pid = ov::SpawnProgram(command, reason, fds[1]);
    close(fds[1]);
    if (pid == 0) {
        close(fds[0]);
        ov::Log::Warning("Kendi Sorularım: " + command.front() + " cannot be started: " + reason);
        return false;
    }
    std::thread([fd = fds[0]] {
        std::string chosen;
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            chosen.append(buffer, std::size_t(n));
        }
        close(fd);
        while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) chosen.pop_back();
        if (chosen.empty()) return;   // the dialog was closed without a choice
        ov::HandOver::Post([chosen] {
            KendiSorularim::FileChosen(chosen, std::filesystem::path(chosen).filename().string());
        });
    }).detach();
    return true;
}

}  // namespace

void InstallDesktopFileChooser() {
    KendiSorularim::SetFileChooser(ChooseFileWithDialog);
    ov::Hooks().fileDropped = [](const std::string& file) {
        if (!KendiSorularim::instance) {
            ov::Log::Info("a file was dropped outside the Kendi Sorularım screen; it is not opened");
            return;
        }
        KendiSorularim::FileChosen(file, std::filesystem::path(file).filename().string());
    };
}

}  // namespace ovelta
