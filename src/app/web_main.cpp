// ovelta in the browser: the page has no command line; the web host runs the
// app's shipped bank and hands the frame loop to the page.
#include "app_setup.h"
#include "platform/host/web_host.h"

int main() {
    ovelta::InstallApp();
    ov::RunWeb();
    return 0;   // the page keeps running the frame loop
}
