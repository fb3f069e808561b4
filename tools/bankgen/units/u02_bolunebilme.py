"""Unit 2: Bölme ve Bölünebilme."""
from model import Draft
from turkish import ek, num


def is_prime(n):
    if n < 2:
        return False
    k = 2
    while k * k <= n:
        if n % k == 0:
            return False
        k += 1
    return True


def factorize(n):
    out, p = {}, 2
    while p * p <= n:
        while n % p == 0:
            out[p] = out.get(p, 0) + 1
            n //= p
        p += 1
    if n > 1:
        out[n] = out.get(n, 0) + 1
    return out


def divisors(n):
    return [d for d in range(1, n + 1) if n % d == 0]


def division(rng):
    kind = rng.randrange(4)
    if kind == 0:
        b, q = rng.randint(6, 19), rng.randint(7, 30)
        r = rng.randint(1, b - 1)
        a = b * q + r
        return Draft(f"Bir A doğal sayısı {ek(b, 'e')} bölündüğünde bölüm {q}, kalan {ek(r, 'dir')}.[br]Buna göre A kaçtır?",
                     a, [b * q - r, b * (q + r), b * q, a + b, b * r + q], positive=True)
    if kind == 1:
        b = rng.randint(7, 25)
        a = rng.randint(150, 999)
        r = a % b
        return Draft(f"{ek(a, 'in')} {ek(b, 'e')} bölümünden kalan kaçtır?", r,
                     [(r + 1) % b, b - r, a // b, (r + 2) % b, (r - 1) % b], positive=False)
    if kind == 2:
        b = rng.randint(5, 13)
        r = rng.randint(2, b - 1)
        c = rng.randint(3, 9)
        correct = (c * r) % b
        return Draft(f"Bir doğal sayının {ek(b, 'e')} bölümünden kalan {ek(r, 'dir')}.[br]Bu sayının {c} katının "
                     f"{ek(b, 'e')} bölümünden kalan kaçtır?", correct,
                     [c * r, r, (c + r) % b, (correct + 1) % b, b - correct])
    b = rng.randint(6, 12)
    r = rng.randint(1, b - 1)
    k = rng.randint(b + 1, 3 * b)
    correct = (r + k) % b
    return Draft(f"A doğal sayısının {ek(b, 'e')} bölümünden kalan {ek(r, 'dir')}.[br]A + {ek(k, 'in')} {ek(b, 'e')} "
                 f"bölümünden kalan kaçtır?", correct, [r + k, (r + k) // b, (correct + 1) % b, (k % b), r])


def divisibility(rng):
    kind = rng.randrange(4)
    if kind == 0:
        d = rng.choice([3, 9])
        while True:
            x, y = rng.randint(1, 9), rng.randint(0, 9)
            values = [a for a in range(10) if (x * 100 + a * 10 + y) % d == 0]
            if d == 9 and len(values) == 1:
                return Draft(f"Üç basamaklı {x}A{y} sayısı {ek(9, 'e')} tam bölünebildiğine göre A kaçtır?", values[0],
                             [(values[0] + 3) % 10, (values[0] + 1) % 10, (values[0] + 6) % 10, 9 - values[0]])
            if d == 3 and len(values) >= 3:
                return Draft(f"Üç basamaklı {x}A{y} sayısı {ek(3, 'e')} tam bölünebildiğine göre, A'nın alabileceği "
                             f"değerlerin toplamı kaçtır?", sum(values),
                             [sum(values) - values[-1], sum(values) + 3, len(values), sum(values) - 3, max(values)])
    if kind == 1:
        d = rng.choice([4, 5, 6])
        digits = [rng.randint(1, 9) for _ in range(4)]
        prefix = "".join(map(str, digits))
        values = [a for a in range(10) if int(prefix + str(a)) % d == 0]
        if not values:
            return divisibility(rng)
        return Draft(f"Beş basamaklı {prefix}A sayısı {ek(d, 'e')} tam bölünebildiğine göre, A'nın alabileceği "
                     f"değerlerin toplamı kaçtır?", sum(values),
                     [len(values), sum(values) + 4, max(values), sum(values) - min(values) if len(values) > 1 else 10,
                      sum(values) + 2])
    if kind == 2:
        n = rng.randint(10 ** 6, 10 ** 8)
        d = rng.choice([3, 9])
        digit_sum = sum(map(int, str(n)))
        return Draft(f"{n} sayısının {ek(d, 'e')} bölümünden kalan kaçtır?", n % d, [digit_sum % 10, n % 10 % d, (n % d + 1) % d, (n % d + 2) % d, digit_sum], positive=False)
    d = rng.choice([4, 6, 8, 9, 11, 12, 15])
    while True:
        cands = [rng.randint(100, 999) for _ in range(40)]
        good = [c for c in cands if c % d == 0]
        bad = [c for c in cands if c % d != 0 and (c % 2 == 0 or d in (9, 11, 15))]
        if good and len(bad) >= 4:
            break
    return Draft(f"Aşağıdaki sayılardan hangisi {ek(d, 'e')} [b]tam bölünür[/b]?", good[0], bad[:6], nearby=False)


def primes(rng):
    kind = rng.randrange(4)
    if kind == 0:
        while True:
            n = rng.randint(60, 999)
            f = factorize(n)
            if len(f) >= 2 and max(f) < 50 and any(e > 1 for e in f.values()):
                break
        correct = sum(f)
        with_mult = sum(p * e for p, e in f.items())
        return Draft(f"{ek(n, 'in')} asal çarpanlarının toplamı kaçtır?", correct,
                     [with_mult, len(f), max(f), correct + min(f), sum(f.values())], positive=True)
    if kind == 1:
        composite = [91, 119, 133, 143, 161, 187, 203, 209, 217, 221, 247, 253, 259, 289, 299, 301, 323, 341, 51, 57,
                     87, 111, 117, 129, 141, 177]
        while True:
            p = rng.randint(50, 350)
            if is_prime(p):
                break
        return Draft("Aşağıdakilerden hangisi bir asal sayıdır?", p, rng.sample(composite, 6), nearby=False)
    if kind == 2:
        a = rng.randint(10, 60)
        b = a + rng.randint(15, 35)
        found = [n for n in range(a + 1, b) if is_prime(n)]
        return Draft(f"{a} ile {b} arasında kaç tane asal sayı vardır?", len(found),
                     [len(found) + 1, len(found) - 1, len(found) + 2, (b - a) // 2], positive=True)
    a, b, c = rng.randint(1, 5), rng.randint(1, 3), rng.randint(1, 2)
    n = 2 ** a * 3 ** b * 5 ** c
    return Draft(f"{num(n)} sayısı 2ᵃ · 3ᵇ · 5ᶜ biçiminde yazıldığında a + b + c toplamı kaçtır?", a + b + c,
                 [a * b * c, a + b + c + 1, a + b + c - 1, (a + 1) * (b + 1) * (c + 1)], positive=True)


def divisor_count(rng):
    kind = rng.randrange(4)
    while True:
        n = rng.randint(36, 720 if kind != 2 else 200)
        f = factorize(n)
        if len(f) >= 2:
            break
    count = len(divisors(n))
    exps = list(f.values())
    prod_exp = 1
    for e in exps:
        prod_exp *= e
    if kind == 0:
        return Draft(f"{ek(n, 'in')} pozitif bölenlerinin sayısı kaçtır?", count,
                     [count - 1, count + 1, sum(exps), prod_exp, 2 * count], positive=True)
    if kind == 1:
        return Draft(f"{ek(n, 'in')} tam sayı bölenlerinin sayısı kaçtır?", 2 * count,
                     [count, 2 * count - 2, 2 * count + 2, count + 2], positive=True)
    if kind == 2:
        total = sum(divisors(n))
        return Draft(f"{ek(n, 'in')} pozitif bölenlerinin toplamı kaçtır?", total,
                     [total - n, total - 1, total + n, total - n - 1], positive=True)
    return Draft(f"{ek(n, 'in')} asal olmayan pozitif bölenlerinin sayısı kaçtır?", count - len(f),
                 [count, count - len(f) - 1, count - len(f) + 1, len(f)], positive=True)


UNIT = {
    "no": 2,
    "name": "Bölme ve Bölünebilme",
    "topics": [
        ("Bölme ve Kalan", division),
        ("Bölünebilme Kuralları", divisibility),
        ("Asal Sayılar ve Asal Çarpanlar", primes),
        ("Pozitif Bölenler", divisor_count),
    ],
}
