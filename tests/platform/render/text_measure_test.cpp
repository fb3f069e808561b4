// Text layout as measured: faces, wrapping, breaks, literal tags, and that a
// measured block fits the width it was wrapped at.
#include <gtest/gtest.h>

#include "platform/render/render.h"

namespace ov::render {
namespace {

class TextMeasure : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = CreateOffscreenRenderer(64, 64);
        ASSERT_NE(renderer, nullptr);
    }
    Vec2 Measure(const std::string& text, TextStyle style = {}, float width = 0) {
        return renderer->MeasureText(text, style, width);
    }
    float LineHeight(TextStyle style = {}) { return Measure("Ag", style).y; }
    std::unique_ptr<Renderer> renderer;
};

TEST_F(TextMeasure, BoldIsWiderAndLargerSizesAreLarger) {
    const std::string s = "Şimdi Değerlendir";
    TextStyle bold;
    bold.bold = true;
    Vec2 regular = Measure(s);
    EXPECT_GT(regular.x, 0);
    EXPECT_GT(Measure(s, bold).x, regular.x);
    EXPECT_GT(Measure("<b>" + s + "</b>").x, regular.x);
    TextStyle big;
    big.size = 72;
    EXPECT_GT(Measure(s, big).x, regular.x * 1.8f);
    EXPECT_GT(Measure(s, big).y, regular.y * 1.8f);
    // <size=N> is in the label's own pixels: the same as a style of that size.
    EXPECT_EQ(Measure("<size=72>" + s + "</size>").x, Measure(s, big).x);
}

TEST_F(TextMeasure, UnknownTagsAreMeasuredAsLiteralText) {
    EXPECT_GT(Measure("<foo>Soru</foo>").x, Measure("Soru").x);
    EXPECT_EQ(Measure("<foo>Soru").x, Measure("<foo>Soru", TextStyle{.rich = false}).x);
    EXPECT_EQ(Measure("<b></b>Soru").x, Measure("Soru").x);
}

TEST_F(TextMeasure, WrapsAtSpacesInANarrowWidth) {
    const std::string s = "Bir ünite ve konu seçin, soruları çözün; yanlışlarınızda çözümü görebilirsiniz.";
    float line = LineHeight();
    Vec2 wide = Measure(s, {}, 5000);
    Vec2 narrow = Measure(s, {}, 300);
    EXPECT_FLOAT_EQ(wide.y, line);
    EXPECT_GE(narrow.y, 4 * line);
    EXPECT_LE(narrow.x, 300);
    // Without wrapping the width is ignored.
    EXPECT_EQ(Measure(s, TextStyle{.wrap = false}, 300).x, wide.x);
}

TEST_F(TextMeasure, LineBreaksAndLineSpacing) {
    float line = LineHeight();
    EXPECT_FLOAT_EQ(Measure("Doğru\nYanlış").y, 2 * line);
    EXPECT_FLOAT_EQ(Measure("Doğru\n").y, 2 * line);
    EXPECT_FLOAT_EQ(Measure("a\n\nb").y, 3 * line);
    EXPECT_EQ(Measure("Doğru\nYanlış cevap").x, Measure("Yanlış cevap").x);
    TextStyle spaced;
    spaced.lineSpacing = 2;
    EXPECT_NEAR(Measure("a\nb", spaced).y, 3 * line, 1);
    EXPECT_EQ(Measure("").x, 0);
    EXPECT_EQ(Measure("").y, 0);
}

TEST_F(TextMeasure, AWordLongerThanTheLineBreaksByCharacters) {
    const std::string word = "çekoslovakyalılaştıramadıklarımızdanmışsınız";
    Vec2 whole = Measure(word);
    Vec2 broken = Measure(word, {}, whole.x / 3);
    EXPECT_LE(broken.x, whole.x / 3);
    EXPECT_GE(broken.y, 3 * LineHeight());
    // Even narrower than one letter: one letter per line, never an endless loop.
    EXPECT_FLOAT_EQ(Measure("ğüş", {}, 1).y, 3 * LineHeight());
}

TEST_F(TextMeasure, WrappedTextFitsItsWidthInEveryFaceAndSize) {
    const std::string texts[] = {
        "Emin misiniz? Tüm istatistikleriniz silinecek.",
        "<b>Soru 12:</b> <i>x</i> + 3 = 7 ise <color=red>x</color> kaçtır? İĞÜŞÇÖ ığüşçö",
        "Uygulamamızı beğendiniz mi? <size=60>Bize</size> puan verin!",
        "Doğru cevabı görmek için kısa bir reklam izleyin.",
    };
    for (bool bold : {false, true})
        for (bool italic : {false, true})
            for (float size : {28.f, 42.f, 64.f})
                for (float width : {120.f, 333.f, 984.f})
                    for (const std::string& t : texts) {
                        TextStyle s;
                        s.bold = bold;
                        s.italic = italic;
                        s.size = size;
                        EXPECT_LE(Measure(t, s, width).x, width) << t << " size " << size << " width " << width;
                    }
}

}  // namespace
}  // namespace ov::render
