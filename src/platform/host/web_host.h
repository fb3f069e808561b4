// The browser host (WebAssembly build): the app on a canvas that fills the page
// in portrait at the device's pixel ratio, frames on the browser's animation
// frame, touch and mouse through SDL, SDL_mixer sound (unlocked by the first
// touch or click), pause and resume when the page is hidden and shown,
// preferences on SQLite in the data folder the page keeps in IndexedDB, links,
// sharing and failures to open them through the page (web_host.js).
#pragma once

#include <functional>
#include <vector>

namespace ov {

// Sets the app up and hands the frame loop to the browser; returns at once
// (the page keeps running). `appSteps` are the app's own set-up, run first, each
// in a task of its own. The data folder must already hold what the page
// stored before (web_host.js mounts and reads it before main runs).
void RunWeb(std::vector<std::function<void()>> appSteps);

}  // namespace ov
