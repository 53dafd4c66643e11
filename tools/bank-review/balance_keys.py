#!/usr/bin/env python3
"""Moves the keys of papers whose keys form a pattern, by swapping the keyed option with
another option of the same question, so that each paper's keys look like a real paper's.

usage: balance_keys.py BANKS_DIR [--seed N] [--dry-run]

A paper is one year of one category (one file of the yearly banks). Its keys form a pattern
when four equal keys run in a row, four keys step A, B, C, D (or back), eight keys repeat a
cycle of two to four letters, one letter is the key of far more or far fewer questions than
a quarter, or ten keys in a row repeat a run of another paper. These are the rules of the
bank checker; the checker stays the judge.

Only a question with four options and one key is moved, and only when nothing else names
its letters: its explanation may name options as "(A)" or "（A）" (those letters are swapped
with the options) and use letters for the words of a phrase ("separate A from B"), but any
other letter (a speaker "A" or "B" of a dialogue, "A、B 都不對", "A 棟") keeps the question
where it is, as do options that run in an order of their own (numbers,
times) and a gap-fill group's shared word list. Records keep their place, so no id changes.
Prints each paper it changes with its keys before and after."""
import os
import random
import re
import sys

from bank_records import has_value, save_bank, stored_records

RUN = 10
# The categories as the app takes them: (bank, Type or None for the whole bank, gap-fill list).
MAIN = [('gsat.json', 1), ('gsat.json', 2), ('gsat-fill.json', None), ('gsat.json', 4),
        ('ast.json', 1), ('ast.json', 2), ('ast-fill.json', None), ('ast-structure.json', None), ('ast.json', 5),
        ('tvee.json', 1), ('tvee.json', 2), ('tvee.json', 3), ('tvee.json', 4),
        ('tvet2.json', 1), ('tvet2.json', 2), ('tvet2.json', 3), ('tvet2.json', 4),
        ('cap.json', 1), ('cap.json', 2),
        ('civil.json', 1), ('civil.json', 2), ('civil.json', 3), ('civil.json', 4)]
GAP_FILL = {'gsat-fill.json', 'ast-fill.json', 'ast-structure.json'}
NAMED = re.compile(r'(?<=[(（])([A-D])(?=[)）]| ?[錯對])')
BARE = re.compile(r'(?<![A-Za-z0-9(（&])[A-E](?![A-Za-z0-9&])')
# "separate A from B", "A drone could ...": letters standing for words of an English phrase.
PLACEHOLDER = re.compile(r'(?<![A-Za-z0-9(（&])[A-E](?= [a-z])|(?<=[a-z] )[A-E](?![A-Za-z0-9&])')
NUMBER_WORDS = re.compile(r'\d|\b(one|two|three|four|five|six|seven|eight|nine|ten|twice|once|half)\b', re.I)


def offered(r):
    q = r.get('Q')
    return isinstance(q, str) and '承上題' not in q and r.get('R') != '#'


def movable(r):
    key = r.get('R')
    if not (isinstance(key, str) and len(key) == 1 and key in 'ABCD'):
        return False
    if not all(has_value(r.get(l)) for l in 'ABCD') or has_value(r.get('E')):
        return False
    if all(NUMBER_WORDS.search(str(r[l])) for l in 'ABCD'):
        return False
    link = r.get('Link') or ''
    return not BARE.search(PLACEHOLDER.sub('', NAMED.sub('', link)))


def papers(folder):
    """Each paper as (name, file, [records]); records are the stored objects, edited in place."""
    files, out = {}, []
    def load(name):
        if name not in files:
            files[name] = stored_records(os.path.join(folder, name))[0]
        return files[name]
    for name, t in MAIN:
        recs = [r for r in load(name) if t is None or r.get('Type') == t]
        year, paper = None, None
        for r in recs:
            y = r.get('ZZ', r.get('Z'))
            if y != year:
                paper = (f'{name}:{t or ""} {y}', name, [])
                out.append(paper)
                year = y
            paper[2].append(r)
    for kind in ('guide', 'leader'):
        for y in range(110, 99, -1):
            name = f'{kind}-{y}.json'
            out.append((f'{name}', name, load(name)))
    return out, files


def keys_of(recs):
    return ''.join(r['R'] for r in recs if offered(r) and isinstance(r.get('R'), str) and len(r['R']) == 1)


def pattern(keys):
    for i in range(3, len(keys)):
        if keys[i] == keys[i - 1] == keys[i - 2] == keys[i - 3] or keys[i - 3:i + 1] in ('ABCD', 'DCBA'):
            return True
    for i in range(7, len(keys)):
        for p in (2, 3, 4):
            first = keys[i - 7:i - 7 + p]
            if len(set(first)) > 1 and all(keys[j] == keys[j - p] for j in range(i - 7 + p, i + 1)):
                return True
    return False


def lopsided(keys, tight=False):
    n = len(keys)
    if n < 8:
        return False
    if tight:
        low, high = n // 4 - 1, (n + 3) // 4 + 1
    else:
        low, high = n // 8, (n + 3) // 4 + (n + 7) // 8
    return any(not low <= keys.count(l) <= high for l in 'ABCD')


def runs(keys):
    return {keys[i:i + RUN] for i in range(len(keys) - RUN + 1)}


def swap(r, to):
    """Makes option `to` the key by swapping it with the keyed option; letters named in the
    explanation follow their options."""
    old = r['R']
    if old == to:
        return
    r[old], r[to] = r[to], r[old]
    r['R'] = to
    if has_value(r.get('Link')):
        link = NAMED.sub(lambda m: {old: to, to: old}.get(m.group(1), m.group(1)), r['Link'])
        r['Link'] = LISTED.sub(in_letter_order, link)


# "(D)(C)" or "(D)、(C)" after a swap reads as it did before: "(C)(D)".
LISTED = re.compile(r'[(（][A-D][)）](?:、?[(（][A-D][)）])+')


def in_letter_order(m):
    text = m.group(0)
    letters = sorted(re.findall(r'[A-D]', text))
    return re.sub(r'[A-D]', lambda _: letters.pop(0), text)


def rebalance(recs, taken, rng, gap_fill):
    keyed = [r for r in recs if offered(r) and isinstance(r.get('R'), str) and len(r['R']) == 1]
    free = [i for i, r in enumerate(keyed) if not gap_fill and movable(r)]
    before = ''.join(r['R'] for r in keyed)
    for attempt in range(20000):
        keys = list(before)
        for i in free:
            keys[i] = rng.choice('ABCD')
        k = ''.join(keys)
        # A paper as even as a real one where possible; the checker's looser bounds when too
        # few of its questions can move.
        if pattern(k) or (not gap_fill and lopsided(k, tight=attempt < 10000)) or runs(k) & taken:
            continue
        for i in free:
            swap(keyed[i], k[i])
        return before, k
    return before, None


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    seed = 1
    for a in sys.argv[1:]:
        if a.startswith('--seed='):
            seed = int(a.split('=', 1)[1])
    rng = random.Random(seed)
    all_papers, files = papers(args[0])
    seen, changed, stuck = {}, set(), []
    # Papers are judged in catalogue order; a run shared with an earlier paper moves the later one.
    for name, file, recs in all_papers:
        gap_fill = file in GAP_FILL
        keys = keys_of(recs)
        taken = set().union(*seen.values()) if seen else set()
        if pattern(keys) or (not gap_fill and lopsided(keys)) or runs(keys) & taken:
            before, after = rebalance(recs, taken, rng, gap_fill)
            if after is None:
                stuck.append(name)
            else:
                print(f'{name}: {before} -> {after}')
                changed.add(file)
                keys = after
        seen[name] = runs(keys)
    if '--dry-run' not in sys.argv:
        for file in sorted(changed):
            save_bank(os.path.join(args[0], file), files[file])
    for name in stuck:
        print(f'{name}: no arrangement found; its fixed questions leave too little to move', file=sys.stderr)
    return 1 if stuck else 0


if __name__ == '__main__':
    sys.exit(main())
