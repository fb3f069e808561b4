// What both hosts do to turn the engine into Ovelta: register the components,
// read the desktop program map from the data folder, attach the platform layers
// (ad network, share sheet, toast) and, headless, the driver commands those
// layers add.
#pragma once
#include <string>

namespace ovelta {

// The desktop program map in the data folder (see platform/android/desktop_apps.h).
inline constexpr const char* kDesktopAppsFile = "apps.json";

// Call once per process before a host is made; installs the host hooks.
void InstallApp();

// The bank folder check at start: false (with the messages on stderr) when the
// bank has errors; warnings are printed and the app runs. A refusal is also
// handed to the refused-bank screen (RefusedBankScene), which a window shows.
bool CheckBankAtStart(const std::string& bankDir);

// The scene a window opens with when the bank was refused.
inline constexpr const char* kRefusedBankScene = "RefusedBankScene";

}  // namespace ovelta
