"""A grayscale canvas with anti-aliased strokes, written as PNG with zlib + struct.

The file holds 16 grey levels (4 bits a pixel): the figures are strokes, labels
and a few flat fills, whose edges read the same at 16 levels as at 256, and the
shipped pictures take two thirds of the bytes (a phone downloads all of them on
its first visit)."""
import math
import struct
import zlib

GREY_BITS = 4
_LEVEL = bytes((v * 15 + 127) // 255 for v in range(256))   # 0..255 to the nearest of 16 levels


class Canvas:
    def __init__(self, width, height, background=255):
        self.width = width
        self.height = height
        self.pixels = bytearray([background]) * (width * height)

    def _plot(self, x, y, coverage, ink):
        if 0 <= x < self.width and 0 <= y < self.height and coverage > 0:
            i = y * self.width + x
            value = int(round(255 - min(1.0, coverage) * (255 - ink)))
            if value < self.pixels[i]:
                self.pixels[i] = value

    def line(self, x0, y0, x1, y1, width=3.0, ink=30):
        """A straight stroke with round ends; coverage from the distance to the segment."""
        r = width / 2.0
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        pad = r + 1.5
        if abs(dy) >= abs(dx):
            rows = range(int(math.floor(min(y0, y1) - pad)), int(math.ceil(max(y0, y1) + pad)) + 1)
            for y in rows:
                yc = y + 0.5
                if dy != 0:
                    t = (yc - y0) / dy
                    t = min(1.0, max(0.0, t))
                    xc = x0 + t * dx
                else:
                    xc = x0
                half = pad * (math.sqrt(length2) / abs(dy) if dy else 1) + 1
                half = min(half, abs(dx) + pad + 1)
                for x in range(int(math.floor(xc - half)), int(math.ceil(xc + half)) + 1):
                    self._plot(x, y, r + 0.5 - _distance(x + 0.5, yc, x0, y0, dx, dy, length2), ink)
        else:
            cols = range(int(math.floor(min(x0, x1) - pad)), int(math.ceil(max(x0, x1) + pad)) + 1)
            for x in cols:
                xc = x + 0.5
                t = min(1.0, max(0.0, (xc - x0) / dx))
                yc = y0 + t * dy
                half = pad * math.sqrt(length2) / abs(dx) + 1
                half = min(half, abs(dy) + pad + 1)
                for y in range(int(math.floor(yc - half)), int(math.ceil(yc + half)) + 1):
                    self._plot(x, y, r + 0.5 - _distance(xc, y + 0.5, x0, y0, dx, dy, length2), ink)

    def polyline(self, points, width=3.0, ink=30, closed=False):
        pts = list(points)
        if closed:
            pts.append(pts[0])
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            self.line(ax, ay, bx, by, width, ink)

    def dashed(self, x0, y0, x1, y1, width=2.0, ink=90, dash=10, gap=7):
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            return
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        s = 0.0
        while s < length:
            e = min(length, s + dash)
            self.line(x0 + ux * s, y0 + uy * s, x0 + ux * e, y0 + uy * e, width, ink)
            s = e + gap

    def arc(self, cx, cy, radius, start, end, width=2.0, ink=60):
        """Arc between two directions in degrees (counter-clockwise on screen, y up)."""
        if end < start:
            end += 360
        steps = max(6, int((end - start) / 6))
        pts = []
        for k in range(steps + 1):
            a = math.radians(start + (end - start) * k / steps)
            pts.append((cx + radius * math.cos(a), cy - radius * math.sin(a)))
        self.polyline(pts, width, ink)

    def circle(self, cx, cy, radius, width=3.0, ink=30):
        self.arc(cx, cy, radius, 0, 359.99, width, ink)

    def dot(self, cx, cy, radius=4.0, ink=30):
        for y in range(int(cy - radius - 1), int(cy + radius + 2)):
            for x in range(int(cx - radius - 1), int(cx + radius + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self._plot(x, y, radius + 0.5 - d, ink)

    def fill_rect(self, x0, y0, x1, y1, ink=170):
        """A solid axis-aligned rectangle (bars of a chart)."""
        for y in range(max(0, int(round(min(y0, y1)))), min(self.height, int(round(max(y0, y1))))):
            for x in range(max(0, int(round(min(x0, x1)))), min(self.width, int(round(max(x0, x1))))):
                i = y * self.width + x
                if ink < self.pixels[i]:
                    self.pixels[i] = ink

    def save(self, path):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            raw += _four_bit_row(self.pixels[y * self.width:(y + 1) * self.width])
        data = zlib.compress(bytes(raw), 9)

        def chunk(tag, body):
            return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, GREY_BITS, 0, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


def _four_bit_row(row):
    """Two pixels a byte, the first in the high half; an odd row ends on white."""
    levels = row.translate(_LEVEL)
    if len(levels) % 2:
        levels += b"\x0f"
    return bytes((levels[i] << 4) | levels[i + 1] for i in range(0, len(levels), 2))


def _distance(px, py, x0, y0, dx, dy, length2):
    if length2 == 0:
        return math.hypot(px - x0, py - y0)
    t = ((px - x0) * dx + (py - y0) * dy) / length2
    t = min(1.0, max(0.0, t))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))
