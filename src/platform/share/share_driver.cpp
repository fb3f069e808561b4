// The driver's `shares` query.
#include <filesystem>
#include <ostream>

#include "platform/engine/reflection.h"
#include "platform/host/script_driver.h"
#include "platform/share/share.h"

namespace ov {

void InstallShareDriverCommands() {
    ScriptDriver::AddCommand("shares", "shares", [](const std::vector<std::string>&, std::ostream& out) {
        for (const ShareRecord& r : ShareSheet::TakeShares()) {
            std::string files;
            for (const auto& f : r.files) {
                if (!files.empty()) files += ",";
                files += std::filesystem::path(f).filename().string();
            }
            out << "subject=" << EscapeForDriver(r.subject) << " text=" << EscapeForDriver(r.text)
                << " file=" << EscapeForDriver(files) << '\n';
        }
        out << "end\n" << std::flush;
    }, {.min = 0, .max = 0});
}

}  // namespace ov
