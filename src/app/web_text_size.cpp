// The browser's own text size (web_text_size.js measures it) as the
// platform's text factor: the app draws its text at the larger of it and the
// student's "Yazı Boyutu".
#include <emscripten.h>

#include "platform/engine/engine.h"
#include "platform/engine/text_size.h"

extern "C" EMSCRIPTEN_KEEPALIVE void ov_web_text_factor(double factor) {
    ov::UsePlatformTextFactor(float(factor));
    ov::Engine::Get().RequestDraw();
}
