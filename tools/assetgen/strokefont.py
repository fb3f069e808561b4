"""A rounded monoline stroke font with just the letters the branded pictures
need. Glyphs are polylines in font units: baseline y = 0, x-height 5, cap
height 7, y grows upwards; text() maps them onto the canvas."""
import math


def _arc(cx, cy, rx, ry, start, end, steps=28):
    # Counter-clockwise for end > start, in font units (y up).
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


# letter -> (advance width, [polylines])
GLYPHS = {
    "O": (5.6, [_arc(2.8, 3.5, 2.8, 3.5, 0, 360, 56)]),
    "T": (5.0, [[(0, 7), (5, 7)], [(2.5, 7), (2.5, 0)]]),
    "M": (6.4, [[(0, 0), (0, 7), (3.2, 2.4), (6.4, 7), (6.4, 0)]]),
    "v": (4.4, [[(0, 5), (2.2, 0), (4.4, 5)]]),
    "e": (4.6, [[(0.1, 2.5), (4.5, 2.5)] + _arc(2.3, 2.5, 2.2, 2.5, 0, 318)[1:]]),
    "l": (0.0, [[(0, 7.6), (0, 0)]]),
    "t": (2.9, [[(1.2, 6.6), (1.2, 1.2)] + _arc(2.4, 1.2, 1.2, 1.2, 180, 270)[1:] + [(2.9, 0)],
                [(0, 5), (2.8, 5)]]),
    "a": (4.5, [_arc(2.2, 2.5, 2.2, 2.5, 0, 360), [(4.4, 5), (4.4, 0)]]),
    "m": (7.0, [[(0, 5), (0, 0)],
                [(0, 3.2)] + _arc(1.75, 3.2, 1.75, 1.8, 180, 0)[1:] + [(3.5, 0)],
                [(3.5, 3.2)] + _arc(5.25, 3.2, 1.75, 1.8, 180, 0)[1:] + [(7.0, 0)]]),
    "i": (0.0, [[(0, 5), (0, 0)], [(0, 7.0), (0, 7.0)]]),
    "k": (3.6, [[(0, 7.6), (0, 0)], [(3.4, 5), (0, 1.9)], [(1.3, 3.1), (3.6, 0)]]),
    " ": (2.4, []),
}
SPACING = 1.4   # font units between letters, on top of the stroke width


def measure(text, stroke):
    widths = [GLYPHS[ch][0] for ch in text]
    return sum(widths) + (SPACING + stroke) * (len(text) - 1) + stroke


def text(mask, string, x, baseline, unit, stroke):
    """Draws string with its left edge at x and its baseline at baseline;
    unit is the size of one font unit in pixels, stroke the weight in units."""
    pen = x + stroke * unit / 2.0
    for ch in string:
        width, lines = GLYPHS[ch]
        for line in lines:
            points = [(pen + px * unit, baseline - py * unit) for px, py in line]
            if len(points) == 1 or all(p == points[0] for p in points):
                mask.circle(points[0][0], points[0][1], stroke * unit * 0.62)
            else:
                mask.polyline(points, stroke * unit)
        pen += (width + SPACING + stroke) * unit


def centred(mask, string, cx, baseline, unit, stroke):
    text(mask, string, cx - measure(string, stroke) * unit / 2.0, baseline, unit, stroke)
