"""Second computations for unit 1 (Temel Kavramlar): each family's answer worked
out again from its givens, by evaluation, enumeration or simulation."""
from itertools import permutations
from math import factorial

from brute import py, solve, the_one, value
from checks import statements


def _sum_steps(p, v, q):
    return sum(p["steps"])


def _sign(p, v, q):
    ok = (lambda x: x < 0) if p["want"] == 0 else (lambda x: x > 0)
    cases = [(a, b) for a in range(-9, 0) for b in range(1, 10)]
    return the_one(q, lambda e: all(ok(eval(e, {}, {"a": a, "b": b})) for a, b in cases))


def _parity_option(envs):
    def check(p, v, q):
        return the_one(q, lambda e: all(eval(e, {}, env) % 2 == p["want"] for env in envs))
    return check


def _deduce(p, v, q):
    envs = [{"x": x, "y": y, "z": z} for x in range(6) for y in range(6) for z in range(6)
            if eval(p["rule"], {}, {"x": x, "y": y, "z": z})]

    def statement_holds(text):
        expression, word = text.rsplit(" ", 2)[0], text.rsplit(" ", 2)[1]
        parity = 1 if word == "tek" else 0
        always = all(eval(py(expression), {}, env) % 2 == parity for env in envs)
        return always if p["true_wanted"] else not always
    return the_one(q, statement_holds, parse=str)


def _parity_equation(p, v, q):
    envs = [{"x": x, "y": y} for x in range(1, 120) for y in range(1, 120) if eval(p["rule"], {}, {"x": x, "y": y})]
    return the_one(q, lambda e: all(eval(e, {}, env) % 2 == p["want"] for env in envs))


def _quiz(p, v, q):
    scores = {p["plus"] * d - p["minus"] * (p["q"] - d) for d in range(p["q"] + 1)}
    return the_one(q, lambda s: (int(s) in scores) == p["possible"], parse=str)


def _consecutive(p, v, q):
    k, step = p["k"], p["step"]
    parity = p.get("parity")
    runs = [[s + step * i for i in range(k)] for s in range(-500, 500)
            if (parity is None or s % 2 == parity) and sum(s + step * i for i in range(k)) == p["total"]]
    if step == 2:
        runs = [r for r in runs if r[0] % 2 == parity]
    assert len(runs) == 1
    return max(runs[0]) if p["ask"] == "max" else min(runs[0])


def _sequence(p, v, q):
    if p["ask"] == "count":
        return len(range(p["a"], p["b"] + 1, p["d"]))
    x = p["a"]
    for _ in range(p["n"] - 1):
        x += p["d"]
    return x


def _pages(p, v, q):
    n = solve(lambda x: x + (x + 1) == p["total"], 1, 1000)
    return n * (n + 1)


def _saving(p, v, q):
    amount, total = p["start"], 0
    for _ in range(p["days"]):
        total += amount
        last = amount
        amount += p["step"]
    return total if p["ask"] == "total" else last


def _two_digit(p, v, q):
    pairs = [(a, b) for a in range(1, 10) for b in range(1, 10)]
    if p["ask"] == "sum":
        found = {a + b for a, b in pairs if 10 * a + b + 10 * b + a == p["sum"]}
    else:
        found = {10 * a + b for a, b in pairs if (10 * a + b) - (10 * b + a) == p["diff"] and a + b == p["sum"]}
    assert len(found) == 1
    return found.pop()


def _extreme(p, v, q):
    if v == 0:
        ok = lambda n, par: len(set(str(n))) == 3 and n % 2 == par
        return max(n for n in range(100, 1000) if ok(n, p["big_parity"])) - min(n for n in range(100, 1000)
                                                                                if ok(n, p["small_parity"]))
    found = [n for n in range(100, 1000) if sum(int(c) for c in str(n)) == p["digit_sum"]]
    return max(found) + min(found)


def _place(p, v, q):
    if v == 0:
        return int(str(p["n"])[::-1][p["place"]]) * 10 ** p["place"]
    abc, cba = int(f"{p['a']}{p['b']}{p['c']}"), int(f"{p['c']}{p['b']}{p['a']}")
    return abc + cba


def _digit_change(p, v, q):
    if v == 0:
        n = p["n"]
        digits = [int(c) for c in str(n)]
        digits[0] += p["up"]
        digits[2] -= p["down"]
        return int("".join(map(str, digits))) - n
    return solve(lambda ab: int(f"{ab}{p['k']}") - ab == p["diff"], 10, 99)


def _wrong_digit(p, v, q):
    if v == 0:
        return int(str(p["read"])[::-1]) + p["added"]
    return abs(p["price"] - int(str(p["price"])[::-1])) * p["count"]


def _digits_context(p, v, q):
    if v == 0:
        return sum(1 for n in range(10, 100) if sum(int(c) for c in str(n)) == p["s"])
    return "".join(str(n) for n in range(p["lo"], p["hi"] + 1)).count(str(p["d"]))


def _factorial(p, v, q):
    if p["op"] == "div":
        return factorial(p["n"]) // factorial(p["m"])
    return factorial(p["n"]) - factorial(p["m"])


def _identity(p, v, q):
    n = p["n"]
    target = factorial(n) + factorial(n + 1) if p["op"] == "add" else factorial(n + 2) - factorial(n + 1)

    def worth(text):
        k, _, f = text.rpartition(" · ")
        return (int(k) if k else 1) * factorial(int(f.rstrip("!")))
    return the_one(q, lambda text: worth(text) == target, parse=str)


def _zeros(p, v, q):
    f, count = factorial(p["n"]), 0
    while f % (10 if v == 0 else 5) == 0:
        f //= 10 if v == 0 else 5
        count += 1
    return count


def _factorial_equation(p, v, q):
    if v == 0:
        return solve(lambda x: x + p["shift"] >= 0 and factorial(x + p["shift"]) == p["value"], -5, 20)
    return solve(lambda x: factorial(x + 1) // factorial(x) == p["ratio"], 0, 50)


def _divisors(p, v, q):
    f = factorial(p["n"])
    if p["ask"] == "prime_count":
        return sum(1 for d in range(2, f + 1 if f < 50 else p["n"] + 1) if all(d % e for e in range(2, d)) and f % d == 0)
    return the_one(q, lambda o: f % int(o) != 0, parse=str)


def _lines(p, v, q):
    people = list(range(p["n"]))
    orders = list(permutations(people))
    if p["ask"] == "line":
        return len(orders)
    return sum(1 for o in orders if abs(o.index(0) - o.index(1)) == 1)


def _budget(p, v, q):
    return len(list(permutations(range(p["n"])))) * p["price"]


CHECKS = {
    "operation_order": lambda p, v, q: value(p["expr"]),
    "signed_powers": lambda p, v, q: value(p["expr"]),
    "number_line": lambda p, v, q: (p["hi"] - p["lo"]) if v == 0 else len(range(p["lo"] + 1, p["hi"])),
    "nested_parentheses": lambda p, v, q: value(p["expr"]),
    "sign_reasoning": _sign,
    "thermometer": _sum_steps,
    "elevator": lambda p, v, q: sum(p["steps"]) if v == 0 else sum(abs(m) for m in p["moves"]),
    "account_balance": lambda p, v, q: sum(p["steps"]) if v == 0 else p["goal"] - sum(p["steps"]),
    "always_parity": _parity_option([{"a": a, "b": b} for a in range(-7, 9, 2) for b in range(-6, 8, 2)]),
    "every_integer": _parity_option([{"n": n} for n in range(-9, 10)]),
    "deduce_parity": _deduce,
    "parity_in_range": lambda p, v, q: (sum(1 for n in range(p["a"], p["b"] + 1) if n % 2) if v == 0
                                        else sum(n for n in range(p["a"], p["b"] + 1) if n % 2 == 0)),
    "parity_equation": _parity_equation,
    "quiz_points": _quiz,
    "pairs_left_over": lambda p, v, q: (p["students"] // p["group"] if v == 0
                                        else p["total"] // p["group"] + p["total"] % p["group"]),
    "consecutive_sum": _consecutive,
    "consecutive_even": _consecutive,
    "gauss_sum": lambda p, v, q: sum(range(p["a"], p["b"] + 1, p["step"])),
    "sequence_terms": _sequence,
    "consecutive_difference": lambda p, v, q: (sum(range(p["start"] + p["k"], p["start"] + 2 * p["k"]))
                                               - sum(range(p["start"], p["start"] + p["k"])) if v == 0 else
                                               sum(range(2, 2 * p["k"] + 1, 2)) - sum(range(1, 2 * p["k"], 2))),
    "saving_plan": _saving,
    "seat_numbers": lambda p, v, q: _consecutive(p, v, q) if v == 0 else _pages(p, v, q),
    "two_digit_swap": _two_digit,
    "extreme_numbers": _extreme,
    "place_values": _place,
    "digit_change": _digit_change,
    "wrong_digit_read": _wrong_digit,
    "digits_context": _digits_context,
    "factorial_quotient": _factorial,
    "factorial_identity": _identity,
    "trailing_zeros": _zeros,
    "factorial_equation": _factorial_equation,
    "factorial_divisors": _divisors,
    "lining_up": _lines,
    "factorial_budget": _budget,
}

CHECKS.update({"sign_statements": statements.judged_over({"a": [k for k in range(-40, 41) if k], "b": [k for k in range(-40, 41) if k]}),
               "parity_statements": statements.judged_over({"x": range(1, 41), "y": range(1, 41)})})
