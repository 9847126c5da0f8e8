/*
 * Judges a filled-in crossword and gathers the results: a verdict for each entry, cell colours,
 * totals and the successive bar values. checkCrossword goes over the entries twice, across before
 * down each time. The first pass settles which words are incomplete, and the second compares the
 * others with their answers. The second relies on the first, both for its verdicts and for the
 * colours it paints over.
 */
#include "crosswordcheck.h"

namespace vz {

// Rounds to the nearest whole percent: 1 of 21 gives 5.26, cut to 5.
int barPercent(int count, int entryCount)
{
    if (entryCount <= 0)
        return 0;
    return int((double(count) / double(entryCount) + 0.005) * 100.0);
}

CrosswordCheck checkCrossword(const CrosswordPuzzle& puzzle, const std::array<QString, Crossword::kAllCells>& letters,
                              const std::array<bool, Crossword::kAllCells>& blocks, int columns, int lastCell)
{
    CrosswordCheck check;
    for (int i = 0; i <= lastCell && i < Crossword::kAllCells; ++i) {
        if (!blocks[std::size_t(i)])
            check.background[std::size_t(i)] = 15;
        check.letterColor[std::size_t(i)] = 1;
    }
    auto inGrid = [&](int cell) { return cell >= 0 && cell <= lastCell && cell < Crossword::kAllCells; };
    std::array<int, 3> written{};
    auto writeBar = [&](int bar, int count) {
        const int percent = barPercent(count, puzzle.EntryCount);
        // written starts at 0, so a step is stored only when a bar's whole percent changes; 1 of
        // 300 still rounds to 0 and adds none.
        if (puzzle.EntryCount > 0 && percent != written[std::size_t(bar)]) {
            written[std::size_t(bar)] = percent;
            check.barSteps.push_back({bar, percent});
        }
    };
    auto verdictOf = [&](int direction, int k) -> Verdict& {
        return direction == Crossword::Across ? check.across[std::size_t(k)] : check.down[std::size_t(k)];
    };

    // Blank pass first: a wrong or right word's letters are painted over it.
    for (int direction : {Crossword::Across, Crossword::Down}) {
        for (int k = 1; k <= puzzle.count(direction); ++k) {
            const auto cells = entryCells(puzzle.entry(direction, k), direction, columns);
            bool isBlank = false;
            for (int cell : cells) {
                // A cell outside the grid makes the word blank but is not painted.
                if (!inGrid(cell) || letters[std::size_t(cell)].isEmpty()) {
                    isBlank = true;
                    if (inGrid(cell))
                        check.background[std::size_t(cell)] = 13;
                }
            }
            verdictOf(direction, k) = isBlank ? Verdict::Blank : Verdict::Right;
            if (isBlank) {
                ++check.blank;
                writeBar(2, check.blank);
                for (int cell : cells) {
                    if (inGrid(cell) && !letters[std::size_t(cell)].isEmpty())
                        check.letterColor[std::size_t(cell)] = 13;
                }
            }
        }
    }
    for (int direction : {Crossword::Across, Crossword::Down}) {
        for (int k = 1; k <= puzzle.count(direction); ++k) {
            Verdict& verdict = verdictOf(direction, k);
            // Words skipped here include those leaving the grid, which is why the loops below
            // index without a check.
            if (verdict == Verdict::Blank)
                continue;
            const CrosswordEntry& entry = puzzle.entry(direction, k);
            const auto cells = entryCells(entry, direction, columns);
            QString word;
            for (int cell : cells)
                word += letters[std::size_t(cell)];
            if (word != entry.Answer) {
                verdict = Verdict::Wrong;
                ++check.wrong;
                writeBar(1, check.wrong);
                for (int cell : cells)
                    check.letterColor[std::size_t(cell)] = 12;
            } else {
                ++check.correct;
                writeBar(0, check.correct);
                for (int cell : cells) {
                    // A crossing cell stays at 12 once a wrong word has claimed it, whichever word
                    // comes first; a 13 left by a blank word becomes 1.
                    if (check.letterColor[std::size_t(cell)] != 12)
                        check.letterColor[std::size_t(cell)] = 1;
                }
            }
        }
    }
    return check;
}

} // namespace vz
