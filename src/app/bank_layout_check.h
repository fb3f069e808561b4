// The bank check's measurement of texts on the real screens: every question text
// and option of a bank's question files, laid out with the app's own text layout
// and font on the exam and practice screens of every layout variant, must fit its
// label at the smallest font size those screens use (options at their size). A
// text that does not is a warning naming the screen and the layouts. Files that
// do not parse are left to the structural check, which reports them.
#pragma once
#include <filesystem>

#include "bank/bank_check.h"

namespace ovelta {

// Adds the warnings to `report` (then ordered by file and line). Needs the app's
// components registered and the app's assets (the screens and the font).
void CheckTextsFitScreens(const std::filesystem::path& bankDir, const ov::bank::CheckOptions& options,
                          ov::bank::CheckReport& report);

}  // namespace ovelta
