// One import run: source -> ImportedBank -> layout -> folder -> check.
#include "bank/import/bank_import.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "bank/import/bank_writer.h"

namespace ov::bank::import {
namespace {

// A folder the import may write: missing, empty, or holding a bank already.
bool WritableTarget(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) return true;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    return std::filesystem::is_empty(dir, ec) || std::filesystem::exists(FilePath(dir, BankFile::AllQuestions), ec);
}

}  // namespace

int RunImport(const ImportRequest& request, std::ostream& out) {
    const std::string source = request.source.string();
    const auto fail = [&](int line, const std::string& reason) {
        out << source << ":" << line << ": error: " << reason << "\n";
        return 1;
    };
    std::ifstream in(request.source, std::ios::binary);
    if (!in) return fail(1, "can not open the file");
    std::ostringstream text;
    text << in.rdbuf();
    if (!WritableTarget(request.out)) {
        return fail(1, "will not write into " + request.out.string() +
                           ": it is not a folder, or it holds other files and no bank; name a new or empty folder");
    }
    const SourceFormat format = request.format.value_or(GuessFormat(request.source, text.str()));
    ImportedBank bank = ReadSource(format, text.str(), request.source.parent_path());
    if (bank.failure) return fail(bank.failure->line, bank.failure->reason);

    WriteOptions options;
    options.topicButtons = request.check.topicButtons;
    const BankLayout layout = LayOutBank(bank, options);
    std::stable_sort(bank.notes.begin(), bank.notes.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
    int skipped = 0;
    for (const ImportNote& note : bank.notes) {
        out << source << ":" << note.line << ": warning: " << note.reason << "\n";
        skipped += note.skipped;
    }
    if (layout.questionCount == 0) return fail(1, "no question could be imported; the bank folder was not written");
    std::string error;
    if (!WriteBankFolder(layout, request.out, error)) return fail(1, error);

    const CheckReport report = CheckBank(request.out, request.check);
    for (const Finding& finding : report.findings) out << FormatFinding(finding) << "\n";
    out << source << " (" << FormatName(format) << "): " << layout.questionCount << " question(s) written to "
        << request.out.string() << " in " << layout.unitCount << " unit(s) and " << layout.topicCount << " topic(s), "
        << skipped << " item(s) skipped; the check found " << report.Errors() << " error(s), " << report.Warnings()
        << " warning(s)\n";
    return report.HasErrors() ? 1 : 0;
}

}  // namespace ov::bank::import
