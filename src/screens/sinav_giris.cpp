// SinavGiris: writing the exam's choice and opening the exam screen.
#include "screens/sinav_giris.h"

#include <string>

#include "ads/google_admob_controller.h"
#include "bank/test_choice.h"
#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"

void SinavGiris::DenemeSinavi(int soruSayisi) {
    const auto choice = ov::bank::TestChoice::Mixed(soruSayisi);
    if (!choice) {
        ov::Log::Warning("SinavGiris.DenemeSinavi: no mixed exam of " + std::to_string(soruSayisi) +
                         " questions (10, 20 or 30); nothing is started");
        return;
    }
    ov::bank::WriteChoice(*choice);
    openExamScreen();
}

void SinavGiris::KonuSinavi(int konuID) {
    ov::bank::WriteKonu(konuID);
    openExamScreen();
}

void SinavGiris::startMockExam() {
    ov::bank::WriteChoice(ov::bank::TestChoice::Deneme());
    openExamScreen();
}

void SinavGiris::openExamScreen() {
    if (GoogleAdMobController::instance) GoogleAdMobController::instance->DestroyBannerAd();
    if (ScreenRatioSelector::instance)
        ScreenRatioSelector::instance->loadScene();
    else
        ov::Log::Warning("SinavGiris: no ScreenRatioSelector has woken; the exam screen is not opened");
}

void SinavGiris::Describe(ov::ClassBuilder<SinavGiris>& c) {
    c.op("DenemeSinavi", &SinavGiris::DenemeSinavi)
        .op("KonuSinavi", &SinavGiris::KonuSinavi)
        .op("startMockExam", &SinavGiris::startMockExam);
}
