// MistakesEntry: the count on the main menu's entry and the way into the drill.
#include "screens/mistakes_entry.h"

#include "bank/test_choice.h"
#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"
#include "stats/mistakes_store.h"

void MistakesEntry::Start() {
    count = ovelta::mistakes::Prune();
    if (label) label->text = count > 0 ? "Yanlışlarım (" + std::to_string(count) + ")" : "Yanlışlarım: Henüz Yok";
}

void MistakesEntry::open() {
    if (count <= 0) return;
    ov::bank::WriteChoice(ov::bank::TestChoice::Drill());
    if (ScreenRatioSelector::instance) ScreenRatioSelector::instance->loadTestScene();
    else ov::Log::Warning("MistakesEntry.open: no ScreenRatioSelector has woken; nothing is loaded");
}

void MistakesEntry::Describe(ov::ClassBuilder<MistakesEntry>& c) {
    c.field("label", &MistakesEntry::label).field("count", &MistakesEntry::count);
    c.op("open", &MistakesEntry::open);
}
