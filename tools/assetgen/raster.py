"""A tiny anti-aliased rasteriser: coverage masks built from shape distance
functions, composited onto an RGBA canvas, and a PNG writer (zlib + struct).

A Mask holds one coverage value (0..1) per pixel. Each shape only visits the
pixels of its bounding box, and shapes drawn into one mask are joined with
max(), so overlapping strokes of one colour blend as a single shape.
"""
import math
import struct
import zlib


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0,
            int(text[4:6], 16) / 255.0, alpha)


def _coverage(distance):
    # Signed distance in pixels (negative inside) -> coverage with a 1 px ramp.
    c = 0.5 - distance
    return 0.0 if c <= 0.0 else (1.0 if c >= 1.0 else c)


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0.0 else ((px - ax) * dx + (py - ay) * dy) / length2
    t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
    ex, ey = px - (ax + t * dx), py - (ay + t * dy)
    return math.sqrt(ex * ex + ey * ey)


class Mask:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.values = [0.0] * (width * height)

    def _box(self, x0, y0, x1, y1):
        return (max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1),
                min(self.width, int(math.ceil(x1)) + 2), min(self.height, int(math.ceil(y1)) + 2))

    def shape(self, box, distance, subtract=False):
        """Adds (or with subtract removes) the shape whose signed distance at a
        pixel centre is distance(x, y), visiting only the pixels of box."""
        bx0, by0, bx1, by1 = self._box(*box)
        values, width = self.values, self.width
        for y in range(by0, by1):
            py = y + 0.5
            row = y * width
            for x in range(bx0, bx1):
                c = _coverage(distance(x + 0.5, py))
                if c <= 0.0:
                    continue
                i = row + x
                if subtract:
                    values[i] *= 1.0 - c
                elif c > values[i]:
                    values[i] = c

    def circle(self, cx, cy, r, subtract=False):
        self.shape((cx - r, cy - r, cx + r, cy + r),
                   lambda x, y: math.hypot(x - cx, y - cy) - r, subtract)

    def ellipse(self, cx, cy, rx, ry, subtract=False):
        # Distance approximated by scaling; exact enough for the 1 px ramp.
        k = min(rx, ry)

        def distance(x, y):
            u, v = (x - cx) / rx, (y - cy) / ry
            return (math.sqrt(u * u + v * v) - 1.0) * k
        self.shape((cx - rx, cy - ry, cx + rx, cy + ry), distance, subtract)

    def ring(self, cx, cy, r, width, subtract=False):
        half = width / 2.0
        self.shape((cx - r - half, cy - r - half, cx + r + half, cy + r + half),
                   lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half, subtract)

    def capsule(self, ax, ay, bx, by, r, subtract=False):
        self.shape((min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r),
                   lambda x, y: _segment_distance(x, y, ax, ay, bx, by) - r, subtract)

    def polyline(self, points, width, closed=False, subtract=False):
        r = width / 2.0
        pairs = list(zip(points, points[1:]))
        if closed:
            pairs.append((points[-1], points[0]))
        for (ax, ay), (bx, by) in pairs:
            self.capsule(ax, ay, bx, by, r, subtract)

    def rounded_rect(self, x0, y0, x1, y1, radius, subtract=False):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius

        def distance(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            return outside + min(max(qx, qy), 0.0) - radius
        self.shape((x0, y0, x1, y1), distance, subtract)

    def polygon(self, points, subtract=False):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        edges = list(zip(points, points[1:] + points[:1]))

        def distance(x, y):
            d = min(_segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
            inside = False
            for (ax, ay), (bx, by) in edges:
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            return -d if inside else d
        self.shape((min(xs), min(ys), max(xs), max(ys)), distance, subtract)


def arc_points(cx, cy, rx, ry, start_deg, end_deg, steps=48):
    """Points along an elliptic arc; angles in degrees, y grows downwards,
    so 90 degrees points down."""
    out = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


class Canvas:
    def __init__(self, width, height, background=(0.0, 0.0, 0.0, 0.0)):
        self.width, self.height = width, height
        r, g, b, a = background
        # Premultiplied colour, so compositing and the transparent border stay clean.
        self.pixels = [[r * a, g * a, b * a, a] for _ in range(width * height)]

    def mask(self):
        return Mask(self.width, self.height)

    def paint(self, mask, colour):
        """Source-over composite of colour through the mask's coverage."""
        r, g, b, a = colour
        for i, c in enumerate(mask.values):
            if c <= 0.0:
                continue
            sa = a * c
            p = self.pixels[i]
            keep = 1.0 - sa
            p[0] = r * sa + p[0] * keep
            p[1] = g * sa + p[1] * keep
            p[2] = b * sa + p[2] * keep
            p[3] = sa + p[3] * keep

    def fill(self, colour, draw):
        """Builds a mask with draw(mask) and paints it in colour."""
        m = self.mask()
        draw(m)
        self.paint(m, colour)

    def rgba_bytes(self):
        out = bytearray()
        for r, g, b, a in self.pixels:
            if a <= 0.0:
                out += b"\x00\x00\x00\x00"
                continue
            out.append(min(255, int(round(r / a * 255))))
            out.append(min(255, int(round(g / a * 255))))
            out.append(min(255, int(round(b / a * 255))))
            out.append(min(255, int(round(a * 255))))
        return bytes(out)

    def save_png(self, path):
        write_png(path, self.width, self.height, self.rgba_bytes())


def write_png(path, width, height, rgba):
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type None: simple and deterministic
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)
