"""The words of a figure's alternative text: what a student who cannot see the
picture is told in its place, in a teacher's Turkish, from the same givens the
figure is drawn from. Each figure of figures.py composes its text from these
pieces; a label is written as the picture shows it (a length without its unit
where the picture has none: the question's text gives the unit)."""


def listed(items):
    """"a", "a ve b", "a, b ve c"."""
    items = [str(i) for i in items]
    if len(items) <= 1:
        return "".join(items)
    return ", ".join(items[:-1]) + " ve " + items[-1]


def sentence(*clauses):
    """Clauses joined by "; ", the first capitalised, ending with a full stop."""
    text = "; ".join(c for c in clauses if c)
    text = text[:1].upper() + text[1:]
    return text if text.endswith(".") else text + "."


def length(segment, label):
    return f"|{segment}| = {label}"


def angle(name, label):
    return f"m({name}) = {label}"


def lengths(pairs):
    """[(segment, label)] with a label: "|AB| = 6, |BC| = x"."""
    return ", ".join(length(s, l) for s, l in pairs if l)


def angles(pairs):
    return ", ".join(angle(n, l) for n, l in pairs if l)


# Quadrilaterals are named by their shape, found from their corners.

def _sub(p, q):
    return q[0] - p[0], q[1] - p[1]


def _cross(u, v):
    return u[0] * v[1] - u[1] * v[0]


def _dot(u, v):
    return u[0] * v[0] + u[1] * v[1]


def quadrilateral_kind(points):
    """The shape's name with its suffix after the corners' names ("dikdörtgeni")."""
    sides = [_sub(points[k], points[(k + 1) % 4]) for k in range(4)]
    close = lambda x: abs(x) < 1e-9 * (1 + max(abs(c) for p in points for c in p)) ** 2
    parallel = [close(_cross(sides[0], sides[2])), close(_cross(sides[1], sides[3]))]
    right = all(close(_dot(sides[k], sides[(k + 1) % 4])) for k in range(4))
    equal = len({round(_dot(s, s), 9) for s in sides}) == 1
    if all(parallel):
        if right:
            return "karesi" if equal else "dikdörtgeni"
        return "eşkenar dörtgeni" if equal else "paralelkenarı"
    return "yamuğu" if any(parallel) else "dörtgeni"


def table(title, header, rows):
    """The title, the header and each row read by its first cell."""
    lines = [f"“{title}” tablosu; sütunlar: {listed(header)}."]
    for row in rows:
        cells = [str(c) for c in row]
        rest = ", ".join(f"{h} {c}" for h, c in zip(header[1:], cells[1:]))
        lines.append(f"{cells[0]}: {rest}.")
    return " ".join(lines)


def bar_chart(title, value_axis, category_axis, names, values):
    """The title, both axes and every bar's name and value."""
    bars = ", ".join(f"{n} {v}" for n, v in zip(names, values))
    return (f"“{title}” sütun grafiği; yatay eksen: {category_axis}, dikey eksen: {value_axis}. "
            f"Sütunlar: {bars}.")
