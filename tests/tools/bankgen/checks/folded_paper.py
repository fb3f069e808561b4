"""Second computation for folded paper: the sheet is folded forward, every place of
it carried onto the part that stays, and the holes are the places of the open sheet
that lie under a punch."""
SIDE = 12   # half squares


def _folded_places(folds):
    """Where each place of the open sheet lies after the folds."""
    where = {(x, y): (x, y) for x in range(SIDE + 1) for y in range(SIDE + 1)}
    box = {"V": [0, SIDE], "H": [0, SIDE]}
    for axis, moving in folds:
        lo, hi = box[axis]
        line = (lo + hi) // 2
        moves = (lambda c: c < line) if moving in ("left", "top") else (lambda c: c > line)
        k = 0 if axis == "V" else 1
        for start, place in where.items():
            if moves(place[k]):
                flipped = list(place)
                flipped[k] = 2 * line - place[k]
                where[start] = tuple(flipped)
        box[axis] = [line, hi] if moving in ("left", "top") else [lo, line]
    return where


def _paper(p, v, q):
    where = _folded_places(p["folds"])
    holes = sorted(start for start, place in where.items() if place in set(p["holes"]))
    if p["ask"] == "count":
        return len(holes)
    return ", ".join(f"{'ABCDEF'[x // 2]}{y // 2 + 1}" for x, y in holes)


CHECKS = {"folded_paper": _paper}
