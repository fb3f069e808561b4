// Rich-text markup of labels: splits a label's text into runs of one look.
// Tags: <b> </b>, <i> </i>, <color=#RRGGBB | #RRGGBBAA | name> </color>,
// <size=N> </size> (N in the same pixels as TextStyle::size). A tag that is
// unknown, malformed, or closes nothing that is open is kept as literal text.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/graphics.h"

namespace ov::render {

struct TextRun {
    std::string text;  // UTF-8, may contain '\n'
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 36;   // pixels
};

// Largest font size a label or a <size> tag may ask for, in pixels.
inline constexpr float kMaxFontSize = 1000;

// Runs of `text` in order; adjacent runs of one look are merged. Without
// style.rich the whole text is one run in the style's look.
std::vector<TextRun> ParseRichText(const std::string& text, const TextStyle& style);

// A colour value as written in a <color=...> tag; false when it is not one.
bool ParseTagColor(const std::string& value, Color& out);

}  // namespace ov::render
