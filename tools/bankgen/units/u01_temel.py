"""Unit 1: Temel Kavramlar."""
import ast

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
                     params={"expr": f"{a} - {b}*{c} + {d}//{e}"}, steps=[f"Önce çarpma ve bölme yapılır: {b} · {c} = {b * c}, {d} : {e} = {d // e}.",
                            f"Sonra soldan sağa: {a} {M} {b * c} + {d // e} = {num(a - b * c + d // e)}."])
    a, b, c = -rng.randint(2, 9), -rng.randint(2, 9), rng.randint(2, 7)
    d = -c * rng.randint(2, 8)
    return Draft(f"{paren(a)} · {paren(b)} {M} {paren(d)} : {c} işleminin sonucu kaçtır?", a * b - d // c,
                 {"minus_minus_kept": a * b + d // c, "product_sign": -a * b - d // c, "both_signs": -a * b + d // c,
                  "added_instead": a + b - d // c}, params={"expr": f"({a})*({b}) - ({d})//{c}"}, steps=[f"Önce çarpma ve bölme: {paren(a)} · {paren(b)} = {a * b}, {paren(d)} : {c} = {num(d // c)}.",
                        f"Eksinin eksisi artıdır: {a * b} {M} ({num(d // c)}) = {a * b} + {-d // c} = {num(a * b - d // c)}."])


@family(1, 2)
def signed_powers(rng, v):
    a, b = rng.randint(2, 6), rng.randint(2, 9)
    if v == 0:
        return Draft(f"({M}{a})³ + ({M}{b})² işleminin sonucu kaçtır?", -a ** 3 + b * b,
                     {"cube_positive": a ** 3 + b * b, "square_negative": -a ** 3 - b * b, "times_exponent": -3 * a + 2 * b,
                      "both_wrong": a ** 3 - b * b}, params={"expr": f"(-{a})**3 + (-{b})**2"}, steps=["Negatif bir sayının tek kuvveti negatif, çift kuvveti pozitiftir.",
                                           f"({M}{a})³ = {num(-a ** 3)} ve ({M}{b})² = {b * b} olur.",
                                           f"{num(-a ** 3)} + {b * b} = {num(-a ** 3 + b * b)}."])
    return Draft(f"{M}{a}² {M} ({M}{b})² işleminin sonucu kaçtır?", -a * a - b * b,
                 {"minus_squared": a * a - b * b, "inner_sign": -a * a + b * b, "both_positive": a * a + b * b,
                  "times_exponent": -2 * a - 2 * b}, params={"expr": f"-{a}**2 - (-{b})**2"}, steps=[f"{M}{a}² ifadesinde kuvvet yalnız {a} sayısına aittir: {M}{a}² = {M}{a * a}.",
                  f"({M}{b})² = {b * b} olduğundan {M}({M}{b})² = {M}{b * b} olur.",
                  f"{M}{a * a} {M} {b * b} = {num(-a * a - b * b)}."])


@family(1, 2)
def number_line(rng, v):
    a, b = rng.randint(2, 15), rng.randint(2, 15)
    if v == 0:
        return Draft(f"Sayı doğrusunda {M}{a} ile {b} sayıları arasındaki uzaklık kaç birimdir?", a + b,
                     {"difference": abs(b - a), "counted_integers": a + b - 1, "counted_both_ends": a + b + 1,
                      "doubled_larger": 2 * max(a, b)}, positive=True, params={"lo": -a, "hi": b}, steps=[f"İki sayı sıfırın iki yanında olduğundan uzaklık, sıfıra olan uzaklıkların toplamıdır.",
                                                            f"{b} {M} ({M}{a}) = {b} + {a} = {a + b}."])
    return Draft(f"{M}{a} ile {b} arasında kaç tam sayı vardır?", a + b - 1,
                 {"distance": a + b, "ends_included": a + b + 1, "zero_forgotten": a + b - 2, "difference": abs(b - a)},
                 positive=True, params={"lo": -a, "hi": b}, steps=[f"Aradaki tam sayılar {ek(1 - a, 'den')} {ek(b - 1, 'e')} kadardır (uçlar hariç).",
                                                   f"Sayıları: {b} {M} ({M}{a}) {M} 1 = {a + b} {M} 1 = {a + b - 1}."])


@family(2, 2)
def nested_parentheses(rng, v):
    if v == 0:
        a, b, c, d = rng.randint(3, 20), rng.randint(3, 20), rng.randint(3, 20), rng.randint(3, 20)
        right = a - (b - (c - d))
        return Draft(f"{a} {M} ({b} {M} ({c} {M} {d})) işleminin sonucu kaçtır?", right,
                     {"inner_sign_kept": a - (b - c - d), "outer_only": a - b - (c - d), "no_parentheses": a - b - c - d,
                      "all_added": a - b + c + d, "sign_of_result": -right, "first_minus_dropped": a + b - c + d}, params={"expr": f"{a} - ({b} - ({c} - {d}))"}, steps=[f"En içteki parantez: {c} {M} {d} = {num(c - d)}.",
                                                  f"Sonra: {b} {M} {paren(c - d)} = {num(b - (c - d))}.",
                                                  f"Son olarak: {a} {M} {paren(b - (c - d))} = {num(right)}."])
    a, b, c, d, e, f = (rng.randint(2, 9) for _ in range(6))
    if b == c or d == e:
        b += 10
    right = a * (b - c) - (d - e) * f
    return Draft(f"{a} · ({b} {M} {c}) {M} ({d} {M} {e}) · {f} işleminin sonucu kaçtır?", right,
                 {"first_factor_only": a * b - c - (d - e) * f, "second_sign": a * (b - c) - (d + e) * f,
                  "left_to_right": (a * (b - c) - (d - e)) * f, "sign_of_result": -right},
                 params={"expr": f"{a}*({b} - {c}) - ({d} - {e})*{f}"}, steps=[f"Parantezler: {b} {M} {c} = {num(b - c)} ve {d} {M} {e} = {num(d - e)}.",
                        f"Çarpmalar: {a} · {paren(b - c)} = {num(a * (b - c))} ve {paren(d - e)} · {f} = {num((d - e) * f)}.",
                        f"{num(a * (b - c))} {M} {paren((d - e) * f)} = {num(right)}."])


SIGN_EXPRESSIONS = ["a*b", "a - b", "b - a", "a**2*b", "a*b**2", "-a*b", "a + a*b", "b**2 - a", "a**3", "-a",
                    "a*b - b", "b - a**3", "a**2 + b", "-b", "(a - b)*b", "a - b**2"]
# Why each expression keeps one sign when a is negative and b positive.
SIGN_REASONS = {
    "a*b": "negatif ile pozitifin çarpımı negatiftir", "a - b": "negatiften pozitif çıkarılınca sonuç daha da küçülür, negatiftir",
    "b - a": "b − a = b + (−a), iki pozitifin toplamıdır", "a**2*b": "a² pozitiftir, pozitif ile pozitifin çarpımı pozitiftir",
    "a*b**2": "b² pozitiftir, a negatif olduğundan çarpım negatiftir", "-a*b": "a · b negatif olduğundan −a · b pozitiftir",
    "a + a*b": "a + a · b = a · (1 + b); 1 + b pozitif, a negatif, çarpım negatiftir",
    "b**2 - a": "b² pozitif, −a pozitif; toplamları pozitiftir", "a**3": "negatif sayının tek kuvveti negatiftir",
    "-a": "negatif sayının ters işaretlisi pozitiftir", "a*b - b": "a · b − b = b · (a − 1); a − 1 negatif, b pozitif, çarpım negatiftir",
    "b - a**3": "a³ negatif olduğundan b − a³ iki pozitifin toplamıdır", "a**2 + b": "a² ve b pozitif, toplamları pozitiftir",
    "-b": "pozitif sayının ters işaretlisi negatiftir", "(a - b)*b": "a − b negatif, b pozitif; çarpım negatiftir",
    "a - b**2": "negatif a'dan pozitif b² çıkarılınca sonuç negatiftir",
}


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
                 params={"want": v, "options": {show(e): e for e in [right] + wrong}}, steps=[f"a negatif, b pozitiftir; seçeneklerin işaretine bakılır (örneğin a = {M}2, b = 3 için {show(right)} = {num(eval(right, {}, {'a': -2, 'b': 3}))}).",
                                        f"{show(right)}: {SIGN_REASONS[right]}.",
                                        f"Diğer seçenekler {'pozitif' if v == 0 else 'negatif'} çıkar; kesinlikle {want} olan: {show(right)}."])


@family(3, 2)
def thermometer(rng, v):
    start, up, down = -rng.randint(2, 12), rng.randint(8, 20), rng.randint(3, 15)
    if v == 0:
        return Draft(f"Bir termometre sabah {num(start)} °C gösteriyor. Öğlene kadar sıcaklık {up} °C artıyor, akşam ise "
                     f"{down} °C düşüyor.[br]Buna göre termometre akşam kaç °C gösterir?", start + up - down,
                     {"both_added": start + up + down, "start_sign": -start + up - down, "swapped": start - up + down,
                      "everything_negative": -(start + up) - down}, params={"steps": [start, up, -down]}, steps=[f"Öğlen sıcaklık {num(start)} + {up} = {num(start + up)} °C olur.",
                             f"Akşam {down} °C düşer: {num(start + up)} {M} {down} = {num(start + up - down)}."])
    hours = rng.randint(3, 8)
    per = rng.randint(2, 5)
    end = start - per * hours
    return Draft(f"Kış günü sabah {num(start)} °C olan hava sıcaklığı gece her saat {per} °C düşüyor.[br]{hours} saat "
                 f"sonra hava sıcaklığı kaç °C olur?", end,
                 {"rise_instead": start + per * hours, "one_hour": start - per, "start_sign": -start - per * hours,
                  "hours_added": start - per - hours}, params={"steps": [start] + [-per] * hours}, steps=[f"{hours} saatte toplam düşüş {hours} · {per} = {hours * per} °C'dir.",
                                    f"{num(start)} {M} {hours * per} = {num(end)}."])


@family(3, 2)
def elevator(rng, v):
    start, up, down = -rng.randint(1, 3), rng.randint(4, 12), rng.randint(3, 14)
    end = start + up - down
    if v == 0:
        return Draft(f"Bir alışveriş merkezinde asansör {M}{-start}. kattan binen Ece önce {up} kat "
                     f"yukarı çıkıyor, sonra {down} kat aşağı iniyor.[br]Ece kaçıncı katta asansörden iner? (Giriş katı "
                     f"0. kattır.)", end,
                     {"start_sign": -start + up - down, "down_added": start + up + down, "swapped": start - up + down,
                      "zero_not_floor": end + 1}, params={"steps": [start, up, -down]}, steps=[f"Yukarı çıkmak toplama, aşağı inmek çıkarmadır.",
                                        f"Ece önce {num(start)} + {up} = {num(start + up)}. kata çıkar.",
                                        f"Sonra {down} kat iner: {num(start + up)} {M} {down} = {num(end)}."])
    return Draft(f"Bir asansör {M}{-start}. kattan {up} kat yukarı çıkıp oradan {down} kat aşağı "
                 f"iniyor.[br]Asansör toplam kaç kat yol almıştır?", up + down,
                 {"net_move": abs(up - down), "end_floor": abs(end), "up_only": up, "start_added": up + down - start},
                 positive=True, params={"moves": [up, -down]}, steps=["Alınan yol, yön fark etmeksizin gidilen katların toplamıdır.",
                                                 f"{up} + {down} = {up + down}."])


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
                     params={"steps": [-debt, pay] + [-spend] * times}, steps=[f"Borç eksi bakiyedir: {M}{num(debt)} + {num(pay)} = {num(pay - debt)} TL.",
                                                       f"Alışverişler {times} · {spend} = {num(times * spend)} TL tutar.",
                                                       f"{num(pay - debt)} {M} {num(times * spend)} = {num(end)}."])
    goal = rng.randint(1, 6) * 100
    need = goal - end
    return Draft(f"{name[1]} hesabında {debt} TL borç vardır. Hesaba {pay} TL yatırıp her biri {spend} TL olan {times} "
                 f"ödeme yapıyor.[br]Bakiyenin {goal} TL olması için hesaba [b]en az[/b] kaç TL daha yatırması gerekir?", need,
                 {"debt_forgotten": goal - (pay - spend * times), "one_payment": goal - (-debt + pay - spend),
                  "sign_slip": goal + end, "goal_only": goal}, positive=True,
                 params={"steps": [-debt, pay] + [-spend] * times, "goal": goal}, steps=[f"Bakiye: {M}{num(debt)} + {num(pay)} {M} {times} · {spend} = {num(end)} TL.",
                                                                f"{num(goal)} TL olması için {num(goal)} {M} ({num(end)}) = {num(need)}."]
                 if end < 0 else [f"Bakiye: {M}{num(debt)} + {num(pay)} {M} {times} · {spend} = {num(end)} TL.",
                                  f"{num(goal)} TL olması için {num(goal)} {M} {num(end)} = {num(need)}."])


# 1.2 Tek ve Çift Sayılar ---------------------------------------------------------

TWO_LETTER = ["a + b", "a*b", "a + 1", "2*a + b", "a**2 + b", "a*b + 1", "3*a + b", "a**2*b", "b**2 + 2", "a + b + 1",
              "5*a*b", "a**3 + b**2", "b + 3", "a*(b + 1)", "4*a + 3", "a**2 + 1", "(a + b)**2", "a - b", "a*b + a"]
ONE_LETTER = ["n**2 + n", "n**2 - n", "2*n + 4", "n*(n + 1)", "n**3 - n", "4*n + 2", "2*n + 1", "n**2 + n + 1",
              "4*n - 3", "2*n**2 + 3", "6*n + 5", "n**2 + 1", "n + 3", "n**2 + 2", "3*n", "n**3 + 1", "5*n", "n + 1",
              "3*n + 2", "n**2"]


def _parity_word(node, words):
    env = {name: 1 if word == "tek" else 2 for name, word in words.items()}
    return "tek" if eval(ast.unparse(node), {}, env) % 2 else "çift"


def _pieces(node, ops):
    if isinstance(node, ast.BinOp) and isinstance(node.op, ops):
        return _pieces(node.left, ops) + [node.op] + _pieces(node.right, ops)
    return [node]


def parity_reading(expr, words):
    """How the parity of expr is read off its terms when each letter is 'tek' or
    'çift' (words): "a² + b" -> "→ tek + çift = tek"."""
    top = ast.parse(expr, mode="eval").body
    final = _parity_word(top, words)
    pieces = _pieces(top, (ast.Add, ast.Sub))
    joiner = {ast.Add: " + ", ast.Sub: f" {MINUS} "}
    if len(pieces) == 1:
        pieces = _pieces(top, (ast.Mult,))
        joiner = {ast.Mult: " · "}
    if len(pieces) == 1:
        return f"→ {final}"
    text = "".join(joiner[type(p)] if isinstance(p, ast.operator) else _parity_word(p, words) for p in pieces)
    return f"→ {text} = {final}"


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
                 params={"want": parity, "odd": ["a"], "options": {show(e): e for e in [r] + ws}}, steps=["Tek · tek = tek, tek · çift = çift; tek + tek = çift, tek + çift = tek.",
                             f"a tek, b çift iken {show(r)} {parity_reading(r, {'a': 'tek', 'b': 'çift'})} olur.",
                             f"Diğer seçenekler {'çift' if parity else 'tek'} çıkar; daima {word} olan: {show(r)}."])


@family(1, 2)
def every_integer(rng, v):
    envs = [{"n": n} for n in range(-6, 7)]
    word, parity = ("tek", 1) if v == 0 else ("çift", 0)
    right = _always(ONE_LETTER, envs, parity)
    wrong = [e for e in ONE_LETTER if e not in right]
    r, ws = rng.choice(right), rng.sample(wrong, 4)
    return Draft(f"n bir tam sayı olmak üzere, aşağıdaki ifadelerden hangisi n sayısının her değeri için [b]{word}[/b] "
                 f"sayıdır?", show(r), {f"one_case_only_{w}": show(w) for w in ws}, fmt=str,
                 params={"want": parity, "options": {show(e): e for e in [r] + ws}},
                 steps=[f"n çift ise {show(r)} {parity_reading(r, {'n': 'çift'})}; n tek ise {show(r)} {parity_reading(r, {'n': 'tek'})}.",
                        f"Diğer seçenekler n'nin bir durumunda {'çift' if parity else 'tek'} çıkar; her değer için {word} olan: {show(r)}."])


FACTS = [("x · y tek sayı ve y + z çift sayıdır.", "x*y % 2 == 1 and (y + z) % 2 == 0"),
         ("x · y tek sayı ve y + z tek sayıdır.", "x*y % 2 == 1 and (y + z) % 2 == 1"),
         ("x çift sayı, x + y tek sayı ve y · z tek sayıdır.", "x % 2 == 0 and (x + y) % 2 == 1 and y*z % 2 == 1"),
         ("x + y çift sayı, y tek sayı ve y + z tek sayıdır.", "(x + y) % 2 == 0 and y % 2 == 1 and (y + z) % 2 == 1")]
DEDUCED = ["x + z", "x*z", "x + y + z", "y + 1", "x*y + z", "2*x + z", "x**2 + y", "z + x*y"]
DEDUCED_BY_TEXT = {show(e): e for e in DEDUCED}
# How each set of facts fixes the parities of x, y and z.
FACT_REASONS = {
    FACTS[0][0]: "x · y tek olduğundan x ve y tektir; y + z çift olduğundan z de tektir.",
    FACTS[1][0]: "x · y tek olduğundan x ve y tektir; y + z tek olduğundan z çifttir.",
    FACTS[2][0]: "x çift ve x + y tek olduğundan y tektir; y · z tek olduğundan z de tektir.",
    FACTS[3][0]: "y tek ve x + y çift olduğundan x tektir; y + z tek olduğundan z çifttir.",
}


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
                 params={"rule": rule, "true_wanted": v == 0},
                 steps=[FACT_REASONS[facts],
                        f"{right.rsplit(' ', 2)[0]} {parity_reading(DEDUCED_BY_TEXT[right.rsplit(' ', 2)[0]], {n: 'tek' if envs[0][n] % 2 else 'çift' for n in 'xyz'})}.",
                        f"Buna göre {'kesinlikle doğru' if v == 0 else 'kesinlikle yanlış'} olan: {right}"])


@family(1, 2)
def parity_in_range(rng, v):
    a, b = rng.randint(3, 40), rng.randint(60, 150)
    odds = [n for n in range(a, b + 1) if n % 2]
    evens = [n for n in range(a, b + 1) if n % 2 == 0]
    if v == 0:
        return Draft(f"{a} ile {b} arasındaki ({a} ve {b} dahil) tek sayıların sayısı kaçtır?", len(odds),
                     {"half_of_difference": (b - a) // 2, "all_integers": b - a + 1, "ends_dropped": len(odds) - 1,
                      "difference": b - a, "evens_counted": len(evens), "one_end_added": len(odds) + 1}, positive=True, params={"a": a, "b": b},
                     steps=[f"Aralıktaki ilk tek sayı {odds[0]}, son tek sayı {ek(odds[-1], 'dir')}.",
                            f"Terim sayısı = ({odds[-1]} {M} {odds[0]}) : 2 + 1 = {len(odds)}."])
    a, b = 2 * rng.randint(1, 10), 2 * rng.randint(15, 30)
    total = sum(n for n in range(a, b + 1, 2))
    count = (b - a) // 2 + 1
    return Draft(f"{a} ile {b} arasındaki ({a} ve {b} dahil) çift sayıların toplamı kaçtır?", total,
                 {"one_term_missing": total - b, "times_count_minus_one": (a + b) * (count - 1) // 2,
                  "all_integers": (a + b) * (b - a + 1) // 2, "no_halving": (a + b) * count}, positive=True,
                 params={"a": a, "b": b}, steps=[f"Terim sayısı = ({b} {M} {a}) : 2 + 1 = {count}.",
                                                 f"Toplam = (ilk + son) · terim sayısı : 2 = ({a} + {b}) · {count} : 2 = {num(total)}."])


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
                 params={"rule": rule, "want": 1 if v == 0 else 0, "options": {show(e): e for e in [right] + ws}},
                 steps=[f"4y çift, {n} tek olduğundan 3x tek olmalıdır; bu yüzden x tektir." if v == 0 else
                        f"2y çift, {n} çift olduğundan 5x çift olmalıdır; bu yüzden x çifttir.",
                        "y'nin tek mi çift mi olduğu bilinemez; y'ye bağlı olmayan ifade aranır.",
                        f"{show(right)} {parity_reading(right, {'x': 'tek' if v == 0 else 'çift', 'y': 'tek'})}; kesinlikle {'tek' if v == 0 else 'çift'} olan: {show(right)}."])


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
                 params={"q": q, "plus": plus, "minus": minus, "possible": v == 0},
                 steps=[f"d doğru cevap varsa puan {plus}d {M} ({q} {M} d) = {plus + 1}d {M} {q} olur.",
                        f"Puana {q} eklenince {ek(plus + 1, 'e')} tam bölünen bir sayı çıkmalıdır.",
                        f"{right} + {q} = {right + q} = {plus + 1} · {(right + q) // (plus + 1)}; olabilecek puan: {right}." if v == 0 else
                        f"{right} + {q} = {right + q}, {ek(plus + 1, 'e')} tam bölünmez; olamayacak puan: {right}."])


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
                     params={"students": students + g, "group": 2},
                     steps=[f"Sınıfta 2 · {pairs} + 1 = {students} öğrenci vardır; {g} kişi gelince {students + g} olur.",
                            f"{students + g} : 2 = {(students + g) // 2}, kalan {(students + g) % 2}; tam dolan sıra sayısı {(students + g) // 2}."])
    box = rng.choice([2, 4])
    total = rng.randint(30, 90) * 2 + 1
    return Draft(f"Bir manav {total} yumurtayı {'ikişerli' if box == 2 else 'dörderli'} paketlere koyuyor; tam dolmayan "
                 f"paket satılmıyor.[br]Satılabilecek paket sayısı ile açıkta kalan yumurta sayısının toplamı kaçtır?",
                 total // box + total % box,
                 {"packets_only": total // box, "rounded_up": total // box + 1 + total % box, "left_only": total % box,
                  "packets_times": total // box * box}, positive=True, params={"total": total, "group": box},
                 steps=[f"{total} : {box} = {total // box}, kalan {total % box}: {total // box} paket satılır, {total % box} yumurta açıkta kalır.",
                        f"{total // box} + {total % box} = {total // box + total % box}."])


# 1.3 Ardışık Sayılar -------------------------------------------------------------

@family(1, 2)
def consecutive_sum(rng, v):
    k, first = rng.choice([3, 4, 5, 6, 7]), rng.randint(5, 60)
    total = k * first + k * (k - 1) // 2
    if v == 0:
        return Draft(f"Ardışık {k} tam sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en büyüğü kaçtır?",
                     first + k - 1, {"smallest": first, "one_past": first + k, "one_short": first + k - 2,
                                     "mean": total // k}, params={"k": k, "step": 1, "total": total, "ask": "max"},
                     steps=[f"En küçük sayı x olsun: x + (x + 1) + ... + (x + {k - 1}) = {k}x + {k * (k - 1) // 2} = {total}.",
                            f"{k}x = {total - k * (k - 1) // 2}, x = {first}; en büyük sayı {first} + {k - 1} = {first + k - 1}."])
    return Draft(f"Ardışık {k} tam sayının toplamı {ek(total, 'dir')}.[br]Bu sayıların en küçüğü kaçtır?",
                 first, {"largest": first + k - 1, "one_before": first - 1, "one_after": first + 1,
                         "mean": total // k}, params={"k": k, "step": 1, "total": total, "ask": "min"},
                 steps=[f"En küçük sayı x olsun: x + (x + 1) + ... + (x + {k - 1}) = {k}x + {k * (k - 1) // 2} = {total}.",
                        f"{k}x = {total - k * (k - 1) // 2}, buradan en küçük sayı x = {first}."])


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
                 params={"k": k, "step": step, "total": total, "ask": "min", "parity": 1 if odd else 0},
                 steps=[f"En küçüğü x olsun: x + (x + 2) + ... + (x + {2 * (k - 1)}) = {k}x + {k * (k - 1)} = {total}.",
                        f"{k}x = {total - k * (k - 1)}, buradan x = {first}."])


@family(1, 2)
def gauss_sum(rng, v):
    n = rng.randint(12, 60)
    if v == 0:
        return Draft(f"1'den {ek(n, 'e')} kadar olan doğal sayıların toplamı kaçtır?", n * (n + 1) // 2,
                     {"n_minus_one": n * (n - 1) // 2, "square": n * n, "no_halving": n * (n + 1),
                      "one_more_term": (n + 1) * (n + 2) // 2}, params={"a": 1, "b": n, "step": 1},
                     steps=["1 + 2 + ... + n = n · (n + 1) : 2 formülü kullanılır.",
                            f"{n} · {n + 1} : 2 = {num(n * (n + 1) // 2)}."])
    a = rng.randint(10, 40)
    b = a + rng.randint(15, 40)
    total = (a + b) * (b - a + 1) // 2
    return Draft(f"{a} + {a + 1} + {a + 2} + ... + {b} toplamı kaçtır?", total,
                 {"count_short": (a + b) * (b - a) // 2, "from_one": b * (b + 1) // 2, "no_halving": (a + b) * (b - a + 1),
                  "subtract_wrong": b * (b + 1) // 2 - a * (a + 1) // 2}, params={"a": a, "b": b, "step": 1},
                 steps=[f"Terim sayısı: {b} {M} {a} + 1 = {b - a + 1}.",
                        f"Toplam = (ilk + son) · terim sayısı : 2 = ({a} + {b}) · {b - a + 1} : 2 = {num(total)}."])


@family(2, 2)
def sequence_terms(rng, v):
    d, a, count = rng.choice([2, 3, 4, 5]), rng.randint(1, 9), rng.randint(8, 25)
    b = a + d * (count - 1)
    if v == 0:
        return Draft(f"{a}, {a + d}, {a + 2 * d}, ..., {b}[br]Yukarıdaki sayı dizisi {distributive(d)} artarak "
                     f"ilerlemektedir.[br]Bu dizide kaç terim vardır?", count,
                     {"fence_post": count - 1, "plus_two": count + 1, "divided_last": b // d, "difference": b - a},
                     positive=True, params={"a": a, "d": d, "b": b, "ask": "count"},
                     steps=["Terim sayısı = (son terim − ilk terim) : artış + 1.",
                            f"({b} {M} {a}) : {d} + 1 = {(b - a) // d} + 1 = {count}."])
    return Draft(f"{a}, {a + d}, {a + 2 * d}, ... biçiminde {distributive(d)} artan dizinin {count}. terimi kaçtır?", b,
                 {"one_step_more": a + d * count, "times_count": d * count, "no_first": d * (count - 1),
                  "one_step_less": a + d * (count - 2)}, positive=True, params={"a": a, "d": d, "n": count, "ask": "term"},
                 steps=["n. terim = ilk terim + (n − 1) · artış.",
                        f"{count}. terim = {a} + {count - 1} · {d} = {b}."])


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
                     positive=True, params={"k": k, "start": a},
                     steps=[f"{k} sayının her biri {k} artınca toplam {k} · {k} artar.", f"B {M} A = {k} · {k} = {k * k}."])
    even_sum = k * (k + 1)
    odd_sum = k * k
    return Draft(f"İlk {k} pozitif çift sayının toplamı ile ilk {k} pozitif tek sayının toplamı arasındaki fark kaçtır?",
                 k, {"square": k * k, "twice": 2 * k, "even_sum": even_sum, "one_less": k - 1}, positive=True,
                 params={"k": k}, steps=[f"İlk {k} çift sayının toplamı {k} · {k + 1} = {even_sum}, ilk {k} tek sayınınki {k}² = {ek(odd_sum, 'dir')}.",
                                         f"Fark: {even_sum} {M} {odd_sum} = {k}."])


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
                     positive=True, params={"start": start, "step": step, "days": days, "ask": "total"},
                     steps=[f"Son gün {start} + {days - 1} · {step} = {start + step * (days - 1)} TL atar.",
                            f"Toplam = (ilk gün + son gün) · gün sayısı : 2 = ({start} + {start + step * (days - 1)}) · {days} : 2 = {num(total)}."])
    return Draft(f"{name[0]} kitap okumaya başladığı gün {start} sayfa okuyor ve her gün bir önceki günden {step} sayfa fazla "
                 f"okuyor.[br]{days}. gün kaç sayfa okur?", start + step * (days - 1),
                 {"one_more_step": start + step * days, "total_read": total, "no_start": step * days,
                  "one_less_step": start + step * (days - 2)}, positive=True,
                 params={"start": start, "step": step, "days": days, "ask": "last"},
                 steps=[f"Her gün {step} sayfa artar; {days}. güne kadar {days - 1} kez artış olur.",
                        f"{start} + {days - 1} · {step} = {start + step * (days - 1)}."])


@family(3, 2)
def seat_numbers(rng, v):
    first, k = rng.randint(10, 40), rng.choice([4, 5, 6, 7])
    total = k * first + k * (k - 1) // 2
    if v == 0:
        return Draft(f"Sinemada yan yana oturan {k} arkadaşın koltuk numaraları ardışık sayılardır ve bu numaraların toplamı "
                     f"{ek(total, 'dir')}.[br]En sağdaki arkadaşın koltuk numarası, numaraların en büyüğü olduğuna göre kaçtır?",
                     first + k - 1, {"leftmost": first, "mean": total // k, "one_past": first + k, "one_short": first + k - 2},
                     positive=True, params={"k": k, "step": 1, "total": total, "ask": "max"},
                     steps=[f"En küçük numara x olsun: x + (x + 1) + ... + (x + {k - 1}) = {k}x + {k * (k - 1) // 2} = {total}.",
                            f"{k}x = {total - k * (k - 1) // 2}, x = {first}; en büyük numara {first} + {k - 1} = {first + k - 1}."])
    pages = rng.randint(20, 200)
    left = 2 * pages + 1
    return Draft(f"Bir kitabın karşılıklı iki sayfasının numaraları ardışıktır ve toplamları {ek(left, 'dir')}.[br]Bu iki "
                 f"sayfanın numaralarının çarpımı kaçtır?", pages * (pages + 1),
                 {"square_of_half": pages * pages, "sum_only": left, "larger_squared": (pages + 1) ** 2,
                  "plus_two": pages * (pages + 2)}, positive=True, params={"total": left},
                 steps=[f"Sayfalar x ve x + 1 olsun: 2x + 1 = {left}, x = {pages}.",
                        f"Çarpım: {pages} · {pages + 1} = {num(pages * (pages + 1))}."])


# 1.4 Basamak Kavramı -------------------------------------------------------------

@family(1, 2)
def two_digit_swap(rng, v):
    if v == 0:
        s = rng.randint(5, 17)
        return Draft(f"AB ve BA iki basamaklı sayılardır.[br]AB + BA = {11 * s}[br]olduğuna göre, A + B toplamı kaçtır?", s,
                     {"divided_by_ten": 11 * s // 10, "halved": 11 * s // 2, "times_two": 2 * s, "divided_by_nine": 11 * s // 9},
                     positive=True, params={"sum": 11 * s, "ask": "sum"},
                     steps=["AB + BA = (10A + B) + (10B + A) = 11A + 11B = 11 · (A + B).",
                            f"11 · (A + B) = {11 * s} ise A + B = {s}."])
    while True:
        a, b = rng.randint(2, 9), rng.randint(1, 8)
        if a > b:
            break
    return Draft(f"AB ve BA iki basamaklı sayılardır.[br]AB {M} BA = {9 * (a - b)} ve A + B = {a + b}[br]olduğuna göre, "
                 f"AB sayısı kaçtır?", 10 * a + b,
                 {"reversed": 10 * b + a, "plus_nine": 10 * a + b + 9, "digit_product": a * b + 10,
                  "difference_taken": 9 * (a - b)}, params={"diff": 9 * (a - b), "sum": a + b, "ask": "ab"},
                 steps=[f"AB {M} BA = (10A + B) {M} (10B + A) = 9 · (A {M} B) = {9 * (a - b)} ise A {M} B = {a - b}.",
                        f"A + B = {a + b} ile taraf tarafa toplanırsa 2A = {2 * a}, A = {a} ve B = {b}.",
                        f"AB = {10 * a + b}."])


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
                      "sum_instead": big + small}, params={"big_parity": pok, "small_parity": ook},
                     steps=[f"En büyük sayıda soldan büyük rakamlar, en küçükte küçük rakamlar seçilir (yüzler basamağı 0 olamaz, birler basamağı sayının tek ya da çift olmasını belirler).",
                            f"Rakamları farklı en büyük {pw} sayı {big}, en küçük {ow} sayı {ek(small, 'dir')}.",
                            f"Fark: {big} {M} {small} = {big - small}."])
    s = rng.randint(10, 24)
    big, small = _extreme(lambda n: sum(map(int, str(n))) == s)
    bd, sd = _extreme(lambda n: sum(map(int, str(n))) == s and distinct(n))
    return Draft(f"Rakamları toplamı {s} olan üç basamaklı en büyük sayı ile en küçük sayının toplamı kaçtır?",
                 big + small, {"difference": big - small, "distinct_digits": bd + sd, "big_only_distinct": bd + small,
                               "doubled_big": 2 * big}, params={"digit_sum": s},
                 steps=["En büyük sayıda rakamlar soldan büyük, en küçükte soldan küçük seçilir (yüzler basamağı en az 1).",
                        f"Rakamları toplamı {s} olan en büyük sayı {big}, en küçük sayı {ek(small, 'dir')}.",
                        f"Toplam: {big} + {small} = {num(big + small)}."])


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
                      "place_only": 10 ** (4 - i)}, params={"n": n, "place": 4 - i},
                     steps=[f"{names[i].capitalize()} basamağındaki rakam {ek(d, 'dir')}.",
                            f"Basamak değeri = {d} · {num(10 ** (4 - i))} = {num(d * 10 ** (4 - i))}."])
    a = rng.randint(1, 9)
    b = rng.randint(0, 9)
    c = rng.randint(1, 9)
    return Draft(f"ABC üç basamaklı bir sayıdır.[br]A = {a}, B = {b} ve C = {c} olduğuna göre, ABC + CBA toplamı kaçtır?",
                 101 * (a + c) + 20 * b, {"digits_added": a + b + c, "one_number": 100 * a + 10 * b + c,
                                          "middle_once": 101 * (a + c) + 10 * b, "difference": abs(99 * (a - c))},
                 params={"a": a, "b": b, "c": c},
                 steps=[f"ABC = {100 * a + 10 * b + c} ve CBA = {100 * c + 10 * b + a} olur.",
                        f"Toplam: {100 * a + 10 * b + c} + {100 * c + 10 * b + a} = {num(101 * (a + c) + 20 * b)}."])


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
                      "place_ignored": up * 100}, positive=True, params={"n": n, "up": up, "down": down},
                     steps=[f"Yüzler basamağı {up} artınca sayı {up} · 100 = {100 * up} artar.",
                            f"Birler basamağı {down} azalınca sayı {down} azalır.",
                            f"Toplam artış: {100 * up} {M} {down} = {change}."])
    k, ab = rng.randint(1, 9), rng.randint(12, 98)
    n = 9 * ab + k
    return Draft(f"İki basamaklı AB sayısının sağına {k} yazılarak üç basamaklı bir sayı elde ediliyor. Yeni sayı AB "
                 f"sayısından {n} fazladır.[br]Buna göre AB kaçtır?", ab,
                 {"divided_by_ten": (n - k) // 10, "digit_not_subtracted": n // 9, "digit_added": (n + k) // 9,
                  "divided_by_eleven": n // 11}, positive=True, params={"k": k, "diff": n},
                 steps=[f"Sağına {k} yazılınca yeni sayı 10 · AB + {k} olur.",
                        f"Fark: 10 · AB + {k} {M} AB = 9 · AB + {k} = {n}.",
                        f"9 · AB = {n - k}, AB = {ab}."])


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
                     params={"read": 10 * b + a, "added": m},
                     steps=[f"Kerem {10 * b + a} sayısını kullanmış; doğru sayı rakamların yeri değişmeden {n} olmalıydı.",
                            f"Doğru sonuç: {n} + {m} = {correct}."])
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
                 params={"price": price, "count": count},
                 steps=[f"Doğru fiyat {price} TL, etikette {10 * p0 + p1} TL; bir defterde fark {abs(price - 10 * p0 - p1)} TL'dir.",
                        f"{count} defterde fark: {count} · {abs(price - 10 * p0 - p1)} = {abs(9 * (p1 - p0)) * count}."])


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
                      "sum_one_less": sum(1 for n in range(10, 100) if sum(divmod(n, 10)) == s - 1)}, positive=True, params={"s": s},
                     steps=[f"Numara AB olsun: A + B = {s}; A en az 1, B en çok 9 olabilir.",
                            f"A en az {max(1, s - 9)}, en çok {min(9, s)} olabilir: {min(9, s)} {M} {max(1, s - 9)} + 1 = {count}."])
    lo, hi = rng.randint(100, 300), rng.randint(500, 999)
    d = rng.randint(1, 9)
    count = sum(str(n).count(str(d)) for n in range(lo, hi + 1))
    return Draft(f"Bir sinema salonunda koltuklar {lo} ile {hi} arasında ({lo} ve {hi} dahil) numaralanmıştır.[br]Bütün "
                 f"numaralar yazılırken {d} rakamı kaç kez kullanılır?", count,
                 {"numbers_with_digit": sum(1 for n in range(lo, hi + 1) if str(d) in str(n)),
                  "units_only": sum(1 for n in range(lo, hi + 1) if n % 10 == d),
                  "tens_and_units": sum(1 for n in range(lo, hi + 1) if n % 10 == d) + sum(1 for n in range(lo, hi + 1) if n // 10 % 10 == d),
                  "one_more": count + 1}, positive=True, params={"lo": lo, "hi": hi, "d": d},
                 steps=[f"{d} rakamı her basamakta ayrı sayılır.",
                        f"Birler basamağında {sum(1 for n in range(lo, hi + 1) if n % 10 == d)}, onlar basamağında "
                        f"{sum(1 for n in range(lo, hi + 1) if n // 10 % 10 == d)}, yüzler basamağında "
                        f"{sum(1 for n in range(lo, hi + 1) if n // 100 == d)} kez yazılır.",
                        f"Toplam: {sum(1 for n in range(lo, hi + 1) if n % 10 == d)} + {sum(1 for n in range(lo, hi + 1) if n // 10 % 10 == d)} + "
                        f"{sum(1 for n in range(lo, hi + 1) if n // 100 == d)} = {count}."])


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
                      "one_factor_more": right * m}, params={"n": n, "m": m, "op": "div"},
                     steps=[f"{n}! = {' · '.join(str(k) for k in range(n, m, -1))} · {m}! olduğundan {m}! sadeleşir.",
                            f"{' · '.join(str(k) for k in range(n, m, -1))} = {num(right)}."])
    a = rng.randint(3, 7)
    return Draft(f"{a + 1}! {M} {a}! işleminin sonucu kaçtır?", FACT[a + 1] - FACT[a],
                 {"difference_factorial": 1, "one_factorial": FACT[a], "times_a_plus_one": (a + 1) * FACT[a] + FACT[a],
                  "ratio": a + 1}, params={"n": a + 1, "m": a, "op": "sub"},
                 steps=[f"{a + 1}! = {a + 1} · {a}! olduğundan {a}! ortak çarpan olur.",
                        f"{a + 1} · {a}! {M} {a}! = {a}! · ({a + 1} {M} 1) = {FACT[a]} · {a} = {num(FACT[a + 1] - FACT[a])}."])


@family(1, 2)
def factorial_identity(rng, v):
    n = rng.randint(3, 9)
    if v == 0:
        return Draft(f"{n}! + {n + 1}! toplamı aşağıdakilerden hangisine eşittir?", f"{n + 2} · {n}!",
                     {"one_added": f"{n + 1} · {n}!", "factorials_added": f"{2 * n + 1}!", "next_factorial": f"{n + 2}!",
                      "doubled": f"2 · {n + 1}!"}, fmt=str, params={"n": n, "op": "add"},
                     steps=[f"{n + 1}! = {n + 1} · {n}! yazılır.",
                            f"{n}! + {n + 1} · {n}! = {n}! · (1 + {n + 1}) = {n + 2} · {n}!."])
    return Draft(f"{n + 2}! {M} {n + 1}! farkı aşağıdakilerden hangisine eşittir?", f"{n + 1} · {n + 1}!",
                 {"factorial_of_difference": "1!", "no_factor": f"{n + 1}!", "wrong_factor": f"{n + 2} · {n + 1}!",
                  "one_less": f"{n} · {n + 1}!"}, fmt=str, params={"n": n, "op": "sub"},
                 steps=[f"{n + 2}! = {n + 2} · {n + 1}! yazılır.",
                        f"{n + 2} · {n + 1}! {M} {n + 1}! = {n + 1}! · ({n + 2} {M} 1) = {n + 1} · {n + 1}!."])


def _fives_steps(n):
    """The count of 5's in n!: the quotients by 5, 25, ... and their sum."""
    quotients = [n // 5 ** k for k in range(1, 4) if n // 5 ** k]
    divisions = f"{n} : 5 = {quotients[0]}" + "".join(f", {q} : 5 = {nxt}" for q, nxt in zip(quotients, quotients[1:]))
    if len(quotients) == 1:
        return [f"{divisions}; 25'ten küçük olduğundan başka 5 çarpanı yoktur: {quotients[0]}."]
    return [f"Art arda 5'e bölünür: {divisions} (tam kısımlar).", f"Toplam: {' + '.join(map(str, quotients))} = {sum(quotients)}."]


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
                      "one_short": zeros - 1}, positive=True, params={"n": n, "ask": "zeros"},
                     steps=["Sondaki her sıfır bir 2 · 5 çarpımından gelir; 2 çarpanları daha çok olduğundan 5 çarpanları sayılır.",
                            *_fives_steps(n)])
    return Draft(f"{n}! sayısı 5'in en fazla kaçıncı kuvvetine tam bölünür?", zeros,
                 {"fives_once": n // 5, "divided_by_twentyfive": n // 25, "tens_only": n // 10, "one_more": zeros + 1},
                 positive=True, params={"n": n, "ask": "zeros"},
                 steps=[f"{n}! içindeki 5 çarpanları, 5'e, 25'e ... bölünen sayılardan gelir.", *_fives_steps(n)])


@family(2, 2)
def factorial_equation(rng, v):
    n, k = rng.randint(4, 9), rng.randint(1, 3)
    if v == 0:
        return Draft(f"(x + {k})! = {num(FACT[n])} olduğuna göre, x kaçtır?", n - k,
                     {"k_ignored": n, "k_added": n + k, "one_more": n - k + 1, "one_less": n - k - 1}, positive=True,
                     params={"value": FACT[n], "shift": k},
                     steps=[f"{num(FACT[n])} = {' · '.join(str(j) for j in range(1, n + 1))} = {n}! olduğundan x + {k} = {n}.",
                            f"x = {n} {M} {k} = {n - k}."])
    return Draft(f"(x + 1)! : x! = {n + 1} olduğuna göre, x kaçtır?", n,
                 {"ratio_taken": n + 1, "one_less": n - 1, "added_instead": n + 2, "doubled": 2 * n},
                 positive=True, params={"ratio": n + 1},
                 steps=["(x + 1)! = (x + 1) · x! olduğundan (x + 1)! : x! = x + 1 olur.", f"x + 1 = {n + 1}, x = {n}."])


PRIMES = [2, 3, 5, 7, 11, 13, 17, 19, 23]


@family(2, 2)
def factorial_divisors(rng, v):
    n = rng.randint(6, 12)
    primes = [p for p in PRIMES if p <= n]
    if v == 0:
        nxt = min(p for p in PRIMES if p > n)
        return Draft(f"{n}! sayısı aşağıdakilerden hangisine [b]tam bölünemez[/b]?", 2 * nxt,
                     {"largest_factor": n, "product_of_two": (n - 1) * (n - 2), "prime_below": primes[-1],
                      "power_of_two": 2 ** (n // 2)}, params={"n": n, "ask": "not_divisor"},
                     steps=[f"{n}! = 1 · 2 · ... · {n} çarpımında {ek(n, 'den')} büyük asal çarpan yoktur.",
                            f"{2 * nxt} = 2 · {nxt} ve {nxt} asalı bu çarpımda yer almaz; tam bölünemeyen sayı {2 * nxt}."])
    return Draft(f"{n}! sayısının kaç farklı asal böleni vardır?", len(primes),
                 {"one_counted": len(primes) + 1, "odd_numbers": (n + 1) // 2, "primes_below_n": len([p for p in primes if p < n]),
                  "half_of_n": n // 2 + 1, "numbers_two_to_n": n - 1, "largest_prime": primes[-1]}, positive=True,
                 params={"n": n, "ask": "prime_count"},
                 steps=[f"{n}! = 1 · 2 · ... · {n} çarpımının asal bölenleri, {ek(n, 'e')} kadar olan asal sayılardır.",
                        f"Bunlar {', '.join(map(str, primes))}; sayıları {len(primes)}."])


@family(3, 2)
def lining_up(rng, v):
    n = rng.randint(4, 7)
    if v == 0:
        return Draft(f"{n} kişilik bir aile fotoğraf çektirmek için yan yana sıralanacaktır.[br]Kaç farklı sıralama "
                     f"yapılabilir?", FACT[n], {"sum_instead": n * (n + 1) // 2, "one_less": FACT[n - 1],
                                                "squared": n * n, "doubled": 2 * FACT[n - 1]},
                     params={"n": n, "ask": "line"},
                     steps=[f"{n} kişi yan yana {n}! farklı biçimde sıralanır.",
                            f"{n}! = {' · '.join(str(j) for j in range(n, 0, -1))} = {num(FACT[n])}."])
    return Draft(f"{n} arkadaş bir sırada yan yana oturacaktır. Ayşe ile Ali yan yana oturmak istemektedir.[br]Kaç farklı "
                 f"oturma düzeni vardır?", 2 * FACT[n - 1],
                 {"pair_order_forgotten": FACT[n - 1], "no_condition": FACT[n], "apart": FACT[n] - 2 * FACT[n - 1],
                  "pair_fixed": FACT[n - 2]}, params={"n": n, "ask": "together"},
                 steps=[f"Ayşe ile Ali tek kişi gibi düşünülür: {n - 1} birim {n - 1}! = {FACT[n - 1]} biçimde sıralanır.",
                        "İkisi kendi aralarında 2! = 2 biçimde yer değiştirir.",
                        f"2 · {FACT[n - 1]} = {num(2 * FACT[n - 1])}."])


@family(3, 2)
def factorial_budget(rng, v):
    n = rng.randint(3, 5)
    price = rng.choice([5, 10, 20])
    if v == 0:
        return Draft(f"Bir kafede {n} farklı pasta vitrinde yan yana dizilecektir. Her farklı diziliş için fotoğrafçıya "
                     f"{price} TL ödenmektedir.[br]Bütün dizilişlerin fotoğrafı çekilirse kaç TL ödenir?", FACT[n] * price,
                     {"one_less_item": FACT[n - 1] * price, "no_factorial": n * price, "sum": (n * (n + 1) // 2) * price,
                      "one_more": FACT[n + 1] * price}, params={"n": n, "price": price},
                     steps=[f"{n} farklı pasta {n}! = {FACT[n]} farklı biçimde dizilir.",
                            f"Ödenen: {FACT[n]} · {price} = {num(FACT[n] * price)}."])
    return Draft(f"Bir şifre {n} farklı rakamın her biri bir kez kullanılarak yazılıyor. Bir deneme 1 saniye sürüyor.[br]"
                 f"Bütün şifreleri denemek en çok kaç saniye sürer?", FACT[n],
                 {"repetition_allowed": n ** n, "sum": n * (n + 1) // 2, "one_less": FACT[n - 1], "times_ten": 10 * n,
                  "one_more_item": FACT[n + 1]},
                 params={"n": n, "price": 1},
                 steps=[f"{n} farklı rakam {n}! farklı sırada yazılır: {n}! = {num(FACT[n])} şifre.",
                        f"Her deneme 1 saniye sürdüğünden en uzun süre {num(FACT[n])}."])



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


# The signs of a and b each condition fixes (every condition also has a below b).
CONDITION_SIGNS = {"a < 0 < b": ("negatif", "pozitif"), "a < b < 0": ("negatif", "negatif"),
                   "0 < a < b": ("pozitif", "pozitif"), "a*b < 0 and a < b": ("negatif", "pozitif")}


def sign_reason(condition):
    """Why a sign statement holds or fails when the condition fixes both signs."""
    sa, sb = CONDITION_SIGNS[condition]

    def product(x, y):
        return "pozitif" if x == y else "negatif"

    def why(expression, verdict):
        if verdict == "sometimes":
            return None
        square_cmp = ("a ile b negatif ve a daha küçük olduğundan a'nın mutlak değeri büyüktür, a² de b²'den büyüktür"
                      if sa == "negatif" else "a ile b pozitif ve a daha küçük olduğundan a², b²'den küçüktür")
        return {"a*b < 0": f"{sa} · {sb} = {product(sa, sb)}", "a*b > 0": f"{sa} · {sb} = {product(sa, sb)}",
                "a - b < 0": "a, b'den küçük olduğundan a − b negatiftir",
                "b - a > 0": "b, a'dan büyük olduğundan b − a pozitiftir",
                "a**2*b > 0": f"a² pozitif, b {sb}; pozitif · {sb} = {sb}",
                "a + b > 0": f"iki {sa} sayının toplamı {sa}tir",
                "a**3 < 0": f"{sa} bir sayının küpü {sa}tir",
                "a*b**2 < 0": f"b² pozitif, a {sa}; {sa} · pozitif = {sa}",
                "(a - b)**2 > 0": "a ile b farklı olduğundan (a − b)² pozitiftir",
                "a**2 > b**2": square_cmp}.get(expression)
    return why


@family(2, 2)
def sign_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(SIGN_CONDITIONS)
        ranges = {"a": [k for k in range(-9, 10) if k], "b": [k for k in range(-9, 10) if k]}
        draft = statement_draft(rng, f"{shown}.[br]Buna göre,",
                                condition, ranges, SIGN_STATEMENTS, "sure" if v == 0 else "false", reason=sign_reason(condition))
    return draft


PARITY_CONDITIONS = [("x + y tek sayıdır", "(x + y) % 2 == 1"), ("x · y tek sayıdır", "(x*y) % 2 == 1"),
                     ("x − y çift sayıdır", "(x - y) % 2 == 0"), ("3x + y çift sayıdır", "(3*x + y) % 2 == 0"),
                     ("x · y çift sayıdır", "(x*y) % 2 == 0")]
PARITY_STATEMENTS = [("x · y çift sayıdır.", "(x*y) % 2 == 0"), ("x + 2y tek sayıdır.", "(x + 2*y) % 2 == 1"),
                     ("x² + y² tek sayıdır.", "(x**2 + y**2) % 2 == 1"), ("x − y tek sayıdır.", "(x - y) % 2 == 1"),
                     ("x · y + x çift sayıdır.", "(x*y + x) % 2 == 0"), ("x + y + 1 çift sayıdır.", "(x + y + 1) % 2 == 0"),
                     ("x² + y çift sayıdır.", "(x**2 + y) % 2 == 0"), ("2x + y tek sayıdır.", "(2*x + y) % 2 == 1")]


def parity_cases_reason(condition):
    """A statement's why, read case by case over the parities of x and y the
    condition allows: "x tek, y çift ise x + 2y → tek + çift = tek; ..."."""
    words = ("çift", "tek")
    cases = sorted({(x % 2, y % 2) for x in range(1, 5) for y in range(1, 5) if eval(condition, {}, {"x": x, "y": y})},
                   reverse=True)

    def why(expression, verdict):
        inner = expression.split(" % 2")[0]
        read = [f"{show(inner.strip('()'))} {parity_reading(inner, {'x': words[px], 'y': words[py]})}" for px, py in cases]
        if len(cases) == 1:
            (px, py), = cases
            fixed = f"x ve y {words[px]}" if px == py else f"x {words[px]}, y {words[py]}"
            return f"{fixed} olduğundan {read[0]}"
        return "; ".join(f"x {words[px]}, y {words[py]} ise {r}" for (px, py), r in zip(cases, read))
    return why


@family(2, 2)
def parity_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(PARITY_CONDITIONS)
        ranges = {"x": list(range(1, 13)), "y": list(range(1, 13))}
        draft = statement_draft(rng, f"x ve y pozitif tam sayılar olmak üzere, {shown}.[br]Buna göre,", condition, ranges,
                                PARITY_STATEMENTS, "sure" if v == 0 else "false", reason=parity_cases_reason(condition))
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
