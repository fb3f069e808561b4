// Every text of every screen against what it is drawn on, and every judged
// option state, in both themes: WCAG AA contrast (4.5:1 for text, 3:1 for large
// text and for marks). Layout units are taken at a 360-px phone's 3 units per
// CSS pixel, so "large" is 24 CSS px (72 units), or 18.66 px bold (56 units).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/components.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/focus_ring.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/theme.h"
#include "platform/host/headless_host.h"

namespace fs = std::filesystem;
using namespace ov;

namespace {

struct ContrastTheme {
    ThemeKind kind;
    const char* name;
};
const ContrastTheme kContrastThemes[] = {{ThemeKind::Standard, "standard"}, {ThemeKind::HighContrast, "high contrast"}};

float RequiredContrastOf(const Text& t) {
    const bool large = t.fontSize >= 72 || (t.bold && t.fontSize >= 56);
    return large ? 3.0f : 4.5f;
}

std::string ContrastHex(Color c) {
    std::ostringstream out;
    out << '#' << std::hex;
    for (float v : {c.r, c.g, c.b}) {
        const int byte = int(v * 255 + 0.5f);
        out << (byte < 16 ? "0" : "") << byte;
    }
    return out.str();
}

std::vector<std::string> ContrastSceneNames() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(Resources::ScenesFolder()))
        if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Contrast : public ::testing::TestWithParam<ContrastTheme> {
protected:
    void SetUp() override { Theme::Use(GetParam().kind); }
    void TearDown() override { Theme::Use(ThemeKind::Standard); }
};

// Every text of every scene file, shown or waiting in a hidden panel; texts
// drawn clear (data kept in a label) are not read and not checked.
TEST_P(Contrast, EveryTextOfEveryScreenStandsOutFromWhatItIsDrawnOn) {
    ovelta::RegisterAppComponents();
    HeadlessHost host({.draw = false});
    for (const std::string& name : ContrastSceneNames()) {
        std::unique_ptr<Scene> scene = LoadSceneFile(name);
        VisitTrees(scene->roots, TreeWalk::Alive, [&](GameObject& o) {
            auto* t = o.GetComponent<Text>();
            if (!t || t->color.a <= 0) return;
            const Color behind = BackdropOf(o);
            const Color ink = Over(Theme::Ink(t->color), behind);
            EXPECT_GE(ContrastRatio(ink, behind), RequiredContrastOf(*t))
                << GetParam().name << ": " << name << " " << o.Path() << " (\"" << t->text << "\"): " << ContrastHex(ink)
                << " on " << ContrastHex(behind);
        });
    }
}

// The focus ring stands out round every control of every screen: its outer
// band against what lies round the control, or its inner band against the
// control's own fill, at 3:1, and its two bands apart from each other.
TEST_P(Contrast, TheFocusRingStandsOutRoundEveryControl) {
    ovelta::RegisterAppComponents();
    HeadlessHost host({.draw = false});
    for (const std::string& name : ContrastSceneNames()) {
        std::unique_ptr<Scene> scene = LoadSceneFile(name);
        VisitTrees(scene->roots, TreeWalk::Alive, [&](GameObject& o) {
            if (!o.GetComponent<Button>() || !o.parent()) return;
            const Color fill = BackdropOf(o), around = BackdropOf(*o.parent());
            const FocusRingBands ring = FocusRingBandsFor(around);
            EXPECT_GE(std::max(ContrastRatio(ring.inner, fill), ContrastRatio(ring.outer, around)), 3.0f)
                << GetParam().name << ": " << name << " " << o.Path() << ": " << ContrastHex(fill) << " on "
                << ContrastHex(around);
            EXPECT_GE(ContrastRatio(ring.inner, ring.outer), 3.0f) << GetParam().name << ": " << o.Path();
        });
    }
}

// A judged option: its label on the state's fill, the pill's mark and word on
// the pill, and the pill (the mark's shape) against the option's fill.
TEST_P(Contrast, EveryOptionStateIsReadableAndItsPillStandsOut) {
    struct State {
        const char* name;
        Color optionValue, pill;
    };
    const State states[] = {{"right", palette::kStateRight, palette::kSuccess},
                            {"wrong", palette::kStateWrong, palette::kError}};
    for (const State& s : states) {
        const Color option = Over(Theme::Fill(s.optionValue), Theme::Background());
        const Color pill = Over(Theme::Fill(s.pill), option);
        EXPECT_GE(ContrastRatio(Theme::Ink(palette::kText), option), 4.5f) << GetParam().name << ": " << s.name << " label";
        EXPECT_GE(ContrastRatio(Theme::Ink(palette::kWhite), pill), 4.5f) << GetParam().name << ": " << s.name << " word";
        EXPECT_GE(ContrastRatio(pill, option), 3.0f) << GetParam().name << ": " << s.name << " pill";
    }
    // The states are told apart without colour by the pill's words, and are
    // not drawn as the pure values the test sets.
    EXPECT_NE(Theme::Fill(palette::kStateRight), palette::kStateRight);
    EXPECT_NE(Theme::Fill(palette::kStateWrong), palette::kStateWrong);
}

INSTANTIATE_TEST_SUITE_P(Themes, Contrast, ::testing::ValuesIn(kContrastThemes),
                         [](const auto& info) { return info.param.kind == ThemeKind::Standard ? "Standard" : "HighContrast"; });

// The arithmetic against WCAG's published figures.
TEST(ContrastRatio, MatchesWcagFigures) {
    EXPECT_NEAR(ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio({1, 1, 1, 1}, {1, 1, 1, 1}), 1.0f, 0.001f);
    // #767676 on white is the lightest grey that passes 4.5:1 (4.54).
    EXPECT_NEAR(ContrastRatio({0x76 / 255.f, 0x76 / 255.f, 0x76 / 255.f, 1}, {1, 1, 1, 1}), 4.54f, 0.01f);
}

}  // namespace
