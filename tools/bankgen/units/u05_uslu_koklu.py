"""Unit 5: Üslü ve Köklü Sayılar."""
from fractions import Fraction as F

from families import family
from kit import listed, paren, signed, term
from model import Draft
from statements import statement_draft
from turkish import MINUS, dec, ek, num, power, sup

M = MINUS


def root(k, r):
    """k√r, written "√r" for k = 1."""
    return f"√{r}" if k == 1 else f"{num(k)}√{r}"


# 5.1 Üslü İfadeler ---------------------------------------------------------------

@family(1, 2)
def same_base(rng, v):
    b = rng.choice([2, 3, 5, 7])
    p, q = rng.randint(2, 9), rng.randint(2, 9)
    if v == 0:
        r = rng.randint(2, p + q - 1)
        e = p + q - r
        return Draft(f"{power(b, p)} · {power(b, q)} : {power(b, r)} işleminin sonucu aşağıdakilerden hangisidir?",
                     power(b, e), {"exponents_multiplied": power(b, p * q - r), "division_added": power(b, p + q + r),
                                   "bases_multiplied": power(b * b, e), "one_off": power(b, e + 1)}, fmt=str,
                     params={"b": b, "expr": f"{b}**{p} * {b}**{q} / {b}**{r}"},
                     steps=["Tabanlar aynı olduğundan çarpmada üsler toplanır, bölmede çıkarılır.",
                            f"{p} + {q} {M} {r} = {e}; sonuç {power(b, e)}."])
    return Draft(f"({power(b, p)})³ : {power(b, q)} işleminin sonucu aşağıdakilerden hangisidir?", power(b, 3 * p - q),
                 {"power_added": power(b, p + 3 - q), "division_added": power(b, 3 * p + q), "cubed_base": power(b ** 3, p - q)
                  if p > q else power(b, 3 * p), "exponents_only_first": power(b, 3 * p)}, fmt=str,
                 params={"b": b, "expr": f"({b}**{p})**3 / {b}**{q}"},
                 steps=[f"Kuvvetin kuvvetinde üsler çarpılır: ({power(b, p)})³ = {power(b, 3 * p)}.",
                        f"Bölmede üsler çıkarılır: {3 * p} {M} {q} = {num(3 * p - q)}; sonuç {power(b, 3 * p - q)}."])


@family(1, 2)
def signed_powers(rng, v):
    a = rng.choice([2, 3])
    if v == 0:
        m, n, k = rng.choice([2, 4]), rng.choice([2, 3, 4]), rng.choice([3, 5, 7, 4, 6])
        right = (-a) ** m - a ** n + (-1) ** k
        return Draft(f"{power(-a, m)} {M} {power(a, n)} + {power(-1, k)} işleminin sonucu kaçtır?", right,
                     {"even_power_negative": -(a ** m) - a ** n + (-1) ** k, "minus_dropped": (-a) ** m + a ** n + (-1) ** k,
                      "minus_one_sign": (-a) ** m - a ** n - (-1) ** k, "base_sign_moved": (-a) ** m - (-a) ** n + (-1) ** k,
                      "all_signs_ignored": a ** m + a ** n + 1, "odd_power_positive": (-a) ** m - a ** n + 1},
                     params={"expr": f"(-{a})**{m} - {a}**{n} + (-1)**{k}"},
                     steps=[f"Negatif sayının çift kuvveti pozitiftir: {power(-a, m)} = {a ** m}; {M}{power(a, n)} ifadesinde eksi kuvvetin dışındadır: {M}{a ** n}.",
                            f"{power(-1, k)} = {num((-1) ** k)}, çünkü üs {'çift' if k % 2 == 0 else 'tek'}.",
                            f"{a ** m} {M} {a ** n}{signed((-1) ** k)} = {num(right)}."])
    n = rng.randint(2, 4)
    return Draft(f"{M}{a}{sup(n)} + ({M}{a}){sup(n)} işleminin sonucu kaçtır?", -(a ** n) + (-a) ** n,
                 {"both_positive": 2 * a ** n, "both_negative": -2 * a ** n, "signs_cancelled": 0, "exponent_as_factor": -2 * a * n, "powers_dropped": -2 * a,
                  "first_sign_ignored": a ** n + (-a) ** n}, params={"expr": f"-{a}**{n} + (-{a})**{n}"},
                 steps=[f"{M}{a}{sup(n)} ifadesinde kuvvet yalnız {a} sayısına aittir: {M}{a ** n}.",
                        f"({M}{a}){sup(n)} = {num((-a) ** n)}, çünkü üs {'çift' if n % 2 == 0 else 'tek'}.",
                        f"{M}{a ** n} + {paren((-a) ** n)} = {num(-(a ** n) + (-a) ** n)}."])


@family(2, 2)
def exponent_equation_form(rng, v):
    p, q, r, s = rng.randint(2, 5), rng.randint(2, 4), rng.randint(2, 7), rng.randint(2, 9)
    if v == 0:
        n = p * q + r - s
        return Draft(f"a ≠ 0 olmak üzere,[br]({power('a', p)}){sup(q)} · {power('a', r)} : {power('a', s)} = aⁿ[br]olduğuna "
                     f"göre, n kaçtır?", n, {"powers_added": p + q + r - s, "division_added": p * q + r + s,
                                             "all_multiplied": p * q * r - s, "one_off": n + 1},
                     params={"p": p, "q": q, "r": r, "s": s, "form": "a"},
                     steps=[f"Kuvvetin kuvvetinde üsler çarpılır: ({power('a', p)}){sup(q)} = {power('a', p * q)}.",
                            f"Çarpmada üsler toplanır, bölmede çıkarılır: n = {p * q} + {r} {M} {s} = {num(n)}."])
    return Draft(f"{power(4, p)} · {power(8, q)} = 2ⁿ olduğuna göre, n kaçtır?", 2 * p + 3 * q,
                 {"bases_ignored": p + q, "exponents_multiplied": 6 * p * q, "eight_as_square": 2 * p + 2 * q,
                  "one_base_converted": 2 * p + q}, params={"p": p, "q": q, "form": "48"},
                 steps=[f"4 = 2² ve 8 = 2³ olduğundan {power(4, p)} · {power(8, q)} = {power(2, 2 * p)} · {power(2, 3 * q)}.",
                        f"Üsler toplanır: n = {2 * p} + {3 * q} = {2 * p + 3 * q}."])


@family(2, 2)
def substitution(rng, v):
    b = rng.choice([2, 3, 5])
    k = rng.randint(2, 7)
    if k == b:
        k += 1
    if v == 0:
        return Draft(f"{b}ˣ = {k} olduğuna göre, {power(b * b, 'x+1')} ifadesinin değeri kaçtır?", b * b * k * k,
                     {"square_missed": b * b * k, "plus_one_missed": k * k, "base_once": b * k * k,
                      "added_inside": b * b * (k + 1)}, positive=True, params={"b": b, "k": k, "form": "square"},
                     steps=[f"{power(b * b, 'x+1')} = {power(b, '2x+2')} = ({b}ˣ)² · {b}².",
                            f"{k}² · {b}² = {k * k} · {b * b} = {b * b * k * k}."])
    return Draft(f"{b}ˣ = {k} olduğuna göre, {power(b, 'x+2')} + {power(b, 'x')} toplamı kaçtır?", k * b * b + k,
                 {"exponent_added": k + 2 + k, "squared": k * k + k, "two_times": 2 * k * b + k, "second_missed": k * b * b},
                 positive=True, params={"b": b, "k": k, "form": "sum"},
                 steps=[f"{power(b, 'x+2')} = {b}ˣ · {b}² = {k} · {b * b} = {k * b * b}.", f"Toplam: {k * b * b} + {k} = {k * b * b + k}."])


@family(1, 2)
def negative_exponent(rng, v):
    a, n = rng.choice([2, 3, 4, 5]), rng.randint(2, 3)
    if v == 0:
        return Draft(f"{power(a, f'-{n}')} işleminin sonucu kaçtır?", F(1, a ** n),
                     {"sign_taken": -(a ** n), "times_exponent": F(-a * n), "one_over_product": F(1, a * n),
                      "negative_fraction": -F(1, a ** n)}, params={"expr": f"1/{a}**{n}"},
                     steps=[f"Negatif üs tabanın tersini alır: {power(a, f'-{n}')} = 1/{power(a, n)}.", f"1/{power(a, n)} = 1/{a ** n}."])
    b = rng.randint(2, 5)
    return Draft(f"({a}/{b})⁻² işleminin sonucu kaçtır?", F(b * b, a * a),
                 {"not_flipped": F(a * a, b * b), "sign_taken": -F(a * a, b * b), "times_two": F(2 * b, a),
                  "flipped_only": F(b, a)}, params={"expr": f"({b}/{a})**2"},
                 steps=[f"Negatif üs kesri ters çevirir: ({a}/{b})⁻² = ({b}/{a})².",
                        f"({b}/{a})² = {b * b}/{a * a}" + ("." if F(b * b, a * a).denominator == a * a else f" = {num(F(b * b, a * a))}.")])


@family(3, 2)
def bacteria(rng, v):
    start, hours = rng.choice([3, 5, 6, 10, 25, 50]), rng.randint(4, 9)
    step = rng.choice([1, 2, 3])
    doublings = hours // step * step == hours and hours // step
    if not doublings:
        return bacteria(rng, v)
    if v == 0:
        return Draft(f"Bir laboratuvarda {start} bakteri vardır ve bakteri sayısı her {step} saatte bir iki katına çıkıyor."
                     f"[br]{hours} saat sonra kaç bakteri olur?", start * 2 ** doublings,
                     {"hours_as_doublings": start * 2 ** hours, "added_twice": start + 2 * start * doublings,
                      "one_less": start * 2 ** (doublings - 1), "doubled_hours": start * 2 * doublings}, positive=True,
                     params={"start": start, "step": step, "hours": hours, "ask": "count"},
                     steps=[f"{hours} saatte {hours} : {step} = {doublings} kez iki katına çıkar.",
                            f"{start} · 2{sup(doublings)} = {start} · {2 ** doublings} = {num(start * 2 ** doublings)}."])
    target = start * 2 ** doublings
    return Draft(f"Bir havuzdaki yosunun kapladığı alan her {step} saatte bir iki katına çıkıyor. Başlangıçta {start} m² "
                 f"olan yosun kaç saat sonra {num(target)} m² olur?", hours,
                 {"doublings_as_hours": doublings, "one_step_more": hours + step, "ratio_as_hours": target // start // 2,
                  "one_step_less": hours - step}, positive=True,
                 params={"start": start, "step": step, "target": target, "ask": "time"},
                 steps=[f"{num(target)} : {start} = {num(2 ** doublings)} = 2{sup(doublings)}; alan {doublings} kez iki katına çıkmıştır.",
                        f"Her katlanma {step} saat sürer: {doublings} · {step} = {hours}."])


@family(3, 2)
def paper_folding(rng, v):
    n = rng.randint(3, 7)
    thick = rng.choice([F(1, 10), F(1, 5), F(1, 4), F(1, 2)])
    if v == 0:
        return Draft(f"Kalınlığı {dec(thick)} mm olan bir kâğıt her seferinde ikiye katlanıyor.[br]{n} kez katlandığında "
                     f"kâğıdın kalınlığı kaç mm olur?", thick * 2 ** n,
                     {"folds_added": thick * 2 * n, "one_fold_less": thick * 2 ** (n - 1), "squared": thick * n * n,
                      "one_fold_more": thick * 2 ** (n + 1)}, fmt=dec, positive=True, params={"t": thick, "n": n},
                     steps=[f"Her katlamada kalınlık iki katına çıkar: {n} katlamada 2{sup(n)} = {2 ** n} katı olur.",
                            f"{dec(thick)} · {2 ** n} = {dec(thick * 2 ** n)}."])
    days = rng.randint(4, 7)
    base = rng.choice([2, 3])
    return Draft(f"Bir haber ilk gün {base} kişiye ulaşıyor; sonraki her gün, bir önceki gün haberi alan her kişi "
                 f"{base} yeni kişiye haber veriyor.[br]{days}. gün haberi yeni alan kaç kişi olur?", base ** days,
                 {"one_day_less": base ** (days - 1), "days_times": base * days, "total_so_far": sum(base ** d for d in range(1, days + 1)),
                  "one_day_more": base ** (days + 1)}, positive=True, params={"base": base, "days": days},
                 steps=[f"Haberi yeni alanlar her gün {base} katına çıkar: 1. gün {base}, 2. gün {base ** 2}, 3. gün {base ** 3} kişi.",
                        f"{days}. gün: {base}{sup(days)} = {num(base ** days)}."])


@family(3, 2)
def storage_units(rng, v):
    k = rng.randint(2, 5)
    if v == 0:
        e = rng.randint(2, 6)
        count = 2 ** (10 - e)
        return Draft(f"Bir flaş bellekte 2¹⁰ MB boş yer vardır. Her biri {2 ** e} MB olan fotoğraflardan en çok kaç tanesi "
                     f"bu belleğe kaydedilebilir?", count,
                     {"exponents_divided": 2 ** (10 // e) if 10 % e == 0 else 2 ** (10 - e + 1),
                      "exponents_subtracted_only": 10 - e, "half": count // 2, "double": count * 2}, positive=True,
                     params={"total": 2 ** 10, "size": 2 ** e},
                     steps=[f"{2 ** e} = 2{sup(e)} olduğundan fotoğraf sayısı 2¹⁰ : 2{sup(e)} olur.",
                            f"Bölmede üsler çıkarılır: 2¹⁰ : 2{sup(e)} = 2{sup(10 - e)} = {count}."])
    p = rng.randint(5, 9)
    q = rng.randint(2, p - 2)
    return Draft(f"Bir gezegenin Güneş'e uzaklığı yaklaşık 3 · 10{sup(p)} km, ışığın bir saniyede aldığı yol yaklaşık "
                 f"3 · 10{sup(q)} km'dir.[br]Işık bu uzaklığı yaklaşık kaç saniyede alır?", 10 ** (p - q),
                 {"exponents_divided": 10 ** (p // q) if p % q == 0 else 10 ** (p - q + 1),
                  "threes_kept": 3 * 10 ** (p - q), "exponents_added": 10 ** (p + q) if p + q < 16 else 10 ** (p - q - 1),
                  "one_less_zero": 10 ** (p - q - 1)}, positive=True, params={"p": p, "q": q},
                 steps=[f"Süre = uzaklık : hız = (3 · 10{sup(p)}) : (3 · 10{sup(q)}).",
                        f"3'ler sadeleşir, üsler çıkarılır: 10{sup(p - q)} = {num(10 ** (p - q))}."])


# 5.2 Üslü Denklemler -------------------------------------------------------------

@family(1, 2)
def shifted_exponent(rng, v):
    b = rng.choice([2, 3, 5])
    n = rng.randint(3, 6 if b == 2 else 4)
    k = rng.randint(1, 3)
    sign = 1 if v == 0 else -1
    exp = f"x+{k}" if sign > 0 else f"x-{k}"
    x = n - sign * k
    return Draft(f"{power(b, exp)} = {num(b ** n)} olduğuna göre, x kaçtır?", x,
                 {"shift_ignored": n, "shift_wrong_way": n + sign * k, "value_divided": b ** n // b, "one_off": x + 1},
                 params={"b": b, "k": sign * k, "value": b ** n},
                 steps=[f"{num(b ** n)} = {power(b, n)} olduğundan üsler eşittir: x {'+' if sign > 0 else M} {k} = {n}.",
                        f"x = {n} {M if sign > 0 else '+'} {k} = {num(x)}."])


@family(2, 2)
def bases_matched(rng, v):
    if v == 0:
        while True:
            b, m, p, q, r = rng.choice([2, 3]), rng.choice([2, 3]), rng.randint(1, 4), rng.randint(-3, 3), rng.randint(-2, 2)
            if p == m or q == 0 or r == 0:
                continue
            x = F(m * r - q, p - m)
            if x.denominator == 1 and x != 0:
                break
        left = f"{p if p > 1 else ''}x{'+' if q > 0 else '-'}{abs(q)}"
        right = f"x{'+' if r > 0 else '-'}{abs(r)}"
        return Draft(f"{power(b, left)} = {power(b ** m, right)} olduğuna göre, x kaçtır?", x,
                     {"power_not_distributed": F(r - q, p - 1) if p != 1 else x + 2, "sign_slip": -x,
                      "constant_sign": F(m * r + q, p - m), "one_off": x + 1},
                     params={"b": b, "left": (p, q), "right": (m, r)},
                     steps=[f"{b ** m} = {power(b, m)} olduğundan sağ taraf {power(b, f'{m}x' + ('+' if m * r > 0 else '-') + str(abs(m * r)))} olur.",
                            f"Üsler eşitlenir: {term(p, 'x', True)}{signed(q)} = {m}x{signed(m * r)}.",
                            f"{term(p - m, 'x', True)} = {num(m * r - q)}" + (f", x = {num(x)}." if p - m != 1 else ".")])
    while True:
        a, bb, c = rng.randint(1, 4), rng.randint(1, 4), rng.randint(1, 3)
        if a != bb and (bb * c) % (bb - a) == 0 and bb * c // (bb - a) > 0:
            break
    x = bb * c // (bb - a)
    return Draft(f"{power(2 ** a, 'x')} = {power(2 ** bb, f'x-{c}')} olduğuna göre, x kaçtır?", x,
                 {"shift_only": c, "exponent_product": a * c, "bases_as_exponents": bb + c, "one_off": x + 1},
                 positive=True, params={"b": 2, "left": (a, 0), "right": (bb, -bb * c), "form": "powers"},
                 steps=[f"Tabanlar 2 yapılır: {power(2 ** a, 'x')} = {power(2, 'x' if a == 1 else f'{a}x')} ve "
                        f"{power(2 ** bb, f'x-{c}')} = {power(2, f'x-{c}' if bb == 1 else f'{bb}x-{bb * c}')}.",
                        f"Üsler eşitlenir: {term(a, 'x', True)} = {term(bb, 'x', True)} {M} {bb * c}, buradan "
                        f"{term(bb - a, 'x', True)} = {bb * c}" + (f", x = {x}." if bb - a != 1 else ".")])


@family(2, 2)
def factor_out(rng, v):
    b = rng.choice([2, 3, 5])
    x = rng.randint(1, 4 if b != 5 else 2)
    if v == 0:
        value = b ** x * (b * b - 1)
        return Draft(f"{power(b, 'x+2')} {M} {power(b, 'x')} = {num(value)} olduğuna göre, x kaçtır?", x,
                     {"plus_one": x + 1, "plus_two": x + 2, "value_over_square": value // (b * b), "doubled": 2 * x},
                     positive=True, params={"b": b, "value": value, "form": "minus"},
                     steps=[f"{b}ˣ ortak paranteze alınır: {b}ˣ · ({b}² {M} 1) = {b}ˣ · {b * b - 1} = {num(value)}.",
                            f"{b}ˣ = {num(value)} : {b * b - 1} = {b ** x} = {power(b, x)}, x = {x}."])
    value = b ** x * (b + 1)
    return Draft(f"{power(b, 'x+1')} + {power(b, 'x')} = {num(value)} olduğuna göre, x kaçtır?", x,
                 {"plus_one": x + 1, "value_halved": value // 2, "value_over_base": value // b, "doubled": 2 * x},
                 positive=True, params={"b": b, "value": value, "form": "plus"},
                 steps=[f"{b}ˣ ortak paranteze alınır: {b}ˣ · ({b} + 1) = {b}ˣ · {b + 1} = {num(value)}.",
                        f"{b}ˣ = {num(value)} : {b + 1} = {b ** x} = {power(b, x)}, x = {x}."])


@family(1, 2)
def zero_and_one(rng, v):
    a = rng.randint(2, 9)
    if v == 0:
        return Draft(f"{power(a, 'x-' + str(a))} = 1 olduğuna göre, x kaçtır?", a,
                     {"zero_taken": 0, "one_taken": 1, "base_plus_one": a + 1, "negative": -a},
                     params={"a": a, "form": "zero"},
                     steps=[f"Sıfırdan farklı bir sayının sıfırıncı kuvveti 1'dir; taban {a} olduğundan üs 0 olmalıdır.",
                            f"x {M} {a} = 0, x = {a}."])
    k = rng.choice([2, 3, 5])
    return Draft(f"(x {M} {k})ˣ⁻¹ = 1 denkleminde x'in 1'den büyük çözümü kaçtır?", k + 1,
                 {"base_zero": k, "exponent_only": 1, "base_minus_one": k - 1, "doubled": 2 * k}, positive=True,
                 params={"k": k, "form": "base"},
                 steps=["Bir kuvvet, taban 1 iken ya da üs 0 iken (taban sıfır değilse) 1 olur.",
                        f"Üs 0 ise x = 1 bulunur; 1'den büyük çözüm için taban 1 olmalıdır: x {M} {k} = 1, x = {k + 1}."])


@family(2, 2)
def compare_powers(rng, v):
    e = rng.randint(2, 6)
    vals = {"a": (2, 3 * e), "b": (3, 2 * e), "c": (5, e)}
    nums = {k: b ** p for k, (b, p) in vals.items()}
    order = sorted(nums, key=lambda k: nums[k])
    import itertools
    perms = [", ".join(p) for p in itertools.permutations("abc")]
    right = ", ".join(order) if v == 0 else ", ".join(reversed(order))
    word = "küçükten büyüğe" if v == 0 else "büyükten küçüğe"
    return Draft(f"a = {power(2, 3 * e)}, b = {power(3, 2 * e)}, c = {power(5, e)}[br]sayılarının {word} doğru sıralanışı "
                 f"aşağıdakilerden hangisidir?", right,
                 {f"exponents_compared_{p.replace(', ', '')}": p for p in perms if p != right}, fmt=str,
                 params={"values": nums, "ascending": v == 0},
                 steps=[f"Üsler {e} yapılır: a = (2³){sup(e)} = {power(8, e)}, b = (3²){sup(e)} = {power(9, e)}, c = {power(5, e)}.",
                        f"Üsler eşit olduğundan tabanı büyük olan büyüktür (5, 8, 9); {word}: {right}."])


@family(3, 2)
def population_growth(rng, v):
    start = rng.choice([2, 4, 5, 8, 10])
    b = rng.choice([2, 3])
    years = rng.randint(3, 6)
    final = start * b ** years
    if v == 0:
        return Draft(f"Bir türün nüfusu her yıl bir önceki yılın {b} katına çıkıyor. Başlangıçta {start} bin olan nüfus kaç "
                     f"yıl sonra {num(final)} bin olur?", years,
                     {"ratio_as_years": b ** years // b, "one_year_more": years + 1, "one_year_less": years - 1,
                      "ratio_itself": b ** years, "growth_taken_as_linear": (final - start) // (start * (b - 1))},
                     positive=True,
                     params={"start": start, "b": b, "final": final},
                     steps=[f"{num(final)} : {start} = {num(b ** years)} = {power(b, years)}.",
                            f"Nüfus her yıl {b} katına çıktığından geçen yıl sayısı {years}."])
    return Draft(f"Bir bilgisayar virüsü her dakika bulunduğu her dosyayı {b} dosyaya kopyalıyor (toplam {b} katına "
                 f"çıkıyor). Başlangıçta {start} dosyada olan virüs {years} dakika sonra kaç dosyada olur?", final,
                 {"minutes_times": start * b * years, "one_minute_less": start * b ** (years - 1),
                  "added": start + b * years, "one_minute_more": start * b ** (years + 1)}, positive=True,
                 params={"start": start, "b": b, "years": years},
                 steps=[f"Her dakika {b} katına çıkar: {years} dakikada {power(b, years)} = {b ** years} katı olur.",
                        f"{start} · {b ** years} = {num(final)}."])


@family(3, 2)
def decibels(rng, v):
    k = rng.randint(2, 5)
    if v == 0:
        return Draft(f"Bir depremin şiddet ölçeğindeki her birimlik artış, yer sarsıntısının 10 katına çıkması demektir."
                     f"[br]{k + 2} büyüklüğündeki bir sarsıntı, 2 büyüklüğündeki bir sarsıntının kaç katıdır?", 10 ** k,
                     {"difference_only": k, "ten_times_difference": 10 * k, "one_zero_less": 10 ** (k - 1),
                      "ratio_of_sizes": (k + 2) // 2}, positive=True, params={"k": k},
                     steps=[f"Büyüklük farkı {k + 2} {M} 2 = {k}; her birim 10 kat demektir.", f"10{sup(k)} = {num(10 ** k)}."])
    n = rng.randint(3, 6)
    return Draft(f"Bir sporcu ilk hafta 2 km koşuyor ve her hafta bir önceki haftanın 2 katı kadar koşuyor.[br]{n}. "
                 f"hafta kaç km koşar?", 2 ** n,
                 {"weeks_times": 2 * n, "one_week_less": 2 ** (n - 1), "total_so_far": 2 ** (n + 1) - 2,
                  "one_week_more": 2 ** (n + 1)}, positive=True, params={"n": n, "form": "run"},
                 steps=["Haftalık yol her hafta iki katına çıkar: 1. hafta 2 = 2¹, 2. hafta 2² = 4, 3. hafta 2³ = 8 km.",
                        f"{n}. hafta: 2{sup(n)} = {2 ** n}."])


# 5.3 Köklü İfadeler --------------------------------------------------------------

@family(1, 2)
def simplify_root(rng, v):
    k = rng.randint(2, 9)
    r = rng.choice([2, 3, 5, 6, 7, 10])
    n = k * k * r
    if v == 0:
        return Draft(f"Aşağıdakilerden hangisi √{n} sayısına eşittir?", root(k, r),
                     {"square_left_in": root(k * k, r), "roles_swapped": root(r, k) if r != k else root(k + 1, r),
                      "doubled": root(2 * k, r), "one_less": root(k - 1, r) if k > 2 else root(k + 2, r)}, fmt=str,
                    params={"form": "equal", "n": n},
                    steps=[f"{n} = {k * k} · {r} ve √{k * k} = {k}.", f"√{n} = √{k * k} · √{r} = {root(k, r)}."])
    return Draft(f"{root(k, r)} sayısı √a biçiminde yazıldığında a kaçtır?", n,
                 {"not_squared": k * r, "added": k * k + r, "doubled_coefficient": 2 * k * r, "square_of_product": (k * r) ** 2},
                 positive=True, params={"form": "inside", "k": k, "r": r},
                 steps=[f"Katsayı kökün içine karesi alınarak girer: {root(k, r)} = √({k}² · {r}).", f"a = {k * k} · {r} = {n}."])


@family(1, 2)
def root_sum(rng, v):
    r = rng.choice([2, 3, 5, 6, 7])
    c = [rng.randint(2, 6) for _ in range(3)]
    total = c[0] + c[1] - c[2]
    if total < 1:
        return root_sum(rng, v)
    vals = [k * k * r for k in c]
    if v == 0:
        wrong = {"radicands_added": f"√{vals[0] + vals[1] - vals[2]}", "all_added": root(c[0] + c[1] + c[2], r),
                 "one_off": root(total + 1, r), "radicand_doubled": root(total, r * 2)}
        if vals[0] + vals[1] - vals[2] == total * total * r:
            del wrong["radicands_added"]
            wrong["two_off"] = root(total + 2, r)
        return Draft(f"√{vals[0]} + √{vals[1]} {M} √{vals[2]} işleminin sonucu aşağıdakilerden hangisidir?",
                     root(total, r), wrong, fmt=str, params={"terms": [(1, vals[0]), (1, vals[1]), (-1, vals[2])]},
                     steps=["Kökler sadeleştirilir: " + ", ".join(f"√{x} = {root(k, r)}" for x, k in zip(vals, c)) + ".",
                            f"Benzer kökler toplanır: ({c[0]} + {c[1]} {M} {c[2]})√{r} = {root(total, r)}."])
    a, b, c2 = rng.sample(range(1, 10), 3)
    return Draft(f"√{dec(F(a * a, 100))} + √{dec(F(b * b, 100))} {M} √{dec(F(c2 * c2, 100))} işleminin sonucu kaçtır?",
                 F(a + b - c2, 10), {"under_root_added": F(a * a + b * b - c2 * c2, 100), "comma_slip": F(a + b - c2, 100),
                                     "comma_dropped": F(a + b - c2), "signs_lost": F(a + b + c2, 10)}, fmt=dec,
                 params={"decimals": [F(a * a, 100), F(b * b, 100), F(c2 * c2, 100)]},
                 steps=[", ".join(f"√{dec(F(x * x, 100))} = {dec(F(x, 10))}" for x in (a, b, c2)) + ".",
                        f"{dec(F(a, 10))} + {dec(F(b, 10))} {M} {dec(F(c2, 10))} = {dec(F(a + b - c2, 10))}."])


@family(2, 2)
def root_between(rng, v):
    n = rng.randint(20, 150)
    while int(n ** 0.5) ** 2 == n:
        n += 1
    lo = int(n ** 0.5)
    if v == 0:
        return Draft(f"√{n} sayısı hangi iki ardışık tam sayı arasındadır?", f"{lo} ile {lo + 1}",
                     {"one_low": f"{lo - 1} ile {lo}", "one_high": f"{lo + 1} ile {lo + 2}",
                      "half_taken": f"{n // 2} ile {n // 2 + 1}", "tenth_taken": f"{n // 10} ile {n // 10 + 1}"
                      if n // 10 not in (lo - 1, lo, lo + 1) else f"{lo + 2} ile {lo + 3}"},
                     fmt=str, params={"n": n, "ask": "between"},
                     steps=[f"{lo}² = {lo * lo} ve {lo + 1}² = {(lo + 1) ** 2}; {n} bu iki kare arasındadır.",
                            f"Bu yüzden √{n} şu iki tam sayı arasındadır: {lo} ile {lo + 1}."])
    m = n + rng.randint(20, 80)
    count = sum(1 for k in range(lo + 1, 40) if k * k < m)
    return Draft(f"√{n} ile √{m} arasında kaç tane tam sayı vardır?", count,
                 {"numbers_between": m - n - 1, "one_more": count + 1, "one_less": count - 1 if count > 1 else count + 2,
                  "root_of_gap": int((m - n) ** 0.5)}, positive=True, params={"n": n, "m": m, "ask": "count"},
                 steps=[f"√{n} ile √{m} arasındaki tam sayıların kareleri {n} ile {m} arasındadır.",
                        (f"Bu kareler {listed(k * k for k in range(lo + 1, 40) if k * k < m)}; tam sayılar "
                         f"{listed(k for k in range(lo + 1, 40) if k * k < m)}, sayıları {count}.") if count else
                        "Bu aralıkta tam kare yoktur: 0."])


@family(2, 2)
def root_compare(rng, v):
    import itertools
    while True:
        ks = rng.sample([2, 3, 4, 5], 3)
        rs = rng.sample([2, 3, 5, 6, 7], 3)
        vals = [k * k * r for k, r in zip(ks, rs)]
        if len(set(vals)) == 3:
            break
    names = "abc"
    order = sorted(range(3), key=lambda i: vals[i])
    right = ", ".join(names[i] for i in (order if v == 0 else reversed(order)))
    perms = [", ".join(p) for p in itertools.permutations("abc")]
    word = "küçükten büyüğe" if v == 0 else "büyükten küçüğe"
    given = ", ".join(f"{names[i]} = {root(ks[i], rs[i])}" for i in range(3))
    return Draft(f"{given}[br]sayılarının {word} doğru sıralanışı aşağıdakilerden hangisidir?", right,
                 {f"coefficients_compared_{p.replace(', ', '')}": p for p in perms if p != right}, fmt=str,
                 params={"squares": vals, "ascending": v == 0},
                 steps=["Katsayılar köke alınır: " + ", ".join(f"{names[i]} = √({ks[i]}² · {rs[i]}) = √{vals[i]}" for i in range(3)) + ".",
                        f"Kök içi büyük olan büyüktür; {word}: {right}."])


@family(1, 2)
def root_product(rng, v):
    r = rng.choice([2, 3, 5, 6])
    s, t = rng.randint(1, 4), rng.randint(2, 5)
    if s == t:
        t += 1
    a, b = r * s * s, r * t * t
    if v == 0:
        return Draft(f"√{a} · √{b} işleminin sonucu kaçtır?", r * s * t,
                     {"root_lost": s * t, "doubled": 2 * r * s * t, "added": a + b, "product_inside": a * b},
                     positive=True, params={"a": a, "b": b, "op": "mul"},
                     steps=[" ve ".join(f"√{x} = {root(k, r)}" for x, k in ((a, s), (b, t)) if k > 1) + ".",
                            f"{root(s, r)} · {root(t, r)} = {s * t} · (√{r})² = {s * t} · {r} = {r * s * t}."])
    return Draft(f"√{a * t * t} : √{a} işleminin sonucu kaçtır?", t,
                 {"radicands_divided": t * t, "inverted": F(1, t), "one_more": t + 1,
                  "difference": a * t * t - a}, positive=True, params={"a": a * t * t, "b": a, "op": "div"},
                 steps=[f"√{a * t * t} : √{a} = √({a * t * t} : {a}) = √{t * t}.", f"√{t * t} = {t}."])


@family(3, 2)
def square_garden(rng, v):
    side = rng.randint(6, 25)
    area = side * side
    if v == 0:
        price = rng.choice([5, 8, 10, 12, 15])
        return Draft(f"Alanı {area} m² olan kare biçimindeki bir bahçenin çevresine tel çekilecektir. Telin metresi {price} "
                     f"TL'dir.[br]Tel için kaç TL ödenir?", 4 * side * price,
                     {"area_times_price": area * price, "one_side": side * price, "two_sides": 2 * side * price,
                      "half_area": area // 2 * price if area % 2 == 0 else (area + 1) // 2 * price}, positive=True,
                     params={"area": area, "price": price, "ask": "fence"},
                     steps=[f"Kenar = √{area} = {side} m; çevre 4 · {side} = {4 * side} m.",
                            f"Ödenen: {4 * side} · {price} = {num(4 * side * price)}."])
    tiles = rng.choice([2, 3, 5])
    big = side * tiles
    return Draft(f"Kare biçimindeki bir odanın alanı {big * big} dm²'dir. Oda, kenarı {tiles} dm olan kare fayanslarla "
                 f"döşenecektir.[br]Odanın bir kenarı boyunca kaç fayans dizilir?", side,
                 {"all_tiles": side * side, "area_over_tile": big * big // tiles, "side_as_answer": big,
                  "double": 2 * side}, positive=True, params={"area": big * big, "tile": tiles, "ask": "row"},
                 steps=[f"Odanın kenarı √{num(big * big)} = {big} dm.", f"Bir kenar boyunca dizilen fayans: {big} : {tiles} = {side}."])


@family(3, 2)
def ladder_distance(rng, v):
    a, b, c = rng.choice([(3, 4, 5), (6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17)])
    if v == 0:
        return Draft(f"Bir merdiven, duvardan {a} m uzaklıktan duvara yaslanıyor ve duvara yerden {b} m yükseklikte "
                     f"değiyor.[br]Merdivenin uzunluğu kaç metredir?", c,
                     {"added": a + b, "squares_added_no_root": a * a + b * b, "difference": b - a, "mean": (a + b) // 2 + 1},
                     positive=True, params={"legs": [a, b], "ask": "hyp"},
                     steps=["Duvar, yer ve merdiven dik üçgen oluşturur; merdiven hipotenüstür.",
                            f"Uzunluk = √({a}² + {b}²) = √({a * a} + {b * b}) = √{c * c} = {c}."])
    return Draft(f"Bir çocuk bir noktadan {a} km doğuya, sonra {b} km kuzeye yürüyor.[br]Başladığı noktaya kuş uçuşu "
                 f"uzaklığı kaç km'dir?", c,
                 {"path_length": a + b, "squares_added_no_root": a * a + b * b, "difference": b - a, "longer_leg": b},
                 positive=True, params={"legs": [a, b], "ask": "walk"},
                 steps=["Doğu ve kuzey yolları dik açı yapar; uzaklık dik üçgenin hipotenüsüdür.",
                        f"Uzaklık = √({a}² + {b}²) = √({a * a} + {b * b}) = √{c * c} = {c}."])


# 5.4 Köklü Sayılarla İşlemler ----------------------------------------------------

@family(1, 2)
def rationalise(rng, v):
    r = rng.choice([2, 3, 5, 6, 7])
    k = rng.randint(2, 6)
    if v == 0:
        a = k * r
        return Draft(f"{a}/√{r} ifadesinin eşiti aşağıdakilerden hangisidir?", root(k, r),
                     {"root_not_cancelled": root(a, r), "roles_swapped": root(r, k) if r != k else root(k + 1, r),
                      "doubled": root(2 * k, r), "root_dropped": str(k)}, fmt=str,
                     params={"num": a, "r": r},
                     steps=[f"Pay ve payda √{r} ile çarpılır: {a}/√{r} = {a}√{r}/{r}.", f"{a} : {r} = {k}; sonuç {root(k, r)}."])
    return Draft(f"√{r} · √{k * k * r} işleminin sonucu kaçtır?", k * r,
                 {"radicands_added": r + k * k * r, "product_inside": r * k * k * r,
                  "coefficient_only": k, "square_lost": k * r * r}, positive=True,
                 params={"a": r, "b": k * k * r, "op": "mul"},
                 steps=[f"√{r} · √{k * k * r} = √({r} · {k * k * r}) = √{num(k * k * r * r)}.", f"√{num(k * k * r * r)} = {k} · {r} = {k * r}."])


@family(2, 2)
def conjugates(rng, v):
    a, b = sorted(rng.sample([2, 3, 5, 6, 7, 10, 11, 13], 2), reverse=True)
    if v == 0:
        return Draft(f"(√{a} {M} √{b}) · (√{a} + √{b}) işleminin sonucu kaçtır?", a - b,
                     {"plus_instead": a + b, "doubled_first": 2 * a, "product": a * b, "order_reversed": b - a},
                     params={"a": a, "b": b, "form": "conjugate"},
                     steps=[f"(x {M} y) · (x + y) = x² {M} y² özdeşliği kullanılır.", f"(√{a})² {M} (√{b})² = {a} {M} {b} = {a - b}."])
    r = rng.choice([2, 3, 5])
    s, t = rng.randint(1, 3), rng.randint(2, 4)
    if s == t:
        t += 1
    x, y = r * s * s, r * t * t
    return Draft(f"(√{x} + √{y})² işleminin sonucu kaçtır?", (s + t) ** 2 * r,
                 {"middle_term_lost": x + y, "middle_term_once": x + y + r * s * t, "square_forgotten": (s + t) * r,
                  "one_r_more": (s + t) ** 2 * r + r}, positive=True, params={"a": x, "b": y, "form": "square"},
                 steps=[f"√{x} = {root(s, r)} ve √{y} = {root(t, r)}; toplamları {root(s + t, r)}.",
                        f"({root(s + t, r)})² = {s + t}² · {r} = {(s + t) ** 2} · {r} = {(s + t) ** 2 * r}."])


@family(2, 2)
def root_equation(rng, v):
    m, k = rng.randint(3, 9), rng.randint(1, 8)
    if v == 0:
        return Draft(f"√(x + {k}) = {m} olduğuna göre, x kaçtır?", m * m - k,
                     {"root_not_squared": m - k, "constant_added": m * m + k, "square_of_difference": (m - k) ** 2,
                      "doubled": 2 * m - k}, positive=True, params={"k": k, "m": m, "form": "plus"},
                     steps=[f"İki tarafın karesi alınır: x + {k} = {m}² = {m * m}.", f"x = {m * m} {M} {k} = {m * m - k}."])
    return Draft(f"√(2x {M} {k}) = {m} olduğuna göre, x kaçtır?", F(m * m + k, 2),
                 {"coefficient_ignored": m * m + k, "sign_slip": F(m * m - k, 2), "root_not_squared": F(m + k, 2),
                  "halved_first": F(m * m, 2) + k}, positive=True, params={"k": k, "m": m, "form": "twice"},
                 steps=[f"İki tarafın karesi alınır: 2x {M} {k} = {m}² = {m * m}.", f"2x = {m * m + k}, x = {num(F(m * m + k, 2))}."])


@family(2, 2)
def approximate(rng, v):
    s, t = rng.randint(1, 4), rng.randint(1, 4)
    if s == t:
        t += 1
    if v == 0:
        return Draft(f"√2 ≈ 1,41 olduğuna göre, √{2 * s * s} + √{2 * t * t} toplamının yaklaşık değeri kaçtır?",
                     F(141 * (s + t), 100),
                     {"one_term_short": F(141 * (s + t - 1), 100), "squares_used": F(141 * (s * s + t * t), 100),
                      "comma_slip": F(141 * (s + t), 10), "root_three_used": F(173 * (s + t), 100)},
                     fmt=lambda x: dec(x, 2), params={"r": 2, "approx": F(141, 100), "k": [s, t]},
                     steps=[" ve ".join(f"√{2 * k * k} = {root(k, 2)}" for k in (s, t) if k > 1) + f"; toplam {root(s + t, 2)}.",
                            f"{s + t} · 1,41 = {dec(F(141 * (s + t), 100), 2)}."])
    return Draft(f"√3 ≈ 1,73 olduğuna göre, √{3 * t * t} {M} √{3 * s * s} farkının yaklaşık değeri kaçtır?",
                 F(173 * (t - s), 100),
                 {"added": F(173 * (s + t), 100), "squares_used": F(173 * (t * t - s * s), 100),
                  "comma_slip": F(173 * (t - s), 10), "root_two_used": F(141 * (t - s), 100)},
                 fmt=lambda x: dec(x, 2), params={"r": 3, "approx": F(173, 100), "k": [t, -s]},
                 steps=[" ve ".join(f"√{3 * k * k} = {root(k, 3)}" for k in (t, s) if k > 1) + "; fark "
                        f"{'' if t - s == 1 else M if t - s == -1 else num(t - s)}√3.",
                        f"{num(t - s)} · 1,73 = {dec(F(173 * (t - s), 100), 2)}."])


@family(1, 2)
def root_of_sum(rng, v):
    if v == 0:
        a, b, c = rng.choice([(3, 4, 5), (6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17), (12, 16, 20)])
        return Draft(f"√({a * a} + {b * b}) işleminin sonucu kaçtır?", c,
                     {"roots_split": a + b, "sum_not_rooted": a * a + b * b, "difference_split": b - a,
                      "half_sum": (a * a + b * b) // 2}, positive=True, params={"inside": [a * a, b * b], "form": "sum"},
                     steps=[f"Önce kök içi toplanır: {a * a} + {b * b} = {c * c}.", f"√{c * c} = {c}."])
    k = rng.randint(2, 6)
    return Draft(f"√(√{k ** 4}) işleminin sonucu kaçtır?", k,
                 {"one_root": k * k, "no_root": k ** 4, "cube": k ** 3, "halved": k ** 4 // 2}, positive=True,
                 params={"inside": [k ** 4], "form": "nested"},
                 steps=[f"İçteki kök: √{num(k ** 4)} = {k * k}, çünkü {k * k}² = {num(k ** 4)}.", f"Dıştaki kök: √{k * k} = {k}."])


@family(3, 2)
def tv_screen(rng, v):
    k = rng.randint(2, 9)
    r = rng.choice([2, 3])
    if v == 0:
        return Draft(f"Kenar uzunluğu {k} cm olan kare biçimindeki bir karonun köşegen uzunluğu kaç cm'dir?", root(k, 2),
                     {"double_side": str(2 * k), "root_of_side": root(1, k) if k not in (4, 9) else root(k, 3),
                      "side_squared": str(k * k), "root_three": root(k, 3)}, fmt=str,
                     params={"side": k, "form": "diagonal"},
                     steps=[f"Köşegen, dik kenarları {k} cm olan dik üçgenin hipotenüsüdür.",
                            f"√({k}² + {k}²) = √{2 * k * k} = {root(k, 2)}."])
    n = rng.randint(2, 6)
    area = k * k * r
    return Draft(f"Alanı {area} cm² olan kare biçimindeki {n} özdeş kart kenar kenara yan yana konarak bir şerit "
                 f"oluşturuluyor.[br]Şeridin uzun kenarı kaç cm'dir?", root(n * k, r),
                 {"area_times_n": root(1, area * n), "one_card": root(k, r),
                  "root_lost": str(n * k * r), "doubled": root(2 * n * k, r)}, fmt=str,
                 params={"area": area, "n": n, "form": "strip"},
                 steps=[f"Bir kartın kenarı √{area} = {root(k, r)} cm.", f"{n} kart yan yana: {n} · {root(k, r)} = {root(n * k, r)}."])


@family(3, 2)
def fence_with_roots(rng, v):
    a, b = rng.randint(2, 6), rng.randint(2, 6)
    if a == b:
        b += 1
    r = rng.choice([2, 3, 5])
    if v == 0:
        return Draft(f"Kenar uzunlukları √{a * a * r} m ve √{b * b * r} m olan dikdörtgen biçimindeki bir bahçenin çevresi "
                     f"kaç metredir?", root(2 * (a + b), r),
                     {"two_sides_only": root(a + b, r), "radicands_added": f"2√{a * a * r + b * b * r}",
                      "area_instead": str(a * b * r), "coefficients_only": str(2 * (a + b))}, fmt=str,
                     params={"sides": [a * a * r, b * b * r], "form": "perimeter"},
                     steps=[f"√{a * a * r} = {root(a, r)} ve √{b * b * r} = {root(b, r)}.",
                            f"Çevre = 2 · ({root(a, r)} + {root(b, r)}) = 2 · {root(a + b, r)} = {root(2 * (a + b), r)}."])
    return Draft(f"Kenar uzunlukları √{a * a * r} m ve √{b * b * r} m olan dikdörtgen biçimindeki bir tarlanın alanı kaç "
                 f"m²'dir?", a * b * r,
                 {"root_kept": a * b * r * r, "perimeter_coefficient": 2 * (a + b), "coefficients_only": a * b,
                  "added": a * a * r + b * b * r}, positive=True,
                 params={"sides": [a * a * r, b * b * r], "form": "area"},
                 steps=[f"√{a * a * r} = {root(a, r)} ve √{b * b * r} = {root(b, r)}.",
                        f"Alan = {root(a, r)} · {root(b, r)} = {a} · {b} · {r} = {a * b * r}."])



# Statement items ---------------------------------------------------------------

POWER_CONDITIONS = [("x negatif bir tam sayıdır", "x < 0"), ("x, 1'den büyük bir tam sayıdır", "x > 1"),
                    ("x, −1'den küçük bir tam sayıdır", "x < -1")]
POWER_STATEMENTS = [("x² pozitiftir.", "x**2 > 0"), ("x³ negatiftir.", "x**3 < 0"), ("(−x)³ pozitiftir.", "(-x)**3 > 0"),
                    ("x⁴, x²'den büyüktür.", "x**4 > x**2"), ("2ˣ, 1'den küçüktür.", "F(2)**x < 1"),
                    ("x⁻¹ negatiftir.", "F(1, x) < 0"), ("x³, x²'den büyüktür.", "x**3 > x**2"),
                    ("(−1)ˣ = 1'dir.", "(-1)**x == 1"), ("x², x'ten büyüktür.", "x**2 > x")]


def power_reason(condition):
    """Why a power statement holds or fails: x's sign, and whether it lies beyond 1 or −1."""
    sx = "negatif" if "<" in condition else "pozitif"
    other = "pozitif" if sx == "negatif" else "negatif"
    beyond_one = condition != "x < 0"

    def why(expression, verdict):
        if verdict == "sometimes":
            return None
        return {"x**2 > 0": "x sıfırdan farklı olduğundan x² pozitiftir",
                "x**3 < 0": f"{sx} bir sayının küpü {sx}tir", "(-x)**3 > 0": f"−x {other} olduğundan (−x)³ de {other}tir",
                "x**4 > x**2": "x², 1'den büyük olduğundan x⁴ = x² · x², x²'den büyüktür" if beyond_one else None,
                "F(2)**x < 1": "üs negatif olduğundan 2ˣ = 1/2⁻ˣ, 1'den küçüktür" if sx == "negatif" else
                "üs 1'den büyük olduğundan 2ˣ, 2'den büyüktür",
                "F(1, x) < 0": f"x⁻¹ = 1/x, x ile aynı işaretlidir: {sx}",
                "x**3 > x**2": "x³ negatif, x² pozitif olduğundan x³ daha küçüktür" if sx == "negatif" else
                "x³ = x² · x ve x, 1'den büyük olduğundan x³ daha büyüktür",
                "x**2 > x": "x² pozitif, x negatif olduğundan x² daha büyüktür" if sx == "negatif" else
                "x² = x · x ve x, 1'den büyük olduğundan x² daha büyüktür"}.get(expression)
    return why


@family(2, 2)
def power_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(POWER_CONDITIONS)
        draft = statement_draft(rng, f"{shown}.[br]Buna göre,", condition,
                            {"x": [k for k in range(-9, 10) if k]}, POWER_STATEMENTS, "sure" if v == 0 else "false",
                                reason=power_reason(condition))
    return draft


UNIT = {
    "no": 5,
    "name": "Üslü ve Köklü Sayılar",
    "topics": [
        ("Üslü İfadeler", [power_statements, same_base, signed_powers, exponent_equation_form, substitution, negative_exponent, bacteria,
                           paper_folding, storage_units]),
        ("Üslü Denklemler", [shifted_exponent, bases_matched, factor_out, zero_and_one, compare_powers, population_growth,
                             decibels]),
        ("Köklü İfadeler", [simplify_root, root_sum, root_between, root_compare, root_product, square_garden,
                            ladder_distance]),
        ("Köklü Sayılarla İşlemler", [rationalise, conjugates, root_equation, approximate, root_of_sum, tv_screen,
                                      fence_with_roots]),
    ],
}
