// Text forms of the network's value types and the ad unit ID format check.
#include "platform/ads/ad_types.h"

#include <cctype>

namespace ov::ads {

const char* FormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::RewardedInterstitial: return "Rewarded Interstitial";
        case AdFormat::AppOpen: return "App Open";
    }
    return "Unknown";
}

const char* FormatKind(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case AdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

static bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool IsValidAdUnitId(std::string_view unitId) {
    constexpr std::string_view prefix = "ca-app-pub-";
    if (unitId.size() != prefix.size() + 16 + 1 + 10) return false;
    if (unitId.substr(0, prefix.size()) != prefix) return false;
    std::string_view rest = unitId.substr(prefix.size());
    return AllDigits(rest.substr(0, 16)) && rest[16] == '/' && AllDigits(rest.substr(17));
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code_) + ", Message: " + message_ + ", Domain: " + domain_;
}

std::string LoadAdError::ToString() const {
    return AdError::ToString() + ", Ad unit: " + adUnitId_;
}

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request.keywords_ = keywords_;
    return request;
}

}  // namespace ov::ads
