// The mock exam's weights table: an optional file of the bank folder,
// deneme_agirliklari.xml (the shipped one is written by hand in tools/bankgen/
// and copied by the generator), naming each unit's share of the exam's questions. No
// Part's reader reads it; only the mock exam's draw does. Its form:
//   <denemeAgirliklari>
//     <kaynak>where the shares come from</kaynak>   (any number, not read)
//     <unite><no>1</no><soruSayisi>4</soruSayisi></unite>   (one per unit)
//   </denemeAgirliklari>
// A unit left out has no share. The shares are weights: Apportion turns them
// into whole counts of any exam size (the shipped table's shares sum to 40, so
// they are the counts themselves).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/check_messages.h"
#include "platform/xml/document.h"

namespace ov::bank {

inline constexpr std::string_view kDenemeWeightsFile = "deneme_agirliklari.xml";
inline constexpr std::string_view kDenemeWeightsRoot = "denemeAgirliklari";
inline constexpr std::string_view kDenemeUnitElement = "unite";
inline constexpr std::string_view kDenemeShareElement = "soruSayisi";

struct UnitShare {
    int unit = 0;        // 1..10
    int questions = 0;   // its share, 0 or more
    bool operator==(const UnitShare&) const = default;
};

// Why a table cannot be used as a whole: the message and its arguments, at the
// line of the entry (or of the root) it names.
struct DenemeWeightsFault {
    Message message = Message::DenemeRootWrong;
    int line = 1;
    std::array<std::string, 3> args;
    std::string Say(Language language) const;
};

struct DenemeWeightsRead {
    std::vector<UnitShare> shares;   // in file order
    std::vector<int> lines;          // each share's entry line
    std::optional<DenemeWeightsFault> fault;
};

// The shares of a parsed table, or the first fault: another root, an entry
// without a unit 1..10 or a share 0 or more, a unit twice, no share above 0.
DenemeWeightsRead ReadDenemeWeightsDocument(const xml::Document& doc);

// The shares in file order. A table that cannot be used as a whole (not XML or
// a fault above) gives nullopt and one warning naming the file, the line and
// the reason.
std::optional<std::vector<UnitShare>> ReadDenemeWeights(std::string_view text);

// The table of the bank the app runs on; nullopt without one (no warning) or
// when it cannot be used (warned as above).
std::optional<std::vector<UnitShare>> LoadDenemeWeights();

// The asset path of the table, "bank/deneme_agirliklari.xml".
std::string DenemeWeightsAssetPath();

// Whole counts summing to `total`, in proportion to the shares: each gets the
// whole part of its exact share, and the questions left go one each to the
// largest remainders (ties to the earlier entry).
std::vector<UnitShare> Apportion(const std::vector<UnitShare>& shares, int total);

}  // namespace ov::bank
