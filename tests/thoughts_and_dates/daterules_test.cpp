/*
 * Checks the date rules behind the date boxes: each table row starts a DateSelection on one date,
 * makes one pick or types one year, and compares the resulting date, the three boxes and the
 * weekday with the expected ones. A date is held inside 1753 to 2500, and a day too large for its
 * month drops to the month's last day. Further tests cover a change coming from the calendar, the
 * ends of the lists and the starting date.
 */
#include "thoughts_and_dates/daterules.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

enum class Op { Month, Day, Year, Type };

struct PickCase {
    const char* name;
    QDate start;
    const char* yearBoxFirst; // typed before the pick (nullptr: the box shows the year)
    Op op;
    const char* value;
    QDate expected;
    TypedYear typed; // only for Op::Type
};

// A fixed day passed as today to the picks and typed years, so that no result depends on the clock
// of the machine.
const QDate kToday(2024, 1, 1);

TEST(DateSelection, PicksAndTypedYearsFormOneDateTheBoxesAndWeekdayShow)
{
    const PickCase cases[] = {
        {"day 31 in a 30-day month", {2024, 4, 10}, nullptr, Op::Day, "31", {2024, 4, 30}, {}},
        {"day 31 in February of a leap year", {2024, 2, 10}, nullptr, Op::Day, "31", {2024, 2, 29}, {}},
        {"day 30 in February of a common year", {2023, 2, 10}, nullptr, Op::Day, "30", {2023, 2, 28}, {}},
        {"day 29 in February of 1900", {1900, 2, 1}, nullptr, Op::Day, "29", {1900, 2, 28}, {}},
        {"February from 31 January, common year", {2023, 1, 31}, nullptr, Op::Month, "February", {2023, 2, 28}, {}},
        {"February from 31 January, leap year", {2024, 1, 31}, nullptr, Op::Month, "February", {2024, 2, 29}, {}},
        {"April from 31 March", {2024, 3, 31}, nullptr, Op::Month, "April", {2024, 4, 30}, {}},
        {"March from 30 April keeps the 30th", {2024, 4, 30}, nullptr, Op::Month, "March", {2024, 3, 30}, {}},
        {"December from 31 October", {2024, 10, 31}, nullptr, Op::Month, "December", {2024, 12, 31}, {}},
        {"year 2023 picked from 29 February", {2024, 2, 29}, nullptr, Op::Year, "2023", {2023, 2, 28}, {}},
        {"year 2028 picked from 28 February", {2024, 2, 28}, nullptr, Op::Year, "2028", {2028, 2, 28}, {}},
        {"year 2023 typed from 29 February", {2024, 2, 29}, nullptr, Op::Type, "2023", {2023, 2, 28},
         TypedYear::InRange},
        {"year 1700 typed", {2024, 2, 29}, nullptr, Op::Type, "1700", {1753, 2, 28}, TypedYear::BelowMinimum},
        {"year 1752 typed", {2024, 6, 1}, nullptr, Op::Type, "1752", {1753, 6, 1}, TypedYear::BelowMinimum},
        {"year 9999 typed", {2024, 2, 29}, nullptr, Op::Type, "9999", {2500, 2, 28}, TypedYear::AboveMaximum},
        {"year 2501 typed", {2024, 7, 4}, nullptr, Op::Type, "2501", {2500, 7, 4}, TypedYear::AboveMaximum},
        {"four letters typed", {2024, 7, 4}, nullptr, Op::Type, "abcd", {1753, 7, 4}, TypedYear::BelowMinimum},
        {"digits then letters typed", {2024, 7, 4}, nullptr, Op::Type, "20x4", {1753, 7, 4}, TypedYear::BelowMinimum},
        {"three digits typed", {2024, 7, 4}, nullptr, Op::Type, "202", {2024, 7, 4}, TypedYear::Incomplete},
        {"box emptied", {2024, 7, 4}, nullptr, Op::Type, "", {2024, 7, 4}, TypedYear::Incomplete},
        // A short year box goes back to the calendar's year before a month or day pick.
        {"February with two digits in the year box", {2024, 1, 31}, "20", Op::Month, "February", {2024, 2, 29}, {}},
        {"day 31 with an empty year box", {2023, 2, 1}, "", Op::Day, "31", {2023, 2, 28}, {}},
        {"day 31 with three digits in the year box", {2023, 4, 1}, "202", Op::Day, "31", {2023, 4, 30}, {}},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        DateSelection s(c.start);
        // Fewer than four characters leave the date as it was. With "20" in the box on 31 January
        // 2024, picking February still works from 2024 and gives 29 February.
        if (c.yearBoxFirst) {
            EXPECT_EQ(s.typeYear(QString::fromLatin1(c.yearBoxFirst), kToday), TypedYear::Incomplete);
        }
        const QString value = QString::fromLatin1(c.value);
        switch (c.op) {
        case Op::Month:
            s.pickMonth(value, kToday);
            break;
        case Op::Day:
            s.pickDay(value, kToday);
            break;
        case Op::Year:
            s.pickYear(value, kToday);
            break;
        case Op::Type:
            EXPECT_EQ(s.typeYear(value, kToday), c.typed);
            break;
        }
        EXPECT_EQ(s.date(), c.expected);
        // QDate counts months from 1 and the list from 0, hence the minus one.
        EXPECT_EQ(s.monthBox(), monthNames().at(c.expected.month() - 1));
        EXPECT_EQ(s.dayBox(), QString::number(c.expected.day()));
        // After an incomplete year the box keeps what was typed, such as "202", while the date
        // stays in 2024. The check on Op is needed because {} gives typed the enumerator with
        // value 0 in rows that type nothing at the end.
        EXPECT_EQ(s.yearBox(), c.typed == TypedYear::Incomplete && c.op == Op::Type ? value
                                                                                    : QString::number(c.expected.year()));
        EXPECT_EQ(s.weekday(), QLocale(QLocale::English).dayName(c.expected.dayOfWeek()));
    }
}

TEST(DateSelection, CalendarChangeRefillsTheBoxesAndMonthNumberFollowsOnlyExactNames)
{
    DateSelection s(QDate(2024, 5, 17));
    // The year, month and day differ from the starting date, so a box that was not refilled would
    // show up here.
    s.calendarChanged(QDate(1999, 12, 9));
    EXPECT_EQ(s.monthBox(), QStringLiteral("December"));
    EXPECT_EQ(s.dayBox(), QStringLiteral("9"));
    EXPECT_EQ(s.yearBox(), QStringLiteral("1999"));
    EXPECT_EQ(s.weekday(), QStringLiteral("Thursday"));

    s.pickMonth(QStringLiteral("March"), kToday);
    EXPECT_EQ(s.MonthNumber, 3);
    s.pickMonth(QStringLiteral("march"), kToday); // no such name: the month stays
    EXPECT_EQ(s.MonthNumber, 3);
    // The calendar's day and year survive both picks: 9 December 1999 became 9 March 1999.
    EXPECT_EQ(s.date(), QDate(1999, 3, 9));
}

TEST(DateRules, ListsAndWeekdaysAtTheEnds)
{
    EXPECT_EQ(monthNames().size(), 12);
    EXPECT_EQ(dayNumbers().size(), 31);
    // Both end years count: 2500 - 1753 + 1 = 748. The size is asserted, since front() and back()
    // need a list that is not empty.
    ASSERT_EQ(yearNumbers().size(), 748);
    EXPECT_EQ(yearNumbers().front(), QStringLiteral("1753"));
    EXPECT_EQ(yearNumbers().back(), QStringLiteral("2500"));
    EXPECT_EQ(weekdayName(QDate(1753, 1, 1)), QStringLiteral("Monday"));
    EXPECT_EQ(weekdayName(QDate(2500, 12, 31)), QStringLiteral("Friday"));
    // An invalid date has no weekday and gives an empty text.
    EXPECT_EQ(weekdayName(QDate()), QString());
}

TEST(DateSelection, StartsOnTodayHeldInsideTheYearsTheCalendarShows)
{
    EXPECT_EQ(DateSelection(QDate(2024, 3, 15)).date(), QDate(2024, 3, 15));
    // A starting date out of range moves to the nearest end of the range, so 15 March 2600 becomes
    // 31 December 2500. A typed year differs: it keeps the month and day and limits the year
    // alone.
    EXPECT_EQ(DateSelection(QDate(2600, 3, 15)).date(), QDate(2500, 12, 31));
    EXPECT_EQ(DateSelection(QDate(1700, 3, 15)).date(), QDate(1753, 1, 1));
}

} // namespace
} // namespace vz
