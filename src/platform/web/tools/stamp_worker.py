#!/usr/bin/python3
"""Writes SITE/sw.js from the template with the build's file list and a version made of
every file's content: a deployment that changes any file is a new version, cached whole
under its own name before it is used.

usage: stamp_worker.py TEMPLATE SITE_DIR
"""
import hashlib
import json
import pathlib
import sys


def main():
    template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != "sw.js" and not p.name.endswith(".gz"))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    version = digest.hexdigest()[:16]
    text = template.read_text(encoding="utf-8")
    text = text.replace("__VERSION__", version).replace("__FILES__", json.dumps(["./"] + files))
    out = site / "sw.js"
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
    print(f"version {version}, {len(files)} files")


main()
