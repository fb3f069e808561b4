// AdStateLabel: tells the user in Turkish whether an ad is ready, on its way or
// not to be had, from the stage of the interstitial of the ad controller woken
// last. It stands where the controller's English status lines would (those stay
// on the controller's own label, hidden, for diagnosis).
#pragma once
#include <string>

#include "ads/google_admob_controller.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class AdStateLabel : public ov::Behaviour {
public:
    ov::Ref<ov::Text> label;

    void Update() override;

    // The user's words for a stage.
    static std::string TextFor(AdStage stage);

    static void Describe(ov::ClassBuilder<AdStateLabel>& c);
};
