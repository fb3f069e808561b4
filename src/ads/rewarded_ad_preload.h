// RewardedAdPreload: asks the ad controller woken last for a rewarded ad when its
// screen starts (unless one is loaded or loading), so the screen's controls can
// show one a moment later.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class RewardedAdPreload : public ov::Behaviour {
public:
    void Start() override;
    static void Describe(ov::ClassBuilder<RewardedAdPreload>& c);
};
