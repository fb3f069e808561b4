// Istatistik: filling the label, leaving, and the two clearing dialogs.
#include "stats/istatistik.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "stats/label_height.h"
#include "stats/past_tests_list.h"
#include "stats/progress_chart.h"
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
        showViews();
        updateEmptyNotice();
        ov::Log::Info("işlem tamam");
    } catch (const std::exception& e) {
        ov::Log::Warning(std::string("istatistik.cpp: IstatistikOku: ") + e.what());
        ov::Log::Warning("işlem tamam değil");
    }
}

// The label sits in the scrolled stack under the chart and the list: it takes
// the height its text needs, so every record can be scrolled to.
void Istatistik::fitLabelHeight() {
    if (ov::Text* label = istatistikText.get()) ovelta::stats::FitLabelHeight(*label, 0, 48);
}

// Both views read the same records: the store is read once for them.
void Istatistik::showViews() {
    auto* chart = gameObject().GetComponent<ProgressChart>();
    auto* past = gameObject().GetComponent<PastTestsList>();
    if (!chart && !past) return;
    const std::vector<ovelta::stats::Record> records = ovelta::stats::ReadTable();
    if (chart) chart->ShowRecords(records);
    if (past) past->ShowRecords(records);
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
    showViews();
    updateEmptyNotice();
}

void Istatistik::updateEmptyNotice() {
    const bool empty = istatistikText->text.empty();
    if (ov::GameObject* notice = emptyNotice.get()) notice->SetActive(empty);
    if (ov::GameObject* view = recordsView.get()) view->SetActive(!empty);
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
        .field("emptyNotice", &Istatistik::emptyNotice)
        .field("recordsView", &Istatistik::recordsView);
    c.op("IstatistikOku", &Istatistik::IstatistikOku)
        .op("Hazirlik", &Istatistik::Hazirlik)
        .op("IstatistikSil", &Istatistik::IstatistikSil)
        .op("SilButonKontrol", &Istatistik::SilButonKontrol)
        .op("IptalButonKontrol", &Istatistik::IptalButonKontrol)
        .op("StatClearDialog", &Istatistik::StatClearDialog)
        .op("StatClearAnswer", &Istatistik::StatClearAnswer);
}
