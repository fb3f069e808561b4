// Reading a file the app or its tools were handed, within a size limit: only a
// regular file is read (a FIFO would block, a device never ends; the open does
// not wait and the kind is taken from the opened file), and at most the limit
// and one byte are read, so a file that grows meanwhile stays bounded too.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace ov {

struct BoundedRead {
    enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string bytes;         // Read: the whole file
    std::uintmax_t size = 0;   // TooLarge: at least this many bytes
    std::string error;         // Unreadable: why, from the system
};

BoundedRead ReadFileWithin(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace ov
