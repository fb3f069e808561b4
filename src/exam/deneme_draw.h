// The mock exam's questions: drawn from the all-questions file by the weights
// table of the bank (each unit its share of the exam), or, for a bank without
// one, evenly over the bank's topics; never two questions of one shape, and
// never a question without a correct option (it could not be answered right).
// The questions come in unit order, as an exam booklet has them (geometry last);
// within a unit, in the order drawn.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bank/deneme_weights.h"
#include "platform/xml/document.h"

namespace ovelta::deneme {

inline constexpr int kQuestions = 40;

// A question the draw may take.
struct Candidate {
    int index = 0;        // its question index in the file
    int unit = 0, konu = 0;
    std::string shape;    // ov::bank::QuestionShape of its text
};

// Every question of the file with a readable unit and topic and a correct
// option 1..5; a question breaking the format is left out (warned by the readers).
std::vector<Candidate> Candidates(const ov::xml::NodeList& questions, int count, const std::string& file);

// `total` question indices, or every question there is when the pool holds
// fewer distinct shapes. A unit or topic that has too few questions for its
// share leaves the rest to the others (logged). Random choices come from the
// engine's random integer, so a seed repeats a draw.
std::vector<int> Draw(const std::vector<Candidate>& pool,
                      const std::optional<std::vector<ov::bank::UnitShare>>& weights, int total = kQuestions);

}  // namespace ovelta::deneme
