// The files of an SQLite store on disk, looked at before SQLite touches them:
// the store and its companions (-wal, -shm, -journal) are each absent or a
// regular file with a single name (never a link, a FIFO, a device or a folder),
// opened without following links and without waiting; the log's frames are
// checked (wal_check.h). And the one way a damaged store leaves: moved aside
// whole under "<path>.damaged-<UTC time>" with its companions, so that a kill
// at any moment keeps every byte.
#pragma once
#include <string>

namespace ov {

inline constexpr const char* kStoreCompanions[] = {"-wal", "-shm", "-journal"};

struct StoreFilesVerdict {
    enum class Kind { Ok, Damaged, Unavailable } kind = Kind::Ok;
    std::string reason;
};

// Looks at 'path' and its companions without changing them.
StoreFilesVerdict CheckStoreFiles(const std::string& path);

// True when a live connection (of another process) holds the store's -shm:
// SQLite's unix layer keeps a read lock on the index's byte 128 while open.
bool IndexInUse(const std::string& path);

// Moves the store and its companions aside. Each is first linked under its new
// name (the originals stay until every copy exists), then the originals go,
// companions first, so no kill leaves a log beside a store it does not belong
// to. Where the file system has no hard links they are renamed, companions
// first. Gives the new name of the store, or false with the reason in 'movedTo'.
bool MoveStoreAside(const std::string& path, std::string& movedTo);

}  // namespace ov
