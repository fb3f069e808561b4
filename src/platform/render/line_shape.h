// Anti-aliased strokes of polylines with round joins and caps: how much of each
// pixel the stroke covers, from the distance of the pixel's centre to the
// nearest segment (a ramp one pixel wide across the edge), and the white
// surface whose alpha is that coverage.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/graphics.h"

struct SDL_Surface;

namespace ov::render {

// Coverage, 0 to 1, of a pixel whose centre lies `distance` pixels from the
// centre line of a stroke `width` pixels wide.
float StrokeCoverage(float distance, float width);

// Coverage of a w x h grid, row by row, 0..255, by the stroke of `points`
// (pixels from the grid's top-left corner; one point is a dot).
std::vector<uint8_t> MakeLineMask(const std::vector<Vec2>& points, float width, int w, int h);

// A w x h ARGB8888 surface: white, alpha = MakeLineMask.
SDL_Surface* MakeLineSurface(const std::vector<Vec2>& points, float width, int w, int h);

}  // namespace ov::render
