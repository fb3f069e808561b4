// The script driver's "ads" command.
#include "ads/ads_driver_commands.h"

#include <ostream>
#include <string>
#include <vector>

#include "platform/ads/network.h"
#include "platform/host/script_driver.h"

namespace ovelta {

namespace {
const std::string kForms = "ads fill on|off | ads latency S | ads close | ads shown | ads banner";
const std::string kUsage = "usage: " + kForms;

void runAds(const std::vector<std::string>& args, std::ostream& out) {
    ov::ads::Network& network = ov::ads::Network::Instance();
    const std::string& what = args[0];
    if (what == "fill" && args.size() == 2 && (args[1] == "on" || args[1] == "off")) {
        network.SetFill(args[1] == "on");
    } else if (what == "latency" && args.size() == 2) {
        // No longer than one wait, so a script always sees the load end.
        network.SetLatency(ov::DriverNumber(args[1], 0, ov::ScriptDriver::kMaxWaitSeconds, "ads latency S"));
    } else if (what == "close" && args.size() == 1) {
        if (!network.CloseShownAd()) throw ov::DriverError("ads close: no full-screen ad is on screen");
    } else if (what == "shown" && args.size() == 1) {
        out << network.ShownKind() << "\n" << std::flush;
    } else if (what == "banner" && args.size() == 1) {
        out << (network.BannerShown() ? "shown" : "none") << "\n" << std::flush;
    } else {
        throw ov::DriverError(kUsage);
    }
}
}  // namespace

void InstallAdsDriverCommands() {
    ov::ScriptDriver::AddCommand("ads", kForms, runAds, {.min = 1, .max = 2});
}

}  // namespace ovelta
