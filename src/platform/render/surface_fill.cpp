// Rectangle fills on the offscreen surface. Built with loop vectorisation on
// (see CMakeLists.txt): BlendSpan is the hot loop of full-screen overlays.
#include "platform/render/surface_fill.h"

#include <algorithm>
#include <cstring>

namespace ov::render {
namespace {

// Blends `color` (0x00RRGGBB) over n XRGB pixels at weight w (0..256), red and
// blue in one multiply; a branch-free loop the compiler vectorises.
void BlendSpan(uint32_t* p, int n, uint32_t color, uint32_t w) {
    const uint32_t rb = color & 0xff00ff, g = color & 0x00ff00;
    for (int i = 0; i < n; ++i) {
        uint32_t d = p[i];
        uint32_t drb = d & 0xff00ff, dg = d & 0x00ff00;
        drb = (drb + (((rb - drb) * w) >> 8)) & 0xff00ff;
        dg = (dg + (((g - dg) * w) >> 8)) & 0x00ff00;
        p[i] = drb | dg;
    }
}

}  // namespace

void FillXrgbRect(SDL_Surface* s, const SDL_Rect& r, const SDL_Rect& area, SDL_Color c, int radius,
                  const uint8_t* mask) {
    const uint32_t solid = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    const uint32_t weight = c.a + (c.a >> 7);
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        int cy = std::min(y - r.y, r.y + r.h - 1 - y);  // rows from the nearer edge
        const uint8_t* coverage = mask && cy < radius ? mask + static_cast<size_t>(cy) * radius : nullptr;
        int x0 = area.x, x1 = area.x + area.w;
        if (coverage) {
            // Corner pixels one by one, the straight middle of the row as a span.
            auto corner = [&](int x, int cx) {
                uint32_t alpha = (uint32_t{c.a} * coverage[cx] + 127) / 255;
                BlendSpan(row + x, 1, solid, alpha + (alpha >> 7));
            };
            for (; x0 < x1 && x0 - r.x < radius; ++x0) corner(x0, x0 - r.x);
            for (; x1 > x0 && r.x + r.w - x1 < radius; --x1) corner(x1 - 1, r.x + r.w - x1);
        }
        if (c.a == 255)
            std::fill(row + x0, row + x1, solid);
        else
            BlendSpan(row + x0, x1 - x0, solid, weight);
    }
}

void BlendXrgbMask(SDL_Surface* s, const SDL_Rect& box, const SDL_Rect& area, SDL_Color c, const uint8_t* mask) {
    const uint32_t solid = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        const uint8_t* coverage = mask + static_cast<size_t>(y - box.y) * box.w - box.x;
        const int end = area.x + area.w;
        for (int x = area.x; x < end; ++x) {
            // A stroke covers a small share of its box: skip empty stretches by words.
            uint64_t word;
            while (x + 8 <= end && (std::memcpy(&word, coverage + x, 8), word == 0)) x += 8;
            if (x >= end) break;
            if (coverage[x] == 0) continue;
            const uint32_t alpha = (uint32_t{c.a} * coverage[x] + 127) / 255;
            BlendSpan(row + x, 1, solid, alpha + (alpha >> 7));
        }
    }
}

}  // namespace ov::render
