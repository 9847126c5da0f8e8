#pragma once
// The hangman rules, free of widgets: the level slots of the loaded word list and their
// cycles, the word in play, the guess with its counted (and doubled) misses, and the
// choice of the drawing stage. The window drives the sequence and shows the results.

#include "platform/services.h"
#include "word_games/hangmanwords.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vz {

class HangmanGame {
public:
    static constexpr int kLevels = 5;
    // The highest slot of each level's arrays; slot 0 is never used.
    static constexpr std::array<int, kLevels> kHighestSlot = {174, 165, 150, 150, 150};
    // Where the doubled-miss counter starts after a pick: the first 0, 0, 1, 2 or 3
    // misses of a word count twice.
    static constexpr std::array<std::int16_t, kLevels> kDoubledMissStart = {6, 6, 4, 2, 0};
    static constexpr int kStages = 9;
    static constexpr int kHangingMiss = 10;
    static constexpr int kComputerSelects = 5; // LevelChoice of the "C.S." option

    HangmanGame();

    // Word lists and the word in play.
    std::array<std::vector<QString>, kLevels> LevelWords;
    std::array<std::vector<std::int16_t>, kLevels> UsedMarks;
    std::array<std::int16_t, kLevels> LevelSize{};
    std::array<std::int16_t, kLevels> UsedCount{};
    QString CurrentWord;
    std::int16_t WordLength = 0;
    std::int16_t DoubledMissCounter = 0;

    // The game.
    std::int16_t LevelChoice = 0;
    std::int16_t DisplayOrder = 0;
    std::int16_t LettersFound = 0;
    std::int16_t MissCount = 0;
    std::int16_t LetterFound = 0;
    std::int16_t GuessLock = 0;
    std::array<std::int16_t, 11> StageUsed{};
    std::int16_t DrawnStage = 0;
    std::int16_t WordsCorrectCount = 0;
    std::int16_t WordsWrongCount = 0;

    // Empties every slot and zeroes every count, the tallies included.
    void ClearHangmanState();
    // Puts a list's words into slots 1 to n of each level and sets the level sizes;
    // marks and counts of the cycles stay as they are.
    void loadWords(WordList list);

    // Draws the next word of a level (1 to 5) not drawn in the level's current cycle.
    // When the cycle is complete, notice(levelName) runs first and a new cycle begins.
    using UsageNotice = std::function<void(const QString& levelName)>;
    void PickLevelWord(int level, RandomSource& random, const UsageNotice& notice);
    // The level of the next word: the chosen one, or one drawn for "C.S.".
    int levelForNextWord(RandomSource& random) const;
    // A word has been drawn: no letter found or missed yet, guesses taken.
    void beginWord();
    void clearStages() { StageUsed.fill(0); }

    // Fills every cell of the letter; its positions (0-based), none for a miss.
    std::vector<int> matchLetter(QChar letter);
    bool wordComplete() const { return WordLength > 0 && LettersFound >= WordLength; }
    bool wordLost() const { return MissCount >= kHangingMiss; }

    // One counted miss: MissCount grows (never beyond the tenth, which hangs the man);
    // the new count.
    int countMiss();
    // The stage the counted miss draws: up to the ninth miss one is drawn at random,
    // each once per word, and the one shown follows the display order ("In Order": the
    // miss count). 0 for the tenth.
    int stageForMiss(RandomSource& random);
    // After a counted miss: whether the same wrong letter counts once more. Never
    // after the man is hanged.
    bool countsAgain();

    // The thank-you text chosen after a win, 1 to 5 (4 and 5 keep the text shown).
    static int thankYouNumber(RandomSource& random);
    // "Level 3"
    static QString levelName(int level);
    // The level panel's text for an option index 0 to 5.
    static QString levelText(int choice);

private:
    int drawStage(RandomSource& random);
};

} // namespace vz
