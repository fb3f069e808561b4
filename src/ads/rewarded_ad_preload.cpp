// RewardedAdPreload: the rewarded ad request at screen start.
#include "ads/rewarded_ad_preload.h"

#include "ads/google_admob_controller.h"
#include "platform/engine/log.h"

// Passes the request to the controller in GoogleAdMobController::instance; while that is null it
// logs a warning and returns, so the screen still starts without a rewarded ad.
void RewardedAdPreload::Start() {
    if (!GoogleAdMobController::instance) {
        ov::Log::Warning("ads/rewarded_ad_preload.cpp Start: no GoogleAdMobController has woken; "
                         "put one on this screen to offer a rewarded ad");
        return;
    }
    GoogleAdMobController::instance->RequestRewardedAdIfNone();
}

void RewardedAdPreload::Describe(ov::ClassBuilder<RewardedAdPreload>& c) {
    (void)c;
}
