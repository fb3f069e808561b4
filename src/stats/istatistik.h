// Istatistik: the statistics screen. Shows the stored statistics as text (field
// separators turned into spaces), or the screen's no-records notice when there
// are none, and offers two dialogs that clear the store; either clearing empties
// the screen at once. Above the text, the progress chart and the list of past
// tests (components on the same object, when the screen has them) are filled and
// emptied with it. `Hazirlik` leads to "HazirlikScene" (the screen's own way
// back goes through the ratio selector to the main menu instead).
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class Istatistik : public ov::Behaviour {
public:
    ov::Ref<ov::Text> istatistikText;        // the statistics as text
    ov::Ref<ov::GameObject> dialogPanel;     // first dialog: confirm / cancel
    ov::Ref<ov::GameObject> statClearPanel;  // second dialog: answers 1 (clear) and 2 (keep)
    ov::Ref<ov::GameObject> emptyNotice;     // shown while there are no records; optional
    ov::Ref<ov::GameObject> recordsView;     // chart, list and text; hidden while there are none; optional

    void Start() override;

    void IstatistikOku();
    void Hazirlik();
    void IstatistikSil();
    void SilButonKontrol();
    void IptalButonKontrol();
    void StatClearDialog();
    void StatClearAnswer(int i);

    static void Describe(ov::ClassBuilder<Istatistik>& c);

private:
    void fitLabelHeight();
    void showCleared();          // the label emptied and the no-records notice shown
    void updateEmptyNotice();
    void showViews();            // the chart and the list, from the store
};
