"""Second computations for unit 5 (Üslü ve Köklü Sayılar): powers multiplied out,
exponents found by search, roots compared through their squares, and growth stories
simulated step by step."""
from checks import statements
from fractions import Fraction as F
from math import isqrt

from brute import number, options, solve, solve_fraction, the_one, value

SUP = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")


def power_text(text):
    """"3⁵" or "(−2)³" as its value."""
    i = next(k for k, ch in enumerate(text) if ch in "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")
    base = int(text[:i].strip("()").replace("\u2212", "-"))
    return F(base) ** int(text[i:].translate(SUP))


def surd(text):
    """"3√5" -> (3, 5) meaning 3√5; "√7" -> (1, 7); "12" -> (12, 1); "2√50" keeps its form."""
    if "√" not in text:
        return int(text), 1
    k, _, r = text.partition("√")
    return (int(k) if k else 1), int(r)


def surd_square(text):
    k, r = surd(text)
    return k * k * r


def _power_options(p, v, q):
    target = value(p["expr"])
    return the_one(q, lambda o: power_text(o) == target, parse=str)


def _exponent_form(p, v, q):
    if p["form"] == "a":
        a = 2
        left = F(a) ** (p["p"] * p["q"]) * F(a) ** p["r"] / F(a) ** p["s"]
        return solve(lambda n: F(a) ** n == left, -60, 60)
    return solve(lambda n: 2 ** n == 4 ** p["p"] * 8 ** p["q"], 0, 80)


def _substitution(p, v, q):
    # Find x numerically from b^x = k is not exact; the power laws give the value from k alone.
    b, k = p["b"], p["k"]
    if p["form"] == "square":
        return b * b * k * k          # (b²)^(x+1) = b² · (bˣ)²
    return k * b * b + k              # b^(x+2) + b^x = bˣ(b² + 1)


def _bacteria(p, v, q):
    if p["ask"] == "count":
        n, t = p["start"], 0
        while t < p["hours"]:
            t += p["step"]
            n *= 2
        return n
    n, t = p["start"], 0
    while n < p["target"]:
        n *= 2
        t += p["step"]
    return t


def _folding(p, v, q):
    if "t" in p:
        t = p["t"]
        for _ in range(p["n"]):
            t *= 2
        return t
    new = p["base"]
    for _ in range(p["days"] - 1):
        new *= p["base"]
    return new


def _storage(p, v, q):
    if "total" in p:
        return p["total"] // p["size"]
    return (3 * 10 ** p["p"]) // (3 * 10 ** p["q"])


def _shifted(p, v, q):
    return solve(lambda x: x + p["k"] >= 0 and p["b"] ** (x + p["k"]) == p["value"], -20, 20)


def _matched(p, v, q):
    b = p["b"]
    pa, qa = p["left"]
    m, r = p["right"]
    if p.get("form") == "powers":
        # (2^pa)^x = (2^m)^(x - c): compare exponents of 2 at integer x.
        return solve(lambda x: pa * x == m * x + r, -50, 50)
    return solve_fraction(lambda x: pa * x + qa == m * (x + r), range(1, 5), -40, 40)


def _factor_out(p, v, q):
    if p["form"] == "minus":
        return solve(lambda x: p["b"] ** (x + 2) - p["b"] ** x == p["value"], 0, 20)
    return solve(lambda x: p["b"] ** (x + 1) + p["b"] ** x == p["value"], 0, 20)


def _zero_one(p, v, q):
    if p["form"] == "zero":
        return solve(lambda x: F(p["a"]) ** (x - p["a"]) == 1, -20, 20)
    return solve(lambda x: x > 1 and (x - p["k"] != 0 or x - 1 > 0) and F(x - p["k"]) ** (x - 1) == 1, 2, 50)


def _compare(p, v, q):
    order = sorted(p["values"], key=p["values"].get, reverse=not p["ascending"])
    return ", ".join(order)


def _growth(p, v, q):
    if "final" in p:
        n, years = p["start"], 0
        while n < p["final"]:
            n *= p["b"]
            years += 1
        return years
    n = p["start"]
    for _ in range(p["years"]):
        n *= p["b"]
    return n


def _decibels(p, v, q):
    if "k" in p:
        return 10 ** (p["k"] + 2) // 10 ** 2
    km = 2
    for _ in range(p["n"] - 1):
        km *= 2
    return km


def _simplify(p, v, q):
    if p["form"] == "equal":
        return the_one(q, lambda o: surd_square(o) == p["n"], parse=str)
    return p["k"] * p["k"] * p["r"]


def _root_sum(p, v, q):
    if "terms" in p:
        total = sum(sign * isqrt(n // _free(n)) for sign, n in p["terms"])
        free = _free(p["terms"][0][1])
        return the_one(q, lambda o: "√" in o and surd(o) == (total, free) or surd(o) == (1, free) and total == 1,
                       parse=str)
    return sum(sign * _decimal_root(x) for sign, x in zip((1, 1, -1), p["decimals"]))


def _free(n):
    """The square-free part of n."""
    k = 2
    while k * k <= n:
        while n % (k * k) == 0:
            n //= k * k
        k += 1
    return n


def _decimal_root(x):
    return next(F(k, 10) for k in range(0, 100) if F(k, 10) ** 2 == x)


def _between(p, v, q):
    if p["ask"] == "between":
        lo = max(k for k in range(0, 100) if k * k < p["n"])
        return f"{lo} ile {lo + 1}"
    return sum(1 for k in range(0, 100) if p["n"] < k * k < p["m"])


def _root_compare(p, v, q):
    order = sorted(range(3), key=lambda i: p["squares"][i], reverse=not p["ascending"])
    return ", ".join("abc"[i] for i in order)


def _root_product(p, v, q):
    if p["op"] == "mul":
        return isqrt(p["a"] * p["b"])
    return isqrt(p["a"] // p["b"])


def _garden(p, v, q):
    side = isqrt(p["area"])
    assert side * side == p["area"]
    return 4 * side * p["price"] if p["ask"] == "fence" else side // p["tile"]


def _ladder(p, v, q):
    a, b = p["legs"]
    return solve(lambda c: c * c == a * a + b * b, 1, 100)


def _rationalise(p, v, q):
    if "num" in p:
        target = F(p["num"] ** 2, p["r"])
        return the_one(q, lambda o: surd_square(o) == target, parse=str)
    return isqrt(p["a"] * p["b"])


def _conjugates(p, v, q):
    a, b = p["a"], p["b"]
    if p["form"] == "conjugate":
        return a - b
    return a + b + 2 * isqrt(a * b)


def _root_equation(p, v, q):
    if p["form"] == "plus":
        return solve(lambda x: x + p["k"] == p["m"] ** 2, -100, 200)
    return solve_fraction(lambda x: 2 * x - p["k"] == p["m"] ** 2, range(1, 3), 0, 100)


def _approximate(p, v, q):
    return sum(k * p["approx"] for k in p["k"])


def _root_of_sum(p, v, q):
    inside = sum(p["inside"])
    if p["form"] == "sum":
        return isqrt(inside)
    return isqrt(isqrt(inside))


def _tv(p, v, q):
    if p["form"] == "diagonal":
        return the_one(q, lambda o: "√" in o and surd_square(o) == 2 * p["side"] ** 2, parse=str)
    return the_one(q, lambda o: "√" in o and surd_square(o) == p["area"] * p["n"] ** 2, parse=str)


def _fence_roots(p, v, q):
    a, b = p["sides"]
    if p["form"] == "area":
        return isqrt(a * b)
    return the_one(q, lambda o: "√" in o and not o.startswith("2√") and surd_square(o) == 4 * (a + b + 2 * isqrt(a * b)),
                   parse=str)


CHECKS = {
    "same_base": _power_options, "signed_powers": lambda p, v, q: value(p["expr"]),
    "exponent_equation_form": _exponent_form, "substitution": _substitution,
    "negative_exponent": lambda p, v, q: value(p["expr"]), "bacteria": _bacteria, "paper_folding": _folding,
    "storage_units": _storage,
    "shifted_exponent": _shifted, "bases_matched": _matched, "factor_out": _factor_out, "zero_and_one": _zero_one,
    "compare_powers": _compare, "population_growth": _growth, "decibels": _decibels,
    "simplify_root": _simplify, "root_sum": _root_sum, "root_between": _between, "root_compare": _root_compare,
    "root_product": _root_product, "square_garden": _garden, "ladder_distance": _ladder,
    "rationalise": _rationalise, "conjugates": _conjugates, "root_equation": _root_equation,
    "approximate": _approximate, "root_of_sum": _root_of_sum, "tv_screen": _tv, "fence_with_roots": _fence_roots,
}

CHECKS.update({"power_statements": statements.judged_over({"x": [k for k in range(-40, 41) if k]})})
