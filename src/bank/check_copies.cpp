// hepsi.xml against the unit files: every question in both, each copy the same.
#include <algorithm>
#include <map>
#include <tuple>

#include "bank/check_internal.h"

namespace ov::bank::check {
namespace {

struct HeldCopy {
    const std::string* file;
    const QuestionInfo* question;
    bool paired = false;
};

// What two copies are paired by in each round: everything, the text, the rest.
enum class CopyRound { Whole, Text, Rest };

std::string CopyKey(const QuestionInfo& q, CopyRound round) {
    std::string key = std::to_string(q.unit.value_or(0)) + '\x1f' + std::to_string(q.topic.value_or(0));
    for (std::size_t k = 0; k < q.content.size(); ++k) {
        const bool text = k == 0;
        if (round == CopyRound::Whole || (round == CopyRound::Text) == text) key += '\x1f' + q.content[k];
    }
    return key;
}

// "the text, option B and the picture": what differs between two copies.
std::string CopyDifferences(const QuestionInfo& a, const QuestionInfo& b, const Sink& sink) {
    std::vector<std::string> parts;
    for (std::size_t k = 0; k < a.content.size(); ++k) {
        if (a.content[k] == b.content[k]) continue;
        if (k == 0) parts.push_back(sink.Say(Message::CopyPartText));
        else if (k <= 5) parts.push_back(sink.Say(Message::CopyPartOption, {std::string(1, static_cast<char>('A' + k - 1))}));
        else if (k == 6) parts.push_back(sink.Say(Message::CopyPartAnswer));
        else parts.push_back(sink.Say(Message::CopyPartPicture));
    }
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) out += k + 1 == parts.size() ? sink.Say(Message::And) : ", ";
        out += parts[k];
    }
    return out;
}

}  // namespace

void CheckCopies(const std::vector<UnitFile>& units, const std::string& allFile, const QuestionFileInfo& all, Sink& sink) {
    std::vector<HeldCopy> inUnits, inAll;
    for (const UnitFile& unit : units) {
        for (const QuestionInfo& q : unit.info->questions) inUnits.push_back({&unit.file, &q});
    }
    for (const QuestionInfo& q : all.questions) inAll.push_back({&allFile, &q});
    const auto name = [](const std::string& file) {
        const std::size_t slash = file.find_last_of('/');
        return slash == std::string::npos ? file : file.substr(slash + 1);
    };
    const auto where = [&](const HeldCopy& h) { return name(*h.file) + ":" + std::to_string(h.question->line); };
    for (const CopyRound round : {CopyRound::Whole, CopyRound::Text, CopyRound::Rest}) {
        // hepsi.xml may repeat a question: a unit question pairs with each of its copies.
        std::multimap<std::string, HeldCopy*> open;
        for (HeldCopy& u : inUnits) open.emplace(CopyKey(*u.question, round), &u);
        for (HeldCopy& a : inAll) {
            if (a.paired) continue;
            // A unit question not yet paired first: a unit file may hold one question twice.
            const auto [first, last] = open.equal_range(CopyKey(*a.question, round));
            if (first == last) continue;
            const auto unpaired = std::find_if(first, last, [](const auto& entry) { return !entry.second->paired; });
            HeldCopy& u = *(unpaired != last ? unpaired : first)->second;
            a.paired = u.paired = true;
            if (round == CopyRound::Whole) continue;
            const std::string what = CopyDifferences(*u.question, *a.question, sink);
            sink.Warning(*u.file, u.question->line,
                         sink.Say(Message::QuestionPrefix, {Counted(u.question->index)}) +
                             sink.Say(Message::CopyDiffers, {where(a), what}));
            sink.Warning(*a.file, a.question->line,
                         sink.Say(Message::QuestionPrefix, {Counted(a.question->index)}) +
                             sink.Say(Message::CopyDiffers, {where(u), what}));
        }
    }
    for (const HeldCopy& u : inUnits) {
        if (u.paired) continue;
        sink.Warning(*u.file, u.question->line,
                     sink.Say(Message::QuestionPrefix, {Counted(u.question->index)}) +
                         sink.Say(Message::CopyMissingFromAll, {name(allFile)}));
    }
    for (const HeldCopy& a : inAll) {
        if (a.paired) continue;
        sink.Warning(*a.file, a.question->line,
                     sink.Say(Message::QuestionPrefix, {Counted(a.question->index)}) +
                         sink.Say(Message::CopyMissingFromUnits, {std::to_string(a.question->unit.value_or(0))}));
    }
}

}  // namespace ov::bank::check
