// What the screen means, for assistive technology: the shown screen as a list
// of headings, texts, clocks, pictures (by the bank's description of them) and
// buttons (named by their labels, with the
// option states the practice screen colours: right green, wrong red), the top
// dialog alone while one is open (what a tap could reach), and the feedback
// to announce; over it the platform's overlays (a full-screen ad or the share
// sheet as a dialog, a toast as a notice). The browser's page keeps a hidden
// DOM mirror of it (web_mirror.js); pressing a mirrored button presses the
// real one by a tap, so every lock and pause applies as to a finger's.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/screen_meaning.h"

namespace ovelta {

using ov::MirrorItem;

struct ScreenDescription {
    std::string dialog;               // the open dialog's first text, "" when none
    std::string language;             // the dialog's words' language, "" for Turkish
    std::vector<MirrorItem> items;    // in reading (tree) order
    std::string announcement;         // "Doğru" / "Yanlış, doğru cevap D" after a judged answer
    std::string status;               // a notice to read out without interrupting (a toast)
    std::string statusLanguage;
};

ScreenDescription DescribeScreen();

// The description as JSON for the page: {"dialog", "lang", "announce",
// "status", "statusLang", "items": [{"k", "t", "s", "d", "l"}]} (k: "h"
// heading, "p" text, "c" clock, "b" button, "i" picture; a button's index among the buttons
// is its place in the list of buttons; l: an item's language where it is not
// the page's).
std::string DescriptionJson(const ScreenDescription& description);

// The topmost open dialog (the app's overlay prefab shown), or null.
ov::GameObject* OpenDialog();

// Presses the n-th button of `description` (0-based) when a tap could reach
// it, by a tap at its centre that the next frame takes (an overlay's button:
// while the overlay still shows it there).
bool PressDescribed(const ScreenDescription& description, int n);

// The browser build: the page's mirror follows the screen after every drawn
// frame, and the page presses through Module._ov_web_press(n).
void InstallScreenMirror();

}  // namespace ovelta
