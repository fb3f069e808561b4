// The questions of a file the mock exam's draw may take.
#include "bank/deneme_pool.h"

#include "bank/bank_read.h"
#include "bank/question_shape.h"

namespace ov::bank {

std::vector<DenemeCandidate> DenemeCandidates(const xml::NodeList& questions, int count, const std::string& file) {
    std::vector<DenemeCandidate> pool;
    for (int i = 0; i < count; ++i) {
        const ReadPlace place{file, i};
        const xml::Node e = EntryAt(questions, i, place);
        if (!e) continue;
        const auto unit = ReadInt(ChildByName(e, QuestionChild::Unite, place).TextContent(), "unite", place);
        const auto konu = ReadInt(ChildByName(e, QuestionChild::Konu, place).TextContent(), "konu", place);
        const std::string cevap = ChildByName(e, QuestionChild::Cevap, place).TextContent();
        if (!unit || !konu || cevap.size() != 1 || cevap[0] < '1' || cevap[0] > '5') continue;
        pool.push_back({i, *unit, *konu, QuestionShape(ChildByName(e, QuestionChild::Soru, place).TextContent())});
    }
    return pool;
}

}  // namespace ov::bank
