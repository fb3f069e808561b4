// LoadExam: the exam screen. Setup picks the bank file named by the `Unite`
// preference, selects the questions, shuffles every question's options once and
// fills four parallel lists (load_exam_setup.cpp); navigation, answer marking,
// the question image and the clock work on those lists (load_exam_navigation.cpp);
// the finish dialog scores the exam once, writes its statistics record and turns
// the screen into the review of the answers (load_exam_finish.cpp).
//
// Option texts carry two in-band markers while they travel through the lists:
// "{C}" at the end of the correct option and "{|}" between the five options.
// Answer numbers are screen positions after the shuffle, held as text "1".."5",
// "0" for not answered.
//
// The mock exam (`Unite` 15, "TYT Denemesi") is an exam of this screen too:
// its questions are drawn by the bank's weights (exam/deneme_draw.h), a start
// card asks for its time limit first, the bar counts the time left down and at
// zero the exam finishes as "Evet, Bitir" would; its result adds a table per
// unit (load_exam_deneme.cpp). Every exam's result shows its net.
//
// An exam that selects no question (an empty topic, a `Unite` without a unit
// file, or a code above the units that is no mixed exam: bank/test_choice.h)
// shows `noQuestionsPanel` and every operation leaves the empty lists alone.
#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "exam/deneme_clock.h"
#include "platform/engine/class_library.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/reflection.h"
#include "platform/xml/document.h"

// The two in-band markers of the option texts (above), for setup and navigation.
inline constexpr const char* kCorrectMarker = "{C}";
inline constexpr const char* kOptionSeparator = "{|}";

class LoadExam : public ov::Behaviour {
public:
    static std::shared_ptr<LoadExam> instance;

    // ---- settings: bank files and labels of the setup
    std::vector<ov::TextAsset> xmlUniteFiles;   // entry u-1: unit u
    ov::TextAsset xmlHepsiFile;
    ov::Ref<ov::Text> toplamSoruText;
    ov::Ref<ov::Text> testText;

    // ---- settings: question display and marking
    ov::Ref<ov::Text> soruNoText;
    ov::Ref<ov::GameObject> counterPanel;                 // "n / total" in the title bar
    ov::Ref<ov::Text> questionText;
    ov::Ref<ov::Button> cevapAA, cevapBB, cevapCC, cevapDD, cevapEE;
    std::vector<ov::Ref<ov::Image>> selectionList;        // choice markers, entry n-1: answer n
    std::vector<ov::Ref<ov::Image>> trueSelectionList;    // right-markers on the correct option
    std::vector<ov::Ref<ov::Image>> falseSelectionList;   // wrong-markers on the correct option
    std::vector<ov::Ref<ov::Image>> wrongChoiceList;      // review: "Yanlış" on a wrong choice, entry n-1: answer n
    std::vector<ov::Ref<ov::Image>> blankList;            // review: "Boş" on the correct option of a blank question
    ov::Ref<ov::Image> questionImage;
    ov::Ref<ov::Image> questionImagePanel;
    ov::Ref<ov::Button> closeImageButton;
    ov::Ref<ov::Button> imageButton;                      // opens the picture; hidden without one
    ov::Ref<ov::Text> timerText;

    // ---- settings: finish and result
    ov::Ref<ov::GameObject> finishExamDialog;
    ov::Ref<ov::Text> finishExamDialogText;
    ov::Ref<ov::GameObject> resultPanel;
    ov::Ref<ov::Text> resultToplamSoru, resultDogru, resultYanlis, resultBos, resultOrani, resultToplamSure,
        resultSure;
    std::vector<ov::Sprite> resultImages;                 // best (0) to worst (4)
    ov::Ref<ov::Image> smileyImage;
    ov::Ref<ov::GameObject> clockPanel;
    ov::Ref<ov::GameObject> examPanel;                    // question, options and navigation
    ov::Ref<ov::GameObject> noQuestionsPanel;             // shown instead of them for an empty exam
    ov::Ref<ov::Text> finishLabel;                        // the finish button's label: "Sonuç" in review

    // ---- settings: leaving the screen
    ov::Ref<ov::GameObject> leaveDialog;                  // asks before answers given are thrown away
    ov::BindableEvent onLeave;                            // the way out (the main menu's loader)
    // ---- settings: the worked solution, in review only (a SolutionPanel and its
    // "Çözüm" control on the question card); optional
    ov::Ref<ov::GameObject> cozumPanel;
    ov::Ref<ov::GameObject> cozumGosterButton;

    // ---- settings: the net and the mock exam
    ov::Ref<ov::Text> resultNet;                          // "Net: 28,25" on every exam's result
    ov::Ref<ov::GameObject> resultCard;                   // grows to its content, within the screen
    ov::Ref<ov::ScrollView> resultBody;                   // the card's scrolled figures between title and buttons
    ov::Ref<ov::GameObject> denemeStartPanel;             // the time choice before a deneme starts
    ov::Ref<ov::Text> denemeStartText;                    // what the deneme is, on that card
    std::vector<ov::Ref<ov::Button>> timeChoiceButtons;   // entry i: ovelta::deneme::kTimeChoices[i]
    ov::Ref<ov::GameObject> timeUpNotice;                 // on the result when the time ran out
    ov::Ref<ov::GameObject> unitBreakdown;                // the deneme's table per unit on the result
    ov::Ref<ov::GameObject> breakdownRowTemplate;         // inactive; copied once per unit, into its parent

    // ---- state
    std::string xmlData;
    int uniteNo = 0;
    int konuNo = 0;
    int toplamSoru = 0;
    int soruIndex = 0;
    std::vector<int> RndTest;
    std::vector<int> soruIndexList;
    std::vector<std::string> allAnswers;
    std::vector<std::string> answersList;
    std::vector<std::string> givenAnswersList;
    std::vector<std::string> mixAnswers;
    bool islem = false;
    // Elapsed seconds, summed in double so that hours of frame times stay exact;
    // the result's 32-bit figures are derived from it when the exam is scored.
    double timer = 0;
    float countTimer = 1;
    bool controlMode = false;
    int timeLimitMinutes = ovelta::deneme::kDefaultMinutes;   // the deneme's choice; 0 none
    bool timeUp = false;                                      // the deneme finished itself at zero
    std::vector<int> denemeUnits;   // the deneme's unit of each exam position

    void Awake() override;
    void Start() override;
    void Update() override;

    // Setup (load_exam_setup.cpp).
    void prepareQuestions(const ov::xml::NodeList& myNodeList, int i);
    // A new list with the elements of `list` in random order; `list` is left empty.
    template <class T>
    static std::vector<T> Randomize(std::vector<T>& list);

    // Navigation and marking (load_exam_navigation.cpp).
    void soruGetir(const std::string& xmlData, int soruIndex);
    void nextQuestion();
    void prevQuestion();
    void giveAnswer(const std::string& answerNumber);
    void resetControlSelection();
    void controlSelection();
    void showQuestionImage();
    void ResimBoyut();

    // Finish, result and review (load_exam_finish.cpp).
    void showFinishExamDialog();
    void finishExamDialogResult(int dialogAnswer);
    void seeAnswers();
    // The shown question's worked solution; in review only.
    void CozumAc();
    void watchAds();

    // Leaving (load_exam_finish.cpp): asks first while answers would be lost.
    void leaveExam();
    void leaveDialogResult(int dialogAnswer);   // 1 leave, 2 stay
    // The window is being closed: true when the exam asks first (the leave
    // question, whose leave answer then quits the app); false to quit at once.
    bool askBeforeClosing();

    // The mock exam (load_exam_deneme.cpp): the start card's time choice and
    // its start; the limit is remembered under `denemeSuresi`.
    void chooseTimeLimit(int minutes);
    void startDeneme();
    bool isDeneme() const { return deneme_; }

    static void Describe(ov::ClassBuilder<LoadExam>& c);

private:
    void soruFiltre(const std::string& xmlData);
    void drawMixed(int available, int target);   // fills RndTest
    void drawDeneme(const ov::xml::NodeList& questions, int available);   // fills RndTest and denemeUnits
    void showDenemeStart();
    void finishAtZero();
    void showUnitBreakdown();
    void fitResultCard();
    std::string countTimeText() const;   // the bar's clock: elapsed, or a deneme's time left
    void markLastMinutes();              // the pill turns red for a deneme's last five minutes
    // The steps every navigation shares after the new position is shown.
    void afterQuestionChange();
    void showOptions(const std::vector<std::string>& parts);   // the five parts of allAnswers, stored order
    std::vector<ov::Vec2> slotPositions_;                      // the option slots from the top, as the screen gives them
    void showChoiceMarker(const std::string& answerNumber);
    void hideAll(const std::vector<ov::Ref<ov::Image>>& markers);
    void setQuestionImageShown(bool shown);
    bool hasQuestions() const { return toplamSoru > 0; }
    bool optionIsEmpty(int position) const;    // answer number 1..5 on the shown question
    float rateBeforeLeaveDialog_ = 1;
    std::vector<bool> displayed_;       // exam positions shown while answering
    bool closing_ = false;              // the leave question was asked by a window close
    bool leaveWouldAsk() const;
    void openLeaveDialog();
    bool questionHasPicture_ = false;   // the shown question has a picture to open
    std::string bankFileName() const;   // the chosen file, for log lines
    // The shown question's solution, with its right option's letter and text as
    // the shuffled options show them; its control only in review.
    void prepareSolution(const ov::xml::Node& question, const std::vector<std::string>& options);
    std::string bankAsset_;             // asset path of the chosen file ("" when none)
    bool deneme_ = false;
    bool denemeWeighted_ = false;       // drawn by a weights table (else evenly over the topics)
    ovelta::deneme::Countdown countdown_;   // no limit until the deneme starts
    std::vector<std::shared_ptr<ov::GameObject>> breakdownRows_;
    std::optional<std::pair<ov::Color, ov::Color>> clockColors_;   // the pill's fill and text before it turned red
};

template <class T>
std::vector<T> LoadExam::Randomize(std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    ov::Random random;
    while (!list.empty()) {
        int k = random.Next(int(list.size()));
        result.push_back(std::move(list[size_t(k)]));
        list.erase(list.begin() + k);
    }
    return result;
}
