// LoadQuestion: the practice test screen. It picks the test's questions when the
// screen starts, by the test choice of bank/test_choice.h (a unit and topic, a
// mixed draw from the all-questions file, or the remembered mistakes, the drill
// built by stats/mistakes_store.h),
// shows them one at a time, judges each pressed option with green or red feedback
// and a 1.5 s real-time pause, offers continue / show solution after a wrong
// answer, runs the clock, and at the finish shows the summary with a result
// picture and appends one practice record to the statistics store. Once a
// question is judged, its worked solution (bank/solutions.h), where the bank
// has one, opens from a "Çözüm" control: on the wrong-answer card (before and
// after the reveal) and, after a right answer, beside the pause, which then
// waits until the panel is closed.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bank/question_ref.h"
#include "platform/xml/document.h"
#include "practice/option_mark.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"

class SolutionPanel;

class LoadQuestion : public ov::Behaviour {
public:
    static std::shared_ptr<LoadQuestion> instance;   // the test screen that started last

    // Question files.
    ov::TextAsset xmlRawFileUnite1, xmlRawFileUnite2, xmlRawFileUnite3, xmlRawFileUnite4, xmlRawFileUnite5,
        xmlRawFileUnite6, xmlRawFileUnite7, xmlRawFileUnite8, xmlRawFileUnite9, xmlRawFileUnite10;
    ov::TextAsset xmlRawFileHepsi;

    // Screen elements.
    ov::Ref<ov::Text> questionText;
    ov::Ref<ov::Button> cevapAA, cevapBB, cevapCC, cevapDD, cevapEE;
    ov::Ref<ov::Text> dogrucevap;        // correct option number of the shown question, as text
    ov::Ref<ov::Text> sonucText;
    ov::Ref<ov::Button> cozumButton, devamButton;
    ov::Ref<ov::Text> dSayisi, ySayisi;
    ov::Ref<ov::Image> questionImage, smileyImage;
    ov::Ref<ov::Text> soruNo;
    ov::Ref<ov::GameObject> testBittiPanel, soruYokPanel, devamPanel, loadPanel, cozumReklam;
    ov::Ref<ov::Text> timerText;
    ov::Ref<ov::GameObject> endCue;      // after the last judged question: "Bitir" shows the result
    ov::Ref<ov::Image> finishButton;     // the finish control, made to stand out with the cue
    ov::Ref<ov::GameObject> leaveDialog; // asks before a test in progress is thrown away
    // The worked solution: its panel (a SolutionPanel) and the "Çözüm" controls
    // on the wrong-answer card and over the pause after a right answer; optional.
    ov::Ref<ov::GameObject> cozumPanel, cozumCardButton, cozumPauseButton;
    // After a review session: when the next questions are due, on the end panel's
    // card, which grows to hold the line; optional.
    ov::Ref<ov::Text> nextReviewText;
    // The way back: a topic test returns to the units; a quick test and the
    // drill, started from the main menu, to the main menu (these labels then say so).
    std::vector<ov::Ref<ov::Text>> homeLabels;
    ov::BindableEvent onMainMenu;

    // Test state.
    std::vector<int> ListSorular;        // question indices of the chosen file, in presentation order
    int yanlisSayisi = 0, dogruSayisi = 0;
    std::string imagePath;               // result picture chosen at the end
    int toplamsoru = 0;
    int elcevap = 0;                     // pressed option, 1 = A .. 5 = E; 0 none
    float saniye = 0;
    int dakika = 0, saat = 0;
    int uniteNo = 0, konuNo = 0;
    bool islem = false;                  // the question picture is enlarged
    // Three numbers for one question on purpose: the end of a test resets ii and soruindex, not iii.
    int ii = 1;                          // number of the shown question, from 1
    int iii = 0;                         // its position in ListSorular, from 0
    int soruindex = 0;                   // its index in the file
    std::string hangiunite, data;        // the chosen file's whole text
    bool YanlisCevapVerildi = false;
    int limit = 0;                       // size of a mixed test
    std::vector<int> RndTest;            // indices drawn for a mixed test

    static constexpr double kPauseSeconds = 1.5;       // real time after each answer
    static constexpr ov::Vec2 kPictureSmall{300, 200};
    static constexpr ov::Vec2 kPictureLarge{1080, 700};

    void Start() override;
    void Update() override;

    // Setup.
    void TestHazirlik();
    void SoruSuz(const std::string& xmlData);
    void SoruSuz2(const std::string& xmlData);

    // Display and answering.
    void SoruGetir(const std::string& xmlData);
    void ABasildi();
    void BBasildi();
    void CBasildi();
    void DBasildi();
    void EBasildi();
    void CevapKontrol();
    void DogruCevap();
    void YanlisCevap();
    void CevapKilitle();
    ov::Routine Bekle1();
    void NextSoru();
    void ButonRenkleriniResetle();
    void DevamEt();
    void ResimBoyut();

    // Clock and end of test.
    void UpdateTimerUI();
    void TestBitti();
    void AnaSayfa();
    void SoruYok();
    void SoruYokButon();
    // The home control: leaves at once before any answer and after the finish,
    // otherwise asks first (the clock stands still while it asks).
    void leaveTest();
    void leaveDialogResult(int dialogAnswer);   // 1 leave, 2 stay
    // The window is being closed: true when the test asks first (the leave
    // question, whose leave answer then quits the app); false to quit at once.
    bool askBeforeClosing();

    // Answer reveal.
    void CozumGoster();
    void ReklamGoster();
    void ReklamiKapat();
    void DogruCevabiGoster();
    // The reveal panel's cancel: back to the wrong-answer panel, nothing revealed.
    void CancelReveal();
    // The judged question's worked solution.
    void CozumAc();

    static void Describe(ov::ClassBuilder<LoadQuestion>& c);

private:
    std::array<ov::Ref<ov::Button>*, 5> options();
    const ov::TextAsset* unitFile(int unit) const;     // unit question file 1..10, else nullptr
    std::string bankFileName() const;                  // the chosen file, for log lines
    void markOption(int option, ovelta::OptionMark mark);   // option 1..5
    void showEndCue();
    void showNextReview();
    bool finished_ = false;                            // TestBitti has run
    bool closing_ = false;                             // the leave question was asked by a window close
    bool leaveWouldAsk() const;
    std::optional<ov::bank::QuestionRef> shown_;       // the question SoruGetir showed, for the stores
    SolutionPanel* solutionPanel();                    // the panel's component, or null
    void prepareSolution(const ov::xml::Node& question);
    void warnStaleSolutions(const std::string& xmlData);
    void placePauseControl();
    bool judged_ = false;                              // the shown question was answered
    // A gathered test's questions (the drill, the review) where they live in the
    // bank, by position in the gathered text.
    std::vector<ov::bank::QuestionRef> gathered_;
};
