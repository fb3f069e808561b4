// The inflated-size counter against zlib's own streams: every block kind zlib
// writes (stored, fixed and dynamic codes, run-length and Huffman-only ones)
// counts to the bytes compressed, the limit stops the count, a cut stream and
// invalid codes are told apart.
#include <gtest/gtest.h>

#include <random>

#include "platform/engine/inflated_size.h"
#include "png_bytes.h"

namespace ov {
namespace {

InflatedSize Count(const std::string& stream, std::uint64_t limit) {
    return CountInflatedBytes(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size(), limit);
}

// Bits in deflate's order: values least significant bit first, Huffman codes
// most significant first; after a two-byte zlib header.
struct BitWriter {
    std::string bytes = "\x78\x9c";
    int used = 8;
    void Put(unsigned value, int n) {
        for (int k = 0; k < n; ++k) {
            if (used == 8) {
                bytes += '\0';
                used = 0;
            }
            bytes.back() = static_cast<char>(bytes.back() | (((value >> k) & 1) << used++));
        }
    }
    void Code(unsigned code, int n) {
        for (int k = n - 1; k >= 0; --k) Put((code >> k) & 1, 1);
    }
};

TEST(InflatedSize, CountsEveryKindOfStreamZlibWrites) {
    std::mt19937 random(7);
    std::string noise(300000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string text;
    while (text.size() < 300000) text += "Bir üçgenin iç açıları toplamı kaç derecedir? " + std::to_string(text.size() % 97);
    const std::string empty;
    const struct {
        int level;
        int strategy;
    } settings[] = {{0, Z_DEFAULT_STRATEGY}, {1, Z_DEFAULT_STRATEGY}, {9, Z_DEFAULT_STRATEGY},
                    {9, Z_FIXED},            {9, Z_HUFFMAN_ONLY},     {9, Z_RLE}};
    for (const std::string* raw : std::initializer_list<const std::string*>{&noise, &text, &empty}) {
        for (const auto& s : settings) {
            const std::string stream = test::Zlib(0, raw, s.level, s.strategy);
            const InflatedSize counted = Count(stream, raw->size());
            EXPECT_EQ(counted.status, InflatedSize::Status::Complete) << s.level << "/" << s.strategy;
            EXPECT_EQ(counted.bytes, raw->size()) << s.level << "/" << s.strategy;
        }
    }
}

TEST(InflatedSize, StopsAtTheLimitAndTellsACutStreamFromABrokenOne) {
    // 64 MiB of zeros in about 64 KiB: the count stops at once past the limit.
    const std::string bomb = test::Zlib(std::uint64_t{64} << 20);
    EXPECT_LT(bomb.size(), std::size_t{1} << 17);
    const InflatedSize stopped = Count(bomb, 5);
    EXPECT_EQ(stopped.status, InflatedSize::Status::TooLong);
    EXPECT_LE(stopped.bytes, 5u + 258u);
    EXPECT_EQ(Count(bomb, std::uint64_t{64} << 20).status, InflatedSize::Status::Complete);

    const std::string text(100000, 'a');
    const std::string stream = test::Zlib(0, &text, 0);   // stored blocks
    EXPECT_EQ(Count(stream.substr(0, stream.size() / 2), text.size()).status, InflatedSize::Status::CutShort);
    EXPECT_EQ(Count(stream.substr(0, 1), text.size()).status, InflatedSize::Status::CutShort);

    BitWriter farBack;   // a fixed block whose first code copies from before the start
    farBack.Put(1, 1);
    farBack.Put(1, 2);
    farBack.Code(1, 7);   // length 3
    farBack.Code(0, 5);   // distance 1
    BitWriter reserved;   // block type 3
    reserved.Put(1, 1);
    reserved.Put(3, 2);
    BitWriter badStored;   // a stored block whose length check does not match
    badStored.Put(1, 1);
    badStored.Put(0, 2);
    badStored.bytes += std::string("\x05\x00\x05\x00", 4);
    BitWriter tooManyCodes;   // a dynamic block of 288 literal and length codes (286 exist)
    tooManyCodes.Put(1, 1);
    tooManyCodes.Put(2, 2);
    tooManyCodes.Put(31, 5);
    tooManyCodes.Put(0, 9);
    for (const std::string& broken : {farBack.bytes, reserved.bytes, badStored.bytes, tooManyCodes.bytes,
                                      std::string("\x78\x9d\x01", 3)}) {
        EXPECT_EQ(Count(broken, 1000).status, InflatedSize::Status::Broken) << broken.size();
    }
}

}  // namespace
}  // namespace ov
