// The two URL escapings of links the app builds.
#include "social/url_escape.h"

namespace ovelta::social {

namespace {
bool Reserved(unsigned char c) {
    static constexpr std::string_view kReserved = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";
    return kReserved.find(char(c)) != std::string_view::npos;
}
}  // namespace

std::string EscapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (c == ' ') {
            out += '+';
        } else if (c < 32 || c > 126 || Reserved(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string EscapeUrlForMail(std::string_view text) {
    std::string escaped = EscapeUrl(text), out;
    out.reserve(escaped.size() + 16);
    for (char c : escaped) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

}  // namespace ovelta::social
