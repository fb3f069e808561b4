// Corner coverage and the surfaces built from it.
#include "platform/render/shapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ov::render {

float CornerCoverage(int radius, int x, int y) {
    const float r = static_cast<float>(radius);
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            float dx = r - (x + (sx + 0.5f) / 4.f), dy = r - (y + (sy + 0.5f) / 4.f);
            if (dx <= 0 || dy <= 0 || dx * dx + dy * dy <= r * r) ++inside;
        }
    }
    return inside / 16.f;
}

std::vector<uint8_t> MakeCornerMask(int radius) {
    std::vector<uint8_t> mask(static_cast<size_t>(radius) * radius);
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x)
            mask[static_cast<size_t>(y) * radius + x] = static_cast<uint8_t>(std::lround(CornerCoverage(radius, x, y) * 255));
    return mask;
}

SDL_Surface* MakeDiscSurface(int radius) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * radius, 2 * radius, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const std::vector<uint8_t> mask = MakeCornerMask(radius);
    for (int y = 0; y < 2 * radius; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        int cy = y < radius ? y : 2 * radius - 1 - y;
        for (int x = 0; x < 2 * radius; ++x) {
            int cx = x < radius ? x : 2 * radius - 1 - x;
            uint32_t a = mask[static_cast<size_t>(cy) * radius + cx];
            row[x] = (a << 24) | 0xffffff;
        }
    }
    return s;
}

void RoundSurfaceCorners(SDL_Surface* s, int radius) {
    radius = std::min({radius, s->w / 2, s->h / 2});
    if (radius <= 0) return;
    SDL_LockSurface(s);
    for (int cy = 0; cy < radius; ++cy) {
        for (int cx = 0; cx < radius; ++cx) {
            float c = CornerCoverage(radius, cx, cy);
            if (c >= 1) continue;
            const int xs[2] = {cx, s->w - 1 - cx}, ys[2] = {cy, s->h - 1 - cy};
            for (int y : ys) {
                uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                for (int x : xs) {
                    uint32_t a = row[x] >> 24;
                    row[x] = (static_cast<uint32_t>(std::lround(a * c)) << 24) | (row[x] & 0xffffff);
                }
            }
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace ov::render
