// The picture loader's refusals and the text asset size limit: a picture whose
// header claims more than the limit or whose image data inflates past its size, a
// file that is not PNG, and a file or folder that links out of the picture roots
// are refused with one warning and give no sprite; a text asset over the limit
// is not read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/engine/picture_file.h"
#include "platform/engine/resources.h"
#include "png_bytes.h"

namespace ov {
namespace {

namespace fs = std::filesystem;

using test::BigEndian;
using test::Png;
using test::PngWithImageData;

std::string Chunk(const std::string& type, const std::string& data) { return test::PngChunk(type, data); }

// A picture whose header claims more than the limit: its image data is never read.
std::string TooLarge(uint32_t width, uint32_t height) { return PngWithImageData(width, height, "x"); }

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
    Write(root / "bank" / "pictures" / "bomb.png", TooLarge(60000, 60000));
    Write(root / "bank" / "pictures" / "wide.png", TooLarge(4097, 16));
    Write(root / "bank" / "pictures" / "inflates.png", PngWithImageData(1, 1, test::Zlib(std::uint64_t{64} << 20)));
    Write(root / "bank" / "pictures" / "text.png", "not a picture");
    fs::create_symlink("/etc/passwd", root / "bank" / "pictures" / "passwd.png");
    Write(root / "outside" / "x.png", Png(4, 4));
    fs::create_directory_symlink(root / "outside", root / "bank" / "pictures" / "folder");
    fs::create_symlink(root / "outside" / "x.png", root / "bank" / "pictures" / "linked.png");
    for (const std::string name : {"bomb", "wide", "inflates", "text", "passwd", "folder/x", "linked"}) {
        EXPECT_FALSE(Resources::PictureExists(name)) << name;
        EXPECT_EQ(Resources::LoadPicture(name), nullptr) << name;
        EXPECT_EQ(Resources::LoadPicture(name), nullptr) << name;
        EXPECT_EQ(WarningsAbout("'" + name + "'"), 1) << name;
    }
}

TEST_F(PictureLoader, ABankWhosePicturesFolderOrFileLeadsOutIsNotRead) {
    Write(root / "outside" / "pictures" / "p.png", Png(4, 4));
    Write(root / "outside" / "unite1.xml", "<questions/>");
    fs::remove_all(root / "bank" / "pictures");
    fs::create_directory_symlink(root / "outside" / "pictures", root / "bank" / "pictures");
    fs::create_symlink(root / "outside" / "unite1.xml", root / "bank" / "unite1.xml");
    EXPECT_EQ(Resources::LoadPicture("p"), nullptr);
    EXPECT_EQ(WarningsAbout("leads outside the picture folders (to " + (root / "outside" / "pictures" / "p.png").string()), 1);
    EXPECT_FALSE(Resources::LoadText("bank/unite1.xml").has_value());
    EXPECT_EQ(WarningsAbout("leads outside the bank folder (to " + (root / "outside" / "unite1.xml").string()), 1);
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

// An 8 x 8 RGBA picture, Adam7-interlaced, with `imageData`.
std::string Interlaced(const std::string& imageData) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", BigEndian(8) + BigEndian(8) + std::string("\x08\x06\x00\x00\x01", 5)) +
           Chunk("IDAT", imageData) + Chunk("IEND", "");
}

TEST(PngCheck, TheHeaderTheChunkFrameAndTheImageDataAreChecked) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string badCrc = Png(8, 8);
    badCrc[30] ^= 1;
    const struct {
        std::string bytes;
        PngCheck::Fault fault;
        PngProblem problem;
    } cases[] = {
        {Png(8, 8), PngCheck::Fault::None, PngProblem::None},
        {Interlaced(test::Zlib(PngImageDataBytes(8, 8, 8, 6, true))), PngCheck::Fault::None, PngProblem::None},
        {TooLarge(60000, 60000), PngCheck::Fault::TooLarge, PngProblem::None},
        {"GIF89a", PngCheck::Fault::NotPng, PngProblem::NoSignature},
        {Png(8, 8).substr(0, 40), PngCheck::Fault::Broken, PngProblem::EndsEarly},
        {badCrc, PngCheck::Fault::Broken, PngProblem::HeaderChecksum},
        {std::string("\x89PNG\r\n\x1a\n", 8) +
             Chunk("IHDR", BigEndian(8) + BigEndian(8) + std::string("\x08\x06\x00\x00\x00", 5)) + Chunk("IEND", ""),
         PngCheck::Fault::Broken, PngProblem::NoImageData},
        // One pixel whose 64 MiB of image data would take the loader a minute.
        {PngWithImageData(1, 1, test::Zlib(std::uint64_t{64} << 20)), PngCheck::Fault::Broken, PngProblem::ImageDataTooLong},
        {Interlaced(test::Zlib(PngImageDataBytes(8, 8, 8, 6, true) + 1)), PngCheck::Fault::Broken, PngProblem::ImageDataTooLong},
        {Interlaced(test::Zlib(PngImageDataBytes(8, 8, 8, 6, false))), PngCheck::Fault::Broken, PngProblem::ImageDataShort},
        {PngWithImageData(8, 8, test::Zlib(100)), PngCheck::Fault::Broken, PngProblem::ImageDataShort},
        {PngWithImageData(8, 8, "xxxx"), PngCheck::Fault::Broken, PngProblem::ImageDataBroken},
    };
    int i = 0;
    for (const auto& c : cases) {
        const fs::path file = dir / (std::to_string(i++) + ".png");
        std::ofstream(file, std::ios::binary) << c.bytes;
        const PngCheck checked = CheckPngFile(file);
        EXPECT_EQ(checked.fault, c.fault) << i - 1;
        EXPECT_EQ(checked.problem, c.problem) << i - 1 << " " << checked.detail;
    }
    fs::remove_all(dir);

    // Filter byte and pixels of every row of every pass.
    EXPECT_EQ(PngImageDataBytes(1, 1, 8, 6, false), 5u);
    EXPECT_EQ(PngImageDataBytes(3, 3, 1, 0, false), 6u);     // 3 one-bit pixels fill one byte
    EXPECT_EQ(PngImageDataBytes(10, 2, 16, 2, false), 122u);
    EXPECT_EQ(PngImageDataBytes(8, 8, 8, 6, true), 271u);    // Adam7's seven passes
    EXPECT_EQ(PngImageDataBytes(1, 1, 8, 6, true), 5u);      // only the first pass has a pixel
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
