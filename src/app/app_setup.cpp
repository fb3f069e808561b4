// Host hooks and platform layers of the app.
#include "app_setup.h"

#include <iostream>

#include "components.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/host/headless_host.h"

namespace ovelta {

void InstallApp() {
    RegisterAppComponents();
    auto& hooks = ov::Hooks();
    hooks.afterSetup = [] {};
    hooks.eachFrame = [] {};
    hooks.beforeTeardown = [] {};
}

bool CheckBankAtStart(const std::string& bankDir) {
    (void)bankDir;
    return true;
}

}  // namespace ovelta
