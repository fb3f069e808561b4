// The bank check of one question file: opening steps shared by all files, the ten
// children of every question, the value rules, options and pictures.
#include <array>
#include <cctype>
#include <set>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/check_internal.h"
#include "bank/question_text.h"
#include "bank/utf8_text.h"
#include "platform/engine/class_library.h"
#include "platform/engine/picture_file.h"

namespace ov::bank::check {
namespace {

int LineAtOffset(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

// Walks the tree below root in document order, parent before children, without recursion, so deep
// nesting costs no stack. The root itself is not visited. The visitor must leave the tree alone,
// since the next step is found from the node just visited.
template <typename Visit>
void ForEachDescendant(const xml::Node& root, Visit visit) {
    xml::Node cur = root.FirstChild();
    while (cur) {
        visit(cur);
        if (cur.FirstChild()) {
            cur = cur.FirstChild();
            continue;
        }
        // At a leaf, climb until some ancestor has a next sibling. Coming back to root sets cur to
        // the null node, which ends both loops; without that test the walk would run on into the
        // siblings of root, that is, into the next question.
        while (cur && cur.NextSibling().IsNull()) {
            cur = cur.Parent();
            if (cur == root) cur = {};
        }
        if (cur) cur = cur.NextSibling();
    }
}

// Looks at direct children only; elements nested deeper always sit inside one of these.
bool HasElementChild(const xml::Node& node) {
    for (xml::Node c = node.FirstChild(); c; c = c.NextSibling()) {
        if (c.Kind() == xml::NodeKind::Element) return true;
    }
    return false;
}

// Gives the bare start tag without attributes, for use in a message. The result is empty when
// there is no element child, so callers test HasElementChild first.
std::string FirstElementMarkup(const xml::Node& node) {
    for (xml::Node c = node.FirstChild(); c; c = c.NextSibling()) {
        if (c.Kind() == xml::NodeKind::Element) return "<" + c.Name() + ">";
    }
    return {};
}

const char kOptionLetters[] = "ABCDE";

// The option is one-based, 1 for "A" up to 5 for "E". There is no range check, so callers must
// stay within 1..5.
std::string Letter(int option) { return std::string(1, kOptionLetters[option - 1]); }

bool HasChildOfKind(const xml::Node& node, xml::NodeKind kind) {
    for (xml::Node c = node.FirstChild(); c; c = c.NextSibling()) {
        if (c.Kind() == kind) return true;
    }
    return false;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). A two-byte letter
// such as C5 9F counts once. This holds only for valid UTF-8, which OpenFile has made sure of
// before any question is checked.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// An integer the readers take, one out of their range, or not an integer at all.
enum class IntegerForm { Valid, OutOfRange, NotInteger };
// TryParseInt decides what is valid; the rest only finds out why it refused. One optional sign
// followed by nothing but digits must have failed on its size, so it is OutOfRange. An empty
// value, a lone "-" or "12a" is NotInteger.
IntegerForm FormOfInteger(std::string_view markup) {
    if (TryParseInt(markup)) return IntegerForm::Valid;
    const std::string trimmed = Trimmed(markup);
    std::string_view digits = trimmed;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty()) return IntegerForm::NotInteger;
    for (char c : digits) {
        if (c < '0' || c > '9') return IntegerForm::NotInteger;
    }
    return IntegerForm::OutOfRange;
}

// Holds references only, so the arguments of CheckQuestionFile must outlive it. One object serves
// all questions of a file: it keeps no state between them, and Check is the entry that calls the
// other methods.
struct QuestionCheck {
    const std::string& file;
    // Decides how grave an empty answer is: an error when set, a warning otherwise.
    bool allQuestions;
    // May be empty; then only the picture names are checked and no picture is looked up.
    const PictureLookup& findPicture;
    Sink& sink;

    std::string Where(int index) const { return sink.Say(Message::QuestionPrefix, {Counted(index)}); }

    // The ten child elements in order, nothing but white space before or between them.
    bool CheckStructure(const xml::Node& q, int index) {
        // Stray nodes clear this flag but do not stop the loop, so each of them is reported. The
        // faults of order and number further down return at once.
        bool ok = true;
        std::vector<xml::Node> elements;
        for (xml::Node c = q.FirstChild(); c; c = c.NextSibling()) {
            if (c.Kind() == xml::NodeKind::Element) {
                elements.push_back(c);
                continue;
            }
            // The number of elements seen so far tells where the stray node lies. After the tenth
            // child it is only a warning; earlier it is an error that names the child it stands
            // before. With three elements seen, that is child 4, as QuestionChild counts from 1.
            if (elements.size() >= kQuestionChildCount) {
                sink.Warning(file, LineOf(c), Where(index) + sink.Say(Message::StrayAfterImage, {DescribeKind(c, sink)}));
                continue;
            }
            const std::string next(ChildName(static_cast<QuestionChild>(elements.size() + 1)));
            sink.Error(file, LineOf(c), Where(index) + sink.Say(Message::StrayBeforeChild, {DescribeKind(c, sink), next}));
            ok = false;
        }
        // Stops at the first wrong name, because one missing or extra child shifts all that follow
        // and would bring a row of misleading errors.
        for (std::size_t k = 0; k < elements.size() && k < kQuestionChildCount; ++k) {
            const std::string_view expected = ChildName(static_cast<QuestionChild>(k + 1));
            if (elements[k].Name() != expected) {
                sink.Error(file, LineOf(elements[k]),
                           Where(index) + sink.Say(Message::ChildMisplaced,
                                                   {std::to_string(k + 1), elements[k].Name(), expected}));
                return false;
            }
        }
        // The elements present have matched the leading names here, so the first missing child is
        // the one after them: with seven present, child 8 is named.
        if (elements.size() < kQuestionChildCount) {
            sink.Error(file, LineOf(q),
                       Where(index) + sink.Say(Message::ChildMissing,
                                               {ChildName(static_cast<QuestionChild>(elements.size() + 1)),
                                                std::to_string(elements.size())}));
            return false;
        }
        if (elements.size() > kQuestionChildCount) {
            sink.Error(file, LineOf(elements[kQuestionChildCount]),
                       Where(index) + sink.Say(Message::ChildExtra, {elements[kQuestionChildCount].Name()}));
            return false;
        }
        return ok;
    }

    std::optional<int> CheckInteger(const xml::Node& q, QuestionChild child, int index) {
        const xml::Node node = q.Child(ChildName(child));
        // A missing child is passed over silently here and in the other value checks, because
        // CheckStructure has already reported an error for that question.
        if (node.IsNull()) return std::nullopt;
        const std::string markup = node.InnerMarkup();
        switch (FormOfInteger(markup)) {
            case IntegerForm::Valid: return TryParseInt(markup);
            case IntegerForm::OutOfRange:
                sink.Error(file, LineOf(node), Where(index) + sink.Say(Message::OutOfRange, {ChildName(child), Quote(markup)}));
                break;
            case IntegerForm::NotInteger:
                sink.Error(file, LineOf(node), Where(index) + sink.Say(Message::NotInteger, {ChildName(child), Quote(markup)}));
                break;
        }
        return std::nullopt;
    }

    // Returns the answer 1..5, 0 for an empty cevap, -1 for a bad or missing one.
    int CheckAnswer(const xml::Node& q, int index) {
        const xml::Node node = q.Child(ChildName(QuestionChild::Cevap));
        if (node.IsNull()) return -1;
        const std::string markup = node.InnerMarkup();
        // Empty is kept apart from malformed: 0 means no answer given, -1 means nothing usable.
        // Both keep CheckOptions from looking up the answered option.
        if (markup.empty()) {
            if (allQuestions) {
                sink.Error(file, LineOf(node), Where(index) + sink.Say(Message::CevapEmptyAll));
            } else {
                sink.Warning(file, LineOf(node), Where(index) + sink.Say(Message::CevapEmptyUnit));
            }
            return 0;
        }
        // The markup is compared as written, without trimming, so " 3" and "03" are refused and
        // only a single digit from 1 to 5 passes.
        if (markup.size() != 1 || markup[0] < '1' || markup[0] > '5') {
            sink.Error(file, LineOf(node), Where(index) + sink.Say(Message::CevapMalformed, {Quote(markup)}));
            return -1;
        }
        return markup[0] - '0';
    }

    void CheckOptions(const xml::Node& q, int index, int answer) {
        // Both arrays hold option n at n - 1. A missing option leaves an empty text and a null
        // node, which is why the later passes test the node before they call an option empty.
        std::array<std::string, 5> texts;
        std::array<xml::Node, 5> nodes;
        for (int option = 1; option <= 5; ++option) {
            const xml::Node node = q.Child(ChildName(OptionChild(option)));
            nodes[option - 1] = node;
            if (node.IsNull()) continue;
            const std::string letter = Letter(option);
            const std::string text = node.TextContent();
            texts[option - 1] = text;
            for (const char* marker : {"{C}", "{|}"}) {
                if (text.find(marker) != std::string::npos) {
                    sink.Error(file, LineOf(node), Where(index) + sink.Say(Message::OptionMarker, {letter, marker}));
                }
            }
            // The length is taken from the markup, not the decoded text, so an "&" written as
            // "&amp;" counts as five characters.
            if (const std::size_t length = CodePoints(node.InnerMarkup()); length > kMaxOptionChars) {
                sink.Error(file, LineOf(node),
                           Where(index) + sink.Say(Message::OptionTooLong, {letter, std::to_string(length),
                                                                            std::to_string(kMaxOptionChars)}));
            }
            // At most one warning comes out of this chain, the first that fits. The last branch
            // looks at decoded text, where a written "&lt;" has become "<".
            if (HasElementChild(node)) {
                sink.Warning(file, LineOf(node),
                             Where(index) + sink.Say(Message::OptionElement, {letter, FirstElementMarkup(node)}));
            } else if (HasChildOfKind(node, xml::NodeKind::Comment) ||
                       HasChildOfKind(node, xml::NodeKind::ProcessingInstruction)) {
                sink.Warning(file, LineOf(node), Where(index) + sink.Say(Message::OptionComment, {letter}));
            } else if (text.find_first_of("&<>") != std::string::npos) {
                sink.Warning(file, LineOf(node), Where(index) + sink.Say(Message::OptionEscaped, {letter}));
            }
        }
        std::set<std::string> seen;
        for (int option = 1; option <= 5; ++option) {
            const std::string& text = texts[option - 1];
            // The insert fails for a text already in the set, so the later option is reported and
            // the first is not. With "12" in A and C, the warning names C. Empty options are left
            // out, or two unused ones would count as a repeat.
            if (!text.empty() && !seen.insert(text).second) {
                sink.Warning(file, LineOf(nodes[option - 1]),
                             Where(index) + sink.Say(Message::OptionRepeats, {Letter(option), Quote(text)}));
            }
        }
        // Empty options at the end are allowed, and only a hole before the last filled one is a
        // gap. With A, B and C filled nothing is reported; with A and C filled, lastFilled is 3
        // and B is reported.
        int lastFilled = 0;
        for (int option = 1; option <= 5; ++option) {
            if (!texts[option - 1].empty()) lastFilled = option;
        }
        for (int option = 1; option < lastFilled; ++option) {
            if (texts[option - 1].empty() && !nodes[option - 1].IsNull()) {
                sink.Warning(file, LineOf(nodes[option - 1]), Where(index) + sink.Say(Message::OptionGap, {Letter(option)}));
            }
        }
        // The test for answer >= 1 must come first, since 0 and -1 would index outside the arrays.
        if (answer >= 1 && texts[answer - 1].empty() && !nodes[answer - 1].IsNull()) {
            sink.Warning(file, LineOf(q.Child(ChildName(QuestionChild::Cevap))),
                         Where(index) + sink.Say(Message::AnswerNamesEmptyOption, {Letter(answer)}));
        }
    }

    // The [..] marks of a question text: [br], [b] and [/b], bold closed in order.
    void CheckMarks(std::string_view markup, int line, int index) {
        // Number of bold marks open at this point. It does not drop below zero: an end mark
        // without a start is reported instead of subtracted, so it cannot hide a later unclosed
        // start.
        int bold = 0;
        // An unknown mark used many times in one text is reported once.
        std::set<std::string> reported;
        // The search resumes right after the last "[", not after its "]", so a broken mark cannot
        // swallow a good one. In "[a[b]" the first bracket is given up at the second, and "[b]" is
        // still counted.
        for (std::size_t at = markup.find('['); at != std::string_view::npos; at = markup.find('[', at + 1)) {
            // A mark is "[" + optional "/" + a letter .. "]" without space; "[ 3" is a literal "<".
            std::size_t name = at + 1;
            if (name < markup.size() && markup[name] == '/') ++name;
            if (name >= markup.size() || !std::isalpha(static_cast<unsigned char>(markup[name]))) continue;
            const std::size_t close = markup.find_first_of("[] \t\r\n", name);
            if (close == std::string_view::npos || markup[close] != ']') continue;
            // The body keeps the slash, so "[/b]" gives "/b". The comparisons are exact: "[B]" and
            // "[/br]" are reported as unknown.
            const std::string body(markup.substr(at + 1, close - at - 1));
            if (body == "br") continue;
            if (body == "b") {
                ++bold;
            } else if (body == "/b") {
                if (bold == 0) {
                    sink.Warning(file, line, Where(index) + sink.Say(Message::StrayBoldEnd));
                } else {
                    --bold;
                }
            } else if (reported.insert(body).second) {
                sink.Warning(file, line, Where(index) + sink.Say(Message::UnknownMarkup, {body}));
            }
        }
        // One warning covers the whole text, however many bold marks are left open.
        if (bold > 0) sink.Warning(file, line, Where(index) + sink.Say(Message::UnclosedBold));
    }

    void CheckText(const xml::Node& q, int index) {
        // The question text is read by position; with a sound structure it is <soru>.
        const xml::Node soru = q.Child(ChildName(QuestionChild::Soru));
        if (soru.IsNull()) return;
        const int line = LineOf(soru);
        const std::string markup = soru.InnerMarkup();
        if (markup.empty()) sink.Warning(file, line, Where(index) + sink.Say(Message::TextEmpty));
        // Counted as written (the screens show the markup of the text), so deep tags count too.
        if (const std::size_t length = CodePoints(markup); length > kMaxQuestionTextChars) {
            // A text over the limit gets this error alone; the checks below, marks included, are
            // skipped for it.
            sink.Error(file, line,
                       Where(index) + sink.Say(Message::TextTooLong,
                                               {std::to_string(length), std::to_string(kMaxQuestionTextChars)}));
            return;
        }
        // Unlike in the options, this test and the next are independent, so a text holding both an
        // element and a comment gets both warnings.
        if (HasElementChild(soru)) {
            sink.Warning(file, line, Where(index) + sink.Say(Message::TextElement, {FirstElementMarkup(soru)}));
        }
        if (HasChildOfKind(soru, xml::NodeKind::Comment) || HasChildOfKind(soru, xml::NodeKind::ProcessingInstruction)) {
            sink.Warning(file, line, Where(index) + sink.Say(Message::TextComment));
        }
        // Text escapes come back from the inner markup as written: &amp;, &lt;, &gt;.
        for (xml::Node c = soru.FirstChild(); c; c = c.NextSibling()) {
            if (c.Kind() != xml::NodeKind::Text) continue;
            const std::string text = c.TextContent();
            // Only the first special character found in the direct text children is reported, with
            // the escape that stands for it: "a &lt; b" is decoded to "a < b" and the message
            // shows "&lt;".
            const std::size_t special = text.find_first_of("&<>");
            if (special == std::string::npos) continue;
            const char* escape = text[special] == '&' ? "&amp;" : text[special] == '<' ? "&lt;" : "&gt;";
            sink.Warning(file, LineOf(c), Where(index) + sink.Say(Message::TextEscaped, {escape}));
            break;
        }
        CheckMarks(markup, line, index);
    }

    void CheckPicture(const xml::Node& q, int index) {
        const xml::Node node = q.Child(ChildName(QuestionChild::Image));
        if (node.IsNull()) return;
        const std::string image = node.InnerMarkup();
        // A question without a picture is normal, so an empty image is not reported.
        if (image.empty()) return;
        const int line = LineOf(node);
        // Returns nothing, so "return refused(...)" both reports the reason and leaves
        // CheckPicture.
        const auto refused = [&](Message why) {
            sink.Error(file, line, Where(index) + sink.Say(Message::PictureNameRefused, {Quote(image), sink.Say(why)}));
        };
        switch (CheckPictureName(image)) {
            case PictureNameFault::None: break;
            case PictureNameFault::TooShort: return refused(Message::PictureNameShort);
            case PictureNameFault::NotRelative: return refused(Message::PictureNameNotRelative);
            case PictureNameFault::BadPart: return refused(Message::PictureNameBadPart);
        }
        // The dereference relies on the switch above having returned for every name fault.
        const std::string name = *PictureName(image);
        if (!IsSafePictureName(name)) return refused(Message::PictureNameNotRelative);
        const std::string wanted = name + ".png";
        // A name without the ".png" ending draws a warning that shows the wanted form, and the
        // picture is then not looked up. The comparison is case-sensitive.
        if (!image.ends_with(".png")) {
            sink.Warning(file, line, Where(index) + sink.Say(Message::PictureNotPngName, {Quote(image), Quote(wanted)}));
            return;
        }
        if (!findPicture) return;
        const PictureVerdict verdict = findPicture(name);
        const std::string quoted = Quote(image);
        // A missing picture is only a warning. One that was found but lies outside, is of the
        // wrong type, is broken or is too large is an error.
        switch (verdict.status) {
            case PictureVerdict::Status::Found: break;
            case PictureVerdict::Status::Missing:
                sink.Warning(file, line, Where(index) + sink.Say(Message::PictureMissing, {quoted, Quote(wanted)}));
                break;
            case PictureVerdict::Status::Outside:
                sink.Error(file, line, Where(index) + sink.Say(Message::PictureOutside, {quoted, verdict.detail}));
                break;
            case PictureVerdict::Status::NotPng:
                sink.Error(file, line, Where(index) + sink.Say(Message::PictureNotPng, {quoted, verdict.detail}));
                break;
            case PictureVerdict::Status::Broken:
                sink.Error(file, line, Where(index) + sink.Say(Message::PictureBroken, {quoted, verdict.detail}));
                break;
            case PictureVerdict::Status::TooLarge:
                sink.Error(file, line,
                           Where(index) + sink.Say(Message::PictureTooLarge,
                                                   {quoted, std::to_string(verdict.width), std::to_string(verdict.height),
                                                    std::to_string(kMaxPictureSide), std::to_string(kMaxPictureSide)}));
                break;
        }
    }

    QuestionInfo Check(const xml::Node& q, int index) {
        QuestionInfo info;
        info.index = index;
        info.line = LineOf(q);
        // CDATA is refused at any depth, hence the full walk; the other checks look mainly at
        // direct children.
        ForEachDescendant(q, [&](const xml::Node& node) {
            if (node.Kind() == xml::NodeKind::Cdata) sink.Error(file, LineOf(node), Where(index) + sink.Say(Message::Cdata));
        });
        // The value checks run even after a structure fault, so one pass reports as much as
        // possible. They look children up by name and must therefore cope with null nodes.
        CheckStructure(q, index);
        info.unit = CheckInteger(q, QuestionChild::Unite, index);
        info.topic = CheckInteger(q, QuestionChild::Konu, index);
        const int answer = CheckAnswer(q, index);
        // Both an empty answer (0) and a bad one (-1) leave the question unanswered.
        info.answered = answer > 0;
        CheckText(q, index);
        CheckOptions(q, index, answer);
        CheckPicture(q, index);
        // The order here fixes which slot of info.content holds which child, so it must not be
        // changed alone. Unite and Konu are left out because they are kept as numbers in unit and
        // topic. The content array may not have more slots than this list has entries.
        constexpr QuestionChild kCopied[] = {QuestionChild::Soru,   QuestionChild::CevapA, QuestionChild::CevapB,
                                             QuestionChild::CevapC, QuestionChild::CevapD, QuestionChild::CevapE,
                                             QuestionChild::Cevap,  QuestionChild::Image};
        for (std::size_t k = 0; k < info.content.size(); ++k) {
            const xml::Node child = q.Child(ChildName(kCopied[k]));
            // Trimming makes contents that differ only in outer white space equal. A missing child
            // leaves its slot as it was initialised.
            if (!child.IsNull()) info.content[k] = Trimmed(child.InnerMarkup());
        }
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

// Strips space, tab, carriage return and newline from both ends; inner white space stays. A text
// of white space alone becomes empty.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Shortens long values for messages. The limit is in bytes and leaves out the quotes and the dots.
std::string Quote(std::string_view text) {
    constexpr std::size_t kMax = 48;
    std::string out = "\"";
    if (text.size() <= kMax) {
        out.append(text);
    } else {
        // The cut must not split a character. text[cut] is the first byte dropped; while it is a
        // continuation byte the cut moves back. A two-byte letter at bytes 47 and 48 moves the cut
        // from 48 to 47, so the letter is dropped whole.
        std::size_t cut = kMax;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        out.append(text.substr(0, cut));
        out += "...";
    }
    return out + "\"";
}

std::string DescribeKind(const xml::Node& node, const Sink& sink) {
    switch (node.Kind()) {
        case xml::NodeKind::Text: return sink.Say(Message::KindText, {Quote(Trimmed(node.TextContent()))});
        case xml::NodeKind::Cdata: return sink.Say(Message::KindCdata);
        case xml::NodeKind::Comment: return sink.Say(Message::KindComment);
        case xml::NodeKind::ProcessingInstruction: return sink.Say(Message::KindPi);
        case xml::NodeKind::Element: return sink.Say(Message::KindElement, {node.Name()});
        default: return sink.Say(Message::KindNode);
    }
}

// Indexes are zero-based in the code and one-based in messages: index 0 is shown as 1.
std::string Counted(int index) { return std::to_string(index + 1); }

// Returns the document only if encoding, XML, root name and entry positions are all sound. Each
// empty result has at least one error in the sink, so callers need not report anything themselves.
std::optional<xml::Document> OpenFile(std::string_view text, const std::string& file, std::string_view root,
                                      std::string_view entry, Sink& sink) {
    // Must come before parsing and the question checks, because CodePoints and Quote count on
    // valid UTF-8. The byte offset of the fault is turned into a line here, as there is no parser
    // position yet.
    if (const std::size_t bad = FindBadUtf8(text); bad != std::string_view::npos) {
        sink.Error(file, LineAtOffset(text, bad), sink.Say(Message::NotUtf8));
        return std::nullopt;
    }
    xml::Document doc;
    const xml::ParseResult parsed = doc.Parse(text);
    if (!parsed) {
        const std::string column = std::to_string(parsed.position.column);
        switch (parsed.fault) {
            case xml::ParseFault::Nul: sink.Error(file, parsed.position.line, sink.Say(Message::NulCharacter, {column})); break;
            case xml::ParseFault::ControlCharacter:
                sink.Error(file, parsed.position.line, sink.Say(Message::ControlCharacter, {parsed.message, column}));
                break;
            case xml::ParseFault::BadCharacterReference:
                sink.Error(file, parsed.position.line, sink.Say(Message::BadCharacterReference, {parsed.message, column}));
                break;
            // The remaining parser faults share one path: the reason is put into the language of
            // the sink, and a stray angle bracket gets a message of its own.
            default:
                sink.Error(file, parsed.position.line,
                           sink.Say(IsStrayAngleReason(parsed.message) ? Message::NotXmlAngle : Message::NotXml,
                                    {ParserReason(parsed.message, sink.language()), column}));
                break;
        }
        return std::nullopt;
    }
    const xml::Node top = doc.DocumentElement();
    if (top.Name() != root) {
        sink.Error(file, LineOf(top), sink.Say(Message::RootWrong, {top.Name(), root}));
        return std::nullopt;
    }
    bool ok = true;
    const xml::NodeList roots = doc.Select("//" + std::string(root));
    // The search covers the whole document and so finds the top element too, as its first hit.
    // Starting at 1 leaves just the surplus ones, nested or not.
    for (std::size_t i = 1; i < roots.Count(); ++i) {
        sink.Error(file, LineOf(roots.At(i)), sink.Say(Message::SecondRoot, {root}));
        ok = false;
    }
    const xml::NodeList entries = doc.Select("//" + std::string(entry));
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        const xml::Node node = entries.At(i);
        // Entries must be direct children of the root. A question nested inside another one is
        // found by the search but has a different parent, so it is reported.
        if (node.Parent() == top) continue;
        // A konu's first child is named "unite" in the topic list; only the entry kind of this file counts.
        sink.Error(file, LineOf(node), sink.Say(Message::EntryOutsideRoot, {entry, root}));
        ok = false;
    }
    // The refusal waits until both loops are done, so all misplaced elements are reported in one
    // run.
    if (!ok) return std::nullopt;
    return doc;
}

QuestionFileInfo CheckQuestionFile(std::string_view text, const std::string& file, bool allQuestions,
                                   const PictureLookup& findPicture, Sink& sink) {
    QuestionFileInfo info;
    std::optional<xml::Document> doc = OpenFile(text, file, kQuestionsRoot, kQuestionElement, sink);
    // An unusable file returns here with readable not set and no questions; the errors are already
    // in the sink.
    if (!doc) return info;
    info.readable = true;
    info.rootLine = LineOf(doc->DocumentElement());
    QuestionCheck check{file, allQuestions, findPicture, sink};
    const xml::NodeList questions = doc->Select(kQuestionIndexPath);
    // The position in the selected list becomes the zero-based index of the question, used in
    // messages and kept in its QuestionInfo. A faulty question is added as well, so the indexes
    // have no holes.
    for (std::size_t i = 0; i < questions.Count(); ++i) {
        info.questions.push_back(check.Check(questions.At(i), static_cast<int>(i)));
    }
    // The minimum applies only to the file of all questions, and faulty questions count towards
    // it. The warning points at the root, as no single question is to blame.
    if (allQuestions && questions.Count() < static_cast<std::size_t>(kMinAllQuestions)) {
        sink.Warning(file, info.rootLine, sink.Say(Message::AllQuestionsFew, {std::to_string(questions.Count())}));
    }
    return info;
}

}  // namespace ov::bank::check
