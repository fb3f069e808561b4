// The worked solution on the practice screen (TestScene1 over the fixture bank of
// practice_bank.h): it opens only once the shown question is judged, right or
// wrong, after the reveal too, by its control or S; Esc closes it; a right
// answer's pause waits while it is open; a bank without the file or a changed
// question shows no control.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/components.h"
#include "app/keyboard_map.h"
#include "bank/solutions.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/time.h"
#include "platform/host/headless_host.h"
#include "practice_bank.h"

using namespace ov;
using practice_test::kOptions;
using practice_test::kTopic1Answers;
using practice_test::PracticeBank;

namespace {

constexpr const char* kCardControl = "LoadQuestion.cozumCardButton";
constexpr const char* kPauseControl = "LoadQuestion.cozumPauseButton";
constexpr const char* kPanel = "LoadQuestion.cozumPanel";
constexpr const char* kBody = "/Canvas/CozumPanel/Card/Body/Text";

enum class SolutionsFile { None, ForEveryQuestion, StaleForTheFirst };

class PracticeSolution : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::RegisterAppComponents(); }
    void TearDown() override { Time::setTimeScale(1); }

    void Open(SolutionsFile file) {
        bank = std::make_unique<PracticeBank>();
        const std::filesystem::path dir(bank->dir());
        if (file != SolutionsFile::None) {
            std::ifstream in(dir / "unite1.xml");
            std::stringstream text;
            text << in.rdbuf();
            std::map<int, bank::Solution> byIndex;
            for (int i = 0; i < 10; ++i) byIndex[i] = {"Adım bir " + std::to_string(i) + ".[br]Adım iki.", ""};
            auto entries = bank::EntriesFor("unite1.xml", text.str(), byIndex);
            if (file == SolutionsFile::StaleForTheFirst) entries[0].question.fingerprint = "0123456789abcdef";
            std::ofstream(dir / std::string(bank::kSolutionsFile), std::ios::binary) << bank::WriteSolutions(entries);
        }
        HostOptions options;
        options.bankDir = bank->dir();
        options.seed = 7;
        host = std::make_unique<HeadlessHost>(options);
        Prefs().SetInt("Unite", 1);
        Prefs().SetInt("Konu", 1);
        ovelta::InstallKeyboardMap();
        Log::TakeRecorded();
        host->Load("TestScene1");
    }
    // The option of question 0 (answer B) that is right or wrong.
    void AnswerFirst(bool right) { host->Tap(kOptions[right ? kTopic1Answers[0] - 1 : 0]); }
    bool open() { return host->Shown(kPanel); }

    std::unique_ptr<PracticeBank> bank;   // outlives the host
    std::unique_ptr<HeadlessHost> host;
};

TEST_F(PracticeSolution, AWrongAnswerOpensItsSolutionWithTheShownAnswerBeforeAndAfterTheReveal) {
    Open(SolutionsFile::ForEveryQuestion);
    host->Key("S");   // not judged yet
    EXPECT_FALSE(open());
    AnswerFirst(false);
    host->Wait(1.5);
    ASSERT_TRUE(host->Shown("LoadQuestion.devamPanel"));
    ASSERT_TRUE(host->Shown(kCardControl));
    host->Tap(kCardControl);
    ASSERT_TRUE(open());
    EXPECT_EQ(host->Text(kBody), "Adım bir 0.\\nAdım iki.\\n\\n<b>Cevap: B) a · b</b>");
    host->Key("Escape");
    EXPECT_FALSE(open());
    EXPECT_TRUE(host->Shown("LoadQuestion.devamPanel"));
    // The rewarded reveal leaves the control on the card.
    host->Call("LoadQuestion.ReklamiKapat", std::nullopt);
    EXPECT_TRUE(host->Shown(kCardControl));
    host->Key("S");
    EXPECT_TRUE(open());
    host->Tap("/Canvas/CozumPanel/Card/CozumKapatButton");
    EXPECT_FALSE(open());
    // The next question is not judged: its solution is not offered.
    host->Tap("LoadQuestion.devamButton");
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "2/10");
    EXPECT_FALSE(host->Shown(kCardControl));
    host->Key("S");
    EXPECT_FALSE(open());
}

// A report sent from the open solution says the fault is in the solution; the
// question card's report, with the panel closed, keeps its plain body.
TEST_F(PracticeSolution, AReportFromTheOpenSolutionNamesTheSolution) {
    const std::string faultLine = "%0a%c3%87%c3%b6z%c3%bcmde%20hata";   // "\nÇözümde hata", escaped
    auto body = [](const std::string& link) { return link.substr(link.find("&body=") + 6); };
    Open(SolutionsFile::ForEveryQuestion);
    Application::TakeOpenedUrls();
    AnswerFirst(false);
    host->Wait(1.5);
    host->Tap(kCardControl);
    ASSERT_TRUE(open());
    host->Tap("/Canvas/CozumPanel/Card/CozumHataButton");
    auto fromPanel = Application::TakeOpenedUrls();
    ASSERT_EQ(fromPanel.size(), 1u);
    host->Key("Escape");
    host->Call("Eposta.sendEMailToSingleRecipient", std::nullopt);   // the question card's report
    auto plain = Application::TakeOpenedUrls();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].find(faultLine), std::string::npos) << plain[0];
    EXPECT_EQ(body(fromPanel[0]), body(plain[0]) + faultLine);
    EXPECT_EQ(body(plain[0]).rfind("%0aUnite%3a%201%0aKonu%3a%201%0a", 0), 0u) << plain[0];
}

TEST_F(PracticeSolution, ARightAnswersPauseOffersTheSolutionAndWaitsWhileItIsOpen) {
    Open(SolutionsFile::ForEveryQuestion);
    AnswerFirst(true);
    ASSERT_TRUE(host->Shown(kPauseControl));
    host->Key("S");
    ASSERT_TRUE(open());
    host->Wait(3);
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "1/10");
    host->Key("Escape");
    host->Frames(2);
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "2/10");
    EXPECT_FALSE(host->Shown(kPauseControl));
    // Unused, the pause keeps its length.
    host->Tap(kOptions[kTopic1Answers[1] - 1]);
    host->Wait(1.5);
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "3/10");
}

TEST_F(PracticeSolution, NoFileOrAChangedQuestionShowsNoControl) {
    for (SolutionsFile file : {SolutionsFile::None, SolutionsFile::StaleForTheFirst}) {
        Open(file);
        AnswerFirst(false);
        host->Wait(1.5);
        ASSERT_TRUE(host->Shown("LoadQuestion.devamPanel"));
        EXPECT_FALSE(host->Shown(kCardControl));
        host->Key("S");
        EXPECT_FALSE(open());
        int stale = 0;
        for (const LogLine& line : Log::TakeRecorded())
            stale += line.text.find("cozumler.xml") != std::string::npos;
        EXPECT_EQ(stale, file == SolutionsFile::None ? 0 : 1);
        // The next question's own solution still attaches.
        host->Tap("LoadQuestion.devamButton");
        AnswerFirst(false);   // question 1's answer is D: A is wrong
        host->Wait(1.5);
        EXPECT_EQ(host->Shown(kCardControl), file != SolutionsFile::None);
        host.reset();
    }
}

}  // namespace
