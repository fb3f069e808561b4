// A question's shape, scanned once over the UTF-8 text. Word letters are ASCII
// letters and digits, "_" and the Latin letters U+00C0..U+024F (Turkish ones
// among them) but × and ÷; capitals are A-Z and Ç Ğ İ Ö Ş Ü (and the other Latin
// capitals of that range).
#include "bank/question_shape.h"

#include <cstdint>

namespace ov::bank {
namespace {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 1;
};

CodePoint Decode(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    auto cont = [&](std::size_t i) { return at + i < s.size() ? char32_t(s[at + i] & 0x3F) : 0; };
    if (b < 0x80) return {b, 1};
    if ((b & 0xE0) == 0xC0) return {(char32_t(b & 0x1F) << 6) | cont(1), 2};
    if ((b & 0xF0) == 0xE0) return {(char32_t(b & 0x0F) << 12) | (cont(1) << 6) | cont(2), 3};
    return {(char32_t(b & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3), 4};
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool IsLatinLetter(char32_t c) { return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7; }

bool IsWordChar(char32_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || IsLatinLetter(c);
}

// Capitals of the Latin range: U+00C0..U+00DE, and the even code points of
// U+0100..U+017F (their lower-case forms follow them), İ (U+0130) included.
bool IsCapital(char32_t c) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0;
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0;
    return c == 0x178 || c == 0x179 || c == 0x17B || c == 0x17D;
}

}  // namespace

std::string QuestionShape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool afterWord = false;   // the previous code point is a word letter
    std::size_t i = 0;
    auto skipWord = [&] {
        while (i < text.size()) {
            const CodePoint c = Decode(text, i);
            if (!IsWordChar(c.value)) break;
            i += c.length;
        }
    };
    while (i < text.size()) {
        const CodePoint c = Decode(text, i);
        if (IsDigit(c.value)) {
            // A number: digits, with "." or "," between digit groups ("1.250", "2,5").
            i += c.length;
            while (i < text.size()) {
                if (IsDigit(char32_t(text[i]))) {
                    ++i;
                } else if ((text[i] == '.' || text[i] == ',') && i + 1 < text.size() && IsDigit(char32_t(text[i + 1]))) {
                    i += 2;
                } else {
                    break;
                }
            }
            out += '#';
        } else if (!afterWord && IsCapital(c.value)) {
            i += c.length;
            skipWord();
            out += 'W';
        } else {
            out.append(text.substr(i, c.length));
            afterWord = IsWordChar(c.value);
            i += c.length;
            continue;
        }
        // After "#" or "W": an apostrophe and the suffix that follows it are dropped.
        if (i + 1 < text.size() && text[i] == '\'' && IsWordChar(Decode(text, i + 1).value)) {
            ++i;
            skipWord();
        }
        afterWord = false;
    }
    return out;
}

}  // namespace ov::bank
