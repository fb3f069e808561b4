#!/usr/bin/env python3
"""Packs the assets the first screen does without (the other screens, the
bank, its pictures, the sounds) into one file the page fetches after its first frame (web_host.js
unpacks it into the app's file system). The format: a little-endian 32-bit
length, that many bytes of a JSON index [[path, size], ...], then the files'
bytes one after another in the index's order.

    later_pack.py --assets DIR --mount /assets --skip scenes --skip config ... --out FILE
"""
import argparse
import json
import struct
import sys
from pathlib import Path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True, type=Path)
    ap.add_argument("--mount", required=True, help="where the app finds the assets folder")
    ap.add_argument("--skip", action="append", default=[], help="a file or folder under --assets the first screen needs")
    ap.add_argument("--out", required=True, type=Path)
    args = ap.parse_args()

    skipped = [Path(s) for s in args.skip]
    for s in skipped:
        if not (args.assets / s).exists():
            sys.exit(f"later_pack.py: {args.assets / s} does not exist (the first screen's list names it)")
    index, blobs = [], []
    for path in sorted(p for p in args.assets.rglob("*") if p.is_file()):
        rel = path.relative_to(args.assets)
        if any(rel.is_relative_to(s) for s in skipped):
            continue
        data = path.read_bytes()
        index.append([f"{args.mount}/{rel.as_posix()}", len(data)])
        blobs.append(data)
    head = json.dumps(index, ensure_ascii=False, separators=(",", ":")).encode()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(struct.pack("<I", len(head)) + head + b"".join(blobs))
    print(f"later_pack.py: {len(index)} files, {sum(len(b) for b in blobs) / 1e6:.2f} MB, after the first frame")


if __name__ == "__main__":
    main()
