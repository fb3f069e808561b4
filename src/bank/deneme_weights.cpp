// Reading the mock exam's weights table and turning its shares into counts.
#include "bank/deneme_weights.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ov::bank {
namespace {

int LineOfNode(const xml::Node& node) { return std::max(1, node.SourcePosition().line); }

}  // namespace

std::string DenemeWeightsFault::Say(Language language) const {
    return bank::Say(language, message, {args[0], args[1], args[2]});
}

std::string DenemeWeightsAssetPath() { return "bank/" + std::string(kDenemeWeightsFile); }

DenemeWeightsRead ReadDenemeWeightsDocument(const xml::Document& doc) {
    DenemeWeightsRead read;
    const auto refuse = [&read](Message message, int line, std::array<std::string, 3> args = {}) {
        read.shares.clear();
        read.lines.clear();
        read.fault = DenemeWeightsFault{message, line, std::move(args)};
        return read;
    };
    const std::string root(kDenemeWeightsRoot), unitElement(kDenemeUnitElement), shareElement(kDenemeShareElement);
    const xml::Node top = doc.DocumentElement();
    if (top.IsNull() || top.Name() != root) return refuse(Message::DenemeRootWrong, top.IsNull() ? 1 : LineOfNode(top), {top.IsNull() ? "" : top.Name(), root});
    const xml::NodeList entries = doc.Select(root + "/" + unitElement);
    std::set<int> seen;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        const xml::Node e = entries.At(i);
        const int line = LineOfNode(e);
        const std::string entry = std::to_string(i + 1);
        const xml::Node no = e.Child(kNumberElement);
        const xml::Node share = e.Child(shareElement.c_str());
        if (no.IsNull()) return refuse(Message::DenemeEntryWithout, line, {entry, "no"});
        if (share.IsNull()) return refuse(Message::DenemeEntryWithout, line, {entry, shareElement});
        const auto unit = TryParseInt(no.TextContent());
        if (!unit) return refuse(Message::DenemeNotInteger, LineOfNode(no), {entry, "no", no.TextContent()});
        const auto count = TryParseInt(share.TextContent());
        if (!count) return refuse(Message::DenemeNotInteger, LineOfNode(share), {entry, shareElement, share.TextContent()});
        if (*unit < 1 || *unit > kUnitCount)
            return refuse(Message::DenemeUnitOutOfRange, LineOfNode(no), {entry, std::to_string(*unit), std::to_string(kUnitCount)});
        if (*count < 0) return refuse(Message::DenemeShareBelowZero, LineOfNode(share), {entry, std::to_string(*count)});
        if (!seen.insert(*unit).second) return refuse(Message::DenemeUnitTwice, line, {entry, std::to_string(*unit)});
        read.shares.push_back({*unit, *count});
        read.lines.push_back(line);
    }
    const bool anyShare =
        std::any_of(read.shares.begin(), read.shares.end(), [](const UnitShare& s) { return s.questions > 0; });
    if (!anyShare) return refuse(Message::DenemeNoShare, LineOfNode(top));
    return read;
}

std::optional<std::vector<UnitShare>> ReadDenemeWeights(std::string_view text) {
    const std::string file(kDenemeWeightsFile);
    const xml::Document doc = ParseBankText(text, file);   // a parse fault is logged there
    const DenemeWeightsRead read = ReadDenemeWeightsDocument(doc);
    if (!read.fault) return read.shares;
    Log::Warning("bank " + file + ":" + std::to_string(read.fault->line) + ": " + read.fault->Say(Language::English) +
                 bank::Say(Language::English, Message::DenemeFallsBack));
    return std::nullopt;
}

std::optional<std::vector<UnitShare>> LoadDenemeWeights() {
    const auto asset = Resources::LoadText(DenemeWeightsAssetPath());
    if (!asset) return std::nullopt;
    return ReadDenemeWeights(asset->text);
}

std::vector<UnitShare> Apportion(const std::vector<UnitShare>& shares, int total) {
    long long sum = 0;
    for (const UnitShare& s : shares) sum += s.questions;
    std::vector<UnitShare> counts;
    if (sum <= 0 || total <= 0) return counts;
    std::vector<std::pair<long long, std::size_t>> remainders;   // (remainder, entry)
    int given = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const long long exact = (long long)shares[i].questions * total;
        counts.push_back({shares[i].unit, int(exact / sum)});
        given += counts.back().questions;
        remainders.push_back({exact % sum, i});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; given < total && k < remainders.size(); ++k, ++given) ++counts[remainders[k].second].questions;
    return counts;
}

}  // namespace ov::bank
