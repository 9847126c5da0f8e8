#pragma once
// The word scrambler's word files and the choice of a word: six levels of words with
// their hints, each level drawn in cycles so that every word comes once before any
// comes again, and the scrambling of the word in play.

#include <QString>
#include <array>
#include <vector>

namespace vz {

class DelimitedTextFile;
class RandomSource;

inline constexpr int kScramblerLevelCount = 6;
// Slots per level as the files are read; the "END" record of levels 1 to 5 takes one.
inline constexpr std::array<int, kScramblerLevelCount> kScramblerLevelSlots = {40, 40, 42, 40, 40, 40};

struct ScramblerWord {
    QString word;
    QString hint;
};

class ScramblerWordList {
public:
    // Reads a word file by its bare name; false when it cannot be opened or gives no
    // word in any level (the list is then empty).
    bool load(const QString& bareName);
    bool load(DelimitedTextFile& file);
    void clear();

    // Levels are numbered 1 to 6; anything else reads as an empty level.
    int LevelSize(int level) const;
    int LevelUsedCount(int level) const;
    bool isUsed(int level, int slot) const;
    // Slots are numbered from 1; an empty word outside the level.
    const ScramblerWord& word(int level, int slot) const;
    bool hasWords() const;

    // The next slot of the level not drawn in its current cycle, marked as drawn; a new
    // cycle begins when every word was drawn. 0 for a level without words.
    int draw(int level, RandomSource& random);
    // Clears the level's marks and count.
    void endCycle(int level);
    // The first level after `level` (6 wraps to 1) that has words; `level` itself when
    // no other has any, 0 when none has.
    int nextLevelWithWords(int level) const;

private:
    static bool valid(int level) { return level >= 1 && level <= kScramblerLevelCount; }
    std::array<std::vector<ScramblerWord>, kScramblerLevelCount> m_words;
    std::array<std::vector<bool>, kScramblerLevelCount> m_used;
    std::array<int, kScramblerLevelCount> m_usedCount{};
};

// The word's characters in a random order that differs from the word. A word no order
// can change (fewer than two different characters) comes back as it is.
QString ScrambleWord(const QString& word, RandomSource& random);

// Int((part / whole + 0.005) x 100): the share as a whole percentage, halves upward;
// 0 when whole is 0 or less.
int roundedPercent(int part, int whole);

// The count-down seconds from the answer to the timer question: the number at its
// start rounded half to even, 0 when it has none; above 30 gives 30.
int timerSecondsFromAnswer(const QString& answer);

} // namespace vz
