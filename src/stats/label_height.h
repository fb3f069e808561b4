// Sizing a label to its text: the statistics screen's labels (the stored text,
// the chart's summary, a past test's place) hold texts of any length inside a
// scrolled stack, so each takes the height its wrapped text needs.
#pragma once
#include "platform/engine/builtin_components.h"

namespace ovelta::stats {

// Sets the label's height in layout units to its text's wrapped height plus
// `padding`, at least `minHeight`, and gives it. Without a renderer (nothing is
// drawn) a line is counted as 1.3 font sizes.
float FitLabelHeight(ov::Text& label, float minHeight, float padding = 0);

}  // namespace ovelta::stats
