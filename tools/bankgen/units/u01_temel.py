"""Unit 1: Temel Kavramlar."""
from families import family
from kit import paren, show
from model import Draft
from statements import statement_draft
from turkish import MINUS, PEOPLE, distributive, ek, num

M = MINUS


# 1.1 Tam Sayılarla İşlemler ------------------------------------------------------

@family(1, 2)
def operation_order(rng, v):
    if v == 0:
        a, b, c, e = rng.randint(5, 30), rng.randint(2, 9), rng.randint(2, 9), rng.randint(2, 6)
        d = e * rng.randint(2, 9)
        return Draft(f"{a} {M} {b} · {c} + {d} : {e} işleminin sonucu kaçtır?", a - b * c + d // e,
                     {"left_to_right": (a - b) * c + d // e, "subtracted_quotient": a - b * c - d // e,
                      "sign_of_product": a + b * c + d // e, "sign_of_result": -(a - b * c + d // e)},
                     params={"expr": f"{a} - {b}*{c} + {d}//{e}"})
    a, b, c = -rng.randint(2, 9), -rng.randint(2, 9), rng.randint(2, 7)
    d = -c * rng.randint(2, 8)
    return Draft(f"{paren(a)} · {paren(b)} {M} {paren(d)} : {c} işleminin sonucu kaçtır?", a * b - d // c,
                 {"minus_minus_kept": a * b + d // c, "product_sign": -a * b - d // c, "both_signs": -a * b + d // c,
                  "added_instead": a + b - d // c}, params={"expr": f"({a})*({b}) - ({d})//{c}"})


@family(1, 2)
def signed_powers(rng, v):
    a, b = rng.randint(2, 6), rng.randint(2, 9)
    if v == 0:
        return Draft(f"({M}{a})³ + ({M}{b})² işleminin sonucu kaçtır?", -a ** 3 + b * b,
                     {"cube_positive": a ** 3 + b * b, "square_negative": -a ** 3 - b * b, "times_exponent": -3 * a + 2 * b,
                      "both_wrong": a ** 3 - b * b}, params={"expr": f"(-{a})**3 + (-{b})**2"})
    return Draft(f"{M}{a}² {M} ({M}{b})² işleminin sonucu kaçtır?", -a * a - b * b,
                 {"minus_squared": a * a - b * b, "inner_sign": -a * a + b * b, "both_positive": a * a + b * b,
                  "times_exponent": -2 * a - 2 * b}, params={"expr": f"-{a}**2 - (-{b})**2"})


@family(1, 2)
def number_line(rng, v):
    a, b = rng.randint(2, 15), rng.randint(2, 15)
    if v == 0:
        return Draft(f"Sayı doğrusunda {M}{a} ile {b} sayıları arasındaki uzaklık kaç birimdir?", a + b,
                     {"difference": abs(b - a), "counted_integers": a + b - 1, "counted_both_ends": a + b + 1,
                      "doubled_larger": 2 * max(a, b)}, positive=True, params={"lo": -a, "hi": b})
    return Draft(f"{M}{a} ile {b} arasında kaç tam sayı vardır?", a + b - 1,
                 {"distance": a + b, "ends_included": a + b + 1, "zero_forgotten": a + b - 2, "difference": abs(b - a)},
                 positive=True, params={"lo": -a, "hi": b})


@family(2, 2)
def nested_parentheses(rng, v):
    if v == 0:
        a, b, c, d = rng.randint(3, 20), rng.randint(3, 20), rng.randint(3, 20), rng.randint(3, 20)
        right = a - (b - (c - d))
        return Draft(f"{a} {M} ({b} {M} ({c} {M} {d})) işleminin sonucu kaçtır?", right,
                     {"inner_sign_kept": a - (b - c - d), "outer_only": a - b - (c - d), "no_parentheses": a - b - c - d,
                      "all_added": a - b + c + d, "sign_of_result": -right, "first_minus_dropped": a + b - c + d}, params={"expr": f"{a} - ({b} - ({c} - {d}))"})
    a, b, c, d, e, f = (rng.randint(2, 9) for _ in range(6))
    if b == c or d == e:
        b += 10
    right = a * (b - c) - (d - e) * f
    return Draft(f"{a} · ({b} {M} {c}) {M} ({d} {M} {e}) · {f} işleminin sonucu kaçtır?", right,
                 {"first_factor_only": a * b - c - (d - e) * f, "second_sign": a * (b - c) - (d + e) * f,
                  "left_to_right": (a * (b - c) - (d - e)) * f, "sign_of_result": -right},
                 params={"expr": f"{a}*({b} - {c}) - ({d} - {e})*{f}"})


SIGN_EXPRESSIONS = ["a*b", "a - b", "b - a", "a**2*b", "a*b**2", "-a*b", "a + a*b", "b**2 - a", "a**3", "-a",
                    "a*b - b", "b - a**3", "a**2 + b", "-b", "(a - b)*b", "a - b**2"]


@family(2, 2)
def sign_reasoning(rng, v):
    want = "negatif" if v == 0 else "pozitif"
    sign = (lambda x: x < 0) if v == 0 else (lambda x: x > 0)
    samples = [(x, y) for x in range(-6, 0) for y in range(1, 7)]
    always = [e for e in SIGN_EXPRESSIONS if all(sign(eval(e, {}, {"a": x, "b": y})) for x, y in samples)]
    never = [e for e in SIGN_EXPRESSIONS if e not in always and all(not sign(eval(e, {}, {"a": x, "b": y}))
                                                                   for x, y in samples)]
    right = rng.choice(always)
    wrong = rng.sample(never, 4)
    return Draft(f"a negatif, b pozitif tam sayılardır.[br]Buna göre aşağıdakilerden hangisi [b]kesinlikle {want}[/b] sayıdır?", show(right),
                 {f"sign_of_{i}": show(e) for i, e in enumerate(wrong)}, fmt=str,
                 params={"want": v, "options": {show(e): e for e in [right] + wrong}})


@family(3, 2)
def thermometer(rng, v):
    start, up, down = -rng.randint(2, 12), rng.randint(8, 20), rng.randint(3, 15)
    if v == 0:
        return Draft(f"Bir termometre sabah {num(start)} °C gösteriyor. Öğlene kadar sıcaklık {up} °C artıyor, akşam ise "
                     f"{down} °C düşüyor.[br]Buna göre termometre akşam kaç °C gösterir?", start + up - down,
                     {"both_added": start + up + down, "start_sign": -start + up - down, "swapped": start - up + down,
                      "everything_negative": -(start + up) - down}, params={"steps": [start, up, -down]})
    hours = rng.randint(3, 8)
    per = rng.randint(2, 5)
    end = start - per * hours
    return Draft(f"Kış günü sabah {num(start)} °C olan hava sıcaklığı gece her saat {per} °C düşüyor.[br]{hours} saat "
                 f"sonra hava sıcaklığı kaç °C olur?", end,
                 {"rise_instead": start + per * hours, "one_hour": start - per, "start_sign": -start - per * hours,
                  "hours_added": start - per - hours}, params={"steps": [start] + [-per] * hours})


@family(3, 2)
def elevator(rng, v):
    start, up, down = -rng.randint(1, 3), rng.randint(4, 12), rng.randint(3, 14)
    end = start + up - down
    if v == 0:
        return Draft(f"Bir alışveriş merkezinde asansör {M}{-start}. kattan binen Ece önce {up} kat "
                     f"yukarı çıkıyor, sonra {down} kat aşağı iniyor.[br]Ece kaçıncı katta asansörden iner? (Giriş katı "
                     f"0. kattır.)", end,
                     {"start_sign": -start + up - down, "down_added": start + up + down, "swapped": start - up + down,
                      "zero_not_floor": end + 1}, params={"steps": [start, up, -down]})
    return Draft(f"Bir asansör {M}{-start}. kattan {up} kat yukarı çıkıp oradan {down} kat aşağı "
                 f"iniyor.[br]Asansör toplam kaç kat yol almıştır?", up + down,
                 {"net_move": abs(up - down), "end_floor": abs(end), "up_only": up, "start_added": up + down - start},
                 positive=True, params={"moves": [up, -down]})


@family(3, 2)
def account_balance(rng, v):
    debt, pay, spend, times = rng.randint(2, 9) * 50, rng.randint(6, 20) * 50, rng.randint(2, 6) * 25, rng.randint(2, 4)
    name = rng.choice(PEOPLE)
    end = -debt + pay - spend * times
    if v == 0:
        return Draft(f"{name[1]} banka hesabında {debt} TL borç (eksi bakiye) vardır. Hesaba {pay} TL yatırıyor, "
                     f"sonra her biri {spend} TL olan {times} alışveriş yapıyor.[br]Son durumda hesabın bakiyesi kaç TL'dir?",
                     end, {"debt_as_money": debt + pay - spend * times, "one_purchase": -debt + pay - spend,
                           "sign_of_result": -end, "purchases_added": -debt + pay + spend * times},
                     params={"steps": [-debt, pay] + [-spend] * times})
    goal = rng.randint(1, 6) * 100
    need = goal - end
    return Draft(f"{name[1]} hesabında {debt} TL borç vardır. Hesaba {pay} TL yatırıp her biri {spend} TL olan {times} "
                 f"ödeme yapıyor.[br]Bakiyenin {goal} TL olması için hesaba [b]en az[/b] kaç TL daha yatırması gerekir?", need,
                 {"debt_forgotten": goal - (pay - spend * times), "one_payment": goal - (-debt + pay - spend),
                  "sign_slip": goal + end, "goal_only": goal}, positive=True,
                 params={"steps": [-debt, pay] + [-spend] * times, "goal": goal})


# 1.2 Tek ve Çift Sayılar ---------------------------------------------------------

TWO_LETTER = ["a + b", "a*b", "a + 1", "2*a + b", "a**2 + b", "a*b + 1", "3*a + b", "a**2*b", "b**2 + 2", "a + b + 1",
              "5*a*b", "a**3 + b**2", "b + 3", "a*(b + 1)", "4*a + 3", "a**2 + 1", "(a + b)**2", "a - b", "a*b + a"]
ONE_LETTER = ["n**2 + n", "n**2 - n", "2*n + 4", "n*(n + 1)", "n**3 - n", "4*n + 2", "2*n + 1", "n**2 + n + 1",
              "4*n - 3", "2*n**2 + 3", "6*n + 5", "n**2 + 1", "n + 3", "n**2 + 2", "3*n", "n**3 + 1", "5*n", "n + 1",
              "3*n + 2", "n**2"]


def _always(exprs, envs, parity):
    return [e for e in exprs if all(eval(e, {}, env) % 2 == parity for env in envs)]


@family(1, 2)
def always_parity(rng, v):
    envs = [{"a": a, "b": b} for a in (1, 3, 5, 7) for b in (0, 2, 4, 6)]
    word, parity = ("tek", 1) if v == 0 else ("çift", 0)
    right = _always(TWO_LETTER, envs, parity)
    wrong = _always(TWO_LETTER, envs, 1 - parity)
    r, ws = rng.choice(right), rng.sample(wrong, 4)
    return Draft(f"a tek sayı, b çift sayıdır.[br]Buna göre aşağıdakilerden hangisi [b]daima[/b] {word} sayıdır?", show(r),
                 {f"parity_of_{w}": show(w) for w in ws}, fmt=str,
                 params={"want": parity, "odd": ["a"], "options": {show(e): e for e in [r] + ws}})


@family(1, 2)
def every_integer(rng, v):
    envs = [{"n": n} for n in range(-6, 7)]
    word, parity = ("tek", 1) if v == 0 else ("çift", 0)
    right = _always(ONE_LETTER, envs, parity)
    wrong = [e for e in ONE_LETTER if e not in right]
    r, ws = rng.choice(right), rng.sample(wrong, 4)
    return Draft(f"n bir tam sayı olmak üzere, aşağıdaki ifadelerden hangisi n sayısının her değeri için [b]{word}[/b] "
                 f"sayıdır?", show(r), {f"one_case_only_{w}": show(w) for w in ws}, fmt=str,
                 params={"want": parity, "options": {show(e): e for e in [r] + ws}})


FACTS = [("x · y tek sayı ve y + z çift sayıdır.", "x*y % 2 == 1 and (y + z) % 2 == 0"),
         ("x · y tek sayı ve y + z tek sayıdır.", "x*y % 2 == 1 and (y + z) % 2 == 1"),
         ("x çift sayı, x + y tek sayı ve y · z tek sayıdır.", "x % 2 == 0 and (x + y) % 2 == 1 and y*z % 2 == 1"),
         ("x + y çift sayı, y tek sayı ve y + z tek sayıdır.", "(x + y) % 2 == 0 and y % 2 == 1 and (y + z) % 2 == 1")]
DEDUCED = ["x + z", "x*z", "x + y + z", "y + 1", "x*y + z", "2*x + z", "x**2 + y", "z + x*y"]


@family(2, 2)
def deduce_parity(rng, v):
    facts, rule = rng.choice(FACTS)
    envs = [{"x": x, "y": y, "z": z} for x in range(4) for y in range(4) for z in range(4)
            if eval(rule, {}, {"x": x, "y": y, "z": z})]
    statements = []
    for e in DEDUCED:
        par = eval(e, {}, envs[0]) % 2
        statements.append((f"{show(e)} {'tek' if par else 'çift'} sayıdır.", f"{show(e)} {'çift' if par else 'tek'} sayıdır."))
    picks = rng.sample(statements, 5)
    if v == 0:
        right, wrong = picks[0][0], [p[1] for p in picks[1:]]
        ask = "kesinlikle doğrudur"
    else:
        right, wrong = picks[0][1], [p[0] for p in picks[1:]]
        ask = "kesinlikle yanlıştır"
    return Draft(f"x, y ve z tam sayılardır.[br]{facts}[br]Buna göre aşağıdakilerden hangisi [b]{ask}[/b]?", right,
                 {f"parity_rule_{i}": w for i, w in enumerate(wrong)}, fmt=str,
                 params={"rule": rule, "true_wanted": v == 0})


@family(1, 2)
def parity_in_range(rng, v):
    a, b = rng.randint(3, 40), rng.randint(60, 150)
    odds = [n for n in range(a, b + 1) if n % 2]
    evens = [n for n in range(a, b + 1) if n % 2 == 0]
    if v == 0:
        return Draft(f"{a} ile {b} arasındaki ({a} ve {b} dahil) tek sayıların sayısı kaçtır?", len(odds),
                     {"half_of_difference": (b - a) // 2, "all_integers": b - a + 1, "ends_dropped": len(odds) - 1,
                      "difference": b - a, "evens_counted": len(evens), "one_end_added": len(odds) + 1}, positive=True, params={"a": a, "b": b})
    a, b = 2 * rng.randint(1, 10), 2 * rng.randint(15, 30)
    total = sum(n for n in range(a, b + 1, 2))
    count = (b - a) // 2 + 1
    return Draft(f"{a} ile {b} arasındaki ({a} ve {b} dahil) çift sayıların toplamı kaçtır?", total,
                 {"one_term_missing": total - b, "times_count_minus_one": (a + b) * (count - 1) // 2,
                  "all_integers": (a + b) * (b - a + 1) // 2, "no_halving": (a + b) * count}, positive=True,
                 params={"a": a, "b": b})


@family(2, 2)
def parity_equation(rng, v):
    n = 2 * rng.randint(10, 40) + 1
    if v == 0:
        text = f"x ve y pozitif tam sayılar olmak üzere,[br]3x + 4y = {n}[br]olduğuna göre, aşağıdakilerden hangisi [b]kesinlikle tek[/b] sayıdır?"
        rule, right = f"3*x + 4*y == {n}", "x + 2*y"
        wrong = ["x + y", "x*y", "y + 1", "x + 1", "3*y"]
    else:
        n -= 1
        text = f"x ve y pozitif tam sayılar olmak üzere,[br]5x + 2y = {n}[br]olduğuna göre, aşağıdakilerden hangisi [b]kesinlikle çift[/b] sayıdır?"
        rule, right = f"5*x + 2*y == {n}", "x*y + x"
        wrong = ["x + y", "y", "x + 1 + x*y", "y + 1", "x*y + 1"]
    # A wrong expression must take the other parity for some solution, or it would be right too.
    want = 1 if v == 0 else 0
    sols = [(x, y) for x in range(1, n + 1) for y in range(1, n + 1) if eval(rule)]
    wrong = [w for w in wrong if any(eval(w, {}, {"x": x, "y": y}) % 2 != want for x, y in sols)]
    if len(wrong) < 4:
        return parity_equation(rng, v)
    ws = rng.sample(wrong, 4)
    return Draft(text, show(right), {f"depends_on_y_{w}": show(w) for w in ws}, fmt=str,
                 params={"rule": rule, "want": 1 if v == 0 else 0, "options": {show(e): e for e in [right] + ws}})


@family(3, 2)
def quiz_points(rng, v):
    q, plus, minus = rng.randint(15, 30), rng.choice([3, 5]), 1
    possible = sorted({plus * d - minus * (q - d) for d in range(q + 1)})
    impossible = [s for s in range(min(possible), max(possible)) if s not in possible and s > 0]
    if v == 0:
        right = rng.choice([s for s in possible if s > 0])
        wrong = rng.sample(impossible, 4)
        ask = "olabilir"
    else:
        right = rng.choice(impossible)
        wrong = rng.sample([s for s in possible if s > 0], 4)
        ask = "olamaz"
    return Draft(f"Bir yarışmada her doğru cevap {plus} puan kazandırıyor, her yanlış cevap {minus} puan kaybettiriyor. "
                 f"Boş soru yoktur.[br]{q} sorunun hepsini cevaplayan Deniz'in puanı aşağıdakilerden hangisi "
                 f"[b]{ask}[/b]?", right, {f"parity_ignored_{i}": w for i, w in enumerate(wrong)},
                 params={"q": q, "plus": plus, "minus": minus, "possible": v == 0})


@family(3, 2)
def pairs_left_over(rng, v):
    pairs = rng.randint(8, 20)
    students = 2 * pairs + 1
    if v == 0:
        g = rng.randint(3, 9)
        return Draft(f"Bir sınıftaki öğrenciler ikişerli sıralara oturunca {pairs} sıra doluyor ve bir öğrenci tek başına "
                     f"oturuyor. Sınıfa {g} öğrenci daha katılıyor.[br]Şimdi öğrenciler ikişerli oturursa kaç sıra tam "
                     f"dolar?", (students + g) // 2,
                     {"lone_forgotten": (2 * pairs + g) // 2, "rounded_up": (students + g + 1) // 2,
                      "newcomers_as_rows": pairs + g, "old_rows": pairs, "not_halved": students + g}, positive=True,
                     params={"students": students + g, "group": 2})
    box = rng.choice([2, 4])
    total = rng.randint(30, 90) * 2 + 1
    return Draft(f"Bir manav {total} yumurtayı {'ikişerli' if box == 2 else 'dörderli'} paketlere koyuyor; tam dolmayan "
                 f"paket satılmıyor.[br]Satılabilecek paket sayısı ile açıkta kalan yumurta sayısının toplamı kaçtır?",
                 total // box + total % box,
                 {"packets_only": total // box, "rounded_up": total // box + 1 + total % box, "left_only": total % box,
                  "packets_times": total // box * box}, positive=True, params={"total": total, "group": box})


# 1.3 Ardışık Sayılar -------------------------------------------------------------

@family(1, 2)
def consecutive_sum(rng, v):
    k, first = rng.choice([3, 4, 5, 6, 7]), rng.randint(5, 60)
    total = k * first + k * (k - 1) // 2
    if v == 0:
        return Draft(f"Ardışık {k} tam sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en büyüğü kaçtır?",
                     first + k - 1, {"smallest": first, "one_past": first + k, "one_short": first + k - 2,
                                     "mean": total // k}, params={"k": k, "step": 1, "total": total, "ask": "max"})
    return Draft(f"Ardışık {k} tam sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en küçüğü kaçtır?",
                 first, {"largest": first + k - 1, "one_before": first - 1, "one_after": first + 1,
                         "mean": total // k}, params={"k": k, "step": 1, "total": total, "ask": "min"})


@family(1, 2)
def consecutive_even(rng, v):
    k, first = rng.choice([3, 4, 5]), 2 * rng.randint(3, 40)
    step = 2 if v == 0 else 2
    odd = v == 1
    if odd:
        first += 1
    total = k * first + k * (k - 1)
    word = "tek" if odd else "çift"
    return Draft(f"Ardışık {k} {word} sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en küçüğü kaçtır?",
                 first, {"largest": first + 2 * (k - 1), "step_one": first + 2, "one_step_less": first - 2,
                         "mean": total // k, "step_one_mean": (total - k * (k - 1) // 2) // k}, positive=True,
                 params={"k": k, "step": step, "total": total, "ask": "min", "parity": 1 if odd else 0})


@family(1, 2)
def gauss_sum(rng, v):
    n = rng.randint(12, 60)
    if v == 0:
        return Draft(f"1'den {ek(n, 'e')} kadar olan doğal sayıların toplamı kaçtır?", n * (n + 1) // 2,
                     {"n_minus_one": n * (n - 1) // 2, "square": n * n, "no_halving": n * (n + 1),
                      "one_more_term": (n + 1) * (n + 2) // 2}, params={"a": 1, "b": n, "step": 1})
    a = rng.randint(10, 40)
    b = a + rng.randint(15, 40)
    total = (a + b) * (b - a + 1) // 2
    return Draft(f"{a} + {a + 1} + {a + 2} + ... + {b} toplamı kaçtır?", total,
                 {"count_short": (a + b) * (b - a) // 2, "from_one": b * (b + 1) // 2, "no_halving": (a + b) * (b - a + 1),
                  "subtract_wrong": b * (b + 1) // 2 - a * (a + 1) // 2}, params={"a": a, "b": b, "step": 1})


@family(2, 2)
def sequence_terms(rng, v):
    d, a, count = rng.choice([2, 3, 4, 5]), rng.randint(1, 9), rng.randint(8, 25)
    b = a + d * (count - 1)
    if v == 0:
        return Draft(f"{a}, {a + d}, {a + 2 * d}, ..., {b}[br]Yukarıdaki sayı dizisi {distributive(d)} artarak "
                     f"ilerlemektedir.[br]Bu dizide kaç terim vardır?", count,
                     {"fence_post": count - 1, "plus_two": count + 1, "divided_last": b // d, "difference": b - a},
                     positive=True, params={"a": a, "d": d, "b": b, "ask": "count"})
    return Draft(f"{a}, {a + d}, {a + 2 * d}, ... biçiminde {distributive(d)} artan dizinin {count}. terimi kaçtır?", b,
                 {"one_step_more": a + d * count, "times_count": d * count, "no_first": d * (count - 1),
                  "one_step_less": a + d * (count - 2)}, positive=True, params={"a": a, "d": d, "n": count, "ask": "term"})


@family(2, 2)
def consecutive_difference(rng, v):
    k = rng.randint(8, 20)
    a = rng.randint(5, 40)
    if v == 0:
        # Sum of the k numbers after a block minus the block itself: k*k.
        return Draft(f"Ardışık {k} doğal sayının toplamı A'dır. Bu sayıların her biri {k} artırıldığında toplam B "
                     f"oluyor.[br]Buna göre B {M} A farkı kaçtır?",
                     k * k, {"increase_once": k, "added_twice": 2 * k, "one_extra_number": k * (k + 1),
                             "one_number_short": k * (k - 1)},
                     positive=True, params={"k": k, "start": a})
    even_sum = k * (k + 1)
    odd_sum = k * k
    return Draft(f"İlk {k} pozitif çift sayının toplamı ile ilk {k} pozitif tek sayının toplamı arasındaki fark kaçtır?",
                 k, {"square": k * k, "twice": 2 * k, "even_sum": even_sum, "one_less": k - 1}, positive=True,
                 params={"k": k})


@family(3, 2)
def saving_plan(rng, v):
    start, step, days = rng.randint(2, 10), rng.randint(1, 4), rng.randint(7, 15)
    total = sum(start + step * i for i in range(days))
    name = rng.choice(PEOPLE)
    if v == 0:
        return Draft(f"{name[0]} kumbarasına ilk gün {start} TL atıyor ve sonraki her gün bir önceki günden {step} TL fazla "
                     f"atıyor.[br]{days} günün sonunda kumbarada kaç TL birikir?", total,
                     {"last_day_only": start + step * (days - 1), "no_growth": start * days,
                      "one_more_day": total + start + step * days, "growth_every_day": sum(start + step * (i + 1) for i in range(days))},
                     positive=True, params={"start": start, "step": step, "days": days, "ask": "total"})
    return Draft(f"{name[0]} kitap okumaya başladığı gün {start} sayfa okuyor ve her gün bir önceki günden {step} sayfa fazla "
                 f"okuyor.[br]{days}. gün kaç sayfa okur?", start + step * (days - 1),
                 {"one_more_step": start + step * days, "total_read": total, "no_start": step * days,
                  "one_less_step": start + step * (days - 2)}, positive=True,
                 params={"start": start, "step": step, "days": days, "ask": "last"})


@family(3, 2)
def seat_numbers(rng, v):
    first, k = rng.randint(10, 40), rng.choice([4, 5, 6, 7])
    total = k * first + k * (k - 1) // 2
    if v == 0:
        return Draft(f"Sinemada yan yana oturan {k} arkadaşın koltuk numaraları ardışık sayılardır ve bu numaraların toplamı "
                     f"{ek(total, 'dir')}.[br]En sağdaki arkadaşın koltuk numarası, numaraların en büyüğü olduğuna göre kaçtır?",
                     first + k - 1, {"leftmost": first, "mean": total // k, "one_past": first + k, "one_short": first + k - 2},
                     positive=True, params={"k": k, "step": 1, "total": total, "ask": "max"})
    pages = rng.randint(20, 200)
    left = 2 * pages + 1
    return Draft(f"Bir kitabın karşılıklı iki sayfasının numaraları ardışıktır ve toplamları {ek(left, 'dir')}.[br]Bu iki "
                 f"sayfanın numaralarının çarpımı kaçtır?", pages * (pages + 1),
                 {"square_of_half": pages * pages, "sum_only": left, "larger_squared": (pages + 1) ** 2,
                  "plus_two": pages * (pages + 2)}, positive=True, params={"total": left})


# 1.4 Basamak Kavramı -------------------------------------------------------------

@family(1, 2)
def two_digit_swap(rng, v):
    if v == 0:
        s = rng.randint(5, 17)
        return Draft(f"AB ve BA iki basamaklı sayılardır.[br]AB + BA = {11 * s}[br]olduğuna göre, A + B toplamı kaçtır?", s,
                     {"divided_by_ten": 11 * s // 10, "halved": 11 * s // 2, "times_two": 2 * s, "divided_by_nine": 11 * s // 9},
                     positive=True, params={"sum": 11 * s, "ask": "sum"})
    while True:
        a, b = rng.randint(2, 9), rng.randint(1, 8)
        if a > b:
            break
    return Draft(f"AB ve BA iki basamaklı sayılardır.[br]AB {M} BA = {9 * (a - b)} ve A + B = {a + b}[br]olduğuna göre, "
                 f"AB sayısı kaçtır?", 10 * a + b,
                 {"reversed": 10 * b + a, "plus_nine": 10 * a + b + 9, "digit_product": a * b + 10,
                  "difference_taken": 9 * (a - b)}, params={"diff": 9 * (a - b), "sum": a + b, "ask": "ab"})


def _extreme(pred):
    found = [n for n in range(100, 1000) if pred(n)]
    return max(found), min(found)


@family(2, 2)
def extreme_numbers(rng, v):
    distinct = lambda n: len(set(str(n))) == 3
    if v == 0:
        pw, pok = rng.choice([("çift", 0), ("tek", 1)])
        ow, ook = rng.choice([("çift", 0), ("tek", 1)])
        big, _ = _extreme(lambda n: distinct(n) and n % 2 == pok)
        _, small = _extreme(lambda n: distinct(n) and n % 2 == ook)
        pb, _ = _extreme(lambda n: n % 2 == pok)
        _, ps = _extreme(lambda n: n % 2 == ook)
        return Draft(f"Rakamları birbirinden farklı üç basamaklı en büyük {pw} sayı ile rakamları birbirinden farklı üç "
                     f"basamaklı en küçük {ow} sayının farkı kaçtır?", big - small,
                     {"digits_may_repeat": pb - ps, "big_repeats": pb - small, "small_repeats": big - ps,
                      "sum_instead": big + small}, params={"big_parity": pok, "small_parity": ook})
    s = rng.randint(10, 24)
    big, small = _extreme(lambda n: sum(map(int, str(n))) == s)
    bd, sd = _extreme(lambda n: sum(map(int, str(n))) == s and distinct(n))
    return Draft(f"Rakamları toplamı {s} olan üç basamaklı en büyük sayı ile en küçük sayının toplamı kaçtır?",
                 big + small, {"difference": big - small, "distinct_digits": bd + sd, "big_only_distinct": bd + small,
                               "doubled_big": 2 * big}, params={"digit_sum": s})


@family(1, 2)
def place_values(rng, v):
    n = rng.randint(10000, 99999)
    digits = str(n)
    if v == 0:
        i = rng.randint(0, 3)
        d = int(digits[i])
        if d == 0:
            n += 10 ** (4 - i)
            digits = str(n)
            d = int(digits[i])
        names = ["on binler", "binler", "yüzler", "onlar"]
        return Draft(f"{num(n)} sayısında {names[i]} basamağındaki rakamın basamak değeri kaçtır?", d * 10 ** (4 - i),
                     {"face_value": d, "one_place_up": d * 10 ** (5 - i), "one_place_down": d * 10 ** (3 - i),
                      "place_only": 10 ** (4 - i)}, params={"n": n, "place": 4 - i})
    a = rng.randint(1, 9)
    b = rng.randint(0, 9)
    c = rng.randint(1, 9)
    return Draft(f"ABC üç basamaklı bir sayıdır.[br]A = {a}, B = {b} ve C = {c} olduğuna göre, ABC + CBA toplamı kaçtır?",
                 101 * (a + c) + 20 * b, {"digits_added": a + b + c, "one_number": 100 * a + 10 * b + c,
                                          "middle_once": 101 * (a + c) + 10 * b, "difference": abs(99 * (a - c))},
                 params={"a": a, "b": b, "c": c})


@family(2, 2)
def digit_change(rng, v):
    n = rng.randint(100, 999)
    if v == 0:
        up, down = rng.randint(1, 4), rng.randint(1, 4)
        if n // 100 + up > 9:
            n -= 500
        if n % 10 < down:
            n += down
        change = 100 * up - down
        return Draft(f"Üç basamaklı bir sayının yüzler basamağındaki rakam {up} artırılır, birler basamağındaki rakam "
                     f"{down} azaltılırsa sayı kaç artar?", change,
                     {"digits_only": up - down, "tens_used": 10 * up - down, "both_increase": 100 * up + down,
                      "place_ignored": up * 100}, positive=True, params={"n": n, "up": up, "down": down})
    k, ab = rng.randint(1, 9), rng.randint(12, 98)
    n = 9 * ab + k
    return Draft(f"İki basamaklı AB sayısının sağına {k} yazılarak üç basamaklı bir sayı elde ediliyor. Yeni sayı AB "
                 f"sayısından {n} fazladır.[br]Buna göre AB kaçtır?", ab,
                 {"divided_by_ten": (n - k) // 10, "digit_not_subtracted": n // 9, "digit_added": (n + k) // 9,
                  "divided_by_eleven": n // 11}, positive=True, params={"k": k, "diff": n})


@family(3, 2)
def wrong_digit_read(rng, v):
    n = rng.randint(20, 89)
    a, b = divmod(n, 10)
    if a == b or b == 0:
        b = (a + 3) % 9 + 1
        n = 10 * a + b
    m = rng.randint(12, 40)
    correct = n + m
    if v == 0:
        return Draft(f"Kerem iki basamaklı bir sayıya {m} ekleyecekken sayının rakamlarının yerini değiştirip "
                     f"{10 * b + a} sayısına {m} ekliyor ve {10 * b + a + m} buluyor.[br]Doğru sonuç kaçtır?", correct,
                     {"wrong_result": 10 * b + a + m, "difference_only": abs(9 * (a - b)),
                      "swap_error_reversed": 10 * b + a + m + 2 * 9 * (b - a), "number_only": n},
                     params={"read": 10 * b + a, "added": m})
    price = rng.randint(2, 9) * 10 + rng.randint(1, 9)
    p1, p0 = divmod(price, 10)
    if p1 == p0:
        p0 = (p0 + 1) % 10 or 1
        price = 10 * p1 + p0
    count = rng.randint(3, 8)
    return Draft(f"Bir kırtasiyeci tanesi {price} TL olan defterin fiyatını etikete rakamlarının yerini değiştirerek "
                 f"{10 * p0 + p1} TL yazmıştır.[br]{count} defter satıldığında kasada olması gerekenden kaç TL fark "
                 f"oluşur?", abs(9 * (p1 - p0)) * count,
                 {"one_notebook": abs(9 * (p1 - p0)), "digit_difference": abs(p1 - p0) * count,
                  "total_price": price * count, "tens_only": abs(p1 - p0) * 10 * count}, positive=True,
                 params={"price": price, "count": count})


@family(3, 2)
def digits_context(rng, v):
    if v == 0:
        s = rng.randint(8, 16)
        count = sum(1 for n in range(10, 100) if sum(divmod(n, 10)) == s)
        return Draft(f"Bir otoparkta araçlara iki basamaklı park numaraları verilmiştir. Rakamları toplamı {s} olan "
                     f"numaralar engelli araçlara ayrılmıştır.[br]Engelli araçlara kaç park yeri ayrılmıştır?", count,
                     {"distinct_digits_only": sum(1 for n in range(10, 100) if sum(divmod(n, 10)) == s and n % 11),
                      "order_ignored": (count + 1) // 2, "tens_from_zero": count + 1 if s < 10 else count - 1,
                      "sum_itself": s, "small_sum_rule": s if s >= 10 else 19 - s,
                      "with_zero_digit": count + 1 if s <= 9 else sum(1 for n in range(0, 100) if sum(divmod(n, 10)) == s) + 1,
                      "sum_one_less": sum(1 for n in range(10, 100) if sum(divmod(n, 10)) == s - 1)}, positive=True, params={"s": s})
    lo, hi = rng.randint(100, 300), rng.randint(500, 999)
    d = rng.randint(1, 9)
    count = sum(str(n).count(str(d)) for n in range(lo, hi + 1))
    return Draft(f"Bir sinema salonunda koltuklar {lo} ile {hi} arasında ({lo} ve {hi} dahil) numaralanmıştır.[br]Bütün "
                 f"numaralar yazılırken {d} rakamı kaç kez kullanılır?", count,
                 {"numbers_with_digit": sum(1 for n in range(lo, hi + 1) if str(d) in str(n)),
                  "units_only": sum(1 for n in range(lo, hi + 1) if n % 10 == d),
                  "tens_and_units": sum(1 for n in range(lo, hi + 1) if n % 10 == d) + sum(1 for n in range(lo, hi + 1) if n // 10 % 10 == d),
                  "one_more": count + 1}, positive=True, params={"lo": lo, "hi": hi, "d": d})


# 1.5 Faktöriyel ------------------------------------------------------------------

FACT = [1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800]


@family(1, 2)
def factorial_quotient(rng, v):
    n = rng.randint(6, 12)
    m = n - rng.randint(2, 3)
    right = 1
    for k in range(m + 1, n + 1):
        right *= k
    if v == 0:
        return Draft(f"{n}! : {m}! işleminin sonucu kaçtır?", right,
                     {"one_factor_short": right // n, "difference_factorial": FACT[n - m], "product_of_ends": n * m,
                      "one_factor_more": right * m}, params={"n": n, "m": m, "op": "div"})
    a = rng.randint(3, 7)
    return Draft(f"{a + 1}! {M} {a}! işleminin sonucu kaçtır?", FACT[a + 1] - FACT[a],
                 {"difference_factorial": 1, "one_factorial": FACT[a], "times_a_plus_one": (a + 1) * FACT[a] + FACT[a],
                  "ratio": a + 1}, params={"n": a + 1, "m": a, "op": "sub"})


@family(1, 2)
def factorial_identity(rng, v):
    n = rng.randint(3, 9)
    if v == 0:
        return Draft(f"{n}! + {n + 1}! toplamı aşağıdakilerden hangisine eşittir?", f"{n + 2} · {n}!",
                     {"one_added": f"{n + 1} · {n}!", "factorials_added": f"{2 * n + 1}!", "next_factorial": f"{n + 2}!",
                      "doubled": f"2 · {n + 1}!"}, fmt=str, params={"n": n, "op": "add"})
    return Draft(f"{n + 2}! {M} {n + 1}! farkı aşağıdakilerden hangisine eşittir?", f"{n + 1} · {n + 1}!",
                 {"factorial_of_difference": "1!", "no_factor": f"{n + 1}!", "wrong_factor": f"{n + 2} · {n + 1}!",
                  "one_less": f"{n} · {n + 1}!"}, fmt=str, params={"n": n, "op": "sub"})


@family(2, 2)
def trailing_zeros(rng, v):
    n = rng.randint(12, 99)
    zeros, p = 0, 5
    while p <= n:
        zeros += n // p
        p *= 5
    if v == 0:
        return Draft(f"{n}! sayısının sondan kaç basamağı sıfırdır?", zeros,
                     {"tens_only": n // 10, "fives_once": n // 5, "fives_and_tens": n // 5 + n // 10,
                      "one_short": zeros - 1}, positive=True, params={"n": n, "ask": "zeros"})
    return Draft(f"{n}! sayısı 5'in en fazla kaçıncı kuvvetine tam bölünür?", zeros,
                 {"fives_once": n // 5, "divided_by_twentyfive": n // 25, "tens_only": n // 10, "one_more": zeros + 1},
                 positive=True, params={"n": n, "ask": "zeros"})


@family(2, 2)
def factorial_equation(rng, v):
    n, k = rng.randint(4, 9), rng.randint(1, 3)
    if v == 0:
        return Draft(f"(x + {k})! = {num(FACT[n])} olduğuna göre, x kaçtır?", n - k,
                     {"k_ignored": n, "k_added": n + k, "one_more": n - k + 1, "one_less": n - k - 1}, positive=True,
                     params={"value": FACT[n], "shift": k})
    return Draft(f"(x + 1)! : x! = {n + 1} olduğuna göre, x kaçtır?", n,
                 {"ratio_taken": n + 1, "one_less": n - 1, "added_instead": n + 2, "doubled": 2 * n},
                 positive=True, params={"ratio": n + 1})


PRIMES = [2, 3, 5, 7, 11, 13, 17, 19, 23]


@family(2, 2)
def factorial_divisors(rng, v):
    n = rng.randint(6, 12)
    primes = [p for p in PRIMES if p <= n]
    if v == 0:
        nxt = min(p for p in PRIMES if p > n)
        return Draft(f"{n}! sayısı aşağıdakilerden hangisine [b]tam bölünemez[/b]?", 2 * nxt,
                     {"largest_factor": n, "product_of_two": (n - 1) * (n - 2), "prime_below": primes[-1],
                      "power_of_two": 2 ** (n // 2)}, params={"n": n, "ask": "not_divisor"})
    return Draft(f"{n}! sayısının kaç farklı asal böleni vardır?", len(primes),
                 {"one_counted": len(primes) + 1, "odd_numbers": (n + 1) // 2, "primes_below_n": len([p for p in primes if p < n]),
                  "half_of_n": n // 2 + 1, "numbers_two_to_n": n - 1, "largest_prime": primes[-1]}, positive=True,
                 params={"n": n, "ask": "prime_count"})


@family(3, 2)
def lining_up(rng, v):
    n = rng.randint(4, 7)
    if v == 0:
        return Draft(f"{n} kişilik bir aile fotoğraf çektirmek için yan yana sıralanacaktır.[br]Kaç farklı sıralama "
                     f"yapılabilir?", FACT[n], {"sum_instead": n * (n + 1) // 2, "one_less": FACT[n - 1],
                                                "squared": n * n, "doubled": 2 * FACT[n - 1]},
                     params={"n": n, "ask": "line"})
    return Draft(f"{n} arkadaş bir sırada yan yana oturacaktır. Ayşe ile Ali yan yana oturmak istemektedir.[br]Kaç farklı "
                 f"oturma düzeni vardır?", 2 * FACT[n - 1],
                 {"pair_order_forgotten": FACT[n - 1], "no_condition": FACT[n], "apart": FACT[n] - 2 * FACT[n - 1],
                  "pair_fixed": FACT[n - 2]}, params={"n": n, "ask": "together"})


@family(3, 2)
def factorial_budget(rng, v):
    n = rng.randint(3, 5)
    price = rng.choice([5, 10, 20])
    if v == 0:
        return Draft(f"Bir kafede {n} farklı pasta vitrinde yan yana dizilecektir. Her farklı diziliş için fotoğrafçıya "
                     f"{price} TL ödenmektedir.[br]Bütün dizilişlerin fotoğrafı çekilirse kaç TL ödenir?", FACT[n] * price,
                     {"one_less_item": FACT[n - 1] * price, "no_factorial": n * price, "sum": (n * (n + 1) // 2) * price,
                      "one_more": FACT[n + 1] * price}, params={"n": n, "price": price})
    return Draft(f"Bir şifre {n} farklı rakamın her biri bir kez kullanılarak yazılıyor. Bir deneme 1 saniye sürüyor.[br]"
                 f"Bütün şifreleri denemek en çok kaç saniye sürer?", FACT[n],
                 {"repetition_allowed": n ** n, "sum": n * (n + 1) // 2, "one_less": FACT[n - 1], "times_ten": 10 * n,
                  "one_more_item": FACT[n + 1]},
                 params={"n": n, "price": 1})



# Statement items ---------------------------------------------------------------

# The bank's texts hold no angle brackets, so orders are said in words.
SIGN_CONDITIONS = [("a negatif, b pozitif bir tam sayıdır", "a < 0 < b"),
                   ("a ve b negatif tam sayılardır ve a, b'den küçüktür", "a < b < 0"),
                   ("a ve b pozitif tam sayılardır ve a, b'den küçüktür", "0 < a < b"),
                   ("a · b negatiftir ve a, b'den küçüktür", "a*b < 0 and a < b")]
SIGN_STATEMENTS = [("a · b negatiftir.", "a*b < 0"), ("a − b negatiftir.", "a - b < 0"), ("a² · b pozitiftir.", "a**2*b > 0"),
                   ("a + b pozitiftir.", "a + b > 0"), ("a³ negatiftir.", "a**3 < 0"), ("a · b² negatiftir.", "a*b**2 < 0"),
                   ("(a − b)² pozitiftir.", "(a - b)**2 > 0"), ("a², b²'den büyüktür.", "a**2 > b**2"),
                   ("b − a pozitiftir.", "b - a > 0"), ("a · b pozitiftir.", "a*b > 0")]


@family(2, 2)
def sign_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(SIGN_CONDITIONS)
        ranges = {"a": [k for k in range(-9, 10) if k], "b": [k for k in range(-9, 10) if k]}
        draft = statement_draft(rng, f"{shown}.[br]Buna göre,",
                            condition, ranges, SIGN_STATEMENTS, "sure" if v == 0 else "false")
    return draft


PARITY_CONDITIONS = [("x + y tek sayıdır", "(x + y) % 2 == 1"), ("x · y tek sayıdır", "(x*y) % 2 == 1"),
                     ("x − y çift sayıdır", "(x - y) % 2 == 0"), ("3x + y çift sayıdır", "(3*x + y) % 2 == 0"),
                     ("x · y çift sayıdır", "(x*y) % 2 == 0")]
PARITY_STATEMENTS = [("x · y çift sayıdır.", "(x*y) % 2 == 0"), ("x + 2y tek sayıdır.", "(x + 2*y) % 2 == 1"),
                     ("x² + y² tek sayıdır.", "(x**2 + y**2) % 2 == 1"), ("x − y tek sayıdır.", "(x - y) % 2 == 1"),
                     ("x · y + x çift sayıdır.", "(x*y + x) % 2 == 0"), ("x + y + 1 çift sayıdır.", "(x + y + 1) % 2 == 0"),
                     ("x² + y çift sayıdır.", "(x**2 + y) % 2 == 0"), ("2x + y tek sayıdır.", "(2*x + y) % 2 == 1")]


@family(2, 2)
def parity_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(PARITY_CONDITIONS)
        ranges = {"x": list(range(1, 13)), "y": list(range(1, 13))}
        draft = statement_draft(rng, f"x ve y pozitif tam sayılar olmak üzere, {shown}.[br]Buna göre,", condition, ranges,
                            PARITY_STATEMENTS, "sure" if v == 0 else "false")
    return draft


UNIT = {
    "no": 1,
    "name": "Temel Kavramlar",
    "topics": [
        ("Tam Sayılarla İşlemler", [operation_order, signed_powers, number_line, nested_parentheses, sign_reasoning,
                                    sign_statements,
                                    thermometer, elevator, account_balance]),
        ("Tek ve Çift Sayılar", [always_parity, every_integer, deduce_parity, parity_in_range, parity_equation,
                                 parity_statements,
                                 quiz_points, pairs_left_over]),
        ("Ardışık Sayılar", [consecutive_sum, consecutive_even, gauss_sum, sequence_terms, consecutive_difference,
                             saving_plan, seat_numbers]),
        ("Basamak Kavramı", [two_digit_swap, extreme_numbers, place_values, digit_change, wrong_digit_read,
                             digits_context]),
        ("Faktöriyel", [factorial_quotient, factorial_identity, trailing_zeros, factorial_equation, factorial_divisors,
                        lining_up,
                        factorial_budget]),
    ],
}
