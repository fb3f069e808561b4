"""Unit 9: Kümeler, Sayma ve Olasılık."""
from fractions import Fraction as F
from math import comb, factorial, perm

import figures
from families import family
from model import Draft
from turkish import MINUS, PEOPLE, dec, ek, num, percent

M = MINUS
DAYS = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


def set_text(values):
    return "{" + ", ".join(num(v) for v in sorted(values)) + "}" if values else "∅"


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
                 params={"a": sorted(a), "b": sorted(b), "op": v})


@family(1, 2)
def union_count(rng, v):
    sa, sb = rng.randint(6, 25), rng.randint(6, 25)
    both = rng.randint(1, min(sa, sb) - 1)
    if v == 0:
        return Draft(f"s(A) = {sa}, s(B) = {sb} ve s(A ∩ B) = {both}[br]olduğuna göre, s(A ∪ B) kaçtır?", sa + sb - both,
                     {"intersection_kept": sa + sb, "subtracted_twice": sa + sb - 2 * both, "added": sa + sb + both,
                      "only_a": sa - both}, positive=True, params={"sa": sa, "sb": sb, "both": both, "ask": "union"})
    return Draft(f"s(A) = {sa}, s(B) = {sb} ve s(A ∩ B) = {both}[br]olduğuna göre, s(A − B) kaçtır?", sa - both,
                 {"b_minus_a": sb - both, "difference_of_sizes": abs(sa - sb), "union": sa + sb - both, "only_size": sa},
                 positive=True, params={"sa": sa, "sb": sb, "both": both, "ask": "difference"})


@family(1, 2)
def subset_count(rng, v):
    n = rng.randint(3, 7)
    if v == 0:
        return Draft(f"{n} elemanlı bir kümenin alt küme sayısı kaçtır?", 2 ** n,
                     {"twice_n": 2 * n, "square": n * n, "proper_only": 2 ** n - 1, "one_more_element": 2 ** (n + 1)},
                     positive=True, params={"n": n, "ask": "all"})
    k = rng.randint(2, n - 1)
    count = sum(comb(n, j) for j in range(k, n + 1))
    return Draft(f"{n} elemanlı bir kümenin [b]en az[/b] {k} elemanlı alt kümelerinin sayısı kaçtır?", count,
                 {"exactly_k": comb(n, k), "fewer_than_k": 2 ** n - count, "empty_counted": count + 1, "all_subsets": 2 ** n},
                 positive=True, params={"n": n, "k": k, "ask": "at_least"})


@family(2, 2)
def element_conditions(rng, v):
    n = rng.randint(5, 8)
    a, b = rng.sample(range(1, 10), 2)
    if v == 0:
        count = 2 ** (n - 1)
        return Draft(f"{n} elemanlı bir A kümesinin alt kümelerinden kaç tanesinde belirli bir a elemanı bulunur?", count,
                     {"all_subsets": 2 ** n, "minus_one": 2 ** n - 1, "n_choices": n, "without_one_less": 2 ** (n - 2)},
                     positive=True, params={"n": n, "must": 1, "not": 0})
    count = 2 ** (n - 2)
    return Draft(f"{n} elemanlı bir A kümesinin alt kümelerinden kaç tanesinde a elemanı bulunur, b elemanı bulunmaz?",
                 count, {"only_a_rule": 2 ** (n - 1), "all_subsets": 2 ** n, "both_rules_added": 2 ** (n - 1) + 2 ** (n - 2),
                         "n_minus_two": n - 2}, positive=True, params={"n": n, "must": 1, "not": 1})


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
                     params={"en": en, "de": de, "both": both, "none": none, "ask": "total"})
    return Draft(f"{total} kişilik bir sınıfta İngilizce bilen {en}, Almanca bilen {de} öğrenci vardır. Her iki dili de "
                 f"bilen {both} öğrenci olduğuna göre, yalnız bir dil bilen kaç öğrenci vardır?", en + de - 2 * both,
                 {"both_once": en + de - both, "sizes_added": en + de, "none_instead": none, "one_language_only": en - both},
                 positive=True, params={"en": en, "de": de, "both": both, "total": total, "ask": "exactly_one"})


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
                     params={"sizes": [a, b, c], "pairs": [ab, ac, bc], "triple": abc})
    only_a = a - ab - ac + abc
    return Draft(f"Bir okulda satranç kulübüne {a}, müzik kulübüne {b}, spor kulübüne {c} öğrenci üyedir. Satranç ve müzik "
                 f"{ab}, satranç ve spor {ac}, müzik ve spor {bc} ortak üyeye sahiptir; üç kulübe birden üye olan {abc} "
                 f"öğrenci vardır.[br]Yalnız satranç kulübüne üye kaç öğrenci vardır?", only_a,
                 {"triple_forgotten": a - ab - ac, "one_pair_only": a - ab, "triple_subtracted": a - ab - ac - abc,
                  "all_chess": a}, positive=True, params={"sizes": [a, b, c], "pairs": [ab, ac, bc], "triple": abc,
                                                          "ask": "only_a"})


@family(2, 2)
def set_builder(rng, v):
    lo, hi = rng.randint(1, 20), rng.randint(30, 70)
    d = rng.choice([3, 4, 5, 6, 7])
    members = [x for x in range(lo, hi + 1) if x % d == 0]
    if v == 0:
        return Draft(f"A = {{x | x, {lo} ≤ x ≤ {hi} ve {ek(d, 'in')} katı olan bir doğal sayı}}[br]kümesinin eleman sayısı "
                     f"kaçtır?", len(members),
                     {"range_over_d": (hi - lo) // d, "one_more": len(members) + 1, "up_to_hi": hi // d,
                      "range_size": hi - lo + 1}, positive=True, params={"lo": lo, "hi": hi, "d": d})
    return Draft(f"A = {{x | x, {lo} ≤ x ≤ {hi} ve {ek(d, 'in')} katı olan bir doğal sayı}}[br]kümesinin elemanlarının "
                 f"toplamı kaçtır?", sum(members),
                 {"largest_only": max(members), "count_instead": len(members), "one_missed": sum(members) - members[-1],
                  "ends_added": lo + hi}, positive=True, params={"lo": lo, "hi": hi, "d": d, "ask": "sum"})


# 9.2 İşlem ve Modüler Aritmetik --------------------------------------------------

OPS = [("a · b + a", lambda a, b: a * b + a), ("a + b + a · b", lambda a, b: a + b + a * b),
       ("2a − b", lambda a, b: 2 * a - b), ("a² − b", lambda a, b: a * a - b), ("3a + 2b", lambda a, b: 3 * a + 2 * b),
       ("a · b − b", lambda a, b: a * b - b)]


@family(1, 2)
def defined_operation(rng, v):
    text, f = rng.choice(OPS)
    a, b = rng.randint(1, 6), rng.randint(1, 6)
    if v == 0:
        return Draft(f"a ∗ b = {text}[br]olduğuna göre, {a} ∗ {b} işleminin sonucu kaçtır?", f(a, b),
                     {"swapped": f(b, a) if f(b, a) != f(a, b) else f(a, b) + a, "added_only": a + b, "multiplied_only": a * b,
                      "first_term_only": f(a, 0)}, params={"op": text, "a": a, "b": b})
    c = rng.randint(1, 4)
    return Draft(f"a ∗ b = {text}[br]olduğuna göre, ({a} ∗ {b}) ∗ {c} işleminin sonucu kaçtır?", f(f(a, b), c),
                 {"inner_only": f(a, b), "grouped_right": f(a, f(b, c)), "inner_as_sum": f(a + b, c),
                  "last_swapped": f(c, f(a, b))}, params={"op": text, "a": a, "b": b, "c": c})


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
                      "one_off": x + 1, "sign_slip": -x}, params={"op": text, "a": a, "value": f(a, x), "side": "right"})
    return Draft(f"a ∗ b = {text}[br]olduğuna göre, x ∗ {a} = {f(x, a)} eşitliğini sağlayan x kaçtır?", x,
                 {"result_as_x": f(x, a) - a, "swapped_solution": next((y for y in range(-20, 30) if f(a, y) == f(x, a) and y != x), x + 3),
                  "one_off": x - 1, "sign_slip": -x}, params={"op": text, "a": a, "value": f(x, a), "side": "left"})


@family(1, 2)
def mod_remainder(rng, v):
    m = rng.choice([5, 6, 7, 8, 9, 11, 12])
    if v == 0:
        a, b = rng.randint(20, 99), rng.randint(20, 99)
        return Draft(f"({a} + {b}) sayısının mod {m} değeri kaçtır?", (a + b) % m,
                     {"not_reduced": a + b, "first_only": a % m, "quotient": (a + b) // m, "complement": m - (a + b) % m},
                     params={"expr": f"{a} + {b}", "m": m})
    a, b = rng.randint(12, 60), rng.randint(12, 60)
    return Draft(f"({a} · {b}) sayısının mod {m} değeri kaçtır?", a * b % m,
                 {"sum_instead": (a + b) % m, "last_digits": a * b % 10, "quotient": a * b // m % 100,
                  "complement": m - a * b % m}, params={"expr": f"{a} * {b}", "m": m})


@family(2, 2)
def power_mod(rng, v):
    base, m = rng.choice([(2, 5), (3, 5), (2, 7), (3, 7), (7, 10), (3, 10), (2, 10)])
    n = rng.randint(20, 99)
    if v == 0:
        return Draft(f"{base}{''.join('⁰¹²³⁴⁵⁶⁷⁸⁹'[int(c)] for c in str(n))} sayısının {ek(m, 'e')} bölümünden kalan kaçtır?",
                     pow(base, n, m), {"exponent_mod": n % m, "base_times_exponent": base * n % m,
                                      "cycle_off_by_one": pow(base, n + 1, m), "base_itself": base},
                     params={"base": base, "n": n, "m": m})
    return Draft(f"{base}{''.join('⁰¹²³⁴⁵⁶⁷⁸⁹'[int(c)] for c in str(n))} sayısının birler basamağındaki rakam kaçtır?",
                 pow(base, n, 10), {"exponent_last_digit": n % 10, "cycle_off_by_one": pow(base, n + 1, 10),
                                    "base_itself": base, "product_last_digit": base * n % 10},
                 params={"base": base, "n": n, "m": 10})


@family(3, 2)
def week_days(rng, v):
    start = rng.randrange(7)
    n = rng.randint(50, 500)
    if v == 0:
        return Draft(f"Bugün günlerden {DAYS[start]}. Bugünden {n} gün sonra günlerden ne olur?", DAYS[(start + n) % 7],
                     {"one_day_off": DAYS[(start + n - 1) % 7], "one_day_late": DAYS[(start + n + 1) % 7],
                      "backwards": DAYS[(start - n) % 7], "from_monday": DAYS[n % 7]}, fmt=str.capitalize,
                     params={"start": start, "n": n, "dir": 1})
    return Draft(f"Bugün günlerden {DAYS[start]}. Bugünden {n} gün önce günlerden neydi?", DAYS[(start - n) % 7],
                 {"forwards": DAYS[(start + n) % 7], "one_day_off": DAYS[(start - n + 1) % 7],
                  "one_day_early": DAYS[(start - n - 1) % 7], "from_monday": DAYS[(-n) % 7]}, fmt=str.capitalize,
                 params={"start": start, "n": n, "dir": -1})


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
                     fmt=str, params={"hour": hour, "minutes": minutes, "add": add})
    months = ["ocak", "şubat", "mart", "nisan", "mayıs", "haziran", "temmuz", "ağustos", "eylül", "ekim", "kasım", "aralık"]
    start = rng.randrange(12)
    add_m = rng.randint(14, 80)
    return Draft(f"Bir dergi {months[start]} ayında yayın hayatına başlıyor ve her ay bir sayı çıkarıyor.[br]{add_m + 1}. "
                 f"sayısı hangi ayda çıkar?", months[(start + add_m) % 12],
                 {"one_month_late": months[(start + add_m + 1) % 12], "one_month_early": months[(start + add_m - 1) % 12],
                  "from_january": months[add_m % 12], "backwards": months[(start - add_m) % 12]}, fmt=str.capitalize,
                 params={"start": start, "add": add_m, "months": months})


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
                     params={"a": a, "r": r, "m": m, "ask": "smallest"})
    lo, hi = 10, 60
    count = sum(1 for x in range(lo, hi + 1) if a * x % m == r)
    return Draft(f"{lo} ile {hi} arasındaki ({lo} ve {hi} dahil) kaç x doğal sayısı {a}x ≡ {r} (mod {m}) denkliğini sağlar?",
                 count, {"range_over_m": (hi - lo) // m, "one_more": count + 1, "one_less": count - 1, "modulus": m,
                         "ends_excluded": sum(1 for x in range(lo + 1, hi) if a * x % m == r),
                         "range_rounded_up": -(-(hi - lo) // m), "remainder_as_count": r,
                         "one_period_only": len([x for x in range(m) if a * x % m == r])},
                 positive=True, params={"a": a, "r": r, "m": m, "lo": lo, "hi": hi, "ask": "count"})


# 9.3 Sayma Yöntemleri ------------------------------------------------------------

@family(1, 2)
def outfits(rng, v):
    a, b, c = rng.randint(2, 6), rng.randint(2, 6), rng.randint(2, 5)
    if v == 0:
        return Draft(f"{a} farklı gömleği, {b} farklı pantolonu ve {c} farklı ayakkabısı olan biri bir gömlek, bir pantolon ve "
                     f"bir ayakkabıyı kaç farklı biçimde seçebilir?", a * b * c,
                     {"added": a + b + c, "two_kinds": a * b, "squared": (a + b + c) ** 2 // 3, "one_less": a * b * c - 1},
                     positive=True, params={"counts": [a, b, c], "ask": "choose"})
    return Draft(f"Bir lokantada {a} çeşit çorba, {b} çeşit ana yemek vardır. Bir müşteri ya bir çorba ya da bir ana "
                 f"yemek seçecektir.[br]Kaç farklı seçim yapabilir?", a + b,
                 {"multiplied": a * b, "one_extra": a + b + 1, "one_kind": max(a, b), "doubled": 2 * (a + b)},
                 positive=True, params={"counts": [a, b], "ask": "either"})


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
                     params={"digits": digits, "distinct": True, "even": False})
    count = sum(1 for a in digits for b in digits for c in digits if a != 0 and c % 2 == 0)
    return Draft(f"{set_text(digits)} kümesinin elemanları kullanılarak üç basamaklı kaç çift sayı yazılabilir? (Rakamlar "
                 f"tekrar edebilir.)", count,
                 {"zero_first_allowed": len(digits) * len(digits) * sum(1 for c in digits if c % 2 == 0),
                  "all_numbers": nonzero * len(digits) * len(digits), "distinct_digits": sum(1 for a in digits for b in digits
                                                                                            for c in digits if a != 0 and c % 2 == 0
                                                                                            and len({a, b, c}) == 3),
                  "half": nonzero * len(digits) * len(digits) // 2}, positive=True,
                 params={"digits": digits, "distinct": False, "even": True})


@family(2, 2)
def paths_on_grid(rng, v):
    a, b = rng.randint(2, 5), rng.randint(2, 4)
    if v == 0:
        return Draft(f"Kareli bir zeminde A noktasından {a} birim sağa ve {b} birim yukarıda olan B noktasına, yalnız sağa ve "
                     f"yukarı birer birim adımlarla kaç farklı yoldan gidilebilir?", comb(a + b, a),
                     {"added": a + b, "multiplied": a * b, "powers": 2 ** (a + b), "factorial_sum": factorial(a) + factorial(b)},
                     positive=True, params={"a": a, "b": b})
    cities = rng.randint(3, 5)
    roads = [rng.randint(2, 4) for _ in range(cities - 1)]
    total = 1
    for r in roads:
        total *= r
    chain = ", ".join(f"{chr(65 + i)} ile {chr(66 + i)} arasında {r}" for i, r in enumerate(roads))
    return Draft(f"{chain} farklı yol vardır.[br]{chr(65)} şehrinden {chr(64 + cities)} şehrine, şehirlerden sırayla geçerek kaç "
                 f"farklı yoldan gidilebilir?", total,
                 {"added": sum(roads), "first_two": roads[0] * roads[1] if len(roads) > 2 else roads[0] + 1,
                  "last_only": roads[-1], "with_return": total * total}, positive=True, params={"roads": roads})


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
                      "both_only": n // l, "first_only": n // a}, positive=True, params={"n": n, "a": a, "b": b, "ask": "either"})
    return Draft(f"1'den {ek(n, 'e')} kadar olan doğal sayılardan kaç tanesi ne {a} ne de {ek(b, 'e')} tam bölünür?",
                 n - either, {"overlap_counted_twice": n - n // a - n // b, "either_instead": either,
                              "product_as_overlap": n - (n // a + n // b - n // (a * b)), "first_rule_only": n - n // a},
                 positive=True, params={"n": n, "a": a, "b": b, "ask": "neither"})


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
                     positive=True, params={"pool": pool, "letters": letters, "digits": digits, "repeat": True})
    count = perm(pool, letters) * perm(10, digits)
    return Draft(f"Bir kulüp üyelik kodlarını önce {letters} farklı harf (yalnız A, B, C{', D' if pool > 3 else ''}"
                 f"{', E' if pool > 4 else ''} harfleri), sonra {digits} farklı rakam gelecek biçimde oluşturuyor.[br]Kaç farklı "
                 f"kod oluşturulabilir?", count,
                 {"repetition_allowed": pool ** letters * 10 ** digits, "added": perm(pool, letters) + perm(10, digits),
                  "combinations": comb(pool, letters) * comb(10, digits), "letters_only": perm(pool, letters)},
                 positive=True, params={"pool": pool, "letters": letters, "digits": digits, "repeat": False})


@family(3, 2)
def handshakes(rng, v):
    n = rng.randint(5, 15)
    if v == 0:
        return Draft(f"Bir toplantıya katılan {n} kişinin her biri diğerleriyle birer kez tokalaşıyor.[br]Toplam kaç tokalaşma "
                     f"olur?", comb(n, 2), {"ordered": n * (n - 1), "square": n * n, "n_times": n, "one_person_more": comb(n + 1, 2)},
                     positive=True, params={"n": n, "ask": "handshakes"})
    return Draft(f"Bir turnuvada {n} takımın her biri diğerleriyle hem kendi sahasında hem deplasmanda birer maç yapıyor."
                 f"[br]Turnuvada toplam kaç maç oynanır?", n * (n - 1),
                 {"single_round": comb(n, 2), "square": n * n, "triple": 3 * comb(n, 2), "n_times_two": 2 * n},
                 positive=True, params={"n": n, "ask": "double_round"})


@family(1, 2)
def diagonals(rng, v):
    n = rng.randint(5, 12)
    if v == 0:
        return Draft(f"{n} kenarlı bir dışbükey çokgenin kaç köşegeni vardır?", n * (n - 3) // 2,
                     {"segments": comb(n, 2), "not_halved": n * (n - 3), "sides": n, "from_one_vertex": n - 3},
                     positive=True, params={"n": n, "ask": "diagonals"})
    return Draft(f"Bir çember üzerindeki {n} farklı noktanın herhangi üçü köşe olmak üzere kaç farklı üçgen çizilebilir?",
                 comb(n, 3), {"ordered": perm(n, 3), "pairs": comb(n, 2), "n_times": 3 * n, "minus_one": comb(n - 1, 3)},
                 positive=True, params={"n": n, "ask": "triangles"})


# 9.4 Permütasyon ve Kombinasyon --------------------------------------------------

@family(1, 2)
def permutation_value(rng, v):
    n = rng.randint(5, 9)
    r = rng.randint(2, 3)
    if v == 0:
        return Draft(f"{n} elemanın {ek(r, 'li')} permütasyonlarının sayısı, P({n}, {r}), kaçtır?", perm(n, r),
                     {"combination": comb(n, r), "power": n ** r, "factorial": factorial(n), "product": n * r},
                     positive=True, params={"n": n, "r": r, "kind": "P"})
    return Draft(f"C({n}, {r}) kombinasyonunun değeri kaçtır?", comb(n, r),
                 {"permutation": perm(n, r), "product": n * r, "r_plus_one": comb(n, r + 1), "power": n ** r}, positive=True, params={"n": n, "r": r, "kind": "C"})


@family(1, 2)
def combination_equation(rng, v):
    if v == 0:
        n = rng.randint(5, 14)
        return Draft(f"C(n, 2) = {comb(n, 2)} olduğuna göre, n kaçtır?", n,
                     {"value_halved": comb(n, 2) // 2, "ordered": n - 1, "value_as_n": comb(n, 2), "square_root": int(comb(n, 2) ** 0.5)},
                     positive=True, params={"value": comb(n, 2), "r": 2})
    a, b = sorted(rng.sample(range(2, 9), 2))
    return Draft(f"C(n, {a}) = C(n, {b}) olduğuna göre, n kaçtır?", a + b,
                 {"difference": b - a, "larger": b, "product": a * b, "one_more": a + b + 1}, positive=True,
                 params={"a": a, "b": b})


@family(2, 2)
def committee(rng, v):
    boys, girls = rng.randint(3, 7), rng.randint(3, 7)
    b, g = rng.randint(1, 3), rng.randint(1, 3)
    if v == 0:
        return Draft(f"{boys} erkek ve {girls} kız öğrenci arasından {b} erkek ve {g} kızdan oluşan bir ekip kaç farklı biçimde "
                     f"seçilebilir?", comb(boys, b) * comb(girls, g),
                     {"added": comb(boys, b) + comb(girls, g), "group_ignored": comb(boys + girls, b + g),
                      "ordered": perm(boys, b) * perm(girls, g), "boys_only": comb(boys, b)}, positive=True,
                     params={"boys": boys, "girls": girls, "b": b, "g": g})
    k = rng.randint(3, 4)
    total = comb(boys + girls, k)
    no_girl = comb(boys, k)
    return Draft(f"{boys} erkek ve {girls} kız öğrenci arasından {k} kişilik bir ekip seçilecektir. Ekipte en az bir kız "
                 f"öğrenci bulunacağına göre, kaç farklı ekip seçilebilir?", total - no_girl,
                 {"all_teams": total, "exactly_one": girls * comb(boys, k - 1), "no_girl": no_girl,
                  "one_fixed": girls * comb(boys + girls - 1, k - 1)}, positive=True,
                 params={"boys": boys, "girls": girls, "k": k, "ask": "at_least_one"})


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
                     params={"word": word, "ask": "all"})
    first = word[0]
    rest = total * counts[first] // n
    return Draft(f"{word} kelimesinin harfleri yer değiştirilerek yazılan kelimelerden kaç tanesi {first} harfiyle başlar?",
                 rest, {"all_words": total, "repeats_ignored": factorial(n - 1), "one_letter_fixed_wrong": total // n or 1,
                        "minus_one": rest - 1}, positive=True, params={"word": word, "ask": "starts"})


@family(3, 2)
def bookshelf(rng, v):
    maths, other = rng.randint(2, 4), rng.randint(2, 4)
    if v == 0:
        return Draft(f"{maths} farklı matematik kitabı ve {other} farklı hikâye kitabı bir rafa dizilecektir. Matematik "
                     f"kitapları yan yana olacaktır.[br]Kaç farklı dizilim yapılabilir?",
                     factorial(other + 1) * factorial(maths),
                     {"inside_order_forgotten": factorial(other + 1), "no_condition": factorial(maths + other),
                      "blocks_only": factorial(maths) * factorial(other), "both_blocks": 2 * factorial(maths) * factorial(other)},
                     positive=True, params={"maths": maths, "other": other, "ask": "together"})
    return Draft(f"{maths} farklı matematik kitabı ve {other} farklı hikâye kitabı bir rafa dizilecektir. Matematik "
                 f"kitapları kendi aralarında, hikâye kitapları kendi aralarında yan yana olacaktır.[br]Kaç farklı dizilim "
                 f"yapılabilir?", 2 * factorial(maths) * factorial(other),
                 {"blocks_fixed": factorial(maths) * factorial(other), "no_condition": factorial(maths + other),
                  "one_block": factorial(other + 1) * factorial(maths), "added": 2 * (factorial(maths) + factorial(other))},
                 positive=True, params={"maths": maths, "other": other, "ask": "both_blocks"})


@family(3, 2)
def round_table(rng, v):
    n = rng.randint(4, 8)
    if v == 0:
        return Draft(f"{n} arkadaş yuvarlak bir masanın çevresine kaç farklı biçimde oturabilir?", factorial(n - 1),
                     {"line_arrangement": factorial(n), "halved": factorial(n - 1) // 2, "n_times": n * (n - 1),
                      "two_less": factorial(n - 2)}, positive=True, params={"n": n, "ask": "circle"})
    return Draft(f"Aralarında Ali ile Ayşe'nin de bulunduğu {n} arkadaş yuvarlak bir masanın çevresine oturacaktır. Ali ile "
                 f"Ayşe yan yana oturacağına göre, kaç farklı oturma düzeni vardır?", 2 * factorial(n - 2),
                 {"pair_order_forgotten": factorial(n - 2), "line_rule": 2 * factorial(n - 1), "no_condition": factorial(n - 1),
                  "apart": factorial(n - 1) - 2 * factorial(n - 2)}, positive=True, params={"n": n, "ask": "pair"})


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
                     positive=True, params={"counts": [starters, mains, desserts], "k": k})
    n = rng.randint(6, 10)
    return Draft(f"{n} kişilik bir gruptan bir başkan, bir yardımcı ve bir sekreter seçilecektir.[br]Kaç farklı seçim "
                 f"yapılabilir?", perm(n, 3),
                 {"unordered": comb(n, 3), "repetition": n ** 3, "added": 3 * n, "factorial": factorial(n) // factorial(n - 2)},
                 positive=True, params={"n": n, "roles": 3})


# 9.5 Olasılık --------------------------------------------------------------------

@family(1, 2)
def dice(rng, v):
    if v == 0:
        s = rng.randint(3, 11)
        ways = sum(1 for a in range(1, 7) for b in range(1, 7) if a + b == s)
        return Draft(f"İki zar birlikte atılıyor.[br]Üst yüze gelen sayıların toplamının {s} olma "
                     f"olasılığı kaçtır?", F(ways, 36),
                     {"one_die": F(1, 6), "sums_counted": F(1, 11), "ordered_once": F((ways + 1) // 2, 36),
                      "ways_over_twelve": F(ways, 12)}, params={"sum": s, "ask": "sum"})
    k = rng.randint(2, 6)
    return Draft(f"Bir zar atılıyor.[br]Üst yüze gelen sayının {k} veya daha büyük olma olasılığı kaçtır?", F(7 - k, 6),
                 {"strictly_greater": F(6 - k, 6), "smaller": F(k - 1, 6), "one_face": F(1, 6), "k_over_six": F(k, 6),
                  "boundary_shifted": F(8 - k, 6), "faces_miscounted": F(7 - k, 7)},
                 params={"k": k, "ask": "at_least"})


@family(1, 2)
def bag_of_balls(rng, v):
    r, b, g = rng.randint(2, 8), rng.randint(2, 8), rng.randint(1, 6)
    n = r + b + g
    if v == 0:
        return Draft(f"Bir torbada {r} kırmızı, {b} mavi ve {g} yeşil top vardır. Torbadan rastgele bir top çekiliyor.[br]Çekilen "
                     f"topun mavi olma olasılığı kaçtır?", F(b, n),
                     {"colours_counted": F(1, 3), "others_over": F(b, r + g), "not_blue": F(r + g, n), "red_instead": F(r, n)},
                     params={"counts": [r, b, g], "want": [1]})
    return Draft(f"Bir torbada {r} kırmızı, {b} mavi ve {g} yeşil top vardır. Torbadan rastgele bir top çekiliyor.[br]Çekilen "
                 f"topun kırmızı olmama olasılığı kaçtır?", F(b + g, n),
                 {"red": F(r, n), "one_colour": F(b, n), "complement_wrong": 1 - F(b + g, n) / 2, "others_over_red": F(b + g, r)},
                 params={"counts": [r, b, g], "want": [1, 2]})


@family(2, 2)
def two_draws(rng, v):
    r, b = rng.randint(2, 7), rng.randint(2, 7)
    n = r + b
    if v == 0:
        return Draft(f"Bir torbada {r} kırmızı ve {b} mavi top vardır. Torbadan art arda, geri atılmadan iki top çekiliyor.[br]"
                     f"İki topun da kırmızı olma olasılığı kaçtır?", F(r * (r - 1), n * (n - 1)),
                     {"with_replacement": F(r * r, n * n), "one_red": F(r, n), "added": F(r, n) + F(r - 1, n - 1),
                      "both_blue": F(b * (b - 1), n * (n - 1))}, params={"r": r, "b": b, "ask": "both_red"})
    return Draft(f"Bir torbada {r} kırmızı ve {b} mavi top vardır. Torbadan art arda, geri atılmadan iki top çekiliyor.[br]"
                 f"Toplardan birinin kırmızı, diğerinin mavi olma olasılığı kaçtır?", F(2 * r * b, n * (n - 1)),
                 {"order_fixed": F(r * b, n * (n - 1)), "with_replacement": F(2 * r * b, n * n), "one_red": F(r, n),
                  "same_colour": 1 - F(2 * r * b, n * (n - 1))}, params={"r": r, "b": b, "ask": "mixed"})


@family(2, 2)
def coins(rng, v):
    n = rng.randint(3, 5)
    k = rng.randint(1, n - 1)
    if v == 0:
        return Draft(f"Bir madeni para {n} kez atılıyor.[br]Tam {k} kez yazı gelme olasılığı kaçtır?", F(comb(n, k), 2 ** n),
                     {"one_order": F(1, 2 ** n), "half": F(1, 2), "k_over_n": F(k, n), "at_least": F(sum(comb(n, j) for j in range(k, n + 1)), 2 ** n)},
                     params={"n": n, "k": k, "ask": "exactly"})
    return Draft(f"Bir madeni para {n} kez atılıyor.[br]En az bir kez tura gelme olasılığı kaçtır?", 1 - F(1, 2 ** n),
                 {"exactly_once": F(n, 2 ** n), "half": F(1, 2), "no_tails": F(1, 2 ** n), "one_over_n": F(1, n)},
                 params={"n": n, "ask": "at_least_one"})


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
                     params={"girls": girls, "boys": boys, "gg": glasses_g, "gb": glasses_b, "ask": "glasses"})
    return Draft(f"Bir sınıfta {girls} kız ve {boys} erkek öğrenci vardır. Kızlardan {glasses_g}, erkeklerden {glasses_b} "
                 f"öğrenci gözlüklüdür. Rastgele seçilen bir öğrencinin gözlüklü olduğu biliniyor.[br]Bu öğrencinin kız olma "
                 f"olasılığı kaçtır?", F(glasses_g, glasses_g + glasses_b),
                 {"girls_in_class": F(girls, n), "girl_glasses_of_class": F(glasses_g, n), "girl_rate": F(glasses_g, girls),
                  "boy_instead": F(glasses_b, glasses_g + glasses_b)},
                 params={"girls": girls, "boys": boys, "gg": glasses_g, "gb": glasses_b, "ask": "girl_given_glasses"})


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
                     params={"n": n, "d": d, "ask": "or"})
    good = [k for k in range(1, n + 1) if k % 2 == 1 and k % d != 0]
    return Draft(f"1'den {ek(n, 'e')} kadar numaralandırılmış kartlardan rastgele biri çekiliyor.[br]Çekilen kartın "
                 f"numarasının tek olup {ek(d, 'in')} katı olmama olasılığı kaçtır?", F(len(good), n),
                 {"odd_only": F((n + 1) // 2, n), "not_multiple": F(n - n // d, n), "both_rules_added":
                  F((n + 1) // 2 + n - n // d, 2 * n), "complement": 1 - F(len(good), n)},
                 params={"n": n, "d": d, "ask": "odd_not"})


@family(3, 2)
def weather_games(rng, v):
    p, q = rng.choice([(F(1, 2), F(1, 3)), (F(2, 3), F(1, 4)), (F(3, 5), F(1, 2)), (F(1, 4), F(2, 5)), (F(3, 4), F(2, 3))])
    a, b = rng.sample(PEOPLE, 2)
    if v == 0:
        return Draft(
                     f"{a[1]} bir atışı isabet ettirme olasılığı {num(p)}, {b[1]} isabet ettirme olasılığı {num(q)} olarak "
                     f"verilmiştir. İkisi birer atış yapıyor.[br]İkisinin de isabet ettirme olasılığı kaçtır?", p * q,
                     {"added": p + q if p + q <= 1 else p, "at_least_one": 1 - (1 - p) * (1 - q), "neither": (1 - p) * (1 - q),
                      "first_only": p * (1 - q)}, params={"p": p, "q": q, "ask": "both"})
    return Draft(f"{a[1]} bir atışı isabet ettirme olasılığı {num(p)}, {b[1]} isabet ettirme olasılığı {num(q)} olarak "
                 f"verilmiştir. İkisi birer atış yapıyor.[br]En az birinin isabet ettirme olasılığı kaçtır?",
                 1 - (1 - p) * (1 - q),
                 {"both": p * q, "added": p + q if p + q <= 1 else q, "neither": (1 - p) * (1 - q),
                  "exactly_one": p * (1 - q) + q * (1 - p)}, params={"p": p, "q": q, "ask": "at_least_one"})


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
                     params={"values": values, "ask": "range"}, extra={"key": tuple(values)})
    return Draft(f"{CHART} beş sınıfın kütüphaneden aldığı kitap sayıları verilmiştir.[br]Toplam kaç kitap alınmıştır?", sum(values),
                 {"one_class_missed": sum(values) - values[-1], "bars_counted": sum(values) // step,
                  "largest_times_five": 5 * max(values), "mean_instead": F(sum(values), 5)}, positive=True,
                 image=_picture(values, step, "books"), image_kind="grafik", params={"values": values, "ask": "sum"},
                 extra={"key": tuple(values)})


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
                     image_kind="grafik", params={"values": values, "ask": "mean"}, extra={"key": tuple(values)})
    if len(set(values)) < 5:
        return chart_average(rng, v)
    return Draft(f"{CHART} beş fidanın boyları (cm) verilmiştir.[br]Boyların ortancası (medyanı) kaç cm'dir?", _median(values),
                 {"middle_bar_unsorted": values[2] if values[2] != _median(values) else max(values),
                  "mean_instead": F(sum(values), 5), "range_instead": max(values) - min(values),
                  "largest": max(values)}, positive=True, image=_picture(values, step, "saplings"), image_kind="grafik",
                 params={"values": values, "ask": "median"}, extra={"key": tuple(values)})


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
                     extra={"key": tuple(values)})
    mean = F(total, 4)
    above = sum(1 for x in values if x > mean)
    return Draft(f"{CHART} dört kafenin bir günde sattığı çay sayıları verilmiştir.[br]Kaç kafenin satışı ortalamanın "
                 f"üstündedir?", above,
                 {"at_or_above": sum(1 for x in values if x >= mean), "below": 4 - above, "half_assumed": 2, "all": 4, "none": 0}, image=_picture(values, step, "tea"), image_kind="grafik", params={"values": values, "ask": "above"},
                 extra={"key": tuple(values)})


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
                     extra={"key": (tuple(values), a, b)})
    return Draft(f"{CHART} beş otoparktaki araç sayıları verilmiştir.[br]{names[a]} otoparkında {names[b]} otoparkından kaç "
                 f"araç fazla var? (Eksikse eksi yazılmıştır.)", values[a] - values[b],
                 {"sign_slip": values[b] - values[a], "added": values[a] + values[b], "steps_only": (values[a] - values[b]) // step,
                  "first_only": values[a]}, image=_picture(values, step, "parking"), image_kind="grafik",
                 params={"values": values, "pick": (a, b), "ask": "difference"}, extra={"key": (tuple(values), a, b)})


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
                     extra={"key": tuple(values)})
    angle = F(values[1] * 360, total)
    if angle.denominator != 1:
        return chart_budget(rng, v)
    return Draft(f"{CHART} bir ailenin aylık giderleri (yüz TL) verilmiştir."
                 f"[br]Daire grafiğinde mutfak diliminin merkez açısı kaç derece olur?", angle,
                 {"percent_instead": F(values[1] * 100, total), "half_turn_base": F(values[1] * 180, total),
                  "value_itself": values[1], "equal_slices": 72}, fmt=lambda x: f"{num(x)}°" if F(x).denominator == 1 else f"{dec(x)}°",
                 positive=True, image=_picture(values, step, "budget"), image_kind="grafik",
                 params={"values": values, "ask": "angle"}, extra={"key": tuple(values)})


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
                     params={"values": values, "seats": seats, "ask": "buses"}, extra={"key": (tuple(values), seats)})
    price = rng.choice([15, 20, 25, 40])
    return Draft(f"{CHART} beş gösteride satılan bilet sayıları verilmiştir. Bilet {price} TL'dir.[br]En çok bilet satılan "
                 f"iki gösterinin toplam geliri kaç TL'dir?",
                 (sorted(values)[-1] + sorted(values)[-2]) * price,
                 {"largest_only": max(values) * price, "first_two_bars": (values[0] + values[1]) * price,
                  "all_shows": sum(values) * price, "tickets_only": sorted(values)[-1] + sorted(values)[-2]},
                 positive=True, image=_picture(values, step, "shows"), image_kind="grafik",
                 params={"values": values, "price": price, "ask": "top_two"}, extra={"key": (tuple(values), price)})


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
                     extra={"key": (tuple(values), p)})
    rise = rng.randint(1, 4) * 5
    return Draft(f"{CHART} beş öğrencinin puanları verilmiştir. Ece puanını yükseltince beşinin ortalaması "
                 f"{rise} artıyor.[br]Ece'nin yeni puanı kaçtır?",
                 values[1] + 5 * rise,
                 {"rise_once": values[1] + rise, "rise_as_score": 5 * rise, "mean_plus_rise": F(sum(values), 5) + rise,
                  "four_others": values[1] + 4 * rise}, positive=True, image=_picture(values, step, "scores"), image_kind="grafik",
                 params={"values": values, "rise": rise, "ask": "new_score"}, extra={"key": (tuple(values), rise)})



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
                     image=image, image_kind="tablo", params=dict(params, ask="column", k=k))
    means = [F(sum(row), 3) for row in marks]
    best = max(range(5), key=lambda i: means[i])
    if means.count(means[best]) > 1 or means[best].denominator != 1:
        return score_table(rng, v)
    top_single = max(range(5), key=lambda i: max(marks[i]))
    return Draft(f"{intro}[br]Üç sınavın ortalaması en yüksek olan öğrencinin ortalaması kaçtır?", means[best],
                 {"sum_not_divided": sum(marks[best]), "highest_single_mark": max(max(r) for r in marks),
                  "mean_of_top_single": means[top_single], "divided_by_two": F(sum(marks[best]), 2),
                  "class_mean": F(sum(map(sum, marks)), 15)}, positive=True, image=image, image_kind="tablo",
                 params=dict(params, ask="best"))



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
                     extra={"key": (tuple(a), tuple(b))})
    gap = sum(a) - sum(b)
    if gap <= 0:
        return two_stores(rng, v)
    return Draft(f"{intro}[br]Beş ayın toplamında Merkez şube, Sahil şubeden kaç adet fazla satmıştır?", gap,
                 {"merkez_only": sum(a), "both_added": sum(a) + sum(b), "peaks_compared": max(a) - max(b),
                  "last_month_only": a[-1] - b[-1], "gaps_without_sign": sum(abs(x - y) for x, y in zip(a, b))},
                 positive=True, image=image, image_kind="grafik", params=dict(params, ask="gap"),
                 extra={"key": (tuple(a), tuple(b))})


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
