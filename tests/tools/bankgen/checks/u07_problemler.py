"""Second computations for unit 7 (Problemler): each story is played forward for every
candidate answer (ages, money, pages, hours) and the candidate that fits is kept;
rates of work and motion are simulated in small time steps of exact fractions."""
from checks import statements
from fractions import Fraction as F

from brute import solve, solve_fraction


def _eq(text):
    return lambda x: eval(text, {}, {"x": F(x)})


def _two_numbers(p, v, q):
    k = p["k"]
    if p["ask"] == "big":
        small = solve(lambda s: s + k * s == p["total"], 1, 1000)
        return k * small
    small = solve(lambda s: k * s - s == p["diff"], 1, 1000)
    return small + k * small


def _equal_after(p, v, q):
    x = solve(_eq(p["eq"]), -200, 200)
    return F(x, 2) if p.get("half") else x


def _money(p, v, q):
    if p["ask"] == "a":
        b = solve(lambda b: b + p["k"] * b + p["extra"] == p["total"], 0, 5000)
        return p["k"] * b + p["extra"]
    return solve_fraction(lambda g: p["a"] - g == p["b"] + g, range(1, 3), 0, 2000)


def _seats(p, v, q):
    if "rows" in p:
        return p["rows"] * p["per"] + p["left"]
    return solve(lambda r: p["a"] * r + p["extra"] == p["b"] * r - p["empty"], 1, 200)


def _consecutive(p, v, q):
    start = solve(lambda s: sum(range(s, s + p["k"])) == p["total"], 0, 1000)
    return start + 1 if p["k"] == 3 else start + 3


def _bulk(p, v, q):
    if "need" in p:
        return min(packs * p["pack"] + (p["need"] - packs * p["size"]) * p["unit"]
                   for packs in range(p["need"] // p["size"] + 1))
    return max(packs * p["size"] + (p["money"] - packs * p["pack"]) // p["unit"]
               for packs in range(p["money"] // p["pack"] + 1))


def _part_known(p, v, q):
    f = p["f"]
    if p["ask"] == "rest":
        return p["whole"] - p["whole"] * f
    return solve(lambda w: w * f == p["part"], 1, 10000)


def _rest_of_rest(p, v, q):
    def left_of(total):
        after_first = total - total * p["f1"]
        return after_first - after_first * p["f2"]
    total = p.get("total") or p["left"] / ((1 - p["f1"]) * (1 - p["f2"]))
    assert (total * p["f1"]).denominator == 1, "the first reading is not a whole number of pages"
    if "left" in p:
        return solve(lambda t: left_of(F(t)) == p["left"], 1, 2000)
    return p["total"] - left_of(F(p["total"]))


def _spent(p, v, q):
    if "left" in p:
        return solve(lambda m: m - m * p["f"] == p["left"], 1, 10000)
    return p["money"] * p["f"]


def _tank(p, v, q):
    if "poured" in p:
        return solve(lambda full: full * p["g"] - full * p["f"] == p["poured"], 1, 10000)
    return p["full"] * p["g"] - p["full"] * p["f"]


def _trip(p, v, q):
    went = p["size"] * p["f"]
    girls = went * p["g"]
    return girls if p.get("ask") == "girls" else went - girls


def _salary(p, v, q):
    def rest(s):
        after = s - s * p["rent"]
        return after - after * p["food"]
    if "salary" in p:
        return rest(F(p["salary"]))
    return solve(lambda s: rest(F(s)) == p["left"], 1, 100000)


def _parent(p, v, q):
    child = solve(lambda c: p["m"] * c + p["t"] == p["later"] * (c + p["t"]), 1, 100)
    return p["m"] * child if p["ask"] == "parent" else child + p["t"]


def _years_ago(p, v, q):
    son = solve(lambda s: (p["total"] - s - p["t"]) == p["m"] * (s - p["t"]), 1, 200)
    return son if p["ask"] == "son" else p["total"] - son


def _age_difference(p, v, q):
    if "diff" in p:
        younger = solve(lambda y: (y + p["t"]) + (y + p["diff"] + p["t"]) == p["total_later"], 0, 200)
        return younger + p["diff"]
    return (p["a"] + p["t"]) - (p["b"] + p["t"])


def _age_ratio(p, v, q):
    if "ratio" in p:
        a, b = p["ratio"]
        return next(y for y in range(1, 500) if (p["total"] - y) * b == y * a)
    return solve(lambda x: 2 * (x - p["t"]) == x + p["c"], 1, 200)


def _siblings(p, v, q):
    if p.get("ask") == "later":
        return p["total"] + p["n"] * p["t"]
    return solve_fraction(lambda t: p["kids"] + p["n"] * t == p["mother"] + t, range(1, 3), 0, 100)


def _birth(p, v, q):
    if "old" in p:
        return solve_fraction(lambda t: p["old"] + t == p["k"] * (p["young"] + t), range(1, 3), 0, 200)
    return p["year"] - p["born"]


def _work(rates, target=F(1), step=F(1, 240), limit=500):
    """Time until the summed rates reach target, stepping exact fractions of an hour."""
    done, t = F(0), F(0)
    total = sum(rates)
    while done < target and t < limit:
        done += total * step
        t += step
    assert done == target, "target not hit on the time grid"
    return t


def _two_workers(p, v, q):
    if p["ask"] == "together":
        return _work([F(1, p["a"]), F(1, p["b"])])
    return solve(lambda b: F(1, p["a"]) + F(1, b) == F(1, p["together"]), 1, 1000)


def _fill_drain(p, v, q):
    rate = F(1, p["fill"]) - F(1, p["drain"])
    if p["ask"] == "both":
        return _work([rate], step=F(1, 12))
    return _work([rate], target=1 - F(p["first"], p["fill"]), step=F(1, 120))


def _more_workers(p, v, q):
    job = p["workers"] * p["days"]
    if "new" in p:
        return solve(lambda d: p["new"] * d == job, 1, 1000)
    left = job - p["workers"] * p["after"]
    return solve(lambda d: (p["workers"] + p["extra"]) * d == left, 1, 1000)


def _three_taps(p, v, q):
    if "fill" in p:
        return _work([F(1, a) for a in p["fill"]] + [-F(1, c) for c in p["drain"]], step=F(1, 12))
    return solve(lambda t: F(p["hours"], t) == p["part"], 1, 200)


def _rate(p, v, q):
    part = F(p["t"], p["a"])
    return part if p["ask"] == "part" else 1 - part


def _taps(p, v, q):
    job = p["taps"] * p["hours"]
    return solve(lambda h: p["open"] * h == job, 1, 1000)


def _paint(p, v, q):
    if "rooms" in p:
        return _work([F(1, p["a"]), F(1, p["b"])], target=F(p["rooms"]), step=F(1, 60))
    done = p["hours"] * (F(1, p["a"]) + F(1, p["b"]))
    return _work([F(1, p["a"])], target=1 - done, step=F(1, 60))


def _dst(p, v, q):
    if "minutes" in p:
        return p["speed"] * F(p["minutes"], 60)
    return solve(lambda s: s * p["hours"] == p["distance"], 1, 500)


def _meeting(p, v, q):
    t = solve_fraction(lambda t: p["v1"] * t + p["v2"] * t == p["d"], range(1, 13), 0, 50)
    return t if p["ask"] == "time" else p["v1"] * t


def _return(p, v, q):
    d = p["speed"] * p["t"]
    back = solve_fraction(lambda t: (p["speed"] + p["faster"]) * t == d, range(1, 13), 0, 50)
    return back if p["ask"] == "back" else p["t"] + back


def _average(p, v, q):
    if p["kind"] == "same_distance":
        d = 1000
        return F(2 * d, F(d, p["v1"]) + F(d, p["v2"]))
    return F(p["v1"] * p["t1"] + p["v2"] * p["t2"], p["t1"] + p["t2"])


def _catch(p, v, q):
    t = solve_fraction(lambda t: p["fast"] * t == p["slow"] * (t + p["head"]), range(1, 13), 0, 100)
    return t if p["ask"] == "time" else p["fast"] * t


def _river(p, v, q):
    if p["ask"] == "back":
        return solve_fraction(lambda t: (p["boat"] - p["current"]) * t == p["d"], range(1, 31), 0, 100)
    pairs = [(b, c) for b in range(1, 100) for c in range(0, 100) if b + c == p["down"] and b - c == p["up"]]
    return pairs[0][1]


def _track(p, v, q):
    rel = p["a"] + p["b"] if p["dir"] == "opposite" else abs(p["a"] - p["b"])
    return solve_fraction(lambda t: rel * t == p["lap"], range(1, 13), 0, 1000)


CHECKS = {
    "times_plus": lambda p, v, q: solve(_eq(p["eq"]), -200, 300), "two_numbers": _two_numbers,
    "equal_after": _equal_after, "money_split": _money, "seats_and_rows": _seats, "consecutive_story": _consecutive,
    "bulk_price": _bulk,
    "part_known": _part_known, "rest_of_rest": _rest_of_rest, "spent_money": _spent, "tank_fill": _tank,
    "class_trip": _trip, "salary_plan": _salary,
    "parent_child": _parent, "years_ago": _years_ago, "age_difference": _age_difference, "age_ratio": _age_ratio,
    "age_shift": lambda p, v, q: (p["age"] + p["before"] + p["later"]) if "before" in p else p["gap"] + p["age"],
    "siblings_sum": _siblings, "birth_year": _birth,
    "two_workers": _two_workers, "fill_and_drain": _fill_drain, "more_workers": _more_workers,
    "three_taps": _three_taps, "rate_of_work": _rate, "identical_taps": _taps, "paint_rooms": _paint,
    "distance_speed_time": _dst, "meeting": _meeting, "return_trip": _return, "average_speed": _average,
    "catch_up": _catch, "river_boat": _river, "circular_track": _track,
}


# Sayısal Mantık: rules applied to the shown terms, puzzles solved by trying every digit,
# payment or ordering the story allows.
from itertools import permutations as _permutations

_DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


def _next_term(p, v, q):
    t = p["terms"]
    if "m" in p:
        # The rule is read from the terms, as the student must: t(n+1) = m·t(n) + c.
        m = (t[2] - t[1]) // (t[1] - t[0])
        c = t[1] - m * t[0]
        assert all(t[i + 1] == t[i] * m + c for i in range(len(t) - 1))
        return t[-1] * m + c
    gaps = [t[i + 1] - t[i] for i in range(len(t) - 1)]
    assert all(gaps[i + 1] - gaps[i] == 1 for i in range(len(gaps) - 1))
    return t[-1] + gaps[-1] + 1


def _digit_clues(p, v, q):
    if "k" in p:
        found = [100 * a + 10 * b + c for a in range(1, 10) for b in range(10) for c in range(10)
                 if a == 2 * b and c == b + p["k"] and a + b + c == p["s"]]
    else:
        found = [10 * a + b for a in range(1, 10) for b in range(10) if 10 * b + a - (10 * a + b) == p["rise"]
                 and a + b == p["s"]]
    assert len(found) == 1
    return found[0]


def _balance(p, v, q):
    if "bills" in p:
        (a1, b1, t1), (a2, b2, t2) = p["bills"]
        pairs = [(x, y) for x in range(0, 200) for y in range(0, 200) if a1 * x + b1 * y == t1 and a2 * x + b2 * y == t2]
        assert len(pairs) == 1
        return sum(pairs[0])
    # Weigh in a common unit: a banana weighs 1, so a pear weighs d/c and an apple b/a pears.
    pear = F(p["d"], p["c"])
    apple = pear * F(p["b"], p["a"])
    return p["n"] * apple


def _calendar_logic(p, v, q):
    if "first" in p:
        day = p["first"]
        for _ in range(p["day"] - 1):
            day = (day + 1) % 7
        return _DAYS[day].capitalize()
    return solve(lambda d: d + (d + 7) + (d + 14) == p["total"], 1, 7)


def _coins_pay(p, v, q):
    ways = [(f, t) for f in range(0, 100) for t in range(0, 100) if 5 * f + 2 * t == p["total"]]
    return len(ways) if p["ask"] == "ways" else min(f + t for f, t in ways)


def _page_digits(p, v, q):
    if p["ask"] == "digits":
        return len("".join(str(k) for k in range(1, p["pages"] + 1)))
    return solve(lambda n: len("".join(str(k) for k in range(1, n + 1))) == p["digits"], 1, 400)


def _heights(p, v, q):
    orders = [o for o in _permutations(p["names"]) if all(o.index(a) < o.index(b) for a, b in p["facts"])]
    assert len(orders) == 1
    return orders[0][-1] if p["ask"] == "shortest" else orders[0][1]


CHECKS.update({
    "next_term": _next_term, "digit_clues": _digit_clues, "balance_scale": _balance, "calendar_logic": _calendar_logic,
    "coin_payments": _coins_pay, "page_digits": _page_digits, "height_order": _heights,
})

CHECKS.update({"race_statements": statements.check})   # five places: the whole world


def _timetable(p, v, q):
    # Speeds from the clock readings: minutes between the stops, kilometres between them.
    if p["ask"] == "second":
        return F(p["d2"] * 60, p["t2"])
    return F((p["d1"] + p["d2"]) * 60, p["t1"] + p["wait"] + p["t2"])


CHECKS.update({"timetable": _timetable})
