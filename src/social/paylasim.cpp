// Paylasim: rate prompt rule, store link, screenshot share in three modes.
#include "social/paylasim.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/class_library.h"
#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/share/share.h"
#include "social/screen_capture.h"

namespace {
constexpr const char* kCountKey = "anaMenuCount";
// Verbatim: the file keeps the name another of the maker's apps gave it.
constexpr const char* kScreenshot = "morrest.png";
constexpr const char* kShareImageName = "Image.png";
constexpr const char* kSubject = "ovelta";
constexpr int kPromptAtCount = 3;
constexpr double kLoadingSeconds = 3;
constexpr double kLoadingPoll = 0.1;
}  // namespace

void Paylasim::Describe(ov::ClassBuilder<Paylasim>& c) {
    c.field("shareImage", &Paylasim::shareImage)
        .field("rateUsDialog", &Paylasim::rateUsDialog)
        .field("loadingPanel", &Paylasim::loadingPanel)
        .field("countAnaMenuOpening", &Paylasim::countAnaMenuOpening)
        .field("sceneName", &Paylasim::sceneName)
        .op("RateMyApp", &Paylasim::RateMyApp)
        .op("ShareButtonClick", &Paylasim::ShareButtonClick)
        .op("rateUsDialogAnswer", &Paylasim::rateUsDialogAnswer);
}

std::string Paylasim::ShareText(int mode) {
    const std::string link = ov::Config::Get("share.shortStoreLink");
    switch (mode) {
        case 1: return "İşte test sonucum! Bu uygulamayı sen de dene. Çok yararlı. " + link +
                       ". Google Play Store'dan hemen indirebilirsin.";
        // Verbatim: "edermisin" and "sende" as the system writes them (not "eder misin", "sen de").
        case 2: return "Bu soru için yardım edermisin? Bu uygulamayı " + link +
                       " Google Play Store'dan sende indirebilirsin.";
        case 3: return "Bu uygulamayı dene. Çok yararlı. " + link + ". Google Play Store'dan hemen indirin :)";
        default: return "";
    }
}

void Paylasim::Start() {
    ov::PreferencesStore& prefs = ov::Prefs();
    if (prefs.HasKey(kCountKey)) {
        countAnaMenuOpening = prefs.GetInt(kCountKey);
    } else {
        countAnaMenuOpening = 0;
        prefs.SetInt(kCountKey, 0);
    }
    // The count as read decides; the current opening is added after. Only the
    // main menu carries the prompt: a test or an exam is no moment to ask, so
    // their screens set no dialog and read the count without showing anything.
    if (countAnaMenuOpening == kPromptAtCount)
        if (ov::GameObject* dialog = rateUsDialog.get()) dialog->SetActive(true);
    if (!sceneName.empty() && ov::SceneManager::ActiveSceneName() == sceneName) {
        countAnaMenuOpening = ov::SaturatingIncrement(countAnaMenuOpening);
        prefs.SetInt(kCountKey, countAnaMenuOpening);
    }
}

void Paylasim::rateUsDialogAnswer(int answer) {
    if (answer != 1 && answer != 2) return;
    if (ov::GameObject* dialog = rateUsDialog.get()) dialog->SetActive(false);
    if (answer == 1) RateMyApp();
}

void Paylasim::RateMyApp() {
    ShowLoading(true);
    linkFailuresBefore_ = ov::Application::LinkFailureCount();
    ov::Application::OpenURL(ov::Config::Get("social.rateLink"));
    StartCoroutine(BekleBiraz());
}

void Paylasim::ShareButtonClick(int mode) {
    StartCoroutine(TakeSSAndShare(mode));
}

ov::Routine Paylasim::TakeSSAndShare(int a) {
    // The picture shows the screen as the student sees it, without the loading
    // card, which comes up only once the frame is captured.
    co_await ov::WaitForEndOfFrame{};
    // Written in every mode; a capture that fails leaves the file out of the share.
    std::string screenshot = ovelta::social::CaptureScreenToCache(kScreenshot, "Paylasim");
    ShowLoading(true);
    linkFailuresBefore_ = ov::Application::LinkFailureCount();
    if (a == 1 || a == 2) {
        ov::NativeShare share;
        if (!screenshot.empty()) share.AddFile(screenshot);
        share.SetSubject(kSubject).SetText(ShareText(a)).Share();
    } else if (a == 3) {
        ov::NativeShare share;
        ov::RgbImage picture;
        if (!shareImage)
            ov::Log::Warning("Paylasim: ShareButtonClick(3): no shareImage is set; the share goes without a picture");
        else if (!ov::Codec() || !ov::Codec()->DecodePng(shareImage->file, picture))
            ov::Log::Warning("Paylasim: ShareButtonClick(3): shareImage " + shareImage->file +
                             " cannot be read; the share goes without a picture");
        else
            share.AddFile(picture, kShareImageName);
        share.SetSubject(kSubject).SetText(ShareText(3)).Share();
    }
    StartCoroutine(BekleBiraz());
}

// The card says something is opening: it goes after 3 seconds, at once when a
// sheet of our own opened (the sheet is what the student sees, and its taps
// must reach it after it closes), and as soon as the link is known to have
// failed (the toast says so instead).
ov::Routine Paylasim::BekleBiraz() {
    if (ov::ShareSheet::IsOpen()) {
        ShowLoading(false);
        co_return;
    }
    const double until = ov::Time::realtimeSinceStartup() + kLoadingSeconds;
    while (ov::Application::LinkFailureCount() == linkFailuresBefore_) {
        const double left = until - ov::Time::realtimeSinceStartup();
        if (left <= 0) break;
        co_await ov::WaitForSecondsRealtime{std::min(left, kLoadingPoll)};
    }
    ShowLoading(false);
}

void Paylasim::ShowLoading(bool shown) {
    if (ov::GameObject* panel = loadingPanel.get()) panel->SetActive(shown);
    else ov::Log::Warning("Paylasim: no loadingPanel is set on this screen");
}
