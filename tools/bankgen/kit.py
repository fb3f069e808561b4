"""Small helpers the unit families share: expressions written once in Python form
and shown the way the bank writes them, signed terms, and drawing distinct values."""
import re

from turkish import MINUS, num, power


def show(py):
    """A Python expression as the bank shows it: "2*a + b**2 - 1" -> "2a + b² − 1"."""
    text = re.sub(r"(\d)\*([a-z(])", r"\1\2", py)
    text = text.replace("**2", "²").replace("**3", "³").replace("*", " · ")
    return text.replace(" - ", f" {MINUS} ").replace("(-", f"({MINUS}").replace("-", MINUS)


def paren(n):
    return f"({num(n)})" if n < 0 else num(n)


def signed(k, first=False):
    """k as a term after another: " + 5", " − 3" (or "5", "−3" first)."""
    if first:
        return num(k)
    return f" + {num(k)}" if k >= 0 else f" {MINUS} {num(-k)}"


def term(k, var, first=False):
    """k·var as a written term: "3x", "−x", " + 2x", " − x"."""
    body = var if abs(k) == 1 else f"{abs(k)}{var}"
    if first:
        return (MINUS if k < 0 else "") + body
    return f" + {body}" if k > 0 else f" {MINUS} {body}"


def distinct(rng, lo, hi, count):
    return rng.sample(range(lo, hi + 1), count)


SUPERSCRIPT = "⁰¹²³⁴⁵⁶⁷⁸⁹"


def power(base, exponent):
    """base with its exponent raised: power(3, 2) -> "3²"; exponent 1 -> "3"."""
    if exponent == 1:
        return str(base)
    return f"{base}{''.join(SUPERSCRIPT[int(c)] for c in str(exponent))}"


def factored(n):
    """n > 1 as a product of prime powers, the way a solution writes it: 60 -> "2² · 3 · 5"."""
    parts, p = [], 2
    while n > 1:
        e = 0
        while n % p == 0:
            n //= p
            e += 1
        if e:
            parts.append(power(p, e))
        p += 1 if p == 2 else 2
    return " · ".join(parts)


def factor_text(factors):
    """A prime factorisation {2: 3, 5: 1} as written: "2³ · 5"."""
    return " · ".join(str(p) if e == 1 else power(p, e) for p, e in sorted(factors.items()))


def listed(values):
    """Values in a comma list with num(): "3, 5, 1.024"."""
    return ", ".join(num(v) for v in values)
