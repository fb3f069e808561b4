// Question references: the fingerprint and making references from a bank text.
#include "bank/question_ref.h"

#include <cstdint>

#include "bank/bank_read.h"

namespace ov::bank {

std::string Fingerprint(const xml::Node& question) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : question.InnerMarkup()) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    static const char* const kHex = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) out[std::size_t(i)] = kHex[hash & 0xf];
    return out;
}

QuestionRef RefOf(const std::string& file, int index, const xml::Node& question) {
    return {file, index, Fingerprint(question)};
}

std::vector<std::optional<QuestionRef>> RefsAt(const std::string& file, std::string_view bankText,
                                               const std::vector<int>& indices) {
    std::vector<std::optional<QuestionRef>> refs;
    if (indices.empty()) return refs;
    const xml::Document doc = ParseBankText(bankText, file);
    const xml::NodeList questions = IndexQuestions(doc);
    for (const int index : indices) {
        const xml::Node question = EntryAt(questions, index, {file, index});
        refs.push_back(question ? std::optional(RefOf(file, index, question)) : std::nullopt);
    }
    return refs;
}

}  // namespace ov::bank
