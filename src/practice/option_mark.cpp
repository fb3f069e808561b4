// The option's state pill: shown, worded and coloured by the state, with the
// label narrowed by the pill's width while it shows.
#include "practice/option_mark.h"

#include "platform/engine/builtin_components.h"
#include "platform/engine/theme.h"

namespace ovelta {
namespace {
constexpr float kOptionPillGap = 24;   // layout units between the label and the pill
}  // namespace

std::string_view OptionMarkWord(OptionMark mark) {
    switch (mark) {
        case OptionMark::Right: return "Doğru";
        case OptionMark::Wrong: return "Yanlış";
        case OptionMark::Revealed: return "Doğru Cevap";
        case OptionMark::None: break;
    }
    return "";
}

void ShowOptionMark(ov::GameObject& option, OptionMark mark) {
    ov::GameObject* pill = option.Find("State");
    if (!pill) return;
    const bool show = mark != OptionMark::None;
    if (ov::GameObject* label = option.Find("Label"); label && show != pill->activeSelf()) {
        // The label keeps its left edge and gives the pill its width.
        const float room = (pill->rect.size.x + kOptionPillGap) * (show ? 1.f : -1.f);
        label->rect.size.x -= room;
        label->rect.position.x -= room / 2;
    }
    pill->SetActive(show);
    if (!show) return;
    if (auto* fill = pill->GetComponent<ov::Image>())
        fill->color = mark == OptionMark::Wrong ? ov::palette::kError : ov::palette::kSuccess;
    auto say = [&](const char* part, std::string_view text) {
        if (ov::GameObject* o = pill->Find(part))
            if (auto* t = o->GetComponent<ov::Text>()) t->text = std::string(text);
    };
    say("Mark", mark == OptionMark::Wrong ? "✗" : "✓");
    say("Word", OptionMarkWord(mark));
}

}  // namespace ovelta
