// Class-library semantics: integer parsing, "0.00", banker's rounding, span formats, random.
#include "platform/engine/class_library.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace ov {
namespace {

TEST(ParseInt, AcceptsDecimalWithSignAndSurroundingSpace) {
    const std::pair<const char*, int32_t> cases[] = {
        {"42", 42},          {" 42 ", 42},        {"\t7\n", 7},       {"-7", -7},
        {"+3", 3},           {"007", 7},          {"-0", 0},
        {"2147483647", 2147483647},               {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseInt(text), expected) << '"' << text << '"';
        EXPECT_EQ(TryParseInt(text), expected) << '"' << text << '"';
    }
}

TEST(ParseInt, RejectsEverythingElseWithFormatError) {
    const char* cases[] = {"", "   ", "4a", "a4", "2147483648", "-2147483649", "99999999999999999999",
                           "+", "-", "+-1", "4 2", "1.0", "0x10", "١٢"};
    for (const char* text : cases) {
        EXPECT_THROW(ParseInt(text), FormatError) << '"' << text << '"';
        EXPECT_FALSE(TryParseInt(text).has_value()) << '"' << text << '"';
    }
}

TEST(FormatFloat00, RoundsSevenDigitFormHalfAwayFromZero) {
    const std::pair<float, const char*> cases[] = {
        {0.5625f, "0.56"},         {0.625f, "0.63"},        {0.475f, "0.48"},
        {1080.f / 2400, "0.45"},   {1080.f / 2460, "0.44"}, {0.0f, "0.00"},
        {1.0f, "1.00"},            {0.005f, "0.01"},        {0.004999f, "0.00"},
        {9.995f, "10.00"},         {0.999f, "1.00"},        {123456.7f, "123456.70"},
        {-0.625f, "-0.63"},        {-0.001f, "0.00"},       {0.0123f, "0.01"},
        {16777216.f, "16777220.00"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatFloat00(value), expected) << value;
}

TEST(FormatFloat00, RoundTripsThroughParseFloat) {
    EXPECT_FLOAT_EQ(ParseFloat(FormatFloat00(1080.f / 2400)), 0.45f);
    EXPECT_FLOAT_EQ(ParseFloat(" 0.56 "), 0.56f);
    EXPECT_FLOAT_EQ(ParseFloat("-1.5"), -1.5f);
    for (const char* bad : {"", "0,56", "abc", "1.0x"}) EXPECT_THROW(ParseFloat(bad), FormatError) << bad;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int32_t> cases[] = {
        {62.5, 62}, {87.5, 88}, {12.5, 12}, {37.5, 38}, {0.5, 0},   {1.5, 2},  {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(TimeSpanFormats, RoundToMillisecondsThenDropTheFraction) {
    const std::pair<double, const char*> minutes[] = {
        {59.9996, "01:00"}, {59.9, "00:59"}, {60.0, "01:00"}, {0.0, "00:00"},
        {3665.0, "01:05"},  {37.5, "00:37"}, {59.9994, "00:59"},
    };
    for (const auto& [s, expected] : minutes) EXPECT_EQ(FormatMinutesSeconds(s), expected) << s;

    const std::pair<double, const char*> hours[] = {
        {59.9996, "00:01:00"}, {75.5 * 60, "01:15:30"}, {37.5, "00:00:37"},
        {86399.9996, "00:00:00"}, {90061.0, "01:01:01"}, {3599.9, "00:59:59"},
    };
    for (const auto& [s, expected] : hours) EXPECT_EQ(FormatHoursMinutesSeconds(s), expected) << s;
}

TEST(TwoDigits, PadsSingleDigitsOnly) {
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(12), "12");
    EXPECT_EQ(TwoDigits(123), "123");
    EXPECT_EQ(TwoDigits(-7), "-7");
}

TEST(EngineRandom, RangeIsHalfOpenAndSeedable) {
    EngineRandom::Seed(1234);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = EngineRandom::Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        first.push_back(v);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EngineRandom::Seed(1234);
    for (int v : first) ASSERT_EQ(EngineRandom::Range(3, 8), v);

    EXPECT_EQ(EngineRandom::Range(5, 5), 5);
    EXPECT_EQ(EngineRandom::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    const int wide = EngineRandom::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FreshInstancesGetDifferentSeedsAndStayInRange) {
    Random a, b;
    std::vector<int> sa, sb;
    for (int i = 0; i < 32; ++i) {
        sa.push_back(a.Next(1000));
        sb.push_back(b.Next(1000));
        ASSERT_GE(sa.back(), 0);
        ASSERT_LT(sa.back(), 1000);
    }
    EXPECT_NE(sa, sb);
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(1), 0);
    Random c(99), d(99);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(c.Next(50), d.Next(50));
}

TEST(EngineRandom, SeedsFromManyThreadsAreDistinct) {
    std::vector<std::vector<uint64_t>> perThread(4);
    std::vector<std::thread> threads;
    for (auto& out : perThread)
        threads.emplace_back([&out] {
            for (int i = 0; i < 500; ++i) out.push_back(EngineRandom::NextSeed());
        });
    for (auto& t : threads) t.join();
    std::set<uint64_t> all;
    for (auto& v : perThread) all.insert(v.begin(), v.end());
    EXPECT_EQ(all.size(), 2000u);
}

}  // namespace
}  // namespace ov
