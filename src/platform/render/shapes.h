// Anti-aliased rounded corners: the coverage of a corner pixel, a white disc
// (its quarters are the corners of filled rounded rectangles) and a corner mask
// applied to a picture's pixels.
#pragma once
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace ov::render {

// Share of pixel (x, y) of the top-left r x r corner square that lies inside the
// quarter circle of radius r, from 0 to 1 (4 x 4 samples).
float CornerCoverage(int radius, int x, int y);

// Coverage of the top-left r x r corner square, row by row, 0..255.
std::vector<uint8_t> MakeCornerMask(int radius);

// A 2r x 2r ARGB8888 surface: white, alpha = coverage of a disc of radius r.
SDL_Surface* MakeDiscSurface(int radius);

// Multiplies the alpha of the four r x r corners of an ARGB8888 surface by the
// corner coverage, rounding them off.
void RoundSurfaceCorners(SDL_Surface* argb, int radius);

}  // namespace ov::render
