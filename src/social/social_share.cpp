// SocialShare: the sibling game's store link and screenshot share.
#include "social/social_share.h"

#include "platform/engine/application.h"
#include "platform/engine/config.h"
#include "platform/share/share.h"
#include "social/screen_capture.h"

void SocialShare::Describe(ov::ClassBuilder<SocialShare>& c) {
    c.op("RateMyApp", &SocialShare::RateMyApp).op("ShareButtonClick", &SocialShare::ShareButtonClick);
}

std::string SocialShare::ShareText() {
    return "See my scores! Try this game. It's so fun. " + ov::Config::Get("share.siblingGameShortStoreLink") +
           ". Download from Google Play Store now! :)";
}

void SocialShare::RateMyApp() {
    ov::Application::OpenURL(ov::Config::Get("social.siblingGameRateLink"));
}

void SocialShare::ShareButtonClick() {
    StartCoroutine(TakeSSAndShare());
}

ov::Routine SocialShare::TakeSSAndShare() {
    co_await ov::WaitForEndOfFrame{};
    // Verbatim: the sibling game's file name.
    std::string screenshot = ovelta::social::CaptureScreenToCache("pellowby.png", "SocialShare");
    ov::NativeShare share;
    if (!screenshot.empty()) share.AddFile(screenshot);
    share.SetSubject("This game is so fun. Try it!").SetText(ShareText()).Share();
}
