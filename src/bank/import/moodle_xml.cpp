// Moodle XML: <quiz> with <question type="..."> entries. A category entry sets
// the unit and topic of the questions after it; a multichoice entry with one
// correct answer becomes a question (a multiple-answer one too, when exactly one
// answer is worth full marks and every other nothing); a truefalse entry becomes
// a two-option question ("Doğru" / "Yanlış" for Moodle's true / false, else the
// source's words); every other type is skipped by name. Pictures
// come from the base64 <file> elements the question text's <img> refers to, a
// data: address in it, or Moodle 1.9's <image> and <image_base64>.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "bank/import/bank_text.h"
#include "bank/import/source_formats.h"
#include "bank/import/source_pictures.h"
#include "platform/xml/document.h"

namespace ov::bank::import {
namespace {

// Reads a Moodle quiz into an ImportedBank in one pass over the root's children, in source order.
// ReadMoodleXml parses the text, fails the whole bank on bad XML or a wrong root, and otherwise
// carries the latest category along to the questions that follow. ReadMultichoice either appends
// one question or leaves a skip note, and records what was altered on the way. Notes and questions
// collect in the same bank, whose language has to be set before the first note is worded.
constexpr std::string_view kPluginFile = "@@PLUGINFILE@@/";

int LineOf(const xml::Node& node) { return std::max(1, node.SourcePosition().line); }

// Decides how a text is converted from the format attribute of the element around it, so the
// question text and each answer can differ. Markdown is handled as plain text; a missing or
// unknown format counts as HTML.
SourceKind KindOf(const xml::Node& textHolder) {
    const std::string format = textHolder.Attribute("format");
    if (format == "plain_text" || format == "markdown") return SourceKind::Plain;
    return SourceKind::Html;
}

// Undoes percent-encoding byte by byte, so `soru%203.png` becomes `soru 3.png`, and a UTF-8 letter
// written as two escapes comes back as its two bytes. A '+' stays a '+'.
std::string UrlDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is copied as it is, so `100%` survives. The casts
        // matter because isxdigit is undefined for negative values, which bytes of non-ASCII
        // letters can be where char is signed.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::strtol(std::string(text.substr(i + 1, 2)).c_str(), nullptr, 16));
            // Steps over the two digits; the loop's own ++i steps over the '%'.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The embedded file of that name among the <file> children of `holder`.
std::optional<std::string> EmbeddedFile(const xml::Node& holder, const std::string& name) {
    for (xml::Node c = holder.FirstChild(); c; c = c.NextSibling()) {
        // The comparison is exact and case-sensitive, and the first matching element wins. Only
        // direct children of the holder are looked at.
        if (c.Kind() == xml::NodeKind::Element && c.Name() == "file" && c.Attribute("name") == name) {
            return DecodeBase64(c.TextContent());
        }
    }
    return std::nullopt;
}

std::string QuestionName(const xml::Node& question) { return question.Child("name").Child("text").TextContent(); }

// Moodle writes a true/false question's answers as the words "true" and "false".
std::string TrueFalseWord(const std::string& option) {
    if (option == "true") return "Doğru";
    if (option == "false") return "Yanlış";
    return option;
}

void ReadMultichoice(const xml::Node& entry, const Category& category, ImportedBank& bank, bool trueFalse) {
    const int line = LineOf(entry);
    const std::string what = QuestionCalled(bank.language, QuestionName(entry));
    const bool severalAllowed =
        entry.Child("single").TextContent() == "false" || entry.Child("single").TextContent() == "0";
    ImportedQuestion q;
    q.line = line;
    q.unit = category.unit;
    q.topic = category.topic;
    const xml::Node textHolder = entry.Child("questiontext");
    ConvertedText text = ToQuestionText(textHolder.Child("text").TextContent(), KindOf(textHolder), bank.language);
    q.text = text.text;
    ChangeList changes;
    changes.Merge(text.changes);
    int correct = 0;
    bool partial = false;
    bool penalty = false;   // a wrong answer that takes marks away, as only a multiple-answer question has
    xml::Node rightFeedback;
    bool wrongFeedback = false;
    for (xml::Node c = entry.FirstChild(); c; c = c.NextSibling()) {
        if (c.Kind() != xml::NodeKind::Element || c.Name() != "answer") continue;
        const double fraction = std::atof(c.Attribute("fraction").c_str());
        ConvertedText option = ToOptionText(c.Child("text").TextContent(), KindOf(c), bank.language);
        changes.Merge(option.changes);
        q.options.push_back(trueFalse ? TrueFalseWord(option.text) : option.text);
        const bool hasFeedback = !Trimmed(c.Child("feedback").Child("text").TextContent()).empty();
        if (fraction >= 99.99) {
            ++correct;
            q.answer = static_cast<int>(q.options.size());
            rightFeedback = c.Child("feedback");
        } else {
            wrongFeedback = wrongFeedback || hasFeedback;
            partial = partial || fraction > 0;
            penalty = penalty || fraction < 0;
        }
    }
    if (severalAllowed && (correct != 1 || partial || penalty)) {
        return bank.Skip(line, ImportMessage::SeveralAnswersAllowed, {what});
    }
    if (correct != 1 || partial) {
        return bank.Skip(line, partial ? ImportMessage::FullMarksAndPart : ImportMessage::FullMarks,
                         {what, std::to_string(correct)});
    }
    if (!text.images.empty()) {
        const std::string& src = text.images.front();
        if (src.rfind(kPluginFile, 0) == 0) {
            const std::string name = UrlDecoded(src.substr(kPluginFile.size()));
            if (const std::optional<std::string> bytes = EmbeddedFile(textHolder, name)) {
                AttachPicture(bank, q, name, *bytes, line);
            } else {
                q.refusal = bank.Say(ImportMessage::PictureNotEmbedded, {name});
            }
        } else if (src.rfind("data:", 0) == 0) {
            AttachDataAddress(bank, q, src, line);
        } else if (src.find("://") != std::string::npos) {
            q.refusal = bank.Say(ImportMessage::PictureWebAddress, {src});
        } else {
            q.refusal = bank.Say(ImportMessage::PictureNotEmbedded, {src});
        }
        if (text.images.size() > 1) changes.Add(bank.Say(ImportMessage::OnePicture));
        q.pictureText = text.pictureText;
    } else if (const std::string base64 = Trimmed(entry.Child("image_base64").TextContent()); !base64.empty()) {
        // Moodle 1.9 kept a question's picture beside its text: <image> names it, <image_base64> holds it.
        const std::string named = Trimmed(entry.Child("image").TextContent());
        if (const std::optional<std::string> bytes = DecodeBase64(base64)) {
            AttachPicture(bank, q, named.empty() ? "resim.png" : named, *bytes, line);
        } else {
            q.refusal = bank.Say(ImportMessage::PictureDataBroken, {named.empty() ? "<image_base64>" : named});
        }
    } else if (const std::string named = Trimmed(entry.Child("image").TextContent()); !named.empty()) {
        q.refusal = bank.Say(ImportMessage::PictureNotEmbedded, {named});
    }
    // The general feedback and the right answer's become the worked solution.
    const xml::Node general = entry.Child("generalfeedback");
    const std::string generalText = general.Child("text").TextContent();
    const std::string rightText = rightFeedback.IsNull() ? std::string() : rightFeedback.Child("text").TextContent();
    if (!Trimmed(generalText).empty() || !Trimmed(rightText).empty()) {
        const ConvertedText solution =
            ToSolutionText(generalText, rightText, KindOf(general.IsNull() ? rightFeedback : general), bank.language);
        q.solution = solution.text;
        changes.Merge(solution.changes);
        if (!q.solution.empty()) changes.Add(bank.Say(ImportMessage::SolutionBrought));
    }
    if (wrongFeedback) changes.Add(bank.Say(ImportMessage::WrongAnswerFeedbackDropped));
    if (!changes.Empty()) bank.Change(line, ImportMessage::ChangedQuestion, {what, changes.Joined()});
    bank.questions.push_back(std::move(q));
}

}  // namespace

ImportedBank ReadMoodleXml(std::string_view text, Language language) {
    ImportedBank bank;
    bank.language = language;
    xml::Document doc;
    const xml::ParseResult parsed = doc.Parse(text);
    if (!parsed && parsed.fault == xml::ParseFault::ControlCharacter) {
        bank.Fail(parsed.position.line, ImportMessage::ControlCharacter,
                  {parsed.message, std::to_string(parsed.position.column)});
        return bank;
    }
    if (!parsed) {
        bank.Fail(parsed.position.line, ImportMessage::NotXml, {ParserReason(parsed.message, bank.language)});
        return bank;
    }
    const xml::Node quiz = doc.DocumentElement();
    if (quiz.Name() != "quiz") {
        bank.Fail(LineOf(quiz), ImportMessage::RootNotQuiz, {quiz.Name()});
        return bank;
    }
    Category category;
    for (xml::Node entry = quiz.FirstChild(); entry; entry = entry.NextSibling()) {
        if (entry.Kind() != xml::NodeKind::Element || entry.Name() != "question") continue;
        const std::string type = entry.Attribute("type");
        if (type == "category") {
            category = SplitCategory(entry.Child("category").Child("text").TextContent());
        } else if (type == "multichoice" || type == "truefalse") {
            ReadMultichoice(entry, category, bank, type == "truefalse");
        } else {
            bank.Skip(LineOf(entry), ImportMessage::SkippedType,
                      {type.empty() ? "untyped" : type, QuestionCalled(bank.language, QuestionName(entry))});
        }
    }
    return bank;
}

}  // namespace ov::bank::import
