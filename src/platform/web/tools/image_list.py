#!/usr/bin/python3
"""Writes the image list of the browser build: one line "NAME WIDTH HEIGHT" for every image
the screens ask for by its raster name (art/images/star1.svg -> images/star1.png), with the
size the desktop build's raster has (interface images at 3x their declared size, question
images at their declared size). The page draws the SVGs themselves.

usage: image_list.py ART_DIR OUT_FILE
"""
import pathlib
import re
import sys


def declared_size(svg_text):
    root = re.search(r"<svg\b[^>]*>", svg_text, re.S)
    if not root:
        return None
    tag = root.group(0)
    def attr(name):
        m = re.search(r'\b' + name + r'="\s*([0-9.]+)\s*(px)?\s*"', tag)
        return float(m.group(1)) if m else None
    w, h = attr("width"), attr("height")
    if w is None or h is None:
        box = re.search(r'viewBox="\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)\s*"', tag)
        if not box:
            return None
        w, h = float(box.group(1)), float(box.group(2))
    return w, h


def raster_name(rel):
    png = re.sub(r"\.svg$", ".png", rel)
    # Explanation sheets are looked up under the upper-case extension only.
    return re.sub(r"_DDD\.png$", "_DDD.PNG", png)


def main():
    art, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    lines = []
    for svg in sorted(art.rglob("*.svg")):
        rel = svg.relative_to(art).as_posix()
        size = declared_size(svg.read_text(encoding="utf-8"))
        if size is None:
            sys.exit(f"{rel}: no width and height")
        scale = 1 if rel.startswith("dataImage/") else 3
        lines.append(f"{raster_name(rel)} {size[0] * scale:g} {size[1] * scale:g}")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


main()
