// Shared set-up of the exam's scene tests: the fixture banks, a headless host on
// the real exam screen, and a layout check over one panel's subtree.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/components.h"
#include "exam/load_exam.h"
#include "exam_bank_fixture.h"
#include "platform/engine/text_size.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/host/headless_host.h"

namespace exam_test {

// The exam screen's five layouts: the variant suffix (the screen's name) and its display.
struct Variant {
    const char* suffix;
    int w, h;
};
inline const Variant kVariants[] = {{"1", 1080, 1920}, {"2", 1536, 2048}, {"3", 1080, 2160}, {"4", 1080, 2340}, {"5", 1080, 2520}};

inline std::filesystem::path FixtureRoot() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("ovelta-exam-tests-" + std::to_string(::getpid()));
        WriteBank(dir / "bank", 40);
        WriteBank(dir / "small", 7);
        return dir;
    }();
    return root;
}
inline std::string Bank() { return (FixtureRoot() / "bank").string(); }
inline std::string SmallBank() { return (FixtureRoot() / "small").string(); }

class ExamScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::RegisterAppComponents(); }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(FixtureRoot(), ec);
    }

    // The exam screen of variant `screen` for `Unite`/`Konu` (a negative unite
    // leaves the key missing).
    void Open(int unite, int konu, const std::string& bank = Bank(), uint64_t seed = 7,
              const std::string& screen = "1", int w = 1080, int h = 1920) {
        host.reset();
        host = std::make_unique<ov::HeadlessHost>(
            ov::HostOptions{.width = w, .height = h, .bankDir = bank, .seed = seed});
        if (unite >= 0) ov::Prefs().SetInt("Unite", unite);
        ov::Prefs().SetInt("Konu", konu);
        host->Load(screen);
    }
    LoadExam& exam() { return *LoadExam::instance; }
    // Answers position p with its correct answer (or a wrong one); a question
    // without a correct option gets "1".
    void Answer(int p, bool right) {
        exam().soruIndex = p;
        const std::string& c = exam().answersList[size_t(p)];
        exam().giveAnswer(right && !c.empty() ? c : (c == "1" ? "2" : "1"));
    }
    void Finish() {
        host->Tap("/Canvas/ExamPanel/BottomBar/Finish");
        host->Tap("/Canvas/FinishDialog/Card/Yes");
    }
    std::unique_ptr<ov::HeadlessHost> host;
};

// Every shown label below `root` fits its rectangle, no two shown buttons
// overlap, and every shown button lies on the display.
inline void ExpectLayoutFits(ov::HeadlessHost& h, ov::GameObject& root, const std::string& what) {
    using namespace ov;
    std::vector<std::pair<GameObject*, RectF>> buttons;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        RectF r = Engine::Get().PixelRect(o);
        if (auto* t = o.GetComponent<Text>(); t && !t->text.empty() && t->color.a > 0) {
            TextStyle style = DrawnTextStyle(*t, Engine::Get().CanvasScale(o.scene()), r, *h.renderer());
            Vec2 size = h.renderer()->MeasureText(t->text, style, style.wrap ? r.w : 0);
            EXPECT_LE(size.x, r.w + 1) << what << ": text of " << o.Path() << " is too wide";
            EXPECT_LE(size.y, r.h + 1) << what << ": text of " << o.Path() << " is too tall";
        }
        if (o.GetComponent<Button>()) buttons.push_back({&o, r});
        for (auto& ch : o.children()) walk(*ch);
    };
    walk(root);
    const int W = Engine::Get().displayWidth(), H = Engine::Get().displayHeight();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto [a, ra] = buttons[i];
        EXPECT_TRUE(ra.x >= -0.5f && ra.y >= -0.5f && ra.x + ra.w <= W + 0.5f && ra.y + ra.h <= H + 0.5f)
            << what << ": " << a->Path() << " leaves the display";
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            auto [b, rb] = buttons[j];
            bool overlap = ra.x + 0.5f < rb.x + rb.w && rb.x + 0.5f < ra.x + ra.w && ra.y + 0.5f < rb.y + rb.h &&
                           rb.y + 0.5f < ra.y + ra.h;
            EXPECT_FALSE(overlap) << what << ": " << a->Path() << " and " << b->Path() << " overlap";
        }
    }
}

}  // namespace exam_test
