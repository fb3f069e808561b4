// The picture loader's refusals and the text asset size limit: a picture whose
// header claims more than the limit, a file that is not PNG, and a file or folder
// that links out of the picture roots are refused with one warning and give no
// sprite; a text asset over the limit is not read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/engine/picture_file.h"
#include "platform/engine/resources.h"

namespace ov {
namespace {

namespace fs = std::filesystem;

std::string BigEndian(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

uint32_t Crc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(uint32_t(data.size())) + type + data + BigEndian(Crc(type + data));
}

// A PNG frame of width x height (the image data is not inflated by the check).
std::string Png(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
           Chunk("IDAT", "x") + Chunk("IEND", "");
}

class PictureLoader : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("ovelta_pictures_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "assets" / "pictures");
        fs::create_directories(root / "bank" / "pictures");
        Resources::SetAssetRoot((root / "assets").string());
        Resources::SetBankFolder((root / "bank").string());
        Log::SetEcho(false);
        Log::TakeRecorded();
    }
    void TearDown() override {
        Resources::SetAssetRoot(OVELTA_DEFAULT_ASSETS);
        Resources::SetBankFolder("");
        fs::remove_all(root);
    }
    void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    int WarningsAbout(const std::string& name) {
        int count = 0;
        for (const LogLine& line : Log::TakeRecorded()) count += line.text.find(name) != std::string::npos;
        return count;
    }
    fs::path root;
};

TEST_F(PictureLoader, APictureTheRulesRefuseGivesNoSpriteAndOneWarning) {
    Write(root / "bank" / "pictures" / "bomb.png", Png(60000, 60000));
    Write(root / "bank" / "pictures" / "wide.png", Png(4097, 16));
    Write(root / "bank" / "pictures" / "text.png", "not a picture");
    fs::create_symlink("/etc/passwd", root / "bank" / "pictures" / "passwd.png");
    Write(root / "outside" / "x.png", Png(4, 4));
    fs::create_directory_symlink(root / "outside", root / "bank" / "pictures" / "folder");
    fs::create_symlink(root / "outside" / "x.png", root / "bank" / "pictures" / "linked.png");
    for (const std::string name : {"bomb", "wide", "text", "passwd", "folder/x", "linked"}) {
        EXPECT_FALSE(Resources::PictureExists(name)) << name;
        EXPECT_EQ(Resources::LoadPicture(name), nullptr) << name;
        EXPECT_EQ(Resources::LoadPicture(name), nullptr) << name;
        EXPECT_EQ(WarningsAbout("'" + name + "'"), 1) << name;
    }
}

TEST_F(PictureLoader, APictureWithinTheLimitsLoadsFromTheBankFirst) {
    Write(root / "bank" / "pictures" / "geo" / "kare.png", Png(4096, 4096));
    Write(root / "assets" / "pictures" / "geo" / "kare.png", Png(8, 8));
    Write(root / "assets" / "pictures" / "ui" / "ok.png", Png(8, 8));
    const Sprite bank = Resources::LoadPicture("geo/kare");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(fs::path(bank->file), root / "bank" / "pictures" / "geo" / "kare.png");
    EXPECT_NE(Resources::LoadPicture("ui/ok"), nullptr);
    EXPECT_EQ(WarningsAbout("picture"), 0);
}

TEST(PngCheck, TheHeaderAndTheChunkFrameAreChecked) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string badCrc = Png(8, 8);
    badCrc[30] ^= 1;
    const struct {
        std::string bytes;
        PngCheck::Fault fault;
    } cases[] = {
        {Png(8, 8), PngCheck::Fault::None},
        {Png(60000, 60000), PngCheck::Fault::TooLarge},
        {"GIF89a", PngCheck::Fault::NotPng},
        {Png(8, 8).substr(0, 40), PngCheck::Fault::Broken},
        {badCrc, PngCheck::Fault::Broken},
        {std::string("\x89PNG\r\n\x1a\n", 8) +
             Chunk("IHDR", BigEndian(8) + BigEndian(8) + std::string("\x08\x06\x00\x00\x00", 5)) + Chunk("IEND", ""),
         PngCheck::Fault::Broken},   // no image data
    };
    int i = 0;
    for (const auto& c : cases) {
        const fs::path file = dir / (std::to_string(i++) + ".png");
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(CheckPngFile(file).fault, c.fault) << i - 1;
    }
    fs::remove_all(dir);
}

TEST_F(PictureLoader, ATextAssetOverTheLimitIsNotRead) {
    {
        std::ofstream big(root / "bank" / "hepsi.xml", std::ios::binary);
        big << "<questions>";
        big.seekp(static_cast<std::streamoff>(Resources::kMaxTextBytes));
        big << "</questions>";
    }
    EXPECT_FALSE(Resources::LoadText("bank/hepsi.xml").has_value());
    EXPECT_EQ(WarningsAbout("over the limit of 32 MiB"), 1);
    std::ofstream(root / "bank" / "unite1.xml") << "<questions/>";
    ASSERT_TRUE(Resources::LoadText("bank/unite1.xml").has_value());
    EXPECT_EQ(Resources::LoadText("bank/unite1.xml")->text, "<questions/>");
}

}  // namespace
}  // namespace ov
