// Istatistik: filling the label, leaving, and the two clearing dialogs.
#include "stats/istatistik.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "stats/stats_store.h"

void Istatistik::Start() {
    IstatistikOku();
}

// A label the screen does not provide is a failed reading, not a success shown on
// an unseen stand-in.
void Istatistik::IstatistikOku() {
    try {
        ov::Text* label = istatistikText.get();
        if (!label) throw std::runtime_error("the screen assigns no istatistikText label");
        label->text = "";
        label->text = ovelta::stats::ReadText();
        fitLabelHeight();
        updateEmptyNotice();
        ov::Log::Info("işlem tamam");
    } catch (const std::exception& e) {
        ov::Log::Warning(std::string("istatistik.cpp: IstatistikOku: ") + e.what());
        ov::Log::Warning("işlem tamam değil");
    }
}

// The label sits in a scroll view: it grows to its text so every record can be
// scrolled to, and never shrinks below the view.
void Istatistik::fitLabelHeight() {
    ov::Text* label = istatistikText.get();
    ov::Renderer* renderer = ov::Engine::Get().renderer();
    if (!label || !renderer) return;
    ov::GameObject& object = label->gameObject();
    ov::GameObject* view = object.parent();
    if (!view) return;
    ov::Engine& engine = ov::Engine::Get();
    float scale = engine.CanvasScale(engine.SceneOf(object));
    ov::RectF rect = engine.PixelRect(object);
    ov::TextStyle style = label->styleAt(scale);
    ov::Vec2 size = renderer->MeasureText(label->text, style, style.wrap ? rect.w : 0);
    float viewHeight = engine.LayoutRect(*view).h;
    object.rect.size.y = std::max(viewHeight, size.y / scale + 48);
}

void Istatistik::Hazirlik() {
    ov::SceneManager::LoadScene("HazirlikScene");
}

void Istatistik::IstatistikSil() {
    dialogPanel->SetActive(true);
    istatistikText->enabled = false;
}

void Istatistik::SilButonKontrol() {
    dialogPanel->SetActive(false);
    istatistikText->enabled = true;
    ovelta::stats::Clear();
    showCleared();
}

void Istatistik::showCleared() {
    istatistikText->text = "";
    fitLabelHeight();
    updateEmptyNotice();
}

void Istatistik::updateEmptyNotice() {
    if (ov::GameObject* notice = emptyNotice.get()) notice->SetActive(istatistikText->text.empty());
}

void Istatistik::IptalButonKontrol() {
    dialogPanel->SetActive(false);
    istatistikText->enabled = true;
}

void Istatistik::StatClearDialog() {
    statClearPanel->SetActive(true);
}

void Istatistik::StatClearAnswer(int i) {
    if (i == 1) {
        // Records deleted from the store leave the screen too: showing them
        // after a clear would be a plainly wrong picture of the store.
        ovelta::stats::Clear();
        statClearPanel->SetActive(false);
        showCleared();
    } else if (i == 2) {
        statClearPanel->SetActive(false);
    }
}

void Istatistik::Describe(ov::ClassBuilder<Istatistik>& c) {
    c.field("istatistikText", &Istatistik::istatistikText)
        .field("dialogPanel", &Istatistik::dialogPanel)
        .field("statClearPanel", &Istatistik::statClearPanel)
        .field("emptyNotice", &Istatistik::emptyNotice);
    c.op("IstatistikOku", &Istatistik::IstatistikOku)
        .op("Hazirlik", &Istatistik::Hazirlik)
        .op("IstatistikSil", &Istatistik::IstatistikSil)
        .op("SilButonKontrol", &Istatistik::SilButonKontrol)
        .op("IptalButonKontrol", &Istatistik::IptalButonKontrol)
        .op("StatClearDialog", &Istatistik::StatClearDialog)
        .op("StatClearAnswer", &Istatistik::StatClearAnswer);
}
