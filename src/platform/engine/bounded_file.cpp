// The bounded file read.
#include "platform/engine/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ov {

BoundedRead ReadFileWithin(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    BoundedRead result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? BoundedRead::Status::Missing : BoundedRead::Status::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = BoundedRead::Status::NotAFile;
        ::close(fd);
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = BoundedRead::Status::TooLarge;
        result.size = static_cast<std::uintmax_t>(info.st_size);
        ::close(fd);
        return result;
    }
    // Read to the end, or to one byte past the limit: the size was taken before.
    result.status = BoundedRead::Status::Read;
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    while (result.bytes.size() <= maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = BoundedRead::Status::Unreadable;
            result.error = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result.status == BoundedRead::Status::Read && result.bytes.size() > maxBytes) {
        result.status = BoundedRead::Status::TooLarge;   // it grew past the limit since its size was taken
        result.size = result.bytes.size();
    }
    if (result.status != BoundedRead::Status::Read) result.bytes.clear();
    return result;
}

}  // namespace ov
