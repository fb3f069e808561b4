"""Unit 4: Rasyonel ve Ondalık Sayılar."""
import itertools
from fractions import Fraction as F

from model import Draft
from turkish import MINUS, dec, num

M = MINUS


def frac(rng, lo=2, hi=9):
    d = rng.randint(lo, hi)
    n = rng.randint(1, d - 1)
    return F(n, d)


def ftext(fr):
    return num(fr)


def add_sub(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            a, b = frac(rng), frac(rng)
            if a.denominator != b.denominator:
                break
        correct = a + b
        naive = F(a.numerator + b.numerator, a.denominator + b.denominator)
        return Draft(f"{ftext(a)} + {ftext(b)} işleminin sonucu kaçtır?", correct,
                     [naive, a - b if a != b else correct + 1, F(a.numerator * b.numerator, a.denominator + b.denominator),
                      correct + F(1, a.denominator * b.denominator), a * b])
    if kind == 1:
        while True:
            a, b, c = frac(rng), frac(rng), frac(rng)
            if len({a.denominator, b.denominator, c.denominator}) >= 2:
                break
        correct = a - b + c
        return Draft(f"{ftext(a)} {M} {ftext(b)} + {ftext(c)} işleminin sonucu kaçtır?", correct,
                     [a - (b + c), a + b + c, a - b - c, correct + F(1, 2), -correct])
    w = rng.randint(1, 4)
    a = frac(rng, 3, 8)
    b = frac(rng, 2, 6)
    correct = w + a - b
    return Draft(f"{w} + {ftext(a)} {M} {ftext(b)} işleminin sonucu kaçtır?", correct,
                 [w + a + b, w - a + b, F(w, 1) * a - b, correct - 1, correct + F(1, 4)])


def mul_div(rng):
    kind = rng.randrange(3)
    if kind == 0:
        a, b = frac(rng), frac(rng)
        correct = a * b
        return Draft(f"{ftext(a)} · {ftext(b)} işleminin sonucu kaçtır?", correct,
                     [a / b, a + b, F(a.numerator * b.denominator, a.denominator * b.numerator) + 1, correct * 2, b / a])
    if kind == 1:
        a, b, c = frac(rng), frac(rng), frac(rng)
        correct = a * b / c
        return Draft(f"{ftext(a)} · {ftext(b)} : {ftext(c)} işleminin sonucu kaçtır?", correct,
                     [a * b * c, a / b / c, a * (b / c) * c * c, correct / 2, 1 / correct if correct != 1 else 2])
    k = rng.randint(1, 4)
    m = rng.randint(2, 5)
    inner = 1 + F(1, m)
    correct = k + 1 / inner
    return Draft(f"{k} + 1 / (1 + 1/{m}) işleminin sonucu kaçtır?", correct,
                 [k + inner, F(k + 1, 1) / inner, k + F(1, m + 1), k + F(m + 1, m) - 1, correct + 1])


def ordering(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            vals = [frac(rng, 3, 12) for _ in range(3)]
            if len(set(vals)) == 3 and len({v.denominator for v in vals}) == 3:
                break
        names = ["a", "b", "c"]
        order = sorted(range(3), key=lambda i: vals[i])
        perms = [", ".join(names[i] for i in p) for p in itertools.permutations(range(3))]
        correct = ", ".join(names[i] for i in order)
        given = "[br]".join(f"{names[i]} = {ftext(vals[i])}" for i in range(3))
        return Draft(f"{given}[br]sayılarının küçükten büyüğe doğru sıralanışı aşağıdakilerden hangisidir?",
                     correct, [p for p in perms if p != correct], fmt=str, nearby=False)
    if kind == 1:
        word, pick = rng.choice([("en büyüktür", max), ("en küçüktür", min)])
        while True:
            vals = list({frac(rng, 3, 13) for _ in range(8)})
            if len(vals) >= 5:
                break
        vals = vals[:5]
        correct = pick(vals)
        return Draft(f"Aşağıdaki kesirlerden hangisi [b]{word}[/b]?", correct, [v for v in vals if v != correct], nearby=False)
    while True:
        lo, hi = sorted([frac(rng, 2, 6), frac(rng, 2, 6)])
        if lo != hi:
            break
    inside = [F(n, d) for d in range(2, 16) for n in range(1, d) if lo < F(n, d) < hi]
    outside = [F(n, d) for d in range(2, 16) for n in range(1, d) if not lo <= F(n, d) <= hi]
    if not inside:
        return ordering(rng)
    picks = rng.sample(outside, 6)
    return Draft(f"Aşağıdakilerden hangisi {ftext(lo)} ile {ftext(hi)} arasındadır?", rng.choice(inside), picks,
                 nearby=False)


def decimals(rng):
    kind = rng.randrange(3)
    if kind == 0:
        a = F(rng.randint(11, 99), 10)
        b = F(rng.randint(11, 99), 100)
        c = F(rng.randint(11, 49), 10)
        correct = a + b - c
        return Draft(f"{dec(a)} + {dec(b)} {M} {dec(c)} işleminin sonucu kaçtır?", correct,
                     [a + b + c, a - b - c, correct * 10, correct + F(1, 10), correct - F(1, 100)], fmt=dec)
    if kind == 1:
        a = F(rng.randint(2, 9), 10) if rng.random() < 0.5 else F(rng.randint(11, 40), 100)
        b = F(rng.randint(11, 35), 10)
        correct = a * b
        return Draft(f"{dec(a)} · {dec(b)} işleminin sonucu kaçtır?", correct,
                     [correct * 10, correct / 10, a + b, correct * 100], fmt=dec)
    q = rng.randint(3, 40)
    b = F(rng.randint(2, 15), 100) if rng.random() < 0.5 else F(rng.randint(2, 9), 10)
    a = q * b
    return Draft(f"{dec(a)} : {dec(b)} işleminin sonucu kaçtır?", F(q),
                 [F(q, 10), F(q * 10), F(q, 100), F(q + 1)], fmt=dec)


UNIT = {
    "no": 4,
    "name": "Rasyonel ve Ondalık Sayılar",
    "topics": [
        ("Kesirlerle Toplama ve Çıkarma", add_sub),
        ("Kesirlerle Çarpma ve Bölme", mul_div),
        ("Kesirlerde Sıralama", ordering),
        ("Ondalık Sayılar", decimals),
    ],
}
