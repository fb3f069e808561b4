"""The shipped question bank against its generator: the committed files are what the
generator writes from its seed; every question's answer agrees with a second,
independent computation of its family (tests/tools/bankgen/checks/); options are
distinct and the key spreads over the letters; every topic holds enough question
shapes, none repeated more than three times, and climbs from one-step questions to
contextual multi-step ones.

    python3 test_bank.py ASSETS_DIR
"""
import collections
import importlib
import itertools
import math
import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "bankgen"))
sys.path.insert(0, HERE)

import bankgen  # noqa: E402
import families  # noqa: E402
import solution_check  # noqa: E402
import turkish_lint  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
LETTERS = "ABCDE"
# Turned on once every family writes its worked solution: then every shipped
# question must have one.
EVERY_QUESTION_SOLVED = True


def shipped_questions(with_image=False):
    """(unit, topic, soru, options, answer) of every unit file of the shipped bank
    (and the picture's name, with_image)."""
    out = []
    for unit in range(1, 11):
        root = ET.parse(os.path.join(ASSETS, "bank", f"unite{unit}.xml")).getroot()
        for q in root.iter("question"):
            options = [q.findtext("cevap" + letter) or "" for letter in LETTERS]
            row = (int(q.findtext("unite")), int(q.findtext("konu")), q.findtext("soru"), options, int(q.findtext("cevap")))
            out.append(row + (q.findtext("image") or "",) if with_image else row)
    return out


def question_entries(path):
    """Every <question> of a bank file as the tuple of its children's (tag, text)."""
    return [tuple((c.tag, c.text or "") for c in q) for q in ET.parse(path).getroot().iter("question")]


def picture_descriptions():
    """{picture name: alternative text} of the shipped bank's companion file."""
    root = ET.parse(os.path.join(ASSETS, "bank", bankgen.PICTURE_DESCRIPTIONS)).getroot()
    return {e.findtext("image"): e.findtext("aciklama") or "" for e in root.iter("resim")}


def family_topics():
    return {(m.UNIT["no"], k): (m, fams) for m in bankgen.UNITS
            for k, (_, fams) in enumerate(m.UNIT["topics"], start=1) if isinstance(fams, list)}


class Generated(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.record = []
        bankgen.generate_bank(cls.dir.name, cls.record)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_committed_bank_is_what_the_seed_gives(self):
        for name in sorted(os.listdir(os.path.join(ASSETS, "bank"))):
            with open(os.path.join(ASSETS, "bank", name), "rb") as a, open(os.path.join(self.dir.name, "bank", name), "rb") as b:
                self.assertEqual(a.read(), b.read(), f"bank/{name} differs from the generator's output")
        ours = sorted(os.listdir(os.path.join(self.dir.name, "pictures", "geo")))
        self.assertEqual(sorted(n for n in os.listdir(os.path.join(ASSETS, "pictures", "geo")) if n.endswith(".png")), ours)
        for name in ours:
            with open(os.path.join(ASSETS, "pictures", "geo", name), "rb") as a, \
                    open(os.path.join(self.dir.name, "pictures", "geo", name), "rb") as b:
                self.assertEqual(a.read(), b.read(), f"pictures/geo/{name} differs")

    def test_every_answer_agrees_with_a_second_computation(self):
        checks, missing, failures = {}, set(), []
        for r in self.record:
            module = r["family"].split(".")[0]
            if module not in checks:
                try:
                    checks[module] = importlib.import_module(f"checks.{module}").CHECKS
                except ModuleNotFoundError:
                    checks[module] = {}
            name = r["family"].split(".")[1]
            check = checks[module].get(name)
            if check is None:
                missing.add(r["family"])
                continue
            q = r["question"]
            keyed = q.options[q.answer - 1]
            try:
                got = check(r["params"], r["variant"], q)
            except AssertionError as e:
                failures.append(f"{r['family']}/{r['variant']}: {e}: {q.text}")
                continue
            if isinstance(got, str):
                ok = got == keyed
            else:
                ok = not isinstance(r["correct"], str) and Fraction(got) == Fraction(r["correct"])
            if not ok:
                failures.append(f"{r['family']}/{r['variant']}: check gives {got!r}, key is {keyed!r}: {q.text}")
        self.assertFalse(missing, f"families without a second computation: {sorted(missing)}")
        self.assertFalse(failures, "\n".join(failures[:20]))

    def test_a_storys_count_or_money_is_a_whole_number(self):
        asks_count = re.compile(r"kaç (TL|sayfa|kişi|tane|adet|öğrenci|saniye|dakika)\b")
        fractional = [f"{r['family']}/{r['variant']}: {r['question'].options[r['question'].answer - 1]}: {r['question'].text}"
                      for r in self.record if r["level"] == 3 and asks_count.search(r["question"].text)
                      and "/" in r["question"].options[r["question"].answer - 1]]
        self.assertFalse(fractional, "\n".join(fractional[:20]))

    def test_levels_climb_and_every_topic_has_contextual_questions(self):
        per_topic = collections.defaultdict(list)
        for r in self.record:
            per_topic[(r["unit"], r["topic"])].append(r["level"])
        for topic in family_topics():
            levels = per_topic[topic]
            self.assertGreaterEqual(levels.count(3), families.CONTEXT_SHARE * len(levels), topic)
            self.assertTrue(1 in levels and 2 in levels, topic)

    def test_every_figure_label_sits_on_the_part_it_names(self):
        misplaced = []
        for r in self.record:
            for label in r["labels"]:
                fault = label_fault(label, r["question"].text)
                if fault:
                    misplaced.append(f"{r['question'].image} ({r['family']}): {label.text!r} {fault}")
        self.assertFalse(misplaced, "\n".join(misplaced[:20]))

    def test_every_picture_is_described_with_what_it_shows(self):
        shipped = picture_descriptions()
        faults = []
        for r in self.record:
            name = r["question"].image
            if not name:
                continue
            text = shipped.get(name, "")
            if not text:
                faults.append(f"{name} ({r['family']}): no description in {bankgen.PICTURE_DESCRIPTIONS}")
                continue
            if text != r["description"]:
                faults.append(f"{name}: the shipped description is not the generator's")
            # Every label the picture shows is told, but a chart's ruled scale: the bars' values are.
            untold = [label.text for label in r["labels"] if label.part.kind != "scale" and label.text not in text]
            if untold:
                faults.append(f"{name} ({r['family']}): {text!r} does not name {untold}")
        self.assertFalse(faults, "\n".join(faults[:20]))
        pictured = {q[5] for q in shipped_questions(with_image=True) if q[5]}
        self.assertEqual(set(shipped), pictured, "descriptions of pictures no question shows, or the reverse")

    def test_wrong_options_are_named_mistakes(self):
        for r in self.record:
            q = r["question"]
            count = sum(1 for o in q.options if o)
            self.assertEqual(len(r["mistakes"]), count - 1, q.text)
            self.assertEqual(len(set(r["mistakes"])), len(r["mistakes"]), q.text)


LENGTH_GIVEN = re.compile(r"\|([A-Z]{2})\| = (\d+)")


def label_fault(label, text):
    """Why a figure label does not say what the question says, or None: a number the
    text does not hold, a length given for one segment in the text and written on
    another in the figure, or a label away from its part (a length off the middle of
    its segment, an angle outside its arc, a name away from its point or bar)."""
    part = label.part
    if part.kind in ("scale", "title", "axis", "header", "cell", "caption"):
        return None   # a chart's scale, a table's and a pattern's own texts: the table is where the givens are
    given = set(re.findall(r"\d+", text))
    for number in re.findall(r"\d+", label.text) if part.kind != "bar" else []:   # a bar's name such as "9-A"
        if number not in given:
            return f"holds {number}, which the question does not give"
    if part.kind == "segment":
        named = {seg for seg, n in LENGTH_GIVEN.findall(text) if n == label.text}
        if named and part.name not in named and part.name[::-1] not in named:
            return f"is written on {part.name}, the text gives it for {sorted(named)}"
        (ax, ay), (bx, by) = part.a, part.b
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = ((label.x - ax) * dx + (label.y - ay) * dy) / length2
        off = abs((label.x - ax) * dy - (label.y - ay) * dx) / math.sqrt(length2)
        if not 0.3 <= t <= 0.7:
            return f"is {t:.2f} of the way along {part.name}, not at its middle"
        if off > 45 + label.width / 2:
            return f"is {off:.0f} px away from {part.name}"
    elif part.kind == "angle":
        vx, vy = part.a
        direction = math.degrees(math.atan2(-(label.y - vy), label.x - vx))
        into = (direction - part.d1) % 360
        if into > (part.d2 - part.d1) % 360 + 3 and into < 357:
            return f"lies outside the arc of angle {part.name or 'at ' + str(part.a)}"
        if math.hypot(label.x - vx, label.y - vy) > 170:
            return "is too far from its angle's vertex"
    elif part.kind == "point":
        if math.hypot(label.x - part.a[0], label.y - part.a[1]) > 48:
            return f"is away from point {part.name}"
    elif part.kind == "bar":
        if not part.a[0] <= label.x <= part.b[0] or label.y < part.a[1]:
            return f"is not under bar {part.name}"
    return None


class Shipped(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.questions = shipped_questions()
        cls.pictured = shipped_questions(with_image=True)

    def test_every_question_has_five_distinct_options(self):
        for unit, topic, text, options, answer in self.questions:
            shown = [o.strip() for o in options]
            self.assertTrue(all(shown), f"{unit}.{topic}: an empty option in: {text}")
            self.assertEqual(len(set(shown)), 5, f"{unit}.{topic}: repeated options {options} in: {text}")
            self.assertIn(answer, range(1, 6), text)

    def test_every_topic_has_varied_question_shapes(self):
        shapes = collections.defaultdict(collections.Counter)
        for unit, topic, text, _, _ in self.questions:
            shapes[(unit, topic)][families.shape(text)] += 1
        for topic in family_topics():
            counts = shapes[topic]
            self.assertGreaterEqual(len(counts), families.MIN_SHAPES, f"topic {topic}: {len(counts)} shapes")
            shape, most = counts.most_common(1)[0]
            self.assertLessEqual(most, families.MAX_SHAPE_REPEATS, f"topic {topic}: {most} times {shape}")

    def test_the_exams_kinds_of_question_are_spread_over_the_topics(self):
        with_statements = {(u, t) for u, t, text, _, _ in self.questions
                           if all(f"[br]{n}. " in text for n in ("I", "II", "III"))}
        self.assertGreaterEqual(len(with_statements), 10, sorted(with_statements))
        with_tables = {(u, t) for u, t, _, _, _, image in self.pictured if image.startswith("geo/tablo_")}
        self.assertGreaterEqual(len(with_tables), 5, sorted(with_tables))
        per_topic = collections.Counter((u, t) for u, t, *_ in self.questions)
        self.assertTrue(all(n >= 28 for n in per_topic.values()), per_topic)

    def test_hepsi_holds_each_unit_question_once_word_for_word(self):
        # The mixed tests draw hepsi.xml's entries by index: each unit question must
        # be there as itself, and a question twice in the bank would come twice into
        # one test (and leave its second unit copy without its own hepsi.xml entry).
        units = collections.Counter(e for u in range(1, 11)
                                    for e in question_entries(os.path.join(ASSETS, "bank", f"unite{u}.xml")))
        mixed = collections.Counter(question_entries(os.path.join(ASSETS, "bank", "hepsi.xml")))
        twice = [dict(e)["soru"] for e, n in (units + mixed).items() if n != 2]
        self.assertFalse(twice, f"{len(twice)} questions not once in a unit file and once in hepsi.xml: {twice[:5]}")

    def test_the_turkish_is_as_a_teacher_writes_it(self):
        found = turkish_lint.bank_findings(os.path.join(ASSETS, "bank"))
        self.assertFalse(found, "\n".join(found[:20]))

    def test_the_key_spreads_over_the_letters_in_every_topic(self):
        keyed = collections.defaultdict(collections.Counter)
        for unit, topic, _, _, answer in self.questions:
            keyed[(unit, topic)][LETTERS[answer - 1]] += 1
        for topic, counts in keyed.items():
            share = sum(counts.values()) / 5
            for letter in LETTERS:
                self.assertLessEqual(abs(counts[letter] - share), 2, f"topic {topic}: {dict(counts)}")


class SecondComputations(unittest.TestCase):
    """The checks and the statement judge on givens worked by hand, where a check that
    repeats the generator's shortcut would agree with a wrong key."""
    GCD_6 = {"condition": "gcd(a, b) == 6", "ranges": {"a": list(range(1, 91)), "b": list(range(1, 91))}}

    def check(self, module, name):
        return importlib.import_module(f"checks.{module}").CHECKS[name]

    def test_each_check_gives_the_answer_worked_by_hand(self):
        CASES = [  # (module, family, variant, givens, answer)
            ("u06_denklemler", "distance_on_road", 0, {"a": 16, "d": 17}, 34),    # behind the start: 33 + 1 km
            ("u06_denklemler", "distance_on_road", 0, {"a": 40, "d": 12}, 80),
            ("folded_paper", "folded_paper", 0, {"folds": (("V", "left"), ("H", "top")), "holes": ((7, 7),),
                                                 "ask": "squares"}, "C3, C4, D3, D4"),
            ("folded_paper", "folded_paper", 1, {"folds": (("H", "bottom"),), "holes": ((3, 3), (9, 5)),
                                                 "ask": "squares"}, "B2, B5, E3, E4"),
            ("folded_paper", "folded_paper", 2, {"folds": (("V", "left"), ("H", "top")),     # corner, square, edge
                                                 "holes": ((6, 6), (9, 9), (6, 9)), "ask": "count"}, 1 + 4 + 2),
            ("u03_ebob_ekok", "gcd_statements", 0,                                # a · b, 25 ile: a = 150, b = 6
             dict(self.GCD_6, statements=["a % 3 == 0", "a * b % 36 == 0", "a * b % 25 == 0"], ask="sure"), "I ve II"),
        ]
        for module, name, variant, givens, answer in CASES:
            self.assertEqual(self.check(module, name)(givens, variant, None), answer, (name, givens))

    def test_a_story_or_a_verdict_that_does_not_hold_is_refused(self):
        CASES = [  # (module, family, givens)
            ("u03_ebob_ekok", "gcd_statements", dict(self.GCD_6, statements=["a * b % 25 == 0", "gcd(a, b) == 1", "a * b % 2 == 1"],
                                                     ask="false")),                # I is true at a = 150, b = 6
            ("u07_problemler", "rest_of_rest", {"f1": Fraction(1, 3), "f2": Fraction(1, 4), "left": 35}),   # 70/3 pages
        ]
        for module, name, givens in CASES:
            with self.assertRaises(AssertionError, msg=name):
                self.check(module, name)(givens, 1, None)

    def test_folded_paper_keys_what_folding_the_sheet_gives(self):
        # Every fold order, side and punch the family can draw, far beyond the bank's few.
        import random
        from units.folded_paper import folded_paper
        check = self.check("folded_paper", "folded_paper")
        wrong = []
        for seed, variant in itertools.product(range(150), range(folded_paper.variants)):
            draft = folded_paper(random.Random(seed), variant)
            keyed = draft.fmt(draft.correct) if draft.fmt else draft.correct
            if check(draft.params, variant, None) != keyed:
                wrong.append(f"{variant} seed {seed}: {draft.params} keyed {keyed!r}")
        self.assertFalse(wrong, "\n".join(wrong[:20]))

    def test_a_statement_about_natural_numbers_is_judged_from_zero(self):
        # In school mathematics 0 is a natural number: a verdict on "n bir doğal sayıdır"
        # must hold at n = 0 too.
        import random
        from_one = []
        for _, (module, fams) in family_topics().items():
            for fn in (f for f in fams if f.__name__.endswith("_statements")):
                for seed, variant in itertools.product(range(10), (0, 1)):
                    draft = fn(random.Random(seed), variant)
                    if "doğal sayı" in draft.text:
                        from_one += [f"{fn.__name__}: {name}" for name, values in draft.params["ranges"].items()
                                     if 0 not in values]
        self.assertFalse(sorted(set(from_one)))

    def test_every_statement_family_keys_what_a_wider_search_finds(self):
        # Many more draws than the bank ships, so a verdict reached over too few values
        # shows whichever statements the seed happened to pick.
        import random
        wrong = []
        for (unit, _), (module, fams) in family_topics().items():
            checks = importlib.import_module(f"checks.{module.__name__.split('.')[-1]}").CHECKS
            for fn in (f for f in fams if f.__name__.endswith("_statements")):
                for seed, variant in itertools.product(range(40), (0, 1)):
                    draft = fn(random.Random(seed), variant)
                    try:
                        got = checks[fn.__name__](draft.params, variant, None)
                    except AssertionError as e:
                        got = str(e)
                    if got != draft.correct:
                        wrong.append(f"{fn.__name__}/{variant} seed {seed}: keyed {draft.correct!r}, {got!r}: {draft.text}")
        self.assertFalse(wrong, "\n".join(wrong[:20]))


class NoQuestionTwice(unittest.TestCase):
    def test_a_family_hiding_a_given_still_writes_each_question_once(self):
        # A given the text does not show (here a random key) makes a new draw of
        # what the student sees as the same question.
        from model import Draft

        @families.family(1, variants=14)
        def hides_a_given(rng, variant):
            word = ["bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz", "on", "yirmi", "otuz",
                    "kırk", "elli"][variant]
            shown = rng.randint(2, 3)
            return Draft(f"Soru {word}: {shown} ile {shown} kaç eder?", 2 * shown,
                         {"a": 2 * shown + 1, "b": 2 * shown + 2, "c": 2 * shown + 3, "d": 2 * shown + 4},
                         extra={"key": rng.random()})

        with tempfile.TemporaryDirectory() as pictures:
            questions = bankgen.generate_family_topic(1, 1, [hides_a_given], pictures, {}, None)
        seen = collections.Counter((q.text, frozenset(q.options)) for q in questions)
        self.assertEqual(len(questions), bankgen.PER_TOPIC)
        self.assertEqual([k for k, n in seen.items() if n > 1], [])


class Solutions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.faults, cls.keyed = solution_check.solution_faults(os.path.join(ASSETS, "bank"))

    def test_every_solution_keys_its_question_and_ends_with_the_key(self):
        self.assertFalse(self.faults, "\n".join(self.faults[:20]))
        self.assertTrue(self.keyed, "cozumler.xml holds no solution")

    def test_every_shipped_question_has_a_solution(self):
        if not EVERY_QUESTION_SOLVED:
            self.skipTest("not every family writes its solution yet")
        unsolved = [(f"unite{u}.xml", i) for u in range(1, 11)
                    for i, _ in enumerate(ET.parse(os.path.join(ASSETS, "bank", f"unite{u}.xml")).getroot().iter("question"))
                    if (f"unite{u}.xml", i) not in self.keyed]
        self.assertFalse(unsolved, f"{len(unsolved)} questions without a solution, first {unsolved[:10]}")

    def test_the_final_value_is_compared_as_a_number_and_the_rest_as_text(self):
        CASES = [  # (last step, key option, matches)
            ("Alan = π·r² = 3·36 = 108 cm².", "108 cm²", True),
            ("b = 1.080 / 30 = 36.", "36", True),
            ("Toplam = 12.000 TL.", "12000 TL", True),
            ("Çevre = 4 · 8 = 32 cm.", "32", True),      # a bare number's unit may follow it
            ("Fark = 32 kişi daha.", "32", False),
            ("x = 2/4", "1/2", True),
            ("Sonuç = 0,50.", "0,5", True),
            ("Fark = 112.", "12", False),          # a number that only ends with the key's digits
            ("EBOB = 9.", "9 cm", False),          # the unit the key names is missing
            ("x = −5.", "5", False),
            ("Doğru olanlar: II ve III.", "II ve III", True),
            ("Doğru olanlar: II ve III.", "I ve III", False),
            ("Yalnız III doğrudur.", "Yalnız III", False),   # the step must end with the answer
            ("Hiçbir x sağlamaz: Çözüm kümesi boştur.", "Çözüm kümesi boştur.", True),   # a key that is a sentence
        ]
        for step, option, matches in CASES:
            self.assertEqual(solution_check.final_value_matches(step, option), matches, (step, option))


class FigureWords(unittest.TestCase):
    def test_a_quadrilateral_is_named_by_its_corners(self):
        CASES = [  # (corners A, B, C, D with y up, name)
            ([(0, 2), (0, 0), (2, 0), (2, 2)], "karesi"),
            ([(0, 2), (0, 0), (5, 0), (5, 2)], "dikdörtgeni"),
            ([(1, 2), (0, 0), (4, 0), (5, 2)], "paralelkenarı"),
            ([(3, 4), (0, 0), (5, 0), (8, 4)], "eşkenar dörtgeni"),
            ([(1, 2), (0, 0), (6, 0), (4, 2)], "yamuğu"),
            ([(1, 3), (0, 0), (6, 0), (4, 2)], "dörtgeni"),
        ]
        import figure_text
        for corners, name in CASES:
            self.assertEqual(figure_text.quadrilateral_kind(corners), name, corners)

    def test_a_figure_without_its_words_is_refused(self):
        import figures
        with tempfile.TemporaryDirectory() as folder, self.assertRaisesRegex(ValueError, "alternative text"):
            figures.Figure().save(os.path.join(folder, "bos_1.png"))


class TurkishLint(unittest.TestCase):
    CASES = [  # (rule, what a slip looks like, the teacher's form)
        ("grafikte_var", "Grafikte beş fırının satışları var.[br]Toplam kaçtır?",
         "Aşağıdaki grafikte beş fırının satışları verilmiştir.[br]Toplam kaçtır?"),
        ("one_times_variable", "f(x) = 4x + 5 ve g(x) = 1x + 38 olduğuna göre", "f(x) = 4x + 5 ve g(x) = x + 38 olduğuna göre"),
        ("her_1", "Musluk her 1 saatte bir 20 litre akıtıyor.", "Musluk her saat 20 litre akıtıyor."),
        ("mixture_rate", "%20'yi şekerli 80 gram su", "şeker oranı %20 olan 80 gram şekerli su"),
        ("hyphen_minus", "x − y = -5 olduğuna göre", "x − y = −5 olduğuna göre"),
        ("angle_without_degree", "Tümleri 36'ya eşit olan açı", "Tümleri 36°'ye eşit olan açı"),
        ("number_grouping", "5040 ile 40.320 toplamı", "5.040 ile 40.320 toplamı"),
        ("class_size", "72 kişilik bir sınıfta", "32 kişilik bir sınıfta"),
        ("square_as_rectangle", "Boyutları 3 m ve 3 m olan dikdörtgen biçimindeki bir oda",
         "Boyutları 3 m ve 4 m olan dikdörtgen biçimindeki bir oda"),
        ("angle_as_fraction", "m(ACD) = 71/2°", "m(ACD) = 35,5°"),
        ("span_end_unsaid", "3 saat içinde (başlangıç dahil) kaç kez birlikte yanarlar?",
         "3 saat içinde (başlangıç ve bitiş anları dahil) kaç kez birlikte yanarlar?"),
        ("rule_stated", "2, 5, 11, ?[br]Dizide her terim önceki terimin 2 katının 1 fazlasıdır.",
         "2, 5, 11, ?[br]Yukarıdaki sayı dizisi belli bir kurala göre devam etmektedir."),
    ]

    def test_each_rule_finds_its_slip_and_passes_the_teachers_form(self):
        for rule, slip, fixed in self.CASES:
            self.assertIn(rule, [r for r, _ in turkish_lint.findings(slip)], slip)
            self.assertEqual(turkish_lint.findings(fixed), [], fixed)

    def test_a_solution_may_state_a_pattern_s_rule_but_keeps_the_other_rules(self):
        self.assertEqual(turkish_lint.solution_findings("Her terim önceki terimin 2 katının 1 fazlasıdır: 2 · 11 + 1 = 23."), [])
        self.assertIn("hyphen_minus", [r for r, _ in turkish_lint.solution_findings("x = 3 - 8 = -5.")])

    def test_a_time_or_an_angle_asked_for_is_not_offered_as_a_fraction(self):
        CASES = [  # (text, options, flagged)
            ("Boyacı kalan işi kaç saatte bitirir?", ["9/2", "3", "6", "4", "2"], True),
            ("Günlük ortalama okuma süresi kaç dakikadır?", ["20", "45/2", "18", "25", "100"], True),
            ("Boyacı kalan işi kaç saatte bitirir?", ["5", "3", "6", "4", "2"], False),
            ("Buna göre x kaçtır?", ["9/2", "3", "6", "4", "2"], False),      # a number may be a fraction
        ]
        for text, options, flagged in CASES:
            found = "time_or_angle_as_fraction" in [r for r, _ in turkish_lint.findings(text, options)]
            self.assertEqual(found, flagged, (text, options))

    def test_a_year_and_a_fraction_keep_their_plain_digits(self):
        self.assertEqual(turkish_lint.findings("2007 yılında doğan biri 12.000 TL biriktirir; oran 3520/13"), [])


if __name__ == "__main__":
    if len(sys.argv) > 1 and os.path.isdir(sys.argv[1]):
        ASSETS = sys.argv.pop(1)
    unittest.main()
