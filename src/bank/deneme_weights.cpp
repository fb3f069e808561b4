// Reading the mock exam's weights table and turning its shares into counts.
#include "bank/deneme_weights.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ov::bank {
namespace {

const std::string kFile(kDenemeWeightsFile);

std::nullopt_t Refuse(int entry, const std::string& reason) {
    const std::string where = entry < 0 ? "" : ", unit " + std::to_string(entry);   // as ReadPlace names it
    Log::Warning("bank " + kFile + where + ": " + reason +
                 "; the mock exam draws evenly over the bank's topics instead");
    return std::nullopt;
}

}  // namespace

std::string DenemeWeightsAssetPath() { return "bank/" + kFile; }

std::optional<std::vector<UnitShare>> ReadDenemeWeights(std::string_view text) {
    const xml::Document doc = ParseBankText(text, kFile);
    const std::string root(kDenemeWeightsRoot);
    const xml::NodeList entries = doc.Select(root + "/" + std::string(kDenemeUnitElement));
    if (doc.Select(root).Count() != 1) return Refuse(-1, "the root element is not <" + root + ">");
    std::vector<UnitShare> shares;
    std::set<int> seen;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        const xml::Node e = entries.At(i);
        const int at = int(i);
        const xml::Node no = e.Child(kNumberElement);
        const xml::Node share = e.Child(kDenemeShareElement);
        if (no.IsNull()) return Refuse(at, "no <no> element");
        if (share.IsNull()) return Refuse(at, "no <" + std::string(kDenemeShareElement) + "> element");
        const ReadPlace place{kFile, at, "unit"};
        const auto unit = ReadInt(no.TextContent(), "no", place);
        const auto count = ReadInt(share.TextContent(), kDenemeShareElement, place);
        if (!unit || !count) return Refuse(at, "the entry is not read");
        if (*unit < 1 || *unit > kUnitCount)
            return Refuse(at, "unit " + std::to_string(*unit) + " is not 1.." + std::to_string(kUnitCount));
        if (*count < 0) return Refuse(at, "a share below 0 (" + std::to_string(*count) + ")");
        if (!seen.insert(*unit).second) return Refuse(at, "unit " + std::to_string(*unit) + " is named twice");
        shares.push_back({*unit, *count});
    }
    const bool anyShare = std::any_of(shares.begin(), shares.end(), [](const UnitShare& s) { return s.questions > 0; });
    if (!anyShare) return Refuse(-1, "no unit has a share above 0");
    return shares;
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
