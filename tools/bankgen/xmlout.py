"""Writing the bank's XML files: question files, the unit list and the topic list.

Every question element gets its ten children in the fixed order and nothing else
between them; text is escaped, although the generator's own text holds no
character that needs it.
"""
from xml.sax.saxutils import escape

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n'


def _element(name, text):
    if not text:
        return f"    <{name}></{name}>\n"
    return f"    <{name}>{escape(text)}</{name}>\n"


def question_xml(q):
    parts = ["  <question>\n",
             _element("unite", str(q.unit)),
             _element("konu", str(q.topic)),
             _element("soru", q.text)]
    for letter, text in zip("ABCDE", q.options):
        parts.append(_element("cevap" + letter, text))
    parts += [_element("cevap", str(q.answer) if q.answer else ""),
              _element("image", q.image),
              "  </question>\n"]
    return "".join(parts)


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
