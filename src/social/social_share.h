// SocialShare: the sibling game's share component, kept with that game's
// English texts and store links: RateMyApp opens the game's store page, and
// ShareButtonClick shares a capture of the drawn screen as "pellowby.png".
// No loading panel, no wait.
#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class SocialShare : public ov::Behaviour {
public:
    void RateMyApp();
    void ShareButtonClick();

    static void Describe(ov::ClassBuilder<SocialShare>& c);
    static std::string ShareText();

private:
    ov::Routine TakeSSAndShare();
};
