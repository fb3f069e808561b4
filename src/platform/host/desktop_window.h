// The desktop window: where it opens and how big, what the app's display is for
// a given window, and the placement remembered between runs.
//
// The first window is portrait (9:16) and the tallest that fits the usable area
// of the screen it opens on (at most 540 x 960 points); a placement the user gave
// it (moved, resized) is kept in window.json in the data folder and used next
// time when it still fits a screen. The window is created hidden with SDL's
// software renderer on its own surface (no GL context: the first frame shows in
// about half the time, and the engine draws only changed frames anyway); it is
// shown once its first frame is drawn, so the user never sees it blank.
#pragma once
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;

namespace ov {

struct WindowPlacement {
    int x = 0, y = 0, w = 540, h = 960;   // the window as restored
    bool maximized = false;               // it was maximised when the app closed
};

// Where the first window opens: the saved placement when it fits a screen, else
// portrait and centred in the usable area of the primary screen. An explicit
// display size is shown scaled down to fit, its own shape kept.
WindowPlacement InitialPlacement(const std::optional<std::pair<int, int>>& displaySize,
                                 const std::string& savedFile);
void SavePlacement(SDL_Window* window, const std::string& savedFile);
// Once the window manager's frame is known: moves the window, and shrinks it
// keeping its shape, so that it and its title bar are on its screen. Step runs
// once a frame after the window is shown until it answers true.
class OnScreenFit {
public:
    bool Step(SDL_Window* window, double now);   // now: seconds since start

private:
    bool done_ = false;
    double lastStep_ = 0;
};

// The smallest window (points) at which every screen stays readable: the
// smallest text (36 layout units) at 12 points or more.
inline constexpr int kMinimumWindowWidth = 360, kMinimumWindowHeight = 640;

// Creates the window hidden, resizable, high-DPI aware, no smaller than the
// minimum; nullptr with a log line.
SDL_Window* CreateAppWindow(const WindowPlacement& placement);

// Sets the window's title as UTF-8 where SDL would drop or garble it (X11).
void SetUtf8Title(SDL_Window* window, const char* title);

// A UTF-8 character type for the C library (the user's, else C.UTF-8), which
// the window system needs to take the title as UTF-8.
void UseUtf8CharacterType();

// The display the app sees for a window of w x h points (drawn at twice the
// points), or for an explicit --size: kept when a screen variant exists for its
// shape, else narrowed to the widest variant (3:4) and pillarboxed the way a
// resized window is, so no window size is stuck on the entry screen.
std::pair<int, int> DisplayForWindow(int w, int h);
std::pair<int, int> DisplayForExplicitSize(int w, int h);

// F11: full screen on the window's display and back.
void ToggleFullScreen(SDL_Window* window);

}  // namespace ov
