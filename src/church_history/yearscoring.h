#pragma once
// Judging and scoring of the church-history year quiz: the four tiers of an answer, the
// count panels' texts, the exact whole percentages, the praise words, the gauge's
// steps, and the year entry by step buttons and by digit keys.

#include <QString>
#include <array>
#include <vector>

namespace vz {

inline constexpr int kFirstYear = 1800;
inline constexpr int kLastYear = 1900;
inline constexpr int kStartYear = 1840;

enum class YearTier { Correct = 0, Within1 = 1, Within2 = 2, No = 3 };

// difference = the year set minus the event's year.
YearTier yearTier(int difference);
// The console colour index of the tier: 1 blue, 14 light yellow, 5 magenta, 4 red.
int tierConsoleColor(YearTier tier);
// The Check button's verdict.
QString tierCaption(YearTier tier);
// What the information panel shows after the verdict.
QString tierInformation(YearTier tier, int eventYear, const QString& eventInfo);
// " Correct:  12"; the two blanks of the year tiers go from 100 on.
QString countPanelText(YearTier tier, int count);

// Int((count / judged + 0.005) * 100) in exact integers; 0 before any answer.
int percentOf(int count, int judged);

struct YearPercents {
    int correct = 0;
    int within1 = 0;
    int within2 = 0;
    int combined = 0; // the three above; 101 at most
    int wrongRaw = 0; // 100 - combined, -1 at the least
    int wrong = 0;    // wrongRaw, never below 0
};

class YearScore {
public:
    void record(YearTier tier);
    int count(YearTier tier) const { return m_counts[std::size_t(tier)]; }
    int judged() const { return m_judged; }
    YearPercents percents() const;
    void clear() { *this = YearScore(); }

private:
    std::array<int, 4> m_counts{};
    int m_judged = 0;
};

// The console colour of a bar's text: white on a bar filled above 45, else black.
int barTextColor(int percent);
QString PraiseWords(int percent);
// The values the gauge passes through from shown to target, both ends included; the
// gauge's range ends at 100, so a 101 shows as 100.
std::vector<int> gaugeSteps(int shown, int target);

// index 0 to 3: -1, +1, -5, +5; past either end the year goes to the other end.
int stepYear(int year, int index);

// The digit keys: the first sets the decade and keeps the last digit, the second sets
// the last digit, the third starts over.
class DigitEntry {
public:
    int enter(int year, int digit);
    int state() const { return m_state; }
    void reset() { m_state = 0; }

private:
    int m_state = 0;
};

} // namespace vz
