#!/usr/bin/env python3
"""Lays crossword words into a grid and writes the program's puzzle forms.
(The built-in "Puzzles on Any Subject" are laid by builtin.py.)

    layout.py files gospel.txt <folder> <seed>
        The forty Gospel Related files, Cwpge1.Fil to Cwpgh20.Fil, from gospel.txt.

Every word after the first crosses one laid before it. The search keeps every run of two
or more open cells a word of its direction where it can, and every puzzle within its
level's ranges (Level 1: 63-74 open cells, Level 2: 83-102) and the invariants the
program checks. checkwords.py and checkgospel.py check the word lists themselves.
"""
import random
import sys

COLS = {1: 13, 2: 18}
ROWS = 8
OPEN = {1: (63, 74), 2: (83, 102)}
NUMBERED = {1: (14, 26), 2: (19, 31)}
ACROSS_RANGE = {1: (8, 15), 2: (10, 15)}
DOWN_RANGE = {1: (7, 14), 2: (10, 22)}


class Grid:
    def __init__(self, level):
        self.level = level
        self.cols = COLS[level]
        self.cells = {}      # (r, c) -> letter
        self.blocked = set() # cells that must stay blocks
        self.dirs = {}       # (r, c) -> set of directions covering it
        self.words = []      # (dir, r, c, word, clue)

    def inside(self, r, c):
        return 0 <= r < ROWS and 0 <= c < self.cols

    def fits(self, d, r, c, word, strict):
        dr, dc = (0, 1) if d == 'A' else (1, 0)
        er, ec = r + dr * (len(word) - 1), c + dc * (len(word) - 1)
        if not self.inside(r, c) or not self.inside(er, ec):
            return -1
        br, bc = r - dr, c - dc
        ar, ac = er + dr, ec + dc
        if (br, bc) in self.cells or (ar, ac) in self.cells:
            return -1
        crossings = 0
        for k, ch in enumerate(word):
            rr, cc = r + dr * k, c + dc * k
            if (rr, cc) in self.blocked:
                return -1
            have = self.cells.get((rr, cc))
            if have is not None:
                if have != ch or d in self.dirs[(rr, cc)]:
                    return -1
                crossings += 1
            elif strict:
                # no neighbour across the word's line, or a run would form that is no word
                for sr, sc in ((dc, dr), (-dc, -dr)):
                    if (rr + sr, cc + sc) in self.cells:
                        return -1
        return crossings

    def place(self, d, r, c, word, clue):
        dr, dc = (0, 1) if d == 'A' else (1, 0)
        for k, ch in enumerate(word):
            key = (r + dr * k, c + dc * k)
            self.cells[key] = ch
            self.dirs.setdefault(key, set()).add(d)
        for key in ((r - dr, c - dc), (r + dr * len(word), c + dc * len(word))):
            if self.inside(*key):
                self.blocked.add(key)
        self.words.append((d, r, c, word, clue))

    def copy(self):
        g = Grid(self.level)
        g.cells = dict(self.cells)
        g.blocked = set(self.blocked)
        g.dirs = {k: set(v) for k, v in self.dirs.items()}
        g.words = list(self.words)
        return g

    def runs_ok(self):
        """Every run of 2+ open cells is a word of its direction."""
        starts = {(d, r, c): len(w) for d, r, c, w, _ in self.words}
        for d, (dr, dc) in (('A', (0, 1)), ('D', (1, 0))):
            for r in range(ROWS):
                for c in range(self.cols):
                    if (r, c) not in self.cells or (r - dr, c - dc) in self.cells:
                        continue
                    n = 0
                    while (r + dr * n, c + dc * n) in self.cells:
                        n += 1
                    if n >= 2 and starts.get((d, r, c)) != n:
                        return False
        return True


def options(grid, d, word, strict, need_cross):
    out = []
    for r in range(ROWS):
        for c in range(grid.cols):
            x = grid.fits(d, r, c, word, strict)
            if x < 0 or (need_cross and x == 0):
                continue
            out.append((x, r, c))
    return out


def fill(level, listed, pool, target_a, target_d, rng, tries=60, relax=False):
    """Lays the listed (dir, WORD, clue) words, each crossing one laid before it, with
    every run of two or more open cells a word; then words of the pool the same way
    until the level's ranges hold. Keeps the attempt with the most listed words."""
    lo, hi = OPEN[level]
    amin, amax = ACROSS_RANGE[level]
    dmin, dmax = DOWN_RANGE[level]
    best = None
    for attempt in range(tries):
        g = Grid(level)
        order = sorted(listed, key=lambda w: -len(w[1]) + rng.random() * 5)
        placed = 0
        for _ in range(2):
            for item in order:
                d, w, clue = item
                if any(x[3] == w and x[0] == d for x in g.words):
                    continue
                opts = options(g, d, w, True, bool(g.words))
                if not opts:
                    continue
                top = max(o[0] for o in opts)
                x, r, c = rng.choice([o for o in opts if o[0] == top])
                if len(g.cells) + len(w) - x > hi:
                    continue
                g.place(d, r, c, w, clue)
                placed += 1
        used = {w for _, _, _, w, _ in g.words}
        words = [x for x in pool if x[0] not in used and len(x[0]) <= g.cols]
        rng.shuffle(words)
        stale = 0
        while stale < (4 if relax else 3) and words:
            na = sum(1 for x in g.words if x[0] == 'A')
            nd = len(g.words) - na
            if na >= max(target_a, amin) and nd >= max(target_d, dmin) and len(g.cells) >= lo:
                break
            if len(g.cells) >= lo and rng.random() < 0.15:
                break
            cand = []
            strict = stale < 2 or not relax
            for w, clue in words[:80]:
                for d in ('A', 'D'):
                    if (d == 'A' and na >= amax) or (d == 'D' and nd >= dmax):
                        continue
                    for x, r, c in options(g, d, w, strict, bool(g.words)):
                        if len(g.cells) + len(w) - x <= hi and (strict or x >= 1):
                            cand.append((x - 0.01 * len(w), d, r, c, w, clue))
            words = words[80:] + words[:80]
            if not cand:
                stale += 1
                rng.shuffle(words)
                continue
            top = max(cc[0] for cc in cand)
            x, d, r, c, w, clue = rng.choice([cc for cc in cand if cc[0] >= top - 0.5])
            g.place(d, r, c, w, clue)
            words = [wc for wc in words if wc[0] != w]
        if check_ranges(g) is not None:
            continue
        na = sum(1 for x in g.words if x[0] == 'A')
        nd = len(g.words) - na
        score = (placed, -abs(na - target_a) - abs(nd - target_d))
        if best is None or score > best[0]:
            best = (score, g)
            if placed == len(listed):
                break
    return best[1] if best else None


def runs_broken(g):
    starts = {(d, r, c): len(w) for d, r, c, w, _ in g.words}
    n = 0
    for d, (dr, dc) in (('A', (0, 1)), ('D', (1, 0))):
        for r in range(ROWS):
            for c in range(g.cols):
                if (r, c) not in g.cells or (r - dr, c - dc) in g.cells:
                    continue
                k = 0
                while (r + dr * k, c + dc * k) in g.cells:
                    k += 1
                if k >= 2 and starts.get((d, r, c)) != k:
                    n += 1
    return n


def fill_from_pool(level, pool, rng, tries=300, keep=40):
    """The tidiest of several fills: the fewest runs of open cells that are no word."""
    best = None
    for _ in range(keep):
        a = rng.randint(*ACROSS_RANGE[level])
        d = rng.randint(*DOWN_RANGE[level])
        g = fill(level, [], pool, a, d, rng, tries, relax=True)
        if g is not None and (best is None or runs_broken(g) < runs_broken(best)):
            best = g
        if best is not None and runs_broken(best) == 0:
            break
    return best


def check_ranges(g):
    lvl = g.level
    na = sum(1 for x in g.words if x[0] == 'A')
    nd = len(g.words) - na
    numbered = len({(r, c) for _, r, c, _, _ in g.words})
    n = len(g.cells)
    for what, v, (a, b) in (('open', n, OPEN[lvl]), ('across', na, ACROSS_RANGE[lvl]),
                            ('down', nd, DOWN_RANGE[lvl]), ('numbered', numbered, NUMBERED[lvl])):
        if not a <= v <= b:
            return '%s %d not in %d-%d' % (what, v, a, b)
    return None


def entries(g):
    """Pattern and numbered entries of a laid grid."""
    cols = g.cols
    starts = sorted({(r, c) for _, r, c, _, _ in g.words})
    number = {rc: i + 1 for i, rc in enumerate(starts)}
    pattern = ''
    for r in range(ROWS):
        for c in range(cols):
            if (r, c) in number:
                pattern += '1'
            elif (r, c) in g.cells:
                pattern += ' '
            else:
                pattern += '*'
    out = {'A': [], 'D': []}
    for d, r, c, w, clue in g.words:
        n = number[(r, c)]
        out[d].append((n, '%3d' % n if n < 10 else str(n), w, clue, str(r * cols + c)))
    for d in out:
        out[d].sort()
    return pattern, [e[1:] for e in out['D']], [e[1:] for e in out['A']]


def quoted(fields):
    return ','.join('"%s"' % f for f in fields) + '\r\n'


def write_files(poolpath, outdir, seed):
    pool = {1: [], 2: []}
    for raw in open(poolpath, encoding='utf-8'):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        w, clue = line.split('|')[:2]
        for lvl in (1, 2):
            if len(w) <= COLS[lvl]:
                pool[lvl].append((w, clue))
    rng = random.Random(seed)
    seen = set()
    for lvl, stem in ((1, 'Cwpge'), (2, 'Cwpgh')):
        for n in range(1, 21):
            while True:
                g = fill_from_pool(lvl, pool[lvl], rng)
                if g is None:
                    raise SystemExit('no grid for %s%d' % (stem, n))
                pattern, down, across = entries(g)
                key = (pattern, tuple(w for _, w, _, _ in down + across))
                if key not in seen:
                    seen.add(key)
                    break
            text = quoted([pattern, '', '', ''])
            text += ''.join(quoted(e) for e in down)
            text += quoted(['END', '', '', ''])
            text += ''.join(quoted(e) for e in across)
            open('%s/%s%d.Fil' % (outdir, stem, n), 'wb').write(text.encode('cp1252'))


if __name__ == '__main__':
    write_files(sys.argv[2], sys.argv[3], int(sys.argv[4]))
