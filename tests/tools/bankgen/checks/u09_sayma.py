"""Second computations for unit 9 (Kümeler, Sayma ve Olasılık): sets built and
counted, operations and remainders evaluated, arrangements listed with itertools and
probabilities counted over every equally likely outcome."""
from fractions import Fraction as F
from itertools import combinations, permutations, product

from brute import solve, the_one

DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


def set_text(values):
    return "{" + ", ".join(str(v) for v in sorted(values)) + "}" if values else "∅"


def venn(sizes):
    """Members as labelled tuples for sets of the given sizes and overlaps."""
    return sizes


def _set_op(p, v, q):
    a, b = set(p["a"]), set(p["b"])
    return set_text({x for x in a if x in b} if p["op"] == 0 else {x for x in a if x not in b})


def _union(p, v, q):
    a = {("a", i) for i in range(p["sa"] - p["both"])} | {("ab", i) for i in range(p["both"])}
    b = {("b", i) for i in range(p["sb"] - p["both"])} | {("ab", i) for i in range(p["both"])}
    return len(a | b) if p["ask"] == "union" else len(a - b)


def _subsets(n):
    return [s for k in range(n + 1) for s in combinations(range(n), k)]


def _subset_count(p, v, q):
    subs = _subsets(p["n"])
    return len(subs) if p["ask"] == "all" else sum(1 for s in subs if len(s) >= p["k"])


def _conditions(p, v, q):
    return sum(1 for s in _subsets(p["n"]) if (0 in s) == bool(p["must"]) and (not p["not"] or 1 not in s))


def _builder(p, v, q):
    members = [x for x in range(p["lo"], p["hi"] + 1) if x % p["d"] == 0]
    return sum(members) if p.get("ask") == "sum" else len(members)


def _language(p, v, q):
    people = ([("en",)] * (p["en"] - p["both"]) + [("de",)] * (p["de"] - p["both"]) + [("en", "de")] * p["both"])
    if p["ask"] == "total":
        return len(people) + p["none"]
    return sum(1 for x in people if len(x) == 1)


def _clubs(p, v, q):
    a, b, c = p["sizes"]
    ab, ac, bc = p["pairs"]
    t = p["triple"]
    regions = {"a": a - ab - ac + t, "b": b - ab - bc + t, "c": c - ac - bc + t,
               "ab": ab - t, "ac": ac - t, "bc": bc - t, "abc": t}
    assert all(x >= 0 for x in regions.values())
    return regions["a"] if p.get("ask") == "only_a" else sum(regions.values())


def _op(text):
    return lambda a, b: eval(text.replace("·", "*").replace("\u2212", "-").replace("²", "**2").replace("2a", "2*a")
                             .replace("3a", "3*a").replace("2b", "2*b"), {}, {"a": a, "b": b})


def _defined(p, v, q):
    f = _op(p["op"])
    return f(p["a"], p["b"]) if v == 0 else f(f(p["a"], p["b"]), p["c"])


def _op_unknown(p, v, q):
    f = _op(p["op"])
    if p["side"] == "right":
        return solve(lambda x: f(p["a"], x) == p["value"], -50, 50)
    return solve(lambda x: f(x, p["a"]) == p["value"], -50, 50)


def _power_mod(p, v, q):
    value = 1
    for _ in range(p["n"]):
        value = value * p["base"] % p["m"]
    return value


def _days(p, v, q):
    day = p["start"]
    for _ in range(p["n"]):
        day = (day + p["dir"]) % 7
    return DAYS[day].capitalize()


def _clock(p, v, q):
    if "hour" in p:
        hour = p["hour"]
        for _ in range(p["add"]):
            hour = (hour + 1) % 24
        return f"{hour:02d}.{p['minutes']:02d}"
    month = p["start"]
    for _ in range(p["add"]):
        month = (month + 1) % 12
    return p["months"][month].capitalize()


def _mod_eq(p, v, q):
    if p["ask"] == "smallest":
        return min(x for x in range(0, 100) if (p["a"] * x - p["r"]) % p["m"] == 0)
    return sum(1 for x in range(p["lo"], p["hi"] + 1) if (p["a"] * x - p["r"]) % p["m"] == 0)


def _outfits(p, v, q):
    if p["ask"] == "choose":
        return len(list(product(*[range(c) for c in p["counts"]])))
    return sum(p["counts"])


def _digits(p, v, q):
    numbers = [int(f"{a}{b}{c}") for a, b, c in product(p["digits"], repeat=3) if a != 0]
    if p["distinct"]:
        return sum(1 for n in set(numbers) if len(set(str(n))) == 3)
    return sum(1 for n in set(numbers) if n % 2 == 0)


def _paths(p, v, q):
    if "roads" in p:
        return len(list(product(*[range(r) for r in p["roads"]])))
    return len(set(permutations("R" * p["a"] + "U" * p["b"])))


def _diagonals(p, v, q):
    n = p["n"]
    if p["ask"] == "diagonals":
        return sum(1 for i, j in combinations(range(n), 2) if (j - i) % n not in (1, n - 1))
    return len(list(combinations(range(n), 3)))


def _inclusion(p, v, q):
    hits = [k for k in range(1, p["n"] + 1) if k % p["a"] == 0 or k % p["b"] == 0]
    return len(hits) if p["ask"] == "either" else p["n"] - len(hits)


def _codes(p, v, q):
    letters = "ABCDE"[:p["pool"]]
    if p["repeat"]:
        return len(letters) ** p["letters"] * 10 ** p["digits"]
    return len(list(permutations(letters, p["letters"]))) * len(list(permutations(range(10), p["digits"])))


def _handshakes(p, v, q):
    pairs = list(combinations(range(p["n"]), 2))
    return len(pairs) if p["ask"] == "handshakes" else 2 * len(pairs)


def _count_perm(n, r):
    return len(list(permutations(range(n), r)))


def _count_comb(n, r):
    return len(list(combinations(range(n), r)))


def _committee(p, v, q):
    if "b" in p:
        return _count_comb(p["boys"], p["b"]) * _count_comb(p["girls"], p["g"])
    people = ["b"] * p["boys"] + ["g"] * p["girls"]
    return sum(1 for team in combinations(range(len(people)), p["k"]) if any(people[i] == "g" for i in team))


def _words(p, v, q):
    words = set(permutations(p["word"]))
    return len(words) if p["ask"] == "all" else sum(1 for w in words if w[0] == p["word"][0])


def _shelf(p, v, q):
    books = [("m", i) for i in range(p["maths"])] + [("h", i) for i in range(p["other"])]
    count = 0
    for order in permutations(books):
        kinds = "".join(k for k, _ in order)
        blocks = kinds.count("mh") + kinds.count("hm")
        if p["ask"] == "together" and "m" * p["maths"] in kinds:
            count += 1
        elif p["ask"] == "both_blocks" and blocks == 1:
            count += 1
    return count


def _round(p, v, q):
    n = p["n"]
    # Seatings up to rotation: person 0 on a fixed chair, the others in every order.
    seatings = [(0,) + rest for rest in permutations(range(1, n))]
    if p["ask"] == "circle":
        return len(seatings)
    return sum(1 for s in seatings if (s.index(0) - s.index(1)) % n in (1, n - 1))


def _menu(p, v, q):
    if "counts" in p:
        s, m, d = p["counts"]
        return s * _count_comb(m, p["k"]) * d
    return _count_perm(p["n"], p["roles"])


def _dice(p, v, q):
    rolls = list(product(range(1, 7), repeat=2 if p["ask"] == "sum" else 1))
    if p["ask"] == "sum":
        return F(sum(1 for a, b in rolls if a + b == p["sum"]), len(rolls))
    return F(sum(1 for (a,) in rolls if a >= p["k"]), len(rolls))


def _bag(p, v, q):
    balls = [i for i, c in enumerate(p["counts"]) for _ in range(c)]
    return F(sum(1 for b in balls if b in p["want"]), len(balls))


def _draws(p, v, q):
    balls = ["r"] * p["r"] + ["b"] * p["b"]
    pairs = list(permutations(range(len(balls)), 2))
    if p["ask"] == "both_red":
        good = sum(1 for i, j in pairs if balls[i] == balls[j] == "r")
    else:
        good = sum(1 for i, j in pairs if balls[i] != balls[j])
    return F(good, len(pairs))


def _coins(p, v, q):
    throws = list(product("YT", repeat=p["n"]))
    if p["ask"] == "exactly":
        return F(sum(1 for t in throws if t.count("Y") == p["k"]), len(throws))
    return F(sum(1 for t in throws if "T" in t), len(throws))


def _lottery(p, v, q):
    students = ([("g", True)] * p["gg"] + [("g", False)] * (p["girls"] - p["gg"]) + [("b", True)] * p["gb"]
                + [("b", False)] * (p["boys"] - p["gb"]))
    glasses = [s for s in students if s[1]]
    if p["ask"] == "glasses":
        return F(len(glasses), len(students))
    return F(sum(1 for s in glasses if s[0] == "g"), len(glasses))


def _cards(p, v, q):
    cards = range(1, p["n"] + 1)
    if p["ask"] == "or":
        return F(sum(1 for k in cards if k % 2 == 0 or k % p["d"] == 0), p["n"])
    return F(sum(1 for k in cards if k % 2 == 1 and k % p["d"] != 0), p["n"])


def _shots(p, v, q):
    pa, pb = p["p"], p["q"]
    outcomes = {(x, y): (pa if x else 1 - pa) * (pb if y else 1 - pb) for x in (0, 1) for y in (0, 1)}
    if p["ask"] == "both":
        return outcomes[(1, 1)]
    return sum(w for (x, y), w in outcomes.items() if x or y)


CHECKS = {
    "set_operation": _set_op, "union_count": _union, "subset_count": _subset_count, "element_conditions": _conditions,
    "set_builder": _builder, "language_survey": _language, "club_members": _clubs,
    "defined_operation": _defined, "operation_unknown": _op_unknown,
    "mod_remainder": lambda p, v, q: eval(p["expr"]) % p["m"], "power_mod": _power_mod, "mod_equation": _mod_eq,
    "week_days": _days, "clock_mod": _clock,
    "outfits": _outfits, "digit_numbers": _digits, "paths_on_grid": _paths, "diagonals": _diagonals,
    "inclusion_exclusion": _inclusion, "licence_codes": _codes, "handshakes": _handshakes,
    "permutation_value": lambda p, v, q: (_count_perm if p["kind"] == "P" else _count_comb)(p["n"], p["r"]),
    "combination_equation": lambda p, v, q: (solve(lambda n: n >= 2 and _count_comb(n, 2) == p["value"], 2, 30)
                                             if "value" in p else
                                             solve(lambda n: n >= p["b"] and _count_comb(n, p["a"]) == _count_comb(n, p["b"]),
                                                   p["b"], 18)),
    "committee": _committee, "word_arrangements": _words, "bookshelf": _shelf, "round_table": _round,
    "menu_choice": _menu,
    "dice": _dice, "bag_of_balls": _bag, "two_draws": _draws, "coins": _coins, "class_lottery": _lottery,
    "number_cards": _cards, "weather_games": _shots,
}


# Veri ve Grafik: the values are read off the chart's data; statistics recomputed.

def _chart(p, v, q):
    vals = p["values"]
    ask = p["ask"]
    if ask == "range":
        return max(vals) - min(vals)
    if ask == "sum":
        return sum(vals)
    if ask == "mean":
        return F(sum(vals), len(vals))
    if ask == "median":
        return sorted(vals)[len(vals) // 2]
    if ask in ("share", "rent_share"):
        i = 2 if ask == "share" else 0
        return F(vals[i] * 100, sum(vals))
    if ask == "above":
        return sum(1 for x in vals if x * len(vals) > sum(vals))
    if ask == "pair_sum":
        a, b = p["pick"]
        return vals[a] + vals[b]
    if ask == "difference":
        a, b = p["pick"]
        return vals[a] - vals[b]
    if ask == "angle":
        return F(vals[1] * 360, sum(vals))
    if ask == "buses":
        return next(k for k in range(1, 100) if k * p["seats"] >= sum(vals))
    if ask == "top_two":
        return sum(sorted(vals, reverse=True)[:2]) * p["price"]
    if ask == "next_month":
        return sum(x + F(x * p["p"], 100) for x in vals)
    if ask == "new_score":
        return solve(lambda s: F(sum(vals) - vals[1] + s, 5) == F(sum(vals), 5) + p["rise"], 0, 1000)


for _name in ("chart_reading", "chart_average", "chart_share", "chart_compare", "chart_budget", "chart_trip",
              "chart_growth"):
    CHECKS[_name] = _chart


def _score_table(p, v, q):
    marks = p["marks"]
    if p["ask"] == "column":
        return F(sum(row[p["k"]] for row in marks), len(marks))
    return max(F(sum(row), len(row)) for row in marks)


CHECKS.update({"score_table": _score_table})


def _two_stores(p, v, q):
    a, b = p["a"], p["b"]
    if p["ask"] == "gap":
        return sum(a) - sum(b)
    months = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs"]
    totals = [x + y for x, y in zip(a, b)]
    return months[totals.index(max(totals))]


CHECKS.update({"two_stores": _two_stores})
