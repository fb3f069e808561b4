// AdStateLabel: the ad controller's interstitial stage in the user's words.
#include "ads/ad_state_label.h"

#include "words/terms.h"

// On each Update, reads the interstitial stage of the ad controller woken last and writes the
// matching words to the label. A missing controller counts as None, and failed or used ads read
// the same, since none of these leaves an ad to show.
std::string AdStateLabel::TextFor(AdStage stage) {
    switch (stage) {
        case AdStage::Loaded: return std::string(ovelta::words::kAdReady);
        case AdStage::Loading: return std::string(ovelta::words::kAdLoading);
        case AdStage::None:
        case AdStage::Failed:
        case AdStage::Used: break;
    }
    return std::string(ovelta::words::kAdNone);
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
