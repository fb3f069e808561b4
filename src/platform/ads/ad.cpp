// Registration of an ad handle with the network for the handle's lifetime.
#include "platform/ads/ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

Ad::Ad(AdFormat format, std::string unitId, AdPosition position, AdSize size)
    : format_(format), unitId_(std::move(unitId)),
      id_(Network::Instance().Register(format_, unitId_, position, size)) {}

Ad::~Ad() { Network::Instance().Release(id_); }

}  // namespace ov::ads
