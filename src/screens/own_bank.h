// The bank a user opened from a question file of their own ("Kendi Sorularım"):
// imported by the bank import into the data folder, chosen or left from the
// main menu, and remembered there, so the next start runs on it again. Its
// results are kept in a preferences store of its own, one for each file name
// opened, never in the shipped bank's.
//
// <data folder>/kendi-sorularim/
//   banka/                the imported bank (written only by the import)
//   yeni/                 the next import, renamed over banka/ once it passes the check
//   sonuclar/<hash>/      prefs.sqlite of the bank opened from that file name
//   secim.json            {"ad": file name, "acik": whether the app runs on it}
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bank/check_messages.h"

namespace ovelta::own_bank {

inline constexpr const char* kFolder = "kendi-sorularim";

// What an import found, for the user: the import's summary line and every
// other line it printed (skipped items, the check's findings), with the
// source named by its file name and the bank folder by `shownFolder` (its
// path when empty).
struct ImportOutcome {
    bool imported = false;   // the bank was written, passed the check, and is the own bank now
    std::string summary;
    std::vector<std::string> lines;
};

// Imports `source` (Moodle XML, GIFT, Aiken or CSV, told by the name `shownName`
// ends with, else by its content; or a zip of a bank folder, bank_zip.h) as the
// own bank of `dataDir`. The bank in
// place is replaced only by one that passes the check; the choice to run on it
// is left as it was. `shownName` is the name messages give the file.
ImportOutcome ImportFile(const std::filesystem::path& source, const std::string& shownName,
                         const std::string& dataDir, ov::bank::Language language,
                         const std::string& shownFolder = "");

// The own bank of `dataDir`: its file name ("" when none was imported) and
// whether the app is to run on it.
std::string OpenedName(const std::string& dataDir);
bool Chosen(const std::string& dataDir);
void SetChosen(const std::string& dataDir, bool chosen);
std::filesystem::path BankFolder(const std::string& dataDir);

// The running app's bank and preferences store: the own bank's, or the ones
// the host started with (its bank, the data folder's store). Call between screens.
void RunOnOwnBank();
void RunOnShippedBank();
bool RunningOnOwnBank();

// At start: a bank given on the command line wins over the remembered choice.
void SetBankGivenAtStart(bool given);
// The host's set-up calls this before the first screen: the app runs on the
// own bank when it was chosen and no other bank was given.
void ApplyChoiceAtStart();

// The name of the bank the app runs on, for the main menu: the own bank's
// (its file name without the extension), else the one the host named at start
// (a published site's), else a folder's given at start (its folder name), else
// "" (the shipped bank: the screens' own text).
void SetStartBankName(const std::string& name);
std::string RunningBankName();

}  // namespace ovelta::own_bank
