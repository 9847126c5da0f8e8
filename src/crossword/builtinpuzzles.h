#pragma once
// The built-in "Puzzles on Any Subject": 20 puzzles at each level, held in eight stores of
// five. A store asked for a number of its own writes that puzzle, each list closed by an
// "End" mark in the slot after its last entry; asked for another number it writes nothing.

#include "crossword/crosswordpuzzle.h"

#include <vector>

namespace vz {

struct BuiltInEntry {
    const char* number;
    const char* answer;
    const char* clue;
    const char* start;
};

struct BuiltInPuzzle {
    int level = 0; // 0 Level 1, 1 Level 2
    int number = 0;
    const char* pattern = "";
    std::vector<BuiltInEntry> down;
    std::vector<BuiltInEntry> across;
};

// Every built-in puzzle, as shipped.
const std::vector<BuiltInPuzzle>& builtInPuzzles();

void LoadBuiltInLevel1Set1(int number, CrosswordPuzzle& puzzle);
void LoadBuiltInLevel1Set2(int number, CrosswordPuzzle& puzzle);
void LoadBuiltInLevel1Set3(int number, CrosswordPuzzle& puzzle);
void LoadBuiltInLevel1Set4(int number, CrosswordPuzzle& puzzle);
void LoadBuiltInLevel2Set1(int number, CrosswordPuzzle& puzzle);
void LoadBuiltInLevel2Set2(int number, CrosswordPuzzle& puzzle);
void LoadBuiltInLevel2Set3(int number, CrosswordPuzzle& puzzle);
void Puz2222(int number, CrosswordPuzzle& puzzle);

// Picks the store by level and number range, then counts the entries from the end marks.
void storeBuiltInPuzzle(int level, int number, CrosswordPuzzle& puzzle);

} // namespace vz
