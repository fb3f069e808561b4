#!/usr/bin/env python3
"""Makes the installable page from the browser build: copies the app's files
(ovelta.js, .wasm, .data) and the page's own, draws the icons, writes the
service worker with this build's file list and name, stores a gzip copy of
every file beside it (the server sends those), and prints the first visit's
download. Fails when that download is over the budget.

    assemble.py --app BUILD_DIR --page web/ --out SITE_DIR [--budget BYTES]
"""
import argparse
import gzip
import hashlib
import json
import shutil
import struct
import sys
import zlib
from pathlib import Path

APP_FILES = ["ovelta.js", "ovelta.wasm", "ovelta.data"]
PAGE_FILES = ["index.html", "manifest.webmanifest"]
THEME = (0x1E, 0x3A, 0x8A)


def png(width, height, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def icon(size):
    """The app's icon: a white "Ö" (a ring under two dots) on the theme colour,
    drawn inside the safe circle of a maskable icon."""
    c = size / 2
    ring_r, ring_w = size * 0.20, size * 0.075
    dot_r, dot_dx, dot_y = size * 0.052, size * 0.105, size * 0.27
    ring_y = size * 0.56
    samples = [(0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)]
    def inside(x, y):
        d = ((x - c) ** 2 + (y - ring_y) ** 2) ** 0.5
        if abs(d - ring_r) <= ring_w / 2:
            return True
        return any(((x - (c + s * dot_dx)) ** 2 + (y - dot_y) ** 2) ** 0.5 <= dot_r for s in (-1, 1))
    def pixel(x, y):
        cover = sum(inside(x + dx, y + dy) for dx, dy in samples) / len(samples)
        return tuple(round(t + (255 - t) * cover) for t in THEME) + (255,)
    return png(size, size, pixel)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True, type=Path)
    ap.add_argument("--page", required=True, type=Path)
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--budget", type=int, default=6_000_000)
    args = ap.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in APP_FILES:
        src = args.app / name
        if not src.is_file():
            sys.exit(f"assemble.py: {src} is missing (build the ovelta target first)")
        shutil.copyfile(src, out / name)
    for name in PAGE_FILES:
        shutil.copyfile(args.page / name, out / name)
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(icon(size))

    cached = sorted(p.name for p in out.iterdir())
    build = hashlib.sha256()
    for name in cached:
        build.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@BUILD@", build.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + cached))
    (out / "sw.js").write_text(worker)

    raw = packed = 0
    lines = []
    for path in sorted(out.iterdir()):
        data = path.read_bytes()
        small = gzip.compress(data, 9, mtime=0)
        (out / (path.name + ".gz")).write_bytes(small)
        raw += len(data)
        packed += len(small)
        lines.append(f"  {path.name:24} {len(data) / 1e6:7.3f} MB  gzip {len(small) / 1e6:7.3f} MB")
    print("web page files (first visit downloads each once):")
    print("\n".join(lines))
    print(f"web download: {packed / 1e6:.2f} MB compressed ({raw / 1e6:.2f} MB raw), "
          f"budget {args.budget / 1e6:.2f} MB")
    if packed > args.budget:
        sys.exit(f"assemble.py: the first visit downloads {packed} bytes compressed, over the budget of {args.budget}")


if __name__ == "__main__":
    main()
