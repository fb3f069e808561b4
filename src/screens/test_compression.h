// TestCompression: a screen component without behaviour, kept for the screens
// that carry it.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class TestCompression : public ov::Behaviour {
public:
    static void Describe(ov::ClassBuilder<TestCompression>& c);
};
