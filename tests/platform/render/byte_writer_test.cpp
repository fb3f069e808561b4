// The byte writer: writes append, a seek back overwrites in place, a write past
// the end grows the vector, and a seek before the start is refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/byte_writer.h"

namespace ov::render {
namespace {

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(ByteWriter, SeeksOverwriteAndGrowTheVector) {
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = OpenByteWriter(bytes);
    ASSERT_NE(rw, nullptr) << SDL_GetError();
    EXPECT_EQ(SDL_RWwrite(rw, "abcdef", 1, 6), 6u);
    EXPECT_EQ(SDL_RWseek(rw, 1, RW_SEEK_SET), 1);
    EXPECT_EQ(SDL_RWwrite(rw, "XY", 2, 1), 1u);
    EXPECT_EQ(SDL_RWtell(rw), 3);
    EXPECT_EQ(SDL_RWseek(rw, 2, RW_SEEK_END), 8);
    EXPECT_EQ(SDL_RWwrite(rw, "!", 1, 1), 1u);
    EXPECT_EQ(SDL_RWsize(rw), 9);
    EXPECT_EQ(SDL_RWseek(rw, -10, RW_SEEK_CUR), -1);
    EXPECT_EQ(SDL_RWtell(rw), 9);
    char read[4];
    EXPECT_EQ(SDL_RWread(rw, read, 1, sizeof read), 0u);
    EXPECT_EQ(SDL_RWclose(rw), 0);
    EXPECT_EQ(Text(bytes), std::string("aXYdef\0\0!", 9));
}

}  // namespace
}  // namespace ov::render
