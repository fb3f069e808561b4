// Entry points of the SDL2 render backend: a renderer drawing into an offscreen
// surface (tests, headless host, screenshots) or into a window (desktop host),
// and the SDL_image PNG codec. Both renderers are the same drawing code with a
// different target. SDL types are forward-declared so callers need no SDL header.
#pragma once
#include <memory>

#include "platform/engine/graphics.h"

struct SDL_Window;

namespace ov::render {

// Software renderer into a w x h surface. Needs no display and no SDL video
// subsystem. Returns nullptr (with a logged reason) when the surface can not be made.
std::unique_ptr<ov::Renderer> CreateOffscreenRenderer(int width, int height);

// Renderer for an existing window (not owned): accelerated with vsync when the
// driver offers it, else software. Resize(w, h) sets the size the engine draws at;
// the frame is scaled into the window with bars where the ratios differ.
// Returns nullptr (with a logged reason) when SDL can make no renderer for it.
std::unique_ptr<ov::Renderer> CreateWindowRenderer(SDL_Window* window);

// Installs the SDL_image PNG codec as ov::Codec().
void InstallSdlCodec();

}  // namespace ov::render
