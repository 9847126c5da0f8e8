#include "shell/activitycodes.h"
#include "shell/appstate.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(ActivityCodes, EntriesAreNumberedByTheirIndex)
{
    const auto entries = activityEntries();
    ASSERT_EQ(entries.size(), 29u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].code, int(i) + 1);
    EXPECT_EQ(activityEntry(0), nullptr);
    EXPECT_EQ(activityEntry(30), nullptr);
}

TEST(ActivityCodes, OpeningAnEntrySetsItsInputsInOrder)
{
    struct Case {
        int code;
        std::int16_t variant, review, volume, lesson, match, thought;
    };
    const Case cases[] = {
        {3, 2, 7, 7, 7, 7, 7},   {4, 3, 7, 7, 7, 7, 7},   {11, 1, 7, 7, 7, 7, 7},
        {6, 7, 7, 7, 7, 1, 7},   {7, 7, 7, 7, 7, 0, 7},   {14, 7, 1, 7, 0, 7, 7},
        {15, 999, 7, 7, 7, 7, 7}, {17, 7, 7, 7, 7, 7, 1}, {18, 7, 0, 5, 0, 7, 7},
        {22, 7, 0, 4, 0, 7, 7},  {24, 7, 2, 7, 1, 7, 7},  {25, 7, 7, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        resetAppState();
        AppState& s = appState();
        s.ActivityVariant = s.ReviewMode = s.ScriptureVolume = s.LessonScriptures = s.MatchLevelFlag =
            s.ThoughtKind = 7;
        applyActivityInputs(c.code);
        EXPECT_EQ(s.ActivityVariant, c.variant) << c.code;
        EXPECT_EQ(s.ReviewMode, c.review) << c.code;
        EXPECT_EQ(s.ScriptureVolume, c.volume) << c.code;
        EXPECT_EQ(s.LessonScriptures, c.lesson) << c.code;
        EXPECT_EQ(s.MatchLevelFlag, c.match) << c.code;
        EXPECT_EQ(s.ThoughtKind, c.thought) << c.code;
    }
    resetAppState();
}

} // namespace
} // namespace vz
