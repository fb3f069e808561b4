// The script driver's "ads" command for the simulated ad network:
//   ads fill on|off     loads succeed / fail with no fill
//   ads latency S       load and initialise latency in seconds
//   ads close           the user closes the full-screen ad on screen
//   ads shown           prints the kind of full-screen ad on screen, or none
//   ads banner          prints shown or none
#pragma once

namespace ovelta {

// Adds the command through ov::ScriptDriver::AddCommand; call before a driver is made.
void InstallAdsDriverCommands();

}  // namespace ovelta
