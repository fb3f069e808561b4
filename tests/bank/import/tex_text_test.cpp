// TeX formulas into the app's text: what school mathematics writes, the four
// delimiters, prices that are no formula, and formulas kept with their code named;
// then one formula through each of the four source formats.
#include <gtest/gtest.h>

#include "bank/import/source_formats.h"
#include "bank/import/tex_text.h"

namespace ov::bank::import {
namespace {

TEST(Tex, WritesSchoolMathematicsAsText) {
    struct Case {
        const char* source;
        const char* text;
    };
    const Case cases[] = {
        {R"(\( \frac{1}{2} \) + $x^2$)", "½ + x²"},
        {R"(\[\frac{x+1}{2x}\])", "(x+1)/2x"},
        {R"($$\dfrac{3}{7}$$ ve \(\frac12\))", "3/7 ve ½"},
        {R"($a_{n+1} = a_n \cdot 2^{-3}$)", "aₙ₊₁ = aₙ · 2⁻³"},
        {R"(\(\sqrt{16} + \sqrt[3]{27} = \sqrt{x+9}\))", "√16 + ∛27 = √(x+9)"},
        {R"($2\pi r$, $90^\circ$, $45^{\circ}$)", "2πr, 90°, 45°"},
        {R"(\(a \times b \div c \leq d \geq e \neq f \pm g\))", "a × b ÷ c ≤ d ≥ e ≠ f ± g"},
        {R"(\(\left( \frac{a}{b} \right)^{2} \, \; \quad x\))", "(a/b)² x"},
        {R"(\(\sin x + \log_2 8 = \text{üç ve } y\))", "sin x + log₂ 8 = üç ve y"},
        {R"(\(x \in \mathbb{R}, \alpha + \beta\))", "x ∈ ℝ, α + β"},
        {R"(\(A \not= B, 3 \not\in \{1, 2\}\))", "A ≠ B, 3 ∉ {1, 2}"},
        // A '$' that opens no formula: prices, a blank after it, an escaped one.
        {R"(Fiyat $5 ve $10; $ x$ ve \$y$)", R"(Fiyat $5 ve $10; $ x$ ve \$y$)"},
        {R"(Açık \( x kalır)", R"(Açık \( x kalır)"},
    };
    for (const Case& c : cases) {
        const TexConversion tex = ConvertTex(c.source);
        EXPECT_EQ(tex.text, c.text) << c.source;
        EXPECT_TRUE(tex.kept.empty()) << c.source << ": " << (tex.kept.empty() ? "" : tex.kept[0].code);
    }
}

TEST(Tex, KeepsWhatItCanNotWriteAndNamesTheCode) {
    struct Case {
        const char* source;
        const char* code;
    };
    const Case cases[] = {
        {R"(\(\binom{5}{2}\))", R"(\binom)"},
        {R"($x^{q}$)", "^{q}"},
        {R"(\(\sqrt[5]{32}\))", R"(\sqrt[5])"},
        {R"(\(\begin{matrix} 1 & 2 \end{matrix}\))", R"(\begin)"},
        {R"($\frac{1}{2$)", "{"},
    };
    for (const Case& c : cases) {
        const std::string source = std::string("Önce ") + c.source + " sonra $x^2$";
        const TexConversion tex = ConvertTex(source);
        ASSERT_EQ(tex.kept.size(), 1u) << c.source;
        EXPECT_EQ(tex.kept[0].code, c.code) << c.source;
        EXPECT_EQ(tex.kept[0].formula, c.source);
        EXPECT_EQ(tex.text, std::string("Önce ") + c.source + " sonra x²") << c.source;
        EXPECT_EQ(tex.converted, 1);
    }
}

std::string TexNotesOf(const ImportedBank& bank) {
    std::string out;
    for (const ImportNote& n : bank.notes) out += n.reason + "\n";
    return out;
}

// The same formula in every format: a text and an option, the change named.
TEST(Tex, ComesInTheSameWayInEveryFormat) {
    struct Case {
        SourceFormat format;
        const char* source;
    };
    const Case cases[] = {
        {SourceFormat::MoodleXml,
         "<quiz><question type=\"multichoice\"><name><text>K</text></name><questiontext format=\"html\"><text>"
         "<![CDATA[<p>\\(\\frac{1}{2} + x^2\\) kaçtır?</p>]]></text></questiontext>"
         "<single>true</single><answer fraction=\"100\"><text>\\(\\sqrt{2}\\)</text></answer>"
         "<answer fraction=\"0\"><text>2</text></answer></question></quiz>"},
        {SourceFormat::Gift, "::K:: \\(\\frac\\{1\\}\\{2\\} + x^2\\) kaçtır? {=\\(\\sqrt\\{2\\}\\) ~2}\n"},
        {SourceFormat::Aiken, "\\(\\frac{1}{2} + x^2\\) kaçtır?\nA. \\(\\sqrt{2}\\)\nB. 2\nANSWER: A\n"},
        {SourceFormat::Csv, "soru,A,B,cevap\n\"\\(\\frac{1}{2} + x^2\\) kaçtır?\",\\(\\sqrt{2}\\),2,A\n"},
    };
    for (const Case& c : cases) {
        const ImportedBank bank = ReadSource(c.format, c.source, ".");
        ASSERT_EQ(bank.questions.size(), 1u) << FormatName(c.format) << "\n" << TexNotesOf(bank);
        EXPECT_EQ(bank.questions[0].text, "½ + x² kaçtır?") << FormatName(c.format);
        EXPECT_EQ(bank.questions[0].options[0], "√2") << FormatName(c.format);
        EXPECT_NE(TexNotesOf(bank).find("wrote the mathematics (TeX) as text"), std::string::npos)
            << FormatName(c.format) << "\n" << TexNotesOf(bank);
    }
}

}  // namespace
}  // namespace ov::bank::import
