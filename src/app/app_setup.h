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
// InstallApp without registering the components (RegisterAppComponents), for a
// host that registers them in steps of its own first.
void InstallAppHooks();

// The bank folder check at start: false (with the messages on stderr) when the
// bank has errors; warnings are printed and the app runs. A refusal is also
// handed to the refused-bank screen (RefusedBankScene), which a window shows.
bool CheckBankAtStart(const std::string& bankDir);

// `--bank` naming a question file (Moodle XML, GIFT, Aiken, CSV): imported as
// the own bank of `dataDir` (screens/own_bank.h), which the app then runs on and
// keeps choosing at later starts. False (the import's messages on stderr, and
// handed to the refused-bank screen) when it could not be imported or its bank
// has errors; the import's lines are printed either way.
bool OpenSourceAtStart(const std::string& source, const std::string& dataDir);

// The scene a window opens with when the bank was refused.
inline constexpr const char* kRefusedBankScene = "RefusedBankScene";

}  // namespace ovelta
