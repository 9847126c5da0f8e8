/*
 * Fills a CrosswordPuzzle from the built-in table. storeBuiltInPuzzle turns level and number into
 * one of eight entry points, each of which passes its own level and first number to writeStore.
 * That finds the record and converts its Latin-1 text into the slots, after which the entries are
 * counted.
 */
#include "builtinpuzzles.h"

namespace vz {

namespace {

void writeStore(int level, int first, int number, CrosswordPuzzle& puzzle)
{
    if (number < first || number > first + 4)
        return;
    for (const BuiltInPuzzle& p : builtInPuzzles()) {
        if (p.level != level || p.number != number)
            continue;
        const QString end = QStringLiteral("End");
        auto entry = [](const BuiltInEntry& e) {
            return CrosswordEntry{QString::fromLatin1(e.number), QString::fromLatin1(e.answer),
                                  QString::fromLatin1(e.clue), QString::fromLatin1(e.start)};
        };
        // The pattern travels in the first field of slot 0, so entries start at slot 1.
        puzzle.DownSlots[0] = CrosswordEntry{QString::fromLatin1(p.pattern), {}, {}, {}};
        std::size_t k = 1;
        // One slot is kept back for the end mark, and a longer list is cut: with 10 slots, entries
        // stop at 8 and the mark takes 9.
        for (; k <= p.down.size() && k + 1 < puzzle.DownSlots.size(); ++k)
            puzzle.DownSlots[k] = entry(p.down[k - 1]);
        puzzle.DownSlots[k].NumberText = end;
        k = 1;
        for (; k <= p.across.size() && k + 1 < puzzle.AcrossSlots.size(); ++k)
            puzzle.AcrossSlots[k] = entry(p.across[k - 1]);
        // Slots past the mark keep what they held before, so the mark alone tells where this list
        // ends.
        puzzle.AcrossSlots[k].NumberText = end;
        return;
    }
}

} // namespace

void LoadBuiltInLevel1Set1(int number, CrosswordPuzzle& puzzle) { writeStore(0, 1, number, puzzle); }
void LoadBuiltInLevel1Set2(int number, CrosswordPuzzle& puzzle) { writeStore(0, 6, number, puzzle); }
void LoadBuiltInLevel1Set3(int number, CrosswordPuzzle& puzzle) { writeStore(0, 11, number, puzzle); }
void LoadBuiltInLevel1Set4(int number, CrosswordPuzzle& puzzle) { writeStore(0, 16, number, puzzle); }
void LoadBuiltInLevel2Set1(int number, CrosswordPuzzle& puzzle) { writeStore(1, 1, number, puzzle); }
void LoadBuiltInLevel2Set2(int number, CrosswordPuzzle& puzzle) { writeStore(1, 6, number, puzzle); }
void LoadBuiltInLevel2Set3(int number, CrosswordPuzzle& puzzle) { writeStore(1, 11, number, puzzle); }
void Puz2222(int number, CrosswordPuzzle& puzzle) { writeStore(1, 16, number, puzzle); }

void storeBuiltInPuzzle(int level, int number, CrosswordPuzzle& puzzle)
{
    // 7 gives (7 - 1) / 5 = 1, the store for 6 to 10. The range test matters because 0 would also
    // divide to set 0.
    const int set = number >= 1 && number <= 20 ? (number - 1) / 5 : -1;
    if (level == 1) {
        switch (set) {
        case 0: LoadBuiltInLevel2Set1(number, puzzle); break;
        case 1: LoadBuiltInLevel2Set2(number, puzzle); break;
        case 2: LoadBuiltInLevel2Set3(number, puzzle); break;
        case 3: Puz2222(number, puzzle); break;
        default: break;
        }
    } else {
        // A level other than 1 is taken as 0.
        switch (set) {
        case 0: LoadBuiltInLevel1Set1(number, puzzle); break;
        case 1: LoadBuiltInLevel1Set2(number, puzzle); break;
        case 2: LoadBuiltInLevel1Set3(number, puzzle); break;
        case 3: LoadBuiltInLevel1Set4(number, puzzle); break;
        default: break;
        }
    }
    puzzle.countFromEndMarks();
}

} // namespace vz
