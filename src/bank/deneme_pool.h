// The mock exam's pool: the questions of the all-questions file the draw may
// take, each with its unit, topic and shape. One home for that rule, read by
// the draw (exam/deneme_draw.h) and by the bank check of the weights table.
#pragma once
#include <string>
#include <vector>

#include "platform/xml/document.h"

namespace ov::bank {

inline constexpr int kDenemeQuestions = 40;

// A question the draw may take.
struct DenemeCandidate {
    int index = 0;        // its question index in the file
    int unit = 0, konu = 0;
    std::string shape;    // QuestionShape of its text
};

// Every question of the file with a readable unit and topic and a correct
// option 1..5; a question breaking the format is left out (warned by the readers).
std::vector<DenemeCandidate> DenemeCandidates(const xml::NodeList& questions, int count, const std::string& file);

}  // namespace ov::bank
