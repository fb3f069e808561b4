"""Questions as the bank stores them, and the dealing of options.

A question family returns a Draft: the question text, the correct answer and the
named mistakes with the values they give. make_family_question turns it into five
options, placing the correct one at the position the topic's deck deals. Every option is distinct from the others and from the correct
answer as displayed text and, for numbers, as value, so no wrong option can be
equal to the right one in another form.
"""
import re
from dataclasses import dataclass, field
from fractions import Fraction

from turkish import MINUS, num

FORBIDDEN_IN_OPTIONS = ("&", "<", ">", "{C}", "{|}")


@dataclass
class Question:
    unit: int
    topic: int
    text: str
    options: list          # five strings; "" for a missing option E
    answer: int            # 1..5
    image: str = ""        # "geo/ucgen_12.png" or ""
    steps: list = field(default_factory=list)   # the worked solution's lines; not part of the bank file


@dataclass
class Draft:
    text: str
    correct: object
    wrong: dict              # mistake name -> the value a student making it gets
    fmt: object = None       # value -> option text; default num()
    image: object = None     # callable(name) -> file name written, or None
    image_kind: str = ""     # picture file prefix, e.g. "ucgen"
    positive: bool = False   # numeric options must be > 0
    whole: bool = False      # a count or an amount of a story: the answer and the options are whole numbers
    extra: dict = field(default_factory=dict)
    params: dict = field(default_factory=dict)   # the givens, for the tests' second computation
    steps: list = field(default_factory=list)    # the worked solution, one line a step (2 to 6), written
    #                                              from the givens; the last ends with fmt(correct)


ASKS_TIME_OR_ANGLE = re.compile(r"\bkaç (?:saat|dakika|saniye|derece)")


def deals_whole_options(draft, level):
    """Whether a question's wrong options must be whole numbers like its key: a
    story's count or amount (a level-3 question keyed by a plain whole number), and
    any time or angle asked for ("kaç dakika", "kaç saatte", "kaç derece") with a
    whole key, beside which "45/2" minutes or "15/2°" is no mistake a student makes."""
    if draft.whole:
        return True
    if not isinstance(draft.correct, (int, Fraction)) or Fraction(draft.correct).denominator != 1:
        return False
    return (level == 3 and draft.fmt is None) or bool(ASKS_TIME_OR_ANGLE.search(draft.text))


_LONG_NUMBER = re.compile(r"(?<![\d.,\w])(\d{4,})(?![\d\w]|[.,]\d)(?! yıl)")


def written_numbers(text):
    """A family's text with the numbers it wrote by their digits put the bank's way:
    the true minus sign, and thousands grouped as num() groups them (a year stays
    plain)."""
    text = re.sub(r"(?<![\w])-(?=\d)", MINUS, text)
    return _LONG_NUMBER.sub(lambda m: num(int(m.group(1))), text)


def _key(value):
    if isinstance(value, (int, Fraction)):
        return ("n", Fraction(value))
    return ("s", str(value))


def option_values(draft, count):
    """The named mistakes that make distinct options, in the family's order, as
    (name, value, text); fewer than count - 1 when mistakes coincide."""
    fmt = draft.fmt or num
    seen_keys, seen_text = {_key(draft.correct)}, {fmt(draft.correct)}
    chosen = []
    for name, value in draft.wrong.items():
        if len(chosen) == count - 1:
            break
        if draft.positive and isinstance(value, (int, Fraction)) and value <= 0:
            continue
        if draft.whole and isinstance(value, Fraction) and value.denominator != 1:
            continue
        try:
            key, text = _key(value), fmt(value)
        except (ValueError, KeyError, ZeroDivisionError, TypeError):
            continue
        if key in seen_keys or text in seen_text:
            continue
        seen_keys.add(key)
        seen_text.add(text)
        chosen.append((name, value, text))
    return chosen


def shown_identity(draft, option_texts):
    """What a student sees of a question, whatever letter the key falls on: its text,
    its set of options and, for a pictured question, the givens the picture is drawn
    from. Two questions with one identity are the same question."""
    picture = (draft.image_kind, repr(sorted(draft.params.items()))) if draft.image else None
    return draft.text, frozenset(option_texts), picture


def make_family_question(draft, unit, topic, rng, deck, taken=None):
    """Five options from the correct answer and the family's first four named mistakes
    that give distinct options; None when the mistakes give fewer than four, the
    answer has no short written form or the question's shown identity is already in
    `taken` (the family then draws again); an accepted question's identity is added
    to `taken`. Returns (Question, [mistake names])."""
    fmt = draft.fmt or num
    try:
        fmt(draft.correct)
    except ValueError:
        return None
    if draft.whole and isinstance(draft.correct, Fraction) and draft.correct.denominator != 1:
        return None
    draft.text = written_numbers(draft.text)
    draft.steps = [written_numbers(step) for step in draft.steps]
    chosen = option_values(draft, 5)
    if len(chosen) < 4:
        return None
    if taken is not None:
        identity = shown_identity(draft, [t for _, _, t in chosen] + [fmt(draft.correct)])
        if identity in taken:
            return None
        taken.add(identity)
    count = 5
    position = deck.draw()
    texts = [t for _, _, t in chosen]
    options = texts[:position] + [fmt(draft.correct)] + texts[position:]
    for text in options:
        for bad in FORBIDDEN_IN_OPTIONS:
            if bad in text:
                raise ValueError(f"option {text!r} holds {bad!r}")
        if not text.strip():
            raise ValueError(f"empty option in: {draft.text}")
    return Question(unit, topic, draft.text, options, position + 1, steps=draft.steps), [n for n, _, _ in chosen]
