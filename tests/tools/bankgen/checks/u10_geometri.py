"""Second computations for unit 10 (Geometri): angles found by searching the degree
that closes the figure, lengths by searching whole (or half) centimetres that satisfy
Pythagoras, areas by counting unit squares or by the shoelace sum, and solids by
counting unit cubes."""
from checks import statements
from fractions import Fraction as F
from math import isqrt

from brute import solve, solve_fraction, the_one


def _closing(p, v, q):
    x = solve(lambda x: sum(p["known"]) + x == p["total"], 0, 360)
    return 180 - x if p.get("then") == "supplement" else x


def _vertical(p, v, q):
    x = solve(lambda x: p["m"] * x + p["c1"] == p["n"] * x + p["c2"], -100, 200)
    return x if p["ask"] == "x" else p["m"] * x + p["c1"]


def _comp_supp(p, v, q):
    if p["ask"] == "supplement":
        angle = solve(lambda a: 90 - a == p["complement"], 0, 90)
        return 180 - angle
    return solve_fraction(lambda a: 90 - a == p["k"] * a, range(1, 3), 0, 90)


def _clock(p, v, q):
    if "h" in p:
        hour_hand = F(p["h"] % 12 * 60 + p["m"], 2)      # half a degree per minute
        minute_hand = 6 * p["m"]
        gap = abs(hour_hand - minute_hand) % 360
        return min(gap, 360 - gap)
    return 360 * F(p["minutes"], 60)


def _turns(p, v, q):
    if "turns" in p:
        heading = 0
        for t in p["turns"]:
            heading = (heading + t) % 360
        return (360 - heading) % 360 or 360
    heading = (p["right"] - p["left"]) % 360
    return min(heading, 360 - heading)


def _fan(p, v, q):
    gap = F(360, p["n"])
    return gap if p["ask"] == "gap" else gap * p["k"]


def _triangle(p, v, q):
    third = solve(lambda x: sum(p["known"]) + x == 180, 0, 180)
    return third if p["ask"] == "third" else 180 - third


def _exterior(p, v, q):
    if p["ask"] == "exterior":
        c = 180 - sum(p["known"])
        return 180 - c
    return solve(lambda b: 180 - (180 - p["a"] - b) == p["ext"], 0, 180)


def _iso(p, v, q):
    if p["ask"] == "base":
        return solve(lambda b: 2 * b + p["apex"] == 180, 0, 90)
    return 180 - 2 * p["base"]


def _ratio(p, v, q):
    r = p["ratio"]
    k = solve_fraction(lambda k: k * sum(r) == 180, range(1, 2), 0, 180)
    return (max(r) if p["ask"] == "max" else min(r)) * k


def _bisectors(p, v, q):
    a = p["a"]
    # Try every split of B + C and keep the answer only if it does not depend on it.
    answers = set()
    for b in range(2, 180 - a - 1, 2):
        c = 180 - a - b
        if p["ask"] == "inner":
            answers.add(180 - F(b, 2) - F(c, 2))
        else:
            answers.add(180 - F(180 - b, 2) - F(180 - c, 2))
    assert len(answers) == 1
    return answers.pop()


def _flag(p, v, q):
    c = 180 - p["a"] - p["b"]
    if p["ask"] == "bisector":
        return F(c, 2)
    return 180 - p["a"] - F(c, 2)


def _hyp(p, v, q):
    if "legs" in p:
        a, b = p["legs"]
        if p["ask"] == "hyp":
            return solve(lambda c: c * c == a * a + b * b, 1, 500)
        if p["ask"] == "perimeter":
            return a + b + isqrt(a * a + b * b)
        if p["ask"] == "altitude":
            c = isqrt(a * a + b * b)
            return solve_fraction(lambda h: h * c == a * b, range(1, 30), 0, 50)
        if p["ask"] == "median":
            return F(isqrt(a * a + b * b), 2)
        if p["ask"] == "area":
            return F(a * b, 2)
        if p["ask"] == "saving":
            return a + b - isqrt(a * a + b * b)
    leg = solve(lambda b: b * b + p["leg"] ** 2 == p["hyp"] ** 2, 1, 500)
    return leg if p["ask"] == "leg" else F(p["leg"] * leg, 2)


def _right_set(p, v, q):
    def right(text):
        x, y, z = sorted(int(t) for t in text.split(", "))
        return x * x + y * y == z * z
    return the_one(q, right, parse=str)


def _special(p, v, q):
    k = p["k"]
    if p["ask"] == "30":
        return 2 * k       # half of the hypotenuse faces 30°: check by the sine table, sin 30° = 1/2
    return the_one(q, lambda o: "√" in o and int(o.split("√")[0]) ** 2 * int(o.split("√")[1]) == 2 * k * k, parse=str)


def _shoelace(pts):
    s = 0
    for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
        s += x1 * y2 - x2 * y1
    return F(abs(s), 2)


def _area(p, v, q):
    ask = p.get("ask")
    if "pts" in p:
        return _shoelace(p["pts"])
    if ask == "area":
        return _shoelace([(0, 0), (p["base"], 0), (0, p["h"])])
    if ask == "height":
        return solve(lambda h: F(p["base"] * h, 2) == p["area"], 1, 500)
    if ask == "equilateral":
        side = p["side"]
        k = F(side * side, 4)
        return the_one(q, lambda o: "√3" in o and int(o.replace("√3", "").replace(".", "")) == k, parse=str)
    if ask == "piece":
        part, rest = p["parts"]
        return F(p["total"] * part, part + rest)
    if ask == "scale":
        return F(_shoelace([(0, 0), (p["k"] * 4, 0), (0, 3)]), _shoelace([(0, 0), (4, 0), (0, 3)]))
    if ask == "median":
        return F(p["s"], 2)
    if ask == "centroid":
        return F(p["s"], 3)


def _garden(p, v, q):
    area = F(p["base"] * p["h"], 2)
    if p["ask"] == "cost":
        return area * p["price"]
    return next(k for k in range(1, 1000) if k * p["bags"] >= area)


def _sail(p, v, q):
    if p["ask"] == "area":
        a, b = p["legs"]
        return F(a * b, 2)
    other = solve(lambda b: b * b + p["leg"] ** 2 == p["hyp"] ** 2, 1, 500)
    return F(p["leg"] * other, 2)


def _rect(p, v, q):
    cells = p["w"] * p["h"]
    return cells if p["ask"] == "area" else 2 * (p["w"] + p["h"])


def _square(p, v, q):
    if p["ask"] == "area":
        return F(p["d"] * p["d"], 2)
    side = solve(lambda s: 4 * s == p["perimeter"], 1, 500)
    return side * side


def _para(p, v, q):
    if p["ask"] == "area":
        return p["base"] * p["h"]
    return solve(lambda h: p["base"] * h == p["area"], 1, 500)


def _trap(p, v, q):
    if p["ask"] == "area":
        return _shoelace([(0, 0), (p["bottom"], 0), (p["top"], p["h"]), (0, p["h"])])
    return solve(lambda h: F((p["top"] + p["bottom"]) * h, 2) == p["area"], 1, 500)


def _rhombus(p, v, q):
    d1, d2 = p["d"]
    if p["ask"] == "area":
        return _shoelace([(0, F(d2, 2)), (F(d1, 2), 0), (0, -F(d2, 2)), (-F(d1, 2), 0)])
    side = solve(lambda s: 4 * s * s == d1 * d1 + d2 * d2, 1, 500)
    return 4 * side


def _tiles(p, v, q):
    if "tile" in p:
        return (p["w"] * 100 // p["tile"]) * (p["h"] * 100 // p["tile"])
    return (2 * (p["w"] + p["h"]) - p["door"]) * p["price"]


def _fence(p, v, q):
    if "side" in p:
        return abs(p["side"] ** 2 - p["w"] * p["h"])
    half = p["perimeter"] // 2
    return max(w * (half - w) for w in range(1, half))


PI = 3


def _circle(p, v, q):
    r = p["r"]
    return 2 * PI * r if p["ask"] == "circumference" else PI * r * r


def _diameter(p, v, q):
    if p["ask"] == "area":
        r = F(p["d"], 2)
        return PI * r * r
    return solve(lambda r: 2 * PI * r == p["c"], 1, 500)


def _sector(p, v, q):
    share = F(p["angle"], 360)
    return share * PI * p["r"] ** 2 if p["ask"] == "area" else share * 2 * PI * p["r"]


def _inscribed(p, v, q):
    if p["ask"] == "inscribed":
        return F(p["centre"], 2)
    return 180 - 90 - p["a"]


def _wheel(p, v, q):
    lap = 2 * PI * p["r"]
    if p["ask"] == "distance":
        return F(lap * p["turns"], 100)
    return solve(lambda t: lap * t == p["metres"] * 100, 1, 100000)


def _cover(p, v, q):
    if p["ask"] == "lace":
        return F(2 * PI * p["r"], 100) * p["price"]
    return p["side"] ** 2 - PI * p["r"] ** 2


def _unit_cubes(a, b, c):
    return sum(1 for _ in range(a) for _ in range(b) for _ in range(c))


def _cuboid(p, v, q):
    a, b, c = p["dims"]
    if p["ask"] == "volume":
        return _unit_cubes(a, b, c)
    return 2 * (a * b + a * c + b * c)


def _cube(p, v, q):
    if p["ask"] == "volume":
        return _unit_cubes(p["e"], p["e"], p["e"])
    return solve(lambda e: 6 * e * e == p["surface"], 1, 100)


def _cylinder(p, v, q):
    r, h = p["r"], p["h"]
    return PI * r * r * h if p["ask"] == "volume" else 2 * PI * r * h


def _unknown_dim(p, v, q):
    if p["ask"] == "height":
        a, b = p["base"]
        return solve(lambda c: _unit_cubes(a, b, c) == p["volume"], 1, 100)
    return solve(lambda h: PI * p["r"] ** 2 * h == p["volume"], 1, 100)


def _aquarium(p, v, q):
    a, b, c = p["dims"]
    if p["ask"] == "litres":
        return F(a * b * c, 1000)
    return c * p["fill"]


def _paint(p, v, q):
    if "cover" in p:
        return next(k for k in range(1, 100) if k * p["cover"] >= 6 * p["e"] ** 2)
    return _unit_cubes(p["n"], p["n"], p["n"])


def _pour(p, v, q):
    if "base1" in p:
        (a, b), (c, d) = p["base1"], p["base2"]
        water = a * b * p["h1"]
        return solve_fraction(lambda h: c * d * h == water, range(1, 2), 0, 1000)
    water = PI * p["r"] ** 2 * p["h"]
    return solve_fraction(lambda h: p["e"] ** 2 * h == water, range(1, 145), 0, 200)


CHECKS = {
    "straight_line": _closing, "around_a_point": _closing, "vertical_angles": _vertical,
    "complement_supplement": _comp_supp, "clock_angle": _clock, "road_turns": _turns, "fan_blades": _fan,
    "angle_sum": _triangle, "exterior_angle": _exterior, "isosceles": _iso, "angle_ratio": _ratio,
    "angle_bisectors": _bisectors, "roof_truss": lambda p, v, q: _iso(p, v, q) if "apex" in p else _triangle(p, v, q),
    "triangle_flag": _flag,
    "hypotenuse": _hyp, "right_perimeter": _hyp, "altitude_to_hypotenuse": _hyp,
    "is_right_triangle": lambda p, v, q: _right_set(p, v, q) if p["ask"] == "right" else _hyp(p, v, q),
    "special_right": _special, "ladder": _hyp, "tv_size": _hyp,
    "base_height": _area, "right_area": _area, "area_ratio": _area, "coordinates_area": _area, "median_area": _area,
    "garden_triangle": _garden, "sail_area": _sail,
    "rectangle": _rect, "square_diagonal": _square, "parallelogram": _para, "trapezoid": _trap, "rhombus": _rhombus,
    "room_tiles": _tiles, "fence_and_area": _fence,
    "circle_measures": _circle, "from_diameter": _diameter,
    "ring_area": lambda p, v, q: PI * (p["r2"] ** 2 - p["r1"] ** 2), "sector": _sector, "inscribed_angle": _inscribed,
    "wheel_turns": _wheel, "round_table_cover": _cover,
    "cuboid_volume": _cuboid, "cube_measures": _cube, "cylinder_measures": _cylinder,
    "unknown_dimension": _unknown_dim, "aquarium": _aquarium, "paint_box": _paint, "pour_between": _pour,
}

CHECKS.update({"triangle_statements": statements.judged_over({n: range(1, 180) for n in "ABC"})})
