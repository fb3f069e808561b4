// TeX formulas into the app's text: a small reader of the commands school
// mathematics uses, writing each as the characters the app's font holds.
#include "bank/import/tex_text.h"

#include <cctype>
#include <map>
#include <optional>

#include "bank/utf8_text.h"

namespace ov::bank::import {
namespace {

// Commands written as a character (or a word); the ones after which TeX drops the
// blanks before a letter are "ordinary" (\pi r is πr), the others keep them.
struct TexSymbol {
    std::string_view text;
    bool ordinary;
};

const std::map<std::string_view, TexSymbol>& TexSymbols() {
    static const std::map<std::string_view, TexSymbol> symbols{
        // Operators and relations.
        {"cdot", {"·", false}}, {"times", {"×", false}}, {"div", {"÷", false}}, {"pm", {"±", false}},
        {"mp", {"∓", false}}, {"ast", {"∗", false}}, {"star", {"⋆", false}}, {"circ", {"∘", true}},
        {"bullet", {"∙", false}}, {"lt", {"<", false}}, {"gt", {">", false}}, {"le", {"≤", false}},
        {"leq", {"≤", false}}, {"leqslant", {"≤", false}}, {"ge", {"≥", false}}, {"geq", {"≥", false}},
        {"geqslant", {"≥", false}}, {"ne", {"≠", false}}, {"neq", {"≠", false}}, {"approx", {"≈", false}},
        {"equiv", {"≡", false}}, {"sim", {"∼", false}}, {"simeq", {"≃", false}}, {"cong", {"≅", false}},
        {"propto", {"∝", false}}, {"ll", {"≪", false}}, {"gg", {"≫", false}}, {"in", {"∈", false}},
        {"notin", {"∉", false}}, {"ni", {"∋", false}}, {"subset", {"⊂", false}}, {"supset", {"⊃", false}},
        {"subseteq", {"⊆", false}}, {"supseteq", {"⊇", false}}, {"cup", {"∪", false}}, {"cap", {"∩", false}},
        {"setminus", {"∖", false}}, {"land", {"∧", false}}, {"wedge", {"∧", false}}, {"lor", {"∨", false}},
        {"vee", {"∨", false}}, {"neg", {"¬", true}}, {"lnot", {"¬", true}}, {"to", {"→", false}},
        {"rightarrow", {"→", false}}, {"leftarrow", {"←", false}}, {"gets", {"←", false}},
        {"leftrightarrow", {"↔", false}}, {"Rightarrow", {"⇒", false}}, {"implies", {"⇒", false}},
        {"Leftarrow", {"⇐", false}}, {"Leftrightarrow", {"⇔", false}}, {"iff", {"⇔", false}},
        {"mapsto", {"↦", false}}, {"mid", {"∣", false}}, {"nmid", {"∤", false}}, {"parallel", {"∥", false}},
        {"perp", {"⊥", false}}, {"therefore", {"∴", false}}, {"because", {"∵", false}},
        // Ordinary symbols.
        {"infty", {"∞", true}}, {"partial", {"∂", true}}, {"nabla", {"∇", true}}, {"emptyset", {"∅", true}},
        {"varnothing", {"∅", true}}, {"forall", {"∀", true}}, {"exists", {"∃", true}}, {"angle", {"∠", true}},
        {"measuredangle", {"∡", true}}, {"triangle", {"△", true}}, {"square", {"□", true}},
        {"degree", {"°", true}}, {"prime", {"′", true}}, {"ldots", {"…", true}}, {"dots", {"…", true}},
        {"cdots", {"⋯", true}}, {"int", {"∫", true}}, {"iint", {"∬", true}}, {"oint", {"∮", true}},
        {"sum", {"∑", true}}, {"prod", {"∏", true}}, {"langle", {"⟨", true}}, {"rangle", {"⟩", true}},
        {"lbrace", {"{", true}}, {"rbrace", {"}", true}}, {"vert", {"|", true}}, {"lvert", {"|", true}},
        {"rvert", {"|", true}}, {"Vert", {"‖", true}},
        // Greek letters.
        {"alpha", {"α", true}}, {"beta", {"β", true}}, {"gamma", {"γ", true}}, {"delta", {"δ", true}},
        {"epsilon", {"ε", true}}, {"varepsilon", {"ε", true}}, {"zeta", {"ζ", true}}, {"eta", {"η", true}},
        {"theta", {"θ", true}}, {"vartheta", {"ϑ", true}}, {"iota", {"ι", true}}, {"kappa", {"κ", true}},
        {"lambda", {"λ", true}}, {"mu", {"μ", true}}, {"nu", {"ν", true}}, {"xi", {"ξ", true}},
        {"pi", {"π", true}}, {"rho", {"ρ", true}}, {"sigma", {"σ", true}}, {"tau", {"τ", true}},
        {"upsilon", {"υ", true}}, {"phi", {"φ", true}}, {"varphi", {"φ", true}}, {"chi", {"χ", true}},
        {"psi", {"ψ", true}}, {"omega", {"ω", true}}, {"Gamma", {"Γ", true}}, {"Delta", {"Δ", true}},
        {"Theta", {"Θ", true}}, {"Lambda", {"Λ", true}}, {"Xi", {"Ξ", true}}, {"Pi", {"Π", true}},
        {"Sigma", {"Σ", true}}, {"Phi", {"Φ", true}}, {"Psi", {"Ψ", true}}, {"Omega", {"Ω", true}},
    };
    return symbols;
}

// Functions written by their names: \sin x is "sin x".
bool IsTexFunction(std::string_view name) {
    static constexpr std::string_view kNames[] = {"sin", "cos", "tan", "cot", "sec", "csc", "arcsin", "arccos",
                                                  "arctan", "sinh", "cosh", "tanh", "log", "ln", "lg", "exp",
                                                  "lim", "max", "min", "det", "gcd", "mod", "deg"};
    for (std::string_view n : kNames) {
        if (n == name) return true;
    }
    return false;
}

// Superscript and subscript forms the app's font holds.
std::optional<std::string_view> TexScriptOf(std::string_view c, bool sup) {
    static const std::map<std::string_view, std::string_view> kSup{
        {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"}, {"4", "⁴"}, {"5", "⁵"}, {"6", "⁶"}, {"7", "⁷"},
        {"8", "⁸"}, {"9", "⁹"}, {"+", "⁺"}, {"-", "⁻"}, {"−", "⁻"}, {"=", "⁼"}, {"(", "⁽"}, {")", "⁾"},
        {"a", "ᵃ"}, {"b", "ᵇ"}, {"c", "ᶜ"}, {"d", "ᵈ"}, {"e", "ᵉ"}, {"f", "ᶠ"}, {"g", "ᵍ"}, {"h", "ʰ"},
        {"i", "ⁱ"}, {"j", "ʲ"}, {"k", "ᵏ"}, {"l", "ˡ"}, {"m", "ᵐ"}, {"n", "ⁿ"}, {"o", "ᵒ"}, {"p", "ᵖ"},
        {"r", "ʳ"}, {"s", "ˢ"}, {"t", "ᵗ"}, {"u", "ᵘ"}, {"v", "ᵛ"}, {"w", "ʷ"}, {"x", "ˣ"}, {"y", "ʸ"},
        {"z", "ᶻ"}, {"A", "ᴬ"}, {"B", "ᴮ"}, {"D", "ᴰ"}, {"E", "ᴱ"}, {"G", "ᴳ"}, {"H", "ᴴ"}, {"I", "ᴵ"},
        {"J", "ᴶ"}, {"K", "ᴷ"}, {"L", "ᴸ"}, {"M", "ᴹ"}, {"N", "ᴺ"}, {"O", "ᴼ"}, {"P", "ᴾ"}, {"R", "ᴿ"},
        {"T", "ᵀ"}, {"U", "ᵁ"}, {"V", "ⱽ"}, {"W", "ᵂ"}, {"∘", "°"}, {"°", "°"}, {"′", "′"}, {"'", "′"}};
    static const std::map<std::string_view, std::string_view> kSub{
        {"0", "₀"}, {"1", "₁"}, {"2", "₂"}, {"3", "₃"}, {"4", "₄"}, {"5", "₅"}, {"6", "₆"}, {"7", "₇"},
        {"8", "₈"}, {"9", "₉"}, {"+", "₊"}, {"-", "₋"}, {"−", "₋"}, {"=", "₌"}, {"(", "₍"}, {")", "₎"},
        {"a", "ₐ"}, {"e", "ₑ"}, {"h", "ₕ"}, {"i", "ᵢ"}, {"j", "ⱼ"}, {"k", "ₖ"}, {"l", "ₗ"}, {"m", "ₘ"},
        {"n", "ₙ"}, {"o", "ₒ"}, {"p", "ₚ"}, {"r", "ᵣ"}, {"s", "ₛ"}, {"t", "ₜ"}, {"u", "ᵤ"}, {"v", "ᵥ"},
        {"x", "ₓ"}};
    const auto& table = sup ? kSup : kSub;
    const auto it = table.find(c);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string_view> VulgarFraction(std::string_view top, std::string_view bottom) {
    static const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kFractions{
        {{"1", "2"}, "½"}, {{"1", "3"}, "⅓"}, {{"2", "3"}, "⅔"}, {{"1", "4"}, "¼"}, {{"3", "4"}, "¾"},
        {{"1", "5"}, "⅕"}, {{"2", "5"}, "⅖"}, {{"3", "5"}, "⅗"}, {{"4", "5"}, "⅘"}, {{"1", "6"}, "⅙"},
        {{"5", "6"}, "⅚"}, {{"1", "7"}, "⅐"}, {{"1", "8"}, "⅛"}, {{"3", "8"}, "⅜"}, {{"5", "8"}, "⅝"},
        {{"7", "8"}, "⅞"}, {{"1", "9"}, "⅑"}, {{"1", "10"}, "⅒"}};
    const auto it = kFractions.find({top, bottom});
    if (it == kFractions.end()) return std::nullopt;
    return it->second;
}

// In parentheses when it is more than one term: (x+1)/2, but 2x/3.
std::string TexWrapped(const std::string& text) {
    if (text.find_first_of(" +-=/<>") == std::string::npos) {
        static constexpr std::string_view kOperators[] = {"−", "·", "×", "÷", "±", "≤", "≥", "≠", "∓"};
        bool simple = true;
        for (std::string_view op : kOperators) simple = simple && text.find(op) == std::string::npos;
        if (simple) return text;
    }
    return "(" + text + ")";
}

class TexReader {
public:
    explicit TexReader(std::string_view body) : s_(body) {}

    // The formula as text, or nothing (with the code that stopped it).
    std::optional<std::string> Read() {
        std::string out = List(false);
        if (i_ < s_.size() && failed_.empty()) Fail(std::string(s_.substr(i_, 1)));
        if (!failed_.empty()) return std::nullopt;
        // One blank at most, none inside brackets: "( a/b )" is "(a/b)".
        std::string collapsed;
        for (char c : out) {
            if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ' || collapsed.back() == '(' ||
                             collapsed.back() == '[')) {
                continue;
            }
            if ((c == ')' || c == ']') && !collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
            collapsed += c;
        }
        while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
        return collapsed;
    }
    const std::string& Failed() const { return failed_; }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    std::string failed_;

    void Fail(std::string code) {
        if (failed_.empty()) failed_ = std::move(code);
    }
    bool AtEnd() const { return i_ >= s_.size() || !failed_.empty(); }
    void SkipBlanks() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    std::string_view NextCharacter() {
        const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(s_, i_));
        const std::string_view c = s_.substr(i_, length);
        i_ += length;
        return c;
    }

    // Atoms up to the end, or up to the '}' that closes the group (left for the caller).
    std::string List(bool inGroup) {
        std::string out;
        while (!AtEnd()) {
            const char c = s_[i_];
            if (c == '}') {
                if (!inGroup) Fail("}");
                return out;
            }
            if (c == '^' || c == '_') {
                const std::size_t from = i_++;
                const std::string argument = Argument();
                out += Script(argument, c == '^', s_.substr(from, i_ - from));
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++i_;
                out += ' ';
            } else if (c == '~') {
                ++i_;
                out += ' ';
            } else if (c == '&' || c == '#') {
                Fail(std::string(1, c));
            } else {
                out += Atom();
            }
        }
        if (inGroup) Fail("{");
        return out;
    }

    // One group, command or character.
    std::string Atom() {
        const char c = s_[i_];
        if (c == '{') {
            ++i_;
            std::string inner = List(true);
            if (!AtEnd()) ++i_;   // the '}'
            return inner;
        }
        if (c == '\\') return Command();
        return std::string(NextCharacter());
    }

    // The argument of ^, _, \frac, \sqrt ..: a group, a command or one character.
    std::string Argument() {
        SkipBlanks();
        if (AtEnd()) {
            Fail(std::string(s_.substr(0, i_)));
            return {};
        }
        if (s_[i_] == '}') {
            Fail("}");
            return {};
        }
        return Atom();
    }

    // A group read as it is written: the words of \text{..}.
    std::string VerbatimGroup() {
        SkipBlanks();
        if (i_ >= s_.size() || s_[i_] != '{') return Argument();
        const std::size_t close = s_.find('}', i_);
        if (close == std::string_view::npos) {
            Fail("{");
            return {};
        }
        const std::string text(s_.substr(i_ + 1, close - i_ - 1));
        i_ = close + 1;
        return text;
    }

    std::string Script(const std::string& argument, bool sup, std::string_view code) {
        std::string out;
        for (std::size_t k = 0; k < argument.size();) {
            const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(argument, k));
            const std::string_view c = std::string_view(argument).substr(k, length);
            k += length;
            if (c == " ") continue;
            const std::optional<std::string_view> raised = TexScriptOf(c, sup);
            if (!raised) {
                Fail(std::string(code));
                return {};
            }
            out += *raised;
        }
        return out;
    }

    std::string Command() {
        const std::size_t from = i_++;
        std::size_t end = i_;
        while (end < s_.size() && std::isalpha(static_cast<unsigned char>(s_[end]))) ++end;
        if (end == i_) {   // \, \; \{ ..: one character after the backslash
            if (i_ >= s_.size()) {
                Fail("\\");
                return {};
            }
            const char c = s_[i_++];
            switch (c) {
                case ',': case ';': case ':': case ' ': case '>': return " ";
                case '!': return "";
                case '\\': return " ";
                case '%': case '$': case '&': case '#': case '_': case '{': case '}': return std::string(1, c);
                case '|': return "‖";
                default: Fail(std::string(s_.substr(from, 2))); return {};
            }
        }
        const std::string name(s_.substr(i_, end - i_));
        i_ = end;
        const std::string code = "\\" + name;
        if (name == "left" || name == "right" || name == "bigl" || name == "bigr" || name == "Bigl" ||
            name == "Bigr" || name == "big" || name == "Big" || name == "bigg" || name == "Bigg" ||
            name == "biggl" || name == "biggr") {
            SkipBlanks();
            if (i_ < s_.size() && s_[i_] == '.') ++i_;   // \left. shows nothing
            return "";
        }
        if (name == "displaystyle" || name == "textstyle" || name == "limits" || name == "nolimits") return "";
        if (name == "quad" || name == "qquad" || name == "enspace" || name == "thinspace") return " ";
        if (name == "frac" || name == "dfrac" || name == "tfrac" || name == "cfrac") {
            const std::string top = Argument();
            const std::string bottom = Argument();
            if (const auto vulgar = VulgarFraction(top, bottom)) return std::string(*vulgar);
            return TexWrapped(top) + "/" + TexWrapped(bottom);
        }
        if (name == "sqrt") {
            SkipBlanks();
            std::string root = "√";
            if (i_ < s_.size() && s_[i_] == '[') {
                const std::size_t close = s_.find(']', i_);
                const std::string_view degree = close == std::string_view::npos ? "" : s_.substr(i_ + 1, close - i_ - 1);
                if (degree == "3") root = "∛";
                else if (degree == "4") root = "∜";
                else if (degree != "2") {
                    Fail(std::string(s_.substr(from, close == std::string_view::npos ? std::string_view::npos : close + 1 - from)));
                    return {};
                }
                i_ = close + 1;
            }
            return root + TexWrapped(Argument());
        }
        if (name == "text" || name == "textrm" || name == "textnormal" || name == "mbox" || name == "textbf" ||
            name == "textit") {
            return VerbatimGroup();
        }
        if (name == "mathrm" || name == "mathbf" || name == "mathit" || name == "mathsf" || name == "operatorname" ||
            name == "boldsymbol" || name == "bm" || name == "mathnormal") {
            return Argument();
        }
        if (name == "mathbb") {
            const std::string letter = Argument();
            static const std::map<std::string, std::string> kSets{
                {"N", "ℕ"}, {"Z", "ℤ"}, {"Q", "ℚ"}, {"R", "ℝ"}, {"C", "ℂ"}};
            if (const auto it = kSets.find(letter); it != kSets.end()) return it->second;
            Fail(code + "{" + letter + "}");
            return {};
        }
        if (name == "not") {
            SkipBlanks();
            if (i_ < s_.size() && s_[i_] == '=') {
                ++i_;
                return "≠";
            }
            if (s_.substr(i_, 3) == "\\in" && (i_ + 3 >= s_.size() || !std::isalpha(static_cast<unsigned char>(s_[i_ + 3])))) {
                i_ += 3;
                return "∉";
            }
            Fail(code);
            return {};
        }
        if (IsTexFunction(name)) {
            SkipBlanks();
            const bool word = i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '\\');
            return name + (word ? " " : "");
        }
        const auto symbol = TexSymbols().find(name);
        if (symbol == TexSymbols().end()) {
            Fail(code);
            return {};
        }
        if (symbol->second.ordinary) {
            std::size_t k = i_;
            while (k < s_.size() && s_[k] == ' ') ++k;
            if (k < s_.size() && std::isalpha(static_cast<unsigned char>(s_[k]))) i_ = k;
        }
        return std::string(symbol->second.text);
    }
};

struct TexSpan {
    std::size_t begin = 0;       // the opening delimiter
    std::size_t bodyBegin = 0;
    std::size_t bodyEnd = 0;
    std::size_t end = 0;         // past the closing delimiter
};

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The next formula at or after `from`, if a whole one is there.
std::optional<TexSpan> NextTexSpan(std::string_view s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '(' || s[i + 1] == '[')) {
            const std::string_view close = s[i + 1] == '(' ? "\\)" : "\\]";
            const std::size_t at = s.find(close, i + 2);
            if (at == std::string_view::npos) continue;
            return TexSpan{i, i + 2, at, at + 2};
        }
        if (s[i] == '\\') {   // \$ is a dollar sign
            ++i;
            continue;
        }
        if (s[i] != '$') continue;
        if (i + 1 < s.size() && s[i + 1] == '$') {
            const std::size_t at = s.find("$$", i + 2);
            if (at == std::string_view::npos) {
                ++i;
                continue;
            }
            return TexSpan{i, i + 2, at, at + 2};
        }
        if (i + 1 >= s.size() || IsBlank(s[i + 1])) continue;
        for (std::size_t k = i + 2; k < s.size(); ++k) {
            if (s[k] == '\\') {
                ++k;
                continue;
            }
            if (s[k] != '$') continue;
            if (IsBlank(s[k - 1]) || (k + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[k + 1])))) break;
            return TexSpan{i, i + 1, k, k + 1};
        }
    }
    return std::nullopt;
}

}  // namespace

TexConversion ConvertTex(std::string_view source) {
    TexConversion result;
    std::size_t done = 0;
    while (const std::optional<TexSpan> span = NextTexSpan(source, done)) {
        result.text.append(source.substr(done, span->begin - done));
        TexReader reader(source.substr(span->bodyBegin, span->bodyEnd - span->bodyBegin));
        const std::string_view formula = source.substr(span->begin, span->end - span->begin);
        if (const std::optional<std::string> text = reader.Read()) {
            result.text += *text;
            ++result.converted;
        } else {
            result.text.append(formula);
            result.kept.push_back({reader.Failed(), std::string(formula)});
        }
        done = span->end;
    }
    result.text.append(source.substr(done));
    return result;
}

}  // namespace ov::bank::import
