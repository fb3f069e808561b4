// Desktop link opener: hands a URL to the desktop's "xdg-open" as a single argv
// entry (never through a shell) and reaps the child in the background. The desktop
// host installs it with Application::SetUrlOpener.
#pragma once
#include <string>

namespace ov {

// True when the opener was started. False, with a warning, for a URL holding control
// characters or starting with '-' (it would read as an option), or when the opener
// cannot be started. The opener's own exit status is logged when it fails, and a
// failure within 20 s is reported through Application::ReportLinkFailed.
bool OpenWithSystem(const std::string& url);

// The program used by OpenWithSystem, looked up on PATH ("xdg-open" by default).
void SetSystemOpenerProgram(const std::string& program);

}  // namespace ov
