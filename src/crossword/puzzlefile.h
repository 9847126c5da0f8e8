#pragma once
// The Gospel Related puzzle files: "Cwpge" (Level 1) or "Cwpgh" (Level 2), the number,
// ".Fil". Four-field records: the pattern record, the Down entries closed by "END", then
// the Across entries to the end of the file. A file is used only when it reads whole and
// its puzzle meets every invariant; otherwise the reason says why.

#include "crossword/crosswordpuzzle.h"

#include <QByteArray>

namespace vz {

struct PuzzleFileRead {
    CrosswordPuzzle puzzle;
    QString reason; // empty when the puzzle is usable
    bool usable() const { return reason.isEmpty(); }
};

QString puzzleFileName(int level, int number);
PuzzleFileRead readPuzzleFile(const QByteArray& bytes, int level);
// By bare name in the program folder; a file that can't be opened gives a reason too.
PuzzleFileRead loadPuzzleFile(const QString& bareName, int level);

// The file form of a puzzle: every field quoted, CR LF, Windows-1252.
QByteArray writePuzzleFile(const CrosswordPuzzle& puzzle);

} // namespace vz
