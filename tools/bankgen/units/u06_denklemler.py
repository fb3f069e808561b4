"""Unit 6: Denklemler ve Oran-Orantı."""
from fractions import Fraction as F
from math import gcd

from model import Draft
from turkish import MINUS, dec, num

M = MINUS


def signed(k):
    """A constant term after another term: " − 5", " + 5", "" for 0."""
    if k == 0:
        return ""
    return f" {M} {num(-k)}" if k < 0 else f" + {num(k)}"


def term(k, var):
    """k·var written as in a textbook: "x", "3x"."""
    return var if k == 1 else f"{num(k)}{var}"


def linear(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            a, b, c, d = rng.randint(2, 6), rng.randint(1, 9), rng.randint(1, 9), rng.randint(1, 5)
            x = rng.randint(-6, 12)
            # a(x − b) + c = d·x + e
            if a == d:
                continue
            e = a * (x - b) + c - d * x
            break
        return Draft(f"{a}(x {M} {b}) + {c} = {term(d, 'x')}{signed(e)}[br]denklemini sağlayan x değeri kaçtır?", x,
                     [F(a * b + c + e, a - d) if a * b + c + e != x * (a - d) else x + 3,
                      F(e - c + b, a - d), -x, x + 1, x - 2])
    if kind == 1:
        p, q = rng.choice([(2, 3), (3, 4), (2, 5), (3, 5), (4, 5), (4, 6), (2, 6), (3, 6)])
        x = p * q // gcd(p, q) * rng.randint(1, 6)
        total = x // p + x // q
        return Draft(f"x/{p} + x/{q} = {total}[br]olduğuna göre, x kaçtır?", x,
                     [total * (p + q) // 2 if total * (p + q) % 2 == 0 else x + p, F(total * p * q, p + q) + p,
                      total * p, total * q, x // 2 if x % 2 == 0 else x + q], positive=True)
    a, b = rng.randint(2, 7), rng.randint(1, 20)
    x = rng.randint(2, 15)
    c = a * x - b
    k = rng.randint(2, 4)
    return Draft(f"{a}x {M} {b} = {c} olduğuna göre, {k}x + 1 ifadesinin değeri kaçtır?", k * x + 1,
                 [x, k * x, k * x - 1, k * (x + 1) + 1, F(c + b, a) * k + b])


def two_unknowns(rng):
    kind = rng.randrange(3)
    x, y = rng.randint(2, 15), rng.randint(1, 12)
    if x == y:
        x += 1
    if kind == 0:
        return Draft(f"x + y = {x + y}[br]x {M} y = {x - y}[br]olduğuna göre, x · y çarpımı kaçtır?", x * y,
                     [x + y, (x + y) * (x - y), x * x, y * y, x * y + 2])
    if kind == 1:
        a, b, c, d = rng.randint(2, 5), rng.randint(1, 4), rng.randint(1, 3), rng.randint(1, 4)
        if a * d == b * c:
            d += 1
        return Draft(f"{a}x + {term(b, 'y')} = {a * x + b * y}[br]{term(c, 'x')} {M} {term(d, 'y')} = {num(c * x - d * y)}[br]denklem sistemine göre x kaçtır?",
                     x, [y, x + y, x - 1, x + 2, F(a * x + b * y, a + b)])
    a, b = rng.randint(2, 4), rng.randint(2, 4)
    return Draft(f"{a}x + y = {a * x + y}[br]x + {b}y = {x + b * y}[br]olduğuna göre, x + y toplamı kaçtır?", x + y,
                 [F(a * x + y + x + b * y, a + b) if (a * x + y + x + b * y) % (a + b) else x + y + 1, x, y, x * y, x + y + 2])


def inequalities(rng):
    kind = rng.randrange(3)
    if kind == 0:
        a, b = rng.randint(2, 6), rng.randint(1, 15)
        x = rng.randint(2, 12)
        rhs = a * x - b + rng.randint(0, a - 1)
        largest = (rhs + b) // a
        return Draft(f"{a}x {M} {b} ≤ {rhs}[br]eşitsizliğini sağlayan [b]en büyük[/b] x tam sayısı kaçtır?", largest,
                     [largest + 1, largest - 1, rhs + b, (rhs - b) // a if (rhs - b) // a != largest else largest + 2])
    if kind == 1:
        lo, hi = rng.randint(-6, 0), rng.randint(2, 8)
        k, c = rng.randint(2, 4), rng.randint(-5, 5)
        count = k * (hi - lo) + 1
        return Draft(f"x bir gerçek sayıdır.[br]{num(lo)} ≤ x ≤ {hi} olduğuna göre, {k}x{signed(c)} ifadesinin alabileceği "
                     f"kaç farklı tam sayı değeri vardır?", count,
                     [hi - lo + 1, count - 1, count + 1, k * (hi - lo), hi - lo], positive=True)
    a1, a2 = rng.randint(-5, -1), rng.randint(1, 6)
    b1, b2 = rng.randint(-4, 1), rng.randint(2, 6)
    corners = [p * q for p in (a1, a2) for q in (b1, b2)]
    word, pick = rng.choice([("en küçük", min), ("en büyük", max)])
    correct = pick(corners)
    other = max(corners) if pick is min else min(corners)
    return Draft(f"x ve y tam sayılardır.[br]{num(a1)} ≤ x ≤ {a2}[br]{num(b1)} ≤ y ≤ {b2}[br]olduğuna göre, x · y çarpımının "
                 f"alabileceği [b]{word}[/b] değer kaçtır?", correct,
                 [other, a1 * b1 if a1 * b1 != correct else a2 * b2, a2 * b2, a1 * b2, a2 * b1, correct + 1])


def absolute(rng):
    kind = rng.randrange(3)
    if kind == 0:
        a, b = rng.randint(-6, 9), rng.randint(2, 12)
        sols = [a + b, a - b]
        if a == 0:
            a = rng.randint(1, 9)
            sols = [a + b, a - b]
        return Draft(f"|x{signed(-a)}| = {b}[br]denklemini sağlayan x değerlerinin toplamı kaçtır?", sum(sols), [a + b, b, 2 * b, a - b, sum(sols) + 1])
    if kind == 1:
        p, q, r, s = rng.randint(-12, -2), rng.randint(2, 9), rng.randint(3, 12), rng.randint(2, 4)
        t = rng.randint(-5, -1)
        correct = abs(p) - abs(q - r) + abs(t) * s
        return Draft(f"|{num(p)}| {M} |{q} {M} {r}| + |{num(t)}| · {s} işleminin sonucu kaçtır?", correct,
                     [abs(p) - (q - r) + abs(t) * s, p - abs(q - r) + abs(t) * s, abs(p) - abs(q - r) + t * s,
                      abs(p) + abs(q - r) + abs(t) * s, correct - 1])
    a = rng.randint(2, 3)
    b = a * rng.randint(-3, 4)
    c = a * rng.randint(1, 4)
    sols = [x for x in range(-60, 61) if abs(a * x - b) <= c]
    inner = f"{a}x{signed(-b)}" if b else f"{a}x"
    return Draft(f"|{inner}| ≤ {c}[br]eşitsizliğini sağlayan kaç farklı x tam sayısı vardır?", len(sols),
                 [len(sols) - 1, len(sols) + 1, 2 * c + 1, len(sols) * 2, c], positive=True)


def ratio(rng):
    kind = rng.randrange(5)
    if kind == 0:
        p, q = rng.choice([(2, 3), (3, 5), (3, 4), (2, 5), (4, 7), (5, 8), (3, 7)])
        k = rng.randint(2, 12)
        a, b = p * k, q * k
        return Draft(f"a/b = {p}/{q} ve a + b = {a + b}[br]olduğuna göre, b {M} a farkı kaçtır?", b - a,
                     [a, b, (a + b) // (p + q), b - a + k, a + b - q], positive=True)
    if kind == 1:
        p, q, r = rng.choice([(2, 3, 4), (3, 4, 5), (2, 3, 6), (3, 4, 6), (2, 5, 6), (3, 5, 7)])
        k = rng.randint(2, 9)
        total = (p + q + r) * k
        return Draft(f"a/{p} = b/{q} = c/{r}[br]a + b + c = {total}[br]olduğuna göre, c kaçtır?", r * k,
                     [p * k, q * k, total // 3 if total % 3 == 0 else r * k + 1, r * k + r, k], positive=True)
    if kind == 2:
        cm = rng.randint(2, 12)
        scale = rng.choice([100000, 200000, 250000, 500000, 1000000])
        km = F(cm * scale, 100000)
        return Draft(f"1 : {num(scale)} ölçekli bir haritada {cm} cm olarak gösterilen iki şehir arasındaki gerçek uzaklık "
                     f"kaç km'dir?", km, [km * 10, km / 10, F(cm * scale, 1000), km + cm], fmt=dec, positive=True)
    if kind == 3:
        while True:
            taps, hours = rng.randint(3, 9), rng.randint(4, 20)
            other = rng.randint(2, 12)
            if other != taps and (taps * hours) % other == 0:
                break
        correct = taps * hours // other
        return Draft(f"Özdeş {taps} musluk boş bir havuzu {hours} saatte dolduruyor.[br]Aynı havuzu bu musluklardan "
                     f"{other} tanesi kaç saatte doldurur?", correct,
                     [F(hours * other, taps) if (hours * other) % taps == 0 else correct + 2, hours + taps - other,
                      correct + 1, correct - 1], positive=True)
    price, count = rng.randint(3, 25), rng.randint(3, 8)
    more = rng.randint(count + 2, 20)
    return Draft(f"{count} kalemin fiyatı {price * count} TL olduğuna göre, aynı kalemlerden {more} tanesinin fiyatı "
                 f"kaç TL'dir?", price * more, [price * (more - count), price * count + more, price * more + price,
                                               price * (more + 1) - count], positive=True)


UNIT = {
    "no": 6,
    "name": "Denklemler ve Oran-Orantı",
    "topics": [
        ("Birinci Dereceden Denklemler", linear),
        ("İki Bilinmeyenli Denklemler", two_unknowns),
        ("Eşitsizlikler", inequalities),
        ("Mutlak Değer", absolute),
        ("Oran ve Orantı", ratio),
    ],
}
