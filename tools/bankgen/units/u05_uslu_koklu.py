"""Unit 5: Üslü ve Köklü Sayılar."""
from fractions import Fraction as F

from model import Draft
from turkish import MINUS, dec, num, power, sup

M = MINUS


def root(k, r):
    """k√r, written "√r" for k = 1."""
    return f"√{r}" if k == 1 else f"{num(k)}√{r}"


def exponents(rng):
    kind = rng.randrange(4)
    if kind == 0:
        b = rng.choice([2, 3, 5, 7])
        p, q = rng.randint(2, 9), rng.randint(2, 9)
        r = rng.randint(2, p + q - 1)
        e = p + q - r
        return Draft(f"{power(b, p)} · {power(b, q)} : {power(b, r)} işleminin sonucu aşağıdakilerden hangisidir?",
                     power(b, e), [power(b, p * q - r), power(b, p + q + r), power(b, e + 1), power(b, e - 1) if e > 1 else power(b, 0),
                                   power(b * b, e)], fmt=str, nearby=False)
    if kind == 1:
        a = rng.choice([2, 3])
        m, n, k = rng.choice([2, 4]), rng.choice([2, 3, 4]), rng.choice([3, 5, 7, 4, 6])
        correct = (-a) ** m - a ** n + (-1) ** k
        return Draft(f"{power(-a, m)} {M} {power(a, n)} + {power(-1, k)} işleminin sonucu kaçtır?", correct,
                     [-(a ** m) - a ** n + (-1) ** k, (-a) ** m + a ** n + (-1) ** k, (-a) ** m - a ** n - (-1) ** k,
                      (-a) ** m - (-a) ** n + (-1) ** k, correct + 2])
    if kind == 2:
        p, q, r, s = rng.randint(2, 5), rng.randint(2, 4), rng.randint(2, 7), rng.randint(2, 9)
        n = p * q + r - s
        return Draft(f"a ≠ 0 olmak üzere,[br]({power('a', p)}){sup(q)} · {power('a', r)} : {power('a', s)} = aⁿ[br]"
                     f"olduğuna göre, n kaçtır?", n, [p + q + r - s, p * q + r + s, p * q * r - s, n + 1, n - 1])
    b = rng.choice([2, 3, 5])
    k = rng.randint(2, 7)
    if k == b:
        k += 1
    correct = b * b * k * k
    return Draft(f"{b}ˣ = {k} olduğuna göre, {power(b * b, 'x+1')} ifadesinin değeri kaçtır?", correct,
                 [b * b * k, k * k, b * k * k, (b * b) * (k + 1), correct + b * b], positive=True)


def exponential_equations(rng):
    kind = rng.randrange(4)
    if kind == 0:
        b = rng.choice([2, 3, 5])
        n = rng.randint(3, 6 if b == 2 else 4)
        k = rng.randint(1, 3)
        sign = rng.choice([1, -1])
        exp = f"x+{k}" if sign > 0 else f"x-{k}"
        x = n - sign * k
        return Draft(f"{power(b, exp)} = {num(b ** n)} olduğuna göre, x kaçtır?", x,
                     [n, n + sign * k, b ** n // b, x + 1, x - 1])
    if kind == 1:
        while True:
            b = rng.choice([2, 3])
            m = rng.choice([2, 3])
            p = rng.randint(1, 4)
            q = rng.randint(-3, 3)
            r = rng.randint(-2, 2)
            if p == m or q == 0 or r == 0:
                continue
            x = F(m * r - q, p - m)
            if x.denominator == 1 and x != 0:
                break
        left = f"{p if p > 1 else ''}x{'+' if q > 0 else '-'}{abs(q)}"
        right = f"x{'+' if r > 0 else '-'}{abs(r)}"
        return Draft(f"{power(b, left)} = {power(b ** m, right)} olduğuna göre, x kaçtır?", x,
                     [F(r - q, p - 1) if p != 1 else x + 2, -x, x + 1, x - 1, F(m * r + q, p - m)])
    if kind == 2:
        while True:
            a, bb = rng.randint(1, 4), rng.randint(1, 4)
            c = rng.randint(1, 3)
            if a != bb and (bb * c) % (bb - a) == 0 and bb * c // (bb - a) > 0:
                break
        x = bb * c // (bb - a)
        return Draft(f"{power(2 ** a, 'x')} = {power(2 ** bb, f'x-{c}')} olduğuna göre, x kaçtır?", x,
                     [c, x + 1, x - 1, a * c, bb + c], positive=True)
    b = rng.choice([2, 3, 5])
    x = rng.randint(1, 4 if b != 5 else 2)
    value = b ** x * (b * b - 1)
    return Draft(f"{power(b, 'x+2')} {M} {power(b, 'x')} = {num(value)} olduğuna göre, x kaçtır?", x,
                 [x + 1, x + 2, x - 1 if x > 1 else 5, value // (b * b), 2 * x], positive=True)


def roots(rng):
    kind = rng.randrange(4)
    if kind == 0:
        r = rng.choice([2, 3, 5, 6, 7])
        c = [rng.randint(2, 6) for _ in range(3)]
        total = c[0] + c[1] - c[2]
        if total < 1:
            return roots(rng)
        vals = [k * k * r for k in c]
        wrong = [root(c[0] + c[1] + c[2], r), root(total + 1, r),
                 root(c[0] - c[1] + c[2], r) if c[0] - c[1] + c[2] > 0 else root(total + 2, r), root(total, r * 2),
                 root(total + 2, r), root(total - 1, r) if total > 1 else root(total + 3, r)]
        # √(sum of the radicands) is the classic mistake; keep it only when it is really wrong.
        if vals[0] + vals[1] - vals[2] != total * total * r:
            wrong.insert(0, f"√{vals[0] + vals[1] - vals[2]}")
        return Draft(f"√{vals[0]} + √{vals[1]} {M} √{vals[2]} işleminin sonucu aşağıdakilerden hangisidir?",
                     root(total, r), wrong, fmt=str, nearby=False)
    if kind == 1:
        r = rng.choice([2, 3, 5, 6])
        s, t = rng.randint(1, 4), rng.randint(2, 5)
        a, b = r * s * s, r * t * t
        if a == b:
            return roots(rng)
        correct = r * s * t
        return Draft(f"√{a} · √{b} işleminin sonucu kaçtır?", correct, [s * t, correct * 2, a + b, correct + r], positive=True)
    if kind == 2:
        a, b, c = rng.sample(range(1, 10), 3)
        correct = F(a + b - c, 10)
        return Draft(f"√{dec(F(a * a, 100))} + √{dec(F(b * b, 100))} {M} √{dec(F(c * c, 100))} işleminin sonucu kaçtır?",
                     correct, [F(a * a + b * b - c * c, 100), F(a + b - c, 100), F(a + b - c), F(a + b + c, 10)], fmt=dec)
    k = rng.randint(2, 9)
    r = rng.choice([2, 3, 5, 6, 7, 10])
    n = k * k * r
    wrong = [root(k * k, r), root(k, r * k) if r * k < 100 else root(k + 1, r), root(k - 1, r) if k > 2 else root(k + 2, r),
             root(2 * k, r)]
    if r != k:
        wrong.insert(0, root(r, k))
    return Draft(f"Aşağıdakilerden hangisi √{n} sayısına eşittir?", root(k, r), wrong, fmt=str, nearby=False)


def root_operations(rng):
    kind = rng.randrange(5)
    if kind == 0:
        r = rng.choice([2, 3, 5, 6, 7])
        k = rng.randint(2, 6)
        a = k * r
        return Draft(f"{a}/√{r} ifadesinin eşiti aşağıdakilerden hangisidir?", root(k, r),
                     [root(a, r), root(r, k) if r != k else root(k + 1, r), root(2 * k, r), f"{k}", root(k, a)],
                     fmt=str, nearby=False)
    if kind == 1:
        a, b = sorted(rng.sample([2, 3, 5, 6, 7, 10, 11, 13], 2), reverse=True)
        return Draft(f"(√{a} {M} √{b}) · (√{a} + √{b}) işleminin sonucu kaçtır?", a - b,
                     [a + b, a - b + 1, 2 * a, a * b, a - b - 1])
    if kind == 2:
        r = rng.choice([2, 3, 5])
        s, t = rng.randint(1, 3), rng.randint(2, 4)
        if s == t:
            t += 1
        a, b = r * s * s, r * t * t
        correct = (s + t) ** 2 * r
        return Draft(f"(√{a} + √{b})² işleminin sonucu kaçtır?", correct,
                     [a + b, a + b + r * s * t, (s + t) * r, correct + r], positive=True)
    if kind == 3:
        m, k = rng.randint(3, 9), rng.randint(1, 8)
        return Draft(f"√(x + {k}) = {m} olduğuna göre, x kaçtır?", m * m - k,
                     [m - k, m * m + k, (m - k) ** 2, 2 * m - k], positive=True)
    s, t = rng.randint(1, 4), rng.randint(1, 4)
    if s == t:
        t += 1
    total = s + t
    return Draft(f"√2 ≈ 1,41 olduğuna göre, √{2 * s * s} + √{2 * t * t} toplamının yaklaşık değeri kaçtır?",
                 F(141 * total, 100), [F(141 * (total - 1), 100), F(141 * (s * s + t * t), 100), F(141 * total, 10),
                                       F(173 * total, 100)], fmt=lambda v: dec(v, 2))


UNIT = {
    "no": 5,
    "name": "Üslü ve Köklü Sayılar",
    "topics": [
        ("Üslü İfadeler", exponents),
        ("Üslü Denklemler", exponential_equations),
        ("Köklü İfadeler", roots),
        ("Köklü Sayılarla İşlemler", root_operations),
    ],
}
