"""Writing the bank's XML files: question files, the unit list, the topic list and
the worked solutions beside them (cozumler.xml) and the pictures' alternative
texts (resim_aciklamalari.xml).

Every question element gets its ten children in the fixed order and nothing else
between them; text is escaped, although the generator's own text holds no
character that needs it. A solution is keyed by the question's file, its index
there and its fingerprint: FNV-1a (64 bit) over the question element's inner
markup as the app's reader writes it back (children without the white space
between them, an empty child as "<name />"), so an entry never attaches to a
question that changed.
"""
import re
from xml.sax.saxutils import escape

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n'


def _element(name, text):
    if not text:
        return f"    <{name}></{name}>\n"
    return f"    <{name}>{escape(text)}</{name}>\n"


def _children(q):
    """The question element's children in their fixed order, as (name, text)."""
    return ([("unite", str(q.unit)), ("konu", str(q.topic)), ("soru", q.text)]
            + [("cevap" + letter, text) for letter, text in zip("ABCDE", q.options)]
            + [("cevap", str(q.answer) if q.answer else ""), ("image", q.image)])


def question_xml(q):
    return "".join(["  <question>\n", *(_element(name, text) for name, text in _children(q)), "  </question>\n"])


def inner_markup(children):
    """(name, text) children written back as the app's XML reader does."""
    return "".join(f"<{name}>{escape(text)}</{name}>" if text else f"<{name} />" for name, text in children)


def fingerprint_of_markup(markup):
    value = 0xcbf29ce484222325
    for byte in markup.encode("utf-8"):
        value = ((value ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return f"{value:016x}"


def fingerprint(q):
    return fingerprint_of_markup(inner_markup(_children(q)))


def write_questions(path, questions):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER + "<questions>\n")
        for q in questions:
            out.write(question_xml(q))
        out.write("</questions>\n")


def write_unit_list(path, units):
    """units: [(number, name)]"""
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER + "<uniteler>\n")
        for number, name in units:
            out.write(f"  <unite>\n    <ad>{escape(name)}</ad>\n    <no>{number}</no>\n  </unite>\n")
        out.write("</uniteler>\n")


def write_topic_list(path, topics):
    """topics: [(unit, number, name)] in the order the browser offers them."""
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER + "<konular>\n")
        for unit, number, name in topics:
            out.write(f"  <konu>\n    <unite>{unit}</unite>\n    <ad>{escape(name)}</ad>\n    <no>{number}</no>\n  </konu>\n")
        out.write("</konular>\n")


def write_solutions(path, files):
    """files: [(file name, [Question])]; one <cozum> for every question with steps,
    its <metin> the steps joined by [br]."""
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER + "<cozumler>\n")
        for name, questions in files:
            for index, q in enumerate(questions):
                if not q.steps:
                    continue
                out.write(f"  <cozum>\n    <dosya>{escape(name)}</dosya>\n    <sira>{index}</sira>\n"
                          f"    <iz>{fingerprint(q)}</iz>\n    <metin>{escape('[br]'.join(q.steps))}</metin>\n"
                          f"    <image></image>\n  </cozum>\n")
        out.write("</cozumler>\n")


def _picture_order(name):
    """"geo/ucgen_2.png" before "geo/ucgen_10.png"."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def write_picture_descriptions(path, descriptions):
    """descriptions: {picture name as the bank's <image>: alternative text}; one
    <resim> each, in name order."""
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER + "<resim_aciklamalari>\n")
        for name in sorted(descriptions, key=_picture_order):
            out.write(f"  <resim>\n    <image>{escape(name)}</image>\n"
                      f"    <aciklama>{escape(descriptions[name])}</aciklama>\n  </resim>\n")
        out.write("</resim_aciklamalari>\n")
