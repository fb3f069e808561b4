// The app's key map: which control a key presses on the screen shown. Each key
// lists the controls it may mean, by object name, most specific first; the
// first of them that a tap could reach (shown, enabled, not under a dialog) is
// pressed. So Escape closes the top dialog or panel (its cancel control is the
// only one reachable), else takes the screen's way back (which asks first where
// leaving would lose answers); Enter presses the dialog's default answer or the
// screen's primary control; 1-5 and A-E choose an option; Left/Right and Page
// Up/Down move between exam questions. Keys that name no control here fall
// through to the scroll views (statistics lists).
#pragma once
#include "platform/engine/key_events.h"

namespace ovelta {

// Presses the control `key` means on the loaded screens; false when none.
bool PressControlForKey(ov::KeyPress key);

// Installs the map in the engine (once the engine exists).
void InstallKeyboardMap();

}  // namespace ovelta
