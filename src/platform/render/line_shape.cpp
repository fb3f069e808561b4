// Stroke coverage of polylines and the surfaces built from it. Each segment
// visits only the pixels its stroke can reach and keeps the larger coverage
// per pixel: the union of the segments' round-capped strokes is the polyline's
// stroke with round joins.
#include "platform/render/line_shape.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace ov::render {
namespace {

// The pixel range [lo, hi) within [0, size) that the interval [a, b] grown by
// `reach` touches.
void Span(float a, float b, float reach, int size, int& lo, int& hi) {
    const float n = static_cast<float>(size);
    lo = static_cast<int>(std::clamp(std::floor(std::min(a, b) - reach), 0.f, n));
    hi = static_cast<int>(std::clamp(std::ceil(std::max(a, b) + reach), 0.f, n));
}

void CoverSegment(std::vector<uint8_t>& mask, int w, int h, Vec2 a, Vec2 b, float width) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    const float reach = width / 2 + 0.5f;
    int x0, x1, y0, y1;
    Span(a.x, b.x, reach, w, x0, x1);
    Span(a.y, b.y, reach, h, y0, y1);
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Unit normal: a row meets the band of the segment's line in one interval.
    const float len = std::sqrt(len2), nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = mask.data() + static_cast<size_t>(y) * w;
        const float py = y + 0.5f - a.y;
        int from = x0, to = x1;
        if (std::abs(nx) > 1e-3f) {
            const float l = (-reach - ny * py) / nx, r = (reach - ny * py) / nx;
            const float lo = std::floor(a.x + std::min(l, r) - 1), hi = std::ceil(a.x + std::max(l, r) + 1);
            from = static_cast<int>(std::clamp(lo, static_cast<float>(x0), static_cast<float>(x1)));
            to = static_cast<int>(std::clamp(hi, static_cast<float>(x0), static_cast<float>(x1)));
        }
        for (int x = from; x < to; ++x) {
            const float px = x + 0.5f - a.x;
            const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.f, 1.f) : 0.f;
            const float ex = px - t * dx, ey = py - t * dy;
            const float c = StrokeCoverage(std::sqrt(ex * ex + ey * ey), width);
            if (c <= 0) continue;
            row[x] = std::max(row[x], static_cast<uint8_t>(std::lround(c * 255)));
        }
    }
}

}  // namespace

float StrokeCoverage(float distance, float width) {
    return std::clamp(width / 2 + 0.5f - distance, 0.f, 1.f);
}

std::vector<uint8_t> MakeLineMask(const std::vector<Vec2>& points, float width, int w, int h) {
    std::vector<uint8_t> mask(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), 0);
    if (mask.empty() || points.empty() || !(width > 0) || !std::isfinite(width)) return mask;
    if (points.size() == 1) CoverSegment(mask, w, h, points[0], points[0], width);
    for (size_t i = 0; i + 1 < points.size(); ++i) CoverSegment(mask, w, h, points[i], points[i + 1], width);
    return mask;
}

SDL_Surface* MakeLineSurface(const std::vector<Vec2>& points, float width, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const std::vector<uint8_t> mask = MakeLineMask(points, width, w, h);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        const uint8_t* m = mask.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) row[x] = (static_cast<uint32_t>(m[x]) << 24) | 0xffffff;
    }
    return s;
}

}  // namespace ov::render
