/*
 * Checks how a guessed year is scored and how it is entered. The signed distance from the event's
 * year becomes a tier, which selects the colour, caption and information text. YearScore counts
 * the tiers and turns them into percentages, which in turn choose the praise and the colour of the
 * bar text. The remaining cases cover the gauge's steps and the two ways to change a year, by step
 * buttons and by digits.
 */
#include "church_history/yearscoring.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(YearScoring, TiersAroundAnEventYear)
{
    struct Case {
        int entered;
        YearTier tier;
        int color;
        const char* caption;
        const char* information;
    };
    // Only the size of the distance matters, so each near tier is tried on both sides of 1850, and
    // 1853 is the nearest miss. The event's own information appears for a correct answer alone;
    // the other tiers name the right year instead.
    const Case cases[] = {
        {1850, YearTier::Correct, 1, "Correct!", "More\rabout it"},
        {1851, YearTier::Within1, 14, "Very Close!", "Very Close!    You are Within 1 Year.\rThe Correct Year was 1850"},
        {1849, YearTier::Within1, 14, "Very Close!", "Very Close!    You are Within 1 Year.\rThe Correct Year was 1850"},
        {1852, YearTier::Within2, 5, "Close!", "You Are Close!   Within 2 Years.\rThe Correct Year was 1850"},
        {1848, YearTier::Within2, 5, "Close!", "You Are Close!   Within 2 Years.\rThe Correct Year was 1850"},
        {1853, YearTier::No, 4, "Sorry Incorrect!", "Sorry!   The Correct Year was 1850"},
        {1800, YearTier::No, 4, "Sorry Incorrect!", "Sorry!   The Correct Year was 1850"},
    };
    for (const Case& c : cases) {
        const YearTier tier = yearTier(c.entered - 1850);
        EXPECT_EQ(tier, c.tier) << c.entered;
        EXPECT_EQ(tierConsoleColor(tier), c.color) << c.entered;
        EXPECT_EQ(tierCaption(tier), QString::fromLatin1(c.caption)) << c.entered;
        EXPECT_EQ(tierInformation(tier, 1850, QStringLiteral("More\rabout it")), QString::fromLatin1(c.information))
            << c.entered;
    }
}

TEST(YearScoring, CountPanelTexts)
{
    // The two Within texts lose both spaces before the number once it reaches 100, while Correct
    // and No keep them at any of the counts tried here.
    EXPECT_EQ(countPanelText(YearTier::Within1, 99), QStringLiteral(" Within 1 Year:  99"));
    EXPECT_EQ(countPanelText(YearTier::Within1, 100), QStringLiteral(" Within 1 Year:100"));
    EXPECT_EQ(countPanelText(YearTier::Within2, 100), QStringLiteral(" Within 2 Years:100"));
    EXPECT_EQ(countPanelText(YearTier::Correct, 250), QStringLiteral(" Correct:  250"));
    EXPECT_EQ(countPanelText(YearTier::No, 100), QStringLiteral(" No:  100"));
}

// Percentages, bars and praise over answer histories given as counts per tier.
TEST(YearScoring, PercentagesAndPraise)
{
    struct Case {
        std::array<int, 4> counts; // correct, 1 off, 2 off, wrong
        YearPercents percents;
        int wrongBarText;
        const char* praise;
    };
    // Each share is rounded on its own and the combined share is their sum. For 1, 1 and 4 of 6
    // that is 17 + 17 + 67 = 101, which leaves a raw wrong share of -1, shown as 0. One of 200 is
    // 0.5 percent and rounds up to 1; one of 300 rounds down to 0 and earns no praise.
    const Case cases[] = {
        {{1, 1, 1, 1}, {25, 25, 25, 75, 25, 25}, 0, "Very Good!"},
        {{1, 1, 4, 0}, {17, 17, 67, 101, -1, 0}, 0, "Exceptional!"},
        {{0, 0, 0, 3}, {0, 0, 0, 0, 100, 100}, 15, ""},
        {{1, 0, 0, 0}, {100, 0, 0, 100, 0, 0}, 0, "Perfect!"},
        {{1, 0, 0, 1}, {50, 0, 0, 50, 50, 50}, 15, "Not Too Bad!"},
        // 23 of 40 is 57.5%: rounded up in exact arithmetic.
        {{23, 0, 0, 17}, {58, 0, 0, 58, 42, 42}, 0, "Not Too Bad!"},
        {{1, 0, 0, 199}, {1, 0, 0, 1, 99, 99}, 15, "Just Do It!"},
        {{1, 0, 0, 299}, {0, 0, 0, 0, 100, 100}, 15, ""},
    };
    for (const Case& c : cases) {
        YearScore score;
        // The cast needs the values of YearTier to run from 0 to 3 in the order of the counts.
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < c.counts[std::size_t(t)]; ++i)
                score.record(YearTier(t));
        const YearPercents p = score.percents();
        const std::string label = std::to_string(c.counts[0]) + "/" + std::to_string(c.counts[1]) + "/" +
                                  std::to_string(c.counts[2]) + "/" + std::to_string(c.counts[3]);
        EXPECT_EQ(p.correct, c.percents.correct) << label;
        EXPECT_EQ(p.within1, c.percents.within1) << label;
        EXPECT_EQ(p.within2, c.percents.within2) << label;
        EXPECT_EQ(p.combined, c.percents.combined) << label;
        EXPECT_EQ(p.wrongRaw, c.percents.wrongRaw) << label;
        EXPECT_EQ(p.wrong, c.percents.wrong) << label;
        // The colour is chosen from the raw wrong share, before it is held at zero.
        EXPECT_EQ(barTextColor(p.wrongRaw), c.wrongBarText) << label;
        EXPECT_EQ(PraiseWords(p.combined), QString::fromLatin1(c.praise)) << label;
    }
}

TEST(YearScoring, PraiseThresholds)
{
    // Each lower bound belongs to its own words, as 90 against 89 shows. Perfect is for 100 alone:
    // 101, which rounding can produce, falls back to Exceptional, and 0 gives an empty text.
    const std::pair<int, const char*> cases[] = {
        {101, "Exceptional!"}, {100, "Perfect!"},     {99, "Exceptional!"},      {90, "Exceptional!"},
        {89, "Outstanding!"},  {80, "Outstanding!"},  {70, "Very Good!"},        {60, "Good!"},
        {59, "Not Too Bad!"},  {40, "You Can Do Better!"}, {30, "Don't Give Up!"}, {20, "Hang In There!"},
        {10, "Keep Trying!"},  {9, "Just Do It!"},    {1, "Just Do It!"},        {0, ""},
    };
    for (const auto& [percent, words] : cases)
        EXPECT_EQ(PraiseWords(percent), QString::fromLatin1(words)) << percent;
    // The colour changes above 45, not at it.
    EXPECT_EQ(barTextColor(45), 0);
    EXPECT_EQ(barTextColor(46), 15);
}

TEST(YearScoring, GaugeSteps)
{
    // Both ends are included, so equal ends still give one step.
    EXPECT_EQ(gaugeSteps(0, 0), std::vector<int>({0}));
    EXPECT_EQ(gaugeSteps(0, 3), std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(gaugeSteps(100, 97), std::vector<int>({100, 99, 98, 97}));
    // Steps run to the real target but are capped at 100 in value, which is why 99 to 101 gives
    // 100 twice instead of ending early.
    EXPECT_EQ(gaugeSteps(99, 101), std::vector<int>({99, 100, 100}));
    EXPECT_EQ(gaugeSteps(101, 100), std::vector<int>({100, 100}));
    EXPECT_EQ(gaugeSteps(100, 50).size(), 51u);
}

TEST(YearScoring, StepButtonsWrapToTheOtherEnd)
{
    // Indexes 0 to 3 step by -1, +1, -5 and +5. A step past 1800 or 1900 lands exactly on the
    // other end and carries nothing over: 1897 + 5 gives 1800, not 1801. 1805 - 5 reaches 1800
    // without passing it and stays there.
    const std::tuple<int, int, int> cases[] = {
        {1840, 0, 1839}, {1840, 1, 1841}, {1840, 2, 1835}, {1840, 3, 1845}, {1800, 0, 1900},
        {1900, 1, 1800}, {1897, 3, 1800}, {1802, 2, 1900}, {1898, 3, 1800}, {1805, 2, 1800},
    };
    for (const auto& [year, index, expected] : cases)
        EXPECT_EQ(stepYear(year, index), expected) << year << " " << index;
}

TEST(YearScoring, DigitEntry)
{
    struct Case {
        int start;
        std::vector<int> digits;
        std::vector<int> years;
    };
    // The first digit replaces the decade and keeps the unit, so 0 turns 1863 into 1803; the
    // second replaces the unit. From 1900 the first digit also leads back into the 1800s.
    const Case cases[] = {
        {1840, {6, 3}, {1860, 1863}},
        {1840, {9, 9}, {1890, 1899}},
        {1863, {0}, {1803}},
        {1900, {4, 7, 2}, {1840, 1847, 1827}}, // the third digit starts over with the decade
    };
    for (const Case& c : cases) {
        // One entry object serves the whole row because it remembers which digit comes next; the
        // year itself is passed in again each time.
        DigitEntry entry;
        int year = c.start;
        for (std::size_t i = 0; i < c.digits.size(); ++i) {
            year = entry.enter(year, c.digits[i]);
            EXPECT_EQ(year, c.years[i]) << c.start << " digit " << i;
        }
    }
    DigitEntry entry;
    entry.enter(1840, 5);
    // State 1 means the decade is set and the unit is awaited; the second digit brings it back to
    // 0.
    EXPECT_EQ(entry.state(), 1);
    entry.enter(1850, 5);
    EXPECT_EQ(entry.state(), 0);
}

} // namespace
} // namespace vz
