// The shape rule the window hosts share: the widest screen layout is 3:4, so a
// window or page wider than that shows the app at 3:4 with bars at the sides
// (pillarboxed) instead of a shape no layout exists for.
#pragma once
#include <algorithm>

namespace ov {

inline constexpr float kWidestLayoutRatio = 0.75f;   // width / height of the widest layout

// The width the app's display gets in a w x h window: w, at most 3:4 of h.
inline int PillarboxedWidth(int w, int h) {
    return std::min(w, int(h * kWidestLayoutRatio));
}

}  // namespace ov
