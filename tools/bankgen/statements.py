"""Statement items: three statements I, II, III about the question's givens, and the
student names which of them are certainly true (or false), as the exam asks them.

A statement family gives the condition on its unknowns (a Python expression over
variables with integer or fractional ranges wide enough to decide every statement) and a pool of statements, each
written in Turkish and as a Python expression. A statement is "certainly true" when
it holds for every value the condition allows, "false" when it holds for none. The
options are sets of statements ("Yalnız I", "I ve III", "I, II ve III"); each wrong
option is the set a student gets by misjudging one or two of the statements, and
is named so. The params carry the condition, the ranges and the three expressions,
so the tests judge every statement again by trying every value themselves.
"""
import functools
import itertools
from fractions import Fraction
from math import gcd

from model import Draft
from turkish import num

ROMAN = ("I", "II", "III")
ASKS = {
    "sure": "hangileri [b]kesinlikle doğrudur[/b]?",
    "false": "hangileri [b]yanlıştır[/b]?",
}


def set_text(indices):
    """{0, 2} -> "I ve III"; {1} -> "Yalnız II"; all three -> "I, II ve III"."""
    names = [ROMAN[i] for i in sorted(indices)]
    if len(names) == 1:
        return f"Yalnız {names[0]}"
    return ", ".join(names[:-1]) + " ve " + names[-1]


def values_of(ranges):
    """Every assignment of the variables: ranges maps a name to a list of values."""
    names = sorted(ranges)
    for combo in itertools.product(*(ranges[n] for n in names)):
        yield dict(zip(names, combo))


SCOPE = {"F": Fraction, "abs": abs, "gcd": gcd, "lcm": lambda a, b: a * b // gcd(a, b)}


def _function(names, expression):
    return eval(f"lambda {', '.join(names)}: {expression}", dict(SCOPE))


@functools.lru_cache(maxsize=None)
def _satisfying(condition, frozen_ranges):
    names = [n for n, _ in frozen_ranges]
    holds = _function(names, condition)
    return names, [combo for combo in itertools.product(*(values for _, values in frozen_ranges)) if holds(*combo)]


def judge(condition, ranges, expression):
    """'always', 'never' or 'sometimes': how often expression holds where condition does,
    over every value of ranges. The ranges must be wide enough for the verdict to hold of
    every value the condition allows (a multiple of every modulus a statement uses, say):
    a family's ranges are its proof. The assignments meeting a condition are kept, so a
    wide range is tried once a condition."""
    names, satisfying = _satisfying(condition, tuple((n, tuple(ranges[n])) for n in sorted(ranges)))
    if not satisfying:
        raise ValueError(f"no value satisfies {condition}")
    holds = _function(names, expression)
    seen = {bool(holds(*combo)) for combo in satisfying}
    return "always" if seen == {True} else "never" if seen == {False} else "sometimes"


def _small_first(values):
    return sorted(values, key=lambda v: (abs(v), v < 0)) if all(isinstance(v, (int, Fraction)) for v in values) else values


def witnesses(condition, ranges, expression):
    """The first values (smallest first) where condition holds and expression is true,
    and where it is false: {True: env, False: env}, a verdict missing when never seen."""
    found = {}
    cond, expr = compile(condition, "condition", "eval"), compile(expression, "statement", "eval")
    for env in values_of({n: _small_first(r) for n, r in ranges.items()}):
        scope = dict(env, F=Fraction, abs=abs, gcd=gcd, lcm=lambda a, b: a * b // gcd(a, b))
        if eval(cond, {}, scope):
            found.setdefault(bool(eval(expr, {}, scope)), env)
            if len(found) == 2:
                break
    return found


def _values_text(env):
    return ", ".join(f"{name} = {num(value)}" for name, value in sorted(env.items()))


VERDICT_TAILS = {("always", "sure"): "kesinlikle doğrudur.", ("always", "false"): "yanlış değildir.",
                 ("never", "sure"): "doğru değildir.", ("never", "false"): "yanlıştır.",
                 ("sometimes", "sure"): "kesin değildir."}


def statement_line(roman, text, condition, ranges, expression, verdict, ask, reason=None):
    """One statement's line of the worked solution: its verdict, shown by the family's
    reason for it when it gives one, else by values that satisfy the condition (one
    where it holds, one where it fails when it is not certain)."""
    said = text.rstrip(".")
    why = reason(expression, verdict) if reason else None
    if why:
        return f"{roman}. {said}: {why}; {VERDICT_TAILS[verdict, ask]}"
    seen = witnesses(condition, ranges, expression)
    if verdict == "sometimes":
        return (f"{roman}. {said}: {_values_text(seen[True])} için doğru, {_values_text(seen[False])} için yanlış; "
                f"kesin değildir.")
    if verdict == "always":
        tail = "kesinlikle doğrudur." if ask == "sure" else "yanlış değildir."
        return f"{roman}. {said}: koşulu sağlayan her değer için doğrudur (örneğin {_values_text(seen[True])}); {tail}"
    tail = "doğru değildir." if ask == "sure" else "yanlıştır."
    return f"{roman}. {said}: koşulu sağlayan hiçbir değer için doğru olmaz (örneğin {_values_text(seen[False])}); {tail}"


def statement_draft(rng, intro, condition, ranges, pool, ask, reason=None, **extra):
    """A Draft asking which of three statements drawn from pool are certainly true
    (ask "sure") or false (ask "false"); None when the draw gives no good set (the
    family draws again). pool: [(turkish, python_expression)]; reason, when given,
    maps a statement's expression and verdict to the worked solution's why (or None)."""
    judged = [(text, expr, judge(condition, ranges, expr)) for text, expr in pool]
    if ask == "false":
        judged = [j for j in judged if j[2] != "sometimes"]   # "yanlıştır" only of statements with one verdict
    if len(judged) < 3:
        return None
    chosen = rng.sample(judged, 3)
    target = {i for i, (_, _, verdict) in enumerate(chosen) if verdict == ("always" if ask == "sure" else "never")}
    if not target:
        return None
    wrong = {}
    for flips in [(0,), (1,), (2,), (0, 1), (0, 2), (1, 2)]:
        misjudged = set(target) ^ set(flips)
        if misjudged:
            wrong["misjudged_" + "_".join(ROMAN[i] for i in flips)] = set_text(misjudged)
    lines = "[br]".join(f"{ROMAN[i]}. {text}" for i, (text, _, _) in enumerate(chosen))
    steps = [statement_line(ROMAN[i], text, condition, ranges, expr, verdict, ask, reason)
             for i, (text, expr, verdict) in enumerate(chosen)]
    steps.append(f"Buna göre {'kesinlikle doğru' if ask == 'sure' else 'yanlış'} "
                 f"{'olan' if len(target) == 1 else 'olanlar'}: {set_text(target)}.")
    return Draft(f"{intro}[br]{lines}[br]ifadelerinden {ASKS[ask]}", set_text(target), wrong, fmt=str,
                 params={"condition": condition, "ranges": ranges, "statements": [e for _, e, _ in chosen], "ask": ask},
                 extra={"key": tuple(e for _, e, _ in chosen)}, steps=steps, **extra)
