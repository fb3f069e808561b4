"""Second computations for unit 2 (Bölme ve Bölünebilme): searches over the numbers
the question allows, divisions done by counting, and options tested one by one."""
from checks import statements
from math import gcd, prod

from brute import options, solve, the_one

DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


def prime(n):
    return n > 1 and not any(n % d == 0 for d in range(2, n))


def divs(n):
    return [d for d in range(1, n + 1) if n % d == 0]


def _fill(x, y, pattern="{x}{a}{y}"):
    return [(a, int(pattern.format(x=x, a=a, y=y))) for a in range(10)]


def _dividend(p, v, q):
    if v == 0:
        return solve(lambda a: a // p["b"] == p["q"] and a % p["b"] == p["r"], 0, 5000)
    a = p["a"]
    while a >= p["b"]:
        a -= p["b"]
    return a


def _shift(p, v, q):
    # Every number with that remainder gives the same answer; try several.
    answers = {((p["b"] * k + p["r"]) * p["c"] if p["op"] == "mul" else p["b"] * k + p["r"] + p["c"]) % p["b"]
               for k in range(1, 30)}
    assert len(answers) == 1
    return answers.pop()


def _largest(p, v, q):
    found = [a for a in range(0, 2000) if a // p["b"] == p["q"]]
    return max(found) if p["ask"] == "max" else len(found)


def _unknown_divisor(p, v, q):
    if v == 0:
        return solve(lambda b: b > 0 and p["a"] // b == p["q"] and p["a"] % b == p["r"], 1, 2000)
    return sum(1 for b in range(1, p["a"] + 1) if p["a"] % b == p["r"])


def _two(p, v, q):
    answers = {eval(p["form"], {}, {"x": p["d"] * i + p["x"], "y": p["d"] * j + p["y"]}) % p["d"]
               for i in range(5) for j in range(5)}
    assert len(answers) == 1
    return answers.pop()


def _calendar(p, v, q):
    if v == 0:
        day = p["start"]
        for _ in range(p["n"]):
            day = (day + 1) % 7
        return DAYS[day].capitalize()
    hour = p["hour"]
    for _ in range(p["n"]):
        hour = 1 if hour == 12 else hour + 1
    return hour


def _packing(p, v, q):
    if v == 0:
        return solve(lambda extra: (p["n"] + extra) % p["box"] == 0, 0, p["box"] - 1)
    return min(k for k in range(1, 1000) if k * p["box"] >= p["n"])


def _pattern(p, v, q):
    if v == 0:
        return (p["colours"] * p["n"])[p["n"] - 1].capitalize()
    beads = (["w"] * p["white"] + ["b"] * p["black"]) * p["n"]
    return beads[:p["n"]].count("b")


def _nine_three(p, v, q):
    values = [a for a, n in _fill(p["x"], p["y"]) if n % p["d"] == 0]
    return values[0] if v == 0 else sum(values)


def _last_digit(p, v, q):
    values = [a for a in range(10) if int(p["prefix"] + str(a)) % p["d"] == 0]
    return sum(values) if v == 0 else len(values)


def _by_rule(p, v, q):
    return divmod(p["n"], p["d"])[1] if v == 0 else divmod(p["n"], 5)[1] + divmod(p["n"], 9)[1]


def _which(p, v, q):
    return the_one(q, lambda o: (int(o) % p["d"] == 0) == p["want"], parse=str)


def _two_missing(p, v, q):
    numbers = [int(f"{p['x']}{a}{p['y']}{b}") for a in range(10) for b in range(10)]
    good = [n for n in numbers if n % p["d"] == 0]
    if v == 1:
        return len(good)
    return max((n // 100) % 10 + n % 10 for n in good)


def _eleven(p, v, q):
    if v == 0:
        d = p["digits"]
        return solve(lambda a: int(f"{d[0]}{a}{d[1]}{d[2]}{d[3]}") % 11 == 0, 0, 9)
    return the_one(q, lambda o: all(int(f"{ab}{ab}") % int(o) == 0 for ab in range(10, 100)), parse=str)


def _smudged(p, v, q):
    values = [n for a, n in _fill(p["x"], p["y"]) if n % p["d"] == 0]
    if v == 0:
        return sum((n // 10) % 10 for n in values)
    assert len(values) == 1
    return values[0] // 9


def _factory(p, v, q):
    good = [int(f"{p['x']}{a}{p['y']}{b}") for a in range(10) for b in range(10)
            if int(f"{p['x']}{a}{p['y']}{b}") % 5 == 0 and int(f"{p['x']}{a}{p['y']}{b}") % 9 == 0]
    return max(good) if p["ask"] == 0 else min(good)


def _factors(p, v, q):
    primes = [d for d in divs(p["n"]) if prime(d)]
    return sum(primes) if p["ask"] == "sum" else max(primes) - min(primes)


def _which_prime(p, v, q):
    if p["want"] == "prime":
        return the_one(q, lambda o: prime(int(o)), parse=str)
    return the_one(q, lambda o: gcd(*map(int, o.split(" ve "))) == 1, parse=str)


def _between(p, v, q):
    found = [n for n in range(p["a"] + 1, p["b"]) if prime(n)]
    return len(found) if v == 0 else found[0] + found[-1]


def _powers(p, v, q):
    if v == 0:
        hits = [(a, b, c) for a in range(12) for b in range(8) for c in range(5) if 2 ** a * 3 ** b * 5 ** c == p["n"]]
        return sum(hits[0])
    return min(k for k in range(1, 10000) if int((p["m"] * k) ** 0.5) ** 2 == p["m"] * k)


def _prime_equation(p, v, q):
    primes = [n for n in range(2, 200) if prime(n)]
    if v == 0:
        found = {a * b for a in primes for b in primes if a + b == p["sum"]}
    else:
        found = {a + b for a in primes for b in primes if 3 * a + 5 * b == p["total"]}
    assert len(found) == 1
    return found.pop()


def _rows(p, v, q):
    if v == 0:
        found = {a + p["n"] // a for a in range(2, p["n"]) if p["n"] % a == 0 and prime(a) and prime(p["n"] // a)}
        assert len(found) == 1
        return found.pop()
    return max(n for n in range(10, 100) if prime(n) and prime(int(str(n)[::-1])) and sum(map(int, str(n))) == p["s"])


def _rectangle(p, v, q):
    areas = [a * (p["per"] // 2 - a) for a in range(1, p["per"] // 2) if prime(a) and prime(p["per"] // 2 - a)]
    return max(areas) if p["ask"] == 0 else min(areas)


def _count(p, v, q):
    return len(divs(p["n"])) * (1 if v == 0 else 2)


def _divisor_sum(p, v, q):
    return sum(d for d in divs(p["n"]) if p["ask"] == "sum" or d % 2)


def _special(p, v, q):
    if p["ask"] == "nonprime":
        return sum(1 for d in divs(p["n"]) if not prime(d))
    return sum(1 for d in divs(p["n"]) if d % 2 == 0)


def _exponent(p, v, q):
    if v == 0:
        return solve(lambda a: len(divs(2 ** a * p["p"] ** p["e"])) == p["count"], 0, 12)
    return solve(lambda a: sum(divs(3 ** a * 7)) == p["s"], 0, 10)


def _squares(p, v, q):
    if p["ask"] == "squares":
        return sum(1 for d in divs(p["n"]) if any(k * k == d for k in range(1, d + 1)))
    product = prod(divs(p["n"]))
    return solve(lambda k: p["n"] ** k == product, 1, 60)


def _groups(p, v, q):
    if p["ask"] == "groups":
        return sum(1 for size in range(2, p["n"]) if p["n"] % size == 0)
    return len({tuple(sorted((a, p["n"] // a))) for a in range(1, p["n"] + 1) if p["n"] % a == 0})


def _fence(p, v, q):
    if v == 0:
        return min(2 * (a + p["n"] // a) for a in range(1, p["n"] + 1) if p["n"] % a == 0)
    return sum(1 for k in range(p["low"] + 1, p["high"]) if p["n"] % k == 0)


CHECKS = {
    "dividend": _dividend, "remainder_shift": _shift, "largest_dividend": _largest, "unknown_divisor": _unknown_divisor,
    "two_remainders": _two, "calendar_clock": _calendar, "packing": _packing, "repeating_pattern": _pattern,
    "missing_digit_three_nine": _nine_three, "last_digit_rule": _last_digit, "remainder_by_rule": _by_rule,
    "which_divisible": _which, "two_missing_digits": _two_missing, "rule_of_eleven": _eleven,
    "smudged_price": _smudged, "factory_packs": _factory,
    "prime_factors": _factors, "which_prime": _which_prime, "primes_between": _between, "prime_powers": _powers,
    "prime_equation": _prime_equation, "prime_rows": _rows, "prime_rectangle": _rectangle,
    "divisor_count": _count, "divisor_sum": _divisor_sum, "special_divisors": _special,
    "exponent_from_count": _exponent, "square_divisors": _squares, "groups": _groups, "garden_fence": _fence,
}

CHECKS.update({"divisibility_statements": statements.judged_over({"n": range(0, 3601)})})   # 0 is a natural number
