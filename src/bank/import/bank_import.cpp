// One import run: source -> ImportedBank -> layout -> folder -> check.
#include "bank/import/bank_import.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ostream>

#include "bank/import/bank_writer.h"
#include "platform/engine/bounded_file.h"

namespace ov::bank::import {
namespace {

namespace fs = std::filesystem;

// A folder the import may write: missing, empty, or written by an earlier import.
bool WritableTarget(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(dir, ec);
    if (!fs::exists(status)) return true;
    if (!fs::is_directory(status)) return false;
    return fs::is_empty(dir, ec) || fs::is_regular_file(fs::symlink_status(dir / kImportMarker, ec));
}

std::string LocalTime(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    std::strftime(text, sizeof text, format, std::localtime(&now));
    return text;
}

// A free name beside `dir` for its old contents: DIR.eski-YYYYMMDD-HHMMSS (-2, -3.. when taken).
fs::path KeptName(const fs::path& dir) {
    const fs::path plain = dir.lexically_normal();
    const std::string base = (plain.has_filename() ? plain : plain.parent_path()).string() + ".eski-" +
                             LocalTime("%Y%m%d-%H%M%S");
    std::error_code ec;
    fs::path kept = base;
    for (int n = 2; fs::exists(fs::symlink_status(kept, ec)); ++n) kept = base + "-" + std::to_string(n);
    return kept;
}

}  // namespace

ImportResult ImportSourceText(std::string_view bytes, const std::filesystem::path& name, const ImportSettings& settings) {
    ImportResult result;
    result.format = settings.format.value_or(GuessFormat(name, bytes));
    ImportedBank bank = ReadSource(result.format, bytes, settings.pictureFolder, settings.language);
    if (bank.failure) {
        result.failure = bank.failure;
        return result;
    }
    WriteOptions options;
    options.topicButtons = settings.topicButtons;
    result.layout = LayOutBank(bank, options);
    std::stable_sort(bank.notes.begin(), bank.notes.end(),
                     [](const ImportNote& a, const ImportNote& b) { return a.line < b.line; });
    result.notes = std::move(bank.notes);
    for (const ImportNote& note : result.notes) result.skipped += note.skipped;
    if (!result.layout.overLimitFile.empty()) {
        result.failure = ImportNote{1, true, Say(settings.language, ImportMessage::BankFileTooLarge,
                                                 {result.layout.overLimitFile, std::to_string(kMaxBankFileBytes >> 20),
                                                  std::to_string(result.layout.questionsThatFit)})};
    } else if (result.layout.questionCount == 0) {
        result.failure = ImportNote{1, true, Say(settings.language, ImportMessage::NothingImported)};
    }
    return result;
}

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
    const BoundedRead read = ReadFileWithin(request.source, kMaxSourceBytes);
    switch (read.status) {
        case BoundedRead::Status::Read: break;
        case BoundedRead::Status::NotAFile: return fail(1, Say(language, ImportMessage::SourceNotAFile));
        case BoundedRead::Status::TooLarge:
            return fail(1, Say(language, ImportMessage::SourceTooLarge, {std::to_string(kMaxSourceBytes >> 20)}));
        case BoundedRead::Status::Missing:
        case BoundedRead::Status::Unreadable: return fail(1, Say(language, ImportMessage::CannotOpen, {read.error}));
    }
    const bool keepOld = !WritableTarget(request.out);
    if (keepOld && !request.replace) {
        return fail(1, Say(language, ImportMessage::WillNotWrite, {request.out.string(), std::string(kImportMarker)}));
    }
    ImportSettings settings;
    settings.format = request.format;
    settings.language = language;
    settings.topicButtons = request.check.topicButtons;
    settings.pictureFolder = request.source.parent_path();
    ImportResult imported = ImportSourceText(read.bytes, request.source, settings);
    for (const ImportNote& note : imported.notes) print(Severity::Warning, note.line, note.reason);
    if (imported.failure) return fail(imported.failure->line, imported.failure->reason);
    BankLayout& layout = imported.layout;
    layout.marker = "source: " + fs::absolute(request.source).lexically_normal().string() + "\ntime: " +
                    LocalTime("%Y-%m-%d %H:%M:%S") + "\n";
    const SourceFormat format = imported.format;
    const int skipped = imported.skipped;
    if (keepOld) {   // only now, with a bank to write in its place
        const fs::path kept = KeptName(request.out);
        std::error_code ec;
        fs::rename(request.out, kept, ec);
        if (ec) return fail(1, Say(language, ImportMessage::CannotKeepOld, {kept.string(), ec.message()}));
        out << Printable(Say(language, ImportMessage::KeptOld, {request.out.string(), kept.string()})) << "\n";
    }
    std::string error;
    if (!WriteBankFolder(layout, request.out, language, error)) return fail(1, error);

    const CheckReport report =
        request.checkFolder ? request.checkFolder(request.out, request.check) : CheckBank(request.out, request.check);
    PrintReport(report, request.out.string(), language, false, out);
    const auto count = [&](int n, ImportMessage one, ImportMessage many) {
        return Say(language, n == 1 ? one : many, {std::to_string(n)});
    };
    out << Printable(Say(language, ImportMessage::Summary,
                         {source, FormatName(format),
                          count(layout.questionCount, ImportMessage::CountQuestion, ImportMessage::CountQuestions),
                          request.out.string(), count(layout.unitCount, ImportMessage::CountUnit, ImportMessage::CountUnits),
                          count(layout.topicCount, ImportMessage::CountTopic, ImportMessage::CountTopics),
                          count(skipped, ImportMessage::CountItem, ImportMessage::CountItems),
                          std::to_string(report.Errors()), std::to_string(report.Warnings())}))
        << "\n";
    return report.HasErrors() ? 1 : 0;
}

}  // namespace ov::bank::import
