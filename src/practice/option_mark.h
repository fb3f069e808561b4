// A judged option's state beside its colour: a pill at the option's right with
// a ✓ or ✗ mark and the state's word, so that the states differ without colour
// (in greyscale, for colour-blind students). The option's image keeps the
// colour value the test sets; the pill is the option's child "State" (the
// option prefab's), and the option's label makes room for it while it shows.
#pragma once
#include <string_view>

#include "platform/engine/object.h"

namespace ovelta {

enum class OptionMark { None, Right, Wrong, Revealed };

// The word each state shows ("Doğru", "Yanlış", "Doğru Cevap"; none: empty).
std::string_view OptionMarkWord(OptionMark mark);

// Shows `mark` on the option button's object (None hides it).
void ShowOptionMark(ov::GameObject& option, OptionMark mark);

}  // namespace ovelta
