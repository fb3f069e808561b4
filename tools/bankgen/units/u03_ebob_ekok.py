"""Unit 3: EBOB ve EKOK."""
from math import gcd

from model import Draft
from turkish import distributive, ek, has_distributive


def lcm(*values):
    out = 1
    for v in values:
        out = out * v // gcd(out, v)
    return out


def gcd_questions(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            g = rng.randint(4, 24)
            a, b = g * rng.randint(2, 9), g * rng.randint(2, 9)
            if a != b and gcd(a, b) == g:
                break
        common = [d for d in range(1, g) if g % d == 0]
        return Draft(f"{a} ile {ek(b, 'in')} en büyük ortak böleni kaçtır?", g,
                     [max(common), lcm(a, b), g * 2, min(a, b) - g, 2], positive=True)
    if kind == 1:
        while True:
            g = rng.randint(3, 15)
            m = [rng.randint(2, 8) for _ in range(3)]
            vals = [g * k for k in m]
            if len(set(vals)) == 3 and gcd(gcd(*vals[:2]), vals[2]) == g:
                break
        return Draft(f"{vals[0]}, {vals[1]} ve {vals[2]} sayılarının en büyük ortak böleni kaçtır?", g,
                     [gcd(vals[0], vals[1]), gcd(vals[1], vals[2]), 2 * g, g + 1, min(vals)], positive=True)
    while True:
        g = rng.randint(3, 12)
        p, q = rng.randint(2, 9), rng.randint(2, 9)
        if gcd(p, q) == 1 and p != q:
            break
    a, b = g * p, g * q
    return Draft(f"a ve b pozitif tam sayılardır.[br]EBOB(a, b) = {g} ve EKOK(a, b) = {g * p * q}[br]"
                 f"olduğuna göre, a · b çarpımı kaçtır?", a * b,
                 [g * p * q, g + g * p * q, g * g * p * q * 2, a * b // g], positive=True)


def lcm_questions(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            a, b = rng.randint(6, 40), rng.randint(6, 40)
            if a != b and gcd(a, b) > 1:
                break
        return Draft(f"{a} ile {ek(b, 'in')} en küçük ortak katı kaçtır?", lcm(a, b),
                     [a * b, gcd(a, b), lcm(a, b) * 2, lcm(a, b) // 2 if lcm(a, b) % 2 == 0 else lcm(a, b) + a], positive=True)
    if kind == 1:
        vals = sorted(rng.sample([4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 24], 3))
        l = lcm(*vals)
        return Draft(f"{vals[0]}, {vals[1]} ve {vals[2]} sayılarının en küçük ortak katı kaçtır?", l,
                     [vals[0] * vals[1] * vals[2], lcm(vals[0], vals[1]), l * 2, lcm(vals[1], vals[2])], positive=True)
    while True:
        g = rng.randint(2, 9)
        p, q = rng.randint(2, 9), rng.randint(2, 9)
        if gcd(p, q) == 1 and p != q:
            break
    product = g * g * p * q
    return Draft(f"İki pozitif tam sayının çarpımı {ek(product, 'dir')}. Bu sayıların en büyük ortak böleni {g} "
                 f"olduğuna göre, en küçük ortak katı kaçtır?", g * p * q,
                 [product, product // (g * g) if p * q != g * p * q else g, g * p * q * 2, product - g], positive=True)


def problems(rng):
    kind = rng.randrange(5)
    if kind == 0:
        while True:
            g = rng.choice([4, 5, 6, 8, 9, 10, 12, 15])
            p, q = rng.randint(2, 9), rng.randint(2, 9)
            if gcd(p, q) == 1 and p != q:
                break
        a, b = g * p, g * q
        return Draft(f"Kenar uzunlukları {a} cm ve {b} cm olan dikdörtgen biçimindeki bir karton, hiç artmayacak "
                     f"biçimde birbirine eş karelere bölünecektir.[br]Buna göre [b]en az[/b] kaç kare elde edilir?",
                     p * q, [p + q, g, a * b // 4, p * q * 4, 2 * (p + q)], positive=True)
    if kind == 1:
        vals = sorted(rng.sample([10, 12, 15, 18, 20, 24, 30, 36, 40, 45], 3))
        l = lcm(*vals)
        if l > 720:
            return problems(rng)
        start = rng.choice([8, 9, 10, 11])
        def clock(minutes):
            h, m = divmod(start * 60 + minutes, 60)
            return f"{h % 24:02d}.{m:02d}"
        return Draft(f"Üç ayrı zil sırasıyla {vals[0]}, {vals[1]} ve {vals[2]} dakikada bir çalmaktadır. Üçü birlikte saat "
                     f"{ek(start, 'de', shown=f'{start:02d}.00')} çaldıktan sonra ilk kez saat kaçta yine birlikte çalar?",
                     clock(l), [clock(l // 2) if l % 2 == 0 else clock(l + 30), clock(lcm(vals[0], vals[1])),
                                clock(l + 60), clock(l - 30), clock(vals[0] + vals[1] + vals[2])],
                     fmt=str, nearby=False)
    if kind == 2:
        while True:
            vals = sorted(rng.sample([2, 3, 4, 5, 6, 8, 9, 10, 12, 15], 3))
            if all(has_distributive(v) for v in vals) and lcm(*vals) <= 200:
                break
        rest = rng.randint(1, vals[0] - 1)
        l = lcm(*vals)
        words = [distributive(v) for v in vals]
        return Draft(f"Bir sınıftaki öğrenciler {words[0]}, {words[1]} ve {words[2]} kişilik gruplara ayrıldığında her "
                     f"seferinde {rest} öğrenci açıkta kalıyor.[br]Bu sınıfta [b]en az[/b] kaç öğrenci vardır?",
                     l + rest, [l, l - rest, 2 * l + rest, vals[0] * vals[1] * vals[2] + rest, l + rest + vals[0]],
                     positive=True)
    if kind == 3:
        while True:
            g = rng.choice([2, 3, 4, 5, 6])
            m = [rng.randint(2, 6) for _ in range(3)]
            if gcd(gcd(*m[:2]), m[2]) == 1 and len(set(m)) == 3:
                break
        a, b, c = (g * k for k in m)
        count = m[0] * m[1] * m[2]
        return Draft(f"Boyutları {a} cm, {b} cm ve {c} cm olan dikdörtgenler prizması biçimindeki bir kutu, hiç boşluk "
                     f"kalmayacak biçimde birbirine eş küplerle doldurulacaktır.[br]Buna göre [b]en az[/b] kaç küp gerekir?",
                     count, [m[0] + m[1] + m[2], count * g, a * b * c, count // 2 if count % 2 == 0 else count + 2],
                     positive=True)
    while True:
        g = rng.choice([3, 4, 5, 6, 8, 10, 12])
        p, q = rng.randint(2, 8), rng.randint(2, 8)
        if gcd(p, q) == 1 and p != q:
            break
    a, b = g * p, g * q
    trees = 2 * (p + q)
    return Draft(f"Kenar uzunlukları {a} m ve {b} m olan dikdörtgen biçimindeki bir bahçenin çevresine, köşelerde birer "
                 f"ağaç bulunmak şartıyla eşit aralıklarla ağaç dikilecektir.[br]Buna göre [b]en az[/b] kaç ağaç gerekir?",
                 trees, [trees + 4, p + q, trees - 4, p * q, trees + 2], positive=True)


UNIT = {
    "no": 3,
    "name": "EBOB ve EKOK",
    "topics": [
        ("En Büyük Ortak Bölen", gcd_questions),
        ("En Küçük Ortak Kat", lcm_questions),
        ("EBOB ve EKOK Problemleri", problems),
    ],
}
