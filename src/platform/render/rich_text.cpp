// Rich-text tag parser: one pass over the text with a stack per kind of tag.
#include "platform/render/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace ov::render {
namespace {

// Turns a label's string with inline markup into a list of runs, each with one look. ParseRichText
// scans for an opening bracket and hands the text up to its closing bracket to ApplyTag, which
// changes State; text appended after that takes its look from State. Bold and italic are counters,
// colours and sizes are stacks, so the kinds nest independently and may close in a different order
// than they were opened. State lives for one call, so calls share nothing but the constant colour
// table.
struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The colour names of the engine's rich text, with its values.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},     {"blue", 0x0000ff},
    {"brown", 0xa52a2a},     {"cyan", 0x00ffff},      {"darkblue", 0x0000a0},
    {"fuchsia", 0xff00ff},   {"green", 0x008000},     {"grey", 0x808080},
    {"gray", 0x808080},      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff},   {"maroon", 0x800000},    {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},    {"purple", 0x800080},
    {"red", 0xff0000},       {"silver", 0xc0c0c0},    {"teal", 0x008080},
    {"white", 0xffffff},     {"yellow", 0xffff00},
};

// Gives -1 for a character that is no hex digit, so ParseTagColor can reject a bad pair by its
// sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string s) {
    // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative,
    // which std::tolower does not accept.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ParseSize(const std::string& value, float& out) {
    if (value.empty()) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The number must use up the whole value: for "12px" from_chars stops at the p and the size is
    // refused.
    if (ec != std::errc() || end != value.data() + value.size()) return false;
    // Written as a negated range so that NaN, which from_chars can read, fails too. On every
    // refusal `out` keeps its old value.
    if (!(v >= 1 && v <= kMaxFontSize)) return false;
    out = v;
    return true;
}

struct State {
    // Count of bold tags still open: after two opened and one closed, text is still bold.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies the tag body (text between '<' and '>'); false when it is not a tag we know
// or it closes nothing, so the caller keeps it as literal text.
bool ApplyTag(const std::string& body, State& state) {
    std::string lower = Lower(body);
    if (lower == "b") { ++state.bold; return true; }
    if (lower == "i") { ++state.italic; return true; }
    // Refusing to close at zero keeps the counter from going negative, and the caller then shows
    // the stray tag as text.
    if (lower == "/b") { if (state.bold == 0) return false; --state.bold; return true; }
    if (lower == "/i") { if (state.italic == 0) return false; --state.italic; return true; }
    if (lower == "/color") {
        if (state.colors.empty()) return false;
        state.colors.pop_back();
        return true;
    }
    if (lower == "/size") {
        if (state.sizes.empty()) return false;
        state.sizes.pop_back();
        return true;
    }
    // rfind from position 0 is a prefix test. The value is cut from `body` at 6, the length of the
    // prefix; that fits because Lower changes bytes in place and keeps the length.
    if (lower.rfind("color=", 0) == 0) {
        Color c;
        if (!ParseTagColor(body.substr(6), c)) return false;
        state.colors.push_back(c);
        return true;
    }
    if (lower.rfind("size=", 0) == 0) {
        float s = 0;
        if (!ParseSize(body.substr(5), s)) return false;
        state.sizes.push_back(s);
        return true;
    }
    return false;
}

}  // namespace

// Writes `out` only on success. "#ff8000" gives the bytes 255, 128, 0 and the preset 255, so red
// 1, green about 0.502, blue 0 and alpha 1.
bool ParseTagColor(const std::string& value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        size_t n = value.size() - 1;
        if (n != 6 && n != 8) return false;
        // The last byte is alpha: six digits fill three bytes and leave it opaque, eight digits
        // overwrite it.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < n / 2; ++i) {
            int hi = HexDigit(value[1 + 2 * i]), lo = HexDigit(value[2 + 2 * i]);
            if (hi < 0 || lo < 0) return false;
            bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
        return true;
    }
    std::string name = Lower(value);
    for (const NamedColor& nc : kNamedColors) {
        if (name == nc.name) {
            out = {((nc.rgb >> 16) & 0xff) / 255.f, ((nc.rgb >> 8) & 0xff) / 255.f,
                   (nc.rgb & 0xff) / 255.f, 1.f};
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(const std::string& text, const TextStyle& style) {
    std::vector<TextRun> runs;
    State state;
    // The look at this moment: the innermost open colour and size win, and the style fills in
    // where none is open. Bold or italic set by the style can not be switched off by a tag.
    auto look = [&]() {
        TextRun r;
        r.bold = style.bold || state.bold > 0;
        r.italic = style.italic || state.italic > 0;
        r.color = state.colors.empty() ? style.color : state.colors.back();
        r.size = state.sizes.empty() ? style.size : state.sizes.back();
        return r;
    };
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextRun r = look();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Extending the last run joins text that a tag pair without content, or a tag kept as
            // literal text, would otherwise split.
            if (last.bold == r.bold && last.italic == r.italic && last.color == r.color &&
                last.size == r.size) {
                last.text.append(piece);
                return;
            }
        }
        r.text = std::string(piece);
        runs.push_back(std::move(r));
    };
    if (!style.rich) {
        append(text);
        return runs;
    }
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string::npos) {
            append(std::string_view(text).substr(i));
            break;
        }
        append(std::string_view(text).substr(i, open - i));
        // A tag ends at the first '>' and holds no other '<'.
        size_t close = text.find_first_of("<>", open + 1);
        // No closing bracket before the next opening one: the piece is literal and the scan
        // resumes at that bracket, which may start a real tag. In "2 < 3 < 4" the piece "< 3 " is
        // kept and the scan goes on at the second bracket.
        if (close == std::string::npos || text[close] == '<') {
            size_t next = close == std::string::npos ? text.size() : close;
            append(std::string_view(text).substr(open, next - open));
            i = next;
            continue;
        }
        std::string body = text.substr(open + 1, close - open - 1);
        // An accepted tag leaves no text behind; a refused one is appended with both its brackets,
        // in the look already in force.
        if (!ApplyTag(body, state)) append(std::string_view(text).substr(open, close - open + 1));
        i = close + 1;
    }
    return runs;
}

}  // namespace ov::render
