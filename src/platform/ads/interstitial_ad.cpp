// Interstitial handles.
#include "platform/ads/interstitial_ad.h"

namespace ov::ads {

// Creates interstitials under shared ownership, since LoadAd and Show call shared_from_this on
// them.
std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

}  // namespace ov::ads
