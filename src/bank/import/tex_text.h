// Mathematics written in TeX, as teachers' files hold it between \( \), \[ \],
// $ $ or $$ $$, turned into the text the app shows: fractions as a/b (or ½, ¾ ..),
// powers and indices as superscript and subscript characters, the symbols by
// their characters (√, π, ·, ×, ÷, ≤, ≥, ≠, ±, ° ..), \left, \right and spacing
// dropped. A formula holding anything the app's text can not write so is kept
// as it was written, and the code that stopped it is named.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ov::bank::import {

struct KeptFormula {
    std::string code;      // what could not be written: "\binom", "^{q}"
    std::string formula;   // the formula as written, delimiters included
};

struct TexConversion {
    std::string text;                // the source with every formula it could write as text
    int converted = 0;               // formulas written as text
    std::vector<KeptFormula> kept;   // formulas left as written
};

// A '$' opens a formula only when a character other than a blank follows it and
// its closing '$' follows such a character and comes before no digit, so prices
// ("$5 and $10") stay text.
TexConversion ConvertTex(std::string_view source);

}  // namespace ov::bank::import
