// LoadGiris: the statistics table. One row per stored record, copied from the
// row template while the statistics panel is open; the rows go when it closes.
#include "platform/engine/log.h"
#include "screens/load_giris.h"
#include "stats/shown_rate.h"
#include "stats/stats_store.h"

namespace {
constexpr const char* kNoStatistics = "Herhangi bir istatistik veriniz bulunmamaktadır.";
// The row template's seven labels: the record number, then fields 1..6.
constexpr const char* kRowLabels[] = {"RecordNumber", "TotalQText",    "CorrectText", "WrongText",
                                      "SuccessRText", "TotalTimeText", "TimePerQText"};

void setLabel(ov::GameObject& row, const char* name, const std::string& text) {
    ov::GameObject* child = row.Find(name);
    ov::Text* label = child ? child->GetComponent<ov::Text>() : nullptr;
    if (!label) {
        ov::Log::Warning(std::string("LoadGiris.StatPanel: the statistics row template has no label '") + name +
                         "'");
        return;
    }
    label->text = text;
}
}  // namespace

void LoadGiris::fillStatTable() {
    if (!ovelta::stats::HasRecords()) {
        istatistikText->gameObject().SetActive(true);
        istatistikText->text = kNoStatistics;
        return;
    }
    istatistikText->gameObject().SetActive(false);
    if (veriRow.empty() || !veriRow[0]) {
        ov::Log::Warning("LoadGiris.StatPanel: veriRow has no row template; the table stays empty");
        return;
    }
    ov::GameObject* table = veriTable.get();
    if (!table) {
        ov::Log::Warning("LoadGiris.StatPanel: veriTable is not set; the table stays empty");
        return;
    }
    // A short (damaged) record comes padded with empty fields, so its row shows
    // what it has and the later records still get their rows.
    const std::vector<ovelta::stats::Record> records = ovelta::stats::ReadTable();
    for (size_t i = 0; i < records.size(); ++i) {
        auto row = ov::Instantiate(*veriRow[0], table, rect().position, 0, ov::Vec2{1, 1});
        setLabel(*row, kRowLabels[0], std::to_string(i + 1));
        for (int f = 0; f < ovelta::stats::kFieldCount && f < (int)records[i].size(); ++f)
            setLabel(*row, kRowLabels[f + 1], records[i][f]);
        // The rate as every screen says it; the stored text where it says the same.
        if (records[i].size() > 3) {
            const ovelta::stats::RecordView view = ovelta::stats::View(records[i]);
            const auto shown = ovelta::stats::ShownRate(view);
            if (shown && view.rate != shown) setLabel(*row, kRowLabels[4], std::to_string(*shown));
        }
    }
}
