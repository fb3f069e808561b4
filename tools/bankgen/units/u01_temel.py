"""Unit 1: Temel Kavramlar."""
from itertools import permutations

from model import Draft
from turkish import MINUS, ek, num

M = MINUS


def paren(n):
    return f"({num(n)})" if n < 0 else num(n)


def integers(rng):
    kind = rng.randrange(3)
    if kind == 0:
        a, b, c, e = rng.randint(5, 30), rng.randint(2, 9), rng.randint(2, 9), rng.randint(2, 6)
        d = e * rng.randint(2, 9)
        correct = a - b * c + d // e
        left_to_right = (a - b) * c + d // e
        return Draft(f"{a} {M} {b} · {c} + {d} : {e} işleminin sonucu kaçtır?", correct,
                     [left_to_right, a - b * c - d // e, a + b * c + d // e, -correct, (a - b) * c])
    if kind == 1:
        a, b = -rng.randint(2, 9), -rng.randint(2, 9)
        c = rng.randint(2, 7)
        d = -c * rng.randint(2, 8)
        correct = a * b - d // c
        return Draft(f"{paren(a)} · {paren(b)} {M} {paren(d)} : {c} işleminin sonucu kaçtır?", correct,
                     [a * b + d // c, -a * b - d // c, -a * b + d // c, a + b - d // c])
    start = -rng.randint(2, 12)
    up, down = rng.randint(8, 20), rng.randint(3, 15)
    correct = start + up - down
    return Draft(
        f"Bir termometre sabah {num(start)} °C gösteriyor. Öğlene kadar sıcaklık {up} °C artıyor, akşam ise "
        f"{down} °C düşüyor.[br]Buna göre termometre akşam kaç °C gösterir?",
        correct, [start + up + down, -start + up - down, start - up + down, -(start + up) - down],
        fmt=lambda v: f"{num(v)}")


# Parity of expressions in p (odd) and q (even), evaluated mod 2.
EXPRESSIONS = [
    ("p + q", lambda p, q: p + q), ("p · q", lambda p, q: p * q), ("p + 1", lambda p, q: p + 1),
    ("2p + q", lambda p, q: 2 * p + q), ("p² + q", lambda p, q: p * p + q), ("p · q + 1", lambda p, q: p * q + 1),
    ("3p + q", lambda p, q: 3 * p + q), ("p² · q", lambda p, q: p * p * q), ("q² + 2", lambda p, q: q * q + 2),
    ("p + q + 1", lambda p, q: p + q + 1), ("5p · q", lambda p, q: 5 * p * q), ("p³ + q²", lambda p, q: p ** 3 + q * q),
    ("q + 3", lambda p, q: q + 3), ("p · (q + 1)", lambda p, q: p * (q + 1)), ("4p + 3", lambda p, q: 4 * p + 3),
    ("p² + 1", lambda p, q: p * p + 1), ("(p + q)²", lambda p, q: (p + q) ** 2), ("p − q", lambda p, q: p - q),
]
PAIRS = [("a", "b"), ("x", "y"), ("m", "n"), ("k", "t")]
# Expressions in one integer n: (text, parity for even n, parity for odd n).
ONE_VARIABLE = [
    ("n² + n", 0, 0), ("n² − n", 0, 0), ("2n + 4", 0, 0), ("n · (n + 1)", 0, 0), ("n³ − n", 0, 0), ("4n + 2", 0, 0),
    ("2n + 1", 1, 1), ("n² + n + 1", 1, 1), ("4n − 3", 1, 1), ("2n² + 3", 1, 1), ("6n + 5", 1, 1),
    ("n² + 1", 1, 0), ("n + 3", 1, 0), ("n² + 2", 0, 1), ("3n", 0, 1), ("n³ + 1", 1, 0), ("5n", 0, 1), ("n + 1", 1, 0),
    ("3n + 2", 0, 1), ("n²", 0, 1),
]


def _with_names(text, p, q):
    return text.replace("p", "\0").replace("q", "\1").replace("\0", p).replace("\1", q)


def parity(rng):
    kind = rng.randrange(3)
    if kind == 0:
        target = rng.choice(["tek", "çift"])
        p, q = rng.choice(PAIRS)
        odd_first = rng.random() < 0.5
        odd, even = (p, q) if odd_first else (q, p)
        # Expressions are written in p (odd) and q (even); rename to the drawn letters.
        right_parity = 1 if target == "tek" else 0
        right = [_with_names(e, odd, even) for e, f in EXPRESSIONS if f(1, 0) % 2 == right_parity]
        wrong = [_with_names(e, odd, even) for e, f in EXPRESSIONS if f(1, 0) % 2 != right_parity]
        facts = f"{odd} tek sayı, {even} çift sayıdır." if odd_first else f"{even} çift sayı, {odd} tek sayıdır."
        return Draft(f"{facts}[br]Buna göre aşağıdakilerden hangisi [b]daima[/b] {target} sayıdır?",
                     rng.choice(right), rng.sample(wrong, 4), fmt=str, nearby=False)
    if kind == 1:
        target = rng.choice(["tek", "çift"])
        letter = rng.choice(["n", "x", "k", "m", "a"])
        want = 1 if target == "tek" else 0
        always = [e for e, pe, po in ONE_VARIABLE if pe == want and po == want]
        not_always = [e for e, pe, po in ONE_VARIABLE if not (pe == want and po == want)]
        return Draft(f"{letter} bir tam sayı olmak üzere, aşağıdaki ifadelerden hangisi {letter} sayısının her değeri için "
                     f"[b]{target}[/b] sayıdır?", rng.choice(always).replace("n", letter),
                     [e.replace("n", letter) for e in rng.sample(not_always, 4)], fmt=str, nearby=False)
    # Three integers whose parities follow from the facts.
    names = rng.choice([("x", "y", "z"), ("a", "b", "c"), ("k", "m", "n")])
    x, y, z = names
    form = rng.randrange(4)
    if form == 0:
        facts, p = f"{x} · {y} tek sayı ve {y} + {z} çift sayıdır.", {x: 1, y: 1, z: 1}
    elif form == 1:
        facts, p = f"{x} · {y} tek sayı ve {y} + {z} tek sayıdır.", {x: 1, y: 1, z: 0}
    elif form == 2:
        facts, p = f"{x} çift sayı, {x} + {y} tek sayı ve {y} · {z} tek sayıdır.", {x: 0, y: 1, z: 1}
    else:
        facts, p = f"{x} + {y} çift sayı, {y} tek sayı ve {y} + {z} tek sayıdır.", {x: 1, y: 1, z: 0}
    exprs = [(f"{x} + {z}", p[x] + p[z]), (f"{x} · {z}", p[x] * p[z]), (f"{x} + {y} + {z}", p[x] + p[y] + p[z]),
             (f"{y} + 1", p[y] + 1), (f"{x} · {y} + {z}", p[x] * p[y] + p[z]), (f"2{x} + {z}", p[z]),
             (f"{x}² + {y}", p[x] + p[y]), (f"{z} + {x} · {y}", p[z] + p[x] * p[y])]
    statements = [(f"{e} {'tek' if v % 2 else 'çift'} sayıdır.", True) for e, v in exprs] + \
                 [(f"{e} {'çift' if v % 2 else 'tek'} sayıdır.", False) for e, v in exprs]
    true = [s for s, ok in statements if ok]
    false = [s for s, ok in statements if not ok]
    return Draft(f"{x}, {y} ve {z} tam sayılardır.[br]{facts}[br]Buna göre aşağıdakilerden hangisi [b]kesinlikle doğrudur[/b]?",
                 rng.choice(true), rng.sample(false, 4), fmt=str, nearby=False)


def consecutive(rng):
    kind = rng.randrange(4)
    if kind == 0:
        k, first = rng.choice([3, 4, 5, 6, 7]), rng.randint(5, 60)
        total = k * first + k * (k - 1) // 2
        last = first + k - 1
        return Draft(f"Ardışık {k} tam sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en büyüğü kaçtır?",
                     last, [first, last + 1, last - 1, first + k // 2, total // k])
    if kind == 1:
        k, first = rng.choice([3, 4, 5]), 2 * rng.randint(3, 40)
        total = k * first + k * (k - 1)
        last = first + 2 * (k - 1)
        return Draft(f"Ardışık {k} çift sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en küçüğü kaçtır?",
                     first, [last, first + 2, first - 2, total // k, first + 1])
    if kind == 2:
        n = rng.randint(12, 60)
        return Draft(f"1'den {ek(n, 'e')} kadar olan doğal sayıların toplamı kaçtır?", n * (n + 1) // 2,
                     [n * (n - 1) // 2, n * n, n * (n + 1), n * (n + 1) // 2 + n, (n + 1) * (n + 2) // 2])
    d = rng.choice([2, 3, 4, 5])
    a = rng.randint(1, 9)
    count = rng.randint(8, 25)
    b = a + d * (count - 1)
    word = {2: "ikişer", 3: "üçer", 4: "dörder", 5: "beşer"}[d]
    return Draft(f"{a}, {a + d}, {a + 2 * d}, ..., {b}[br]Yukarıdaki sayı dizisi {word} artarak ilerlemektedir.[br]"
                 f"Bu dizide kaç terim vardır?",
                 count, [count - 1, count + 1, (b - a) // d + 2, b // d], positive=True)


def _best(pred, three_digit=True):
    rng_ = range(100, 1000) if three_digit else range(10, 100)
    found = [n for n in rng_ if pred(n)]
    return max(found), min(found)


def place_value(rng):
    kind = rng.randrange(3)
    if kind == 0:
        s = rng.randint(5, 17)
        return Draft(f"AB ve BA iki basamaklı sayılardır.[br]AB + BA = {11 * s}[br]olduğuna göre, A + B toplamı kaçtır?",
                     s, [11 * s // 10, s + 1, s - 1, 11 * s - s, 2 * s], positive=True)
    if kind == 1:
        while True:
            a, b = rng.randint(2, 9), rng.randint(1, 8)
            if a > b:
                break
        return Draft(f"AB ve BA iki basamaklı sayılardır.[br]AB {M} BA = {9 * (a - b)} ve A + B = {a + b}[br]"
                     f"olduğuna göre, AB sayısı kaçtır?", 10 * a + b, [10 * b + a, 10 * a + b + 9, 10 * a + b - 9, a * b + 10])
    parity_word, parity_ok = rng.choice([("çift", lambda n: n % 2 == 0), ("tek", lambda n: n % 2 == 1)])
    other_word, other_ok = rng.choice([("çift", lambda n: n % 2 == 0), ("tek", lambda n: n % 2 == 1)])
    distinct = lambda n: len(set(str(n))) == len(str(n))
    big, _ = _best(lambda n: distinct(n) and parity_ok(n))
    _, small = _best(lambda n: distinct(n) and other_ok(n))
    correct = big - small
    plain_big, _ = _best(parity_ok)
    _, plain_small = _best(other_ok)
    return Draft(f"Rakamları birbirinden farklı üç basamaklı en büyük {parity_word} sayı ile rakamları birbirinden farklı "
                 f"üç basamaklı en küçük {other_word} sayının farkı kaçtır?",
                 correct, [plain_big - plain_small, big - plain_small, plain_big - small, correct + 2, correct - 2])


FACT = [1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800]


def factorial(rng):
    kind = rng.randrange(4)
    if kind == 0:
        n = rng.randint(6, 12)
        m = n - rng.randint(2, 3)
        correct = 1
        for k in range(m + 1, n + 1):
            correct *= k
        return Draft(f"{n}! : {m}! işleminin sonucu kaçtır?", correct,
                     [correct // n, correct * (m + 1) if n - m == 2 else correct // (m + 1), FACT[n - m] if n - m < 11 else 2,
                      correct + n, n * m])
    if kind == 1:
        n = rng.randint(3, 9)
        return Draft(f"{n}! + {n + 1}! toplamı aşağıdakilerden hangisine eşittir?", f"{n + 2} · {n}!",
                     [f"{n + 1} · {n}!", f"{2 * n + 1}!", f"{n + 2}!", f"2 · {n + 1}!", f"{n} · {n + 1}!"],
                     fmt=str, nearby=False)
    if kind == 2:
        n = rng.randint(12, 99)
        zeros, p = 0, 5
        while p <= n:
            zeros += n // p
            p *= 5
        return Draft(f"{n}! sayısının sondan kaç basamağı sıfırdır?", zeros,
                     [n // 10, n // 5 if n // 5 != zeros else zeros + 1, zeros - 1, zeros + 2, n // 5 + n // 10], positive=True)
    n = rng.randint(4, 9)
    k = rng.randint(1, 3)
    return Draft(f"(x + {k})! = {num(FACT[n])} olduğuna göre, x kaçtır?", n - k,
                 [n, n + k, n - k + 1, n - k - 1], positive=True)


UNIT = {
    "no": 1,
    "name": "Temel Kavramlar",
    "topics": [
        ("Tam Sayılarla İşlemler", integers),
        ("Tek ve Çift Sayılar", parity),
        ("Ardışık Sayılar", consecutive),
        ("Basamak Kavramı", place_value),
        ("Faktöriyel", factorial),
    ],
}
