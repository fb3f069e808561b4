// Wiring of the simulated ad network into a host.
#include "ads/ad_network_link.h"

#include <atomic>

#include "ads/google_admob_controller.h"
#include "platform/ads/network.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ovelta {

namespace {
// The engine's real time as the network thread reads it (the engine's own clock
// is main-loop state).
std::atomic<double> networkNow{0};
constexpr double kDueTimeoutSeconds = 2.0;
// A page without threads (the browser build) runs the network's due work on the
// main loop, from the same after-clock hook; everywhere else it has its thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr ov::ads::Network::Mode kMode = ov::ads::Network::Mode::MainLoop;
#else
constexpr ov::ads::Network::Mode kMode = ov::ads::Network::Mode::Threaded;
#endif
ov::Engine::HookId tickHook = 0;   // 0: not installed
}  // namespace

void AttachAdNetwork() {
    ov::ads::Network& network = ov::ads::Network::Instance();
    network.Reset();
    network.SetMode(kMode);
    networkNow = ov::Engine::Get().clock().realtime;
    network.SetClock([] { return networkNow.load(); });
    network.Attach();
    if (tickHook) ov::Engine::Get().RemoveAfterClockHook(tickHook);
    tickHook = ov::Engine::Get().AddAfterClockHook([] { TickAdNetwork(); });
}

void TickAdNetwork() {
    networkNow = ov::Engine::Get().clock().realtime;
    if (!ov::ads::Network::Instance().WaitDue(kDueTimeoutSeconds))
        ov::Log::Warning("ads/ad_network_link.cpp TickAdNetwork: the ad network did not finish its due work in time");
}

void DetachAdNetwork() {
    ov::Engine::Get().RemoveAfterClockHook(tickHook);
    tickHook = 0;
    GoogleAdMobController::instance.reset();
    ov::ads::Network& network = ov::ads::Network::Instance();
    network.Reset();
    network.Detach();
    network.Shutdown();
    network.SetClock({});
}

}  // namespace ovelta
