// The log's layout (SQLite's documented WAL format): a 32-byte header, then
// frames of a 24-byte frame header and one page each. All header fields are
// big-endian. Header: magic 0x377f0682 (checksum words little-endian) or
// 0x377f0683 (big-endian), format version 3007000, page size, checkpoint
// sequence, salt-1, salt-2, and the checksum of its first 24 bytes. Frame
// header: page number, database size after a commit (0 inside a transaction),
// salt-1, salt-2, and the checksum of its first 8 bytes and its page, seeded
// with the checksum of the frame before it (the header's for the first).
#include "platform/engine/wal_check.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>
#include <unistd.h>

namespace ov {
namespace {

constexpr uint32_t kMagicLittle = 0x377f0682, kMagicBig = 0x377f0683;
constexpr uint32_t kFormatVersion = 3007000;
constexpr size_t kHeaderSize = 32, kFrameHeaderSize = 24;

uint32_t Big32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint32_t Little32(const unsigned char* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
}

struct Checksum {
    uint32_t s0 = 0, s1 = 0;
    bool operator==(const Checksum&) const = default;
};

// SQLite's checksum over 'size' bytes (a multiple of 8), continuing 'seed'.
Checksum Sum(Checksum seed, const unsigned char* data, size_t size, bool bigEndian) {
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const uint32_t x0 = bigEndian ? Big32(data + i) : Little32(data + i);
        const uint32_t x1 = bigEndian ? Big32(data + i + 4) : Little32(data + i + 4);
        seed.s0 += x0 + seed.s1;
        seed.s1 += x1 + seed.s0;
    }
    return seed;
}

Checksum Stored(const unsigned char* p) { return {Big32(p), Big32(p + 4)}; }

// Reads exactly 'size' bytes at 'offset'; false at the end of the file or on an error.
bool ReadAt(int fd, unsigned char* out, size_t size, off_t offset, int& error) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, out + got, size - got, offset + off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) return false;
        got += size_t(n);
    }
    return true;
}

}  // namespace

WalVerdict CheckWal(int fd) {
    WalVerdict verdict;
    int error = 0;
    unsigned char header[kHeaderSize];
    if (!ReadAt(fd, header, kHeaderSize, 0, error)) {
        if (error) {
            verdict.unreadable = true;
            verdict.reason = std::string("reading the log: ") + std::strerror(error);
        }
        return verdict;   // shorter than a header: an empty log
    }
    const uint32_t magic = Big32(header);
    const uint32_t pageSize = Big32(header + 8);
    const bool bigEndian = magic == kMagicBig;
    const bool headerValid = (magic == kMagicLittle || magic == kMagicBig) && Big32(header + 4) == kFormatVersion &&
                             pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0 &&
                             Sum({}, header, 24, bigEndian) == Stored(header + 24);
    if (!headerValid) {
        unsigned char probe;
        if (ReadAt(fd, &probe, 1, off_t(kHeaderSize), error)) {
            verdict.damaged = true;
            verdict.reason = "the log's header fails its check and frames follow it";
        }
        return verdict;
    }
    const uint32_t salt1 = Big32(header + 16), salt2 = Big32(header + 20);
    std::vector<unsigned char> frame(kFrameHeaderSize + pageSize);
    Checksum seed = Stored(header + 24);
    long firstFailing = 0;   // frame number from 1; 0 while every frame so far is valid
    for (long number = 1;; ++number) {
        const off_t offset = off_t(kHeaderSize) + off_t(number - 1) * off_t(frame.size());
        if (!ReadAt(fd, frame.data(), frame.size(), offset, error)) break;   // end (a torn tail is no frame)
        const unsigned char* fh = frame.data();
        const bool sameSalt = Big32(fh + 8) == salt1 && Big32(fh + 12) == salt2;
        Checksum sum = Sum(seed, fh, 8, bigEndian);
        sum = Sum(sum, fh + kFrameHeaderSize, pageSize, bigEndian);
        const bool valid = sameSalt && Big32(fh) != 0 && sum == Stored(fh + 16);
        // Frames past the last commit may be the leftovers of a transaction that
        // was rolled back or cut off and partly overwritten by a later, shorter
        // one: they hold no commit frame. A valid commit after a failing frame is
        // a commit SQLite would drop.
        const bool commit = Big32(fh + 4) != 0;
        if (valid && commit && firstFailing) {
            verdict.damaged = true;
            verdict.reason = "frame " + std::to_string(firstFailing) + " of the log fails its check and frame " +
                             std::to_string(number) + " after it ends a valid commit";
            return verdict;
        }
        if (!valid && !firstFailing) firstFailing = number;
        seed = Stored(fh + 16);
    }
    if (error) {
        verdict.unreadable = true;
        verdict.reason = std::string("reading the log: ") + std::strerror(error);
    }
    return verdict;
}

}  // namespace ov
