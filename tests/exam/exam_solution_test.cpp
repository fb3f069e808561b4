// The worked solution on the exam screen: never while the exam runs, on every
// question of the review, its answer line naming the letter the review shows.
#include <fstream>
#include <sstream>

#include "app/keyboard_map.h"
#include "bank/solutions.h"
#include "exam_test_support.h"

namespace {

using exam_test::ExamScreen;

constexpr const char* kControl = "LoadExam.cozumGosterButton";
constexpr const char* kPanel = "LoadExam.cozumPanel";

class ExamSolution : public ExamScreen {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ovelta-exam-solutions-" + std::to_string(::getpid()));
        exam_test::WriteBank(dir, 40);
        std::ifstream in(dir / "unite3.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::map<int, ov::bank::Solution> byIndex;
        for (int i = 0; i < 40; ++i) byIndex[i] = {"Adım " + std::to_string(i) + ".[br]Sonuç.", ""};
        std::ofstream(dir / std::string(ov::bank::kSolutionsFile), std::ios::binary)
            << ov::bank::WriteSolutions(ov::bank::EntriesFor("unite3.xml", text.str(), byIndex));
    }
    void TearDown() override {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The letter the screen shows on the shown question's right option.
    std::string ShownRightLetter() {
        const std::string right = exam().answersList[size_t(exam().soruIndex)];
        const std::string button = std::string("LoadExam.cevap") + std::string(2, "ABCDE"[std::stoi(right) - 1]);
        return host->Text(button + "/Letter/Text");
    }
    std::filesystem::path dir;
};

TEST_F(ExamSolution, OnlyTheReviewShowsTheSolutionWithTheLetterAsShown) {
    Open(3, 4, dir.string());
    ovelta::InstallKeyboardMap();
    ASSERT_GT(exam().toplamSoru, 1);
    EXPECT_FALSE(host->Shown(kControl));
    host->Key("S");
    host->Call("LoadExam.CozumAc", std::nullopt);
    EXPECT_FALSE(host->Shown(kPanel));

    Finish();
    host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
    ASSERT_TRUE(exam().controlMode);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(host->Shown(kControl));
        host->Tap(kControl);
        ASSERT_TRUE(host->Shown(kPanel));
        const std::string body = host->Text("/Canvas/CozumPanel/Card/Body/Text");
        EXPECT_NE(body.find("<b>Cevap: " + ShownRightLetter() + ") "), std::string::npos) << body;
        host->Key("Escape");
        EXPECT_FALSE(host->Shown(kPanel));
        host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    }
    host->Key("S");
    EXPECT_TRUE(host->Shown(kPanel));
}

TEST_F(ExamSolution, ABankWithoutTheFileShowsNoControlInReview) {
    std::filesystem::remove(dir / std::string(ov::bank::kSolutionsFile));
    Open(3, 4, dir.string());
    Finish();
    host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
    ASSERT_TRUE(exam().controlMode);
    EXPECT_FALSE(host->Shown(kControl));
}

}  // namespace
