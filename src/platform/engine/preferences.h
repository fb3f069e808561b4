// The persistent preferences store: integers and strings by key, written through
// to SQLite on every change, so each change is durable when it returns Saved. A
// missing integer reads 0, a missing string "". Every change is an edit run on
// the values the file holds under its write lock: several keys changed by one
// edit are committed together or not at all. When another process holds the
// lock past a short wait, the edit is kept (never its result) and run again on
// what the file then holds; reads show it applied meanwhile. A damaged, linked
// or special store file is moved aside (never overwritten), logged, and a fresh
// store started. A store that cannot be written keeps working in memory and
// logs why. Two processes may share one file: each reads what the other
// committed.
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

    // The values one edit reads and changes: the file's as of its write lock,
    // with this edit's own changes over them. An integer read saturates at the
    // int range.
    class Transaction {
    public:
        bool HasKey(const std::string& key) const;
        int GetInt(const std::string& key, int fallback = 0) const;
        std::string GetString(const std::string& key, const std::string& fallback = "") const;
        float GetFloat(const std::string& key, float fallback = 0.0f) const;
        // The string under 'key': nullopt when absent, "" when it holds another kind.
        std::optional<std::string> StoredString(const std::string& key) const;
        void SetInt(const std::string& key, int value);
        void SetString(const std::string& key, const std::string& value);
        void SetFloat(const std::string& key, float value);
        void DeleteKey(const std::string& key);
        void DeleteAll();
        struct Draft;
        explicit Transaction(Draft& draft) : draft_(draft) {}
    private:
        Draft& draft_;
    };

    // An edit may run more than once (again after a wait for the lock, and to
    // show pending changes to reads), so it must compute only from what it
    // reads and own what it captures (by value, never references to locals).
    using Edit = std::function<void(Transaction&)>;
    enum class Outcome {
        Saved,     // committed, durable now
        Pending,   // kept: another process holds the lock, or the file refused it
                   // (full disk); tried again with every change and SavePending
    };
    Outcome Transact(Edit edit);
    // Tries the pending edits again without waiting (the frame loop calls it).
    void SavePending();
    bool HasPending() const;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);
    // Sets the string under 'key' to update(stored), where stored is what the
    // file holds under the write lock (Transaction::StoredString), so a change
    // another process committed meanwhile is updated, not lost. The update is an
    // Edit: it may run more than once.
    using StringUpdate = std::function<std::string(const std::optional<std::string>& stored)>;
    Outcome UpdateString(const std::string& key, StringUpdate update);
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
