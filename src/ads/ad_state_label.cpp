// AdStateLabel: the ad controller's interstitial stage in the user's words.
#include "ads/ad_state_label.h"

std::string AdStateLabel::TextFor(AdStage stage) {
    switch (stage) {
        case AdStage::Loaded: return "Reklam hazır.";
        case AdStage::Loading: return "Reklam yükleniyor…";
        case AdStage::None:
        case AdStage::Failed:
        case AdStage::Used: break;
    }
    return "Şu an gösterilecek reklam yok.";
}

void AdStateLabel::Update() {
    ov::Text* text = label.get();
    if (!text) return;
    const std::shared_ptr<GoogleAdMobController>& controller = GoogleAdMobController::instance;
    text->text = TextFor(controller ? controller->InterstitialStage() : AdStage::None);
}

void AdStateLabel::Describe(ov::ClassBuilder<AdStateLabel>& c) {
    c.field("label", &AdStateLabel::label);
}
