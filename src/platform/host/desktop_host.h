// The desktop host: a portrait SDL window showing the app's display scaled to fit
// (pillarboxed to portrait when the window is too wide), mouse, wheel and touch
// input, SDL_mixer sound, links opened with the system, frames paced by vsync.
#pragma once
#include <optional>
#include <string>

namespace ov {

struct DesktopOptions {
    std::optional<std::pair<int, int>> size;   // the display the app sees; none: follow the window
    std::string dataDir;                        // empty: the user's XDG data folder
    std::string bankDir;
    double quitAfter = 0;                       // seconds; 0: run until closed (tests)
    std::string screenshotAtExit;               // PNG of the last frame (tests)
    std::string startScene = "GirisScene";      // the first screen
};

// The user's data folder when none is given: $XDG_DATA_HOME/ovelta, else ~/.local/share/ovelta.
std::string DefaultDesktopDataDir();

// Runs the app until the window closes or the app quits; returns the exit status.
int RunDesktop(const DesktopOptions& options);

}  // namespace ov
