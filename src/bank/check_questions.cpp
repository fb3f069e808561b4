// The bank check of one question file: opening steps shared by all files, the ten
// children of every question, the value rules, options and pictures.
#include <array>
#include <set>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/check_internal.h"
#include "bank/question_text.h"
#include "platform/engine/class_library.h"

namespace ov::bank::check {
namespace {

// Offset of the first byte that breaks UTF-8, or npos.
std::size_t FindBadUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        }
        const unsigned c1 = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0);
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((length == 2 && c < 0xC2) || (length == 3 && c == 0xE0 && c1 < 0xA0) ||
            (length == 3 && c == 0xED && c1 >= 0xA0) || (length == 4 && c == 0xF0 && c1 < 0x90) ||
            (length == 4 && (c > 0xF4 || (c == 0xF4 && c1 >= 0x90)))) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

int LineAtOffset(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

template <typename Visit>
void ForEachDescendant(const xml::Node& root, Visit visit) {
    xml::Node cur = root.FirstChild();
    while (cur) {
        visit(cur);
        if (cur.FirstChild()) {
            cur = cur.FirstChild();
            continue;
        }
        while (cur && cur.NextSibling().IsNull()) {
            cur = cur.Parent();
            if (cur == root) cur = {};
        }
        if (cur) cur = cur.NextSibling();
    }
}

bool HasElementChild(const xml::Node& node) {
    for (xml::Node c = node.FirstChild(); c; c = c.NextSibling()) {
        if (c.Kind() == xml::NodeKind::Element) return true;
    }
    return false;
}

std::string FirstElementMarkup(const xml::Node& node) {
    for (xml::Node c = node.FirstChild(); c; c = c.NextSibling()) {
        if (c.Kind() == xml::NodeKind::Element) return "<" + c.Name() + ">";
    }
    return {};
}

const char kOptionLetters[] = "ABCDE";

struct QuestionCheck {
    const std::string& file;
    bool allQuestions;
    const PictureLookup& pictureExists;
    Sink& sink;

    std::string Where(int index) const { return "question " + std::to_string(index) + ": "; }

    // The ten child elements in order, nothing but white space before or between them.
    bool CheckStructure(const xml::Node& q, int index) {
        bool ok = true;
        std::vector<xml::Node> elements;
        for (xml::Node c = q.FirstChild(); c; c = c.NextSibling()) {
            if (c.Kind() == xml::NodeKind::Element) {
                elements.push_back(c);
                continue;
            }
            if (elements.size() >= kQuestionChildCount) {
                sink.Warning(file, LineOf(c), Where(index) + DescribeKind(c) + " after <image>; readers ignore it");
                continue;
            }
            const std::string next(ChildName(static_cast<QuestionChild>(elements.size() + 1)));
            sink.Error(file, LineOf(c),
                       Where(index) + DescribeKind(c) + " stands before <" + next +
                           ">; it shifts every positional read of the practice test");
            ok = false;
        }
        for (std::size_t k = 0; k < elements.size() && k < kQuestionChildCount; ++k) {
            const std::string_view expected = ChildName(static_cast<QuestionChild>(k + 1));
            if (elements[k].Name() != expected) {
                sink.Error(file, LineOf(elements[k]),
                           Where(index) + "child element " + std::to_string(k + 1) + " is <" + elements[k].Name() +
                               ">, expected <" + std::string(expected) + ">");
                return false;
            }
        }
        if (elements.size() < kQuestionChildCount) {
            sink.Error(file, LineOf(q),
                       Where(index) + "missing <" +
                           std::string(ChildName(static_cast<QuestionChild>(elements.size() + 1))) + "> (has " +
                           std::to_string(elements.size()) + " of the ten child elements)");
            return false;
        }
        if (elements.size() > kQuestionChildCount) {
            sink.Error(file, LineOf(elements[kQuestionChildCount]),
                       Where(index) + "extra element <" + elements[kQuestionChildCount].Name() + "> after <image>");
            return false;
        }
        return ok;
    }

    std::optional<int> CheckInteger(const xml::Node& q, QuestionChild child, int index) {
        const xml::Node node = q.Child(ChildName(child));
        if (node.IsNull()) return std::nullopt;
        const std::string markup = node.InnerMarkup();
        const std::optional<int32_t> value = TryParseInt(markup);
        if (!value) {
            sink.Error(file, LineOf(node),
                       Where(index) + "<" + std::string(ChildName(child)) + "> is not an integer: " + Quote(markup));
        }
        return value;
    }

    // Returns the answer 1..5, 0 for an empty cevap, -1 for a bad or missing one.
    int CheckAnswer(const xml::Node& q, int index) {
        const xml::Node node = q.Child(ChildName(QuestionChild::Cevap));
        if (node.IsNull()) return -1;
        const std::string markup = node.InnerMarkup();
        if (markup.empty()) {
            if (allQuestions) {
                sink.Error(file, LineOf(node),
                           Where(index) + "empty <cevap>; every question of the all-questions file needs its answer");
            }
            return 0;
        }
        if (markup.size() != 1 || markup[0] < '1' || markup[0] > '5') {
            sink.Error(file, LineOf(node), Where(index) + "<cevap> must be exactly 1, 2, 3, 4 or 5, not " + Quote(markup));
            return -1;
        }
        return markup[0] - '0';
    }

    void CheckOptions(const xml::Node& q, int index, int answer) {
        std::array<std::string, 5> texts;
        for (int option = 1; option <= 5; ++option) {
            const xml::Node node = q.Child(ChildName(OptionChild(option)));
            if (node.IsNull()) continue;
            const std::string name = "option " + std::string(1, kOptionLetters[option - 1]);
            const std::string text = node.TextContent();
            texts[option - 1] = text;
            for (const char* marker : {"{C}", "{|}"}) {
                if (text.find(marker) != std::string::npos) {
                    sink.Error(file, LineOf(node), Where(index) + name + " holds the exam's marker " + marker);
                }
            }
            if (HasElementChild(node)) {
                sink.Warning(file, LineOf(node),
                             Where(index) + name + " holds the element " + FirstElementMarkup(node) +
                                 "; options are plain text");
            } else if (text.find_first_of("&<>") != std::string::npos) {
                sink.Warning(file, LineOf(node),
                             Where(index) + name +
                                 " holds '&', '<' or '>'; the practice test would show its escaped form");
            }
        }
        std::set<std::string> seen;
        for (int option = 1; option <= 5; ++option) {
            const std::string& text = texts[option - 1];
            if (!text.empty() && !seen.insert(text).second) {
                sink.Warning(file, LineOf(q.Child(ChildName(OptionChild(option)))),
                             Where(index) + "option " + std::string(1, kOptionLetters[option - 1]) +
                                 " repeats an earlier option: " + Quote(text));
            }
        }
        if (answer >= 1 && texts[answer - 1].empty() && !q.Child(ChildName(OptionChild(answer))).IsNull()) {
            sink.Warning(file, LineOf(q.Child(ChildName(QuestionChild::Cevap))),
                         Where(index) + "<cevap> names option " + std::string(1, kOptionLetters[answer - 1]) +
                             ", which is empty; no button can be right");
        }
    }

    void CheckText(const xml::Node& q, int index) {
        // The question text is read by position; with a sound structure it is <soru>.
        const xml::Node soru = q.Child(ChildName(QuestionChild::Soru));
        if (soru.IsNull()) return;
        if (soru.InnerMarkup().empty()) sink.Warning(file, LineOf(soru), Where(index) + "empty question text");
        if (HasElementChild(soru)) {
            sink.Warning(file, LineOf(soru),
                         Where(index) + "the question text holds the element " + FirstElementMarkup(soru) +
                             "; it is shown as a tag (write [br] for a line break, [b]..[/b] for bold)");
        }
    }

    void CheckPicture(const xml::Node& q, int index) {
        const xml::Node node = q.Child(ChildName(QuestionChild::Image));
        if (node.IsNull()) return;
        const std::string image = node.InnerMarkup();
        if (image.empty()) return;
        if (const std::string problem = PictureNameProblem(image); !problem.empty()) {
            sink.Error(file, LineOf(node), Where(index) + "picture name " + Quote(image) + " is refused: " + problem);
            return;
        }
        if (image[image.size() - 4] != '.') {
            sink.Warning(file, LineOf(node),
                         Where(index) + "picture name " + Quote(image) +
                             " does not end in a dot and a three-letter extension; the reader cuts four characters");
        }
        if (pictureExists && !pictureExists(image)) {
            sink.Warning(file, LineOf(node), Where(index) + "picture " + Quote(image) + " not found");
        }
    }

    QuestionInfo Check(const xml::Node& q, int index) {
        QuestionInfo info;
        info.index = index;
        info.line = LineOf(q);
        ForEachDescendant(q, [&](const xml::Node& node) {
            if (node.Kind() == xml::NodeKind::Cdata) {
                sink.Error(file, LineOf(node),
                           Where(index) + "CDATA section; the inner markup would bring its markers back with the text");
            }
        });
        CheckStructure(q, index);
        info.unit = CheckInteger(q, QuestionChild::Unite, index);
        info.topic = CheckInteger(q, QuestionChild::Konu, index);
        const int answer = CheckAnswer(q, index);
        info.answered = answer > 0;
        CheckText(q, index);
        CheckOptions(q, index, answer);
        CheckPicture(q, index);
        return info;
    }
};

}  // namespace

int LineOf(const xml::Node& node) {
    int line = node.SourcePosition().line;
    if (line < 1) return 1;
    // A text node starts with the white space before its words; report the words' line.
    if (node.Kind() == xml::NodeKind::Text) {
        const std::string text = node.TextContent();
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        for (std::size_t i = 0; i < first && i < text.size(); ++i) line += text[i] == '\n';
    }
    return line;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string Quote(std::string_view text) {
    constexpr std::size_t kMax = 48;
    std::string out = "\"";
    if (text.size() <= kMax) {
        out.append(text);
    } else {
        std::size_t cut = kMax;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        out.append(text.substr(0, cut));
        out += "...";
    }
    return out + "\"";
}

std::string DescribeKind(const xml::Node& node) {
    switch (node.Kind()) {
        case xml::NodeKind::Text: return "the text " + Quote(Trimmed(node.TextContent()));
        case xml::NodeKind::Cdata: return "a CDATA section";
        case xml::NodeKind::Comment: return "a comment";
        case xml::NodeKind::ProcessingInstruction: return "a processing instruction";
        case xml::NodeKind::Element: return "the element <" + node.Name() + ">";
        default: return "a node";
    }
}

std::optional<xml::Document> OpenFile(std::string_view text, const std::string& file, std::string_view root,
                                      std::string_view entry, Sink& sink) {
    if (const std::size_t bad = FindBadUtf8(text); bad != std::string_view::npos) {
        sink.Error(file, LineAtOffset(text, bad), "not valid UTF-8; the bank's files are UTF-8 text");
        return std::nullopt;
    }
    xml::Document doc;
    const xml::ParseResult parsed = doc.Parse(text);
    if (!parsed) {
        sink.Error(file, parsed.position.line,
                   "not well-formed XML: " + parsed.message + " (column " + std::to_string(parsed.position.column) + ")");
        return std::nullopt;
    }
    const xml::Node top = doc.DocumentElement();
    if (top.Name() != root) {
        sink.Error(file, LineOf(top),
                   "root element is <" + top.Name() + ">, expected <" + std::string(root) + ">");
        return std::nullopt;
    }
    bool ok = true;
    const xml::NodeList roots = doc.Select("//" + std::string(root));
    for (std::size_t i = 1; i < roots.Count(); ++i) {
        sink.Error(file, LineOf(roots.At(i)),
                   "a second <" + std::string(root) + "> element; the index path would also select its entries");
        ok = false;
    }
    const xml::NodeList entries = doc.Select("//" + std::string(entry));
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        const xml::Node node = entries.At(i);
        if (node.Parent() == top) continue;
        // A konu's first child is named "unite" in the topic list; only the entry kind of this file counts.
        sink.Error(file, LineOf(node),
                   "<" + std::string(entry) + "> outside the children of <" + std::string(root) +
                       ">; the count path and the index path would disagree");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return doc;
}

QuestionFileInfo CheckQuestionFile(std::string_view text, const std::string& file, bool allQuestions,
                                   const PictureLookup& pictureExists, Sink& sink) {
    QuestionFileInfo info;
    std::optional<xml::Document> doc = OpenFile(text, file, kQuestionsRoot, kQuestionElement, sink);
    if (!doc) return info;
    info.readable = true;
    info.rootLine = LineOf(doc->DocumentElement());
    QuestionCheck check{file, allQuestions, pictureExists, sink};
    const xml::NodeList questions = doc->Select(kQuestionIndexPath);
    for (std::size_t i = 0; i < questions.Count(); ++i) {
        info.questions.push_back(check.Check(questions.At(i), static_cast<int>(i)));
    }
    if (allQuestions && questions.Count() < static_cast<std::size_t>(kMinAllQuestions)) {
        sink.Error(file, info.rootLine,
                   "holds " + std::to_string(questions.Count()) + " questions; the mixed practice test draws indices " +
                       "0 to 999, so it needs at least " + std::to_string(kMinAllQuestions));
    }
    return info;
}

}  // namespace ov::bank::check
