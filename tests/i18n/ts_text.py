"""The text of a catalog's <source> or <translation> as the programs see it: the extractor writes
a character XML cannot carry (the guide's carriage returns) as <byte value="xd"/>."""
import re
import xml.etree.ElementTree as ET

UNCARRIED = re.compile(r"([\x00-\x08\x0b-\x1f])")


def text_of(element):
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    pieces = UNCARRIED.split(text)
    element.text = pieces[0]
    for i in range(1, len(pieces), 2):
        byte = ET.SubElement(element, "byte", {"value": "x%x" % ord(pieces[i])})
        byte.tail = pieces[i + 1]
