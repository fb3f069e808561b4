// PNG files for tests, written as an encoder writes them: the chunk frame with
// real checksums and image data compressed by zlib itself, so the picture check
// meets real streams (and a test can make one that hides far more data than the
// picture's size holds).
#pragma once
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/picture_file.h"

namespace ov::test {

inline std::string BigEndian(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

inline std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return BigEndian(std::uint32_t(data.size())) + body + BigEndian(crc);
}

// `count` zero bytes, or `raw` when given, as one zlib stream with zlib's level
// and strategy (Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE; level 0 stores).
inline std::string Zlib(std::uint64_t count, const std::string* raw = nullptr, int level = 9,
                        int strategy = Z_DEFAULT_STRATEGY) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy) != Z_OK) throw std::runtime_error("deflateInit2");
    static const std::string zeros(1 << 16, '\0');
    std::string out;
    char buffer[1 << 16];
    std::uint64_t left = raw ? raw->size() : count;
    std::size_t at = 0;
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(left, zeros.size()));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw ? raw->data() + at : zeros.data()));
        z.avail_in = uInt(take);
        left -= take;
        at += take;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

// A width x height RGBA picture (8 bits a sample) holding `imageData` as its IDAT.
inline std::string PngWithImageData(std::uint32_t width, std::uint32_t height, const std::string& imageData) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           PngChunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
           PngChunk("IDAT", imageData) + PngChunk("IEND", "");
}

// A black width x height RGBA picture whose image data is exactly what its size holds.
inline std::string Png(std::uint32_t width, std::uint32_t height) {
    return PngWithImageData(width, height, Zlib(PngImageDataBytes(width, height, 8, 6, false)));
}

// The frame of a picture too large to show: its image data is never read.
inline std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           PngChunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5));
}

}  // namespace ov::test
