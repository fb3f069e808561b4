// Texts of other formats into the bank's texts: what becomes [br] and [b], what
// the bank can not hold and how it is written instead, and that each change is
// named.
#include <gtest/gtest.h>

#include "bank/import/bank_text.h"

namespace ov::bank::import {
namespace {

struct TextCase {
    std::string source;
    SourceKind kind;
    std::string expected;
    std::string change;   // a word of the expected change note ("" = no change)
};

TEST(BankText, QuestionTexts) {
    const std::vector<TextCase> cases{
        {"<p>Birinci satır</p><p>İkinci satır</p>", SourceKind::Html, "Birinci satır[br]İkinci satır", ""},
        {"a<br>b<br/>c<BR />d", SourceKind::Html, "a[br]b[br]c[br]d", ""},
        {"Hangisi <strong>en büyüktür</strong>?", SourceKind::Html, "Hangisi [b]en büyüktür[/b]?", ""},
        {"<b>açık kalan kalın", SourceKind::Html, "[b]açık kalan kalın[/b]", ""},
        {"x &lt; 3 ve y &gt; 2", SourceKind::Html, "x [ 3 ve y ] 2", "'<'"},
        {"a&lt;b", SourceKind::Html, "a[ b", "'<'"},
        // '&' is written as the text's own word for it.
        {"Tom &amp; Jerry", SourceKind::Html, "Tom and Jerry", "as \"and\""},
        {"Ali &amp; Ayşe", SourceKind::Html, "Ali ve Ayşe", "as \"ve\""},
        {"Ali & Ayşe", SourceKind::Plain, "Ali ve Ayşe", "as \"ve\""},
        // Words in angle brackets that are no formatting stay text.
        {"<p>What does <html class=\"cool\"> do?</p>", SourceKind::Html, "What does [ html class=\"cool\"] do?", "'<'"},
        {"<b>x</b> <koşul> sağlanır", SourceKind::Html, "[b]x[/b] [ koşul] sağlanır", "'<'"},
        {"x<sup>2</sup> + y<sub>1</sub>", SourceKind::Html, "x² + y₁", ""},
        {"<i>eğik</i> yazı", SourceKind::Html, "eğik yazı", "<i>"},
        {"&#231;i&#x11F;dem&nbsp;&ccedil;", SourceKind::Html, "çiğdem ç", ""},
        {"<p>  boşluklu \n   metin </p>", SourceKind::Html, "boşluklu metin", ""},
        {"<!-- not --><p>yorum yok</p>", SourceKind::Html, "yorum yok", ""},
        {"Satır 1\nSatır 2", SourceKind::Plain, "Satır 1[br]Satır 2", ""},
        {"Hazır [br] ve [b]kalın[/b]", SourceKind::Plain, "Hazır[br]ve [b]kalın[/b]", ""},
        {"[2, 5] aralığı", SourceKind::Plain, "⁅2, 5⁆ aralığı", "square brackets"},
        {"<p><b>Kalın</b><br><br><br>üç boşluk</p>", SourceKind::Html, "[b]Kalın[/b][br][br]üç boşluk", ""},
    };
    for (const TextCase& c : cases) {
        const ConvertedText out = ToQuestionText(c.source, c.kind);
        EXPECT_EQ(out.text, c.expected) << c.source;
        if (c.change.empty()) {
            EXPECT_TRUE(out.changes.empty()) << c.source << ": " << JoinChanges(out.changes);
        } else {
            EXPECT_NE(JoinChanges(out.changes).find(c.change), std::string::npos) << c.source << ": " << JoinChanges(out.changes);
        }
    }
}

TEST(BankText, OptionTexts) {
    const std::vector<TextCase> cases{
        {"<p>12</p>", SourceKind::Html, "12", ""},
        {"a<br>b", SourceKind::Html, "a b", "one line"},
        {"<b>kalın</b>", SourceKind::Html, "kalın", "bold"},
        {"x < 3", SourceKind::Plain, "x ˂ 3", "'<'"},
        {"[1, 2]", SourceKind::Plain, "[1, 2]", ""},
        {"{C} işareti", SourceKind::Plain, "(C) işareti", "{C}"},
    };
    for (const TextCase& c : cases) {
        const ConvertedText out = ToOptionText(c.source, c.kind);
        EXPECT_EQ(out.text, c.expected) << c.source;
        if (!c.change.empty()) EXPECT_NE(JoinChanges(out.changes).find(c.change), std::string::npos) << c.source;
    }
}

TEST(BankText, CollectsPictureReferences) {
    const ConvertedText out = ToQuestionText("<p><img src=\"@@PLUGINFILE@@/a%20b.png\" alt='x'>Soru</p>", SourceKind::Html);
    EXPECT_EQ(out.text, "Soru");
    ASSERT_EQ(out.images.size(), 1u);
    EXPECT_EQ(out.images[0], "@@PLUGINFILE@@/a%20b.png");
}

TEST(BankText, GuessesHtmlOnlyFromTags) {
    EXPECT_EQ(GuessKind("x < 3 ve y > 2"), SourceKind::Plain);
    EXPECT_EQ(GuessKind("a<br>b"), SourceKind::Html);
    EXPECT_EQ(GuessKind("</p>"), SourceKind::Html);
}

}  // namespace
}  // namespace ov::bank::import
