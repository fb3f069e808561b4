// The common base of every ad handle: its ad unit, its format, and its record in
// the network. Handles are shared: the app holds one, and the network holds one
// while a load or a callback for the ad is pending or while the ad is on screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/ad_types.h"

namespace ov::ads {

class Network;

class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad();   // a handle dropped without Destroy leaves the screen too
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    const std::string& GetAdUnitId() const { return unitId_; }
    AdFormat Format() const { return format_; }

protected:
    Ad(AdFormat format, std::string unitId, AdPosition position = AdPosition::Bottom,
       AdSize size = AdSize::SmartBanner);
    uint64_t RecordId() const { return id_; }
    // The user tapped the ad on screen (banners); runs on the network thread.
    virtual void DeliverClick() {}

private:
    friend class Network;
    AdFormat format_;
    std::string unitId_;
    uint64_t id_;
};

}  // namespace ov::ads
