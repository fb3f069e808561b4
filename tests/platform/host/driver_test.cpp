// The script driver: line syntax, errors with their line, and every command on
// the probe fixture compared with the expected answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/graphics.h"
#include "platform/host/headless_host.h"
#include "platform/host/script_driver.h"
#include "../engine/probe.h"

using namespace ov;

namespace {
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
struct DriverTest : ::testing::Test {
    void SetUp() override { std::filesystem::current_path(OVELTA_TEST_DATA); }
};
}  // namespace

TEST(ScriptLine, SplitsWordsQuotesAndEscapes) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"tap  LoadQuestion.cevapAA", {"tap", "LoadQuestion.cevapAA"}},
        {R"(pref str k "a b")", {"pref", "str", "k", "a b"}},
        {R"(x "say \"hi\"" "back\\slash" "two\nlines")", {"x", "say \"hi\"", "back\\slash", "two\nlines"}},
        {R"(x "")", {"x", ""}},
        {"   ", {}},
    };
    for (auto& c : cases) EXPECT_EQ(SplitScriptLine(c.line), c.words) << c.line;
    EXPECT_THROW(SplitScriptLine(R"(x "open)"), DriverError);
    EXPECT_THROW(SplitScriptLine(R"(x "bad \q")"), DriverError);
}

TEST_F(DriverTest, FirstFailingCommandStopsWithItsLine) {
    Reflection::Register<Probe>("Probe");
    HeadlessHost host({.width = 1080, .height = 1920, .draw = false});
    std::stringstream script("# comment\n\nscene\nbogus command\nscene\n"), out;
    ScriptDriver driver(host, out);
    EXPECT_EQ(driver.Run(script), 1);
    EXPECT_EQ(out.str(), "\nerror: line 4: unknown command 'bogus'\n");
}

TEST_F(DriverTest, ErrorsNameTheirCause) {
    Reflection::Register<Probe>("Probe");
    HeadlessHost host({.draw = false});
    std::stringstream out;
    ScriptDriver driver(host, out);
    driver.RunLine("load fixtures/scenes/probe.json");
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"tap /Canvas/Panel", "is not shown"},
        {"text Probe.nothing", "no object field 'nothing'"},
        {"text /Canvas/Nope", "no object at /Canvas/Nope"},
        {"call Probe.Add x", "needs an integer"},
        {"call Probe.Count 3", "takes no argument"},
        {"field Nope.x", "unknown class 'Nope'"},
        {"wait soon", "not a number"},
        {"touch pressed 1 1", "PHASE is"},
    };
    for (auto& c : cases) {
        try {
            driver.RunLine(c.line);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const DriverError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.line << ": " << e.what();
        }
    }
}

TEST_F(DriverTest, FixtureScriptGivesTheExpectedAnswers) {
    Reflection::Register<Probe>("Probe");
    std::string outDir = std::filesystem::temp_directory_path() / "ovelta-driver-test";
    std::filesystem::create_directories(outDir);
    std::string script = readFile("scripts/driver_fixture.txt");
    for (size_t p; (p = script.find("${OUT}")) != std::string::npos;) script.replace(p, 6, outDir);
    std::stringstream in(script), out;
    {
        HeadlessHost host;
        ScriptDriver driver(host, out);
        ASSERT_EQ(driver.Run(in), 0) << out.str();
    }
    std::string got = out.str();
    // The log answer holds engine lines that vary; compare everything else.
    EXPECT_EQ(got, readFile("scripts/driver_fixture.expected"));
    RgbImage shot;
    ASSERT_TRUE(Codec()->DecodePng(outDir + "/driver_fixture.png", shot));
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    // Drawn, not blank: the primary-coloured button lies at the centre.
    size_t centre = (size_t(480) * 540 + 140) * 3;   // inside the button, left of its label
    EXPECT_LT(shot.pixels[centre], 80);
    EXPECT_GT(shot.pixels[centre + 2], 100);
}

// "help" lists the driver's own commands and the layers' ones, each by its usage
// line, and every line names a command the driver runs.
TEST_F(DriverTest, HelpListsEveryCommandByItsUsageLine) {
    ScriptDriver::AddCommand("layer", "layer on|off",
                             [](const std::vector<std::string>&, std::ostream&) { throw DriverError("usage: layer on|off"); });
    HeadlessHost host({.draw = false});
    std::stringstream out;
    ScriptDriver driver(host, out);
    driver.RunLine("help");
    std::vector<std::string> lines;
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "end");
    lines.pop_back();
    for (const char* usage : {"size W H | size TARGET", "rect TARGET", "call Class.Op [ARG]", "help", "layer on|off"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), usage), lines.end()) << usage;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "size W H | size TARGET"), 1);
    for (const std::string& usage : lines) {
        const std::string command = usage.substr(0, usage.find(' '));
        try {
            driver.RunLine(command + " a b c d e");
            ADD_FAILURE() << command << " took five words";
        } catch (const DriverError& e) {
            EXPECT_EQ(std::string(e.what()).find("unknown command"), std::string::npos) << command;
        }
    }
}
