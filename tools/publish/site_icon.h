// The install icons of a published bank: the app's mark (a white ring, an
// amber disc with a white check) on the teacher's colour, drawn from the same
// geometry as the page's own icons (tools/assetgen/icon_mark.json, which
// tools/assetgen/brand.py reads too): an "any" icon on a rounded square,
// and a maskable one on the full square with the mark inside the safe circle.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ov::publish {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// "#RRGGBB" (case-insensitive); false for anything else.
bool ParseColour(const std::string& text, Rgb& out);

// A PNG of size x size pixels (RGBA).
std::vector<uint8_t> DrawIcon(int size, Rgb colour, bool maskable);

}  // namespace ov::publish
