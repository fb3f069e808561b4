// Web Share, the clipboard and downloads for the share sheet in the browser
// build (the page's side is Module.ovelta in web_host.js).
#include "platform/share/browser_share.h"

#include <emscripten.h>

#include <filesystem>

#include "platform/engine/log.h"
#include "platform/share/desktop_actions.h"

namespace fs = std::filesystem;

namespace ov::share_sheet {

// Bridges the share code to the page's JavaScript: each call passes UTF-8 strings into an
// EM_ASM_INT block and gets back 1 or 0. File paths cross as one string with a newline after each
// path; the script splits it and drops the empty piece at the end. A false result lets
// NativeShare::Share go on to the overlay, whose actions then reach the clipboard and download
// functions here through desktop_actions.h.
bool ShareInBrowser(const ShareRecord& record) {
    std::string files;
    for (const std::string& f : record.files) files += f + '\n';
    const int taken = EM_ASM_INT({
        var paths = UTF8ToString($2).split('\n').filter(function (p) { return p; });
        return Module.ovelta.share(UTF8ToString($0), UTF8ToString($1), paths) ? 1 : 0;
    }, record.subject.c_str(), record.text.c_str(), files.c_str());
    Log::Info(taken ? "share sheet: handed to the browser's share sheet"
                    : "share sheet: the browser cannot share these files; the app's sheet opens");
    return taken != 0;
}

ActionResult CopyTextToClipboard(const std::string& text) {
    // A result of 1 means only that the write was started. writeText answers with a promise, so a
    // later refusal reaches the console and not the caller.
    const int ok = EM_ASM_INT({
        if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
        navigator.clipboard.writeText(UTF8ToString($0)).catch(function (e) {
            console.warn('ovelta: the clipboard refused the text: ' + e);
        });
        return 1;
    }, text.c_str());
    if (!ok) return {false, "this browser gives the page no clipboard"};
    return {true, ""};
}

std::string PicturesFolder() { return ""; }   // a page has no folders: pictures are downloads

ActionResult SavePictureToPicturesFolder(const std::string& source, const std::string& fileName) {
    const int ok = EM_ASM_INT({ return Module.ovelta.download(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
                              source.c_str(), fileName.c_str());
    if (!ok) return {false, "the browser did not offer " + fileName + " as a download"};
    // There is no saved path to report, so the detail is the bare file name; the overlay's status
    // line shows it.
    return {true, fs::path(fileName).filename().string()};
}

}  // namespace ov::share_sheet
