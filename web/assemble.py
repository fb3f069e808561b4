#!/usr/bin/env python3
"""Makes the installable page from the browser build: copies the app's files
(ovelta.js, .wasm, .data, and .pack, the assets fetched after the first frame) under names that carry their content's hash (so a
server may let browsers keep them for good, and the service worker's copy of
them comes from the browser's own cache instead of a second download), the
page's own files with the names of this build written in, and the install
icons; writes the service worker with this build's file list and name, stores
a brotli and a gzip copy of every file beside it (the server sends the
smaller one the browser accepts), and prints what the first visit downloads
(brotli). Fails when that download is over the budget.

    assemble.py --app BUILD_DIR --page web/ --out SITE_DIR [--budget BYTES]
"""
import argparse
import brotli
import gzip
import hashlib
import json
import shutil
import sys
from pathlib import Path

APP_FILES = ["ovelta.js", "ovelta.wasm", "ovelta.data", "ovelta.pack"]
PAGE_FILES = ["index.html", "manifest.webmanifest"]
# Shown by the browser's install sheet only: not cached for offline use and not
# part of a visit's download.
INSTALL_ONLY = "screenshots"
# The page's own icon (index.html's); the manifest's other icons are for the
# install sheet and the home screen, which the browser fetches itself when it
# installs the app, so the worker does not keep them either.
PAGE_ICON = "icon-192.png"


def kept_offline(name):
    return not name.startswith("icon-") or name == PAGE_ICON


def hashed_name(name, data):
    stem, dot, ext = name.partition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}{dot}{ext}"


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
    names = {}
    for name in APP_FILES:
        src = args.app / name
        if not src.is_file():
            sys.exit(f"assemble.py: {src} is missing (build the ovelta target first)")
        data = src.read_bytes()
        names[name] = hashed_name(name, data)
        (out / names[name]).write_bytes(data)
    for name in PAGE_FILES:
        text = (args.page / name).read_text()
        text = text.replace("@APP_JS@", names["ovelta.js"]).replace("@APP_FILES@", json.dumps(names))
        (out / name).write_text(text)
    for icon in sorted((args.page / "icons").glob("*.png")):
        shutil.copyfile(icon, out / icon.name)
    shots = args.page / INSTALL_ONLY
    if shots.is_dir():
        shutil.copytree(shots, out / INSTALL_ONLY)

    cached = sorted(p.name for p in out.iterdir() if p.is_file())
    build = hashlib.sha256()
    for name in cached:
        build.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@BUILD@", build.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + [n for n in cached if kept_offline(n)]))
    (out / "sw.js").write_text(worker)

    first_frame = {"index.html"} | {names[n] for n in APP_FILES if n != "ovelta.pack"}
    raw = packed = before_frame = 0
    lines = []
    for path in sorted(p for p in out.iterdir() if p.is_file()):
        data = path.read_bytes()
        (out / (path.name + ".gz")).write_bytes(gzip.compress(data, 9, mtime=0))
        small = brotli.compress(data, quality=11)
        (out / (path.name + ".br")).write_bytes(small)
        raw += len(data)
        packed += len(small)
        if path.name in first_frame:
            before_frame += len(small)
        lines.append(f"  {path.name:32} {len(data) / 1e6:7.3f} MB  brotli {len(small) / 1e6:7.3f} MB")
    print("web page files (first visit downloads each once):")
    print("\n".join(lines))
    print(f"web download: {packed / 1e6:.2f} MB compressed ({raw / 1e6:.2f} MB raw), "
          f"{before_frame / 1e6:.2f} MB of it before the first frame, budget {args.budget / 1e6:.2f} MB")
    if packed > args.budget:
        sys.exit(f"assemble.py: the first visit downloads {packed} bytes compressed, over the budget of {args.budget}")


if __name__ == "__main__":
    main()
