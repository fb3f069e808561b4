// A zip of a bank folder: only the bank's files and plainly named pictures
// under the folder holding hepsi.xml are written, each where the bank keeps it;
// every other entry is named as left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screens/bank_zip.h"

namespace fs = std::filesystem;

namespace {

struct TestZipEntry {
    std::string name, data;
    unsigned method = 0, flags = 0;
    std::size_t size = std::string::npos;   // the unpacked size, when data is packed
};

void Put16(std::string& z, unsigned v) { z += char(v & 0xFF), z += char((v >> 8) & 0xFF); }
void Put32(std::string& z, std::uint32_t v) { Put16(z, v & 0xFFFF), Put16(z, v >> 16); }

std::string MakeZip(const std::vector<TestZipEntry>& entries) {
    std::string zip, directory;
    for (const TestZipEntry& e : entries) {
        const std::uint32_t offset = std::uint32_t(zip.size());
        const std::uint32_t size = std::uint32_t(e.size == std::string::npos ? e.data.size() : e.size);
        Put32(zip, 0x04034b50), Put16(zip, 20), Put16(zip, e.flags), Put16(zip, e.method), Put32(zip, 0), Put32(zip, 0);
        Put32(zip, std::uint32_t(e.data.size())), Put32(zip, size), Put16(zip, unsigned(e.name.size())), Put16(zip, 0);
        zip += e.name + e.data;
        Put32(directory, 0x02014b50), Put16(directory, 20), Put16(directory, 20), Put16(directory, e.flags);
        Put16(directory, e.method), Put32(directory, 0), Put32(directory, 0), Put32(directory, std::uint32_t(e.data.size()));
        Put32(directory, size), Put16(directory, unsigned(e.name.size())), Put16(directory, 0), Put16(directory, 0);
        Put16(directory, 0), Put16(directory, 0), Put32(directory, 0), Put32(directory, offset);
        directory += e.name;
    }
    const std::uint32_t at = std::uint32_t(zip.size());
    zip += directory;
    Put32(zip, 0x06054b50), Put16(zip, 0), Put16(zip, 0), Put16(zip, unsigned(entries.size()));
    Put16(zip, unsigned(entries.size())), Put32(zip, std::uint32_t(directory.size())), Put32(zip, at), Put16(zip, 0);
    return zip;
}

// A deflate stream of one stored block holding `text`.
std::string StoredDeflate(const std::string& text) {
    std::string d(1, '\x01');
    Put16(d, unsigned(text.size())), Put16(d, ~unsigned(text.size()) & 0xFFFF);
    return d + text;
}

std::map<std::string, std::string> FilesUnder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), dir).generic_string()] = text.str();
    }
    return files;
}

class BankZip : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("ovelta-bank-zip-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(BankZip, TakesTheBankFilesAndPlainPicturesOnly) {
    const std::string zip = MakeZip({
        {"bankam/", ""},
        {"bankam/hepsi.xml", "<questions/>"},
        {"bankam/unite1.xml", StoredDeflate("U1"), 8, 0, 2},
        {"bankam/pictures/geo/kare.png", "PNG"},
        {"bankam/../disari.xml", "x"},
        {"bankam/pictures/.gizli.png", "x"},
        {"bankam/pictures/a b.png", "x"},
        {"bankam/notlar.txt", "x"},
        {"diger/unite2.xml", "x"},
        {"bankam/konular.xml", "x", 0, 1},
        {"bankam/uniteler.xml", "\x07", 8, 0, 5},
    });
    const ovelta::BankZipResult result = ovelta::UnpackBankZip(zip, dir, ov::bank::Language::English);
    ASSERT_TRUE(result.unpacked) << result.error;
    EXPECT_EQ(result.files, 3);
    const std::map<std::string, std::string> expected{
        {"hepsi.xml", "<questions/>"}, {"unite1.xml", "U1"}, {"pictures/geo/kare.png", "PNG"}};
    EXPECT_EQ(FilesUnder(dir), expected);
    const std::vector<std::string> leftOut{
        "bankam/../disari.xml: left out (not a file of the bank)",
        "bankam/pictures/.gizli.png: left out (not a file of the bank)",
        "bankam/pictures/a b.png: left out (not a file of the bank)",
        "bankam/notlar.txt: left out (not a file of the bank)",
        "diger/unite2.xml: left out (not a file of the bank)",
        "bankam/konular.xml: left out (encrypted)",
        "bankam/uniteler.xml: left out (damaged)",
    };
    EXPECT_EQ(result.leftOut, leftOut);
    EXPECT_FALSE(fs::exists(dir.parent_path() / "disari.xml"));
}

TEST_F(BankZip, RefusesAZipWithoutABankAndAFileThatIsNoZip) {
    const struct {
        std::string bytes, error;
    } cases[] = {
        {MakeZip({{"bankam/unite1.xml", "U1"}}), "holds no bank folder: there is no hepsi.xml in it"},
        {"PK not really a zip, only its first two letters", "not a zip file, or a damaged one"},
        {MakeZip({{"hepsi.xml", "x"}}).substr(10), "not a zip file, or a damaged one"},
    };
    for (const auto& c : cases) {
        const ovelta::BankZipResult result = ovelta::UnpackBankZip(c.bytes, dir, ov::bank::Language::English);
        EXPECT_FALSE(result.unpacked);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(fs::exists(dir));
    }
}

}  // namespace
