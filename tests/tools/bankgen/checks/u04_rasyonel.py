"""Second computations for unit 4 (Rasyonel ve Ondalık Sayılar): expressions evaluated
in exact fractions, orders found by comparing cross products, unknowns by search over
fractions, and word problems worked through in the quantities they name."""
from checks import statements
from fractions import Fraction as F
from itertools import permutations

from brute import number, options, solve, solve_fraction, the_one, value


def less(x, y):
    """x < y for fractions by cross multiplication, without Fraction's own order."""
    return x.numerator * y.denominator < y.numerator * x.denominator


def _order(p, v, q):
    names = "abc"
    vals = p["vals"]
    for perm in permutations(range(3)):
        ok = all(less(vals[perm[i]], vals[perm[i + 1]]) for i in range(2))
        if not p["ascending"]:
            ok = all(less(vals[perm[i + 1]], vals[perm[i]]) for i in range(2))
        if ok:
            return ", ".join(names[i] for i in perm)


def _extreme(p, v, q):
    vals = [number(o) for o in options(q)]
    best = vals[0]
    for x in vals[1:]:
        if (less(best, x) if p["want"] == 0 else less(x, best)):
            best = x
    return best


def _between(p, v, q):
    if v == 0 or "d" not in p:
        return the_one(q, lambda o: less(p["lo"], number(o)) and less(number(o), p["hi"]), parse=str)
    return sum(1 for n in range(1, 3 * p["d"]) if less(p["lo"], F(n, p["d"])) and less(F(n, p["d"]), p["hi"]))


def _nearest(p, v, q):
    return min(options(q), key=lambda o: abs(number(o) - p["target"]))


def _change(p, v, q):
    if p["where"] == "top":
        return solve(lambda k: F(p["a"] + k, p["b"]) == p["target"], -50, 50)
    return solve(lambda k: k != -p["b"] and F(p["a"] + k, p["b"] + k) == p["target"], 0, 200)


def _telescoping(p, v, q):
    n = p["n"]
    if p["kind"] == "sum":
        return sum(F(1, k * (k + 1)) for k in range(1, n + 1))
    return sum(F(1, k) - F(1, k + 1) for k in range(1, n + 1))


def _cake(p, v, q):
    rest = 1 - sum(p["parts"])
    if "left" not in p:
        return rest
    return solve(lambda slices: rest * slices == p["left"], 1, 500)


def _tank(p, v, q):
    level = F(0)
    for step in p["steps"]:
        level += step
    return level if p.get("ask") != "missing" else 1 - level


def _day(p, v, q):
    if "whole" in p:
        return p["whole"] - sum(x * p["whole"] for x in p["parts"])
    left = p["money"] - p["first"] * p["money"]
    return left - p["second_of_rest"] * left


def _chain(p, v, q):
    out = F(1)
    for k in range(2, p["n"] + 1):
        out *= 1 + p["sign"] * F(1, k)
    return out


def _part(p, v, q):
    if p["ask"] == "part":
        return p["n"] / p["f"].denominator * p["f"].numerator
    return solve(lambda n: n * p["f"] == p["part"], 1, 10000)


def _inverse(p, v, q):
    a = p["a"]
    return F(a.denominator, a.numerator) + (-a)


def _fabric(p, v, q):
    if "total" in p:
        pieces, length = 0, p["total"]
        while length >= p["piece"]:
            length -= p["piece"]
            pieces += 1
        return pieces
    juice, glasses = p["bottles"] * p["bottle"], 0
    while juice >= p["glass"]:
        juice -= p["glass"]
        glasses += 1
    return glasses


def _recipe(p, v, q):
    if "amount" in p:
        return p["amount"] / p["base"] * p["people"]
    return p["litre"] * 100 / p["km"]


def _race(p, v, q):
    vals = p["vals"]
    if "names" in p:
        order = sorted(range(3), key=lambda i: vals[i], reverse=True)
        return ", ".join(p["names"][i] for i in order)
    pages = [x * p["pages"] for x in vals]
    return max(pages) - min(pages)


def _survey(p, v, q):
    shares = p["shares"]
    if "sports" in p:
        return p["sports"][max(range(len(shares)), key=lambda i: shares[i])]
    return p["size"] - sum(x * p["size"] for x in shares)


def _rounding(p, v, q):
    x = p["x"]
    if p["place"] == 2:
        return int(str(float(x)).split(".")[1].ljust(3, "0")[1])
    scaled = x * 10
    down = scaled.numerator // scaled.denominator
    return F(down + (1 if scaled - down >= F(1, 2) else 0), 10)


def _decimal_fraction(p, v, q):
    if p["ask"] == "fraction":
        return number(p["shown"])
    return p["x"]


def _scientific(p, v, q):
    x = p["x"]
    return solve(lambda n: F(1) <= x / F(10) ** n < 10, -12, 12)


def _receipt(p, v, q):
    if "prices" in p:
        return p["paid"] - sum(a * b for a, b in zip(p["prices"], p["kg"]))
    return p["litre"] * p["use"] * p["km"]


def _rope(p, v, q):
    count, left = 0, p["total"]
    while left >= p["piece"]:
        left -= p["piece"]
        count += 1
    return count if p["ask"] == "count" else left


def _product(factors):
    out = F(1)
    for f in factors:
        out *= f
    return out


CHECKS = {
    "add_two": lambda p, v, q: value(p["expr"]), "three_terms": lambda p, v, q: value(p["expr"]),
    "from_one": lambda p, v, q: (value(p["expr"]) if "expr" in p else
                                 solve_fraction(eval("lambda x: " + p["equation"], {"F": F}), range(1, 82), -3, 3)),
    "telescoping": _telescoping, "change_fraction": _change, "cake_shares": _cake, "water_tank": _tank,
    "day_plan": _day,
    "multiply_divide": lambda p, v, q: value(p["expr"]), "mixed_operations": lambda p, v, q: value(p["expr"]),
    "nested_fraction": lambda p, v, q: value(p["expr"]), "product_chain": _chain, "part_of_number": _part,
    "inverses": _inverse, "fabric_pieces": _fabric, "recipe": _recipe,
    "order_three": _order, "extreme_fraction": _extreme, "between_fractions": _between, "nearest": _nearest,
    "negative_order": _order, "decimal_and_fraction": lambda p, v, q: _order(p, v, q) if "vals" in p else _between(p, v, q),
    "reading_race": _race, "survey_fractions": _survey,
    "decimal_add": lambda p, v, q: sum(p["values"]), "decimal_multiply": lambda p, v, q: _product(p["factors"]),
    "decimal_divide": lambda p, v, q: solve(lambda k: k * p["b"] == p["a"], 0, 1000),
    "rounding": _rounding, "decimal_fraction": _decimal_fraction, "scientific": _scientific,
    "decimal_expression": lambda p, v, q: value(p["expr"]), "market_receipt": _receipt, "rope_pieces": _rope,
}

CHECKS.update({"fraction_statements": statements.judged_over({"x": sorted({F(p, q) for q in range(1, 31) for p in range(-90, 91)})})})


def _price_list(p, v, q):
    total = sum(p["prices"][i] * p["amounts"][i] for i in p["bought"])
    return p["paid"] - total if "paid" in p else total


CHECKS.update({"price_list_table": _price_list})
