#!/usr/bin/python3
"""Writes the browser build's fonts: the desktop build's faces (Noto Sans CJK TC regular and
bold, Liberation Serif bold and italic) cut down to the characters the app can show: every
character of the banks and of the screens' texts, plus ASCII, Latin-1 and the CJK and
full-width punctuation. Text outside them (a note, an update) falls back to the phone's fonts.

usage: subset_fonts.py OUT_DIR BANKS_DIR SOURCE_DIR...
"""
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-{}.ttc"
LIBERATION = "/usr/share/fonts/truetype/liberation2/LiberationSerif-{}.ttf"
ALWAYS = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(range(0x2000, 0x2070)) | \
    set(range(0x3000, 0x3040)) | set(range(0xFF01, 0xFF5F))


def strings_of(value, out):
    if isinstance(value, str):
        out.update(ord(c) for c in value)
    elif isinstance(value, list):
        for v in value:
            strings_of(v, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            strings_of(k, out)
            strings_of(v, out)


def characters(banks, sources):
    chars = set(ALWAYS)
    for bank in sorted(pathlib.Path(banks).glob("*.json")):
        strings_of(json.loads(bank.read_text(encoding="utf-8")), chars)
    for src in sources:
        for f in sorted(pathlib.Path(src).rglob("*")):
            if f.suffix in (".cpp", ".h"):
                chars.update(ord(c) for c in f.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return {c for c in chars if c >= 0x20}


def traditional_face(path):
    for font in TTCollection(path).fonts:
        if font["name"].getDebugName(1).endswith("CJK TC"):
            return font
    sys.exit(f"{path}: no CJK TC face")


def write(font, chars, out):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(out)


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    chars = characters(sys.argv[2], sys.argv[3:])
    for weight, name in (("Regular", "sans"), ("Bold", "sans-bold")):
        write(traditional_face(NOTO.format(weight)), chars, str(out / f"vornic-{name}.woff2"))
    latin = {c for c in chars if c < 0x2100}
    for style, name in (("Bold", "serif-bold"), ("Italic", "serif-italic")):
        write(TTFont(LIBERATION.format(style)), latin, str(out / f"vornic-{name}.woff2"))
    print(f"{len(chars)} characters")


main()
