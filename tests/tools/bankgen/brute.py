"""Second computations shared by the family checks: evaluating a written expression,
searching a range for the unknown that makes the givens true, and picking the one
option that holds for every case."""
import re
from fractions import Fraction


def value(text, **names):
    """An expression in exact fractions: every integer literal becomes a Fraction and
    // is true division, so a division that does not come out shows."""
    exact = re.sub(r"(?<![*\w])(\d+)", r"F(\1)", text.replace("//", "/"))
    return eval(exact, {"F": Fraction}, {k: Fraction(v) for k, v in names.items()})


def solve(pred, lo=-2000, hi=2000, step=None):
    """The unique x in [lo, hi] with pred(x); fails when none or several."""
    found = [x for x in range(lo, hi + 1) if pred(x)]
    assert len(found) == 1, f"{len(found)} solutions"
    return found[0]


def solve_fraction(pred, denominators=range(1, 61), lo=-200, hi=200):
    found = {Fraction(n, d) for d in denominators for n in range(lo * d, hi * d + 1) if pred(Fraction(n, d))}
    assert len(found) == 1, f"{len(found)} solutions"
    return found.pop()


def py(text):
    """A shown expression back in Python form: "2x + y² − 1" -> "2*x + y**2 - 1"."""
    text = text.replace("\u2212", "-").replace(" · ", "*").replace("²", "**2").replace("³", "**3")
    return re.sub(r"(\d)([a-z(])", r"\1*\2", text)


def options(q):
    return [o for o in q.options if o]


def the_one(q, holds, parse=py):
    """The single option of question q whose parsed form makes holds() true."""
    good = [text for text in options(q) if holds(parse(text))]
    assert len(good) == 1, f"{len(good)} options hold: {good}"
    return good[0]


def number(text):
    """An option as the bank writes it ("−3/4", "1.250", "2,75", "12,40") as a Fraction."""
    return Fraction(text.replace("\u2212", "-").replace(".", "").replace(",", "."))
