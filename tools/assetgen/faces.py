"""The practice test's result pictures 111 ... 555: one flat face each, from very
sad (red) to very happy (green), 512 x 512 on a transparent background."""
import os

from raster import Canvas, hex_colour

SIZE = 512
CENTRE = SIZE / 2.0

# name -> (face colour, mouth bend in px: negative frowns, positive smiles)
FACES = [
    ("111", "#DC2626", -62),
    ("222", "#F97316", -30),
    ("333", "#F59E0B", 0),
    ("444", "#65C466", 34),
    ("555", "#16A34A", None),   # open smile
]


def _shade(colour, factor):
    r, g, b, a = colour
    return (r * factor, g * factor, b * factor, a)


def _mouth_points(bend, half_width=96.0, base_y=350.0, steps=40):
    # A parabola through both corners; the middle sits bend px below them.
    points = []
    for i in range(steps + 1):
        u = -1.0 + 2.0 * i / steps
        points.append((CENTRE + u * half_width, base_y - bend / 2.0 + bend * (1.0 - u * u)))
    return points


MOUTH_HALF, MOUTH_TOP = 112.0, 312.0


def _open_mouth(x, y, inset=0.0):
    # Signed distance to a half-disc hanging under the line y = MOUTH_TOP, its
    # corners rounded by shrinking the shape and growing the distance back.
    corner = 12.0 + inset
    disc = ((x - CENTRE) ** 2 + (y - MOUTH_TOP) ** 2) ** 0.5 - (MOUTH_HALF - corner)
    lip = MOUTH_TOP + corner - y
    outside = (max(disc, 0.0) ** 2 + max(lip, 0.0) ** 2) ** 0.5
    return outside + min(max(disc, lip), 0.0) - 12.0


def draw_face(bend, face_hex):
    canvas = Canvas(SIZE, SIZE)
    face = hex_colour(face_hex)
    ink = _shade(face, 0.32)

    canvas.fill(_shade(face, 0.86), lambda m: m.circle(CENTRE, CENTRE, 236))
    canvas.fill(face, lambda m: m.circle(CENTRE, CENTRE, 224))

    def features(m):
        eye_y = 214 if bend is None or bend >= 0 else 222
        for ex in (CENTRE - 78, CENTRE + 78):
            m.ellipse(ex, eye_y, 21, 30)
        if bend is None:
            # Open smile: a wide half-disc under a straight upper lip.
            m.shape((CENTRE - MOUTH_HALF, MOUTH_TOP, CENTRE + MOUTH_HALF, MOUTH_TOP + MOUTH_HALF),
                    _open_mouth)
        else:
            m.polyline(_mouth_points(bend), 22)
        if bend is not None and bend <= -50:
            # Brows raised at the inner ends for the saddest face.
            m.capsule(CENTRE - 118, 152, CENTRE - 48, 130, 9)
            m.capsule(CENTRE + 118, 152, CENTRE + 48, 130, 9)
    canvas.fill(ink, features)

    if bend is None:
        # A tongue in the lower part of the open mouth, clipped to the mouth.
        def tongue(m):
            m.ellipse(CENTRE, 408, 64, 36)
            m.shape((CENTRE - 120, 300, CENTRE + 120, 450),
                    lambda x, y: -_open_mouth(x, y, inset=1.0), True)
        canvas.fill(hex_colour("#F87171"), tongue)
    return canvas


def generate(out_dir):
    folder = os.path.join(out_dir, "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, colour, bend in FACES:
        draw_face(bend, colour).save_png(os.path.join(folder, name + ".png"))
