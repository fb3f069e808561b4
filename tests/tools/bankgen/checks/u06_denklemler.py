"""Second computations for unit 6 (Denklemler ve Oran-Orantı): unknowns found by
searching integers and fractions, inequalities by testing every candidate, and the
word problems by trying every split the story allows."""
import re

from checks import statements
from fractions import Fraction as F

from brute import number, options, solve, solve_fraction, the_one, value


def _eq(text):
    return lambda x: eval(text.replace("/", "*F(1)/"), {"F": F, "abs": abs}, {"x": F(x)})


def _root(p, v, q):
    return solve_fraction(_eq(p["eq"]), range(1, 3), -300, 300)


def _expression(p, v, q):
    x = solve_fraction(_eq(p["eq"]), range(1, 2), -300, 300)
    return eval(p["expr"], {}, {"x": x})


def _which(p, v, q):
    if "eq" in p:
        return _root(p, v, q)
    a, k, c = p["a"], p["k"], p["c"]
    sols = [x for x in range(-200, 200) if a * x + k == a * (x + 1) + c]
    assert not sols
    return "Çözüm kümesi boştur."


def _taxi(p, v, q):
    if "start" in p:
        return solve(lambda km: p["start"] + p["per"] * km == p["total"], 0, 500)
    return solve(lambda x: p["a"] * x - p["b"] == x + p["c"], -500, 500)


def _plans(p, v, q):
    (fa, pa), (fb, pb) = p["a"], p["b"]
    if "m" not in p:
        return solve(lambda m: fa + pa * m == fb + pb * m, 0, 1000)
    return min(fa + pa * p["m"], fb + pb * p["m"])


def _tickets(p, v, q):
    kids = solve(lambda k: p["adult"] * (p["n"] - k) + p["child"] * k == p["total"], 0, p["n"])
    return p["n"] - kids if p.get("ask") == "adults" else kids


def _system(eqs):
    (a, b, e1), (c, d, e2) = eqs
    pairs = [(x, y) for x in range(-60, 61) for y in range(-60, 61) if a * x + b * y == e1 and c * x + d * y == e2]
    assert len(pairs) == 1
    return pairs[0]


def _two(p, v, q):
    x, y = _system(p["eqs"])
    return eval(p["ask"], {}, {"x": x, "y": y})


def _ratio_system(p, v, q):
    a, b = p["ratio"]
    pairs = [(x, y) for x in range(1, 400) for y in range(1, 400) if x * b == y * a and
             (x + y == p["sum"] if p["ask"] == "x" else y - x == p["diff"])]
    assert len(pairs) == 1
    x, y = pairs[0]
    return x if p["ask"] == "x" else x + y


def _coins(p, v, q):
    if "value" in p:
        return solve(lambda five: 5 * five + (p["count"] - five) == p["value"], 0, p["count"])
    cars = solve(lambda cars: 4 * cars + 2 * (p["count"] - cars) == p["wheels"], 0, p["count"])
    return p["count"] - cars


def _shop(p, v, q):
    (m, n, t1), (r, s, t2) = p["bills"]
    pairs = [(a, b) for a in range(1, 200) for b in range(1, 200) if m * a + n * b == t1 and r * a + s * b == t2]
    assert len(pairs) == 1
    a, b = pairs[0]
    return eval(p["ask"], {}, {"a": a, "b": b})


def _inequality(p, v, q):
    xs = [x for x in range(-300, 300) if eval(p["pred"], {}, {"x": x})]
    return min(xs) if p["ask"] == "min" else max(xs)


def _in_range(p, v, q):
    xs = [x for x in range(-300, 300) if p["lo"] < p["a"] * x + p["b"] < p["hi"]]
    return len(xs) if p["ask"] == "count" else sum(xs)


def _bounds(p, v, q):
    if p["ask"] == "max_product":
        return max(x * y for x in p["xs"] for y in p["ys"])
    return min(x - y for x in p["xs"] for y in p["ys"])


def _facts(p, v, q):
    def holds(text):
        samples = [(F(a, 2), F(b, 2)) for a in range(-12, 13) for b in range(-12, 13) if a < b and a and b]
        if p["kind"] == "shift":
            checks = {"a − 1, b − 1 sayısından küçüktür.": lambda a, b: a - 1 < b - 1,
                      "a², b² sayısından küçüktür.": lambda a, b: a * a < b * b,
                      "−a, −b sayısından küçüktür.": lambda a, b: -a < -b,
                      "1/a, 1/b sayısından büyüktür.": lambda a, b: 1 / a > 1 / b,
                      "a · b pozitiftir.": lambda a, b: a * b > 0}
            return all(checks[text](a, b) for a, b in samples)
        k = p["k"]
        xs = [k + F(1, 10 ** 6), k + F(1, 1000)] + [k + F(d, 4) for d in range(1, 200)]
        expr, _, bound = text.rpartition(", ")
        limit = number(bound.split("'")[0])
        f = {"x + 1": lambda x: x + 1, "x²": lambda x: x * x, "−x": lambda x: -x, "x/2": lambda x: x / 2,
             "x − 1": lambda x: x - 1}[expr]
        return all(f(x) > limit for x in xs)
    return the_one(q, holds, parse=str)


def _abs_expression(p, v, q):
    return eval(p["expr"], {"abs": abs}, {})


def _abs_equation(p, v, q):
    roots = [F(n, 2) for n in range(-200, 201) if eval(p["eq"], {"abs": abs}, {"x": F(n, 2)})]
    assert len(roots) == 2
    return roots[0] + roots[1] if p["ask"] == "sum" else roots[0] * roots[1]


def _abs_inequality(p, v, q):
    xs = [x for x in range(-100, 100) if abs(x - p["a"]) < p["b"]]
    return len(xs) if p["ask"] == "count" else max(xs)


def _abs_signs(p, v, q):
    if p["form"] == "ab":
        def same(text):
            f = text.replace("\u2212", "-").replace("2a", "2*a").replace("2b", "2*b")
            return all(eval(f, {}, {"a": a, "b": b}) == abs(a) + abs(b) + abs(a - b)
                       for a in range(-6, 0) for b in range(1, 7))
        return the_one(q, same, parse=str)
    values = {abs(F(n, 7)) + abs(F(n, 7) - p["k"]) for n in range(1, 7 * p["k"])}
    assert len(values) == 1
    return values.pop()


def _abs_min(p, v, q):
    xs = [F(n, 2) for n in range(-60, 61)]
    if p["ask"] == "min":
        return min(abs(x - p["a"]) + abs(x - p["b"]) for x in xs)
    return solve_fraction(lambda x: abs(x - p["a"]) == abs(x - p["b"]), range(1, 3), -30, 30)


def _tolerance(p, v, q):
    if p["ask"] == "spread":
        ok = [x for x in range(0, 2000) if abs(x - p["target"]) <= p["tol"]]
        return max(ok) - min(ok)
    return sum(1 for t in range(-100, 200) if abs(t - p["target"]) <= p["tol"])


def _road(p, v, q):
    points = [x for x in range(-200, 300) if abs(x - p["a"]) == p["d"]]
    if p.get("ask") == "small":
        return min(points)
    return sum(abs(x) for x in points)   # on the road: distances from the start, a point behind it too


def _share(p, v, q):
    if "total" in p:
        a, b = p["ratio"]
        parts = [(x, p["total"] - x) for x in range(p["total"] + 1) if x * b == (p["total"] - x) * a]
        return max(parts[0])
    return p["ab"] * p["bc"]


def _direct_inverse(p, v, q):
    if p["kind"] == "inverse":
        work = p["workers"] * p["days"]
        return solve(lambda d: p["more"] * d == work, 1, 1000)
    return p["price"] * F(p["more"], p["kg"])


def _proportion(p, v, q):
    if "c" in p:
        return solve(lambda y: y and F(p["a"], p["b"]) == F(p["c"], y), 1, 2000)
    a, b = p["a"], p["b"]
    return solve(lambda x: x != a and F(x + a, x - a) == F(b + 1, b - 1), 1, 500)


def _three(p, v, q):
    r1, r2, r3 = p["ratio"]
    for k in range(1, 200):
        a, b, c = r1 * k, r2 * k, r3 * k
        if p["ask"] == "c" and a + b + c == p["total"]:
            return c
        if p["ask"] == "sum" and c - a == p["diff"]:
            return a + b + c


def _map(p, v, q):
    if p["ask"] == "km":
        return F(p["cm"] * p["scale"], 100 * 1000)
    return p["km"] * 1000 * 100 / p["scale"]


def _mix(p, v, q):
    a, b = p["ratio"]
    if p["ask"] == "total":
        other = solve(lambda y: p["first"] * b == y * a, 0, 1000)
        return p["first"] + other
    return next(y for y in range(p["total"] + 1) if (p["total"] - y) * b == y * a)


def _currency(p, v, q):
    if "rate" in p:
        return solve(lambda e: e * p["rate"] == p["tl"], 0, 10000)
    distance = p["speed"] * p["hours"]
    return solve(lambda m: p["new"] * m == distance * 60, 1, 2000)


CHECKS = {
    "one_step": _root, "brackets": _root, "expression_value": _expression, "which_root": _which,
    "taxi_fare": _taxi, "phone_plans": _plans, "concert_tickets": _tickets,
    "sum_and_difference": _two, "elimination": _two, "ratio_system": _ratio_system, "substitute_pair": _two,
    "coins": _coins, "shop_prices": _shop,
    "solve_inequality": _inequality, "integers_in_range": _in_range, "product_bounds": _bounds,
    "inequality_facts": _facts,
    "budget_limit": lambda p, v, q: max(n for n in range(0, 1000) if p["fixed"] + n * p["per"] <= p["money"]),
    "grade_needed": lambda p, v, q: (min(g for g in range(0, 101) if (p["a"] + p["b"] + g) >= 3 * p["target"])
                                     if p.get("ask") != "max" else (p["a"] + p["b"] + 100) // 3),
    "absolute_expression": _abs_expression, "absolute_equation": _abs_equation,
    "absolute_inequality": _abs_inequality, "absolute_with_signs": _abs_signs, "absolute_minimum": _abs_min,
    "tolerance": _tolerance, "distance_on_road": _road,
    "share_in_ratio": _share, "direct_inverse": _direct_inverse, "proportion_equation": _proportion,
    "three_way_ratio": _three, "map_scale": _map, "mix_colours": _mix, "currency": _currency,
}


# Çarpanlara Ayırma: identities checked on the numbers that satisfy the givens, factors by
# substituting their root, simplified forms by comparing values at many points.

def _linear(text):
    """"x + 3" / "x − 2" / "x" as the constant c of x + c."""
    text = text.replace("\u2212", "-").replace(" ", "")
    return F(text[1:]) if len(text) > 1 else F(0)


def _identity(p, v, q):
    if p["form"] == "sum":
        found = {a * a + b * b for a in range(-60, 61) for b in range(-60, 61) if a + b == p["s"] and a * b == p["p"]}
    else:
        found = {a * a + b * b for a in range(-60, 61) for b in range(-60, 61) if a - b == p["d"] and a * b == p["p"]}
    assert len(found) == 1
    return found.pop()


def _sq_diff(p, v, q):
    if "a" in p:
        return sum(2 * k + 1 for k in range(p["b"], p["a"]))     # odd numbers between consecutive squares
    pairs = [(x, y) for x in range(0, 200) for y in range(0, 200) if x * x - y * y == p["value"] and x + y == p["s"]]
    assert len(pairs) == 1
    return pairs[0][0] - pairs[0][1]


def _factor(p, v, q):
    return the_one(q, lambda o: (lambda c: c * c - p["b"] * c + p["c"] == 0)(_linear(o)), parse=str)


def _simplify(p, v, q):
    b, c = p["num"]
    d = p["den"]
    return the_one(q, lambda o: all(F(x * x + b * x + c, x + d) == x + _linear(o) for x in range(20, 30)), parse=str)


def _complete(p, v, q):
    if "c" in p:
        return min(F(n, 2) ** 2 + p["b"] * F(n, 2) + p["c"] for n in range(-60, 61))
    return solve(lambda m: any(x * x + p["b"] * x + m == 0 and 2 * x + p["b"] == 0 for x in range(-30, 31)), -100, 300)


def _garden_growth(p, v, q):
    if "grow" in p:
        return solve(lambda s: (s + p["a"]) ** 2 - s * s == p["grow"], 1, 500)
    b, c = p["b"], p["c"]

    def perimeter_value(x):
        area = x * x + (b + c) * x + b * c
        short = x + b
        return 2 * (short + F(area, short))
    return the_one(q, lambda o: all(eval(o.replace("4x", "4*x").replace("2x", "2*x"), {}, {"x": x}) == perimeter_value(x)
                                    for x in range(1, 12)), parse=str)


def _consecutive_squares(p, v, q):
    if "diff" in p:
        n = solve(lambda n: n % 2 == 1 and (n + 2) ** 2 - n * n == p["diff"], 1, 1000)
        return n + 2
    pairs = [(x, y) for x in range(-100, 200) for y in range(-100, 200) if x + y == p["s"] and x - y == p["d"]]
    x, y = pairs[0]
    return x * x - y * y


CHECKS.update({
    "identity_value": _identity, "squares_difference": _sq_diff, "factor_of": _factor, "simplify_ratio": _simplify,
    "complete_square": _complete, "square_garden_growth": _garden_growth, "consecutive_squares": _consecutive_squares,
})


# Fonksiyonlar: functions applied as tables of values, inverses and coefficients found by search.

def _apply(ab, x):
    a, b = ab
    return a * x + b


def _evaluate(p, v, q):
    if p["ask"] == "value":
        return _apply((p["a"], p["b"]), p["x"])
    return solve(lambda k: _apply((p["a"], p["b"]), k) == p["value"], -500, 500)


def _compose(p, v, q):
    inner, outer = (p["g"], p["f"]) if p["ask"] == "fog" else (p["f"], p["g"])
    return _apply(outer, _apply(inner, p["x"]))


def _inverse(p, v, q):
    if p.get("form") == "fraction":
        return solve(lambda x: F(x + p["b"], p["a"]) == p["k"], -500, 500)
    return solve(lambda x: p["a"] * x + p["b"] == p["y"], -500, 500)


def _table(p, v, q):
    f = dict(p["pairs"])
    if p["ask"] == "sum":
        return f[p["at"][0]] + f[p["at"][1]]
    return sum(set(f.values()))


def _coefficients(p, v, q):
    (x1, y1), (x2, y2) = p["points"]
    found = [(a, b) for a in range(-20, 21) for b in range(-40, 41) if a * x1 + b == y1 and a * x2 + b == y2]
    assert len(found) == 1
    a, b = found[0]
    return b if p["ask"] == "intercept" else a


def _bill(p, v, q):
    if p.get("ask") == "equal":
        return solve(lambda x: _apply(p["f"], x) == _apply(p["g"], x), 0, 1000)
    if p["ask"] == "value":
        return _apply((p["a"], p["b"]), p["x"])
    return solve(lambda x: _apply((p["a"], p["b"]), x) == p["value"], 0, 1000)


CHECKS.update({
    "evaluate_function": _evaluate, "compose": _compose, "inverse_function": _inverse, "function_table": _table,
    "find_coefficients": _coefficients, "taxi_function": _bill, "phone_bill_function": _bill,
})

CHECKS.update({"range_statements": statements.judged_over({"a": range(-30, 31), "b": range(-30, 31)}),
               "absolute_statements": statements.judged_over({"x": [F(k, 8) for k in range(-200, 201)]})})


def _tariff(p, v, q):
    (fa, ga, ea), (fb, gb, eb) = p["plans"]
    cost = lambda fee, gb_, extra, use: fee + extra * max(0, use - gb_)
    if p["ask"] == "gap":
        return cost(fa, ga, ea, p["use"]) - cost(fb, gb, eb, p["use"])
    # The model is the option that gives plan B's cost for every use above its included gigabytes.
    def gives(option):
        body = option.split("= ", 1)[1].replace("\u2212", "-")
        expr = re.sub(r"(\d)\(", r"\1*(", re.sub(r"(\d)x", r"\1*x", body))
        return all(eval(expr, {}, {"x": use}) == cost(fb, gb, eb, use) for use in range(gb + 1, gb + 20))
    return the_one(q, gives, parse=lambda text: text)


CHECKS.update({"tariff_table": _tariff})
