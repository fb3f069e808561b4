// The driver's "ads" command against the simulated network, through a script.
#include <gtest/gtest.h>

#include <sstream>

#include "ads_fixture.h"
#include "platform/host/script_driver.h"

using namespace ads_testing;

TEST_F(AdControllerTest, AdsCommandsDriveAndReportTheNetwork) {
    std::ostringstream out;
    ov::ScriptDriver driver(h(), out);
    std::istringstream script("ads latency 0.5\n"
                              "load " + kFixtures + "ads.json\n"
                              "ads banner\n"
                              "wait 1.1\n"
                              "ads banner\n"
                              "call GoogleAdMobController.showInterSecond\n"
                              "frames 1\n"
                              "ads shown\n"
                              "ads banner\n"
                              "ads fill off\n"
                              "ads close\n"
                              "frames 1\n"
                              "ads shown\n"
                              "wait 0.6\n"
                              "ads banner\n");
    EXPECT_EQ(driver.Run(script), 0) << out.str();
    EXPECT_EQ(out.str(), "none\nshown\ninterstitial\nnone\nnone\nnone\n");
}

TEST_F(AdControllerTest, AdsCommandFaultsStopTheScript) {
    for (const char* line : {"ads", "ads fill maybe", "ads latency -1", "ads latency soon", "ads close", "ads shown now"}) {
        std::ostringstream out;
        ov::ScriptDriver driver(h(), out);
        std::istringstream script(line);
        EXPECT_EQ(driver.Run(script), 1) << line;
        EXPECT_EQ(out.str().rfind("error: line 1: ", 0), 0u) << out.str();
    }
}

// "ads latency" reads its seconds as the driver's own commands read theirs
// (plain decimals within one wait), and the driver counts the command's words.
TEST_F(AdControllerTest, AdsCommandReadsNumbersAndCountsWordsAsTheDriverDoes) {
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"ads latency 1e3", "error: line 1: usage: ads latency S; '1e3' is not a number from 0 to 3600\n"},
        {"ads latency 0x10", "error: line 1: usage: ads latency S; '0x10' is not a number from 0 to 3600\n"},
        {"ads latency 3601", "error: line 1: usage: ads latency S; '3601' is not a number from 0 to 3600\n"},
        {"ads latency 1 2", "error: line 1: usage: ads fill on|off | ads latency S | ads close | ads shown | ads banner\n"},
        {"ads", "error: line 1: usage: ads fill on|off | ads latency S | ads close | ads shown | ads banner\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        ov::ScriptDriver driver(h(), out);
        std::istringstream script(c.line);
        EXPECT_EQ(driver.Run(script), 1) << c.line;
        EXPECT_EQ(out.str(), c.answer) << c.line;
    }
    std::ostringstream out;
    ov::ScriptDriver driver(h(), out);
    std::istringstream script("ads latency 0.25\nads latency 3600\n");
    EXPECT_EQ(driver.Run(script), 0) << out.str();
}
