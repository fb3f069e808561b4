// Reads the desktop program table from apps.json.
#include "platform/android/desktop_apps.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/android/bridge_state.h"
#include "platform/engine/json_file.h"
#include "platform/engine/log.h"

namespace ov::android {

namespace {

// Loads package-to-argv entries from a JSON object into the map in the shared bridge state, where
// the package manager looks them up. LoadDesktopApps builds a local table, checking each entry
// with ReadEntry, and only then hands it to Replace, so file reading and logging run without the
// state's mutex. MapDesktopApp edits single entries of the same map under that mutex, and a later
// load discards those edits.
void Replace(std::map<std::string, std::vector<std::string>> table) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.desktopPrograms = std::move(table);
}

// The argv of one entry, or empty with reason set.
std::vector<std::string> ReadEntry(const nlohmann::json& value, std::string& reason) {
    if (!value.is_array() || value.empty()) {
        reason = "must be a non-empty array of strings (the program, then its arguments)";
        return {};
    }
    std::vector<std::string> argv;
    for (const auto& item : value) {
        if (!item.is_string()) {
            reason = "holds a " + std::string(item.type_name()) + "; every item must be a string";
            return {};
        }
        argv.push_back(item.get<std::string>());
    }
    // Only the first item must be non-empty, as it names the program. Later items may be empty
    // strings, so ["/usr/bin/program", ""] is accepted with one empty argument.
    if (argv.front().empty()) {
        reason = "names an empty program";
        return {};
    }
    return argv;
}

}  // namespace

bool LoadDesktopApps(const std::string& path) {
    // The old table goes first, so each early return below leaves no mapping behind. Until the
    // final Replace, a lookup from another thread finds the table empty.
    Replace({});
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    nlohmann::json doc;
    std::string failure;
    if (!ReadJsonObjectFile(path, doc, failure)) {
        Log::Warning("android: " + path + ": " + failure + "; no package maps to a desktop program");
        return false;
    }
    std::map<std::string, std::vector<std::string>> table;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string reason;
        if (it.key().empty()) {
            reason = "an empty package name";
        } else if (auto argv = ReadEntry(it.value(), reason); !argv.empty()) {
            table[it.key()] = std::move(argv);
            continue;
        }
        Log::Warning("android: " + path + ": at /" + it.key() + ": " + reason + "; entry skipped");
    }
    Log::Info("android: " + std::to_string(table.size()) + " package(s) map to desktop programs (" + path + ")");
    Replace(std::move(table));
    return true;
}

void MapDesktopApp(const std::string& package, std::vector<std::string> argv) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    if (argv.empty()) {
        s.desktopPrograms.erase(package);
    } else {
        s.desktopPrograms[package] = std::move(argv);
    }
}

}  // namespace ov::android
