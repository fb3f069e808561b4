"""Unit 9: Kümeler, Sayma ve Olasılık."""
from fractions import Fraction as F
from math import comb, factorial, gcd, perm
import re

import figures
from families import family
from kit import paren, signed, term
from model import Draft
from turkish import MINUS, PEOPLE, dec, deg, ek, num, percent, sup

M = MINUS
DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


def set_text(values):
    return "{" + ", ".join(num(v) for v in sorted(values)) + "}" if values else "∅"


def _chance(n, d):
    """A probability n/d as a step writes it, reduced when it reduces: "6/36 = 1/6"."""
    return f"{n}/{d}" + (f" = {num(F(n, d))}" if gcd(n, d) > 1 else "")


def _joined(values):
    return " + ".join(num(v) for v in values)


# 9.1 Kümeler ---------------------------------------------------------------------

def _two_sets(rng):
    while True:
        a = set(rng.sample(range(1, 13), rng.randint(4, 7)))
        b = set(rng.sample(range(1, 13), rng.randint(4, 7)))
        if 1 <= len(a & b) <= 3 and len(a - b) >= 2 and len(b - a) >= 1:
            return a, b


@family(1, 2)
def set_operation(rng, v):
    a, b = _two_sets(rng)
    op, result = ("A ∩ B", a & b) if v == 0 else ("A − B", a - b)
    others = {"intersection": a & b, "difference": a - b, "reverse_difference": b - a, "union": a | b,
              "symmetric_difference": a ^ b}
    return Draft(f"A = {set_text(a)}[br]B = {set_text(b)}[br]olduğuna göre, {op} kümesi aşağıdakilerden hangisidir?",
                 set_text(result), {k: set_text(o) for k, o in others.items() if o != result}, fmt=str,
                 params={"a": sorted(a), "b": sorted(b), "op": v},
                 steps=["A ∩ B, iki kümede de bulunan elemanlardan oluşur." if v == 0 else
                        "A − B, A'da bulunup B'de bulunmayan elemanlardan oluşur.", f"{op} = {set_text(result)}."])


@family(1, 2)
def union_count(rng, v):
    sa, sb = rng.randint(6, 25), rng.randint(6, 25)
    both = rng.randint(1, min(sa, sb) - 1)
    if v == 0:
        return Draft(f"s(A) = {sa}, s(B) = {sb} ve s(A ∩ B) = {both}[br]olduğuna göre, s(A ∪ B) kaçtır?", sa + sb - both,
                     {"intersection_kept": sa + sb, "subtracted_twice": sa + sb - 2 * both, "added": sa + sb + both,
                      "only_a": sa - both}, positive=True, params={"sa": sa, "sb": sb, "both": both, "ask": "union"},
                     steps=["Ortak elemanlar iki kez sayılmasın: s(A ∪ B) = s(A) + s(B) − s(A ∩ B).",
                            f"s(A ∪ B) = {sa} + {sb} − {both} = {sa + sb - both}."])
    return Draft(f"s(A) = {sa}, s(B) = {sb} ve s(A ∩ B) = {both}[br]olduğuna göre, s(A − B) kaçtır?", sa - both,
                 {"b_minus_a": sb - both, "difference_of_sizes": abs(sa - sb), "union": sa + sb - both, "only_size": sa},
                 positive=True, params={"sa": sa, "sb": sb, "both": both, "ask": "difference"},
                 steps=["A − B, A'nın B ile ortak olmayan elemanlarıdır: s(A − B) = s(A) − s(A ∩ B).",
                        f"s(A − B) = {sa} − {both} = {sa - both}."])


@family(1, 2)
def subset_count(rng, v):
    n = rng.randint(3, 7)
    if v == 0:
        return Draft(f"{n} elemanlı bir kümenin alt küme sayısı kaçtır?", 2 ** n,
                     {"twice_n": 2 * n, "square": n * n, "proper_only": 2 ** n - 1, "one_more_element": 2 ** (n + 1)},
                     positive=True, params={"n": n, "ask": "all"},
                     steps=["Her eleman alt kümede ya bulunur ya bulunmaz: her biri için 2 seçenek vardır.",
                            f"Alt küme sayısı 2{sup(n)} = {2 ** n}."])
    k = rng.randint(2, n - 1)
    count = sum(comb(n, j) for j in range(k, n + 1))
    return Draft(f"{n} elemanlı bir kümenin [b]en az[/b] {k} elemanlı alt kümelerinin sayısı kaçtır?", count,
                 {"exactly_k": comb(n, k), "fewer_than_k": 2 ** n - count, "empty_counted": count + 1, "all_subsets": 2 ** n},
                 positive=True, params={"n": n, "k": k, "ask": "at_least"},
                 steps=[f"Bütün alt kümeler 2{sup(n)} = {2 ** n}; bunlardan {ek(k, 'den')} az elemanlı olanlar çıkarılır.",
                        f"{ek(k, 'den')} az elemanlılar: " + " + ".join(f"C({n}, {j})" for j in range(k)) + " = "
                        + _joined(comb(n, j) for j in range(k)) + f" = {2 ** n - count}.",
                        f"{2 ** n} − {2 ** n - count} = {count}."])


@family(2, 2)
def element_conditions(rng, v):
    n = rng.randint(5, 8)
    a, b = rng.sample(range(1, 10), 2)
    if v == 0:
        count = 2 ** (n - 1)
        return Draft(f"{n} elemanlı bir A kümesinin alt kümelerinden kaç tanesinde belirli bir a elemanı bulunur?", count,
                     {"all_subsets": 2 ** n, "minus_one": 2 ** n - 1, "n_choices": n, "without_one_less": 2 ** (n - 2)},
                     positive=True, params={"n": n, "must": 1, "not": 0},
                     steps=[f"a elemanı her seçilen alt kümede bulunacağından yalnız kalan {n - 1} eleman için seçim yapılır.",
                            f"2{sup(n - 1)} = {2 ** (n - 1)}."])
    count = 2 ** (n - 2)
    return Draft(f"{n} elemanlı bir A kümesinin alt kümelerinden kaç tanesinde a elemanı bulunur, b elemanı bulunmaz?",
                 count, {"only_a_rule": 2 ** (n - 1), "all_subsets": 2 ** n, "both_rules_added": 2 ** (n - 1) + 2 ** (n - 2),
                         "n_minus_two": n - 2}, positive=True, params={"n": n, "must": 1, "not": 1},
                 steps=[f"a kesin bulunacak, b kesin bulunmayacak; kalan {n - 2} eleman serbesttir.", f"2{sup(n - 2)} = {2 ** (n - 2)}."])


@family(3, 2)
def language_survey(rng, v):
    en, de = rng.randint(8, 25), rng.randint(6, 20)
    both = rng.randint(2, min(en, de) - 2)
    none = rng.randint(1, 9)
    total = en + de - both + none
    if not 24 <= total <= 36:
        return language_survey(rng, v)   # a class of 24 to 36 pupils
    if v == 0:
        return Draft(f"Bir sınıfta İngilizce bilen {en}, Almanca bilen {de} öğrenci vardır. Bu öğrencilerden {both} tanesi "
                     f"her iki dili de bilmektedir. Sınıfta bu iki dilden hiçbirini bilmeyen {none} öğrenci olduğuna göre, "
                     f"sınıf mevcudu kaçtır?", total,
                     {"both_not_removed": en + de + none, "none_forgotten": en + de - both, "german_forgotten": en + none,
                      "removed_twice": total - both}, positive=True,
                     params={"en": en, "de": de, "both": both, "none": none, "ask": "total"},
                     steps=[f"En az bir dil bilen {en} + {de} − {both} = {en + de - both} öğrenci (iki dili bilenler iki kez sayılmaz).",
                            f"Hiçbirini bilmeyenlerle sınıf mevcudu {en + de - both} + {none} = {total}."])
    return Draft(f"{total} kişilik bir sınıfta İngilizce bilen {en}, Almanca bilen {de} öğrenci vardır. Her iki dili de "
                 f"bilen {both} öğrenci olduğuna göre, yalnız bir dil bilen kaç öğrenci vardır?", en + de - 2 * both,
                 {"both_once": en + de - both, "sizes_added": en + de, "none_instead": none, "one_language_only": en - both},
                 positive=True, params={"en": en, "de": de, "both": both, "total": total, "ask": "exactly_one"},
                 steps=[f"Yalnız İngilizce bilen {en} − {both} = {en - both}, yalnız Almanca bilen {de} − {both} = {de - both}.",
                        f"Yalnız bir dil bilen {en - both} + {de - both} = {en + de - 2 * both}."])


@family(3, 2)
def club_members(rng, v):
    a, b, c = rng.randint(12, 30), rng.randint(12, 30), rng.randint(12, 30)
    ab, ac, bc = rng.randint(3, 8), rng.randint(3, 8), rng.randint(3, 8)
    abc = rng.randint(1, min(ab, ac, bc) - 1)
    union = a + b + c - ab - ac - bc + abc
    if v == 0:
        return Draft(f"Bir okulda satranç kulübüne {a}, müzik kulübüne {b}, spor kulübüne {c} öğrenci üyedir. Satranç ve müzik "
                     f"{ab}, satranç ve spor {ac}, müzik ve spor {bc} ortak üyeye sahiptir; üç kulübe birden üye olan {abc} "
                     f"öğrenci vardır.[br]En az bir kulübe üye kaç öğrenci vardır?", union,
                     {"triple_forgotten": union - abc, "pairs_kept": a + b + c, "triple_subtracted": union - 2 * abc,
                      "pairs_added": a + b + c + ab + ac + bc}, positive=True,
                     params={"sizes": [a, b, c], "pairs": [ab, ac, bc], "triple": abc},
                     steps=["Üç kümenin birleşimi: s(A) + s(B) + s(C) − (ikili kesişimler) + (üçlü kesişim).",
                            f"{a} + {b} + {c} − {ab} − {ac} − {bc} + {abc} = {union}."])
    only_a = a - ab - ac + abc
    return Draft(f"Bir okulda satranç kulübüne {a}, müzik kulübüne {b}, spor kulübüne {c} öğrenci üyedir. Satranç ve müzik "
                 f"{ab}, satranç ve spor {ac}, müzik ve spor {bc} ortak üyeye sahiptir; üç kulübe birden üye olan {abc} "
                 f"öğrenci vardır.[br]Yalnız satranç kulübüne üye kaç öğrenci vardır?", only_a,
                 {"triple_forgotten": a - ab - ac, "one_pair_only": a - ab, "triple_subtracted": a - ab - ac - abc,
                  "all_chess": a}, positive=True, params={"sizes": [a, b, c], "pairs": [ab, ac, bc], "triple": abc,
                                                          "ask": "only_a"},
                 steps=["Satranç üyelerinden öbür kulüplerle ortak olanlar çıkarılır; üç kulübe birden üye olanlar iki kez "
                        "çıkarıldığından bir kez geri eklenir.", f"Yalnız satranç: {a} − {ab} − {ac} + {abc} = {only_a}."])


@family(2, 2)
def set_builder(rng, v):
    lo, hi = rng.randint(1, 20), rng.randint(30, 70)
    d = rng.choice([3, 4, 5, 6, 7])
    members = [x for x in range(lo, hi + 1) if x % d == 0]
    if v == 0:
        return Draft(f"A = {{x | x, {lo} ≤ x ≤ {hi} ve {ek(d, 'in')} katı olan bir doğal sayı}}[br]kümesinin eleman sayısı "
                     f"kaçtır?", len(members),
                     {"range_over_d": (hi - lo) // d, "one_more": len(members) + 1, "up_to_hi": hi // d,
                      "range_size": hi - lo + 1}, positive=True, params={"lo": lo, "hi": hi, "d": d},
                     steps=[f"{lo} ile {hi} arasındaki {ek(d, 'in')} katları {members[0]}, {members[1]}, …, {members[-1]}.",
                            f"Sayıları ({members[-1]} − {members[0]}) / {d} + 1 = {len(members)}."])
    return Draft(f"A = {{x | x, {lo} ≤ x ≤ {hi} ve {ek(d, 'in')} katı olan bir doğal sayı}}[br]kümesinin elemanlarının "
                 f"toplamı kaçtır?", sum(members),
                 {"largest_only": max(members), "count_instead": len(members), "one_missed": sum(members) - members[-1],
                  "ends_added": lo + hi}, positive=True, params={"lo": lo, "hi": hi, "d": d, "ask": "sum"},
                 steps=[f"{lo} ile {hi} arasındaki {ek(d, 'in')} katları {members[0]}, {members[1]}, …, {members[-1]}; "
                        f"({members[-1]} − {members[0]}) / {d} + 1 = {len(members)} tane.",
                        f"Toplam ({members[0]} + {members[-1]}) · {len(members)} / 2 = {num(sum(members))}."])


# 9.2 İşlem ve Modüler Aritmetik --------------------------------------------------

OPS = [("a · b + a", lambda a, b: a * b + a), ("a + b + a · b", lambda a, b: a + b + a * b),
       ("2a − b", lambda a, b: 2 * a - b), ("a² − b", lambda a, b: a * a - b), ("3a + 2b", lambda a, b: 3 * a + 2 * b),
       ("a · b − b", lambda a, b: a * b - b)]


def _filled(text, a, b):
    """An operation's rule with a and b put in: "2a − b" with 3, x -> "2 · 3 − x"."""
    text = re.sub(r"(\d)([ab])", r"\1 · \2", text)
    shown = {"a": a if isinstance(a, str) else paren(a), "b": b if isinstance(b, str) else paren(b)}
    return re.sub(r"[ab]", lambda m: shown[m.group(0)], text)


def _operation_steps(text, f, a, x, value, right):
    """a ∗ x = value (right) or x ∗ a = value solved for x; the rules are linear in x."""
    g = (lambda y: f(a, y)) if right else (lambda y: f(y, a))
    k, c = g(1) - g(0), g(0)
    written = _filled(text, a, "x") if right else _filled(text, "x", a)
    lhs = f"{a} ∗ x" if right else f"x ∗ {a}"
    solved = f", x = {num(F(value - c, k))}" if k != 1 else ""
    return [f"{lhs} = {written} = {num(value)}.",
            f"{term(k, 'x', True)}{signed(c)} = {num(value)} ise {term(k, 'x', True)} = {num(value - c)}{solved}." if c else
            f"{term(k, 'x', True)} = {num(value)}{solved}."]


@family(1, 2)
def defined_operation(rng, v):
    text, f = rng.choice(OPS)
    a, b = rng.randint(1, 6), rng.randint(1, 6)
    if v == 0:
        return Draft(f"a ∗ b = {text}[br]olduğuna göre, {a} ∗ {b} işleminin sonucu kaçtır?", f(a, b),
                     {"swapped": f(b, a) if f(b, a) != f(a, b) else f(a, b) + a, "added_only": a + b, "multiplied_only": a * b,
                      "first_term_only": f(a, 0)}, params={"op": text, "a": a, "b": b},
                     steps=[f"Tanımda a yerine {a}, b yerine {b} yazılır.", f"{a} ∗ {b} = {_filled(text, a, b)} = {num(f(a, b))}."])
    c = rng.randint(1, 4)
    return Draft(f"a ∗ b = {text}[br]olduğuna göre, ({a} ∗ {b}) ∗ {c} işleminin sonucu kaçtır?", f(f(a, b), c),
                 {"inner_only": f(a, b), "grouped_right": f(a, f(b, c)), "inner_as_sum": f(a + b, c),
                  "last_swapped": f(c, f(a, b))}, params={"op": text, "a": a, "b": b, "c": c},
                 steps=[f"Önce parantez: {a} ∗ {b} = {_filled(text, a, b)} = {num(f(a, b))}.",
                        f"Sonra {paren(f(a, b))} ∗ {c} = {_filled(text, f(a, b), c)} = {num(f(f(a, b), c))}."])


@family(2, 2)
def operation_unknown(rng, v):
    text, f = rng.choice(OPS[:5])
    a, x = rng.randint(1, 6), rng.randint(1, 9)
    # The equation has one integer solution only, so no other option can also satisfy it.
    solves = (lambda y: f(a, y) == f(a, x)) if v == 0 else (lambda y: f(y, a) == f(x, a))
    if sum(1 for y in range(-60, 60) if solves(y)) != 1:
        return operation_unknown(rng, v)
    if v == 0:
        return Draft(f"a ∗ b = {text}[br]olduğuna göre, {a} ∗ x = {f(a, x)} eşitliğini sağlayan x kaçtır?", x,
                     {"result_as_x": f(a, x) - a, "swapped_solution": next((y for y in range(-20, 30) if f(y, a) == f(a, x) and y != x), x + 2),
                      "one_off": x + 1, "sign_slip": -x}, params={"op": text, "a": a, "value": f(a, x), "side": "right"},
                     steps=_operation_steps(text, f, a, x, f(a, x), True))
    return Draft(f"a ∗ b = {text}[br]olduğuna göre, x ∗ {a} = {f(x, a)} eşitliğini sağlayan x kaçtır?", x,
                 {"result_as_x": f(x, a) - a, "swapped_solution": next((y for y in range(-20, 30) if f(a, y) == f(x, a) and y != x), x + 3),
                  "one_off": x - 1, "sign_slip": -x}, params={"op": text, "a": a, "value": f(x, a), "side": "left"},
                 steps=_operation_steps(text, f, a, x, f(x, a), False))


@family(1, 2)
def mod_remainder(rng, v):
    m = rng.choice([5, 6, 7, 8, 9, 11, 12])
    if v == 0:
        a, b = rng.randint(20, 99), rng.randint(20, 99)
        return Draft(f"({a} + {b}) sayısının mod {m} değeri kaçtır?", (a + b) % m,
                     {"not_reduced": a + b, "first_only": a % m, "quotient": (a + b) // m, "complement": m - (a + b) % m},
                     params={"expr": f"{a} + {b}", "m": m},
                     steps=[f"{a} + {b} = {a + b}.",
                            f"{a + b} = {m} · {(a + b) // m} + {(a + b) % m} olduğundan mod {m} değeri {(a + b) % m}."])
    a, b = rng.randint(12, 60), rng.randint(12, 60)
    return Draft(f"({a} · {b}) sayısının mod {m} değeri kaçtır?", a * b % m,
                 {"sum_instead": (a + b) % m, "last_digits": a * b % 10, "quotient": a * b // m % 100,
                  "complement": m - a * b % m}, params={"expr": f"{a} * {b}", "m": m},
                 steps=[f"{a} ≡ {a % m} ve {b} ≡ {b % m} (mod {m}) olduğundan {a} · {b} ≡ {a % m} · {b % m} = {(a % m) * (b % m)}.",
                        (f"{(a % m) * (b % m)} = {m} · {(a % m) * (b % m) // m} + {a * b % m} olduğundan mod {m} değeri {a * b % m}."
                         if (a % m) * (b % m) >= m else f"{(a % m) * (b % m)}, {ek(m, 'den')} küçük olduğundan mod {m} değeri {a * b % m}.")])


def _power_cycle_steps(base, n, m):
    """base^n mod m (m = 10: its last digit) by the cycle of the powers' remainders."""
    length = next(k for k in range(1, m + 1) if pow(base, 1 + k, m) == base % m)
    cycle = [pow(base, k, m) for k in range(1, length + 1)]
    e = n % length or length
    what = "birler basamakları" if m == 10 else f"{ek(m, 'e')} bölümünden kalanlar"
    same = "aynı rakamla biter" if m == 10 else "aynı kalanı verir"
    last = (f"birler basamağı {pow(base, n, m)}" if m == 10 else
            f"{ek(base ** e, 'in')} {ek(m, 'e')} bölümünden kalan {pow(base, n, m)}")
    return [f"{ek(base, 'in')} ardışık kuvvetlerinin {what} " + ", ".join(map(str, cycle))
            + f" olarak {length} adımda bir tekrarlanır.",
            f"{n} = {length} · {n // length} + {n % length}; {base}{sup(n)} ile {base}{sup(e)} {same}.",
            f"{base}{sup(e)} = {num(base ** e)}; {last}."]


@family(2, 2)
def power_mod(rng, v):
    base, m = rng.choice([(2, 5), (3, 5), (2, 7), (3, 7), (7, 10), (3, 10), (2, 10)])
    n = rng.randint(20, 99)
    if v == 0:
        return Draft(f"{base}{''.join('⁰¹²³⁴⁵⁶⁷⁸⁹'[int(c)] for c in str(n))} sayısının {ek(m, 'e')} bölümünden kalan kaçtır?",
                     pow(base, n, m), {"exponent_mod": n % m, "base_times_exponent": base * n % m,
                                      "cycle_off_by_one": pow(base, n + 1, m), "base_itself": base},
                     params={"base": base, "n": n, "m": m},
                     steps=_power_cycle_steps(base, n, m))
    return Draft(f"{base}{''.join('⁰¹²³⁴⁵⁶⁷⁸⁹'[int(c)] for c in str(n))} sayısının birler basamağındaki rakam kaçtır?",
                 pow(base, n, 10), {"exponent_last_digit": n % 10, "cycle_off_by_one": pow(base, n + 1, 10),
                                    "base_itself": base, "product_last_digit": base * n % 10},
                 params={"base": base, "n": n, "m": 10},
                 steps=_power_cycle_steps(base, n, 10))


@family(3, 2)
def week_days(rng, v):
    start = rng.randrange(7)
    n = rng.randint(50, 500)
    if v == 0:
        return Draft(f"Bugün günlerden {DAYS[start]}. Bugünden {n} gün sonra günlerden ne olur?", DAYS[(start + n) % 7],
                     {"one_day_off": DAYS[(start + n - 1) % 7], "one_day_late": DAYS[(start + n + 1) % 7],
                      "backwards": DAYS[(start - n) % 7], "from_monday": DAYS[n % 7]}, fmt=str.capitalize,
                     params={"start": start, "n": n, "dir": 1},
                     steps=[f"{n} = 7 · {n // 7} + {n % 7}; her 7 günde bir aynı güne dönülür.",
                            (f"{DAYS[start].capitalize()} gününden {n % 7} gün sonrası: " if n % 7 else "Gün değişmez: ")
                            + f"{DAYS[(start + n) % 7].capitalize()}."])
    return Draft(f"Bugün günlerden {DAYS[start]}. Bugünden {n} gün önce günlerden neydi?", DAYS[(start - n) % 7],
                 {"forwards": DAYS[(start + n) % 7], "one_day_off": DAYS[(start - n + 1) % 7],
                  "one_day_early": DAYS[(start - n - 1) % 7], "from_monday": DAYS[(-n) % 7]}, fmt=str.capitalize,
                 params={"start": start, "n": n, "dir": -1},
                 steps=[f"{n} = 7 · {n // 7} + {n % 7}; her 7 günde bir aynı güne dönülür.",
                        (f"{DAYS[start].capitalize()} gününden {n % 7} gün öncesi: " if n % 7 else "Gün değişmez: ")
                        + f"{DAYS[(start - n) % 7].capitalize()}."])


@family(3, 2)
def clock_mod(rng, v):
    hour, minutes = rng.randint(0, 23), rng.choice([0, 15, 30, 45])
    add = rng.randint(30, 200)
    end = (hour + add) % 24
    if v == 0:
        return Draft(
                     f"Bir gemi saat {hour:02d}.{minutes:02d} olduğunda limandan ayrılıyor ve {add} saat sonra varacağı "
                     f"limana ulaşıyor.[br]Gemi limana saat kaçta ulaşır?", f"{end:02d}.{minutes:02d}",
                     {"twelve_hour": f"{(hour + add) % 12:02d}.{minutes:02d}", "hours_only_mod": f"{add % 24:02d}.{minutes:02d}",
                      "one_hour_off": f"{(end + 1) % 24:02d}.{minutes:02d}", "mod_ten": f"{(hour + add) % 10:02d}.{minutes:02d}"},
                     fmt=str, params={"hour": hour, "minutes": minutes, "add": add},
                     steps=[f"{add} = 24 · {add // 24} + {add % 24}; tam günler saati değiştirmez.",
                            f"{hour:02d}.{minutes:02d} saatine {add % 24} saat eklenir: {end:02d}.{minutes:02d}."])
    months = ["ocak", "şubat", "mart", "nisan", "mayıs", "haziran", "temmuz", "ağustos", "eylül", "ekim", "kasım", "aralık"]
    start = rng.randrange(12)
    add_m = rng.randint(14, 80)
    return Draft(f"Bir dergi {months[start]} ayında yayın hayatına başlıyor ve her ay bir sayı çıkarıyor.[br]{add_m + 1}. "
                 f"sayısı hangi ayda çıkar?", months[(start + add_m) % 12],
                 {"one_month_late": months[(start + add_m + 1) % 12], "one_month_early": months[(start + add_m - 1) % 12],
                  "from_january": months[add_m % 12], "backwards": months[(start - add_m) % 12]}, fmt=str.capitalize,
                 params={"start": start, "add": add_m, "months": months},
                 steps=[f"{add_m + 1}. sayı, ilk sayıdan {add_m} ay sonra çıkar; {add_m} = 12 · {add_m // 12} + {add_m % 12}.",
                        (f"{months[start].capitalize()} ayından {add_m % 12} ay sonrası: " if add_m % 12 else "Ay değişmez: ")
                        + f"{months[(start + add_m) % 12].capitalize()}."])


@family(2, 2)
def mod_equation(rng, v):
    m = rng.choice([5, 6, 7, 8, 9])
    a = rng.randint(2, m - 1)
    while any(a * k % m == 0 for k in range(1, m)) and m % a == 0:
        a = rng.randint(2, m - 1)
    r = rng.randint(1, m - 1)
    sols = [x for x in range(m) if a * x % m == r]
    if len(sols) != 1:
        return mod_equation(rng, v)
    if v == 0:
        return Draft(f"{a}x ≡ {r} (mod {m}) denkliğini sağlayan en küçük x doğal sayısı kaçtır?", sols[0],
                     {"divided_plainly": F(r, a) if F(r, a).denominator == 1 and F(r, a) != sols[0] else r + m,
                      "remainder_as_x": r, "modulus_minus": m - sols[0], "one_more": sols[0] + 1},
                     params={"a": a, "r": r, "m": m, "ask": "smallest"},
                     steps=[f"x = 0, 1, 2, … için {a}x sayısının {ek(m, 'e')} bölümünden kalanlara bakalım: "
                            + ", ".join(f"{a} · {x} ≡ {a * x % m}" for x in range(sols[0] + 1)) + ".",
                            f"Kalanı {r} yapan en küçük x: {sols[0]}."])
    lo, hi = 10, 60
    count = sum(1 for x in range(lo, hi + 1) if a * x % m == r)
    return Draft(f"{lo} ile {hi} arasındaki ({lo} ve {hi} dahil) kaç x doğal sayısı {a}x ≡ {r} (mod {m}) denkliğini sağlar?",
                 count, {"range_over_m": (hi - lo) // m, "one_more": count + 1, "one_less": count - 1, "modulus": m,
                         "ends_excluded": sum(1 for x in range(lo + 1, hi) if a * x % m == r),
                         "range_rounded_up": -(-(hi - lo) // m), "remainder_as_count": r,
                         "one_period_only": len([x for x in range(m) if a * x % m == r])},
                 positive=True, params={"a": a, "r": r, "m": m, "lo": lo, "hi": hi, "ask": "count"},
                 steps=[f"0 ile {m - 1} arasındaki tek çözüm x = {sols[0]}; bütün çözümler x = {sols[0]} + {m}k biçimindedir.",
                        f"{lo} ile {hi} arasındakiler: "
                        + ", ".join(str(x) for x in range(lo, hi + 1) if a * x % m == r) + f"; sayıları {count}."])


# 9.3 Sayma Yöntemleri ------------------------------------------------------------

@family(1, 2)
def outfits(rng, v):
    a, b, c = rng.randint(2, 6), rng.randint(2, 6), rng.randint(2, 5)
    if v == 0:
        return Draft(f"{a} farklı gömleği, {b} farklı pantolonu ve {c} farklı ayakkabısı olan biri bir gömlek, bir pantolon ve "
                     f"bir ayakkabıyı kaç farklı biçimde seçebilir?", a * b * c,
                     {"added": a + b + c, "two_kinds": a * b, "squared": (a + b + c) ** 2 // 3, "one_less": a * b * c - 1},
                     positive=True, params={"counts": [a, b, c], "ask": "choose"},
                     steps=["Her parça ötekilerden bağımsız seçilir; seçenek sayıları çarpılır (çarpma ilkesi).",
                            f"{a} · {b} · {c} = {a * b * c}."])
    return Draft(f"Bir lokantada {a} çeşit çorba, {b} çeşit ana yemek vardır. Bir müşteri ya bir çorba ya da bir ana "
                 f"yemek seçecektir.[br]Kaç farklı seçim yapabilir?", a + b,
                 {"multiplied": a * b, "one_extra": a + b + 1, "one_kind": max(a, b), "doubled": 2 * (a + b)},
                 positive=True, params={"counts": [a, b], "ask": "either"},
                 steps=["Ya çorba ya ana yemek seçileceğinden seçenekler toplanır (toplama ilkesi).", f"{a} + {b} = {a + b}."])


@family(2, 2)
def digit_numbers(rng, v):
    digits = sorted(rng.sample(range(0, 10), rng.randint(4, 6)))
    if 0 not in digits:
        digits[0] = 0
    k = 3
    nonzero = len(digits) - 1
    if v == 0:
        count = nonzero * (len(digits) - 1) * (len(digits) - 2)
        return Draft(f"{set_text(digits)} kümesinin elemanları kullanılarak rakamları farklı üç basamaklı kaç sayı "
                     f"yazılabilir?", count,
                     {"zero_allowed_first": len(digits) * (len(digits) - 1) * (len(digits) - 2),
                      "repetition_allowed": nonzero * len(digits) ** 2, "combinations": comb(len(digits), k),
                      "zero_dropped": nonzero * (nonzero - 1) * (nonzero - 2)}, positive=True,
                     params={"digits": digits, "distinct": True, "even": False},
                     steps=[f"Yüzler basamağına 0 gelemez: {nonzero} seçenek.",
                            f"Onlar basamağına kalan {len(digits) - 1}, birler basamağına {len(digits) - 2} rakam gelebilir.",
                            f"{nonzero} · {len(digits) - 1} · {len(digits) - 2} = {count}."])
    count = sum(1 for a in digits for b in digits for c in digits if a != 0 and c % 2 == 0)
    return Draft(f"{set_text(digits)} kümesinin elemanları kullanılarak üç basamaklı kaç çift sayı yazılabilir? (Rakamlar "
                 f"tekrar edebilir.)", count,
                 {"zero_first_allowed": len(digits) * len(digits) * sum(1 for c in digits if c % 2 == 0),
                  "all_numbers": nonzero * len(digits) * len(digits), "distinct_digits": sum(1 for a in digits for b in digits
                                                                                            for c in digits if a != 0 and c % 2 == 0
                                                                                            and len({a, b, c}) == 3),
                  "half": nonzero * len(digits) * len(digits) // 2}, positive=True,
                 params={"digits": digits, "distinct": False, "even": True},
                 steps=[f"Yüzler basamağına 0 dışındaki {nonzero} rakam, onlar basamağına {len(digits)} rakamın hepsi gelebilir.",
                        f"Birler basamağına yalnız çift rakamlar ({', '.join(str(c) for c in digits if c % 2 == 0)}) gelir: "
                        f"{sum(1 for c in digits if c % 2 == 0)} seçenek.",
                        f"{nonzero} · {len(digits)} · {sum(1 for c in digits if c % 2 == 0)} = {count}."])


@family(2, 2)
def paths_on_grid(rng, v):
    a, b = rng.randint(2, 5), rng.randint(2, 4)
    if v == 0:
        return Draft(f"Kareli bir zeminde A noktasından {a} birim sağa ve {b} birim yukarıda olan B noktasına, yalnız sağa ve "
                     f"yukarı birer birim adımlarla kaç farklı yoldan gidilebilir?", comb(a + b, a),
                     {"added": a + b, "multiplied": a * b, "powers": 2 ** (a + b), "factorial_sum": factorial(a) + factorial(b)},
                     positive=True, params={"a": a, "b": b},
                     steps=[f"Her yol {a} sağa ve {b} yukarı, toplam {a + b} adımdır; hangi {a} adımın sağa olacağı seçilir.",
                            f"C({a + b}, {a}) = {comb(a + b, a)}."])
    cities = rng.randint(3, 5)
    roads = [rng.randint(2, 4) for _ in range(cities - 1)]
    total = 1
    for r in roads:
        total *= r
    chain = ", ".join(f"{chr(65 + i)} ile {chr(66 + i)} arasında {r}" for i, r in enumerate(roads))
    return Draft(f"{chain} farklı yol vardır.[br]{chr(65)} şehrinden {chr(64 + cities)} şehrine, şehirlerden sırayla geçerek kaç "
                 f"farklı yoldan gidilebilir?", total,
                 {"added": sum(roads), "first_two": roads[0] * roads[1] if len(roads) > 2 else roads[0] + 1,
                  "last_only": roads[-1], "with_return": total * total}, positive=True, params={"roads": roads},
                 steps=["Her aradaki yol seçimi ötekilerden bağımsızdır; seçenekler çarpılır.",
                        " · ".join(map(str, roads)) + f" = {total}."])


@family(2, 2)
def inclusion_exclusion(rng, v):
    n = rng.randint(30, 120)
    a, b = rng.choice([(2, 3), (2, 5), (3, 5), (3, 4), (4, 6)])
    from math import lcm
    l = lcm(a, b)
    either = n // a + n // b - n // l
    if v == 0:
        return Draft(f"1'den {ek(n, 'e')} kadar olan doğal sayılardan kaç tanesi {a} ya da {ek(b, 'e')} tam bölünür?", either,
                     {"overlap_counted_twice": n // a + n // b, "product_as_overlap": n // a + n // b - n // (a * b),
                      "both_only": n // l, "first_only": n // a}, positive=True, params={"n": n, "a": a, "b": b, "ask": "either"},
                     steps=[f"{ek(a, 'e')} bölünen {n // a}, {ek(b, 'e')} bölünen {n // b} sayı var; ikisine birden (yani "
                            f"{ek(l, 'e')}) bölünen {n // l} sayı iki kez sayılmıştır.",
                            f"{n // a} + {n // b} − {n // l} = {either}."])
    return Draft(f"1'den {ek(n, 'e')} kadar olan doğal sayılardan kaç tanesi ne {a} ne de {ek(b, 'e')} tam bölünür?",
                 n - either, {"overlap_counted_twice": n - n // a - n // b, "either_instead": either,
                              "product_as_overlap": n - (n // a + n // b - n // (a * b)), "first_rule_only": n - n // a},
                 positive=True, params={"n": n, "a": a, "b": b, "ask": "neither"},
                 steps=[f"{ek(a, 'e')} bölünen {n // a}, {ek(b, 'e')} bölünen {n // b}, ikisine birden (yani {ek(l, 'e')}) "
                        f"bölünen {n // l} sayı var.", f"{ek(a, 'e')} ya da {ek(b, 'e')} bölünen {n // a} + {n // b} − {n // l} = {either}.",
                        f"Hiçbirine bölünmeyen {n} − {either} = {n - either}."])


@family(3, 2)
def licence_codes(rng, v):
    letters, digits = rng.randint(2, 3), rng.randint(2, 3)
    pool = rng.choice([3, 4, 5])
    if v == 0:
        count = pool ** letters * 10 ** digits
        return Draft(f"Bir kulüp üyelik kodlarını önce {letters} harf (yalnız A, B, C{', D' if pool > 3 else ''}"
                     f"{', E' if pool > 4 else ''} harfleri), sonra {digits} rakam gelecek biçimde oluşturuyor. Harf ve rakamlar "
                     f"tekrar edebilir.[br]Kaç farklı kod oluşturulabilir?", count,
                     {"added": pool * letters + 10 * digits, "no_repeat": perm(pool, letters) * perm(10, digits),
                      "letters_only": pool ** letters, "positions_multiplied": pool * letters * 10 * digits},
                     positive=True, params={"pool": pool, "letters": letters, "digits": digits, "repeat": True},
                     steps=[f"Her harf yerine {pool}, her rakam yerine 10 seçenek vardır.",
                            f"{pool}{sup(letters)} · 10{sup(digits)} = {pool ** letters} · {num(10 ** digits)} = {num(count)}."])
    count = perm(pool, letters) * perm(10, digits)
    return Draft(f"Bir kulüp üyelik kodlarını önce {letters} farklı harf (yalnız A, B, C{', D' if pool > 3 else ''}"
                 f"{', E' if pool > 4 else ''} harfleri), sonra {digits} farklı rakam gelecek biçimde oluşturuyor.[br]Kaç farklı "
                 f"kod oluşturulabilir?", count,
                 {"repetition_allowed": pool ** letters * 10 ** digits, "added": perm(pool, letters) + perm(10, digits),
                  "combinations": comb(pool, letters) * comb(10, digits), "letters_only": perm(pool, letters)},
                 positive=True, params={"pool": pool, "letters": letters, "digits": digits, "repeat": False},
                 steps=[f"Harfler farklı: " + " · ".join(str(pool - i) for i in range(letters)) + f" = {perm(pool, letters)}; rakamlar "
                        "farklı: " + " · ".join(str(10 - i) for i in range(digits)) + f" = {perm(10, digits)}.",
                        f"{perm(pool, letters)} · {perm(10, digits)} = {num(count)}."])


@family(3, 2)
def handshakes(rng, v):
    n = rng.randint(5, 15)
    if v == 0:
        return Draft(f"Bir toplantıya katılan {n} kişinin her biri diğerleriyle birer kez tokalaşıyor.[br]Toplam kaç tokalaşma "
                     f"olur?", comb(n, 2), {"ordered": n * (n - 1), "square": n * n, "n_times": n, "one_person_more": comb(n + 1, 2)},
                     positive=True, params={"n": n, "ask": "handshakes"},
                     steps=[f"Her tokalaşma iki kişi arasındadır; {n} kişiden 2 kişi seçilir.",
                            f"C({n}, 2) = {n} · {n - 1} / 2 = {comb(n, 2)}."])
    return Draft(f"Bir turnuvada {n} takımın her biri diğerleriyle hem kendi sahasında hem deplasmanda birer maç yapıyor."
                 f"[br]Turnuvada toplam kaç maç oynanır?", n * (n - 1),
                 {"single_round": comb(n, 2), "square": n * n, "triple": 3 * comb(n, 2), "n_times_two": 2 * n},
                 positive=True, params={"n": n, "ask": "double_round"},
                 steps=[f"Her iki takım kendi aralarında 2 maç yapar: 2 · C({n}, 2).", f"2 · {comb(n, 2)} = {n * (n - 1)}."])


@family(1, 2)
def diagonals(rng, v):
    n = rng.randint(5, 12)
    if v == 0:
        return Draft(f"{n} kenarlı bir dışbükey çokgenin kaç köşegeni vardır?", n * (n - 3) // 2,
                     {"segments": comb(n, 2), "not_halved": n * (n - 3), "sides": n, "from_one_vertex": n - 3},
                     positive=True, params={"n": n, "ask": "diagonals"},
                     steps=[f"Her köşeden, kendisi ve iki komşusu dışındaki {n - 3} köşeye köşegen çizilir.",
                            f"Her köşegen iki ucundan iki kez sayıldığından {n} · {n - 3} / 2 = {n * (n - 3) // 2}."])
    return Draft(f"Bir çember üzerindeki {n} farklı noktanın herhangi üçü köşe olmak üzere kaç farklı üçgen çizilebilir?",
                 comb(n, 3), {"ordered": perm(n, 3), "pairs": comb(n, 2), "n_times": 3 * n, "minus_one": comb(n - 1, 3)},
                 positive=True, params={"n": n, "ask": "triangles"},
                 steps=["Çember üzerindeki üç nokta doğrusal olmadığından her üçlü bir üçgen verir.",
                        f"C({n}, 3) = {n} · {n - 1} · {n - 2} / 6 = {comb(n, 3)}."])


# 9.4 Permütasyon ve Kombinasyon --------------------------------------------------

@family(1, 2)
def permutation_value(rng, v):
    n = rng.randint(5, 9)
    r = rng.randint(2, 3)
    if v == 0:
        return Draft(f"{n} elemanın {ek(r, 'li')} permütasyonlarının sayısı, P({n}, {r}), kaçtır?", perm(n, r),
                     {"combination": comb(n, r), "power": n ** r, "factorial": factorial(n), "product": n * r},
                     positive=True, params={"n": n, "r": r, "kind": "P"},
                     steps=[f"P({n}, {r}), {ek(n, 'den')} başlayıp birer azalan {r} sayının çarpımıdır.",
                            f"P({n}, {r}) = " + " · ".join(str(n - i) for i in range(r)) + f" = {perm(n, r)}."])
    return Draft(f"C({n}, {r}) kombinasyonunun değeri kaçtır?", comb(n, r),
                 {"permutation": perm(n, r), "product": n * r, "r_plus_one": comb(n, r + 1), "power": n ** r}, positive=True, params={"n": n, "r": r, "kind": "C"},
                 steps=[f"C({n}, {r}) = P({n}, {r}) / {r}!.",
                        "C({}, {}) = {} / {} = {}.".format(n, r, " · ".join(str(n - i) for i in range(r)), factorial(r), comb(n, r))])


@family(1, 2)
def combination_equation(rng, v):
    if v == 0:
        n = rng.randint(5, 14)
        return Draft(f"C(n, 2) = {comb(n, 2)} olduğuna göre, n kaçtır?", n,
                     {"value_halved": comb(n, 2) // 2, "ordered": n - 1, "value_as_n": comb(n, 2), "square_root": int(comb(n, 2) ** 0.5)},
                     positive=True, params={"value": comb(n, 2), "r": 2},
                     steps=[f"C(n, 2) = n · (n − 1) / 2 = {comb(n, 2)} ise n · (n − 1) = {2 * comb(n, 2)}.",
                            f"Ardışık iki sayının çarpımı {2 * comb(n, 2)} = {n} · {n - 1} olduğundan n = {n}."])
    a, b = sorted(rng.sample(range(2, 9), 2))
    return Draft(f"C(n, {a}) = C(n, {b}) olduğuna göre, n kaçtır?", a + b,
                 {"difference": b - a, "larger": b, "product": a * b, "one_more": a + b + 1}, positive=True,
                 params={"a": a, "b": b},
                 steps=[f"C(n, r) = C(n, n − r) olduğundan {a} ≠ {b} iken {a} + {b} = n olmalıdır.", f"n = {a + b}."])


@family(2, 2)
def committee(rng, v):
    boys, girls = rng.randint(3, 7), rng.randint(3, 7)
    b, g = rng.randint(1, 3), rng.randint(1, 3)
    if v == 0:
        return Draft(f"{boys} erkek ve {girls} kız öğrenci arasından {b} erkek ve {g} kızdan oluşan bir ekip kaç farklı biçimde "
                     f"seçilebilir?", comb(boys, b) * comb(girls, g),
                     {"added": comb(boys, b) + comb(girls, g), "group_ignored": comb(boys + girls, b + g),
                      "ordered": perm(boys, b) * perm(girls, g), "boys_only": comb(boys, b)}, positive=True,
                     params={"boys": boys, "girls": girls, "b": b, "g": g},
                     steps=[f"Erkekler C({boys}, {b}) = {comb(boys, b)}, kızlar C({girls}, {g}) = {comb(girls, g)} biçimde seçilir.",
                            f"{comb(boys, b)} · {comb(girls, g)} = {comb(boys, b) * comb(girls, g)}."])
    k = rng.randint(3, 4)
    total = comb(boys + girls, k)
    no_girl = comb(boys, k)
    return Draft(f"{boys} erkek ve {girls} kız öğrenci arasından {k} kişilik bir ekip seçilecektir. Ekipte en az bir kız "
                 f"öğrenci bulunacağına göre, kaç farklı ekip seçilebilir?", total - no_girl,
                 {"all_teams": total, "exactly_one": girls * comb(boys, k - 1), "no_girl": no_girl,
                  "one_fixed": girls * comb(boys + girls - 1, k - 1)}, positive=True,
                 params={"boys": boys, "girls": girls, "k": k, "ask": "at_least_one"},
                 steps=[f"Bütün ekipler C({boys + girls}, {k}) = {total}.",
                        f"Hiç kız olmayan ekipler C({boys}, {k}) = {no_girl}.",
                        f"En az bir kızlı ekipler {total} − {no_girl} = {total - no_girl}."])


def _arrangement_steps(letters, counts):
    """The arrangements of a word's letters, the repeated letters' orders divided out."""
    n = len(letters)
    repeated = [(ch, c) for ch, c in counts.items() if c > 1]
    divisor = 1
    for _, c in repeated:
        divisor *= factorial(c)
    total = factorial(n) // divisor
    if not repeated:
        return [f"{n} harfin hepsi farklıdır.", f"{n}! = {num(total)}."]
    return ["Tekrar eden harfler: " + ", ".join(f"{ch} {c} kez" for ch, c in repeated)
            + "; bunların yer değiştirmesi yeni kelime vermez.",
            f"{n}! / " + (f"{repeated[0][1]}!" if len(repeated) == 1 else "(" + " · ".join(f"{c}!" for _, c in repeated) + ")")
            + f" = {num(factorial(n))} / "
            + f"{num(divisor)} = {num(total)}."]


@family(2, 2)
def word_arrangements(rng, v):
    words = [("KALEM", 5), ("MASA", 4), ("OKUL", 4), ("ELMA", 4), ("KAPAK", 5), ("ANANAS", 6), ("BALKON", 6)]
    word, n = rng.choice(words)
    counts = {}
    for ch in word:
        counts[ch] = counts.get(ch, 0) + 1
    total = factorial(n)
    for c in counts.values():
        total //= factorial(c)
    if v == 0:
        return Draft(f"{word} kelimesinin harfleri yer değiştirilerek anlamlı ya da anlamsız kaç farklı kelime yazılabilir?",
                     total, {"repeats_ignored": factorial(n), "letters_squared": n * n, "minus_one": total - 1,
                             "half": factorial(n) // 2 if factorial(n) // 2 != total else total * 2}, positive=True,
                     params={"word": word, "ask": "all"},
                     steps=_arrangement_steps(word, counts))
    first = word[0]
    rest = total * counts[first] // n
    return Draft(f"{word} kelimesinin harfleri yer değiştirilerek yazılan kelimelerden kaç tanesi {first} harfiyle başlar?",
                 rest, {"all_words": total, "repeats_ignored": factorial(n - 1), "one_letter_fixed_wrong": total // n or 1,
                        "minus_one": rest - 1}, positive=True, params={"word": word, "ask": "starts"},
                 steps=[f"İlk harf {first} olarak sabitlenir; kalan {n - 1} harf dizilir."]
                 + _arrangement_steps(word[1:], {ch: c - (ch == first) for ch, c in counts.items() if c - (ch == first)})[1:])


@family(3, 2)
def bookshelf(rng, v):
    maths, other = rng.randint(2, 4), rng.randint(2, 4)
    if v == 0:
        return Draft(f"{maths} farklı matematik kitabı ve {other} farklı hikâye kitabı bir rafa dizilecektir. Matematik "
                     f"kitapları yan yana olacaktır.[br]Kaç farklı dizilim yapılabilir?",
                     factorial(other + 1) * factorial(maths),
                     {"inside_order_forgotten": factorial(other + 1), "no_condition": factorial(maths + other),
                      "blocks_only": factorial(maths) * factorial(other), "both_blocks": 2 * factorial(maths) * factorial(other)},
                     positive=True, params={"maths": maths, "other": other, "ask": "together"},
                     steps=[f"Matematik kitaplarını tek blok sayalım: {other} + 1 = {other + 1} nesne {other + 1}! = "
                            f"{num(factorial(other + 1))} biçimde dizilir.",
                            f"Blok içinde matematik kitapları {maths}! = {num(factorial(maths))} biçimde dizilir.",
                            f"{num(factorial(other + 1))} · {num(factorial(maths))} = {num(factorial(other + 1) * factorial(maths))}."])
    return Draft(f"{maths} farklı matematik kitabı ve {other} farklı hikâye kitabı bir rafa dizilecektir. Matematik "
                 f"kitapları kendi aralarında, hikâye kitapları kendi aralarında yan yana olacaktır.[br]Kaç farklı dizilim "
                 f"yapılabilir?", 2 * factorial(maths) * factorial(other),
                 {"blocks_fixed": factorial(maths) * factorial(other), "no_condition": factorial(maths + other),
                  "one_block": factorial(other + 1) * factorial(maths), "added": 2 * (factorial(maths) + factorial(other))},
                 positive=True, params={"maths": maths, "other": other, "ask": "both_blocks"},
                 steps=["İki blok kendi aralarında 2! = 2 biçimde dizilir.",
                        f"Blokların içi {maths}! = {num(factorial(maths))} ve {other}! = {num(factorial(other))} biçimde dizilir.",
                        f"2 · {num(factorial(maths))} · {num(factorial(other))} = {num(2 * factorial(maths) * factorial(other))}."])


@family(3, 2)
def round_table(rng, v):
    n = rng.randint(4, 8)
    if v == 0:
        return Draft(f"{n} arkadaş yuvarlak bir masanın çevresine kaç farklı biçimde oturabilir?", factorial(n - 1),
                     {"line_arrangement": factorial(n), "halved": factorial(n - 1) // 2, "n_times": n * (n - 1),
                      "two_less": factorial(n - 2)}, positive=True, params={"n": n, "ask": "circle"},
                     steps=[f"Yuvarlak masada döndürmek aynı düzeni verir; biri yerine sabitlenir, kalan {n - 1} kişi dizilir.",
                            f"{n - 1}! = {num(factorial(n - 1))}."])
    return Draft(f"Aralarında Ali ile Ayşe'nin de bulunduğu {n} arkadaş yuvarlak bir masanın çevresine oturacaktır. Ali ile "
                 f"Ayşe yan yana oturacağına göre, kaç farklı oturma düzeni vardır?", 2 * factorial(n - 2),
                 {"pair_order_forgotten": factorial(n - 2), "line_rule": 2 * factorial(n - 1), "no_condition": factorial(n - 1),
                  "apart": factorial(n - 1) - 2 * factorial(n - 2)}, positive=True, params={"n": n, "ask": "pair"},
                 steps=[f"Ali ile Ayşe'yi tek kişi sayalım: {n - 1} birim yuvarlak masaya {n - 2}! = {num(factorial(n - 2))} "
                        f"biçimde oturur.", f"İkisi kendi aralarında 2 biçimde yer değiştirir: 2 · {num(factorial(n - 2))} = {num(2 * factorial(n - 2))}."])


@family(3, 2)
def menu_choice(rng, v):
    starters, mains, desserts = rng.randint(3, 6), rng.randint(4, 7), rng.randint(3, 5)
    k = 2
    if v == 0:
        return Draft(f"Bir restoranın menüsünde {starters} çeşit başlangıç, {mains} çeşit ana yemek ve {desserts} çeşit tatlı "
                     f"vardır. Bir müşteri 1 başlangıç, {k} farklı ana yemek ve 1 tatlı seçecektir.[br]Kaç farklı seçim "
                     f"yapabilir?", starters * comb(mains, k) * desserts,
                     {"ordered_mains": starters * perm(mains, k) * desserts, "one_main": starters * mains * desserts,
                      "added": starters + comb(mains, k) + desserts, "mains_squared": starters * mains * mains * desserts},
                     positive=True, params={"counts": [starters, mains, desserts], "k": k},
                     steps=[f"İki farklı ana yemek C({mains}, 2) = {comb(mains, 2)} biçimde seçilir (sıra önemsizdir).",
                            f"{starters} · {comb(mains, 2)} · {desserts} = {starters * comb(mains, k) * desserts}."])
    n = rng.randint(6, 10)
    return Draft(f"{n} kişilik bir gruptan bir başkan, bir yardımcı ve bir sekreter seçilecektir.[br]Kaç farklı seçim "
                 f"yapılabilir?", perm(n, 3),
                 {"unordered": comb(n, 3), "repetition": n ** 3, "added": 3 * n, "factorial": factorial(n) // factorial(n - 2)},
                 positive=True, params={"n": n, "roles": 3},
                 steps=[f"Görevler farklı olduğundan sıra önemlidir: P({n}, 3).", f"{n} · {n - 1} · {n - 2} = {perm(n, 3)}."])


# 9.5 Olasılık --------------------------------------------------------------------

@family(1, 2)
def dice(rng, v):
    if v == 0:
        s = rng.randint(3, 11)
        ways = sum(1 for a in range(1, 7) for b in range(1, 7) if a + b == s)
        return Draft(f"İki zar birlikte atılıyor.[br]Üst yüze gelen sayıların toplamının {s} olma "
                     f"olasılığı kaçtır?", F(ways, 36),
                     {"one_die": F(1, 6), "sums_counted": F(1, 11), "ordered_once": F((ways + 1) // 2, 36),
                      "ways_over_twelve": F(ways, 12)}, params={"sum": s, "ask": "sum"},
                     steps=["İki zarda 6 · 6 = 36 eşit olası sonuç vardır.",
                            f"Toplamı {s} olanlar: " + ", ".join(f"({a}, {s - a})" for a in range(1, 7) if 1 <= s - a <= 6)
                            + f"; {ways} tane.", f"Olasılık {_chance(ways, 36)}."])
    k = rng.randint(2, 6)
    return Draft(f"Bir zar atılıyor.[br]Üst yüze gelen sayının {k} veya daha büyük olma olasılığı kaçtır?", F(7 - k, 6),
                 {"strictly_greater": F(6 - k, 6), "smaller": F(k - 1, 6), "one_face": F(1, 6), "k_over_six": F(k, 6),
                  "boundary_shifted": F(8 - k, 6), "faces_miscounted": F(7 - k, 7)},
                 params={"k": k, "ask": "at_least"},
                 steps=[f"{k} veya daha büyük yüzler: " + ", ".join(str(j) for j in range(k, 7)) + f"; {7 - k} tane.",
                        f"Olasılık {_chance(7 - k, 6)}."])


@family(1, 2)
def bag_of_balls(rng, v):
    r, b, g = rng.randint(2, 8), rng.randint(2, 8), rng.randint(1, 6)
    n = r + b + g
    if v == 0:
        return Draft(f"Bir torbada {r} kırmızı, {b} mavi ve {g} yeşil top vardır. Torbadan rastgele bir top çekiliyor.[br]Çekilen "
                     f"topun mavi olma olasılığı kaçtır?", F(b, n),
                     {"colours_counted": F(1, 3), "others_over": F(b, r + g), "not_blue": F(r + g, n), "red_instead": F(r, n)},
                     params={"counts": [r, b, g], "want": [1]},
                     steps=[f"Torbada {r} + {b} + {g} = {n} top var; {b} tanesi mavi.", f"Olasılık {_chance(b, n)}."])
    return Draft(f"Bir torbada {r} kırmızı, {b} mavi ve {g} yeşil top vardır. Torbadan rastgele bir top çekiliyor.[br]Çekilen "
                 f"topun kırmızı olmama olasılığı kaçtır?", F(b + g, n),
                 {"red": F(r, n), "one_colour": F(b, n), "complement_wrong": 1 - F(b + g, n) / 2, "others_over_red": F(b + g, r)},
                 params={"counts": [r, b, g], "want": [1, 2]},
                 steps=[f"Torbada {n} top var; kırmızı olmayan {b} + {g} = {b + g} top.", f"Olasılık {_chance(b + g, n)}."])


@family(2, 2)
def two_draws(rng, v):
    r, b = rng.randint(2, 7), rng.randint(2, 7)
    n = r + b
    if v == 0:
        return Draft(f"Bir torbada {r} kırmızı ve {b} mavi top vardır. Torbadan art arda, geri atılmadan iki top çekiliyor.[br]"
                     f"İki topun da kırmızı olma olasılığı kaçtır?", F(r * (r - 1), n * (n - 1)),
                     {"with_replacement": F(r * r, n * n), "one_red": F(r, n), "added": F(r, n) + F(r - 1, n - 1),
                      "both_blue": F(b * (b - 1), n * (n - 1))}, params={"r": r, "b": b, "ask": "both_red"},
                     steps=[f"İlk topun kırmızı olma olasılığı {r}/{n}; sonra torbada {r - 1} kırmızı ve toplam {n - 1} top kalır.",
                            f"{r}/{n} · {r - 1}/{n - 1} = {num(F(r * (r - 1), n * (n - 1)))}."])
    return Draft(f"Bir torbada {r} kırmızı ve {b} mavi top vardır. Torbadan art arda, geri atılmadan iki top çekiliyor.[br]"
                 f"Toplardan birinin kırmızı, diğerinin mavi olma olasılığı kaçtır?", F(2 * r * b, n * (n - 1)),
                 {"order_fixed": F(r * b, n * (n - 1)), "with_replacement": F(2 * r * b, n * n), "one_red": F(r, n),
                  "same_colour": 1 - F(2 * r * b, n * (n - 1))}, params={"r": r, "b": b, "ask": "mixed"},
                 steps=[f"Önce kırmızı sonra mavi: {r}/{n} · {b}/{n - 1}; önce mavi sonra kırmızı da aynı olasılıktadır.",
                        f"2 · {r}/{n} · {b}/{n - 1} = {num(F(2 * r * b, n * (n - 1)))}."])


@family(2, 2)
def coins(rng, v):
    n = rng.randint(3, 5)
    k = rng.randint(1, n - 1)
    if v == 0:
        return Draft(f"Bir madeni para {n} kez atılıyor.[br]Tam {k} kez yazı gelme olasılığı kaçtır?", F(comb(n, k), 2 ** n),
                     {"one_order": F(1, 2 ** n), "half": F(1, 2), "k_over_n": F(k, n), "at_least": F(sum(comb(n, j) for j in range(k, n + 1)), 2 ** n)},
                     params={"n": n, "k": k, "ask": "exactly"},
                     steps=[f"{n} atışta 2{sup(n)} = {2 ** n} eşit olası sonuç vardır.",
                            f"Tam {k} yazı gelen sonuçlar C({n}, {k}) = {comb(n, k)} tanedir.",
                            f"Olasılık {_chance(comb(n, k), 2 ** n)}."])
    return Draft(f"Bir madeni para {n} kez atılıyor.[br]En az bir kez tura gelme olasılığı kaçtır?", 1 - F(1, 2 ** n),
                 {"exactly_once": F(n, 2 ** n), "half": F(1, 2), "no_tails": F(1, 2 ** n), "one_over_n": F(1, n)},
                 params={"n": n, "ask": "at_least_one"},
                 steps=[f"Hiç tura gelmemesi (hepsinin yazı gelmesi) 1/{2 ** n} olasılıktadır.",
                        f"En az bir tura: 1 − 1/{2 ** n} = {num(1 - F(1, 2 ** n))}."])


@family(3, 2)
def class_lottery(rng, v):
    girls, boys = rng.randint(8, 20), rng.randint(8, 20)
    glasses_g, glasses_b = rng.randint(1, girls - 1), rng.randint(1, boys - 1)
    n = girls + boys
    if v == 0:
        return Draft(f"Bir sınıfta {girls} kız ve {boys} erkek öğrenci vardır. Kızlardan {glasses_g}, erkeklerden {glasses_b} "
                     f"öğrenci gözlüklüdür. Sınıftan rastgele bir öğrenci seçiliyor.[br]Seçilen öğrencinin gözlüklü olma "
                     f"olasılığı kaçtır?", F(glasses_g + glasses_b, n),
                     {"girls_only": F(glasses_g, girls), "rates_added": F(glasses_g, girls) + F(glasses_b, boys)
                      if F(glasses_g, girls) + F(glasses_b, boys) < 1 else F(glasses_g, n),
                      "not_glasses": F(n - glasses_g - glasses_b, n), "boys_rate": F(glasses_b, boys)},
                     params={"girls": girls, "boys": boys, "gg": glasses_g, "gb": glasses_b, "ask": "glasses"},
                     steps=[f"Gözlüklü öğrenci {glasses_g} + {glasses_b} = {glasses_g + glasses_b}, sınıf {girls} + {boys} = {n} kişi.",
                            f"Olasılık {_chance(glasses_g + glasses_b, n)}."])
    return Draft(f"Bir sınıfta {girls} kız ve {boys} erkek öğrenci vardır. Kızlardan {glasses_g}, erkeklerden {glasses_b} "
                 f"öğrenci gözlüklüdür. Rastgele seçilen bir öğrencinin gözlüklü olduğu biliniyor.[br]Bu öğrencinin kız olma "
                 f"olasılığı kaçtır?", F(glasses_g, glasses_g + glasses_b),
                 {"girls_in_class": F(girls, n), "girl_glasses_of_class": F(glasses_g, n), "girl_rate": F(glasses_g, girls),
                  "boy_instead": F(glasses_b, glasses_g + glasses_b)},
                 params={"girls": girls, "boys": boys, "gg": glasses_g, "gb": glasses_b, "ask": "girl_given_glasses"},
                 steps=[f"Seçilen öğrenci gözlüklüdür; {glasses_g + glasses_b} gözlüklü öğrenciden {glasses_g} tanesi kızdır.",
                        f"Olasılık {_chance(glasses_g, glasses_g + glasses_b)}."])


@family(3, 2)
def number_cards(rng, v):
    n = rng.randint(10, 30)
    d = rng.choice([3, 4, 5])
    if v == 0:
        good = [k for k in range(1, n + 1) if k % d == 0 or k % 2 == 0]
        return Draft(f"1'den {ek(n, 'e')} kadar numaralandırılmış kartlardan rastgele biri çekiliyor.[br]Çekilen kartın "
                     f"numarasının çift ya da {ek(d, 'in')} katı olma olasılığı kaçtır?", F(len(good), n),
                     {"overlap_counted_twice": F(n // 2 + n // d, n), "both": F(n // (2 * d if d % 2 else d), n),
                      "even_only": F(n // 2, n), "multiples_only": F(n // d, n)},
                     params={"n": n, "d": d, "ask": "or"},
                     steps=[f"Çiftler {n // 2}, {ek(d, 'in')} katları {n // d}; ikisi birden olanlar ({ek(2 * d // gcd(2, d), 'in')} "
                            f"katları) {n // (2 * d // gcd(2, d))} tane.",
                            f"Çift ya da {ek(d, 'in')} katı: {n // 2} + {n // d} − {n // (2 * d // gcd(2, d))} = {len(good)}.",
                            f"Olasılık {_chance(len(good), n)}."])
    good = [k for k in range(1, n + 1) if k % 2 == 1 and k % d != 0]
    return Draft(f"1'den {ek(n, 'e')} kadar numaralandırılmış kartlardan rastgele biri çekiliyor.[br]Çekilen kartın "
                 f"numarasının tek olup {ek(d, 'in')} katı olmama olasılığı kaçtır?", F(len(good), n),
                 {"odd_only": F((n + 1) // 2, n), "not_multiple": F(n - n // d, n), "both_rules_added":
                  F((n + 1) // 2 + n - n // d, 2 * n), "complement": 1 - F(len(good), n)},
                 params={"n": n, "d": d, "ask": "odd_not"},
                 steps=[f"Tek numaralar {(n + 1) // 2} tane; bunlardan {ek(d, 'in')} katı olanlar "
                        f"{sum(1 for k in range(1, n + 1) if k % 2 and k % d == 0)} tane.",
                        f"Tek olup {ek(d, 'in')} katı olmayan {(n + 1) // 2} − {sum(1 for k in range(1, n + 1) if k % 2 and k % d == 0)} = "
                        f"{len(good)}.", f"Olasılık {_chance(len(good), n)}."])


@family(3, 2)
def weather_games(rng, v):
    p, q = rng.choice([(F(1, 2), F(1, 3)), (F(2, 3), F(1, 4)), (F(3, 5), F(1, 2)), (F(1, 4), F(2, 5)), (F(3, 4), F(2, 3))])
    a, b = rng.sample(PEOPLE, 2)
    if v == 0:
        return Draft(
                     f"{a[1]} bir atışı isabet ettirme olasılığı {num(p)}, {b[1]} isabet ettirme olasılığı {num(q)} olarak "
                     f"verilmiştir. İkisi birer atış yapıyor.[br]İkisinin de isabet ettirme olasılığı kaçtır?", p * q,
                     {"added": p + q if p + q <= 1 else p, "at_least_one": 1 - (1 - p) * (1 - q), "neither": (1 - p) * (1 - q),
                      "first_only": p * (1 - q)}, params={"p": p, "q": q, "ask": "both"},
                     steps=["Atışlar birbirini etkilemez; ikisinin de isabet olasılığı çarpılır.", f"{num(p)} · {num(q)} = {num(p * q)}."])
    return Draft(f"{a[1]} bir atışı isabet ettirme olasılığı {num(p)}, {b[1]} isabet ettirme olasılığı {num(q)} olarak "
                 f"verilmiştir. İkisi birer atış yapıyor.[br]En az birinin isabet ettirme olasılığı kaçtır?",
                 1 - (1 - p) * (1 - q),
                 {"both": p * q, "added": p + q if p + q <= 1 else q, "neither": (1 - p) * (1 - q),
                  "exactly_one": p * (1 - q) + q * (1 - p)}, params={"p": p, "q": q, "ask": "at_least_one"},
                 steps=[f"İkisinin de ıskalama olasılığı (1 − {num(p)}) · (1 − {num(q)}) = {num(1 - p)} · {num(1 - q)} = "
                        f"{num((1 - p) * (1 - q))}.", f"En az biri: 1 − {num((1 - p) * (1 - q))} = {num(1 - (1 - p) * (1 - q))}."])


# 9.6 Veri ve Grafik --------------------------------------------------------------

CHART = "Aşağıdaki grafikte"


def _chart(rng, count=5, lo=1, hi=8):
    step = rng.choice([5, 10, 20])
    values = [step * rng.randint(lo, hi) for _ in range(count)]
    return step, values


# Each chart's title, axis names and the names of its bars.
CHARTS = {
    "bread": ("Fırınların Günlük Ekmek Satışı", "Ekmek (adet)", "Fırınlar", ["Merkez", "Çarşı", "Sahil", "Park", "Liman"]),
    "books": ("Kütüphaneden Alınan Kitaplar", "Kitap (adet)", "Sınıflar", ["9-A", "9-B", "9-C", "9-D", "9-E"]),
    "reading": ("Günlük Okuma Süresi", "Süre (dakika)", "Günler", ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"]),
    "saplings": ("Fidanların Boyları", "Boy (cm)", "Fidanlar", ["Çam", "Meşe", "Kavak", "Ihlamur", "Çınar"]),
    "clubs": ("Kulüplerin Üye Sayıları", "Üye (kişi)", "Kulüpler", ["Satranç", "Tiyatro", "Müzik", "Spor"]),
    "tea": ("Kafelerin Günlük Çay Satışı", "Çay (bardak)", "Kafeler", ["Mavi", "Yeşil", "Sarı", "Mor"]),
    "eggs": ("Çiftliklerin Haftalık Koli Sayısı", "Koli (adet)", "Çiftlikler", ["Akçay", "Yazlık", "Pınar", "Ova", "Tepe"]),
    "parking": ("Otoparklardaki Araçlar", "Araç (adet)", "Otoparklar", ["Merkez", "Hastane", "Stadyum", "Çarşı", "Gar"]),
    "budget": ("Ailenin Aylık Giderleri", "Gider (yüz TL)", "Gider kalemleri", ["Kira", "Mutfak", "Fatura", "Ulaşım", "Diğer"]),
    "trip": ("Geziye Katılacak Öğrenciler", "Öğrenci (kişi)", "Şubeler", ["9-A", "9-B", "9-C", "9-D", "9-E"]),
    "shows": ("Gösterilere Satılan Biletler", "Bilet (adet)", "Gösteri günleri", ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"]),
    "stores": ("Mağazaların Bu Ayki Satışları", "Satış (adet)", "Mağazalar", ["Merkez", "Çarşı", "Sahil", "Park", "Liman"]),
    "scores": ("Öğrencilerin Puanları", "Puan", "Öğrenciler", ["Ali", "Ece", "Can", "Elif", "Emre"]),
}


def _bars(context):
    return CHARTS[context][3]


def _picture(values, step, context):
    title, value_axis, category_axis, names = CHARTS[context]
    return lambda path: figures.named_bar_chart(path, title, value_axis, category_axis, names[:len(values)], values, step)


def _median(values):
    s = sorted(values)
    return s[len(s) // 2]


@family(1, 2)
def chart_reading(rng, v):
    step, values = _chart(rng)
    if len(set(values)) < 4:
        return chart_reading(rng, v)
    if v == 0:
        return Draft(f"{CHART} beş fırının bir günde sattığı ekmek sayıları verilmiştir.[br]En çok ve en az satan fırınların "
                     f"satışları farkı kaçtır?", max(values) - min(values),
                     {"largest_only": max(values), "first_minus_last": abs(values[0] - values[-1]),
                      "sum_instead": max(values) + min(values), "gap_in_steps": (max(values) - min(values)) // step},
                     positive=True, image=_picture(values, step, "bread"), image_kind="grafik",
                     params={"values": values, "ask": "range"}, extra={"key": tuple(values)},
                     steps=[f"Grafikten en çok satan {_bars('bread')[values.index(max(values))]} ({max(values)}), en az satan "
                            f"{_bars('bread')[values.index(min(values))]} ({min(values)}) fırınıdır.",
                            f"Fark {max(values)} − {min(values)} = {max(values) - min(values)}."])
    return Draft(f"{CHART} beş sınıfın kütüphaneden aldığı kitap sayıları verilmiştir.[br]Toplam kaç kitap alınmıştır?", sum(values),
                 {"one_class_missed": sum(values) - values[-1], "bars_counted": sum(values) // step,
                  "largest_times_five": 5 * max(values), "mean_instead": F(sum(values), 5)}, positive=True,
                 image=_picture(values, step, "books"), image_kind="grafik", params={"values": values, "ask": "sum"},
                 extra={"key": tuple(values)},
                 steps=["Grafikten sınıfların aldığı kitaplar: " + ", ".join(f"{n} {x}" for n, x in zip(_bars("books"), values)) + ".",
                        f"Toplam {_joined(values)} = {num(sum(values))}."])


@family(2, 2)
def chart_average(rng, v):
    step, values = _chart(rng)
    if v == 0:
        if sum(values) % 5:
            return chart_average(rng, v)
        return Draft(f"{CHART} bir öğrencinin beş gün kitap okuduğu dakikalar verilmiştir.[br]Günlük ortalama okuma süresi "
                     f"kaç dakikadır?", sum(values) // 5,
                     {"median_instead": _median(values), "total_instead": sum(values), "middle_bar": values[2],
                      "extremes_mean": F(max(values) + min(values), 2)}, positive=True, image=_picture(values, step, "reading"),
                     image_kind="grafik", params={"values": values, "ask": "mean"}, extra={"key": tuple(values)},
                     steps=[f"Beş günün toplamı {_joined(values)} = {sum(values)} dakika.",
                            f"Ortalama {sum(values)} / 5 = {sum(values) // 5} dakika."])
    if len(set(values)) < 5:
        return chart_average(rng, v)
    return Draft(f"{CHART} beş fidanın boyları (cm) verilmiştir.[br]Boyların ortancası (medyanı) kaç cm'dir?", _median(values),
                 {"middle_bar_unsorted": values[2] if values[2] != _median(values) else max(values),
                  "mean_instead": F(sum(values), 5), "range_instead": max(values) - min(values),
                  "largest": max(values)}, positive=True, image=_picture(values, step, "saplings"), image_kind="grafik",
                 params={"values": values, "ask": "median"}, extra={"key": tuple(values)},
                 steps=["Boyları küçükten büyüğe sıralayalım: " + ", ".join(map(str, sorted(values))) + ".",
                        f"Ortadaki (üçüncü) değer ortancadır: {_median(values)}."])


@family(2, 2)
def chart_share(rng, v):
    step, values = _chart(rng, count=4)
    total = sum(values)
    if v == 0:
        if (F(values[2] * 100, total) * 10).denominator != 1:
            return chart_share(rng, v)
        return Draft(f"{CHART} dört kulübün üye sayıları verilmiştir; her öğrenci tek kulübe üyedir.[br]"
                     f"{_bars('clubs')[2]} kulübünün üyeleri, bütün üyelerin yüzde kaçıdır?",
                     F(values[2] * 100, total),
                     {"count_as_percent": values[2], "other_base": F(values[2] * 100, total - values[2]),
                      "quarter_assumed": 25, "bar_steps": values[2] // step},
                     fmt=lambda x: "%" + (num(x) if F(x).denominator == 1 else dec(x)), positive=True,
                     image=_picture(values, step, "clubs"), image_kind="grafik", params={"values": values, "ask": "share"},
                     extra={"key": tuple(values)},
                     steps=[f"Toplam üye {_joined(values)} = {total}; {_bars('clubs')[2]} kulübünde {values[2]} üye var.",
                            f"{values[2]} · 100 / {total} = {num(F(values[2] * 100, total)) if F(values[2] * 100, total).denominator == 1 else dec(F(values[2] * 100, total))}, "
                            f"yani %{num(F(values[2] * 100, total)) if F(values[2] * 100, total).denominator == 1 else dec(F(values[2] * 100, total))}."])
    mean = F(total, 4)
    above = sum(1 for x in values if x > mean)
    return Draft(f"{CHART} dört kafenin bir günde sattığı çay sayıları verilmiştir.[br]Kaç kafenin satışı ortalamanın "
                 f"üstündedir?", above,
                 {"at_or_above": sum(1 for x in values if x >= mean), "below": 4 - above, "half_assumed": 2, "all": 4, "none": 0}, image=_picture(values, step, "tea"), image_kind="grafik", params={"values": values, "ask": "above"},
                 extra={"key": tuple(values)},
                 steps=[f"Ortalama ({_joined(values)}) / 4 = {total} / 4 = {num(mean) if mean.denominator == 1 else dec(mean)}.",
                        ("Ortalamanın üstünde olanlar: " + ", ".join(n for n, x in zip(_bars("tea"), values) if x > mean)
                         + f"; sayıları {above}." if above else f"Hiçbir kafe ortalamanın üstünde değildir: {above}.")])


@family(1, 2)
def chart_compare(rng, v):
    step, values = _chart(rng)
    a, b = rng.sample(range(5), 2)
    if values[a] == values[b]:
        return chart_compare(rng, v)
    names = _bars("eggs" if v == 0 else "parking")
    if v == 0:
        return Draft(f"{CHART} beş çiftliğin bir haftalık yumurta kolisi sayıları verilmiştir.[br]{names[a]} ve {names[b]} "
                     f"çiftliklerinin kolileri toplamı kaçtır?", values[a] + values[b],
                     {"difference": abs(values[a] - values[b]), "steps_added": (values[a] + values[b]) // step,
                      "one_farm": values[a], "all_farms": sum(values)}, positive=True, image=_picture(values, step, "eggs"),
                     image_kind="grafik", params={"values": values, "pick": (a, b), "ask": "pair_sum"},
                     extra={"key": (tuple(values), a, b)},
                     steps=[f"Grafikten {names[a]} {values[a]}, {names[b]} {values[b]} koli.",
                            f"Toplam {values[a]} + {values[b]} = {values[a] + values[b]}."])
    return Draft(f"{CHART} beş otoparktaki araç sayıları verilmiştir.[br]{names[a]} otoparkında {names[b]} otoparkından kaç "
                 f"araç fazla var? (Eksikse eksi yazılmıştır.)", values[a] - values[b],
                 {"sign_slip": values[b] - values[a], "added": values[a] + values[b], "steps_only": (values[a] - values[b]) // step,
                  "first_only": values[a]}, image=_picture(values, step, "parking"), image_kind="grafik",
                 params={"values": values, "pick": (a, b), "ask": "difference"}, extra={"key": (tuple(values), a, b)},
                 steps=[f"Grafikten {names[a]} otoparkında {values[a]}, {names[b]} otoparkında {values[b]} araç var.",
                        f"Fark {values[a]} − {values[b]} = {num(values[a] - values[b])}."])


@family(3, 2)
def chart_budget(rng, v):
    step, values = _chart(rng, count=5, lo=1, hi=6)
    total = sum(values)
    if v == 0:
        if (F(values[0] * 100, total) * 10).denominator != 1:
            return chart_budget(rng, v)
        return Draft(f"{CHART} bir ailenin aylık giderleri (yüz TL) verilmiştir."
                     f"[br]Kira, toplam giderin yüzde kaçıdır?", F(values[0] * 100, total),
                     {"value_as_percent": values[0], "without_rent_base": F(values[0] * 100, total - values[0]),
                      "fifth_assumed": 20, "largest_share": F(max(values) * 100, total),
                      "smallest_share": F(min(values) * 100, total)},
                     fmt=lambda x: "%" + (num(x) if F(x).denominator == 1 else dec(x)), positive=True,
                     image=_picture(values, step, "budget"), image_kind="grafik", params={"values": values, "ask": "rent_share"},
                     extra={"key": tuple(values)},
                     steps=[f"Toplam gider {_joined(values)} = {total} (yüz TL); kira {values[0]}.",
                            f"{values[0]} · 100 / {total} = {dec(F(values[0] * 100, total))}, yani %{dec(F(values[0] * 100, total))}."])
    angle = F(values[1] * 360, total)
    if angle.denominator != 1:
        return chart_budget(rng, v)
    return Draft(f"{CHART} bir ailenin aylık giderleri (yüz TL) verilmiştir."
                 f"[br]Daire grafiğinde mutfak diliminin merkez açısı kaç derece olur?", angle,
                 {"percent_instead": F(values[1] * 100, total), "half_turn_base": F(values[1] * 180, total),
                  "value_itself": values[1], "equal_slices": 72}, fmt=deg,
                 positive=True, image=_picture(values, step, "budget"), image_kind="grafik",
                 params={"values": values, "ask": "angle"}, extra={"key": tuple(values)},
                 steps=[f"Toplam gider {_joined(values)} = {total} (yüz TL); mutfak {values[1]}.",
                        f"Tam daire 360°: {values[1]} · 360 / {total} = {num(angle)}°."])


@family(3, 2)
def chart_trip(rng, v):
    step, values = _chart(rng, count=5, lo=2, hi=8)
    seats = rng.choice([30, 40, 45, 50])
    if v == 0:
        total = sum(values)
        return Draft(f"{CHART} beş şubeden geziye katılacak öğrenci sayıları verilmiştir. Her otobüs {seats} kişiliktir.[br]"
                     f"En az kaç otobüs gerekir?", -(-total // seats),
                     {"rounded_down": total // seats, "one_per_class": 5, "largest_class": -(-max(values) // seats) * 5,
                      "one_extra": -(-total // seats) + 1}, positive=True, image=_picture(values, step, "trip"), image_kind="grafik",
                     params={"values": values, "seats": seats, "ask": "buses"}, extra={"key": (tuple(values), seats)},
                     steps=[f"Toplam öğrenci {_joined(values)} = {total}.",
                            f"{total} = {seats} · {total // seats} + {total % seats}; artan {total % seats} öğrenci için bir otobüs "
                            f"daha gerekir: {total // seats} + 1 = {total // seats + 1}." if total % seats else
                            f"{total} / {seats} = {total // seats} otobüs."])
    price = rng.choice([15, 20, 25, 40])
    return Draft(f"{CHART} beş gösteride satılan bilet sayıları verilmiştir. Bilet {price} TL'dir.[br]En çok bilet satılan "
                 f"iki gösterinin toplam geliri kaç TL'dir?",
                 (sorted(values)[-1] + sorted(values)[-2]) * price,
                 {"largest_only": max(values) * price, "first_two_bars": (values[0] + values[1]) * price,
                  "all_shows": sum(values) * price, "tickets_only": sorted(values)[-1] + sorted(values)[-2]},
                 positive=True, image=_picture(values, step, "shows"), image_kind="grafik",
                 params={"values": values, "price": price, "ask": "top_two"}, extra={"key": (tuple(values), price)},
                 steps=[f"En çok bilet satılan iki gösteri {sorted(values)[-1]} ve {sorted(values)[-2]} bilet satmıştır.",
                        f"Gelir ({sorted(values)[-1]} + {sorted(values)[-2]}) · {price} = "
                        f"{num((sorted(values)[-1] + sorted(values)[-2]) * price)} TL."])


@family(3, 2)
def chart_growth(rng, v):
    step, values = _chart(rng, count=5, lo=2, hi=8)
    if v == 0:
        p = rng.choice([10, 20, 50])
        total = sum(values)
        if (total * p) % 100:
            return chart_growth(rng, v)
        return Draft(f"{CHART} beş mağazanın bu ayki satışları verilmiştir. Gelecek ay her birinin satışı {percent(p)} artarsa"
                     f"[br]toplam satış kaç adet olur?",
                     total + total * p // 100,
                     {"increase_only": total * p // 100, "percent_as_number": total + 5 * p, "this_month": total,
                      "one_store": values[0] + values[0] * p // 100}, positive=True, image=_picture(values, step, "stores"),
                     image_kind="grafik", params={"values": values, "p": p, "ask": "next_month"},
                     extra={"key": (tuple(values), p)},
                     steps=[f"Bu ayki toplam {_joined(values)} = {total}.",
                            f"{percent(p)} artışla {total} · {100 + p}/100 = {num(total + total * p // 100)}."])
    rise = rng.randint(1, 4) * 5
    return Draft(f"{CHART} beş öğrencinin puanları verilmiştir. Ece puanını yükseltince beşinin ortalaması "
                 f"{rise} artıyor.[br]Ece'nin yeni puanı kaçtır?",
                 values[1] + 5 * rise,
                 {"rise_once": values[1] + rise, "rise_as_score": 5 * rise, "mean_plus_rise": F(sum(values), 5) + rise,
                  "four_others": values[1] + 4 * rise}, positive=True, image=_picture(values, step, "scores"), image_kind="grafik",
                 params={"values": values, "rise": rise, "ask": "new_score"}, extra={"key": (tuple(values), rise)},
                 steps=[f"Beş kişinin ortalaması {rise} artınca puanlar toplamı 5 · {rise} = {5 * rise} artar.",
                        f"Bu artışın hepsi Ece'nindir: {values[1]} + {5 * rise} = {values[1] + 5 * rise}."])



# Tables ------------------------------------------------------------------------

@family(3, 2)
def score_table(rng, v):
    """Five pupils' marks in three exams as a table (a score sheet); a mean read from
    it."""
    names = [p[0] for p in rng.sample(PEOPLE, 5)]
    marks = [[rng.randint(9, 20) * 5 for _ in range(3)] for _ in names]
    rows = [[n] + [num(m) for m in row] for n, row in zip(names, marks)]
    image = lambda path: figures.table(path, "Sınav Puanları", ["Öğrenci", "1. sınav", "2. sınav", "3. sınav"], rows)
    intro = "Aşağıdaki tabloda beş öğrencinin üç sınavdan aldığı puanlar verilmiştir."
    params = {"marks": marks}
    if v == 0:
        k = rng.randrange(3)
        column = [row[k] for row in marks]
        if sum(column) % 5:
            return score_table(rng, v)
        wrong = {f"exam_{j + 1}_mean": F(sum(row[j] for row in marks), 5) for j in range(3) if j != k}
        wrong.update({"median_instead": sorted(column)[2], "divided_by_four": F(sum(column), 4),
                      "range_instead": max(column) - min(column)})
        return Draft(f"{intro}[br]{k + 1}. sınavın sınıf ortalaması kaçtır?", F(sum(column), 5), wrong, positive=True,
                     image=image, image_kind="tablo", params=dict(params, ask="column", k=k),
                     steps=[f"{k + 1}. sınavın puanları: " + ", ".join(map(str, column)) + ".",
                            f"Ortalama ({_joined(column)}) / 5 = {sum(column)} / 5 = {num(F(sum(column), 5))}."])
    means = [F(sum(row), 3) for row in marks]
    best = max(range(5), key=lambda i: means[i])
    if means.count(means[best]) > 1 or means[best].denominator != 1:
        return score_table(rng, v)
    top_single = max(range(5), key=lambda i: max(marks[i]))
    return Draft(f"{intro}[br]Üç sınavın ortalaması en yüksek olan öğrencinin ortalaması kaçtır?", means[best],
                 {"sum_not_divided": sum(marks[best]), "highest_single_mark": max(max(r) for r in marks),
                  "mean_of_top_single": means[top_single], "divided_by_two": F(sum(marks[best]), 2),
                  "class_mean": F(sum(map(sum, marks)), 15)}, positive=True, image=image, image_kind="tablo",
                 params=dict(params, ask="best"),
                 steps=["Üç sınavın toplamları: " + ", ".join(f"{n} {sum(row)}" for n, row in zip(names, marks)) + ".",
                        f"En yüksek toplam {sum(marks[best])} ({names[best]}); ortalaması {sum(marks[best])} / 3 = {num(means[best])}."])



# Two graphs read together --------------------------------------------------------

MONTHS = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs"]


@family(3, 2)
def two_stores(rng, v):
    """Two shops' sales over five months in two charts side by side; the month of
    the largest joint sale, or how far one shop is ahead over the five months."""
    step = rng.choice([10, 20])
    a = [step * rng.randint(1, 8) for _ in MONTHS]
    b = [step * rng.randint(1, 8) for _ in MONTHS]
    joint = [x + y for x, y in zip(a, b)]
    image = lambda path: figures.two_charts(path, ("Merkez Şubenin Satışları", "Satış (adet)", "Aylar", MONTHS, a, step),
                                            ("Sahil Şubenin Satışları", "Satış (adet)", "Aylar", MONTHS, b, step))
    intro = "Aşağıdaki grafiklerde bir mağazanın iki şubesinin beş aylık satışları verilmiştir."
    params = {"a": a, "b": b}
    if v == 0:
        best = max(range(5), key=lambda i: joint[i])
        if joint.count(joint[best]) > 1 or best in (max(range(5), key=lambda i: a[i]), max(range(5), key=lambda i: b[i])):
            return two_stores(rng, v)   # the joint peak is found only by reading both charts
        picks = {"merkez_peak": MONTHS[max(range(5), key=lambda i: a[i])],
                 "sahil_peak": MONTHS[max(range(5), key=lambda i: b[i])],
                 "largest_gap": MONTHS[max(range(5), key=lambda i: abs(a[i] - b[i]))],
                 "smallest_joint": MONTHS[min(range(5), key=lambda i: joint[i])]}
        picks.update({f"other_{m}": m for m in MONTHS})
        return Draft(f"{intro}[br]İki şubenin toplam satışının en fazla olduğu ay hangisidir?", MONTHS[best], picks,
                     fmt=str, image=image, image_kind="grafik", params=dict(params, ask="joint_peak"),
                     extra={"key": (tuple(a), tuple(b))},
                     steps=["Her ayın iki şubedeki satışlarını toplayalım: "
                            + "; ".join(f"{m} {x} + {y} = {x + y}" for m, x, y in zip(MONTHS, a, b)) + ".",
                            f"En büyük toplam {joint[best]}: {MONTHS[best]}."])
    gap = sum(a) - sum(b)
    if gap <= 0:
        return two_stores(rng, v)
    return Draft(f"{intro}[br]Beş ayın toplamında Merkez şube, Sahil şubeden kaç adet fazla satmıştır?", gap,
                 {"merkez_only": sum(a), "both_added": sum(a) + sum(b), "peaks_compared": max(a) - max(b),
                  "last_month_only": a[-1] - b[-1], "gaps_without_sign": sum(abs(x - y) for x, y in zip(a, b))},
                 positive=True, image=image, image_kind="grafik", params=dict(params, ask="gap"),
                 extra={"key": (tuple(a), tuple(b))},
                 steps=[f"Merkez şubenin beş aylık toplamı {_joined(a)} = {sum(a)}.",
                        f"Sahil şubenin beş aylık toplamı {_joined(b)} = {sum(b)}.",
                        f"Fark {sum(a)} − {sum(b)} = {gap}."])


UNIT = {
    "no": 9,
    "name": "Kümeler, Sayma ve Olasılık",
    "topics": [
        ("Kümeler", [set_operation, union_count, subset_count, element_conditions, set_builder, language_survey,
                     club_members]),
        ("İşlem ve Modüler Aritmetik", [defined_operation, operation_unknown, mod_remainder, power_mod, mod_equation,
                                        week_days, clock_mod]),
        ("Sayma Yöntemleri", [outfits, digit_numbers, paths_on_grid, diagonals, inclusion_exclusion, licence_codes,
                              handshakes]),
        ("Permütasyon ve Kombinasyon", [permutation_value, combination_equation, committee, word_arrangements, bookshelf,
                                        round_table, menu_choice]),
        ("Olasılık", [dice, bag_of_balls, two_draws, coins, class_lottery, number_cards, weather_games]),
        ("Veri ve Grafik", [two_stores, score_table, chart_reading, chart_average, chart_share, chart_compare, chart_budget, chart_trip,
                            chart_growth]),
    ],
}
