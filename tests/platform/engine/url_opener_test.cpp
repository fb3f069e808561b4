// The desktop link opener: the link reaches the program as one argument, untouched
// by any shell; unsafe links are refused.
#include "platform/engine/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/engine/log.h"

namespace ov {
namespace {

namespace fs = std::filesystem;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ov-url-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A stand-in opener that writes its argument count and arguments, one a line.
        const fs::path program = dir_ / "fake-open";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir_ / "args.tmp").string()
                               << "\"\nmv \"" << (dir_ / "args.tmp").string() << "\" \""
                               << (dir_ / "args").string() << "\"\n";
        fs::permissions(program, fs::perms::owner_all);
        SetSystemOpenerProgram(program.string());
        Log::SetEcho(false);
        Log::TakeRecorded();
    }
    void TearDown() override {
        SetSystemOpenerProgram("xdg-open");
        Log::SetEcho(true);
        fs::remove_all(dir_);
    }
    std::string WaitForArgs() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(dir_ / "args") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(dir_ / "args");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(UrlOpenerTest, LinkIsOneArgumentAndNeverReachesAShell) {
    const std::string url = "https://example.org/?q=a b&x=$(touch " + (dir_ / "pwned").string() +
                            ");`id`|'\"";
    ASSERT_TRUE(OpenWithSystem(url));
    EXPECT_EQ(WaitForArgs(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST_F(UrlOpenerTest, RefusesControlCharactersAndOptionLikeLinks) {
    for (const std::string& url : {std::string("https://example.org/\nrm"), std::string("a\tb"),
                                  std::string("x\x7f"), std::string("--help"), std::string("")}) {
        EXPECT_FALSE(OpenWithSystem(url));
    }
    const auto lines = Log::TakeRecorded();
    EXPECT_EQ(lines.size(), 5u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(dir_ / "args"));
}

TEST_F(UrlOpenerTest, MissingProgramIsAWarningNotACrash) {
    SetSystemOpenerProgram("ovelta-no-such-opener");
    EXPECT_FALSE(OpenWithSystem("https://example.org"));
    const auto lines = Log::TakeRecorded();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("ovelta-no-such-opener"), std::string::npos);
}

}  // namespace
}  // namespace ov
