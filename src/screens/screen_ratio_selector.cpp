// ScreenRatioSelector: measuring, the variant loaders.
#include "screens/screen_ratio_selector.h"

#include "ads/google_admob_controller.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "screens/variant_rule.h"

std::shared_ptr<ScreenRatioSelector> ScreenRatioSelector::instance;

void ScreenRatioSelector::Awake() {
    instance = self<ScreenRatioSelector>();
}

void ScreenRatioSelector::Start() {
    measure();
}

void ScreenRatioSelector::measure() {
    h = float(ov::Screen::height());
    w = float(ov::Screen::width());
    ratio = ovelta::screens::RoundRatio(ovelta::screens::DisplayRatio(w, h));
}

void ScreenRatioSelector::loadVariant(const std::string& family) {
    std::optional<int> suffix = ovelta::screens::VariantSuffix(ratio);
    if (!suffix) return;   // a display this wide has no variant: the screen stays
    ov::SceneManager::LoadSceneAsync(family + std::to_string(*suffix));
}

void ScreenRatioSelector::loadHazirlikScene() {
    loadVariant("HazirlikScene");
}

void ScreenRatioSelector::loadTestScene() {
    // Before any ad controller has woken there is no banner to take down.
    if (GoogleAdMobController::instance) GoogleAdMobController::instance->DestroyBannerAd();
    loadVariant("TestScene");
}

void ScreenRatioSelector::loadScene() {
    loadVariant("");
}

void ScreenRatioSelector::Describe(ov::ClassBuilder<ScreenRatioSelector>& c) {
    c.state("ratio", &ScreenRatioSelector::ratio);
    c.state("h", &ScreenRatioSelector::h);
    c.state("w", &ScreenRatioSelector::w);
    c.op("loadHazirlikScene", &ScreenRatioSelector::loadHazirlikScene);
    c.op("loadTestScene", &ScreenRatioSelector::loadTestScene);
    c.op("loadScene", &ScreenRatioSelector::loadScene);
    c.instance(&ScreenRatioSelector::instance);
}
