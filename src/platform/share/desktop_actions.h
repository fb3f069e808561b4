// The two things the desktop share sheet does itself: copy a text to the
// system clipboard (SDL) and save a picture into the user's pictures folder.
// Each returns what happened, for the sheet's status line and the log.
#pragma once
#include <string>

namespace ov::share_sheet {

struct ActionResult {
    bool ok = false;
    std::string detail;   // the saved file's path, or the reason of a failure
};

// Needs SDL's video subsystem (the desktop window); fails with a reason without it.
ActionResult CopyTextToClipboard(const std::string& text);

// The pictures folder: $XDG_PICTURES_DIR, else ~/Pictures ("" when neither is known).
std::string PicturesFolder();

// Copies the picture at `source` into the pictures folder (created if missing)
// under `fileName`, or "stem-2.ext", "stem-3.ext"... when that name is taken:
// an existing file is never overwritten.
ActionResult SavePictureToPicturesFolder(const std::string& source, const std::string& fileName);

}  // namespace ov::share_sheet
