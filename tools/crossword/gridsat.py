"""Lays one catalogue row into a grid by handing the whole problem to a SAT solver.

The row fixes the Across words and the Down words in number order, their counts and the
number of numbered cells. Cells are numbered in reading order, so "in number order" means
each word starts at a later cell than the word before it in its list; the numbered cells
are the start cells, one number per cell even where an Across and a Down word start
together, so the row's count of numbered cells fixes how many cells start two words.

Variables: a cell is open or a block; it holds at most one letter; entry k of a list
starts at cell s (one variable per start that fits the grid; a dash, a word of ours, has
one per pool word and start, or a blank of each length whose letters the crossings give).
The clauses say:

- a word's cells are open and hold its letters; the cell before and after it is a block;
- every open cell belongs to a word; two open cells side by side lie in one Across word,
  two open cells one above the other in one Down word (or, within the row's allowance, in
  a vertical run of Across words only);
- each entry starts exactly once, later than the entry before it (a ladder of "starts at
  or before" variables);
- the cells that start two words number exactly Across + Down - numbered cells, and the
  open cells stay within the level's range (counters).

The solver is CaDiCaL (Debian package cadical: apt-get install cadical). It answers with a
layout or proves there is none: "unsatisfiable" is a proof over every grid.
"""
import os
import re
import subprocess
import tempfile
import time

ROWS = 8


class Cnf:
    def __init__(self):
        self.nvars = 0
        self.clauses = []

    def var(self):
        self.nvars += 1
        return self.nvars

    def add(self, *lits):
        self.clauses.append(lits)

    def equals_or(self, v, lits):
        """v <-> OR(lits)."""
        self.add(-v, *lits)
        for x in lits:
            self.add(v, -x)

    def count(self, xs, top):
        """Unary counter over xs: r[m] true exactly when at least m of xs are (m = 1..top)."""
        prev = [None] * (top + 1)  # prev[m]: at least m among the first j
        for x in xs:
            cur = [None] * (top + 1)
            for m in range(1, top + 1):
                v = self.var()
                a = prev[m]
                b = prev[m - 1] if m > 1 else True
                # v <-> a or (b and x)
                if a is not None:
                    self.add(v, -a)
                if b is True:
                    self.add(v, -x)
                elif b is not None:
                    self.add(v, -b, -x)
                clause = [-v]
                if a is not None:
                    clause.append(a)
                if b is True:
                    self.add(*clause, x)
                elif b is not None:
                    self.add(*clause, b)
                    self.add(*clause, x)
                else:
                    self.add(*clause)
                cur[m] = v
            prev = cur
        return prev

    def between(self, xs, lo, hi):
        r = self.count(xs, hi + 1)
        if lo > 0:
            self.add(r[lo])
        if r[hi + 1] is not None:
            self.add(-r[hi + 1])

    def dimacs(self):
        out = ['p cnf %d %d' % (self.nvars, len(self.clauses))]
        out += [' '.join(map(str, c)) + ' 0' for c in self.clauses]
        return '\n'.join(out) + '\n'


def build(cols, across, down, numbered, open_range, unclued_runs, dash_pool=()):
    """The clauses for one row; returns the formula and what decoding needs."""
    n = ROWS * cols
    f = Cnf()
    o = [f.var() for _ in range(n)]
    letter = [{} for _ in range(n)]

    def let(i, ch):
        v = letter[i].get(ch)
        if v is None:
            v = letter[i][ch] = f.var()
            f.add(-v, o[i])
        return v

    placements = []            # (var, direction, start, word, entry)
    cover = {'A': [[] for _ in range(n)], 'D': [[] for _ in range(n)]}
    starts = {'A': [[] for _ in range(n)], 'D': [[] for _ in range(n)]}
    for direction, entries in (('A', across), ('D', down)):
        step = 1 if direction == 'A' else cols
        prev_ladder = None
        for k, word in enumerate(entries):
            # a dash: a word of the pool, or a blank of each length whose letters are left
            # to the crossings
            words = [word] if word else (list(dash_pool) or ['.' * L for L in range(3, 9)])
            start_vars = {}
            for w in words:
                L = len(w)
                for s in range(n):
                    r, c = divmod(s, cols)
                    if direction == 'A' and c + L > cols or direction == 'D' and r + L > ROWS:
                        continue
                    p = f.var()
                    placements.append((p, direction, s, w, k))
                    for q, ch in enumerate(w):
                        j = s + q * step
                        f.add(-p, o[j])
                        if ch != '.':
                            f.add(-p, let(j, ch))
                        cover[direction][j].append(p)
                    before = s - step if (c > 0 if direction == 'A' else r > 0) else None
                    after = s + L * step if (c + L < cols if direction == 'A' else r + L < ROWS) else None
                    for j in (before, after):
                        if j is not None:
                            f.add(-p, -o[j])
                    start_vars.setdefault(s, []).append(p)
            # S[s]: this entry starts at s; ladder[s]: it starts at s or before
            S = [None] * n
            for s, ps in start_vars.items():
                if len(ps) == 1:
                    S[s] = ps[0]
                else:
                    S[s] = f.var()
                    f.equals_or(S[s], ps)  # two words at one start clash by letter or block
                starts[direction][s].append(S[s])
            f.add(*[S[s] for s in range(n) if S[s] is not None])
            ladder = []
            for s in range(n):
                v = f.var()
                last = ladder[-1] if ladder else None
                if last is not None:
                    f.add(-last, v)
                if S[s] is not None:
                    f.add(-S[s], v)
                    if last is not None:
                        f.add(-S[s], -last)  # starts once
                    f.add(-v, *([last] if last else []), S[s])
                else:
                    f.add(-v, *([last] if last else []))
                # later than the entry before it
                if prev_ladder is not None and S[s] is not None:
                    if s == 0:
                        f.add(-S[s])
                    else:
                        f.add(-S[s], prev_ladder[s - 1])
                ladder.append(v)
            prev_ladder = ladder
    for i in range(n):
        vs = list(letter[i].values())
        for a in range(len(vs)):
            for b in range(a + 1, len(vs)):
                f.add(-vs[a], -vs[b])
    hc = [None] * n
    vc = [None] * n
    for i in range(n):
        hc[i] = f.var()
        f.equals_or(hc[i], cover['A'][i])
        vc[i] = f.var()
        f.equals_or(vc[i], cover['D'][i])
        f.add(-o[i], hc[i], vc[i])
    unclued = []
    for i in range(n):
        r, c = divmod(i, cols)
        if c + 1 < cols:
            f.add(-o[i], -o[i + 1], hc[i])
            f.add(-o[i], -o[i + 1], hc[i + 1])
        if r + 1 < ROWS:
            j = i + cols
            if unclued_runs:
                u = f.var()
                unclued.append(u)
                f.add(-o[i], -o[j], vc[i], u)
                f.add(-o[i], -o[j], vc[j], u)
            else:
                f.add(-o[i], -o[j], vc[i])
                f.add(-o[i], -o[j], vc[j])
    if unclued:
        f.between(unclued, 0, unclued_runs)
    shared = []
    for i in range(n):
        a, d = starts['A'][i], starts['D'][i]
        if not a or not d:
            continue
        av, dv = f.var(), f.var()
        f.equals_or(av, a)
        f.equals_or(dv, d)
        sh = f.var()
        f.add(-sh, av)
        f.add(-sh, dv)
        f.add(sh, -av, -dv)
        shared.append(sh)
    k = len(across) + len(down) - numbered
    if k < 0 or k > len(shared):
        f.add()
    else:
        f.between(shared, k, k)
    f.between(o, open_range[0], open_range[1])
    return f, placements, letter


def solve(cols, across, down, numbered, open_range, unclued_runs=0, words_for_dash=None, seed=1,
          time_limit=600, tries=40, dash_pool=()):
    """Returns the laid words [(direction, start, word)] or None, and what the solver spent:
    seconds, conflicts and decisions, and whether a "none" is a proof.

    A dash is laid as a blank; words_for_dash(pattern) then names a word of ours for the
    letters its crossings gave it ('.' where none), or None, and the solver is asked again
    with that pattern ruled out. With a dash_pool the dash is one of its words instead;
    when no grid holds any of them, the blank is tried."""
    if dash_pool and None in list(across) + list(down):
        laid, info = solve_with(cols, across, down, numbered, open_range, unclued_runs, None, seed,
                                time_limit, tries, dash_pool)
        if laid or not info.get('exhaustive'):
            return laid, info
        first = info
        laid, info = solve_with(cols, across, down, numbered, open_range, unclued_runs, words_for_dash, seed,
                                time_limit, tries, ())
        info['pool proof'] = first
        return laid, info
    return solve_with(cols, across, down, numbered, open_range, unclued_runs, words_for_dash, seed,
                      time_limit, tries, ())


def solve_with(cols, across, down, numbered, open_range, unclued_runs, words_for_dash, seed,
               time_limit, tries, dash_pool):
    t0 = time.time()
    f, placements, letter = build(cols, list(across), list(down), numbered, open_range, unclued_runs,
                                  dash_pool)
    info = {'variables': f.nvars, 'clauses': len(f.clauses), 'conflicts': 0, 'decisions': 0, 'solves': 0}
    step = {'A': 1, 'D': cols}
    while True:
        info['solves'] += 1
        left = time_limit - (time.time() - t0)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, 'row.cnf')
            with open(path, 'w') as out:
                out.write(f.dimacs())
            run = subprocess.run(['cadical', '--seed=%d' % seed, '-t', str(max(1, int(left))), path],
                                 capture_output=True, text=True)
        text = run.stdout
        for key in ('conflicts', 'decisions'):
            m = re.search(r'^c %s:\s+(\d+)' % key, text, re.M)
            info[key] += int(m.group(1)) if m else 0
        info['seconds'] = round(time.time() - t0, 1)
        if 's SATISFIABLE' not in text:
            proof = 's UNSATISFIABLE' in text
            info['result'] = 'proved impossible' if proof else 'gave up at the time limit'
            info['exhaustive'] = proof
            return None, info
        true = set()
        for line in text.splitlines():
            if line.startswith('v '):
                true.update(int(x) for x in line[2:].split() if int(x) > 0)
        words = []
        refused = False
        for p, d, s, w, k in placements:
            if p not in true:
                continue
            if w[0] == '.':
                cells = [s + q * step[d] for q in range(len(w))]
                got = [next((ch for ch, v in letter[j].items() if v in true), None) for j in cells]
                pattern = ''.join(ch or '.' for ch in got)
                word = words_for_dash(pattern) if words_for_dash else None
                if word is None:
                    info.setdefault('refused', []).append(pattern)
                    f.add(-p, *[-letter[j][ch] for j, ch in zip(cells, got) if ch])
                    refused = True
                    continue
                w = word
            words.append((d, s, w))
        if not refused:
            info['result'] = 'laid'
            return sorted(words, key=lambda x: (x[0], x[1])), info
        if info['solves'] >= tries:
            info['result'] = 'no word of ours fits the dash after %d layouts' % tries
            info['exhaustive'] = False
            return None, info


def grid_of(cols, words):
    """Pattern, numbers and the faults of a laid grid (empty when it meets the rules)."""
    n = ROWS * cols
    letters = [''] * n
    faults = []
    starts = {}
    for direction, i, word in words:
        step = 1 if direction == 'A' else cols
        for k, ch in enumerate(word):
            j = i + k * step
            if letters[j] and letters[j] != ch:
                faults.append('%s at %d: letter %s meets %s' % (word, j, ch, letters[j]))
            letters[j] = ch
        starts.setdefault(i, set()).add(direction)
    runs = set()
    for direction, step in (('A', 1), ('D', cols)):
        for i in range(n):
            r, c = divmod(i, cols)
            before = (c > 0 and letters[i - 1]) if direction == 'A' else (r > 0 and letters[i - cols])
            if not letters[i] or before:
                continue
            k = 0
            while True:
                j = i + k * step
                if j >= n or (direction == 'A' and j // cols != r) or not letters[j]:
                    break
                k += 1
            if k >= 2:
                runs.add((direction, i, k))
    laid = {(d, i, len(w)) for d, i, w in words}
    for d, i, k in runs:
        if (d, i, k) not in laid and d == 'A':
            faults.append('Across run at %d of %d cells is no word' % (i, k))
    for d, i, L in laid:
        if (d, i, L) not in runs:
            faults.append('%s word at %d is not a whole run' % (d, i))
    numbers = {i: k + 1 for k, i in enumerate(sorted(starts))}
    pattern = ''.join('1' if i in numbers else (' ' if letters[i] else '*') for i in range(n))
    unclued = sum(1 for d, i, k in runs if d == 'D' and (d, i, k) not in laid)
    return pattern, numbers, faults, unclued
