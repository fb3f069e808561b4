// Values of the build, read from a folder of JSON files into one flat table.
// Files load in name order, later keys override earlier ones; a nested object's
// keys are joined with '.'; a value that is not a string keeps its JSON text.
// A malformed file is skipped whole (nothing of it is applied) and logged.
#include "platform/engine/config.h"
#include "platform/engine/json_file.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace ov::Config {

namespace {

struct ConfigState {
    std::mutex mutex;
    std::map<std::string, std::string> values;
    std::set<std::string> warnedMissing;   // keys already reported once
};

ConfigState& SharedConfig() {
    static ConfigState state;
    return state;
}

void Flatten(const nlohmann::json& node, const std::string& prefix,
             std::map<std::string, std::string>& out) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it->is_object()) {
            Flatten(*it, key, out);
        } else if (it->is_string()) {
            out[key] = it->get<std::string>();
        } else {
            out[key] = it->dump();
        }
    }
}

// Reads one file into 'out'; on failure returns the reason.
bool ReadFile(const std::filesystem::path& file, std::map<std::string, std::string>& out,
              std::string& reason) {
    nlohmann::json doc;
    if (!ReadJsonObjectFile(file.string(), doc, reason)) return false;
    Flatten(doc, "", out);
    return true;
}

}  // namespace

bool LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        Log::Warning("config: cannot read folder " + folder + ": " + ec.message());
        return false;
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    bool ok = true;
    for (const auto& file : files) {
        std::map<std::string, std::string> fileValues;
        std::string reason;
        if (!ReadFile(file, fileValues, reason)) {
            Log::Warning("config: " + file.string() + ": " + reason);
            ok = false;
            continue;
        }
        auto& s = SharedConfig();
        std::lock_guard lock(s.mutex);
        for (auto& [key, value] : fileValues) s.values[key] = std::move(value);
    }
    return ok;
}

std::string Get(const std::string& key) {
    bool warn = false;
    {
        auto& s = SharedConfig();
        std::lock_guard lock(s.mutex);
        auto it = s.values.find(key);
        if (it != s.values.end()) return it->second;
        warn = s.warnedMissing.insert(key).second;
    }
    if (warn) Log::Warning("config: no value for key \"" + key + "\" (add it to assets/config)");
    return "";
}

bool Has(const std::string& key) {
    auto& s = SharedConfig();
    std::lock_guard lock(s.mutex);
    return s.values.count(key) != 0;
}

void Set(const std::string& key, const std::string& value) {
    auto& s = SharedConfig();
    std::lock_guard lock(s.mutex);
    s.values[key] = value;
}

void Clear() {
    auto& s = SharedConfig();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.warnedMissing.clear();
}

}  // namespace ov::Config
