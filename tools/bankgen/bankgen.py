#!/usr/bin/env python3
"""Generates Ovelta's question bank (Temel Matematik) from a fixed seed.

    bankgen.py [--assets DIR]         writes DIR/bank/*.xml and DIR/pictures/geo/*.png
                                      (default: the repository's assets/)
    bankgen.py --synthetic N OUTDIR   writes a synthetic bank of N questions for benchmarks

Every topic is a list of question families (families.py): each question's answer is
computed by the family that wrote it and worked out again, independently, by the
tests (tests/tools/bankgen/checks/); wrong options are the named mistakes of the
family, never equal to the answer. The output depends only on the seed: running it
again rewrites the same files byte for byte.
"""
import argparse
import os
import random
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import families as fam  # noqa: E402
from model import Question, deals_whole_options, make_family_question  # noqa: E402
from units import (u01_temel, u02_bolunebilme, u03_ebob_ekok, u04_rasyonel, u05_uslu_koklu,  # noqa: E402
                   u06_denklemler, u07_problemler, u08_yuzde, u09_sayma, u10_geometri)
from xmlout import (write_picture_descriptions, write_questions, write_solutions, write_topic_list,  # noqa: E402
                    write_unit_list)

SEED = "ovelta-temel-matematik-1"
PER_TOPIC = 28
UNITS = [u01_temel, u02_bolunebilme, u03_ebob_ekok, u04_rasyonel, u05_uslu_koklu, u06_denklemler, u07_problemler,
         u08_yuzde, u09_sayma, u10_geometri]
PICTURE_FOLDER = "geo"
DENEME_WEIGHTS = "deneme_agirliklari.xml"
SOLUTIONS = "cozumler.xml"
PICTURE_DESCRIPTIONS = "resim_aciklamalari.xml"
MARKUP = re.compile(r"\[br\]|\[b\]|\[/b\]")


def check_text(text):
    """Question texts use only the bank's [br] and [b]..[/b] markup and no XML-escaped characters."""
    plain = MARKUP.sub("", text)
    for bad in "[]<>&":
        if bad in plain:
            raise ValueError(f"question text holds {bad!r}: {text}")
    if text.count("[b]") != text.count("[/b]"):
        raise ValueError(f"unbalanced bold markup: {text}")


def generate_family_topic(unit_no, topic_no, families, pictures_dir, counters, record, taken=None, descriptions=None):
    """A topic built from question families; `record` (a list or None) receives each
    question's family, variant, level, givens, answer and mistakes for the tests;
    `descriptions` (a dict or None) each picture's alternative text by its name.
    `taken` holds the shown identity of every question the bank already has, so no
    question is written twice: a family whose text does not show all its givens can
    draw the same question again."""
    taken = set() if taken is None else taken
    rng = random.Random(f"{SEED}/{unit_no}/{topic_no}")
    deck = fam.PositionDeck(rng)
    questions, seen, shapes = [], set(), {}
    for fn, variant in fam.plan(families, PER_TOPIC, rng):
        for _ in range(300):
            draft = fn(rng, variant)
            key = (draft.text, repr(draft.extra.get("key")), repr(draft.correct))
            if key in seen or shapes.get(fam.shape(draft.text), 0) >= fam.MAX_SHAPE_REPEATS:
                continue
            draft.whole = deals_whole_options(draft, fn.level)
            made = make_family_question(draft, unit_no, topic_no, rng, deck, taken)
            if made:
                break
        else:
            raise RuntimeError(f"unit {unit_no} topic {topic_no}: {fam.family_name(fn)}/{variant} "
                               f"gives no new question with distinct options")
        seen.add(key)
        shapes[fam.shape(draft.text)] = shapes.get(fam.shape(draft.text), 0) + 1
        check_text(draft.text)
        if draft.steps:
            if not 2 <= len(draft.steps) <= 6:
                raise ValueError(f"{fam.family_name(fn)}/{variant}: {len(draft.steps)} solution steps, not 2 to 6")
            check_text("[br]".join(draft.steps))
        q, mistakes = made
        labels = []
        if draft.image:
            counters[draft.image_kind] = counters.get(draft.image_kind, 0) + 1
            name = f"{PICTURE_FOLDER}/{draft.image_kind}_{counters[draft.image_kind]}.png"
            drawn = draft.image(os.path.join(pictures_dir, name))
            labels = drawn.labels
            if descriptions is not None:
                descriptions[name] = drawn.description
            q.image = name
        questions.append(q)
        if record is not None:
            record.append({"family": fam.family_name(fn), "variant": variant, "level": fn.level, "unit": unit_no,
                           "topic": topic_no, "params": draft.params, "correct": draft.correct, "fmt": draft.fmt,
                           "mistakes": mistakes, "question": q, "labels": labels,
                           "description": drawn.description if draft.image else ""})
    strict = {fam.strict_shape(q.text) for q in questions}
    if os.environ.get("BANKGEN_SHAPES"):
        print(f"{unit_no}.{topic_no}: {len(shapes)} shapes ({len(strict)} without suffixes), "
              f"at most {max(shapes.values())} each")
    if len(strict) < fam.MIN_SHAPES:
        raise RuntimeError(f"unit {unit_no} topic {topic_no}: only {len(strict)} question shapes")
    return questions


def clear_pictures(folder):
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if re.fullmatch(r"[a-z]+_\d+\.png", name):
            os.remove(os.path.join(folder, name))


def generate_bank(assets, record=None):
    bank_dir = os.path.join(assets, "bank")
    pictures_dir = os.path.join(assets, "pictures")
    os.makedirs(bank_dir, exist_ok=True)
    clear_pictures(os.path.join(pictures_dir, PICTURE_FOLDER))
    counters, everything, unit_list, topic_list, taken, unit_files, descriptions = {}, [], [], [], set(), [], {}
    for module in UNITS:
        unit = module.UNIT
        unit_questions = []
        unit_list.append((unit["no"], unit["name"]))
        for topic_no, (topic_name, families_of_topic) in enumerate(unit["topics"], start=1):
            topic_list.append((unit["no"], topic_no, topic_name))
            unit_questions += generate_family_topic(unit["no"], topic_no, families_of_topic, pictures_dir, counters, record,
                                                    taken, descriptions)
        write_questions(os.path.join(bank_dir, f"unite{unit['no']}.xml"), unit_questions)
        unit_files.append((f"unite{unit['no']}.xml", unit_questions))
        everything += unit_questions
    # The mixed tests draw from the first 1000 entries of the all-questions file, so
    # its order mixes the units.
    mixed = list(everything)
    random.Random(f"{SEED}/hepsi").shuffle(mixed)
    write_questions(os.path.join(bank_dir, "hepsi.xml"), mixed)
    write_unit_list(os.path.join(bank_dir, "uniteler.xml"), unit_list)
    write_topic_list(os.path.join(bank_dir, "konular.xml"), topic_list)
    # Solutions are keyed to the unit files; the app finds a question of hepsi.xml
    # (or a drill) by its fingerprint.
    write_solutions(os.path.join(bank_dir, SOLUTIONS), unit_files)
    # Pictures are described by their name (the bank's <image> text), not by the
    # question: a picture keeps its text whatever question shows it.
    write_picture_descriptions(os.path.join(bank_dir, PICTURE_DESCRIPTIONS), descriptions)
    # The mock exam's weights table is written by hand (its shares are cited in it).
    shutil.copyfile(os.path.join(HERE, DENEME_WEIGHTS), os.path.join(bank_dir, DENEME_WEIGHTS))
    pictured = sum(1 for q in everything if q.image)
    solved = sum(1 for q in everything if q.steps)
    print(f"{len(everything)} questions in {len(topic_list)} topics of {len(unit_list)} units; "
          f"{pictured} with a picture, {solved} with a worked solution")


def generate_synthetic(count, out_dir):
    """A bank of `count` arithmetic questions: hepsi.xml holds all of them, each unit
    file its tenth; five topics per unit."""
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(f"{SEED}/synthetic/{count}")
    per_unit = {u: [] for u in range(1, 11)}
    everything = []
    for i in range(count):
        unit, topic = i % 10 + 1, (i // 10) % 5 + 1
        a, b = rng.randint(10, 999), rng.randint(10, 999)
        right = a + b
        wrong = [right + 1, right - 1, right + 10, right - 10]
        position = rng.randrange(5)
        options = [str(w) for w in wrong]
        options.insert(position, str(right))
        q = Question(unit, topic, f"Soru {i + 1}:[br]{a} + {b} işleminin sonucu [b]kaçtır[/b]?", options, position + 1)
        everything.append(q)
        per_unit[unit].append(q)
    write_questions(os.path.join(out_dir, "hepsi.xml"), everything)
    for unit, questions in per_unit.items():
        write_questions(os.path.join(out_dir, f"unite{unit}.xml"), questions)
    write_unit_list(os.path.join(out_dir, "uniteler.xml"), [(u, f"Ünite {u}") for u in range(1, 11)])
    write_topic_list(os.path.join(out_dir, "konular.xml"),
                     [(u, t, f"Konu {u}.{t}") for u in range(1, 11) for t in range(1, 6)])
    print(f"synthetic bank of {count} questions in {out_dir}")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(HERE, "..", "..", "assets")))
    parser.add_argument("--synthetic", nargs=2, metavar=("N", "OUTDIR"))
    args = parser.parse_args(argv)
    if args.synthetic:
        generate_synthetic(int(args.synthetic[0]), args.synthetic[1])
    else:
        generate_bank(args.assets)


if __name__ == "__main__":
    main(sys.argv[1:])
