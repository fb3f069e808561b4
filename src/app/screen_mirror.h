// What the screen means, for assistive technology: the shown screen as a list
// of headings, texts, clocks and buttons (named by their labels, with the
// option states the practice screen colours: right green, wrong red), the top
// dialog alone while one is open (what a tap could reach), and the feedback
// to announce. The browser's page keeps a hidden DOM mirror of it
// (web_host.js); pressing a mirrored button presses the real one through the
// key path, so every lock and pause applies as to a tap.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ov {
class Button;
}

namespace ovelta {

struct MirrorItem {
    enum class Kind { Heading, Text, Timer, Button };
    Kind kind = Kind::Text;
    std::string text;           // plain text (rich-text tags dropped)
    std::string state;          // a button's: "Doğru", "Yanlış" or ""
    bool disabled = false;      // a button that is shown but cannot be pressed
    ov::Ref<ov::Button> button;
};

struct ScreenDescription {
    std::string dialog;               // the open dialog's first text, "" when none
    std::vector<MirrorItem> items;    // in reading (tree) order
    std::string announcement;         // "Doğru" / "Yanlış, doğru cevap D" after a judged answer
};

ScreenDescription DescribeScreen();

// The description as JSON for the page: {"dialog", "announce", "items": [{"k", "t", "s", "d"}]}
// (k: "h" heading, "p" text, "c" clock, "b" button; a button's index among the
// buttons is its place in the list of buttons).
std::string DescriptionJson(const ScreenDescription& description);

// Presses the n-th button of `description` (0-based) when a tap could reach
// it, by a tap at its centre that the next frame takes.
bool PressDescribed(const ScreenDescription& description, int n);

// The browser build: the page's mirror follows the screen after every drawn
// frame, and the page presses through Module._ov_web_press(n).
void InstallScreenMirror();

}  // namespace ovelta
