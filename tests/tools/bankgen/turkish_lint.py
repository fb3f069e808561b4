"""The bank's Turkish as a teacher writes it, checked by class over a question's text
and options and over the worked solutions. Each rule finds one kind of slip; findings() lists (rule, excerpt).

    python3 turkish_lint.py BANK_DIR     prints every finding of the bank's unit files and solutions
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ANGLE_WORDS = re.compile(r"\b(açı|tümle|bütünle|m\()")
GROUPED = re.compile(r"(?<![\d.,])\d{1,3}(?:\.\d{3})+(?![\d])")
PLAIN_LONG = re.compile(r"(?<![\d.,/])\d{4,}(?![\d/])")   # a fraction's terms are not grouped
YEAR = re.compile(r"(?<![\d.,])(1[89]|20)\d\d(?= yıl| '| ?$)")

RULES = [
    # "Grafikte ... var": the chart is introduced as "Aşağıdaki grafikte ... verilmiştir".
    ("grafikte_var", re.compile(r"\b[Gg]rafikte\b[^.?\[]*\bvar\b")),
    # "1x" for x, "her 1 saatte bir" for "her saat".
    ("one_times_variable", re.compile(r"(?<![\d,.\w])1[a-zçğıöşü](?![a-zçğıöşü])")),
    ("her_1", re.compile(r"\bher 1 \w+")),
    # Mixtures: "şeker oranı %20 olan 80 gram şekerli su", never "%20'yi şekerli 80 gram su".
    ("mixture_rate", re.compile(r"%\d+(?:,\d+)?'\w+ (?:şeker|tuz|alkol|asit|altın|su\b)\w*")),
    # The true minus sign, in texts as in options.
    ("hyphen_minus", re.compile(r"(?:^|[\s(=\[\]])-\s?\d")),
    # A pattern question does not state its own rule.
    # Two equal dimensions are a square's: "kenarı 3 m olan kare", never "boyutları 3 m ve 3 m olan dikdörtgen".
    ("square_as_rectangle", re.compile(r"\b(?:[Bb]oyutları|[Kk]enar uzunlukları) (\d+(?:,\d+)?) (\w+) ve \1 \2\b")),
    # A part of a degree as a decimal ("35,5°"), never a fraction ("71/2°").
    ("angle_as_fraction", re.compile(r"(?<![\d,])\d+/\d+°")),
    # Counting events over a span: both ends counted are both said ("başlangıç ve bitiş anları dahil").
    ("span_end_unsaid", re.compile(r"\bbaşlangıç dahil\b")),
    ("rule_stated", re.compile(r"(önceki terimin \d+ katı|fark(?:ı)? her adımda|her adımda \d+ (?:artmaktadır|"
                               r"azalmaktadır|eklenir)|terim(?:ler)? arasındaki fark \d+)")),
]
# A time or an angle asked for is never offered as a fraction ("45/2" minutes, "9/2" hours).
ASKS_TIME_OR_ANGLE = re.compile(r"\bkaç (?:saat|dakika|saniye|derece)")
FRACTION = re.compile(r"(?<![\d,])\d+/\d+(?![\d,])")
CLASS_SIZE = re.compile(r"(\d+) (?:kişilik|öğrencili) (?:bir )?sınıf|sınıf(?:ta|taki) (\d+) öğrenci")
CLASS_RANGE = range(24, 37)


def findings(text, options=()):
    """The rules a question breaks, as (rule, excerpt)."""
    out = []
    for name, pattern in RULES:
        for where in [text, *options]:
            m = pattern.search(where)
            if m:
                out.append((name, m.group(0)))
                break
    if ASKS_TIME_OR_ANGLE.search(text):
        offered = [o for o in options if FRACTION.search(o)]
        if offered:
            out.append(("time_or_angle_as_fraction", offered[0]))
    if ANGLE_WORDS.search(text):
        for m in re.finditer(r"(?<![\d°,.])(\d+)(?![\d°,.])'\w+", text):
            out.append(("angle_without_degree", m.group(0)))
    for m in CLASS_SIZE.finditer(text):
        size = int(m.group(1) or m.group(2))
        if size not in CLASS_RANGE:
            out.append(("class_size", m.group(0)))
    whole = " | ".join([text, *options])
    plain = [n for n in PLAIN_LONG.finditer(whole) if not YEAR.match(whole, n.start())]
    if plain and GROUPED.search(whole):
        out.append(("number_grouping", f"{plain[0].group(0)} beside {GROUPED.search(whole).group(0)}"))
    return out


# A solution states the rule a pattern question hides; the other rules hold for it too.
NOT_FOR_SOLUTIONS = {"rule_stated"}


def solution_findings(text):
    """The rules a worked solution's text breaks, as (rule, excerpt)."""
    return [(rule, excerpt) for rule, excerpt in findings(text) if rule not in NOT_FOR_SOLUTIONS]


def bank_findings(bank_dir):
    """Findings over the unit files' questions and the worked solutions beside them."""
    out = []
    for unit in range(1, 11):
        for q in ET.parse(f"{bank_dir}/unite{unit}.xml").getroot().iter("question"):
            text = q.findtext("soru")
            options = [q.findtext("cevap" + letter) or "" for letter in "ABCDE"]
            for rule, excerpt in findings(text, options):
                out.append(f"unit {unit} topic {q.findtext('konu')}: {rule}: {excerpt!r} in {text[:90]!r}")
    if os.path.exists(f"{bank_dir}/cozumler.xml"):
        for entry in ET.parse(f"{bank_dir}/cozumler.xml").getroot().iter("cozum"):
            text = entry.findtext("metin") or ""
            for rule, excerpt in solution_findings(text):
                out.append(f"solution {entry.findtext('dosya')}#{entry.findtext('sira')}: {rule}: {excerpt!r} in {text[:90]!r}")
    return out


if __name__ == "__main__":
    for line in bank_findings(sys.argv[1]):
        print(line)
