// The inflated-size counter against zlib's inflate on any input: a stream zlib
// inflates within the limit is counted complete to the same size, one the counter
// calls complete zlib inflates to that size (failing at most on the Adler-32 sum
// the counter does not read), one it calls too long gives zlib more than the
// limit, and one it calls broken or cut short zlib does not inflate either (zlib
// may still be waiting for input where the counter already sees the fault: an
// empty code-length code, which zlib reads as lengths of zero up to its own error).
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/engine/inflated_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint64_t kLimit = 1 << 20;
    const ov::InflatedSize counted = ov::CountInflatedBytes(data, size, kLimit);

    z_stream z{};
    if (inflateInit(&z) != Z_OK) return 0;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    static std::uint8_t out[1 << 16];
    int ret;
    do {
        z.next_out = out;
        z.avail_out = sizeof out;
        ret = inflate(&z, Z_NO_FLUSH);
    } while (ret == Z_OK && z.total_out <= kLimit && (z.avail_in > 0 || z.avail_out == 0));
    const std::uint64_t total = z.total_out;
    const bool checkFailed = ret == Z_DATA_ERROR && z.msg && std::strcmp(z.msg, "incorrect data check") == 0;
    const bool refused = (ret == Z_DATA_ERROR && !checkFailed) || ret == Z_NEED_DICT || ret == Z_STREAM_ERROR;
    inflateEnd(&z);

    using Status = ov::InflatedSize::Status;
    if (ret == Z_STREAM_END && total <= kLimit && (counted.status != Status::Complete || counted.bytes != total)) std::abort();
    switch (counted.status) {
        case Status::Complete:
            if (refused || total != counted.bytes) std::abort();
            break;
        case Status::TooLong:
            if (total <= kLimit) std::abort();
            break;
        case Status::Broken:
        case Status::CutShort:
            if (ret == Z_STREAM_END || checkFailed) std::abort();
            break;
    }
    return 0;
}
