// Filling rectangles straight into an XRGB8888 surface (the offscreen target):
// opaque spans as stores, translucent spans blended in a loop the compiler
// vectorises, rounded corners through a coverage mask; blending a colour through
// a whole coverage mask (lines). SDL's own software
// blending of fills costs several times more per pixel.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace ov::render {

// Fills `rect` within `area` (rect already cut to the clip) with `color`, its
// corners rounded by `radius` using `cornerMask` (radius x radius coverage,
// 0..255, the top-left corner), which may be null when radius is 0. The surface
// must be locked.
void FillXrgbRect(SDL_Surface* s, const SDL_Rect& rect, const SDL_Rect& area, SDL_Color color, int radius,
                  const uint8_t* cornerMask);

// Blends `color` through `mask` (box.w x box.h coverage, 0..255, row by row)
// placed at `box`, within `area` (box already cut to the clip). The surface must
// be locked.
void BlendXrgbMask(SDL_Surface* s, const SDL_Rect& box, const SDL_Rect& area, SDL_Color color, const uint8_t* mask);

}  // namespace ov::render
