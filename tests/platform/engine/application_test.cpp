// Application services: atomic file writes, the link record and opener, quitting, folders.
#include "platform/engine/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/engine/log.h"

namespace ov {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ov-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::SetEcho(false);
        Log::TakeRecorded();
        Application::TakeOpenedUrls();
    }
    void TearDown() override {
        Application::SetUrlOpener(nullptr);
        Log::SetEcho(true);
        fs::remove_all(dir_);
    }
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

TEST_F(ApplicationTest, WriteFileReplacesWholeAndLeavesNoTemporaryFile) {
    const std::string path = (dir_ / "stats.txt").string();
    ASSERT_TRUE(Application::WriteFile(path, "old contents that are longer"));
    ASSERT_TRUE(Application::WriteFile(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadAll(path), std::string("new\0bytes", 9));
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_TRUE(Log::TakeRecorded().empty());
}

TEST_F(ApplicationTest, WriteFileFailureKeepsTheOldFileAndLogsWhy) {
    // The target is a folder: the temporary file is written, the rename fails.
    const fs::path target = dir_ / "taken";
    fs::create_directories(target);
    std::ofstream(target / "inside") << "kept";
    EXPECT_FALSE(Application::WriteFile(target.string(), "bytes"));
    EXPECT_EQ(ReadAll(target / "inside"), "kept");
    EXPECT_EQ(FileCount(), 1u);

    EXPECT_FALSE(Application::WriteFile((dir_ / "no" / "such" / "folder.txt").string(), "x"));
    const auto lines = Log::TakeRecorded();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(target.string()), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("folder.txt"), std::string::npos) << lines[1].text;
}

TEST_F(ApplicationTest, LinksAreRecordedAndHandedToTheOpener) {
    Application::OpenURL("https://example.org/a");
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Application::OpenURL("mailto:destek@example.org?subject=Soru%20%C3%A7");
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:destek@example.org?subject=Soru%20%C3%A7"}));
    EXPECT_EQ(Application::TakeOpenedUrls(),
              (std::vector<std::string>{"https://example.org/a",
                                        "mailto:destek@example.org?subject=Soru%20%C3%A7"}));
    EXPECT_TRUE(Application::TakeOpenedUrls().empty());
}

TEST_F(ApplicationTest, ALinkNothingCanOpenIsKeptForTheUsersNotice) {
    Application::TakeFailedLinks();
    Application::SetUrlOpener([](const std::string& url) { return url.rfind("https:", 0) == 0; });
    Application::OpenURL("https://example.org/a");
    Application::OpenURL("mailto:destek@example.org");
    Application::ReportLinkFailed("market://details?id=x");   // an opener that failed later
    EXPECT_EQ(Application::TakeFailedLinks(),
              (std::vector<std::string>{"mailto:destek@example.org", "market://details?id=x"}));
    EXPECT_TRUE(Application::TakeFailedLinks().empty());
    Application::TakeOpenedUrls();
}

TEST_F(ApplicationTest, QuitFoldersAndPlatformName) {
    Application::ResetQuit();
    EXPECT_FALSE(Application::IsQuitting());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());
    Application::ResetQuit();
    EXPECT_FALSE(Application::IsQuitting());

    const fs::path cache = dir_ / "cache" / "nested";
    Application::SetFolders((dir_ / "data").string(), cache.string());
    EXPECT_EQ(Application::PersistentDataPath(), (dir_ / "data").string());
    EXPECT_EQ(Application::TemporaryCachePath(), cache.string());
    EXPECT_TRUE(fs::is_directory(cache));

    const std::string before = Application::PlatformName();
    Application::SetPlatformName("desktop");
    EXPECT_EQ(Application::PlatformName(), "desktop");
    Application::SetPlatformName(before);
}

}  // namespace
}  // namespace ov
