"""Question families: the generator model behind a topic's questions.

A family is a function (rng, variant) -> Draft marked with @family(level, variants):
one kind of question a teacher would set, each variant asking another unknown or
another step. Its level is 1 (one step), 2 (two steps) or 3 (several steps in a
short real-life context). Wrong options are named mistakes: a Draft's `wrong` is a
dict from the mistake's name to the value a student who makes it would get; no
option is filled in with nearby values. `params` carries the givens, so the tests
can work the answer out a second way.

A topic deals its 28 questions over the (family, variant) slots in rounds: every
round visits each slot once in a shuffled order, easier levels first, so the
levels climb within a round and no question shape repeats more than the rounds; a
partial last round keeps its contextual slots.
"""
import re

LEVELS = (1, 2, 3)
MIN_SHAPES = 14
MAX_SHAPE_REPEATS = 3
MIN_CONTEXT_QUESTIONS = 6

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


def plan(families, count, rng):
    """The (family, variant) slot of each of the topic's `count` questions."""
    slots = [(f, v) for f in families for v in range(f.variants)]
    order = []
    while len(order) < count:
        rnd = list(slots)
        rng.shuffle(rnd)
        if len(order) + len(rnd) > count:
            # A partial last round keeps the contextual questions and drops easier ones.
            rnd.sort(key=lambda s: -s[0].level)
            rnd = rnd[:count - len(order)]
        rnd.sort(key=lambda s: s[0].level)
        order += rnd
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
