/*
 * Turns a guessed year into a score and the texts shown for it. A difference becomes a tier
 * through yearTier, and that tier selects the colour, the verdict and the panel texts and is
 * counted by YearScore::record. percents() derives whole percentages from those counts on each
 * call. Apart from YearScore and DigitEntry nothing here keeps state, so callers pass in the year
 * or percentage.
 */
#include "church_history/yearscoring.h"

#include <algorithm>
#include <cstdlib>

namespace vz {

YearTier yearTier(int difference)
{
    switch (std::abs(difference)) {
    case 0: return YearTier::Correct;
    case 1: return YearTier::Within1;
    case 2: return YearTier::Within2;
    default: return YearTier::No;
    }
}

int tierConsoleColor(YearTier tier)
{
    switch (tier) {
    case YearTier::Correct: return 1;
    case YearTier::Within1: return 14;
    case YearTier::Within2: return 5;
    case YearTier::No: break;
    }
    return 4;
}

QString tierCaption(YearTier tier)
{
    switch (tier) {
    case YearTier::Correct: return QStringLiteral("Correct!");
    case YearTier::Within1: return QStringLiteral("Very Close!");
    case YearTier::Within2: return QStringLiteral("Close!");
    case YearTier::No: break;
    }
    return QStringLiteral("Sorry Incorrect!");
}

QString tierInformation(YearTier tier, int eventYear, const QString& eventInfo)
{
    const QString year = QString::number(eventYear);
    switch (tier) {
    case YearTier::Correct:
        return eventInfo;
    case YearTier::Within1:
        return QStringLiteral("Very Close!    You are Within 1 Year.\rThe Correct Year was ") + year;
    case YearTier::Within2:
        return QStringLiteral("You Are Close!   Within 2 Years.\rThe Correct Year was ") + year;
    case YearTier::No:
        break;
    }
    return QStringLiteral("Sorry!   The Correct Year was ") + year;
}

QString countPanelText(YearTier tier, int count)
{
    const QString number = QString::number(count);
    switch (tier) {
    case YearTier::Correct:
        return QStringLiteral(" Correct:  ") + number;
    case YearTier::Within1:
        return (count >= 100 ? QStringLiteral(" Within 1 Year:") : QStringLiteral(" Within 1 Year:  ")) + number;
    case YearTier::Within2:
        return (count >= 100 ? QStringLiteral(" Within 2 Years:") : QStringLiteral(" Within 2 Years:  ")) + number;
    case YearTier::No:
        break;
    }
    return QStringLiteral(" No:  ") + number;
}

// Halves round up: 1 of 8 gives (200 + 8) / 16 = 13. The long long constants keep a large count
// from overflowing int.
int percentOf(int count, int judged)
{
    if (judged <= 0 || count < 0)
        return 0;
    // (count / J + 0.005) * 100 = (200 count + J) / (2 J), without rounding error.
    return int((200LL * count + judged) / (2LL * judged));
}

void YearScore::record(YearTier tier)
{
    // The enum's numeric value is the array index, so a new tier needs a larger m_counts.
    ++m_counts[std::size_t(tier)];
    ++m_judged;
}

YearPercents YearScore::percents() const
{
    YearPercents p;
    p.correct = percentOf(count(YearTier::Correct), m_judged);
    p.within1 = percentOf(count(YearTier::Within1), m_judged);
    p.within2 = percentOf(count(YearTier::Within2), m_judged);
    p.combined = p.correct + p.within1 + p.within2;
    // Separate rounding can push the sum past 100: counts of 1, 1, 6 and 0 give 13 + 13 + 75 =
    // 101, so wrongRaw is -1 and wrong is 0.
    p.wrongRaw = 100 - p.combined;
    p.wrong = std::max(0, p.wrongRaw);
    return p;
}

int barTextColor(int percent)
{
    return percent > 45 ? 15 : 0;
}

QString PraiseWords(int percent)
{
    if (percent == 100)
        return QStringLiteral("Perfect!");
    struct Step {
        int from;
        const char* words;
    };
    static constexpr Step steps[] = {
        {90, "Exceptional!"}, {80, "Outstanding!"},       {70, "Very Good!"},     {60, "Good!"},
        {50, "Not Too Bad!"}, {40, "You Can Do Better!"}, {30, "Don't Give Up!"}, {20, "Hang In There!"},
        {10, "Keep Trying!"}, {1, "Just Do It!"},
    };
    // The steps must stay in descending order, since the first one reached wins: 72 fails 90 and
    // 80 and takes 70. Zero matches none and gives a null string.
    for (const Step& step : steps) {
        if (percent >= step.from)
            return QString::fromLatin1(step.words);
    }
    return QString();
}

std::vector<int> gaugeSteps(int shown, int target)
{
    std::vector<int> values;
    const int step = target < shown ? -1 : 1;
    for (int v = shown;; v += step) {
        // Only the stored value is clamped; v itself must reach target or the loop would not end.
        // From 98 to 101 this gives 98, 99, 100, 100.
        values.push_back(std::clamp(v, 0, 100));
        if (v == target)
            break;
    }
    return values;
}

int stepYear(int year, int index)
{
    static constexpr int kSteps[] = {-1, 1, -5, 5};
    if (index < 0 || index > 3)
        return year;
    year += kSteps[index];
    // The overshoot is dropped, not carried over: 1898 + 5 gives 1800, and 1802 - 5 gives 1900.
    if (year < kFirstYear)
        return kLastYear;
    if (year > kLastYear)
        return kFirstYear;
    return year;
}

// From 1847, the keys 6 and 5 give 1867, then 1865. The second key works on the year passed in, so
// the caller must hand back the first result.
int DigitEntry::enter(int year, int digit)
{
    digit = std::clamp(digit, 0, 9);
    if (m_state == 1) {
        year = year / 10 * 10 + digit;
        m_state = 2;
    } else if (m_state == 0) {
        m_state = 1;
        year = 1800 + digit * 10 + year % 10;
    }
    // State 2 lasts only within the call, so between calls m_state is 0 or 1.
    if (m_state == 2)
        m_state = 0;
    return year;
}

} // namespace vz
