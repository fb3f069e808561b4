// Istatistik: the statistics screen. Shows the stored statistics as text (field
// separators turned into spaces), leads back to "HazirlikScene", and offers two
// dialogs that clear the store.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class Istatistik : public ov::Behaviour {
public:
    ov::Ref<ov::Text> istatistikText;        // the statistics as text
    ov::Ref<ov::GameObject> dialogPanel;     // first dialog: confirm / cancel
    ov::Ref<ov::GameObject> statClearPanel;  // second dialog: answers 1 (clear) and 2 (keep)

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
};
