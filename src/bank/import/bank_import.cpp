// One import run: source -> ImportedBank -> layout -> folder -> check.
#include "bank/import/bank_import.h"

#include <algorithm>
#include <ostream>

#include "bank/import/bank_writer.h"
#include "platform/engine/bounded_file.h"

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
    const Language language = request.check.language;
    // Every line in the checker's form and as printable as its findings.
    const auto print = [&](Severity severity, int line, const std::string& reason) {
        out << FormatFinding({severity, source, line, reason}) << "\n";
    };
    const auto fail = [&](int line, const std::string& reason) {
        print(Severity::Error, line, reason);
        return 1;
    };
    // The source is read as the check reads a bank file: a regular file, within the limit.
    const BoundedRead read = ReadFileWithin(request.source, kMaxBankFileBytes);
    switch (read.status) {
        case BoundedRead::Status::Read: break;
        case BoundedRead::Status::NotAFile: return fail(1, Say(language, ImportMessage::SourceNotAFile));
        case BoundedRead::Status::TooLarge:
            return fail(1, Say(language, ImportMessage::SourceTooLarge, {std::to_string(kMaxBankFileBytes >> 20)}));
        case BoundedRead::Status::Missing:
        case BoundedRead::Status::Unreadable: return fail(1, Say(language, ImportMessage::CannotOpen, {read.error}));
    }
    const std::string& text = read.bytes;
    if (!WritableTarget(request.out)) {
        return fail(1, Say(language, ImportMessage::WillNotWrite, {request.out.string()}));
    }
    const SourceFormat format = request.format.value_or(GuessFormat(request.source, text));
    ImportedBank bank = ReadSource(format, text, request.source.parent_path(), language);
    if (bank.failure) return fail(bank.failure->line, bank.failure->reason);

    WriteOptions options;
    options.topicButtons = request.check.topicButtons;
    const BankLayout layout = LayOutBank(bank, options);
    std::stable_sort(bank.notes.begin(), bank.notes.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
    int skipped = 0;
    for (const ImportNote& note : bank.notes) {
        print(Severity::Warning, note.line, note.reason);
        skipped += note.skipped;
    }
    if (layout.questionCount == 0) return fail(1, Say(language, ImportMessage::NothingImported));
    std::string error;
    if (!WriteBankFolder(layout, request.out, language, error)) return fail(1, error);

    const CheckReport report =
        request.checkFolder ? request.checkFolder(request.out, request.check) : CheckBank(request.out, request.check);
    PrintReport(report, request.out.string(), language, false, out);
    out << Printable(Say(language, ImportMessage::Summary,
                         {source, FormatName(format), std::to_string(layout.questionCount), request.out.string(),
                          std::to_string(layout.unitCount), std::to_string(layout.topicCount), std::to_string(skipped),
                          std::to_string(report.Errors()), std::to_string(report.Warnings())}))
        << "\n";
    return report.HasErrors() ? 1 : 0;
}

}  // namespace ov::bank::import
