// The script driver's "ads" command.
#include "ads/ads_driver_commands.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ads/network.h"
#include "platform/host/script_driver.h"

namespace ovelta {

namespace {
const std::string kForms = "ads fill on|off | ads latency S | ads close | ads shown | ads banner";
const std::string kUsage = "usage: " + kForms;

double seconds(const std::string& text) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size() && std::isfinite(v) && v >= 0) return v;
    } catch (const std::exception&) {
    }
    throw ov::DriverError("ads latency needs a number of seconds (0 or more), not '" + text + "'");
}

void runAds(const std::vector<std::string>& args, std::ostream& out) {
    ov::ads::Network& network = ov::ads::Network::Instance();
    if (args.empty()) throw ov::DriverError(kUsage);
    const std::string& what = args[0];
    if (what == "fill" && args.size() == 2 && (args[1] == "on" || args[1] == "off")) {
        network.SetFill(args[1] == "on");
    } else if (what == "latency" && args.size() == 2) {
        network.SetLatency(seconds(args[1]));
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
    ov::ScriptDriver::AddCommand("ads", kForms, runAds);
}

}  // namespace ovelta
