// The share sheet stand-in: what a component hands to the system share sheet
// (files, a subject, a text) and what the sheet does with it. Every share is
// recorded (tests and the driver's `shares` query read the record). On the
// desktop the attached sheet also opens an overlay that looks like a share
// sheet (share_sheet_overlay.h); the headless host only records.
//
//     ov::NativeShare().AddFile(path).SetSubject("ovelta").SetText(text).Share();
//
// Files that do not exist when Share() runs are left out with a warning, so a
// share never names a file that is missing. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/graphics.h"

namespace ov {

// One share as the sheet received it; `files` are full paths.
struct ShareRecord {
    std::string title;     // the sheet's heading; "" for "Paylaş"
    std::string subject;
    std::string text;
    std::vector<std::string> files;
};

class NativeShare {
public:
    // Attaches an existing file by its path.
    NativeShare& AddFile(const std::string& path);
    // Attaches a picture under `fileName`: encoded as PNG and written into the
    // temporary cache folder first. A bare file name only (no folders); a name
    // that is not, or a picture that cannot be written, is left out with a warning.
    NativeShare& AddFile(const RgbImage& image, const std::string& fileName);
    NativeShare& SetSubject(const std::string& subject);
    NativeShare& SetText(const std::string& text);
    NativeShare& SetTitle(const std::string& title);
    // Hands the share to the sheet; the builder can not be shared twice.
    void Share();

private:
    ShareRecord record_;
    bool shared_ = false;
};

namespace ShareSheet {
    // Shares since the previous call, oldest first.
    std::vector<ShareRecord> TakeShares();
    // A share sheet of the system that takes each share first (the browser's
    // Web Share); when it takes one (returns true) the stand-in sheet stays
    // closed. None by default.
    void SetSystemSheet(std::function<bool(const ShareRecord&)> sheet);
    // Whether a share opens the sheet overlay (the desktop does; set for tests).
    void SetPresentsSheet(bool presents);
    bool IsOpen();
    // The share the open sheet shows (empty record when closed).
    ShareRecord Shown();
    void Close();
}

// Attaches the sheet overlay over every scene (presenting on the desktop only)
// and forgets older shares; Detach closes and removes it. Host hooks call these.
void AttachShareSheet();
void DetachShareSheet();

// Adds the driver query `shares`: one line per share since the previous query,
// "subject=S text=T file=F" (values escaped like the `text` query, files by
// their file names joined with ","), then "end".
void InstallShareDriverCommands();

}  // namespace ov
