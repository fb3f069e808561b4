// The bank check's measurement of worked solutions on their panel: each solution
// of cozumler.xml that attaches to its question, laid out by the practice
// screen's solution panel on every layout at each text size the app offers
// (Normal, Büyük, En Büyük). The panel scrolls, so a solution taller than its
// visible body is read whole: the check gives notes, never warnings — one that
// counts them on the tightest layout at each size, and one for each of the
// tallest few, at its entry's line.
#pragma once
#include <filesystem>

#include "bank/bank_check.h"

namespace ovelta {

// Adds the notes to `report` (then ordered by file and line). Needs the app's
// components registered and the app's assets (the screens and the font).
void CheckSolutionsFitPanel(const std::filesystem::path& bankDir, const ov::bank::CheckOptions& options,
                            ov::bank::CheckReport& report);

}  // namespace ovelta
