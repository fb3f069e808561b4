// LoadQuestion's answer reveal after a wrong answer: the reveal panel opens over
// the continue panel, and closing it marks the correct option green. Which ad the
// panel offers and what calls ReklamiKapat are bindings of the screen file (the
// rewarded ad's reward); cancelling the panel reveals nothing.
#include "bank/bank_read.h"
#include "platform/engine/log.h"
#include "practice/load_question.h"

void LoadQuestion::CozumGoster() {
    ReklamGoster();
}

void LoadQuestion::ReklamGoster() {
    cozumReklam->SetActive(true);
    devamPanel->SetActive(false);
}

void LoadQuestion::ReklamiKapat() {
    DogruCevabiGoster();
    cozumReklam->SetActive(false);
    devamButton->gameObject().SetActive(true);
    cozumButton->gameObject().SetActive(false);
}

void LoadQuestion::CancelReveal() {
    cozumReklam->SetActive(false);
    devamPanel->SetActive(true);
}

void LoadQuestion::DogruCevabiGoster() {
    const auto correct = ov::bank::ReadInt(dogrucevap->text, "cevap", {bankFileName(), soruindex});
    if (correct) {
        markOption(*correct, ovelta::OptionMark::Revealed);
        // The log says so: a reveal is the reward's only trace outside the screen.
        ov::Log::Info("practice: the correct option of question " + std::to_string(soruindex) + " was revealed");
    }
    devamPanel->SetActive(true);
}
