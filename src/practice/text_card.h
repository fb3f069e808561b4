// A panel over the question screens that reads out one text in a card (the
// worked solution, the picture's description): the card as tall as its text
// needs, up to the screen's height less a margin, the text scrolling in its
// body beyond that, and back at the top at each opening.
#pragma once
#include <string>

#include "platform/engine/builtin_components.h"

namespace ovelta {

struct TextCard {
    ov::GameObject* panel = nullptr;   // shown by Open
    ov::Text* body = nullptr;          // the text
    ov::ScrollView* scroll = nullptr;  // the body's view, or null
    ov::GameObject* card = nullptr;    // stretched over the panel, its height fitted; or null
    float chrome = 320;                // the card's height beside the body (title, close control)
    float margin = 336;                // the least room left above and below the card, together
    float padding = 24;                // below the body's last line
};

// Shows the panel with `text` in its body and fits the card to it.
void OpenTextCard(const TextCard& card, std::string text);

}  // namespace ovelta
