#!/usr/bin/env python3
"""Checks the catalogs (dravin_*.ts) of a folder: every translation keeps its source's
placeholders (Qt's %1 in any order, printf's conversions in the same order, since the programs
pass their values by position), and a language that is no longer in translation has no entry left
unfinished or vanished from the code. The languages still in translation are named, one a line,
in the folder's file `in-translation`; when it lists none, every catalog is held to all of this.

    check_catalogs.py FOLDER        exit status 0 when the catalogs are sound, 1 otherwise
"""
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

from ts_text import text_of

QT_PLACEHOLDER = re.compile(r"%L?(\d+)")
PRINTF = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z|j|t|L)?[diouxXeEfgGcspn%]")


def placeholders(text):
    qt = collections.Counter(QT_PLACEHOLDER.findall(text))
    printf = [c for c in PRINTF.findall(QT_PLACEHOLDER.sub("", text)) if c != "%%"]
    return qt, printf


def in_translation(folder):
    listed = folder / "in-translation"
    if not listed.exists():
        return []
    words = [line.split("#")[0].strip() for line in listed.read_text().splitlines()]
    return [w for w in words if w]


def check(folder):
    faults = []
    pending = in_translation(folder)
    catalogs = sorted(folder.glob("dravin_*.ts"))
    languages = [c.stem[len("dravin_"):] for c in catalogs]
    for language in pending:
        if language not in languages:
            faults.append(f"in-translation names {language}, which has no catalog")
    for catalog, language in zip(catalogs, languages):
        finished = language not in pending
        unfinished = 0
        for context in ET.parse(catalog).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = text_of(message.find("source"))
                translation = message.find("translation")
                kind = translation.get("type", "") if translation is not None else "unfinished"
                text = text_of(translation)
                where = f"{catalog.name}: {name}: {source!r}"
                if kind in ("vanished", "obsolete"):
                    if finished:
                        faults.append(f"{where}: vanished from the code; remove it")
                    continue
                if kind == "unfinished":
                    unfinished += 1
                    if finished:
                        faults.append(f"{where}: unfinished")
                forms = [text_of(f) for f in translation.findall("numerusform")] \
                    if translation is not None and message.get("numerus") == "yes" else [text]
                for form in forms:
                    if form and placeholders(form) != placeholders(source):
                        faults.append(f"{where}: the translation {form!r} has other placeholders")
        if not finished:
            print(f"{language}: still in translation, {unfinished} entries unfinished")
    return faults


def main(folder):
    faults = check(pathlib.Path(folder))
    for fault in faults:
        print(fault)
    print("catalogs sound" if not faults else f"{len(faults)} faults in the catalogs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
