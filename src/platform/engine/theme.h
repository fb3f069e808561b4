// The drawn look's colours. Scenes and code keep the colour values the app's
// behaviour fixes (a judged option's pure green and red, which the driver
// reads); the draw list draws every image and text through the chosen theme.
// The standard theme draws those fixed state colours as calm tints that dark
// text stays readable on, and keeps every other colour; the high-contrast theme
// draws every colour as black or white (whichever it is nearer to in
// contrast), so each text and mark meets the strongest contrast on any screen.
#pragma once
#include <string_view>

#include "graphics.h"

namespace ov {

// The standard palette: what screens and code name when they set a colour.
namespace palette {
inline constexpr Color kBackground{0xF4 / 255.0f, 0xF6 / 255.0f, 0xFB / 255.0f, 1};
inline constexpr Color kText{0x11 / 255.0f, 0x18 / 255.0f, 0x27 / 255.0f, 1};
inline constexpr Color kSecondaryText{0x4B / 255.0f, 0x55 / 255.0f, 0x63 / 255.0f, 1};   // #4B5563: 4.5:1 on the background
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kSuccess{0x15 / 255.0f, 0x80 / 255.0f, 0x3D / 255.0f, 1};        // #15803D
inline constexpr Color kError{0xB9 / 255.0f, 0x1C / 255.0f, 0x1C / 255.0f, 1};          // #B91C1C
inline constexpr Color kSuccessTint{0xBB / 255.0f, 0xF7 / 255.0f, 0xD0 / 255.0f, 1};    // #BBF7D0
inline constexpr Color kErrorTint{0xFE / 255.0f, 0xCA / 255.0f, 0xCA / 255.0f, 1};      // #FECACA
// The state values an option's image is set to: right (and revealed) and wrong.
inline constexpr Color kStateRight{0, 1, 0, 1};
inline constexpr Color kStateWrong{1, 0, 0, 1};
}  // namespace palette

enum class ThemeKind { Standard, HighContrast };

// The stored choice ("tema": 0 standard, 1 high contrast) and its words.
inline constexpr std::string_view kThemePrefKey = "tema";

class Theme {
public:
    static ThemeKind Active();
    static void Use(ThemeKind kind);

    // An image's colour as drawn; its alpha is kept.
    static Color Fill(Color specified);
    // A text's colour as drawn.
    static Color Ink(Color specified);
    // The frame's background as drawn.
    static Color Background() { return Fill(palette::kBackground); }
};

// WCAG 2 relative luminance of an opaque colour, and the contrast ratio of two
// (1 … 21).
float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);
// `top` drawn over the opaque `below` at top's alpha.
Color Over(Color top, Color below);

}  // namespace ov
