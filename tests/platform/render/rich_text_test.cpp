// Rich-text tags: which become looks and which stay literal text.
#include "platform/render/rich_text.h"

#include <gtest/gtest.h>

namespace ov::render {
namespace {

// The runs written compactly: text, then B/I flags, then "#rrggbbaa" when the colour
// is not the style's, then "@size" when the size is not the style's.
std::string Describe(const std::vector<TextRun>& runs, const TextStyle& style) {
    std::string out;
    for (const TextRun& r : runs) {
        out += "[" + r.text + "]";
        if (r.bold) out += "B";
        if (r.italic) out += "I";
        if (!(r.color == style.color)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", int(r.color.r * 255 + .5f), int(r.color.g * 255 + .5f),
                          int(r.color.b * 255 + .5f), int(r.color.a * 255 + .5f));
            out += buf;
        }
        if (r.size != style.size) out += "@" + std::to_string(int(r.size));
    }
    return out;
}

TEST(RichText, TagsBecomeLooksAndUnknownOrMalformedTagsStayLiteral) {
    struct Case {
        const char* text;
        const char* runs;
    } cases[] = {
        {"Doğru <b>cevap</b>!", "[Doğru ][cevap]B[!]"},
        {"<i>eğik</i> <b><i>ikisi</i></b>", "[eğik]I[ ][ikisi]BI"},
        {"<color=#FF0000>kırmızı</color>", "[kırmızı]#ff0000ff"},
        {"<color=#00ff0080>yarı</color>", "[yarı]#00ff0080"},
        {"<color=red>a</color><color=green>b</color><color=grey>c</color>",
         "[a]#ff0000ff[b]#008000ff[c]#808080ff"},
        {"<color=red>a<color=blue>b</color>c</color>", "[a]#ff0000ff[b]#0000ffff[c]#ff0000ff"},
        {"<size=72>Büyük</size> küçük", "[Büyük]@72[ küçük]"},
        {"<B>case</B>", "[case]B"},
        {"<foo>bar", "[<foo>bar]"},
        {"satır<br/>sonu", "[satır<br/>sonu]"},
        {"<color=#12>x</color>", "[<color=#12>x</color>]"},
        {"<color=#GG0000>x", "[<color=#GG0000>x]"},
        {"<color=mauve>x", "[<color=mauve>x]"},
        {"<size=abc>x</size>", "[<size=abc>x</size>]"},
        {"<size=0>x", "[<size=0>x]"},
        {"<size=100000>x", "[<size=100000>x]"},
        {"kapalı</b> değil", "[kapalı</b> değil]"},
        {"a < b > c", "[a < b > c]"},
        {"x <<b>y</b>", "[x <][y]B"},
        {"son <", "[son <]"},
        {"<b>açık kalan", "[açık kalan]B"},
        {"<b></b>", ""},
    };
    TextStyle style;
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text, style), style), c.runs) << c.text;
}

TEST(RichText, PlainLabelsKeepTagsAsTextAndStyleFlagsApplyToEveryRun) {
    TextStyle plain;
    plain.rich = false;
    EXPECT_EQ(Describe(ParseRichText("<b>x</b>", plain), plain), "[<b>x</b>]");

    TextStyle bold;
    bold.bold = true;
    EXPECT_EQ(Describe(ParseRichText("a</b>b<i>c</i>", bold), bold), "[a</b>b]B[c]BI");
}

}  // namespace
}  // namespace ov::render
