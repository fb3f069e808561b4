// ovelta-bank: checks a question bank folder and prints every fault as
// "FILE:LINE: error: reason" or "FILE:LINE: warning: reason". Exit status 1 when
// an error is found (or, with --strict, any warning), 0 otherwise.
#include <CLI/CLI.hpp>

#include <iostream>

#include "bank/bank_check.h"

int main(int argc, char** argv) {
    CLI::App app{"Ovelta question bank tool"};
    app.require_subcommand(1);
    CLI::App* check = app.add_subcommand("check", "check every rule of the bank format over a bank folder");
    std::string dir;
    std::vector<std::string> pictures;
    int topicButtons = ov::bank::kDefaultTopicButtons;
    bool strict = false;
    bool quiet = false;
    check->add_option("DIR", dir, "bank folder (unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml, konular.xml)")
        ->required();
    check->add_option("--topic-buttons", topicButtons, "number of topic buttons of the browser screen")
        ->check(CLI::PositiveNumber);
    check->add_option("--pictures", pictures,
                      "picture root searched after DIR/pictures (repeatable; default: the app's assets/pictures)");
    check->add_flag("--strict", strict, "treat warnings as errors");
    check->add_flag("-q,--quiet", quiet, "print only the summary line");
    CLI11_PARSE(app, argc, argv);

    ov::bank::CheckOptions options;
    options.topicButtons = topicButtons;
    if (pictures.empty()) pictures.push_back(std::string(OVELTA_DEFAULT_ASSETS) + "/pictures");
    options.pictureRoots.assign(pictures.begin(), pictures.end());

    const ov::bank::CheckReport report = ov::bank::CheckBank(dir, options);
    if (!quiet) {
        for (const ov::bank::Finding& finding : report.findings) std::cout << ov::bank::FormatFinding(finding) << '\n';
    }
    std::cout << dir << ": " << report.Errors() << " error(s), " << report.Warnings() << " warning(s)\n";
    return report.HasErrors() || (strict && report.Warnings() > 0) ? 1 : 0;
}
