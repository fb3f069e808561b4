"""Unit 10: Geometri. Most questions come with a figure drawn from their numbers."""
import math
from fractions import Fraction as F
from math import gcd

import figures
from families import family
from kit import signed, term
from model import Draft
from statements import statement_draft
from units.folded_paper import folded_paper
from turkish import PEOPLE, dec, deg, ek, fraction_words, num

TRIPLES = [(3, 4, 5), (5, 12, 13), (8, 15, 17), (7, 24, 25), (6, 8, 10), (9, 12, 15)]


def _quot(a, b):
    """a / b worked: "24 / 5" stays "24/5", "120 / 10 = 12"."""
    if b == 1:
        return num(a)
    if gcd(a, b) == 1:
        return num(F(a, b))
    return f"{num(a)} / {num(b)} = {num(F(a, b))}"


def _ceil_line(total, each, unit):
    """How many units of `each` cover `total`, rounding up: "290 = 30 · 9 + 20; ...: 9 + 1 = 10"."""
    q, r = divmod(total, each)
    if r == 0:
        return f"{num(total)} / {each} = {q} {unit}."
    return f"{num(total)} = {each} · {q} + {r}; artan kısım için bir {unit} daha gerekir: {q} + 1 = {q + 1}."


# 10.1 Açılar ---------------------------------------------------------------------

@family(1, 2)
def straight_line(rng, v):
    a = rng.randint(25, 155)
    if v == 0:
        return Draft(f"Şekilde A, O ve B noktaları doğrusaldır.[br]m(BOC) = {a}° olduğuna göre, x kaçtır?", 180 - a,
                     {"complement_used": abs(90 - a), "given_angle": a, "full_turn": 360 - a, "half": F(180 - a, 2)},
                     fmt=deg, positive=True, image=lambda path: figures.straight_angle(path, deg(a), "x", a),
                     image_kind="aci", params={"total": 180, "known": [a]}, extra={"key": ("line", a)},
                     steps=["A, O ve B doğrusal olduğundan AOB açısı 180°'dir: x + m(BOC) = 180°.",
                            f"x = 180° − {a}° = {deg(180 - a)}."])
    a = rng.randint(15, 75)
    return Draft(f"Şekilde OA ⊥ OB ve m(BOC) = {a}°'dir.[br]Buna göre x kaçtır?", 90 - a,
                 {"supplement_used": 180 - a, "given_angle": a, "added": 90 + a, "half": F(90 - a, 2) if a % 2 == 0 else 45},
                 fmt=deg, positive=True, image=lambda path: figures.right_angle_split(path, deg(a), "x", a),
                 image_kind="aci", params={"total": 90, "known": [a]}, extra={"key": ("right", a)},
                 steps=["OA ⊥ OB olduğundan AOB açısı 90°'dir: x + m(BOC) = 90°.", f"x = 90° − {a}° = {deg(90 - a)}."])


@family(2, 2)
def around_a_point(rng, v):
    while True:
        p, q = rng.randint(70, 150), rng.randint(70, 150)
        x = 360 - p - q
        if 50 <= x <= 170:
            break
    start = rng.randint(0, 40)
    dirs = [start, start + p, start + p + q]
    if v == 0:
        return Draft(f"Şekilde O noktasından çıkan üç ışın arasındaki açılardan ikisi {p}° ve {q}°'dir.[br]Buna göre x "
                     f"kaçtır?", x, {"straight_angle_used": abs(180 - x) if x != 180 else 90, "sum_given": p + q,
                                     "full_minus_one": 360 - p,
                                     "full_minus_other": 360 - q, "mean_of_given": F(p + q, 2)},
                     fmt=deg, positive=True, image=lambda path: figures.around_point(path, dirs, [deg(p), deg(q), "x"]),
                     image_kind="aci", params={"total": 360, "known": [p, q]}, extra={"key": ("around", p, q)},
                     steps=["Bir noktanın çevresindeki açıların toplamı 360°'dir.", f"x = 360° − {p}° − {q}° = {deg(x)}."])
    return Draft(f"Bir noktanın çevresindeki üç açıdan ikisi {p}° ve {q}° olduğuna göre, üçüncü açının bütünleri kaç "
                 f"derecedir? (Üçüncü açı 180°'den küçüktür.)", 180 - x,
                 {"third_angle": x, "complement": abs(90 - x), "full_turn": 360 - x, "given_supplement": 180 - p,
                  "reflex_third": 180 + x},
                 fmt=deg, positive=True, params={"total": 360, "known": [p, q], "then": "supplement"}, image=lambda path: figures.around_point(path, dirs, [deg(p), deg(q), "?"]), image_kind="aci",
                 steps=[f"Bir noktanın çevresindeki açıların toplamı 360°'dir: üçüncü açı 360° − {p}° − {q}° = {x}°.",
                        f"Bütünleri 180° − {x}° = {deg(180 - x)}."])


def _vertical_steps(m, c1, n, c2):
    """mx + c1 = nx + c2 for two vertical angles, solved for x."""
    x = F(c2 - c1, m - n)
    left = f"{term(m, 'x', True)}{signed(c1)}"
    right = f"{term(n, 'x', True)}{signed(c2)}"
    solved = f", x = {num(x)}" if m - n != 1 else ""
    return [f"Ters açıların ölçüleri eşittir: {left} = {right}.",
            f"{term(m - n, 'x', True)} = {num(c2)}{signed(-c1)} = {num(c2 - c1)}{solved}."]


@family(2, 2)
def vertical_angles(rng, v):
    while True:
        m, c1 = rng.randint(3, 5), rng.randint(-20, 20)
        n, c2 = rng.randint(1, m - 1), rng.randint(-20, 40)
        if (c2 - c1) % (m - n) == 0:
            x = (c2 - c1) // (m - n)
            angle = m * x + c1
            if 30 <= angle <= 150 and x > 0 and c1 != 0 and c2 != 0:
                break
    expr = lambda k, c, gap="": f"{'' if k == 1 else k}x{gap}{'+' if c > 0 else '−'}{gap}{abs(c)}°"
    if v == 0:
        return Draft(f"Şekilde kesişen iki doğrunun oluşturduğu ters açılardan birinin ölçüsü {expr(m, c1, ' ')}, diğerininki "
                     f"{expr(n, c2, ' ')} olarak verilmiştir.[br]Buna göre x kaçtır?", x,
                     {"angle_instead": angle, "supplementary_assumed": F(180 - c1 - c2, m + n),
                      "constants_added": F(c2 + c1, m - n), "other_angle": 180 - angle},
                     positive=True, image=lambda path: figures.crossing_lines(path, angle, expr(m, c1), expr(n, c2)),
                     image_kind="aci", params={"m": m, "c1": c1, "n": n, "c2": c2, "ask": "x"},
                     extra={"key": ("cross", m, c1, n, c2)},
                     steps=_vertical_steps(m, c1, n, c2))
    return Draft(f"Kesişen iki doğrunun oluşturduğu ters açılardan biri {expr(m, c1, ' ')}, diğeri {expr(n, c2, ' ')} "
                 f"olduğuna göre, bu açılardan birinin ölçüsü kaç derecedir?", angle,
                 {"x_instead": x, "supplement": 180 - angle, "doubled": 2 * angle if 2 * angle < 360 else angle - 10,
                  "constant_dropped": m * x}, fmt=deg, positive=True,
                 params={"m": m, "c1": c1, "n": n, "c2": c2, "ask": "angle"}, image=lambda path: figures.crossing_lines(path, angle, expr(m, c1), expr(n, c2)), image_kind="aci",
                 steps=_vertical_steps(m, c1, n, c2) + [f"Açı {m} · {x}{signed(c1)} = {deg(angle)}."])


@family(1, 2)
def complement_supplement(rng, v):
    a = rng.randint(10, 80)
    if v == 0:
        return Draft(f"Tümleri {ek(a, 'e', deg(a))} eşit olan açının bütünleri kaç derecedir?", 180 - (90 - a),
                     {"complement_only": 90 - a, "supplement_of_given": 180 - a, "given": a, "full": 360 - (90 - a)},
                     fmt=deg, positive=True, params={"complement": a, "ask": "supplement"},
                     steps=[f"Açının tümleri {a}° ise açı 90° − {a}° = {deg(90 - a)}.",
                            f"Bütünleri 180° − {90 - a}° = {deg(90 + a)}."])
    k = rng.randint(2, 5)
    x = F(90, k + 1)
    if x.denominator != 1:
        return complement_supplement(rng, v)
    return Draft(f"Bir açının tümleri, kendisinin {k} katına eşittir.[br]Bu açı kaç derecedir?", x,
                 {"supplement_used": F(180, k + 1), "complement_taken": 90 - x, "divided_by_k": F(90, k),
                  "parts_miscounted": F(90, k - 1), "supplement_of_answer": 180 - x}, fmt=deg, positive=True, params={"k": k, "ask": "angle"},
                 steps=[f"Açı x ise tümleri 90° − x = {k}x olur.", f"{k + 1}x = 90°, x = {deg(x)}."])


@family(2, 2)
def clock_angle(rng, v):
    h, m = rng.randint(1, 11), rng.choice([0, 10, 20, 30, 40, 50])
    angle = abs(30 * h - F(11, 2) * m)
    if angle > 180:
        angle = 360 - angle
    if angle.denominator != 1:
        return clock_angle(rng, v)
    if v == 0:
        return Draft(
                     f"Saat {h:02d}.{m:02d} iken akrep ile yelkovan arasındaki dar ya da geniş açı (180°'den büyük olmayan) "
                     f"kaç derecedir?", angle,
                     {"hour_hand_fixed": abs(30 * h - 6 * m) if abs(30 * h - 6 * m) <= 180 else 360 - abs(30 * h - 6 * m),
                      "reflex": 360 - angle, "minutes_only": 6 * m if 6 * m <= 180 else 360 - 6 * m,
                      "complement": abs(90 - angle)}, fmt=deg, params={"h": h, "m": m},
                     steps=[f"Akrep saatte 30°, dakikada 0,5° ilerler; 12 konumundan uzaklığı {30 * h}° + {m // 2}° = {30 * h + m // 2}°.",
                            f"Yelkovan dakikada 6° ilerler; 12 konumundan uzaklığı {6 * m}°.",
                            f"Aradaki açı |{30 * h + m // 2}° − {6 * m}°| = {abs(30 * h + m // 2 - 6 * m)}°"
                            + (f"; 180°'den büyük olduğundan 360° − {abs(30 * h + m // 2 - 6 * m)}° = {deg(angle)}."
                               if abs(30 * h + m // 2 - 6 * m) > 180 else ".")])
    minutes = rng.randint(5, 55)
    return Draft(f"Bir saatin yelkovanı {minutes} dakikada kaç derece döner?", 6 * minutes,
                 {"hour_hand": F(minutes, 2), "minutes_as_degrees": minutes, "thirty_per_minute": 30 * minutes,
                  "half_turn": 3 * minutes}, fmt=deg, positive=True, params={"minutes": minutes},
                 steps=["Yelkovan 60 dakikada 360°, yani dakikada 6° döner.", f"{minutes} · 6° = {deg(6 * minutes)}."])


@family(3, 2)
def road_turns(rng, v):
    turns = [rng.choice([30, 45, 60, 90, 120]) for _ in range(3)]
    name = rng.choice(PEOPLE)
    if v == 0:
        total = sum(turns)
        return Draft(f"Bir robot kuzeye bakarken sırasıyla {turns[0]}°, {turns[1]}° ve {turns[2]}° saat yönünde dönüyor.[br]"
                     f"Robotun tekrar kuzeye bakması için saat yönünde en az kaç derece daha dönmesi gerekir?",
                     (360 - total) % 360 or 360,
                     {"total_turned": total, "straight_used": abs(180 - total) if abs(180 - total) else 90,
                      "last_turn": turns[2], "full_turn": 360}, fmt=deg, positive=True, params={"turns": turns},
                     steps=[f"Robot toplam {turns[0]}° + {turns[1]}° + {turns[2]}° = {sum(turns)}° dönmüştür.",
                            f"Tam tur 360° olduğundan 360° − {sum(turns)}° = {deg((360 - sum(turns)) % 360 or 360)}." if sum(turns) < 360
                            else f"Robot tam bir tur dönüp yine kuzeye bakar; bir sonraki kez kuzeye bakması için {deg(360)}."])
    return Draft(f"{name[0]} bir kavşakta kuzeye doğru yürürken önce {turns[0]}° sağa, sonra {turns[1]}° sola dönüyor.[br]"
                 f"{name[0]} şimdi kuzey yönüyle kaç derecelik açı yapan bir yöne doğru yürümektedir? (180°'den büyük "
                 f"olmayan açı)", abs(turns[0] - turns[1]),
                 {"turns_added": turns[0] + turns[1] if turns[0] + turns[1] <= 180 else 360 - turns[0] - turns[1],
                  "first_turn": turns[0], "second_turn": turns[1], "supplement": 180 - abs(turns[0] - turns[1])},
                 fmt=deg, params={"right": turns[0], "left": turns[1]},
                 steps=[f"Sağa {turns[0]}° ve sola {turns[1]}° dönüşler birbirinden çıkarılır.",
                        f"Kuzeyle yapılan açı |{turns[0]}° − {turns[1]}°| = {deg(abs(turns[0] - turns[1]))}."])


@family(3, 2)
def fan_blades(rng, v):
    n = rng.choice([3, 4, 5, 6, 8, 9, 10, 12])
    if v == 0:
        return Draft(f"Bir tavan vantilatörünün {n} eş kanadı, merkezden eşit açılarla yerleştirilmiştir.[br]Komşu iki kanat "
                     f"arasındaki açı kaç derecedir?", F(360, n),
                     {"straight_used": F(180, n), "one_less": F(360, n - 1), "times": 360 * n // 10 if n > 3 else 90,
                      "right_used": F(90, n)}, fmt=deg,
                     positive=True, params={"n": n, "ask": "gap"},
                     steps=[f"{n} kanat tam turu (360°) {n} eş açıya böler.", f"360° / {n} = {deg(F(360, n))}."])
    n = max(n, 4)
    k = rng.randint(2, n // 2)
    return Draft(f"Bir pastanın üst yüzü, merkezden çıkan kesimlerle {n} eş dilime ayrılıyor.[br]{k} dilimin oluşturduğu "
                 f"merkez açı kaç derecedir?", F(360 * k, n),
                 {"one_slice": F(360, n), "straight_used": F(180 * k, n), "slices_over": F(360, n * k),
                  "rest": 360 - F(360 * k, n)}, fmt=deg,
                 positive=True, params={"n": n, "k": k, "ask": "slices"},
                 steps=[f"Bir dilimin merkez açısı 360° / {n} = {deg(F(360, n))}.",
                        f"{k} dilim: {k} · {deg(F(360, n))} = {deg(F(360 * k, n))}."])


# 10.2 Üçgende Açılar -------------------------------------------------------------

@family(1, 2)
def angle_sum(rng, v):
    while True:
        b, c = rng.randint(30, 85), rng.randint(30, 85)
        if 30 <= 180 - b - c <= 110:
            break
    x = 180 - b - c
    if v == 0:
        return Draft(f"Şekildeki ABC üçgeninde m(B) = {b}° ve m(C) = {c}°'dir.[br]Buna göre x kaçtır?", x,
                     {"sum_given": b + c, "full_turn_used": 360 - b - c - 90 if 360 - b - c - 90 > 0 else x + 90,
                      "right_used": abs(90 - b), "difference": abs(b - c) or x + 5}, fmt=deg, positive=True,
                     image=lambda path: figures.triangle(path, b, c, angle_labels=("x", deg(b), deg(c))),
                     image_kind="ucgen", params={"known": [b, c], "ask": "third"}, extra={"key": ("sum", b, c)},
                     steps=["Üçgenin iç açılarının toplamı 180°'dir.", f"x = 180° − {b}° − {c}° = {deg(x)}."])
    a = x
    return Draft(f"Bir üçgenin iki iç açısı {b}° ve {c}°'dir.[br]Üçüncü açının dış açısı kaç derecedir?", b + c,
                 {"third_angle": a, "full_turn": 360 - a, "one_given": b, "supplement_of_one": 180 - b}, fmt=deg,
                 positive=True, params={"known": [b, c], "ask": "exterior"},
                 steps=["Bir dış açı, kendisine komşu olmayan iki iç açının toplamına eşittir.", f"{b}° + {c}° = {deg(b + c)}."])


@family(2, 2)
def exterior_angle(rng, v):
    while True:
        a, b = rng.randint(35, 90), rng.randint(35, 80)
        if a + b < 160:
            break
    if v == 0:
        return Draft(f"Şekilde B, C ve D noktaları doğrusaldır.[br]m(A) = {a}° ve m(B) = {b}° olduğuna göre, x = m(ACD) "
                     f"kaçtır?", a + b, {"interior_instead": 180 - a - b, "difference": abs(a - b) or a + 10,
                                        "supplement_of_a": 180 - a, "supplement_of_b": 180 - b}, fmt=deg, positive=True,
                     image=lambda path: figures.triangle(path, b, 180 - a - b, angle_labels=(deg(a), deg(b), None),
                                                         extend_c="x"), image_kind="ucgen",
                     params={"known": [a, b], "ask": "exterior"}, extra={"key": ("ext", a, b)},
                     steps=["ACD dış açısı, kendisine komşu olmayan A ve B iç açılarının toplamıdır.",
                            f"x = {a}° + {b}° = {deg(a + b)}."])
    ext = a + b
    return Draft(f"Bir ABC üçgeninde C köşesindeki dış açı {ext}°, m(A) = {a}°'dir.[br]Buna göre m(B) kaç derecedir?", b,
                 {"interior_c": 180 - ext, "sum_instead": ext + a if ext + a < 180 else ext - 10, "supplement": 180 - a,
                  "exterior_itself": ext}, fmt=deg, positive=True, params={"ext": ext, "a": a, "ask": "remote"},
                 steps=[f"C'deki dış açı m(A) + m(B)'ye eşittir: {ext}° = {a}° + m(B).", f"m(B) = {ext}° − {a}° = {deg(b)}."])


@family(2, 2)
def isosceles(rng, v):
    apex = rng.choice(range(20, 141, 2))
    base = (180 - apex) // 2
    if v == 0:
        return Draft(f"Şekildeki ABC üçgeninde |AB| = |AC| ve m(A) = {apex}°'dir.[br]Buna göre x = m(B) kaçtır?", base,
                     {"not_halved": 180 - apex, "apex_copied": apex, "right_used": abs(90 - apex),
                      "halved_apex": apex // 2}, fmt=deg, positive=True,
                     image=lambda path: figures.triangle(path, base, base, angle_labels=(deg(apex), "x", None),
                                                         ticks=(0, 1, 1)), image_kind="ucgen",
                     params={"apex": apex, "ask": "base"}, extra={"key": ("iso", apex)},
                     steps=["|AB| = |AC| olduğundan taban açıları eşittir: m(B) = m(C) = x.",
                            f"2x = 180° − {apex}° = {180 - apex}°, x = {deg(base)}."])
    return Draft(f"İkizkenar bir üçgenin taban açılarından biri {base}° olduğuna göre, tepe açısı kaç derecedir?", apex,
                 {"base_copied": base, "one_base_only": 180 - base, "halved": F(180 - base, 2), "right_used": abs(90 - base)},
                 fmt=deg, positive=True, params={"base": base, "ask": "apex"}, image=lambda path: figures.triangle(path, base, base, angle_labels=("x", deg(base), None), ticks=(0, 1, 1)), image_kind="ucgen",
                 steps=[f"İkizkenar üçgende taban açıları eşittir: ikisi birlikte {base}° + {base}° = {2 * base}°.",
                        f"Tepe açısı 180° − {2 * base}° = {deg(apex)}."])


@family(1, 2)
def angle_ratio(rng, v):
    p, q, r = rng.choice([(1, 2, 3), (2, 3, 4), (1, 3, 5), (3, 4, 5), (2, 3, 7), (1, 4, 7), (4, 5, 6)])
    k = F(180, p + q + r)
    if k.denominator != 1:
        return angle_ratio(rng, v)
    if v == 0:
        return Draft(f"Bir üçgenin iç açılarının ölçüleri {p}, {q} ve {r} sayılarıyla orantılıdır.[br]En büyük açı kaç "
                     f"derecedir?", r * k, {"smallest": p * k, "middle": q * k, "full_turn_used": F(360 * r, p + q + r),
                                             "one_part": k}, fmt=deg, positive=True, params={"ratio": (p, q, r), "ask": "max"},
                     steps=[f"Açılar {term(p, 'k', True)}, {q}k ve {r}k olsun: {p + q + r}k = 180°, k = {num(k)}°.",
                            f"En büyük açı {r} · {num(k)}° = {deg(r * k)}."])
    return Draft(f"Bir üçgenin iç açılarının ölçüleri {p}, {q} ve {r} sayılarıyla orantılıdır.[br]En küçük açı kaç "
                 f"derecedir?", p * k, {"largest": r * k, "middle": q * k, "full_turn_used": F(360 * p, p + q + r),
                                         "one_part_times_two": 2 * k if p != 2 else 3 * k}, fmt=deg, positive=True,
                 params={"ratio": (p, q, r), "ask": "min"},
                 steps=[f"Açılar {term(p, 'k', True)}, {q}k ve {r}k olsun: {p + q + r}k = 180°, k = {num(k)}°.",
                        f"En küçük açı {p} · {num(k)}° = {deg(p * k)}." if p > 1 else f"En küçük açı k = {deg(k)}."])


@family(3, 2)
def roof_truss(rng, v):
    apex = rng.choice(range(80, 141, 4))
    base = (180 - apex) // 2
    if v == 0:
        return Draft(f"Bir evin çatısının ön yüzü ikizkenar üçgen biçimindedir. Çatının tepesindeki açı {apex}°'dir.[br]Çatının "
                     f"yatay kirişle yaptığı açı kaç derecedir?", base,
                     {"not_halved": 180 - apex, "apex_copied": apex, "right_used": abs(90 - apex), "halved_apex": apex // 2},
                     fmt=deg, positive=True, params={"apex": apex, "ask": "base"},
                     steps=["Çatı ikizkenar üçgen olduğundan kirişle yaptığı iki açı (taban açıları) eşittir.",
                            f"2x = 180° − {apex}° = {180 - apex}°, x = {deg(base)}."])
    slope = rng.randint(20, 60)
    return Draft(f"Bir merdiven duvara yaslanmıştır; merdivenin yerle yaptığı açı {slope}°'dir. Duvar yere diktir.[br]"
                 f"Merdivenin duvarla yaptığı açı kaç derecedir?", 90 - slope,
                 {"supplement": 180 - slope, "given": slope, "straight_minus_two": 180 - 2 * slope,
                  "added": 90 + slope}, fmt=deg, positive=True, params={"known": [90, slope], "ask": "third"},
                 steps=["Merdiven, duvar ve yer bir dik üçgen oluşturur; dar açıların toplamı 90°'dir.",
                        f"90° − {slope}° = {deg(90 - slope)}."])


@family(3, 2)
def triangle_flag(rng, v):
    a = rng.randint(40, 80)
    b = rng.randint(30, 140 - a)
    if v == 0:
        c = 180 - a - b
        bis = F(c, 2)
        return Draft(f"Bir ABC üçgeninde m(A) = {a}° ve m(B) = {b}°'dir. C köşesinden çizilen açıortay, AB kenarını D "
                     f"noktasında kesiyor.[br]m(ACD) kaç derecedir?", bis,
                     {"whole_angle": c, "a_halved": F(a, 2), "sum_halved": F(a + b, 2), "exterior_halved": F(a + b, 2) + 10},
                     fmt=deg, positive=True,
                     params={"a": a, "b": b, "ask": "bisector"},
                     steps=[f"m(C) = 180° − {a}° − {b}° = {c}°.",
                            f"Açıortay C açısını iki eş parçaya böler: m(ACD) = {c}° / 2 = {deg(bis)}."])
    c = 180 - a - b
    adb = 180 - a - F(c, 2)
    return Draft(f"Bir ABC üçgeninde m(A) = {a}° ve m(B) = {b}°'dir. C köşesinden çizilen açıortay AB kenarını D noktasında "
                 f"kesiyor.[br]m(ADC) kaç derecedir?", adb,
                 {"bdc_instead": 180 - b - F(c, 2), "half_angle": F(c, 2), "whole_c_used": 180 - a - c,
                  "supplement_of_a": 180 - a}, fmt=deg,
                 positive=True, params={"a": a, "b": b, "ask": "adc"},
                 steps=[f"m(C) = 180° − {a}° − {b}° = {c}°; açıortayla m(ACD) = {c}° / 2 = {deg(F(c, 2))}.",
                        f"ADC üçgeninde m(ADC) = 180° − {a}° − {deg(F(c, 2))} = {deg(adb)}."])


@family(2, 2)
def angle_bisectors(rng, v):
    a = rng.choice(range(30, 121, 2))
    if v == 0:
        return Draft(f"Bir ABC üçgeninde B ve C köşelerinin iç açıortayları I noktasında kesişiyor. m(A) = {a}° olduğuna göre, "
                     f"m(BIC) kaç derecedir?", 90 + a // 2,
                     {"exterior_rule": 90 - a // 2, "apex_copied": a, "supplement": 180 - a, "not_halved": 90 + a if 90 + a < 180 else 180 - a // 2},
                     fmt=deg, positive=True, params={"a": a, "ask": "inner"},
                     steps=["İç açıortayların kesiştiği noktada m(BIC) = 90° + m(A) / 2 olur.",
                            f"m(BIC) = 90° + {a}° / 2 = 90° + {a // 2}° = {deg(90 + a // 2)}."])
    return Draft(f"Bir ABC üçgeninde B ve C köşelerinin dış açıortayları E noktasında kesişiyor. m(A) = {a}° olduğuna göre, "
                 f"m(BEC) kaç derecedir?", 90 - a // 2,
                 {"interior_rule": 90 + a // 2, "apex_copied": a, "supplement": 180 - a, "halved_only": a // 2},
                 fmt=deg, positive=True, params={"a": a, "ask": "outer"},
                 steps=["Dış açıortayların kesiştiği noktada m(BEC) = 90° − m(A) / 2 olur.",
                        f"m(BEC) = 90° − {a}° / 2 = 90° − {a // 2}° = {deg(90 - a // 2)}."])


# 10.3 Dik Üçgen ve Pisagor Bağıntısı ---------------------------------------------

def _right(rng):
    a, b, c = rng.choice(TRIPLES)
    k = rng.choice([1, 1, 2]) if c <= 13 else 1
    a, b, c = a * k, b * k, c * k
    if rng.random() < 0.5:
        a, b = b, a
    return a, b, c, math.degrees(math.atan2(a, b))


@family(1, 2)
def hypotenuse(rng, v):
    a, b, c, angle_c = _right(rng)
    if v == 0:
        return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AB| = {a} cm ve |BC| = {b} cm'dir.[br]Buna göre |AC| = x "
                     f"kaç cm'dir?", c, {"legs_added": a + b, "squares_added": a * a + b * b, "difference": abs(a - b),
                                         "legs_mean": F(a + b, 2)}, positive=True,
                     image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(num(b), "x", num(a))),
                     image_kind="ucgen", params={"legs": (a, b), "ask": "hyp"}, extra={"key": ("hyp", a, b)},
                     steps=[f"Pisagor bağıntısı: x² = {a}² + {b}² = {a * a} + {b * b} = {c * c}.", f"x = {c} cm."])
    return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AC| = {c} cm ve |AB| = {a} cm'dir.[br]Buna göre dik kenar "
                 f"BC'nin uzunluğu x kaç cm'dir?", b, {"subtracted": c - a, "added": c + a, "squares_subtracted": c * c - a * a,
                                 "hyp_itself": c}, positive=True,
                 image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=("x", num(c), num(a))),
                 image_kind="ucgen", params={"hyp": c, "leg": a, "ask": "leg"}, extra={"key": ("leg", a, c)},
                 steps=[f"Pisagor bağıntısı: x² = {c}² − {a}² = {c * c} − {a * a} = {b * b}.", f"x = {b} cm."])


@family(2, 2)
def right_perimeter(rng, v):
    a, b, c, angle_c = _right(rng)
    if v == 0:
        return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AB| = {a} cm ve |BC| = {b} cm'dir.[br]Buna göre ABC üçgeninin "
                     f"çevresi kaç cm'dir?", a + b + c,
                     {"legs_only": a + b, "area_instead": a * b // 2 if a * b % 2 == 0 else a * b,
                      "hyp_doubled": 2 * c + a, "squares_used": a + b + a * a + b * b}, positive=True,
                     image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(num(b), None, num(a))),
                     image_kind="ucgen", params={"legs": (a, b), "ask": "perimeter"}, extra={"key": ("per", a, b)},
                     steps=[f"Hipotenüs: |AC|² = {a}² + {b}² = {c * c}, yani |AC| = {c} cm.",
                            f"Çevre {a} + {b} + {c} = {a + b + c} cm."])
    return Draft(f"Bir dik üçgenin hipotenüsü {c} cm, dik kenarlarından biri {a} cm'dir.[br]Bu üçgenin alanı kaç cm²'dir?",
                 F(a * b, 2), {"not_halved": a * b, "hyp_used": F(a * c, 2), "perimeter": a + b + c, "squares": a * a},
                 positive=True, params={"hyp": c, "leg": a, "ask": "area"}, image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(None, num(c), num(a))), image_kind="ucgen",
                 steps=[f"Öbür dik kenar: {c}² − {a}² = {c * c} − {a * a} = {b * b}, yani {b} cm.",
                        f"Alan {a} · {b} / 2 = {num(F(a * b, 2))} cm²."])


@family(2, 2)
def altitude_to_hypotenuse(rng, v):
    a, b, c, angle_c = _right(rng)
    h = F(a * b, c)
    if v == 0:
        return Draft(f"Dik kenarları {a} cm ve {b} cm olan bir dik üçgende hipotenüse ait yükseklik kaç cm'dir?", h,
                     {"legs_mean": F(a + b, 2), "hyp_instead": c, "product_halved": F(a * b, 2), "legs_over_sum": F(a * b, a + b)},
                     fmt=lambda x: num(x) if F(x).denominator == 1 else num(x), positive=True,
                     params={"legs": (a, b), "ask": "altitude"},
                     steps=[f"Hipotenüs: {a}² + {b}² = {c * c}, yani {c} cm.",
                            f"Alan iki yoldan yazılır: {a} · {b} = {c} · h, h = {_quot(a * b, c)} cm."])
    return Draft(f"Dik kenarları {a} cm ve {b} cm olan bir dik üçgenin hipotenüsünün ortası ile dik köşe arasındaki "
                 f"uzaklık kaç cm'dir?", F(c, 2),
                 {"whole_hyp": c, "altitude": h, "leg_half": F(a, 2), "legs_mean": F(a + b, 2)}, positive=True,
                 params={"legs": (a, b), "ask": "median"},
                 steps=[f"Hipotenüs: {a}² + {b}² = {c * c}, yani {c} cm.",
                        f"Dik köşe hipotenüsün ortasına, hipotenüsün yarısı kadar uzaktır: {_quot(c, 2)} cm."])


@family(1, 2)
def is_right_triangle(rng, v):
    a, b, c = rng.choice(TRIPLES)
    wrong = [(a, b, c + 1), (a + 1, b, c), (a, b + 2, c), (a + 2, b + 1, c + 1), (a, b - 1, c)]
    texts = [f"{x}, {y}, {z}" for x, y, z in wrong if x < y < z or x < z and y < z]
    if v == 0:
        return Draft("Kenar uzunlukları aşağıda verilen üçgenlerden hangisi bir dik üçgendir?", f"{a}, {b}, {c}",
                     {f"near_triple_{i}": t for i, t in enumerate(texts)}, fmt=str,
                     params={"ask": "right"}, extra={"key": (a, b, c)},
                     steps=["Dik üçgende en uzun kenarın karesi, öbür iki kenarın karelerinin toplamına eşittir.",
                            f"{a}² + {b}² = {a * a} + {b * b} = {c * c} = {c}²; dik üçgen: {a}, {b}, {c}."])
    k = rng.randint(2, 4)
    return Draft(f"Kenarları {a * k}, {b * k} ve x olan bir üçgen, en uzun kenarı x olan bir dik üçgendir.[br]Buna göre x "
                 f"kaçtır?", c * k, {"legs_added": (a + b) * k, "one_scale": c, "squares_added": (a * a + b * b) * k,
                                     "difference": (b - a) * k}, positive=True, params={"legs": (a * k, b * k), "ask": "hyp"},
                 steps=[f"x² = {a * k}² + {b * k}² = {num(a * a * k * k)} + {num(b * b * k * k)} = {num(c * c * k * k)}.",
                        f"x = {c * k}."])


@family(3, 2)
def ladder(rng, v):
    a, b, c = rng.choice([(6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17), (12, 16, 20)])
    if v == 0:
        return Draft(f"{c} m uzunluğundaki bir merdiven, alt ucu duvardan {a} m uzakta olacak biçimde dik bir duvara "
                     f"yaslanıyor.[br]Merdivenin üst ucu yerden kaç m yüksekliktedir?", b,
                     {"subtracted": c - a, "added": c + a, "squares_subtracted": c * c - a * a, "ladder_itself": c},
                     positive=True, params={"hyp": c, "leg": a, "ask": "leg"},
                     steps=["Merdiven, duvar ve yer bir dik üçgen oluşturur; merdiven hipotenüstür.",
                            f"Yükseklik² = {c}² − {a}² = {c * c} − {a * a} = {b * b}, yükseklik {b} m."],
                     image=lambda path: figures.triangle(path, 90, math.degrees(math.atan2(b, a)), right_at="B",
                                                         side_labels=(num(a), num(c), "x")), image_kind="ucgen")
    return Draft(f"Bir park, kenarları {a} m ve {b} m olan dikdörtgen biçimindedir. Ece bir köşeden karşı köşeye kenarlar "
                 f"boyunca değil, çapraz olarak yürüyor.[br]Ece kenarlardan yürümeye göre kaç m daha az yol yürür?",
                 a + b - c, {"diagonal_only": c, "sides_only": a + b, "both_ways": 2 * (a + b - c),
                             "longer_side_left_out": min(a, b), "shorter_side_left_out": max(a, b)}, positive=True, params={"legs": (a, b), "ask": "saving"},
                 steps=[f"Çapraz yol dikdörtgenin köşegenidir: {a}² + {b}² = {a * a + b * b} = {c}², yani {c} m.",
                        f"Kenarlardan {a} + {b} = {a + b} m; fark {a + b} − {c} = {a + b - c} m."])


@family(3, 2)
def tv_size(rng, v):
    a, b, c = rng.choice([(3, 4, 5), (6, 8, 10), (9, 12, 15), (12, 16, 20), (15, 20, 25)])
    k = rng.randint(2, 5)
    if v == 0:
        return Draft(f"Dikdörtgen biçimindeki bir televizyon ekranının genişliği {b * k} cm, yüksekliği {a * k} cm'dir.[br]"
                     f"Ekranın köşegen uzunluğu kaç cm'dir?", c * k,
                     {"sides_added": (a + b) * k, "one_scale": c, "perimeter": 2 * (a + b) * k,
                      "longer_side": b * k}, positive=True, params={"legs": (a * k, b * k), "ask": "hyp"},
                     steps=[f"Köşegen² = {b * k}² + {a * k}² = {num(b * b * k * k)} + {num(a * a * k * k)} = {num(c * c * k * k)}.",
                            f"Köşegen {c * k} cm."])
    return Draft(f"Bir uçurtmanın ipi {c * k} m'dir ve ip tamamen gergindir. Uçurtma, ipi tutan çocuğun {a * k} m ilerisindeki "
                 f"bir noktanın tam üstündedir.[br]Uçurtma yerden kaç m yüksekliktedir? (Çocuğun boyu ihmal edilecektir.)",
                 b * k, {"subtracted": (c - a) * k, "added": (c + a) * k, "one_scale": b, "rope_itself": c * k},
                 positive=True, params={"hyp": c * k, "leg": a * k, "ask": "leg"},
                 steps=["Gergin ip, yer ve yükseklik bir dik üçgen oluşturur; ip hipotenüstür.",
                        f"Yükseklik² = {c * k}² − {a * k}² = {num(c * c * k * k)} − {num(a * a * k * k)} = {num(b * b * k * k)}, "
                        f"yükseklik {b * k} m."])


@family(2, 2)
def special_right(rng, v):
    k = rng.randint(2, 12)
    if v == 0:
        return Draft(f"Bir dik üçgende dar açılardan biri 30°'dir ve bu açının karşısındaki kenar {k} cm'dir.[br]Hipotenüs kaç "
                     f"cm'dir?", 2 * k, {"same_side": k, "root_three": f"{k}√3", "halved": F(k, 2), "tripled": 3 * k},
                     fmt=lambda x: x if isinstance(x, str) else num(x), positive=True, params={"k": k, "ask": "30"},
                     steps=["Açıları 30°, 60° ve 90° olan üçgende 30°'nin karşısındaki kenar hipotenüsün yarısıdır.", f"Hipotenüs 2 · {k} = {2 * k} cm."])
    return Draft(f"İkizkenar bir dik üçgenin dik kenarları {k} cm'dir.[br]Hipotenüsü kaç cm'dir?", f"{k}√2",
                 {"doubled": str(2 * k), "root_three": f"{k}√3", "legs_squared": str(2 * k * k), "same_side": str(k)},
                 fmt=str, params={"k": k, "ask": "45"},
                 steps=[f"Pisagor bağıntısı: x² = {k}² + {k}² = {2 * k * k}.", f"x = √{2 * k * k} = √({k * k} · 2) = {k}√2."])


# 10.4 Üçgende Alan ---------------------------------------------------------------

@family(1, 2)
def base_height(rng, v):
    base, h = rng.randint(4, 20), rng.randint(3, 16)
    if (base * h) % 2:
        base += 1
    b_angle, c_angle = rng.randint(45, 80), rng.randint(45, 80)
    if v == 0:
        return Draft(f"Şekildeki ABC üçgeninde |BC| = {base} cm ve A köşesinden BC kenarına çizilen yüksekliğin uzunluğu {h} "
                     f"cm'dir.[br]Buna göre ABC üçgeninin alanı kaç cm²'dir?", base * h // 2,
                     {"not_halved": base * h, "added": base + h, "half_plus_h": base * h // 2 + h, "perimeter_like": 2 * (base + h)},
                     positive=True,
                     image=lambda path: figures.triangle(path, b_angle, c_angle, side_labels=(num(base), None, None),
                                                         height=f"{num(h)}"),
                     image_kind="alan", params={"base": base, "h": h, "ask": "area"},
                     extra={"key": ("bh", base, h, b_angle, c_angle)},
                     steps=["Üçgenin alanı taban · yükseklik / 2'dir.", f"{base} · {h} / 2 = {base * h // 2} cm²."])
    area = base * h // 2
    return Draft(f"Alanı {area} cm² olan bir üçgenin bir kenarı {base} cm'dir.[br]Bu kenara ait yükseklik kaç cm'dir?", h,
                 {"not_doubled": F(area, base), "area_over_two": F(area, 2), "times_two_wrong": 2 * area // base * 2,
                  "base_instead": base}, positive=True, params={"area": area, "base": base, "ask": "height"}, image=lambda path: figures.triangle(path, b_angle, c_angle, side_labels=(num(base), None, None), height="x"), image_kind="alan",
                 steps=[f"Alan = taban · yükseklik / 2: {area} = {base} · h / 2.", f"h = 2 · {area} / {base} = {h} cm."])


@family(1, 2)
def right_area(rng, v):
    a, b = rng.randint(3, 18), rng.randint(3, 18)
    if (a * b) % 2:
        a += 1
    angle_c = math.degrees(math.atan2(a, b))
    if v == 0:
        return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AB| = {a} cm ve |BC| = {b} cm'dir.[br]Buna göre ABC üçgeninin "
                     f"alanı kaç cm²'dir?", a * b // 2, {"not_halved": a * b, "added": a + b, "half_plus_side": a * b // 2 + a,
                                                          "doubled": 2 * a * b}, positive=True,
                     image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(num(b), None, num(a))),
                     image_kind="alan", params={"base": a, "h": b, "ask": "area"}, extra={"key": ("right", a, b)},
                     steps=["Dik üçgende dik kenarlardan biri taban, öbürü yüksekliktir.", f"Alan {a} · {b} / 2 = {a * b // 2} cm²."])
    side = rng.randint(2, 12) * 2
    area = side * side
    return Draft(f"Bir eşkenar üçgenin bir kenar uzunluğu {side} cm'dir.[br]Bu üçgenin alanı kaç cm²'dir?", f"{num(area // 4)}√3",
                 {"halved_only": f"{num(area // 2)}√3", "square_area": f"{num(area)}√3", "root_two": f"{num(area // 4)}√2",
                  "no_root": num(area // 2)}, fmt=str, params={"side": side, "ask": "equilateral"},
                 steps=["Kenarı a olan eşkenar üçgenin alanı a²√3 / 4'tür.",
                        f"{side}² · √3 / 4 = {num(area)}√3 / 4 = {num(area // 4)}√3."])


@family(2, 2)
def area_ratio(rng, v):
    base, h = rng.randint(6, 20), rng.randint(4, 16)
    k = rng.randint(2, 4)
    if v == 0:
        part = rng.randint(1, base - 1)
        return Draft(f"Bir ABC üçgeninde D noktası BC kenarı üzerindedir; |BD| = {part} cm ve |DC| = {base - part} cm'dir. "
                     f"ABC üçgeninin alanı {base * h} cm² olduğuna göre, ABD üçgeninin alanı kaç cm²'dir?",
                     F(base * h * part, base),
                     {"half_area": F(base * h, 2), "other_part": F(base * h * (base - part), base),
                      "ratio_flipped": F(base * h * part, base - part),
                      "piece_halved": F(base * h * part, 2 * base), "parts_difference": F(base * h * abs(base - 2 * part), base)}, positive=True,
                     params={"total": base * h, "parts": (part, base - part), "ask": "piece"},
                     steps=["ABD ile ABC'nin A köşesinden çizilen yükseklikleri aynıdır; alanları tabanlarıyla orantılıdır.",
                            f"A(ABD) = {base * h} · {part}/{base} = {num(F(base * h * part, base))} cm²."])
    return Draft(f"Bir üçgenin tabanı {k} katına çıkarılıp yüksekliği aynı bırakılırsa alanı kaç katına çıkar?", k,
                 {"squared": k * k, "halved": F(k, 2), "doubled": 2 * k, "unchanged": 1,
                  "increase_read_as_factor": k + 1}, positive=True,
                 params={"k": k, "ask": "scale"},
                 steps=["Alan = taban · yükseklik / 2; yükseklik aynı kalınca alan tabanla doğru orantılıdır.",
                        f"Taban {k} katına çıkınca alan da aynı kata çıkar: {k}."])


@family(2, 2)
def coordinates_area(rng, v):
    x1, y1 = rng.randint(0, 3), rng.randint(0, 3)
    w, h = rng.randint(2, 8), rng.randint(2, 8)
    if v == 0:
        return Draft(f"Koordinat düzleminde A({x1}, {y1}), B({x1 + w}, {y1}) ve C({x1}, {y1 + h}) noktaları veriliyor.[br]ABC "
                     f"üçgeninin alanı kaç birimkaredir?", F(w * h, 2),
                     {"not_halved": w * h, "added": w + h, "coordinates_multiplied": (x1 + w) * (y1 + h),
                      "perimeter_like": 2 * (w + h)}, positive=True,
                     params={"pts": [(x1, y1), (x1 + w, y1), (x1, y1 + h)]},
                     steps=[f"AB yataydır ({x1 + w} − {x1} = {w} birim), AC dikeydir ({y1 + h} − {y1} = {h} birim); A'daki açı diktir.",
                            f"Alan {w} · {h} / 2 = {num(F(w * h, 2))}."])
    return Draft(f"Koordinat düzleminde köşeleri A({x1}, {y1}), B({x1 + w}, {y1}) ve C({x1 + w}, {y1 + h}) olan üçgenin "
                 f"alanı kaç birimkaredir?", F(w * h, 2),
                 {"rectangle": w * h, "coordinates_multiplied": (x1 + w) * (y1 + h), "added": w + h,
                  "diagonal_like": w * w + h * h}, positive=True, params={"pts": [(x1, y1), (x1 + w, y1), (x1 + w, y1 + h)]},
                 steps=[f"AB yataydır ({x1 + w} − {x1} = {w} birim), BC dikeydir ({y1 + h} − {y1} = {h} birim); B'deki açı diktir.",
                        f"Alan {w} · {h} / 2 = {num(F(w * h, 2))}."])


@family(3, 2)
def garden_triangle(rng, v):
    base, h = rng.randint(6, 30), rng.randint(4, 20)
    if (base * h) % 2:
        base += 1
    price = rng.choice([5, 8, 10, 12, 15, 20])
    area = base * h // 2
    if v == 0:
        return Draft(f"Üçgen biçimindeki bir bahçenin bir kenarı {base} m, bu kenara ait yüksekliği {h} m'dir. Bahçenin "
                     f"her metrekaresine {price} TL'lik çim ekilecektir.[br]Çim için kaç TL ödenir?", area * price,
                     {"not_halved": base * h * price, "area_only": area, "sides_added": (base + h) * price,
                      "halved_twice": F(base * h * price, 4), "height_left_out": base * price}, positive=True,
                     params={"base": base, "h": h, "price": price, "ask": "cost"},
                     steps=[f"Bahçenin alanı {base} · {h} / 2 = {area} m².", f"Çim {area} · {price} = {num(area * price)} TL."])
    bags = rng.choice([4, 5, 6, 10])
    return Draft(f"Üçgen biçimindeki bir arsanın bir kenarı {base} m, bu kenara ait yüksekliği {h} m'dir. Bir torba gübre "
                 f"{bags} m² alana yetiyor.[br]Arsanın tamamı için [b]en az[/b] kaç torba gübre gerekir?", -(-area // bags),
                 {"rounded_down": area // bags, "not_halved": -(-(base * h) // bags), "area_only": area,
                  "one_extra": -(-area // bags) + 1}, positive=True, params={"base": base, "h": h, "bags": bags, "ask": "bags"},
                 steps=[f"Arsanın alanı {base} · {h} / 2 = {area} m².", _ceil_line(area, bags, "torba")])


@family(3, 2)
def sail_area(rng, v):
    a, b, c = rng.choice([(6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17)])
    k = rng.randint(1, 3)
    if v == 0:
        return Draft(f"Dik üçgen biçimindeki bir yelkenin dik kenarları {a * k} m ve {b * k} m'dir.[br]Yelkenin alanı kaç m²'dir?",
                     F(a * b * k * k, 2), {"not_halved": a * b * k * k, "hyp_used": F(a * c * k * k, 2),
                                           "perimeter": (a + b + c) * k, "scale_once": F(a * b * k, 2)}, positive=True,
                     params={"legs": (a * k, b * k), "ask": "area"}, image=lambda path: figures.triangle(path, 90, math.degrees(math.atan2(a, b)), right_at="B", side_labels=(num(b * k), None, num(a * k))), image_kind="alan",
                     steps=["Dik kenarlardan biri taban, öbürü yüksekliktir.", f"Alan {a * k} · {b * k} / 2 = {num(F(a * b * k * k, 2))} m²."])
    return Draft(f"Dik üçgen biçimindeki bir yelkenin dik kenarlarından biri {a * k} m, en uzun kenarı {c * k} m'dir.[br]"
                 f"Yelkenin alanı kaç m²'dir?", F(a * b * k * k, 2),
                 {"hyp_as_leg": F(a * c * k * k, 2), "not_halved": a * b * k * k, "perimeter": (a + b + c) * k,
                  "difference_used": F(a * (c - a) * k * k, 2)}, positive=True,
                 params={"leg": a * k, "hyp": c * k, "ask": "area_from_hyp"},
                 steps=[f"Öbür dik kenar: {c * k}² − {a * k}² = {num(c * c * k * k)} − {num(a * a * k * k)} = {num(b * b * k * k)}, "
                        f"yani {b * k} m.", f"Alan {a * k} · {b * k} / 2 = {num(F(a * b * k * k, 2))} m²."])


@family(2, 2)
def median_area(rng, v):
    s = rng.randint(4, 40) * 6
    if v == 0:
        return Draft(f"Alanı {s} cm² olan bir ABC üçgeninde D noktası BC kenarının orta noktasıdır.[br]ABD üçgeninin alanı kaç "
                     f"cm²'dir?", s // 2, {"third": s // 3, "whole": s, "quarter": s // 4, "sixth": s // 6},
                     positive=True, params={"s": s, "ask": "median"},
                     steps=["AD kenarortayı BC'yi iki eş parçaya böler; ABD ile ADC'nin tabanları ve yükseklikleri eşittir.",
                            f"A(ABD) = {s} / 2 = {s // 2} cm²."])
    return Draft(f"Alanı {s} cm² olan bir ABC üçgeninin ağırlık merkezi G'dir.[br]GBC üçgeninin alanı kaç cm²'dir?", s // 3,
                 {"half": s // 2, "sixth": s // 6, "two_thirds": 2 * s // 3, "quarter": s // 4}, positive=True,
                 params={"s": s, "ask": "centroid"},
                 steps=["Ağırlık merkezini köşelere birleştirince oluşan GAB, GBC ve GCA üçgenlerinin alanları eşittir.",
                        f"A(GBC) = {s} / 3 = {s // 3} cm²."])


# 10.5 Dörtgenler -----------------------------------------------------------------

@family(1, 2)
def rectangle(rng, v):
    w, h = rng.randint(5, 20), rng.randint(3, 14)
    if w == h:
        w += 2
    pts = [(0, h), (0, 0), (w, 0), (w, h)]
    if v == 0:
        return Draft(f"Şekildeki ABCD dikdörtgeninde |AB| = {h} cm ve |BC| = {w} cm'dir.[br]Buna göre ABCD dikdörtgeninin "
                     f"alanı kaç cm²'dir?", w * h,
                     {"perimeter": 2 * (w + h), "sides_added": w + h, "halved": F(w * h, 2), "one_side_squared": w * w},
                     positive=True, image=lambda path: figures.quadrilateral(path, pts, side_labels=(num(h), num(w), None, None),
                                                                             right_angles=(1,)),
                     image_kind="dortgen", params={"w": w, "h": h, "ask": "area"}, extra={"key": ("rect", w, h, 0)},
                     steps=["Dikdörtgenin alanı iki komşu kenarın çarpımıdır.", f"{w} · {h} = {w * h} cm²."])
    return Draft(f"Şekildeki ABCD dikdörtgeninde |AB| = {h} cm ve |BC| = {w} cm'dir.[br]Buna göre ABCD dikdörtgeninin "
                 f"çevresi kaç cm'dir?", 2 * (w + h),
                 {"area": w * h, "half_perimeter": w + h, "one_pair_doubled": 2 * w + h, "four_times_long": 4 * w},
                 positive=True, image=lambda path: figures.quadrilateral(path, pts, side_labels=(num(h), num(w), None, None),
                                                                         right_angles=(1,)),
                 image_kind="dortgen", params={"w": w, "h": h, "ask": "perimeter"}, extra={"key": ("rect", w, h, 1)},
                 steps=["Dikdörtgenin çevresi iki komşu kenarın toplamının 2 katıdır.", f"2 · ({w} + {h}) = {2 * (w + h)} cm."])


@family(1, 2)
def square_diagonal(rng, v):
    d = rng.randint(2, 12) * 2
    if v == 0:
        return Draft(f"Bir karenin köşegen uzunluğu {d} cm'dir.[br]Bu karenin alanı kaç cm²'dir?", d * d // 2,
                     {"diagonal_squared": d * d, "quartered": d * d // 4, "doubled": 2 * d, "plus_d": d * d // 2 + d},
                     positive=True, params={"d": d, "ask": "area"}, image=lambda path: figures.quadrilateral(path, [(0, 1), (0, 0), (1, 0), (1, 1)], right_angles=(1,), diagonal=(0, 2, num(d))), image_kind="dortgen",
                     steps=["Kare bir eşkenar dörtgendir; alanı köşegenlerin çarpımının yarısı, yani d² / 2'dir.",
                            f"{d}² / 2 = {d * d} / 2 = {d * d // 2} cm²."])
    side = rng.randint(3, 20)
    return Draft(f"Çevresi {4 * side} cm olan bir karenin alanı kaç cm²'dir?", side * side,
                 {"perimeter_squared": 16 * side * side, "perimeter_halved": 2 * side, "side_only": side,
                  "half_side_squared": side * side // 4 if side % 2 == 0 else side * side + side}, positive=True,
                 params={"perimeter": 4 * side, "ask": "area_from_perimeter"},
                 steps=[f"Bir kenar {4 * side} / 4 = {side} cm.", f"Alan {side}² = {side * side} cm²."])


@family(2, 2)
def parallelogram(rng, v):
    base, h, slant = rng.randint(6, 18), rng.randint(3, 10), rng.randint(2, 6)
    pts = [(slant, h), (0, 0), (base, 0), (base + slant, h)]
    if v == 0:
        return Draft(f"Şekildeki ABCD paralelkenarında |BC| = {base} cm ve A köşesinden BC kenarına çizilen yüksekliğin "
                     f"uzunluğu {h} cm'dir.[br]Buna göre ABCD paralelkenarının alanı kaç cm²'dir?", base * h,
                     {"halved": F(base * h, 2), "perimeter_like": 2 * (base + h), "added": base + h,
                      "slant_added": base * h + slant * h}, positive=True,
                     image=lambda path: figures.quadrilateral(path, pts, side_labels=(None, num(base), None, None),
                                                              height=(num(h), 0, (1, 2))),
                     image_kind="dortgen", params={"base": base, "h": h, "ask": "area"},
                     extra={"key": ("para", base, h, slant)},
                     steps=["Paralelkenarın alanı taban · yüksekliktir.", f"{base} · {h} = {base * h} cm²."])
    return Draft(f"Alanı {base * h} cm² olan bir paralelkenarın bir kenarı {base} cm'dir.[br]Bu kenara ait yükseklik kaç "
                 f"cm'dir?", h, {"halved": F(h, 2), "doubled": 2 * h, "area_over_two_sides": F(base * h, 2 * base) + 1,
                                 "base_instead": base}, positive=True, params={"area": base * h, "base": base, "ask": "height"}, image=lambda path: figures.quadrilateral(path, pts, side_labels=(None, num(base), None, None), height=("x", 0, (1, 2))), image_kind="dortgen",
                 steps=[f"Alan = taban · yükseklik: {base * h} = {base} · h.", f"h = {base * h} / {base} = {h} cm."])


@family(2, 2)
def trapezoid(rng, v):
    while True:
        top, bottom, h = rng.randint(3, 12), rng.randint(8, 22), rng.randint(3, 10)
        if bottom > top + 2 and ((top + bottom) * h) % 2 == 0:
            break
    left = rng.randint(1, bottom - top - 1)
    area = (top + bottom) * h // 2
    pts = [(left, h), (0, 0), (bottom, 0), (left + top, h)]
    if v == 0:
        return Draft(f"Şekildeki ABCD yamuğunda AD ∥ BC, |AD| = {top} cm, |BC| = {bottom} cm ve yükseklik {h} cm'dir.[br]Buna "
                     f"göre ABCD yamuğunun alanı kaç cm²'dir?", area,
                     {"not_halved": (top + bottom) * h, "top_only": top * h + bottom, "plus_h": area + h,
                      "bottom_rectangle": bottom * h}, positive=True,
                     image=lambda path: figures.quadrilateral(path, pts, side_labels=(None, num(bottom), None, num(top)),
                                                              height=(num(h), 0, (1, 2))),
                     image_kind="dortgen", params={"top": top, "bottom": bottom, "h": h, "ask": "area"},
                     extra={"key": ("trap", top, bottom, h, left)},
                     steps=["Yamuğun alanı (alt taban + üst taban) · yükseklik / 2'dir.",
                            f"({top} + {bottom}) · {h} / 2 = {area} cm²."])
    return Draft(f"Alanı {area} cm² olan bir yamuğun paralel kenarları {top} cm ve {bottom} cm'dir.[br]Yamuğun yüksekliği "
                 f"kaç cm'dir?", h, {"not_doubled": F(area, top + bottom), "doubled": 2 * h, "top_base_only": F(2 * area, top),
                                     "one_base": F(2 * area, bottom), "difference_used": F(2 * area, bottom - top)},
                 positive=True, params={"top": top, "bottom": bottom, "area": area, "ask": "height"}, image=lambda path: figures.quadrilateral(path, pts, side_labels=(None, num(bottom), None, num(top)), height=("x", 0, (1, 2))), image_kind="dortgen",
                 steps=[f"Alan = (alt taban + üst taban) · yükseklik / 2: {area} = ({top} + {bottom}) · h / 2.",
                        f"{2 * area} = {top + bottom} · h, h = {2 * area} / {top + bottom} = {h} cm."])


@family(3, 2)
def room_tiles(rng, v):
    w, h = rng.randint(3, 9), rng.randint(3, 9)
    if w == h:   # a rectangle's two sides: equal ones would make the room a square
        return room_tiles(rng, v)
    tile = rng.choice([25, 50])
    count = (w * 100 // tile) * (h * 100 // tile)
    if v == 0:
        return Draft(f"Boyutları {w} m ve {h} m olan dikdörtgen biçimindeki bir odanın tabanı, kenarı {tile} cm olan kare "
                     f"fayanslarla döşenecektir.[br]Kaç fayans gerekir?", count,
                     {"units_mixed": w * h * 100 // tile, "one_side": w * 100 // tile, "perimeter_based": 2 * (w + h) * 100 // tile,
                      "area_over_tile": w * h * 10000 // tile}, positive=True, params={"w": w, "h": h, "tile": tile},
                     steps=[f"Oda {w * 100} cm ve {h * 100} cm'dir.",
                            f"Bir kenara {w * 100} / {tile} = {w * 100 // tile}, öbür kenara {h * 100} / {tile} = {h * 100 // tile} fayans sığar.",
                            f"Fayans sayısı {w * 100 // tile} · {h * 100 // tile} = {num(count)}."])
    price = rng.choice([30, 40, 50, 60])
    return Draft(f"Boyutları {w} m ve {h} m olan dikdörtgen biçimindeki bir odanın çevresine süpürgelik döşenecektir. Kapı "
                 f"için 1 m boş bırakılacak ve süpürgeliğin metresi {price} TL'dir.[br]Süpürgelik için kaç TL ödenir?",
                 (2 * (w + h) - 1) * price,
                 {"door_forgotten": 2 * (w + h) * price, "area_used": w * h * price, "half_perimeter": (w + h - 1) * price,
                  "door_added": (2 * (w + h) + 1) * price}, positive=True, params={"w": w, "h": h, "price": price, "door": 1},
                 steps=[f"Odanın çevresi 2 · ({w} + {h}) = {2 * (w + h)} m; kapı için 1 m çıkınca {2 * (w + h) - 1} m kalır.",
                        f"{2 * (w + h) - 1} · {price} = {num((2 * (w + h) - 1) * price)} TL."])


@family(3, 2)
def fence_and_area(rng, v):
    side = rng.randint(4, 20)
    if v == 0:
        w = side + rng.randint(2, 10)
        h = side - rng.randint(1, side - 2)
        return Draft(f"Kenarı {side} m olan kare biçimindeki bir bahçe ile kenarları {w} m ve {h} m olan dikdörtgen biçimindeki "
                     f"bir bahçenin alanları farkı kaç m²'dir?", abs(side * side - w * h),
                     {"perimeters_difference": abs(4 * side - 2 * (w + h)), "square_area": side * side, "rect_area": w * h,
                      "areas_added": side * side + w * h}, positive=True, params={"side": side, "w": w, "h": h},
                     steps=[f"Kare bahçe {side}² = {side * side} m², dikdörtgen bahçe {w} · {h} = {w * h} m².",
                            f"Fark {max(side * side, w * h)} − {min(side * side, w * h)} = {abs(side * side - w * h)} m²."])
    perimeter = 4 * side
    return Draft(f"Bir çiftçi {perimeter} m'lik tel ile dikdörtgen biçiminde bir alanın çevresini çevirecektir.[br]Çevrilen "
                 f"alan en çok kaç m² olabilir?", side * side,
                 {"perimeter_squared": perimeter * perimeter, "half_perimeter_squared": (2 * side) ** 2,
                  "thin_rectangle": (2 * side - 1), "perimeter_itself": perimeter}, positive=True,
                 params={"perimeter": perimeter},
                 steps=["Çevresi aynı olan dikdörtgenlerin en büyük alanlısı karedir.",
                        f"Kenar {perimeter} / 4 = {side} m, alan {side}² = {side * side} m²."])


@family(2, 2)
def rhombus(rng, v):
    a, b, c = rng.choice([(3, 4, 5), (6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17)])
    if v == 0:
        return Draft(f"Köşegen uzunlukları {2 * a} cm ve {2 * b} cm olan bir eşkenar dörtgenin alanı kaç cm²'dir?", 2 * a * b,
                     {"not_halved": 4 * a * b, "quartered": a * b, "sides_added": 2 * (a + b), "perimeter": 4 * c},
                     positive=True, params={"d": (2 * a, 2 * b), "ask": "area"},
                     steps=["Eşkenar dörtgenin alanı köşegenlerin çarpımının yarısıdır.", f"{2 * a} · {2 * b} / 2 = {2 * a * b} cm²."])
    return Draft(f"Köşegen uzunlukları {2 * a} cm ve {2 * b} cm olan bir eşkenar dörtgenin çevresi kaç cm'dir?", 4 * c,
                 {"one_side": c, "diagonals_added": 2 * (a + b), "area": 2 * a * b, "full_diagonals_as_sides": 4 * (a + b)},
                 positive=True, params={"d": (2 * a, 2 * b), "ask": "perimeter"},
                 steps=[f"Köşegenler birbirini dik ortalar; bir kenar, dik kenarları {a} ve {b} olan dik üçgenin hipotenüsüdür.",
                        f"Kenar² = {a}² + {b}² = {c * c}, kenar {c} cm; çevre 4 · {c} = {4 * c} cm."])


# 10.6 Çember ve Daire ------------------------------------------------------------

@family(1, 2)
def circle_measures(rng, v):
    r = rng.randint(2, 15)
    if v == 0:
        return Draft(f"Şekildeki O merkezli çemberin yarıçapı {r} cm'dir.[br]Bu çemberin çevresi kaç cm'dir? (π = 3 alınız.)",
                     6 * r, {"area_instead": 3 * r * r, "diameter_forgotten": 3 * r, "doubled": 12 * r, "pi_plus": 6 * r + 3},
                     positive=True, image=lambda path: figures.circle(path, f"r = {r}"), image_kind="cember",
                     params={"r": r, "ask": "circumference"}, extra={"key": ("cev", r)},
                     steps=["Çemberin çevresi 2πr'dir.", f"2 · 3 · {r} = {6 * r} cm."])
    return Draft(f"Şekildeki O merkezli dairenin yarıçapı {r} cm'dir.[br]Bu dairenin alanı kaç cm²'dir? (π = 3 alınız.)",
                 3 * r * r, {"circumference_instead": 6 * r, "diameter_squared": 12 * r * r, "pi_dropped": r * r,
                             "doubled": 6 * r * r}, positive=True, image=lambda path: figures.circle(path, f"r = {r}"),
                 image_kind="cember", params={"r": r, "ask": "area"}, extra={"key": ("alan", r)},
                 steps=["Dairenin alanı πr²'dir.", f"3 · {r}² = 3 · {r * r} = {3 * r * r} cm²."])


@family(1, 2)
def from_diameter(rng, v):
    r = rng.randint(2, 15)
    d = 2 * r
    if v == 0:
        return Draft(f"Şekilde AB, O merkezli dairenin çapıdır ve |AB| = {d} cm'dir.[br]Bu dairenin alanı kaç cm²'dir? (π = 3 "
                     f"alınız.)", 3 * r * r, {"diameter_as_radius": 3 * d * d, "circumference": 3 * d, "radius_times_six": 6 * r * r,
                                             "halved": F(3 * r * r, 2)}, positive=True,
                     image=lambda path: figures.circle(path, num(d), diameter=True), image_kind="cember",
                     params={"d": d, "ask": "area"}, extra={"key": ("cap", d)},
                     steps=[f"Çapı {d} cm ise yarıçap {r} cm'dir.", f"Alan = π · r² = 3 · {r * r} = {3 * r * r} cm²."])
    c = 6 * r
    return Draft(f"Çevresi {c} cm olan bir çemberin yarıçapı kaç cm'dir? (π = 3 alınız.)", r,
                 {"diameter_instead": 2 * r, "pi_left_out": c // 2, "two_multiplied": 2 * c // 3, "pi_multiplied": c * 3 // 2},
                 positive=True, params={"c": c, "ask": "radius"},
                 steps=[f"Çevre = 2πr: {c} = 2 · 3 · r = 6r.", f"r = {c} / 6 = {r} cm."])


@family(2, 2)
def ring_area(rng, v):
    r1, r2 = sorted(rng.sample(range(2, 12), 2))
    if v == 0:
        return Draft(f"Aynı merkezli iki çemberin yarıçapları {r1} cm ve {r2} cm'dir.[br]İki çember arasında kalan halkanın alanı "
                     f"kaç cm²'dir? (π = 3 alınız.)", 3 * (r2 * r2 - r1 * r1),
                     {"radius_difference_squared": 3 * (r2 - r1) ** 2, "outer_only": 3 * r2 * r2, "areas_added": 3 * (r1 * r1 + r2 * r2),
                      "circumferences": 6 * (r2 - r1)}, positive=True, params={"r1": r1, "r2": r2},
                     steps=["Halkanın alanı, büyük dairenin alanından küçük dairenin alanı çıkarılarak bulunur.",
                            f"3 · {r2}² − 3 · {r1}² = {3 * r2 * r2} − {3 * r1 * r1} = {3 * (r2 * r2 - r1 * r1)} cm²."])
    return Draft(f"Yarıçapı {r2} cm olan bir dairenin içinden yarıçapı {r1} cm olan daire biçiminde bir parça kesiliyor.[br]Kalan "
                 f"parçanın alanı kaç cm²'dir? (π = 3 alınız.)", 3 * (r2 * r2 - r1 * r1),
                 {"radius_difference_squared": 3 * (r2 - r1) ** 2, "cut_piece": 3 * r1 * r1, "whole": 3 * r2 * r2,
                  "pi_dropped": r2 * r2 - r1 * r1}, positive=True, params={"r1": r1, "r2": r2},
                 steps=[f"Büyük daire 3 · {r2}² = {3 * r2 * r2} cm², kesilen parça 3 · {r1}² = {3 * r1 * r1} cm².",
                        f"Kalan {3 * r2 * r2} − {3 * r1 * r1} = {3 * (r2 * r2 - r1 * r1)} cm²."])


@family(2, 2)
def sector(rng, v):
    r = rng.choice([2, 4, 6, 8, 10, 12])
    angle = rng.choice([30, 60, 90, 120, 150, 180, 240, 270])
    if v == 0:
        return Draft(f"Yarıçapı {r} cm olan bir dairede merkez açısı {angle}° olan daire diliminin alanı kaç cm²'dir? (π = 3 "
                     f"alınız.)", F(3 * r * r * angle, 360),
                     {"whole_disc": 3 * r * r, "arc_instead": F(6 * r * angle, 360), "half_turn_base": F(3 * r * r * angle, 180),
                      "rest": 3 * r * r - F(3 * r * r * angle, 360)}, positive=True, params={"r": r, "angle": angle, "ask": "area"},
                     steps=[f"Dilim, dairenin {angle}° / 360° = {num(F(angle, 360))} kadarıdır; daire 3 · {r}² = {3 * r * r} cm².",
                            f"Dilimin alanı {3 * r * r} · {num(F(angle, 360))} = {num(F(3 * r * r * angle, 360))} cm²."])
    return Draft(f"Yarıçapı {r} cm olan bir çemberde merkez açısı {angle}° olan yayın uzunluğu kaç cm'dir? (π = 3 alınız.)",
                 F(6 * r * angle, 360), {"sector_area": F(3 * r * r * angle, 360), "whole_circle": 6 * r,
                                         "radius_once": F(3 * r * angle, 360), "rest": 6 * r - F(6 * r * angle, 360)},
                 positive=True, params={"r": r, "angle": angle, "ask": "arc"},
                 steps=[f"Yay, çemberin {angle}° / 360° = {num(F(angle, 360))} kadarıdır; çevre 2 · 3 · {r} = {6 * r} cm.",
                        f"Yay uzunluğu {6 * r} · {num(F(angle, 360))} = {num(F(6 * r * angle, 360))} cm."])


@family(3, 2)
def wheel_turns(rng, v):
    r = rng.choice([20, 25, 30, 35, 40, 50])
    turns = rng.randint(10, 200)
    if v == 0:
        return Draft(f"Yarıçapı {r} cm olan bir bisiklet tekerleği {turns} tur dönüyor.[br]Bisiklet kaç metre yol alır? "
                     f"(π = 3 alınız.)", F(6 * r * turns, 100),
                     {"centimetres_as_metres": 6 * r * turns, "radius_only": F(3 * r * turns, 100),
                      "area_based": F(3 * r * r * turns, 10000), "one_turn": F(6 * r, 100)},
                     fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x), positive=True,
                     params={"r": r, "turns": turns, "ask": "distance"},
                     steps=[f"Tekerlek bir turda çevresi kadar yol alır: 2 · 3 · {r} = {6 * r} cm.",
                            f"{turns} turda {turns} · {6 * r} = {num(6 * r * turns)} cm = "
                            f"{num(F(6 * r * turns, 100)) if F(6 * r * turns, 100).denominator == 1 else dec(F(6 * r * turns, 100))} m."])
    dist = 6 * r * turns
    return Draft(f"Yarıçapı {r} cm olan bir tekerlek {num(F(dist, 100)) if F(dist, 100).denominator == 1 else dec(F(dist, 100))} "
                 f"m yol alıyor.[br]Tekerlek kaç tur dönmüştür? (π = 3 alınız.)", turns,
                 {"radius_only": 2 * turns, "diameter_confused": F(turns, 2), "metres_not_converted": F(turns, 100),
                  "one_more": turns + 1}, positive=True, params={"r": r, "metres": F(dist, 100), "ask": "turns"},
                 steps=[f"Bir tur çevre kadardır: 2 · 3 · {r} = {6 * r} cm; yol {num(dist)} cm'dir.",
                        f"Tur sayısı {num(dist)} / {6 * r} = {turns}."])


@family(3, 2)
def round_table_cover(rng, v):
    r = rng.randint(3, 12) * 10
    price = rng.choice([2, 3, 5])
    if v == 0:
        return Draft(f"Yarıçapı {r} cm olan yuvarlak bir masanın kenarına dantel dikilecektir. Dantelin metresi {price * 10} "
                     f"TL'dir.[br]Dantel için kaç TL ödenir? (π = 3 alınız.)", F(6 * r, 100) * price * 10,
                     {"area_based": F(3 * r * r, 10000) * price * 10, "radius_only": F(3 * r, 100) * price * 10,
                      "centimetres_kept": 6 * r * price * 10, "diameter_only": F(2 * r, 100) * price * 10},
                     fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x), positive=True,
                     params={"r": r, "price": price * 10, "ask": "lace"},
                     steps=[f"Masanın çevresi 2 · 3 · {r} = {6 * r} cm = {dec(F(6 * r, 100))} m.",
                            f"Dantel {dec(F(6 * r, 100))} · {price * 10} = {dec(F(6 * r, 100) * price * 10)} TL."])
    side = 2 * r
    return Draft(f"Kenarı {side} cm olan kare biçimindeki bir kartondan, karenin kenarlarına içten değen en büyük daire "
                 f"kesiliyor.[br]Artan kartonun alanı kaç cm²'dir? (π = 3 alınız.)", side * side - 3 * r * r,
                 {"circle_area": 3 * r * r, "square_area": side * side, "diameter_as_radius": side * side - 3 * side * side if side * side > 3 * side * side else 4 * r * r - 3 * r,
                  "circumference_used": side * side - 6 * r}, positive=True, params={"r": r, "side": side, "ask": "leftover"},
                 steps=[f"Dairenin çapı karenin kenarına eşittir: yarıçap {side} / 2 = {r} cm.",
                        f"Kare {side}² = {num(side * side)} cm², daire 3 · {r}² = {num(3 * r * r)} cm².",
                        f"Artan {num(side * side)} − {num(3 * r * r)} = {num(side * side - 3 * r * r)} cm²."])


@family(2, 2)
def inscribed_angle(rng, v):
    c = rng.choice(range(40, 161, 4))
    if v == 0:
        return Draft(f"Bir çemberde aynı yayı gören merkez açının ölçüsü {c}°'dir.[br]Bu yayı gören çevre açı kaç derecedir?",
                     c // 2, {"same_as_centre": c, "doubled": 2 * c if 2 * c < 360 else c + 20, "supplement": 180 - c,
                              "supplement_halved": (180 - c) // 2 if c < 180 else c // 4}, fmt=deg, positive=True,
                     params={"centre": c, "ask": "inscribed"},
                     steps=["Çevre açı, aynı yayı gören merkez açının yarısıdır.", f"{c}° / 2 = {deg(c // 2)}."])
    a = rng.randint(20, 70)
    return Draft(f"AB bir çemberin çapı, C noktası çember üzerindedir. m(CAB) = {a}° olduğuna göre, m(CBA) kaç derecedir?",
                 90 - a, {"supplement": 180 - a, "same": a, "right_forgotten": 180 - 2 * a, "doubled": 2 * a},
                 fmt=deg, positive=True, params={"a": a, "ask": "diameter"},
                 steps=["Çapı gören çevre açı diktir: m(ACB) = 90°.", f"ABC üçgeninde m(CBA) = 180° − 90° − {a}° = {deg(90 - a)}."])


# 10.7 Katı Cisimler --------------------------------------------------------------

def _box_picture(a, b, c, labels):
    return lambda path: figures.cuboid(path, a, b, c, labels)


@family(1, 2)
def cuboid_volume(rng, v):
    a, b, c = rng.randint(2, 12), rng.randint(2, 9), rng.randint(2, 10)
    if v == 0:
        return Draft(f"Şekildeki dikdörtgenler prizmasının boyutları {a} cm, {b} cm ve {c} cm'dir.[br]Prizmanın hacmi kaç "
                     f"cm³'tür?", a * b * c,
                     {"surface_area": 2 * (a * b + a * c + b * c), "edges_added": a + b + c, "one_face": a * b,
                      "all_edges": 4 * (a + b + c)}, positive=True, image=_box_picture(a, b, c, (num(a), num(b), num(c))),
                     image_kind="prizma", params={"dims": (a, b, c), "ask": "volume"}, extra={"key": ("v", a, b, c)},
                     steps=["Dikdörtgenler prizmasının hacmi üç boyutunun çarpımıdır.", f"{a} · {b} · {c} = {num(a * b * c)} cm³."])
    return Draft(f"Şekildeki dikdörtgenler prizmasının boyutları {a} cm, {b} cm ve {c} cm'dir.[br]Prizmanın yüzey alanı "
                 f"kaç cm²'dir?", 2 * (a * b + a * c + b * c),
                 {"volume": a * b * c, "three_faces": a * b + a * c + b * c, "edges_total": 4 * (a + b + c),
                  "one_face_times_six": 6 * a * b}, positive=True, image=_box_picture(a, b, c, (num(a), num(b), num(c))),
                 image_kind="prizma", params={"dims": (a, b, c), "ask": "surface"}, extra={"key": ("s", a, b, c)},
                 steps=["Yüzey alanı, karşılıklı eş üç çift yüzün alanları toplamıdır: 2 · (ab + ac + bc).",
                        f"2 · ({a * b} + {a * c} + {b * c}) = {2 * (a * b + a * c + b * c)} cm²."])


@family(1, 2)
def cube_measures(rng, v):
    e = rng.randint(2, 12)
    if v == 0:
        return Draft(f"Şekildeki küpün bir ayrıtı {e} cm'dir.[br]Küpün hacmi kaç cm³'tür?", e ** 3,
                     {"surface_area": 6 * e * e, "face_area": e * e, "edges_total": 12 * e, "times_three": 3 * e},
                     positive=True, image=_box_picture(1, 1, 1.6, (num(e), None, None)), image_kind="kup",
                     params={"e": e, "ask": "volume"}, extra={"key": ("v", e)},
                     steps=["Küpün hacmi ayrıtının küpüdür.", f"{e}³ = {num(e ** 3)} cm³."])
    return Draft(f"Bir küpün yüzey alanı {6 * e * e} cm²'dir.[br]Küpün bir ayrıtı kaç cm'dir?", e,
                 {"area_over_six_not_rooted": e * e, "area_over_four": F(6 * e * e, 4) if (6 * e * e) % 4 == 0 else 2 * e,
                  "root_of_area": int((6 * e * e) ** 0.5), "doubled": 2 * e}, positive=True,
                 params={"surface": 6 * e * e, "ask": "edge"}, image=_box_picture(1, 1, 1.6, ("x", None, None)), image_kind="kup",
                 steps=[f"Küpün 6 eş yüzü vardır; bir yüz {6 * e * e} / 6 = {e * e} cm².", f"Ayrıt √{e * e} = {e} cm."])


@family(2, 2)
def cylinder_measures(rng, v):
    r, h = rng.randint(1, 10), rng.randint(2, 15)
    if v == 0:
        return Draft(f"Şekildeki dik dairesel silindirin taban yarıçapı {r} cm, yüksekliği {h} cm'dir.[br]Silindirin hacmi kaç "
                     f"cm³'tür? (π = 3 alınız.)", 3 * r * r * h,
                     {"circumference_times_h": 6 * r * h, "diameter_used": 3 * (2 * r) ** 2 * h, "base_only": 3 * r * r,
                      "pi_dropped": r * r * h}, positive=True,
                     image=lambda path: figures.cylinder(path, f"r = {r}", num(h)), image_kind="silindir",
                     params={"r": r, "h": h, "ask": "volume"}, extra={"key": ("v", r, h)},
                     steps=["Silindirin hacmi taban alanı · yükseklik = π · r² · h.", f"3 · {r}² · {h} = {num(3 * r * r * h)} cm³."])
    return Draft(f"Şekildeki dik dairesel silindirin taban yarıçapı {r} cm, yüksekliği {h} cm'dir.[br]Silindirin yanal "
                 f"alanı kaç cm²'dir? (π = 3 alınız.)", 6 * r * h,
                 {"volume": 3 * r * r * h, "with_bases": 6 * r * h + 6 * r * r, "radius_only": 3 * r * h,
                  "one_base_added": 6 * r * h + 3 * r * r}, positive=True,
                 image=lambda path: figures.cylinder(path, f"r = {r}", num(h)), image_kind="silindir",
                 params={"r": r, "h": h, "ask": "lateral"}, extra={"key": ("l", r, h)},
                 steps=["Yanal alan, taban çevresi · yükseklik = 2πr · h.", f"π = 3, r = {r} ve h = {h} ile 2 · 3 · {r} · {h} = {6 * r * h} cm²."])


@family(2, 2)
def unknown_dimension(rng, v):
    a, b, c = rng.randint(2, 12), rng.randint(2, 9), rng.randint(2, 10)
    if v == 0:
        return Draft(f"Hacmi {a * b * c} cm³ olan bir dikdörtgenler prizmasının taban ayrıtları {a} cm ve {b} cm'dir.[br]"
                     f"Prizmanın yüksekliği kaç cm'dir?", c,
                     {"one_edge_divided": F(a * b * c, a), "added_edges": F(a * b * c, a + b), "volume_over_surface":
                      F(a * b * c, 2 * (a * b)), "base_area": a * b}, positive=True,
                     params={"volume": a * b * c, "base": (a, b), "ask": "height"}, image=_box_picture(a, c, b, (num(a), "x", num(b))), image_kind="prizma",
                     steps=[f"Hacim = {a} · {b} · h = {a * b}h = {num(a * b * c)}.", f"h = {num(a * b * c)} / {a * b} = {c} cm."])
    r = rng.randint(1, 6)
    h = rng.randint(2, 12)
    return Draft(f"Taban yarıçapı {r} cm olan bir silindirin hacmi {3 * r * r * h} cm³'tür.[br]Silindirin yüksekliği kaç cm'dir? "
                 f"(π = 3 alınız.)", h, {"radius_not_squared": F(3 * r * r * h, 3 * r), "pi_kept": 3 * h,
                                         "diameter_used": F(h, 4), "base_area": 3 * r * r}, positive=True,
                 params={"r": r, "volume": 3 * r * r * h, "ask": "cyl_height"}, image=lambda path: figures.cylinder(path, f"r = {r}", "x"), image_kind="silindir",
                 steps=[f"Hacim = 3 · {r}² · h = {3 * r * r}h = {3 * r * r * h}.", f"h = {3 * r * r * h} / {3 * r * r} = {h} cm."])


@family(3, 2)
def aquarium(rng, v):
    a, b, c = rng.randint(4, 12) * 10, rng.randint(3, 8) * 10, rng.randint(3, 8) * 10
    if v == 0:
        return Draft(f"Boyutları {a} cm, {b} cm ve {c} cm (yükseklik) olan dikdörtgenler prizması biçimindeki bir akvaryumun "
                     f"tamamı suyla dolduruluyor.[br]Akvaryuma kaç litre su konur? (1 litre = 1000 cm³)", F(a * b * c, 1000),
                     {"cubic_cm": a * b * c, "surface_area": F(2 * (a * b + a * c + b * c), 1000),
                      "hundred_instead": F(a * b * c, 100), "base_only": F(a * b, 1000) * 10},
                     fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x), positive=True,
                     params={"dims": (a, b, c), "ask": "litres"}, image=_box_picture(a, c, b, (num(a), num(c), num(b))),
                     image_kind="prizma", extra={"key": ("aq", a, b, c)},
                     steps=[f"Hacim {a} · {b} · {c} = {num(a * b * c)} cm³.",
                            f"1 litre = {num(1000)} cm³ olduğundan {num(a * b * c)} / {num(1000)} = "
                            f"{num(F(a * b * c, 1000)) if F(a * b * c, 1000).denominator == 1 else dec(F(a * b * c, 1000))} litre."])
    fill = rng.choice([F(1, 2), F(3, 4), F(2, 5), F(1, 4)])
    return Draft(f"Boyutları {a} cm, {b} cm ve {c} cm (yükseklik) olan bir akvaryumun {fraction_words(fill, 'si')} "
                 f"suyla doludur.[br]Akvaryumdaki suyun yüksekliği kaç cm'dir?", c * fill,
                 {"full_height": c, "empty_part": c - c * fill, "width_used": a * fill, "volume_fraction": a * b * c * fill},
                 fmt=lambda x: num(x) if F(x).denominator == 1 else dec(x), positive=True,
                 params={"dims": (a, b, c), "fill": fill, "ask": "level"},
                 steps=[f"Taban aynı kaldığından suyun yüksekliği, akvaryum yüksekliğinin {num(fill)} kadarıdır.",
                        f"{c} · {num(fill)} = {num(c * fill) if F(c * fill).denominator == 1 else dec(c * fill)} cm."])


@family(3, 2)
def paint_box(rng, v):
    e = rng.randint(2, 9)
    if v == 0:
        return Draft(f"Ayrıtı {e} cm olan küp biçimindeki bir kutunun bütün yüzeyi boyanacaktır. Boyanın bir kutusu 24 cm²'lik "
                     f"alanı boyamaya yetiyor.[br]En az kaç kutu boya gerekir?", -(-6 * e * e // 24),
                     {"rounded_down": 6 * e * e // 24 or 1, "volume_based": -(-e ** 3 // 24), "one_face": -(-e * e // 24),
                      "five_faces": -(-5 * e * e // 24)}, positive=True, params={"e": e, "cover": 24}, image=_box_picture(1, 1, 1.6, (num(e), None, None)), image_kind="kup",
                     steps=[f"Küpün yüzey alanı 6 · {e}² = {6 * e * e} cm².", _ceil_line(6 * e * e, 24, "kutu")])
    n = rng.randint(2, 5)
    return Draft(f"Ayrıtı {n} cm olan büyük bir küp, ayrıtı 1 cm olan küplere ayrılıyor.[br]Kaç küçük küp elde edilir?", n ** 3,
                 {"one_face": n * n, "surface_squares": 6 * n * n, "edges": 12 * n, "times_three": 3 * n}, positive=True,
                 params={"n": n},
                 steps=[f"Her ayrıt boyunca {n} küçük küp sıralanır: {n} · {n} · {n}.", f"{n}³ = {n ** 3}."])


@family(3, 2)
def pour_between(rng, v):
    a, b, h1 = rng.randint(2, 6) * 5, rng.randint(2, 6) * 5, rng.randint(2, 8) * 5
    c, d = rng.randint(2, 6) * 5, rng.randint(2, 6) * 5
    h2 = F(a * b * h1, c * d)
    if h2.denominator != 1 or a * b == c * d or a == b or c == d:   # rectangular bases, not squares
        return pour_between(rng, v)
    if v == 0:
        return Draft(f"Taban boyutları {a} cm ve {b} cm olan dikdörtgenler prizması biçimindeki bir kapta {h1} cm yüksekliğinde "
                     f"su vardır. Bu su, taban boyutları {c} cm ve {d} cm olan başka bir prizma kaba boşaltılıyor.[br]İkinci "
                     f"kaptaki suyun yüksekliği kaç cm olur?", h2,
                     {"same_height": h1, "ratio_flipped": F(c * d * h1, a * b), "volume_instead": a * b * h1,
                      "sides_ratio": F((a + b) * h1, c + d)}, positive=True,
                     params={"base1": (a, b), "h1": h1, "base2": (c, d)},
                     steps=[f"Suyun hacmi {a} · {b} · {h1} = {num(a * b * h1)} cm³ ve değişmez.",
                            f"İkinci kapta {c} · {d} · h = {num(a * b * h1)} ise h = {num(a * b * h1)} / {c * d} = {num(h2)} cm."])
    r = rng.randint(1, 4)
    h = rng.randint(2, 10)
    e = rng.choice([k for k in range(2, 13) if (3 * r * r * h) % (k * k) == 0] or [0])
    if not e:
        return pour_between(rng, v)
    return Draft(f"Taban yarıçapı {r} cm, yüksekliği {h} cm olan silindir biçimindeki bir bardak suyla dolu. Bu su, taban "
                 f"ayrıtları {e} cm olan kare prizma biçimindeki boş bir kaba boşaltılıyor.[br]Kaptaki suyun yüksekliği kaç cm "
                 f"olur? (π = 3 alınız.)", F(3 * r * r * h, e * e),
                 {"same_height": h, "pi_dropped": F(r * r * h, e * e), "edge_not_squared": F(3 * r * r * h, e),
                  "volume_instead": 3 * r * r * h}, positive=True, params={"r": r, "h": h, "e": e},
                 steps=[f"Bardaktaki su 3 · {r}² · {h} = {3 * r * r * h} cm³ ve değişmez.",
                        f"Kapta {e}² · h = {e * e}h = {3 * r * r * h} ise h = {_quot(3 * r * r * h, e * e)} cm."])



# Statement items ---------------------------------------------------------------

TRIANGLE_CONDITIONS = [("A açısı geniş açıdır", "A > 90"), ("m(A) = m(B) + m(C)'dir", "A == B + C"),
                       ("m(B) = m(C)'dir ve m(A), 60°'den küçüktür", "B == C and A < 60"),
                       ("m(A), m(B)'den; m(B) de m(C)'den büyüktür", "A > B > C")]
TRIANGLE_STATEMENTS = [("B açısı dar açıdır.", "B < 90"), ("m(B) + m(C), 90°'den küçüktür.", "B + C < 90"),
                       ("m(C), m(A)'dan küçüktür.", "C < A"), ("m(A) = 90°'dir.", "A == 90"),
                       ("m(B), 60°'den büyüktür.", "B > 60"), ("m(C), 60°'den küçüktür.", "C < 60"),
                       ("m(A), 60°'den büyüktür.", "A > 60"), ("m(B) + m(C) = 90°'dir.", "B + C == 90"),
                       ("m(A) + m(B), 180°'den büyüktür.", "A + B > 180")]


@family(2, 2)
def triangle_statements(rng, v):
    draft = None
    while draft is None:
        shown, condition = rng.choice(TRIANGLE_CONDITIONS)
        angles = list(range(5, 180, 5))
        draft = statement_draft(rng, f"Bir ABC üçgeninde {shown}.[br]Buna göre,", f"A + B + C == 180 and {condition}",
                            {"A": angles, "B": angles, "C": angles}, TRIANGLE_STATEMENTS, "sure" if v == 0 else "false")
    return draft


UNIT = {
    "no": 10,
    "name": "Geometri",
    "topics": [
        ("Açılar", [straight_line, around_a_point, vertical_angles, complement_supplement, clock_angle, road_turns,
                    fan_blades]),
        ("Üçgende Açılar", [triangle_statements, angle_sum, exterior_angle, isosceles, angle_ratio, angle_bisectors, roof_truss,
                            triangle_flag]),
        ("Dik Üçgen ve Pisagor Bağıntısı", [hypotenuse, right_perimeter, altitude_to_hypotenuse, is_right_triangle,
                                            special_right, ladder, tv_size]),
        ("Üçgende Alan", [base_height, right_area, area_ratio, coordinates_area, median_area, garden_triangle, sail_area]),
        ("Dörtgenler", [rectangle, square_diagonal, parallelogram, trapezoid, rhombus, room_tiles, fence_and_area,
                        folded_paper]),
        ("Çember ve Daire", [circle_measures, from_diameter, ring_area, sector, inscribed_angle, wheel_turns,
                             round_table_cover]),
        ("Katı Cisimler", [cuboid_volume, cube_measures, cylinder_measures, unknown_dimension, aquarium, paint_box,
                           pour_between]),
    ],
}
