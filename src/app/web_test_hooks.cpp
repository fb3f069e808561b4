// What the page's browser tests ask the running app, by the headless driver's
// target names: where an object is on the canvas (CSS pixels, so a test taps
// there like a finger), whether it is shown, its label, the screen's name, and
// where the close button of a full-screen ad and the share sheet's picture
// button are, and the size its text is drawn at.
// Exported to the page as Module._ov_web_*; each answer lives until the next call.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/ads/network.h"
#include "platform/ads/network_overlay.h"
#include "platform/engine/engine.h"
#include "platform/host/driver_scene.h"
#include "platform/share/share.h"
#include "platform/share/share_sheet_overlay.h"

namespace {

std::string& Answer() {
    static std::string answer;
    return answer;
}

const char* Reply(std::string text) {
    Answer() = std::move(text);
    return Answer().c_str();
}

const char* CssRect(const ov::RectF& r) {
    double ratio = emscripten_get_device_pixel_ratio();
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f %.1f", r.x / ratio, r.y / ratio, r.w / ratio, r.h / ratio);
    return Reply(buf);
}

ov::GameObject* Find(const char* target) {
    std::string why;
    ov::GameObject* o = ov::ResolveTarget(target, why);
    if (!o) Reply("error: " + why);
    return o;
}

}  // namespace

extern "C" {

// "x y w h" of the object's rectangle in CSS pixels of the canvas, or "error: ...".
EMSCRIPTEN_KEEPALIVE const char* ov_web_locate(const char* target) {
    ov::GameObject* o = Find(target);
    if (!o) return Answer().c_str();
    return CssRect(ov::Engine::Get().PixelRect(*o));
}

// "x y w h" of the close button while a full-screen ad covers the screen, else "".
EMSCRIPTEN_KEEPALIVE const char* ov_web_ad_close() {
    if (!ov::ads::Network::Instance().View().fullScreen) return Reply("");
    const ov::Engine& engine = ov::Engine::Get();
    return CssRect(ov::ads::NetworkOverlay::CloseRect(engine.displayWidth(), engine.displayHeight()));
}

// "1" when the object is active in the hierarchy, "0" when not, or "error: ...".
EMSCRIPTEN_KEEPALIVE const char* ov_web_shown(const char* target) {
    try {
        return Reply(ov::DriverScene().Shown(target) ? "1" : "0");
    } catch (const ov::DriverError& e) {
        return Reply(std::string("error: ") + e.what());
    }
}

// The object's label as the driver's `text` query gives it, or "error: ...".
EMSCRIPTEN_KEEPALIVE const char* ov_web_text(const char* target) {
    try {
        return Reply(ov::DriverScene().Text(target));
    } catch (const ov::DriverError& e) {
        return Reply(std::string("error: ") + e.what());
    }
}

// "x y w h" of the share sheet's picture button while the sheet is open, else "".
EMSCRIPTEN_KEEPALIVE const char* ov_web_share_save() {
    if (!ov::ShareSheet::IsOpen()) return Reply("");
    const ov::Engine& engine = ov::Engine::Get();
    return CssRect(ov::share_sheet::ShareSheetOverlay::LayoutFor(engine.displayWidth(), engine.displayHeight())
                       .saveButton);
}

// The size (CSS pixels) the object's label is drawn at on the screen as it is
// now, "0" when it is not drawn, or "error: ...".
EMSCRIPTEN_KEEPALIVE const char* ov_web_drawn_text_size(const char* target) {
    std::string label;
    try {
        label = ov::DriverScene().Text(target);
    } catch (const ov::DriverError& e) {
        return Reply(std::string("error: ") + e.what());
    }
    for (const ov::DrawCommand& d : ov::Engine::Get().BuildDrawList())
        if (d.kind == ov::DrawCommand::Kind::Text && d.text == label)
            return Reply(std::to_string(d.style.size / emscripten_get_device_pixel_ratio()));
    return Reply("0");
}

EMSCRIPTEN_KEEPALIVE const char* ov_web_scene() {
    return Reply(ov::Engine::Get().activeSceneName());
}

}  // extern "C"
