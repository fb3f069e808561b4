// Global SDK entry points, forwarded to the simulated network; the main-loop
// hand-over goes through the engine's hand-over queue.
#include "platform/ads/mobile_ads.h"

#include "platform/ads/network.h"
#include "platform/engine/hand_over.h"

namespace ov::ads {

// Forwards settings, start-up and the inspector to the one Network instance, while ExecuteInUpdate
// posts to the engine's queue instead. Start-up and inspector callbacks run as network tasks, so
// work that belongs on the main loop has to be passed on through ExecuteInUpdate.
void MobileAds::SetiOSAppPauseOnBackground(bool pause) { Network::Instance().SetAppPauseOnBackground(pause); }
bool MobileAds::iOSAppPauseOnBackground() { return Network::Instance().AppPauseOnBackground(); }

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    Network::Instance().SetRequestConfiguration(configuration);
}

RequestConfiguration MobileAds::GetRequestConfiguration() { return Network::Instance().GetRequestConfiguration(); }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    Network::Instance().Initialize(std::move(onComplete));
}

// Opens only once Initialize's delayed task has run; before that, onClosed receives a
// NotInitialized error.
void MobileAds::OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed) {
    Network::Instance().OpenInspector(std::move(onClosed));
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) { HandOver::Post(std::move(action)); }

}  // namespace ov::ads
