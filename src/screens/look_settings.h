// LookSettings: the settings panel's text size ("Yazı Boyutu: Normal", Büyük,
// En Büyük) and high-contrast theme ("Yüksek Karşıtlık: Kapalı" / "Açık"). Each
// press moves to the next choice, stores it and draws every screen with it at
// once. ApplyStoredLook takes the stored choices when the app starts.
#pragma once
#include <string>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class LookSettings : public ov::Behaviour {
public:
    ov::Ref<ov::Text> textSizeLabel;
    ov::Ref<ov::Text> contrastLabel;

    void Start() override;
    void nextTextSize();
    void toggleContrast();

    static std::string TextSizeLine();   // "Yazı Boyutu: Büyük"
    static std::string ContrastLine();   // "Yüksek Karşıtlık: Kapalı"
    static void Describe(ov::ClassBuilder<LookSettings>& c);

private:
    void show();
};

namespace ovelta {
// The stored text size and theme (absent or out of range: Normal, standard).
void ApplyStoredLook();
}  // namespace ovelta
