"""Second computations for the figure-logic families: a tile pattern's count by the
closed form of its shape, and a gear train turned pair by pair (the teeth that pass
where two wheels meet are the same on both; each meshing reverses the direction)."""
from fractions import Fraction as F

CLOSED_FORMS = {"staircase": lambda n: n * (n + 1) // 2, "frame": lambda n: 4 * n, "plus": lambda n: 4 * n + 1,
                "rectangle": lambda n: n * (n + 1), "corner": lambda n: 2 * n + 1}


def _tiles(p, v, q):
    count = CLOSED_FORMS[p["kind"]]
    if p["ask"] == "step":
        return count(p["k"])
    return sum(count(n) for n in range(1, p["k"] + 1))


def _gears(p, v, q):
    turns, clockwise = F(p["n"]), p.get("start") == "saat yönünde"
    for here, there in zip(p["teeth"], p["teeth"][1:]):
        turns, clockwise = turns * here / there, not clockwise
    if p["ask"] == "turns":
        return turns
    assert turns.denominator == 1, turns
    return f"{'Saat yönünde' if clockwise else 'Saat yönünün tersine'} {turns} tur"


CHECKS = {"tile_pattern": _tiles, "gear_train": _gears}
