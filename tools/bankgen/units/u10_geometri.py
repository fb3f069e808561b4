"""Unit 10: Geometri. Most questions come with a figure drawn from their numbers."""
import math
from fractions import Fraction as F

import figures
from model import Draft
from turkish import num

ASK = "Şekilde verilenlere göre x kaçtır?"
TRIPLES = [(3, 4, 5), (5, 12, 13), (8, 15, 17), (7, 24, 25), (20, 21, 29), (9, 40, 41)]


def deg(v):
    return f"{num(v)}°"


def angles(rng):
    kind = rng.randrange(4)
    if kind == 0:
        a = rng.randint(25, 155)
        return Draft(f"Şekilde A, O ve B noktaları doğrusaldır.[br]m(BOC) = {a}° olduğuna göre, x kaçtır?", 180 - a,
                     [90 - a if a < 90 else a - 90, a, 360 - a, 180 - a + 10], fmt=deg, positive=True,
                     image=lambda path: figures.straight_angle(path, deg(a), "x", a), image_kind="aci",
                     extra={"key": ("line", a)})
    if kind == 1:
        a = rng.randint(15, 75)
        return Draft(f"Şekilde OA ⊥ OB ve m(BOC) = {a}°'dir.[br]Buna göre x kaçtır?",
                     90 - a, [180 - a, a, 90 + a, 90 - a + 5], fmt=deg, positive=True,
                     image=lambda path: figures.right_angle_split(path, deg(a), "x", a), image_kind="aci",
                     extra={"key": ("right", a)})
    if kind == 2:
        while True:
            p, q = rng.randint(70, 150), rng.randint(70, 150)
            x = 360 - p - q
            if 50 <= x <= 170:
                break
        start = rng.randint(0, 40)
        dirs = [start, start + p, start + p + q]
        return Draft(f"Şekilde O noktasından çıkan üç ışın arasındaki açılardan ikisi {p}° ve {q}°'dir.[br]Buna göre x "
                     f"kaçtır?", x,
                     [180 - x if x < 180 else x - 20, 360 - x, x + 10, p + q - 180], fmt=deg, positive=True,
                     image=lambda path: figures.around_point(path, dirs, [deg(p), deg(q), "x"]), image_kind="aci",
                     extra={"key": ("around", p, q)})
    while True:
        m, c1 = rng.randint(3, 5), rng.randint(-20, 20)
        n, c2 = rng.randint(1, m - 1), rng.randint(-20, 40)
        if (c2 - c1) % (m - n) == 0:
            x = (c2 - c1) // (m - n)
            angle = m * x + c1
            if 30 <= angle <= 150 and x > 0 and c1 != 0 and c2 != 0:
                break

    def expr(k, c):
        return f"{'' if k == 1 else k}x{'+' if c > 0 else '−'}{abs(c)}°"
    a_text, b_text = expr(m, c1), expr(n, c2)
    spaced = lambda k, c: f"{'' if k == 1 else k}x {'+' if c > 0 else '−'} {abs(c)}°"
    return Draft(f"Şekilde kesişen iki doğrunun oluşturduğu ters açılardan birinin ölçüsü {spaced(m, c1)}, diğerininki "
                 f"{spaced(n, c2)} olarak verilmiştir.[br]Buna göre x kaçtır?", x,
                 [angle, F(c2 + c1, m + n) if (c2 + c1) % (m + n) == 0 and c2 + c1 > 0 else x + 5, x + 2, 180 - angle],
                 fmt=num, positive=True,
                 image=lambda path: figures.crossing_lines(path, angle, a_text, b_text), image_kind="aci",
                 extra={"key": ("cross", m, c1, n, c2)})


def triangle_angles(rng):
    kind = rng.randrange(3)
    if kind == 0:
        while True:
            b, c = rng.randint(30, 85), rng.randint(30, 85)
            if 30 <= 180 - b - c <= 110:
                break
        x = 180 - b - c
        return Draft(f"Şekildeki ABC üçgeninde m(B) = {b}° ve m(C) = {c}°'dir.[br]Buna göre x kaçtır?", x,
                     [b + c, 360 - b - c - 90, 90 - x if x < 90 else x - 30, x + 10], fmt=deg, positive=True,
                     image=lambda path: figures.triangle(path, b, c, angle_labels=("x", deg(b), deg(c))),
                     image_kind="ucgen", extra={"key": ("sum", b, c)})
    if kind == 1:
        while True:
            a, b = rng.randint(35, 90), rng.randint(35, 80)
            if a + b < 160:
                break
        return Draft(f"Şekilde B, C ve D noktaları doğrusaldır.[br]m(A) = {a}° ve m(B) = {b}° olduğuna göre, "
                     f"x = m(ACD) kaçtır?", a + b, [180 - a - b, abs(a - b) if a != b else a + 10, 180 - a, 180 - b],
                     fmt=deg, positive=True,
                     image=lambda path: figures.triangle(path, b, 180 - a - b, angle_labels=(deg(a), deg(b), None),
                                                         extend_c="x"),
                     image_kind="ucgen", extra={"key": ("ext", a, b)})
    apex = rng.choice(range(20, 141, 2))
    base = (180 - apex) // 2
    return Draft(f"Şekildeki ABC üçgeninde |AB| = |AC| ve m(A) = {apex}°'dir.[br]Buna göre x = m(B) kaçtır?", base,
                 [180 - apex, apex, 90 - apex // 2 + 10 if 90 - apex // 2 + 10 != base else base + 8, 180 - 2 * apex if
                  180 - 2 * apex > 0 else base + 5], fmt=deg, positive=True,
                 image=lambda path: figures.triangle(path, base, base, angle_labels=(deg(apex), "x", None),
                                                     ticks=(0, 1, 1)),
                 image_kind="ucgen", extra={"key": ("iso", apex)})


def pythagoras(rng):
    a, b, c = rng.choice(TRIPLES)
    k = rng.choice([1, 1, 2, 3]) if c < 20 else 1
    a, b, c = a * k, b * k, c * k
    if rng.random() < 0.5:
        a, b = b, a
    kind = rng.randrange(3)
    angle_c = math.degrees(math.atan2(a, b))   # AB = a (vertical), BC = b (base); right angle at B
    if kind == 0:
        return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AB| = {a} cm ve |BC| = {b} cm'dir.[br]"
                     f"Buna göre |AC| = x kaç cm'dir?", c, [a + b, c + 1, c - 1, abs(b - a) + c // 2], positive=True,
                     image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(num(b), "x", num(a))),
                     image_kind="ucgen", extra={"key": ("hyp", a, b)})
    if kind == 1:
        return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AC| = {c} cm ve |AB| = {a} cm'dir.[br]"
                     f"Buna göre |BC| = x kaç cm'dir?", b, [c - a, c + a, b + 1, b - 1], positive=True,
                     image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=("x", num(c), num(a))),
                     image_kind="ucgen", extra={"key": ("leg", a, c)})
    return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AB| = {a} cm ve |BC| = {b} cm'dir.[br]"
                 f"Buna göre ABC üçgeninin çevresi kaç cm'dir?", a + b + c, [a + b, a * b // 2, a + b + c + 2, 2 * c + a],
                 positive=True,
                 image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(num(b), None, num(a))),
                 image_kind="ucgen", extra={"key": ("per", a, b)})


def triangle_area(rng):
    kind = rng.randrange(3)
    if kind == 0:
        base, h = rng.randint(4, 20), rng.randint(3, 16)
        if (base * h) % 2:
            base += 1
        b_angle, c_angle = rng.randint(45, 80), rng.randint(45, 80)
        return Draft(f"Şekildeki ABC üçgeninde |BC| = {base} cm ve A köşesinden BC kenarına çizilen yüksekliğin uzunluğu "
                     f"{h} cm'dir.[br]Buna göre ABC üçgeninin alanı kaç cm²'dir?",
                     base * h // 2, [base * h, base + h, base * h // 2 + h, 2 * (base + h)], positive=True,
                     image=lambda path: figures.triangle(path, b_angle, c_angle, side_labels=(num(base), None, None),
                                                         height=f"{num(h)}"),
                     image_kind="alan", extra={"key": ("bh", base, h, b_angle, c_angle)})
    if kind == 1:
        a, b = rng.randint(3, 18), rng.randint(3, 18)
        if (a * b) % 2:
            a += 1
        angle_c = math.degrees(math.atan2(a, b))
        return Draft(f"Şekildeki ABC dik üçgeninde m(B) = 90°, |AB| = {a} cm ve |BC| = {b} cm'dir.[br]"
                     f"Buna göre ABC üçgeninin alanı kaç cm²'dir?", a * b // 2, [a * b, a + b, a * b // 2 + a, 2 * a * b],
                     positive=True,
                     image=lambda path: figures.triangle(path, 90, angle_c, right_at="B", side_labels=(num(b), None, num(a))),
                     image_kind="alan", extra={"key": ("right", a, b)})
    side = rng.randint(2, 12) * 2
    area = side * side
    return Draft(f"Bir eşkenar üçgenin bir kenar uzunluğu {side} cm'dir.[br]Bu üçgenin alanı kaç cm²'dir?",
                 f"{num(area // 4)}√3", [f"{num(area // 2)}√3", f"{num(area)}√3", f"{num(area // 4)}√2", num(area // 2)],
                 fmt=str, nearby=False)


def quadrilaterals(rng):
    kind = rng.randrange(4)
    if kind == 0:
        w, h = rng.randint(5, 20), rng.randint(3, 14)
        if w == h:
            w += 2
        ask, answer, wrong = rng.choice([
            ("alanı kaç cm²'dir", w * h, [2 * (w + h), w + h, w * h // 2 if w * h % 2 == 0 else w * h + 2, w * h + w]),
            ("çevresi kaç cm'dir", 2 * (w + h), [w * h, w + h, 2 * w + h, 4 * w])])
        return Draft(f"Şekildeki ABCD dikdörtgeninde |AB| = {h} cm ve |BC| = {w} cm'dir.[br]Buna göre ABCD dikdörtgeninin "
                     f"{ask}?", answer, wrong, positive=True,
                     image=lambda path: figures.quadrilateral(path, [(0, h), (0, 0), (w, 0), (w, h)],
                                                              side_labels=(num(h), num(w), None, None), right_angles=(1,)),
                     image_kind="dortgen", extra={"key": ("rect", w, h, ask)})
    if kind == 1:
        d = rng.randint(2, 12) * 2
        return Draft(f"Bir karenin köşegen uzunluğu {d} cm'dir.[br]Bu karenin alanı kaç cm²'dir?", d * d // 2,
                     [d * d, d * d // 4, 2 * d, d * d // 2 + d], positive=True)
    if kind == 2:
        base, h, slant = rng.randint(6, 18), rng.randint(3, 10), rng.randint(2, 6)
        return Draft(f"Şekildeki ABCD paralelkenarında |BC| = {base} cm ve A köşesinden BC kenarına çizilen yüksekliğin "
                     f"uzunluğu {h} cm'dir.[br]Buna göre ABCD paralelkenarının alanı kaç cm²'dir?", base * h,
                     [base * h // 2 if base * h % 2 == 0 else base * h + h, 2 * (base + h), base + h, base * h + slant * h],
                     positive=True,
                     image=lambda path: figures.quadrilateral(path, [(slant, h), (0, 0), (base, 0), (base + slant, h)],
                                                              side_labels=(None, num(base), None, None),
                                                              height=(num(h), 0, (1, 2))),
                     image_kind="dortgen", extra={"key": ("para", base, h, slant)})
    while True:
        top, bottom, h = rng.randint(3, 12), rng.randint(8, 22), rng.randint(3, 10)
        if bottom > top + 2 and ((top + bottom) * h) % 2 == 0:
            break
    left = rng.randint(1, bottom - top - 1)
    area = (top + bottom) * h // 2
    return Draft(f"Şekildeki ABCD yamuğunda AD ∥ BC, |AD| = {top} cm, |BC| = {bottom} cm ve yükseklik {h} cm'dir.[br]"
                 f"Buna göre ABCD yamuğunun alanı kaç cm²'dir?", area,
                 [(top + bottom) * h, top * h + bottom, area + h, bottom * h], positive=True,
                 image=lambda path: figures.quadrilateral(path, [(left, h), (0, 0), (bottom, 0), (left + top, h)],
                                                          side_labels=(None, num(bottom), None, num(top)),
                                                          height=(num(h), 0, (1, 2))),
                 image_kind="dortgen", extra={"key": ("trap", top, bottom, h, left)})


def circles(rng):
    kind = rng.randrange(4)
    r = rng.randint(2, 15)
    if kind == 0:
        return Draft(f"Şekildeki O merkezli çemberin yarıçapı {r} cm'dir.[br]Bu çemberin çevresi kaç cm'dir? (π = 3 alınız.)",
                     6 * r, [3 * r * r, 3 * r, 12 * r, 6 * r + 3], positive=True,
                     image=lambda path: figures.circle(path, f"r = {r}"), image_kind="cember",
                     extra={"key": ("cev", r)})
    if kind == 1:
        return Draft(f"Şekildeki O merkezli dairenin yarıçapı {r} cm'dir.[br]Bu dairenin alanı kaç cm²'dir? (π = 3 alınız.)",
                     3 * r * r, [6 * r, 9 * r * r, 3 * r * r // 2 if r % 2 == 0 else 3 * r * r + 3, 6 * r * r], positive=True,
                     image=lambda path: figures.circle(path, f"r = {r}"), image_kind="cember", extra={"key": ("alan", r)})
    if kind == 2:
        d = 2 * r
        return Draft(f"Şekilde AB, O merkezli dairenin çapıdır ve |AB| = {d} cm'dir.[br]Bu dairenin alanı kaç cm²'dir? "
                     f"(π = 3 alınız.)", 3 * r * r,
                     [3 * d * d, 3 * d, 6 * r, 3 * r * r + 3 * r], positive=True,
                     image=lambda path: figures.circle(path, num(d), diameter=True), image_kind="cember",
                     extra={"key": ("cap", d)})
    c = 6 * r
    return Draft(f"Çevresi {c} cm olan bir çemberin yarıçapı kaç cm'dir? (π = 3 alınız.)", r,
                 [c // 3, 2 * r, r + 1, c // 2], positive=True)


UNIT = {
    "no": 10,
    "name": "Geometri",
    "topics": [
        ("Açılar", angles),
        ("Üçgende Açılar", triangle_angles),
        ("Dik Üçgen ve Pisagor Bağıntısı", pythagoras),
        ("Üçgende Alan", triangle_area),
        ("Dörtgenler", quadrilaterals),
        ("Çember ve Daire", circles),
    ],
}
