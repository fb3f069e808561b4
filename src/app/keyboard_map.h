// The app's key map: which control a key presses on the screen shown. Each key
// lists the controls it may mean, by object name, most specific first; the
// first of them that a tap could reach (shown, enabled, not under a dialog) is
// pressed. So Escape closes the top dialog or panel (its cancel control is the
// only one reachable), else takes the screen's way back (which asks first where
// leaving would lose answers); Enter presses the dialog's default answer (the
// one that keeps the student's work) or the screen's primary control (in the
// exam the next question, never the finish); Space the dialog's default; 1-5
// and A-E choose the first to fifth option as shown, from the top; S opens the
// worked solution where a "Çözüm" control shows (Escape closes it); Left/Right
// and Page Up/Down move between exam questions. Keys that name no control here
// fall through to the focus walk and the scroll views (statistics lists).
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/key_events.h"

namespace ovelta {

// Presses the control `key` means on the loaded screens; false when none.
bool PressControlForKey(ov::KeyPress key);
// Whether `key` means a control on the loaded screens now (nothing is pressed).
bool HasControlForKey(ov::KeyPress key);

// The object names the map presses, each with the name of the object it waits
// for ("" when none): the options and every key's controls, for a test that
// holds them to the app's scenes.
std::vector<std::pair<std::string_view, std::string_view>> KeyMapObjectNames();

// Installs the map in the engine (once the engine exists).
void InstallKeyboardMap();

}  // namespace ovelta
