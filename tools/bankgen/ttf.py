"""Text in a TrueType font for the bank's tables and charts: the font's outlines
(glyf, with composite glyphs such as the Turkish letters), advance widths and
character map read with struct, the quadratic curves flattened, and the outline
filled with the non-zero rule at four sub-rows per pixel with exact coverage
along each row. Drawn onto a png.Canvas."""
import math
import struct

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SUB_ROWS = 4


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        count = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", data[hhea + 4:hhea + 8])
        self.metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        self.cmap = self._read_cmap()
        self.cache = {}

    def _read_cmap(self):
        data, base = self.data, self.tables["cmap"][0]
        count = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            table = base + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack(">H", data[table:table + 2])[0] == 4:
                return self._format4(table)
        raise ValueError("font has no Unicode BMP character map")

    def _format4(self, t):
        data = self.data
        segs = struct.unpack(">H", data[t + 6:t + 8])[0] // 2
        ends = struct.unpack(f">{segs}H", data[t + 14:t + 14 + 2 * segs])
        p = t + 16 + 2 * segs
        starts = struct.unpack(f">{segs}H", data[p:p + 2 * segs])
        deltas = struct.unpack(f">{segs}h", data[p + 2 * segs:p + 4 * segs])
        range_at = p + 4 * segs
        ranges = struct.unpack(f">{segs}H", data[range_at:range_at + 2 * segs])
        mapping = {}
        for s in range(segs):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    gid = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    gid = struct.unpack(">H", data[at:at + 2])[0]
                    gid = (gid + deltas[s]) & 0xFFFF if gid else 0
                if gid:
                    mapping[code] = gid
        return mapping

    def advance(self, gid):
        base = self.tables["hmtx"][0]
        i = min(gid, self.metrics - 1)
        return struct.unpack(">H", self.data[base + 4 * i:base + 4 * i + 2])[0]

    def _glyph_range(self, gid):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * gid:loca + 4 * gid + 8])
        else:
            a, b = (2 * x for x in struct.unpack(">HH", self.data[loca + 2 * gid:loca + 2 * gid + 4]))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, gid):
        """The glyph's outline as closed polylines in font units (y up)."""
        if gid in self.cache:
            return self.cache[gid]
        start, length = self._glyph_range(gid)
        result = [] if length == 0 else self._simple(start) if struct.unpack(">h", self.data[start:start + 2])[0] >= 0 \
            else self._composite(start)
        self.cache[gid] = result
        return result

    def _simple(self, p):
        data = self.data
        n = struct.unpack(">h", data[p:p + 2])[0]
        ends = struct.unpack(f">{n}H", data[p + 10:p + 10 + 2 * n])
        points = ends[-1] + 1 if n else 0
        q = p + 10 + 2 * n
        q += 2 + struct.unpack(">H", data[q:q + 2])[0]
        flags = []
        while len(flags) < points:
            f = data[q]
            q += 1
            flags.append(f)
            if f & 8:
                flags += [f] * data[q]
                q += 1
        coords = []
        for short, same in ((2, 16), (4, 32)):
            value, out = 0, []
            for f in flags:
                if f & short:
                    d = data[q]
                    q += 1
                    value += d if f & same else -d
                elif not f & same:
                    value += struct.unpack(">h", data[q:q + 2])[0]
                    q += 2
                out.append(value)
            coords.append(out)
        pts = [(x, y, bool(f & 1)) for x, y, f in zip(coords[0], coords[1], flags)]
        result, first = [], 0
        for end in ends:
            result.append(_flatten(pts[first:end + 1]))
            first = end + 1
        return result

    def _composite(self, p):
        data = self.data
        q, result = p + 10, []
        while True:
            flags, gid = struct.unpack(">HH", data[q:q + 4])
            q += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", data[q:q + 4])
                q += 4
            else:
                dx, dy = struct.unpack(">bb", data[q:q + 2])
                q += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack(">h", data[q:q + 2])[0] / 16384
                q += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack(">hh", data[q:q + 4]))
                q += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack(">hhhh", data[q:q + 8]))
                q += 8
            for contour in self.contours(gid):
                result.append([(a * x + c * y + dx, b * x + d * y + dy) for x, y in contour])
            if not flags & 0x20:
                return result

    def glyph(self, ch):
        return self.cmap.get(ord(ch), 0)


def _flatten(points, steps=5):
    """A contour of on- and off-curve points as a polyline (quadratic curves cut into steps)."""
    if not points:
        return []
    n = len(points)
    start = next((i for i, p in enumerate(points) if p[2]), None)
    if start is None:
        first = ((points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2, True)
        points = [first] + points
        start, n = 0, len(points)
    ordered = points[start:] + points[:start] + [points[start]]
    out = [(ordered[0][0], ordered[0][1])]
    control = None
    for x, y, on in ordered[1:]:
        if on:
            if control is None:
                out.append((x, y))
            else:
                out += _curve(out[-1], control, (x, y), steps)
                control = None
        else:
            if control is not None:
                mid = ((control[0] + x) / 2, (control[1] + y) / 2)
                out += _curve(out[-1], control, mid, steps)
            control = (x, y)
    return out


def _curve(p0, p1, p2, steps):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (k / steps for k in range(1, steps + 1))]


_FONTS = {}


def font(bold=False):
    path = DEJAVU_BOLD if bold else DEJAVU
    if path not in _FONTS:
        _FONTS[path] = Font(path)
    return _FONTS[path]


def text_width(text, size, bold=False):
    f = font(bold)
    return sum(f.advance(f.glyph(ch)) for ch in text) * size / f.units


def draw_text(canvas, text, x, baseline, size, bold=False, ink=25, anchor="left"):
    """Draws text with its baseline at `baseline`; x is the left edge, the centre
    (anchor "centre") or the right edge (anchor "right"). size: pixels per em."""
    f = font(bold)
    scale = size / f.units
    width = text_width(text, size, bold)
    x -= width / 2 if anchor == "centre" else width if anchor == "right" else 0
    edges = []
    pen = x
    for ch in text:
        gid = f.glyph(ch)
        for contour in f.contours(gid):
            pts = [(pen + px * scale, baseline - py * scale) for px, py in contour]
            edges += [(pts[i], pts[i + 1]) for i in range(len(pts) - 1)]
        pen += f.advance(gid) * scale
    _fill(canvas, edges, ink)
    return width


def _fill(canvas, edges, ink):
    if not edges:
        return
    top = max(0, int(math.floor(min(min(a[1], b[1]) for a, b in edges))))
    bottom = min(canvas.height - 1, int(math.ceil(max(max(a[1], b[1]) for a, b in edges))))
    for row in range(top, bottom + 1):
        cover = {}
        for sub in range(SUB_ROWS):
            y = row + (sub + 0.5) / SUB_ROWS
            crossings = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    crossings.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
            crossings.sort()
            winding = 0
            for i, (cx, d) in enumerate(crossings[:-1]):
                winding += d
                if winding:
                    _span(cover, cx, crossings[i + 1][0])
        for px, amount in cover.items():
            canvas._plot(px, row, amount / SUB_ROWS, ink)


def _span(cover, a, b):
    """Adds the coverage of [a, b) on one sub-row to the pixels it crosses."""
    if b <= a:
        return
    first, last = int(math.floor(a)), int(math.floor(b))
    if first == last:
        cover[first] = cover.get(first, 0) + (b - a)
        return
    cover[first] = cover.get(first, 0) + (first + 1 - a)
    for px in range(first + 1, last):
        cover[px] = cover.get(px, 0) + 1
    cover[last] = cover.get(last, 0) + (b - last)
