// Routes SDL's own log (the render backend reports through it, since it may not
// link the engine) into the engine log, so every warning reaches the log file.
#pragma once

namespace ov {
void RouteSdlLogToEngineLog();
}
