#!/usr/bin/env python3
"""Checks the everyday words of the built-in puzzles: each answer is an English word of
/usr/share/dict/american-english (wamerican) or one the catalogue lists, each clue keeps
the clue form and does not hold its own answer."""
import re
import sys

words = set()
names = set()
for raw in open('/usr/share/dict/american-english', encoding='utf-8', errors='ignore'):
    w = raw.strip()
    if w.isalpha():
        words.add(w.upper())
for raw in open(__file__.rsplit('/', 1)[0] + '/catalogue.txt', encoding='utf-8'):
    cells = raw.strip().strip('|').split('|')
    words.update(cells[5].split() + cells[6].split())
bad = 0
for raw in open(sys.argv[1], encoding='utf-8'):
    if not raw.strip() or raw.startswith('#'):
        continue
    w, clue = raw.strip().split('|')[:2]
    problems = []
    if w not in words and w.capitalize() not in names:
        problems.append('not in the word list')
    if len(clue) > 36 or re.search(r"[^A-Z0-9 %&'(),\-./:=_]", clue):
        problems.append('clue form')
    if re.search(r'\b' + w + r'\b', clue):
        problems.append('clue holds its answer')
    if problems:
        bad += 1
        print(w, ', '.join(problems))
sys.exit(1 if bad else 0)
