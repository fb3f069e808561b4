// One import from start to end, for the ovelta-bank tool: read the source, lay
// out and write the bank folder, then check it with the bank check. Every line
// printed has the checker's form "FILE:LINE: error|warning: reason": the source's
// skipped and changed items first (by source line), then the check's printout of
// the written folder as `ovelta-bank check` gives it (its totals included), then
// the import's summary line.
#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "bank/bank_check.h"
#include "bank/import/bank_writer.h"
#include "bank/import/source_formats.h"

namespace ov::bank::import {

// The largest source read: a source may be larger than the bank it makes (its
// pictures leave it), and a bank file may hold at most kMaxBankFileBytes.
inline constexpr std::uintmax_t kMaxSourceBytes = std::uintmax_t{256} << 20;

// A source turned into a bank in memory, nothing written.
struct ImportResult {
    SourceFormat format = SourceFormat::MoodleXml;
    BankLayout layout;                   // the bank's files as texts, its pictures and solutions
    std::vector<ImportNote> notes;       // every item skipped or changed, by source line
    int skipped = 0;                     // notes that skip an item
    std::optional<ImportNote> failure;   // set when there is no bank to write, and why
};

struct ImportSettings {
    std::optional<SourceFormat> format;   // else guessed from `name` and the text
    Language language = Language::English;
    int topicButtons = kDefaultTopicButtons;
    std::filesystem::path pictureFolder;  // where pictures named by the source are read (the source's folder)
};

// The bytes of a question file called `name` (its extension tells the format) as
// a bank: the desktop app, the page and the tool all import through this.
ImportResult ImportSourceText(std::string_view bytes, const std::filesystem::path& name, const ImportSettings& settings);

struct ImportRequest {
    std::filesystem::path source;
    std::filesystem::path out;
    std::optional<SourceFormat> format;   // guessed from the file when absent
    CheckOptions check;                   // topic buttons and the app's picture roots
    // A target folder that no import wrote is moved aside to DIR.eski-YYYYMMDD-HHMMSS
    // and the bank written anew (else it is refused).
    bool replace = false;
    // The check run on the written folder (absent: CheckBank, without the screens;
    // the tool gives the full check, the texts measured on the screens too).
    std::function<CheckReport(const std::filesystem::path&, const CheckOptions&)> checkFolder;
};

// The target is written only when it is missing, empty or written by an earlier
// import (it holds kImportMarker); with `replace`, any other is kept aside first.
// Returns the exit status: 0 when the folder was written and passes the check,
// 1 otherwise.
int RunImport(const ImportRequest& request, std::ostream& out);

}  // namespace ov::bank::import
