#!/usr/bin/env python3
"""Lays the forty Gospel Related puzzle files, Cwpge1.Fil to Cwpgh20.Fil, from the clue
pool gospelpool.txt (WORD|CLUE lines; a line marked |LEVEL2 is kept out of Level 1, and
one marked |KNOWN, a name or story every family knows, is tried first in Level 1).

    gospelgrid.py gospelpool.txt <data folder> [seed]

Each grid has rows of Across words with single blocks between them, every other row
holding only cells of Down words, never two side by side; so every run of two or more
open cells, across or down, is a word with a clue. The grid is filled by a backtracking
search that tries the least-used words first; a word goes into at most six files and at
most three files of a level, never twice into one, never beside a word its clue names or
whose clue names it (see names_answer), and never beside its near twin (ARM and ARMS, BOW
and BOWL).
"""
import random
import re
import sys

COLS = {0: 13, 1: 18}
ROWS = 8
STEM = {0: 'Cwpge', 1: 'Cwpgh'}
RANGES = {  # Across, Down, numbered cells, open cells
    0: ((8, 15), (7, 14), (14, 26), (63, 74)),
    1: ((10, 15), (10, 22), (19, 31), (83, 102)),
}
MAX_FILES = 6
MAX_LEVEL_FILES = 3  # one answer keeps one clue, and a clue met in every other file of a level wears thin
NODE_LIMIT = 4000
SEED_TRIES = 400  # patterns tried with a well-known word seated first in a Level 1 grid


def load_pool(path):
    """WORD -> clue, the set of words kept for Level 2 and the set Level 1 tries first."""
    pool, level2, known = {}, set(), set()
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if line and not line.startswith('#'):
            word, clue, *marks = line.split('|')
            pool[word] = clue
            if 'LEVEL2' in marks:
                level2.add(word)
            if 'KNOWN' in marks:
                known.add(word)
    return pool, level2, known


IRREGULAR_PLURALS = {('MAN', 'MEN'), ('WOMAN', 'WOMEN'), ('FOOT', 'FEET'), ('TOOTH', 'TEETH'),
                     ('CHILD', 'CHILDREN'), ('MOUSE', 'MICE'), ('GOOSE', 'GEESE')}


def near_twins(a, b):
    """Two answers that read as one word twice: ARM and ARMS or ARMY, BOW and BOWL, MAN and MEN."""
    short, long_ = sorted((a, b), key=len)
    if long_.startswith(short) and (len(long_) == len(short) + 1 or long_ in (short + 'ES', short + 'EN')):
        return True
    return (a, b) in IRREGULAR_PLURALS or (b, a) in IRREGULAR_PLURALS


ENDINGS = ('S', 'ES', "'S", "S'", 'D', 'ED', 'ING', 'ETH', 'EST')


def names_answer(word, answer):
    """True when a clue word names the answer: the same word, either of them the other with
    an ending (GATE for GATES, SCRIBE for SCRIBES), or a compound ending in it (HANDMAID for
    MAID). Answers of two letters are exempt (IN, HE, SO stand in many clues), and a compound
    needs an answer of four letters or more after three or more of its own (HEART holds ART,
    BETHLEHEM holds HEM)."""
    if len(answer) < 3:
        return False
    short, long_ = sorted((word, answer), key=len)
    if word == answer or (len(short) >= 3 and any(long_ == short + e for e in ENDINGS)):
        return True
    return len(answer) >= 4 and len(word) >= len(answer) + 3 and word.endswith(answer)


def clue_words(clue):
    """The words of a clue, quotes and the reference included."""
    return {w.strip("'") for w in re.findall(r"[A-Z']+", clue)} - {''}


def clue_names(clue_word_set, answer):
    return any(names_answer(w, answer) for w in clue_word_set)


def make_pattern(level, rng):
    """A random block pattern of the grid's shape: a set of open (row, column) cells."""
    cols = COLS[level]
    parity = rng.randrange(2)
    open_cells = set()
    for r in range(ROWS):
        if r % 2 != parity:
            continue
        c = rng.choice([0, 0, 0, 1])
        while c < cols:
            length = rng.choice([3, 4, 4, 5, 5, 6, 6, 7, 8] if level else [3, 4, 4, 5, 5, 6, 7])
            if c + length > cols:
                length = cols - c
                if length < 3:
                    break
            for k in range(length):
                open_cells.add((r, c + k))
            c += length + 1 + (rng.random() < 0.15)
    fill = rng.uniform(0.55, 0.85)
    for r in range(ROWS):
        if r % 2 == parity:
            continue
        c = rng.randrange(2)
        while c < cols:
            if ((r - 1, c) in open_cells or (r + 1, c) in open_cells) and rng.random() < fill:
                open_cells.add((r, c))
                c += 2
            else:
                c += 1
    return open_cells


def slots_of(open_cells, level):
    """Every run of two or more open cells as (direction, row, column, length)."""
    cols = COLS[level]
    slots = []
    # Across runs go along the rows, Down runs along the columns: the same walk with the
    # two coordinates swapped.
    for direction, lines, length, cell in (('A', ROWS, cols, lambda i, j: (i, j)),
                                           ('D', cols, ROWS, lambda i, j: (j, i))):
        for i in range(lines):
            j = 0
            while j < length:
                if cell(i, j) in open_cells:
                    e = j
                    while cell(i, e + 1) in open_cells:
                        e += 1
                    if e > j:
                        slots.append((direction,) + cell(i, j) + (e - j + 1,))
                    j = e + 1
                else:
                    j += 1
    return slots


def cells_of(slot):
    d, r, c, n = slot
    return [(r, c + k) if d == 'A' else (r + k, c) for k in range(n)]


def shape_ok(open_cells, slots, level):
    across = sum(1 for s in slots if s[0] == 'A')
    down = len(slots) - across
    starts = {(s[1], s[2]) for s in slots}
    covered = {cell for s in slots for cell in cells_of(s)}
    if covered != open_cells or any(s[3] > 10 for s in slots):
        return False
    values = (across, down, len(starts), len(open_cells))
    return all(lo <= v <= hi for v, (lo, hi) in zip(values, RANGES[level]))


class Filler:
    def __init__(self, pool, level2, known, usage, rng):
        self.pool = pool
        self.level2 = level2
        self.known = known
        self.usage = usage
        self.level_usage = {}  # words of the level being laid -> files of that level
        self.level = 0
        self.rng = rng
        self.names = {w: clue_words(c) for w, c in pool.items()}
        self.by_length = {}
        self.index = {}
        for w in pool:
            self.by_length.setdefault(len(w), set()).add(w)
            for k, ch in enumerate(w):
                self.index.setdefault((len(w), k, ch), set()).add(w)

    def candidates(self, slot, letters):
        n = slot[3]
        found = None
        for k, cell in enumerate(cells_of(slot)):
            ch = letters.get(cell)
            if ch:
                s = self.index.get((n, k, ch), set())
                found = s if found is None else found & s
                if not found:
                    return set()
        found = set(self.by_length.get(n, ())) if found is None else found
        return {w for w in found if self.allowed(w)}

    def allowed(self, word):
        if self.usage.get(word, 0) >= MAX_FILES or (self.level == 0 and word in self.level2):
            return False
        return self.level_usage.get(word, 0) < MAX_LEVEL_FILES

    def first(self, word):
        return self.level == 0 and word in self.known and word not in self.level_usage

    def clash(self, word, placed):
        return any(word == p or clue_names(self.names[p], word) or clue_names(self.names[word], p)
                   or near_twins(word, p) for p in placed)

    def fill(self, slots, seeds=()):
        """Fills the slots, the seed words first, each in a slot of its length chosen at random."""
        self.nodes = 0
        letters, placed, result = {}, [], {}
        for w in seeds:
            fits = [s for s in slots if s[3] == len(w) and s not in result and not self.clash(w, placed)
                    and all(letters.get(cell, ch) == ch for cell, ch in zip(cells_of(s), w))]
            if not fits:
                return False, result
            slot = self.rng.choice(fits)
            letters.update(zip(cells_of(slot), w))
            result[slot] = w
            placed.append(w)
        return self._search(slots, letters, placed, result), result

    def _search(self, slots, letters, placed, result):
        self.nodes += 1
        if self.nodes > NODE_LIMIT:
            return False
        open_slots = [s for s in slots if s not in result]
        if not open_slots:
            return True
        best, best_c = None, None
        for s in open_slots:
            c = self.candidates(s, letters)
            if best is None or len(c) < len(best_c):
                best, best_c = s, c
                if not c:
                    return False
        # sorted first: a set's order changes from run to run, and the seed must give one result
        # Level 1 is where a child starts: there a well-known word not yet in the level goes first
        order = sorted(sorted(best_c), key=lambda w: (not self.first(w), self.usage.get(w, 0), self.rng.random()))
        for w in order[:40]:
            if self.clash(w, placed):
                continue
            added = []
            for cell, ch in zip(cells_of(best), w):
                if cell not in letters:
                    letters[cell] = ch
                    added.append(cell)
            result[best] = w
            placed.append(w)
            crossing = [s for s in open_slots if s != best and set(cells_of(s)) & set(cells_of(best))]
            if all(self.candidates(s, letters) for s in crossing) and self._search(slots, letters, placed, result):
                return True
            placed.pop()
            del result[best]
            for cell in added:
                del letters[cell]
        return False


def number_text(n):
    return '  %d' % n if n < 10 else str(n)


def write_file(path, level, open_cells, result, pool):
    cols = COLS[level]
    starts = sorted({(s[1], s[2]) for s in result})
    number = {cell: k + 1 for k, cell in enumerate(starts)}
    pattern = ''.join('*' if (r, c) not in open_cells else ('1' if (r, c) in number else ' ')
                      for r in range(ROWS) for c in range(cols))
    rows = [(pattern, '', '', '')]

    def entries(d):
        chosen = sorted((s for s in result if s[0] == d), key=lambda s: number[(s[1], s[2])])
        return [(number_text(number[(s[1], s[2])]), result[s], pool[result[s]], str(s[1] * cols + s[2]))
                for s in chosen]
    rows += entries('D') + [('END', '', '', '')] + entries('A')
    text = ''.join(','.join('"%s"' % f for f in row) + '\r\n' for row in rows)
    with open(path, 'wb') as f:
        f.write(text.encode('cp1252'))


def main():
    pool, level2, known = load_pool(sys.argv[1])
    folder = sys.argv[2]
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 27)
    usage = {}
    filler = Filler(pool, level2, known, usage, rng)
    for level in (0, 1):
        filler.level = level
        filler.level_usage = {}
        for puzzle in range(1, 21):
            tries = 0
            while True:
                tries += 1
                open_cells = make_pattern(level, rng)
                slots = slots_of(open_cells, level)
                if not shape_ok(open_cells, slots, level):
                    continue
                seeds = []
                if level == 0 and tries <= SEED_TRIES:
                    # the well-known words the level still lacks that fit here
                    lengths = {s[3] for s in slots}
                    waiting = [w for w in pool if filler.first(w) and filler.allowed(w) and len(w) in lengths]
                    seeds = rng.sample(waiting, min(1, len(waiting)))
                ok, result = filler.fill(slots, seeds)
                if ok:
                    break
            for w in result.values():
                usage[w] = usage.get(w, 0) + 1
                filler.level_usage[w] = filler.level_usage.get(w, 0) + 1
            name = '%s%d.Fil' % (STEM[level], puzzle)
            write_file('%s/%s' % (folder, name), level, open_cells, result, pool)
            print(name, len(result), 'entries after', tries, 'patterns', file=sys.stderr)
    print(len(usage), 'different answers; most files for one answer:', max(usage.values()), file=sys.stderr)


if __name__ == '__main__':
    main()
