#!/usr/bin/env python3
"""Writes the questions of question banks as a plain-text sheet without their answer keys,
reference answers or explanations, so that someone can solve them without seeing the key.

usage: strip_keys.py BANK.json[:TYPE] [BANK.json[:TYPE] ...] > sheet.txt

With :TYPE only the records of that Type (one category of a main bank) are written.

Passages and gap-fill word lists are filled down the way the app fills them, and each group
is printed once. Questions the quiz marks as having several right answers say so, as the
quiz does. Self-assessed questions (no key) and questions kept out of every quiz ("#") are left
out: there is nothing to check."""
import os
import sys

from bank_records import has_value, key_of, options_of, records_of


def sheet(records):
    out = []
    passage = None
    shown = None
    for r in records:
        key = key_of(r)
        if key is None or key == '#':
            continue
        qq = r.get('QQ')
        qq = qq if has_value(qq) else ''
        if qq != passage:
            passage = qq
            out.append('')
            out.append('=' * 72)
            if '科目' in r and has_value(r['科目']):
                out.append(f"[{r['科目']}]")
            if qq:
                out.append(qq.replace('；', '; '))
                out.append('-' * 72)
        multi = ' (more than one option is right: give every right letter)' if len(key) > 1 else ''
        out.append(f"[{r['N']}]{multi} {r.get('Q', '')}")
        options = options_of(r)
        if options == shown and len(options) > 4:
            out.append('    (the same word list as above)')
            continue
        shown = options
        for letter, text in options:
            out.append(f'    ({letter}) {text.strip()}')
    return out


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    for arg in sys.argv[1:]:
        print(f'##### {os.path.basename(arg)}')
        print('\n'.join(sheet(records_of(arg))))
        print()
    return 0


if __name__ == '__main__':
    sys.exit(main())
