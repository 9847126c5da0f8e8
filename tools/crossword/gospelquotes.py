#!/usr/bin/env python3
"""Drafts a fill-in clue for each word from the King James text: the words around it in
one verse with the word blanked and the verse cited, "___ OF THE CHALDEES (GEN 11:31)".
Usage: gospelquotes.py WORDS.txt > drafts.txt (one WORD|CLUE line per word found).
The drafts are read by eye before they go into the clue pool."""
import re
import sys

import scripture

STOP = set('''A AN AND THE OF TO IN UNTO HIM HIS HER HE SHE IT THEY THEM THEIR THOU THEE THY
THINE YE YOU YOUR I ME MY WE US OUR THAT WHICH WHO WHOM FOR WITH BY FROM AS WAS WERE IS BE
BEEN ARE AM SAID SAITH UPON ALL NOT THIS THESE THOSE THERE THEN WHEN ALSO SO AT ON OR BUT
SHALL WILL HATH HAD HAVE DID DO DOTH EVEN CAME CAME CAME WENT'''.split())
CLAUSE = re.compile(r"[^;?!.:()]+")
# Words a family game leaves out of its clues.
UNSUITED = re.compile(r"\b(WHORE|HARLOT|BREAST|CIRCUMCI|ADULTER|FORNICA|NAKED|LUST|WOMB|CONCUBINE|"
                      r"RAVISH|SLEW|SLAIN|KILL|BLOOD|DEAD|DIE|SMOTE|BURN|BEGAT|BARE|CURSE|HANG)", re.I)
# Books a family knows best read a little better as clues.
FAMILIAR = {'Genesis', 'Exodus', 'Ruth', '1 Samuel', '1 Kings', 'Psalms', 'Daniel', 'Jonah',
            'Matthew', 'Mark', 'Luke', 'John', 'Acts', 'Esther', 'Judges', 'Joshua'}


def candidates(word, book, chapter, verse, text):
    short = scripture.BOOKS[book]
    name = short.split()[-1]
    if word.startswith(name[:3]) or book.upper().replace(' ', '').startswith(word[:4]):
        return  # the reference would spell the answer
    ref = ' (%s %d:%d)' % (short, chapter, verse)
    for clause in CLAUSE.findall(text):
        if UNSUITED.search(clause):
            continue
        names = {t.strip(",'") for t in clause.split()[1:] if t[0].isupper()}
        toks = clause.upper().split()
        for k, t in enumerate(toks):
            if re.sub(r"[,']", '', t) != word and t.rstrip(',') != word:
                continue
            for i in range(0, k + 1):
                for j in range(k, len(toks)):
                    window = toks[i:j + 1]
                    window[k - i] = '___' + (',' if toks[k].endswith(',') else '')
                    quote = ' '.join(window).strip(',')
                    if re.search(r"[^A-Z0-9 %&'(),\-./:=_]", quote):
                        continue
                    clue = quote + ref
                    if len(clue) > 36:
                        break
                    others = [re.sub(r"\W", '', w) for n, w in enumerate(window) if n != k - i]
                    if any(word in o for o in others):
                        continue
                    content = [o for o in others if o not in STOP]
                    if len(content) < 2:
                        continue
                    score = sum(len(o) * (0.3 if o.capitalize() in names else 1) for o in content)
                    score += 3 * (i == 0) + 3 * (j == len(toks) - 1) + 4 * (book in FAMILIAR)
                    yield score, clue


def main():
    words = []
    for line in open(sys.argv[1]):
        for w in line.split():
            if w not in words:
                words.append(w)
    verses = scripture.whole_bible()
    for word in words:
        pattern = re.compile(r'\b%s\b' % word, re.I)
        best = None
        for book, chapter, verse, text in verses:
            if not pattern.search(text):
                continue
            for score, clue in candidates(word, book, chapter, verse, text):
                if best is None or score > best[0]:
                    best = (score, clue)
        if best:
            print('%s|%s' % (word, best[1]))
        else:
            print('no clue for', word, file=sys.stderr)


if __name__ == '__main__':
    main()
