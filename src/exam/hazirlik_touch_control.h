// HazirlikTouchControl: the preparation screens' touch component. It carries no
// behaviour; screens may hold it without effect.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class HazirlikTouchControl : public ov::Behaviour {
public:
    static void Describe(ov::ClassBuilder<HazirlikTouchControl>& c) { (void)c; }
};
