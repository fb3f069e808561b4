// Shrinks a label's font until its text fits the label's rectangle, for texts
// of any length on the shortest layouts (the exam's question card). Without a
// renderer (headless runs that do not draw) nothing can be measured and the
// size stays as it is.
#pragma once
#include "platform/engine/builtin_components.h"

namespace ovelta::exam {

// Sets `label`'s font to the largest size from `largest` down to `smallest`, in
// steps of 2 layout units, at which its text fits; `smallest` when none does.
void FitFontSize(ov::Text& label, float largest, float smallest);

}  // namespace ovelta::exam
