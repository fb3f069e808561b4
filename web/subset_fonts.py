#!/usr/bin/python3
"""Cuts the DejaVu Sans faces the page ships down to the characters it can
draw: every character of the assets (scenes, the bank, the build's values),
of the app's own texts in the sources, and a base set that a teacher's bank in
a Latin-script language needs (Latin letters with Turkish and the other
European accents, punctuation, digits and their super- and subscripts, the
mathematical signs, arrows, marks and shapes). The oblique faces are not
shipped: the renderer slants the upright ones where a text asks for italics.

    subset_fonts.py --fonts /usr/share/fonts/truetype/dejavu --out DIR --scan DIR [--scan DIR ...]

Uses fontTools' subsetter (Debian's python3-fonttools).
"""
import argparse
import sys
from pathlib import Path

try:
    from fontTools import subset
except ImportError:
    sys.exit("subset_fonts.py: fontTools is missing (apt-get install python3-fonttools)")

FACES = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
TEXT_SUFFIXES = {".json", ".xml", ".txt", ".cpp", ".h", ".md", ".csv"}

BASE_RANGES = [
    (0x0020, 0x007E),   # ASCII
    (0x00A0, 0x017F),   # Latin-1 Supplement, Latin Extended-A (Turkish ğ ı İ ş Ş, the
                        # other European accents)
    (0x0391, 0x03A9),   # Greek capitals (Δ Σ Ω …)
    (0x03B1, 0x03C9),   # Greek small letters (α π …)
    (0x2010, 0x2027),   # dashes, quotes, bullets, …
    (0x2030, 0x203A),   # ‰ ′ ″ ‹ ›
    (0x2070, 0x208E),   # superscripts and subscripts
    (0x20AC, 0x20AC),   # €
    (0x20BA, 0x20BA),   # ₺
    (0x2150, 0x215E),   # ⅓ ⅔ ⅛ …
    (0x2190, 0x2195),   # ← ↑ → ↓ ↔ ↕
    (0x21D0, 0x21D4),   # ⇐ ⇒ ⇔
    (0x2200, 0x2265),   # ∀ … ∞ ∠ ∥ ∩ ∪ ≈ ≠ ≡ ≤ ≥
    (0x2282, 0x2287),   # ⊂ ⊃ ⊆ ⊇
    (0x22A5, 0x22A5),   # ⊥
    (0x22C5, 0x22C5),   # ⋅
    (0x25A0, 0x25CF),   # ■ □ ▲ △ ○ ● …
    (0x2713, 0x2718),   # ✓ ✔ ✕ ✖ ✗ ✘
    (0xFFFD, 0xFFFD),   # the replacement character
]


def characters(scan_dirs):
    """The code points of the base set and of every text file under scan_dirs."""
    points = set()
    for low, high in BASE_RANGES:
        points.update(range(low, high + 1))
    for folder in scan_dirs:
        for path in sorted(Path(folder).rglob("*")):
            if path.is_file() and path.suffix in TEXT_SUFFIXES:
                text = path.read_bytes().decode("utf-8", errors="ignore")
                points.update(ord(ch) for ch in text if ord(ch) >= 0x20)
    return points


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--fonts", required=True, type=Path)
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--scan", action="append", default=[], type=Path)
    args = ap.parse_args()
    points = characters(args.scan)
    args.out.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]     # kerning and the accent marks' placement
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True              # FreeType draws the small sizes with the hints
    options.drop_tables += ["FFTM"]     # FontForge's time stamps
    for face in FACES:
        source = args.fonts / face
        if not source.is_file():
            sys.exit(f"subset_fonts.py: {source} is missing (apt-get install fonts-dejavu-core)")
        font = subset.load_font(str(source), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=points)
        subsetter.subset(font)
        target = args.out / face
        subset.save_font(font, str(target), options)
        print(f"subset_fonts.py: {face}: {source.stat().st_size} -> {target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
