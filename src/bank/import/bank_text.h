// Texts from other formats into the bank's texts: HTML or plain text becomes a
// question text with the bank's markup ([br] for a line break, [b]..[/b] for
// bold) or a plain option text. What the bank can not hold is written the nearest
// way it can and named in `changes`: other formatting is dropped (superscript and
// subscript digits become ² and ₂), '<' and '>' become "[ " and "]" in a question
// text (which shows them so) and the look-alikes ˂ ˃ in an option, '&' becomes
// "ve", square brackets in a question text become ⁅ ⁆.
#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bank/check_messages.h"

namespace ov::bank::import {

enum class SourceKind { Plain, Html };

struct ConvertedText {
    std::string text;
    std::vector<std::string> images;    // src of every <img>, in order (HTML only)
    std::vector<std::string> changes;   // one phrase per kind of change, e.g. "dropped the formatting <i>"
    std::string pictureText;            // the first <img>'s alt text, plain ("" = none; question texts only)
};

// A question text: line breaks ([br] in plain text kept, <br>, paragraphs, or a
// new line) become [br]; <b>/<strong> (or [b] in plain text) become [b]..[/b].
ConvertedText ToQuestionText(std::string_view source, SourceKind kind, Language language = Language::English);
// An option text: one line of plain text; breaks become spaces, bold is dropped.
ConvertedText ToOptionText(std::string_view source, SourceKind kind, Language language = Language::English);

// A question's worked solution from a source's feedback: the general feedback,
// then the right answer's own when it says something else, a line between.
// Pictures in feedback are not brought (named in `changes`).
ConvertedText ToSolutionText(std::string_view general, std::string_view rightAnswer, SourceKind kind,
                             Language language = Language::English);

// Html when the text holds a tag (<b>, </p>, <br/>, ...), else Plain: for formats
// whose texts may be either.
SourceKind GuessKind(std::string_view text);

// The text without blanks (space, tab, line breaks) at either end.
std::string Trimmed(std::string_view text);

// "a; b; c" of the changes, for one note per item.
std::string JoinChanges(const std::vector<std::string>& changes);

// The changes made to one item, each named once, in the order first made; a
// lookup that stays flat however many (a dropped tag's name is in its change).
class ChangeList {
public:
    void Add(std::string change);
    void Merge(const std::vector<std::string>& changes);
    bool Empty() const { return list_.empty(); }
    const std::vector<std::string>& List() const { return list_; }
    std::string Joined() const { return JoinChanges(list_); }

private:
    std::vector<std::string> list_;
    std::unordered_set<std::string> seen_;
};

}  // namespace ov::bank::import
