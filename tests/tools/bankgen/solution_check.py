"""The worked solutions (cozumler.xml) against the bank they sit beside: each entry
names a question of a unit file by index and fingerprint, holds 2 to 6 steps, and
its last step ends with the key option's value.

The fingerprint is recomputed here from the parsed question, the way the app's
reader writes the element back, so an entry the generator keyed wrongly fails.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "bankgen"))

from xmlout import fingerprint_of_markup, inner_markup  # noqa: E402

STEPS = range(2, 7)
# A key that is a bare number may be followed by the unit the question measures in.
UNITS = ("cm", "m", "km", "mm", "cm²", "m²", "km²", "cm³", "m³", "dm³", "TL", "kg", "g", "gram", "ton", "litre", "L",
         "saat", "dakika", "saniye", "gün", "hafta", "ay", "yıl", "km/sa", "°", "derece", "kişi", "adet")
NUMBER = r"[−-]?\d+(?:\.\d{3})*(?:,\d+)?(?:/\d+)?"
_NUMBER = re.compile(NUMBER)


def number_value(text):
    """A number as the bank writes it ("−1.080", "2,5", "3/4") as a Fraction."""
    text = text.replace("−", "-").replace(".", "").replace(",", ".")
    if "/" in text:
        top, bottom = text.split("/")
        return Fraction(top) / Fraction(bottom)
    return Fraction(text)


def _starts_a_word(text, at):
    return at == 0 or not (text[at - 1].isalnum() or text[at - 1] in ".,/−-")


def final_value_matches(step, option):
    """Whether `step` ends with the option's value: an option with one number matches
    the same words around an equal number ("= 1.080 cm²." and "1080 cm²"; a bare
    number may carry its unit, "= 32 cm." and "32"), any other option matches its
    text as the step's last words; a final full stop of either side is not part of the value."""
    step = step.rstrip().rstrip(".").rstrip()
    option = option.rstrip().rstrip(".").rstrip()
    numbers = list(_NUMBER.finditer(option))
    if len(numbers) == 1:
        m = numbers[0]
        prefix, suffix = option[:m.start()], option[m.end():]
        unit = "(?: (?:" + "|".join(map(re.escape, UNITS)) + "))?" if option == m.group(0) else ""
        found = re.search(re.escape(prefix) + f"({NUMBER})" + re.escape(suffix) + unit + "$", step)
        return bool(found) and _starts_a_word(step, found.start()) and \
            number_value(found.group(1)) == number_value(m.group(0))
    return step.endswith(option) and _starts_a_word(step, len(step) - len(option))


def question_fingerprint(question):
    """bank::Fingerprint of a parsed <question> element."""
    return fingerprint_of_markup(inner_markup((child.tag, child.text or "") for child in question))


def solution_faults(bank_dir):
    """Every fault of the bank's solutions file, and the (file, index) each entry keys."""
    faults, keyed = [], set()
    path = os.path.join(bank_dir, "cozumler.xml")
    if not os.path.exists(path):
        return faults, keyed
    files = {}
    for entry in ET.parse(path).getroot().iter("cozum"):
        name, index = entry.findtext("dosya") or "", int(entry.findtext("sira") or -1)
        where = f"cozumler.xml {name}#{index}"
        if name not in files:
            file_path = os.path.join(bank_dir, name)
            files[name] = list(ET.parse(file_path).getroot().iter("question")) if os.path.exists(file_path) else []
        if not 0 <= index < len(files[name]):
            faults.append(f"{where}: names no question")
            continue
        question = files[name][index]
        if entry.findtext("iz") != question_fingerprint(question):
            faults.append(f"{where}: fingerprint {entry.findtext('iz')} is not the question's {question_fingerprint(question)}")
        keyed.add((name, index))
        steps = (entry.findtext("metin") or "").split("[br]")
        if len(steps) not in STEPS:
            faults.append(f"{where}: {len(steps)} steps")
        key = question.findtext("cevap" + "ABCDE"[int(question.findtext("cevap")) - 1]) or ""
        if not final_value_matches(steps[-1], key):
            faults.append(f"{where}: the last step {steps[-1]!r} does not end with the key {key!r}")
    return faults, keyed
