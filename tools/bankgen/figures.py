"""Figures of the bank's picture questions: lines and angles, triangles,
quadrilaterals and circles and solids (cuboid, cube, cylinder), drawn from the same
numbers the question uses, with labels in the stroke font; tables of values and bar
charts with their texts in DejaVu Sans (ttf.py). White
background, dark lines, 600 x 400.

Every label is recorded with its place and the part of the figure it names (a
Part), and saving a figure returns that record, so the tests can hold each label
to its part: a length at the middle of its segment, an angle inside its arc, a
point's name beside the point, a bar's name under the bar. Every figure also
writes its alternative text (figure_text.py), the picture told in words, and
saving returns both."""
import math
from dataclasses import dataclass

import figure_text as say
import ttf
from png import Canvas
from strokefont import draw_text, text_width

W, H = 600, 400
MARGIN = 70
LINE = 3.2
SCALE = 4.2   # label glyph scale: digits about 18 x 25 px


def _fit(points, margin=MARGIN):
    """Scales and centres abstract points (y up) into the canvas (y down)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    w = max(xs) - min(xs) or 1
    h = max(ys) - min(ys) or 1
    s = min((W - 2 * margin) / w, (H - 2 * margin) / h)
    ox = (W - s * w) / 2 - s * min(xs)
    oy = (H - s * h) / 2 + s * max(ys)
    return [(ox + s * x, oy - s * y) for x, y in points], s


def _unit(dx, dy):
    length = math.hypot(dx, dy) or 1
    return dx / length, dy / length


def _direction(p, q):
    """Direction from p to q in degrees, y up."""
    return math.degrees(math.atan2(-(q[1] - p[1]), q[0] - p[0])) % 360


@dataclass(frozen=True)
class Part:
    """What a label names: kind "segment" (ends a, b; `name` such as "AB"), "angle"
    (vertex a, counter-clockwise from direction d1 to d2 in degrees, y up), "point"
    (a), "bar" (x range a[0]..b[0]) or "scale" (a value on a chart's axis)."""
    kind: str
    name: str = ""
    a: tuple = ()
    b: tuple = ()
    d1: float = 0.0
    d2: float = 0.0


@dataclass(frozen=True)
class Label:
    text: str
    x: float
    y: float
    width: float
    part: Part


@dataclass(frozen=True)
class Drawn:
    """What saving a figure gives: its labels and its alternative text."""
    labels: list
    description: str


class Figure(Canvas):
    """A canvas that keeps the labels drawn on it and the figure's alternative text."""

    def __init__(self, width=W, height=H):
        super().__init__(width, height)
        self.labels = []
        self.description = ""

    def save(self, path):
        if not self.description:
            raise ValueError(f"{path}: the figure has no alternative text (set Figure.description)")
        super().save(path)
        return Drawn(list(self.labels), self.description)


def segment(name, a, b):
    return Part("segment", name, tuple(a), tuple(b))


def point(name, a):
    return Part("point", name, tuple(a))


def _label(c, text, x, y, part, scale=SCALE):
    draw_text(c, text, x, y, scale)
    c.labels.append(Label(text, x, y, text_width(text, scale), part))


def _angle_mark(c, vertex, d1, d2, text, radius=40, label_at=None, name=""):
    """Arc at vertex from direction d1 counter-clockwise to d2, with a label inside."""
    span = (d2 - d1) % 360
    c.arc(vertex[0], vertex[1], radius, d1, d1 + span, 2.2, 70)
    mid = math.radians(d1 + span / 2)
    dist = label_at or (radius + 12 + text_width(text, SCALE) / 2 + (20 if span < 40 else 0))
    _label(c, text, vertex[0] + dist * math.cos(mid), vertex[1] - dist * math.sin(mid),
           Part("angle", name, tuple(vertex), (), d1, d1 + span))


def _right_mark(c, vertex, d1, d2, size=18):
    a1, a2 = math.radians(d1), math.radians(d2)
    p1 = (vertex[0] + size * math.cos(a1), vertex[1] - size * math.sin(a1))
    p2 = (vertex[0] + size * math.cos(a2), vertex[1] - size * math.sin(a2))
    corner = (p1[0] + p2[0] - vertex[0], p1[1] + p2[1] - vertex[1])
    c.polyline([p1, corner, p2], 2.2, 70)


def _vertex_name(c, name, vertex, centroid, dist=26):
    ux, uy = _unit(vertex[0] - centroid[0], vertex[1] - centroid[1])
    _label(c, name, vertex[0] + ux * dist, vertex[1] + uy * dist, point(name, vertex))


def _side_label(c, text, p, q, centroid, name, dist=24):
    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    nx, ny = _unit(-(q[1] - p[1]), q[0] - p[0])
    if (mx + nx - centroid[0]) ** 2 + (my + ny - centroid[1]) ** 2 < (mx - centroid[0]) ** 2 + (my - centroid[1]) ** 2:
        nx, ny = -nx, -ny
    extra = text_width(text, SCALE) / 2 * abs(nx)
    _label(c, text, mx + nx * (dist + extra), my + ny * dist, segment(name, p, q))


def _tick(c, p, q, count=1):
    mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
    ux, uy = _unit(q[0] - p[0], q[1] - p[1])
    nx, ny = -uy, ux
    for k in range(count):
        off = (k - (count - 1) / 2) * 7
        cx, cy = mx + ux * off, my + uy * off
        c.line(cx - nx * 9, cy - ny * 9, cx + nx * 9, cy + ny * 9, 2.4, 40)


def straight_angle(path, given, unknown, theta):
    """A, O, B on a line; ray OC at theta degrees from OB. given labels angle BOC,
    unknown labels angle COA."""
    c = Figure()
    o = (W / 2, H * 0.68)
    a, b = (70, o[1]), (W - 70, o[1])
    ray = (o[0] + 220 * math.cos(math.radians(theta)), o[1] - 220 * math.sin(math.radians(theta)))
    c.line(a[0], a[1], b[0], b[1], LINE)
    c.line(o[0], o[1], ray[0], ray[1], LINE)
    c.dot(o[0], o[1])
    _angle_mark(c, o, 0, theta, given, 38, name="BOC")
    _angle_mark(c, o, theta, 180, unknown, 52, label_at=80, name="COA")
    _label(c, "A", a[0] - 6, a[1] + 30, point("A", a))
    _label(c, "B", b[0] + 6, b[1] + 30, point("B", b))
    _label(c, "O", o[0], o[1] + 30, point("O", o))
    _label(c, "C", ray[0] + 20 * math.cos(math.radians(theta)), ray[1] - 24 * math.sin(math.radians(theta)),
           point("C", ray))
    c.description = say.sentence("A, O ve B noktaları bir doğru üzerinde, OC ışını O noktasından çıkıyor",
                                 say.angles([("BOC", given), ("COA", unknown)]))
    return c.save(path)


def right_angle_split(path, given, unknown, theta):
    """Right angle AOB (OA up, OB right) split by ray OC at theta degrees from OB."""
    c = Figure()
    o = (W * 0.30, H * 0.82)
    a, b = (o[0], 50), (W - 90, o[1])
    ray = (o[0] + 300 * math.cos(math.radians(theta)), o[1] - 300 * math.sin(math.radians(theta)))
    for p in (a, b, ray):
        c.line(o[0], o[1], p[0], p[1], LINE)
    _right_mark(c, o, 0, 90, 16)
    _angle_mark(c, o, 0, theta, given, 60, name="BOC")
    _angle_mark(c, o, theta, 90, unknown, 78, name="COA")
    _label(c, "A", a[0] - 24, a[1], point("A", a))
    _label(c, "B", b[0] + 22, b[1], point("B", b))
    _label(c, "O", o[0] - 22, o[1] + 16, point("O", o))
    _label(c, "C", ray[0] + 18, ray[1] - 10, point("C", ray))
    c.description = say.sentence("AOB dik açısı, O noktasından çıkan OC ışınıyla iki açıya ayrılmış",
                                 say.angles([("BOC", given), ("COA", unknown)]))
    return c.save(path)


def around_point(path, directions, labels):
    """Rays from O in the given directions (degrees, increasing); labels[i] marks the
    angle from ray i to ray i+1 (the last one back to ray 0)."""
    c = Figure()
    o = (W / 2, H / 2)
    for d in directions:
        r = math.radians(d)
        c.line(o[0], o[1], o[0] + 170 * math.cos(r), o[1] - 170 * math.sin(r), LINE)
    c.dot(o[0], o[1])
    n = len(directions)
    for i in range(n):
        d1, d2 = directions[i], directions[(i + 1) % n]
        _angle_mark(c, o, d1, d2, labels[i], 34 + 6 * (i % 2), label_at=70 + text_width(labels[i], SCALE) / 2)
    c.description = say.sentence(f"O noktasından çıkan {n} ışın, O çevresinde {n} komşu açı oluşturuyor",
                                 f"açıların ölçüleri sırasıyla {say.listed(labels)}")
    return c.save(path)


def crossing_lines(path, theta, label_a, label_b):
    """Two lines crossing at O with angle theta between them; label_a and label_b
    mark two vertical (opposite) angles."""
    c = Figure()
    o = (W / 2, H / 2)
    for d in (0, theta):
        r = math.radians(d)
        dx, dy = 250 * math.cos(r), 170 * math.sin(r)
        c.line(o[0] - dx, o[1] + dy, o[0] + dx, o[1] - dy, LINE)
    c.dot(o[0], o[1])
    _angle_mark(c, o, 0, theta, label_a, 36, label_at=60 + text_width(label_a, SCALE) / 2)
    _angle_mark(c, o, 180, 180 + theta, label_b, 36, label_at=60 + text_width(label_b, SCALE) / 2)
    c.description = say.sentence("İki doğru O noktasında kesişiyor",
                                 f"ters açılardan birinin ölçüsü {label_a}, karşısındakinin ölçüsü {label_b}")
    return c.save(path)


def triangle(path, angle_b, angle_c, base=1.0, names=("A", "B", "C"), angle_labels=(None, None, None),
             side_labels=(None, None, None), ticks=(0, 0, 0), right_at=None, extend_c=None, height=None):
    """Triangle ABC with base BC horizontal and the given base angles (degrees).
    angle_labels: at A, B, C. side_labels/ticks: sides a = BC, b = CA, c = AB.
    right_at: "A", "B" or "C" draws a right-angle mark there. extend_c: label of the
    exterior angle at C (BC extended beyond C to D). height: label of the height from A."""
    tb, tc = math.radians(angle_b), math.radians(angle_c)
    # A from the two base angles (law of sines), B at the origin.
    ab = base * math.sin(tc) / math.sin(tb + tc)
    pa = (ab * math.cos(tb), ab * math.sin(tb))
    abstract = [pa, (0.0, 0.0), (base, 0.0)]
    extra = [(base * 1.35, 0.0)] if extend_c else []
    if height and not (0 <= pa[0] <= base):
        extra.append((pa[0], 0.0))
    fitted, _ = _fit(abstract + extra)
    a, b, cpt = fitted[0], fitted[1], fitted[2]
    c = Figure()
    centroid = ((a[0] + b[0] + cpt[0]) / 3, (a[1] + b[1] + cpt[1]) / 3)
    c.polyline([a, b, cpt], LINE, closed=True)
    if extend_c:
        d = fitted[3]
        c.line(cpt[0], cpt[1], d[0], d[1], LINE)
        _label(c, "D", d[0] + 4, d[1] + 30, point("D", d))
        _angle_mark(c, cpt, 0, _direction(cpt, a), extend_c, 36, name=f"{names[0]}{names[2]}D")
    if height:
        foot = (a[0], b[1])
        c.dashed(a[0], a[1], foot[0], foot[1])
        if not (min(b[0], cpt[0]) <= foot[0] <= max(b[0], cpt[0])):
            near = b if abs(foot[0] - b[0]) < abs(foot[0] - cpt[0]) else cpt
            c.dashed(near[0], near[1], foot[0], foot[1])
        _right_mark(c, foot, 90, 0 if foot[0] <= cpt[0] else 180, 14)
        # The label goes on the side of the height with more room inside the triangle.
        side = -1 if abs(foot[0] - cpt[0]) < abs(foot[0] - b[0]) else 1
        _label(c, height, foot[0] + side * (16 + text_width(height, SCALE) / 2), (a[1] * 0.4 + foot[1] * 0.6),
               segment("height", a, foot))
    verts = {"A": a, "B": b, "C": cpt}
    neighbours = {"A": (b, cpt), "B": (cpt, a), "C": (a, b)}
    for name, label in zip("ABC", angle_labels):
        if not label:
            continue
        v = verts[name]
        d1, d2 = _direction(v, neighbours[name][0]), _direction(v, neighbours[name][1])
        if (d2 - d1) % 360 > 180:
            d1, d2 = d2, d1
        _angle_mark(c, v, d1, d2, label, 34, name=name)
    if right_at:
        v = verts[right_at]
        d1, d2 = _direction(v, neighbours[right_at][0]), _direction(v, neighbours[right_at][1])
        if (d2 - d1) % 360 > 180:
            d1, d2 = d2, d1
        _right_mark(c, v, d1, d2)
    sides = [(b, cpt), (cpt, a), (a, b)]
    side_names = [names[1] + names[2], names[2] + names[0], names[0] + names[1]]
    for (p, q), label, tick, side_name in zip(sides, side_labels, ticks, side_names):
        if label:
            _side_label(c, label, p, q, centroid, side_name)
        if tick:
            _tick(c, p, q, tick)
    for name, v in zip(names, (a, b, cpt)):
        _vertex_name(c, name, v, centroid)
    c.description = _triangle_text(names, angle_labels, side_labels, ticks, right_at, extend_c, height)
    return c.save(path)


def _triangle_text(names, angle_labels, side_labels, ticks, right_at, extend_c, height):
    a, b, cn = names
    angle_names = {a: b + a + cn, b: a + b + cn, cn: a + cn + b}
    sides = [b + cn, cn + a, a + b]
    marked = [s for s, t in zip(sides, ticks) if t]
    return say.sentence(
        f"{a}{b}{cn} üçgeni",
        f"{angle_names[dict(zip('ABC', names))[right_at]]} açısı dik" if right_at else "",
        say.angles([(angle_names[n], l) for n, l in zip(names, angle_labels)]),
        say.lengths(zip(sides, side_labels)),
        f"{say.listed(marked)} kenarları eşit olarak işaretli" if len(marked) > 1 else "",
        f"{b}{cn} kenarı {cn} noktasından D noktasına uzatılmış, dış açı m({a}{cn}D) = {extend_c}" if extend_c else "",
        f"{a} köşesinden {b}{cn} kenarına inen yükseklik {height}" if height else "")


def quadrilateral(path, points, names=("A", "B", "C", "D"), side_labels=(None, None, None, None),
                  right_angles=(), height=None, diagonal=None):
    """A quadrilateral from abstract points (y up), in order A, B, C, D.
    side_labels: AB, BC, CD, DA. right_angles: vertex indices with a right-angle mark.
    height: (label, from index, to side (i, j)) draws a dashed height. diagonal:
    (i, j, label) draws a diagonal."""
    fitted, _ = _fit(points)
    c = Figure()
    centroid = (sum(p[0] for p in fitted) / 4, sum(p[1] for p in fitted) / 4)
    c.polyline(fitted, LINE, closed=True)
    for k in range(4):
        p, q = fitted[k], fitted[(k + 1) % 4]
        if side_labels[k]:
            _side_label(c, side_labels[k], p, q, centroid, names[k] + names[(k + 1) % 4])
    for k in right_angles:
        v = fitted[k]
        d1 = _direction(v, fitted[(k + 1) % 4])
        d2 = _direction(v, fitted[(k - 1) % 4])
        if (d2 - d1) % 360 > 180:
            d1, d2 = d2, d1
        _right_mark(c, v, d1, d2)
    if height:
        label, top, (i, j) = height
        t = fitted[top]
        p, q = fitted[i], fitted[j]
        foot = (t[0], p[1]) if abs(p[1] - q[1]) < 1e-6 else t
        c.dashed(t[0], t[1], foot[0], foot[1])
        _right_mark(c, foot, 90, 0, 14)
        _label(c, label, foot[0] + 16 + text_width(label, SCALE) / 2, (t[1] + foot[1]) / 2, segment("height", t, foot))
    if diagonal:
        i, j, label = diagonal
        p, q = fitted[i], fitted[j]
        c.line(p[0], p[1], q[0], q[1], 2.4, 60)
        if label:
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            _label(c, label, mx + 18, my - 22, segment(names[i] + names[j], p, q))
    for name, v in zip(names, fitted):
        _vertex_name(c, name, v, centroid)
    c.description = _quadrilateral_text(points, names, side_labels, right_angles, height, diagonal)
    return c.save(path)


def _quadrilateral_text(points, names, side_labels, right_angles, height, diagonal):
    sides = [names[k] + names[(k + 1) % 4] for k in range(4)]
    corner = lambda k: names[(k - 1) % 4] + names[k] + names[(k + 1) % 4]
    text = [f"{''.join(names)} {say.quadrilateral_kind(points)}",
            say.listed([f"{corner(k)} açısı dik" for k in right_angles]),
            say.lengths(zip(sides, side_labels))]
    if height:
        label, top, (i, j) = height
        text.append(f"{names[top]} köşesinden {names[i]}{names[j]} kenarına inen yükseklik {label}")
    if diagonal:
        i, j, label = diagonal
        text.append(f"{names[i]}{names[j]} köşegeni çizilmiş" + (f", {say.length(names[i] + names[j], label)}" if label else ""))
    return say.sentence(*text)


def circle(path, radius_label, diameter=False, chord_label=None):
    """A circle with centre O and a radius (or diameter) drawn and labelled."""
    c = Figure()
    o = (W / 2, H / 2)
    r = 150
    c.circle(o[0], o[1], r, LINE)
    c.dot(o[0], o[1])
    if diameter:
        c.line(o[0] - r, o[1], o[0] + r, o[1], 2.6, 40)
        a, b = (o[0] - r, o[1]), (o[0] + r, o[1])
        _label(c, "A", a[0] - 24, a[1], point("A", a))
        _label(c, "B", b[0] + 24, b[1], point("B", b))
        _label(c, radius_label, o[0], o[1] - 24, segment("AB", a, b))
    else:
        end = (o[0] + r * math.cos(math.radians(30)), o[1] - r * math.sin(math.radians(30)))
        c.line(o[0], o[1], end[0], end[1], 2.6, 40)
        _label(c, "A", end[0] + 22, end[1] - 10, point("A", end))
        # Above the radius, clear of the line: along its normal.
        nx, ny = -math.sin(math.radians(30)), -math.cos(math.radians(30))
        _label(c, radius_label, (o[0] + end[0]) / 2 + nx * 36, (o[1] + end[1]) / 2 + ny * 36, segment("OA", o, end))
    _label(c, "O", o[0] - 6, o[1] + 28, point("O", o))
    c.description = (say.sentence("Çapı AB olan, O merkezli bir daire", say.length("AB", radius_label)) if diameter
                     else say.sentence("Yarıçapı OA olan, O merkezli bir daire", radius_label))
    return c.save(path)


def _oblique(x, y, z, s, ox, oy):
    """A point of a solid in cabinet projection: depth z drawn at 30° and half length."""
    return ox + s * (x + 0.5 * z * math.cos(math.radians(30))), oy - s * (y + 0.5 * z * math.sin(math.radians(30)))


def cuboid(path, a, b, c, labels=("a", "b", "c")):
    """A box of width a, height b and depth c (abstract units) with its three edges
    labelled: width along the bottom, height on the right, depth on the top right."""
    depth = 0.5 * c * math.cos(math.radians(30))
    rise = 0.5 * c * math.sin(math.radians(30))
    s = min((W - 2 * MARGIN) / (a + depth), (H - 2 * MARGIN) / (b + rise))
    ox = (W - s * (a + depth)) / 2
    oy = (H + s * (b + rise)) / 2
    p = {k: _oblique(*k, s, ox, oy) for k in [(x, y, z) for x in (0, a) for y in (0, b) for z in (0, c)]}
    cv = Figure()
    visible = [((0, 0, 0), (a, 0, 0)), ((a, 0, 0), (a, b, 0)), ((a, b, 0), (0, b, 0)), ((0, b, 0), (0, 0, 0)),
               ((0, b, 0), (0, b, c)), ((a, b, 0), (a, b, c)), ((a, 0, 0), (a, 0, c)), ((0, b, c), (a, b, c)),
               ((a, b, c), (a, 0, c))]
    hidden = [((0, 0, 0), (0, 0, c)), ((0, 0, c), (a, 0, c)), ((0, 0, c), (0, b, c))]
    for u, w in visible:
        cv.line(*p[u], *p[w], LINE)
    for u, w in hidden:
        cv.dashed(*p[u], *p[w])
    bottom = ((p[(0, 0, 0)][0] + p[(a, 0, 0)][0]) / 2, p[(0, 0, 0)][1] + 30)
    _label(cv, labels[0], *bottom, segment("width", p[(0, 0, 0)], p[(a, 0, 0)]))
    if labels[1]:
        _label(cv, labels[1], p[(a, 0, 0)][0] - 14 - text_width(labels[1], SCALE) / 2,
               (p[(a, 0, 0)][1] + p[(a, b, 0)][1]) / 2, segment("height", p[(a, 0, 0)], p[(a, b, 0)]))
    if labels[2]:
        _label(cv, labels[2], (p[(a, b, 0)][0] + p[(a, b, c)][0]) / 2 - 8 - text_width(labels[2], SCALE) / 2,
               (p[(a, b, 0)][1] + p[(a, b, c)][1]) / 2 - 22, segment("depth", p[(a, b, 0)], p[(a, b, c)]))
    # A box with a single edge named can only be a cube: its other edges are that one.
    if labels[1] is None and labels[2] is None:
        cv.description = say.sentence("Bir küp", f"bir ayrıtı {labels[0]}")
    else:
        cv.description = say.sentence("Bir dikdörtgenler prizması",
                                      f"önden genişliği {labels[0]}, yüksekliği {labels[1]}, derinliği {labels[2]}")
    return cv.save(path)


def cylinder(path, r_label, h_label):
    """An upright cylinder with its radius on the top face and its height on the side."""
    cv = Figure()
    cx, rx, ry = W / 2, 130, 38
    top, bottom = 85, H - 70
    pts = lambda cy, a0, a1: [(cx + rx * math.cos(math.radians(t)), cy + ry * math.sin(math.radians(t)))
                              for t in range(a0, a1 + 1, 6)]
    cv.polyline(pts(top, 0, 360), LINE)
    cv.polyline(pts(bottom, 0, 180), LINE)
    back = pts(bottom, 180, 360)
    for (x0, y0), (x1, y1) in zip(back[::2], back[1::2]):
        cv.line(x0, y0, x1, y1, 2.0, 90)
    cv.line(cx - rx, top, cx - rx, bottom, LINE)
    cv.line(cx + rx, top, cx + rx, bottom, LINE)
    cv.dot(cx, top)
    cv.line(cx, top, cx + rx, top, 2.6, 40)
    _label(cv, r_label, cx + rx / 2, top - 15, segment("radius", (cx, top), (cx + rx, top)))
    _label(cv, h_label, cx + rx + 20 + text_width(h_label, SCALE) / 2, (top + bottom) / 2,
           segment("height", (cx + rx, top), (cx + rx, bottom)))
    cv.description = say.sentence("Dik bir silindir", f"taban yarıçapı {r_label}", f"yüksekliği {h_label}")
    return cv.save(path)


def num_label(v):
    return str(int(v))


# Tables and charts in a real font ------------------------------------------------

TABLE_SIZE = 22          # pixels per em of the cell text
ROW = 46


def _cell_text(c, text, x, baseline, size, bold=False, anchor="centre", kind="cell", name=""):
    width = ttf.draw_text(c, text, x, baseline, size, bold=bold, anchor=anchor)
    c.labels.append(Label(text, x, baseline, width, Part(kind, name)))


def table(path, title, header, rows):
    """A table of values (a timetable, a tariff, a price list, a score sheet): a
    bold title, a shaded bold header row and ruled cells, every text centred in
    its cell. Columns are as wide as their longest text."""
    widths = [max(ttf.text_width(str(r[k]), TABLE_SIZE, bold=(r is header)) for r in [header] + rows) + 36
              for k in range(len(header))]
    total = sum(widths)
    width = max(W, int(total) + 40, int(ttf.text_width(title, TABLE_SIZE + 2, True)) + 40)
    height = 64 + ROW * (len(rows) + 1) + 24
    c = Figure(width, height)
    _cell_text(c, title, width / 2, 38, TABLE_SIZE + 2, bold=True, kind="title")
    left, top = (width - total) / 2, 60
    c.fill_rect(left, top, left + total, top + ROW, 225)
    for i, row in enumerate([header] + rows):
        x = left
        for k, text in enumerate(row):
            _cell_text(c, str(text), x + widths[k] / 2, top + ROW * i + ROW / 2 + TABLE_SIZE * 0.36, TABLE_SIZE,
                       bold=(i == 0), kind="header" if i == 0 else "cell", name=f"{i},{k}")
            x += widths[k]
    bottom = top + ROW * (len(rows) + 1)
    for i in range(len(rows) + 2):
        y = top + ROW * i
        c.line(left, y, left + total, y, 2.2 if i in (0, 1, len(rows) + 1) else 1.2, 40)
    x = left
    for w in [0] + widths:
        x += w
        c.line(x, top, x, bottom, 1.2, 40)
    c.line(left, top, left, bottom, 2.2, 40)
    c.description = say.table(title, header, rows)
    return c.save(path)


def named_bar_chart(path, title, value_axis, category_axis, names, values, step):
    """Vertical bars named by what they count (shops, classes, months), with a title,
    both axes named and the value axis ruled every `step`."""
    c = Figure()
    _draw_chart(c, 0, W, title, value_axis, category_axis, names, values, step)
    c.description = say.bar_chart(title, value_axis, category_axis, names, values)
    return c.save(path)


TWO_CHARTS_TYPE = 25     # pixels per em of a two-chart picture's texts


def two_charts(path, left_chart, right_chart):
    """Two bar charts side by side, to be read together; each a tuple of
    named_bar_chart's arguments after the path, on one value scale. The picture
    has the 3:2 shape of the question card's picture box, as the one-chart pictures
    do, and its texts are larger for the narrower charts: on a phone's card each
    chart's numbers read at the size a single chart's do."""
    c = Figure(int(1.5 * W), int(1.5 * H))
    high = max(max(left_chart[4]), max(right_chart[4]))
    for k, chart in enumerate((left_chart, right_chart)):
        _draw_chart(c, k * c.width / 2, c.width / 2, *chart, high=high, size=TWO_CHARTS_TYPE, scale_room=56)
    c.description = ("Yan yana, aynı ölçekte iki sütun grafiği. Soldaki: " + say.bar_chart(*left_chart[:5])
                     + " Sağdaki: " + say.bar_chart(*right_chart[:5]))
    return c.save(path)


def _fitting(text, size, room, bold=False):
    """`size`, or the smaller size at which every one of `text` (a list) fits in `room`."""
    widest = max(ttf.text_width(t, size, bold=bold) for t in text)
    return size if widest <= room else size * room / widest


def _draw_chart(c, x_offset, width, title, value_axis, category_axis, names, values, step, high=None, size=17,
                scale_room=92):
    """One bar chart in the band x_offset .. x_offset + width of the canvas, its
    texts `size` pixels per em (the title and the bars' names smaller where they
    would not fit), its margins in proportion and `scale_room` left of the value
    axis for its numbers."""
    height, em = c.height, size / 17
    _cell_text(c, title, x_offset + width / 2, 30 * em, _fitting([title], 21 * em, width - 16 * em, bold=True),
               bold=True, kind="title")
    left, right = x_offset + scale_room * em, x_offset + width - 24 * em
    top, bottom = 66 * em, height - 78 * em
    high = step * math.ceil((high or max(values)) / step)
    y = lambda v: bottom - (bottom - top) * v / high
    tick = 0
    while tick <= high:
        c.line(left, y(tick), right, y(tick), 1.2 if tick else 2.6, 190 if tick else 30)
        _cell_text(c, num_label(tick), left - 10 * em, y(tick) + 6 * em, size, anchor="right", kind="scale")
        tick += step
    c.line(left, top - 8 * em, left, bottom, 2.6)
    _cell_text(c, value_axis, left - 6 * em, top - 16 * em, size, anchor="left", kind="axis")
    slot = (right - left) / len(values)
    name_size = _fitting(names, size, slot - 6 * em)
    for i, (name, value) in enumerate(zip(names, values)):
        x0, x1 = left + slot * (i + 0.2), left + slot * (i + 0.8)
        c.fill_rect(x0, y(value), x1, bottom, 160)
        c.polyline([(x0, bottom), (x0, y(value)), (x1, y(value)), (x1, bottom)], 2.2, 40)
        width_now = ttf.draw_text(c, name, (x0 + x1) / 2, bottom + 24 * em, name_size, anchor="centre")
        c.labels.append(Label(name, (x0 + x1) / 2, bottom + 24 * em, width_now,
                              Part("bar", name, (x0, bottom), (x1, bottom))))
    _cell_text(c, category_axis, (left + right) / 2, bottom + 56 * em, size, bold=True, kind="axis")


# Figure logic: tile patterns and gear trains ---------------------------------------

FIGURE_TYPE = 24         # pixels per em of a figure-logic picture's texts


def _named_text(c, text, x, baseline, size, part, bold=False):
    width = ttf.draw_text(c, text, x, baseline, size, bold=bold, anchor="centre")
    c.labels.append(Label(text, x, baseline, width, part))


def tile_steps(path, steps):
    """The first steps of a tile pattern side by side, each a set of (column, row)
    unit squares (row 0 at the bottom) with its caption ("1. Adım") under it; one
    square size for every step, as large as the widest and tallest step allow in a
    900 x 600 picture, whose height is then cut to the pattern."""
    cols = [max(x for x, _ in s) + 1 for s in steps]
    rows = max(max(y for _, y in s) + 1 for s in steps)
    gap, top, caption, width = 40, 30, 70, int(1.5 * W)
    side = min((width - gap * (len(steps) + 1)) / sum(cols), (1.5 * H - top - caption) / rows)
    c = Figure(width, int(top + rows * side + caption))   # no empty band above a flat pattern
    x = (c.width - side * sum(cols) - gap * (len(steps) - 1)) / 2
    bottom = c.height - caption
    for k, (cells, width) in enumerate(zip(steps, cols), start=1):
        for cx, cy in cells:
            x0, y0 = x + cx * side, bottom - (cy + 1) * side
            c.fill_rect(x0, y0, x0 + side, y0 + side, 175)
            c.polyline([(x0, y0), (x0 + side, y0), (x0 + side, y0 + side), (x0, y0 + side)], 2.2, 40, closed=True)
        centre = x + width * side / 2
        _named_text(c, f"{k}. Adım", centre, bottom + 44, FIGURE_TYPE, Part("caption", f"{k}"), bold=True)
        x += width * side + gap
    c.description = _tile_text(steps)
    return c.save(path)


def _tile_text(steps):
    """Each step's squares and its rows from the bottom up (a row's squares and where they stand)."""
    told = []
    for k, cells in enumerate(steps, start=1):
        rows = []
        for y in range(max(cy for _, cy in cells) + 1):
            xs = sorted(cx for cx, cy in cells if cy == y)
            flush = xs == list(range(len(xs)))
            where = "" if flush else f" ({say.listed(f'{x + 1}.' for x in xs)} sütun{'da' if len(xs) == 1 else 'larda'})"
            rows.append(f"{len(xs)}{where}")
        told.append(f"{k}. Adım: {len(cells)} kare" + (f"; alttan üste sıralarda {say.listed(rows)} kare" if len(rows) > 1 else ""))
    return f"Bir desenin ilk {len(steps)} adımı yan yana, kare karolarla çizilmiş. " + " ".join(t + "." for t in told)


def _gear(c, cx, cy, radius, teeth):
    """A toothed wheel: `teeth` teeth around a rim of `radius`, its hub a dot."""
    depth = min(14.0, radius * 0.18)
    points = []
    for k in range(teeth):
        for frac, r in ((0.0, radius - depth), (0.15, radius), (0.5, radius), (0.65, radius - depth)):
            a = 2 * math.pi * (k + frac) / teeth
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    inner = radius - depth
    for row in range(int(cy - inner), int(cy + inner) + 1):
        half = math.sqrt(max(0.0, inner * inner - (row - cy) ** 2))
        c.fill_rect(cx - half, row, cx + half, row + 1, 215)
    c.polyline(points, 2.2, 40, closed=True)
    c.dot(cx, cy + 14, 4.0, 40)
    return depth


def gear_row(path, gears):
    """Gears meshed in a row, left to right, each (name, teeth): a wheel's size in
    proportion to its teeth, its name at the hub and "N diş" under the wheel."""
    c = Figure(int(1.5 * W), int(1.5 * H))
    total = sum(2 * t for _, t in gears)
    s = min((c.width - 60) / total, (c.height - 150) / (2 * max(t for _, t in gears)))
    x, cy = (c.width - s * total) / 2, (c.height - 60) / 2
    for name, teeth in gears:
        radius = s * teeth
        cx = x + radius
        _gear(c, cx, cy, radius, teeth)
        _named_text(c, name, cx, cy, FIGURE_TYPE + 4, Part("point", name, (cx, cy)), bold=True)
        _named_text(c, f"{teeth} diş", cx, cy + s * max(t for _, t in gears) + 44, FIGURE_TYPE, Part("caption", name))
        x += 2 * radius
    c.description = say.sentence(f"Soldan sağa sırayla birbirine geçmiş {len(gears)} dişli çark",
                                 say.listed(f"{name} çarkında {teeth} diş" for name, teeth in gears))
    return c.save(path)


# Folded and punched paper ------------------------------------------------------------

SHEET = 12               # the sheet's side in half cells: 6 x 6 cells, fold lines at 6
PAPER, GRID = 243, 150   # ink of the paper and of its grid lines


def fold_region(folds):
    """The part of the sheet that stays in place after each fold, as (x0, x1, y0, y1)
    in half cells (y down): a fold ("V" or "H", the moving side) keeps the other half."""
    region = [0, SHEET, 0, SHEET]
    regions = [tuple(region)]
    for axis, moving in folds:
        k = 0 if axis == "V" else 2
        mid = (region[k] + region[k + 1]) // 2
        if moving in ("left", "top"):
            region[k] = mid
        else:
            region[k + 1] = mid
        regions.append(tuple(region))
    return regions


def _arrow(c, start, end, bulge):
    """A curved arrow from start to end, bowed by `bulge` pixels to its left."""
    (x0, y0), (x1, y1) = start, end
    nx, ny = _unit(y1 - y0, -(x1 - x0))
    cx, cy = (x0 + x1) / 2 + nx * bulge, (y0 + y1) / 2 + ny * bulge
    pts = [((1 - t) ** 2 * x0 + 2 * t * (1 - t) * cx + t * t * x1, (1 - t) ** 2 * y0 + 2 * t * (1 - t) * cy + t * t * y1)
           for t in (k / 24 for k in range(25))]
    c.polyline(pts, 3.0, 30)
    ux, uy = _unit(x1 - pts[-3][0], y1 - pts[-3][1])
    for side in (1, -1):
        c.line(x1, y1, x1 - 16 * ux + side * 9 * uy, y1 - 16 * uy - side * 9 * ux, 3.0, 30)


def _hole(c, cx, cy, radius, clip):
    """A punched hole: a dark disc, cut to the paper (a hole on a folded edge shows
    as a half disc, one in the folded corner as a quarter)."""
    x0, x1, y0, y1 = clip
    for y in range(int(max(cy - radius - 1, y0)), int(min(cy + radius + 2, y1))):
        for x in range(int(max(cx - radius - 1, x0)), int(min(cx + radius + 2, x1))):
            c._plot(x, y, radius + 0.5 - math.hypot(x + 0.5 - cx, y + 0.5 - cy), 30)


def _sheet_part(c, region, px, py):
    """A part of the sheet: paper, its grid, its outline and the names of its
    columns (above) and rows (left)."""
    x0, x1, y0, y1 = region
    c.fill_rect(px(x0), py(y0), px(x1), py(y1), PAPER)
    for x in range(x0 + 2, x1, 2):
        c.line(px(x), py(y0), px(x), py(y1), 1.4, GRID)
    for y in range(y0 + 2, y1, 2):
        c.line(px(x0), py(y), px(x1), py(y), 1.4, GRID)
    c.polyline([(px(x0), py(y0)), (px(x1), py(y0)), (px(x1), py(y1)), (px(x0), py(y1))], 3.0, 40, closed=True)
    for x in range(x0 + 1, x1, 2):
        _named_text(c, "ABCDEF"[x // 2], px(x), py(y0) - 14, PAPER_TYPE, Part("caption", "column"))
    for y in range(y0 + 1, y1, 2):
        _named_text(c, str(y // 2 + 1), px(x0) - 22, py(y) + PAPER_TYPE * 0.36, PAPER_TYPE, Part("caption", "row"))


def _fold_mark(c, number, fold, region, px, py, numbered=True):
    """A fold on `region`: its line dashed across the part and an arrow, numbered at
    its tail where there are two, from the half that moves onto the half that stays (the first fold's
    near the top or right edge, the second's near the bottom or left, so the two do
    not cross)."""
    axis, moving = fold
    x0, x1, y0, y1 = region
    if axis == "V":
        mid = (x0 + x1) / 2
        c.dashed(px(mid), py(y0) - 6, px(mid), py(y1) + 6, 3.4, 20, 14, 8)
        away = (x0 + mid) / 2 if moving == "left" else (mid + x1) / 2
        at = y0 + 1.5 if number == 1 else y1 - 1.5
        start, stop = (px(away), py(at)), (px(2 * mid - away), py(at))
        tail = (start[0] + (-1 if moving == "left" else 1) * 0.5 * PAPER_TYPE, start[1] + PAPER_TYPE * 0.36)
    else:
        mid = (y0 + y1) / 2
        c.dashed(px(x0) - 6, py(mid), px(x1) + 6, py(mid), 3.4, 20, 14, 8)
        away = (y0 + mid) / 2 if moving == "top" else (mid + y1) / 2
        at = x1 - 1.5 if number == 1 else x0 + 1.5
        start, stop = (px(at), py(away)), (px(at), py(2 * mid - away))
        tail = (start[0], start[1] + (-0.3 if moving == "top" else 1.05) * PAPER_TYPE)
    if numbered:
        _named_text(c, str(number), tail[0], tail[1], PAPER_TYPE, Part("caption", "fold"), bold=True)
    bow = 1 if (axis == "V") == (number == 1) else -1
    _arrow(c, start, stop, bow * 0.3 * math.dist(start, stop))


PAPER_TYPE = 30          # pixels per em of a folded-paper picture's texts


def folded_paper(path, folds, holes):
    """The folding of a square sheet of 6 x 6 named squares (columns A-F, rows 1-6)
    in two panels as large as a 900 x 600 picture allows, one scale for both: the
    open sheet with each fold line dashed and numbered and an arrow from the half
    that moves (the second fold's on the part the first leaves), and beside it the
    folded part with the holes punched through it. `folds`: one or two ("V" or "H",
    the moving side); `holes`: centres in half squares (y down) inside the folded
    part, on a fold line for a hole cut at a folded edge."""
    regions = fold_region(folds)
    last = regions[-1]
    width, top, left, gap, caption = int(1.5 * W), 56, 44, 70, 66
    part_width = (last[1] - last[0]) / SHEET
    side = min((width - 2 * left - gap - 20) / (1 + part_width), 1.5 * H - top - caption)
    unit = side / SHEET
    c = Figure(width, int(top + side + caption))
    sheet_x = (width - side * (1 + part_width) - 2 * left - gap) / 2 + left
    part_x = sheet_x + side + gap + left - last[0] * unit
    for ox, region in ((sheet_x, regions[0]), (part_x, last)):
        _sheet_part(c, region, lambda x, ox=ox: ox + x * unit, lambda y: top + y * unit)
    sx, py = (lambda x: sheet_x + x * unit), (lambda y: top + y * unit)
    for number, (fold, region) in enumerate(zip(folds, regions), start=1):
        _fold_mark(c, number, fold, region, sx, py, numbered=len(folds) > 1)
    clip = (part_x + last[0] * unit, part_x + last[1] * unit, py(last[2]), py(last[3]))
    for hx, hy in holes:
        _hole(c, part_x + hx * unit, py(hy), 0.7 * unit, clip)
    below = c.height - 20
    _named_text(c, "Katlama" if len(folds) == 1 else "Katlamalar", sheet_x + side / 2, below, PAPER_TYPE,
                Part("caption", "folds"), bold=True)
    _named_text(c, "Delikler", (clip[0] + clip[1]) / 2, below, PAPER_TYPE, Part("caption", "holes"), bold=True)
    c.description = _paper_text(folds, regions, holes)
    return c.save(path)


COLUMNS = "ABCDEF"
SIDES = {"left": ("sol", "sağ"), "right": ("sağ", "sol"), "top": ("üst", "alt"), "bottom": ("alt", "üst")}


def _square(x, y):
    """The square at odd half-cell coordinates: "C2"."""
    return f"{COLUMNS[x // 2]}{y // 2 + 1}"


def _hole_place(x, y):
    """Where a hole is, in half cells: a square, or the fold line (or corner) between squares."""
    xs = [x] if x % 2 else [x - 1, x + 1]
    ys = [y] if y % 2 else [y - 1, y + 1]
    squares = [_square(a, b) for b in ys for a in xs]
    if len(squares) == 1:
        return squares[0]
    if len(squares) == 2:
        return f"{squares[0]} ile {squares[1]} arasındaki kat çizgisinde"
    return f"{say.listed(squares)} karelerinin birleştiği köşede"


def _paper_text(folds, regions, holes):
    """The sheet, each fold (which half goes onto which) and the holes in the folded part."""
    told = []
    for number, ((_, moving), region) in enumerate(zip(folds, regions), start=1):
        going, staying = SIDES[moving]
        whole = "kâğıdın" if number == 1 else "kalan parçanın"
        told.append((f"{number}. katlamada " if len(folds) > 1 else "") + f"{whole} {going} yarısı {staying} yarısının üzerine")
    x0, x1, y0, y1 = regions[-1]
    columns = say.listed(COLUMNS[x // 2] for x in range(x0, x1, 2))
    rows = say.listed(str(y // 2 + 1) for y in range(y0, y1, 2))
    return (f"6 × 6 kareli bir kâğıt; sütunları soldan sağa {say.listed(COLUMNS)}, satırları yukarıdan aşağıya "
            f"{say.listed('123456')}. {'Katlama' if len(folds) == 1 else 'Katlamalar'}: {', '.join(told)} "
            f"katlanıyor. Delikler, katlanmış parçada ({columns} sütunları; {rows}. satırlar): "
            f"{'; '.join(_hole_place(x, y) for x, y in holes)}.")
