#include "scripture_quiz/lessontables.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

// Where the review resumes after a jump, by section and principle (-1: no such principle).
constexpr int kJumps[6][8] = {
    {0, 2, 4, 7, 9, 11, 14, 15}, {0, 4, 5, 9, 12, 14, 15, 18}, {0, 2, 3, 7, 10, 13, -1, -1},
    {0, 7, 16, 26, 31, 32, 43, -1}, {0, 9, 12, 20, 35, 36, -1, -1}, {0, 9, 18, 34, 44, 56, 58, -1},
};

TEST(LessonTables, JumpsPrinciplesAndTitlesAgree)
{
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        int last = 0;
        for (int p = 0; p < 8; ++p) {
            const int jump = kJumps[s - 1][p];
            const bool exists = jump >= 0;
            EXPECT_EQ(!PrincipleTitle(s, p).isEmpty(), exists) << "principle " << p;
            if (exists) {
                last = jump;
                EXPECT_EQ(PrincipleTitle(s, p), PrincipleTitle(s, p).toUpper()) << "every principle title in capitals";
                EXPECT_EQ(PrincipleJump(s, p), jump) << "principle " << p;
                // The record after the jump opens the principle, the one before closes the last.
                EXPECT_EQ(PrincipleOfRecord(s, jump + 1), p);
                EXPECT_EQ(PrincipleOfRecord(s, jump), p == 0 ? 0 : p - 1);
            } else {
                EXPECT_EQ(PrincipleJump(s, p), last) << "a principle beyond the last jumps to the last";
            }
        }
        EXPECT_EQ(PrincipleOfRecord(s, 1400), PrincipleCount(s) - 1) << "the last principle takes every higher record";
        EXPECT_TRUE(LessonTitle(s).startsWith(QStringLiteral("Lesson ")));
    }
    EXPECT_EQ(LessonTitle(3), QStringLiteral("Lesson 3 - The Gospel of Jesus Christ"));
    EXPECT_EQ(LessonTitle(5), QStringLiteral("Lesson 4 - The Commandments (Last Six Commandments)"));
    EXPECT_TRUE(LessonTitle(7).isEmpty());
    EXPECT_EQ(PrincipleOfRecord(0, 5), 0);
    EXPECT_EQ(PrincipleJump(7, 0), 0);
}

} // namespace
} // namespace vz
