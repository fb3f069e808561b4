// LookSettings: the text size and the theme, stored under "yaziBoyutu" and "tema".
#include "screens/look_settings.h"

#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/text_size.h"
#include "platform/engine/theme.h"

namespace {
int StoredLookChoice(std::string_view key) {
    const std::string k(key);
    return ov::Prefs().HasKey(k) ? ov::Prefs().GetInt(k) : 0;
}
}  // namespace

namespace ovelta {
void ApplyStoredLook() {
    ov::UseTextSize(ov::TextSizeFromStored(StoredLookChoice(ov::kTextSizePrefKey)));
    ov::Theme::Use(StoredLookChoice(ov::kThemePrefKey) == 1 ? ov::ThemeKind::HighContrast : ov::ThemeKind::Standard);
}
}  // namespace ovelta

void LookSettings::Start() { show(); }

void LookSettings::nextTextSize() {
    const int next = (int(ov::ActiveTextSize()) + 1) % 3;
    ov::Prefs().SetInt(std::string(ov::kTextSizePrefKey), next);
    ov::UseTextSize(ov::TextSizeFromStored(next));
    show();
}

void LookSettings::toggleContrast() {
    const bool high = ov::Theme::Active() != ov::ThemeKind::HighContrast;
    ov::Prefs().SetInt(std::string(ov::kThemePrefKey), high ? 1 : 0);
    ov::Theme::Use(high ? ov::ThemeKind::HighContrast : ov::ThemeKind::Standard);
    show();
}

std::string LookSettings::TextSizeLine() {
    return "Yazı Boyutu: " + std::string(ov::TextSizeName(ov::ActiveTextSize()));
}

std::string LookSettings::ContrastLine() {
    return std::string("Yüksek Karşıtlık: ") + (ov::Theme::Active() == ov::ThemeKind::HighContrast ? "Açık" : "Kapalı");
}

void LookSettings::show() {
    if (textSizeLabel) textSizeLabel->text = TextSizeLine();
    if (contrastLabel) contrastLabel->text = ContrastLine();
    ov::Engine::Get().RequestDraw();
}

void LookSettings::Describe(ov::ClassBuilder<LookSettings>& c) {
    c.field("textSizeLabel", &LookSettings::textSizeLabel).field("contrastLabel", &LookSettings::contrastLabel);
    c.op("nextTextSize", &LookSettings::nextTextSize).op("toggleContrast", &LookSettings::toggleContrast);
}
