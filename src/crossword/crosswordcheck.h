#pragma once
// Judging a filled grid word by word: blank (a cell empty), right (the letters equal the
// answer) or wrong, with the colours the check paints and the percentage of the bars.

#include "crossword/crosswordpuzzle.h"

#include <array>
#include <vector>

namespace vz {

enum class Verdict { Right, Wrong, Blank };

// One value written to a percentage bar while the passes run: 0 Correct, 1 Wrong, 2 Blank.
struct BarStep {
    int bar = 0;
    int percent = 0;
    bool operator==(const BarStep&) const = default;
};

struct CrosswordCheck {
    std::array<Verdict, Crossword::kAcrossSlots> across{};
    std::array<Verdict, Crossword::kDownSlots> down{};
    int correct = 0;
    int wrong = 0;
    int blank = 0;
    // Console colour indexes per cell: the background of open cells (15, or 13 for an
    // empty cell of a blank word) and the colour of each letter.
    std::array<int, Crossword::kAllCells> background{};
    std::array<int, Crossword::kAllCells> letterColor{};
    // The bars' values in the order the passes reach them, each a change of its bar.
    std::vector<BarStep> barSteps;
};

// letters[i] is the letter shown in cell i (empty when none); blocks[i] marks blocks.
CrosswordCheck checkCrossword(const CrosswordPuzzle& puzzle, const std::array<QString, Crossword::kAllCells>& letters,
                              const std::array<bool, Crossword::kAllCells>& blocks, int columns, int lastCell);

// Int((count / entryCount + 0.005) x 100) in double precision; 0 without entries.
int barPercent(int count, int entryCount);

} // namespace vz
