"""Unit 3: EBOB ve EKOK."""
from math import gcd

from families import family
from kit import factor_text, factorize, listed
from model import Draft
from statements import statement_draft
from turkish import MINUS, PEOPLE, ek, last_word, num, suffix_for_word

M = MINUS


def lcm(*values):
    out = 1
    for v in values:
        out = out * v // gcd(out, v)
    return out


def gcd3(*values):
    out = 0
    for v in values:
        out = gcd(out, v)
    return out


def _pair(rng, lo=2, hi=12, scale=(2, 12)):
    while True:
        g = rng.randint(*scale)
        p, q = rng.randint(lo, hi), rng.randint(lo, hi)
        if p != q and gcd(p, q) == 1:
            return g * p, g * q, g


def clock(minutes):
    return f"{minutes // 60 % 24:02d}.{minutes % 60:02d}"


def clock_ek(minutes, kind):
    """A clock time with a suffix read after it: "09.00'da", "07.15'te", "10.00'a"."""
    spoken = minutes % 60 or minutes // 60 % 24
    return f"{clock(minutes)}'{suffix_for_word(last_word(spoken), kind)}"


def _factored(values):
    return ", ".join(f"{v} = {factor_text(factorize(v))}" for v in values) + "."


def _product_of_powers(n):
    text = factor_text(factorize(n))
    return f"{text} = {num(n)}" if text != str(n) else num(n)


def gcd_steps(values, g):
    """EBOB from the factorisations: the common primes at their smallest powers."""
    return [_factored(values), f"Ortak asal çarpanların en küçük kuvvetleri çarpılır: EBOB = {_product_of_powers(g)}."]


def lcm_steps(values, l):
    """EKOK from the factorisations: every prime at its largest power."""
    return [_factored(values), f"Bütün asal çarpanların en büyük kuvvetleri çarpılır: EKOK = {_product_of_powers(l)}."]


def _named(values):
    return ", ".join(map(str, values))


# 3.1 En Büyük Ortak Bölen --------------------------------------------------------

@family(1, 2)
def gcd_numbers(rng, v):
    if v == 0:
        a, b, g = _pair(rng)
        return Draft(f"{a} ile {ek(b, 'in')} en büyük ortak böleni kaçtır?", g,
                     {"lcm_instead": lcm(a, b), "common_prime_only": min(p for p in (2, 3, 5, 7, 11) if g % p == 0)
                      if g > 1 else 2, "difference": abs(a - b), "half_gcd": g // 2 if g % 2 == 0 else g * 2},
                     positive=True, params={"values": [a, b]}, steps=gcd_steps([a, b], g))
    g = rng.randint(2, 15)
    ks = rng.sample([2, 3, 5, 7, 9, 11], 3)
    vals = [g * k for k in ks]
    return Draft(f"{vals[0]}, {vals[1]} ve {vals[2]} sayılarının en büyük ortak böleni kaçtır?", g,
                 {"first_pair_only": gcd(vals[0], vals[1]), "smallest_number": min(vals), "lcm_instead": lcm(*vals),
                  "one_prime": min(p for p in (2, 3, 5, 7, 11, 13) if g % p == 0)}, positive=True,
                 params={"values": vals}, steps=gcd_steps(vals, g))


@family(2, 2)
def gcd_lcm_product(rng, v):
    a, b, g = _pair(rng, 2, 9, (2, 8))
    l = lcm(a, b)
    if v == 0:
        return Draft(f"a ve b pozitif tam sayılardır.[br]EBOB(a, b) = {g}, EKOK(a, b) = {l} ve a = {a}[br]olduğuna göre, "
                     f"b kaçtır?", b, {"lcm_over_gcd": l // g, "product_over_a": g * l // a + a, "lcm_minus_a": l - a,
                                       "gcd_times_a": g * a}, positive=True, params={"g": g, "l": l, "a": a},
                     steps=[f"EBOB · EKOK = a · b olduğundan {g} · {l} = {a} · b.", f"b = {num(g * l)} : {a} = {b}."])
    return Draft(f"İki pozitif tam sayının çarpımı {ek(a * b, 'dir')}. Bu sayıların en büyük ortak böleni "
                 f"{ek(g, 'dir')}.[br]Buna göre en küçük ortak katları kaçtır?", l,
                 {"product_times_gcd": a * b * g, "product_itself": a * b, "divided_twice": a * b // (g * g),
                  "gcd_squared": g * g}, positive=True, params={"product": a * b, "g": g},
                 steps=[f"İki sayının çarpımı EBOB · EKOK'a eşittir: {num(a * b)} = {g} · EKOK.", f"EKOK = {num(a * b)} : {g} = {l}."])


@family(1, 2)
def gcd_of_forms(rng, v):
    e = [rng.randint(1, 4) for _ in range(4)]
    a = 2 ** e[0] * 3 ** e[1] * 5
    b = 2 ** e[2] * 3 ** e[3] * 7
    g = gcd(a, b)
    if v == 0:
        return Draft(f"A = 2{'⁰¹²³⁴'[e[0]]} · 3{'⁰¹²³⁴'[e[1]]} · 5 ve B = 2{'⁰¹²³⁴'[e[2]]} · 3{'⁰¹²³⁴'[e[3]]} · 7 "
                     f"olduğuna göre, EBOB(A, B) kaçtır?", g,
                     {"larger_powers": 2 ** max(e[0], e[2]) * 3 ** max(e[1], e[3]), "all_primes": g * 35,
                      "first_number_powers": 2 ** e[0] * 3 ** e[1], "exponents_added": 2 ** (e[0] + e[2]) * 3 ** (e[1] + e[3])},
                     positive=True, params={"a": a, "b": b, "ask": "gcd"},
                     steps=["EBOB'da yalnız ortak asal çarpanlar en küçük üsleriyle alınır; 5 ve 7 ortak değildir.",
                            f"EBOB = {factor_text({2: min(e[0], e[2]), 3: min(e[1], e[3])})} = {g}."])
    count = len([d for d in range(1, g + 1) if g % d == 0])
    return Draft(f"A = 2{'⁰¹²³⁴'[e[0]]} · 3{'⁰¹²³⁴'[e[1]]} · 5 ve B = 2{'⁰¹²³⁴'[e[2]]} · 3{'⁰¹²³⁴'[e[3]]} · 7 "
                 f"sayılarının ortak pozitif bölenlerinin sayısı kaçtır?", count,
                 {"exponents_added": min(e[0], e[2]) + min(e[1], e[3]), "one_forgotten": count - 1,
                  "larger_powers": (max(e[0], e[2]) + 1) * (max(e[1], e[3]) + 1), "gcd_itself": g}, positive=True,
                 params={"a": a, "b": b, "ask": "common"},
                 steps=["Ortak bölenler EBOB(A, B)'nin bölenleridir.",
                        f"EBOB = {factor_text({2: min(e[0], e[2]), 3: min(e[1], e[3])})} = {g}.",
                        f"Bölen sayısı: ({min(e[0], e[2])} + 1) · ({min(e[1], e[3])} + 1) = {count}."])


@family(2, 2)
def gcd_with_remainders(rng, v):
    g = rng.randint(6, 25)
    r1, r2 = rng.randint(1, g - 1), rng.randint(1, g - 1)
    a, b = g * rng.randint(3, 12) + r1, g * rng.randint(3, 12) + r2
    if gcd(a - r1, b - r2) != g:
        return gcd_with_remainders(rng, v)
    if v == 0:
        return Draft(f"{a} ve {b} sayılarını böldüğünde sırasıyla {r1} ve {r2} kalanlarını veren en büyük doğal sayı "
                     f"kaçtır?", g, {"remainders_ignored": gcd(a, b), "remainders_added": gcd(a + r1, b + r2),
                                     "difference": abs((a - r1) - (b - r2)), "half": g // 2 if g > 3 else g + 2},
                     positive=True, params={"a": a, "b": b, "r1": r1, "r2": r2},
                     steps=[f"Aranan sayı {a} {M} {r1} = {a - r1} ve {b} {M} {r2} = {b - r2} sayılarını tam böler.",
                            *gcd_steps([a - r1, b - r2], g)[:1],
                            f"Kalanlardan büyük olan en büyük ortak bölen: EBOB = {_product_of_powers(g)}."])
    a, b = a - r1, b - r2
    count = len([d for d in range(2, g + 1) if g % d == 0])
    return Draft(f"{a} ve {b} sayılarının ikisini de kalansız bölen, 1'den büyük kaç farklı doğal sayı vardır?", count,
                 {"one_counted": count + 1, "gcd_itself": g, "prime_only": len([p for p in range(2, g + 1) if g % p == 0
                                                                                and all(p % k for k in range(2, p))]),
                  "all_of_a": len([d for d in range(2, a + 1) if a % d == 0])}, positive=True,
                 params={"a": a, "b": b, "r1": 0, "r2": 0, "ask": "count"},
                 steps=[f"İki sayıyı da bölen sayılar EBOB'un bölenleridir: EBOB({a}, {b}) = {g}.",
                        f"{ek(g, 'in')} bölenleri {listed(d for d in range(1, g + 1) if g % d == 0)}; 1 dışındakilerin sayısı {count}."])


@family(2, 2)
def gcd_unknown(rng, v):
    if v == 0:
        g, m = rng.choice([(4, 24), (6, 36), (5, 40), (6, 24), (8, 48), (9, 54)])
        lo = rng.randint(10, 40)
        hi = lo + rng.randint(30, 60)
        found = [a for a in range(lo, hi + 1) if gcd(a, m) == g]
        if len(found) < 2:
            return gcd_unknown(rng, v)
        return Draft(f"EBOB(a, {m}) = {g} olduğuna göre, {lo} ile {hi} arasındaki (sınırlar dahil) kaç farklı a doğal "
                     f"sayısı vardır?", len(found),
                     {"multiples_of_gcd": len([a for a in range(lo, hi + 1) if a % g == 0]), "one_missed": len(found) - 1,
                      "divisors_of_m": len([a for a in range(lo, hi + 1) if m % a == 0]) or len(found) + 2,
                      "both_ends_dropped": len([a for a in range(lo + 1, hi) if gcd(a, m) == g]),
                      "range_over_gcd": (hi - lo) // g}, positive=True,
                     params={"g": g, "m": m, "lo": lo, "hi": hi},
                     steps=[f"EBOB(a, {m}) = {g} ise a = {g}k ve k ile {m // g} aralarında asaldır.",
                            f"Aralıktaki {ek(g, 'in')} katları: {listed(a for a in range(lo, hi + 1) if a % g == 0)}.",
                            f"Bunlardan uygun olanlar {listed(found)}; sayıları {len(found)}."])
    g = rng.randint(3, 12)
    s = g * rng.choice([7, 9, 11, 13])
    pairs = [(x, s - x) for x in range(g, s, g) if gcd(x, s - x) == g]
    best = max(x * y for x, y in pairs)
    return Draft(f"x ve y pozitif tam sayılardır.[br]EBOB(x, y) = {g} ve x + y = {s}[br]olduğuna göre, x · y çarpımının "
                 f"en büyük değeri kaçtır?", best,
                 {"equal_halves": (s // 2) ** 2, "smallest": min(x * y for x, y in pairs), "sum_times_gcd": s * g,
                  "gcd_squared": g * g * ((s // g) // 2) * ((s // g) // 2)}, positive=True, params={"g": g, "s": s},
                 steps=[f"x = {g}p, y = {g}q (p ile q aralarında asal) ise p + q = {s} : {g} = {s // g}.",
                        "Toplamı sabit iki sayının çarpımı, sayılar birbirine yakınken büyüktür: "
                        f"p = {max(pairs, key=lambda t: t[0] * t[1])[0] // g}, q = {max(pairs, key=lambda t: t[0] * t[1])[1] // g}.",
                        f"x · y = {max(pairs, key=lambda t: t[0] * t[1])[0]} · {max(pairs, key=lambda t: t[0] * t[1])[1]} = {num(best)}."])


@family(3, 2)
def cut_into_squares(rng, v):
    a, b, g = _pair(rng, 2, 7, (3, 15))
    if v == 0:
        return Draft(f"Kenar uzunlukları {a} cm ve {b} cm olan dikdörtgen biçimindeki bir karton, hiç artmayacak biçimde "
                     f"en büyük ve eş karelere ayrılacaktır.[br]Kaç kare elde edilir?", a * b // (g * g),
                     {"side_given": g, "divided_once": a * b // g, "sides_added": (a + b) // g,
                      "one_side_only": max(a, b) // g,
                      "perimeter_over_side": 2 * (a + b) // g}, positive=True, params={"a": a, "b": b, "ask": "count"},
                     steps=[f"Karenin kenarı EBOB({a}, {b}) = {g} cm olur.",
                            f"Kare sayısı: ({a} : {g}) · ({b} : {g}) = {a // g} · {b // g} = {a * b // (g * g)}."])
    return Draft(f"Kenar uzunlukları {a} cm ve {b} cm olan dikdörtgen biçimindeki bir bahçe, hiç artmayacak biçimde eş "
                 f"ve olabildiğince büyük kare parsellere ayrılacaktır.[br]Bir parselin çevresi kaç cm olur?", 4 * g,
                 {"side_only": g, "area_of_parcel": g * g, "two_sides": 2 * g, "lcm_side": 4 * lcm(a, b)}, positive=True,
                 params={"a": a, "b": b, "ask": "perimeter"},
                 steps=[f"Parselin kenarı iki kenarı da tam bölen en büyük sayıdır: EBOB({a}, {b}) = {g} cm.",
                        f"Bir parselin çevresi 4 · {g} = {4 * g}."])


@family(3, 2)
def oil_bottles(rng, v):
    g = rng.choice([3, 4, 5, 6, 8, 10, 12])
    ks = rng.sample([2, 3, 5, 7, 9, 11], 3)
    vals = [g * k for k in ks]
    if v == 0:
        return Draft(f"Bir markette {vals[0]} litre zeytinyağı, {vals[1]} litre ayçiçek yağı ve {vals[2]} litre mısır yağı "
                     f"vardır. Yağlar karıştırılmadan ve hiç artmadan eş ve olabildiğince büyük şişelere dolduruluyor.[br]"
                     f"En az kaç şişe gerekir?", sum(ks),
                     {"bottle_size": g, "product_of_counts": ks[0] * ks[1], "total_litres": sum(vals),
                      "one_bottle_type": max(ks)}, positive=True, params={"values": vals, "ask": "bottles"},
                     steps=[f"Şişe sayısının en az olması için şişe en büyük olmalıdır: EBOB({_named(vals)}) = {g} litre.",
                            f"Şişe sayısı: {' + '.join(f'{x} : {g}' for x in vals)} = {' + '.join(map(str, ks))} = {sum(ks)}."])
    return Draft(f"{vals[0]}, {vals[1]} ve {vals[2]} litrelik üç bidondaki su, karıştırılmadan ve hiç artmadan eş "
                 f"şişelere doldurulacaktır.[br]Bir şişe [b]en çok[/b] kaç litre olabilir?", g,
                 {"smallest_barrel": min(vals), "bottle_count": sum(ks), "lcm_used": lcm(*vals),
                  "first_two_only": gcd(vals[0], vals[1])}, positive=True, params={"values": vals, "ask": "size"},
                 steps=["Şişe hacmi üç miktarı da tam bölmelidir; en büyüğü EBOB'dur.", *gcd_steps(vals, g)])


@family(3, 2)
def trees_on_fence(rng, v):
    a, b, g = _pair(rng, 2, 7, (2, 10))
    if v == 0:
        return Draft(f"Kenar uzunlukları {a} m ve {b} m olan dikdörtgen biçimindeki bir bahçenin çevresine, köşelerde birer "
                     f"ağaç olmak üzere eşit aralıklarla ağaç dikilecektir.[br]En az kaç ağaç gerekir?", 2 * (a + b) // g,
                     {"one_extra": 2 * (a + b) // g + 1, "two_sides": (a + b) // g, "corners_added": 2 * (a + b) // g + 4,
                      "interval_given": g}, positive=True, params={"a": a, "b": b, "ask": "trees"},
                     steps=[f"Köşelerde ağaç olduğundan aralık hem {a} hem {b} sayısını bölmelidir; ağaç en az olsun diye aralık EBOB({a}, {b}) = {g} m alınır.",
                            f"Çevre 2 · ({a} + {b}) = {2 * (a + b)} m; kapalı bir çizgide ağaç sayısı çevre : aralık = {2 * (a + b)} : {g} = {2 * (a + b) // g}."])
    return Draft(f"Kenar uzunlukları {a} m ve {b} m olan dikdörtgen biçimindeki bir parkın çevresine, köşelerde birer "
                 f"bank olmak üzere eşit aralıklarla bank konulacaktır.[br]Bankların sayısı en az olduğunda iki bank "
                 f"arası kaç metre olur?", g,
                 {"bank_count": 2 * (a + b) // g, "half_interval": g // 2 if g % 2 == 0 else g + 1,
                  "lcm_used": lcm(a, b), "difference": abs(a - b)}, positive=True, params={"a": a, "b": b, "ask": "gap"},
                 steps=[f"Köşelerde bank olduğundan aralık hem {a} hem {b} sayısını bölmelidir.",
                        f"Bank sayısının en az olması için aralık en büyük seçilir: EBOB({a}, {b}) = {g}."])


# 3.2 En Küçük Ortak Kat ----------------------------------------------------------

@family(1, 2)
def lcm_numbers(rng, v):
    if v == 0:
        a, b, g = _pair(rng, 2, 9, (2, 6))
        return Draft(f"{a} ile {ek(b, 'in')} en küçük ortak katı kaçtır?", lcm(a, b),
                     {"product": a * b, "gcd_instead": g, "sum": a + b, "larger_doubled": 2 * max(a, b)},
                     positive=True, params={"values": [a, b]}, steps=lcm_steps([a, b], lcm(a, b)))
    vals = sorted(rng.sample([4, 6, 8, 9, 10, 12, 14, 15, 18, 20], 3))
    return Draft(f"{vals[0]}, {vals[1]} ve {vals[2]} sayılarının en küçük ortak katı kaçtır?", lcm(*vals),
                 {"product": vals[0] * vals[1] * vals[2], "first_pair": lcm(vals[0], vals[1]), "gcd_instead": gcd3(*vals),
                  "largest_times_two": 2 * vals[2]}, positive=True, params={"values": vals},
                 steps=lcm_steps(vals, lcm(*vals)))


def _missing_power(a, l):
    """The prime power of l that a lacks (l is a times one prime)."""
    fa, fl = factorize(a), factorize(l)
    return factor_text({p: e for p, e in fl.items() if fa.get(p, 0) < e})


@family(2, 2)
def lcm_partner(rng, v):
    if v == 0:
        a = rng.choice([12, 18, 20, 24, 28, 30])
        l = a * rng.choice([2, 3, 5, 7])
        found = [x for x in range(1, l + 1) if lcm(a, x) == l]
        return Draft(f"EKOK({a}, x) = {l} olduğuna göre, x'in alabileceği kaç farklı doğal sayı değeri vardır?",
                     len(found), {"divisors_of_lcm": len([d for d in range(1, l + 1) if l % d == 0]),
                                  "one_value": 1, "divisors_of_a": len([d for d in range(1, a + 1) if a % d == 0]),
                                  "one_missed": len(found) - 1}, positive=True, params={"a": a, "l": l},
                     steps=[_factored([a, l]),
                            f"x, {ek(l, 'in')} bir böleni olmalı ve {ek(a, 'de')} eksik kalan {_missing_power(a, l)} çarpanını içermelidir.",
                            f"Uygun x değerleri {listed(found)}; sayıları {len(found)}."])
    a, b, g = _pair(rng, 2, 9, (2, 6))
    l = lcm(a, b)
    return Draft(f"EKOK(a, b) = {l}, EBOB(a, b) = {g} ve a = {a} olduğuna göre, a + b toplamı kaçtır?", a + b,
                 {"lcm_plus_gcd": l + g, "b_only": b, "lcm_over_a": a + l // a, "product": a * b}, positive=True,
                 params={"g": g, "l": l, "a": a},
                 steps=[f"EBOB · EKOK = a · b olduğundan {g} · {l} = {a} · b, b = {g * l} : {a} = {b}.",
                        f"a + b = {a} + {b} = {a + b}."])


@family(2, 2)
def lcm_remainder(rng, v):
    vals = sorted(rng.sample([3, 4, 5, 6, 8, 9, 10, 12], 3))
    l = lcm(*vals)
    if v == 0:
        r = rng.randint(1, min(vals) - 1)
        return Draft(f"{vals[0]}, {vals[1]} ve {ek(vals[2], 'e')} bölündüğünde her birinden {r} kalanını veren, {ek(r, 'den')} "
                     f"büyük en küçük doğal sayı kaçtır?", l + r,
                     {"remainder_subtracted": l - r, "lcm_only": l, "product_plus_r": vals[0] * vals[1] * vals[2] + r,
                      "two_lcm": 2 * l + r}, positive=True, params={"values": vals, "r": r, "form": "same"},
                     steps=[f"Sayıdan {r} çıkarılınca {_named(vals)} sayılarının üçüne de tam bölünür, yani ortak kat olur.",
                            f"EKOK({_named(vals)}) = {l}; {ek(r, 'den')} büyük en küçük sayı {l} + {r} = {l + r}."])
    return Draft(f"{vals[0]}, {vals[1]} ve {ek(vals[2], 'e')} bölündüğünde sırasıyla {vals[0] - 1}, {vals[1] - 1} ve "
                 f"{vals[2] - 1} kalanlarını veren en küçük doğal sayı kaçtır?", l - 1,
                 {"remainder_added": l + 1, "lcm_only": l, "product_minus_one": vals[0] * vals[1] * vals[2] - 1,
                  "sum_of_remainders": sum(vals) - 3}, positive=True, params={"values": vals, "form": "one_less"},
                 steps=["Her kalan bölenden 1 eksiktir; sayıya 1 eklenince üç sayıya da tam bölünür.",
                        f"EKOK({_named(vals)}) = {l}; en küçük sayı {l} {M} 1 = {l - 1}."])


@family(1, 2)
def common_multiples(rng, v):
    a, b, g = _pair(rng, 2, 7, (2, 5))
    l = lcm(a, b)
    if v == 0:
        count = len([n for n in range(100, 1000) if n % l == 0])
        return Draft(f"{a} ve {ek(b, 'in')} ortak katı olan kaç tane üç basamaklı doğal sayı vardır?", count,
                     {"product_used": len([n for n in range(100, 1000) if n % (a * b) == 0]), "one_more": count + 1,
                      "first_only": len([n for n in range(100, 1000) if n % a == 0]), "up_to_999": 999 // l}, positive=True,
                     params={"a": a, "b": b, "ask": "count"},
                     steps=[f"Ortak katlar EKOK({a}, {b}) = {ek(l, 'in')} katlarıdır.",
                            f"Üç basamaklı ilk kat {next(n for n in range(100, 1000) if n % l == 0)}, son kat {next(n for n in range(999, 99, -1) if n % l == 0)}.",
                            f"Sayıları ({next(n for n in range(999, 99, -1) if n % l == 0)} {M} {next(n for n in range(100, 1000) if n % l == 0)}) : {l} + 1 = {count}."])
    first = next(n for n in range(1000, 10000) if n % l == 0)
    return Draft(f"{a} ve {ek(b, 'in')} ortak katı olan en küçük dört basamaklı doğal sayı kaçtır?", first,
                 {"three_digit": next(n for n in range(999, 0, -1) if n % l == 0), "thousand_plus_lcm": 1000 + l,
                  "product_used": next(n for n in range(1000, 100000) if n % (a * b) == 0),
                  "next_one": first + l}, positive=True, params={"a": a, "b": b, "ask": "first"},
                 steps=[f"Ortak katlar EKOK({a}, {b}) = {ek(l, 'in')} katlarıdır.",
                        f"1000 : {l} = {1000 // l}, kalan {1000 % l}; en küçük dört basamaklı kat {l} · {first // l} = {num(first)}."
                        if 1000 % l else f"1000, {ek(l, 'in')} katıdır: {num(first)}."])


@family(3, 2)
def bells(rng, v):
    vals = sorted(rng.sample([4, 6, 8, 9, 10, 12, 15, 18, 20], 3))
    start = rng.randint(8, 11) * 60
    l = lcm(*vals)
    if v == 0:
        return Draft(f"Üç ayrı zil sırasıyla {vals[0]}, {vals[1]} ve {vals[2]} dakikada bir çalmaktadır. Üçü birlikte saat "
                     f"{clock_ek(start, 'de')} çaldıktan sonra ilk kez hangi saatte yine birlikte çalar?",
                     clock(start + l), {"product_used": clock(start + vals[0] * vals[1] * vals[2] % 600),
                                        "first_pair": clock(start + lcm(vals[0], vals[1])),
                                        "sum_used": clock(start + sum(vals)), "hour_slip": clock(start + l + 60)},
                     fmt=str, params={"values": vals, "start": start},
                     steps=[f"Ziller EKOK({_named(vals)}) = {l} dakikada bir birlikte çalar.",
                            f"{clock(start)} + {l} dakika = {clock(start + l)}."])
    hours = rng.randint(2, 4)
    count = hours * 60 // l + 1
    return Draft(f"Bir limanda iki fener biri {vals[0]}, diğeri {vals[1]} dakikada bir yanıp sönmektedir. İkisi birlikte "
                 f"yandıktan sonraki {hours} saat içinde (başlangıç ve bitiş anları dahil) kaç kez birlikte yanarlar?",
                 hours * 60 // lcm(vals[0], vals[1]) + 1,
                 {"start_left_out": hours * 60 // lcm(vals[0], vals[1]), "product_used": hours * 60 // (vals[0] * vals[1]) + 1,
                  "gcd_used": hours * 60 // gcd(vals[0], vals[1]) + 1, "one_hour": 60 // lcm(vals[0], vals[1]) + 1},
                 positive=True, params={"values": vals[:2], "minutes": hours * 60},
                 steps=[f"Fenerler EKOK({vals[0]}, {vals[1]}) = {lcm(vals[0], vals[1])} dakikada bir birlikte yanar.",
                        f"{hours} saat = {hours * 60} dakika; {hours * 60} : {lcm(vals[0], vals[1])} = {hours * 60 // lcm(vals[0], vals[1])}"
                        + (" (kalan atılır)." if hours * 60 % lcm(vals[0], vals[1]) else "."),
                        f"Başlangıç da sayılınca {hours * 60 // lcm(vals[0], vals[1])} + 1 = {hours * 60 // lcm(vals[0], vals[1]) + 1}."])


@family(3, 2)
def buses(rng, v):
    a, b = rng.sample([12, 15, 18, 20, 24, 30, 40, 45], 2)
    l = lcm(a, b)
    start = 7 * 60 + rng.choice([0, 15, 30])
    if v == 0:
        return Draft(f"Bir duraktan A hattının otobüsleri {a} dakikada bir, B hattının otobüsleri {b} dakikada bir "
                     f"kalkmaktadır. İki hattın otobüsü saat {clock_ek(start, 'de')} birlikte kalkmıştır.[br]Bir sonraki birlikte "
                     f"kalkış saat kaçtadır?", clock(start + l),
                     {"product_used": clock(start + a * b), "gcd_used": clock(start + gcd(a, b)),
                      "sum_used": clock(start + a + b), "two_lcm": clock(start + 2 * l)}, fmt=str,
                     params={"a": a, "b": b, "start": start},
                     steps=[f"İki hat EKOK({a}, {b}) = {l} dakikada bir birlikte kalkar.", f"{clock(start)} + {l} dakika = {clock(start + l)}."])
    end = start + rng.randint(3, 6) * 60
    count = (end - start) // l + 1
    return Draft(f"A hattının otobüsleri {a} dakikada bir, B hattının otobüsleri {b} dakikada bir kalkmaktadır. Sabah "
                 f"{clock_ek(start, 'de')} ikisi birlikte kalkmıştır.[br]Saat {clock_ek(end, 'e')} kadar (iki saat de dahil) kaç kez "
                 f"birlikte kalkarlar?", count,
                 {"start_left_out": count - 1, "product_used": (end - start) // (a * b) + 1,
                  "gcd_used": (end - start) // gcd(a, b) + 1, "first_line": (end - start) // a + 1}, positive=True,
                 params={"a": a, "b": b, "start": start, "end": end},
                 steps=[f"Birlikte kalkışlar EKOK({a}, {b}) = {l} dakikada birdir.",
                        f"{clock(start)} ile {clock(end)} arası {end - start} dakika; {end - start} : {l} = {(end - start) // l}"
                        + (" (kalan atılır)." if (end - start) % l else "."),
                        f"İlk kalkış da sayılınca {(end - start) // l} + 1 = {count}."])


@family(3, 2)
def class_size(rng, v):
    vals = sorted(rng.sample([3, 4, 5, 6, 8, 9], 3))
    l = lcm(*vals)
    lo = rng.randint(2, 5) * 20
    hi = lo + l + rng.randint(0, l // 2)
    cands = [n for n in range(lo, hi + 1) if all(n % k == 1 for k in vals)]
    if len(cands) != 1 or cands[0] == 1:
        return class_size(rng, v)
    words = [{3: "üç", 4: "dört", 5: "beş", 6: "altı", 8: "sekiz", 9: "dokuz"}[k] for k in vals]
    if v == 0:
        return Draft(f"Bir okuldaki öğrenciler {words[0]}, {words[1]} ve {words[2]} kişilik gruplara ayrıldığında her "
                     f"seferinde 1 öğrenci açıkta kalıyor. Öğrenci sayısı {lo} ile {hi} arasındadır.[br]Okulda kaç öğrenci "
                     f"vardır?", cands[0],
                     {"remainder_forgotten": cands[0] - 1, "remainder_subtracted": cands[0] - 2,
                      "product_plus_one": vals[0] * vals[1] * vals[2] + 1, "next_multiple": cands[0] + l},
                     positive=True, params={"values": vals, "lo": lo, "hi": hi, "ask": "count"},
                     steps=[f"Öğrenci sayısından 1 çıkarılınca {_named(vals)} sayılarının üçüne de tam bölünür.",
                            f"EKOK({_named(vals)}) = {l}; öğrenci sayısı {l}k + 1 biçimindedir.",
                            f"{lo} ile {hi} arasındaki tek uygun sayı {l} · {(cands[0] - 1) // l} + 1 = {cands[0]}."])
    return Draft(f"Bir öğretmen kalemleri {words[0]}, {words[1]} ve {words[2]} öğrenciye eşit paylaştırmak istediğinde her "
                 f"seferinde 1 kalem artıyor.[br]Kalem sayısı 1'den büyük olduğuna göre [b]en az[/b] kaç kalem vardır?", l + 1,
                 {"remainder_forgotten": l, "remainder_subtracted": l - 1, "product_plus_one": vals[0] * vals[1] * vals[2] + 1,
                  "sum_plus_one": sum(vals) + 1}, positive=True, params={"values": vals, "ask": "least"},
                 steps=[f"Kalem sayısından 1 çıkarılınca {_named(vals)} sayılarının üçüne de tam bölünür.",
                        f"EKOK({_named(vals)}) = {l}; 1'den büyük en küçük sayı {l} + 1 = {l + 1}."])


@family(2, 2)
def gears(rng, v):
    a, b = rng.sample([12, 15, 16, 18, 20, 24, 30, 36], 2)
    l = lcm(a, b)
    if v == 0:
        return Draft(f"Birbirine geçmiş iki dişli çarktan birinde {a}, diğerinde {b} diş vardır. Başlangıçta birbirine "
                     f"değen iki diş işaretleniyor.[br]İşaretli dişler yeniden ilk kez karşılaştığında {a} dişli çark "
                     f"kaç tur dönmüş olur?", l // a,
                     {"other_wheel": l // b, "teeth_passed": l, "gcd_used": b // gcd(a, b) + 1,
                      "product_over_sum": a * b // (a + b) or 2}, positive=True, params={"a": a, "b": b},
                     steps=[f"İşaretli dişler, geçen diş sayısı hem {a} hem {ek(b, 'in')} katı olduğunda karşılaşır: EKOK({a}, {b}) = {l}.",
                            f"{a} dişli çarkın tur sayısı: {l} : {a} = {l // a}."])
    c = rng.choice([2, 3, 4, 5, 6])
    a, b = rng.sample([2, 3, 4, 6, 8, 9], 2)
    side = lcm(a, b, c)
    return Draft(f"Boyutları {a} cm, {b} cm ve {c} cm olan tuğlalar aynı yönde dizilerek içi dolu bir küp yapılacaktır."
                 f"[br]En az kaç tuğla gerekir?", (side // a) * (side // b) * (side // c),
                 {"edge_given": side, "one_layer": (side // a) * (side // b), "volume_instead": side ** 3,
                  "edges_added": side // a + side // b + side // c}, positive=True, params={"dims": [a, b, c]},
                 steps=[f"Küpün kenarı üç boyutun ortak katıdır; en küçüğü EKOK({a}, {b}, {c}) = {side} cm.",
                        f"Tuğla sayısı: ({side} : {a}) · ({side} : {b}) · ({side} : {c}) = {side // a} · {side // b} · {side // c} = {num((side // a) * (side // b) * (side // c))}."])


# 3.3 EBOB ve EKOK Problemleri ----------------------------------------------------

@family(1, 2)
def gcd_and_lcm(rng, v):
    a, b, g = _pair(rng, 2, 9, (2, 9))
    l = lcm(a, b)
    if v == 0:
        return Draft(f"EBOB({a}, {b}) + EKOK({a}, {b}) toplamı kaçtır?", g + l,
                     {"product_instead": a * b + g, "lcm_twice": 2 * l, "gcd_as_smaller": min(a, b) + l,
                      "difference_taken": l - g}, positive=True, params={"a": a, "b": b, "op": "sum"},
                     steps=[_factored([a, b]), f"EBOB({a}, {b}) = {g}, EKOK({a}, {b}) = {l}.", f"{g} + {l} = {g + l}."])
    return Draft(f"EKOK({a}, {b}) : EBOB({a}, {b}) işleminin sonucu kaçtır?", l // g,
                 {"product_taken": l * g, "lcm_itself": l, "sum_over_gcd": (a + b) // g, "ratio_of_numbers": max(a, b) // min(a, b) + 1,
                  "gcd_squared": l // (g * g) if l % (g * g) == 0 else l // g + 1}, positive=True,
                 params={"a": a, "b": b, "op": "ratio"},
                 steps=[_factored([a, b]), f"EBOB({a}, {b}) = {g}, EKOK({a}, {b}) = {l}.", f"{l} : {g} = {l // g}."])


@family(2, 2)
def tiles_to_square(rng, v):
    a, b = rng.sample([4, 6, 8, 9, 10, 12, 15, 16, 18, 20], 2)
    side = lcm(a, b)
    if v == 0:
        return Draft(f"Kenarları {a} cm ve {b} cm olan dikdörtgen biçimindeki eş fayanslar aynı yönde yan yana dizilerek "
                     f"kare biçiminde bir pano yapılacaktır.[br]En az kaç fayans gerekir?", (side // a) * (side // b),
                     {"side_given": side, "product_used": a * b, "gcd_used": (a // gcd(a, b)) * (b // gcd(a, b)) // 2 or 3,
                      "one_row": side // a + side // b}, positive=True, params={"a": a, "b": b, "ask": "count"},
                     steps=[f"Karenin kenarı hem {a} hem {ek(b, 'in')} katı olmalıdır; en küçüğü EKOK({a}, {b}) = {side} cm.",
                            f"Fayans sayısı: ({side} : {a}) · ({side} : {b}) = {side // a} · {side // b} = {(side // a) * (side // b)}."])
    return Draft(f"Kenarları {a} cm ve {b} cm olan dikdörtgen biçimindeki eş kartlar aynı yönde yan yana konarak "
                 f"olabildiğince küçük bir kare oluşturuluyor.[br]Karenin bir kenarı kaç cm'dir?", side,
                 {"product": a * b, "gcd_used": gcd(a, b), "sum": a + b, "double_lcm": 2 * side}, positive=True,
                 params={"a": a, "b": b, "ask": "side"},
                 steps=[f"Karenin kenarı hem {a} hem {ek(b, 'in')} katı olmalıdır.", f"En küçük kare için kenar EKOK({a}, {b}) = {side}."])


@family(3, 2)
def box_to_cubes(rng, v):
    g = rng.choice([2, 3, 4, 5, 6])
    ks = rng.sample([1, 2, 3, 4, 5, 7], 3)
    dims = [g * k for k in ks]
    if v == 0:
        return Draft(f"Boyutları {dims[0]} cm, {dims[1]} cm ve {dims[2]} cm olan dikdörtgenler prizması biçimindeki bir "
                     f"kutu, hiç boşluk kalmayacak biçimde eş ve olabildiğince büyük küplerle doldurulacaktır.[br]En az kaç "
                     f"küp gerekir?", ks[0] * ks[1] * ks[2],
                     {"edge_given": g, "sum_of_counts": sum(ks), "volume_over_edge": dims[0] * dims[1] * dims[2] // g,
                      "one_face": ks[0] * ks[1]}, positive=True, params={"dims": dims, "ask": "count"},
                     steps=[f"Küpün kenarı üç boyutu da tam bölen en büyük sayıdır: EBOB({_named(dims)}) = {g} cm.",
                            f"Küp sayısı: {' · '.join(f'({d} : {g})' for d in dims)} = {' · '.join(map(str, ks))} = {ks[0] * ks[1] * ks[2]}."])
    return Draft(f"Boyutları {dims[0]} cm, {dims[1]} cm ve {dims[2]} cm olan bir tahta blok, hiç artmayacak biçimde eş ve "
                 f"olabildiğince büyük küplere kesilecektir.[br]Bir küpün hacmi kaç cm³ olur?", g ** 3,
                 {"edge_only": g, "face_area": g * g, "smallest_edge_cubed": min(dims) ** 3, "cube_count": ks[0] * ks[1] * ks[2]},
                 positive=True, params={"dims": dims, "ask": "volume"},
                 steps=[f"Küpün kenarı üç boyutu da tam bölen en büyük sayıdır: EBOB({_named(dims)}) = {g} cm.",
                        f"Bir küpün hacmi {g}³ = {g ** 3}."])


@family(3, 2)
def triangle_field(rng, v):
    g = rng.choice([2, 3, 4, 5, 6, 8])
    ks = rng.sample([3, 4, 5, 6, 7], 3)
    sides = [g * k for k in ks]
    if v == 0:
        return Draft(f"Kenar uzunlukları {sides[0]} m, {sides[1]} m ve {sides[2]} m olan üçgen biçimindeki bir tarlanın "
                     f"kenarlarına, köşelerde birer direk olmak üzere eşit aralıklarla direk dikilecektir.[br]En az kaç direk "
                     f"gerekir?", sum(ks),
                     {"corners_added": sum(ks) + 3, "one_per_side_more": sum(ks) + 1, "gap_given": g,
                      "perimeter": sum(sides)}, positive=True, params={"sides": sides, "ask": "posts"},
                     steps=[f"Köşelerde direk olduğundan aralık üç kenarı da bölmelidir; direk en az olsun diye aralık EBOB({_named(sides)}) = {g} m.",
                            f"Çevre {sum(sides)} m; kapalı çizgide direk sayısı {sum(sides)} : {g} = {sum(ks)}."])
    cost = rng.choice([20, 25, 40, 50])
    return Draft(f"Kenarları {sides[0]} m, {sides[1]} m ve {sides[2]} m olan üçgen biçimindeki bir bahçenin kenarlarına, "
                 f"köşelerde birer fidan olmak üzere eşit aralıklarla ve en az sayıda fidan dikilecektir. Bir fidan {cost} "
                 f"TL'dir.[br]Fidanlar için kaç TL ödenir?", sum(ks) * cost,
                 {"corners_twice": (sum(ks) + 3) * cost, "gap_times_cost": g * cost, "one_extra": (sum(ks) + 1) * cost,
                  "perimeter_times_cost": sum(sides) * cost // g // 2}, positive=True,
                 params={"sides": sides, "cost": cost, "ask": "cost"},
                 steps=[f"Fidan en az olsun diye aralık EBOB({_named(sides)}) = {g} m alınır.",
                        f"Çevre {sum(sides)} m; fidan sayısı {sum(sides)} : {g} = {sum(ks)}.",
                        f"Ödenen: {sum(ks)} · {cost} = {num(sum(ks) * cost)}."])


@family(2, 2)
def gcd_lcm_pairs(rng, v):
    g = rng.choice([2, 3, 4, 5, 6])
    p, q = rng.choice([(2, 3), (3, 4), (2, 5), (3, 5), (4, 5), (5, 6), (2, 7)])
    l = g * p * q
    pairs = [(x, y) for x in range(1, l + 1) for y in range(x, l + 1) if gcd(x, y) == g and x * y // g == l]
    if v == 0:
        return Draft(f"a ve b pozitif tam sayılardır.[br]EBOB(a, b) = {g} ve EKOK(a, b) = {l}[br]olduğuna göre, a + b "
                     f"toplamı en az kaçtır?", min(x + y for x, y in pairs),
                     {"largest": max(x + y for x, y in pairs), "gcd_plus_lcm": g + l, "product_root": 2 * g * min(p, q),
                      "lcm_only": l, "ratio_parts_added": p + q, "ratio_itself": p * q}, positive=True, params={"g": g, "l": l, "ask": "min_sum"},
                     steps=[f"a = {g}x, b = {g}y (x ile y aralarında asal) ise EKOK = {g} · x · y = {l}, x · y = {p * q}.",
                            f"Uygun (a, b) ikilileri: {', '.join(f'({x}, {y})' for x, y in pairs)}.",
                            f"En küçük toplam {min(pairs, key=sum)[0]} + {min(pairs, key=sum)[1]} = {min(x + y for x, y in pairs)}."])
    return Draft(f"EBOB'u {g}, EKOK'u {l} olan kaç farklı (a, b) doğal sayı ikilisi vardır? (a ≤ b)", len(pairs),
                 {"ordered_pairs": 2 * len(pairs), "one_missed": len(pairs) - 1, "one_pair": 1 if len(pairs) != 1 else 3,
                  "divisors_of_ratio": len([d for d in range(1, p * q + 1) if (p * q) % d == 0]),
                  "gcd_itself": g, "ratio_itself": p * q}, positive=True,
                 params={"g": g, "l": l, "ask": "pairs"},
                 steps=[f"a = {g}x, b = {g}y (x ile y aralarında asal) ise EKOK = {g} · x · y = {l}, x · y = {p * q}.",
                        f"Uygun ikililer (a ≤ b): {', '.join(f'({x}, {y})' for x, y in pairs)}; sayıları {len(pairs)}."])


@family(3, 2)
def ribbons(rng, v):
    g = rng.choice([5, 6, 8, 10, 12, 15])
    ks = rng.sample([3, 4, 5, 7, 8, 9], 3)
    lengths = [g * k for k in ks]
    if v == 0:
        return Draft(f"Uzunlukları {lengths[0]} cm, {lengths[1]} cm ve {lengths[2]} cm olan üç kurdele, hiç artmayacak "
                     f"biçimde eşit uzunlukta ve olabildiğince uzun parçalara kesilecektir.[br]Toplam kaç parça elde edilir?",
                     sum(ks), {"piece_length": g, "cuts_only": sum(ks) - 3, "one_ribbon": max(ks),
                               "total_length": sum(lengths) // 10}, positive=True, params={"lengths": lengths, "ask": "pieces"},
                     steps=[f"Parça uzunluğu üç kurdeleyi de tam bölen en büyük sayıdır: EBOB({_named(lengths)}) = {g} cm.",
                            f"Parça sayısı: {' + '.join(f'{x} : {g}' for x in lengths)} = {' + '.join(map(str, ks))} = {sum(ks)}."])
    return Draft(f"Bir terzi {lengths[0]} cm, {lengths[1]} cm ve {lengths[2]} cm uzunluğundaki üç kumaş şeridini hiç "
                 f"artmayacak biçimde eşit ve olabildiğince uzun parçalara kesecektir.[br]Terzi toplam kaç kesim yapar?",
                 sum(ks) - 3, {"pieces_instead": sum(ks), "one_cut_per_ribbon_extra": sum(ks) - 2,
                               "piece_length": g, "one_ribbon": max(ks) - 1}, positive=True,
                 params={"lengths": lengths, "ask": "cuts"},
                 steps=[f"Parça uzunluğu EBOB({_named(lengths)}) = {g} cm olur.",
                        f"Parça sayısı: {' + '.join(f'{x} : {g}' for x in lengths)} = {' + '.join(map(str, ks))} = {sum(ks)}.",
                        f"Her şerit k parçaya k {M} 1 kesimle ayrılır: {sum(ks)} {M} 3 = {sum(ks) - 3}."])


@family(3, 2)
def runners(rng, v):
    a, b = rng.sample([4, 5, 6, 8, 9, 10, 12], 2)
    l = lcm(a, b)
    names = rng.sample(PEOPLE, 2)
    if v == 0:
        return Draft(f"Dairesel bir pistte {names[0][0]} bir turu {a} dakikada, {names[1][0]} {b} dakikada koşuyor. İkisi "
                     f"başlangıç çizgisinden aynı anda ve aynı yönde koşmaya başlıyor.[br]İlk kez kaç dakika sonra başlangıç "
                     f"çizgisinde yeniden birlikte olurlar?", l,
                     {"product": a * b, "gcd_used": gcd(a, b), "sum": a + b, "difference": abs(a - b) or a, "second_meeting": 2 * l},
                     positive=True, params={"a": a, "b": b, "ask": "time"},
                     steps=[f"{names[0][0]} başlangıç çizgisinden {a} dakikanın, {names[1][0]} {b} dakikanın katlarında geçer.",
                            f"İlk birlikte oldukları an ortak katların en küçüğüdür: EKOK({a}, {b}) = {l}."])
    fast = min(a, b)
    return Draft(f"Dairesel bir pistte {names[0][0]} bir turu {a} dakikada, {names[1][0]} {b} dakikada koşuyor. Aynı anda "
                 f"başlangıç çizgisinden çıkıyorlar.[br]Başlangıç çizgisinde ilk kez birlikte olduklarında iki koşucunun "
                 f"tamamladığı turların toplamı kaçtır?", l // a + l // b,
                 {"faster_only": l // fast, "minutes": l, "product_laps": (a * b) // a + (a * b) // b,
                  "one_lap_each": 2}, positive=True, params={"a": a, "b": b, "ask": "laps"},
                 steps=[f"İlk kez EKOK({a}, {b}) = {l} dakika sonra birlikte olurlar.",
                        f"{names[0][0]} {l} : {a} = {l // a} tur, {names[1][0]} {l} : {b} = {l // b} tur atar.",
                        f"Toplam {l // a} + {l // b} = {l // a + l // b}."])


@family(3, 2)
def medicine(rng, v):
    a, b = rng.sample([4, 6, 8, 12], 2)
    l = lcm(a, b)
    start = rng.choice([6, 7, 8, 9])
    if v == 0:
        return Draft(f"Bir hasta bir ilacı {a} saatte bir, başka bir ilacı {b} saatte bir kullanmaktadır. İki ilacı "
                     f"pazartesi saat {clock_ek(start * 60, 'de')} birlikte almıştır.[br]İki ilacı bir sonraki birlikte alışı saat kaçta "
                     f"olur?", f"{(start + l) % 24:02d}.00",
                     {"product_used": f"{(start + a * b) % 24:02d}.00", "gcd_used": f"{(start + gcd(a, b)) % 24:02d}.00",
                      "sum_used": f"{(start + a + b) % 24:02d}.00", "twelve_hour": f"{(start + l) % 12:02d}.00",
                      "longer_interval_only": f"{(start + max(a, b)) % 24:02d}.00",
                      "second_meeting": f"{(start + 2 * l) % 24:02d}.00"},
                     fmt=str, params={"a": a, "b": b, "start": start},
                     steps=[f"İki ilaç EKOK({a}, {b}) = {l} saatte bir birlikte alınır.",
                            f"{start:02d}.00 + {l} saat: {'ertesi gün ' if start + l >= 24 else ''}saat {(start + l) % 24:02d}.00."])
    days = rng.randint(2, 4)
    return Draft(f"Bir hasta bir ilacı {a} saatte bir, başka bir ilacı {b} saatte bir alıyor. İki ilacı birlikte aldığı "
                 f"andan başlayarak {days} gün ({days * 24} saat) boyunca, başlangıç ve bitiş anları dahil, iki ilacı kaç kez birlikte "
                 f"alır?", days * 24 // l + 1,
                 {"start_left_out": days * 24 // l, "product_used": days * 24 // (a * b) + 1,
                  "gcd_used": days * 24 // gcd(a, b) + 1, "first_medicine": days * 24 // a + 1}, positive=True,
                 params={"a": a, "b": b, "hours": days * 24},
                 steps=[f"İki ilaç EKOK({a}, {b}) = {l} saatte bir birlikte alınır.",
                        f"{days * 24} : {l} = {days * 24 // l}" + (" (kalan atılır)." if days * 24 % l else "."),
                        f"Başlangıç da sayılınca {days * 24 // l} + 1 = {days * 24 // l + 1}."])



# Statement items ---------------------------------------------------------------

GCD_CONDITIONS = [("EBOB(a, b) = 6", "gcd(a, b) == 6"), ("EBOB(a, b) = 4", "gcd(a, b) == 4"),
                  ("EBOB(a, b) = 5 ve a < b", "gcd(a, b) == 5 and a < b"), ("EKOK(a, b) = 36", "lcm(a, b) == 36")]
GCD_STATEMENTS = [("a ve b çift sayılardır.", "a % 2 == 0 and b % 2 == 0"), ("a · b, 36 ile tam bölünür.", "a * b % 36 == 0"),
                  ("a + b, 12 ile tam bölünür.", "(a + b) % 12 == 0"), ("a · b, 25 ile tam bölünür.", "a * b % 25 == 0"),
                  ("a, 3 ile tam bölünür.", "a % 3 == 0"), ("b − a, 5 ile tam bölünür.", "(b - a) % 5 == 0"),
                  ("a ile b aralarında asaldır.", "gcd(a, b) == 1"), ("a · b, 16 ile tam bölünür.", "a * b % 16 == 0"),
                  ("a en çok 36'dır.", "a <= 36"), ("a · b tek sayıdır.", "a * b % 2 == 1")]


# Under EBOB(a, b) = g the statements turn on the cofactors a/g and b/g modulo the
# statements' divisors (up to 36): a and b up to 600 give cofactors past every such
# pattern (a · b, 25 ile under EBOB 6 needs a = 150).
GCD_RANGES = {"a": list(range(1, 601)), "b": list(range(1, 601))}


def gcd_reason(condition):
    """Why a statement about a and b holds or fails: a = g·x and b = g·y under
    EBOB(a, b) = g; a and b divide 36 under EKOK(a, b) = 36. A verdict that rests on
    the bounded values the statements are judged over gets no reason here."""
    g = int(condition.split("== ")[1].split()[0]) if condition.startswith("gcd") else None

    def why(expression, verdict):
        if verdict == "sometimes":
            return None
        if g is None:
            return {"a * b % 36 == 0": "a · b = EBOB · EKOK = EBOB · 36 olduğundan 36'ya bölünür",
                    "a * b % 25 == 0": "a ile b, 36'nın bölenleridir; 5 çarpanları yoktur",
                    "a <= 36": "a, EKOK'un bir bölenidir; 36'dan büyük olamaz",
                    "a * b % 2 == 1": "EKOK çift olduğundan a ile b'den en az biri çifttir; a · b çifttir"}.get(expression)
        split = f"a = {g}x ve b = {g}y yazılır"
        return {"a % 2 == 0 and b % 2 == 0": f"{split}; {g} çift olduğundan ikisi de çifttir" if g % 2 == 0 else
                f"ikisi de çift olsaydı EBOB da çift olurdu; EBOB {ek(g, 'dir')}",
                "a * b % 36 == 0": f"{split}; a · b = {g * g}xy" if g * g % 36 == 0 else None,
                "a * b % 16 == 0": f"{split}; a · b = {g * g}xy" if g * g % 16 == 0 else None,
                "a * b % 25 == 0": f"{split}; a · b = {g * g}xy" if g * g % 25 == 0 else None,
                "a % 3 == 0": f"a = {g}x ve {g}, 3'ün katıdır" if g % 3 == 0 else None,
                "(b - a) % 5 == 0": f"{split}; b − a = {g} · (y − x)" if g % 5 == 0 else None,
                "gcd(a, b) == 1": f"ortak bölenleri arasında {g} vardır; EBOB 1 değil {ek(g, 'dir')}",
                "a * b % 2 == 1": f"a ile b, {ek(g, 'in')} katı olduğundan çifttir; a · b de çifttir" if g % 2 == 0 else None,
                }.get(expression)
    return why


@family(2, 2)
def gcd_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(GCD_CONDITIONS)
        draft = statement_draft(rng, f"a ve b pozitif tam sayılar olmak üzere,[br]{shown}[br]olduğuna göre,", condition,
                            GCD_RANGES, GCD_STATEMENTS, "sure" if v == 0 else "false", reason=gcd_reason(condition))
    return draft


UNIT = {
    "no": 3,
    "name": "EBOB ve EKOK",
    "topics": [
        ("En Büyük Ortak Bölen", [gcd_statements, gcd_numbers, gcd_lcm_product, gcd_of_forms, gcd_with_remainders, gcd_unknown,
                                  cut_into_squares, oil_bottles, trees_on_fence]),
        ("En Küçük Ortak Kat", [lcm_numbers, lcm_partner, lcm_remainder, common_multiples, bells, buses, class_size,
                                gears]),
        ("EBOB ve EKOK Problemleri", [gcd_and_lcm, tiles_to_square, box_to_cubes, triangle_field, gcd_lcm_pairs, ribbons, runners,
                                      medicine]),
    ],
}
