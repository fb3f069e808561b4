"""Figure logic with a picture: tile patterns whose first steps are drawn (the rule is
read from the figure, never stated) and gear trains drawn with their teeth. The
families are set in Sayısal Mantık; each draws its figure from the same givens the
text and the worked solution use."""
from fractions import Fraction as F

import figures
from families import family
from model import Draft
from turkish import ek, num

# Each pattern: its name for the params and the unit squares of step n.
TILE_PATTERNS = {
    "staircase": lambda n: {(x, y) for y in range(n) for x in range(n - y)},
    "frame": lambda n: {(x, y) for x in range(n + 1) for y in range(n + 1) if x in (0, n) or y in (0, n)},
    "plus": lambda n: {(n, n)} | {(n + d * s, n) for d in (-1, 1) for s in range(1, n + 1)}
    | {(n, n + d * s) for d in (-1, 1) for s in range(1, n + 1)},
    "rectangle": lambda n: {(x, y) for x in range(n + 1) for y in range(n)},
    "corner": lambda n: {(0, y) for y in range(n + 1)} | {(x, 0) for x in range(n + 1)},
}


def tiles(kind, n):
    return len(TILE_PATTERNS[kind](n))


def _tile_story(rng):
    return rng.choice([("Bir usta kare fayanslarla bir duvar süsü yapıyor", "fayans"),
                       ("Bir öğrenci eş karton karelerle bir desen yapıyor", "kare"),
                       ("Bir bahçe yolu kare karolarla döşeniyor", "karo")])


@family(3, 2)
def tile_pattern(rng, v):
    """The tiles of a later step, or the tiles of the first k steps built one by one."""
    kind = rng.choice(sorted(TILE_PATTERNS))
    story, unit = _tile_story(rng)
    f = lambda n: tiles(kind, n)
    first = [f(1), f(2), f(3)]
    image = lambda path: figures.tile_steps(path, [TILE_PATTERNS[kind](n) for n in (1, 2, 3)])
    intro = f"{story}; desenin ilk üç adımı aşağıda verilmiştir."
    growth = f"İlk üç adımda sırasıyla {num(first[0])}, {num(first[1])} ve {num(first[2])} {unit} vardır"
    if v == 0:
        k = rng.randint(8, 15)
        answer = f(k)
        steps = [f"{growth}.", _rule_step(kind, k, unit)]
        return Draft(f"{intro}[br]Desen aynı kuralla sürdürülürse {k}. adımda kaç {unit} olur?", answer,
                     {"previous_step": f(k - 1), "next_step": f(k + 1), "added_only": f(k) - f(k - 1),
                      "last_difference_kept": first[2] + (k - 3) * (first[2] - first[1]),
                      "third_step_scaled": F(first[2] * k, 3), "first_step_times": first[0] * k, "squared": k * k},
                     whole=True, positive=True, image=image, image_kind="desen",
                     params={"kind": kind, "k": k, "ask": "step"}, extra={"key": (kind, k, unit)}, steps=steps)
    k = rng.randint(5, 8)
    answer = sum(f(n) for n in range(1, k + 1))
    counts = [f(n) for n in range(1, k + 1)]
    steps = [f"{growth}; her adım ayrı yapıldığından ilk {k} adımın {unit} sayıları toplanır.",
             f"Toplam: {' + '.join(num(x) for x in counts)} = {num(answer)}."]
    return Draft(f"{intro}[br]Desen aynı kuralla sürdürülüp her adım ayrı yapılırsa ilk {k} adımda toplam kaç {unit} "
                 f"gerekir?",
                 answer,
                 {"last_step_only": f(k), "one_step_short": answer - f(k), "one_step_more": answer + f(k + 1),
                  "last_step_times_count": k * f(k), "first_step_times_count": k * f(1)},
                 whole=True, positive=True, image=image, image_kind="desen",
                 params={"kind": kind, "k": k, "ask": "total"}, extra={"key": (kind, k, unit, "total")}, steps=steps)


def _rule_step(kind, k, unit):
    if kind == "staircase":
        return f"{k}. adımda alttan üste {k}, {k - 1}, …, 1 {unit} vardır: {k}·{k + 1}/2 = {num(k * (k + 1) // 2)}."
    if kind == "frame":
        return f"{k}. adım, kenarı {k + 1} {unit} olan karenin çevresidir: 4·{k} = {num(4 * k)}."
    if kind == "plus":
        return f"{k}. adımda ortadaki {unit} ile dört kolda {k}'er {unit} vardır: 4·{k} + 1 = {num(4 * k + 1)}."
    if kind == "rectangle":
        return f"{k}. adım {k} satır ve {k + 1} sütundur: {k}·{k + 1} = {num(k * (k + 1))}."
    return f"{k}. adımda köşedeki {unit} ile iki kolda {k}'er {unit} vardır: 2·{k} + 1 = {num(2 * k + 1)}."


TEETH = [12, 15, 16, 18, 20, 24, 30, 32, 36, 40, 45, 48]
CLOCKWISE, COUNTER = "saat yönünde", "saat yönünün tersine"


def _turns(n, teeth_from, teeth_to):
    return F(n * teeth_from, teeth_to)


@family(3, 2)
def gear_train(rng, v):
    """Gears meshed in a row: how many turns the last one makes, or its direction and
    turns (meshed neighbours turn opposite ways; turns go inversely as the teeth)."""
    count = 3 if v == 0 else 4
    names = "ABCD"[:count]
    while True:
        teeth = rng.sample(TEETH, count)
        n = rng.randint(2, 12)
        last = _turns(n, teeth[0], teeth[-1])
        if last.denominator == 1 and last != n:
            break
    gears = list(zip(names, teeth))
    listed = ", ".join(str(t) for t in teeth[:-1]) + " ve " + ek(teeth[-1], "dir")
    image = lambda path: figures.gear_row(path, gears)
    intro = (f"Şekildeki birbirine geçmiş {', '.join(names[:-1])} ve {names[-1]} dişli çarklarının diş sayıları "
             f"sırasıyla {listed}.")
    ratio_step = (f"Geçen diş sayısı her çarkta aynıdır: {n}·{teeth[0]} = {num(n * teeth[0])} diş geçer; "
                  f"aradaki çarklar sonucu değiştirmez.")
    turns_step = f"{names[-1]} çarkının tur sayısı: {num(n * teeth[0])} : {teeth[-1]} = {num(last)}."
    params = {"teeth": teeth, "n": n}
    if v == 0:
        return Draft(f"{intro}[br]A çarkı {n} tur döndüğünde C çarkı kaç tur döner?", last,
                     {"inverse_ratio": _turns(n, teeth[-1], teeth[0]), "stopped_at_b": _turns(n, teeth[0], teeth[1]),
                      "same_turns": n, "teeth_added": _turns(n, teeth[0] + teeth[1], teeth[-1]),
                      "middle_pair_only": _turns(n, teeth[1], teeth[2])},
                     whole=True, positive=True, image=image, image_kind="disli", params=dict(params, ask="turns"),
                     extra={"key": (tuple(teeth), n)}, steps=[ratio_step, turns_step])
    start = rng.choice([CLOCKWISE, COUNTER])
    other = COUNTER if start == CLOCKWISE else CLOCKWISE
    direction_step = f"Birbirine geçen çarklar ters yönde döner: A {start}, B ve D {other}, C {start} döner."
    return Draft(f"{intro}[br]A çarkı {start} {n} tur döndüğünde D çarkı hangi yönde kaç tur döner?",
                 (other, last),
                 {"same_direction": (start, last), "inverse_ratio": (other, _turns(n, teeth[-1], teeth[0])),
                  "inverse_both": (start, _turns(n, teeth[-1], teeth[0])),
                  "stopped_at_c": (other, _turns(n, teeth[0], teeth[2])), "same_turns": (other, n),
                  "stopped_at_c_same_direction": (start, _turns(n, teeth[0], teeth[2]))},
                 fmt=way_and_turns, image=image, image_kind="disli", params=dict(params, ask="direction", start=start),
                 extra={"key": (tuple(teeth), n, start)},
                 steps=[direction_step, ratio_step, f"D çarkı {num(n * teeth[0])} : {teeth[-1]} = {num(last)} tur, "
                                                    f"{other} döner: {way_and_turns((other, last))}."])


def way_and_turns(answer):
    """"Saat yönünün tersine 6 tur"; a whole number of turns only."""
    way, turns = answer
    if F(turns).denominator != 1:
        raise ValueError(f"{turns} turns")
    return f"{way[0].upper()}{way[1:]} {num(turns)} tur"
