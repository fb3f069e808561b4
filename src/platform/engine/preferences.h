// The persistent preferences store: integers and strings by key, written through
// to SQLite on every set, so each set is durable when it returns. A missing
// integer reads 0, a missing string "". A damaged database is moved aside (never
// overwritten), logged, and a fresh store started. A store that cannot be written
// keeps working in memory and logs why.
#pragma once
#include <memory>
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
