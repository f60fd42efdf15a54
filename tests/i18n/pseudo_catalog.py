#!/usr/bin/env python3
"""Writes a pseudo-language catalog from a catalog's sources: every text accented, about 40 %
longer and bracketed, "[Ŕéåð ~~]", so that a text shown without brackets is one that never went
through the catalog. Placeholders (%1, %L1, printf's %s, %zu, ...) stay outside the brackets, and
the line breaks and spaces around a text as they are, so that the programs format and lay out
the texts as before.

    pseudo_catalog.py SOURCE.ts OUTPUT.ts [LANGUAGE]

A second pseudo-language with brackets of its own (yy, "«Ŕéåð ~»") tells which of two catalogs
answered.
"""
import re
import sys
import xml.etree.ElementTree as ET

from ts_text import set_text, text_of

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçðéƒĝĥîĵķļɱñöþǫŕšţûvŵxýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
# A placeholder: Qt's %1 and %L1, or one of printf's conversions.
PLACEHOLDER = re.compile(r"%L?\d+|%L?n|%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z|j|t|L)?[diouxXeEfgGcsp%]")


def bracketed(piece, brackets):
    core = piece.strip()
    if not core:
        return piece
    lead = piece[:len(piece) - len(piece.lstrip())]
    trail = piece[len(piece.rstrip()):]
    accented = "".join(ACCENTED.get(c, c) for c in core)
    padding = "~" * max(1, round(len(core) * 0.4) - 1)
    return f"{lead}{brackets[0]}{accented} {padding}{brackets[1]}{trail}"


def pseudo(text, brackets="[]"):
    """Each part between placeholders bracketed on its own: what the program puts in a
    placeholder stands outside the brackets, where a text it took from nowhere near the catalog
    shows."""
    pieces, last = [], 0
    for m in PLACEHOLDER.finditer(text):
        pieces.append(bracketed(text[last:m.start()], brackets))
        pieces.append(m.group(0))
        last = m.end()
    pieces.append(bracketed(text[last:], brackets))
    return "".join(pieces)


BRACKETS = {"xx": "[]", "yy": "«»"}


def main(source, output, language="xx"):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", language)
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        text = pseudo(text_of(message.find("source")), BRACKETS[language])
        if message.get("numerus") == "yes":
            # A count's text: a form for one and one for more, as English has.
            for child in list(translation):
                translation.remove(child)
            translation.text = None
            for _ in range(2):
                set_text(ET.SubElement(translation, "numerusform"), text)
        else:
            set_text(translation, text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
