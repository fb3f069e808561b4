// ovelta-bank: checks a question bank folder and prints every fault as
// "FILE:LINE: error: reason" or "FILE:LINE: warning: reason", in Turkish when the
// locale is Turkish (LANG=tr_TR.UTF-8), English otherwise. Exit status 1 when an
// error is found (or, with --strict, any warning), 0 otherwise. `messages` lists
// every message the check can give, in both languages. Besides the file rules,
// every text is measured on the exam and practice screens of each layout with the
// app's own text layout and font, and every worked solution on its panel at each
// text size (--no-screens leaves that out). `import` turns a
// Moodle XML, GIFT, Aiken or CSV file into a bank folder and checks it.
// `publish` turns a bank that passes the check into an installable web app
// (tools/publish/publish_site.h).
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/app_setup.h"
#include "app/bank_layout_check.h"
#include "app/solution_fit_check.h"
#include "bank/bank_check.h"
#include "bank/import/bank_import.h"
#include "platform/engine/log.h"
#include "platform/engine/picture_file.h"
#include "publish/publish_site.h"

namespace {

std::string Limits() {
    return "Limits: a bank file of at most " + std::to_string(ov::bank::kMaxBankFileBytes >> 20) +
           " MiB (larger files are refused unread); a question text of at most " +
           std::to_string(ov::bank::kMaxQuestionTextChars) + " characters, an option of at most " +
           std::to_string(ov::bank::kMaxOptionChars) + "; pictures PNG of at most " +
           std::to_string(ov::kMaxPictureSide) + " x " + std::to_string(ov::kMaxPictureSide) + " pixels and " +
           std::to_string(ov::kMaxPictureFileBytes >> 20) +
           " MiB whose image data unpacks to what their pixels hold, inside the picture folders (no link out); every "
           "bank file a regular file inside the bank folder, with no control character but tab and line breaks.";
}

// The bank's check, screens included unless `screens` is false.
ov::bank::CheckReport CheckFolder(const std::string& dir, const ov::bank::CheckOptions& options, bool screens) {
    ov::bank::CheckReport report = ov::bank::CheckBank(dir, options);
    std::error_code ec;
    if (screens && std::filesystem::is_directory(dir, ec)) {
        ov::Log::SetEcho(false);
        ovelta::InstallApp();
        ovelta::CheckTextsFitScreens(dir, options, report);
        ovelta::CheckSolutionsFitPanel(dir, options, report);
    }
    return report;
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
                    "do not measure the texts on the exam and practice screens nor the solutions on their panel, on every "
                    "layout (faster)");
    CLI::App* messages = app.add_subcommand("messages", "list every message of the check in English and Turkish");
    CLI::App* import = app.add_subcommand("import", "turn a Moodle XML, GIFT, Aiken or CSV file into a bank folder");
    std::string source, out, format;
    import->add_option("FILE", source, "question file (.xml Moodle, .gift or .txt GIFT, .txt Aiken, .csv)")->required();
    bool replace = false;
    import->add_option("--out", out, "bank folder to write (new, empty, or written by an earlier import)")->required();
    import->add_flag("--replace", replace,
                     "write over a folder no import wrote: keep it as DIR.eski-YYYYMMDD-HHMMSS and write the bank anew");
    import->add_option("--format", format, "moodle, gift, aiken or csv (default: from the file)")
        ->check(CLI::IsMember({"moodle", "gift", "aiken", "csv"}));
    import->add_option("--topic-buttons", topicButtons, "number of topic buttons of the browser screen")
        ->check(CLI::PositiveNumber);
    CLI::App* publish = app.add_subcommand(
        "publish", "turn a bank that passes the check into an installable, offline web app (a static folder)");
    ov::publish::PublishRequest site;
    std::string bankArg, outArg, pageArg;
    publish->add_option("BANK", bankArg, "bank folder")->required();
    publish->add_option("--out", outArg, "site folder to write (new, empty, or written by an earlier publish)")
        ->required();
    publish->add_option("--name", site.name, "the app's name on the phone (default: the bank folder's name)");
    publish->add_option("--short-name", site.shortName, "the name under the home-screen icon (default: from --name)");
    publish->add_option("--color", site.colour, "the icons' and title bar's colour, #RRGGBB")->default_val("#1E3A8A");
    publish->add_option("--page", pageArg, "the built page (default: the browser build's site found beside this program)");
    CLI11_PARSE(app, argc, argv);

    if (publish->parsed()) {
        ov::bank::CheckOptions options;
        options.language = ov::bank::LanguageFromEnvironment();
        options.pictureRoots.push_back(std::string(OVELTA_DEFAULT_ASSETS) + "/pictures");
        ov::bank::CheckReport report = CheckFolder(bankArg, options, true);
        if (report.HasErrors()) {
            ov::bank::PrintReport(report, bankArg, options.language, false, std::cout);
            std::cerr << "ovelta-bank publish: " << bankArg << " has errors; mend them and publish again\n";
            return 1;
        }
        site.bank = bankArg;
        site.out = outArg;
        site.page = pageArg;
        return ov::publish::Publish(site, std::cout, std::cerr);
    }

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
        request.replace = replace;
        if (!format.empty()) request.format = ov::bank::import::FormatNamed(format);
        request.check.topicButtons = topicButtons;
        request.check.language = ov::bank::LanguageFromEnvironment();
        request.check.pictureRoots.push_back(std::string(OVELTA_DEFAULT_ASSETS) + "/pictures");
        request.checkFolder = [](const std::filesystem::path& written, const ov::bank::CheckOptions& options) {
            return CheckFolder(written.string(), options, true);
        };
        return ov::bank::import::RunImport(request, std::cout);
    }

    ov::bank::CheckOptions options;
    options.topicButtons = topicButtons;
    options.language = ov::bank::LanguageFromEnvironment();
    if (pictures.empty()) pictures.push_back(std::string(OVELTA_DEFAULT_ASSETS) + "/pictures");
    options.pictureRoots.assign(pictures.begin(), pictures.end());

    ov::bank::CheckReport report = CheckFolder(dir, options, !noScreens);
    ov::bank::PrintReport(report, dir, options.language, quiet, std::cout);
    return report.HasErrors() || (strict && report.Warnings() > 0) ? 1 : 0;
}
