// The focus ring round the keyboard's control: a dark and a light band, the
// outer one whichever of the two stands out more from what lies round the
// control and the inner one the other, so the ring shows on every control
// colour in every bar, card and theme (an amber button in a navy bar too).
#pragma once
#include "graphics.h"

namespace ov {

class GameObject;

struct FocusRingBands {
    Color inner, outer;
};
FocusRingBands FocusRingBandsFor(Color around);

// What an object is drawn on: the frame's background under the plain fills
// of the object and its ancestors, each through the active theme.
Color BackdropOf(const GameObject& object);

// The ring's commands round `control`'s display rectangle `r`.
void AppendFocusRing(DrawList& list, const GameObject& control, RectF r);
// The same round a drawn control (an overlay's): `around` is what lies round
// it, `band` each band's thickness in pixels.
void AppendFocusRing(DrawList& list, RectF r, Color around, float band);

}  // namespace ov
