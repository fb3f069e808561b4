// ovelta in the browser: the page has no command line; the web host runs the
// app's shipped bank, or the bank a published site fetched into /bank (checked
// when it was published), and hands the frame loop to the page; shares go to
// the browser's share sheet first.
#include "app_setup.h"
#include "platform/host/web_host.h"
#include "screen_mirror.h"
#include "platform/share/browser_share.h"

int main() {
    ovelta::InstallApp();
    ovelta::InstallScreenMirror();
    ov::ShareSheet::SetSystemSheet(ov::share_sheet::ShareInBrowser);
    ov::RunWeb();
    return 0;   // the page keeps running the frame loop
}
