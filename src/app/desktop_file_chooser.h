// The desktop's ways to hand the "Kendi Sorularım" screen a file: the
// desktop's own file dialog (zenity, else kdialog, when one is installed) and
// a file dropped onto the window while the screen is open.
#pragma once

namespace ovelta {

void InstallDesktopFileChooser();

}  // namespace ovelta
