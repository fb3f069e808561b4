// The test choice: what each `Unite` code means, the two keys as the menus have
// always written them, and a finished test's words for each kind of choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bank/test_choice.h"
#include "platform/engine/preferences.h"

using ov::bank::TestChoice;
using ov::bank::TestKind;

TEST(TestChoice, CodesMeanTopicsMixedTestsTheDrillOrNothing) {
    struct Case {
        int unite;
        TestKind kind;
        int mixedQuestions;
        bool aboveUnits;
    };
    const Case cases[] = {
        {0, TestKind::None, 0, false},  {-1, TestKind::None, 0, false}, {1, TestKind::Topic, 0, false},
        {10, TestKind::Topic, 0, false}, {11, TestKind::Mixed, 10, true}, {12, TestKind::Mixed, 20, true},
        {13, TestKind::Mixed, 30, true}, {14, TestKind::Drill, 0, true},  {15, TestKind::Deneme, 0, true},
        {99, TestKind::None, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Unite " + std::to_string(c.unite));
        const TestChoice choice{c.unite, 1};
        EXPECT_EQ(choice.kind(), c.kind);
        EXPECT_EQ(choice.mixedQuestions(), c.mixedQuestions);
        EXPECT_EQ(choice.aboveUnits(), c.aboveUnits);
    }
    EXPECT_EQ(TestChoice::Mixed(10), (TestChoice{11, 1}));
    EXPECT_EQ(TestChoice::Mixed(30), (TestChoice{13, 1}));
    EXPECT_EQ(TestChoice::Mixed(15), std::nullopt);
    EXPECT_EQ(TestChoice::Drill(), (TestChoice{14, 1}));
    EXPECT_EQ(TestChoice::Deneme(), (TestChoice{15, 1}));
}

TEST(TestChoice, ReadsAndWritesTheKeysTheMenusAlwaysWrote) {
    ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
    EXPECT_EQ(ov::bank::ReadChoice(), (TestChoice{0, 0}));   // missing keys read 0

    ov::bank::WriteChoice(*TestChoice::Mixed(20));
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), 12);
    EXPECT_EQ(ov::Prefs().GetInt("Konu"), 1);

    // The browser: the unit first, its topic later.
    ov::bank::WriteUnite(3);
    EXPECT_EQ(ov::bank::ReadChoice(), (TestChoice{3, 1}));
    ov::bank::WriteKonu(2);
    EXPECT_EQ(ov::bank::ReadChoice(), TestChoice::OfTopic(3, 2));
}

TEST(TestChoice, WordsOfAFinishedTestForEachKind) {
    struct Case {
        TestChoice choice;
        bool exam;
        int questions;
        std::string title;
        std::optional<std::string> source;
    };
    const Case cases[] = {
        {{3, 2}, false, 12, "Test · Ünite 3 · Konu 2", std::nullopt},
        {{3, 2}, true, 12, "Sınav · Ünite 3 · Konu 2", std::nullopt},
        {{11, 1}, false, 10, "Hızlı Test · 10 Soru", "Tüm ünitelerden karışık"},
        {{13, 1}, true, 30, "Deneme Sınavı · 30 Soru", "Tüm ünitelerden karışık"},
        {{12, 1}, false, 7, "Hızlı Test · 7 Soru", "Tüm ünitelerden karışık"},   // a small bank cut the draw
        {{14, 1}, false, 4, "Yanlışlarım", "Yanlış cevapladığınız sorular"},
        {{14, 1}, true, 4, "Sınav", std::nullopt},   // no exam runs the drill
        {{15, 1}, true, 40, "TYT Denemesi · 40 Soru", "Tüm ünitelerden, sınavdaki ağırlıklarıyla"},
        {{15, 1}, false, 40, "Test", std::nullopt},   // no practice test runs the deneme
        {{0, 0}, false, 5, "Test", std::nullopt},
        {{42, 1}, true, 5, "Sınav", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ov::bank::Title(c.choice, c.exam, c.questions), c.title);
        const auto source = ov::bank::Source(c.choice, c.exam);
        EXPECT_EQ(source ? std::optional<std::string>(std::string(*source)) : std::nullopt, c.source);
    }
}
