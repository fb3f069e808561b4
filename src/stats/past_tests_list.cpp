// PastTestsList: the rows' words and building the rows.
#include "stats/past_tests_list.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "stats/label_height.h"
#include "stats/net.h"
#include "stats/shown_rate.h"

namespace {

// The stripe tells the kinds apart as the chart's dots do.
constexpr ov::Color kPracticeTint{0x1E / 255.f, 0x3A / 255.f, 0x8A / 255.f, 1};
constexpr ov::Color kExamTint{0xF5 / 255.f, 0x9E / 255.f, 0x0B / 255.f, 1};
constexpr ov::Color kUnknownTint{0x9C / 255.f, 0xA3 / 255.f, 0xAF / 255.f, 1};

constexpr float kRowMinHeight = 168;
constexpr float kLineGap = 4;
constexpr float kBottomPadding = 20;

ov::Text* label(ov::GameObject& row, const char* name) {
    ov::GameObject* child = row.Find(name);
    ov::Text* text = child ? child->GetComponent<ov::Text>() : nullptr;
    if (!text) ov::Log::Warning(std::string("past_tests_list.cpp: the row template has no label '") + name + "'");
    return text;
}

}  // namespace

PastTestsList::RowTexts PastTestsList::Texts(const ovelta::history::PastTest& past) {
    namespace history = ovelta::history;
    RowTexts t;
    if (const auto& d = past.detail) {
        t.title = history::Title(*d);
        t.place = history::Place(*d);
        t.when = history::When(*d);
        t.score = "%" + std::to_string(d->questions > 0 ? ovelta::stats::ShownRate(d->correct, d->questions) : d->rate);
        // An exam is counted in nets, as students count their exams (its rate
        // and question count beside it give the right answers).
        t.counts = d->kind == history::Kind::Exam
                       ? "Net " + ovelta::stats::FormatNet(history::NetOf(*d))
                       : std::to_string(d->correct) + "/" + std::to_string(d->questions) + " doğru";
        return t;
    }
    // A record from before the history: its six fields as stored, and an
    // exam's net from its counts.
    t.title = "Kayıt " + std::to_string(past.number);
    t.place = ovelta::stats::ShownText(past.fields);
    t.when = "Tarihsiz kayıt";
    const ovelta::stats::RecordView view = ovelta::stats::View(past.fields);
    if (view.kind == ovelta::stats::RecordKind::Exam && view.correct && view.wrong)
        t.counts = "Net " + ovelta::stats::FormatNet(ovelta::stats::NetQuarters(*view.correct, *view.wrong));
    return t;
}

std::string PastTestsList::OlderNotice(int older) {
    // Thousands grouped the Turkish way: 9 500, 12 000.
    std::string digits = std::to_string(older), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) grouped += ' ';
        grouped += digits[i];
    }
    return "Daha eski " + grouped + " kayıt, aşağıda saklandığı gibi.";
}

void PastTestsList::Show() {
    ShowRecords(ovelta::stats::ReadTable());
}

void PastTestsList::ShowRecords(const std::vector<ovelta::stats::Record>& records) {
    for (auto& row : rows_) row->Destroy();
    rows_.clear();
    ov::GameObject* parent = list.get();
    ov::GameObject* original = rowTemplate.get();
    if (!parent || !original) {
        ov::Log::Warning("past_tests_list.cpp: Show: list or rowTemplate is not set; no rows");
        return;
    }
    const std::vector<ovelta::history::PastTest> all = ovelta::history::NewestFirst(records);
    const int shown = std::min(int(all.size()), kMostRows);
    if (ov::Text* notice = olderNotice.get()) {
        notice->text = shown < int(all.size()) ? OlderNotice(int(all.size()) - shown) : "";
        notice->gameObject().SetActive(!notice->text.empty());
    }
    for (int k = 0; k < shown; ++k) {
        const ovelta::history::PastTest& past = all[size_t(k)];
        auto row = ov::Instantiate(*original, parent);
        row->name = "PastTest" + std::to_string(rows_.size() + 1);   // PastTest1 is the newest
        row->SetActive(true);
        const RowTexts texts = Texts(past);
        const std::pair<const char*, const std::string*> fills[] = {{"Title", &texts.title}, {"Place", &texts.place},
                                                                    {"When", &texts.when},   {"Score", &texts.score},
                                                                    {"Counts", &texts.counts}};
        for (const auto& [name, text] : fills)
            if (ov::Text* l = label(*row, name)) l->text = *text;
        if (ov::GameObject* stripe = row->Find("Stripe"))
            if (auto* image = stripe->GetComponent<ov::Image>())
                image->color = !past.detail                                           ? kUnknownTint
                               : past.detail->kind == ovelta::history::Kind::Exam ? kExamTint
                                                                                    : kPracticeTint;
        // The place may wrap; the date line follows it and the row grows to both.
        ov::Text* place = label(*row, "Place");
        ov::Text* when = label(*row, "When");
        if (place && when) {
            const float top = place->gameObject().rect.position.y;
            const float height = ovelta::stats::FitLabelHeight(*place, when->gameObject().rect.size.y);
            when->gameObject().rect.position.y = top + height + kLineGap;
            row->rect.size.y = std::max(kRowMinHeight, when->gameObject().rect.position.y +
                                                           when->gameObject().rect.size.y + kBottomPadding);
        }
        rows_.push_back(std::move(row));
    }
}

void PastTestsList::Describe(ov::ClassBuilder<PastTestsList>& c) {
    c.field("list", &PastTestsList::list)
        .field("rowTemplate", &PastTestsList::rowTemplate)
        .field("olderNotice", &PastTestsList::olderNotice);
    c.op("Show", &PastTestsList::Show);
}
