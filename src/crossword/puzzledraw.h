#pragma once
// Drawing a puzzle number 1 to 20 without repeat, one set per subject and level.

#include <array>
#include <functional>

namespace vz {

class RandomSource;

struct PuzzleDrawSet {
    std::array<int, 22> Used{}; // indexed by puzzle number 1 to 20; 1 = shown
    int Drawn = 0;              // draws since the set last started over

    void reset() { *this = PuzzleDrawSet{}; }
};

// After 20 draws the set starts over (announceRestart is called first).
int drawPuzzleNumber(PuzzleDrawSet& set, RandomSource& random, const std::function<void()>& announceRestart);

} // namespace vz
