// The headless host: engine set-up, a virtual clock and scripted input.
#include "headless_host.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>

#include "platform/engine/class_library.h"
#include "platform/engine/time.h"
#include "platform/render/render.h"

namespace ov {

// ---- host ---------------------------------------------------------------------------
HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
    Engine::Reset();
    try {
        session_.emplace(HostSessionOptions{.platform = "headless",
                                            .dataDir = options_.dataDir,
                                            .assetsDir = options_.assetsDir,
                                            .bankDir = options_.bankDir});
    } catch (const std::runtime_error& e) {
        throw DriverError(e.what());
    }
    if (options_.seed) EngineRandom::Seed(*options_.seed);
    Engine::Get().SetDisplaySize(options_.width, options_.height);
    if (options_.draw) {
        render::InstallSdlCodec();
        renderer_ = render::CreateOffscreenRenderer(options_.width, options_.height);
        Engine::Get().SetRenderer(renderer_.get());
    }
    Engine::Get().SetDrawEveryFrame(false);
    if (Hooks().afterSetup) Hooks().afterSetup();
}

HeadlessHost::~HeadlessHost() {
    if (Hooks().beforeTeardown) Hooks().beforeTeardown();
    Engine::Get().SetRenderer(nullptr);
    Engine::Reset();
    renderer_.reset();
    session_.reset();
}

void HeadlessHost::frame() {
    Engine::Get().RunFrame(kFrame);
}

void HeadlessHost::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) throw DriverError("size needs two positive numbers");
    Engine::Get().SetDisplaySize(w, h);
}
void HeadlessHost::Seed(uint64_t seed) {
    EngineRandom::Seed(seed);
}
void HeadlessHost::Start() {
    Load("GirisScene");
}
void HeadlessHost::Load(const std::string& scene) {
    if (!Engine::Get().LoadSceneNow(scene)) throw DriverError("scene '" + scene + "' could not be loaded");
    frame();
}
void HeadlessHost::Wait(double seconds) {
    if (seconds < 0 || !std::isfinite(seconds)) throw DriverError("wait needs a number of seconds");
    long long n = std::llround(seconds / kFrame);
    for (long long i = 0; i < n; ++i) frame();
}
void HeadlessHost::Frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}
void HeadlessHost::TimeScale(float scale) {
    Time::setTimeScale(scale);
}

void HeadlessHost::Tap(const std::string& target) {
    GameObject& o = Resolve(target);
    if (!o.activeInHierarchy()) throw DriverError(target + " is not shown");
    RectF r = Engine::Get().PixelRect(o);
    TapAt(r.x + r.w / 2, r.y + r.h / 2);
}
void HeadlessHost::TapAt(float x, float y) {
    Engine::Get().QueueMouse(true, x, y);
    Engine::Get().QueueMouse(false, x, y);
    frame();
}
void HeadlessHost::Touch(TouchPhase phase, float x, float y) {
    Engine::Get().QueueTouch(phase, x, y, 0);
    frame();
}
void HeadlessHost::Drag(float x1, float y1, float x2, float y2, int steps) {
    if (steps < 1) throw DriverError("a drag takes at least one step");
    Touch(TouchPhase::Began, x1, y1);
    for (int i = 1; i <= steps; ++i)
        Touch(TouchPhase::Moved, x1 + (x2 - x1) * float(i) / float(steps), y1 + (y2 - y1) * float(i) / float(steps));
    Touch(TouchPhase::Ended, x2, y2);
}

void HeadlessHost::Key(const std::string& name) {
    auto key = ParseKeyName(name);
    if (!key) throw DriverError("unknown key '" + name + "' (keys: 1-5, A-E, Left, Right, Up, Down, PageUp, "
                                "PageDown, Home, End, Enter, Escape, Tab, Space; Shift+ before any)");
    Engine::Get().QueueKey(*key);
    frame();
}

void HeadlessHost::Pause() {
    Engine::Get().Pause(true);
}
void HeadlessHost::Resume() {
    Engine::Get().Pause(false);
}

void HeadlessHost::Screenshot(const std::string& file) {
    if (!renderer_) throw DriverError("this host draws nothing (no renderer)");
    Engine::Get().Draw();
    const int w = Engine::Get().displayWidth(), h = Engine::Get().displayHeight();
    const double mib = double(w) * double(h) * 4 / (1 << 20);
    const std::string frame =
        std::to_string(w) + " x " + std::to_string(h) + " frame (" + std::to_string(std::llround(mib)) + " MiB)";
    RgbImage img;
    try {
        img = renderer_->ReadFrame();
    } catch (const std::bad_alloc&) {
        throw DriverError("out of memory: cannot allocate the " + frame + " to read");
    }
    // The renderer has no frame when its surface of the display's size could not be allocated.
    if (img.width <= 0 || img.height <= 0) throw DriverError("out of memory: cannot allocate the " + frame);
    std::vector<uint8_t> png;
    try {
        if (!Codec() || !Codec()->EncodePng(img, png)) throw DriverError("PNG encoding failed");
    } catch (const std::bad_alloc&) {
        throw DriverError("out of memory: cannot allocate the PNG of the " + frame);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out) throw DriverError("cannot write " + file);
}

}  // namespace ov
