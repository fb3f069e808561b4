// Text layout and rasterisation: rich-text runs broken into lines (word wrap at
// a width, '\n' breaks, a word wider than the line broken by characters), and the
// laid-out block drawn once into an RGBA surface. Measuring and drawing share
// this one layout, so a measured size is the drawn size.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/graphics.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace ov::render {

class FontCache;

struct LaidSegment {
    std::string text;       // UTF-8, no line breaks
    TTF_Font* font = nullptr;
    Color color;
    int x = 0;              // pen position within the line
    int width = 0;
};

struct LaidLine {
    std::vector<LaidSegment> segments;
    int width = 0;
    int y = 0;              // top of the line within the block
    int ascent = 0;         // baseline below y
};

struct TextLayout {
    std::vector<LaidLine> lines;
    int width = 0;          // widest line
    int height = 0;         // all lines
    HAlign halign = HAlign::Left;
};

// Lays `text` out in `style`; wraps at maxWidth when style.wrap and maxWidth > 0.
// Font pointers in the result stay valid until fonts.Trim.
TextLayout LayOutText(FontCache& fonts, const std::string& text, const TextStyle& style, float maxWidth);

// The block as an ARGB8888 surface (straight alpha), lines aligned within the
// block's width. The surface may reach beyond the block (glyphs below the last
// line); (originX, originY) is the block's top-left within the surface.
// nullptr when nothing is visible. The caller frees the surface.
SDL_Surface* RasteriseText(const TextLayout& layout, int& originX, int& originY);

}  // namespace ov::render
