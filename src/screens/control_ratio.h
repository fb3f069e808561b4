// ControlRatio: on the single-layout "HazirlikScene" of a narrow display (ratio
// below 0.475) keeps the close button 30 display pixels left of the right edge.
// Measures every frame; on every other screen it moves nothing.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class ControlRatio : public ov::Behaviour {
public:
    ov::Ref<ov::Button> closeButton;

    float ratio = 0;   // width / height, not rounded, refreshed every frame
    float h = 0;       // display height in pixels
    float w = 0;       // display width in pixels
    float x = 0;       // the close button's position in display pixels, found
    float y = 0;       // at the start of the frame

    void Update() override;

    static void Describe(ov::ClassBuilder<ControlRatio>& c);
};
