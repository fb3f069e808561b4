// Aiken: a question's text on its own line(s), then its options "A. text" or
// "A) text" in letter order, then "ANSWER: B"; blank lines between questions. The
// format has no categories: every question goes to the one default unit and topic.
#include <cctype>

#include "bank/import/bank_text.h"
#include "bank/import/source_formats.h"

namespace ov::bank::import {
namespace {

// The option letter of "B. text" / "B) text", or 0.
char OptionLetter(const std::string& line) {
    if (line.size() >= 3 && std::isupper(static_cast<unsigned char>(line[0])) && (line[1] == '.' || line[1] == ')') &&
        line[2] == ' ')
        return line[0];
    return 0;
}

struct Pending {
    int line = 0;
    std::vector<std::string> textLines;
    std::vector<std::string> options;
    bool broken = false;
    std::string why;
};

void Finish(Pending& p, const std::string& answerLine, ImportedBank& bank) {
    const int line = p.line;
    const auto skip = [&](const std::string& why) { bank.Skip(line, "skipped the question: " + why); };
    if (p.broken) return skip(p.why);
    if (p.options.empty()) return skip("it has no options A., B., ...");
    if (p.options.size() > 5) {
        return skip("it has " + std::to_string(p.options.size()) + " options; the bank holds at most five (A to E)");
    }
    const std::string letter = Trimmed(answerLine.substr(answerLine.find(':') + 1));
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] - 'A' >= static_cast<int>(p.options.size())) {
        return skip("ANSWER names \"" + letter + "\", which is not one of its options");
    }
    ImportedQuestion q;
    q.line = line;
    std::string source;
    for (const std::string& l : p.textLines) source += (source.empty() ? "" : "\n") + l;
    ConvertedText text = ToQuestionText(source, GuessKind(source));
    q.text = text.text;
    std::vector<std::string> changes = text.changes;
    for (const std::string& o : p.options) {
        ConvertedText option = ToOptionText(o, GuessKind(o));
        for (const std::string& change : option.changes) changes.push_back(change);
        q.options.push_back(option.text);
    }
    q.answer = letter[0] - 'A' + 1;
    if (!text.images.empty()) changes.push_back("Aiken carries no pictures: dropped the <img>");
    if (!changes.empty()) bank.Change(line, "changed the question: " + JoinChanges(changes));
    bank.questions.push_back(std::move(q));
}

}  // namespace

ImportedBank ReadAiken(std::string_view text) {
    ImportedBank bank;
    Pending p;
    int lineNo = 0;
    std::size_t at = 0;
    const auto abandon = [&] {
        if (p.line > 0) bank.Skip(p.line, "skipped the question: it ends without an ANSWER: line");
        p = {};
    };
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = Trimmed(text.substr(at, end - at));
        ++lineNo;
        at = end + 1;
        if (line.empty()) {
            // A blank line inside the text is allowed; after the options it ends the question.
            if (!p.options.empty()) abandon();
            continue;
        }
        if (line.rfind("ANSWER:", 0) == 0 || line.rfind("ANSWER :", 0) == 0) {
            if (p.line == 0) {
                bank.Skip(lineNo, "skipped an ANSWER: line that follows no question");
            } else {
                Finish(p, line, bank);
            }
            p = {};
            continue;
        }
        if (p.line == 0) p.line = lineNo;
        const char letter = OptionLetter(line);
        if (letter != 0 && letter == 'A' + static_cast<int>(p.options.size())) {
            p.options.push_back(line.substr(3));
        } else if (letter != 0 && !p.options.empty()) {
            p.broken = true;
            p.why = "option " + std::string(1, letter) + " at line " + std::to_string(lineNo) + " is out of letter order";
        } else if (!p.options.empty()) {
            p.broken = true;
            p.why = "the line " + std::to_string(lineNo) + " after its options is neither an option nor ANSWER:";
        } else {
            p.textLines.push_back(line);
        }
    }
    if (p.line > 0) abandon();
    return bank;
}

}  // namespace ov::bank::import
