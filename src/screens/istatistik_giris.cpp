// IstatistikGiris: opening the statistics screen.
#include "screens/istatistik_giris.h"

#include "ads/google_admob_controller.h"
#include "platform/engine/scene.h"

void IstatistikGiris::IstatistikEkrani() {
    // The statistics screen has no banner room: the main menu's banner goes first.
    if (GoogleAdMobController::instance) GoogleAdMobController::instance->DestroyBannerAd();
    ov::SceneManager::LoadScene("IstatistikScene");
}

void IstatistikGiris::Describe(ov::ClassBuilder<IstatistikGiris>& c) {
    c.op("IstatistikEkrani", &IstatistikGiris::IstatistikEkrani);
}
