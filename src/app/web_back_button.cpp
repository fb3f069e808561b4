// The browser's back button (web/index.html keeps a history entry of its own
// while the app runs): it is the app's Escape where something takes Escape (an
// ad or the share sheet over the screen, a dialog's cancel, a panel's close,
// the screen's way back, which asks first where answers would be lost); where
// nothing would, the page lets the browser go back. Exported to the page as Module._ov_web_back.
#include <emscripten.h>

#include "keyboard_map.h"
#include "platform/engine/engine.h"
#include "platform/engine/overlay.h"

extern "C" EMSCRIPTEN_KEEPALIVE int ov_web_back() {
    const ov::KeyPress escape{ov::Key::Escape};
    if (!ov::Overlays::AnyVisible() && !ovelta::HasControlForKey(escape)) return 0;
    ov::Engine::Get().QueueKey(escape);   // pressed by the next frame, like a key
    return 1;
}
