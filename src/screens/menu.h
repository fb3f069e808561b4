// Menu: a minimal component whose one handler quits the app (the close button of
// the single-layout menu screen).
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class Menu : public ov::Behaviour {
public:
    void CloseApp();

    static void Describe(ov::ClassBuilder<Menu>& c);
};
