"""Second computations for unit 3 (EBOB ve EKOK): common divisors and multiples found
by search, and the time and fence questions simulated step by step."""
from checks import statements
from brute import solve


def common_divisor(values):
    return max(d for d in range(1, min(values) + 1) if all(v % d == 0 for v in values))


def common_multiple(values, limit=10 ** 6):
    return next(m for m in range(max(values), limit) if all(m % v == 0 for v in values))


def clock(minutes):
    return f"{minutes // 60 % 24:02d}.{minutes % 60:02d}"


def together(periods, span):
    return sum(1 for t in range(span + 1) if all(t % p == 0 for p in periods))


def _lcm_from_product(p):
    found = {common_multiple([a, p["product"] // a]) for a in range(1, p["product"] + 1)
             if p["product"] % a == 0 and common_divisor([a, p["product"] // a]) == p["g"]}
    assert len(found) == 1
    return found.pop()


def _forms(p, v, q):
    g = common_divisor([p["a"], p["b"]])
    return g if p["ask"] == "gcd" else sum(1 for d in range(1, g + 1) if p["a"] % d == 0 and p["b"] % d == 0)


def _remainders(p, v, q):
    if p.get("ask") == "count":
        return sum(1 for d in range(2, p["a"] + 1) if p["a"] % d == 0 and p["b"] % d == 0)
    return max(d for d in range(1, p["a"]) if p["a"] % d == p["r1"] and p["b"] % d == p["r2"])


def _unknown(p, v, q):
    if v == 0:
        return sum(1 for a in range(p["lo"], p["hi"] + 1) if common_divisor([a, p["m"]]) == p["g"])
    return max(x * (p["s"] - x) for x in range(1, p["s"]) if common_divisor([x, p["s"] - x]) == p["g"])


def _squares(p, v, q):
    side = common_divisor([p["a"], p["b"]])
    return (p["a"] // side) * (p["b"] // side) if p["ask"] == "count" else 4 * side


def _bottles(p, v, q):
    size = common_divisor(p["values"])
    return sum(x // size for x in p["values"]) if p["ask"] == "bottles" else size


def _fence(p, v, q):
    gap = common_divisor([p["a"], p["b"]])
    # Walk round the fence, planting at every gap.
    return len(range(0, 2 * (p["a"] + p["b"]), gap)) if p["ask"] == "trees" else gap


def _partner(p, v, q):
    if v == 0:
        return sum(1 for x in range(1, p["l"] + 1) if common_multiple([p["a"], x]) == p["l"])
    b = solve(lambda b: p["l"] % b == 0 and common_divisor([p["a"], b]) == p["g"]
              and common_multiple([p["a"], b]) == p["l"], 1, p["l"])
    return p["a"] + b


def _lcm_remainder(p, v, q):
    vals = p["values"]
    if p["form"] == "same":
        return next(n for n in range(p["r"] + 1, 10 ** 5) if all(n % k == p["r"] for k in vals))
    return next(n for n in range(1, 10 ** 5) if all(n % k == k - 1 for k in vals))


def _common(p, v, q):
    hits = [n for n in range(100, 10000) if n % p["a"] == 0 and n % p["b"] == 0]
    return sum(1 for n in hits if n < 1000) if p["ask"] == "count" else next(n for n in hits if n >= 1000)


def _bells(p, v, q):
    vals = p["values"]
    if v == 0:
        return clock(p["start"] + next(t for t in range(1, 10000) if all(t % k == 0 for k in vals)))
    return together(vals, p["minutes"])


def _buses(p, v, q):
    if v == 0:
        return clock(p["start"] + next(t for t in range(1, 10000) if t % p["a"] == 0 and t % p["b"] == 0))
    return together([p["a"], p["b"]], p["end"] - p["start"])


def _class(p, v, q):
    if p["ask"] == "count":
        found = [n for n in range(p["lo"], p["hi"] + 1) if all(n % k == 1 for k in p["values"])]
        assert len(found) == 1
        return found[0]
    return next(n for n in range(2, 10 ** 5) if all(n % k == 1 for k in p["values"]))


def _gears(p, v, q):
    if v == 0:
        # Count teeth passing until both marks are back together.
        t = 1
        while t % p["a"] or t % p["b"]:
            t += 1
        return t // p["a"]
    a, b, c = p["dims"]
    side = common_multiple([a, b, c])
    return side ** 3 // (a * b * c)


def _tiles(p, v, q):
    side = common_multiple([p["a"], p["b"]])
    return side * side // (p["a"] * p["b"]) if p["ask"] == "count" else side


def _cubes(p, v, q):
    edge = common_divisor(p["dims"])
    if p["ask"] == "volume":
        return edge ** 3
    a, b, c = p["dims"]
    return a * b * c // edge ** 3


def _triangle(p, v, q):
    gap = common_divisor(p["sides"])
    posts = sum(s // gap for s in p["sides"])
    return posts if p["ask"] == "posts" else posts * p["cost"]


def _pairs(p, v, q):
    pairs = [(a, b) for a in range(1, p["l"] + 1) for b in range(a, p["l"] + 1)
             if common_divisor([a, b]) == p["g"] and common_multiple([a, b]) == p["l"]]
    return min(a + b for a, b in pairs) if p["ask"] == "min_sum" else len(pairs)


def _ribbons(p, v, q):
    piece = common_divisor(p["lengths"])
    pieces = sum(x // piece for x in p["lengths"])
    return pieces if p["ask"] == "pieces" else pieces - len(p["lengths"])


def _runners(p, v, q):
    t = next(t for t in range(1, 10000) if t % p["a"] == 0 and t % p["b"] == 0)
    return t if p["ask"] == "time" else t // p["a"] + t // p["b"]


def _medicine(p, v, q):
    if v == 0:
        t = next(t for t in range(1, 200) if t % p["a"] == 0 and t % p["b"] == 0)
        return f"{(p['start'] + t) % 24:02d}.00"
    return together([p["a"], p["b"]], p["hours"])


CHECKS = {
    "gcd_numbers": lambda p, v, q: common_divisor(p["values"]),
    "gcd_lcm_product": lambda p, v, q: (solve(lambda b: p["l"] % b == 0 and common_divisor([p["a"], b]) == p["g"]
                                              and common_multiple([p["a"], b]) == p["l"], 1, p["l"]) if v == 0 else
                                        _lcm_from_product(p)),
    "gcd_of_forms": _forms, "gcd_with_remainders": _remainders, "gcd_unknown": _unknown,
    "cut_into_squares": _squares, "oil_bottles": _bottles, "trees_on_fence": _fence,
    "lcm_numbers": lambda p, v, q: common_multiple(p["values"]), "lcm_partner": _partner,
    "lcm_remainder": _lcm_remainder, "common_multiples": _common, "bells": _bells, "buses": _buses,
    "class_size": _class, "gears": _gears,
    "gcd_and_lcm": lambda p, v, q: (common_divisor([p["a"], p["b"]]) + common_multiple([p["a"], p["b"]])
                                    if p["op"] == "sum" else
                                    common_multiple([p["a"], p["b"]]) // common_divisor([p["a"], p["b"]])),
    "tiles_to_square": _tiles, "box_to_cubes": _cubes, "triangle_field": _triangle, "gcd_lcm_pairs": _pairs,
    "ribbons": _ribbons, "runners": _runners, "medicine": _medicine,
}

CHECKS.update({"gcd_statements": statements.judged_over({"a": range(1, 1801), "b": range(1, 1801)})})
