// Value types of the simulated ad network's public surface: ad formats, errors,
// requests, the request configuration, rewards, paid values, event arguments, and
// the thread-safe event slot the ad handles expose.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ov::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// "Banner", "Interstitial", "Rewarded", "Rewarded Interstitial", "App Open".
const char* FormatTitle(AdFormat format);
// "banner", "interstitial", "rewarded", "rewarded_interstitial", "app_open".
const char* FormatKind(AdFormat format);

// The network's ad unit ID: "ca-app-pub-" + 16 digits + "/" + 10 digits.
bool IsValidAdUnitId(std::string_view unitId);

enum class AdSize { SmartBanner, Banner };         // SmartBanner: full display width
enum class AdPosition { Bottom, Top };
enum class ScreenOrientation { Portrait, Landscape };

// Error codes of the network's own domain.
namespace ErrorCode {
    inline constexpr int Internal = 0;
    inline constexpr int InvalidRequest = 1;
    inline constexpr int NoFill = 3;
    inline constexpr int NotReady = 4;
    inline constexpr int AlreadyShowing = 5;
    inline constexpr int NotInitialized = 6;
}
inline constexpr const char* kErrorDomain = "ov.ads";

class AdError {
public:
    AdError(int code, std::string message, std::string domain = kErrorDomain)
        : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}
    virtual ~AdError() = default;
    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }
    // "Code: 3, Message: No fill., Domain: ov.ads"
    virtual std::string ToString() const;
private:
    int code_;
    std::string message_;
    std::string domain_;
};

// A failed load. Its text form names the ad unit the request was for.
class LoadAdError : public AdError {
public:
    LoadAdError(int code, std::string message, std::string adUnitId)
        : AdError(code, std::move(message)), adUnitId_(std::move(adUnitId)) {}
    const std::string& GetAdUnitId() const { return adUnitId_; }
    // "Code: 3, Message: No fill., Domain: ov.ads, Ad unit: ca-app-pub-…"
    std::string ToString() const override;
private:
    std::string adUnitId_;
};

// One ad request. Built fresh for every load.
class AdRequest {
public:
    class Builder {
    public:
        Builder& AddKeyword(std::string keyword);
        AdRequest Build() const;
    private:
        std::vector<std::string> keywords_;
    };
    const std::vector<std::string>& Keywords() const { return keywords_; }
private:
    std::vector<std::string> keywords_;
};

struct RequestConfiguration {
    static constexpr int kTagUnspecified = -1;
    static constexpr int kTagFalse = 0;
    static constexpr int kTagTrue = 1;
    int tagForChildDirectedTreatment = kTagUnspecified;
    std::vector<std::string> testDeviceIds;
};

// The network's name for the emulator in a test-device list.
inline constexpr const char* kSimulatorDeviceId = "SIMULATOR";

struct Reward {
    std::string type;
    double amount = 0;
};

// A paid event's value: micros of the currency (1 000 000 micros = 1 unit).
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    std::string currencyCode;
    int64_t valueMicros = 0;
    Precision precision = Precision::Unknown;
};

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// What Initialize reports: the state of each mediation adapter (here the one
// simulated network).
struct InitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapters;
};

// Arguments of the (sender, args) events of banners, interstitials and rewarded ads.
struct AdEventArgs {};
struct AdFailedToLoadEventArgs {
    LoadAdError loadAdError;
};
struct AdErrorEventArgs {
    AdError adError;
};

class Ad;

// An event slot of an ad handle: one handler, replaced by assignment, callable
// from the network thread while the app assigns it on the main loop. The handler
// is copied under the slot's lock and run outside it.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;
    AdEvent& operator=(Handler handler) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
        return *this;
    }
    explicit operator bool() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(handler_);
    }
    void Invoke(Args... args) const {
        Handler copy;
        {
            std::lock_guard lock(mutex_);
            copy = handler_;
        }
        if (copy) copy(args...);
    }
private:
    mutable std::mutex mutex_;
    Handler handler_;
};

using AdSender = const Ad*;

}  // namespace ov::ads
