// PastTestsList: the statistics screen's list of past tests, newest first. Each
// statistics record becomes a row copied from `rowTemplate`: the kind, unit and
// topic, their names, the date and time and the score from its history line; a
// record without one (written before the history was kept) shows its fields as
// stored. Rows are named PastTest1 (the newest), PastTest2, ... The row
// template's children: Stripe (an Image tinted by the kind), Title, Place,
// When, Score and Counts (Texts).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "stats/test_history.h"

class PastTestsList : public ov::Behaviour {
public:
    ov::Ref<ov::GameObject> list;          // a VerticalLayout: the rows go in it
    ov::Ref<ov::GameObject> rowTemplate;   // inactive; copied once per record
    ov::Ref<ov::Text> olderNotice;         // shown when there are older records than rows; optional

    static constexpr int kMostRows = 500;

    // Rebuilds the rows from the store, or from its records already read.
    void Show();
    void ShowRecords(const std::vector<ovelta::stats::Record>& records);

    // "Daha eski 9 500 kayıt, aşağıda saklandığı gibi." for 9 500 records left out.
    static std::string OlderNotice(int older);

    // The texts of one row: title, place, when, score, counts.
    struct RowTexts {
        std::string title, place, when, score, counts;
    };
    static RowTexts Texts(const ovelta::history::PastTest& past);

    static void Describe(ov::ClassBuilder<PastTestsList>& c);

private:
    std::vector<std::shared_ptr<ov::GameObject>> rows_;
};
