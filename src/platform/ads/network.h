// The simulated ad network behind the SDK stand-in: ad records and their states,
// fill and latency, the one full-screen ad (or the ad inspector) on screen, the
// banner on screen, and the pump that delivers every callback.
//
// Threads. Each operation queues a task keyed on the network clock; one pump runs
// the tasks that are due, in due order (ties in queue order), never inside the
// call that queued them. State sits behind one mutex; tasks and callbacks always
// run with it released, so a callback may call back into the SDK (load, show,
// destroy) freely. Where the pump runs is the mode:
//   Threaded  on the network thread, never on the thread that made the call
//             (the default, as a phone's SDK does);
//   MainLoop  on the thread that calls Tick(), WaitDue() or WaitIdle(), which a
//             host calls from its frame: a page without threads (the browser).
// Both modes run the same tasks through the same pump, so a host that ticks each
// frame sees the same callbacks in the same frames.
//
// Time. Latency (load and initialise) is measured on the network clock: steady
// time by default, or the host's clock set with SetClock (a headless host's virtual
// clock, read from the network thread too, so it must be safe to read from any
// thread and must not call into the network). A host advances its clock, then calls
// Tick() to wake the network thread and WaitDue(timeout) to let every task due by
// the new time finish; actions those callbacks hand to the main loop then run in
// the same frame. So `wait 1.0` in a headless script completes a 1-second load in
// about a millisecond of real time, and the frame it lands in is deterministic.
// The reward timer of rewarded formats counts the real seconds the overlay is
// updated with (Overlay::Update), so a virtual clock drives it as well.
//
// Lifetime. Network::Instance() lives for the process. A host calls Attach() once
// the engine's overlay registry is up, and Detach() and Shutdown() before it exits.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/ad_types.h"

namespace ov::ads {

class Ad;
class NetworkOverlay;

enum class AdState { Created, Loading, Loaded, FailedToLoad, Showing, Shown, Destroyed };
// "created", "loading", "loaded", "failed to load", "showing", "shown", "destroyed".
const char* StateText(AdState state);

// One ad unit as the inspector lists it: the state of its latest ad handle.
struct AdUnitInfo {
    std::string unitId;
    AdFormat format = AdFormat::Banner;
    AdState state = AdState::Created;
    std::string detail;   // the last error message, or ""
};

// What a full-screen show reports back to its handle; run on the network thread.
// The hooks must not own the ad: the network keeps it alive while it is on screen
// and while its callbacks are pending.
struct ShowHooks {
    std::function<void()> shown;                  // opening / presented
    std::function<void(const AdError&)> failed;   // failed to show / to present
    std::function<void()> closed;                 // closed / dismissed
    std::function<void(const Reward&)> reward;    // rewarded formats only
};

// A copy of what the overlay draws.
struct NetworkView {
    bool banner = false;
    AdPosition bannerPosition = AdPosition::Bottom;
    AdSize bannerSize = AdSize::SmartBanner;
    std::string bannerUnit;
    bool fullScreen = false;   // a full-screen ad or the inspector covers the screen
    bool inspector = false;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    bool rewarded = false;
    double watched = 0;
    double rewardSeconds = 0;
    bool rewardEarned = false;
    Reward reward;
    std::vector<AdUnitInfo> units;
    RequestConfiguration configuration;
    bool initialized = false;
};

class Network {
public:
    static constexpr double kDefaultLatency = 1.0;
    static constexpr double kDefaultRewardSeconds = 5.0;
    static constexpr int kOverlayZOrder = 100;

    static Network& Instance();
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Engine wiring: registers / unregisters the overlay with ov::Overlays.
    void Attach();
    void Detach();
    NetworkOverlay& Overlay() { return *overlay_; }
    // Stops the network thread and drops pending tasks (the next call restarts it).
    void Shutdown();

    enum class Mode { Threaded, MainLoop };
    // Switching keeps the pending tasks; leaving Threaded stops the thread.
    void SetMode(Mode mode);
    Mode mode() const;

    // Time.
    void SetClock(std::function<double()> clock);   // empty: steady time
    double Now() const;
    // The host's clock advanced: wakes the network thread, or (MainLoop) runs the
    // tasks due by now on the caller.
    void Tick();
    // Waits (real seconds) until every task due by now has run. False on timeout.
    bool WaitDue(double timeoutSeconds);
    // Waits (real seconds) until no task is queued or running. False on timeout;
    // in MainLoop mode it runs what is due and answers at once.
    bool WaitIdle(double timeoutSeconds);
    // True inside the pump: on the network thread, or in a MainLoop pump's callback.
    bool OnNetworkThread() const;

    // Controls for tests and the script driver.
    void SetFill(bool fill);                   // off: every load fails with "No fill."
    void SetLatency(double seconds);           // load and initialise latency
    void SetRewardSeconds(double seconds);     // watching time that earns a reward
    bool Fill() const;
    double Latency() const;
    double RewardSeconds() const;
    bool CloseShownAd();                       // the user presses close; false: nothing shown
    std::string ShownKind() const;             // FormatKind of the shown ad, "inspector" or "none"
    bool BannerShown() const;
    bool Initialized() const;
    std::vector<AdUnitInfo> Units() const;
    // Forgets every ad, drops pending tasks, closes what is shown without callbacks,
    // and restores fill, latency, reward time, configuration and initialisation.
    void Reset();

    // The SDK side, used by MobileAds and the ad handles.
    uint64_t Register(AdFormat format, const std::string& unitId,
                      AdPosition position = AdPosition::Bottom, AdSize size = AdSize::SmartBanner);
    void Release(uint64_t id);                 // the handle is gone
    using LoadDone = std::function<void(const std::optional<LoadAdError>&)>;
    void Load(uint64_t id, std::shared_ptr<Ad> keep, const AdRequest& request, LoadDone done);
    bool IsLoaded(uint64_t id) const;
    void Show(uint64_t id, std::shared_ptr<Ad> keep, ShowHooks hooks);
    void Destroy(uint64_t id);
    void Initialize(std::function<void(const InitializationStatus&)> done);
    void OpenInspector(std::function<void(const std::optional<AdError>&)> closed);
    void SetRequestConfiguration(const RequestConfiguration& configuration);
    RequestConfiguration GetRequestConfiguration() const;
    void SetAppPauseOnBackground(bool pause);  // stored only: there is no iOS here
    bool AppPauseOnBackground() const;
    Reward RewardOf(AdFormat format) const;
    AdValue PaidValueOf(AdFormat format) const;

    // The overlay side.
    NetworkView View() const;
    void AdvanceWatch(double realDt);
    void ClickBanner();                        // opening then closed of the shown banner

private:
    Network();

    struct Record {
        uint64_t id = 0;
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        AdState state = AdState::Created;
        AdPosition position = AdPosition::Bottom;
        AdSize size = AdSize::SmartBanner;
        uint64_t loadSeq = 0;       // a newer load or a destroy drops older results
        uint64_t loadedOrder = 0;   // the banner loaded last is the one drawn
        std::weak_ptr<Ad> handle;
    };
    struct Shown {
        bool active = false;
        bool inspector = false;
        uint64_t id = 0;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        std::shared_ptr<Ad> keep;
        ShowHooks hooks;
        double watched = 0;
        bool earned = false;
        std::function<void(const std::optional<AdError>&)> inspectorClosed;
    };
    using Queue = std::map<std::pair<double, uint64_t>, std::function<void()>>;

    Record* FindLocked(uint64_t id);
    const Record* FindLocked(uint64_t id) const;
    void SetStateLocked(Record& record, AdState state, const std::string& detail = "");
    void EnqueueLocked(double delay, std::function<void()> task);
    double NowLocked() const;
    const Record* DrawnBannerLocked() const;
    void WorkerLoop();
    void Pump(std::unique_lock<std::mutex>& lock);
    void PumpHere();                           // MainLoop: the due tasks, on the caller
    void StopWorker();                         // joins the network thread, keeps the queue
    void EnsureWorkerLocked();                 // Threaded: starts the network thread

    mutable std::mutex mutex_;
    std::condition_variable workCv_;   // wakes the network thread
    std::condition_variable idleCv_;   // a task finished or the queue was dropped
    std::function<double()> clock_;
    Queue queue_;
    uint64_t taskSeq_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    Mode mode_ = Mode::Threaded;
    std::thread worker_;
    std::atomic<std::thread::id> workerId_{};

    std::vector<Record> records_;
    std::vector<AdUnitInfo> units_;
    uint64_t nextId_ = 1;
    uint64_t loadOrdinal_ = 0;
    Shown shown_;
    bool fill_ = true;
    double latency_ = kDefaultLatency;
    double rewardSeconds_ = kDefaultRewardSeconds;
    bool initialized_ = false;
    bool pauseOnBackground_ = false;
    RequestConfiguration configuration_;

    std::unique_ptr<NetworkOverlay> overlay_;
    bool attached_ = false;
};

}  // namespace ov::ads
