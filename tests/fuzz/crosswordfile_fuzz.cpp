// The fuzzer's bytes as a Gospel Related puzzle file at both levels: a usable puzzle
// meets every invariant and stays within the slots, anything else gives a reason.
#include "crossword/crosswordpuzzle.h"
#include "crossword/puzzlefile.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int level : {0, 1}) {
        const PuzzleFileRead read = readPuzzleFile(bytes, level);
        if (!read.usable())
            continue;
        const CrosswordPuzzle& p = read.puzzle;
        fuzz::trapUnless(p.DownEntryCount >= 0 && p.DownEntryCount <= Crossword::kMaxDown);
        fuzz::trapUnless(p.AcrossEntryCount >= 0 && p.AcrossEntryCount <= Crossword::kMaxAcross);
        fuzz::trapUnless(p.EntryCount == p.DownEntryCount + p.AcrossEntryCount && p.EntryCount > 0);
        fuzz::trapUnless(p.GridPattern.size() == Crossword::cellCount(level));
        fuzz::trapUnless(validatePuzzle(p, level).isEmpty());
        const int columns = Crossword::columns(level);
        for (int direction : {Crossword::Across, Crossword::Down}) {
            for (int k = 1; k <= p.count(direction); ++k) {
                for (int cell : entryCells(p.entry(direction, k), direction, columns))
                    fuzz::trapUnless(cell >= 0 && cell < Crossword::cellCount(level));
            }
        }
        // What was read writes back to the same puzzle.
        const PuzzleFileRead again = readPuzzleFile(writePuzzleFile(p), level);
        fuzz::trapUnless(again.usable() && again.puzzle.EntryCount == p.EntryCount);
    }
    return 0;
}
