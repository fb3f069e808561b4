// IstatistikGiris: the main menu's way to the statistics screen.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class IstatistikGiris : public ov::Behaviour {
public:
    void IstatistikEkrani();   // loads "IstatistikScene" at once

    static void Describe(ov::ClassBuilder<IstatistikGiris>& c);
};
