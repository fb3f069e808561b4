// The ads SDK stand-in in one include: global entry points, every ad format, and
// the simulated network behind them (controls for tests and the script driver).
#pragma once
#include "platform/ads/app_open_ad.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/network.h"
#include "platform/ads/network_overlay.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/ads/rewarded_interstitial_ad.h"
