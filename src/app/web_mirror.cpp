// The page's mirror of the screen (web_host.js's Module.ovelta.mirror): after
// every drawn frame the screen is described again and, when the description
// changed, handed to the page; the page presses a mirrored button through
// Module._ov_web_press(n), which presses the n-th button of the description
// last handed over, through the key path.
#include <emscripten.h>

#include <string>

#include "platform/host/host_hooks.h"
#include "screen_mirror.h"

namespace ovelta {
namespace {

struct Mirror {
    ScreenDescription shown;
    std::string json;
};

Mirror& State() {
    static Mirror mirror;
    return mirror;
}

void Follow() {
    Mirror& m = State();
    ScreenDescription now = DescribeScreen();
    std::string json = DescriptionJson(now);
    m.shown = std::move(now);
    if (json == m.json) return;
    m.json = std::move(json);
    EM_ASM({ if (Module.ovelta.mirror) Module.ovelta.mirror(UTF8ToString($0)); }, m.json.c_str());
}

}  // namespace

void InstallScreenMirror() {
    ov::Hooks().afterDrawnFrame = Follow;
}

}  // namespace ovelta

extern "C" EMSCRIPTEN_KEEPALIVE int ov_web_press(int n) {
    return ovelta::PressDescribed(ovelta::State().shown, n) ? 1 : 0;
}
