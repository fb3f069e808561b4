// The SQLite calls the preferences store's open makes, run one per Step() on a
// scratch database that is removed at the end. In a browser each function of
// the program is compiled at its first call; the start-up makes those first
// calls here, in tasks of their own, so the store's own open, which runs whole
// (its checks come before anything is written), finds them compiled.
#pragma once
#include <string>

struct sqlite3;

namespace ov {

class StoreWarmUp {
public:
    explicit StoreWarmUp(std::string path);   // a file of its own; nothing is kept
    ~StoreWarmUp();
    StoreWarmUp(const StoreWarmUp&) = delete;
    StoreWarmUp& operator=(const StoreWarmUp&) = delete;

    // Runs the next call; false once all ran (or one failed: the rest is skipped,
    // the store's open then does that work itself).
    bool Step();

private:
    void Close();
    std::string path_;
    sqlite3* db_ = nullptr;
    size_t next_ = 0;
};

}  // namespace ov
