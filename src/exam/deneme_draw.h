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

#include "bank/deneme_pool.h"
#include "bank/deneme_weights.h"
#include "platform/xml/document.h"

namespace ovelta::deneme {

inline constexpr int kQuestions = ov::bank::kDenemeQuestions;
using Candidate = ov::bank::DenemeCandidate;

// `total` question indices, or every question there is when the pool holds
// fewer distinct shapes. A unit or topic that has too few questions for its
// share leaves the rest to the others (logged). Random choices come from the
// engine's random integer, so a seed repeats a draw.
std::vector<int> Draw(const std::vector<Candidate>& pool,
                      const std::optional<std::vector<ov::bank::UnitShare>>& weights, int total = kQuestions);

}  // namespace ovelta::deneme
