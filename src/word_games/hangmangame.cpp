/*
 * Keeps the state and rules of a word guessing game, apart from any window. ClearHangmanState
 * sizes the per-level tables, loadWords fills them, and PickLevelWord then draws a word not yet
 * used in the current cycle. For each guess, matchLetter reports the hits, while countMiss,
 * countsAgain and stageForMiss handle a miss. Words and stages are both drawn without repeats by
 * marking the slots already used.
 */
#include "hangmangame.h"

#include <algorithm>

namespace vz {

namespace {

// A draw that keeps meeting marked levelSlots gives up after this many tries per slot and
// takes the first free one, so that a broken random source cannot hold the window.
constexpr int kDrawTriesPerSlot = 1000;

} // namespace

HangmanGame::HangmanGame()
{
    ClearHangmanState();
}

// Empties the word lists too and sets each LevelSize to 0, so PickLevelWord returns without a word
// until loadWords has run.
void HangmanGame::ClearHangmanState()
{
    for (int l = 0; l < kLevels; ++l) {
        // Slots are numbered from 1 and slot 0 stays empty, hence the extra element.
        const std::size_t levelSlots = std::size_t(kHighestSlot[std::size_t(l)]) + 1;
        LevelWords[std::size_t(l)].assign(levelSlots, QString());
        UsedMarks[std::size_t(l)].assign(levelSlots, 0);
    }
    LevelSize.fill(0);
    UsedCount.fill(0);
    StageUsed.fill(0);
    CurrentWord.clear();
    WordLength = 0;
    DoubledMissCounter = 0;
    LettersFound = 0;
    MissCount = 0;
    LetterFound = 0;
    GuessLock = 0;
    WordsCorrectCount = 0;
    WordsWrongCount = 0;
    DrawnStage = 0;
    LevelChoice = 0;
}

void HangmanGame::loadWords(WordList list)
{
    for (int level = 1; level <= kLevels; ++level) {
        const auto words = hangmanWords(list, level);
        auto& levelSlots = LevelWords[std::size_t(level - 1)];
        // Words beyond the level's highest slot are dropped; the subtraction relies on the table
        // having been sized first.
        const std::size_t n = std::min(words.size(), levelSlots.size() - 1);
        for (std::size_t k = 0; k < n; ++k)
            levelSlots[k + 1] = QString::fromLatin1(words[k].data(), qsizetype(words[k].size()));
        LevelSize[std::size_t(level - 1)] = std::int16_t(n);
        // A cycle counted beyond the new size ends at the next pick.
    }
}

void HangmanGame::PickLevelWord(int level, RandomSource& random, const UsageNotice& notice)
{
    if (level < 1 || level > kLevels)
        return;
    const std::size_t l = std::size_t(level - 1);
    const int size = LevelSize[l];
    if (size < 1)
        return;
    auto& marks = UsedMarks[l];
    // Once as many words are used as the level holds, the notice is given and a new cycle starts
    // with all words free.
    if (UsedCount[l] >= size) {
        if (notice)
            notice(levelName(level));
        std::fill(marks.begin(), marks.end(), std::int16_t(0));
        UsedCount[l] = 0;
    }
    int slot = 0;
    for (int tries = 0; tries < size * kDrawTriesPerSlot; ++tries) {
        const int drawn = drawFrom(random, size);
        // The range test must come first, because the drawn number is used as an index.
        if (drawn >= 1 && drawn <= size && marks[std::size_t(drawn)] == 0) {
            slot = drawn;
            break;
        }
    }
    if (slot == 0) {
        for (int s = 1; s <= size && slot == 0; ++s) {
            if (marks[std::size_t(s)] == 0)
                slot = s;
        }
    }
    if (slot == 0) { // every slot marked although the count said otherwise
        std::fill(marks.begin(), marks.end(), std::int16_t(0));
        UsedCount[l] = 0;
        slot = 1;
    }
    marks[std::size_t(slot)] = 1;
    ++UsedCount[l];
    CurrentWord = LevelWords[l][std::size_t(slot)];
    WordLength = std::int16_t(CurrentWord.size());
    DoubledMissCounter = kDoubledMissStart[l];
}

// LevelChoice counts from 0 and levels from 1, so choice 2 gives level 3.
int HangmanGame::levelForNextWord(RandomSource& random) const
{
    if (LevelChoice == kComputerSelects)
        return drawFrom(random, kLevels);
    return std::clamp(LevelChoice + 1, 1, kLevels);
}

// Leaves CurrentWord and DoubledMissCounter alone, so it does not undo a preceding PickLevelWord.
void HangmanGame::beginWord()
{
    MissCount = 0;
    LettersFound = 0;
    LetterFound = 0;
    GuessLock = 0;
}

// Positions count from 0 and the comparison is case-sensitive. "P" in "APPLE" returns 1 and 2 and
// adds 2 to LettersFound; repeating the call would add them again.
std::vector<int> HangmanGame::matchLetter(QChar letter)
{
    std::vector<int> positions;
    for (int p = 0; p < WordLength && p < CurrentWord.size(); ++p) {
        if (CurrentWord.at(p) == letter) {
            positions.push_back(p);
            LetterFound = 1;
            ++LettersFound;
        }
    }
    return positions;
}

int HangmanGame::countMiss()
{
    if (!wordLost())
        ++MissCount;
    return MissCount;
}

int HangmanGame::stageForMiss(RandomSource& random)
{
    if (MissCount < 1 || MissCount > kStages)
        return 0;
    // A stage is drawn and marked even when the display is in order and MissCount is what gets
    // returned.
    DrawnStage = std::int16_t(drawStage(random));
    return DisplayOrder == 1 ? DrawnStage : MissCount;
}

int HangmanGame::drawStage(RandomSource& random)
{
    for (int tries = 0; tries < kStages * kDrawTriesPerSlot; ++tries) {
        const int stage = drawFrom(random, kStages);
        if (stage >= 1 && stage <= kStages && StageUsed[std::size_t(stage)] == 0) {
            StageUsed[std::size_t(stage)] = 1;
            return stage;
        }
    }
    for (int stage = 1; stage <= kStages; ++stage) {
        if (StageUsed[std::size_t(stage)] == 0) {
            StageUsed[std::size_t(stage)] = 1;
            return stage;
        }
    }
    return 0;
}

// The counter advances on each call, even for a lost word. From 0, the first, third and fifth
// calls return true unless the word is lost.
bool HangmanGame::countsAgain()
{
    ++DoubledMissCounter;
    if (wordLost())
        return false;
    return DoubledMissCounter == 1 || DoubledMissCounter == 3 || DoubledMissCounter == 5;
}

int HangmanGame::thankYouNumber(RandomSource& random)
{
    return drawFrom(random, 5);
}

QString HangmanGame::levelName(int level)
{
    return QStringLiteral("Level %1").arg(level);
}

// Takes the choice counted from 0: 2 gives "Level 3 Word Level = 6 or 7 Letter Words". A choice
// outside the levels gets the computer's text.
QString HangmanGame::levelText(int choice)
{
    static const std::array<const char*, kLevels> lengths = {"4", "5", "6 or 7", "8 or 9", "10 or more"};
    if (choice >= 0 && choice < kLevels)
        return QStringLiteral("Level %1 Word Level = %2 Letter Words")
            .arg(choice + 1)
            .arg(QLatin1String(lengths[std::size_t(choice)]));
    return QStringLiteral("Computer Randomly Selects from All Words");
}

} // namespace vz
