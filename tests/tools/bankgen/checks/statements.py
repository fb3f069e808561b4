"""Statement items judged again: every value of the ranges is tried, the statements
that hold wherever the condition does (or nowhere, for "yanlıştır") are the answer."""
import itertools
from fractions import Fraction
from math import gcd

ROMAN = ("I", "II", "III")


def _holds_where(condition, ranges, statement):
    names = sorted(ranges)
    results = []
    for combo in itertools.product(*(ranges[n] for n in names)):
        scope = dict(zip(names, combo))
        scope.update(F=Fraction, abs=abs, gcd=gcd, lcm=lambda a, b: a * b // gcd(a, b))
        if eval(condition, {}, scope):
            results.append(bool(eval(statement, {}, scope)))
    assert results, f"no value satisfies {condition}"
    return results


def check(p, v, q):
    picked = []
    for i, statement in enumerate(p["statements"]):
        results = _holds_where(p["condition"], p["ranges"], statement)
        if (all(results) if p["ask"] == "sure" else not any(results)):
            picked.append(ROMAN[i])
        if p["ask"] == "false":
            assert all(results) or not any(results), f"statement {ROMAN[i]} is sometimes true"
    assert picked, "no statement qualifies"
    return f"Yalnız {picked[0]}" if len(picked) == 1 else ", ".join(picked[:-1]) + " ve " + picked[-1]
