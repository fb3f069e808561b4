// What a host sets up that differs between apps (installed by the app before
// the host is made); every host calls the same hooks at the same moments.
#pragma once
#include <functional>
#include <string>

namespace ov {

struct HostHooks {
    // Called once the engine and platform layers exist, before any scene loads.
    std::function<void()> afterSetup;
    // Called before the host is torn down.
    std::function<void()> beforeTeardown;
    // Called after a frame that drew (what is shown changed); the browser host
    // calls it, for the page's mirror of the screen.
    std::function<void()> afterDrawnFrame;
    // A file was dropped onto the window (desktop): its path.
    std::function<void(const std::string&)> fileDropped;
};
HostHooks& Hooks();

}  // namespace ov
