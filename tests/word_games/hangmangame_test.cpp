/*
 * Checks the word and miss rules of a hangman game without its window. Words are picked by level
 * from numbered slots, and a slot drawn once stays marked until the level's cycle is used up.
 * Misses then run through countMiss, stageForMiss and countsAgain until the word is lost, while
 * matchLetter fills cells until it is complete. The tests set the game's public fields directly to
 * reach a state quickly, and they queue values in a scripted random source where a particular draw
 * matters.
 */
#include "word_games/hangmangame.h"

#include "support/doubles.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vz {
namespace {

// GoogleTest builds a new fixture for each test, so changed sizes, marks and words do not leak
// into the next one. Within a single test they do persist, including the collected notices. Levels
// are passed as 1 to 5, while the per-level arrays are indexed from 0.
class HangmanGameTest : public ::testing::Test {
protected:
    HangmanGameTest()
    {
        game.loadWords(WordList::Gospel);
    }

    // Picks a word of the level; the notices shown meanwhile go to `notices`.
    QString pick(int level)
    {
        game.PickLevelWord(level, random, [this](const QString& name) { notices.push_back(name); });
        return game.CurrentWord;
    }

    int markedSlots(int level) const
    {
        // The sum equals the number of drawn slots because a mark is 1 for drawn and 0 for free.
        int n = 0;
        for (std::int16_t mark : game.UsedMarks[std::size_t(level - 1)])
            n += mark;
        return n;
    }

    // One wrong letter, counted as the window counts it: the counted misses it made and
    // the stages they drew.
    std::vector<int> wrongLetter()
    {
        std::vector<int> stages;
        // The first miss is counted before countsAgain is asked, so a letter yields one stage, or
        // two while the level still doubles its misses.
        do {
            game.countMiss();
            stages.push_back(game.stageForMiss(random));
        } while (game.countsAgain());
        return stages;
    }

    // Members are built in declaration order, and random takes log, so log has to stay above it.
    EventLog log;
    ScriptedRandom random{log};
    HangmanGame game;
    std::vector<QString> notices;
};

TEST_F(HangmanGameTest, ACycleDrawsEverySlotOnceThenAnnouncesItselfAndStartsAfresh)
{
    const std::array<int, 5> gospel = {153, 127, 131, 108, 120};
    for (std::size_t l = 0; l < 5; ++l) {
        EXPECT_EQ(game.LevelSize[l], gospel[l]);
        // Slots run from 1 to the count, so index count + 1 is the first one past the words.
        EXPECT_TRUE(game.LevelWords[l][std::size_t(gospel[l]) + 1].isEmpty()) << "above the count";
    }

    std::set<QString> words;
    for (int n = 0; n < 131; ++n) {
        const QString word = pick(3);
        EXPECT_TRUE(word.size() == 6 || word.size() == 7);
        EXPECT_EQ(game.WordLength, word.size());
        words.insert(word);
    }
    // 131 picks giving 131 different words also shows that this level's list holds no duplicates.
    EXPECT_EQ(words.size(), 131u) << "each slot once";
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(game.UsedCount[2], 131);
    EXPECT_EQ(game.UsedCount[0], 0) << "other levels untouched";

    // Pick 132 finds the cycle used up: the notice goes out, the old marks are dropped, and this
    // word becomes the first of the new cycle, leaving both count and marks at 1.
    const QString next = pick(3);
    EXPECT_EQ(notices, std::vector<QString>{QStringLiteral("Level 3")});
    EXPECT_TRUE(words.count(next) == 1);
    EXPECT_EQ(game.UsedCount[2], 1);
    EXPECT_EQ(markedSlots(3), 1);
}

TEST_F(HangmanGameTest, TheLastPickOfACycleFindsTheOneFreeSlotWhateverTheRandomSourceSays)
{
    // Slots 1 to 3 drawn; the source keeps offering slot 1, then runs on.
    game.LevelSize[0] = 4;
    for (int s = 1; s <= 3; ++s)
        game.UsedMarks[0][std::size_t(s)] = 1;
    game.UsedCount[0] = 3;
    for (int n = 0; n < 50; ++n)
        random.queue(0.1f);
    EXPECT_EQ(pick(1), game.LevelWords[0][4]);
    EXPECT_EQ(game.UsedCount[0], 4);
    EXPECT_TRUE(notices.empty());

    // A source stuck on a drawn slot still ends with the free one.
    game.UsedMarks[0][4] = 0;
    game.UsedCount[0] = 3;
    for (int n = 0; n < 5000; ++n)
        random.queue(0.0f);
    EXPECT_EQ(pick(1), game.LevelWords[0][4]);
}

TEST_F(HangmanGameTest, AWordInTwoSlotsCanComeTwiceInOneCycle)
{
    // The cycle tracks slots, not text, so two slots with the same word give two picks before a
    // new cycle starts.
    game.LevelSize[1] = 2;
    game.LevelWords[1][1] = QStringLiteral("BREAD");
    game.LevelWords[1][2] = QStringLiteral("BREAD");
    EXPECT_EQ(pick(2), QStringLiteral("BREAD"));
    EXPECT_EQ(pick(2), QStringLiteral("BREAD"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(HangmanGameTest, ThePickSetsTheDoubledMissCounterOfItsLevel)
{
    const int starts[] = {6, 6, 4, 2, 0};
    // The mixed level order and the 99 make a value left over from an earlier pick show up as a
    // failure.
    for (int level : {4, 1, 5, 2, 3}) {
        game.DoubledMissCounter = 99;
        pick(level);
        EXPECT_EQ(game.DoubledMissCounter, starts[level - 1]) << level;
    }
}

TEST_F(HangmanGameTest, OtherWordsKeepTheCycleAndGospelWordsClearIt)
{
    for (int n = 0; n < 100; ++n)
        pick(3);
    game.WordsCorrectCount = 2;
    game.loadWords(WordList::Other);
    EXPECT_EQ(game.LevelSize[2], 146);
    EXPECT_EQ(game.UsedCount[2], 100);
    EXPECT_EQ(markedSlots(3), 100);
    EXPECT_EQ(game.WordsCorrectCount, 2);
    // The 100 Gospel draws carry over, so 46 more reach the new size of 146 without a notice, and
    // the next pick starts the new cycle.
    for (int n = 0; n < 46; ++n)
        pick(3);
    EXPECT_TRUE(notices.empty());
    pick(3);
    EXPECT_EQ(notices.size(), 1u) << "after 146 draws counting those before the change";

    game.ClearHangmanState();
    game.loadWords(WordList::Gospel);
    EXPECT_EQ(game.UsedCount[2], 0);
    EXPECT_EQ(markedSlots(3), 0);
    EXPECT_EQ(game.WordsCorrectCount, 0);
    // Slot 140 lies inside the 146 Other words but beyond the 131 Gospel ones.
    EXPECT_TRUE(game.LevelWords[2][140].isEmpty()) << "no Other word left above the Gospel count";
}

TEST_F(HangmanGameTest, TheFirstMissesOfHigherLevelsCountTwiceAndTheTenthHangsTheMan)
{
    struct Case {
        int level;
        int doubled;      // wrong letters that count twice
        int hangingLetter;
    };
    // A doubled letter uses two of the ten misses, so the hanging letter is 10 minus the doubled
    // ones. At level 4, two doubled letters make 4 misses and six single ones bring the total to
    // 10 at letter 8.
    for (const Case c : {Case{1, 0, 10}, Case{2, 0, 10}, Case{3, 1, 9}, Case{4, 2, 8}, Case{5, 3, 7}}) {
        SCOPED_TRACE(c.level);
        game.ClearHangmanState();
        game.loadWords(WordList::Gospel);
        pick(c.level);
        game.beginWord();
        game.clearStages();
        std::vector<int> drawn;
        int letters = 0;
        while (!game.wordLost()) {
            // Stops the test if the word is still not lost after ten letters, which would
            // otherwise loop forever.
            ASSERT_LT(letters, 10);
            const std::vector<int> stages = wrongLetter();
            ++letters;
            EXPECT_EQ(stages.size(), letters <= c.doubled ? 2u : 1u) << "letter " << letters;
            drawn.insert(drawn.end(), stages.begin(), stages.end());
        }
        EXPECT_EQ(letters, c.hangingLetter);
        EXPECT_EQ(game.MissCount, 10);
        // "In Order": head to right leg, then nothing for the tenth.
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
        EXPECT_FALSE(game.countsAgain()) << "no miss after the man is hanged";
        EXPECT_EQ(game.countMiss(), 10);
    }
}

TEST_F(HangmanGameTest, InRandomOrderNineMissesDrawEachStageOnceInADrawnOrder)
{
    std::set<std::vector<int>> orders;
    for (int word = 0; word < 5; ++word) {
        pick(1);
        game.beginWord();
        game.clearStages();
        game.DisplayOrder = 1;
        std::vector<int> drawn;
        // Nine misses use up the nine stages; a tenth would have none left to draw.
        for (int n = 0; n < 9; ++n) {
            game.countMiss();
            drawn.push_back(game.stageForMiss(random));
            EXPECT_EQ(game.DrawnStage, drawn.back());
        }
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        orders.insert(drawn);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(HangmanGameTest, ALetterFillsEveryCellItStandsIn)
{
    // The word is set by hand instead of picked, so WordLength has to be set to match it.
    game.CurrentWord = QStringLiteral("BANANA");
    game.WordLength = 6;
    game.beginWord();
    EXPECT_EQ(game.matchLetter(QLatin1Char('A')), (std::vector<int>{1, 3, 5}));
    // LettersFound counts filled cells, not different letters: A gives 3, B 1 and N 2, which makes
    // the 6 that complete the word.
    EXPECT_EQ(game.LettersFound, 3);
    EXPECT_EQ(game.LetterFound, 1);
    // Cleared by hand so that the next check can tell that a letter not in the word leaves it at
    // 0.
    game.LetterFound = 0;
    EXPECT_TRUE(game.matchLetter(QLatin1Char('Z')).empty());
    EXPECT_EQ(game.LetterFound, 0);
    game.matchLetter(QLatin1Char('B'));
    EXPECT_FALSE(game.wordComplete());
    game.matchLetter(QLatin1Char('N'));
    EXPECT_TRUE(game.wordComplete());
}

TEST_F(HangmanGameTest, LevelTextsAndTheComputersLevel)
{
    EXPECT_EQ(HangmanGame::levelText(0), QStringLiteral("Level 1 Word Level = 4 Letter Words"));
    EXPECT_EQ(HangmanGame::levelText(2), QStringLiteral("Level 3 Word Level = 6 or 7 Letter Words"));
    EXPECT_EQ(HangmanGame::levelText(4), QStringLiteral("Level 5 Word Level = 10 or more Letter Words"));
    EXPECT_EQ(HangmanGame::levelText(5), QStringLiteral("Computer Randomly Selects from All Words"));

    // LevelChoice counts from 0, so choice 3 means level 4.
    game.LevelChoice = 3;
    EXPECT_EQ(game.levelForNextWord(random), 4);
    game.LevelChoice = HangmanGame::kComputerSelects;
    // The expected levels follow the whole part of value * 5, plus 1: 0.39 gives 1.95 and level 2,
    // while 0.4 gives 2.0 and level 3.
    random.queue({0.0f, 0.39f, 0.4f, 0.99f});
    EXPECT_EQ(game.levelForNextWord(random), 1);
    EXPECT_EQ(game.levelForNextWord(random), 2);
    EXPECT_EQ(game.levelForNextWord(random), 3);
    EXPECT_EQ(game.levelForNextWord(random), 5);
    random.queue(0.2f); // the level drawn decides the doubled misses
    pick(game.levelForNextWord(random));
    EXPECT_EQ(game.DoubledMissCounter, 6);
}

} // namespace
} // namespace vz
