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


def factorize(n):
    """n's prime factors and their exponents: 360 -> {2: 3, 3: 2, 5: 1}."""
    out, p = {}, 2
    while p * p <= n:
        while n % p == 0:
            out[p] = out.get(p, 0) + 1
            n //= p
        p += 1
    if n > 1:
        out[n] = out.get(n, 0) + 1
    return out


def factor_text(factors):
    """A prime factorisation {2: 3, 5: 1} as written: "2³ · 5"."""
    return " · ".join(str(p) if e == 1 else power(p, e) for p, e in sorted(factors.items()))


def listed(values):
    """Values in a comma list with num(): "3, 5, 1.024"."""
    return ", ".join(num(v) for v in values)
