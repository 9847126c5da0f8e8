#!/usr/bin/env python3
"""The built-in "Puzzles on Any Subject": lays every catalogue row and writes the program's
table of puzzles.

    builtin.py lay [LEVEL.NUMBER ...]
        Lays the catalogue rows (all, or those named) with gridsat.py and keeps each grid
        in layouts.txt; writes layout-record.txt, one line per puzzle: the listed words
        kept, each word it could not place, and what the solver spent (a row it proves
        impossible says so). Needs the solver: apt-get install cadical.
    builtin.py write OUT.cpp
        Writes the built-in table from layouts.txt, the clues of clues.txt and the two
        puzzles anysubject.txt gives whole. Needs no solver.

Each row's Across words are laid as Across entries and its Down words as Down entries, in
the row's number order, with the row's counts of Across entries, Down entries and numbered
cells. A dash in the row becomes a word of ours: one of clues.txt if one fits its
crossings, else an everyday word of the dictionary (then it needs a clue in clues.txt
before write). The build does not run this tool; its output is kept in the repository.
"""
import os
import sys
from concurrent.futures import ProcessPoolExecutor

import gridsat

HERE = os.path.dirname(os.path.abspath(__file__))
COLS = {1: 13, 2: 18}
OPEN = {1: (63, 74), 2: (83, 102)}
# Vertical runs of Across words only, as the catalogue has them (runs of two or three
# cells, so counted here as pairs of cells one above the other); none elsewhere.
UNCLUED = {(1, 14): 2, (1, 17): 4, (2, 18): 2, (2, 19): 2}
# Short forms and codes a family crossword keeps to the words the catalogue lists.
NOT_FOR_DASH = {'AB', 'AD', 'EM', 'EN', 'ET', 'ER', 'ED', 'ETC', 'EDT', 'FICA', 'IM', 'PI', 'SI', 'UN',
                'DJ', 'GE', 'RT', 'DN', 'WO', 'DEF', 'SERG', 'EPA', 'IRS', 'KS', 'ND', 'SD', 'RI', 'MO', 'MT',
                # words too rare for a family game
                'III', 'UFA', 'MAI', 'USA', 'USAF', 'MRI', 'MCI'}


def read_clues():
    out = {}
    for raw in open(os.path.join(HERE, 'clues.txt'), encoding='utf-8'):
        line = raw.strip()
        if line and not line.startswith('#'):
            w, clue = line.split('|')[:2]
            out[w] = clue
    return out


def catalogue():
    rows = []
    for raw in open(os.path.join(HERE, 'catalogue.txt'), encoding='utf-8'):
        cells = [c.strip() for c in raw.strip().strip('|').split('|')]
        across = [None if w == '\u2014' else w for w in cells[5].split()]
        down = [None if w == '\u2014' else w for w in cells[6].split()]
        row = {'level': int(cells[0]), 'number': int(cells[1]), 'across': across, 'down': down,
               'numbered': int(cells[4])}
        assert len(across) == int(cells[2]) and len(down) == int(cells[3]), cells[:2]
        rows.append(row)
    return rows


def dictionary():
    """The dictionary's words in capitals: everyday words, and names (capitalised there)."""
    words, names = set(), set()
    for raw in open('/usr/share/dict/american-english', encoding='utf-8', errors='ignore'):
        w = raw.strip()
        if w.isalpha() and w.isascii():
            (words if w.islower() else names).add(w.upper())
    return words, names - words


def everyday_clued(row, clues, words):
    """The words of clues.txt a dash may take first: no name, abbreviation or listed word."""
    listed = {w for w in row['across'] + row['down'] if w}
    return sorted(w for w in clues if w not in listed and w not in NOT_FOR_DASH and w not in words[1]
                  and len(w) >= 3)


def dash_chooser(row, clues, words, names_too):
    """Names a word of ours for a dash's letters: a word of clues.txt first, then one of the
    dictionary, a name of it only when names_too; never a word the row lists, an
    abbreviation or a word too rare for the game."""
    ours = everyday_clued(row, clues, words)
    listed = {w for w in row['across'] + row['down'] if w}
    plain = sorted(w for w in words[0] if w not in listed and w not in NOT_FOR_DASH and len(w) >= 3)
    names = sorted(w for w in words[1] if w not in listed and w not in NOT_FOR_DASH and len(w) >= 3)
    clued_names = [w for w in names if w in clues]

    def choose(pattern):
        fit = lambda w: len(w) == len(pattern) and all(p in ('.', x) for p, x in zip(pattern, w))
        for group in (ours, plain) + ((clued_names, names) if names_too else ()):
            hit = [w for w in group if fit(w)]
            if hit:
                return hit[0]
        return None
    return choose


def lay_row(row):
    clues = read_clues()
    words = dictionary()
    lvl, num = row['level'], row['number']
    ours = everyday_clued(row, clues, words)
    notes = []
    for names_too in (False, True):
        # a name of the dictionary only where the search proves no other word fits
        laid, info = gridsat.solve(COLS[lvl], row['across'], row['down'], row['numbered'], OPEN[lvl],
                                   UNCLUED.get((lvl, num), 0), dash_chooser(row, clues, words, names_too),
                                   seed=lvl * 100 + num, time_limit=900, dash_pool=ours)
        proof = info.get('pool proof')
        if proof and not names_too:
            notes.append('no clued everyday word fits the dash in any grid (proved, %.1f s, %d conflicts)'
                         % (proof['seconds'], proof['conflicts']))
        if laid or None not in row['across'] + row['down']:
            break
        notes.append('%s with any everyday word: the grids give the dash only the letters %s (%.1f s, '
                     '%d conflicts); so a name of the dictionary is taken'
                     % ('proved' if info.get('exhaustive') else 'found', ' or '.join(info.get('refused', [])),
                        info['seconds'], info['conflicts']))
    if notes:
        info['result'] += ' (' + '; '.join(notes) + ')'
    return row, laid, info


def record_line(row, laid, info):
    listed = [(d, w) for d, ws in (('A', row['across']), ('D', row['down'])) for w in ws if w]
    kept = set((d, w) for d, _, w in laid) if laid else set()
    lost = [('Across ' if d == 'A' else 'Down ') + w for d, w in listed if (d, w) not in kept]
    spent = 'solver %.1f s, %d conflicts, %d decisions, %d solve%s' % (
        info['seconds'], info['conflicts'], info['decisions'], info['solves'], '' if info['solves'] == 1 else 's')
    text = 'Level %d puzzle %d: %s; listed words kept %d of %d' % (
        row['level'], row['number'], info['result'], len(listed) - len(lost), len(listed))
    if lost:
        text += '; not placed: %s (%s)' % (', '.join(lost), 'search exhaustive: no grid holds them'
                                           if info.get('exhaustive') else 'search not exhaustive')
    if laid:
        ours = [w for d, _, w in laid if (d, w) not in set(listed)]
        if ours:
            text += '; words of ours for the dashes: ' + ' '.join(ours)
    return text + '; ' + spent


def read_layouts():
    out = {}
    path = os.path.join(HERE, 'layouts.txt')
    if not os.path.exists(path):
        return out
    for raw in open(path, encoding='utf-8'):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        head, body = line.split(':', 1)
        lvl, num = map(int, head.split('.'))
        out[(lvl, num)] = [(x[0], int(x[1:].split('=')[0]), x.split('=')[1]) for x in body.split()]
    return out


def write_layouts(layouts):
    lines = ['# Grids laid by builtin.py lay: LEVEL.NUMBER: then A<start>=WORD / D<start>=WORD']
    for (lvl, num) in sorted(layouts):
        lines.append('%d.%d: %s' % (lvl, num, ' '.join('%s%d=%s' % w for w in layouts[(lvl, num)])))
    open(os.path.join(HERE, 'layouts.txt'), 'w', encoding='utf-8').write('\n'.join(lines) + '\n')


def read_record():
    path = os.path.join(HERE, 'layout-record.txt')
    out = {}
    if os.path.exists(path):
        for raw in open(path, encoding='utf-8'):
            if raw.startswith('Level '):
                lvl, num = raw.split()[1], raw.split()[3].rstrip(':')
                out[(int(lvl), int(num))] = raw.rstrip('\n')
    return out


def lay(selected):
    rows = [r for r in catalogue()
            if not selected or '%d.%d' % (r['level'], r['number']) in selected]
    fixed = {(p['level'], p['number']) for p in parse_fixed()}
    rows = [r for r in rows if (r['level'], r['number']) not in fixed]
    layouts = read_layouts()
    record = read_record()
    with ProcessPoolExecutor(max_workers=3) as pool:
        for row, laid, info in pool.map(lay_row, rows):
            key = (row['level'], row['number'])
            if laid:
                _, _, faults, _ = gridsat.grid_of(COLS[key[0]], laid)
                if faults:
                    raise SystemExit('%d.%d: %s' % (key + ('; '.join(faults),)))
                layouts[key] = laid
            else:
                layouts.pop(key, None)
            record[key] = record_line(row, laid, info)
            print(record[key], flush=True)
            write_layouts(layouts)
            head = ['# What builtin.py lay did for each catalogue row (Level 1 puzzle 2 and Level 2',
                    '# puzzle 7 are kept as given, anysubject.txt).']
            open(os.path.join(HERE, 'layout-record.txt'), 'w', encoding='utf-8').write(
                '\n'.join(head + [record[k] for k in sorted(record)]) + '\n')


def parse_fixed():
    puzzles = []
    cur = None
    for raw in open(os.path.join(HERE, 'anysubject.txt'), encoding='utf-8'):
        line = raw.rstrip('\n')
        if not line.strip() or line.lstrip().startswith('#'):
            continue
        head = line.split()
        if head[0] == 'PUZZLE':
            cur = {'level': int(head[1]), 'number': int(head[2]), 'rows': [], 'A': [], 'D': []}
        elif head[0] == 'ROW':
            cur['rows'].append(line.split('"')[1])
        elif head[0] == 'END':
            puzzles.append(cur)
            cur = None
        else:
            cur[line[0]].append(tuple(line[2:].split('|')))
    return puzzles


def entries(lvl, laid, clues):
    """Pattern and the numbered Down and Across entries of a laid grid with their clues;
    an answer met twice in one puzzle is clued the second time by the first's number."""
    cols = COLS[lvl]
    pattern, numbers, faults, _ = gridsat.grid_of(cols, laid)
    assert not faults, faults
    items = sorted((numbers[s], d, w, s) for d, s, w in laid)
    answers = {w for _, _, w, _ in items}
    # the second of a pair points at the first; Down first unless DOWN is an answer here
    down_first = 'DOWN' not in answers
    seen = {}
    out = {'A': [], 'D': []}
    for n, d, w, s in sorted(items, key=lambda x: ((x[1] == 'D') != down_first, x[0])):
        if w in seen:
            clue = 'SAME AS %d %s' % seen[w]
        else:
            if w not in clues:
                raise SystemExit('no clue for %s' % w)
            clue = clues[w]
            seen[w] = (n, 'DOWN' if d == 'D' else 'ACROSS')
        out[d].append((('%3d' % n) if n < 10 else str(n), w, clue, str(s)))
    for d in out:
        out[d].sort(key=lambda e: int(e[0]))
    return pattern, out['D'], out['A']


def cpp_text(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def write(out):
    clues = read_clues()
    layouts = read_layouts()
    fixed = {(p['level'], p['number']): p for p in parse_fixed()}
    lines = ['// Written by tools/crossword/builtin.py from tools/crossword/; edit those, not this.',
             '#include "crossword/builtinpuzzles.h"', '', 'namespace vz {', '',
             'const std::vector<BuiltInPuzzle>& builtInPuzzles()', '{',
             '    static const std::vector<BuiltInPuzzle> puzzles = {']
    for row in catalogue():
        key = (row['level'], row['number'])
        if key in fixed:
            p = fixed[key]
            pattern, down, across = ''.join(p['rows']), p['D'], p['A']
        elif key in layouts:
            pattern, down, across = entries(key[0], layouts[key], clues)
        else:
            raise SystemExit('Level %d puzzle %d is not laid' % key)
        lines.append('        {%d, %d, %s,' % (key[0] - 1, key[1], cpp_text(pattern)))
        for name, lst in (('down', down), ('across', across)):
            lines.append('         {')
            for e in lst:
                lines.append('             {%s},' % ', '.join(cpp_text(x) for x in e))
            lines.append('         }%s' % (',' if name == 'down' else '},'))
    lines += ['    };', '    return puzzles;', '}', '', '} // namespace vz', '']
    open(out, 'w', encoding='latin-1', newline='\n').write('\n'.join(lines))


if __name__ == '__main__':
    if sys.argv[1] == 'lay':
        lay(sys.argv[2:])
    elif sys.argv[1] == 'write':
        write(sys.argv[2])
    else:
        raise SystemExit(__doc__)
