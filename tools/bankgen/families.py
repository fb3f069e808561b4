"""Question families: the generator model behind a topic's questions.

A family is a function (rng, variant) -> Draft marked with @family(level, variants):
one kind of question a teacher would set, each variant asking another unknown or
another step. Its level is 1 (one step), 2 (two steps) or 3 (several steps in a
short real-life context). Wrong options are named mistakes: a Draft's `wrong` is a
dict from the mistake's name to the value a student who makes it would get; no
option is filled in with nearby values. `params` carries the givens, so the tests
can work the answer out a second way.

A topic deals its 28 questions over the (family, variant) slots: the contextual
slots (level 3) share at least CONTEXT_SHARE of them, as the exam's new-generation
items do, the one- and two-step slots the rest, each group in rounds that visit
every slot once in a shuffled order; the topic's order puts easier levels first
within each round, so the levels climb from the one-step drills.
"""
import math
import re

LEVELS = (1, 2, 3)
MIN_SHAPES = 14
MAX_SHAPE_REPEATS = 3
CONTEXT_SHARE = 0.4

_NUMBER = re.compile(r"\d+(?:[.,]\d+)*")
_CAPITALISED = re.compile(r"\b[A-ZÇĞİÖŞÜ]\w*")


def family(level, variants=1):
    if level not in LEVELS:
        raise ValueError(f"level {level}")

    def mark(fn):
        fn.level, fn.variants = level, variants
        return fn
    return mark


def family_name(fn):
    return f"{fn.__module__.rsplit('.', 1)[-1]}.{fn.__name__}"


def shape(text):
    """A question text with numbers as '#' and capitalised words (names, letters of
    points, the first word of a sentence) as 'W': two questions of one shape differ
    only in their numbers and names."""
    return _CAPITALISED.sub("W", _NUMBER.sub("#", text))


def strict_shape(text):
    """shape() with the suffix after a number or name dropped too ("#'in", "#'nın" ->
    "#"), so that a case ending that follows the number does not count as another
    question; the generator holds every topic to this stricter count."""
    return re.sub(r"([#W])'\w+", r"\1", shape(text))


def _rounds(slots, count, rng):
    """`count` slots dealt in rounds that visit every slot once, shuffled."""
    dealt = []
    while len(dealt) < count:
        rnd = list(slots)
        rng.shuffle(rnd)
        dealt.append(rnd[:count - sum(len(r) for r in dealt)])
    return dealt


def plan(families, count, rng):
    """The (family, variant) slot of each of the topic's `count` questions."""
    slots = [(f, v) for f in families for v in range(f.variants)]
    context = [s for s in slots if s[0].level == 3]
    drills = [s for s in slots if s[0].level != 3]
    wanted = max(math.ceil(count * CONTEXT_SHARE), count - len(drills) * MAX_SHAPE_REPEATS)
    upper = _rounds(context, min(count, wanted), rng)
    lower = _rounds(drills, count - sum(len(r) for r in upper), rng)
    order = []
    for i in range(max(len(upper), len(lower))):
        rnd = (lower[i] if i < len(lower) else []) + (upper[i] if i < len(upper) else [])
        order += sorted(rnd, key=lambda s: s[0].level)
    return order


class PositionDeck:
    """Right-answer positions for a topic: every letter once per deal of five,
    shuffled, so within a topic no letter is keyed more than once above or below
    its share."""

    def __init__(self, rng):
        self.rng, self.deck = rng, []

    def draw(self):
        if not self.deck:
            self.deck += range(5)
            self.rng.shuffle(self.deck)
        return self.deck.pop()
