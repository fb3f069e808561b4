// LoadQuestion's clock, the end of the test (summary, result picture, statistics
// record) and the screen's exits to the unit screen.
#include "bank/test_choice.h"
#include "platform/engine/application.h"
#include "platform/engine/class_library.h"
#include "platform/engine/overlay.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "practice/load_question.h"
#include "stats/finish.h"
#include "stats/shown_rate.h"
#include "stats/review_day.h"
#include "stats/review_words.h"
#include "stats/stats_store.h"

namespace {
constexpr float kNextReviewRow = 72;   // the review's line under the summary, in layout units
constexpr ov::Color kFinishStandsOut{0.133f, 0.773f, 0.369f, 1};   // #22C55E, green for "go"

const char* ResultPicture(float rate) {
    if (rate <= 20) return "111";
    if (rate <= 40) return "222";
    if (rate <= 60) return "333";
    if (rate <= 80) return "444";
    return "555";
}
}  // namespace

void LoadQuestion::Update() {
    UpdateTimerUI();
}

// The minute and hour roll over before the clock is shown, so it never reads
// ":60" for a frame.
void LoadQuestion::UpdateTimerUI() {
    // The student's time: not while the leave question asks, a full-screen ad
    // hides the test, or once the test has ended.
    if (!(leaveDialog && leaveDialog->activeSelf()) && !finished_ && !ov::Overlays::AnyCoversScreen())
        saniye += ov::Time::deltaTime();
    if (saniye >= 60) {
        ++dakika;
        saniye = 0;
    }
    if (dakika >= 60) {
        dakika = 0;
        ++saat;
    }
    timerText->text = "0" + std::to_string(saat) + ":" + ov::TwoDigits(dakika) + ":" + ov::TwoDigits(int(saniye));
}

// A test without questions (an empty topic, or a second finish after the counters
// were cleared) has no rate and no record: the screen offers the way back instead.
void LoadQuestion::TestBitti() {
    if (toplamsoru <= 0) {
        SoruYok();
        return;
    }
    const int seconds = int(saniye);
    const int total = saat * 3600 + dakika * 60 + seconds;
    const int avg = total / toplamsoru;
    const int avgMin = (avg / 60) % 60;
    const int avgSec = avg % 60;

    testBittiPanel->SetActive(true);
    finished_ = true;
    const float rate = float(dogruSayisi * 100) / float(toplamsoru);
    imagePath = ResultPicture(rate);
    smileyImage->sprite = ov::Resources::LoadPicture(imagePath);
    const int rounded = ovelta::stats::ShownRate(dogruSayisi, toplamsoru);

    const ovelta::stats::PracticeRecord record{.questions = toplamsoru,
                                               .correct = dogruSayisi,
                                               .wrong = yanlisSayisi,
                                               .rate = rounded,
                                               .hours = saat,
                                               .minutes = dakika,
                                               .seconds = seconds,
                                               .perQuestionMinutes = avgMin,
                                               .perQuestionSeconds = avgSec};
    const std::string totalTime = ovelta::stats::PracticeTotalTime(record);
    sonucText->text = "Toplam Soru: " + std::to_string(toplamsoru) + "\nDoğru Cevap: " + std::to_string(dogruSayisi) +
                      "\nYanlış Cevap: " + std::to_string(yanlisSayisi) + "\n \nBaşarı Oranı % " +
                      std::to_string(rounded) + "\n \nToplam Süre: " + totalTime + "\nSoru Başına: " +
                      ov::TwoDigits(avgMin) + " dak " + ov::TwoDigits(avgSec) + " san";

    // The record, its history line and the topic's best rate, in one transaction.
    ovelta::finish::Practice(record, {uniteNo, konuNo});
    if (ov::bank::TestChoice{uniteNo, konuNo}.isReview()) showNextReview();

    toplamsoru = 0;
    yanlisSayisi = 0;
    dogruSayisi = 0;
    soruindex = 0;
    ii = 1;
}

// The review session's end: the line under the summary, the card grown by its height.
void LoadQuestion::showNextReview() {
    if (!nextReviewText || nextReviewText->gameObject().activeSelf()) return;
    nextReviewText->text = ovelta::review::NextReviewLine(ovelta::review::Today());
    nextReviewText->gameObject().SetActive(true);
    if (ov::GameObject* card = nextReviewText->gameObject().parent()) card->rect.size.y += kNextReviewRow;
}

// The test is over once its last question is judged: the options stay locked
// and the cue says that the finish control shows the result.
void LoadQuestion::showEndCue() {
    if (endCue) endCue->SetActive(true);
    if (finishButton) finishButton->color = kFinishStandsOut;
}

bool LoadQuestion::leaveWouldAsk() const {
    return dogruSayisi + yanlisSayisi > 0 && !finished_ && leaveDialog;
}

void LoadQuestion::leaveTest() {
    if (!leaveWouldAsk()) {
        AnaSayfa();
        return;
    }
    leaveDialog->SetActive(true);
}

bool LoadQuestion::askBeforeClosing() {
    if (!leaveWouldAsk()) return false;
    closing_ = true;
    leaveDialog->SetActive(true);
    return true;
}

void LoadQuestion::leaveDialogResult(int dialogAnswer) {
    if (!leaveDialog || !leaveDialog->activeSelf()) return;
    if (dialogAnswer == 1) {
        if (closing_) ov::Application::Quit();
        else AnaSayfa();
    } else if (dialogAnswer == 2) {
        closing_ = false;
        leaveDialog->SetActive(false);
    }
}

void LoadQuestion::AnaSayfa() {
    const ov::bank::TestChoice choice{uniteNo, 1};
    if (choice.fromMainMenu() && onMainMenu.size() > 0) onMainMenu.Invoke();
    else ov::SceneManager::LoadScene("UniteScene");
}

void LoadQuestion::SoruYok() {
    soruYokPanel->SetActive(true);
}

void LoadQuestion::SoruYokButon() {
    AnaSayfa();
}
