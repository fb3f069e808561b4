// LoadExam finish: the confirmation dialog, the one scoring of the exam with its
// statistics record, the result panel and the switch into review.
#include <algorithm>
#include <string>

#include "bank/question_ref.h"
#include "bank/test_choice.h"
#include "exam/load_exam.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "stats/finish.h"
#include "stats/net.h"
#include "stats/shown_rate.h"

namespace {
const char* const kUnansweredTail = " Adet Soruyu Cevaplandırmadınız. Sınavı Bitirip, Sonucu Görmek İstiyor Musunuz?";
const char* const kAllAnswered = "Bütün Soruları Cevaplandırdınız. Sınavı Bitirip, Sonucu Görmek İstiyor Musunuz?";

// resultImages entry for a success rate: 0 is the best picture, 4 the worst.
int resultPictureEntry(int rate) {
    if (rate <= 20) return 4;
    if (rate <= 40) return 3;
    if (rate <= 60) return 2;
    if (rate <= 80) return 1;
    return 0;
}
}  // namespace

void LoadExam::showFinishExamDialog() {
    if (!hasQuestions()) return;
    if (controlMode) {
        resultPanel->SetActive(true);
        return;
    }
    finishExamDialog->SetActive(true);
    countTimer = 0;
    int unanswered = 0;
    for (const auto& g : givenAnswersList)
        if (g == "0") ++unanswered;
    finishExamDialogText->text = unanswered > 0 ? std::to_string(unanswered) + kUnansweredTail : kAllAnswered;
}

void LoadExam::finishExamDialogResult(int dialogAnswer) {
    if (!hasQuestions()) return;
    if (dialogAnswer == 2) {
        if (controlMode) return;   // the exam is over; its clock stays stopped
        countTimer = 1;
        finishExamDialog->SetActive(false);
        return;
    }
    if (dialogAnswer != 1) return;
    if (controlMode) {
        // Scored already: the result comes back, nothing is counted or written again.
        finishExamDialog->SetActive(false);
        resultPanel->SetActive(true);
        return;
    }

    controlMode = true;
    if (finishLabel) finishLabel->text = "Sonuç";   // in review the button only shows the result again
    finishExamDialog->SetActive(false);
    resultPanel->SetActive(true);
    resultToplamSoru->text = std::to_string(toplamSoru);

    int correct = 0, wrong = 0, unanswered = 0;
    // The exam's questions read once for the stores: the wrong and blank answers
    // for the mistakes drill, every answer for the topic progress.
    const auto refs = ov::bank::RefsAt(bankFileName(), xmlData, soruIndexList);
    std::vector<ov::bank::QuestionRef> missed;
    std::vector<ovelta::progress::Answered> seen;
    std::vector<ovelta::review::Answered> reviewed;
    for (size_t p = 0; p < givenAnswersList.size(); ++p) {
        const std::string& g = givenAnswersList[p];
        if (g == "0")
            ++unanswered;
        else if (g == answersList[p])
            ++correct;
        else
            ++wrong;
        if (p >= refs.size() || !refs[p]) continue;
        if (g != answersList[p]) missed.push_back(*refs[p]);
        // A topic's "Görülen" counts the questions the student was shown; the
        // review schedule takes the same questions, a blank one as a lapse.
        if (p < displayed_.size() && displayed_[p]) {
            seen.push_back({*refs[p], g == answersList[p]});
            reviewed.push_back({*refs[p], g == answersList[p], g == "0"});
        }
    }
    resultDogru->text = std::to_string(correct);
    resultYanlis->text = std::to_string(wrong);
    resultBos->text = std::to_string(unanswered);
    if (resultNet) resultNet->text = ovelta::stats::NetLabel(ovelta::stats::NetQuarters(correct, wrong));
    if (deneme_) showUnitBreakdown();
    fitResultCard();

    const int rate = correct * 100 / toplamSoru;   // as the record keeps it
    const int shownRate = ovelta::stats::ShownRate(correct, toplamSoru);
    resultOrani->text = "%" + std::to_string(shownRate);
    // The 32-bit figures of the result, from the exact elapsed time.
    const float elapsed = float(timer);
    resultToplamSure->text = ov::FormatHoursMinutesSeconds(elapsed);
    resultSure->text = ov::FormatHoursMinutesSeconds(elapsed / float(toplamSoru));

    const int entry = resultPictureEntry(shownRate);
    if (entry < int(resultImages.size()))
        smileyImage->sprite = resultImages[size_t(entry)];
    else
        ov::Log::Warning("load_exam_finish.cpp: finishExamDialogResult: resultImages has " +
                         std::to_string(resultImages.size()) + " pictures, entry " + std::to_string(entry) +
                         " is missing");

    // The record, its history line, the questions missed and seen, the topic's
    // best rate and the review schedule, in one transaction.
    ovelta::finish::Exam({.questions = toplamSoru,
                          .correct = correct,
                          .wrong = wrong,
                          .rate = rate,
                          .totalTime = resultToplamSure->text,
                          .perQuestion = resultSure->text},
                         {uniteNo, konuNo}, {std::move(missed), std::move(seen), std::move(reviewed)});
}

void LoadExam::seeAnswers() {
    if (!hasQuestions()) return;
    resultPanel->SetActive(false);
    clockPanel->SetActive(false);
    for (const ov::Ref<ov::Button>* b : {&cevapAA, &cevapBB, &cevapCC, &cevapDD, &cevapEE}) (*b)->interactable = false;
    soruIndex = 0;
    soruGetir(xmlData, soruIndex);
    afterQuestionChange();
}

void LoadExam::watchAds() {
    seeAnswers();
}

// Leaving throws the exam away: with an answer given and the exam not finished
// the screen asks first, and the clock stands still while it asks.
bool LoadExam::leaveWouldAsk() const {
    const bool answered =
        std::any_of(givenAnswersList.begin(), givenAnswersList.end(), [](const std::string& g) { return g != "0"; });
    return answered && !controlMode && leaveDialog;
}

void LoadExam::leaveExam() {
    if (!leaveWouldAsk()) {
        onLeave.Invoke();
        return;
    }
    openLeaveDialog();
}

bool LoadExam::askBeforeClosing() {
    if (!leaveWouldAsk()) return false;
    closing_ = true;
    openLeaveDialog();
    return true;
}

void LoadExam::openLeaveDialog() {
    if (leaveDialog->activeSelf()) return;
    leaveDialog->SetActive(true);
    rateBeforeLeaveDialog_ = countTimer;
    countTimer = 0;
}

void LoadExam::leaveDialogResult(int dialogAnswer) {
    if (!leaveDialog || !leaveDialog->activeSelf()) return;
    if (dialogAnswer == 1) {
        if (closing_) ov::Application::Quit();
        else onLeave.Invoke();
    } else if (dialogAnswer == 2) {
        closing_ = false;
        leaveDialog->SetActive(false);
        countTimer = rateBeforeLeaveDialog_;
    }
}
