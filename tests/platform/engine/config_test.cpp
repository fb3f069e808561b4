// Build values: folder loading in name order, flattening, malformed files, missing keys.
#include "platform/engine/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/engine/log.h"

namespace ov {
namespace {

namespace fs = std::filesystem;

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ov-config-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Config::Clear();
        Log::SetEcho(false);
        Log::TakeRecorded();
    }
    void TearDown() override {
        Config::Clear();
        Log::SetEcho(true);
        fs::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    static std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (auto& line : Log::TakeRecorded())
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        return out;
    }
    fs::path dir_;
};

TEST_F(ConfigTest, LoadsFlattensAndLetsLaterFilesOverride) {
    Write("b.json", R"({"ads": {"bannerID": "later", "test": {"device": "D1"}}, "count": 3})");
    Write("a.json", R"({"ads": {"bannerID": "earlier", "keyword": "sınav"}, "on": true, "none": null})");
    Write("ignored.txt", "not json at all");
    ASSERT_TRUE(Config::LoadFolder(dir_.string()));
    EXPECT_EQ(Config::Get("ads.bannerID"), "later");
    EXPECT_EQ(Config::Get("ads.keyword"), "sınav");
    EXPECT_EQ(Config::Get("ads.test.device"), "D1");
    EXPECT_EQ(Config::Get("count"), "3");
    EXPECT_EQ(Config::Get("on"), "true");
    EXPECT_EQ(Config::Get("none"), "null");
    EXPECT_FALSE(Config::Has("ads"));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ConfigTest, MalformedFileIsNamedAndSkippedWhole) {
    Write("good.json", R"({"mail": "destek@example.org"})");
    Write("broken.json", R"({"web": "https://example.org", "oops": })");
    Write("list.json", R"(["not", "an", "object"])");
    EXPECT_FALSE(Config::LoadFolder(dir_.string()));
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("broken.json"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("parse error"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("list.json"), std::string::npos) << warnings[1];
    EXPECT_EQ(Config::Get("mail"), "destek@example.org");
    EXPECT_FALSE(Config::Has("web"));
}

TEST_F(ConfigTest, MissingFolderFails) {
    EXPECT_FALSE(Config::LoadFolder((dir_ / "nowhere").string()));
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(ConfigTest, MissingKeyWarnsOncePerKey) {
    EXPECT_EQ(Config::Get("ads.missing"), "");
    EXPECT_EQ(Config::Get("ads.missing"), "");
    EXPECT_EQ(Config::Get("other.missing"), "");
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ads.missing"), std::string::npos);
    EXPECT_NE(warnings[1].find("other.missing"), std::string::npos);
    Config::Set("ads.missing", "now here");
    EXPECT_EQ(Config::Get("ads.missing"), "now here");
}

}  // namespace
}  // namespace ov
