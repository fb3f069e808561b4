// The aspect-ratio rule of the screen variants.
#include "screens/variant_rule.h"

#include "platform/engine/class_library.h"

namespace ovelta::screens {

float DisplayRatio(float width, float height) {
    return width / height;
}

float RoundRatio(float ratio) {
    return ov::ParseFloat(ov::FormatFloat00(ratio));
}

std::optional<int> VariantSuffix(float ratio) {
    if (ratio == 0.75f) return 2;
    const double wide = ratio;
    if (wide < 1.16 && wide > 0.55) return 1;
    if (wide < 0.55 && wide > 0.475) return 3;
    if (wide < 0.475 && wide > 0.44) return 4;
    if (wide < 0.44) return 5;
    return std::nullopt;
}

}  // namespace ovelta::screens
