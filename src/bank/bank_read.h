// What the readers of the practice test, the exam and the browser share: parsing a
// bank text, the question children by position or by name, entries by index, and
// integers with the class library's rule. Every helper that meets input breaking
// the bank format logs exactly one warning naming the file, the entry index and
// the element, and returns "nothing" (a null node or nullopt); the caller then
// goes on without that entry and must not warn again for the same fault.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace ov::bank {

// Where a reader stands: the file ("unite3.xml"), the question or list entry
// index (-1 when the fault is not about one entry) and what an entry is called.
struct ReadPlace {
    std::string file;
    int index = -1;
    std::string_view entry = "question";   // "question", "unit", "topic"
};

// "bank unite3.xml, question 12, element konu: not an integer: \"x\"".
void WarnBadInput(const ReadPlace& place, std::string_view element, std::string_view reason);

// The ten children of a question, in their required order (value = position 1..10).
enum class QuestionChild { Unite = 1, Konu, Soru, CevapA, CevapB, CevapC, CevapD, CevapE, Cevap, Image };
inline constexpr int kQuestionChildCount = 10;
std::string_view ChildName(QuestionChild child);   // "unite", "konu", "soru", "cevapA", .., "cevap", "image"
// Option 1..5 (A..E) as a child.
QuestionChild OptionChild(int option);

// Parses a whole bank text with the reader's default settings. A parse fault logs
// one warning (file, line, column, reason) and gives an empty document, in which
// every path selects nothing.
xml::Document ParseBankText(std::string_view text, std::string_view file);

// Entries of a file by its count path and its index path.
std::size_t CountQuestions(const xml::Document& doc);   // "questions/question"
xml::NodeList IndexQuestions(const xml::Document& doc);  // "//questions/question"
std::size_t CountUnits(const xml::Document& doc);        // "uniteler/unite"
xml::NodeList IndexUnits(const xml::Document& doc);      // "//uniteler/unite"
std::size_t CountTopics(const xml::Document& doc);       // "konular/konu"
xml::NodeList IndexTopics(const xml::Document& doc);     // "//konular/konu"

// Entry `index` of an index-path list; a null node and a warning when past the end.
xml::Node EntryAt(const xml::NodeList& entries, int index, const ReadPlace& place);

// The practice test's walk: the child node at a position (first child, then next
// siblings; any node kind counts). Null and a warning when the question has fewer nodes.
xml::Node ChildAtPosition(const xml::Node& question, QuestionChild position, const ReadPlace& place);
// The exam's lookup: the first child element of that name. Null and a warning when absent.
xml::Node ChildByName(const xml::Node& question, QuestionChild child, const ReadPlace& place);

// Decimal integer: optional sign, digits, surrounding white space. nullopt and a
// warning naming the element when the text is anything else.
std::optional<int32_t> ReadInt(std::string_view text, std::string_view element, const ReadPlace& place);

// The unit number of a topic-list entry: its first child's inner markup as an
// integer. nullopt and one warning when the entry has no child or no integer there.
std::optional<int32_t> TopicUnit(const xml::Node& topic, const ReadPlace& place);

}  // namespace ov::bank
