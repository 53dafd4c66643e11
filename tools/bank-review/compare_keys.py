#!/usr/bin/env python3
"""Compares the answer keys of question banks with a second, independent solving.

usage: compare_keys.py ANSWERS.tsv BANK.json[:TYPE] [BANK.json[:TYPE] ...]

ANSWERS.tsv holds one line per question: the id, a tab, the letters chosen (in any order),
and optionally a tab and a remark (for example that a second option also fits). Prints every
question whose key differs from the letters chosen, every question that was not answered, and
every remark, then a count. Exits 1 when a key and an answer differ."""
import sys

from bank_records import key_of, options_of, records_of


def read_answers(path):
    answers = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            parts = line.split('\t')
            answers[parts[0].strip()] = (''.join(sorted(parts[1].strip().upper())) if len(parts) > 1 else '',
                                         parts[2].strip() if len(parts) > 2 else '')
    return answers


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    answers = read_answers(sys.argv[1])
    checked = differ = missing = remarks = 0
    for arg in sys.argv[2:]:
        for r in records_of(arg):
            key = key_of(r)
            if key is None or key == '#':
                continue
            checked += 1
            given, remark = answers.get(r['N'], (None, ''))
            key = ''.join(sorted(key))
            if given is None:
                missing += 1
                print(f"{r['N']}: not answered")
                continue
            if given != key:
                differ += 1
                print(f"{r['N']}: key {key}, answered {given}" + (f"  ({remark})" if remark else ''))
                print(f"    Q: {r.get('Q', '')}")
                for letter, text in options_of(r):
                    print(f"    ({letter}) {text.strip()}")
            elif remark:
                remarks += 1
                print(f"{r['N']}: agrees ({key}), remark: {remark}")
    print(f'{checked} questions checked, {differ} differ, {missing} not answered, {remarks} remarks on agreeing answers')
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
