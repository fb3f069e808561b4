// Kapak: the cover's waiting routine.
#include "screens/kapak.h"

#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"

void Kapak::Start() {
    StartCoroutine(BekleBiraz());
}

ov::Routine Kapak::BekleBiraz() {
    co_await ov::WaitForSecondsRealtime{5};
    tapScreenText->SetActive(false);
    loadingPanel->SetActive(true);
    co_await ov::WaitForSecondsRealtime{2};
    if (!ScreenRatioSelector::instance) {
        ov::Log::Warning("screens/kapak.cpp BekleBiraz: no ScreenRatioSelector has woken; put one on the entry screen");
        co_return;
    }
    ScreenRatioSelector::instance->loadHazirlikScene();
}

void Kapak::Describe(ov::ClassBuilder<Kapak>& c) {
    c.field("loadingPanel", &Kapak::loadingPanel);
    c.field("tapScreenText", &Kapak::tapScreenText);
}
