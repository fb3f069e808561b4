// The headless host: the same engine and scene files as the window, with a
// virtual clock (frames of 1/60 s), an offscreen renderer, scripted input and
// recorded links, around the host session every host has (host_session.h). The script driver runs on it; it also answers the driver's
// queries on the loaded scenes (DriverScene), so C++ scene tests can use it
// directly. Faults in a request throw DriverError.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "driver_scene.h"
#include "host_hooks.h"
#include "host_session.h"
#include "platform/engine/engine.h"

namespace ov {

struct HostOptions {
    int width = 1080, height = 1920;
    std::string dataDir;        // empty: a fresh temporary folder, removed at exit
    std::string bankDir;        // empty: the app's own bank
    std::string assetsDir;      // empty: the built-in assets folder
    std::optional<uint64_t> seed;
    bool draw = true;           // attach an offscreen renderer
};

class HeadlessHost : public DriverScene {
public:
    explicit HeadlessHost(HostOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    static constexpr double kFrame = 1.0 / 60;

    // ---- actions
    void SetSize(int w, int h);
    void Seed(uint64_t seed);
    void Start();                                  // "GirisScene" and one frame
    void Load(const std::string& scene);           // at once, then one frame
    void Wait(double seconds);
    void Frames(int n);
    void TimeScale(float scale);
    void Tap(const std::string& target);           // the centre of a shown target
    void TapAt(float x, float y);
    void Touch(TouchPhase phase, float x, float y);
    // One finger from (x1, y1) to (x2, y2): began, `steps` moves a frame apart, ended.
    void Drag(float x1, float y1, float x2, float y2, int steps = 10);
    void Key(const std::string& name);             // as the window's keyboard, then one frame
    void Pause();
    void Resume();
    void Screenshot(const std::string& file);

    const std::string& dataDir() const { return session_->dataDir(); }
    Renderer* renderer() const { return renderer_.get(); }

private:
    void frame();
    HostOptions options_;
    std::optional<HostSession> session_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace ov
