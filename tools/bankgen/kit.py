"""Small helpers the unit families share: expressions written once in Python form
and shown the way the bank writes them, signed terms, and drawing distinct values."""
import re

from turkish import MINUS, num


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
