"""Turkish number formatting and the suffixes written after numbers and names.

A suffix after a numeral follows how the number is read aloud ("3'ün", "6'nın",
"40'ta"), so it is chosen from the last word of the spoken number. Fractions in
word problems are written out ("dörtte üçünü"), which reads naturally and needs
no suffix after a slash.
"""
from fractions import Fraction

VOWELS = "aıoueiöü"
BACK = "aıou"
HARD = "fstkçşhp"
FOUR = {"a": "ı", "ı": "ı", "o": "u", "u": "u", "e": "i", "i": "i", "ö": "ü", "ü": "ü"}
MINUS = "\u2212"

ONES = ["", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"]
TENS = ["", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"]


def last_word(n):
    """The last word of the integer n read aloud."""
    n = abs(int(n))
    if n == 0:
        return "sıfır"
    if n % 10:
        return ONES[n % 10]
    if n % 100:
        return TENS[(n // 10) % 10]
    if n % 1000:
        return "yüz"
    if n % 1_000_000:
        return "bin"
    if n % 1_000_000_000:
        return "milyon"
    return "milyar"


def _last_vowel(word):
    for ch in reversed(word):
        if ch in VOWELS:
            return ch
    return "e"


def suffix_for_word(word, kind):
    """The suffix of a given kind for a word: 'in' genitive, 'i' accusative,
    'e' dative, 'de' locative, 'den' ablative, 'dir' copula, 'si' possessive,
    'sini' possessive + accusative."""
    v = _last_vowel(word)
    ends_vowel = word[-1] in VOWELS
    hard = word[-1] in HARD
    four = FOUR[v]
    two = "a" if v in BACK else "e"
    d = "t" if hard else "d"
    if kind == "in":
        return ("n" if ends_vowel else "") + four + "n"
    if kind == "i":
        return ("y" if ends_vowel else "") + four
    if kind == "e":
        return ("y" if ends_vowel else "") + two
    if kind == "de":
        return d + two
    if kind == "den":
        return d + two + "n"
    if kind == "dir":
        return d + four + "r"
    if kind == "si":
        return ("s" if ends_vowel else "") + four
    if kind == "li":
        return "l" + four
    if kind == "sini":
        return ("s" if ends_vowel else "") + four + "n" + four
    raise ValueError(kind)


def num(value):
    """A number as written in the bank: Unicode minus, decimal comma, thousands
    grouped with a dot from 1000 on (so 5.040 stands beside 40.320 the same way);
    fractions as a/b. Years are written plainly by the families that give them."""
    if isinstance(value, Fraction):
        if value.denominator == 1:
            return num(value.numerator)
        sign = MINUS if value < 0 else ""
        return f"{sign}{abs(value.numerator)}/{value.denominator}"
    if isinstance(value, float):
        raise TypeError("use Fraction or Decimal text for non-integers")
    n = int(value)
    sign = MINUS if n < 0 else ""
    digits = str(abs(n))
    if abs(n) >= 1000:
        groups = []
        while digits:
            groups.insert(0, digits[-3:])
            digits = digits[:-3]
        digits = ".".join(groups)
    return sign + digits


def dec(value, places=None):
    """A Fraction with a finite decimal expansion written with a comma."""
    value = Fraction(value)
    sign = MINUS if value < 0 else ""
    value = abs(value)
    whole = value.numerator // value.denominator
    rest = value - whole
    digits = ""
    for _ in range(12):
        if rest == 0 and (places is None or len(digits) >= places):
            break
        rest *= 10
        d = rest.numerator // rest.denominator
        digits += str(d)
        rest -= d
    if rest != 0:
        raise ValueError(f"{value} has no short decimal form")
    text = num(whole)
    return sign + text + ("," + digits if digits else "")


def deg(value):
    """An angle as written: "36°", a part of a degree as a decimal ("22,5°"). An angle
    with no short decimal form (40/3) has no written form: ValueError, so no option
    or answer shows one."""
    return f"{dec(value)}°"


def ek(n, kind, shown=None):
    """n with a suffix, e.g. ek(3, 'in') -> "3'ün"; `shown` replaces the digits."""
    text = shown if shown is not None else num(n)
    return f"{text}'{suffix_for_word(last_word(n), kind)}"


def percent(p, kind=None):
    """%p, optionally with a suffix read after "yüzde p": percent(20, 'si') -> "%20'si"."""
    text = f"%{num(p)}"
    if kind is None:
        return text
    return f"{text}'{suffix_for_word(last_word(p), kind)}"


# Fractions written out: (nominative possessive, accusative, dative) of the numerator.
_NUMERATOR = {
    1: ("biri", "birini", "birine"),
    2: ("ikisi", "ikisini", "ikisine"),
    3: ("üçü", "üçünü", "üçüne"),
    4: ("dördü", "dördünü", "dördüne"),
    5: ("beşi", "beşini", "beşine"),
    6: ("altısı", "altısını", "altısına"),
    7: ("yedisi", "yedisini", "yedisine"),
    8: ("sekizi", "sekizini", "sekizine"),
    9: ("dokuzu", "dokuzunu", "dokuzuna"),
    10: ("onu", "onunu", "onuna"),
    11: ("on biri", "on birini", "on birine"),
}
_DENOMINATOR = {2: "ikide", 3: "üçte", 4: "dörtte", 5: "beşte", 6: "altıda", 7: "yedide", 8: "sekizde",
                9: "dokuzda", 10: "onda", 12: "on ikide"}


def fraction_words(fr, case="si"):
    """"dörtte üçü" / "dörtte üçünü" / "dörtte üçüne" (case 'si', 'sini', 'sine')."""
    fr = Fraction(fr)
    index = {"si": 0, "sini": 1, "sine": 2}[case]
    if fr == Fraction(1, 2):
        return ("yarısı", "yarısını", "yarısına")[index]
    return f"{_DENOMINATOR[fr.denominator]} {_NUMERATOR[fr.numerator][index]}"


def has_fraction_words(fr):
    fr = Fraction(fr)
    return fr == Fraction(1, 2) or (fr.denominator in _DENOMINATOR and fr.numerator in _NUMERATOR)


# Distributive numerals: "dörder", "altışar".
_DISTRIBUTIVE = {2: "ikişer", 3: "üçer", 4: "dörder", 5: "beşer", 6: "altışar", 7: "yedişer", 8: "sekizer",
                 9: "dokuzar", 10: "onar", 12: "on ikişer", 15: "on beşer", 16: "on altışar", 18: "on sekizer",
                 20: "yirmişer", 24: "yirmi dörder", 25: "yirmi beşer", 30: "otuzar"}


def distributive(n):
    return _DISTRIBUTIVE[n]


def has_distributive(n):
    return n in _DISTRIBUTIVE


_SUPERSCRIPT = str.maketrans("0123456789+-x()n\u2212", "⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻ˣ⁽⁾ⁿ⁻")


def sup(text):
    """An exponent in superscript characters: sup("x+1") -> "ˣ⁺¹"."""
    return str(text).replace(" ", "").translate(_SUPERSCRIPT)


def power(base, exponent):
    """base^exponent, with a negative or compound base in parentheses."""
    b = num(base) if not isinstance(base, str) else base
    if (not isinstance(base, str) and base < 0) or (isinstance(base, str) and len(base) > 1 and not base.isdigit()):
        b = f"({b})"
    return b + sup(exponent if isinstance(exponent, str) else num(exponent).replace(MINUS, "-"))


# People in word problems, with the case forms of their names.
PEOPLE = [
    # name, genitive, dative, accusative
    ("Ali", "Ali'nin", "Ali'ye", "Ali'yi"),
    ("Ayşe", "Ayşe'nin", "Ayşe'ye", "Ayşe'yi"),
    ("Mehmet", "Mehmet'in", "Mehmet'e", "Mehmet'i"),
    ("Zeynep", "Zeynep'in", "Zeynep'e", "Zeynep'i"),
    ("Can", "Can'ın", "Can'a", "Can'ı"),
    ("Elif", "Elif'in", "Elif'e", "Elif'i"),
    ("Emre", "Emre'nin", "Emre'ye", "Emre'yi"),
    ("Selin", "Selin'in", "Selin'e", "Selin'i"),
    ("Burak", "Burak'ın", "Burak'a", "Burak'ı"),
    ("Deniz", "Deniz'in", "Deniz'e", "Deniz'i"),
    ("Kerem", "Kerem'in", "Kerem'e", "Kerem'i"),
    ("Ece", "Ece'nin", "Ece'ye", "Ece'yi"),
    ("Murat", "Murat'ın", "Murat'a", "Murat'ı"),
    ("Derya", "Derya'nın", "Derya'ya", "Derya'yı"),
    ("Oğuz", "Oğuz'un", "Oğuz'a", "Oğuz'u"),
    ("Gül", "Gül'ün", "Gül'e", "Gül'ü"),
]


def two_people(rng):
    a, b = rng.sample(PEOPLE, 2)
    return a, b
