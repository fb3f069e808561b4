"""Questions as the bank stores them, and the dealing of options.

A topic generator returns a Draft: the question text, the correct answer and the
wrong answers it considers plausible (typical mistakes first). make_question turns
it into five options (or four, with an empty E), placing the correct one at a
position drawn from the topic's random generator. Every option is distinct from
the others and from the correct answer as displayed text and, for numbers, as
value, so no wrong option can be equal to the right one in another form.
"""
from dataclasses import dataclass, field
from fractions import Fraction

from turkish import num

FORBIDDEN_IN_OPTIONS = ("&", "<", ">", "{C}", "{|}")


@dataclass
class Question:
    unit: int
    topic: int
    text: str
    options: list          # five strings; "" for a missing option E
    answer: int            # 1..5
    image: str = ""        # "geo/ucgen_12.png" or ""


@dataclass
class Draft:
    text: str
    correct: object
    wrong: list
    fmt: object = None       # value -> option text; default num()
    four: bool = None        # force four options (True) or five (False); None: drawn
    image: object = None     # callable(name) -> file name written, or None
    image_kind: str = ""     # picture file prefix, e.g. "ucgen"
    nearby: bool = True      # fill missing wrong options with values near the answer
    positive: bool = False   # numeric options must be > 0
    extra: dict = field(default_factory=dict)
    params: dict = field(default_factory=dict)   # the givens, for the tests' second computation


def _key(value):
    if isinstance(value, (int, Fraction)):
        return ("n", Fraction(value))
    return ("s", str(value))


def _nearby(correct, positive):
    """Values near a numeric answer, closest first, scaled to its size."""
    c = Fraction(correct)
    if c.denominator != 1:
        n, d = c.numerator, c.denominator
        cands = [Fraction(n + k, d) for k in (1, -1, 2, -2, 3)] + [Fraction(n, d + 1), Fraction(n + 1, d + 1)]
    else:
        v = c.numerator
        step = max(1, abs(v) // 10) if abs(v) >= 30 else 1
        if abs(v) >= 100:
            step = 10 ** (len(str(abs(v))) - 2)
        cands = []
        for k in (1, 2, 3, 4, 5, 6, 7, 8):
            cands += [v + k * step, v - k * step]
    return [x for x in cands if not positive or x > 0]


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


def make_family_question(draft, unit, topic, rng, deck, four_share=0.2):
    """Five options (four, with an empty E, for a share of the questions or when the
    family's mistakes give only three distinct values) from the named mistakes;
    None when they give fewer than three or the answer has no short written form. Returns (Question, [mistake names])."""
    fmt = draft.fmt or num
    four = draft.four if draft.four is not None else rng.random() < four_share
    try:
        fmt(draft.correct)
    except ValueError:
        return None   # an answer with no short written form: the family draws again
    chosen = option_values(draft, 5)
    if len(chosen) < 3 or (draft.four is False and len(chosen) < 4):
        return None
    count = 4 if four or len(chosen) < 4 else 5
    chosen = chosen[:count - 1]
    position = deck.draw(count)
    texts = [t for _, _, t in chosen]
    options = texts[:position] + [fmt(draft.correct)] + texts[position:]
    for text in options:
        for bad in FORBIDDEN_IN_OPTIONS:
            if bad in text:
                raise ValueError(f"option {text!r} holds {bad!r}")
        if not text.strip():
            raise ValueError(f"empty option in: {draft.text}")
    options += [""] * (5 - count)
    return Question(unit, topic, draft.text, options, position + 1), [n for n, _, _ in chosen]


def make_question(draft, unit, topic, rng, four_share=0.2):
    fmt = draft.fmt or num
    four = draft.four if draft.four is not None else rng.random() < four_share
    count = 4 if four else 5
    seen_keys = {_key(draft.correct)}
    seen_text = {fmt(draft.correct)}
    wrong = []
    pool = list(draft.wrong)
    numeric = isinstance(draft.correct, (int, Fraction))
    if numeric and draft.nearby:
        pool += _nearby(draft.correct, draft.positive)
    for value in pool:
        if len(wrong) == count - 1:
            break
        if numeric and draft.positive and isinstance(value, (int, Fraction)) and value <= 0:
            continue
        try:
            key, text = _key(value), fmt(value)
        except (ValueError, KeyError, ZeroDivisionError):
            continue   # a value with no short written form is no option
        if key in seen_keys or text in seen_text:
            continue
        seen_keys.add(key)
        seen_text.add(text)
        wrong.append(text)
    if len(wrong) < count - 1:
        raise ValueError(f"not enough distinct options for: {draft.text}")
    position = rng.randrange(count)
    options = wrong[:position] + [fmt(draft.correct)] + wrong[position:]
    for text in options:
        for bad in FORBIDDEN_IN_OPTIONS:
            if bad in text:
                raise ValueError(f"option {text!r} holds {bad!r}")
        if not text.strip():
            raise ValueError(f"empty option in: {draft.text}")
    options += [""] * (5 - count)
    return Question(unit, topic, draft.text, options, position + 1)
