// The persistent preferences store: integers and strings by key, written through
// to SQLite on every set, so each set is durable when it returns. A missing
// integer reads 0, a missing string "". A damaged database is moved aside (never
// overwritten), logged, and a fresh store started. A store that cannot be written
// keeps working in memory and logs why. Two processes may share one file: each
// reads what the other committed.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ov {

class PreferencesStore {
public:
    // path ":memory:" opens an in-memory store (still the real SQLite engine).
    explicit PreferencesStore(const std::string& path);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);
    // Sets the string under 'key' to update(stored), where stored is what the
    // store holds at that moment (nullopt when the key is absent, "" when it holds
    // another kind). Read and write happen in one write transaction on the file,
    // so a change another process committed meanwhile is updated, not lost.
    using StringUpdate = std::function<std::string(const std::optional<std::string>& stored)>;
    void UpdateString(const std::string& key, const StringUpdate& update);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Stored kind of a key: "int", "str", "float" or "" when absent.
    std::string KindOf(const std::string& key) const;

    const std::string& Path() const;
private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The store the components use (installed by the application; an in-memory store
// when none was installed).
PreferencesStore& Prefs();
void InstallPrefs(std::unique_ptr<PreferencesStore> store);

}  // namespace ov
