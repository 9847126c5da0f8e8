#include "tictactoe/tictactoegame.h"

#include "support/doubles.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const std::array<QString, 5> kTopics = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                                        QStringLiteral("T4"), QStringLiteral("T5")};

// The player whose turn it is answers square s right.
GameResult claim(TicTacToeGame& game, int s)
{
    game.OpenSquare = s;
    return game.ClaimSquare();
}

// Plays until the game ends: on each turn the player takes its next square of xs or
// os, or answers wrong when it has none left.
GameResult play(TicTacToeGame& game, std::vector<int> xs, std::vector<int> os)
{
    GameResult result = GameResult::None;
    std::size_t x = 0;
    std::size_t o = 0;
    while (game.running() && (x < xs.size() || o < os.size())) {
        std::vector<int>& mine = game.xTurn() ? xs : os;
        std::size_t& next = game.xTurn() ? x : o;
        if (next < mine.size())
            result = claim(game, mine[next++]);
        else
            game.PassTurn();
    }
    return result;
}

class TicTacToeGameTest : public ::testing::Test {
protected:
    TestServices ts;
    TicTacToeGame game{kTopics};
};

TEST_F(TicTacToeGameTest, XStartsUnlessXWonTheLastGame)
{
    game.StartGame(ts.random);
    EXPECT_EQ(game.turnText(), TurnText::XSelect) << "the first game";

    struct Case {
        std::vector<int> xs;
        std::vector<int> os;
        GameResult result;
        QString next;
    };
    const Case cases[] = {
        {{0, 1, 2}, {3, 4}, GameResult::XWins, TurnText::OSelect},
        {{0, 1, 8}, {3, 4, 5}, GameResult::OWins, TurnText::XSelect},
        {{0, 2, 3, 7, 5}, {1, 4, 6, 8}, GameResult::Cat, TurnText::XSelect},
        // After a cat's game X starts again; O wins this one.
        {{3, 4, 8}, {0, 1, 2}, GameResult::OWins, TurnText::XSelect},
    };
    for (const Case& c : cases) {
        game.StartGame(ts.random);
        EXPECT_EQ(play(game, c.xs, c.os), c.result);
        EXPECT_FALSE(game.running());
        game.StartGame(ts.random);
        EXPECT_EQ(game.turnText(), c.next);
        EXPECT_TRUE(game.running());
        EXPECT_EQ(game.MarkCount, 0);
    }
    EXPECT_EQ(game.xWins(), 1);
    EXPECT_EQ(game.oWins(), 2);
    EXPECT_EQ(game.catGames(), 1);
}

TEST_F(TicTacToeGameTest, EachDealingPutsATopicOnAtMostTwoSquares)
{
    for (int round = 0; round < 200; ++round) {
        game.StartGame(ts.random);
        std::map<int, int> counts;
        for (int s = 0; s < 9; ++s) {
            ASSERT_NE(game.topicOf(s), 0) << "every fresh square gets a topic";
            ++counts[game.topicOf(s)];
        }
        ASSERT_EQ(counts.size(), 5u) << "nine squares, ten places: all five topics show";
        for (const auto& [topic, count] : counts)
            ASSERT_LE(count, 2) << topic;
    }
}

TEST_F(TicTacToeGameTest, ADealingSkipsClaimedSquaresAndCountsOnlyItsOwn)
{
    game.StartGame(ts.random);
    claim(game, 0); // X
    claim(game, 4); // O
    // The seven free squares are dealt again: a source that keeps giving topic 1 fills
    // it twice, and later draws give the others.
    for (int i = 0; i < 40; ++i)
        ts.random.queue(0.0f);
    game.AssignTopics(ts.random);
    EXPECT_EQ(game.square(0), QStringLiteral("X"));
    EXPECT_EQ(game.square(4), QStringLiteral("O"));
    std::map<int, int> counts;
    for (int s : {1, 2, 3, 5, 6, 7, 8})
        ++counts[game.topicOf(s)];
    EXPECT_EQ(counts[1], 2);
    for (const auto& [topic, count] : counts)
        EXPECT_LE(count, 2);
}

TEST_F(TicTacToeGameTest, ANinthMarkThatCompletesALineWins)
{
    game.StartGame(ts.random);
    // O X O / X O X / X X X: the last X, on square 8, completes the bottom row.
    EXPECT_EQ(play(game, {1, 3, 5, 6, 7, 8}, {0, 2, 4}), GameResult::XWins);
    EXPECT_EQ(game.MarkCount, 9);
    EXPECT_EQ(game.turnText(), TurnText::XWins);
    EXPECT_EQ(game.winningLine(), (std::array<int, 3>{6, 7, 8}));
    EXPECT_EQ(game.xWins(), 1);
    EXPECT_EQ(game.catGames(), 0);
}

TEST_F(TicTacToeGameTest, OnlyTheFirstLineFoundWins)
{
    struct Case {
        std::vector<int> xs;
        std::vector<int> os;
        std::array<int, 3> line;
    };
    const Case cases[] = {
        // Square 4 completes the column 1-4-7 and the diagonal 0-4-8: the column.
        {{0, 1, 7, 8, 4}, {2, 3, 5}, {1, 4, 7}},
        // Square 2 completes the row 0-1-2 and the diagonal 2-4-6: the row.
        {{0, 1, 4, 6, 2}, {3, 5, 8}, {0, 1, 2}},
        // Square 8 completes the diagonal 0-4-8 only.
        {{0, 4, 8}, {1, 2}, {0, 4, 8}},
        {{2, 4, 6}, {0, 1}, {2, 4, 6}},
    };
    for (const Case& c : cases) {
        game.StartGame(ts.random);
        EXPECT_EQ(play(game, c.xs, c.os), GameResult::XWins);
        EXPECT_EQ(game.winningLine(), c.line);
    }
}

TEST_F(TicTacToeGameTest, TheTurnPassesWithEveryJudgedAnswer)
{
    game.StartGame(ts.random);
    EXPECT_EQ(claim(game, 4), GameResult::None);
    EXPECT_EQ(game.square(4), QStringLiteral("X"));
    EXPECT_EQ(game.turnText(), TurnText::OSelect);
    game.PassTurn(); // O answered wrong
    EXPECT_EQ(game.turnText(), TurnText::XSelect);
    EXPECT_EQ(game.MarkCount, 1);
    EXPECT_EQ(game.topicOf(4), 0);
}

TEST(TurnTextColor, FollowsTheTurnText)
{
    EXPECT_EQ(turnTextColor(TurnText::XSelect), 1);
    EXPECT_EQ(turnTextColor(TurnText::XWins), 1);
    EXPECT_EQ(turnTextColor(TurnText::OSelect), 0);
    EXPECT_EQ(turnTextColor(TurnText::OWins), 0);
    EXPECT_EQ(turnTextColor(TurnText::CatWins), 5);
    EXPECT_EQ(turnTextColor(QString()), 0);
}

TEST(AnswerPanelPlaces, TwoByTwoBlockOverlappingBy15Twips)
{
    const AnswerPanelPlaces p = answerPanelPlaces(7190, 9690, 4320, 765, 0.67925, 0.11);
    EXPECT_DOUBLE_EQ(p.top[0], 4883.8075);
    EXPECT_DOUBLE_EQ(p.top[1], 4883.8075);
    EXPECT_DOUBLE_EQ(p.top[2], 5633.8075);
    EXPECT_DOUBLE_EQ(p.top[3], 5633.8075);
    EXPECT_DOUBLE_EQ(p.left[0], 1065.9);
    EXPECT_DOUBLE_EQ(p.left[1], 5370.9);
    EXPECT_DOUBLE_EQ(p.left[2], 1065.9);
    EXPECT_DOUBLE_EQ(p.left[3], 5370.9);
    EXPECT_DOUBLE_EQ(p.yesNoTop, 5284.65);
}

} // namespace
} // namespace vz
