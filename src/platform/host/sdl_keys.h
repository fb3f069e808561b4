// The keys of an SDL keyboard event as the engine names them (key_events.h):
// digits of both rows and the keypad, A-E, arrows, pages, Home/End, Enter of
// both kinds, Escape, Tab with Shift, Space. Shared by the hosts with a keyboard.
#pragma once
#include <optional>

#include "platform/engine/key_events.h"

struct SDL_Keysym;

namespace ov {

std::optional<KeyPress> KeyFromSdl(const SDL_Keysym& key);

}  // namespace ov
