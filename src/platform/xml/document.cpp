// Document: parsing with the readers' default settings, well-formedness checks
// pugixml leaves out (one root element, no text beside it), path queries, and the
// mapping of byte offsets to line and column.
#include "platform/xml/document.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/xml/document_state.h"

namespace ov::xml {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_declaration | pugi::parse_doctype;

}  // namespace

// An element's offset points at its name; its first character is the '<' before it.
std::size_t NodeOffset(pugi::xml_node node) {
    const std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0) return std::string::npos;
    const std::size_t at = static_cast<std::size_t>(offset);
    return node.type() == pugi::node_element && at > 0 ? at - 1 : at;
}

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// XML 1.0's characters: tab, line feed, carriage return, U+0020..U+D7FF,
// U+E000..U+FFFD, U+10000..U+10FFFF.
bool IsXmlChar(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

struct Reference {
    std::size_t length = 0;   // 0: no reference at all
    bool allowed = true;      // a numeric one naming a character XML allows
};

// The reference starting at text[at] == '&'.
Reference ReadReference(std::string_view text, std::size_t at) {
    static constexpr std::string_view kNamed[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    const std::string_view rest = text.substr(at);
    for (std::string_view named : kNamed) {
        if (rest.substr(0, named.size()) == named) return {named.size(), true};
    }
    std::size_t i = 1;
    if (i < rest.size() && rest[i] == '#') {
        ++i;
        const bool hex = i < rest.size() && rest[i] == 'x';
        if (hex) ++i;
        const std::size_t digits = i;
        unsigned long value = 0;
        while (i < rest.size() && (hex ? IsHex(rest[i]) : (rest[i] >= '0' && rest[i] <= '9'))) {
            const char c = rest[i];
            const unsigned long digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + digit;   // saturates past the last character
            ++i;
        }
        if (i > digits && i < rest.size() && rest[i] == ';') return {i + 1, IsXmlChar(value)};
    }
    return {};
}

struct BadReference {
    std::size_t offset = std::string_view::npos;
    bool numeric = false;   // a well-formed reference to a character XML forbids
};

// pugixml keeps a bare '&' or an unknown entity as literal text and decodes any
// numeric reference (&#0; cuts the text, &#xD800; yields invalid UTF-8); XML
// rejects all of these, and so do the readers this one stands in for. Comments,
// CDATA, PIs and the doctype are skipped: '&' is literal there. Only '<' and '&'
// decide anything, so the scan jumps between them with memchr: a text without
// '&' costs one memchr, and a bank file of 1260 questions is checked in tens of
// microseconds. Each is searched for once per stretch of text: the next '<' is
// kept while the references before it are read, so a long text of references
// costs one pass, not one pass per reference.
BadReference FindBadReference(std::string_view text) {
    const char* const base = text.data();
    const std::size_t n = text.size();
    const auto find = [&](char c, std::size_t from) {
        if (from >= n) return std::string_view::npos;
        const void* hit = std::memchr(base + from, c, n - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : std::string_view::npos;
    };
    std::size_t i = 0;
    std::size_t amp = find('&', 0);
    std::size_t lt = find('<', 0);
    const auto skipTo = [&](std::string_view end) {
        const std::size_t found = text.find(end, i);
        i = found == std::string_view::npos ? n : found + end.size();
    };
    while (amp != std::string_view::npos) {
        if (lt != std::string_view::npos && lt < i) lt = find('<', i);
        if (lt == std::string_view::npos || lt > amp) {
            // The next '&' stands in text or markup that is not skipped.
            const Reference reference = ReadReference(text, amp);
            if (reference.length == 0) return {amp, false};
            if (!reference.allowed) return {amp, true};
            i = amp + reference.length;
        } else {
            i = lt;
            const std::string_view rest = text.substr(i);
            if (rest.starts_with("<!--")) {
                i += 4;
                skipTo("-->");
            } else if (rest.starts_with("<![CDATA[")) {
                i += 9;
                skipTo("]]>");
            } else if (rest.starts_with("<?")) {
                i += 2;
                skipTo("?>");
            } else if (rest.starts_with("<!")) {
                int depth = 0;
                for (; i < n; ++i) {
                    if (text[i] == '[') ++depth;
                    if (text[i] == ']') --depth;
                    if (text[i] == '>' && depth <= 0) break;
                }
                ++i;
            } else {
                ++i;
            }
        }
        if (amp < i) amp = find('&', i);
    }
    return {};
}

// Offset of the first C0 control other than tab, line feed and carriage return, or npos.
std::size_t FindControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return i;
    }
    return std::string_view::npos;
}

bool IsBlank(const char* text) {
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') return false;
    }
    return true;
}

// pugixml accepts several top-level elements and stray top-level text; an XML
// document has exactly one root element and only markup around it.
ParseResult CheckTopLevel(const DocumentState& state) {
    int elements = 0;
    for (pugi::xml_node child : state.doc.children()) {
        const bool element = child.type() == pugi::node_element;
        const bool text = child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
        if (element && ++elements == 2) {
            return {false, "more than one root element", ParseFault::Syntax, state.PositionOf(NodeOffset(child))};
        }
        if (text && !IsBlank(child.value())) {
            return {false, "text outside the root element", ParseFault::Syntax, state.PositionOf(NodeOffset(child))};
        }
    }
    if (elements == 0) return {false, "no root element", ParseFault::Syntax, state.PositionOf(state.text.size())};
    return {};
}

}  // namespace

void DocumentState::SetText(std::string_view source) {
    text.assign(source);
    lineStarts.clear();
}

// The line table and the code-point table are built at the first position asked
// for: most parses never need one, and walking a large file for them costs as
// much as a fast parse. After that a position costs a binary search and a walk of
// at most one block.
void DocumentState::IndexLines() const {
    if (!lineStarts.empty()) return;
    lineStarts.push_back(0);
    const char* const base = text.data();
    const char* at = base;
    const char* const end = base + text.size();
    while (at < end) {
        const void* hit = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (!hit) break;
        at = static_cast<const char*>(hit) + 1;
        lineStarts.push_back(static_cast<std::size_t>(at - base));
    }
    codePointsBefore.assign(text.size() / kBlock + 1, 0);
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % kBlock == 0) codePointsBefore[i / kBlock] = count;
        // Count code points: skip UTF-8 continuation bytes.
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    }
    if (text.size() % kBlock == 0) codePointsBefore[text.size() / kBlock] = count;
}

std::size_t DocumentState::CodePointsBefore(std::size_t offset) const {
    std::size_t count = codePointsBefore[offset / kBlock];
    for (std::size_t i = offset / kBlock * kBlock; i < offset; ++i) {
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    }
    return count;
}

Position DocumentState::PositionOf(std::size_t offset) const {
    if (offset == std::string::npos || offset > text.size()) return {};
    IndexLines();
    const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const std::size_t line = static_cast<std::size_t>(it - lineStarts.begin());
    const std::size_t start = lineStarts[line - 1];
    const std::size_t column = CodePointsBefore(offset) - CodePointsBefore(start) + 1;
    return {static_cast<int>(line), static_cast<int>(column)};
}

namespace {
std::unique_ptr<DocumentState> NewState() {
    InstallPageCache();
    return std::make_unique<DocumentState>();
}
}  // namespace

Document::Document() : state_(NewState()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

ParseResult Document::Parse(std::string_view text) {
    state_->doc.reset();
    state_->SetText(text);
    ParseResult result;
    // pugixml ends the text at a NUL and then reports a fault far from it, and it
    // takes the other C0 controls as text; XML 1.0 allows none but tab, line feed
    // and carriage return (as it allows no reference to them, below).
    if (const std::size_t at = FindControlCharacter(text); at != std::string_view::npos) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        result = c == 0 ? ParseResult{false, "a NUL character", ParseFault::Nul, state_->PositionOf(at)}
                        : ParseResult{false, code, ParseFault::ControlCharacter, state_->PositionOf(at)};
        return result;
    }
    const pugi::xml_parse_result parsed =
        state_->doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        result = {false, parsed.description(), ParseFault::Syntax,
                  state_->PositionOf(static_cast<std::size_t>(parsed.offset))};
    } else if (const BadReference bad = FindBadReference(text); bad.offset != std::string_view::npos) {
        if (bad.numeric) {
            const std::size_t end = text.find(';', bad.offset);
            result = {false, std::string(text.substr(bad.offset, end - bad.offset + 1)), ParseFault::BadCharacterReference,
                      state_->PositionOf(bad.offset)};
        } else {
            result = {false, "'&' that starts no character reference (write &amp;)", ParseFault::Syntax,
                      state_->PositionOf(bad.offset)};
        }
    } else {
        result = CheckTopLevel(*state_);
    }
    if (!result.ok) state_->doc.reset();
    return result;
}

NodeList Document::Select(std::string_view path) const { return Root().Select(path); }

Node Document::Root() const {
    return Node(state_->doc.internal_object(), state_.get());
}

Node Document::DocumentElement() const {
    return Node(state_->doc.document_element().internal_object(), state_.get());
}

Node NodeList::At(std::size_t index) const {
    if (index >= nodes_.size()) return {};
    return Node(nodes_[index], doc_);
}

}  // namespace ov::xml
