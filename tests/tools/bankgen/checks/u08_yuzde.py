"""Second computations for unit 8 (Yüzde, Kâr-Zarar ve Karışım): amounts worked out
per hundred, unknown bases found by search, mixtures as grams of each part and
interest accumulated year by year or month by month."""
from fractions import Fraction as F

from brute import number, solve, solve_fraction, the_one


def per_hundred(amount, rate):
    return F(amount) * rate / 100


def _percent_of(p, v, q):
    if p["ask"] == "part":
        return per_hundred(p["whole"], p["p"])
    return solve(lambda w: per_hundred(w, p["p"]) == p["part"], 1, 100000)


def _chain(p, v, q):
    price = F(100)
    for step in p["steps"]:
        price += per_hundred(price, step)
    change = price - 100
    if v == 0:
        word = "azalmıştır" if change < 0 else "artmıştır"
        return the_one(q, lambda o: o.endswith(word) and o.startswith("%") and number(o[1:].split()[0]) == abs(change),
                       parse=str)
    return change


def _more(p, v, q):
    return solve(lambda x: x + p["sign"] * per_hundred(x, p["p"]) == p["result"], 1, 100000)


def _survey(p, v, q):
    if p["ask"] == "votes":
        voted = per_hundred(p["voters"], p["turnout"])
        return per_hundred(voted, p["share"])
    return per_hundred(p["turnout"], p["share"])


def _raise(p, v, q):
    if "salary" in p:
        new = p["salary"] + per_hundred(p["salary"], p["p"])
        return new - per_hundred(new, p["tax"])
    return solve_fraction(lambda r: p["old"] + per_hundred(p["old"], r) == p["new"], range(1, 5), 0, 200)


def _discount(p, v, q):
    if "count" in p:
        return (p["price"] - per_hundred(p["price"], p["p"])) * p["count"]
    full, paid = 2 * p["price"], p["price"] + F(p["price"], 2)
    return (full - paid) * 100 / full


def _sale(p, v, q):
    return p["cost"] + per_hundred(p["cost"], p["p"])


def _cost(p, v, q):
    return solve(lambda c: c + per_hundred(c, p["p"]) == p["price"], 1, 10000)


def _rate(p, v, q):
    return (p["price"] - p["cost"]) * F(100) / p["cost"] if p["price"] > p["cost"] else (p["cost"] - p["price"]) * F(100) / p["cost"]


def _amount(p, v, q):
    if "n" in p:
        return p["n"] * (p["price"] - p["cost"])
    return solve(lambda n: n * (p["price"] - p["cost"]) == p["total"], 1, 1000)


def _markup(p, v, q):
    cost = F(p.get("cost", 100))
    sale = (cost + per_hundred(cost, p["up"]))
    sale -= per_hundred(sale, p["down"])
    return sale - cost if "cost" in p else (sale - cost) * 100 / cost


def _stock(p, v, q):
    spent = p["count"] * p["cost"]
    if "price" in p:
        return p["sold"] * p["price"] - spent
    goal = spent + per_hundred(spent, p["target"])
    return next(F(c, 100) for c in range(0, 10 ** 6) if p["sold"] * F(c, 100) == goal)


def _two_items(p, v, q):
    if "costs" in p:
        return sum(per_hundred(c, r) for c, r in zip(p["costs"], p["rates"]))
    c1 = solve_fraction(lambda c: c + per_hundred(c, p["rate"]) == p["price"], range(1, 7), 0, 10000)
    c2 = solve_fraction(lambda c: c - per_hundred(c, p["rate"]) == p["price"], range(1, 5), 0, 10000)
    return 2 * p["price"] - c1 - c2


def _solute(p, v, q):
    if p["ask"] == "sugar":
        return per_hundred(p["total"], p["p"])
    return p["salt"] * F(100) / p["total"]


def _water(p, v, q):
    salt = per_hundred(p["total"], p["p"])
    if p["ask"] == "rate":
        return salt * 100 / (p["total"] + p["water"])
    return solve_fraction(lambda w: salt * 100 == p["target"] * (p["total"] + w), range(1, 5), 0, 10000)


def _mix_two(p, v, q):
    sugar = sum(per_hundred(m, r) for m, r in p["parts"])
    return sugar if p["ask"] == "sugar" else sugar * 100 / sum(m for m, _ in p["parts"])


def _ratio_mixture(p, v, q):
    a, b = p["ratio"]
    if p["ask"] == "share":
        return F(a * 100, a + b)
    return next(x for x in range(p["total"] + 1) if x * b == (p["total"] - x) * a)


def _mix_price(p, v, q):
    if "parts" in p:
        return F(sum(k * c for k, c in p["parts"]), sum(k for k, _ in p["parts"]))
    return solve_fraction(lambda y: p["x"] * p["lo"] + y * p["hi"] == p["target"] * (p["x"] + y), range(1, 3), 0, 1000)


def _evaporate(p, v, q):
    if p["ask"] == "evaporated":
        salt = per_hundred(p["total"], p["p"])
        return solve_fraction(lambda e: salt * 100 == p["target"] * (p["total"] - e), range(1, 5), 0, 10000)
    dry = p["total"] - per_hundred(p["total"], p["p"])
    return solve_fraction(lambda w: w - per_hundred(w, p["after"]) == dry, range(1, 11), 0, 10000)


def _alloy(p, v, q):
    if "parts" in p:
        gold = sum(per_hundred(m, r) for m, r in p["parts"])
        return gold * 100 / sum(m for m, _ in p["parts"])
    return solve(lambda y: per_hundred(p["a"], p["p"]) + per_hundred(y, p["q"]) == per_hundred(p["a"] + y, p["target"]),
                 1, 10000)


def _grow(capital, rate, periods, compound=False):
    total, interest = F(capital), F(0)
    for _ in range(periods):
        if compound:
            total += per_hundred(total, rate)
        else:
            interest += per_hundred(capital, rate)
    return total if compound else capital + interest


def _simple(p, v, q):
    total = _grow(p["capital"], p["rate"], p["years"])
    return total - p["capital"] if p["ask"] == "interest" else total


def _unknown(p, v, q):
    if p["ask"] == "capital":
        return solve(lambda c: _grow(c, p["rate"], p["years"]) - c == p["interest"], 1, 200000)
    return solve(lambda r: _grow(p["capital"], r, p["years"]) - p["capital"] == p["interest"], 1, 100)


def _months(p, v, q):
    monthly = F(p["rate"], 12)
    if "months" in p:
        return _grow(p["capital"], monthly, p["months"]) - p["capital"]
    return solve(lambda m: _grow(p["capital"], monthly, m) - p["capital"] == p["interest"], 1, 120)


def _doubling(p, v, q):
    return solve_fraction(lambda t: 100 + p["rate"] * t == 100 * p["times"], range(1, 5), 0, 100)


def _compound(p, v, q):
    total = _grow(p["capital"], p["rate"], p["years"], compound=True)
    if p["ask"] == "total":
        return total
    return total - _grow(p["capital"], p["rate"], p["years"])


def _banks(p, v, q):
    if "deposits" in p:
        return sum(per_hundred(a, r) for a, r in p["deposits"])
    m = p["months"]
    return (_grow(p["capital"], F(p["r2"], 12), m) - _grow(p["capital"], F(p["r1"], 12), m))


def _loan(p, v, q):
    total = _grow(p["amount"], p["monthly"], p["months"])
    return total if p["ask"] == "total" else total / p["months"]


CHECKS = {
    "percent_of": _percent_of, "what_percent": lambda p, v, q: F(p["part"] * 100, p["total"]),
    "percent_chain": _chain, "percent_more": _more, "election_survey": _survey, "salary_raise": _raise,
    "discount_budget": _discount,
    "sale_price": _sale, "cost_from_price": _cost, "profit_rate": _rate, "profit_amount": _amount,
    "markup_discount": _markup, "shop_stock": _stock, "two_items": _two_items,
    "solute_amount": _solute, "add_water": _water, "mix_two": _mix_two, "ratio_mixture": _ratio_mixture,
    "mix_price": _mix_price, "evaporate": _evaporate, "alloy": _alloy,
    "simple_interest": _simple, "interest_unknown": _unknown, "months_interest": _months,
    "doubling_time": _doubling, "compound": _compound, "two_banks": _banks, "loan": _loan,
}


def _profit_table(p, v, q):
    bought = sum(c * k for c, k in zip(p["costs"], p["counts"]))
    sold = sum(s * k for s, k in zip(p["sales"], p["counts"]))
    return sold - bought if p["ask"] == "profit" else F((sold - bought) * 100, bought)


CHECKS.update({"profit_table": _profit_table})
