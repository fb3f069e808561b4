// The shape of a question: its text with every number written "#" and every
// capitalised word (a name, the letter of a point, a sentence's first word)
// written "W", and the suffix after a number or name ("#'in", "W'nın") dropped.
// Two questions of one shape differ only in their numbers and names: the bank
// generator (tools/bankgen, its strict_shape) writes at most three of one shape
// per topic, and a mock exam never shows two of one shape.
#pragma once
#include <string>
#include <string_view>

namespace ov::bank {

std::string QuestionShape(std::string_view questionText);

}  // namespace ov::bank
