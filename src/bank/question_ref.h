// A reference to one question of a bank, made where the question is read: the
// file it lives in, its index there and a fingerprint of its markup. The stores
// that remember questions (the mistakes, the topic progress) take references, so
// noting an answer never parses the bank file again; a changed question has
// another fingerprint, so a stored reference to it no longer matches.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/document.h"

namespace ov::bank {

struct QuestionRef {
    std::string file;          // "unite3.xml", "hepsi.xml"
    int index = 0;             // the question's position in that file, from 0
    std::string fingerprint;   // 16 hex digits over the question's markup
    bool operator==(const QuestionRef&) const = default;
};

// FNV-1a (64 bit) over the question element's inner markup: its text, options,
// answer and picture.
std::string Fingerprint(const xml::Node& question);

// The reference of `question`, read as entry `index` of `file`.
QuestionRef RefOf(const std::string& file, int index, const xml::Node& question);

// The references of the questions at `indices` of one bank text, parsed once:
// one per index, in order; none for an index past the file's end (the reader
// has logged it).
std::vector<std::optional<QuestionRef>> RefsAt(const std::string& file, std::string_view bankText,
                                               const std::vector<int>& indices);

}  // namespace ov::bank
