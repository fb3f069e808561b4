// The mock exam's weights table against the bank: a table the app can not use
// is a warning (the app then draws evenly), and so is a unit given more of the
// exam's questions than hepsi.xml holds of distinct shapes (the draw then
// takes the rest from the other units). Shares that do not add up to the
// exam's size are a note with the counts the app makes of them.
#include <map>
#include <set>

#include "bank/bank_read.h"
#include "bank/check_internal.h"
#include "bank/deneme_pool.h"
#include "bank/deneme_weights.h"

namespace ov::bank::check {
namespace {

// Per unit, how many questions of distinct shapes the draw can take.
struct DenemePoolSize {
    std::map<int, int> perUnit;
};

DenemePoolSize MeasureDenemePool(const std::string& allText) {
    const xml::Document doc = ParseBankText(allText, FileName(BankFile::AllQuestions));
    const std::vector<DenemeCandidate> pool =
        DenemeCandidates(IndexQuestions(doc), int(CountQuestions(doc)), FileName(BankFile::AllQuestions));
    std::map<int, std::set<std::string>> unitShapes;
    for (const DenemeCandidate& c : pool) unitShapes[c.unit].insert(c.shape);
    DenemePoolSize size;
    for (const auto& [unit, of] : unitShapes) size.perUnit[unit] = int(of.size());
    return size;
}

}  // namespace

void CheckDenemeWeights(const std::optional<std::string>& weights, const std::string& weightsFile,
                        const std::string* allText, Sink& sink) {
    if (!weights) return;
    const std::string exam = std::to_string(kDenemeQuestions);

    const std::string fallsBack = sink.Say(Message::DenemeFallsBack);
    std::vector<Finding> faults;
    Sink scratch(faults, sink.language());
    const std::optional<xml::Document> doc =
        OpenFile(*weights, weightsFile, kDenemeWeightsRoot, kDenemeUnitElement, scratch);
    if (!doc) {   // the app runs without the table: a warning, not an error
        for (Finding& f : faults) sink.Warning(f.file, f.line, f.reason + fallsBack);
        return;
    }
    const DenemeWeightsRead read = ReadDenemeWeightsDocument(*doc);
    if (read.fault) {
        sink.Warning(weightsFile, read.fault->line, read.fault->Say(sink.language()) + fallsBack);
        return;
    }
    const std::vector<UnitShare> counts = Apportion(read.shares, kDenemeQuestions);
    long long sum = 0;
    for (const UnitShare& s : read.shares) sum += s.questions;
    if (sum != kDenemeQuestions) {
        std::string list;
        for (const UnitShare& c : counts)
            list += (list.empty() ? "" : ", ") +
                    sink.Say(Message::DenemeUnitCount, {std::to_string(c.unit), std::to_string(c.questions)});
        sink.Note(weightsFile, LineOf(doc->DocumentElement()), sink.Say(Message::DenemeCounts, {std::to_string(sum), exam, list}));
    }
    if (!allText) return;
    const DenemePoolSize pool = MeasureDenemePool(*allText);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const UnitShare& c = counts[i];
        if (c.questions == 0) continue;
        const int available = pool.perUnit.count(c.unit) ? pool.perUnit.at(c.unit) : 0;
        const std::string unit = std::to_string(c.unit), asked = std::to_string(c.questions);
        if (available == 0) {
            sink.Warning(weightsFile, read.lines[i], sink.Say(Message::DenemeUnitEmpty, {unit, asked, exam}));
        } else if (available < c.questions) {
            sink.Warning(weightsFile, read.lines[i],
                         sink.Say(Message::DenemeUnitShort,
                                  {unit, asked, exam, std::to_string(available), std::to_string(c.questions - available)}));
        }
    }
}

}  // namespace ov::bank::check
