// The preferences store on SQLite: table prefs(key TEXT PRIMARY KEY, kind TEXT,
// ival INTEGER, sval TEXT, fval REAL). The committed values are mirrored in
// memory and read from there; another instance may use the same file, so a read
// first checks SQLite's data version and reloads the mirror when that instance
// committed.
//
// Changes: every set, removal and update is an edit (a function over a
// Transaction) kept in a queue until it is committed. Saving an edit takes the
// write lock (BEGIN IMMEDIATE), reloads the mirror if another instance
// committed, runs the edit on it and commits all it changed in one transaction.
// So an edit is always computed from what the file holds under the lock, never
// from a copy that another instance may have outdated meanwhile. When the lock
// is not free within a short wait (another instance in a long write, or a
// stopped one), the edit stays queued and this instance stops waiting: later
// changes queue behind it at once, and the frame loop tries again without
// waiting (SavePending) until the lock frees. Reads meanwhile see the queued
// edits applied to the mirror. An edit the file refuses for its own reason (a
// large value on a full disk) stays queued, is logged once and tried again with
// every change; later edits that touch none of its keys are saved past it.
//
// Durability: journal_mode=WAL with synchronous=FULL. A commit appends the changed
// pages to the write-ahead log and syncs it once, so an edit is durable when it
// is saved; a rollback journal would write and sync the journal, then the database,
// then delete the journal, which costs several syncs and twice the bytes for a
// large value. The log is checkpointed by SQLite and trimmed to journal_size_limit.
//
// Faults: before SQLite touches the file, the store and its companions must be
// regular files with one name (store_files.h), and the log's frames must hold
// together (wal_check.h). A file failing that, one SQLite calls not a database
// or corrupt, one failing integrity_check, or one whose schema is not the prefs
// table alone, is moved aside to "<path>.damaged-<UTC time>" (with its -wal,
// -shm and -journal companions), never overwritten, and a fresh store starts.
// The check runs on a read-only connection that never checkpoints and leaves an
// existing -shm alone, so the copies moved aside hold the bytes found on disk: a
// writable connection would fold the log into the damaged file when it closes and
// delete the log. Connections run with views and triggers off, defensive mode,
// no trusted schema, and a bound on the steps of every statement. A store that
// cannot be opened for writing keeps working on an in-memory database.
//
// Only prepared statements with bound parameters touch the table.
#include "platform/engine/preferences.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/engine/log.h"
#include "platform/engine/store_files.h"

namespace ov {

namespace {

// How long opening waits for another instance holding the file.
constexpr int kBusyTimeoutMs = 2000;
// How long a change waits for the write lock before it is kept for later: a
// commit of another live instance takes milliseconds.
constexpr int kWriteWaitMs = 300;
// The virtual machine steps one statement may take (checked every 1000), about
// 2 s of work: integrity_check over a store of a 32 MiB value and 100 000 keys
// takes 1.6 million, loading it 0.8 million; a statement past the bound is
// interrupted (and a store whose check is interrupted counts as damaged).
constexpr int kProgressEvery = 1000;
constexpr int64_t kStepBudget = 100'000'000;

constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL)";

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

using Values = std::map<std::string, Value>;

// A stored integer as an int: out-of-range values saturate.
int SaturatedInt(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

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

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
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

std::optional<std::string> ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, size_t(n));
    ::close(fd);
    return bytes;
}

// Puts bytes back into an existing file (its size as before).
void WriteWhole(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    size_t done = 0;
    for (ssize_t n; done < bytes.size() && (n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done))) > 0;)
        done += size_t(n);
    if (::ftruncate(fd, off_t(bytes.size())) != 0) {}
    ::close(fd);
}

}  // namespace

// One edit's view: the committed values with its changes over them, and the
// keys it read or changed (so an edit held back keeps later edits of its keys
// behind it).
struct PreferencesStore::Transaction::Draft {
    const Values* base = nullptr;
    std::map<std::string, std::optional<Value>> changes;   // nullopt: removed
    bool cleared = false;                                  // every key removed first
    std::set<std::string> touched;
    bool touchedAll = false;

    const Value* Find(const std::string& key) const {
        if (auto it = changes.find(key); it != changes.end()) return it->second ? &*it->second : nullptr;
        if (cleared) return nullptr;
        auto it = base->find(key);
        return it == base->end() ? nullptr : &it->second;
    }
    const Value* Find(const std::string& key, Kind kind) {
        touched.insert(key);
        const Value* v = Find(key);
        return v && v->kind == kind ? v : nullptr;
    }
    void Put(const std::string& key, std::optional<Value> v) {
        touched.insert(key);
        changes[key] = std::move(v);
    }
    void Clear() {
        touchedAll = true;
        cleared = true;
        changes.clear();
    }
    // Whether this edit read or changed a key of 'keys' (every key when 'all').
    bool Touches(const std::set<std::string>& keys, bool all) const {
        if (all) return true;
        if (touchedAll) return !keys.empty();
        return std::any_of(touched.begin(), touched.end(), [&](const std::string& key) { return keys.count(key) != 0; });
    }
};

using Draft = PreferencesStore::Transaction::Draft;

bool PreferencesStore::Transaction::HasKey(const std::string& key) const {
    draft_.touched.insert(key);
    return draft_.Find(key) != nullptr;
}
int PreferencesStore::Transaction::GetInt(const std::string& key, int fallback) const {
    const Value* v = draft_.Find(key, Kind::Int);
    return v ? SaturatedInt(v->i) : fallback;
}
std::string PreferencesStore::Transaction::GetString(const std::string& key, const std::string& fallback) const {
    const Value* v = draft_.Find(key, Kind::Str);
    return v ? v->s : fallback;
}
float PreferencesStore::Transaction::GetFloat(const std::string& key, float fallback) const {
    const Value* v = draft_.Find(key, Kind::Float);
    return v ? static_cast<float>(v->f) : fallback;
}
std::optional<std::string> PreferencesStore::Transaction::StoredString(const std::string& key) const {
    draft_.touched.insert(key);
    const Value* v = draft_.Find(key);
    if (!v) return std::nullopt;
    return v->kind == Kind::Str ? v->s : std::string();
}
void PreferencesStore::Transaction::SetInt(const std::string& key, int value) {
    draft_.Put(key, Value{Kind::Int, value, {}, 0.0});
}
void PreferencesStore::Transaction::SetString(const std::string& key, const std::string& value) {
    draft_.Put(key, Value{Kind::Str, 0, value, 0.0});
}
void PreferencesStore::Transaction::SetFloat(const std::string& key, float value) {
    draft_.Put(key, Value{Kind::Float, 0, {}, value});
}
void PreferencesStore::Transaction::DeleteKey(const std::string& key) { draft_.Put(key, std::nullopt); }
void PreferencesStore::Transaction::DeleteAll() { draft_.Clear(); }

struct PreferencesStore::Impl {
    std::string path;
    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    std::string dbName;                  // what the open database is: the file or "memory"
    Values values;                       // as committed
    int64_t dataVersion = -1;            // of the file as last loaded (changes when another process commits)
    Statement upsert, remove, removeAll, begin, commit, rollback, version;
    int64_t stepsLeft = kStepBudget;

    struct PendingEdit {
        Edit edit;
        uint64_t id = 0;
        bool warned = false;             // its failure was logged
    };
    std::vector<PendingEdit> pending;    // in the order made
    uint64_t nextEditId = 1;
    bool lockHeldElsewhere = false;      // the last attempt found the write lock taken
    bool warnedLock = false;
    // The committed values with the pending edits applied, for reads while any wait.
    mutable std::optional<Draft> view;

    explicit Impl(std::string p) : path(std::move(p)) {
        if (path == ":memory:") {
            OpenMemory();
            return;
        }
        std::string reason;
        OpenResult result = OpenFile(reason);
        if (result == OpenResult::Damaged) {
            std::string movedTo;
            if (MoveStoreAside(path, movedTo)) {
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
            if (values.empty() && CheckStoreFiles(path).kind == StoreFilesVerdict::Kind::Ok && FileExists(path))
                LoadImmutable();
            Log::Warning("preferences: cannot use " + path + " (" + reason +
                         "); preferences are kept in memory for this run only");
            OpenMemory();
        }
    }

    ~Impl() {
        if (!pending.empty()) {
            Save(kBusyTimeoutMs);
            if (!pending.empty())
                Log::Warning("preferences: " + std::to_string(pending.size()) + " change(s) could not be saved to " +
                             dbName + " before closing; they are lost");
        }
        CloseDb();
    }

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

    // The bound on steps: every statement the store runs starts from a full budget.
    static int OnProgress(void* self) {
        auto* impl = static_cast<Impl*>(self);
        impl->stepsLeft -= kProgressEvery;
        return impl->stepsLeft <= 0 ? 1 : 0;
    }
    void ArmSteps() { stepsLeft = kStepBudget; }

    // What every connection runs with: extended codes, the opening wait, the step
    // bound, and nothing in a file's schema that could run code of its own.
    void Configure() {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_progress_handler(db, kProgressEvery, &Impl::OnProgress, this);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        ArmSteps();
    }

    // The schema must be the prefs table alone (or nothing, a fresh file).
    OpenResult CheckSchema(std::string& reason) {
        Statement schema;
        ArmSteps();
        int rc = schema.Prepare(db, "SELECT type, name, sql FROM sqlite_schema");
        if (rc != SQLITE_OK) {
            reason = "schema: " + Error(rc);
            return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
        }
        while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
            auto text = [&](int col) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), col));
                return p ? std::string(p) : std::string();
            };
            const std::string type = text(0), name = text(1);
            const bool table = type == "table" && name == "prefs" && text(2) == kTableSql;
            const bool keyIndex = type == "index" && name == "sqlite_autoindex_prefs_1" &&
                                  sqlite3_column_type(schema.get(), 2) == SQLITE_NULL;
            if (!table && !keyIndex) {
                reason = "schema: " + type + " \"" + name + "\" is not the prefs table";
                return OpenResult::Damaged;
            }
        }
        if (rc == SQLITE_DONE) return OpenResult::Ok;
        reason = "schema: " + Error(rc);
        return IsDamageCode(rc) || (rc & 0xff) == SQLITE_INTERRUPT ? OpenResult::Damaged : OpenResult::Unavailable;
    }

    // Runs the schema check and integrity_check on the open connection; 'reason'
    // says why when not Ok.
    OpenResult Check(std::string& reason) {
        const OpenResult schema = CheckSchema(reason);
        if (schema != OpenResult::Ok) return schema;
        Statement check;
        ArmSteps();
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
        return IsDamageCode(rc) || (rc & 0xff) == SQLITE_INTERRUPT ? OpenResult::Damaged : OpenResult::Unavailable;
    }

    // Checks an existing file without changing any of its bytes: read-only, no
    // checkpoint at close, an -shm another process uses opened read-only (SQLite
    // then reads the log into private memory). An -shm nobody holds (left by a
    // killed instance) may need rebuilding from the log, which a read-only index
    // cannot do (SQLite would retry for seconds): it is opened writable, and its
    // bytes are put back when the store is damaged. Companion files this check
    // had to create are removed again when the file is damaged, so only what
    // was found is moved aside.
    OpenResult CheckUntouched(std::string& reason) {
        bool existed[3];
        const char* const suffixes[3] = {"-wal", "-shm", "-journal"};
        for (int i = 0; i < 3; ++i) existed[i] = FileExists(path + suffixes[i]);
        const bool indexShared = existed[1] && IndexInUse(path);
        std::optional<std::string> indexBytes;
        if (existed[1] && !indexShared) indexBytes = ReadWhole(path + "-shm");
        // Without a log or journal the main file is all there is: an immutable open creates nothing.
        const char* query = indexShared                   ? "mode=ro&readonly_shm=1"
                            : !existed[0] && !existed[2] && !existed[1] ? "immutable=1"
                                                                        : "mode=ro";
        int rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
        OpenResult result;
        if (rc != SQLITE_OK) {
            reason = "open: " + Error(rc);
            result = IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
        } else {
            Configure();
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            result = Check(reason);
        }
        CloseDb();
        if (result == OpenResult::Damaged) {
            for (int i = 0; i < 3; ++i)
                if (!existed[i]) ::unlink((path + suffixes[i]).c_str());
            if (indexBytes) WriteWhole(path + "-shm", *indexBytes);
        }
        return result;
    }

    // Reads the prefs table into memory when the file has one.
    int LoadIfPresent() {
        Statement table;
        ArmSteps();
        int rc = table.Prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(table.get());
        table.Reset();
        if (rc == SQLITE_DONE) return SQLITE_OK;
        return rc == SQLITE_ROW ? Load() : rc;
    }

    // Checks the files and the database, opens it, loads it and sets it up for
    // writing. On anything but Ok the database is closed and 'reason' says why;
    // values read before a failure to write stay loaded, so a read-only store
    // still shows what it held.
    OpenResult OpenFile(std::string& reason) {
        values.clear();
        const StoreFilesVerdict files = CheckStoreFiles(path);
        if (files.kind != StoreFilesVerdict::Kind::Ok) {
            reason = files.reason;
            return files.kind == StoreFilesVerdict::Kind::Damaged ? OpenResult::Damaged : OpenResult::Unavailable;
        }
        bool checked = false;
        if (FileExists(path)) {
            const OpenResult result = CheckUntouched(reason);
            if (result == OpenResult::Damaged) return result;
            checked = result == OpenResult::Ok;
        }
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                 nullptr);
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
        Configure();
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
        int rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (rc == SQLITE_OK) {
            Configure();
            std::string reason;
            rc = CheckSchema(reason) == OpenResult::Ok ? Load() : SQLITE_CORRUPT;
        }
        if (rc != SQLITE_OK) values.clear();
        CloseDb();
    }

    void OpenMemory() {
        CloseDb();
        Values kept;
        kept.swap(values);
        int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) {
            Configure();
            rc = Setup();
        }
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
        ArmSteps();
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
        view.reset();
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Writes the rows an edit changed (inside the open transaction).
    int WriteDraft(const Draft& draft) {
        int rc = SQLITE_OK;
        if (draft.cleared) rc = removeAll.Run();
        for (auto it = draft.changes.begin(); rc == SQLITE_OK && it != draft.changes.end(); ++it) {
            const std::string& key = it->first;
            if (!it->second) {
                sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                rc = remove.Run();
                continue;
            }
            const Value& v = *it->second;
            sqlite3_stmt* st = upsert.get();
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(st, 2, KindName(v.kind), -1, SQLITE_STATIC);
            if (v.kind == Kind::Int) sqlite3_bind_int64(st, 3, v.i);
            if (v.kind == Kind::Str) sqlite3_bind_text(st, 4, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
            if (v.kind == Kind::Float) sqlite3_bind_double(st, 5, v.f);
            rc = upsert.Run();
        }
        return rc;
    }

    // The committed values take an edit's changes.
    void Merge(Draft& draft) {
        if (draft.cleared) values.clear();
        for (auto& [key, v] : draft.changes) {
            if (v) values[key] = std::move(*v);
            else values.erase(key);
        }
        view.reset();
    }

    // Runs an edit on a draft; false (logged) when the edit threw.
    bool RunEdit(const Edit& edit, Draft& draft) {
        Transaction tx(draft);
        try {
            edit(tx);
            return true;
        } catch (const std::exception& e) {
            Log::Warning(std::string("preferences: a change failed while it was computed (") + e.what() +
                       "); it is dropped");
            return false;
        }
    }

    static std::string KeyList(const Draft& draft) {
        if (draft.cleared && draft.changes.empty()) return "the removal of all keys";
        if (draft.changes.empty()) return "a change";   // the file refused the transaction before it ran
        std::string out = draft.cleared ? "the removal of all keys, " : "";
        int n = 0;
        for (const auto& [key, v] : draft.changes) {
            if (n++) out += ", ";
            out += (v ? "\"" : "the removal of \"") + key + "\"";
        }
        return out;
    }

    // Saves the pending edits in order, each in its own write transaction,
    // waiting at most 'waitMs' for the lock. Stops at a lock held elsewhere; an
    // edit the file refuses otherwise is held back with the keys it touches, and
    // later edits touching those wait behind it.
    void Save(int waitMs) {
        if (pending.empty()) return;
        view.reset();
        if (!db) {   // no database at all: the values live in this process only
            for (PendingEdit& p : pending) {
                Draft draft;
                draft.base = &values;
                if (RunEdit(p.edit, draft)) Merge(draft);
            }
            pending.clear();
            return;
        }
        std::set<std::string> heldKeys;
        bool heldAll = false;
        for (auto it = pending.begin(); it != pending.end();) {
            sqlite3_busy_timeout(db, waitMs);
            ArmSteps();
            int rc = begin.Run();
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            if (IsBusy(rc)) return LockTaken(rc);
            Draft draft;
            draft.base = &values;
            if (rc == SQLITE_OK) {
                Refresh();   // under the lock: what the file holds now
                if (!RunEdit(it->edit, draft)) {
                    rollback.Run();
                    it = pending.erase(it);
                    continue;
                }
                if (draft.Touches(heldKeys, heldAll)) {
                    rollback.Run();
                    heldKeys.insert(draft.touched.begin(), draft.touched.end());
                    heldAll = heldAll || draft.touchedAll;
                    ++it;
                    continue;
                }
                ArmSteps();
                rc = WriteDraft(draft);
                if (rc == SQLITE_OK) rc = commit.Run();
            }
            if (rc == SQLITE_OK) {
                Merge(draft);
                if (lockHeldElsewhere && warnedLock)
                    Log::Info("preferences: " + dbName + " is free again; the changes kept meanwhile are saved");
                lockHeldElsewhere = warnedLock = false;
                it = pending.erase(it);
                continue;
            }
            if (!sqlite3_get_autocommit(db)) rollback.Run();
            if (IsBusy(rc)) return LockTaken(rc);
            if (!it->warned) {
                it->warned = true;
                Log::Warning("preferences: cannot save " + KeyList(draft) + " to " + dbName + " (" + Error(rc) +
                             "); it is kept in memory and tried again with every change");
            }
            heldKeys.insert(draft.touched.begin(), draft.touched.end());
            heldAll = heldAll || draft.touchedAll || draft.touched.empty();
            ++it;
        }
    }

    void LockTaken(int rc) {
        lockHeldElsewhere = true;
        if (warnedLock) return;
        warnedLock = true;
        Log::Warning("preferences: " + dbName + " is held by another instance (" + Error(rc) + "); " +
                     std::to_string(pending.size()) +
                     " change(s) are kept and saved as soon as it is free, computed from what it holds then");
    }

    // The wait for the write lock: a short one, none while the lock was found
    // taken (later changes queue behind at once; the frame loop tries again).
    int WriteWait() const { return lockHeldElsewhere ? 0 : kWriteWaitMs; }

    Outcome Transact(Edit edit) {
        std::lock_guard lock(mutex);
        const uint64_t id = nextEditId++;
        pending.push_back({std::move(edit), id, false});
        Save(WriteWait());
        for (const PendingEdit& p : pending)
            if (p.id == id) return Outcome::Pending;
        return Outcome::Saved;
    }

    // The file's data version: it changes when another connection commits; -1 when unknown.
    int64_t DataVersion() {
        if (!version.get() && version.Prepare(db, "PRAGMA data_version") != SQLITE_OK) return -1;
        ArmSteps();
        const int64_t v = sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int64(version.get(), 0) : -1;
        sqlite3_reset(version.get());
        return v;
    }

    // Another instance on the same data folder commits to the same file: when it
    // did since the last look, the mirror is read again; a failed read keeps the
    // mirror as it was.
    void Refresh() {
        if (!db || dbName != path) return;
        const int64_t now = DataVersion();
        if (now < 0 || now == dataVersion) return;
        Values before;
        before.swap(values);
        if (LoadIfPresent() != SQLITE_OK) {
            values.swap(before);
            return;
        }
        dataVersion = now;
        view.reset();
    }

    // A value as reads see it: the committed one, with pending edits applied.
    const Value* Read(const std::string& key, std::optional<Kind> kind = std::nullopt) {
        Refresh();
        const Value* v = nullptr;
        if (pending.empty()) {
            auto it = values.find(key);
            v = it == values.end() ? nullptr : &it->second;
        } else {
            if (!view) {
                view.emplace();
                view->base = &values;
                for (const PendingEdit& p : pending) RunEdit(p.edit, *view);
            }
            v = view->Find(key);
        }
        return v && (!kind || v->kind == *kind) ? v : nullptr;
    }
};

PreferencesStore::PreferencesStore(const std::string& path) : impl_(std::make_unique<Impl>(path)) {}

PreferencesStore::~PreferencesStore() = default;

PreferencesStore::Outcome PreferencesStore::Transact(Edit edit) { return impl_->Transact(std::move(edit)); }

void PreferencesStore::SavePending() {
    std::lock_guard lock(impl_->mutex);
    impl_->Save(0);
}

bool PreferencesStore::HasPending() const {
    std::lock_guard lock(impl_->mutex);
    return !impl_->pending.empty();
}

bool PreferencesStore::HasKey(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Read(key) != nullptr;
}

int PreferencesStore::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(impl_->mutex);
    const Value* v = impl_->Read(key, Kind::Int);
    return v ? SaturatedInt(v->i) : fallback;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(impl_->mutex);
    const Value* v = impl_->Read(key, Kind::Str);
    return v ? v->s : fallback;
}

float PreferencesStore::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(impl_->mutex);
    const Value* v = impl_->Read(key, Kind::Float);
    return v ? static_cast<float>(v->f) : fallback;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
    Transact([key, value](Transaction& tx) { tx.SetInt(key, value); });
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    Transact([key, value](Transaction& tx) { tx.SetString(key, value); });
}

void PreferencesStore::SetFloat(const std::string& key, float value) {
    Transact([key, value](Transaction& tx) { tx.SetFloat(key, value); });
}

PreferencesStore::Outcome PreferencesStore::UpdateString(const std::string& key, StringUpdate update) {
    return Transact([key, update = std::move(update)](Transaction& tx) { tx.SetString(key, update(tx.StoredString(key))); });
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (!HasKey(key)) return;
    Transact([key](Transaction& tx) { tx.DeleteKey(key); });
}

void PreferencesStore::DeleteAll() {
    Transact([](Transaction& tx) { tx.DeleteAll(); });
}

std::string PreferencesStore::KindOf(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    const Value* v = impl_->Read(key);
    return v ? KindName(v->kind) : "";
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
