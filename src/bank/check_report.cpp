// The check's printout: the texts that do not fit a screen first, grouped under
// one line that counts their questions, then the other findings, then the totals.
#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

#include "bank/bank_check.h"

namespace ov::bank {

void PrintReport(const CheckReport& report, std::string_view dir, Language language, bool quiet, std::ostream& out) {
    // hepsi.xml holds the unit files' questions again: each question is counted
    // once, as the larger of the two counts.
    std::set<std::pair<std::string, int>> inUnits, inAll;
    const std::string allFile(FileName(BankFile::AllQuestions));
    for (const Finding& finding : report.findings) {
        if (finding.misfitQuestion == 0) continue;
        const bool all = finding.file.size() >= allFile.size() &&
                         finding.file.compare(finding.file.size() - allFile.size(), allFile.size(), allFile) == 0;
        (all ? inAll : inUnits).emplace(finding.file, finding.misfitQuestion);
    }
    const std::size_t misfits = std::max(inUnits.size(), inAll.size());
    const std::string folder(dir);
    if (misfits > 0) {
        out << Printable(misfits == 1 ? Say(language, Message::MisfitsOne, {folder})
                                      : Say(language, Message::MisfitsMany, {folder, std::to_string(misfits)}))
            << '\n';
    }
    if (!quiet) {
        for (const bool misfits : {true, false}) {
            for (const Finding& finding : report.findings) {
                if ((finding.misfitQuestion > 0) == misfits) out << FormatFinding(finding) << '\n';
            }
        }
    }
    const std::string errors = std::to_string(report.Errors()), warnings = std::to_string(report.Warnings());
    out << Printable(report.Notes() == 0
                         ? Say(language, Message::Summary, {folder, errors, warnings})
                         : Say(language, Message::SummaryWithNotes, {folder, errors, warnings, std::to_string(report.Notes())}))
        << '\n';
}

}  // namespace ov::bank
