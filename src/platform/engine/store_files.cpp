// The store's files before SQLite opens them, and moving a damaged store aside.
#include "platform/engine/store_files.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/wal_check.h"

namespace ov {
namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string KindWord(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Opens 'name' for reading without following a link or waiting on a FIFO, and
// says what it is. -1 with 'absent' when there is no such name.
int OpenUnfollowed(const std::string& name, bool& absent, StoreFilesVerdict& verdict) {
    absent = false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            verdict = {StoreFilesVerdict::Kind::Unavailable, name + ": " + std::strerror(errno)};
        } else if (!S_ISREG(st.st_mode)) {
            verdict = {StoreFilesVerdict::Kind::Damaged, name + " is " + KindWord(st.st_mode)};
        } else if (st.st_nlink != 1) {
            verdict = {StoreFilesVerdict::Kind::Damaged,
                       name + " has " + std::to_string(st.st_nlink) + " names (a hard link)"};
        } else {
            return fd;
        }
        ::close(fd);
        return -1;
    }
    const int error = errno;
    struct stat st;
    if (error == ENOENT) {
        absent = true;   // (another instance may create it now: SQLite then opens it without following a link)
    } else if (::lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        verdict = {StoreFilesVerdict::Kind::Damaged, name + " is " + KindWord(st.st_mode)};
    } else {
        verdict = {StoreFilesVerdict::Kind::Unavailable, name + ": " + std::strerror(error)};
    }
    return -1;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder's new names durable before the old ones go.
void SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool RenameNoReplace(const std::string& from, const std::string& to, int& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    return false;
}

bool NoHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV;
}

}  // namespace

StoreFilesVerdict CheckStoreFiles(const std::string& path) {
    StoreFilesVerdict verdict;
    std::vector<std::string> names = {path};
    for (const char* suffix : kStoreCompanions) names.push_back(path + suffix);
    for (const std::string& name : names) {
        bool absent = false;
        const int fd = OpenUnfollowed(name, absent, verdict);
        if (fd < 0) {
            if (absent) continue;
            return verdict;
        }
        if (name == path + "-wal") {
            // A log being rewritten by another instance can look torn for a moment:
            // damage is a verdict that holds on a second look.
            WalVerdict log = CheckWal(fd);
            if (log.damaged) {
                ::usleep(20 * 1000);
                log = CheckWal(fd);
            }
            if (log.damaged) verdict = {StoreFilesVerdict::Kind::Damaged, name + ": " + log.reason};
            else if (log.unreadable) verdict = {StoreFilesVerdict::Kind::Unavailable, name + ": " + log.reason};
        }
        ::close(fd);
        if (verdict.kind != StoreFilesVerdict::Kind::Ok) return verdict;
    }
    return verdict;
}

bool IndexInUse(const std::string& path) {
    const int fd = ::open((path + "-shm").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 128;
    probe.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

bool MoveStoreAside(const std::string& path, std::string& movedTo) {
    std::vector<std::string> suffixes;   // of the names present, companions first
    for (const char* suffix : kStoreCompanions)
        if (Exists(path + suffix)) suffixes.push_back(suffix);
    if (Exists(path)) suffixes.push_back("");
    const std::string base = path + ".damaged-" + UtcStamp();
    int error = 0;
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(candidate);
        for (const char* suffix : kStoreCompanions) taken = taken || Exists(candidate + suffix);
        if (taken) continue;
        // Every copy first: the originals stay until all of them have their new names.
        std::vector<std::string> linked;
        error = 0;
        for (const std::string& suffix : suffixes) {
            if (::linkat(AT_FDCWD, (path + suffix).c_str(), AT_FDCWD, (candidate + suffix).c_str(), 0) != 0) {
                error = errno;
                break;
            }
            linked.push_back(candidate + suffix);
        }
        if (error == 0) {
            SyncFolder(path);
            for (const std::string& suffix : suffixes) ::unlink((path + suffix).c_str());
            SyncFolder(path);
            movedTo = candidate;
            return true;
        }
        for (const std::string& name : linked) ::unlink(name.c_str());
        if (error == EEXIST) continue;
        if (!NoHardLinks(error)) break;
        // No hard links here: rename, companions first, so a kill leaves the store without a log, never a log alone.
        error = 0;
        for (const std::string& suffix : suffixes)
            if (!RenameNoReplace(path + suffix, candidate + suffix, error)) break;
        if (error == 0) {
            SyncFolder(path);
            movedTo = candidate;
            return true;
        }
        if (error != EEXIST) break;
    }
    movedTo = error ? std::strerror(error) : "no free name for the damaged copy";
    return false;
}

}  // namespace ov
