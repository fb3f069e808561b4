// The aspect-ratio rule of the screen variants: the ratio rounded through its
// "0.00" text form, and the variant suffix (1..5) a rounded ratio maps to.
#pragma once
#include <optional>

namespace ovelta::screens {

// width / height as a 32-bit division, not rounded.
float DisplayRatio(float width, float height);
// The ratio rounded to two decimals by formatting it with "0.00" and parsing the
// text back into a 32-bit float.
float RoundRatio(float ratio);
// The variant suffix of a rounded ratio, or nothing for ratios of 1.17 and above.
// 0.75 is compared as a 32-bit float, the bounds 1.16, 0.55, 0.475 and 0.44 as
// 64-bit doubles against the widened ratio.
std::optional<int> VariantSuffix(float ratio);

}  // namespace ovelta::screens
