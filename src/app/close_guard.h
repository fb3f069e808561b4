// What closing the window does on the shown screen: a test or an exam with
// answers that would be lost asks first (the same leave question as its home
// control); every other screen lets the app quit.
#pragma once

namespace ovelta {

// Installs the guard in the application (once the engine exists).
void InstallCloseGuard();

}  // namespace ovelta
