"""The branded pictures: the card shared in "recommend" mode
(pictures/share/share_image.png, 1080 x 1080) and the app icon
(pictures/app/icon.png, 256 x 256)."""
import os

import strokefont
from raster import Canvas, hex_colour

PRIMARY = hex_colour("#1E3A8A")
PRIMARY_DARK = hex_colour("#172E6E")
ACCENT = hex_colour("#F59E0B")
WHITE = (1.0, 1.0, 1.0, 1.0)
SOFT_WHITE = hex_colour("#DBE4F7")


def _check(m, cx, cy, scale, width):
    m.polyline([(cx - 26 * scale, cy + 2 * scale), (cx - 8 * scale, cy + 20 * scale),
                (cx + 28 * scale, cy - 18 * scale)], width)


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


def app_icon(size=256):
    """The icon drawn on a 256-unit grid, scaled to `size` pixels."""
    k = size / 256.0
    canvas = Canvas(size, size)
    canvas.fill(PRIMARY, lambda m: m.rounded_rect(8 * k, 8 * k, 248 * k, 248 * k, 56 * k))
    canvas.fill(WHITE, lambda m: m.ring(128 * k, 128 * k, 74 * k, 30 * k))
    canvas.fill(ACCENT, lambda m: m.circle(186 * k, 186 * k, 40 * k))
    canvas.fill(WHITE, lambda m: _check(m, 186 * k, 186 * k, 0.8 * k, 11 * k))
    return canvas


# The desktop's icon theme sizes (packaging/icons/hicolor/NxN/apps/).
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
DESKTOP_ICON_NAME = "com.ovelta.Ovelta.png"


def desktop_icons(packaging_dir):
    for size in DESKTOP_ICON_SIZES:
        folder = os.path.join(packaging_dir, "icons", "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        app_icon(size).save_png(os.path.join(folder, DESKTOP_ICON_NAME))


def generate(out_dir):
    for sub, name, draw in (("share", "share_image.png", share_card), ("app", "icon.png", app_icon)):
        folder = os.path.join(out_dir, "pictures", sub)
        os.makedirs(folder, exist_ok=True)
        draw().save_png(os.path.join(folder, name))
    desktop_icons(os.path.join(os.path.dirname(os.path.abspath(out_dir)), "packaging"))
