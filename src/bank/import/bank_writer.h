// The shared end of every importer: numbers the units and topics, lays the
// questions out in the bank's files and writes the folder. Units are numbered in
// order of first appearance (by their number when every unit name is a number),
// topics the same within their unit; what does not fit the browser (more than ten
// units, more topics than topic buttons) and what a question can not hold (an
// empty text, fewer than two options, an answer naming an empty option) is
// skipped with a note, empty options between filled ones are closed up.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bank/bank_files.h"
#include "bank/import/imported_bank.h"

namespace ov::bank::import {

// The file an import leaves in the bank folder, naming its source and time: a
// folder holding it may be imported into again, any other folder with files is
// a teacher's own and is not written over.
inline constexpr std::string_view kImportMarker = ".ovelta-aktarim";

struct WriteOptions {
    int topicButtons = kDefaultTopicButtons;
};

// The bank's thirteen files as texts, the questions that made it in, and the
// pictures under their final names.
struct BankLayout {
    std::array<std::string, kUnitCount> units;
    std::string allQuestions;
    std::string unitList;
    std::string topicList;
    std::string solutions;   // cozumler.xml, the questions' worked solutions ("": none, no file)
    std::string pictureDescriptions;   // resim_aciklamalari.xml, from the pictures' alt texts ("": none, no file)
    std::vector<ImportedPicture> pictures;
    std::string marker;   // the text of kImportMarker
    // Set when a file would pass kMaxBankFileBytes: its name, and how many of the
    // source's questions fit before it does. The layout then ends there.
    std::string overLimitFile;
    int questionsThatFit = 0;
    int questionCount = 0;
    int unitCount = 0;
    int topicCount = 0;
};

// Lays `bank` out; notes for what is skipped or changed go into bank.notes.
BankLayout LayOutBank(ImportedBank& bank, const WriteOptions& options = {});

// Writes a layout into `dir` (created when missing), the marker with it: each file new beside its
// place and renamed into it, so nothing is written through a link; a target
// whose pictures/ or any file to be replaced is a link or not a regular file is
// refused before anything is written. False with `error` set (the path and why,
// in `language`) when the folder can not be written.
bool WriteBankFolder(const BankLayout& layout, const std::filesystem::path& dir, Language language, std::string& error);

}  // namespace ov::bank::import
