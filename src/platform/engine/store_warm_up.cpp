// The store's open, statement by statement, on a scratch file (store_warm_up.h).
#include "platform/engine/store_warm_up.h"

#include <unistd.h>

#include <iterator>
#include <sqlite3.h>

namespace ov {

namespace {

// In the order the store's open runs them (preferences.cpp), and a write.
constexpr const char* kStatements[] = {
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL)",
    "SELECT type, name, sql FROM sqlite_schema",
    "PRAGMA integrity_check",
    "SELECT key, kind, ival, sval, fval FROM prefs",
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=FULL; PRAGMA journal_size_limit=1048576",
    "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs(key, kind, ival, sval, fval) VALUES('k', 'int', 1, NULL, NULL); "
    "DELETE FROM prefs WHERE key = 'k'; COMMIT",
};

}  // namespace

StoreWarmUp::StoreWarmUp(std::string path) : path_(std::move(path)) {}

StoreWarmUp::~StoreWarmUp() { Close(); }

bool StoreWarmUp::Step() {
    if (next_ > std::size(kStatements)) return false;
    if (next_ == 0) {
        Close();
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK) {
            Close();
            next_ = std::size(kStatements) + 1;
            return false;
        }
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        ++next_;
        return true;
    }
    if (sqlite3_exec(db_, kStatements[next_ - 1], nullptr, nullptr, nullptr) != SQLITE_OK) {
        Close();
        next_ = std::size(kStatements) + 1;
        return false;
    }
    if (++next_ <= std::size(kStatements)) return true;
    Close();
    return false;
}

void StoreWarmUp::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path_ + suffix).c_str());
}

}  // namespace ov
