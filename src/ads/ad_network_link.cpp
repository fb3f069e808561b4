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
}  // namespace

void AttachAdNetwork() {
    ov::ads::Network& network = ov::ads::Network::Instance();
    network.Reset();
    networkNow = ov::Engine::Get().clock.realtime;
    network.SetClock([] { return networkNow.load(); });
    network.Attach();
    ov::Engine::Get().afterClockAdvance = [] { TickAdNetwork(); };
}

void TickAdNetwork() {
    networkNow = ov::Engine::Get().clock.realtime;
    if (!ov::ads::Network::Instance().WaitDue(kDueTimeoutSeconds))
        ov::Log::Warning("ads/ad_network_link.cpp TickAdNetwork: the ad network did not finish its due work in time");
}

void DetachAdNetwork() {
    ov::Engine::Get().afterClockAdvance = nullptr;
    GoogleAdMobController::instance.reset();
    ov::ads::Network& network = ov::ads::Network::Instance();
    network.Reset();
    network.Detach();
    network.Shutdown();
    network.SetClock({});
}

}  // namespace ovelta
