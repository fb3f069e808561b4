// Host hooks and platform layers of the app.
#include "app_setup.h"

#include <iostream>

#include "ads/ad_network_link.h"
#include "ads/ads_driver_commands.h"
#include "bank/bank_check.h"
#include "components.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/host/headless_host.h"
#include "platform/share/share.h"
#include "platform/toast/toast.h"

namespace ovelta {

void InstallApp() {
    RegisterAppComponents();
    auto& hooks = ov::Hooks();
    InstallAdsDriverCommands();
    ov::InstallShareDriverCommands();
    hooks.afterSetup = [] {
        AttachAdNetwork();
        ov::AttachShareSheet();
        ov::AttachToast();
    };
    hooks.eachFrame = [] {};
    hooks.beforeTeardown = [] {
        ov::DetachToast();
        ov::DetachShareSheet();
        DetachAdNetwork();
    };
}

bool CheckBankAtStart(const std::string& bankDir) {
    ov::bank::CheckOptions options;
    options.pictureRoots.push_back(ov::Resources::AssetRoot() + "/pictures");
    options.language = ov::bank::LanguageFromEnvironment();
    ov::bank::CheckReport report = ov::bank::CheckBank(bankDir, options);
    for (const auto& finding : report.findings) std::cerr << ov::bank::FormatFinding(finding) << "\n";
    if (report.HasErrors()) {
        std::cerr << "ovelta: "
                  << ov::bank::Say(options.language, ov::bank::Message::RefusedAtStart,
                                   {bankDir, std::to_string(report.Errors())})
                  << "\n";
        return false;
    }
    return true;
}

}  // namespace ovelta
