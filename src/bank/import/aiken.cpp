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
    std::string broken;   // why the question can not be taken ("" = it can)
};

void Finish(Pending& p, const std::string& answerLine, ImportedBank& bank) {
    const int line = p.line;
    if (!p.broken.empty()) {
        bank.notes.push_back({line, true, p.broken});
        return;
    }
    if (p.options.empty()) return bank.Skip(line, ImportMessage::NoOptions);
    if (p.options.size() > 5) return bank.Skip(line, ImportMessage::TooManyOptions, {std::to_string(p.options.size())});
    const std::string letter = Trimmed(answerLine.substr(answerLine.find(':') + 1));
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] - 'A' >= static_cast<int>(p.options.size())) {
        return bank.Skip(line, ImportMessage::AnswerNotAnOption, {letter});
    }
    ImportedQuestion q;
    q.line = line;
    std::string source;
    for (const std::string& l : p.textLines) source += (source.empty() ? "" : "\n") + l;
    ConvertedText text = ToQuestionText(source, GuessKind(source), bank.language);
    q.text = text.text;
    ChangeList changes;
    changes.Merge(text.changes);
    for (const std::string& o : p.options) {
        ConvertedText option = ToOptionText(o, GuessKind(o), bank.language);
        changes.Merge(option.changes);
        q.options.push_back(option.text);
    }
    q.answer = letter[0] - 'A' + 1;
    if (!text.images.empty()) changes.Add(bank.Say(ImportMessage::AikenNoPictures));
    if (!changes.Empty()) bank.Change(line, ImportMessage::ChangedTheQuestion, {changes.Joined()});
    bank.questions.push_back(std::move(q));
}

}  // namespace

ImportedBank ReadAiken(std::string_view text, Language language) {
    ImportedBank bank;
    bank.language = language;
    Pending p;
    int lineNo = 0;
    std::size_t at = 0;
    const auto abandon = [&] {
        if (p.line > 0) bank.Skip(p.line, ImportMessage::NoAnswerLine);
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
                bank.Skip(lineNo, ImportMessage::StrayAnswerLine);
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
            if (p.broken.empty()) {
                p.broken = bank.Say(ImportMessage::OptionOutOfOrder, {std::string(1, letter), std::to_string(lineNo)});
            }
        } else if (!p.options.empty()) {
            if (p.broken.empty()) p.broken = bank.Say(ImportMessage::LineAfterOptions, {std::to_string(lineNo)});
        } else {
            p.textLines.push_back(line);
        }
    }
    if (p.line > 0) abandon();
    return bank;
}

}  // namespace ov::bank::import
