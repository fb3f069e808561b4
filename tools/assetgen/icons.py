"""The UI pictures under pictures/ui/: 128 x 128 RGBA icons. Answer markers are
coloured (right green, wrong red, choice dot primary blue); the button icons
are white, to sit on primary-coloured buttons."""
import os

from raster import Canvas, hex_colour

SIZE = 128
WHITE = (1.0, 1.0, 1.0, 1.0)
GREEN = hex_colour("#16A34A")
RED = hex_colour("#DC2626")
PRIMARY = hex_colour("#1E3A8A")
STROKE = 12.0


def check(m):
    m.polyline([(26, 66), (52, 92), (102, 38)], 18)


def cross(m):
    m.capsule(34, 34, 94, 94, 9)
    m.capsule(94, 34, 34, 94, 9)


def dot(m):
    m.circle(64, 64, 40)


def close(m):
    m.capsule(36, 36, 92, 92, STROKE / 2)
    m.capsule(92, 36, 36, 92, STROKE / 2)


def share(m):
    # Three nodes joined by two links, the usual share glyph.
    nodes = [(90, 30), (36, 64), (90, 98)]
    m.capsule(*nodes[0], *nodes[1], 5)
    m.capsule(*nodes[1], *nodes[2], 5)
    for x, y in nodes:
        m.circle(x, y, 15)


def mail(m):
    m.rounded_rect(14, 28, 114, 100, 12)
    m.rounded_rect(14 + STROKE, 28 + STROKE, 114 - STROKE, 100 - STROKE, 4, subtract=True)
    m.polyline([(26, 42), (64, 70), (102, 42)], STROKE)


def home(m):
    m.polyline([(14, 62), (64, 18), (114, 62)], STROKE)
    m.polygon([(30, 58), (64, 30), (98, 58), (98, 110), (30, 110)])
    m.rounded_rect(54, 76, 74, 110, 3, subtract=True)


def back(m):
    m.capsule(30, 64, 104, 64, STROKE / 2)
    m.polyline([(62, 30), (28, 64), (62, 98)], STROKE)


def picture(m):
    m.rounded_rect(12, 22, 116, 106, 12)
    m.rounded_rect(12 + STROKE, 22 + STROKE, 116 - STROKE, 106 - STROKE, 3, subtract=True)
    m.circle(84, 48, 10)
    m.polygon([(26, 94), (52, 58), (72, 84), (84, 70), (102, 94)])


ICONS = [
    ("check", check, GREEN),
    ("cross", cross, RED),
    ("dot", dot, PRIMARY),
    ("share", share, WHITE),
    ("mail", mail, WHITE),
    ("home", home, WHITE),
    ("back", back, WHITE),
    ("picture", picture, WHITE),
    ("close", close, WHITE),
]


def draw_icon(draw, colour):
    canvas = Canvas(SIZE, SIZE)
    canvas.fill(colour, draw)
    return canvas


def generate(out_dir):
    folder = os.path.join(out_dir, "pictures", "ui")
    os.makedirs(folder, exist_ok=True)
    for name, draw, colour in ICONS:
        draw_icon(draw, colour).save_png(os.path.join(folder, name + ".png"))

