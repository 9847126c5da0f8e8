#include "scripture_quiz/quizscore.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(QuizScore, PercentageIsRoundedDownExactly)
{
    struct Case {
        int earned, possible, percent;
    };
    // 290 of 500 is 58 %; a floating-point product gives 57.999...
    for (const Case c : {Case{290, 500, 58}, Case{10, 30, 33}, Case{20, 30, 66}, Case{0, 40, 0}, Case{40, 40, 100}}) {
        QuizScore score;
        score.reset(1);
        score.addRight(c.earned);
        score.addPossible(c.possible);
        EXPECT_EQ(score.percentCorrect(), c.percent) << c.earned << " of " << c.possible;
    }
}

TEST(QuizScore, PointsGoToThePlayerWhoseTurnItIs)
{
    QuizScore score;
    score.reset(3);
    score.addRight(30);
    EXPECT_TRUE(score.passTurn());
    score.addRight(20);
    EXPECT_EQ(score.playerPoints(1), 30);
    EXPECT_EQ(score.playerPoints(2), 20);
    EXPECT_EQ(score.pointsEarned(), 50);
    score.passTurn();
    score.passTurn();
    EXPECT_EQ(score.currentPlayer(), 1);

    score.reset(1);
    EXPECT_FALSE(score.passTurn());
    score.addRight(10);
    EXPECT_EQ(score.playerPoints(1), 0) << "one player keeps only the tally";
    EXPECT_EQ(score.pointsEarned(), 10);
}

} // namespace
} // namespace vz
