// The headless host: the same engine and scene files as the window, with a
// virtual clock (frames of 1/60 s), an offscreen renderer, scripted input and
// recorded links. Everything the script driver does goes through this class, so
// C++ scene tests can use it directly. Faults in a request throw DriverError.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace ov {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HostOptions {
    int width = 1080, height = 1920;
    std::string dataDir;        // empty: a fresh temporary folder, removed at exit
    std::string bankDir;        // empty: the app's own bank
    std::string assetsDir;      // empty: the built-in assets folder
    std::optional<uint64_t> seed;
    bool draw = true;           // attach an offscreen renderer
};

// Things a host sets up that differ between hosts (installed by the app).
struct HostHooks {
    // Called once the engine and platform layers exist, before any scene loads.
    std::function<void()> afterSetup;
    // Called after every frame's clock advance (the ad network's timed queue).
    std::function<void()> eachFrame;
    // Called before the host is torn down.
    std::function<void()> beforeTeardown;
};
HostHooks& Hooks();

class HeadlessHost {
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
    void Tap(const std::string& target);
    void TapAt(float x, float y);
    void Touch(TouchPhase phase, float x, float y);
    void Call(const std::string& classOp, const std::optional<std::string>& arg);
    void Pause();
    void Resume();
    void Screenshot(const std::string& file);

    // ---- queries
    GameObject& Resolve(const std::string& target);
    std::string Scene() const;
    std::string Text(const std::string& target);
    bool Shown(const std::string& target);
    std::string ColorOf(const std::string& target);
    bool Interactable(const std::string& target);
    bool Enabled(const std::string& target);
    std::string SizeOf(const std::string& target);
    std::string PositionOf(const std::string& target);
    std::string SpriteOf(const std::string& target);
    int Children(const std::string& target);
    std::string Field(const std::string& classField);
    std::string Dump(const std::string& target);

    // The live component of a class: its registered instance, else the first in
    // the loaded scenes; nullptr when none.
    std::shared_ptr<Component> LiveComponent(const std::string& className);

    const std::string& dataDir() const { return dataDir_; }
    Renderer* renderer() const { return renderer_.get(); }

private:
    void frame();
    HostOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Renderer> renderer_;
};

// Finds a loaded component's object by a driver target (shared with the desktop
// test hooks): "Class.field", "Class.field[i]", "Class.field/Child", "/Root/Child".
GameObject* ResolveTarget(const std::string& target, std::string& why);

}  // namespace ov
