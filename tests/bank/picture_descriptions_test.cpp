// Pictures described: the file read and written back, faulty entries skipped with
// a warning that names them, a picture found by the name its question writes, and
// the shipped file describing every shipped picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "bank/bank_read.h"
#include "bank/picture_descriptions.h"
#include "platform/engine/log.h"

namespace ov::bank {
namespace {

std::vector<std::string> DescriptionWarnings() {
    std::vector<std::string> out;
    for (const LogLine& line : Log::TakeRecorded())
        if (line.level == LogLevel::Warning) out.push_back(line.text);
    return out;
}

TEST(PictureDescriptions, WrittenEntriesReadBackAsTheyWere) {
    const std::vector<PictureDescription> entries = {
        {"geo/cember_2.png", "Çapı AB olan, O merkezli bir daire; |AB| = 28 & <r> = 14."},
        {"kendi/harita.png", "“Okul Yolu” haritası."},
    };
    Log::TakeRecorded();
    EXPECT_EQ(ReadPictureDescriptions(WritePictureDescriptions(entries)), entries);
    EXPECT_TRUE(ReadPictureDescriptions(WritePictureDescriptions({})).empty());
    EXPECT_TRUE(DescriptionWarnings().empty());
}

TEST(PictureDescriptions, AnEntryWithoutAPictureOrWordsIsSkippedAndNamed) {
    const std::string text =
        "<resim_aciklamalari>"
        "<resim><image>geo/a.png</image><aciklama>Bir daire.</aciklama></resim>"
        "<resim><image></image><aciklama>Adsız.</aciklama></resim>"
        "<resim><image>../../etc/passwd.png</image><aciklama>Dışarı.</aciklama></resim>"
        "<resim><image>geo/b.png</image><aciklama></aciklama></resim>"
        "</resim_aciklamalari>";
    Log::TakeRecorded();
    const auto read = ReadPictureDescriptions(text, "kendi/resim_aciklamalari.xml");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].image, "geo/a.png");
    const auto warnings = DescriptionWarnings();
    ASSERT_EQ(warnings.size(), 3u);
    for (const std::string& w : warnings) EXPECT_NE(w.find("kendi/resim_aciklamalari.xml"), std::string::npos) << w;
    EXPECT_NE(warnings[0].find("image"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[2].find("aciklama"), std::string::npos) << warnings[2];
    EXPECT_TRUE(ReadPictureDescriptions("<resim_aciklamalari><resim>", "x.xml").empty());
    Log::TakeRecorded();
}

TEST(PictureDescriptions, APictureIsFoundByTheNameItsQuestionWrites) {
    const PictureDescriptionIndex index({{"geo/a.png", "Birinci."}, {"geo/a.png", "İkinci."}, {"geo/b.png", "B."}});
    EXPECT_EQ(index.Find("geo/a.png"), "Birinci.");   // the first entry of a picture holds
    EXPECT_EQ(index.Find("geo/a.PNG"), "Birinci.");   // as the loader takes the name
    EXPECT_EQ(index.Find("geo/c.png"), "");
    EXPECT_EQ(index.Find(""), "");
    EXPECT_EQ(index.Find("../a.png"), "");
    EXPECT_EQ(PictureDescriptionIndex().Find("geo/a.png"), "");
}

std::string ShippedBankFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(OVELTA_DEFAULT_ASSETS) / "bank" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PictureDescriptions, EveryShippedPictureIsDescribed) {
    Log::TakeRecorded();
    const PictureDescriptionIndex index(ReadPictureDescriptions(ShippedBankFile(std::string(kPictureDescriptionsFile))));
    EXPECT_TRUE(DescriptionWarnings().empty());
    std::set<std::string> pictures;
    const xml::Document all = ParseBankText(ShippedBankFile("hepsi.xml"), "hepsi.xml");
    const xml::NodeList questions = IndexQuestions(all);
    for (std::size_t i = 0; i < questions.Count(); ++i) {
        const xml::Node image = questions.At(i).Child("image");
        if (image && !image.TextContent().empty()) pictures.insert(image.TextContent());
    }
    ASSERT_FALSE(pictures.empty());
    for (const std::string& picture : pictures) EXPECT_FALSE(index.Find(picture).empty()) << picture;
}

}  // namespace
}  // namespace ov::bank
