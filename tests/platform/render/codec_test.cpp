// The SDL PNG codec: 24-bit RGB out, the same pixels back, and refusals.
#include <gtest/gtest.h>

#include <fstream>

#include "render_test_util.h"

namespace ov::render {
namespace {

TEST(SdlCodec, PngRoundTripKeepsEveryPixelAndWritesRgb) {
    InstallSdlCodec();
    ASSERT_NE(Codec(), nullptr);
    RgbImage img{37, 23, {}};
    uint32_t seed = 12345;
    for (int i = 0; i < 37 * 23 * 3; ++i) {
        seed = seed * 1103515245u + 12345u;
        img.pixels.push_back(uint8_t(seed >> 16));
    }
    std::vector<uint8_t> png;
    ASSERT_TRUE(Codec()->EncodePng(img, png));
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 2);  // colour type: RGB, no alpha

    std::string path = test::TempPath("roundtrip.png");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    RgbImage back;
    ASSERT_TRUE(Codec()->DecodePng(path, back));
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 23);
    EXPECT_EQ(back.pixels, img.pixels);
}

TEST(SdlCodec, RefusesBadImagesAndMissingFiles) {
    InstallSdlCodec();
    std::vector<uint8_t> png{1, 2, 3};
    EXPECT_FALSE(Codec()->EncodePng(RgbImage{4, 4, std::vector<uint8_t>(10)}, png));
    EXPECT_FALSE(Codec()->EncodePng(RgbImage{}, png));
    EXPECT_EQ(png, (std::vector<uint8_t>{1, 2, 3}));
    RgbImage out;
    EXPECT_FALSE(Codec()->DecodePng("/nonexistent/x.png", out));
}

}  // namespace
}  // namespace ov::render
