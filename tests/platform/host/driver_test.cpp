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
#include "read_file.h"

using namespace ov;

// The screenshot test below asks for a 38 GiB frame: under the address sanitizer
// that request must fail as it does with the C library's allocator (a null
// result) instead of ending the process.
#if defined(__SANITIZE_ADDRESS__)
#define OV_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OV_TEST_ASAN 1
#endif
#endif
#ifdef OV_TEST_ASAN
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace {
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

// A number outside its command's range (or not a plain number) is refused with
// the command's usage and the range, never wrapped or overflowed into another one.
TEST_F(DriverTest, NumbersOutsideTheirRangeAnswerWithTheUsage) {
    HeadlessHost host({.draw = false});
    std::stringstream out;
    ScriptDriver driver(host, out);
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"wait 1e19", "usage: wait S; '1e19' is not a number from 0 to 3600"},
        {"wait -1", "usage: wait S; '-1' is not a number from 0 to 3600"},
        {"wait nan", "usage: wait S; 'nan' is not a number from 0 to 3600"},
        {"wait 1s", "usage: wait S; '1s' is not a number from 0 to 3600"},
        {"seed -1", "usage: seed N; '-1' is not an integer from 0 to 18446744073709551615"},
        {"seed abc", "usage: seed N; 'abc' is not an integer from 0 to 18446744073709551615"},
        {"seed 18446744073709551616", "usage: seed N; '18446744073709551616' is not an integer from 0 to"},
        {"frames -1", "usage: frames N; '-1' is not an integer from 0 to 216000"},
        {"frames 1e3", "usage: frames N; '1e3' is not an integer from 0 to 216000"},
        {"timescale inf", "usage: timescale X; 'inf' is not a number from 0 to 100"},
        {"touch began 1e39 5", "usage: touch PHASE X Y; '1e39' is not a number from -1000000 to 1000000"},
        {"drag 0 0 5 1e39", "usage: drag X1 Y1 X2 Y2 [STEPS]; '1e39' is not a number from -1000000 to 1000000"},
        {"drag 0 0 5 5 0", "usage: drag X1 Y1 X2 Y2 [STEPS]; '0' is not an integer from 1 to 216000"},
        {"size 0 100", "usage: size W H; '0' is not an integer from 1 to 100000"},
        {"size 100 100001", "usage: size W H; '100001' is not an integer from 1 to 100000"},
        {"pref int k 2147483648", "usage: pref int KEY N; '2147483648' is not an integer from -2147483648 to"},
    };
    for (auto& c : cases) {
        try {
            driver.RunLine(c.line);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const DriverError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.answer, 0), 0u) << c.line << ": " << e.what();
        }
    }
    for (const char* line : {"seed 18446744073709551615", "wait 0.25", "frames 0", "timescale 1", "size 540 960"})
        EXPECT_NO_THROW(driver.RunLine(line)) << line;
}

// Numbers are plain decimals: the driver refuses what from_chars would read
// besides (an exponent), in every command that takes a number.
TEST_F(DriverTest, NumbersWithAnExponentAreRefused) {
    HeadlessHost host({.draw = false});
    std::stringstream out;
    ScriptDriver driver(host, out);
    for (const char* line : {"wait 1e3", "timescale 1E1", "touch began 1e2 5", "wait 0x10", "wait -", "wait 1..2"}) {
        try {
            driver.RunLine(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const DriverError& e) {
            EXPECT_NE(std::string(e.what()).find("is not a number from"), std::string::npos) << line << ": " << e.what();
        }
    }
    for (const char* line : {"wait 1.5", "wait .5", "touch began -2.5 5"}) EXPECT_NO_THROW(driver.RunLine(line)) << line;
}

// A layer's command is counted by the driver before it runs.
TEST_F(DriverTest, ALayersCommandGetsTheDriversWordCount) {
    int runs = 0;
    ScriptDriver::AddCommand("counted", "counted A [B]", [&runs](const std::vector<std::string>&, std::ostream&) { ++runs; },
                             {.min = 1, .max = 2});
    HeadlessHost host({.draw = false});
    std::stringstream out;
    ScriptDriver driver(host, out);
    for (const char* line : {"counted", "counted a b c"}) {
        try {
            driver.RunLine(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const DriverError& e) {
            EXPECT_STREQ(e.what(), "usage: counted A [B]") << line;
        }
    }
    driver.RunLine("counted a");
    driver.RunLine("counted a b");
    EXPECT_EQ(runs, 2);
}

// A line past the driver's limit stops the run at that line, and is not read
// whole: of a 64 MiB line the driver takes no more than its limit.
TEST_F(DriverTest, AnOverlongLineStopsTheRunBeforeItIsReadWhole) {
    struct LongLine : std::streambuf {
        std::string chunk = std::string(1 << 16, 'x');
        size_t handedOut = 0, total = size_t(64) << 20;
        bool started = false;
        int_type underflow() override {
            if (!started) {   // a first line that runs, then the long one
                started = true;
                static char first[] = "scene\n";
                setg(first, first, first + 6);
                return traits_type::to_int_type(*gptr());
            }
            if (handedOut >= total) return traits_type::eof();
            handedOut += chunk.size();
            setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
            return traits_type::to_int_type(*gptr());
        }
    } source;
    std::istream in(&source);
    HeadlessHost host({.draw = false});
    std::stringstream out;
    ScriptDriver driver(host, out);
    EXPECT_EQ(driver.Run(in), 1);
    EXPECT_EQ(out.str(), "\nerror: line 2: longer than 4194304 bytes, the most a driver line may hold\n");
    EXPECT_LE(source.handedOut, (size_t(4) << 20) + source.chunk.size());
}

// A display too large to allocate a frame for: the screenshot says so.
TEST_F(DriverTest, AScreenshotWithoutMemoryForItsFrameSaysSo) {
    HeadlessHost host({.width = 540, .height = 960});
    std::stringstream out;
    ScriptDriver driver(host, out);
    driver.RunLine("size 100000 100000");
    try {
        driver.RunLine("screenshot " + (std::filesystem::temp_directory_path() / "ovelta-too-large.png").string());
        ADD_FAILURE() << "a 100000 x 100000 screenshot was written";
    } catch (const DriverError& e) {
        EXPECT_EQ(std::string(e.what()), "out of memory: cannot allocate the 100000 x 100000 frame (38147 MiB)");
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
