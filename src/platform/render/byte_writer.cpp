// The byte writer's SDL_RWops callbacks over a vector and a write position.
#include "platform/render/byte_writer.h"

#include <cstring>

namespace ov::render {
namespace {

struct ByteWriterState {
    std::vector<uint8_t>* out;
    Sint64 position = 0;
};

ByteWriterState& StateOf(SDL_RWops* rw) { return *static_cast<ByteWriterState*>(rw->hidden.unknown.data1); }

Sint64 ByteWriterSize(SDL_RWops* rw) { return static_cast<Sint64>(StateOf(rw).out->size()); }

Sint64 ByteWriterSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    ByteWriterState& state = StateOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? state.position : ByteWriterSize(rw);
    if (base + offset < 0) return SDL_SetError("seek before the start");
    state.position = base + offset;
    return state.position;
}

size_t ByteWriterRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t ByteWriterWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    ByteWriterState& state = StateOf(rw);
    const size_t bytes = size * count;
    const size_t end = static_cast<size_t>(state.position) + bytes;
    if (end > state.out->size()) state.out->resize(end);
    if (bytes > 0) std::memcpy(state.out->data() + state.position, data, bytes);
    state.position = static_cast<Sint64>(end);
    return count;
}

int ByteWriterClose(SDL_RWops* rw) {
    delete &StateOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

SDL_RWops* OpenByteWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new ByteWriterState{&out};
    rw->size = ByteWriterSize;
    rw->seek = ByteWriterSeek;
    rw->read = ByteWriterRead;
    rw->write = ByteWriterWrite;
    rw->close = ByteWriterClose;
    return rw;
}

}  // namespace ov::render
