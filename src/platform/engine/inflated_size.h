// How many bytes a zlib stream (RFC 1950 around RFC 1951's deflate) inflates to,
// found by reading its codes without producing its output: the PNG check uses it
// to hold a picture's image data to the size its header allows. The count stops
// as soon as it passes the limit, and each bit of the stream is read once, so a
// small stream that would inflate to gigabytes costs no more than its own size.
// Not checked: the Adler-32 sum at the end (it needs the output).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace ov {

struct InflatedSize {
    enum class Status {
        Complete,   // the final block ended within the limit
        TooLong,    // the output would pass the limit
        Broken,     // not a zlib stream, or an invalid code, length or distance
        CutShort,   // the input ends before the final block does
    };
    Status status = Status::Broken;
    std::uint64_t bytes = 0;   // output counted so far (Complete: all of it)
};

InflatedSize CountInflatedBytes(const std::uint8_t* data, std::size_t size, std::uint64_t limit);

// A raw deflate stream (RFC 1951, as a zip entry holds it) inflated into `out`,
// by the same decoder and limit: `out` holds what was decoded up to a fault.
InflatedSize InflateRaw(const std::uint8_t* data, std::size_t size, std::uint64_t limit, std::string& out);

}  // namespace ov
