// SDL's input events as the engine's queued input, shared by the window hosts
// (desktop and browser): the left mouse button, motion, the wheel (in layout
// pixels under the pointer), touches (fingers in display pixels) and the keys
// the engine names (digits of both rows and the keypad, A-E, arrows, pages,
// Home/End, both Enters, Escape, Tab with Shift, Space).
#pragma once
#include <optional>

#include "platform/engine/key_events.h"

union SDL_Event;
struct SDL_Keysym;
struct SDL_Window;

namespace ov {

class Engine;

// Queues the event on the engine when it is pointer or key input; false for any other event.
bool QueueSdlInputEvent(Engine& engine, SDL_Window* window, const SDL_Event& event);
std::optional<KeyPress> KeyFromSdl(const SDL_Keysym& key);

}  // namespace ov
