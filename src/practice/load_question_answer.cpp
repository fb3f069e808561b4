// LoadQuestion's question cycle: display, judging a pressed option, the pause
// after it, the panel after a wrong answer, and the advance.
#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "bank/test_choice.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/theme.h"
#include "practice/load_question.h"
#include "practice/solution_panel.h"
#include "practice/option_mark.h"
#include "stats/mistakes_store.h"
#include "stats/review_schedule.h"
#include "stats/topic_progress.h"

namespace {
constexpr ov::Color kNeutral{1, 1, 1, 1};
constexpr int kOptionCount = 5;

ov::Text* LabelOf(ov::GameObject& button) {
    ov::GameObject* label = button.Find("Label");
    return label ? label->GetComponent<ov::Text>() : nullptr;
}
}  // namespace

std::array<ov::Ref<ov::Button>*, 5> LoadQuestion::options() {
    return {&cevapAA, &cevapBB, &cevapCC, &cevapDD, &cevapEE};
}

// The option's image takes the state's colour value (white, green, red: what
// the driver reads); its pill says the state in a mark and a word.
void LoadQuestion::markOption(int option, ovelta::OptionMark mark) {
    if (option < 1 || option > kOptionCount) return;
    ov::GameObject& button = (*options()[size_t(option - 1)])->gameObject();
    const ov::Color colour = mark == ovelta::OptionMark::None    ? kNeutral
                             : mark == ovelta::OptionMark::Wrong ? ov::palette::kStateWrong
                                                                 : ov::palette::kStateRight;
    if (auto* image = button.GetComponent<ov::Image>()) image->color = colour;
    ovelta::ShowOptionMark(button, mark);
}

void LoadQuestion::SoruGetir(const std::string& xmlData) {
    if (ListSorular.empty()) {
        ii = 0;
        iii = 0;
        soruYokPanel->SetActive(true);
        return;
    }
    if (iii < 0 || size_t(iii) >= ListSorular.size()) {
        ov::Log::Warning("load_question_answer.cpp: SoruGetir: position " + std::to_string(iii) +
                         " is past the test's " + std::to_string(ListSorular.size()) + " questions");
        return;
    }
    // Parsed anew for every question: the operation takes the file's text, so what it is given is shown.
    ov::xml::Document doc = ov::bank::ParseBankText(xmlData, bankFileName());
    toplamsoru = int(ListSorular.size());
    soruindex = ListSorular[size_t(iii)];

    const ov::bank::ReadPlace place{bankFileName(), soruindex};
    const ov::xml::Node question = ov::bank::EntryAt(ov::bank::IndexQuestions(doc), soruindex, place);
    shown_.reset();
    if (!question) {
        prepareSolution(question);
        return;
    }
    shown_ = size_t(soruindex) < gathered_.size() ? gathered_[size_t(soruindex)]
                                                  : ov::bank::RefOf(bankFileName(), soruindex, question);
    prepareSolution(question);
    using ov::bank::QuestionChild;
    auto child = [&](QuestionChild c) { return ov::bank::ChildAtPosition(question, c, place).InnerMarkup(); };

    questionText->text = ov::bank::ConvertQuestionText(child(QuestionChild::Soru));

    const std::array<ov::Ref<ov::Button>*, 4> firstFour = {&cevapAA, &cevapBB, &cevapCC, &cevapDD};
    for (int option = 1; option <= 4; ++option) {
        const std::string text = child(ov::bank::OptionChild(option));
        if (text.empty()) continue;
        ov::GameObject& button = (*firstFour[size_t(option - 1)])->gameObject();
        button.SetActive(true);
        if (ov::Text* label = LabelOf(button)) label->text = text;
    }
    if (const std::string text = child(QuestionChild::CevapE); !text.empty()) {
        cevapEE->gameObject().SetActive(true);
        // E by the object's name, A-D by reference: E's label is the one under "CevapEE" in the scene.
        ov::GameObject* named = nullptr;
        if (ov::Scene* scene = gameObject().scene())
            ov::VisitTrees(scene->roots, ov::TreeWalk::Alive, [&](ov::GameObject& o) {
                if (o.name == "CevapEE") named = &o;
                return named == nullptr;
            });
        if (ov::Text* label = named ? LabelOf(*named) : nullptr) label->text = text;
        else ov::Log::Warning("load_question_answer.cpp: SoruGetir: the screen has no object CevapEE with a Label");
    }

    // Kept as a label's text: judging and the solution reveal both read the right option back from it.
    dogrucevap->text = child(QuestionChild::Cevap);
    soruNo->text = std::to_string(ii) + "/" + std::to_string(toplamsoru);

    const std::string image = child(QuestionChild::Image);
    if (image.empty()) {
        questionImage->gameObject().SetActive(false);
        questionImage->sprite = nullptr;   // no earlier question's picture is described for this one
    } else {
        questionImage->gameObject().SetActive(true);
        const auto name = ov::bank::PictureName(image);
        if (!name)
            ov::Log::Warning("load_question_answer.cpp: SoruGetir: " + bankFileName() + ", question " +
                             std::to_string(soruindex) + ": image \"" + image + "\" " +
                             ov::bank::PictureNameProblem(image));
        questionImage->sprite = name ? ov::Resources::LoadPicture(*name) : nullptr;
    }
}

void LoadQuestion::ABasildi() { elcevap = 1; CevapKontrol(); }
void LoadQuestion::BBasildi() { elcevap = 2; CevapKontrol(); }
void LoadQuestion::CBasildi() { elcevap = 3; CevapKontrol(); }
void LoadQuestion::DBasildi() { elcevap = 4; CevapKontrol(); }
void LoadQuestion::EBasildi() { elcevap = 5; CevapKontrol(); }

void LoadQuestion::CevapKontrol() {
    const auto correct = ov::bank::ReadInt(dogrucevap->text, "cevap", {bankFileName(), soruindex});
    if (!correct) return;   // nothing to judge against: the press is ignored
    const bool right = *correct == elcevap;
    // A wrong answer is remembered for the mistakes drill; in the drill itself
    // every answer counts towards leaving the list or starts it again.
    // The shown question's reference goes to the stores: the bank is not read again.
    if (ov::bank::TestChoice{uniteNo}.isDrill()) ovelta::mistakes::NoteDrillAnswer(iii, right);
    else if (!right && shown_) ovelta::mistakes::NoteWrong({*shown_});
    if (shown_) ovelta::progress::NoteAnswers({{*shown_, right}});
    if (shown_) ovelta::review::NoteAnswers({{*shown_, right}});
    judged_ = true;
    if (right) DogruCevap();
    else YanlisCevap();
}

void LoadQuestion::DogruCevap() {
    markOption(elcevap, ovelta::OptionMark::Right);
    ++dogruSayisi;
    dSayisi->text = "D: " + std::to_string(dogruSayisi);
    CevapKilitle();
}

void LoadQuestion::YanlisCevap() {
    markOption(elcevap, ovelta::OptionMark::Wrong);
    ++yanlisSayisi;
    ySayisi->text = "Y: " + std::to_string(yanlisSayisi);
    CevapKilitle();
    YanlisCevapVerildi = true;   // read when the pause ends
}

void LoadQuestion::CevapKilitle() {
    for (auto* button : options()) (*button)->enabled = false;
    StartCoroutine(Bekle1());
}

ov::Routine LoadQuestion::Bekle1() {
    loadPanel->SetActive(true);
    const bool hasSolution = solutionPanel() && solutionPanel()->HasSolution();
    if (cozumPauseButton && hasSolution && !YanlisCevapVerildi) {
        placePauseControl();
        cozumPauseButton->SetActive(true);
    }
    co_await ov::WaitForSecondsRealtime{kPauseSeconds};
    if (YanlisCevapVerildi) {
        cozumButton->gameObject().SetActive(true);
        devamButton->gameObject().SetActive(true);
        if (cozumCardButton) cozumCardButton->SetActive(hasSolution);
        devamPanel->SetActive(true);
        YanlisCevapVerildi = false;
        loadPanel->SetActive(false);
    } else {
        // A solution opened during the pause holds the next question until it is closed.
        while (solutionPanel() && solutionPanel()->IsOpen()) co_await ov::WaitForNextFrame{};
        if (cozumPauseButton) cozumPauseButton->SetActive(false);
        loadPanel->SetActive(false);
        ButonRenkleriniResetle();
        NextSoru();
    }
}

// At the last question the options stay locked: only the finish control is left,
// so no press after the last judgement is counted again.
void LoadQuestion::NextSoru() {
    const bool last = ii == toplamsoru;
    if (!last)
        for (auto* button : options()) (*button)->enabled = true;
    ButonRenkleriniResetle();
    if (last) {
        dSayisi->text = "D: " + std::to_string(dogruSayisi);
        ySayisi->text = "Y: " + std::to_string(yanlisSayisi);
        showEndCue();
        return;
    }
    for (auto* button : options()) (*button)->gameObject().SetActive(false);
    elcevap = 0;
    ++ii;
    ++iii;
    SoruGetir(hangiunite);
}

void LoadQuestion::ButonRenkleriniResetle() {
    for (int option = 1; option <= kOptionCount; ++option) markOption(option, ovelta::OptionMark::None);
}

void LoadQuestion::DevamEt() {
    devamPanel->SetActive(false);
    NextSoru();
}

void LoadQuestion::ResimBoyut() {
    if (islem) {
        questionImage->rect().size = kPictureSmall;
        islem = false;
    } else {
        questionImage->rect().size = kPictureLarge;
        islem = true;
    }
}
