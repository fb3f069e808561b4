// The student's text size: every text is drawn at its size times the chosen
// factor (Normal ×1, Büyük ×1.25, En Büyük ×1.5). Layouts that size themselves
// to their text (the question card, cards that grow to their lines) measure
// the grown size through Text::styleAt; a text in a fixed rectangle grows as
// far as it fits there and never below its own size (FitGrownStyle), so every
// screen keeps its layout at every step. A platform with a text size setting
// of its own (the browser's) sets a factor beside the student's choice, and
// the larger of the two is drawn.
#pragma once
#include <string>
#include <string_view>

#include "graphics.h"

namespace ov {

enum class TextSize { Normal, Large, Largest };
inline constexpr TextSize kTextSizes[] = {TextSize::Normal, TextSize::Large, TextSize::Largest};

class Text;

inline constexpr std::string_view kTextSizePrefKey = "yaziBoyutu";   // 0, 1, 2

TextSize ActiveTextSize();
void UseTextSize(TextSize size);
float TextSizeFactor();                         // drawn: the active size's or the platform's, the larger
// The platform's own text size as a factor, kept within [1, 1.5] (1 where it
// is not a number).
void UsePlatformTextFactor(float factor);
float PlatformTextFactor();
float TextSizeFactor(TextSize size);
std::string_view TextSizeName(TextSize size);   // "Normal", "Büyük", "En Büyük"
TextSize TextSizeFromStored(int stored);        // out of range: Normal

// The style `text` is drawn with in a `width` × `height` rectangle (display
// pixels): `grown` (its size times the factor) where it fits, else the largest
// size between `baseSize` and that which fits, else `baseSize`.
TextStyle FitGrownStyle(const std::string& text, TextStyle grown, float baseSize, float width, float height,
                        Renderer& renderer);
// The style a Text is drawn with at a canvas scale in its rectangle (display
// pixels): its grown style, fitted (the draw list's rule, without its cache).
TextStyle DrawnTextStyle(const Text& text, float canvasScale, RectF rect, Renderer& renderer);

}  // namespace ov
