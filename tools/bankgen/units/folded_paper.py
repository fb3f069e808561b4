"""Folded and punched paper: a square sheet of 6 x 6 squares, its columns named by
letters and its rows by numbers, folded once or twice along its middle lines, with
holes punched through the folded part. The picture shows each fold; the question
asks on which squares the holes are once the sheet is opened, or how many holes
there are when some are cut on a folded edge. The answer undoes the folds by
reflection in each fold line, the last fold first.

Places are in half squares (y down), so a square's centre has odd coordinates and a
hole cut on a fold line has one even coordinate on that line."""
import figures
from families import family
from model import Draft

SIDE = figures.SHEET
HALF = SIDE // 2
COLUMNS = "ABCDEF"
MOVES = {"V": ("left", "right"), "H": ("top", "bottom")}
WORDS = {("V", "left"): "soldan sağa", ("V", "right"): "sağdan sola", ("H", "top"): "yukarıdan aşağıya",
         ("H", "bottom"): "aşağıdan yukarıya"}
ASK_SQUARES = "Kâğıt açıldığında delikler hangi karelerde olur?"


def mirror(axis, p):
    """p reflected in the sheet's middle line `axis`."""
    x, y = p
    return (SIDE - x, y) if axis == "V" else (x, SIDE - y)


def slide(axis, p):
    """Where a student who copies a hole instead of flipping it puts it: the same
    place in the other half."""
    x, y = p
    if axis == "V":
        return (x - HALF if x > HALF else x + HALF, y)
    return (x, y - HALF if y > HALF else y + HALF)


def opened(holes, axes, copy=mirror):
    """The holes once the folds along `axes` are undone, the last fold first, as a
    sorted tuple."""
    out = set(holes)
    for axis in reversed(axes):
        out |= {copy(axis, p) for p in out}
    return tuple(sorted(out))


def square(p):
    return f"{COLUMNS[p[0] // 2]}{p[1] // 2 + 1}"


def squares(points):
    """"B2, B5, E2, E5": squares by column, then by row."""
    return ", ".join(square(p) for p in sorted(points))


def _folds(rng, count):
    return [(axis, rng.choice(MOVES[axis])) for axis in rng.sample(["V", "H"], count)]


def _centres(region):
    x0, x1, y0, y1 = region
    return [(x, y) for x in range(x0 + 1, x1, 2) for y in range(y0 + 1, y1, 2)]


def _picture(folds, holes):
    return lambda path: figures.folded_paper(path, folds, holes)


@family(3, 3)
def folded_paper(rng, v):
    """Where the holes are (two folds and one hole, or one fold and two holes), or how
    many there are (two folds, three holes, at least one cut on a fold line)."""
    folds = _folds(rng, 1 if v == 1 else 2)
    axes = [axis for axis, _ in folds]
    last = figures.fold_region(folds)[-1]
    how = " ve ".join(WORDS[f] for f in folds) if v == 1 else f"önce {WORDS[folds[0]]}, sonra {WORDS[folds[1]]}"
    params = {"folds": tuple(folds), "ask": "count" if v == 2 else "squares"}
    if v == 0:
        p = rng.choice(_centres(last))
        answer = opened([p], axes)
        after_last = opened([p], axes[1:])
        text = (f"Kareli bir kâğıt şekildeki gibi {how} katlanıyor ve gösterilen kareye bir delik açılıyor.[br]"
                f"{ASK_SQUARES}")
        steps = ["Katlamalar sondan başa doğru açılır; her açılışta bir delik, açılan katlama çizgisine göre simetrik "
                 "karede bir delik daha verir.",
                 f"2. katlama açılınca {square(p)} karesindeki deliğin simetriği {square(mirror(axes[1], p))} karesine "
                 f"düşer: {squares(after_last)}.",
                 f"1. katlama açılınca bu iki deliğin simetrikleri de eklenir: {squares(answer)}."]
        wrong = {"first_fold_not_opened": after_last, "second_fold_not_opened": opened([p], axes[:1]),
                 "slid_not_flipped": opened([p], axes, slide), "opposite_corner_only": tuple(sorted(
                     {p, mirror(axes[0], mirror(axes[1], p))})), "one_layer": (p,)}
        holes = [p]
    elif v == 1:
        holes = rng.sample(_centres(last), 2)
        answer = opened(holes, axes)
        other = "H" if axes[0] == "V" else "V"
        text = (f"Kareli bir kâğıt şekildeki gibi kesikli çizgi boyunca {how} katlanıyor ve gösterilen iki kareye "
                f"birer delik açılıyor.[br]{ASK_SQUARES}")
        p, q = sorted(holes)
        steps = ["Kâğıt açılınca her delik, katlama çizgisine göre simetrik karede bir delik daha verir.",
                 f"{square(p)} karesinin simetriği {square(mirror(axes[0], p))}, {square(q)} karesinin simetriği "
                 f"{square(mirror(axes[0], q))} karesidir: {squares(answer)}."]
        wrong = {"wrong_axis": opened(holes, [other]), "slid_not_flipped": opened(holes, axes, slide),
                 "first_hole_opened_only": tuple(sorted({p, q, mirror(axes[0], p)})),
                 "second_hole_opened_only": tuple(sorted({p, q, mirror(axes[0], q)})), "one_layer": tuple(sorted(holes)),
                 "both_axes": opened(holes, ["V", "H"])}
    else:
        holes = _cut_holes(rng, last)
        answer = len(opened(holes, axes))
        return Draft(f"Kare biçimindeki bir kâğıt {how} katlanıyor ve şekildeki gibi üç delik açılıyor. "
                     f"{_edge_words(holes)}[br]Kâğıt açıldığında kaç delik olur?", answer,
                     {"first_fold_not_opened": len(opened(holes, axes[1:])), "every_hole_four_times": 4 * len(holes),
                      "cut_hole_once": sum(4 if _on_lines(h) == 0 else 1 for h in holes),
                      "cut_holes_left_out": 4 * sum(1 for h in holes if _on_lines(h) == 0),
                      "one_layer": len(holes), "each_hole_doubled": 2 * len(holes)},
                     whole=True, positive=True, image=_picture(folds, holes), image_kind="kagit",
                     params=dict(params, holes=tuple(holes)), extra={"key": ("paper", tuple(folds), tuple(holes))},
                     steps=_count_steps(holes, answer))
    return Draft(text, answer, wrong, fmt=squares, image=_picture(folds, holes), image_kind="kagit",
                 params=dict(params, holes=tuple(sorted(holes))), extra={"key": ("paper", tuple(folds), tuple(holes))},
                 steps=steps)


def _on_lines(p):
    """How many fold lines the hole lies on: 0 inside a square, 1 on an edge, 2 in the corner."""
    return (p[0] == HALF) + (p[1] == HALF)


def _cut_holes(rng, region):
    """Three holes a square apart in the folded quarter: at least one inside a square
    and one on a fold line."""
    x0, x1, y0, y1 = region
    places = [(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)
              if (x % 2 or x == HALF) and (y % 2 or y == HALF) and HALF in (x, y) or (x % 2 and y % 2)]
    while True:
        holes = sorted(rng.sample(places, 3))
        apart = all(max(abs(a[0] - b[0]), abs(a[1] - b[1])) >= 2 for i, a in enumerate(holes) for b in holes[i + 1:])
        if apart and 0 < sum(1 for h in holes if _on_lines(h)) < 3:
            return holes


def _edge_words(holes):
    """The sentence that says which holes are cut on a fold line, and their shape."""
    edge = sum(1 for h in holes if _on_lines(h) == 1)
    said = []
    if edge:
        said.append(f"katlama kenarındaki {'delikler' if edge > 1 else 'delik'} yarım daire")
    if any(_on_lines(h) == 2 for h in holes):
        said.append("katlanmış köşedeki delik çeyrek daire")
    words = ", ".join(said)
    return f"{words[0].upper()}{words[1:]}dir."


def _count_steps(holes, answer):
    inside, edge, corner = (sum(1 for h in holes if _on_lines(h) == k) for k in (0, 1, 2))
    steps, parts = [], []
    if inside:
        steps.append(f"İki katlamadan sonra kâğıt dört kattır; bir karenin içindeki her delik açılınca 4 delik olur: "
                     f"{inside} · 4 = {4 * inside}.")
        parts.append(4 * inside)
    if edge:
        steps.append(f"Katlama kenarındaki her yarım daire, o kenarın katlaması açılınca tam bir delik olur; öbür "
                     f"katlama açılınca bu delik ikiye çıkar: {edge} · 2 = {2 * edge}.")
        parts.append(2 * edge)
    if corner:
        steps.append("Köşedeki çeyrek daire, iki katlama açılınca dört parçası birleşerek tek bir delik olur: 1.")
        parts.append(1)
    steps.append(f"Toplam: {' + '.join(str(n) for n in parts)} = {answer}.")
    return steps
