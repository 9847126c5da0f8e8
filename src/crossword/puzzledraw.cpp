#include "puzzledraw.h"

#include "crossword/crosswordpuzzle.h"
#include "platform/services.h"

namespace vz {

int drawPuzzleNumber(PuzzleDrawSet& set, RandomSource& random, const std::function<void()>& announceRestart)
{
    if (set.Drawn >= Crossword::kPuzzlesPerSet) {
        set.reset();
        if (announceRestart)
            announceRestart();
    }
    // Flags and counter go together; should they ever disagree the set starts over
    // rather than wait for a number that can't come.
    bool anyFree = false;
    for (int n = 1; n <= Crossword::kPuzzlesPerSet; ++n)
        anyFree = anyFree || set.Used[std::size_t(n)] != 1;
    if (!anyFree)
        set.reset();
    ++set.Drawn;
    int number = 0;
    do {
        number = drawFrom(random, Crossword::kPuzzlesPerSet);
    } while (number < 1 || number > Crossword::kPuzzlesPerSet || set.Used[std::size_t(number)] == 1);
    set.Used[std::size_t(number)] = 1;
    return number;
}

} // namespace vz
