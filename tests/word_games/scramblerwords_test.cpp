/*
 * Checks how word files are read into six levels, how words are drawn and scrambled, how
 * percentages and timer answers are rounded, and how typing, scoring and turns work. The word
 * lists are built in memory by wordFile and parsed by listFrom, while ScriptedRandom takes queued
 * values so that unlucky draws can be forced. The game tests set the public fields of
 * ScramblerGame to put a word in play and then call TypeKey or CheckAttempt. play does this for
 * one whole word, so scores and turns build up over successive calls on the same game.
 */
#include "word_games/scramblergame.h"
#include "word_games/scramblerwords.h"

#include "shell/textfiles.h"
#include "support/doubles.h"

#include <QSet>
#include <gtest/gtest.h>

namespace vz {
namespace {

// A word file: levels of n1..n6 records "W<level>_<k>", with the five END records.
QByteArray wordFile(const std::array<int, 6>& counts, const QByteArray& end = "END")
{
    QByteArray text;
    for (int level = 1; level <= 6; ++level) {
        for (int k = 1; k <= counts[std::size_t(level - 1)]; ++k)
            text += QStringLiteral("\"W%1_%2\",\"hint %1 %2\"\r\n").arg(level).arg(k).toLatin1();
        // Level 6 ends with the file itself, so six levels need five separators.
        if (level < 6)
            text += "\"" + end + "\",\"\"\r\n";
    }
    return text;
}

// Parses bytes held in memory, so the tests need nothing on disk. The result of load is dropped
// here; a test about a failed load calls load itself.
ScramblerWordList listFrom(const QByteArray& bytes)
{
    DelimitedTextFile file(bytes);
    ScramblerWordList list;
    list.load(file);
    return list;
}

TEST(ScramblerWords, LevelsAreReadUpToTheirSlots)
{
    // Full levels: 39 words and END in the closed levels (41 in level 3), 40 in the last.
    const ScramblerWordList full = listFrom(wordFile({39, 39, 41, 39, 39, 40}));
    const std::array<int, 6> fullSizes = {39, 39, 41, 39, 39, 40};
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(full.LevelSize(level), fullSizes[std::size_t(level - 1)]) << level;
    EXPECT_EQ(full.word(3, 41).word, QStringLiteral("W3_41"));
    EXPECT_EQ(full.word(3, 41).hint, QStringLiteral("hint 3 41"));

    // An overfull level keeps what fits and the next level still starts at its own words.
    const ScramblerWordList over = listFrom(wordFile({45, 2, 2, 2, 2, 60}));
    // Of 45 words 39 are kept. If the other six spilled over, word(2, 1) would be W1_40 instead of
    // W2_1.
    EXPECT_EQ(over.LevelSize(1), 39);
    EXPECT_EQ(over.word(2, 1).word, QStringLiteral("W2_1"));
    EXPECT_EQ(over.LevelSize(6), 40);

    // "End" in another case is a word; a file without its END records fills level 1 only.
    const ScramblerWordList otherCase = listFrom(wordFile({3, 3, 3, 3, 3, 3}, "End"));
    // Six levels of 3 words and five "End" records make 18 + 5 = 23 entries, all of them in level
    // 1.
    EXPECT_EQ(otherCase.LevelSize(1), 23);
    EXPECT_EQ(otherCase.LevelSize(2), 0);
}

// Loading fails both for a file of nothing but END records and for a name that does not exist.
TEST(ScramblerWords, AFileWithoutWordsIsAFailedLoad)
{
    DelimitedTextFile empty(QByteArray("\"END\",\"\"\r\n\"END\",\"\"\r\n"));
    ScramblerWordList list;
    EXPECT_FALSE(list.load(empty));
    EXPECT_FALSE(list.hasWords());
    EXPECT_FALSE(list.load(QStringLiteral("NoSuchFile.Fil")));
}

// draw returns a slot counted from 1, or 0 for a level without words. The level sizes 5, 1, 0 and
// 3 cover a normal cycle, a single word and an empty level.
TEST(ScramblerWords, EveryWordOnceACycleAndLevelsKeepTheirCycles)
{
    EventLog log;
    ScriptedRandom random(log);
    ScramblerWordList list = listFrom(wordFile({5, 1, 0, 3, 3, 3}));
    QSet<int> seen;
    for (int n = 0; n < 5; ++n)
        seen.insert(list.draw(1, random));
    // Five draws from five slots give five different numbers only if no slot repeats within the
    // cycle.
    EXPECT_EQ(seen.size(), 5);
    EXPECT_EQ(list.LevelUsedCount(1), 5);
    EXPECT_EQ(list.draw(2, random), 1);
    EXPECT_EQ(list.draw(2, random), 1); // one word: every draw
    EXPECT_EQ(list.LevelUsedCount(1), 5);
    // A complete cycle starts again at the next draw.
    EXPECT_GE(list.draw(1, random), 1);
    // The count falls from 5 to 1: the finished cycle is cleared before the sixth draw is counted.
    EXPECT_EQ(list.LevelUsedCount(1), 1);
    EXPECT_EQ(list.draw(3, random), 0);
    // The search passes over the empty level 3, and after level 6 it goes round to level 1.
    EXPECT_EQ(list.nextLevelWithWords(2), 4);
    EXPECT_EQ(list.nextLevelWithWords(6), 1);
}

TEST(ScramblerWords, ADrawEndsWhateverTheRandomSourceGives)
{
    EventLog log;
    ScriptedRandom random(log);
    ScramblerWordList list = listFrom(wordFile({4, 0, 0, 0, 0, 0}));
    for (int n = 0; n < 4000; ++n)
        random.queue(0.0f); // always slot 1
    QSet<int> seen;
    for (int n = 0; n < 4; ++n)
        seen.insert(list.draw(1, random));
    // Each word still comes once although the source points at slot 1 every time, so a draw must
    // not depend on luck to find a free slot.
    EXPECT_EQ(seen, (QSet<int>{1, 2, 3, 4}));
}

TEST(ScrambleWord, NeverTheWordItself)
{
    EventLog log;
    ScriptedRandom random(log);
    for (const QString& word : {QStringLiteral("AB"), QStringLiteral("NEPHI"), QStringLiteral("AAB"),
                                QStringLiteral("TESTIMONY")}) {
        for (int n = 0; n < 50; ++n) {
            const QString scrambled = ScrambleWord(word, random);
            EXPECT_NE(scrambled, word);
            // Sorted copies are equal only if the scramble holds the same letters equally often,
            // so none is lost or doubled.
            QString a = scrambled, b = word;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
        }
    }
    // AB has a single other order, so the result is certain whatever the random values are.
    EXPECT_EQ(ScrambleWord(QStringLiteral("AB"), random), QStringLiteral("BA"));
    // Orders that spell the word are drawn again: 0.0 twice gives "AB", then "BA".
    random.queue({0.0f, 0.0f, 0.9f, 0.0f});
    EXPECT_EQ(ScrambleWord(QStringLiteral("AB"), random), QStringLiteral("BA"));
    // A source that only ever gives the word back still ends.
    for (int n = 0; n < 300000; ++n)
        random.queue(0.0f);
    // With nothing but zeros ABC comes out as BCA, the word moved round by one letter.
    EXPECT_EQ(ScrambleWord(QStringLiteral("ABC"), random), QStringLiteral("BCA"));
    // Nothing to change: shown as it is.
    for (const QString& word : {QString(), QStringLiteral("A"), QStringLiteral("OOO")})
        EXPECT_EQ(ScrambleWord(word, random), word);
}

TEST(ScramblerNumbers, PercentAndTimerAnswer)
{
    // 1 of 40 is 2.5 and becomes 3, so a half goes up here. A whole of 0 gives 0 and no division
    // by zero.
    const struct {
        int part, whole, percent;
    } percents[] = {{1, 40, 3}, {2, 40, 5}, {20, 40, 50}, {40, 40, 100}, {1, 42, 2}, {0, 0, 0}, {8, 15, 53}, {8, 10, 80}};
    for (const auto& c : percents)
        EXPECT_EQ(roundedPercent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;

    // Here a half goes to the even number: 3.5 gives 4, but 2.5 gives 2. An answer of 45 is cut to
    // 30, text after the number is ignored, and an answer without a number counts as 0.
    const struct {
        const char* answer;
        int seconds;
    } answers[] = {{"7", 7}, {"3.5", 4}, {"2.5", 2}, {"45", 30}, {"", 0}, {"abc", 0}, {" 12 sec", 12}};
    for (const auto& c : answers)
        EXPECT_EQ(timerSecondsFromAnswer(QString::fromLatin1(c.answer)), c.seconds) << c.answer;
}

TEST(ScramblerGame, TypingIntoTheActiveAttempt)
{
    ScramblerGame game;
    EXPECT_TRUE(game.TypeKey('a').beep); // no word yet
    EXPECT_FALSE(game.TypeKey(' ').beep);
    game.TargetWord = QStringLiteral("ALMA");
    game.AttemptNumber = 1;
    for (int code : {'a', 'l', 'M'})
        EXPECT_TRUE(game.TypeKey(code).captionChanged);
    EXPECT_EQ(game.TypedText, QStringLiteral("ALM"));
    game.TypeKey(8);
    EXPECT_EQ(game.TypedText, QStringLiteral("AL"));
    game.TypeKey('m');
    game.TypeKey('a');
    // The attempt already has the four letters of ALMA, so a fifth is refused with a beep and the
    // caption stays.
    const ScramblerGame::KeyEffect full = game.TypeKey('x');
    EXPECT_TRUE(full.beep);
    EXPECT_FALSE(full.captionChanged);
    EXPECT_FALSE(game.TypeKey(' ').beep);
    EXPECT_EQ(game.TypedText, QStringLiteral("ALMA"));
    game.AttemptNumber = 2;
    game.TypedText.clear();
    // The length is kept apart from the text, so emptying the attempt means resetting both.
    game.TypedLength = 0;
    EXPECT_FALSE(game.TypeKey(8).clearsInformation); // Backspace on nothing does nothing
    EXPECT_TRUE(game.TypeKey('a').clearsInformation);
}

// One word: the target, the attempts typed in turn (captions of the two buttons).
ScramblerGame::CheckResult play(ScramblerGame& game, const QString& first, const QString& second = {})
{
    game.TargetWord = QStringLiteral("MOSES");
    // Accuracy is measured against this total, which grows by 5 with each word played.
    game.PointsPossible += 5;
    game.AttemptNumber = 1;
    game.WordInPlay = 1;
    ScramblerGame::CheckResult r = game.CheckAttempt(first, QStringLiteral("Second Attempt"));
    if (r.outcome == ScramblerGame::Outcome::WrongFirst)
        r = game.CheckAttempt(first, second);
    return r;
}

// The points add up over the three words: 5 of 5 is 100 percent, a right second attempt adds 3 for
// 8 of 10, and a miss adds nothing, so 8 of 15 is 53.3 and shows as 53.
TEST(ScramblerGame, ScoresAndAccuracyOfOnePlayer)
{
    ScramblerGame game;
    game.SetPlayers(1);
    EXPECT_EQ(play(game, QStringLiteral("MOSES")).accuracy, 100);
    EXPECT_EQ(play(game, QStringLiteral("SOMES"), QStringLiteral("MOSES")).accuracy, 80);
    const ScramblerGame::CheckResult wrong = play(game, QStringLiteral("X"), QStringLiteral("Y"));
    EXPECT_EQ(wrong.outcome, ScramblerGame::Outcome::WrongSecond);
    EXPECT_EQ(wrong.accuracy, 53);
    EXPECT_EQ(game.Scores[0], 8);
    EXPECT_EQ(game.AttemptNumber, 4);
    EXPECT_FALSE(wrong.turnPassed);
}

// With option 0 a right answer keeps the turn and a miss passes it on; with option 1 the turn
// passes after each word. After the last player it returns to player 1. Accuracy is -1 when more
// than one person plays.
TEST(ScramblerGame, TurnsByPlayerOption)
{
    struct Case {
        int players, option;
        std::vector<bool> rightAnswers; // true: right at once, false: both wrong
        std::vector<int> players_after;
    };
    const Case cases[] = {
        {2, 0, {true, false, false}, {1, 2, 1}},
        {3, 1, {true, false, true, true}, {2, 3, 1, 2}},
        {4, 0, {false, false, false, false}, {2, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        ScramblerGame game;
        game.SetPlayers(c.players);
        game.PlayerOption = c.option;
        for (std::size_t n = 0; n < c.rightAnswers.size(); ++n) {
            const auto r = c.rightAnswers[n] ? play(game, QStringLiteral("MOSES"))
                                             : play(game, QStringLiteral("A"), QStringLiteral("B"));
            EXPECT_EQ(r.accuracy, -1);
            EXPECT_EQ(game.CurrentPlayer, c.players_after[n]) << c.players << " players, word " << n;
        }
    }
    // A wrong first attempt never passes the turn.
    ScramblerGame game;
    game.SetPlayers(2);
    game.TargetWord = QStringLiteral("MOSES");
    game.AttemptNumber = 1;
    game.WordInPlay = 1;
    EXPECT_EQ(game.CheckAttempt(QStringLiteral("X"), QStringLiteral("Second Attempt")).outcome,
              ScramblerGame::Outcome::WrongFirst);
    EXPECT_EQ(game.CurrentPlayer, 1);
    EXPECT_EQ(game.AttemptNumber, 2);
}

} // namespace
} // namespace vz
