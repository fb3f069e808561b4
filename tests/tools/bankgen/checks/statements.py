"""Statement items judged again: the statements that hold wherever the condition does
(or nowhere, for "yanlıştır") are the answer. Each family is judged over a universe of
its own, much wider (or finer) than the generator's ranges, so a verdict the
generator reached over too few values shows as a wrong key."""
import functools
import itertools
from fractions import Fraction
from math import gcd

ROMAN = ("I", "II", "III")
SCOPE = {"F": Fraction, "abs": abs, "gcd": gcd, "lcm": lambda a, b: a * b // gcd(a, b)}


def _function(names, expression):
    return eval(f"lambda {', '.join(names)}: {expression}", dict(SCOPE))


@functools.lru_cache(maxsize=None)
def _where(condition, universe):
    names = [n for n, _ in universe]
    holds = _function(names, condition)
    found = [combo for combo in itertools.product(*(values for _, values in universe)) if holds(*combo)]
    assert found, f"no value satisfies {condition}"
    return names, found


def _holds_where(condition, universe, statement):
    names, found = _where(condition, universe)
    holds = _function(names, statement)
    return [bool(holds(*combo)) for combo in found]


def judged_over(universe):
    """The check of a statement family over universe (name -> values); None: the
    generator's own ranges, for a family whose ranges are its whole finite world."""
    def check(p, v, q):
        ranges = universe or p["ranges"]
        frozen = tuple((n, tuple(ranges[n])) for n in sorted(ranges))
        picked = []
        for i, statement in enumerate(p["statements"]):
            results = _holds_where(p["condition"], frozen, statement)
            if (all(results) if p["ask"] == "sure" else not any(results)):
                picked.append(ROMAN[i])
            if p["ask"] == "false":
                assert all(results) or not any(results), f"statement {ROMAN[i]} is sometimes true"
        assert picked, "no statement qualifies"
        return f"Yalnız {picked[0]}" if len(picked) == 1 else ", ".join(picked[:-1]) + " ve " + picked[-1]
    return check


check = judged_over(None)
