"""Unit 4: Rasyonel ve Ondalık Sayılar."""
import itertools
from math import gcd
from fractions import Fraction as F

import figures
from families import family
from kit import term
from model import Draft
from statements import statement_draft
from turkish import MINUS, PEOPLE, dec, ek, fraction_words, has_fraction_words, num, sup

M = MINUS


def frac(rng, lo=2, hi=9):
    d = rng.randint(lo, hi)
    return F(rng.randint(1, d - 1), d)


def word_frac(rng, lo=2, hi=8, top=1):
    while True:
        f = F(rng.randint(1, top), rng.randint(lo, hi))
        if 0 < f < 1 and has_fraction_words(f):
            return f


def naive_add(a, b):
    return F(a.numerator + b.numerator, a.denominator + b.denominator)


def _lcm_of(values):
    out = 1
    for x in values:
        out = out * x // gcd(out, x)
    return out


def simplified(top, bottom):
    """top/bottom as worked out, then in lowest terms when that differs: "6/8 = 3/4"."""
    raw = f"{num(top)}/{num(bottom)}" if bottom != 1 else num(top)
    final = num(F(top, bottom))
    return raw if raw == final else f"{raw} = {final}"


def frac_line(terms):
    """A sum of signed fractions worked over a common denominator:
    [(1, 2/3), (-1, 1/4)] -> "2/3 − 1/4 = 8/12 − 3/12 = 5/12"."""
    terms = [(sign, F(x)) for sign, x in terms]
    common = _lcm_of(x.denominator for _, x in terms)

    def joined(show):
        out = ""
        for i, (sign, x) in enumerate(terms):
            out += (MINUS if sign < 0 else "") if i == 0 else (f" {MINUS} " if sign < 0 else " + ")
            out += show(x)
        return out
    text = joined(num)
    if any(x.denominator != common for _, x in terms):
        text += " = " + joined(lambda x: f"{x.numerator * (common // x.denominator)}/{common}")
    top = sum(sign * x.numerator * (common // x.denominator) for sign, x in terms)
    return f"{text} = {simplified(top, common)}"


def frac_steps(terms):
    common = _lcm_of(F(x).denominator for _, x in terms)
    return [f"Paydalar {ek(common, 'de')} eşitlenir.", frac_line(terms) + "."]


def about(x):
    """ "= 0,75" for a short decimal, "≈ 0,429" otherwise."""
    try:
        shown = dec(x)
        if len(shown.split(",")[-1]) <= 3 or "," not in shown:
            return f"= {shown}"
    except ValueError:
        pass
    return f"≈ {dec(F(round(F(x) * 1000), 1000))}"


# 4.1 Kesirlerle Toplama ve Çıkarma -----------------------------------------------

@family(1, 2)
def add_two(rng, v):
    while True:
        a, b = frac(rng), frac(rng)
        if a.denominator != b.denominator and a != b:
            break
    if v == 0:
        return Draft(f"{num(a)} + {num(b)} işleminin sonucu kaçtır?", a + b,
                     {"tops_and_bottoms_added": naive_add(a, b), "subtracted": a - b, "multiplied": a * b,
                      "common_bottom_only": F(a.numerator + b.numerator, a.denominator * b.denominator)},
                     params={"expr": f"{a.numerator}/{a.denominator} + {b.numerator}/{b.denominator}"},
                     steps=frac_steps([(1, a), (1, b)]))
    a, b = max(a, b), min(a, b)
    return Draft(f"{num(a)} {M} {num(b)} işleminin sonucu kaçtır?", a - b,
                 {"tops_and_bottoms_subtracted": F(a.numerator - b.numerator, abs(a.denominator - b.denominator) or 1),
                  "added": a + b, "order_reversed": b - a, "common_bottom_only": F(a.numerator - b.numerator,
                                                                                   a.denominator * b.denominator)},
                 params={"expr": f"{a.numerator}/{a.denominator} - {b.numerator}/{b.denominator}"},
                 steps=frac_steps([(1, a), (-1, b)]))


@family(1, 2)
def three_terms(rng, v):
    if v == 0:
        while True:
            a, b, c = frac(rng), frac(rng), frac(rng)
            if len({a.denominator, b.denominator, c.denominator}) >= 2:
                break
        return Draft(f"{num(a)} {M} {num(b)} + {num(c)} işleminin sonucu kaçtır?", a - b + c,
                     {"minus_over_both": a - (b + c), "all_added": a + b + c, "all_subtracted": a - b - c,
                      "sign_of_result": -(a - b + c),
                      "first_negated": -a - b + c, "only_last_subtracted": a + b - c},
                     params={"expr": f"{a.numerator}/{a.denominator} - {b.numerator}/{b.denominator} + "
                                     f"{c.numerator}/{c.denominator}"},
                     steps=frac_steps([(1, a), (-1, b), (1, c)]))
    w, a, b = rng.randint(1, 4), frac(rng, 3, 8), frac(rng, 2, 6)
    return Draft(f"{w} + {num(a)} {M} {num(b)} işleminin sonucu kaçtır?", w + a - b,
                 {"signs_swapped": w + a + b, "whole_times_fraction": w * a - b, "whole_dropped": a - b,
                  "second_sign": w - a + b},
                 params={"expr": f"{w} + {a.numerator}/{a.denominator} - {b.numerator}/{b.denominator}"},
                 steps=frac_steps([(1, w), (1, a), (-1, b)]))


@family(1, 2)
def from_one(rng, v):
    a, b = rng.sample(range(2, 10), 2)
    if v == 0:
        return Draft(f"1 {M} (1/{a} + 1/{b}) işleminin sonucu kaçtır?", 1 - (F(1, a) + F(1, b)),
                     {"parentheses_dropped": 1 - F(1, a) + F(1, b), "bottoms_added": 1 - F(2, a + b),
                      "sum_only": F(1, a) + F(1, b), "one_as_bottom": 1 - F(1, a * b)},
                     params={"expr": f"1 - (1/{a} + 1/{b})"},
                     steps=[f"Önce parantez: {frac_line([(1, F(1, a)), (1, F(1, b))])}.",
                            f"Sonra: {frac_line([(1, 1), (-1, F(1, a) + F(1, b))])}."])
    c = F(rng.randint(a + 1, 3 * a), a * b) if a * b > 2 else F(5, 6)
    x = c - F(1, a)
    return Draft(f"x + 1/{a} = {num(c)} olduğuna göre, x kaçtır?", x,
                 {"added_instead": c + F(1, a), "tops_subtracted": F(c.numerator - 1, c.denominator),
                  "bottoms_subtracted": F(c.numerator - 1, abs(c.denominator - a) or 1), "sign_of_result": -x},
                 params={"equation": f"x + F(1, {a}) == F({c.numerator}, {c.denominator})"},
                 steps=[f"1/{a} karşı tarafa çıkarma olarak geçer: x = {num(c)} {M} 1/{a}.", frac_line([(1, c), (-1, F(1, a))]) + "."])


@family(2, 2)
def telescoping(rng, v):
    n = rng.randint(4, 12)
    if v == 0:
        return Draft(f"1/2 + 1/6 + 1/12 + ... + 1/{n * (n + 1)} toplamı kaçtır?", F(n, n + 1),
                     {"one_term_less": F(n - 1, n), "first_and_last": F(1, 2) + F(1, n * (n + 1)),
                      "last_bottom_only": F(1, n + 1), "one_term_more": F(n + 1, n + 2)}, params={"n": n, "kind": "sum"},
                     steps=[f"Her terim 1/(k · (k + 1)) = 1/k {M} 1/(k + 1) biçiminde yazılır: 1/2 = 1 {M} 1/2, 1/6 = 1/2 {M} 1/3, ...",
                            f"Son terim 1/{n * (n + 1)} = 1/{n} {M} 1/{n + 1}; ara terimler birbirini götürür.",
                            f"Geriye 1 {M} 1/{n + 1} kalır: {n}/{n + 1}."])
    return Draft(f"(1 {M} 1/2) + (1/2 {M} 1/3) + ... + (1/{n} {M} 1/{n + 1}) toplamı kaçtır?", F(n, n + 1),
                 {"last_kept": F(1, n + 1), "first_dropped": F(1, 2) - F(1, n + 1), "one_too_many": F(n + 1, n + 2),
                  "n_halves": F(n, 2)}, params={"n": n, "kind": "pairs"},
                 steps=[f"Bir parantezdeki {M}1/2 sonrakindeki +1/2 ile, {M}1/3 de +1/3 ile gider; ara terimler sadeleşir.",
                        f"Geriye 1 {M} 1/{n + 1} kalır: {n}/{n + 1}."])


@family(2, 2)
def change_fraction(rng, v):
    b = rng.randint(5, 12)
    a = rng.randint(1, b - 2)
    if v == 0:
        k = rng.randint(1, b - a - 1)
        target = F(a + k, b)
        return Draft(f"{a}/{b} kesrinin payına hangi sayı eklenirse "
                     f"kesrin değeri {num(target)} olur?", k,
                     {"target_top": target.numerator, "one_more": k + 1,
                      "difference_of_fractions": target - F(a, b), "one_less": k - 1}, positive=True,
                     params={"a": a, "b": b, "target": target, "where": "top"},
                     steps=[f"Paydası {b} olarak {num(target)} = {a + k}/{b} yazılır." if target.denominator != b else
                            f"Payda değişmediğinden pay {a + k} olmalıdır.",
                            f"Paya eklenecek sayı: {a + k} {M} {a} = {k}."])
    ks = [k for k in range(1, 13) if F(a + k, b + k).denominator < b + k]
    if F(a, b).denominator != b or not ks:
        return change_fraction(rng, v)
    k = rng.choice(ks)
    target = F(a + k, b + k)
    return Draft(f"{a}/{b} kesrinin payına ve paydasına aynı sayı eklendiğinde kesrin değeri {num(target)} oluyor."
                 f"[br]Eklenen sayı kaçtır?", k,
                 {"top_difference": target.numerator - a if target.numerator - a != k else k + 2,
                  "bottom_difference": abs(target.denominator - b) if abs(target.denominator - b) != k else k + 3,
                  "doubled": 2 * k, "one_more": k + 1}, positive=True,
                 params={"a": a, "b": b, "target": target, "where": "both"},
                 steps=[f"({a} + x)/({b} + x) = {num(target)} ise içler dışlar çarpılır: {target.denominator} · ({a} + x) = "
                        f"{target.numerator} · ({b} + x).",
                        f"{target.denominator * a}{term(target.denominator, 'x')} = {target.numerator * b}{term(target.numerator, 'x')}, "
                        f"buradan {term(target.denominator - target.numerator, 'x', True)} = {target.numerator * b - target.denominator * a}"
                        + (f", x = {k}." if target.denominator - target.numerator != 1 else ".")])


@family(3, 2)
def cake_shares(rng, v):
    while True:
        f, g = word_frac(rng, 3, 8), word_frac(rng, 3, 8, 2)
        if f + g < 1 and f != g:
            break
    a, b = rng.sample(PEOPLE, 2)
    rest = 1 - f - g
    if v == 0:
        return Draft(f"Bir pastanın {fraction_words(f, 'sini')} {a[0]}, {fraction_words(g, 'sini')} {b[0]} yiyor.[br]Geriye "
                     f"pastanın kaçta kaçı kalır?", rest,
                     {"eaten_part": f + g, "naive_sum": 1 - naive_add(f, g), "one_share_only": 1 - f,
                      "product_taken": 1 - f * g}, positive=True, params={"parts": [f, g]},
                     steps=[f"Yenen kısım: {frac_line([(1, f), (1, g)])}.", f"Kalan: {frac_line([(1, 1), (-1, f + g)])}."])
    left = rest.numerator * rng.randint(1, 3)
    total = F(left) / rest
    return Draft(f"Bir pizzanın {fraction_words(f, 'sini')} {a[0]}, {fraction_words(g, 'sini')} {b[0]} yiyor ve geriye "
                 f"{left} dilim kalıyor.[br]Pizza başlangıçta kaç dilimdi?", int(total),
                 {"eaten_slices": int(total) - left, "left_doubled": 2 * left, "naive_rest": int(total) + left,
                  "one_share": left + int(total * f)}, positive=True, params={"parts": [f, g], "left": left},
                 steps=[f"Yenen kısım: {frac_line([(1, f), (1, g)])}.",
                        f"Kalan kısım: {frac_line([(1, 1), (-1, f + g)])}; bu kısım {left} dilimdir.",
                        f"Bütün pizza: {left} : {num(rest)} = {int(total)}."])


@family(3, 2)
def water_tank(rng, v):
    while True:
        full, add, use = word_frac(rng, 3, 8, 3), word_frac(rng, 4, 10, 2), word_frac(rng, 4, 10, 3)
        now = full + add - use
        if 0 < now < 1 and full + add <= 1:
            break
    if v == 0:
        return Draft(f"Bir su deposunun {fraction_words(full, 'si')} doludur. Depoya, deponun {fraction_words(add, 'si')} kadar "
                     f"su ekleniyor; sonra deponun {fraction_words(use, 'si')} kadar su kullanılıyor.[br]Son durumda deponun "
                     f"kaçta kaçı doludur?", now,
                     {"use_added": full + add + use, "use_ignored": full + add, "naive_sum": naive_add(full, add) - use,
                      "empty_part": 1 - now}, positive=True, params={"steps": [full, add, -use]},
                     steps=["Eklenen su toplanır, kullanılan çıkarılır.", frac_line([(1, full), (1, add), (-1, use)]) + "."])
    return Draft(f"Bir su deposunun {fraction_words(full, 'si')} doludur. Depoya deponun {fraction_words(add, 'si')} kadar su "
                 f"eklendikten sonra deponun {fraction_words(use, 'si')} kadar su kullanılıyor.[br]Deponun tamamen dolması "
                 f"için deponun kaçta kaçı kadar su eklenmelidir?", 1 - now,
                 {"full_part": now, "use_ignored": 1 - full - add, "use_added": 1 - full - add - use if 1 - full - add - use > 0 else F(1, 2),
                  "first_state": 1 - full}, positive=True, params={"steps": [full, add, -use], "ask": "missing"},
                 steps=[f"Depodaki su: {frac_line([(1, full), (1, add), (-1, use)])}.",
                        f"Dolması için gereken: {frac_line([(1, 1), (-1, now)])}."])


@family(3, 2)
def day_plan(rng, v):
    while True:
        sleep, school = rng.choice([F(1, 3), F(3, 8), F(1, 4)]), rng.choice([F(1, 4), F(1, 6), F(1, 8), F(1, 3)])
        if sleep + school < 1 and sleep != school:
            break
    name = rng.choice(PEOPLE)
    if v == 0:
        return Draft(f"{name[0]} bir günün {fraction_words(sleep, 'sini')} uykuda, {fraction_words(school, 'sini')} okulda "
                     f"geçiriyor.[br]{name[2]} günde kaç saat kalır?", int((1 - sleep - school) * 24),
                     {"school_ignored": int((1 - sleep) * 24), "sleep_hours": int(sleep * 24),
                      "busy_hours": int((sleep + school) * 24), "twelve_hour_day": int((1 - sleep - school) * 12)},
                     positive=True, params={"parts": [sleep, school], "whole": 24},
                     steps=[f"Uyku ve okul: {frac_line([(1, sleep), (1, school)])}.",
                            f"Kalan kısım 1 {M} {num(sleep + school)} = {num(1 - sleep - school)}; "
                            f"{num(1 - sleep - school)} · 24 = {int((1 - sleep - school) * 24)}."])
    money = rng.randint(2, 6) * 480
    spent = sleep * money + school * (1 - sleep) * money
    return Draft(f"{name[0]} harçlığının {fraction_words(sleep, 'sini')} kitaba, kalan paranın {fraction_words(school, 'sini')} "
                 f"yemeğe harcıyor. Harçlığı {money} TL'dir.[br]{name[2]} kaç TL kalır?", money - spent,
                 {"both_of_whole": money - (sleep + school) * money, "spent": spent, "book_only": money - sleep * money,
                  "food_only": school * (1 - sleep) * money}, positive=True,
                 params={"money": money, "first": sleep, "second_of_rest": school},
                 steps=[f"Kitaba {num(sleep)} · {num(money)} = {num(sleep * money)} TL harcar; geriye {num(money - sleep * money)} TL kalır.",
                        f"Yemeğe kalanın {num(school)} kadarı: {num(school)} · {num(money - sleep * money)} = {num(school * (1 - sleep) * money)} TL.",
                        f"Kalan: {num(money - sleep * money)} {M} {num(school * (1 - sleep) * money)} = {num(money - spent)}."])


# 4.2 Kesirlerle Çarpma ve Bölme --------------------------------------------------

@family(1, 2)
def multiply_divide(rng, v):
    a, b = frac(rng), frac(rng)
    if a == b:
        b = F(b.numerator, b.denominator + 1)
    if v == 0:
        return Draft(f"{num(a)} · {num(b)} işleminin sonucu kaçtır?", a * b,
                     {"divided": a / b, "added": a + b, "bottoms_added": F(a.numerator * b.numerator,
                                                                          a.denominator + b.denominator),
                      "tops_only": F(a.numerator * b.numerator, max(a.denominator, b.denominator))},
                     params={"expr": f"{a.numerator}/{a.denominator} * ({b.numerator}/{b.denominator})"},
                     steps=["Paylar çarpılıp paya, paydalar çarpılıp paydaya yazılır.",
                            f"{num(a)} · {num(b)} = {simplified(a.numerator * b.numerator, a.denominator * b.denominator)}."])
    return Draft(f"{num(a)} : {num(b)} işleminin sonucu kaçtır?", a / b,
                 {"multiplied": a * b, "first_flipped": b / a, "added": a + b, "both_flipped": 1 / (a * b)},
                 params={"expr": f"{a.numerator}/{a.denominator} / ({b.numerator}/{b.denominator})"},
                 steps=[f"Bölme, ikinci kesrin tersiyle çarpmaktır: {num(a)} : {num(b)} = {num(a)} · {b.denominator}/{b.numerator}.",
                        f"{num(a)} · {b.denominator}/{b.numerator} = {simplified(a.numerator * b.denominator, a.denominator * b.numerator)}."])


@family(1, 2)
def mixed_operations(rng, v):
    a, b, c = frac(rng), frac(rng), frac(rng)
    if v == 0:
        return Draft(f"{num(a)} · {num(b)} : {num(c)} işleminin sonucu kaçtır?", a * b / c,
                     {"all_multiplied": a * b * c, "inverted_result": c / (a * b), "divided_twice": a / b / c, "subtracted_last": a * b - c,
                      "added_last": a * b + c}, params={
                         "expr": f"{a.numerator}/{a.denominator} * ({b.numerator}/{b.denominator}) / ({c.numerator}/{c.denominator})"},
                     steps=[f"Soldan sağa: {num(a)} · {num(b)} = {simplified(a.numerator * b.numerator, a.denominator * b.denominator)}.",
                            f"{num(a * b)} : {num(c)} = {num(a * b)} · {c.denominator}/{c.numerator} = "
                            f"{simplified((a * b).numerator * c.denominator, (a * b).denominator * c.numerator)}."])
    return Draft(f"({num(a)} + {num(b)}) · {num(c)} işleminin sonucu kaçtır?", (a + b) * c,
                 {"only_second_multiplied": a + b * c, "naive_sum": naive_add(a, b) * c, "divided": (a + b) / c,
                  "sum_only": a + b}, params={"expr": f"({a.numerator}/{a.denominator} + {b.numerator}/{b.denominator}) * "
                                                      f"({c.numerator}/{c.denominator})"},
                 steps=[f"Önce parantez: {frac_line([(1, a), (1, b)])}.",
                        f"{num(a + b)} · {num(c)} = {simplified((a + b).numerator * c.numerator, (a + b).denominator * c.denominator)}."])


@family(2, 2)
def nested_fraction(rng, v):
    k, m = rng.randint(1, 4), rng.randint(2, 5)
    if v == 0:
        inner = 1 + F(1, m)
        return Draft(f"{k} + 1 / (1 + 1/{m}) işleminin sonucu kaçtır?", k + 1 / inner,
                     {"not_inverted": k + inner, "whole_over": (k + 1) / inner, "bottom_plus_one": k + F(1, m + 1),
                      "inner_dropped": k + F(m, 1)}, params={"expr": f"{k} + 1/(1 + 1/{m})"},
                     steps=[f"Önce içteki işlem: 1 + 1/{m} = {m + 1}/{m}.", f"1 : {m + 1}/{m} = {m}/{m + 1}.",
                            f"{k} + {m}/{m + 1} = {num(k + F(m, m + 1))}."])
    a, b = rng.sample(range(2, 9), 2)
    return Draft(f"(1 {M} 1/{a}) : (1 + 1/{b}) işleminin sonucu kaçtır?", (1 - F(1, a)) / (1 + F(1, b)),
                 {"multiplied": (1 - F(1, a)) * (1 + F(1, b)), "flipped": (1 + F(1, b)) / (1 - F(1, a)),
                  "signs_swapped": (1 + F(1, a)) / (1 - F(1, b)), "ones_cancelled": F(-1, a) / F(1, b)},
                 params={"expr": f"(1 - 1/{a}) / (1 + 1/{b})"},
                 steps=[f"Parantezler: 1 {M} 1/{a} = {a - 1}/{a} ve 1 + 1/{b} = {b + 1}/{b}.",
                        f"{a - 1}/{a} : {b + 1}/{b} = {a - 1}/{a} · {b}/{b + 1} = {simplified((a - 1) * b, a * (b + 1))}."])


@family(2, 2)
def product_chain(rng, v):
    n = rng.randint(5, 20)
    if v == 0:
        return Draft(f"(1 {M} 1/2) · (1 {M} 1/3) · (1 {M} 1/4) · ... · (1 {M} 1/{n}) çarpımı kaçtır?", F(1, n),
                     {"first_bottom_kept": F(2, n), "one_factor_short": F(1, n - 1), "sum_instead": F(n - 1, 2) - F(n - 1, n),
                      "last_factor_only": 1 - F(1, n)}, params={"n": n, "sign": -1},
                     steps=[f"Her çarpan sadeleşir: 1 {M} 1/2 = 1/2, 1 {M} 1/3 = 2/3, ..., 1 {M} 1/{n} = {n - 1}/{n}.",
                            f"1/2 · 2/3 · 3/4 · ... · {n - 1}/{n} çarpımında paylar paydalarla sadeleşir, 1/{n} kalır: 1/{n}."])
    return Draft(f"(1 + 1/2) · (1 + 1/3) · (1 + 1/4) · ... · (1 + 1/{n}) çarpımı kaçtır?", F(n + 1, 2),
                 {"first_bottom_lost": F(n + 1, 1), "one_factor_short": F(n, 2), "last_factor_only": 1 + F(1, n),
                  "telescoped_wrong": F(n, n + 1)}, params={"n": n, "sign": 1},
                 steps=[f"Her çarpan yazılır: 1 + 1/2 = 3/2, 1 + 1/3 = 4/3, ..., 1 + 1/{n} = {n + 1}/{n}.",
                        f"3/2 · 4/3 · ... · {n + 1}/{n} çarpımında ara terimler sadeleşir: {simplified(n + 1, 2)}."])


@family(1, 2)
def part_of_number(rng, v):
    f = word_frac(rng, 3, 8, 5)
    n = f.denominator * rng.randint(3, 30)
    if v == 0:
        return Draft(f"{n} sayısının {fraction_words(f, 'si')} kaçtır?", n * f,
                     {"one_part": n // f.denominator, "divided_by_fraction": n / f, "rest": n - n * f,
                      "top_times": n * f.numerator}, positive=True, params={"n": n, "f": f, "ask": "part"},
                     steps=[f"{n} sayısı {f.denominator} eşit parçaya ayrılır: {n} : {f.denominator} = {n // f.denominator}.",
                            f"Bu parçalardan {f.numerator} tanesi: {n // f.denominator} · {f.numerator} = {num(n * f)}."])
    return Draft(f"Hangi sayının {fraction_words(f, 'si')} {ek(n * f, 'dir')}?", n,
                 {"part_taken": n * f * f, "one_part": n * f / f.numerator, "top_only": n * f * f.numerator,
                  "rest_added": n * f + n * f / f.numerator}, positive=True, params={"part": n * f, "f": f, "ask": "whole"},
                 steps=[(f"Sayının {f.denominator} eşit parçasından {f.numerator} tanesi {num(n * f)} ise bir parça "
                         f"{num(n * f)} : {f.numerator} = {num(n * f / f.numerator)}.") if f.numerator > 1 else
                        f"Sayının {f.denominator} eşit parçasından biri {num(n * f)}.",
                        f"Sayı: {num(n * f / f.numerator)} · {f.denominator} = {num(n)}."])


@family(3, 2)
def fabric_pieces(rng, v):
    piece = rng.choice([F(1, 2), F(3, 4), F(2, 5), F(3, 5), F(1, 4), F(5, 8)])
    count = rng.randint(6, 30)
    if v == 0:
        total = piece * count
        if total.denominator != 1 and total.denominator > 4:
            return fabric_pieces(rng, v)
        return Draft(f"Bir terzi {num(total) if total.denominator == 1 else dec(total)} metre kumaşı {num(piece)} metrelik eş "
                     f"parçalara ayırıyor.[br]Kaç parça elde eder?", count,
                     {"multiplied": total * piece, "top_only": total * piece.denominator, "bottom_only": total / piece.numerator
                      if piece.numerator > 1 else total * piece.denominator + 1, "one_less": count - 1},
                     positive=True, fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x),
                     params={"total": total, "piece": piece},
                     steps=["Parça sayısı = toplam uzunluk : bir parçanın uzunluğu.",
                            (f"{dec(total)} = {num(total)} olduğundan " if total.denominator != 1 else "")
                            + f"{num(total)} : {num(piece)} = {num(total)} · {piece.denominator}/{piece.numerator} = {count}."])
    bottle, glass = rng.choice([(F(3, 2), F(1, 4)), (F(5, 2), F(1, 5)), (F(3, 4), F(1, 8)), (F(2, 1), F(2, 5)),
                                (F(9, 4), F(3, 8))])
    bottles = rng.randint(2, 8)
    glasses = bottles * bottle / glass
    if glasses.denominator != 1:
        return fabric_pieces(rng, v)
    return Draft(f"Her biri {num(bottle)} litrelik {bottles} şişe meyve suyu, {num(glass)} litrelik bardaklara "
                 f"dolduruluyor.[br]Kaç bardak dolar?", glasses,
                 {"one_bottle": bottle / glass, "multiplied": bottles * bottle * glass, "litres_only": bottles * bottle,
                  "glass_flipped": bottles * glass / bottle if (bottles * glass / bottle).denominator == 1 else glasses + bottles},
                 positive=True, fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x),
                 params={"bottles": bottles, "bottle": bottle, "glass": glass},
                 steps=[f"Toplam meyve suyu: {bottles} · {num(bottle)} = {num(bottles * bottle)} litre.",
                        f"Bardak sayısı: {num(bottles * bottle)} : {num(glass)} = {num(bottles * bottle)} · {glass.denominator}/{glass.numerator} = {num(glasses)}."])


@family(3, 2)
def recipe(rng, v):
    base, people = rng.choice([(4, 10), (4, 6), (6, 9), (3, 12), (8, 12), (6, 15)])
    amount = rng.choice([F(3, 4), F(1, 2), F(2, 3), F(5, 4), F(3, 2)])
    scaled = amount * people / base
    if scaled.denominator > 4:
        return recipe(rng, v)
    shown = lambda x: num(x)
    if v == 0:
        return Draft(f"{base} kişilik bir kek tarifinde {num(amount)} su bardağı şeker kullanılıyor.[br]Aynı tarifle "
                     f"{people} kişilik kek için kaç su bardağı şeker gerekir?", scaled,
                     {"difference_added": amount + F(people - base, base), "ratio_flipped": amount * base / people,
                      "people_added": amount + people - base, "per_person": amount / base}, positive=True, fmt=shown,
                     params={"amount": amount, "base": base, "people": people},
                     steps=[f"Bir kişilik şeker: {num(amount)} : {base} = {num(amount / base)} su bardağı.",
                            f"{people} kişilik: {num(amount / base)} · {people} = {num(scaled)}."])
    litre = rng.choice([F(1, 2), F(3, 4), F(2, 5), F(3, 2)])
    km = rng.choice([20, 25, 40, 50, 80])
    per = litre / km * 100
    return Draft(f"Bir motosiklet {km} km yolda {num(litre)} litre yakıt harcıyor.[br]Bu motosiklet 100 km'de kaç litre "
                 f"yakıt harcar?", per,
                 {"per_km_times_km": litre * km / 100, "flipped": km / litre / 100, "litre_per_km": litre / km,
                  "difference": litre + F(100 - km, 100)}, positive=True, fmt=dec,
                 params={"litre": litre, "km": km},
                 steps=[f"1 km'de {num(litre)} : {km} = {num(litre / km)} litre harcanır.", f"100 km'de: {num(litre / km)} · 100 = {dec(per)}."])


@family(2, 2)
def inverses(rng, v):
    a = frac(rng, 2, 9)
    if v == 0:
        return Draft(f"{num(a)} sayısının çarpma işlemine göre tersi ile toplama işlemine göre tersinin toplamı kaçtır?",
                     1 / a - a, {"inverses_swapped": a - 1 / a, "both_additive": -2 * a, "both_multiplicative": 2 / a,
                                 "sum_of_number": 1 / a + a}, params={"a": a, "ask": "sum"},
                     steps=[f"Çarpma işlemine göre tersi {num(1 / a)}, toplama işlemine göre tersi {num(-a)}.",
                            f"{num(1 / a)} + ({num(-a)}) = {frac_line([(1, 1 / a), (-1, a)])}."])
    return Draft(f"x = {num(a)} olduğuna göre, 1/x {M} x işleminin sonucu kaçtır?", 1 / a - a,
                 {"order_reversed": a - 1 / a, "x_for_one_over_x": 0 if a != 1 else 2, "added": 1 / a + a,
                  "squared": 1 / a - a * a}, params={"a": a, "ask": "expr"},
                 steps=[f"x = {num(a)} ise 1/x = {num(1 / a)}.", f"1/x {M} x = {frac_line([(1, 1 / a), (-1, a)])}."])


# 4.3 Kesirlerde Sıralama ---------------------------------------------------------

NAMES3 = ["a", "b", "c"]


def _order_options(vals, ascending=True):
    order = sorted(range(3), key=lambda i: vals[i], reverse=not ascending)
    right = ", ".join(NAMES3[i] for i in order)
    perms = [", ".join(NAMES3[i] for i in p) for p in itertools.permutations(range(3))]
    return right, [p for p in perms if p != right]


@family(1, 2)
def order_three(rng, v):
    while True:
        vals = [frac(rng, 3, 12) for _ in range(3)]
        if len(set(vals)) == 3 and len({x.denominator for x in vals}) == 3:
            break
    given = "[br]".join(f"{NAMES3[i]} = {num(vals[i])}" for i in range(3))
    right, wrong = _order_options(vals, v == 0)
    tops = sorted(range(3), key=lambda i: vals[i].numerator)
    word = "küçükten büyüğe" if v == 0 else "büyükten küçüğe"
    return Draft(f"{given}[br]sayılarının {word} doğru sıralanışı aşağıdakilerden hangisidir?", right,
                 {f"compared_{w.replace(', ', '')}": w for w in wrong}, fmt=str,
                 params={"vals": vals, "ascending": v == 0}, extra={"key": tuple(tops)},
                 steps=["Kesirler ondalık olarak karşılaştırılır: " + ", ".join(f"{NAMES3[i]} = {num(vals[i])} {about(vals[i])}" for i in range(3)) + ".",
                        f"{word.capitalize()} sıralanış: {right}."])


@family(1, 2)
def extreme_fraction(rng, v):
    while True:
        vals = list({frac(rng, 3, 13) for _ in range(8)})
        if len(vals) >= 5:
            break
    vals = vals[:5]
    pick = max if v == 0 else min
    right = pick(vals)
    word = "en büyüktür" if v == 0 else "en küçüktür"
    return Draft(f"Aşağıdaki kesirlerden hangisi [b]{word}[/b]?", right,
                 {f"compared_by_parts_{i}": x for i, x in enumerate(x for x in vals if x != right)},
                 params={"want": v},
                 steps=["Kesirler ondalık olarak yazılır: " + ", ".join(f"{num(x)} {about(x)}" for x in vals) + ".",
                        f"{'En büyüğü' if v == 0 else 'En küçüğü'} {num(right)}."])


@family(2, 2)
def between_fractions(rng, v):
    while True:
        lo, hi = sorted([frac(rng, 2, 6), frac(rng, 2, 6)])
        if lo != hi:
            break
    if v == 0:
        inside = [F(n, d) for d in range(2, 16) for n in range(1, d) if lo < F(n, d) < hi]
        outside = [F(n, d) for d in range(2, 16) for n in range(1, d) if not lo <= F(n, d) <= hi]
        if not inside:
            return between_fractions(rng, v)
        draft = Draft(f"Aşağıdakilerden hangisi {num(lo)} ile {num(hi)} arasındadır?", rng.choice(inside),
                      {f"outside_{i}": x for i, x in enumerate(rng.sample(outside, 4))},
                      params={"lo": lo, "hi": hi})
        draft.steps = [f"Sınırlar: {num(lo)} {about(lo)} ve {num(hi)} {about(hi)}.",
                       f"{num(draft.correct)} {about(draft.correct)} olduğundan aralıktaki kesir {num(draft.correct)}."]
        return draft
    d = rng.choice([12, 15, 18, 20, 24, 30])
    count = sum(1 for n in range(1, 2 * d) if lo < F(n, d) < hi)
    return Draft(f"{num(lo)} ile {num(hi)} arasında paydası {d} olan kaç tane kesir vardır?", count,
                 {"ends_included": sum(1 for n in range(1, 2 * d) if lo <= F(n, d) <= hi),
                  "top_difference": abs(hi.numerator - lo.numerator), "one_missed": count - 1,
                  "one_more": count + 1}, positive=True, params={"lo": lo, "hi": hi, "d": d},
                 steps=[f"Kesir n/{d} olsun: {num(lo)} · {d} {about(lo * d)} ve {num(hi)} · {d} {about(hi * d)}; n bu iki sayının arasındadır.",
                        (f"n, {min(n for n in range(1, 2 * d) if lo < F(n, d) < hi)} ile {max(n for n in range(1, 2 * d) if lo < F(n, d) < hi)} "
                         f"arasında (ikisi de dahil) olabilir: {max(n for n in range(1, 2 * d) if lo < F(n, d) < hi)} {M} "
                         f"{min(n for n in range(1, 2 * d) if lo < F(n, d) < hi)} + 1 = {count}.") if count else
                        "Bu aralıkta tam sayı yoktur: 0."])


@family(2, 2)
def nearest(rng, v):
    target = F(1, 2) if v == 0 else F(1)
    while True:
        vals = list({frac(rng, 3, 12) for _ in range(10)})
        gaps = sorted(abs(x - target) for x in vals)
        if len(vals) >= 5 and gaps[0] != gaps[1]:
            break
    vals = sorted(vals, key=lambda x: abs(x - target))[:5]
    word = "1/2'ye" if v == 0 else "1'e"
    return Draft(f"Aşağıdaki kesirlerden hangisi {word} [b]en yakındır[/b]?", vals[0],
                 {f"farther_{i}": x for i, x in enumerate(vals[1:])}, params={"target": target},
                 steps=[f"{num(target)} ile farklar: " + ", ".join(f"{num(x)} → {num(abs(x - target))}" for x in vals) + ".",
                        f"En küçük fark {num(abs(vals[0] - target))}; en yakın kesir {num(vals[0])}."])


@family(2, 2)
def negative_order(rng, v):
    if v == 0:
        while True:
            vals = [-frac(rng, 3, 11) for _ in range(3)]
            if len(set(vals)) == 3 and len({x.denominator for x in vals}) == 3:
                break
        given = "[br]".join(f"{NAMES3[i]} = {num(vals[i])}" for i in range(3))
        right, wrong = _order_options(vals, True)
        return Draft(f"{given}[br]sayılarının küçükten büyüğe doğru sıralanışı aşağıdakilerden hangisidir?", right,
                     {f"sign_ignored_{w.replace(', ', '')}": w for w in wrong}, fmt=str,
                     params={"vals": vals, "ascending": True},
                     steps=["Negatif sayılarda mutlak değeri büyük olan daha küçüktür.",
                            "Mutlak değerler: " + ", ".join(f"{NAMES3[i]} için {num(-vals[i])} {about(-vals[i])}" for i in range(3)) + ".",
                            f"Küçükten büyüğe: {right}."])
    n = rng.randint(3, 30)
    vals = [F(n, n + 1), F(n + 1, n + 2), F(n + 2, n + 3)]
    right, wrong = _order_options(vals, True)
    return Draft(f"a = {n}/{n + 1}, b = {n + 1}/{n + 2}, c = {n + 2}/{n + 3}[br]sayılarının küçükten büyüğe doğru "
                 f"sıralanışı aşağıdakilerden hangisidir?", right,
                 {f"bigger_bottom_smaller_{w.replace(', ', '')}": w for w in wrong}, fmt=str,
                 params={"vals": vals, "ascending": True},
                 steps=[f"Her sayı 1'den bir kesir eksiktir: a = 1 {M} 1/{n + 1}, b = 1 {M} 1/{n + 2}, c = 1 {M} 1/{n + 3}.",
                        f"Çıkarılan kesir küçüldükçe sayı büyür; küçükten büyüğe: {right}."])


@family(2, 2)
def decimal_and_fraction(rng, v):
    if v == 0:
        while True:
            f = frac(rng, 3, 9)
            d1 = F(rng.randint(10, 95), 100)
            d2 = F(rng.randint(1, 9), 10)
            vals = [d1, f, d2]
            if len(set(vals)) == 3:
                break
        given = f"a = {dec(d1)}, b = {num(f)}, c = {dec(d2)}"
        right, wrong = _order_options(vals, True)
        return Draft(f"{given}[br]sayılarının küçükten büyüğe doğru sıralanışı aşağıdakilerden hangisidir?", right,
                     {f"digits_compared_{w.replace(', ', '')}": w for w in wrong}, fmt=str,
                     params={"vals": vals, "ascending": True},
                     steps=[f"b = {num(f)} {about(f)} olur; a = {dec(d1)} ve c = {dec(d2)} ile karşılaştırılır.",
                            f"Küçükten büyüğe: {right}."])
    lo, hi = F(rng.randint(2, 4), 10), F(rng.randint(6, 8), 10)
    inside = [F(n, d) for d in range(3, 13) for n in range(1, d) if lo < F(n, d) < hi]
    outside = [F(n, d) for d in range(3, 13) for n in range(1, d) if not lo <= F(n, d) <= hi]
    draft = Draft(f"Aşağıdaki kesirlerden hangisi {dec(lo)} ile {dec(hi)} arasındadır?", rng.choice(inside),
                  {f"outside_{i}": x for i, x in enumerate(rng.sample(outside, 4))},
                  params={"lo": lo, "hi": hi})
    draft.steps = [f"Seçenekler ondalık yazılıp {dec(lo)} ve {dec(hi)} ile karşılaştırılır.",
                   f"{num(draft.correct)} {about(draft.correct)} olduğundan aralıktaki kesir {num(draft.correct)}."]
    return draft


@family(3, 2)
def reading_race(rng, v):
    people = rng.sample(PEOPLE, 3)
    while True:
        vals = [word_frac(rng, 3, 12, 9) for _ in range(3)]
        if len(set(vals)) == 3:
            break
    order = sorted(range(3), key=lambda i: -vals[i])
    right = ", ".join(people[i][0] for i in order)
    wrong = [", ".join(people[i][0] for i in p) for p in itertools.permutations(range(3))]
    wrong = [w for w in wrong if w != right]
    if v == 0:
        return Draft(f"Üç arkadaş aynı kitabı okuyor. {people[0][0]} kitabın {fraction_words(vals[0], 'sini')}, "
                     f"{people[1][0]} {fraction_words(vals[1], 'sini')}, {people[2][0]} {fraction_words(vals[2], 'sini')} "
                     f"okumuştur.[br]En çok okuyandan en az okuyana doğru sıralama hangisidir?", right,
                     {f"order_{i}": w for i, w in enumerate(wrong)}, fmt=str,
                     params={"vals": vals, "names": [p[0] for p in people]},
                     steps=["Okunan kısımlar: " + ", ".join(f"{p[0]} {num(x)} {about(x)}" for p, x in zip(people, vals)) + ".",
                            f"En çoktan en aza: {right}."])
    total = 1
    for x in vals:
        total = total * x.denominator // gcd(total, x.denominator)
    pages = total * rng.randint(1, 3)
    if pages < 60:
        pages *= -(-60 // pages)
    diff = int((max(vals) - min(vals)) * pages)
    return Draft(f"{pages} sayfalık bir kitabın {people[0][0]} {fraction_words(vals[0], 'sini')}, {people[1][0]} "
                 f"{fraction_words(vals[1], 'sini')}, {people[2][0]} {fraction_words(vals[2], 'sini')} okumuştur.[br]En çok "
                 f"okuyan ile en az okuyan arasında kaç sayfa fark vardır?", diff,
                 {"most_only": int(max(vals) * pages), "least_only": int(min(vals) * pages),
                  "first_two": abs(int((vals[0] - vals[1]) * pages)) or diff + 1,
                  "middle_gap": int((sorted(vals)[1] - min(vals)) * pages) or diff + 2}, positive=True,
                 params={"vals": vals, "pages": pages},
                 steps=[", ".join(f"{p[0]}: {num(x)} · {pages} = {num(x * pages)} sayfa" for p, x in zip(people, vals)) + ".",
                        f"En çok {num(max(vals) * pages)}, en az {num(min(vals) * pages)} sayfa: "
                        f"{num(max(vals) * pages)} {M} {num(min(vals) * pages)} = {diff}."])


SPORTS = ["futbol", "voleybol", "basketbol", "yüzme", "tenis"]


@family(3, 2)
def survey_fractions(rng, v):
    given = 4 if v == 0 else 3
    while True:
        named = [word_frac(rng, 3, 10, 3), word_frac(rng, 3, 10, 3), word_frac(rng, 3, 10, 2), word_frac(rng, 6, 12, 1)]
        named = named[:given]
        rest = 1 - sum(named)
        shares = named + [rest]
        if rest > 0 and len(set(shares)) == len(shares):
            break
    f1, f2, f3 = named[:3]
    sports = rng.sample(SPORTS, given + 1)
    if v == 0:
        listed = ", ".join(f"{fraction_words(f, 'si')} {s}" for f, s in zip(named, sports))
        text = f"Bir sınıftaki öğrencilerin {listed} oynamayı seviyor; geri kalanlar ise {sports[-1]} dalını seçiyor."
        best = max(range(len(shares)), key=lambda i: shares[i])
        return Draft(f"{text}[br]En çok öğrencinin seçtiği dal hangisidir?", sports[best],
                     {f"by_bottom_{s}": s for s in sports if s != sports[best]}, fmt=str,
                     params={"shares": shares, "sports": sports},
                     steps=[f"Geri kalanların payı: 1 {M} ({' + '.join(num(x) for x in named)}) = {num(rest)}.",
                            "Paylar: " + ", ".join(f"{sp} {num(x)} {about(x)}" for sp, x in zip(sports, shares)) + ".",
                            f"En büyük pay {num(shares[best])}: {sports[best]}."])
    size = 1
    for x in shares:
        size = size * x.denominator // gcd(size, x.denominator)
    if size > 60:
        return survey_fractions(rng, v)
    size *= max(1, 30 // size)
    if not 24 <= size <= 36:
        return survey_fractions(rng, v)   # a class of 24 to 36 pupils
    return Draft(f"{size} kişilik bir sınıfta öğrencilerin {fraction_words(f1, 'si')} {sports[0]}, "
                 f"{fraction_words(f2, 'si')} {sports[1]}, {fraction_words(f3, 'si')} {sports[2]} oynamayı seviyor; geri "
                 f"kalanlar {sports[3]} dalını seçiyor.[br]{sports[3].capitalize()} dalını kaç öğrenci seçmiştir?",
                 rest * size, {"three_shares": (f1 + f2 + f3) * size, "last_share_as_third": f3 * size,
                               "naive_rest": size - (f1 + f2 + f3) * size // 2, "first_share": f1 * size},
                 positive=True, params={"shares": shares[:3], "size": size},
                 steps=[f"Üç dalın payı: {frac_line([(1, f1), (1, f2), (1, f3)])}.",
                        f"{sports[3].capitalize()} payı: 1 {M} {num(f1 + f2 + f3)} = {num(rest)}.",
                        f"{num(rest)} · {size} = {num(rest * size)}."])


# 4.4 Ondalık Sayılar -------------------------------------------------------------

def money(x):
    return dec(x, 2)


def _places(x):
    shown = dec(x)
    return len(shown.split(",")[1]) if "," in shown else 0


def _digits(x):
    """A decimal's digits without the comma, as a whole number: 2,35 -> 235."""
    return int(F(x) * 10 ** _places(x))


def decimal_product_steps(factors):
    """A product of decimals: the digits multiplied, then the comma placed."""
    digits, product = 1, F(1)
    for x in factors:
        digits, product = digits * _digits(x), product * x
    return [f"Virgüller yokmuş gibi çarpılır: {' · '.join(num(_digits(x)) for x in factors)} = {num(digits)}.",
            f"Çarpanlarda virgülden sonra toplam {sum(_places(x) for x in factors)} basamak olduğundan sonuç {dec(product)}."]


@family(1, 2)
def decimal_add(rng, v):
    a, b, c = F(rng.randint(11, 99), 10), F(rng.randint(11, 99), 100), F(rng.randint(11, 49), 10)
    if v == 0:
        return Draft(f"{dec(a)} + {dec(b)} {M} {dec(c)} işleminin sonucu kaçtır?", a + b - c,
                     {"all_added": a + b + c, "both_subtracted": a - b - c, "comma_slip": (a + b - c) * 10,
                      "places_misaligned": a + b * 10 - c}, fmt=dec, params={"values": [a, b, -c]},
                     steps=["Virgüller alt alta gelecek biçimde işlem soldan sağa yapılır.",
                            f"{dec(a)} + {dec(b)} = {dec(a + b)}.", f"{dec(a + b)} {M} {dec(c)} = {dec(a + b - c)}."])
    a, b = F(rng.randint(20, 90)), F(rng.randint(101, 999), 100)
    return Draft(f"{dec(a)} {M} {dec(b)} işleminin sonucu kaçtır?", a - b,
                 {"added": a + b, "comma_slip": a - b * 10 if a > b * 10 else a - b / 10,
                  "borrow_missed": a - b + 1, "order_reversed": b - a}, fmt=dec, params={"values": [a, -b]},
                 steps=[f"Virgüller alt alta gelsin diye {dec(a)} = {dec(a, 2)} yazılır.", f"{dec(a, 2)} {M} {dec(b)} = {dec(a - b)}."])


@family(1, 2)
def decimal_multiply(rng, v):
    if v == 0:
        a = F(rng.randint(2, 9), 10) if rng.random() < 0.5 else F(rng.randint(11, 40), 100)
        b = F(rng.randint(11, 35), 10)
        return Draft(f"{dec(a)} · {dec(b)} işleminin sonucu kaçtır?", a * b,
                     {"comma_one_right": a * b * 10, "comma_one_left": a * b / 10, "added": a + b,
                      "comma_two_right": a * b * 100}, fmt=dec, params={"factors": [a, b]}, steps=decimal_product_steps([a, b]))
    a, b, c = F(rng.choice([25, 5, 125]), 10 if rng.random() < 0.7 else 100), F(rng.randint(2, 8), 10), F(rng.randint(11, 30), 10)
    return Draft(f"{dec(a)} · {dec(b)} · {dec(c)} işleminin sonucu kaçtır?", a * b * c,
                 {"comma_one_right": a * b * c * 10, "comma_one_left": a * b * c / 10, "last_added": a * b + c,
                  "first_pair_only": a * b}, fmt=dec, params={"factors": [a, b, c]}, steps=decimal_product_steps([a, b, c]))


@family(1, 2)
def decimal_divide(rng, v):
    q = rng.randint(3, 40)
    b = F(rng.randint(2, 15), 100) if v == 0 else F(rng.randint(2, 9), 1000)
    a = q * b
    return Draft(f"{dec(a)} : {dec(b)} işleminin sonucu kaçtır?", F(q),
                 {"comma_one_left": F(q, 10), "comma_one_right": F(q * 10), "comma_two_left": F(q, 100),
                  "multiplied": a * b}, fmt=dec, params={"a": a, "b": b},
                 steps=[f"Bölen tam sayı olsun diye iki sayı da {num(10 ** _places(b))} ile çarpılır: "
                        f"{dec(a)} : {dec(b)} = {num(a * 10 ** _places(b))} : {num(b * 10 ** _places(b))}.",
                        f"{num(a * 10 ** _places(b))} : {num(b * 10 ** _places(b))} = {q}."])


@family(1, 2)
def rounding(rng, v):
    x = F(rng.randint(10001, 99999), 1000)
    if v == 0:
        r = F(int(x * 10 + F(1, 2)), 10)
        return Draft(f"{dec(x)} sayısının onda birler basamağına yuvarlanmış hâli kaçtır?", r,
                     {"cut_off": F(int(x * 10), 10), "rounded_up": F(int(x * 10) + 1, 10),
                      "hundredths": F(int(x * 100 + F(1, 2)), 100), "whole": F(int(x + F(1, 2))),
                      "hundredths_cut": F(int(x * 100), 100)},
                     fmt=dec, params={"x": x, "place": 1},
                     steps=[f"Onda birler basamağından sonraki rakam {int(x * 100) % 10} olduğundan "
                            + ("onda birler basamağı 1 artırılır." if int(x * 100) % 10 >= 5 else "onda birler basamağı değişmez.")
                            + " Sonraki basamaklar atılır.",
                            f"{dec(x)} ≈ {dec(r)}."])
    digit = int(x * 100) % 10
    return Draft(f"{dec(x)} sayısının yüzde birler basamağındaki rakam kaçtır?", digit,
                 {"tenths_digit": int(x * 10) % 10, "thousandths_digit": int(x * 1000) % 10, "units_digit": int(x) % 10,
                  "tens_digit": int(x) // 10 % 10}, params={"x": x, "place": 2},
                 steps=["Virgülden sonraki ilk basamak onda birler, ikincisi yüzde birler basamağıdır.",
                        f"{dec(x)} sayısında yüzde birler basamağındaki rakam {digit}."])


@family(2, 2)
def decimal_fraction(rng, v):
    if v == 0:
        x = rng.choice([F(1, 4), F(3, 4), F(1, 8), F(3, 8), F(5, 8), F(7, 8), F(2, 5), F(3, 5), F(4, 5), F(3, 20),
                        F(7, 20), F(9, 20), F(3, 25), F(7, 25), F(9, 40), F(11, 40), F(3, 50), F(7, 50)])
        shown = dec(x)
        places = len(shown.split(",")[1])
        return Draft(f"{shown} sayısının en sade kesir biçimi aşağıdakilerden hangisidir?", x,
                     {"power_of_ten_short": F(int(shown.split(",")[1]), 10 ** (places - 1)) if places > 1 else x * 3,
                      "top_off_by_one": F(x.numerator + 1, x.denominator), "inverted": 1 / x,
                      "bottom_doubled": F(x.numerator, 2 * x.denominator)}, params={"shown": shown, "ask": "fraction"},
                     steps=[f"Virgülden sonra {places} basamak vardır: {shown} = {int(shown.split(',')[1])}/{10 ** places}.",
                            f"Pay ve payda {int(shown.split(',')[1]) // x.numerator} ile sadeleşir: {num(x)}."])
    x = rng.choice([F(3, 8), F(5, 8), F(7, 8), F(1, 8), F(3, 16), F(7, 20), F(9, 25), F(11, 40), F(3, 40), F(13, 20)])
    return Draft(f"{num(x)} kesrinin ondalık gösterimi aşağıdakilerden hangisidir?", x,
                 {"digits_written": F(int(f"{x.numerator}{x.denominator}"), 10 ** len(f"{x.numerator}{x.denominator}")),
                  "inverted": 1 / x, "comma_one_left": x / 10, "comma_one_right": x * 10}, fmt=dec,
                 params={"x": x, "ask": "decimal"},
                 steps=[f"Payda 10'un bir kuvveti olacak biçimde genişletilir: {num(x)} = "
                        f"{x.numerator * 10 ** _places(x) // x.denominator}/{10 ** _places(x)}.",
                        f"{x.numerator * 10 ** _places(x) // x.denominator}/{10 ** _places(x)} = {dec(x)}."])


@family(2, 2)
def scientific(rng, v):
    m = F(rng.randint(11, 99), 10)
    n = rng.randint(2, 6)
    if v == 0:
        x = m / 10 ** n
        return Draft(f"{dec(x)} = {dec(m)} · 10ⁿ olduğuna göre n kaçtır?", -n,
                     {"sign_lost": n, "zeros_counted": -(n - 1), "one_more": -(n + 1), "digits_counted": -len(dec(x)) + 2,
                      "sign_lost_zeros_counted": n - 1},
                     params={"x": x, "m": m},
                     steps=[f"{dec(m)} sayısından {dec(x)} sayısına varmak için virgül {n} basamak sola kayar.",
                            f"Virgülün sola kayması 10'un negatif kuvvetiyle çarpmaktır: n = {M}{n}."])
    x = m * 10 ** n
    return Draft(f"{num(x)} sayısı bilimsel gösterimle a · 10ⁿ biçiminde yazıldığında n kaçtır?", n,
                 {"sign_added": -n, "zeros_counted": n - 1, "digits_counted": len(str(int(x))), "one_more": n + 1,
                  "sign_and_zeros": -(n - 1)},
                 params={"x": x, "m": m},
                 steps=[f"{dec(m)} sayısında virgül {n} basamak sağa kayınca {num(x)} olur.",
                        f"Bu yüzden {num(x)} = {dec(m)} · 10{sup(n)}; n = {n}."])


@family(2, 2)
def decimal_expression(rng, v):
    if v == 0:
        a, b = F(rng.randint(5, 30), 10), F(rng.randint(5, 30), 10)
        c = F(rng.choice([2, 4, 5]), 10)
        d = F(rng.randint(1, 9), 10)
        return Draft(f"({dec(a)} + {dec(b)}) : {dec(c)} {M} {dec(d)} işleminin sonucu kaçtır?", (a + b) / c - d,
                     {"only_b_divided": a + b / c - d, "comma_slip": (a + b) / c / 10 - d, "divided_last": (a + b) / (c - d)
                      if c != d else (a + b) / c, "multiplied": (a + b) * c - d}, fmt=dec,
                     params={"expr": f"({a.numerator}/{a.denominator} + {b.numerator}/{b.denominator}) / "
                                     f"({c.numerator}/{c.denominator}) - {d.numerator}/{d.denominator}"},
                     steps=[f"Önce parantez: {dec(a)} + {dec(b)} = {dec(a + b)}.",
                            f"Sonra bölme: {dec(a + b)} : {dec(c)} = {dec((a + b) / c)}.",
                            f"Son olarak: {dec((a + b) / c)} {M} {dec(d)} = {dec((a + b) / c - d)}."])
    a, b, c, d = F(rng.randint(1, 9), 10), F(rng.randint(20, 60), 10), F(rng.randint(5, 19), 10), F(rng.randint(1, 9), 10)
    return Draft(f"{dec(a)} · ({dec(b)} {M} {dec(c)}) + {dec(d)} işleminin sonucu kaçtır?", a * (b - c) + d,
                 {"left_to_right": a * b - c + d, "sum_inside": a * (b + c) + d, "comma_slip": a * (b - c) * 10 + d,
                  "last_multiplied": a * (b - c + d)}, fmt=dec,
                 params={"expr": f"{a.numerator}/{a.denominator} * ({b.numerator}/{b.denominator} - "
                                 f"{c.numerator}/{c.denominator}) + {d.numerator}/{d.denominator}"},
                 steps=[f"Önce parantez: {dec(b)} {M} {dec(c)} = {dec(b - c)}.",
                        f"Çarpma: {dec(a)} · {dec(b - c)} = {dec(a * (b - c))}.",
                        f"Toplama: {dec(a * (b - c))} + {dec(d)} = {dec(a * (b - c) + d)}."])


@family(3, 2)
def market_receipt(rng, v):
    p1, p2 = F(rng.randint(800, 2500), 100), F(rng.randint(1500, 4500), 100)
    k1, k2 = F(rng.choice([5, 15, 25, 20, 35]), 10), F(rng.choice([5, 75, 125, 25]), 10 if rng.random() < 0.5 else 100)
    total = p1 * k1 + p2 * k2
    if total.denominator > 100 or (total * 100).denominator != 1:
        return market_receipt(rng, v)
    paid = F(((int(total) // 50) + 1) * 50)
    if v == 0:
        return Draft(f"Bir manavda domatesin kilogramı {money(p1)} TL, biberin kilogramı {money(p2)} TL'dir. Selin "
                     f"{dec(k1)} kg domates ve {dec(k2)} kg biber alıp kasaya {num(paid)} TL veriyor.[br]Selin kaç TL para üstü "
                     f"alır?", paid - total,
                     {"cost_only": total, "prices_added": paid - p1 - p2, "one_item": paid - p1 * k1,
                      "comma_slip": paid - p1 * k1 - p2 * k2 / 10}, fmt=money, positive=True,
                     params={"prices": [p1, p2], "kg": [k1, k2], "paid": paid},
                     steps=[f"Domates: {dec(k1)} · {money(p1)} = {money(p1 * k1)} TL; biber: {dec(k2)} · {money(p2)} = {money(p2 * k2)} TL.",
                            f"Toplam: {money(p1 * k1)} + {money(p2 * k2)} = {money(total)} TL.",
                            f"Para üstü: {num(paid)} {M} {money(total)} = {money(paid - total)}."])
    litre, use, km = F(rng.randint(3800, 4600), 100), F(rng.choice([6, 7, 8, 5]), 100), rng.randint(5, 40) * 10
    cost = litre * use * km
    if (cost * 100).denominator != 1:
        return market_receipt(rng, v)
    return Draft(f"Benzinin litresi {money(litre)} TL'dir. Bir otomobil her kilometrede {dec(use)} litre benzin "
                 f"harcamaktadır.[br]Bu otomobille {km} km yol gitmek için kaç TL'lik benzin gerekir?", cost,
                 {"litres_only": use * km, "per_km_cost": litre * use, "comma_slip": cost / 10, "ten_times": cost * 10},
                 fmt=money, positive=True, params={"litre": litre, "use": use, "km": km},
                 steps=[f"{km} km için {dec(use)} · {km} = {dec(use * km)} litre benzin gerekir.",
                        f"Tutar: {dec(use * km)} · {money(litre)} = {money(cost)}."])


@family(3, 2)
def rope_pieces(rng, v):
    piece = F(rng.choice([15, 25, 35, 45, 65, 75]), 100)
    count = rng.randint(8, 40)
    left = F(rng.randint(1, int(piece * 100) - 1), 100)
    total = piece * count + left
    if v == 0:
        return Draft(f"{dec(total)} metrelik bir ip {dec(piece)} metrelik parçalara kesiliyor.[br]En çok kaç parça elde "
                     f"edilir?", count, {"rounded_up": count + 1, "comma_slip": count * 10, "leftover_as_count": int(left * 100),
                                         "one_less": count - 1}, positive=True, params={"total": total, "piece": piece, "ask": "count"},
                     steps=[f"{count} parça {dec(piece)} · {count} = {dec(piece * count)} m eder; bir parça daha {dec(piece * (count + 1))} m olur, ip yetmez.",
                            f"Kalan {dec(left)} m bir parçaya yetmez; en çok {count}."])
    return Draft(f"{dec(total)} metrelik bir ip {dec(piece)} metrelik parçalara kesiliyor.[br]Kesimden sonra kaç metre "
                 f"ip artar?", left, {"piece_length": piece, "comma_slip": left * 10, "missing_part": piece - left,
                                      "count_instead": F(count)}, fmt=dec, positive=True,
                 params={"total": total, "piece": piece, "ask": "left"},
                 steps=[f"En çok {count} parça kesilir: {dec(piece)} · {count} = {dec(piece * count)} m (bir parça daha {dec(piece * (count + 1))} m eder).",
                        f"Artan: {dec(total)} {M} {dec(piece * count)} = {dec(left)}."])



# Statement items ---------------------------------------------------------------

FRACTION_CONDITIONS = [("x, 0 ile 1 arasında", "0 < x < 1"), ("x, −1 ile 0 arasında", "-1 < x < 0"),
                       ("x, 1 ile 2 arasında", "1 < x < 2")]
FRACTION_STATEMENTS = [("x², x'ten küçüktür.", "x**2 < x"), ("1/x, 1'den büyüktür.", "1/x > 1"),
                       ("x/2, x'ten küçüktür.", "x/2 < x"), ("x³, x²'den küçüktür.", "x**3 < x**2"),
                       ("2x, 1'den küçüktür.", "2*x < 1"), ("1 − x pozitiftir.", "1 - x > 0"),
                       ("x, 1/2'den büyüktür.", "x > F(1, 2)"), ("x² pozitiftir.", "x**2 > 0"),
                       ("1/x, x'ten küçüktür.", "1/x < x"), ("x + 1 pozitiftir.", "x + 1 > 0")]


_BETWEEN_0_1, _BETWEEN_M1_0, _BETWEEN_1_2 = "0 < x < 1", "-1 < x < 0", "1 < x < 2"
_SQUARE_POSITIVE = "x sıfırdan farklı olduğundan x² pozitiftir"
# Why each statement about x always or never holds where the condition puts x.
FRACTION_REASONS = {
    (_BETWEEN_0_1, "x**2 < x"): "x² = x · x ve 1'den küçük pozitif bir sayıyla çarpmak sayıyı küçültür",
    (_BETWEEN_0_1, "1/x > 1"): "x, 0 ile 1 arasında olduğundan 1/x, 1'den büyüktür",
    (_BETWEEN_0_1, "x/2 < x"): "x pozitif olduğundan yarısı kendisinden küçüktür",
    (_BETWEEN_0_1, "x**3 < x**2"): "x³ = x² · x ve 1'den küçük pozitif bir sayıyla çarpmak sayıyı küçültür",
    (_BETWEEN_0_1, "1 - x > 0"): "x, 1'den küçük olduğundan 1 − x pozitiftir",
    (_BETWEEN_0_1, "x**2 > 0"): _SQUARE_POSITIVE,
    (_BETWEEN_0_1, "1/x < x"): "1/x, 1'den büyük; x ise 1'den küçüktür",
    (_BETWEEN_0_1, "x + 1 > 0"): "x pozitif olduğundan x + 1 de pozitiftir",
    (_BETWEEN_M1_0, "x**2 < x"): "x² pozitif, x negatif olduğundan x² daha büyüktür",
    (_BETWEEN_M1_0, "1/x > 1"): "x negatif olduğundan 1/x de negatiftir",
    (_BETWEEN_M1_0, "x/2 < x"): "x negatif olduğundan yarısı kendisinden büyüktür",
    (_BETWEEN_M1_0, "x**3 < x**2"): "x³ negatif, x² pozitiftir",
    (_BETWEEN_M1_0, "2*x < 1"): "x negatif olduğundan 2x de negatiftir",
    (_BETWEEN_M1_0, "1 - x > 0"): "x negatif olduğundan 1 − x, 1'den büyüktür",
    (_BETWEEN_M1_0, "x > F(1, 2)"): "x negatif olduğundan 1/2'den küçüktür",
    (_BETWEEN_M1_0, "x**2 > 0"): _SQUARE_POSITIVE,
    (_BETWEEN_M1_0, "1/x < x"): "x, −1 ile 0 arasında olduğundan 1/x, −1'den küçük; x ise −1'den büyüktür",
    (_BETWEEN_M1_0, "x + 1 > 0"): "x, −1'den büyük olduğundan x + 1 pozitiftir",
    (_BETWEEN_1_2, "x**2 < x"): "x, 1'den büyük olduğundan x² = x · x, x'ten büyüktür",
    (_BETWEEN_1_2, "1/x > 1"): "x, 1'den büyük olduğundan 1/x, 1'den küçüktür",
    (_BETWEEN_1_2, "x/2 < x"): "x pozitif olduğundan yarısı kendisinden küçüktür",
    (_BETWEEN_1_2, "x**3 < x**2"): "x, 1'den büyük olduğundan x³ = x² · x, x²'den büyüktür",
    (_BETWEEN_1_2, "2*x < 1"): "x, 1'den büyük olduğundan 2x, 2'den büyüktür",
    (_BETWEEN_1_2, "1 - x > 0"): "x, 1'den büyük olduğundan 1 − x negatiftir",
    (_BETWEEN_1_2, "x > F(1, 2)"): "x, 1'den büyük olduğundan 1/2'den de büyüktür",
    (_BETWEEN_1_2, "x**2 > 0"): _SQUARE_POSITIVE,
    (_BETWEEN_1_2, "1/x < x"): "1/x, 1'den küçük; x ise 1'den büyüktür",
    (_BETWEEN_1_2, "x + 1 > 0"): "x pozitif olduğundan x + 1 de pozitiftir",
}


@family(2, 2)
def fraction_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(FRACTION_CONDITIONS)
        values = sorted({F(p, q) for q in range(1, 13) for p in range(-24, 25)})
        draft = statement_draft(rng, f"{shown} (0, 1 ve 2 hariç) bir rasyonel sayı olduğuna göre,", condition,
                            {"x": values}, FRACTION_STATEMENTS, "sure" if v == 0 else "false",
                                reason=lambda expr, verdict, c=condition: FRACTION_REASONS.get((c, expr)))
    return draft



# Tables ------------------------------------------------------------------------

GROCERIES = [("Elma", "kg"), ("Armut", "kg"), ("Domates", "kg"), ("Peynir", "kg"), ("Zeytin", "kg"), ("Ekmek", "adet"),
             ("Süt", "litre"), ("Yumurta", "düzine")]


@family(3, 2)
def price_list_table(rng, v):
    """A grocer's price list as a table; a basket priced from it, and the change."""
    items = rng.sample(GROCERIES, 4)
    prices = [F(rng.randint(30, 240), 4) for _ in items]
    amounts = [F(rng.choice([1, 2, 3, 4, 5, 6]), 2) if unit == "kg" else F(rng.randint(1, 4)) for _, unit in items]
    bought = rng.sample(range(4), 3)
    total = sum(prices[i] * amounts[i] for i in bought)
    rows = [[name, unit, money(p)] for (name, unit), p in zip(items, prices)]
    image = lambda path: figures.table(path, "Manavın Fiyat Listesi", ["Ürün", "Birim", "Birim fiyatı (TL)"], rows)
    basket = ", ".join(f"{dec(amounts[i])} {items[i][1]} {items[i][0].lower()}" for i in bought[:-1]) + \
        f" ve {dec(amounts[bought[-1]])} {items[bought[-1]][1]} {items[bought[-1]][0].lower()}"
    wrong = {f"{items[i][0].lower()}_forgotten": total - prices[i] * amounts[i] for i in bought}
    wrong.update({"amounts_ignored": sum(prices[i] for i in bought), "comma_slip": total * 10})
    params = {"prices": prices, "amounts": amounts, "bought": bought}
    priced = ("Tablodan: " + ", ".join(f"{items[i][0].lower()} {dec(amounts[i])} · {money(prices[i])} = {money(prices[i] * amounts[i])} TL"
                                       for i in bought) + ".")
    summed = f"Toplam: {' + '.join(money(prices[i] * amounts[i]) for i in bought)} = {money(total)}"
    if v == 0:
        return Draft(f"Aşağıdaki tabloda bir manavın fiyat listesi verilmiştir.[br]Bu manavdan {basket} alan bir kişi kaç TL "
                     f"öder?", total, wrong, fmt=money, positive=True, image=image, image_kind="tablo", params=params,
                     steps=[priced, summed + "."])
    paid = 100 * (int(total // 100) + 1)
    wrong = {k: paid - w for k, w in wrong.items() if w < paid}
    wrong.update({"change_not_taken": total, "paid_as_change": paid})
    return Draft(f"Aşağıdaki tabloda bir manavın fiyat listesi verilmiştir.[br]Bu manavdan {basket} alan bir kişi "
                 f"{num(paid)} TL veriyor. Kaç TL para üstü alır?", paid - total, wrong, fmt=money, positive=True,
                 image=image, image_kind="tablo", params=dict(params, paid=paid),
                 steps=[priced, summed + " TL.", f"Para üstü: {num(paid)} {M} {money(total)} = {money(paid - total)}."])


UNIT = {
    "no": 4,
    "name": "Rasyonel ve Ondalık Sayılar",
    "topics": [
        ("Kesirlerle Toplama ve Çıkarma", [add_two, three_terms, from_one, telescoping, change_fraction, cake_shares,
                                           water_tank, day_plan]),
        ("Kesirlerle Çarpma ve Bölme", [multiply_divide, mixed_operations, nested_fraction, product_chain, part_of_number,
                                        inverses, fabric_pieces, recipe]),
        ("Kesirlerde Sıralama", [fraction_statements, order_three, extreme_fraction, between_fractions, nearest, negative_order,
                                 decimal_and_fraction, reading_race, survey_fractions]),
        ("Ondalık Sayılar", [price_list_table, decimal_add, decimal_multiply, decimal_divide, rounding, decimal_fraction, scientific,
                             decimal_expression, market_receipt, rope_pieces]),
    ],
}
