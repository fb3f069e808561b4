"""The branded pictures: the card shared in "recommend" mode
(pictures/share/share_image.png, 1080 x 1080), the app icon
(pictures/app/icon.png, 256 x 256), the desktop's icon theme sizes and the
page's install icons (web/icons/: the same icon, and a maskable one whose
mark stays inside the safe circle any mask keeps)."""
import json
import os

import strokefont
from raster import Canvas, hex_colour

# The icon's mark (its square, ring, disc and check on the icon's grid) has one
# home, icon_mark.json beside this file: the published site's icons
# (tools/publish/site_icon.cpp) are drawn from it too.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon_mark.json"), encoding="utf-8") as f:
    MARK = json.load(f)
GRID = MARK["grid"]

PRIMARY = hex_colour("#1E3A8A")
PRIMARY_DARK = hex_colour("#172E6E")
ACCENT = hex_colour(MARK["disc"]["colour"])
WHITE = (1.0, 1.0, 1.0, 1.0)
SOFT_WHITE = hex_colour("#DBE4F7")


def _check(m, cx, cy, scale, width):
    m.polyline([(cx + x * scale, cy + y * scale) for x, y in MARK["check"]["points"]], width)


def share_card():
    size = 1080
    canvas = Canvas(size, size, PRIMARY)
    # Two soft discs in a darker blue give the flat card some depth.
    canvas.fill(PRIMARY_DARK, lambda m: (m.circle(980, 120, 260), m.circle(90, 1010, 220)))
    # The mark: an amber disc with a white check above the wordmark.
    canvas.fill(ACCENT, lambda m: m.circle(540, 300, 92))
    canvas.fill(WHITE, lambda m: _check(m, 540, 300, 2.1, 26))
    canvas.fill(WHITE, lambda m: strokefont.centred(m, "Ovelta", 540, 640, 23.0, 1.35))
    canvas.fill(ACCENT, lambda m: m.capsule(450, 712, 630, 712, 7))
    canvas.fill(SOFT_WHITE, lambda m: strokefont.centred(m, "Temel Matematik", 540, 850, 9.0, 1.0))
    return canvas


def _mark(canvas, k, shrink=1.0):
    """The ring and the checked disc on the icon's grid, scaled by `shrink`
    about the centre."""
    middle = GRID / 2

    def at(v):
        return (middle + (v - middle) * shrink) * k
    s = shrink * k
    ring, disc, check = MARK["ring"], MARK["disc"], MARK["check"]
    canvas.fill(WHITE, lambda m: m.ring(at(ring["centre"]), at(ring["centre"]), ring["radius"] * s,
                                        ring["width"] * s))
    canvas.fill(ACCENT, lambda m: m.circle(at(disc["centre"]), at(disc["centre"]), disc["radius"] * s))
    canvas.fill(WHITE, lambda m: _check(m, at(disc["centre"]), at(disc["centre"]), check["scale"] * s,
                                        check["width"] * s))


def app_icon(size=256):
    """The icon drawn on its grid, scaled to `size` pixels."""
    k = size / float(GRID)
    square = MARK["square"]
    canvas = Canvas(size, size)
    canvas.fill(PRIMARY, lambda m: m.rounded_rect(square["from"] * k, square["from"] * k, square["to"] * k,
                                                  square["to"] * k, square["radius"] * k))
    _mark(canvas, k)
    return canvas


# A maskable icon's mask may keep only the centred circle of 80 % of its
# width: the mark's farthest point (the disc's edge, 122 units out) is drawn
# at 0.8 of its size, 98 of the 102 units that circle leaves.
MASKABLE_SHRINK = MARK["maskable_shrink"]


def maskable_icon(size):
    """The icon's mark on a full square of the theme colour."""
    k = size / float(GRID)
    canvas = Canvas(size, size, PRIMARY)
    _mark(canvas, k, MASKABLE_SHRINK)
    return canvas


# The desktop's icon theme sizes (packaging/icons/hicolor/NxN/apps/).
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
DESKTOP_ICON_NAME = "com.ovelta.Ovelta.png"


def desktop_icons(packaging_dir):
    for size in DESKTOP_ICON_SIZES:
        folder = os.path.join(packaging_dir, "icons", "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        app_icon(size).save_png(os.path.join(folder, DESKTOP_ICON_NAME))


WEB_ICON_SIZES = (192, 512)


def web_icons(web_dir):
    folder = os.path.join(web_dir, "icons")
    os.makedirs(folder, exist_ok=True)
    for size in WEB_ICON_SIZES:
        app_icon(size).save_png(os.path.join(folder, "icon-%d.png" % size))
        maskable_icon(size).save_png(os.path.join(folder, "icon-maskable-%d.png" % size))


def generate(out_dir):
    for sub, name, draw in (("share", "share_image.png", share_card), ("app", "icon.png", app_icon)):
        folder = os.path.join(out_dir, "pictures", sub)
        os.makedirs(folder, exist_ok=True)
        draw().save_png(os.path.join(folder, name))
    root = os.path.dirname(os.path.abspath(out_dir))
    desktop_icons(os.path.join(root, "packaging"))
    web_icons(os.path.join(root, "web"))
