// The preferences store on SQLite: table prefs(key TEXT PRIMARY KEY, kind TEXT,
// ival INTEGER, sval TEXT, fval REAL). All values are mirrored in memory and read
// from there; every change is written through at once in its own transaction.
// Another instance may use the same file: a read first checks SQLite's data
// version and reloads the mirror when that instance committed, and UpdateString
// reads and writes its key in one write transaction, so both instances' appends
// to a value survive.
//
// Durability: journal_mode=WAL with synchronous=FULL. A commit appends the changed
// pages to the write-ahead log and syncs it once, so a set is durable when it
// returns; a rollback journal would write and sync the journal, then the database,
// then delete the journal, which costs several syncs and twice the bytes for a
// large value. The log is checkpointed by SQLite and trimmed to journal_size_limit.
//
// Faults: a file SQLite calls not a database or corrupt, or one failing
// integrity_check, is moved aside to "<path>.damaged-<UTC time>" (plus its -wal,
// -shm and -journal companions), never overwritten, and a fresh store starts. The
// check runs on a read-only connection that never checkpoints and leaves an
// existing -shm alone, so the copies moved aside hold the bytes found on disk: a
// writable connection would fold the log into the damaged file when it closes and
// delete the log. A store that cannot be opened for writing keeps working on an
// in-memory database. Each changed key is committed on its own: a change that
// cannot be saved (a large value on a full disk) stays readable in memory, is
// logged, and is tried again with the next change, while the others are saved.
//
// Only prepared statements with bound parameters touch the table.
#include "platform/engine/preferences.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/engine/log.h"

namespace ov {

namespace {

// How long a statement waits for another instance holding the file.
constexpr int kBusyTimeoutMs = 2000;

enum class Kind { Int, Str, Float };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Int: return "int";
        case Kind::Str: return "str";
        case Kind::Float: return "float";
    }
    return "";
}

struct Value {
    Kind kind = Kind::Int;
    int64_t i = 0;
    std::string s;
    double f = 0.0;
};

// Owns one prepared statement.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    int Prepare(sqlite3* db, const char* sql) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    sqlite3_stmt* get() const { return stmt_; }
    void Reset() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    // Runs to completion and resets; returns the final result code.
    int Run() {
        int rc;
        while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {}
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to, int& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) {
        error = errno;
        return false;
    }
    // File system without RENAME_NOREPLACE: a hard link fails on an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) {
        error = errno;
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// An SQLite file URI for a path, with a query ("mode=ro", "immutable=1").
std::string FileUri(const std::string& path, const std::string& query) {
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri + "?" + query;
}

enum class OpenResult { Ok, Damaged, Unavailable };

}  // namespace

struct PreferencesStore::Impl {
    std::string path;
    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    std::string dbName;                  // what the open database is: the file or "memory"
    std::map<std::string, Value> values;
    std::set<std::string> unsaved;       // keys whose stored row lags the memory value
    std::set<std::string> failing;       // unsaved keys already logged ("" for the removal of all)
    bool unsavedDeleteAll = false;
    int64_t dataVersion = -1;            // of the file as last loaded (changes when another process commits)
    Statement upsert, remove, removeAll, begin, commit, rollback, version;

    explicit Impl(std::string p) : path(std::move(p)) {
        if (path == ":memory:") {
            OpenMemory();
            return;
        }
        std::string reason;
        OpenResult result = OpenFile(reason);
        if (result == OpenResult::Damaged) {
            std::string movedTo;
            if (MoveAside(movedTo)) {
                Log::Warning("preferences: " + path + " is damaged (" + reason + "); moved it to " +
                             movedTo + " and started a fresh store");
                result = OpenFile(reason);
                if (result == OpenResult::Damaged) result = OpenResult::Unavailable;
            } else {
                reason = "damaged (" + reason + ") and cannot be moved aside: " + movedTo;
                result = OpenResult::Unavailable;
            }
        }
        if (result == OpenResult::Unavailable) {
            if (values.empty() && FileExists(path)) LoadImmutable();
            Log::Warning("preferences: cannot use " + path + " (" + reason +
                         "); preferences are kept in memory for this run only");
            OpenMemory();
        }
    }

    ~Impl() { CloseDb(); }

    void CloseDb() {
        for (Statement* st : {&upsert, &remove, &removeAll, &begin, &commit, &rollback, &version}) st->Reset();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Error(int rc) const {
        return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc));
    }

    int Exec(const char* sql) {
        Statement st;
        int rc = st.Prepare(db, sql);
        return rc == SQLITE_OK ? st.Run() : rc;
    }

    // Opening statements that change the file's mode or schema. When two
    // instances open one fresh store at once, both may hold a read lock while
    // each waits for the other's: SQLite then answers "database is locked" at
    // once instead of calling the busy handler. Trying again after a short pause
    // (for as long as the busy timeout) lets one finish, and the other follows.
    int ExecPatiently(const char* sql) {
        int waited = 0;
        for (int pause = 2 + int(::getpid() % 5);; pause = std::min(pause * 2, 50)) {
            const int rc = Exec(sql);
            if ((rc & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) return rc;
            ::usleep(useconds_t(pause) * 1000);
            waited += pause;
        }
    }

    // Runs integrity_check on the open connection; 'reason' says why when not Ok.
    OpenResult Check(std::string& reason) {
        Statement check;
        int rc = check.Prepare(db, "PRAGMA integrity_check");
        if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            const std::string verdict = text ? text : "";
            if (verdict == "ok") return OpenResult::Ok;
            reason = "integrity check: " + verdict;
            return OpenResult::Damaged;
        }
        if (rc == SQLITE_DONE) return OpenResult::Ok;
        reason = "integrity check: " + Error(rc);
        return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }

    // Checks an existing file without changing any of its bytes: read-only, no
    // checkpoint at close, an existing -shm opened read-only (SQLite then reads the
    // log into private memory). Companion files this check had to create are
    // removed again when the file is damaged, so only what was found is moved aside.
    OpenResult CheckUntouched(std::string& reason) {
        bool existed[3];
        const char* const suffixes[3] = {"-wal", "-shm", "-journal"};
        for (int i = 0; i < 3; ++i) existed[i] = FileExists(path + suffixes[i]);
        // Without a log or journal the main file is all there is: an immutable open creates nothing.
        const char* query = existed[1]   ? "mode=ro&readonly_shm=1"
                            : !existed[0] && !existed[2] ? "immutable=1"
                                                         : "mode=ro";
        int rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        OpenResult result;
        if (rc != SQLITE_OK) {
            reason = "open: " + Error(rc);
            result = IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
        } else {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            result = Check(reason);
        }
        CloseDb();
        if (result == OpenResult::Damaged)
            for (int i = 0; i < 3; ++i)
                if (!existed[i]) ::unlink((path + suffixes[i]).c_str());
        return result;
    }

    // Reads the prefs table into memory when the file has one.
    int LoadIfPresent() {
        Statement table;
        int rc = table.Prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(table.get());
        table.Reset();
        if (rc == SQLITE_DONE) return SQLITE_OK;
        return rc == SQLITE_ROW ? Load() : rc;
    }

    // Checks the file, opens it, loads it and sets it up for writing. On anything
    // but Ok the database is closed and 'reason' says why; values read before a
    // failure to write stay loaded, so a read-only store still shows what it held.
    OpenResult OpenFile(std::string& reason) {
        values.clear();
        bool checked = false;
        if (FileExists(path)) {
            const OpenResult result = CheckUntouched(reason);
            if (result == OpenResult::Damaged) return result;
            checked = result == OpenResult::Ok;
        }
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto fail = [&](int code, const std::string& what) {
            reason = what + ": " + Error(code);
            const OpenResult r = IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Unavailable;
            if (r == OpenResult::Damaged) {
                values.clear();
                // Closing must not fold the log into a file about to be moved aside.
                if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            }
            CloseDb();
            return r;
        };
        if (rc != SQLITE_OK) return fail(rc, "open");
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (!checked) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const OpenResult result = Check(reason);
            if (result != OpenResult::Ok) {
                CloseDb();
                return result;
            }
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        }
        dataVersion = DataVersion();   // before the load: a commit in between is read again later
        if ((rc = LoadIfPresent()) != SQLITE_OK) return fail(rc, "reading the prefs table");
        if ((rc = ExecPatiently("PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, "journal mode");
        if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "synchronous mode");
        if ((rc = Exec("PRAGMA journal_size_limit=1048576")) != SQLITE_OK) return fail(rc, "journal size");
        if ((rc = Setup()) != SQLITE_OK) return fail(rc, "setting up the prefs table");
        if (sqlite3_db_readonly(db, "main") == 1) {
            reason = "the file is read-only";
            CloseDb();
            return OpenResult::Unavailable;
        }
        // Prove the store can be written now, not at the first set.
        if ((rc = ExecPatiently("BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc, "write check");
        if ((rc = Exec("COMMIT")) != SQLITE_OK) return fail(rc, "write check");
        dbName = path;
        return OpenResult::Ok;
    }

    // Reads what an unwritable store holds without taking locks or creating the
    // -wal/-shm files a read-only folder cannot hold, so its values stay visible.
    void LoadImmutable() {
        int rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
        if (rc == SQLITE_OK) rc = Load();
        if (rc != SQLITE_OK) values.clear();
        CloseDb();
    }

    void OpenMemory() {
        CloseDb();
        std::map<std::string, Value> kept;
        kept.swap(values);
        int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) rc = Setup();
        if (rc != SQLITE_OK) {
            Log::Warning("preferences: cannot open an in-memory database (" + Error(rc) +
                         "); values live only in this process");
            CloseDb();
        }
        dbName = "memory";
        values.swap(kept);
    }

    int Setup() {
        int rc = ExecPatiently(
            "CREATE TABLE IF NOT EXISTS prefs("
            "key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL)");
        if (rc != SQLITE_OK) return rc;
        if ((rc = upsert.Prepare(db, "INSERT OR REPLACE INTO prefs(key, kind, ival, sval, fval) "
                                     "VALUES(?1, ?2, ?3, ?4, ?5)")) != SQLITE_OK) return rc;
        if ((rc = remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK) return rc;
        if ((rc = removeAll.Prepare(db, "DELETE FROM prefs")) != SQLITE_OK) return rc;
        if ((rc = begin.Prepare(db, "BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
        if ((rc = commit.Prepare(db, "COMMIT")) != SQLITE_OK) return rc;
        return rollback.Prepare(db, "ROLLBACK");
    }

    int Load() {
        Statement select;
        int rc = select.Prepare(db, "SELECT key, kind, ival, sval, fval FROM prefs");
        if (rc != SQLITE_OK) return rc;
        sqlite3_stmt* st = select.get();
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto text = [st](int col) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
            };
            const std::string key = text(0);
            const std::string kind = text(1);
            Value v;
            if (kind == "int") {
                v.kind = Kind::Int;
                v.i = sqlite3_column_int64(st, 2);
            } else if (kind == "str") {
                v.kind = Kind::Str;
                v.s = text(3);
            } else if (kind == "float") {
                v.kind = Kind::Float;
                v.f = sqlite3_column_double(st, 4);
            } else {
                Log::Warning("preferences: " + path + ": key \"" + key + "\" has unknown kind \"" +
                             kind + "\"; ignored");
                continue;
            }
            values[key] = std::move(v);
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Moves the damaged file and its companions aside; on failure 'movedTo' holds the reason.
    bool MoveAside(std::string& movedTo) {
        const std::string base = path + ".damaged-" + UtcStamp();
        int error = 0;
        for (int n = 1; n < 1000; ++n) {
            const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
            if (FileExists(candidate)) continue;
            if (RenameNoReplace(path, candidate, error)) {
                movedTo = candidate;
                for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                    const std::string from = path + suffix;
                    if (!FileExists(from)) continue;
                    int companionError = 0;
                    if (!RenameNoReplace(from, candidate + suffix, companionError))
                        Log::Warning("preferences: cannot move " + from + " aside: " +
                                     std::strerror(companionError));
                }
                return true;
            }
            if (error != EEXIST) break;
        }
        movedTo = error ? std::strerror(error) : "no free name for the damaged copy";
        return false;
    }

    // Runs one change in its own transaction; rolls back on failure.
    template <typename Change>
    int Commit(Change change) {
        int rc = begin.Run();
        if (rc == SQLITE_OK) rc = change();
        if (rc == SQLITE_OK) rc = commit.Run();
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) rollback.Run();
        return rc;
    }

    // Writes the row of 'key' as memory holds it (removes it when memory has none).
    int WriteRow(const std::string& key) {
        auto found = values.find(key);
        if (found == values.end()) {
            sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            return remove.Run();
        }
        const Value& v = found->second;
        sqlite3_stmt* st = upsert.get();
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, KindName(v.kind), -1, SQLITE_STATIC);
        if (v.kind == Kind::Int) sqlite3_bind_int64(st, 3, v.i);
        if (v.kind == Kind::Str) sqlite3_bind_text(st, 4, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        if (v.kind == Kind::Float) sqlite3_bind_double(st, 5, v.f);
        return upsert.Run();
    }

    // Logs a change that could not be saved, once until it is saved.
    void WarnUnsaved(const std::string& key, const std::string& what, int rc) {
        if (!failing.insert(key).second) return;
        Log::Warning("preferences: cannot save " + what + " to " + dbName + " (" + Error(rc) +
                     "); it is kept in memory and tried again with every change");
    }

    // Saves every unsaved change, each key in its own transaction, so a value that
    // cannot be written (a large one on a full disk) holds back only itself. A
    // pending removal of all keys goes first; keys set after it wait for it.
    void Save() {
        if (!db) return;
        if (unsavedDeleteAll) {
            const int rc = Commit([this] { return removeAll.Run(); });
            if (rc != SQLITE_OK) {
                WarnUnsaved("", "the removal of all keys", rc);
                return;
            }
            failing.erase("");
            unsavedDeleteAll = false;
        }
        for (auto it = unsaved.begin(); it != unsaved.end();) {
            const std::string& key = *it;
            const int rc = Commit([this, &key] { return WriteRow(key); });
            if (rc == SQLITE_OK) {
                failing.erase(key);
                it = unsaved.erase(it);
                continue;
            }
            WarnUnsaved(key, (values.count(key) ? "\"" : "the removal of \"") + key + "\"", rc);
            ++it;
        }
    }

    // The file's data version: it changes when another connection commits; -1 when unknown.
    int64_t DataVersion() {
        if (!version.get() && version.Prepare(db, "PRAGMA data_version") != SQLITE_OK) return -1;
        const int64_t v = sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int64(version.get(), 0) : -1;
        sqlite3_reset(version.get());
        return v;
    }

    // Another instance on the same data folder commits to the same file: when it
    // did since the last look, the mirror is read again. This instance's pending
    // changes stay as memory holds them; a failed read keeps the mirror as it was.
    void Refresh() {
        if (!db || dbName != path || unsavedDeleteAll) return;
        const int64_t now = DataVersion();
        if (now < 0 || now == dataVersion) return;
        std::map<std::string, Value> before;
        before.swap(values);
        if (LoadIfPresent() != SQLITE_OK) {
            values.swap(before);
            return;
        }
        dataVersion = now;
        for (const std::string& key : unsaved) {
            auto mine = before.find(key);
            if (mine == before.end()) values.erase(key);
            else values[key] = mine->second;
        }
    }

    // Read-modify-write of one string in a single write transaction: the stored
    // value is read again under the write lock, so a change another instance
    // committed meanwhile is the one updated, never overwritten.
    void Update(const std::string& key, const PreferencesStore::StringUpdate& update) {
        std::lock_guard lock(mutex);
        int rc = db ? begin.Run() : SQLITE_MISUSE;
        if (rc == SQLITE_OK) Refresh();
        std::optional<std::string> stored;
        if (auto it = values.find(key); it != values.end()) stored = it->second.kind == Kind::Str ? it->second.s : "";
        Value v;
        v.kind = Kind::Str;
        v.s = update(stored);
        values[key] = std::move(v);
        unsaved.insert(key);
        if (rc == SQLITE_OK) rc = WriteRow(key);
        if (rc == SQLITE_OK) rc = commit.Run();
        if (rc == SQLITE_OK) {
            unsaved.erase(key);
            failing.erase(key);
        } else if (db) {
                if (!sqlite3_get_autocommit(db)) rollback.Run();
        }
        Save();   // the other pending changes, and this one again when it failed
    }

    void Put(const std::string& key, Value v) {
        std::lock_guard lock(mutex);
        values[key] = std::move(v);
        unsaved.insert(key);
        Save();
    }

    const Value* Find(const std::string& key, Kind kind) const {
        auto it = values.find(key);
        return it != values.end() && it->second.kind == kind ? &it->second : nullptr;
    }
};

PreferencesStore::PreferencesStore(const std::string& path) : impl_(std::make_unique<Impl>(path)) {}

PreferencesStore::~PreferencesStore() = default;

bool PreferencesStore::HasKey(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    impl_->Refresh();
    return impl_->values.count(key) != 0;
}

int PreferencesStore::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(impl_->mutex);
    impl_->Refresh();
    const Value* v = impl_->Find(key, Kind::Int);
    return v ? static_cast<int>(v->i) : fallback;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(impl_->mutex);
    impl_->Refresh();
    const Value* v = impl_->Find(key, Kind::Str);
    return v ? v->s : fallback;
}

float PreferencesStore::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(impl_->mutex);
    impl_->Refresh();
    const Value* v = impl_->Find(key, Kind::Float);
    return v ? static_cast<float>(v->f) : fallback;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
    Value v;
    v.kind = Kind::Int;
    v.i = value;
    impl_->Put(key, std::move(v));
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    Value v;
    v.kind = Kind::Str;
    v.s = value;
    impl_->Put(key, std::move(v));
}

void PreferencesStore::SetFloat(const std::string& key, float value) {
    Value v;
    v.kind = Kind::Float;
    v.f = value;
    impl_->Put(key, std::move(v));
}

void PreferencesStore::UpdateString(const std::string& key, const StringUpdate& update) {
    impl_->Update(key, update);
}

void PreferencesStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    if (impl_->values.erase(key) == 0 && impl_->unsaved.count(key) == 0) return;
    impl_->unsaved.insert(key);
    impl_->Save();
}

void PreferencesStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->values.clear();
    impl_->unsaved.clear();
    impl_->failing.clear();
    impl_->unsavedDeleteAll = true;
    impl_->Save();
}

std::string PreferencesStore::KindOf(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    impl_->Refresh();
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? "" : KindName(it->second.kind);
}

const std::string& PreferencesStore::Path() const { return impl_->path; }

namespace {

std::mutex installedMutex;
std::unique_ptr<PreferencesStore> installed;

}  // namespace

PreferencesStore& Prefs() {
    std::lock_guard lock(installedMutex);
    if (!installed) installed = std::make_unique<PreferencesStore>(":memory:");
    return *installed;
}

void InstallPrefs(std::unique_ptr<PreferencesStore> store) {
    std::lock_guard lock(installedMutex);
    installed = std::move(store);
}

}  // namespace ov
