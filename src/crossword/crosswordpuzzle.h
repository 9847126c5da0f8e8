#pragma once
// The crossword in play, free of widgets: the grid pattern and the Down and Across
// entries in their slots, the grid's numbering, the cells of a word, the clue list items
// and the one check of a puzzle's invariants that the file reader and the tests share.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vz {

struct CrosswordEntry {
    QString NumberText;
    QString Answer;
    QString Clue;
    QString StartCellText;

    bool operator==(const CrosswordEntry&) const = default;
};

namespace Crossword {
inline constexpr int kDownSlots = 31;   // 0 the pattern record, then at most 29 entries and the end
inline constexpr int kAcrossSlots = 21; // 0 unused, then at most 20 entries
inline constexpr int kMaxDown = 29;
inline constexpr int kMaxAcross = 20;
inline constexpr int kAllCells = 144;
inline constexpr int kRows = 8;
inline constexpr int kPuzzlesPerSet = 20;

// Level 0 (Level 1) has 13 columns, level 1 (Level 2) 18.
inline int columns(int level) { return level == 1 ? 18 : 13; }
inline int cellCount(int level) { return columns(level) * kRows; }

enum Direction { None = 0, Across = 1, Down = 2 };
} // namespace Crossword

struct CrosswordPuzzle {
    // Slot k holds entry k. Down slot 0 is the pattern record.
    std::array<CrosswordEntry, Crossword::kDownSlots> DownSlots;
    std::array<CrosswordEntry, Crossword::kAcrossSlots> AcrossSlots;
    QString GridPattern;
    int DownEntryCount = 0;
    int AcrossEntryCount = 0;
    int EntryCount = 0;

    void clear() { *this = CrosswordPuzzle{}; }
    // Entry k (1-based) of a direction; an empty entry outside the list.
    const CrosswordEntry& entry(int direction, int k) const;
    int count(int direction) const { return direction == Crossword::Across ? AcrossEntryCount : DownEntryCount; }
    // Counts from the built-in stores' "End" marks.
    void countFromEndMarks();
};

// A text read as a number the way the grid and the lists compare them: leading blanks
// skipped, then decimal digits; 0 when there are none.
int numberValue(const QString& text);

// The cells a word covers, in order, as computed from its start and length; cells may lie
// outside the grid for a damaged puzzle, so every caller checks them.
std::vector<int> entryCells(const CrosswordEntry& entry, int direction, int columns);

// The number each cell shows (0 none), from the pattern alone, for cells 0 to lastCell.
std::array<int, Crossword::kAllCells> cellNumbers(const QString& pattern, int lastCell);

// "  1 - CLUE".
QString clueListItem(const CrosswordEntry& entry);
QStringList clueListItems(const CrosswordPuzzle& puzzle, int direction);

// Empty when the puzzle meets every invariant at that level; otherwise what is wrong
// first, naming the entry.
QString validatePuzzle(const CrosswordPuzzle& puzzle, int level);

} // namespace vz
