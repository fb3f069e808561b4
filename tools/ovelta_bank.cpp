// ovelta-bank: checks a question bank folder and prints every fault as
// "FILE:LINE: error: reason" or "FILE:LINE: warning: reason", in Turkish when the
// locale is Turkish (LANG=tr_TR.UTF-8), English otherwise. Exit status 1 when an
// error is found (or, with --strict, any warning), 0 otherwise. `messages` lists
// every message the check can give, in both languages. Besides the file rules,
// every text is measured on the exam and practice screens of each layout with the
// app's own text layout and font (--no-screens leaves that out). `import` turns a
// Moodle XML, GIFT, Aiken or CSV file into a bank folder and checks it.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/app_setup.h"
#include "app/bank_layout_check.h"
#include "bank/bank_check.h"
#include "bank/import/bank_import.h"
#include "platform/engine/log.h"
#include "platform/engine/picture_file.h"

namespace {

std::string Limits() {
    return "Limits: a bank file of at most " + std::to_string(ov::bank::kMaxBankFileBytes >> 20) +
           " MiB (larger files are refused unread); a question text of at most " +
           std::to_string(ov::bank::kMaxQuestionTextChars) + " characters, an option of at most " +
           std::to_string(ov::bank::kMaxOptionChars) + "; pictures PNG of at most " +
           std::to_string(ov::kMaxPictureSide) + " x " + std::to_string(ov::kMaxPictureSide) + " pixels and " +
           std::to_string(ov::kMaxPictureFileBytes >> 20) + " MiB, inside the picture folders (no link out).";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Ovelta question bank tool"};
    app.require_subcommand(1);
    CLI::App* check = app.add_subcommand("check", "check every rule of the bank format over a bank folder");
    check->footer(Limits());
    std::string dir;
    std::vector<std::string> pictures;
    int topicButtons = ov::bank::kDefaultTopicButtons;
    bool strict = false;
    bool quiet = false;
    bool noScreens = false;
    check->add_option("DIR", dir, "bank folder (unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml, konular.xml)")
        ->required();
    check->add_option("--topic-buttons", topicButtons, "number of topic buttons of the browser screen")
        ->check(CLI::PositiveNumber);
    check->add_option("--pictures", pictures,
                      "picture root searched after DIR/pictures (repeatable; default: the app's assets/pictures)");
    check->add_flag("--strict", strict, "treat warnings as errors");
    check->add_flag("-q,--quiet", quiet, "print only the summary line");
    check->add_flag("--no-screens", noScreens,
                    "do not measure the texts on the exam and practice screens of every layout (faster)");
    CLI::App* messages = app.add_subcommand("messages", "list every message of the check in English and Turkish");
    CLI::App* import = app.add_subcommand("import", "turn a Moodle XML, GIFT, Aiken or CSV file into a bank folder");
    std::string source, out, format;
    import->add_option("FILE", source, "question file (.xml Moodle, .gift or .txt GIFT, .txt Aiken, .csv)")->required();
    import->add_option("--out", out, "bank folder to write (new, empty, or holding a bank)")->required();
    import->add_option("--format", format, "moodle, gift, aiken or csv (default: from the file)")
        ->check(CLI::IsMember({"moodle", "gift", "aiken", "csv"}));
    import->add_option("--topic-buttons", topicButtons, "number of topic buttons of the browser screen")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    if (messages->parsed()) {
        for (const ov::bank::MessageEntry& entry : ov::bank::AllMessages()) {
            std::cout << entry.name << "\n  en: " << entry.english << "\n  tr: " << entry.turkish << "\n";
        }
        return 0;
    }

    if (import->parsed()) {
        ov::bank::import::ImportRequest request;
        request.source = source;
        request.out = out;
        if (!format.empty()) request.format = ov::bank::import::FormatNamed(format);
        request.check.topicButtons = topicButtons;
        request.check.language = ov::bank::LanguageFromEnvironment();
        request.check.pictureRoots.push_back(std::string(OVELTA_DEFAULT_ASSETS) + "/pictures");
        return ov::bank::import::RunImport(request, std::cout);
    }

    ov::bank::CheckOptions options;
    options.topicButtons = topicButtons;
    options.language = ov::bank::LanguageFromEnvironment();
    if (pictures.empty()) pictures.push_back(std::string(OVELTA_DEFAULT_ASSETS) + "/pictures");
    options.pictureRoots.assign(pictures.begin(), pictures.end());

    ov::bank::CheckReport report = ov::bank::CheckBank(dir, options);
    std::error_code ec;
    if (!noScreens && std::filesystem::is_directory(dir, ec)) {
        ov::Log::SetEcho(false);
        ovelta::InstallApp();
        ovelta::CheckTextsFitScreens(dir, options, report);
    }
    if (!quiet) {
        for (const ov::bank::Finding& finding : report.findings) std::cout << ov::bank::FormatFinding(finding) << '\n';
    }
    std::cout << ov::bank::Say(options.language, ov::bank::Message::Summary,
                               {dir, std::to_string(report.Errors()), std::to_string(report.Warnings())})
              << '\n';
    return report.HasErrors() || (strict && report.Warnings() > 0) ? 1 : 0;
}
