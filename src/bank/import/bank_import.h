// One import from start to end, for the ovelta-bank tool: read the source, lay
// out and write the bank folder, then check it with the bank check. Every line
// printed has the checker's form "FILE:LINE: error|warning: reason": the source's
// skipped and changed items first (by source line), then the check's findings on
// the written folder, then one summary line.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "bank/bank_check.h"
#include "bank/import/source_formats.h"

namespace ov::bank::import {

struct ImportRequest {
    std::filesystem::path source;
    std::filesystem::path out;
    std::optional<SourceFormat> format;   // guessed from the file when absent
    CheckOptions check;                   // topic buttons and the app's picture roots
};

// Returns the exit status: 0 when the folder was written and passes the check,
// 1 otherwise.
int RunImport(const ImportRequest& request, std::ostream& out);

}  // namespace ov::bank::import
