// Host hooks and platform layers of the app.
#include "app_setup.h"

#include <iostream>

#include "ads/ad_network_link.h"
#include "ads/ads_driver_commands.h"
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
    (void)bankDir;
    return true;
}

}  // namespace ovelta
