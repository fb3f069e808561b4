// GIFT: questions separated by blank lines, "//" comment lines, "$CATEGORY:"
// lines that set the unit and topic of the questions after them, an optional
// ::title:: and [format], and the answers between { and }: "=" marks the correct
// one, "~" a wrong one. Only a block with one "=" (or ~%100%) and wrong answers is
// a multiple-choice question; true-false, short-answer, matching, numerical, essay
// and description items are skipped by name.
#include <algorithm>
#include <cctype>

#include "bank/import/bank_text.h"
#include "bank/import/source_formats.h"
#include "bank/import/source_pictures.h"

namespace ov::bank::import {
namespace {

struct Block {
    int line = 1;
    std::string text;   // its lines joined by a space, comments taken out
    std::vector<std::pair<std::size_t, int>> lines;   // where each source line starts in `text`, and its number

    // The source line of the character at `offset` of `text`.
    int LineAt(std::size_t offset) const {
        int at = line;
        for (const auto& [start, number] : lines) {
            if (start <= offset) at = number;
        }
        return at;
    }
};

// Position of the first unescaped `c` at or after `from`.
std::size_t FindUnescaped(std::string_view text, char c, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// GIFT's escapes: \~ \= \# \{ \} \: \\ and \n; any other backslash is the
// text's own (a TeX formula's \frac stays \frac).
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && std::string_view("~=#{}:\\n").find(text[i + 1]) != std::string_view::npos) {
            out += text[i + 1] == 'n' ? '\n' : text[i + 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct Answer {
    bool correct = false;
    int weight = -1;   // the %n% weight, -1 when absent
    std::string text;
    std::string feedback;   // after its '#'
};

// "=a ~b ~%50%c #feedback" into its answers; "->" pairs mark a matching item.
std::vector<Answer> SplitAnswers(std::string_view body) {
    std::vector<Answer> answers;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\') {
            if (!answers.empty()) answers.back().text += body.substr(i, 2);
            ++i;
        } else if (body[i] == '=' || body[i] == '~') {
            answers.push_back({body[i] == '=', -1, {}});
            if (i + 1 < body.size() && body[i + 1] == '%') {
                const std::size_t close = body.find('%', i + 2);
                if (close != std::string_view::npos) {
                    answers.back().weight = std::atoi(std::string(body.substr(i + 2, close - i - 2)).c_str());
                    i = close;
                }
            }
        } else if (!answers.empty()) {
            answers.back().text += body[i];
        }
    }
    for (Answer& a : answers) {
        // Feedback after an unescaped '#' is no part of the answer.
        const std::size_t hash = std::min(a.text.size(), FindUnescaped(a.text, '#'));
        if (hash < a.text.size()) a.feedback = Trimmed(std::string_view(a.text).substr(hash + 1));
        a.text = Trimmed(a.text.substr(0, hash));
    }
    return answers;
}

std::vector<Block> Blocks(std::string_view text) {
    std::vector<Block> blocks;
    Block current;
    bool open = false;
    int lineNo = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = Trimmed(text.substr(at, end - at));
        ++lineNo;
        at = end + 1;
        if (line.rfind("//", 0) == 0) continue;
        if (line.empty() || line.rfind("$CATEGORY:", 0) == 0) {
            if (open) blocks.push_back(current);
            open = false;
            if (!line.empty()) blocks.push_back({lineNo, line, {}});
            continue;
        }
        if (!open) current = {lineNo, {}, {}};
        if (open) current.text += " ";
        current.lines.emplace_back(current.text.size(), lineNo);
        current.text += line;
        open = true;
    }
    if (open) blocks.push_back(current);
    return blocks;
}

void ReadItem(const Block& block, const Category& category, const std::filesystem::path& sourceDir,
              ImportedBank& bank) {
    std::string_view rest = block.text;
    std::string title;
    if (rest.substr(0, 2) == "::") {
        const std::size_t close = rest.find("::", 2);
        if (close != std::string_view::npos) {
            title = Trimmed(rest.substr(2, close - 2));
            rest.remove_prefix(close + 2);
        }
    }
    const std::string what = QuestionCalled(bank.language, title);
    const std::string trimmed = Trimmed(rest);
    rest = trimmed;
    std::optional<SourceKind> kind;
    if (rest.substr(0, 1) == "[") {
        const std::size_t close = rest.find(']');
        const std::string format = close == std::string_view::npos ? "" : std::string(rest.substr(1, close - 1));
        if (format == "html" || format == "moodle" || format == "plain" || format == "markdown") {
            kind = format == "html" || format == "moodle" ? SourceKind::Html : SourceKind::Plain;
            rest.remove_prefix(close + 1);
        }
    }
    const std::size_t open = FindUnescaped(rest, '{');
    const std::size_t close = open == std::string_view::npos ? open : FindUnescaped(rest, '}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        // A brace without its pair is a broken or cut question, not a description.
        if (const std::size_t brace = FindUnescaped(block.text, '{'); brace != std::string::npos) {
            return bank.Skip(block.line, ImportMessage::GiftUnclosedBrace, {what, std::to_string(block.LineAt(brace))});
        }
        if (const std::size_t brace = FindUnescaped(block.text, '}'); brace != std::string::npos) {
            return bank.Skip(block.line, ImportMessage::GiftStrayBrace, {what, std::to_string(block.LineAt(brace))});
        }
        return bank.Skip(block.line, ImportMessage::SkippedDescription, {what});
    }
    std::string body = Trimmed(rest.substr(open + 1, close - open - 1));
    std::string generalFeedback;
    for (std::size_t hash = FindUnescaped(body, '#'); hash != std::string::npos; hash = FindUnescaped(body, '#', hash + 1)) {
        if (body.compare(hash, 4, "####") == 0) {
            generalFeedback = Unescaped(Trimmed(std::string_view(body).substr(hash + 4)));
            body = Trimmed(std::string_view(body).substr(0, hash));
            break;
        }
    }
    const std::string before = Trimmed(rest.substr(0, open));
    const std::string after = Trimmed(rest.substr(close + 1));
    const auto skip = [&](std::string_view type) { bank.Skip(block.line, ImportMessage::SkippedType, {type, what}); };
    if (body.empty()) return skip("essay");
    if (body[0] == '#') return skip("numerical");
    const std::string upper = [&] {
        std::string u = body;
        for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    }();
    const std::string truth = Trimmed(std::string_view(upper).substr(0, upper.find('#')));
    const bool trueFalse = truth == "T" || truth == "F" || truth == "TRUE" || truth == "FALSE";
    std::vector<Answer> answers;
    if (trueFalse) {
        answers = {{truth[0] == 'T', -1, "Doğru"}, {truth[0] == 'F', -1, "Yanlış"}};
    } else {
        answers = SplitAnswers(body);
    }
    if (!trueFalse && std::any_of(answers.begin(), answers.end(), [](const Answer& a) { return a.text.find("->") != std::string::npos; }))
        return skip("matching");
    if (std::none_of(answers.begin(), answers.end(), [](const Answer& a) { return !a.correct; }))
        return skip("short-answer");

    ImportedQuestion q;
    q.line = block.line;
    q.unit = category.unit;
    q.topic = category.topic;
    std::string source = Unescaped(before);
    ChangeList changes;
    if (!after.empty()) {
        source += " _____ " + Unescaped(after);
        changes.Add(bank.Say(ImportMessage::AnswerGap));
    }
    const SourceKind textKind = kind.value_or(GuessKind(source));
    ConvertedText text = ToQuestionText(source, textKind, bank.language);
    q.text = text.text;
    changes.Merge(text.changes);
    int correct = 0;
    bool partial = false;
    std::string rightFeedback;
    bool wrongFeedback = false;
    for (const Answer& a : answers) {
        if (a.correct || a.weight == 100) rightFeedback = Unescaped(a.feedback);
        else wrongFeedback = wrongFeedback || !a.feedback.empty();
        const std::string option = Unescaped(a.text);
        ConvertedText converted = ToOptionText(option, kind.value_or(GuessKind(option)), bank.language);
        changes.Merge(converted.changes);
        q.options.push_back(converted.text);
        if (a.correct || a.weight == 100) {
            ++correct;
            q.answer = static_cast<int>(q.options.size());
        } else if (a.weight > 0) {
            partial = true;
        }
    }
    if (correct != 1 || partial) {
        return bank.Skip(block.line, partial ? ImportMessage::CorrectCountAndPart : ImportMessage::CorrectCount,
                         {what, std::to_string(correct)});
    }
    if (!text.images.empty()) {
        const std::string& src = text.images.front();
        if (src.rfind("@@PLUGINFILE@@", 0) == 0) {
            q.refusal = bank.Say(ImportMessage::PictureInMoodle, {src});
        } else {
            AttachPictureFile(bank, q, sourceDir, src, block.line);
        }
        if (text.images.size() > 1) changes.Add(bank.Say(ImportMessage::OnePicture));
        q.pictureText = text.pictureText;
    }
    // The general feedback (####) and the right answer's (#) become the worked solution.
    if (!generalFeedback.empty() || !rightFeedback.empty()) {
        const std::string both = generalFeedback + rightFeedback;
        const ConvertedText solution =
            ToSolutionText(generalFeedback, rightFeedback, kind.value_or(GuessKind(both)), bank.language);
        q.solution = solution.text;
        changes.Merge(solution.changes);
        if (!q.solution.empty()) changes.Add(bank.Say(ImportMessage::SolutionBrought));
    }
    if (wrongFeedback && !trueFalse) changes.Add(bank.Say(ImportMessage::WrongAnswerFeedbackDropped));
    if (!changes.Empty()) bank.Change(block.line, ImportMessage::ChangedQuestion, {what, changes.Joined()});
    bank.questions.push_back(std::move(q));
}

}  // namespace

ImportedBank ReadGift(std::string_view text, const std::filesystem::path& sourceDir, Language language) {
    ImportedBank bank;
    bank.language = language;
    Category category;
    for (const Block& block : Blocks(text)) {
        if (block.text.rfind("$CATEGORY:", 0) == 0) {
            category = SplitCategory(Trimmed(std::string_view(block.text).substr(10)));
            continue;
        }
        ReadItem(block, category, sourceDir, bank);
    }
    return bank;
}

}  // namespace ov::bank::import
