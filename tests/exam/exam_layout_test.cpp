// The exam screen's panels in every variant: the question, the open picture,
// the finish dialog, the result, the review and the no-questions message each
// fit the display, with labels inside their rectangles and no buttons on top of
// each other.
#include <fstream>
#include <sstream>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "exam/fit_text.h"
#include "exam_test_support.h"
#include "text_sizes.h"

using namespace exam_test;

TEST_F(ExamScreen, EveryPanelFitsEveryVariantAtEveryTextSize) {
    for (ov::TextSize textSize : ov::kTextSizes) {
        const AtTextSize textSizeGuard(textSize);
        for (const Variant& v : kVariants) {
            const std::string at = textSizeGuard.name() + ", screen " + v.suffix;
            Open(3, 2, Bank(), 7, v.suffix, v.w, v.h);
            ov::GameObject& canvas = host->Resolve("/Canvas");
            host->Tap("LoadExam.cevapCC");
            ExpectLayoutFits(*host, canvas, at + ", question");

            host->Tap("LoadExam.imageButton");
            ExpectLayoutFits(*host, host->Resolve("LoadExam.questionImagePanel"), at + ", picture");
            host->Tap("LoadExam.closeImageButton");

            host->Tap("/Canvas/ExamPanel/BottomBar/Finish");
            ExpectLayoutFits(*host, host->Resolve("LoadExam.finishExamDialog"), at + ", dialog");
            host->Tap("/Canvas/FinishDialog/Card/Yes");
            ExpectLayoutFits(*host, host->Resolve("LoadExam.resultPanel"), at + ", result");
            host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
            ExpectLayoutFits(*host, canvas, at + ", review");

            Open(3, 9, Bank(), 7, v.suffix, v.w, v.h);
            ExpectLayoutFits(*host, host->Resolve("/Canvas"), at + ", no questions");
        }
    }
}

// Every question and option of the app's own bank fits its label on every
// variant, a long question at a smaller font.
TEST_F(ExamScreen, EveryQuestionOfTheBankFitsTheCardOnEveryVariant) {
    namespace fs = std::filesystem;
    const fs::path bankDir = fs::path(OVELTA_DEFAULT_ASSETS) / "bank";
    std::vector<std::pair<std::string, std::vector<std::string>>> questions;   // text, options
    for (const std::string& name : ov::bank::AllFileNames()) {
        if (name == "uniteler.xml" || name == "konular.xml") continue;
        std::ifstream in(bankDir / name);
        std::stringstream text;
        text << in.rdbuf();
        ov::xml::Document doc = ov::bank::ParseBankText(text.str(), name);
        ov::xml::NodeList list = ov::bank::IndexQuestions(doc);
        for (size_t i = 0; i < list.Count(); ++i) {
            ov::bank::ReadPlace place{name, int(i)};
            ov::xml::Node q = list.At(i);
            std::vector<std::string> options;
            for (int o = 1; o <= 5; ++o)
                options.push_back(ov::bank::ChildByName(q, ov::bank::OptionChild(o), place).TextContent());
            questions.push_back({ov::bank::ConvertQuestionText(
                                     ov::bank::ChildAtPosition(q, ov::bank::QuestionChild::Soru, place).InnerMarkup()),
                                 options});
        }
    }
    ASSERT_FALSE(questions.empty());
    for (const Variant& v : kVariants) {
        Open(11, 1, "", 7, v.suffix, v.w, v.h);
        std::string why;
        auto fits = [&](ov::Text& label, const std::string& text) {
            ov::RectF r = ov::Engine::Get().PixelRect(label.gameObject());
            ov::TextStyle style = label.styleAt(ov::Engine::Get().CanvasScale(label.gameObject().scene()));
            ov::Vec2 size = host->renderer()->MeasureText(text, style, r.w);
            why = std::to_string(int(size.y)) + " px of text in " + std::to_string(int(r.h)) + " px";
            return size.x <= r.w + 1 && size.y <= r.h + 1;
        };
        int tooLong = 0;
        for (auto& [text, options] : questions) {
            // The screen shrinks a long question's font as far as 32 units.
            ov::Text& question = *exam().questionText;
            question.text = text;
            ovelta::exam::FitFontSize(question, 48, 32);
            if (!fits(question, text) && ++tooLong <= 3)
                ADD_FAILURE() << "screen " << v.suffix << ": the question card does not hold (" << why << ") \"" << text
                              << "\"";
            for (auto& option : options)
                if (!fits(*exam().cevapAA->gameObject().Find("Label")->GetComponent<ov::Text>(), option) &&
                    ++tooLong <= 3)
                    ADD_FAILURE() << "screen " << v.suffix << ": an option button does not hold \"" << option << "\"";
        }
        EXPECT_EQ(tooLong, 0) << "screen " << v.suffix;
    }
}

namespace {
// Forwards to the host's renderer and counts the text measurements.
struct CountingRenderer : ov::Renderer {
    explicit CountingRenderer(ov::Renderer& real) : real(real) {}
    void Draw(const ov::DrawList& list, ov::Color clear) override { real.Draw(list, clear); }
    ov::RgbImage ReadFrame() override { return real.ReadFrame(); }
    ov::Vec2 MeasureText(const std::string& text, const ov::TextStyle& style, float maxWidth) override {
        ++measured;
        return real.MeasureText(text, style, maxWidth);
    }
    int Width() const override { return real.Width(); }
    int Height() const override { return real.Height(); }
    void Resize(int width, int height) override { real.Resize(width, height); }
    ov::Renderer& real;
    int measured = 0;
};
}  // namespace

// The fit stops as soon as the text cannot fit: a text no screen shows is not
// measured, one that fits nowhere costs one measurement, any other a bisection
// of the nine sizes from 48 to 32 that ends where the step-by-step search would.
TEST_F(ExamScreen, TheFitIsBoundedWhateverTheText) {
    Open(3, 2, Bank(), 7, "1", 1080, 1920);
    ov::Text& question = *exam().questionText;
    ov::Renderer* real = host->renderer();
    ASSERT_NE(real, nullptr);
    CountingRenderer counting(*real);
    ov::Engine::Get().SetRenderer(&counting);
    struct Case {
        std::string text;
        int maxMeasured;
    };
    std::string words;
    for (int i = 0; i < 120; ++i) words += "uzun sözcükler ";
    const Case cases[] = {
        {std::string(2'000'000, 'x'), 0},   // one word of 2 MB
        {words + words + words, 0},         // 5400 characters: past every screen, not measured either
        {words, 1},                         // 1800 characters fit nowhere at 32
        {"Kısa bir soru?", 5},              // fits at 48: the smallest, then a bisection of nine
    };
    for (const Case& c : cases) {
        counting.measured = 0;
        question.text = c.text;
        ovelta::exam::FitFontSize(question, 48, 32);
        EXPECT_LE(counting.measured, c.maxMeasured) << c.text.substr(0, 40);
    }
    EXPECT_EQ(question.fontSize, 48);
    // The bisection picks what a step-by-step search from 48 down picks.
    for (int n = 100; n <= 900; n += 100) {
        question.text = words.substr(0, static_cast<std::size_t>(n));
        ovelta::exam::FitFontSize(question, 48, 32);
        const float picked = question.fontSize;
        float stepwise = 32;
        for (float size = 48; size >= 32; size -= 2) {
            question.fontSize = size;
            const ov::TextStyle style = question.styleAt(ov::Engine::Get().CanvasScale(question.gameObject().scene()));
            const ov::RectF r = ov::Engine::Get().PixelRect(question.gameObject());
            const ov::Vec2 used = counting.MeasureText(question.text, style, style.wrap ? r.w : 0);
            if (used.x <= r.w + 1 && used.y <= r.h + 1) {
                stepwise = size;
                break;
            }
        }
        EXPECT_EQ(picked, stepwise) << n << " characters";
    }
    ov::Engine::Get().SetRenderer(real);
}
