// SDL's pointer events as the engine's queued input, shared by the window hosts
// (desktop and browser): the left mouse button, motion, the wheel (in layout
// pixels under the pointer) and touches (fingers in display pixels).
#pragma once

union SDL_Event;
struct SDL_Window;

namespace ov {

class Engine;

// Queues the event on the engine when it is pointer input; false for any other event.
bool QueueSdlPointerEvent(Engine& engine, SDL_Window* window, const SDL_Event& event);

}  // namespace ov
