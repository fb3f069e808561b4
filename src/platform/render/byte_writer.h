// An SDL_RWops that writes into a byte vector, so SDL's writers (IMG_SavePNG_RW)
// can produce a file's bytes in memory. It is seekable: a write after a seek
// back overwrites, one past the end grows the vector. Reading gives nothing.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace ov::render {

// A writer into `out` (kept as it is; the first write at position 0 overwrites
// from its start), or nullptr with SDL_GetError() set. `out` must outlive it;
// SDL_RWclose frees it.
SDL_RWops* OpenByteWriter(std::vector<uint8_t>& out);

}  // namespace ov::render
