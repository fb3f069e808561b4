// The SDK's global entry points: options, the request configuration, start-up,
// the ad inspector, and the hand-over of work from the network thread to the main
// loop. Completion callbacks arrive on the network thread.
#pragma once
#include <functional>
#include <optional>

#include "platform/ads/ad_types.h"

namespace ov::ads {

class MobileAds {
public:
    // The iOS option that pauses the app while a full-screen ad covers it: kept for
    // the configuration, without effect on this platform.
    static void SetiOSAppPauseOnBackground(bool pause);
    static bool iOSAppPauseOnBackground();
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    // Completes after the network's latency.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    // Shows the inspector; onClosed(nullopt) when the user closes it, or
    // onClosed(error) when it cannot open (before initialisation, or over a shown ad).
    static void OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed);
};

class MobileAdsEventExecutor {
public:
    // Runs action on the engine's main loop at the next frame.
    static void ExecuteInUpdate(std::function<void()> action);
};

}  // namespace ov::ads
