#!/usr/bin/env python3
"""Regenerates the app's generated pictures and sounds under assets/.
Deterministic: the same sources give byte-identical files."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import brand   # noqa: E402
import faces   # noqa: E402
import icons   # noqa: E402
import sounds  # noqa: E402

PARTS = {"faces": faces, "icons": icons, "brand": brand, "sounds": sounds}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")),
                        help="the assets folder to write into (default: the repository's)")
    parser.add_argument("parts", nargs="*", metavar="PART",
                        help="one of %s (default: all)" % ", ".join(sorted(PARTS)))
    args = parser.parse_args()
    unknown = [p for p in args.parts if p not in PARTS]
    if unknown:
        parser.error("unknown part: " + ", ".join(unknown))
    for name in args.parts or sorted(PARTS):
        PARTS[name].generate(args.out)
        print("generated", name)


if __name__ == "__main__":
    main()
