// ovelta in the browser: the page has no command line; the web host runs the
// app's shipped bank, or the bank a published site fetched into /bank (checked
// when it was published), and hands the frame loop to the page; shares go to
// the browser's share sheet first.
#include <emscripten.h>

#include <functional>
#include <vector>

#include "app_setup.h"
#include "components.h"
#include "platform/host/web_host.h"
#include "screen_mirror.h"
#include "platform/share/browser_share.h"
#include "screens/own_bank.h"

int main() {
    // Each component registry in a task of its own, then the rest of the set-up.
    std::vector<std::function<void()>> steps;
    for (auto registry : ovelta::AppComponentRegistries()) steps.emplace_back(registry);
    steps.emplace_back([] {
        ovelta::InstallAppHooks();
        // A published site names its bank (web/index.html's SITE): the main menu shows it.
        ovelta::own_bank::SetStartBankName(
            emscripten_run_script_string("(Module.ovelta && Module.ovelta.site && Module.ovelta.site.name) || ''"));
        ovelta::InstallScreenMirror();
        ov::ShareSheet::SetSystemSheet(ov::share_sheet::ShareInBrowser);
    });
    ov::RunWeb(std::move(steps));
    return 0;   // the page keeps running the start-up and then the frame loop
}
