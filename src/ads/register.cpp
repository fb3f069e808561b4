// Registers the advertising components with reflection.
#include "ads/register.h"

#include "ads/ad_state_label.h"
#include "ads/google_admob_controller.h"
#include "ads/rewarded_ad_preload.h"
#include "platform/engine/reflection.h"

// Gives reflection three component classes, each under a string equal to its class name;
// RegisterAppComponents calls this along with the other folders' registries.
void RegisterAdsComponents() {
    ov::Reflection::Register<GoogleAdMobController>("GoogleAdMobController");
    ov::Reflection::Register<RewardedAdPreload>("RewardedAdPreload");
    ov::Reflection::Register<AdStateLabel>("AdStateLabel");
}
