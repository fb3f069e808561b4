// LoadExam navigation: showing a question, moving through the exam (the ends
// wrap around), marking answers, the review markers, the question picture and
// the clock.
#include <string>

#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "exam/load_exam.h"
#include "platform/engine/log.h"
#include "platform/engine/overlay.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "practice/animation_controller.h"

namespace {

// Answer number "1".."5" as 1..5; 0 for anything else ("0", a raw cevap text).
int answerPosition(const std::string& answerNumber) {
    auto n = ov::TryParseInt(answerNumber);
    return n && *n >= 1 && *n <= 5 && answerNumber == std::to_string(*n) ? *n : 0;
}

std::vector<std::string> splitOptions(const std::string& joined) {
    std::vector<std::string> parts;
    const std::string sep = kOptionSeparator;
    size_t start = 0;
    while (true) {
        size_t at = joined.find(sep, start);
        parts.push_back(joined.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + sep.size();
    }
    return parts;
}

std::string withoutMarker(std::string text) {
    const std::string marker = kCorrectMarker;
    for (size_t at; (at = text.find(marker)) != std::string::npos;) text.erase(at, marker.size());
    return text;
}

// The option text label of an option button: its child "Label", else the first
// text label below it.
ov::Text* optionLabel(const ov::Button& button) {
    ov::GameObject& o = button.gameObject();
    if (ov::GameObject* label = o.Find("Label"))
        if (auto* t = label->GetComponent<ov::Text>()) return t;
    return o.GetComponentInChildren<ov::Text>();
}
}  // namespace

void LoadExam::soruGetir(const std::string& xmlData, int soruIndex) {
    if (soruIndex < 0 || soruIndex >= int(soruIndexList.size())) {
        ov::Log::Warning("load_exam_navigation.cpp: soruGetir: position " + std::to_string(soruIndex) +
                         " is outside the exam of " + std::to_string(soruIndexList.size()) + " questions");
        return;
    }
    using ov::bank::QuestionChild;
    ov::xml::Document doc = ov::bank::ParseBankText(xmlData, bankFileName());
    const int index = soruIndexList[size_t(soruIndex)];
    ov::bank::ReadPlace place{bankFileName(), index};
    ov::xml::Node e = ov::bank::EntryAt(ov::bank::IndexQuestions(doc), index, place);

    soruNoText->text = std::to_string(soruIndex + 1);
    if (!controlMode) {
        displayed_.resize(soruIndexList.size(), false);
        displayed_[size_t(soruIndex)] = true;
    }
    // The card's layout fits the text's font to the room the picture leaves.
    questionText->text =
        ov::bank::ConvertQuestionText(ov::bank::ChildAtPosition(e, QuestionChild::Soru, place).InnerMarkup());

    const std::vector<std::string> options = splitOptions(allAnswers[size_t(soruIndex)]);
    showOptions(options);
    prepareSolution(e, options);

    // The question's own picture; the picture button only where there is one.
    std::string image = ov::bank::ChildByName(e, QuestionChild::Image, place).InnerMarkup();
    auto name = ov::bank::PictureName(image);
    bool hasPicture = name && ov::Resources::PictureExists(*name);
    if (!image.empty() && !hasPicture)
        ov::Log::Warning("load_exam_navigation.cpp: soruGetir: " + bankFileName() + ", question " +
                         std::to_string(index) + ": no picture for image \"" + image + "\"");
    questionImage->sprite = hasPicture ? ov::Resources::LoadPicture(*name) : nullptr;
    questionHasPicture_ = hasPicture;
    imageButton->gameObject().SetActive(hasPicture && !islem);
}

// The screen's mapping from what is shown to what is stored: the button of
// answer number k keeps its number (its choice, its markers and the score stay
// with the stored position) but takes the next free slot from the top and that
// slot's letter, so an empty option leaves no gap and the letters run A, B, C...
void LoadExam::showOptions(const std::vector<std::string>& parts) {
    const ov::Ref<ov::Button>* buttons[] = {&cevapAA, &cevapBB, &cevapCC, &cevapDD, &cevapEE};
    if (slotPositions_.empty())
        for (const auto* b : buttons) slotPositions_.push_back((*b)->gameObject().rect.position);
    size_t slot = 0;
    for (size_t k = 0; k < 5; ++k) {
        ov::GameObject& button = (*buttons[k])->gameObject();
        const std::string text = k < parts.size() ? withoutMarker(parts[k]) : "";
        if (ov::Text* label = optionLabel(**buttons[k])) label->text = text;
        button.SetActive(!text.empty());
        if (text.empty()) continue;
        button.rect.position = slotPositions_[slot];
        if (ov::GameObject* letter = button.Find("Letter/Text"))
            if (auto* t = letter->GetComponent<ov::Text>()) t->text = std::string(1, "ABCDE"[slot]);
        ++slot;
    }
}

void LoadExam::nextQuestion() {
    if (!hasQuestions()) return;
    if (AnimationController::instance) AnimationController::instance->questionChangeAnimation();
    soruIndex = soruIndex < toplamSoru - 1 ? soruIndex + 1 : 0;
    soruGetir(xmlData, soruIndex);
    afterQuestionChange();
}

void LoadExam::prevQuestion() {
    if (!hasQuestions()) return;
    if (AnimationController::instance) AnimationController::instance->questionChangeAnimation();
    soruIndex = soruIndex > 0 ? soruIndex - 1 : toplamSoru - 1;
    soruGetir(xmlData, soruIndex);
    afterQuestionChange();
}

void LoadExam::afterQuestionChange() {
    setQuestionImageShown(false);
    islem = false;
    hideAll(selectionList);
    const std::string& given = givenAnswersList[size_t(soruIndex)];
    if (given != "0") showChoiceMarker(given);
    resetControlSelection();
    controlSelection();
}

void LoadExam::giveAnswer(const std::string& answerNumber) {
    if (!hasQuestions() || controlMode) return;
    if (!answerPosition(answerNumber)) {
        ov::Log::Warning("load_exam_navigation.cpp: giveAnswer: \"" + answerNumber +
                         "\" is no answer number; the option buttons pass \"1\" to \"5\"");
        return;
    }
    if (optionIsEmpty(answerPosition(answerNumber))) return;   // an empty slot is no answer
    displayed_.resize(soruIndexList.size(), false);
    displayed_[size_t(soruIndex)] = true;   // what is answered was seen
    std::string& given = givenAnswersList[size_t(soruIndex)];
    if (given != "0") hideAll(selectionList);
    given = answerNumber;
    showChoiceMarker(answerNumber);
}

bool LoadExam::optionIsEmpty(int position) const {
    const std::vector<std::string> parts = splitOptions(allAnswers[size_t(soruIndex)]);
    return position < 1 || size_t(position) > parts.size() || withoutMarker(parts[size_t(position - 1)]).empty();
}

void LoadExam::showChoiceMarker(const std::string& answerNumber) {
    int n = answerPosition(answerNumber);
    if (n && n <= int(selectionList.size())) selectionList[size_t(n - 1)]->gameObject().SetActive(true);
}

void LoadExam::hideAll(const std::vector<ov::Ref<ov::Image>>& markers) {
    for (const auto& m : markers) m->gameObject().SetActive(false);
}

void LoadExam::resetControlSelection() {
    hideAll(trueSelectionList);
    hideAll(falseSelectionList);
    hideAll(wrongChoiceList);
    hideAll(blankList);
}

// Review: the right-marker on a right answer; otherwise the correct option's
// marker, with "Yanlış" on the student's wrong choice or "Boş" beside the
// correct option when the question was left blank.
void LoadExam::controlSelection() {
    if (!controlMode || !hasQuestions()) return;
    const std::string& c = answersList[size_t(soruIndex)];
    const std::string& g = givenAnswersList[size_t(soruIndex)];
    auto show = [](const std::vector<ov::Ref<ov::Image>>& markers, int n) {
        if (n >= 1 && n <= int(markers.size())) markers[size_t(n - 1)]->gameObject().SetActive(true);
    };
    if (g != "0" && g != c) show(wrongChoiceList, answerPosition(g));
    // A question without a correct option (an empty cevap) has no marker to show.
    int correct = answerPosition(c);
    if (!correct) return;
    show(g != "0" && g == c ? trueSelectionList : falseSelectionList, correct);
    if (g == "0") show(blankList, correct);
}

void LoadExam::setQuestionImageShown(bool shown) {
    questionImage->gameObject().SetActive(shown);
    questionImagePanel->gameObject().SetActive(shown);
    closeImageButton->gameObject().SetActive(shown);
    // The picture opens in the card where its button was.
    imageButton->gameObject().SetActive(questionHasPicture_ && !shown);
}

void LoadExam::showQuestionImage() {
    if (!hasQuestions()) return;
    setQuestionImageShown(!islem);
    islem = !islem;
}

void LoadExam::ResimBoyut() {
    if (!hasQuestions()) return;
    questionImage->rect().size = islem ? ov::Vec2{272, 152} : ov::Vec2{1080, 700};
    islem = !islem;
}

void LoadExam::Update() {
    // A full-screen ad hides the exam: its time is not the student's.
    if (!ov::Overlays::AnyCoversScreen()) timer += double(ov::Time::deltaTime()) * double(countTimer);
    if (!controlMode && countdown_.Expired(timer)) finishAtZero();
    timerText->text = countTimeText();
    markLastMinutes();
}
