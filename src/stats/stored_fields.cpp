// Splitting stored values and reading their numbers.
#include "stats/stored_fields.h"

#include <charconv>

namespace ovelta::stats {

// Empty text gives one empty piece, and a trailing separator adds an empty last one. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character, so "65x" reads 65 but fails the end check.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace ovelta::stats
