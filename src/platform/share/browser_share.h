// The share sheet in the browser build: shares go to the browser's Web Share
// (with the picture file) where it can share files; elsewhere the stand-in sheet
// opens, and its actions copy through the page's clipboard and offer the picture
// as a download (browser_share.cpp also implements desktop_actions.h there).
#pragma once
#include "platform/share/share.h"

namespace ov::share_sheet {

// The system sheet for ShareSheet::SetSystemSheet: true when the browser took
// the share. A share the browser fails later (it has no user gesture left, say)
// is logged in the console; the user shares again.
bool ShareInBrowser(const ShareRecord& record);

}  // namespace ov::share_sheet
