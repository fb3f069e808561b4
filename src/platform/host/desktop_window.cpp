// The desktop window's placement, creation and display size.
#include "desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/engine/json_file.h"
#include "platform/engine/log.h"
#include "window_shape.h"

#if OVELTA_X11_TITLE
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace {
constexpr const char* kWindowTitle = "Ovelta — Temel Matematik";
}  // namespace

namespace ov {

namespace {
constexpr int kMaxWindowH = 960;
constexpr int kTitleBarAllowance = 40;   // decorations are unknown before the window maps
constexpr float kNoVariantRatio = 1.165f; // rounds to 1.17: no screen variant exists

SDL_Rect usableBounds(int display) {
    SDL_Rect r{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) SDL_GetDisplayBounds(display, &r);
    return r;
}

bool fitsSomeScreen(const WindowPlacement& p) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); i++) {
        SDL_Rect r = usableBounds(i);
        if (p.x >= r.x && p.y >= r.y && p.x + p.w <= r.x + r.w && p.y + p.h <= r.y + r.h) return true;
    }
    return false;
}

std::optional<WindowPlacement> readSaved(const std::string& file) {
    std::ifstream probe(file);
    if (!probe) return std::nullopt;   // never saved: not worth a warning
    nlohmann::json j;
    std::string reason;
    if (!ReadJsonObjectFile(file, j, reason)) {
        Log::Warning("desktop: " + file + ": " + reason + "; the window opens at its default place");
        return std::nullopt;
    }
    try {
        WindowPlacement p{j.at("x").get<int>(), j.at("y").get<int>(), j.at("w").get<int>(), j.at("h").get<int>(),
                          j.value("maximized", false)};
        if (p.w < 200 || p.h < 300) return std::nullopt;
        return p;
    } catch (const std::exception& e) {
        Log::Warning("desktop: " + file + ": " + e.what() + "; the window opens at its default place");
        return std::nullopt;
    }
}
}  // namespace

WindowPlacement InitialPlacement(const std::optional<std::pair<int, int>>& displaySize,
                                 const std::string& savedFile) {
    if (!displaySize) {
        if (auto saved = readSaved(savedFile); saved && fitsSomeScreen(*saved)) return *saved;
    }
    SDL_Rect r = usableBounds(0);
    int maxH = std::min(kMaxWindowH, r.h - kTitleBarAllowance);
    int maxW = r.w - 16;
    float shapeW = displaySize ? float(displaySize->first) : 9.0f;
    float shapeH = displaySize ? float(displaySize->second) : 16.0f;
    float scale = std::min({float(maxH) / shapeH, float(maxW) / shapeW,
                            displaySize ? 0.5f : 1e9f});   // an explicit display shows at most at half size
    WindowPlacement p;
    p.w = std::max(200, int(std::lround(shapeW * scale)));
    p.h = std::max(300, int(std::lround(shapeH * scale)));
    p.x = r.x + (r.w - p.w) / 2;
    p.y = r.y + kTitleBarAllowance + (r.h - kTitleBarAllowance - p.h) / 2;
    return p;
}

bool OnScreenFit::Step(SDL_Window* window, double now) {
    if (done_) return true;
    if (now - lastStep_ < 0.2) return false;   // let the window manager's answer arrive
    lastStep_ = now;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0)
        return false;
    done_ = true;
    SDL_Rect r = usableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)));
    int x, y, w, h;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // Window managers differ in whether SDL's position is the client's or the
    // frame's corner; a window that leaves room for its frame twice, centred,
    // is whole on screen either way.
    const int roomW = r.w - 2 * (left + right), roomH = r.h - 2 * (top + bottom);
    bool fits = x >= r.x + left && y >= r.y + top && x + w + left + right <= r.x + r.w &&
                y + h + top + bottom <= r.y + r.h;
    if (fits) return true;
    if (h > roomH || w > roomW) {   // the tallest of its shape that fits
        float scale = std::min(float(roomH) / h, float(roomW) / w);
        w = int(w * scale);
        h = int(h * scale);
        SDL_SetWindowSize(window, w, h);
    }
    SDL_SetWindowPosition(window, r.x + (r.w - w) / 2, r.y + (r.h - h) / 2);
    return true;
}

void SavePlacement(SDL_Window* window, const std::string& savedFile) {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
    WindowPlacement p;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) {
        // Maximised: the restored place stays what it was, with the mark.
        p = readSaved(savedFile).value_or(WindowPlacement{});
        p.maximized = true;
    } else {
        SDL_GetWindowPosition(window, &p.x, &p.y);
        SDL_GetWindowSize(window, &p.w, &p.h);
    }
    std::ofstream out(savedFile, std::ios::trunc);
    out << nlohmann::json{{"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}, {"maximized", p.maximized}}.dump() << "\n";
    if (!out) Log::Warning("desktop: cannot write " + savedFile + "; the window's place is not remembered");
}

SDL_Window* CreateAppWindow(const WindowPlacement& p) {
    // The window surface without SDL's GL "framebuffer acceleration": no GL
    // context to start (the user may still choose a driver with SDL_RENDER_DRIVER).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, p.x, p.y, p.w, p.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Warning(std::string("desktop: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kMinimumWindowWidth, kMinimumWindowHeight);
    SetUtf8Title(window, kWindowTitle);
    return window;
}

// SDL 2.26 on X11 converts the title to Latin-1 first and, for a letter Latin-1
// lacks (the dash), sets no title at all; in the "C" character type it sends
// the UTF-8 bytes as Latin-1. X11's own call sets WM_NAME in the locale's
// encoding and _NET_WM_NAME as UTF-8.
void SetUtf8Title(SDL_Window* window, const char* title) {
#if OVELTA_X11_TITLE
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XTextProperty name;
    char* list[] = {const_cast<char*>(title)};
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &name) == Success) {
        XSetWMName(display, info.info.x11.window, &name);
        XFree(name.value);
    }
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, info.info.x11.window, netName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), int(std::strlen(title)));
    XFlush(display);
#else
    (void)window;
    (void)title;
#endif
}

void UseUtf8CharacterType() {
    const char* set = std::setlocale(LC_CTYPE, "");
    auto utf8 = [](const char* name) {
        std::string n = name ? name : "";
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return n.find("utf-8") != std::string::npos || n.find("utf8") != std::string::npos;
    };
    if (utf8(set)) return;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name)) return;
    Log::Warning("desktop: no UTF-8 character type (locale); the window title may show wrong letters");
}

std::pair<int, int> DisplayForWindow(int w, int h) {
    h = std::max(h, 100);
    w = PillarboxedWidth(std::max(w, 60), h);
    return {w * 2, h * 2};
}

std::pair<int, int> DisplayForExplicitSize(int w, int h) {
    if (h > 0 && float(w) / float(h) >= kNoVariantRatio) w = PillarboxedWidth(w, h);
    return {w, h};
}

void ToggleFullScreen(SDL_Window* window) {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace ov
