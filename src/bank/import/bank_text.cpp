// Texts from other formats into the bank's texts: HTML tags and entities, the
// bank's own [br]/[b] written in plain text, and the characters the bank can not
// hold, each change named once.
#include "bank/import/bank_text.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "bank/import/import_messages.h"
#include "bank/import/tex_text.h"
#include "bank/utf8_text.h"

namespace ov::bank::import {
namespace {

struct Piece {
    enum Kind { Text, Break, SoftBreak, BoldOn, BoldOff } kind = Text;
    std::string text;
};

struct Pieces {
    Language language = Language::English;
    // '&' can not be shown: it is written as the word, "ve" in a Turkish text, else "and".
    std::string_view andWord = "and";
    std::vector<Piece> list;
    std::vector<std::string> images;
    std::string firstAlt;   // the first image's alt attribute, entities decoded
    ChangeList changes;

    void Note(ImportMessage message, std::string_view arg = {}, std::string_view second = {}) {
        changes.Add(Say(language, message, {arg, second}));
    }
    // The formulas of `text` written as text, each one kept as written named.
    std::string WithoutTex(std::string_view text) {
        TexConversion tex = ConvertTex(text);
        if (tex.converted > 0) Note(ImportMessage::TexWritten);
        for (const KeptFormula& kept : tex.kept) Note(ImportMessage::TexKept, kept.code, Shortened(kept.formula));
        return std::move(tex.text);
    }
    // A formula quoted in a note: its first 60 characters.
    static std::string Shortened(std::string_view formula) {
        std::size_t at = 0;
        for (int n = 0; at < formula.size() && n < 60; ++n) at += std::max<std::size_t>(1, Utf8SequenceLength(formula, at));
        return at < formula.size() ? std::string(formula.substr(0, at)) + "…" : std::string(formula);
    }
    void Add(Piece::Kind kind) { list.push_back({kind, {}}); }
    void AddText(std::string_view text) {
        if (text.empty()) return;
        if (list.empty() || list.back().kind != Piece::Text) list.push_back({Piece::Text, {}});
        list.back().text.append(text);
    }
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    return Lower(text.substr(at, word.size())) == word;
}

void AppendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The named entities question files of Turkish teachers use; others stay as written.
const std::map<std::string, unsigned long>& NamedEntities() {
    static const std::map<std::string, unsigned long> names{
        {"amp", '&'},      {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
        {"nbsp", ' '},     {"ccedil", 0xE7},   {"Ccedil", 0xC7},   {"ouml", 0xF6},     {"Ouml", 0xD6},
        {"uuml", 0xFC},    {"Uuml", 0xDC},     {"times", 0xD7},    {"divide", 0xF7},   {"deg", 0xB0},
        {"middot", 0xB7},  {"plusmn", 0xB1},   {"sup2", 0xB2},     {"sup3", 0xB3},     {"frac12", 0xBD},
        {"pi", 0x3C0},     {"minus", 0x2212},  {"le", 0x2264},     {"ge", 0x2265},     {"ne", 0x2260},
        {"radic", 0x221A}, {"infin", 0x221E},  {"alpha", 0x3B1},   {"beta", 0x3B2},    {"hellip", 0x2026},
        {"ndash", 0x2013}, {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},
        {"rdquo", 0x201D}, {"shy", 0xAD},      {"icirc", 0xEE},    {"acirc", 0xE2},    {"ucirc", 0xFB}};
    return names;
}

// Decodes the entity at text[at] == '&'; returns the characters consumed (0: not one).
// The ';' is looked for among the next ten characters only: no entity is longer.
std::size_t DecodeEntity(std::string_view text, std::size_t at, std::string& out) {
    constexpr std::size_t kLongest = 10;
    const std::size_t semicolon = text.substr(at, kLongest + 1).find(';');
    if (semicolon == std::string_view::npos) return 0;
    const std::size_t end = at + semicolon;
    const std::string name(text.substr(at + 1, end - at - 1));
    unsigned long cp = 0;
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
            return 0;
        cp = std::stoul(digits, nullptr, hex ? 16 : 10);
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF) return 0;
    } else {
        const auto it = NamedEntities().find(name);
        if (it == NamedEntities().end()) return 0;
        cp = it->second;
    }
    AppendUtf8(out, cp == 0xA0 ? ' ' : cp);
    return end - at + 1;
}

// An attribute's value as plain text: its entities decoded, a control
// character (a line break, a tab) a space.
std::string DecodedText(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::size_t used = value[i] == '&' ? DecodeEntity(value, i, out) : 0;
        if (used > 0) i += used - 1;
        else out += static_cast<unsigned char>(value[i]) < 0x20 || value[i] == 0x7F ? ' ' : value[i];
    }
    return out;
}

// Superscript and subscript forms of digits and signs; other characters unchanged.
std::string Raised(std::string_view text, bool sup, bool& lost) {
    static const char* const kSup[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    static const char* const kSub[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += (sup ? kSup : kSub)[c - '0'];
        } else if (c == '+' || c == '-') {
            out += sup ? (c == '+' ? "⁺" : "⁻") : (c == '+' ? "₊" : "₋");
        } else {
            if (c != ' ') lost = true;
            out += c;
        }
    }
    return out;
}

// Plain text with the bank's own [br], [b] and [/b] kept as pieces.
void AddMarkedText(std::string_view text, Pieces& pieces, bool newlineBreaks) {
    std::size_t i = 0;
    std::string run;
    const auto flush = [&] {
        pieces.AddText(run);
        run.clear();
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '[' && StartsWithNoCase(text, i, "[br]")) {
            flush();
            pieces.Add(Piece::Break);
            i += 4;
        } else if (c == '[' && StartsWithNoCase(text, i, "[b]")) {
            flush();
            pieces.Add(Piece::BoldOn);
            i += 3;
        } else if (c == '[' && StartsWithNoCase(text, i, "[/b]")) {
            flush();
            pieces.Add(Piece::BoldOff);
            i += 4;
        } else if (c == '\n' && newlineBreaks) {
            flush();
            pieces.Add(Piece::Break);
            ++i;
        } else if (c == '\r') {
            ++i;
        } else {
            run += (c == '\n' || c == '\t') ? ' ' : c;
            ++i;
        }
    }
    flush();
}

std::string AttributeValue(std::string_view tag, std::string_view name) {
    const std::string lower = Lower(tag);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const bool boundary = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1]));
        std::size_t k = at + name.size();
        while (k < lower.size() && lower[k] == ' ') ++k;
        if (!boundary || k >= lower.size() || lower[k] != '=') {
            at += name.size();
            continue;
        }
        ++k;
        while (k < lower.size() && lower[k] == ' ') ++k;
        if (k < tag.size() && (tag[k] == '"' || tag[k] == '\'')) {
            const std::size_t close = tag.find(tag[k], k + 1);
            return std::string(tag.substr(k + 1, close == std::string_view::npos ? std::string_view::npos : close - k - 1));
        }
        const std::size_t stop = tag.find_first_of(" />", k);
        return std::string(tag.substr(k, stop == std::string_view::npos ? std::string_view::npos : stop - k));
    }
    return {};
}

// The elements of formatted question texts (Moodle's editor, pasted web pages):
// any other word in angle brackets is the text's own.
bool IsFormattingTag(std::string_view name) {
    static constexpr std::string_view kTags[] = {
        "p", "br", "div", "span", "font", "b", "strong", "i", "em", "u", "s", "strike", "del", "ins", "small",
        "big", "sup", "sub", "img", "a", "ul", "ol", "li", "dl", "dt", "dd", "table", "thead", "tbody", "tfoot",
        "tr", "td", "th", "caption", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "blockquote", "pre", "code", "tt",
        "center", "mark", "abbr", "cite", "q", "label", "figure", "figcaption", "section", "article", "nobr", "wbr"};
    for (std::string_view tag : kTags) {
        if (tag == name) return true;
    }
    return false;
}

Pieces ParseHtml(std::string_view html, Language language) {
    Pieces pieces;
    pieces.language = language;
    int sup = 0;
    int sub = 0;
    std::string run;
    bool lostRaised = false;
    const auto flush = [&] {
        std::string collapsed;
        for (char c : run) collapsed += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
        collapsed = pieces.WithoutTex(collapsed);
        if (sup > 0 || sub > 0) collapsed = Raised(collapsed, sup > 0, lostRaised);
        AddMarkedText(collapsed, pieces, false);
        run.clear();
    };
    std::size_t i = 0;
    // Where the next '>' stands (npos: none is left), found once per tag, not once per '<'.
    std::size_t nextClose = html.find('>');
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            std::string decoded;
            const std::size_t used = DecodeEntity(html, i, decoded);
            run += used ? decoded : "&";
            i += used ? used : 1;
            continue;
        }
        if (c != '<') {
            run += c;
            ++i;
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        if (nextClose != std::string_view::npos && nextClose < i) nextClose = html.find('>', i);
        const std::size_t end = nextClose;
        if (end == std::string_view::npos) {
            run += c;
            ++i;
            continue;
        }
        const std::string_view tag = html.substr(i + 1, end - i - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        std::size_t nameEnd = closing ? 1 : 0;
        while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
        const std::string name = Lower(tag.substr(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)));
        if (!IsFormattingTag(name)) {   // "<html class="cool">" written as text stays text
            run += c;
            ++i;
            continue;
        }
        flush();
        i = end + 1;
        if (name == "br") {
            pieces.Add(Piece::Break);
        } else if (name == "p" || name == "div" || name == "li" || name == "tr" || name == "ul" || name == "ol" ||
                   (name.size() == 2 && name[0] == 'h' && std::isdigit(static_cast<unsigned char>(name[1])))) {
            pieces.Add(Piece::SoftBreak);
        } else if (name == "b" || name == "strong") {
            pieces.Add(closing ? Piece::BoldOff : Piece::BoldOn);
        } else if (name == "sup" || name == "sub") {
            int& depth = name == "sup" ? sup : sub;
            depth = std::max(0, depth + (closing ? -1 : 1));
        } else if (name == "img") {
            if (pieces.images.empty()) pieces.firstAlt = DecodedText(AttributeValue(tag, "alt"));
            pieces.images.push_back(AttributeValue(tag, "src"));
        } else if (name == "td" || name == "th") {
            if (!closing) pieces.AddText(" ");
            pieces.Note(ImportMessage::TableFlattened);
        } else if (!name.empty() && name != "span" && name != "font") {
            pieces.Note(ImportMessage::FormattingDropped, name);
        }
    }
    flush();
    if (lostRaised) pieces.Note(ImportMessage::RaisedLettersDropped);
    return pieces;
}

// A text is Turkish when it holds a letter only Turkish uses among the languages teachers write in.
bool HasTurkishLetters(std::string_view text) {
    static constexpr std::string_view kLetters[] = {"ç", "Ç", "ğ", "Ğ", "ı", "İ", "ş", "Ş", "ö", "Ö", "ü", "Ü"};
    for (std::string_view letter : kLetters) {
        if (text.find(letter) != std::string_view::npos) return true;
    }
    return false;
}

Pieces ParseSource(std::string_view source, SourceKind kind, Language language) {
    if (kind == SourceKind::Html) {
        Pieces pieces = ParseHtml(source, language);
        if (HasTurkishLetters(source)) pieces.andWord = "ve";
        return pieces;
    }
    Pieces pieces;
    pieces.language = language;
    if (HasTurkishLetters(source)) pieces.andWord = "ve";
    AddMarkedText(pieces.WithoutTex(source), pieces, true);
    return pieces;
}

// Characters the bank can not hold in a text, replaced by their nearest form.
std::string SafeCharacters(std::string_view text, bool question, Pieces& pieces) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (question && (c == '<' || c == '>')) {
            // In a question text "[" then a space shows "<", and "]" shows ">".
            out += c == '<' ? "[" : "]";
            if (c == '<' && (i + 1 >= text.size() || text[i + 1] != ' ')) out += ' ';
            pieces.Note(ImportMessage::AngleInText);
        } else if (c == '<' || c == '>') {
            out += c == '<' ? "˂" : "˃";
            pieces.Note(ImportMessage::AngleInOption);
        } else if (c == '&') {
            out += " " + std::string(pieces.andWord) + " ";
            pieces.Note(ImportMessage::Ampersand, pieces.andWord);
        } else if (question && (c == '[' || c == ']')) {
            out += c == '[' ? "⁅" : "⁆";
            pieces.Note(ImportMessage::SquareBrackets);
        } else if (!question && c == '{' && (text.compare(i, 3, "{C}") == 0 || text.compare(i, 3, "{|}") == 0)) {
            out += '(';
            out += text[i + 1];
            out += ')';
            i += 2;
            pieces.Note(ImportMessage::ExamMarker);
        } else if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            out += ' ';
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// Whether `text` holds anything but blanks besides its [b] and [/b] marks.
bool HasWordsOutsideBoldMarks(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "[b]") == 0) {
            i += 3;
        } else if (text.compare(i, 4, "[/b]") == 0) {
            i += 4;
        } else if (text[i] == ' ') {
            ++i;
        } else {
            return true;
        }
    }
    return false;
}

// An empty bold span says nothing: "[b][/b]" goes, "[b] [/b]" becomes a space.
// One pass; a span emptied by the removal inside it goes as well.
std::string WithoutEmptyBold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c != ']') continue;
        if (out.ends_with("[b][/b]")) {
            out.resize(out.size() - 7);
        } else if (out.ends_with("[b] [/b]")) {
            out.resize(out.size() - 8);
            out += ' ';
        }
    }
    return out;
}

// Single spaces, none at the ends.
std::string CollapseSpaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

ConvertedText ToQuestionText(std::string_view source, SourceKind kind, Language language) {
    Pieces pieces = ParseSource(source, kind, language);
    // Lines of text with their bold spans; breaks between them (soft ones merge).
    std::string out;
    std::string line;
    bool bold = false;
    int pendingBreaks = 0;
    bool pendingSoft = false;
    const auto endLine = [&] {
        std::string text = CollapseSpaces(line);
        line.clear();
        if (!HasWordsOutsideBoldMarks(text)) return;
        if (!out.empty()) {
            const int breaks = std::max(pendingSoft ? 1 : 0, pendingBreaks);
            for (int k = 0; k < std::min(breaks, 2); ++k) out += "[br]";
        }
        out += text;
        pendingBreaks = 0;
        pendingSoft = false;
    };
    for (const Piece& piece : pieces.list) {
        switch (piece.kind) {
            case Piece::Text: line += SafeCharacters(piece.text, true, pieces); break;
            case Piece::Break:
            case Piece::SoftBreak:
                if (bold) line += "[/b]";
                endLine();
                if (piece.kind == Piece::Break) ++pendingBreaks; else pendingSoft = true;
                if (bold) line += "[b]";
                break;
            case Piece::BoldOn:
                if (!bold) line += "[b]";
                bold = true;
                break;
            case Piece::BoldOff:
                if (bold) line += "[/b]";
                bold = false;
                break;
        }
    }
    if (bold) line += "[/b]";
    endLine();
    return {WithoutEmptyBold(out), std::move(pieces.images), pieces.changes.List(), CollapseSpaces(pieces.firstAlt)};
}

ConvertedText ToOptionText(std::string_view source, SourceKind kind, Language language) {
    Pieces pieces = ParseSource(source, kind, language);
    std::string out;
    for (const Piece& piece : pieces.list) {
        if (piece.kind == Piece::Text) {
            out += SafeCharacters(piece.text, false, pieces);
        } else if (piece.kind == Piece::Break || piece.kind == Piece::SoftBreak) {
            out += ' ';
            if (piece.kind == Piece::Break) pieces.Note(ImportMessage::OptionOneLine);
        } else {
            pieces.Note(ImportMessage::OptionBoldDropped);
        }
    }
    if (!pieces.images.empty()) pieces.Note(ImportMessage::OptionPictureDropped);
    return {CollapseSpaces(out), std::move(pieces.images), pieces.changes.List()};
}

ConvertedText ToSolutionText(std::string_view general, std::string_view rightAnswer, SourceKind kind, Language language) {
    ConvertedText out = ToQuestionText(general, kind, language);
    ConvertedText right = ToQuestionText(rightAnswer, kind, language);
    if (!right.text.empty() && right.text != out.text) out.text += (out.text.empty() ? "" : "[br]") + right.text;
    ChangeList changes;
    changes.Merge(out.changes);
    changes.Merge(right.changes);
    if (!out.images.empty() || !right.images.empty()) changes.Add(Say(language, ImportMessage::SolutionPictureDropped));
    out.changes = changes.List();
    out.images.clear();
    return out;
}

SourceKind GuessKind(std::string_view text) {
    const std::size_t lastClose = text.rfind('>');
    if (lastClose == std::string_view::npos) return SourceKind::Plain;
    for (std::size_t at = text.find('<'); at != std::string_view::npos && at < lastClose; at = text.find('<', at + 1)) {
        const std::size_t k = at + 1 + (at + 1 < text.size() && text[at + 1] == '/');
        if (k < lastClose && std::isalpha(static_cast<unsigned char>(text[k]))) return SourceKind::Html;
    }
    return SourceKind::Plain;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

void ChangeList::Add(std::string change) {
    if (seen_.insert(change).second) list_.push_back(std::move(change));
}

void ChangeList::Merge(const std::vector<std::string>& changes) {
    for (const std::string& change : changes) Add(change);
}

std::string JoinChanges(const std::vector<std::string>& changes) {
    std::string out;
    for (const std::string& change : changes) out += (out.empty() ? "" : "; ") + change;
    return out;
}

}  // namespace ov::bank::import
