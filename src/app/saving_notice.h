// Changes the preferences store keeps while another instance holds its file:
// each frame tries them again without waiting, and while any wait a small
// toast says so. Nothing blocks the frame loop; the screen stays live.
#pragma once

namespace ovelta {

inline constexpr const char* kSavingText = "Kaydediliyor…";

// One frame's try: saves what it can, and shows the notice while changes wait.
void SavePendingPreferences();

// Runs SavePendingPreferences after every frame's clock (host start); Detach
// stops it (host teardown).
void AttachSavingNotice();
void DetachSavingNotice();

}  // namespace ovelta
