"""The few record rules the review scripts share with the app: which options show, the key,
and the fill-down of passages and gap-fill word lists."""
import json
import os
import re

LETTERS = 'ABCDEFGHIJKLMOPS'  # the option letters of a gap-fill list: A to S without N, Q and R
OPTION_LETTERS = 'ABCDEFGHIJKLM'
OWN_BANKS_WITH_LISTS = ('gsat-fill.json', 'ast-fill.json', 'ast-structure.json')
# Sections whose category title is exactly 詞彙題 or 對話題: their passages are never copied
# down. (高考 - 詞彙題 and the other civil-service titles are not exempt.)
NO_PASSAGE_FILL = {('gsat.json', 1), ('ast.json', 1), ('tvee.json', 1), ('tvee.json', 2), ('tvet2.json', 1),
                   ('tvet2.json', 2), ('cap.json', 1)}


def has_value(v):
    return v is not None and v != '' and v != 'null'


def load_bank(path):
    with open(path, encoding='utf-8') as f:
        records = json.load(f)
    yearly = re.match(r'(guide|leader)-(\d+)\.json$', os.path.basename(path))
    if yearly:
        prefix = 'e8_1' if yearly.group(1) == 'guide' else 'e9_1'
        year = int(yearly.group(2))
        for i, r in enumerate(records, 1):
            r.setdefault('N', f'{prefix}_{year}_{i}')
            r.setdefault('ZZ', year)
    for r in records:
        if 'ZZ' not in r and 'Z' in r:
            r['ZZ'] = r['Z']
    return records


def fill_down(path, records):
    """Copies passages down each category's records, and word lists down the gap-fill banks."""
    name = os.path.basename(path)
    lists = name in OWN_BANKS_WITH_LISTS
    last = {}
    for r in records:
        t = r.get('Type')
        if (name, t) in NO_PASSAGE_FILL or name.startswith(('guide', 'leader')):
            continue
        before = last.get(t)
        if before is not None:
            if not has_value(r.get('QQ')):
                r['QQ'] = before.get('QQ', '')
            if lists:
                for letter in LETTERS:
                    if has_value(before.get(letter)) and not has_value(r.get(letter)):
                        r[letter] = before[letter]
        last[t] = r
    return records


def options_of(r):
    letters = LETTERS if any(k in r for k in 'GHIJ') else OPTION_LETTERS
    out = []
    for letter in letters:
        if not has_value(r.get(letter)):
            break
        out.append((letter, r[letter]))
    return out


def key_of(r):
    key = r.get('R')
    return key if has_value(key) else None


def records_of(arg):
    """The records of BANK.json, or of one Type with BANK.json:TYPE, as the app fills them down."""
    path, _, only_type = arg.partition(':')
    records = fill_down(path, load_bank(path))
    if only_type:
        records = [r for r in records if r.get('Type') == int(only_type)]
    return records


def save_bank(path, records):
    """Writes a bank as the shipped banks are written: one record a line, UTF-8 as is."""
    with open(path, 'w', encoding='utf-8') as f:
        f.write('[\n' + ',\n'.join(json.dumps(r, ensure_ascii=False) for r in records) + '\n]\n')


def stored_records(path):
    """The records of a bank exactly as stored (no ids or years made, nothing filled down),
    each with the id the app gives it, for editing a bank in place."""
    with open(path, encoding='utf-8') as f:
        records = json.load(f)
    yearly = re.match(r'(guide|leader)-(\d+)\.json$', os.path.basename(path))
    ids = []
    for i, r in enumerate(records, 1):
        if yearly:
            ids.append(f"{'e8_1' if yearly.group(1) == 'guide' else 'e9_1'}_{yearly.group(2)}_{i}")
        else:
            ids.append(r.get('N', ''))
    return records, ids
