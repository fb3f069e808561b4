"""Unit 6: Denklemler ve Oran-Orantı."""
from fractions import Fraction as F
from math import gcd

import figures
from families import family
from kit import paren, signed, term
from model import Draft
from statements import statement_draft
from turkish import MINUS, PEOPLE, dec, ek, num

M = MINUS


def _divided(k, rhs, var="x"):
    """The last move of a linear equation kx = rhs: "x = 12 / 3 = 4" (or "x = 12")."""
    value = F(rhs, k)
    return f"{var} = {num(value)}" if k == 1 else f"{var} = {num(rhs)} / {paren(k)} = {num(value)}"


def _at(name, a, b, t):
    """f(t) worked for f(x) = ax + b: "f(2) = 3 · 2 + 1 = 7"."""
    return f"{name}({num(t)}) = {num(a)} · {paren(t)}{signed(b) if b else ''} = {num(a * t + b)}"


# 6.1 Birinci Dereceden Denklemler ------------------------------------------------

@family(1, 2)
def one_step(rng, v):
    a, x = rng.randint(2, 9), rng.randint(-9, 15)
    b = rng.randint(1, 20)
    if v == 0:
        return Draft(f"{a}x + {b} = {a * x + b} olduğuna göre, x kaçtır?", x,
                     {"constant_added": F(a * x + 2 * b, a), "not_divided": a * x, "multiplied": (a * x + b - b) * a,
                      "sign_slip": -x}, params={"eq": f"{a}*x + {b} == {a * x + b}"},
                     steps=[f"{b} sayısını karşıya atalım: {a}x = {num(a * x + b)} {M} {b} = {num(a * x)}.",
                            f"{_divided(a, a * x)}."])
    return Draft(f"x/{a} {M} {b} = {x} olduğuna göre, x kaçtır?", a * (x + b),
                 {"constant_sign": a * (x - b), "divided": F(x + b, a), "constant_ignored": a * x, "added_after": a * x + b},
                 params={"eq": f"x/{a} - {b} == {x}"},
                 steps=[f"{b} sayısını karşıya atalım: x/{a} = {num(x)} + {b} = {num(x + b)}.",
                        f"İki yanı {a} ile çarpalım: x = {a} · {paren(x + b)} = {num(a * (x + b))}."])


@family(2, 2)
def brackets(rng, v):
    while True:
        a, b, c, d = rng.randint(2, 6), rng.randint(1, 9), rng.randint(1, 9), rng.randint(1, 5)
        x = rng.randint(-6, 12)
        if a != d:
            break
    e = a * (x - b) + c - d * x
    if v == 0:
        return Draft(f"{a}(x {M} {b}) + {c} = {term(d, 'x', True)}{signed(e)}[br]denklemini sağlayan x değeri kaçtır?", x,
                     {"bracket_once": F(e - c + b, a - d), "sign_slip": -x, "constant_sign": F(a * b + c + e, a - d), "bracket_sign": F(e - c - a * b, a - d),
                      "one_off": x + 1}, params={"eq": f"{a}*(x - {b}) + {c} == {d}*x + {e}"},
                     steps=[f"Parantezi açalım: {a}x {M} {a * b} + {c} = {term(d, 'x', True)}{signed(e)}.",
                            f"x'li terimleri sola, sayıları sağa toplayalım: {term(a - d, 'x', True)} = {num(e)} + {a * b} "
                            f"{M} {c} = {num(e + a * b - c)}."] + ([f"{_divided(a - d, e + a * b - c)}."] if a - d != 1 else []))
    p, q = rng.choice([(2, 3), (3, 4), (2, 5), (3, 5), (4, 5), (4, 6), (2, 6), (3, 6)])
    x = p * q // gcd(p, q) * rng.randint(1, 6)
    total = x // p + x // q
    return Draft(f"x/{p} + x/{q} = {total}[br]olduğuna göre, x kaçtır?", x,
                 {"bottoms_added": F(total * (p + q), 2) if total * (p + q) % 2 == 0 else x + p, "first_only": total * p,
                  "second_only": total * q, "halved": F(x, 2)}, positive=True, params={"eq": f"x/{p} + x/{q} == {total}"},
                 steps=[f"Paydaları EKOK({p}, {q}) = {p * q // gcd(p, q)} sayısında eşitleyelim: "
                        f"x/{p} + x/{q} = {p * q // gcd(p, q) // p + p * q // gcd(p, q) // q}x/{p * q // gcd(p, q)}.",
                        f"{p * q // gcd(p, q) // p + p * q // gcd(p, q) // q}x/{p * q // gcd(p, q)} = {total} ise "
                        f"{p * q // gcd(p, q) // p + p * q // gcd(p, q) // q}x = {total * (p * q // gcd(p, q))}.",
                        f"{_divided(p * q // gcd(p, q) // p + p * q // gcd(p, q) // q, total * (p * q // gcd(p, q)))}."])


@family(2, 2)
def expression_value(rng, v):
    a, b, x, k = rng.randint(2, 7), rng.randint(1, 20), rng.randint(2, 15), rng.randint(2, 4)
    c = a * x - b
    if v == 0:
        return Draft(f"{a}x {M} {b} = {c} olduğuna göre, {k}x + 1 ifadesinin değeri kaçtır?", k * x + 1,
                     {"x_only": x, "plus_one_missed": k * x, "minus_one": k * x - 1, "bracket_slip": k * (x + 1) + 1},
                     params={"eq": f"{a}*x - {b} == {c}", "expr": f"{k}*x + 1"},
                     steps=[f"{a}x = {num(c)} + {b} = {a * x}, buradan x = {a * x} / {a} = {x}.",
                            f"{k}x + 1 = {k} · {x} + 1 = {k * x + 1}."])
    return Draft(f"{a}x {M} {b} = {c} olduğuna göre, x² {M} x ifadesinin değeri kaçtır?", x * x - x,
                 {"x_only": x, "square_only": x * x, "plus_instead": x * x + x, "minus_one_instead": x * x - 1,
                  "factored_wrong": (x - 1) ** 2},
                 params={"eq": f"{a}*x - {b} == {c}", "expr": "x**2 - x"},
                 steps=[f"{a}x = {num(c)} + {b} = {a * x}, buradan x = {a * x} / {a} = {x}.",
                        f"x² {M} x = {x}² {M} {x} = {x * x} {M} {x} = {x * x - x}."])


@family(1, 2)
def which_root(rng, v):
    a, x = rng.randint(2, 6), rng.randint(-5, 9)
    b = rng.randint(-10, 10)
    if v == 0:
        return Draft(f"Aşağıdakilerden hangisi {a}x{signed(b)} = {a * x + b} denkleminin çözümüdür?", x,
                     {"sign_slip": -x if x else 2, "one_off": x + 1, "constant_kept": F(a * x + 2 * b, a)
                      if b else x + 2, "not_divided": a * x + b - b if a * x else 3}, params={"eq": f"{a}*x + {b} == {a * x + b}"},
                     steps=[f"{a}x = {num(a * x + b)}{signed(-b)} = {num(a * x)}." if b else
                            f"Denklem {a}x = {num(a * x)} biçimindedir.", f"{_divided(a, a * x)}."])
    k, c = rng.randint(2, 8), rng.randint(-9, 9)
    if c == k - a:
        c += 1
    return Draft(f"{a}x + {k} = {a}(x + 1){signed(c)}[br]denklemi için aşağıdakilerden hangisi doğrudur?",
                 "Çözüm kümesi boştur.", {"thinks_zero": "Tek çözümü x = 0'dır.", "thinks_one": "Tek çözümü x = 1'dir.",
                                          "thinks_all": "Her x için sağlanır.", "thinks_minus_one": f"Tek çözümü x = {M}1'dir."},
                 fmt=str, params={"a": a, "k": k, "c": c},
                 steps=[f"Sağ tarafı açalım: {a}(x + 1){signed(c)} = {a}x{signed(a + c) if a + c else ''}.",
                        f"İki yandan {a}x gider ve {k} = {num(a + c)} kalır; bu eşitlik yanlıştır.",
                        "Hiçbir x denklemi sağlamaz: Çözüm kümesi boştur."])


@family(3, 2)
def taxi_fare(rng, v):
    start, per = rng.choice([20, 25, 30, 35]), rng.choice([8, 10, 12, 15])
    km = rng.randint(4, 25)
    total = start + per * km
    if v == 0:
        return Draft(f"Bir taksimetre açılışta {start} TL yazıyor, sonra her kilometre için {per} TL ekliyor.[br]Bir yolculuk "
                     f"sonunda taksimetre {total} TL gösterdiğine göre, kaç km yol gidilmiştir?", km,
                     {"opening_ignored": F(total, per), "opening_added": F(total + start, per), "one_more": km + 1,
                      "divided_by_opening": F(total, start)}, positive=True, params={"start": start, "per": per, "total": total},
                     steps=[f"Açılış ücreti çıkınca kilometrelere {total} {M} {start} = {total - start} TL kalır.",
                            f"Gidilen yol {total - start} / {per} = {km} km."])
    a, x = rng.randint(2, 6), rng.randint(5, 30)
    b = rng.randint(1, (a - 1) * x - 1)
    c = a * x - b - x
    name = rng.choice(PEOPLE)
    return Draft(f"{name[0]} bir sayı tutuyor. Bu sayının {a} katından {b} çıkarınca, tuttuğu sayının {c} fazlasını "
                 f"buluyor.[br]{name[0]} hangi sayıyı tutmuştur?", x,
                 {"sign_slip": F(b - c, a - 1), "coefficient_slip": F(b + c, a), "constants_added": b + c, "one_off": x + 1},
                 positive=True, params={"a": a, "b": b, "c": c},
                 steps=[f"Tutulan sayı x olsun: {a}x {M} {b} = x + {c}.",
                        f"{term(a - 1, 'x', True)} = {c} + {b} = {b + c}."] + ([f"{_divided(a - 1, b + c)}."] if a != 2 else []))


@family(3, 2)
def phone_plans(rng, v):
    fa, pa = rng.randint(5, 15) * 10, rng.randint(2, 5)
    fb, pb = fa - rng.randint(2, 8) * 10, pa + rng.randint(2, 4)
    minutes = F(fa - fb, pb - pa)
    if minutes.denominator != 1:
        return phone_plans(rng, v)
    if v == 0:
        return Draft(f"A tarifesinde aylık sabit ücret {fa} TL ve dakikası {pa} TL, B tarifesinde sabit ücret {fb} TL ve "
                     f"dakikası {pb} TL'dir.[br]Kaç dakikalık konuşmada iki tarifenin ödemesi eşit olur?", minutes,
                     {"fees_added": F(fa + fb, pb - pa), "prices_added": F(fa - fb, pb + pa), "fee_difference": fa - fb,
                      "price_difference": pb - pa}, positive=True, params={"a": (fa, pa), "b": (fb, pb)},
                     steps=[f"x dakikada A tarifesi {fa} + {pa}x, B tarifesi {fb} + {pb}x TL tutar.",
                            f"{fa} + {pa}x = {fb} + {pb}x ise {term(pb - pa, 'x', True)} = {fa} {M} {fb} = {fa - fb}.",
                            f"{_divided(pb - pa, fa - fb)} dakika."])
    m = int(minutes) + rng.randint(5, 20)
    return Draft(f"A tarifesinde aylık sabit ücret {fa} TL ve dakikası {pa} TL, B tarifesinde sabit ücret {fb} TL ve "
                 f"dakikası {pb} TL'dir.[br]{m} dakika konuşan biri ucuz olan tarifeyi seçerse kaç TL öder?",
                 min(fa + pa * m, fb + pb * m),
                 {"expensive_plan": max(fa + pa * m, fb + pb * m), "fee_forgotten": min(pa, pb) * m,
                  "difference": abs(fa + pa * m - fb - pb * m), "fees_only": min(fa, fb)}, positive=True,
                 params={"a": (fa, pa), "b": (fb, pb), "m": m},
                 steps=[f"A tarifesi: {fa} + {pa} · {m} = {num(fa + pa * m)} TL.",
                        f"B tarifesi: {fb} + {pb} · {m} = {num(fb + pb * m)} TL.",
                        f"Ucuz olan {'A' if fa + pa * m < fb + pb * m else 'B'} tarifesidir; ödenen "
                        f"{num(min(fa + pa * m, fb + pb * m))} TL."])


@family(3, 2)
def concert_tickets(rng, v):
    adult, child = rng.choice([(60, 40), (80, 50), (100, 60), (75, 45), (120, 70)])
    n = rng.randint(10, 40)
    kids = rng.randint(1, n - 1)
    total = adult * (n - kids) + child * kids
    if v == 0:
        return Draft(f"Bir konserde yetişkin bileti {adult} TL, çocuk bileti {child} TL'dir. {n} kişilik bir grup toplam "
                     f"{num(total)} TL ödemiştir.[br]Grupta kaç çocuk vardır?", kids,
                     {"adults_instead": n - kids, "mean_price": total // n, "one_off": kids + 1,
                      "gap_over_child_price": (adult * n - total) // child, "gap_over_adult_price": (adult * n - total) // adult}, positive=True, params={"adult": adult, "child": child, "n": n, "total": total},
                     steps=[f"Hepsi yetişkin olsaydı {n} · {adult} = {num(adult * n)} TL ödenirdi.",
                            f"Aradaki {num(adult * n)} {M} {num(total)} = {num(adult * n - total)} TL farkı çocuklar yapar; "
                            f"her çocuk bileti {adult - child} TL daha ucuzdur.",
                            f"Çocuk sayısı {num(adult * n - total)} / {adult - child} = {kids}."])
    return Draft(f"Bir konserde yetişkin bileti {adult} TL, çocuk bileti {child} TL'dir. {n} kişilik bir grup toplam "
                 f"{num(total)} TL ödemiştir.[br]Grupta kaç yetişkin vardır?", n - kids,
                 {"children_instead": kids, "all_adults": total // adult, "difference_divided": (total - child * n) // child,
                  "one_off": n - kids - 1}, positive=True, params={"adult": adult, "child": child, "n": n, "total": total,
                                                                   "ask": "adults"},
                 steps=[f"Hepsi çocuk olsaydı {n} · {child} = {num(child * n)} TL ödenirdi.",
                        f"Aradaki {num(total)} {M} {num(child * n)} = {num(total - child * n)} TL farkı yetişkinler yapar; "
                        f"her yetişkin bileti {adult - child} TL daha pahalıdır.",
                        f"Yetişkin sayısı {num(total - child * n)} / {adult - child} = {n - kids}."])


# 6.2 İki Bilinmeyenli Denklemler -------------------------------------------------

@family(1, 2)
def sum_and_difference(rng, v):
    x, y = rng.randint(2, 15), rng.randint(1, 12)
    if x == y:
        x += 1
    if v == 0:
        return Draft(f"x + y = {x + y}[br]x {M} y = {x - y}[br]olduğuna göre, x · y çarpımı kaçtır?", x * y,
                     {"sum_given": x + y, "product_of_equations": (x + y) * (x - y), "x_squared": x * x, "y_squared": y * y},
                     params={"eqs": [(1, 1, x + y), (1, -1, x - y)], "ask": "x*y"},
                     steps=[f"Denklemleri taraf tarafa toplayalım: 2x = {x + y}{signed(x - y)} = {2 * x}, x = {x}.",
                            f"y = {x + y} {M} {x} = {y}.", f"x · y = {x} · {y} = {x * y}."])
    return Draft(f"x + y = {x + y}[br]x {M} y = {x - y}[br]olduğuna göre, x kaçtır?", x,
                 {"y_instead": y, "sum_halved_wrong": (x + y) // 2 if (x + y) // 2 != x else x + 2, "difference_given": x - y,
                  "sum_given": x + y}, params={"eqs": [(1, 1, x + y), (1, -1, x - y)], "ask": "x"},
                 steps=["Denklemleri taraf tarafa toplayınca y'ler gider.",
                        f"2x = {x + y}{signed(x - y)} = {2 * x}, x = {2 * x} / 2 = {x}."])


def _elimination_steps(a, b, c, d, e1, e2):
    """ax + by = e1, cx − dy = e2 solved by making the y's cancel, ending with y."""
    g = gcd(b, d)
    first, second = d // g, b // g
    x = F(d * e1 + b * e2, a * d + b * c)
    if first == second:
        how = "Denklemleri taraf tarafa toplayalım"
    elif first == 1:
        how = f"İkinci denklemi {second} ile çarpıp birinciyle toplayalım"
    elif second == 1:
        how = f"Birinci denklemi {first} ile çarpıp ikinciyle toplayalım"
    else:
        how = f"Birinci denklemi {first}, ikinciyi {second} ile çarpıp toplayalım"
    y_line = f"Birinci denklemde x = {num(x)} yazalım: {term(b, 'y', True)} = {e1} {M} {num(a * x)} = {num(b * (e1 - a * x) / b)}"
    return [f"{how}: {term(first * a + second * c, 'x', True)} = {num(first * e1 + second * e2)}, x = {num(x)}.",
            y_line + (f", y = {num(F(e1 - a * x, b))}." if b != 1 else ".")]


@family(2, 2)
def elimination(rng, v):
    while True:
        a, b, c, d = rng.randint(1, 5), rng.randint(1, 5), rng.randint(1, 5), rng.randint(1, 5)
        if a * d != b * c:
            break
    x, y = rng.randint(1, 9), rng.randint(1, 9)
    e1, e2 = a * x + b * y, c * x - d * y
    if v == 0:
        return Draft(f"{term(a, 'x', True)} + {term(b, 'y', True)} = {e1}[br]{term(c, 'x', True)} {M} {term(d, 'y', True)} = "
                     f"{e2}[br]olduğuna göre, x + y toplamı kaçtır?", x + y,
                     {"x_only": x, "y_only": y, "difference": x - y, "product": x * y},
                     params={"eqs": [(a, b, e1), (c, -d, e2)], "ask": "x + y"},
                     steps=_elimination_steps(a, b, c, d, e1, e2) + [f"x + y = {x} + {y} = {x + y}."])
    return Draft(f"{term(a, 'x', True)} + {term(b, 'y', True)} = {e1}[br]{term(c, 'x', True)} {M} {term(d, 'y', True)} = "
                 f"{e2}[br]olduğuna göre, y kaçtır?", y,
                 {"x_instead": x, "sum": x + y, "sign_slip": -y, "one_off": y + 1},
                 params={"eqs": [(a, b, e1), (c, -d, e2)], "ask": "y"}, steps=_elimination_steps(a, b, c, d, e1, e2))


@family(2, 2)
def ratio_system(rng, v):
    p, q = rng.choice([(2, 3), (3, 4), (3, 5), (2, 5), (4, 7), (5, 6)])
    k = rng.randint(2, 9)
    x, y = p * k, q * k
    if v == 0:
        return Draft(f"x/y = {p}/{q} ve x + y = {x + y} olduğuna göre, x kaçtır?", x,
                     {"y_instead": y, "ratio_top": p, "half": F(x + y, 2), "one_part": k},
                     params={"ratio": (p, q), "sum": x + y, "ask": "x"},
                     steps=[f"x = {p}k, y = {q}k diyelim: {p}k + {q}k = {p + q}k = {x + y}, k = {k}.",
                            f"x = {p} · {k} = {x}."])
    return Draft(f"x/y = {p}/{q} ve y {M} x = {y - x} olduğuna göre, x + y toplamı kaçtır?", x + y,
                 {"difference_given": y - x, "parts_sum": p + q, "x_only": x, "y_only": y},
                 params={"ratio": (p, q), "diff": y - x, "ask": "sum"},
                 steps=[f"x = {p}k, y = {q}k diyelim: y {M} x = {term(q - p, 'k', True)} = {y - x}" + (f", k = {k}." if q - p != 1 else "."),
                        f"x + y = {p + q}k = {p + q} · {k} = {x + y}."])


@family(3, 2)
def coins(rng, v):
    five, one = rng.randint(3, 20), rng.randint(3, 20)
    count, value = five + one, 5 * five + one
    name = rng.choice(PEOPLE)
    if v == 0:
        return Draft(f"{name[1]} kumbarasında yalnızca 5 TL'lik ve 1 TL'lik madeni paralar vardır. Kumbarada {count} para "
                     f"ve toplam {value} TL vardır.[br]Kumbarada kaç tane 5 TL'lik para vardır?", five,
                     {"ones_instead": one, "value_over_five": value // 5, "difference": abs(five - one) or five + 1,
                      "count_halved": count // 2}, positive=True, params={"count": count, "value": value, "ask": "five"},
                     steps=[f"Paraların hepsi 1 TL'lik olsaydı kumbarada {count} TL olurdu.",
                            f"Fazlası {value} {M} {count} = {value - count} TL; her 5 TL'lik para 4 TL fazla getirir.",
                            f"5 TL'lik para sayısı {value - count} / 4 = {five}."])
    return Draft(f"Bir otoparkta otomobil ve motosikletler vardır. Toplam {count} araç ve {4 * five + 2 * one} tekerlek "
                 f"vardır.[br]Otoparkta kaç motosiklet vardır?", one,
                 {"cars_instead": five, "wheels_over_two": (4 * five + 2 * one) // 2, "half": count // 2,
                  "wheels_over_four": (4 * five + 2 * one) // 4}, positive=True,
                 params={"count": count, "wheels": 4 * five + 2 * one},
                 steps=[f"Araçların hepsi motosiklet olsaydı {count} · 2 = {2 * count} tekerlek olurdu.",
                        f"Fazlası {4 * five + 2 * one} {M} {2 * count} = {2 * five} tekerlek; her otomobil 2 tekerlek fazla "
                        f"getirir, otomobil sayısı {2 * five} / 2 = {five}.",
                        f"Motosiklet sayısı {count} {M} {five} = {one}."])


def _two_bills_steps(first, second, m, n, p, q, a, b):
    """Two bills mx + ny, px + qy solved for x by making the y's cancel, then y."""
    b1, b2 = m * a + n * b, p * a + q * b
    k, rhs = m * q - n * p, q * b1 - n * b2
    if k < 0:
        k, rhs = -k, -rhs
    if n == q:
        how = "Denklemleri birbirinden çıkaralım"
    elif q == 1:
        how = f"İkinci denklemi {n} ile çarpıp birinciyle arasındaki farkı alalım"
    elif n == 1:
        how = f"Birinci denklemi {q} ile çarpıp ikinciyle arasındaki farkı alalım"
    else:
        how = f"Birinciyi {q}, ikinciyi {n} ile çarpıp aradaki farkı alalım"
    return [f"Bir {first} x, bir {second} y TL olsun: {term(m, 'x', True)} + {term(n, 'y', True)} = {b1} ve "
            f"{term(p, 'x', True)} + {term(q, 'y', True)} = {b2}.",
            f"{how}: {term(k, 'x', True)} = {rhs}, {_divided(k, rhs)}.",
            f"Birinci denklemden {term(n, 'y', True)} = {b1} {M} {m * a} = {n * b}" + (f", y = {b}." if n != 1 else ".")]


@family(3, 2)
def shop_prices(rng, v):
    a, b = rng.randint(3, 15) * 5, rng.randint(3, 15) * 5
    if a == b:
        b += 5
    m, n, p, q = rng.randint(1, 4), rng.randint(1, 4), rng.randint(1, 4), rng.randint(1, 4)
    if m * q == n * p:
        return shop_prices(rng, v)
    if v == 0:
        return Draft(f"Bir kırtasiyede {m} defter ve {n} kalem {m * a + n * b} TL, {p} defter ve {q} kalem {p * a + q * b} TL "
                     f"tutuyor.[br]Bir defter kaç TL'dir?", a,
                     {"pen_instead": b, "sum_of_prices": a + b, "first_bill_over_items": F(m * a + n * b, m + n),
                      "difference": abs(a - b)}, positive=True,
                     params={"bills": [(m, n, m * a + n * b), (p, q, p * a + q * b)], "ask": "a"},
                     steps=_two_bills_steps("defter", "kalem", m, n, p, q, a, b)[:2])
    return Draft(f"Bir kafede {m} çay ve {n} simit {m * a + n * b} TL, {p} çay ve {q} simit {p * a + q * b} TL tutuyor.[br]"
                 f"Bir çay ile bir simidin toplam fiyatı kaç TL'dir?", a + b,
                 {"tea_only": a, "bagel_only": b, "bills_added": (m * a + n * b) + (p * a + q * b),
                  "difference": abs(a - b)}, positive=True,
                 params={"bills": [(m, n, m * a + n * b), (p, q, p * a + q * b)], "ask": "a + b"},
                 steps=_two_bills_steps("çay", "simit", m, n, p, q, a, b) + [f"x + y = {a} + {b} = {a + b}."])


@family(1, 2)
def substitute_pair(rng, v):
    x, y = rng.randint(1, 9), rng.randint(1, 9)
    k = rng.randint(2, 4)
    if v == 0:
        return Draft(f"y = {k}x ve x + y = {x + k * x} olduğuna göre, y kaçtır?", k * x,
                     {"x_instead": x, "sum_given": x + k * x, "divided_by_k": F(x + k * x, k), "one_part": F(x + k * x, k + 2)},
                     positive=True, params={"eqs": [(-k, 1, 0), (1, 1, x + k * x)], "ask": "y"},
                     steps=[f"y yerine {k}x yazalım: x + {k}x = {k + 1}x = {x + k * x}, x = {x}.", f"y = {k} · {x} = {k * x}."])
    return Draft(f"x = y + {k} ve 2x + y = {2 * (y + k) + y} olduğuna göre, x kaçtır?", y + k,
                 {"y_instead": y, "sign_slip": y - k, "one_third": F(2 * (y + k) + y, 3), "doubled": 2 * (y + k)},
                 positive=True, params={"eqs": [(1, -1, k), (2, 1, 2 * (y + k) + y)], "ask": "x"},
                 steps=[f"x yerine y + {k} yazalım: 2(y + {k}) + y = 3y + {2 * k} = {2 * (y + k) + y}.",
                        f"3y = {3 * y}, y = {y}.", f"x = {y} + {k} = {y + k}."])


# 6.3 Eşitsizlikler ---------------------------------------------------------------

@family(1, 2)
def solve_inequality(rng, v):
    a, b = rng.randint(2, 6), rng.randint(1, 15)
    c = a * rng.randint(1, 8) + b + rng.randint(1, a - 1 if a > 1 else 1)
    if v == 0:
        bound = (c - b) // a + (1 if (c - b) % a else 0)
        return Draft(f"{a}x + {b} ifadesinin değeri {ek(c, 'den')} büyük olduğuna göre, x'in alabileceği en küçük tam "
                     f"sayı değeri kaçtır?",
                     min(x for x in range(-50, 100) if a * x + b > c),
                     {"boundary_kept": (c - b) // a, "constant_added": min(x for x in range(-50, 100) if a * x > c + b),
                      "not_divided": c - b + 1, "one_more": min(x for x in range(-50, 100) if a * x + b > c) + 1},
                     params={"pred": f"{a}*x + {b} > {c}", "ask": "min"},
                     steps=[f"{a}x + {b} sayısı {ek(c, 'den')} büyükse {a}x, {ek(c - b, 'den')} büyüktür; yani x, "
                            f"{num(F(c - b, a))} sayısından büyüktür.",
                            f"{num(F(c - b, a))} = {(c - b) // a} + {num(F((c - b) % a, a))} olduğundan bunu aşan en küçük tam "
                            f"sayı {bound}."])
    t = rng.randint(1, 6)
    return Draft(f"{M}{a}x + {b} ifadesinin değeri {ek(b - a * t, 'den')} küçük olmadığına göre, x'in alabileceği en büyük "
                 f"tam sayı değeri kaçtır?", t,
                 {"sign_not_flipped": -t, "strict_taken": t - 1, "constant_sign": F(2 * b - a * t, a) if F(2 * b - a * t, a) != t
                  else t + 2, "one_more": t + 1}, params={"pred": f"-{a}*x + {b} >= {b - a * t}", "ask": "max"},
                 steps=[f"{M}{a}x + {b} ≥ {num(b - a * t)} ise {M}{a}x ≥ {num(b - a * t)} {M} {b} = {num(-a * t)}.",
                        f"İki yanı {ek(-a, 'e')} bölünce eşitsizlik yön değiştirir: x ≤ {t}.",
                        f"x'in en büyük tam sayı değeri {t}."])


def _range_steps(a, b, lo, hi):
    """ax + b strictly between lo and hi brought down to bounds on x."""
    lines = [f"Her yandan {b} çıkaralım: {term(a, 'x', True)}, {num(lo - b)} ile {num(hi - b)} arasındadır."]
    if a != 1:
        lines.append(f"{ek(a, 'e')} bölelim: x, {num(F(lo - b, a))} ile {num(F(hi - b, a))} arasındadır (uçlar hariç).")
    return lines


@family(2, 2)
def integers_in_range(rng, v):
    a, b = rng.randint(1, 4), rng.randint(2, 6)
    lo, hi = rng.randint(-15, 0), rng.randint(5, 25)
    xs = [x for x in range(-100, 100) if lo < a * x + b < hi]
    if v == 0:
        return Draft(
                     f"{term(a, 'x', True)} + {b} ifadesinin değeri {lo} ile {hi} arasında ({lo} ve {hi} hariç) olduğuna "
                     f"göre, x kaç farklı tam sayı değeri alabilir?", len(xs),
                     {"ends_included": len([x for x in range(-100, 100) if lo <= a * x + b <= hi]),
                      "range_only": hi - lo - 1, "one_missed": len(xs) - 1,
                      "constant_ignored": len([x for x in range(-100, 100) if lo < a * x < hi]),
                      "one_end_included": len([x for x in range(-100, 100) if lo < a * x + b <= hi]), "coefficient_ignored": len([x for x in range(-100, 100)
                                                                                                       if lo < x + b < hi])},
                     positive=True, params={"a": a, "b": b, "lo": lo, "hi": hi, "ask": "count"},
                     steps=_range_steps(a, b, lo, hi) + [f"Bu tam sayılar {num(min(xs))} ile {num(max(xs))} arasındadır (ikisi "
                                                          f"de dâhil); sayıları {num(max(xs))} {M} {paren(min(xs))} + 1 = {len(xs)}."])
    return Draft(f"{term(a, 'x', True)} + {b} ifadesinin değeri {lo} ile {hi} arasında ({lo} ve {hi} hariç) olduğuna göre, "
                 f"x'in alabileceği tam sayı değerlerinin toplamı kaçtır?", sum(xs),
                 {"ends_included": sum(x for x in range(-100, 100) if lo <= a * x + b <= hi),
                  "largest_only": max(xs), "count_instead": len(xs), "coefficient_ignored": sum(x for x in range(-100, 100)
                                                                                                if lo < x + b < hi)},
                 params={"a": a, "b": b, "lo": lo, "hi": hi, "ask": "sum"},
                 steps=_range_steps(a, b, lo, hi) + [f"x, {num(min(xs))} ile {num(max(xs))} arasındaki {len(xs)} tam sayıdır "
                                                      f"(ikisi de dâhil).", f"Toplam ({num(min(xs))}{signed(max(xs))}) · {len(xs)} / 2 "
                                                      f"= {num(sum(xs))}."])


@family(2, 2)
def product_bounds(rng, v):
    a1, a2 = rng.randint(-5, -1), rng.randint(1, 6)
    b1, b2 = rng.randint(-4, 0), rng.randint(1, 5)
    xs = range(a1 + 1, a2)
    ys = range(b1 + 1, b2)
    if v == 0:
        vals = [x * y for x in xs for y in ys]
        return Draft(f"x ve y tam sayılardır.[br]{a1} ile {a2} arasında olan x ve {b1} ile {b2} arasında olan y için "
                     f"(sınırlar hariç) x · y çarpımının en büyük değeri kaçtır?", max(vals),
                     {"ends_used": max(x * y for x in (a1, a2) for y in (b1, b2)), "largest_each": (a2 - 1) * (b2 - 1)
                      if (a2 - 1) * (b2 - 1) != max(vals) else max(vals) + 1, "smallest": min(vals), "sum_instead": (a2 - 1) + (b2 - 1)},
                     params={"xs": list(xs), "ys": list(ys), "ask": "max_product"},
                     steps=[f"x, {num(a1 + 1)} ile {num(a2 - 1)}; y, {num(b1 + 1)} ile {num(b2 - 1)} arasındaki tam sayılardır "
                            f"(uçlar dâhil).", "Çarpımın en büyüğü uç değerlerin çarpımlarından biridir: "
                            + ", ".join(f"{paren(p)} · {paren(q)} = {num(p * q)}" for p in sorted({a1 + 1, a2 - 1})
                                        for q in sorted({b1 + 1, b2 - 1})) + ".", f"En büyüğü {num(max(vals))}."])
    vals = [x - y for x in xs for y in ys]
    return Draft(f"x ve y tam sayılardır.[br]{a1} ile {a2} arasında olan x ve {b1} ile {b2} arasında olan y için "
                 f"(sınırlar hariç) x {M} y farkının en küçük değeri kaçtır?", min(vals),
                 {"ends_used": a1 - b2, "largest": max(vals), "smallest_minus_smallest": min(xs) - min(ys),
                  "one_off": min(vals) + 1}, params={"xs": list(xs), "ys": list(ys), "ask": "min_difference"},
                 steps=[f"x, {num(a1 + 1)} ile {num(a2 - 1)}; y, {num(b1 + 1)} ile {num(b2 - 1)} arasındaki tam sayılardır "
                        f"(uçlar dâhil).", "Farkın en küçük olması için x en küçük, y en büyük seçilir: "
                        f"{num(a1 + 1)} {M} {paren(b2 - 1)} = {num(min(vals))}."])


@family(3, 2)
def budget_limit(rng, v):
    money, fixed, per = rng.randint(20, 60) * 10, rng.randint(2, 8) * 10, rng.randint(3, 12) * 5
    if v == 0:
        most = (money - fixed) // per
        return Draft(f"Ayşe'nin {money} TL'si vardır. {fixed} TL'lik bir çanta aldıktan sonra tanesi {per} TL olan "
                     f"defterlerden alacaktır.[br]Ayşe [b]en çok[/b] kaç defter alabilir?", most,
                     {"bag_forgotten": money // per, "rounded_up": most + 1, "bag_added": (money + fixed) // per,
                      "one_less": most - 1}, positive=True, params={"money": money, "fixed": fixed, "per": per},
                     steps=[f"Çantadan sonra {money} {M} {fixed} = {money - fixed} TL kalır; x defter için {per}x ≤ "
                            f"{money - fixed} olmalıdır.",
                            f"{per} · {most} = {per * most} ≤ {money - fixed}, ama {per} · {most + 1} = {per * (most + 1)} ise "
                            f"{ek(money - fixed, 'i')} aşar; defter sayısı en çok {most}."])
    cap, w = rng.randint(8, 20) * 100, rng.choice([60, 70, 75, 80, 85])
    load = rng.randint(2, 6) * 50
    most = (cap - load) // w
    return Draft(f"Taşıma sınırı {cap} kg olan bir asansöre {load} kg yük konmuştur.[br]Her biri {w} kg gelen kişilerden en "
                 f"çok kaç kişi bu asansöre binebilir?", most,
                 {"load_forgotten": cap // w, "rounded_up": most + 1, "load_added": (cap + load) // w, "one_less": most - 1},
                 positive=True, params={"money": cap, "fixed": load, "per": w},
                 steps=[f"Yükten sonra {num(cap)} {M} {load} = {num(cap - load)} kg kalır; x kişi için {w}x ≤ "
                        f"{num(cap - load)} olmalıdır.",
                        f"{w} · {most} = {num(w * most)} ≤ {num(cap - load)}, ama {w} · {most + 1} = {num(w * (most + 1))} ise "
                        f"{ek(cap - load, 'i')} aşar; en çok {most} kişi."])


@family(3, 2)
def grade_needed(rng, v):
    a, b = rng.randint(50, 80), rng.randint(50, 80)
    target = rng.randint(65, 85)
    need = 3 * target - a - b
    if not 40 <= need <= 100:
        return grade_needed(rng, v)
    if v == 0:
        return Draft(f"Bir öğrencinin ilk iki sınav notu {a} ve {ek(b, 'dir')}. Üç sınavın ortalamasının en az {target} "
                     f"olması için üçüncü sınavdan en az kaç alması gerekir?", need,
                     {"two_exam_mean": 2 * target - (a + b) // 2 if 2 * target - (a + b) // 2 != need else need + 1,
                      "target_only": target, "mean_of_given": (a + b) // 2, "one_more": need + 1}, positive=True,
                     params={"a": a, "b": b, "target": target, "exams": 3},
                     steps=[f"Ortalama en az {target} ise üç notun toplamı en az 3 · {target} = {3 * target} olmalıdır.",
                            f"Üçüncü not en az {3 * target} {M} {a} {M} {b} = {need}."])
    return Draft(f"Bir öğrencinin ilk iki sınav notu {a} ve {ek(b, 'dir')}. Üçüncü sınavdan en çok 100 alabildiğine göre, "
                 f"üç sınavın ortalaması en çok kaç olabilir? (Ortalamanın tam sayı kısmını veriniz.)", (a + b + 100) // 3,
                 {"two_exam_mean": (a + b) // 2, "hundred_kept": 100, "divided_by_two": (a + b + 100) // 2,
                  "rounded_up": (a + b + 100) // 3 + 1}, positive=True, params={"a": a, "b": b, "exams": 3, "ask": "max"},
                 steps=[f"Üçüncü not 100 olunca toplam en çok {a} + {b} + 100 = {a + b + 100} olur.",
                        f"{a + b + 100} = 3 · {(a + b + 100) // 3} + {(a + b + 100) % 3} olduğundan ortalamanın tam sayı "
                        f"kısmı en çok {(a + b + 100) // 3}."])


@family(1, 2)
def inequality_facts(rng, v):
    if v == 0:
        return Draft("a ve b gerçel sayılar ve a sayısı b sayısından küçüktür.[br]Buna göre aşağıdakilerden hangisi "
                     "[b]kesinlikle doğrudur[/b]?", "a − 1, b − 1 sayısından küçüktür.",
                     {"squares": "a², b² sayısından küçüktür.", "negatives": "−a, −b sayısından küçüktür.",
                      "reciprocals": "1/a, 1/b sayısından büyüktür.", "products": "a · b pozitiftir."}, fmt=str,
                     params={"kind": "shift"}, extra={"key": rng.random()},
                     steps=["Bir eşitsizliğin iki yanından aynı sayı çıkarılınca yönü değişmez: a − 1 de b − 1 sayısından küçüktür.",
                            "Öbürleri her zaman doğru değildir: a = −3, b = 1 için a² = 9, b² = 1; −a = 3, −b = −1; "
                            "1/a = −1/3, 1/b = 1 ve a · b = −3 olur.",
                            "Kesinlikle doğru olan: a − 1, b − 1 sayısından küçüktür."])
    k = rng.randint(2, 9)
    return Draft(f"x sayısı {ek(k, 'den')} büyük olduğuna göre, aşağıdakilerden hangisi [b]kesinlikle doğrudur[/b]?",
                 f"x + 1, {ek(k + 1, 'den')} büyüktür.",
                 {"squared_wrong": f"x², {ek(k * k + 1, 'den')} büyüktür.", "negated": f"−x, −{ek(k, 'den')} büyüktür.",
                  "halved_wrong": f"x/2, {ek(k, 'den')} büyüktür.", "minus_wrong": f"x − 1, {ek(k, 'den')} büyüktür."},
                 fmt=str, params={"kind": "bound", "k": k},
                 steps=[f"İki yana 1 eklenince eşitsizliğin yönü değişmez: x, {ek(k, 'den')} büyükse x + 1 de {ek(k + 1, 'den')} büyüktür.",
                        f"Öbürleri her zaman doğru değildir: x = {dec(k + F(1, 100))} için x², x/2 ve x − 1 verilen sınırı "
                        f"aşmaz; −x ise her zaman {M}{ek(k, 'den')} küçüktür.",
                        f"Kesinlikle doğru olan: x + 1, {ek(k + 1, 'den')} büyüktür."])


# 6.4 Mutlak Değer ----------------------------------------------------------------

@family(1, 2)
def absolute_expression(rng, v):
    a, b, c = rng.randint(2, 12), rng.randint(2, 12), rng.randint(1, 9)
    if v == 0:
        return Draft(f"|{M}{a}| + |{b} {M} {b + c}| {M} |{M}{c}| işleminin sonucu kaçtır?", a + c - c,
                     {"signs_kept": -a - c + c, "inner_sign": a - c - c, "last_sign": a + c + c, "middle_left_out": a - c,
                      "inside_added": a + 2 * b + c - c},
                     params={"expr": f"abs(-{a}) + abs({b} - {b + c}) - abs(-{c})"},
                     steps=[f"|{M}{a}| = {a}, |{b} {M} {b + c}| = |{M}{c}| = {c} ve |{M}{c}| = {c}.",
                            f"{a} + {c} {M} {c} = {a}."])
    return Draft(f"|{a} {M} {a + b}| · |{M}{c}| işleminin sonucu kaçtır?", b * c,
                 {"sign_kept": -b * c, "added": b + c, "inner_added": (2 * a + b) * c, "first_only": b},
                 params={"expr": f"abs({a} - {a + b}) * abs(-{c})"},
                 steps=[f"|{a} {M} {a + b}| = |{M}{b}| = {b} ve |{M}{c}| = {c}.", f"{b} · {c} = {b * c}."])


@family(2, 2)
def absolute_equation(rng, v):
    a, b = rng.randint(1, 10), rng.randint(2, 12)
    if v == 0:
        return Draft(f"|x {M} {a}| = {b} denklemini sağlayan x değerlerinin toplamı kaçtır?", 2 * a,
                     {"one_root": a + b, "roots_multiplied": (a + b) * (a - b), "constant_doubled": 2 * b,
                      "negative_root": a - b}, params={"eq": f"abs(x - {a}) == {b}", "ask": "sum"},
                     steps=[f"x {M} {a} = {b} ya da x {M} {a} = {M}{b} olmalıdır.",
                            f"x = {a + b} ya da x = {num(a - b)}; toplamları {a + b}{signed(a - b)} = {2 * a}."])
    return Draft(f"|2x + {a}| = {b} denklemini sağlayan x değerlerinin çarpımı kaçtır?", F(b - a, 2) * F(-b - a, 2),
                 {"sum_instead": F(b - a, 2) + F(-b - a, 2), "one_root": F(b - a, 2), "no_halving": (b - a) * (-b - a),
                  "sign_slip": -F(b - a, 2) * F(-b - a, 2)}, params={"eq": f"abs(2*x + {a}) == {b}", "ask": "product"},
                 steps=[f"2x + {a} = {b} ya da 2x + {a} = {M}{b} olmalıdır.",
                        f"2x = {num(b - a)} ya da 2x = {num(-b - a)}; x = {num(F(b - a, 2))} ya da x = {num(F(-b - a, 2))}.",
                        f"Çarpım: {paren(F(b - a, 2))} · {paren(F(-b - a, 2))} = {num(F(b - a, 2) * F(-b - a, 2))}."])


def _absolute_bounds(a, b):
    """|x − a| less than b read as the open interval around a."""
    return (f"|x{signed(-a)}| sayısı {ek(b, 'den')} küçükse x{signed(-a)}, {M}{b} ile {b} arasındadır; yani x, "
            f"{num(a - b)} ile {num(a + b)} arasındadır (uçlar hariç).")


@family(2, 2)
def absolute_inequality(rng, v):
    a, b = rng.choice([k for k in range(-5, 9) if k]), rng.randint(2, 9)
    xs = [x for x in range(-100, 100) if abs(x - a) < b]
    if v == 0:
        return Draft(f"|x{signed(-a)}| ifadesinin değeri {ek(b, 'den')} küçük olacak biçimde kaç tane x tam sayısı vardır?",
                     len(xs), {"ends_included": 2 * b + 1, "half_range": b, "one_missed": len(xs) - 1, "range_only": 2 * b},
                     positive=True, params={"a": a, "b": b, "ask": "count"},
                     steps=[_absolute_bounds(a, b),
                            f"Aradaki tam sayılar {num(a - b + 1)} ile {num(a + b - 1)} arasındadır (ikisi de dâhil); "
                            f"sayıları {num(a + b - 1)} {M} {paren(a - b + 1)} + 1 = {len(xs)}."])
    return Draft(f"|x{signed(-a)}| ifadesinin değeri {ek(b, 'den')} küçük olacak biçimde x'in alabileceği en büyük tam "
                 f"sayı değeri kaçtır?", max(xs),
                 {"end_included": a + b, "smallest": min(xs), "bound_only": b, "sign_slip": b - a - 1},
                 params={"a": a, "b": b, "ask": "max"},
                 steps=[_absolute_bounds(a, b),
                        f"{num(a + b)} dâhil olmadığından en büyük tam sayı {num(a + b)} {M} 1 = {num(max(xs))}."])


@family(2, 2)
def absolute_with_signs(rng, v):
    if v == 0:
        return Draft("a negatif, b pozitif tam sayılardır.[br]|a| + |b| + |a − b| ifadesinin eşiti aşağıdakilerden "
                     "hangisidir?", "2b − 2a",
                     {"all_positive": "2a + 2b", "difference_sign": "0", "first_sign": "2b",
                      "last_sign": "−2a"}, fmt=str, params={"expr": "abs(a) + abs(b) + abs(a - b)", "form": "ab"},
                     extra={"key": rng.random()},
                     steps=[f"a negatif olduğundan |a| = {M}a; b pozitif olduğundan |b| = b.",
                            f"a {M} b negatiftir, bu yüzden |a {M} b| = b {M} a.",
                            f"Toplam: {M}a + b + b {M} a = 2b {M} 2a."])
    k = rng.randint(2, 9)
    return Draft(f"x sayısı 0 ile {k} arasında olduğuna göre, |x| + |x {M} {k}| ifadesinin değeri kaçtır?", k,
                 {"both_positive": f"2x − {k}", "both_negative": f"{k} − 2x", "doubled": 2 * k, "zero": 0},
                 fmt=lambda t: str(t), params={"k": k, "form": "between"}, extra={"key": k},
                 steps=[f"x, 0 ile {k} arasında olduğundan pozitiftir: |x| = x.",
                        f"x {M} {k} negatiftir: |x {M} {k}| = {k} {M} x.", f"Toplam: x + {k} {M} x = {k}."])


@family(2, 2)
def absolute_minimum(rng, v):
    a, b = sorted(rng.sample(range(-8, 15), 2))
    if v == 0:
        return Draft(f"x bir gerçel sayı olmak üzere, |x{signed(-a)}| + |x{signed(-b)}| ifadesinin alabileceği en küçük değer "
                     f"kaçtır?", b - a, {"zero_assumed": 0, "sum_of_points": abs(a + b) if abs(a + b) != b - a else b - a + 2,
                                         "half_distance": F(b - a, 2), "larger_point": abs(b) if abs(b) != b - a else b - a + 1},
                     params={"a": a, "b": b, "ask": "min"},
                     steps=[f"İfade, sayı doğrusunda x'in {num(a)} ve {num(b)} noktalarına uzaklıklarının toplamıdır.",
                            f"x bu iki noktanın arasındayken toplam en küçüktür ve iki nokta arasındaki uzaklığa eşittir: "
                            f"{num(b)} {M} {paren(a)} = {b - a}."])
    return Draft(f"|x{signed(-a)}| = |x{signed(-b)}| eşitliğini sağlayan x değeri kaçtır?", F(a + b, 2),
                 {"difference_halved": F(b - a, 2), "sum_not_halved": a + b, "first_point": a, "sign_slip": -F(a + b, 2)
                  if a + b else 1}, params={"a": a, "b": b, "ask": "equal"},
                 steps=[f"x, sayı doğrusunda {num(a)} ve {num(b)} noktalarına eşit uzaklıktadır; yani bu iki noktanın orta "
                        f"noktasıdır.", f"x = ({num(a)}{signed(b)}) / 2 = {num(F(a + b, 2))}."])


@family(3, 2)
def tolerance(rng, v):
    target, tol = rng.randint(20, 90) * 10, rng.choice([5, 10, 15, 20, 25])
    if v == 0:
        return Draft(f"Bir fabrikada paketlenen un torbalarının kütlesi x gram olmak üzere |x {M} {target}| değeri en çok "
                     f"{tol} olabilir.[br]Kabul edilen en ağır torba ile en hafif torba arasında kaç gram fark vardır?",
                     2 * tol, {"one_side": tol, "heaviest": target + tol, "lightest": target - tol, "sum": 2 * target},
                     positive=True, params={"target": target, "tol": tol, "ask": "spread"},
                     steps=[f"|x {M} {target}| ≤ {tol} ise {target - tol} ≤ x ≤ {target + tol}.",
                            f"En ağır ile en hafif torbanın farkı {target + tol} {M} {target - tol} = {2 * tol} gram."])
    return Draft(f"Bir termostat odayı {target // 10} °C'de tutmak için ayarlanmıştır ve sıcaklık bu değerden en çok "
                 f"{tol // 5} °C sapabilir.[br]Oda sıcaklığı kaç farklı tam sayı derece değeri alabilir?", 2 * (tol // 5) + 1,
                 {"ends_excluded": 2 * (tol // 5) - 1, "one_side": tol // 5 + 1, "doubled": 2 * (tol // 5),
                  "target_only": 1 if tol // 5 > 1 else 4}, positive=True,
                 params={"target": target // 10, "tol": tol // 5, "ask": "count"},
                 steps=[f"Sıcaklık {target // 10 - tol // 5} °C ile {target // 10 + tol // 5} °C arasındadır (ikisi de dâhil).",
                        f"Tam sayı değerleri: {target // 10 + tol // 5} {M} {target // 10 - tol // 5} + 1 = {2 * (tol // 5) + 1}."])


@family(3, 2)
def distance_on_road(rng, v):
    a, d = rng.randint(10, 90), rng.randint(5, 30)
    if v == 0:
        return Draft(f"Düz bir yol üzerindeki durak, başlangıç noktasına {a} km uzaklıktadır. Bir araç duraktan {d} km "
                     f"uzaklıkta bozulmuştur.[br]Aracın başlangıç noktasına uzaklığı için olası iki değerin toplamı kaçtır?",
                     (a + d) + abs(a - d), {"one_case": a + d, "positions_added": 2 * a, "difference": 2 * d,
                                            "other_case": abs(a - d), "product_wrong": a * d // 10 or a},
                     positive=True, params={"a": a, "d": d},
                     steps=[f"Araç durağın bir yanında ya da öbür yanında olabilir: {a} + {d} = {a + d} km ya da "
                            + (f"{a} {M} {d} = {a - d} km." if a >= d else
                               f"başlangıcın öbür yanında {d} {M} {a} = {d - a} km."),
                            f"İki değerin toplamı {a + d} + {abs(a - d)} = {(a + d) + abs(a - d)}."])
    return Draft(f"Sayı doğrusunda {a} noktasına uzaklığı {d} birim olan noktalardan küçük olanı kaçtır?", a - d,
                 {"larger_one": a + d, "sign_slip": d - a, "distance_only": d, "from_zero": -d}, params={"a": a, "d": d,
                                                                                                      "ask": "small"},
                 steps=[f"{a} noktasına {d} birim uzaklıktaki noktalar {a} + {d} = {a + d} ve {a} {M} {d} = {num(a - d)}.",
                        f"Küçük olanı {num(a - d)}."])


# 6.5 Oran ve Orantı --------------------------------------------------------------

@family(1, 2)
def share_in_ratio(rng, v):
    a, b = rng.choice([(2, 3), (3, 4), (3, 5), (2, 5), (4, 5), (5, 7)])
    k = rng.randint(3, 20)
    if v == 0:
        return Draft(f"{a * k + b * k} TL, iki kardeş arasında {ek(a, 'e')} {b} oranında paylaştırılıyor.[br]Büyük pay "
                     f"kaç TL'dir?", b * k, {"small_share": a * k, "half": F((a + b) * k, 2), "one_part": k,
                                             "difference": (b - a) * k}, positive=True,
                     params={"total": (a + b) * k, "ratio": (a, b), "ask": "big"},
                     steps=[f"Toplam {a} + {b} = {a + b} pay vardır; bir pay {(a + b) * k} / {a + b} = {k} TL.",
                            f"Büyük pay {b} · {k} = {b * k} TL."])
    c = rng.randint(2, 6)
    return Draft(f"a/b = {a}/{b} ve b/c = {b}/{c} olduğuna göre, "
                 f"a/c oranı kaçtır?", F(a, c), {"added": F(a, b) + F(b, c), "divided": F(a * c, b * b),
                                                "inverse": F(c, a), "first_ratio": F(a, b)},
                 params={"ab": F(a, b), "bc": F(b, c)},
                 steps=["İki oranı çarparsak b'ler sadeleşir: a/c = (a/b) · (b/c).",
                        f"a/c = {a}/{b} · {b}/{c} = {a}/{c}" + (f" = {num(F(a, c))}." if gcd(a, c) > 1 else ".")])


@family(2, 2)
def direct_inverse(rng, v):
    workers, days = rng.randint(3, 12), rng.randint(4, 20)
    more = workers + rng.randint(1, 8)
    if (workers * days) % more:
        return direct_inverse(rng, v)
    if v == 0:
        return Draft(f"{workers} işçi bir işi {days} günde bitiriyor.[br]Aynı hızda çalışan {more} işçi aynı işi kaç günde "
                     f"bitirir?", workers * days // more,
                     {"direct_proportion": F(days * more, workers), "difference_used": days - (more - workers),
                      "sum_used": days + (more - workers), "product": workers * days}, positive=True,
                     params={"workers": workers, "days": days, "more": more, "kind": "inverse"},
                     steps=[f"İşçi sayısı artınca süre kısalır (ters orantı); iş {workers} · {days} = {workers * days} işçi-gündür.",
                            f"{more} işçi için süre {workers * days} / {more} = {workers * days // more} gün."])
    kg, price = rng.randint(2, 9), rng.randint(3, 15) * 5
    more_kg = kg + rng.randint(1, 6)
    return Draft(f"{kg} kg elma {kg * price} TL'dir.[br]{more_kg} kg elma kaç TL'dir?", more_kg * price,
                 {"inverse_proportion": F(kg * kg * price, more_kg), "difference_added": kg * price + (more_kg - kg),
                  "price_per_kg": price, "sum_times": (kg + more_kg) * price}, positive=True, whole=True,
                 params={"kg": kg, "price": kg * price, "more": more_kg, "kind": "direct"},
                 steps=[f"1 kg elma {kg * price} / {kg} = {price} TL'dir.", f"{more_kg} kg elma {more_kg} · {price} = {num(more_kg * price)} TL."])


@family(2, 2)
def proportion_equation(rng, v):
    a, b = rng.randint(2, 9), rng.randint(2, 9)
    x = rng.randint(2, 12)
    if v == 0:
        return Draft(f"{a}/{b} = {a * x}/y olduğuna göre, y kaçtır?", b * x,
                     {"cross_wrong": F(a * a * x, b), "added": a * x + b - a, "ratio_flipped": F(a * x * a, b) + 1,
                      "x_times": x}, positive=True, params={"a": a, "b": b, "c": a * x},
                     steps=[f"İçler dışlar çarpımı: {a} · y = {b} · {a * x} = {a * b * x}.", f"y = {a * b * x} / {a} = {b * x}."])
    return Draft(f"(x + {a})/(x {M} {a}) = {b + 1}/{b - 1} olduğuna göre, x kaçtır?", a * b,
                 {"halving_forgotten": 2 * a * b, "terms_subtracted": 2 * a, "constant_only": a, "ratio_top": b + 1,
                  "one_off": a * b + 1}, positive=True, params={"a": a, "b": b},
                 steps=[f"İçler dışlar çarpımı: {'' if b == 2 else b - 1}(x + {a}) = {b + 1}(x {M} {a}).",
                        f"{term(b - 1, 'x', True)} + {(b - 1) * a} = {b + 1}x {M} {(b + 1) * a}.",
                        f"{(b + 1) * a} + {(b - 1) * a} = {b + 1}x {M} {term(b - 1, 'x', True)} ise {2 * a * b} = 2x, x = {a * b}."])


@family(2, 2)
def three_way_ratio(rng, v):
    p, q, r = rng.choice([(2, 3, 5), (1, 2, 4), (3, 4, 5), (2, 5, 7), (1, 3, 4), (3, 5, 8)])
    k = rng.randint(2, 12)
    if v == 0:
        return Draft(f"a : b : c = {p} : {q} : {r} ve a + b + c = {(p + q + r) * k} olduğuna göre, c kaçtır?", r * k,
                     {"a_instead": p * k, "b_instead": q * k, "one_part": k, "third": F((p + q + r) * k, 3)},
                     positive=True, params={"ratio": (p, q, r), "total": (p + q + r) * k, "ask": "c"},
                     steps=[f"a = {term(p, 'k', True)}, b = {q}k, c = {r}k diyelim: toplam {p + q + r}k = {(p + q + r) * k}, k = {k}.",
                            f"c = {r} · {k} = {r * k}."])
    return Draft(f"a : b : c = {p} : {q} : {r} ve c {M} a = {(r - p) * k} olduğuna göre, a + b + c toplamı kaçtır?",
                 (p + q + r) * k, {"difference_given": (r - p) * k, "parts_only": p + q + r, "b_only": q * k,
                                   "two_terms": (p + r) * k}, positive=True,
                 params={"ratio": (p, q, r), "diff": (r - p) * k, "ask": "sum"},
                 steps=[f"a = {term(p, 'k', True)}, b = {q}k, c = {r}k diyelim: c {M} a = {r - p}k = {(r - p) * k}, k = {k}.",
                        f"a + b + c = {p + q + r}k = {p + q + r} · {k} = {(p + q + r) * k}."])


@family(3, 2)
def map_scale(rng, v):
    scale = rng.choice([10000, 20000, 50000, 100000, 200000, 500000])
    cm = rng.randint(2, 15)
    km = F(cm * scale, 100000)
    if v == 0:
        return Draft(f"Ölçeği 1 : {num(scale)} olan bir haritada iki şehir arası {cm} cm'dir.[br]Bu iki şehir arasındaki "
                     f"gerçek uzaklık kaç km'dir?", km,
                     {"metres_as_km": km * 1000, "one_zero_less": km / 10, "one_zero_more": km * 10, "cm_only": F(cm)},
                     fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x), positive=True,
                     params={"scale": scale, "cm": cm, "ask": "km"},
                     steps=[f"Haritadaki 1 cm gerçekte {num(scale)} cm'dir: {cm} · {num(scale)} = {num(cm * scale)} cm.",
                            f"1 km = 100.000 cm olduğundan {num(cm * scale)} cm = {num(km) if km.denominator == 1 else dec(km)} km."])
    return Draft(f"Gerçekte {num(km) if km.denominator == 1 else dec(km)} km olan bir yol, ölçeği 1 : {num(scale)} olan "
                 f"haritada kaç cm ile gösterilir?", cm,
                 {"one_zero_less": F(cm, 10), "one_zero_more": cm * 10, "km_as_cm": km if km != cm else km + 1,
                  "hundred_times": cm * 100}, fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x), positive=True,
                 params={"scale": scale, "km": km, "ask": "cm"},
                 steps=[f"1 km = 100.000 cm olduğundan {num(km) if km.denominator == 1 else dec(km)} km = {num(km * 100000)} cm.",
                        f"Haritadaki uzunluk {num(km * 100000)} / {num(scale)} = {cm} cm."])


@family(3, 2)
def mix_colours(rng, v):
    a, b = rng.choice([(2, 3), (3, 5), (1, 4), (3, 4), (2, 5)])
    k = rng.randint(2, 12)
    if v == 0:
        return Draft(f"Bir boyacı yeşil boya için sarı ve mavi boyayı {ek(a, 'e')} {b} oranında karıştırıyor. {a * k} litre "
                     f"sarı boya kullandığına göre, toplam kaç litre yeşil boya elde eder?", (a + b) * k,
                     {"blue_only": b * k, "ratio_added": a * k + b, "yellow_as_total": a * k, "ratio_flipped": F(a * k * a, b)
                      + a * k}, positive=True, params={"ratio": (a, b), "first": a * k, "ask": "total"},
                     steps=[f"Sarı boya {a} pay ise bir pay {a * k} / {a} = {k} litredir." if a != 1 else
                            f"Sarı boya 1 pay olduğundan bir pay {k} litredir.",
                            f"Yeşil boya {a} + {b} = {a + b} paydır: {a + b} · {k} = {(a + b) * k} litre."])
    return Draft(f"Bir tarifte un ve şeker {ek(a, 'e')} {b} oranında kullanılıyor. {(a + b) * k} bardak karışımdan "
                 f"kaç bardağı şekerdir?", b * k,
                 {"flour_instead": a * k, "half": F((a + b) * k, 2), "one_part": k, "difference": abs(b - a) * k},
                 positive=True, params={"ratio": (a, b), "total": (a + b) * k, "ask": "second"},
                 steps=[f"Karışım {a} + {b} = {a + b} paydır; bir pay {(a + b) * k} / {a + b} = {k} bardak.",
                        f"Şeker {b} paydır: {b} · {k} = {b * k}."])


@family(3, 2)
def currency(rng, v):
    rate = rng.randint(30, 40)
    amount = rng.randint(5, 60) * 10
    if v == 0:
        return Draft(f"Bir döviz bürosunda 1 avro {rate} TL'dir. Tatile çıkan bir aile {num(amount * rate)} TL'yi avroya "
                     f"çeviriyor.[br]Aile kaç avro alır?", amount,
                     {"multiplied": amount * rate * rate, "rate_only": rate, "one_zero_less": amount // 10,
                      "off_by_rate": amount + rate}, positive=True, params={"rate": rate, "tl": amount * rate},
                     steps=["Avro sayısı, TL tutarının kura bölümüdür.", f"{num(amount * rate)} / {rate} = {amount}."])
    speed, hours = rng.randint(6, 12) * 10, rng.randint(2, 5)
    new_speed = speed + rng.randint(1, 4) * 10
    if (speed * hours * 60) % new_speed:
        return currency(rng, v)
    minutes = speed * hours * 60 // new_speed
    return Draft(f"Bir otobüs iki şehir arasını saatte {speed} km hızla {hours} saatte alıyor.[br]Saatte {new_speed} km "
                 f"hızla giderse yolculuk kaç dakika sürer?", minutes,
                 {"direct_proportion": F(hours * 60 * new_speed, speed), "hours_only": F(speed * hours, new_speed),
                  "minutes_saved": hours * 60 - minutes, "speed_difference": hours * 60 - (new_speed - speed)},
                 positive=True, params={"speed": speed, "hours": hours, "new": new_speed},
                 steps=[f"Yol {speed} · {hours} = {speed * hours} km'dir.",
                        f"Saatte {new_speed} km ile süre {speed * hours} / {new_speed} saat, yani {speed * hours} · 60 / {new_speed} "
                        f"= {minutes} dakika."])


# 6.6 Çarpanlara Ayırma -----------------------------------------------------------

def _lin(c, var="x"):
    """x + c written: "x + 3", "x − 2"."""
    return f"{var}{signed(c)}"


def _quad(b, c, var="x"):
    """x² + bx + c written with signs."""
    middle = "" if b == 0 else (f" + {var}" if b == 1 else f" {M} {var}" if b == -1 else
                                f" + {b}{var}" if b > 0 else f" {M} {-b}{var}")
    return f"{var}²{middle}{signed(c) if c else ''}"


@family(1, 2)
def identity_value(rng, v):
    a, b = rng.randint(1, 12), rng.randint(1, 12)
    if v == 0:
        s, p = a + b, a * b
        return Draft(f"a + b = {s} ve a · b = {p} olduğuna göre, a² + b² toplamı kaçtır?", s * s - 2 * p,
                     {"product_not_doubled": s * s - p, "sign_slip": s * s + 2 * p, "square_only": s * s,
                      "sum_times_product": s * p}, positive=True, params={"s": s, "p": p, "form": "sum"},
                     steps=[f"(a + b)² = a² + 2ab + b² olduğundan a² + b² = (a + b)² {M} 2ab.",
                            f"a² + b² = {s}² {M} 2 · {p} = {s * s} {M} {2 * p} = {s * s - 2 * p}."])
    if a == b:
        a += 1
    d, p = abs(a - b), a * b
    return Draft(f"a {M} b = {d} ve a · b = {p} olduğuna göre, a² + b² toplamı kaçtır?", d * d + 2 * p,
                 {"sign_slip": d * d - 2 * p, "product_not_doubled": d * d + p, "square_only": d * d,
                  "difference_times_product": d * p}, params={"d": d, "p": p, "form": "difference"},
                 steps=[f"(a {M} b)² = a² {M} 2ab + b² olduğundan a² + b² = (a {M} b)² + 2ab.",
                        f"a² + b² = {d}² + 2 · {p} = {d * d} + {2 * p} = {d * d + 2 * p}."])


@family(1, 2)
def squares_difference(rng, v):
    if v == 0:
        n, k = rng.randint(20, 99), rng.randint(1, 5)
        return Draft(f"{n + k}² {M} {n - k}² işleminin sonucu kaçtır?", 4 * n * k,
                     {"bases_subtracted_squared": (2 * k) ** 2, "sum_only": 2 * n, "half": 2 * n * k,
                      "difference_times_two": 4 * k}, positive=True, params={"a": n + k, "b": n - k},
                     steps=[f"İki kare farkı: a² {M} b² = (a {M} b)(a + b).",
                            f"({n + k} {M} {n - k}) · ({n + k} + {n - k}) = {2 * k} · {2 * n} = {4 * n * k}."])
    x, y = rng.randint(5, 30), rng.randint(1, 20)
    if x <= y:
        x, y = y + 2, x
    return Draft(f"x² {M} y² = {x * x - y * y} ve x + y = {x + y} olduğuna göre, x {M} y farkı kaçtır?", x - y,
                 {"divided_wrong_way": F(x + y, x - y) if x != y else 1, "sum_given": x + y, "root_of_value":
                  int((x * x - y * y) ** 0.5), "half": F(x - y, 2)}, positive=True,
                 params={"value": x * x - y * y, "s": x + y},
                 steps=[f"x² {M} y² = (x {M} y)(x + y) olduğundan (x {M} y) · {x + y} = {x * x - y * y}.",
                        f"x {M} y = {x * x - y * y} / {x + y} = {x - y}."])


@family(2, 2)
def factor_of(rng, v):
    a, b = rng.sample([k for k in range(-9, 10) if k], 2)
    if v == 0:
        text = _quad(a + b, a * b)
        right = _lin(a)
        wrong = {"sign_slip": _lin(-a), "other_sign_slip": _lin(-b), "sum_as_root": _lin(a + b),
                 "product_as_root": _lin(a * b)}
        return Draft(f"{text} ifadesinin çarpanlarından biri aşağıdakilerden hangisidir?", right, wrong, fmt=str,
                     params={"b": a + b, "c": a * b},
                     steps=[f"Çarpımı {num(a * b)}, toplamı {num(a + b)} olan iki sayı {num(a)} ve {ek(b, 'dir')}.",
                            f"{text} = ({_lin(a)})({_lin(b)}); çarpanlardan biri {right}."])
    k = rng.randint(2, 12)
    return Draft(f"x² {M} {k * k} ifadesinin çarpanlarından biri aşağıdakilerden hangisidir?", _lin(k),
                 {"square_kept": _lin(k * k), "halved": _lin(F(k * k, 2)) if (k * k) % 2 == 0 else _lin(k + 1),
                  "double": _lin(2 * k), "minus_square": _lin(-k * k)}, fmt=str,
                 params={"b": 0, "c": -k * k},
                 steps=[f"{k * k} = {k}² olduğundan iki kare farkıdır: x² {M} {k}² = (x {M} {k})(x + {k}).",
                        f"Çarpanlardan biri {_lin(k)}."])


@family(2, 2)
def simplify_ratio(rng, v):
    a, b = rng.sample([k for k in range(-9, 10) if k], 2)
    if v == 0:
        k = abs(a)
        return Draft(f"x ≠ {k} olmak üzere, (x² {M} {k * k}) / (x {M} {k}) ifadesinin sadeleşmiş hâli aşağıdakilerden "
                     f"hangisidir?", _lin(k), {"sign_slip": _lin(-k), "square_kept": _lin(k * k), "no_constant": "x",
                                                "doubled": _lin(2 * k)}, fmt=str,
                     params={"num": (0, -k * k), "den": -k},
                     steps=[f"Pay iki kare farkıdır: x² {M} {k * k} = (x {M} {k})(x + {k}).",
                            f"x {M} {k} sadeleşince kalan: {_lin(k)}."])
    return Draft(f"({_quad(a + b, a * b)}) / ({_lin(a)}) ifadesinin sadeleşmiş hâli aşağıdakilerden hangisidir? "
                 f"(Payda sıfırdan farklıdır.)", _lin(b),
                 {"first_factor": _lin(a), "sign_slip": _lin(-b), "sum_used": _lin(a + b), "product_used": _lin(a * b)},
                 fmt=str, params={"num": (a + b, a * b), "den": a},
                 steps=[f"Çarpımı {num(a * b)}, toplamı {num(a + b)} olan sayılar {num(a)} ve {num(b)}: "
                        f"{_quad(a + b, a * b)} = ({_lin(a)})({_lin(b)}).",
                        f"{_lin(a)} sadeleşince kalan: {_lin(b)}."])


@family(2, 2)
def complete_square(rng, v):
    a = rng.choice([k for k in range(-8, 9) if k])
    if v == 0:
        k = rng.randint(-10, 30)
        return Draft(f"x bir gerçel sayı olmak üzere, {_quad(-2 * a, k)} ifadesinin alabileceği en küçük değer kaçtır?",
                     k - a * a, {"constant_only": k, "square_added": k + a * a, "half_coefficient": k - a,
                                 "sign_slip": a * a - k}, params={"b": -2 * a, "c": k},
                     steps=[f"Tam kareye tamamlayalım: {_quad(-2 * a, k)} = ({_lin(-a)})²{signed(k - a * a) if k != a * a else ''}.",
                            f"Karenin en küçük değeri 0'dır (x = {num(a)} iken); en küçük değer {num(k - a * a)}."])
    return Draft(f"x² {'+' if a > 0 else M} {2 * abs(a)}x + m ifadesi bir tam kare olduğuna göre, m kaçtır?", a * a,
                 {"coefficient_halved": abs(a), "coefficient_squared": 4 * a * a, "coefficient_itself": 2 * abs(a),
                  "negative": -a * a}, params={"b": 2 * a},
                 steps=[f"İfade ({_lin(a)})² olmalıdır: ({_lin(a)})² = {_quad(2 * a, a * a)}.",
                        f"Sabit terimler eşit olur: m = {num(a)}² = {a * a}." if a > 0 else
                        f"Sabit terimler eşit olur: m = ({num(a)})² = {a * a}."])


@family(3, 2)
def square_garden_growth(rng, v):
    s, a = rng.randint(4, 30), rng.randint(1, 6)
    if v == 0:
        grow = 2 * a * s + a * a
        return Draft(f"Kare biçimindeki bir bahçenin her kenarı {a} m uzatılınca alanı {grow} m² artıyor.[br]Bahçenin ilk "
                     f"kenar uzunluğu kaç metredir?", s,
                     {"square_term_forgotten": F(grow, 2 * a), "not_halved": F(grow - a * a, a), "new_side": s + a,
                      "area_growth_root": int(grow ** 0.5)}, positive=True, params={"a": a, "grow": grow},
                     steps=[f"İlk kenar x olsun; alan artışı (x + {a})² {M} x² = {term(2 * a, 'x', True)} + {a * a}.",
                            f"{term(2 * a, 'x', True)} + {a * a} = {grow} ise {term(2 * a, 'x', True)} = {grow - a * a}"
                            + (f", x = {s} m." if a != 0 else ".")])
    b = rng.randint(1, 8)
    c = b + rng.randint(1, 6)
    return Draft(f"Dikdörtgen biçimindeki bir tarlanın alanı ({_quad(b + c, b * c)}) m², kısa kenarı ({_lin(b)}) m'dir."
                 f"[br]Tarlanın çevresi kaç metredir?", f"4x + {2 * (b + c)}",
                 {"half_perimeter": f"2x + {b + c}", "long_side_only": _lin(c), "area_as_perimeter": f"2x + {2 * b * c}",
                  "sides_not_doubled": f"4x + {b + c}"}, fmt=str, params={"b": b, "c": c},
                 steps=[f"{_quad(b + c, b * c)} = ({_lin(b)})({_lin(c)}) olduğundan uzun kenar ({_lin(c)}) m'dir.",
                        f"Çevre = 2 · (x + {b} + x + {c}) = 2 · (2x + {b + c}) = 4x + {2 * (b + c)}."])


@family(3, 2)
def consecutive_squares(rng, v):
    n = 2 * rng.randint(3, 40) + 1
    if v == 0:
        diff = (n + 2) ** 2 - n * n
        return Draft(f"Ardışık iki tek sayının karelerinin farkı {ek(diff, 'dir')}.[br]Büyük sayı kaçtır?", n + 2,
                     {"smaller": n, "half_difference": diff // 2, "quarter": diff // 4, "difference_over_two_plus": diff // 2 + 1},
                     positive=True, params={"diff": diff, "step": 2},
                     steps=[f"Sayılar x ve x + 2 olsun: (x + 2)² {M} x² = 4x + 4 = {diff}.",
                            f"4x = {diff - 4}, x = {n}; büyük sayı {n} + 2 = {n + 2}."])
    s, d = rng.randint(10, 60), rng.randint(2, 9)
    if (s + d) % 2:
        s += 1
    return Draft(f"Toplamları {s}, farkları {d} olan iki sayının karelerinin farkı kaçtır?", s * d,
                 {"sum_of_squares_of_givens": s * s - d * d, "sum_times_two": 2 * s * d, "square_of_difference": d * d,
                  "sum_plus": s + d}, positive=True, params={"s": s, "d": d},
                 steps=[f"Sayılar x ve y olsun: x² {M} y² = (x + y)(x {M} y).", f"(x + y)(x {M} y) = {s} · {d} = {s * d}."])


# 6.7 Fonksiyonlar ----------------------------------------------------------------

def _affine(a, b, var="x"):
    """ax + b written: "3x − 2", "−x + 4", "2x"."""
    head = var if a == 1 else f"{M}{var}" if a == -1 else f"{a}{var}".replace("-", M)
    return head + (signed(b) if b else "")


@family(1, 2)
def evaluate_function(rng, v):
    a, b = rng.choice([k for k in range(-6, 7) if k not in (0,)]), rng.randint(-9, 9)
    x = rng.randint(-5, 8)
    if v == 0:
        return Draft(f"f(x) = {_affine(a, b)} olduğuna göre, f({num(x)}) kaçtır?", a * x + b,
                     {"constant_dropped": a * x, "sign_slip": a * x - b, "added_instead": a + x + b,
                      "x_itself": x}, params={"a": a, "b": b, "x": x, "ask": "value"},
                     steps=[f"x yerine {num(x)} yazalım.", f"{_at('f', a, b, x)}."])
    c = rng.randint(-9, 9)
    if (c - b) % a:
        return evaluate_function(rng, v)
    return Draft(f"f(x) = {_affine(a, b)} ve f(k) = {num(c)} olduğuna göre, k kaçtır?", (c - b) // a,
                 {"value_used": a * c + b, "constant_added": F(c + b, a), "not_divided": c - b, "sign_slip": -(c - b) // a},
                 params={"a": a, "b": b, "value": c, "ask": "preimage"},
                 steps=[f"f(k) = {_affine(a, b, 'k')} = {num(c)} ise {_affine(a, 0, 'k')} = {num(c)}{signed(-b)} = {num(c - b)}."
                        if b else f"f(k) = {_affine(a, 0, 'k')} = {num(c)}.", f"{_divided(a, c - b, 'k')}."])


@family(2, 2)
def compose(rng, v):
    a, b = rng.randint(2, 5), rng.randint(-6, 6)
    c, d = rng.randint(-4, 4) or 1, rng.randint(-6, 6)
    x = rng.randint(-3, 4)
    f = lambda t: a * t + b
    g = lambda t: c * t + d
    if v == 0:
        return Draft(f"f(x) = {_affine(a, b)} ve g(x) = {_affine(c, d)} olduğuna göre, (f ∘ g)({num(x)}) kaçtır?", f(g(x)),
                     {"order_swapped": g(f(x)), "multiplied": f(x) * g(x), "added": f(x) + g(x), "inner_only": g(x)},
                     params={"f": (a, b), "g": (c, d), "x": x, "ask": "fog"},
                     steps=[f"(f ∘ g)({num(x)}) = f(g({num(x)})); önce g({num(x)}) bulunur.", f"{_at('g', c, d, x)}.",
                            f"{_at('f', a, b, g(x))}."])
    return Draft(f"f(x) = {_affine(a, b)} ve g(x) = {_affine(c, d)} olduğuna göre, (g ∘ f)({num(x)}) kaçtır?", g(f(x)),
                 {"order_swapped": f(g(x)), "multiplied": f(x) * g(x), "added": f(x) + g(x), "inner_only": f(x)},
                 params={"f": (a, b), "g": (c, d), "x": x, "ask": "gof"},
                 steps=[f"(g ∘ f)({num(x)}) = g(f({num(x)})); önce f({num(x)}) bulunur.", f"{_at('f', a, b, x)}.",
                        f"{_at('g', c, d, f(x))}."])


@family(2, 2)
def inverse_function(rng, v):
    a, b = rng.choice([2, 3, 4, 5]), rng.randint(-9, 9)
    y = rng.randint(-5, 12)
    if (y - b) % a:
        return inverse_function(rng, v)
    if v == 0:
        return Draft(f"f(x) = {_affine(a, b)} olduğuna göre, f⁻¹({num(y)}) kaçtır?", (y - b) // a,
                     {"function_value": a * y + b, "reciprocal": F(1, a * y + b) if a * y + b else 2,
                      "sign_slip": F(y + b, a), "not_divided": y - b}, params={"a": a, "b": b, "y": y},
                     steps=[f"f⁻¹({num(y)}) = t ise f(t) = {num(y)}: {_affine(a, b, 't')} = {num(y)}.",
                            f"{a}t = {num(y - b)}, {_divided(a, y - b, 't')}."])
    k = rng.randint(2, 9)
    return Draft(f"f(x) = (x {'+' if b >= 0 else M} {abs(b)}) / {a} olduğuna göre, f⁻¹({k}) kaçtır?", a * k - b,
                 {"function_value": F(k + b, a), "sign_slip": a * k + b, "divided": F(k - b, a), "k_times_a": a * k},
                 params={"a": a, "b": b, "k": k, "form": "fraction"},
                 steps=[f"f⁻¹({k}) = t ise f(t) = {k}: (t {'+' if b >= 0 else M} {abs(b)}) / {a} = {k}.",
                        f"t {'+' if b >= 0 else M} {abs(b)} = {a * k}, t = {num(a * k - b)}."])


@family(1, 2)
def function_table(rng, v):
    xs = sorted(rng.sample(range(-3, 7), 4))
    a, b = rng.choice([k for k in range(-4, 5) if k]), rng.randint(-5, 5)
    pairs = ", ".join(f"({num(x)}, {num(a * x + b)})" for x in xs)
    if v == 0:
        return Draft(f"f = {{{pairs}}} fonksiyonu veriliyor.[br]f({num(xs[1])}) + f({num(xs[2])}) toplamı kaçtır?",
                     2 * b + a * (xs[1] + xs[2]),
                     {"inputs_added": xs[1] + xs[2], "product_of_values": (a * xs[1] + b) * (a * xs[2] + b),
                      "first_value_twice": 2 * (a * xs[1] + b), "difference": (a * xs[2] + b) - (a * xs[1] + b)},
                     params={"pairs": [(x, a * x + b) for x in xs], "ask": "sum", "at": (xs[1], xs[2])},
                     steps=[f"İkililerden f({num(xs[1])}) = {num(a * xs[1] + b)} ve f({num(xs[2])}) = {num(a * xs[2] + b)}.",
                            f"Toplam {num(a * xs[1] + b)}{signed(a * xs[2] + b)} = {num(2 * b + a * (xs[1] + xs[2]))}."])
    return Draft(f"f = {{{pairs}}} fonksiyonunun görüntü kümesinin elemanlarının toplamı kaçtır?",
                 sum(a * x + b for x in xs),
                 {"domain_sum": sum(xs), "largest_value": max(a * x + b for x in xs), "count": 4,
                  "both_sums": sum(xs) + sum(a * x + b for x in xs)},
                 params={"pairs": [(x, a * x + b) for x in xs], "ask": "range_sum"},
                 steps=["Görüntü kümesi ikililerin ikinci bileşenlerinden oluşur: {"
                        + ", ".join(num(a * x + b) for x in xs) + "}.",
                        "Toplam " + "".join(signed(a * x + b, i == 0) for i, x in enumerate(xs))
                        + f" = {num(sum(a * x + b for x in xs))}."])


def _slope_steps(a, b, x1, x2):
    """The slope of f(x) = ax + b from its values at x1 and x2."""
    y1, y2 = a * x1 + b, a * x2 + b
    return [f"a, değerlerin farkının x'lerin farkına oranıdır: f({num(x2)}) {M} f({num(x1)}) = a · ({num(x2)} {M} {paren(x1)}).",
            f"a = ({num(y2)} {M} {paren(y1)}) / ({num(x2)} {M} {paren(x1)}) = {num(y2 - y1)} / {paren(x2 - x1)} = {num(a)}."]


@family(2, 2)
def find_coefficients(rng, v):
    a, b = rng.choice([k for k in range(-5, 6) if k]), rng.randint(-8, 8)
    x1, x2 = rng.sample(range(-4, 6), 2)
    if v == 0:
        return Draft(f"f(x) = ax + b doğrusal fonksiyonu için f({num(x1)}) = {num(a * x1 + b)} ve f({num(x2)}) = "
                     f"{num(a * x2 + b)} olduğuna göre, f(0) kaçtır?", b,
                     {"slope_instead": a, "first_value": a * x1 + b, "sum_of_values": 2 * b + a * (x1 + x2),
                      "sign_slip": -b}, params={"points": [(x1, a * x1 + b), (x2, a * x2 + b)], "ask": "intercept"},
                     steps=_slope_steps(a, b, x1, x2) + [f"f(0) = b = {num(a * x1 + b)} {M} {paren(a)} · {paren(x1)} = {num(b)}."])
    return Draft(f"f(x) = ax + b doğrusal fonksiyonu için f({num(x1)}) = {num(a * x1 + b)} ve f({num(x2)}) = "
                 f"{num(a * x2 + b)} olduğuna göre, a kaçtır?", a,
                 {"intercept_instead": b, "inverted_slope": F(x2 - x1, a * (x2 - x1)) if a else 1, "sign_slip": -a,
                  "value_difference": a * (x2 - x1)}, params={"points": [(x1, a * x1 + b), (x2, a * x2 + b)], "ask": "slope"},
                 steps=_slope_steps(a, b, x1, x2))


@family(3, 2)
def taxi_function(rng, v):
    start, per = rng.choice([20, 25, 30, 40]), rng.choice([8, 10, 12, 15])
    if v == 0:
        km = rng.randint(3, 30)
        return Draft(f"Bir taksinin ücreti, gidilen yol x km olmak üzere f(x) = {per}x + {start} TL ile hesaplanıyor.[br]"
                     f"{km} km yol giden bir yolcu kaç TL öder?", per * km + start,
                     {"opening_forgotten": per * km, "roles_swapped": start * km + per, "added_only": per + km + start,
                      "one_km_more": per * (km + 1) + start}, positive=True, params={"a": per, "b": start, "x": km, "ask": "value"},
                     steps=[f"x yerine {km} yazalım.", f"f({km}) = {per} · {km} + {start} = {per * km} + {start} = {per * km + start} TL."])
    km = rng.randint(3, 30)
    return Draft(f"Bir taksinin ücreti, gidilen yol x km olmak üzere f(x) = {per}x + {start} TL ile hesaplanıyor.[br]"
                 f"{per * km + start} TL ödeyen bir yolcu kaç km yol gitmiştir?", km,
                 {"opening_kept": F(per * km + start, per), "opening_added": F(per * km + 2 * start, per),
                  "fare_over_opening": F(per * km + start, start), "one_less": km - 1}, positive=True,
                 params={"a": per, "b": start, "value": per * km + start, "ask": "preimage"},
                 steps=[f"{per}x + {start} = {per * km + start} ise {per}x = {per * km + start} {M} {start} = {per * km}.",
                        f"x = {per * km} / {per} = {km} km."])


@family(3, 2)
def phone_bill_function(rng, v):
    fixed, rate = rng.randint(5, 15) * 10, rng.choice([F(1, 2), F(3, 2), 2, 3])
    if v == 0:
        gb = rng.randint(2, 20) * 2
        bill = fixed + rate * gb
        return Draft(f"Bir internet paketinin aylık ücreti f(x) = {fixed} + {dec(rate) if F(rate).denominator > 1 else rate}x TL "
                     f"ile hesaplanıyor; x, aşılan gigabayt sayısıdır.[br]{gb} GB aşan birinin faturası f({gb}) kaç TL'dir?",
                     bill, {"fixed_forgotten": rate * gb, "rate_as_whole": fixed + gb, "double_fixed": 2 * fixed + rate * gb,
                            "one_less": fixed + rate * (gb - 1)}, fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x),
                     positive=True, params={"a": rate, "b": fixed, "x": gb, "ask": "value"},
                     steps=[f"x yerine {gb} yazalım.", f"f({gb}) = {fixed} + {dec(rate)} · {gb} = {fixed} + {dec(rate * gb)} = "
                            f"{dec(bill)} TL."])
    a, b = rng.randint(2, 6), rng.randint(1, 9)
    c, d = rng.randint(1, 4), rng.randint(10, 40)
    x = F(d - b, a - c) if a != c else None
    if x is None or x.denominator != 1 or x <= 0:
        return phone_bill_function(rng, v)
    return Draft(f"İki kırtasiyenin fotokopi ücretleri, x sayfa sayısı olmak üzere f(x) = {_affine(a, b)} ve g(x) = {_affine(c, d)} TL "
                 f"ile hesaplanıyor.[br]Kaç sayfalık fotokopide iki kırtasiyenin ücreti eşit olur?", x,
                 {"constants_added": F(d + b, a - c), "slopes_added": F(d - b, a + c), "difference_of_constants": d - b,
                  "one_more": x + 1}, positive=True, params={"f": (a, b), "g": (c, d), "ask": "equal"},
                 steps=[f"f(x) = g(x) olmalıdır: {_affine(a, b)} = {_affine(c, d)}.",
                        f"{term(a - c, 'x', True)} = {d} {M} {b} = {d - b}" + (f", {_divided(a - c, d - b)}." if a - c != 1 else ".")])



# Statement items ---------------------------------------------------------------

RANGE_CONDITIONS = [("a, −3 ile 2 arasında; b, 1 ile 5 arasında", "-3 < a < 2 and 1 < b < 5"),
                    ("a, −4 ile 0 arasında; b, −2 ile 3 arasında", "-4 < a < 0 and -2 < b < 3"),
                    ("a, 1 ile 6 arasında; b, −5 ile −1 arasında", "1 < a < 6 and -5 < b < -1")]
RANGE_STATEMENTS = [("a · b, 10'dan küçüktür.", "a*b < 10"), ("a + b, −2'den büyüktür.", "a + b > -2"),
                    ("b − a pozitiftir.", "b - a > 0"), ("a · b, −10'dan büyüktür.", "a*b > -10"),
                    ("a + b, 7'den küçüktür.", "a + b < 7"), ("a − b, 4'ten küçüktür.", "a - b < 4"),
                    ("a², 16'dan küçüktür.", "a**2 < 16"), ("b² en çok 16'dır.", "b**2 <= 16"),
                    ("a · b sıfırdan farklıdır.", "a*b != 0"), ("a + b, 10'dan büyüktür.", "a + b > 10")]


@family(2, 2)
def range_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(RANGE_CONDITIONS)
        draft = statement_draft(rng, f"a ve b tam sayılardır; {shown} (sınırlar hariç).[br]Buna göre,", condition,
                            {"a": list(range(-6, 7)), "b": list(range(-6, 7))}, RANGE_STATEMENTS, "sure" if v == 0 else "false")
    return draft


ABSOLUTE_CONDITIONS = [("|x − 3|, 2'den küçüktür", "abs(x - 3) < 2"), ("|x + 1| en çok 3'tür", "abs(x + 1) <= 3"),
                       ("|2x − 4|, 6'dan küçüktür", "abs(2*x - 4) < 6"), ("|x|, 2'den büyük ve 8'den küçüktür", "2 < abs(x) < 8")]
ABSOLUTE_STATEMENTS = [("x pozitiftir.", "x > 0"), ("x, 5'ten küçüktür.", "x < 5"), ("x, 1'den büyüktür.", "x > 1"),
                       ("|x|, 5'ten küçüktür.", "abs(x) < 5"), ("x², 25'ten küçüktür.", "x**2 < 25"),
                       ("x, 3'ten farklıdır.", "x != 3"), ("x en az −4'tür.", "x >= -4"), ("x², 4'ten büyüktür.", "x**2 > 4"),
                       ("x, 10'dan büyüktür.", "x > 10"), ("x², 100'den büyüktür.", "x**2 > 100")]


@family(2, 2)
def absolute_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(ABSOLUTE_CONDITIONS)
        draft = statement_draft(rng, f"x bir gerçek sayı olmak üzere, {shown}.[br]Buna göre,", condition,
                            {"x": [F(k, 4) for k in range(-40, 41)]}, ABSOLUTE_STATEMENTS, "sure" if v == 0 else "false")
    return draft



# Tables ------------------------------------------------------------------------

@family(3, 2)
def tariff_table(rng, v):
    """Two mobile plans as a table: a monthly fee with some gigabytes included and a
    price for each further one; the cost of a use, or the function that gives it."""
    fee_a, gb_a, extra_a = rng.choice([(150, 10, 20), (200, 15, 15), (180, 12, 25), (120, 8, 30)])
    fee_b, gb_b, extra_b = fee_a + rng.choice([40, 60, 80]), gb_a + rng.choice([5, 10]), extra_a - 5
    rows = [["A", num(fee_a), num(gb_a), num(extra_a)], ["B", num(fee_b), num(gb_b), num(extra_b)]]
    image = lambda path: figures.table(path, "Cep Telefonu Paketleri", ["Paket", "Aylık ücret (TL)", "Dahil (GB)",
                                                                         "Aşan her GB (TL)"], rows)
    params = {"plans": [(fee_a, gb_a, extra_a), (fee_b, gb_b, extra_b)]}
    intro = "Aşağıdaki tabloda iki internet paketi verilmiştir."
    if v == 0:
        use = gb_b + rng.randint(2, 8)
        cost = lambda fee, gb, extra: fee + extra * max(0, use - gb)
        a, b = cost(fee_a, gb_a, extra_a), cost(fee_b, gb_b, extra_b)
        if a <= b:
            return tariff_table(rng, v)
        return Draft(f"{intro}[br]Ayda {use} GB kullanan biri A paketiyle B paketine göre kaç TL fazla öder?",
                     a - b, {"included_ignored": fee_a + extra_a * use - fee_b - extra_b * use, "fees_only": fee_b - fee_a,
                             "a_cost_only": a, "b_cost_only": b,
                             "extras_only": extra_a * (use - gb_a) - extra_b * (use - gb_b)}, image=image, image_kind="tablo", params=dict(params, use=use, ask="gap"),
                     steps=[f"A: {fee_a} + {extra_a} · ({use} {M} {gb_a}) = {fee_a} + {extra_a * (use - gb_a)} = {num(a)} TL.",
                            f"B: {fee_b} + {extra_b} · ({use} {M} {gb_b}) = {fee_b} + {extra_b * (use - gb_b)} = {num(b)} TL.",
                            f"Fark: {num(a)} {M} {num(b)} = {num(a - b)} TL."])
    shown = lambda fee, gb, extra: f"f(x) = {fee} + {extra}(x {MINUS} {gb})"
    return Draft(f"{intro}[br]B paketiyle ayda x GB (x, {ek(gb_b, 'den')} büyük) kullananın ödediği ücreti veren "
                 f"fonksiyon hangisidir?", shown(fee_b, gb_b, extra_b),
                 {"included_ignored": f"f(x) = {fee_b} + {extra_b}x", "fee_ignored": f"f(x) = {extra_b}(x {MINUS} {gb_b})",
                  "roles_swapped": f"f(x) = {extra_b} + {fee_b}(x {MINUS} {gb_b})",
                  "included_added": f"f(x) = {fee_b} + {extra_b}(x + {gb_b})",
                  "other_plan": shown(fee_a, gb_a, extra_a)}, fmt=str, image=image, image_kind="tablo",
                 params=dict(params, ask="model"),
                 steps=[f"B paketinde {fee_b} TL'ye {gb_b} GB dahildir; aşan her GB {extra_b} TL'dir.",
                        f"x GB kullananın aşan kısmı x {MINUS} {gb_b} GB olur; ücret: {shown(fee_b, gb_b, extra_b)}."])


UNIT = {
    "no": 6,
    "name": "Denklemler ve Oran-Orantı",
    "topics": [
        ("Birinci Dereceden Denklemler", [one_step, brackets, expression_value, which_root, taxi_fare, phone_plans,
                                          concert_tickets]),
        ("İki Bilinmeyenli Denklemler", [sum_and_difference, elimination, ratio_system, substitute_pair, coins,
                                         shop_prices]),
        ("Eşitsizlikler", [range_statements, solve_inequality, integers_in_range, product_bounds, inequality_facts, budget_limit,
                           grade_needed]),
        ("Mutlak Değer", [absolute_statements, absolute_expression, absolute_equation, absolute_inequality, absolute_with_signs,
                          absolute_minimum, tolerance,
                          distance_on_road]),
        ("Oran ve Orantı", [share_in_ratio, direct_inverse, proportion_equation, three_way_ratio, map_scale, mix_colours,
                            currency]),
        ("Çarpanlara Ayırma", [identity_value, squares_difference, factor_of, simplify_ratio, complete_square,
                               square_garden_growth, consecutive_squares]),
        ("Fonksiyonlar", [tariff_table, evaluate_function, compose, inverse_function, function_table, find_coefficients,
                          taxi_function, phone_bill_function]),
    ],
}
