// TutorialScript: the show decision at screen start and the dismissal.
#include "screens/tutorial_script.h"

#include "platform/engine/preferences.h"

void TutorialScript::Start() {
    tutorialShow = !ov::Prefs().HasKey("firstTime");
    if (tutorialShow) tutorialPanel->SetActive(true);
}

void TutorialScript::HideTutorialPanel() {
    tutorialPanel->SetActive(false);
    ov::Prefs().SetInt("firstTime", 1);
}

void TutorialScript::Describe(ov::ClassBuilder<TutorialScript>& c) {
    c.field("tutorialPanel", &TutorialScript::tutorialPanel);
    c.state("tutorialShow", &TutorialScript::tutorialShow);
    c.op("HideTutorialPanel", &TutorialScript::HideTutorialPanel);
}
