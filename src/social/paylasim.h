// Paylasim: the share-and-rate component of the screens with share buttons or
// the rate prompt. At screen start it counts the openings of the screen named
// `sceneName` under the preference `anaMenuCount` and shows the rate prompt
// while the count read stands at 3 (on a screen that sets `rateUsDialog`: the
// main menu's, never a test's or an exam's); RateMyApp opens this app's store page;
// ShareButtonClick captures the drawn screen as "morrest.png" and hands it (or,
// in mode 3, `shareImage` as "Image.png") to the share sheet with a subject and
// a Turkish recommendation text. The loading panel shown by either hides 3 s
// of real time later, also when the capture or the share fails.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class Paylasim : public ov::Behaviour {
public:
    ov::Sprite shareImage;                // shared in mode 3 instead of the screenshot
    ov::Ref<ov::GameObject> rateUsDialog;
    ov::Ref<ov::GameObject> loadingPanel;
    int countAnaMenuOpening = 0;          // the count as read at screen start, plus this opening
    std::string sceneName;                // the screen whose openings are counted

    void Start() override;

    void RateMyApp();
    void ShareButtonClick(int mode);
    void rateUsDialogAnswer(int answer);

    static void Describe(ov::ClassBuilder<Paylasim>& c);

    // The mode's text (modes 1 to 3) around the app's short store link; "" for other modes.
    static std::string ShareText(int mode);

private:
    unsigned linkFailuresBefore_ = 0;   // the failed links before the last link opened
    ov::Routine TakeSSAndShare(int a);
    ov::Routine BekleBiraz();
    void ShowLoading(bool shown);
};
