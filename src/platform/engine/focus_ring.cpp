// The focus ring's bands and what lies round a control.
#include "focus_ring.h"

#include <algorithm>

#include "builtin_components.h"
#include "object.h"
#include "theme.h"

namespace ov {

FocusRingBands FocusRingBandsFor(Color around) {
    const Color dark = Theme::Fill(palette::kText), light = Theme::Fill(palette::kWhite);
    if (ContrastRatio(dark, around) >= ContrastRatio(light, around)) return {light, dark};
    return {dark, light};
}

Color BackdropOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* p = &object; p; p = p->parent()) chain.push_back(p);
    Color behind = Theme::Background();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& c : (*it)->components())
            if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->enabled && !image->sprite)
                behind = Over(Theme::Fill(image->color), behind);
    return behind;
}

// Each band is thick enough to see at the window's half size.
void AppendFocusRing(DrawList& list, const GameObject& control, RectF r) {
    AppendFocusRing(list, r, control.parent() ? BackdropOf(*control.parent()) : Theme::Background(),
                    std::max(4.0f, r.h * 0.04f));
}

void AppendFocusRing(DrawList& list, RectF r, Color around, float t) {
    const FocusRingBands bands = FocusRingBandsFor(around);
    auto band = [&](float inset, Color c) {
        RectF o{r.x - inset - t, r.y - inset - t, r.w + 2 * (inset + t), r.h + 2 * (inset + t)};
        list.push_back(RectCommand({o.x, o.y, o.w, t}, c));
        list.push_back(RectCommand({o.x, o.y + o.h - t, o.w, t}, c));
        list.push_back(RectCommand({o.x, o.y + t, t, o.h - 2 * t}, c));
        list.push_back(RectCommand({o.x + o.w - t, o.y + t, t, o.h - 2 * t}, c));
    };
    band(0, bands.inner);
    band(t, bands.outer);
}

}  // namespace ov
