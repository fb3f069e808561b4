// The build's ad values in assets/config/ads.json and the unit ID format they follow.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "platform/ads/ad_types.h"

namespace ov::ads {
namespace {

// Only the first row is valid: the prefix, 16 digits, a slash and 10 digits. Each later row breaks
// that shape once, down to a doubled letter in the prefix, and the last is empty.
TEST(AdUnitId, FollowsTheNetworksFormat) {
    const struct { const char* id; bool valid; } cases[] = {
        {"ca-app-pub-4829163057219846/7310582946", true},
        {"ca-app-pub-482916305721984/7310582946", false},    // 15 digits
        {"ca-app-pub-4829163057219846/731058294", false},    // 9 digits
        {"ca-app-pub-4829163057219846-7310582946", false},
        {"ca-app-pub-48291630572198x6/7310582946", false},
        {"ca-app-pubb4829163057219846/7310582946", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidAdUnitId(c.id), c.valid) << c.id;
}

TEST(AdsConfig, HoldsEveryValueTheControllerReads) {
    std::ifstream file(std::string(OVELTA_DEFAULT_ASSETS) + "/config/ads.json");
    // Stops here when the file cannot be opened; otherwise the parse below would throw on an empty
    // stream and hide the cause.
    ASSERT_TRUE(file) << "assets/config/ads.json is missing";
    nlohmann::json json = nlohmann::json::parse(file);
    const nlohmann::json& ads = json.at("ads");
    std::vector<std::string> units;
    for (const char* key : {"bannerID", "interID", "rewardedID", "rewardedInterstitialID", "appOpenID"}) {
        // Asserted before the read so that a missing key is reported by name instead of as an
        // exception from at().
        ASSERT_TRUE(ads.contains(key)) << key;
        std::string unit = ads.at(key).get<std::string>();
        EXPECT_TRUE(IsValidAdUnitId(unit)) << key << ": " << unit;
        units.push_back(unit);
    }
    // std::unique compares neighbours only, so equal IDs must first be sorted together; one
    // repeated ID would make it return end() - 1.
    std::sort(units.begin(), units.end());
    EXPECT_EQ(std::unique(units.begin(), units.end()), units.end()) << "every format has its own unit";
    std::regex uuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    // The whole value must match: upper-case hex digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(std::regex_match(ads.at("testDeviceID").get<std::string>(), uuid));
    EXPECT_FALSE(ads.at("keyword").get<std::string>().empty());
}

}  // namespace
}  // namespace ov::ads
