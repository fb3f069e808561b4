// What the screen means to assistive technology, item by item: the app's
// scenes are described from their objects (src/app/screen_mirror.h), the
// platform's overlays (a full-screen ad, the share sheet, the toast) describe
// themselves (Overlay::Meaning). The browser's page keeps a hidden DOM mirror
// of the items; pressing a mirrored button presses the real one by a tap.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "graphics.h"
#include "ref.h"

namespace ov {

class Button;

struct MirrorItem {
    enum class Kind { Heading, Text, Timer, Button, Picture };
    Kind kind = Kind::Text;
    std::string text;           // plain text (rich-text tags dropped); a picture's description
    std::string state;          // a button's: "Doğru", "Yanlış", "Doğru Cevap" or ""
    bool disabled = false;      // a button that is shown but cannot be pressed
    Ref<Button> button;         // a scene's button
    std::optional<RectF> tapAt;   // an overlay's button: where a tap presses it (display pixels)
    std::string language;       // "" for the app's own Turkish; "en" for the test ad's English words
};

// An overlay's meaning. A `dialog` overlay covers the screen and takes every
// pointer (nothing under it can be reached); `status` is a notice to announce
// without interrupting (a toast's text, the sheet's result line).
struct OverlayMeaning {
    std::string dialog;          // its name; "" when it leaves the screen usable
    std::string language;        // of the dialog's name and its status, as MirrorItem's
    std::vector<MirrorItem> items;
    std::string status;
};

}  // namespace ov
