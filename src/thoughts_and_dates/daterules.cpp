/*
 * Keeps one date and the texts of the month, day and year boxes in agreement. A pick stores its
 * text, mends an unusable year from the date held, fits the day to the month and forms a new date,
 * whose parts are written back over the texts; if none can be formed, the caller's today is used.
 * A valid calendar change skips these steps and is taken as it comes. An incomplete typed year
 * changes only the year text, so text and date may differ until the next change.
 */
#include "daterules.h"

#include "shell/timerprompt.h"

#include <algorithm>

namespace vz {

namespace {

QStringList numbers(int first, int last)
{
    QStringList list;
    list.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        list.append(QString::number(n));
    return list;
}

// The number the day box holds.
int dayNumber(const QString& text)
{
    // The fraction is dropped: "30.9" gives 30. "32" and an empty text give 0, which never forms a
    // date.
    const double value = leadingNumber(text);
    return value >= 1 && value <= 31 ? int(value) : 0;
}

// The year the box holds when it is one the calendar can show; 0 otherwise.
int usableYear(const QString& text)
{
    bool ok = false;
    // toInt accepts leading zeros, so the length test is what refuses "01800".
    const int year = text.toInt(&ok);
    return ok && text.size() == 4 && year >= kFirstCalendarYear && year <= kLastCalendarYear ? year : 0;
}

int monthIndex(const QString& name)
{
    return int(monthNames().indexOf(name)) + 1; // exact, case included; 0 when none
}

} // namespace

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    return names;
}

const QStringList& dayNumbers()
{
    static const QStringList days = numbers(1, 31);
    return days;
}

const QStringList& yearNumbers()
{
    static const QStringList years = numbers(kFirstCalendarYear, kLastCalendarYear);
    return years;
}

// Qt numbers weekdays from 1 for Monday to 7 for Sunday. The names are English whatever the
// locale, and an invalid date gives an empty text.
QString weekdayName(const QDate& date)
{
    static const QStringList names = {
        QStringLiteral("Monday"), QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
        QStringLiteral("Friday"), QStringLiteral("Saturday"), QStringLiteral("Sunday"),
    };
    if (!date.isValid())
        return {};
    return names.at(date.dayOfWeek() - 1);
}

TypedYear classifyTypedYear(const QString& text)
{
    if (text.size() != 4)
        return TypedYear::Incomplete;
    // Four characters without a leading number read 0 and count as below the minimum. 1752 is
    // below, 1753 and 2500 are in range, 2501 is above.
    const double value = leadingNumber(text);
    if (value <= kFirstCalendarYear - 1)
        return TypedYear::BelowMinimum;
    if (value > kLastCalendarYear)
        return TypedYear::AboveMaximum;
    return TypedYear::InRange;
}

DateSelection::DateSelection(const QDate& today)
{
    const QDate start = today.isValid() ? std::clamp(today, QDate(kFirstCalendarYear, 1, 1), QDate(kLastCalendarYear, 12, 31))
                                        : QDate(kFirstCalendarYear, 1, 1);
    fill(start);
    // fill leaves MonthNumber alone; ApplyMonthAndClampDay takes it from the month's text again
    // before it is next used.
    MonthNumber = start.month();
}

// The date must be valid, since its month serves as an index; the today passed to the picks must
// therefore be valid as well.
void DateSelection::fill(const QDate& date)
{
    m_date = date;
    m_month = monthNames().at(date.month() - 1);
    m_day = QString::number(date.day());
    m_year = QString::number(date.year());
}

void DateSelection::calendarChanged(const QDate& date)
{
    if (date.isValid())
        fill(date);
}

void DateSelection::restoreYearIfUnusable()
{
    if (!usableYear(m_year))
        m_year = QString::number(m_date.year());
}

void DateSelection::ApplyMonthAndClampDay()
{
    if (const int month = monthIndex(m_month))
        MonthNumber = month;
    const int day = dayNumber(m_day);
    switch (MonthNumber) {
    case 4:
    case 6:
    case 9:
    case 11:
        if (day == 31)
            m_day = QStringLiteral("30");
        break;
    case 2:
        // From 31 January 2023, picking February gives 29 and then 28, as that year has no 29th;
        // in 2024 the 29 stays. The year must be usable by now, or the validity test fails and 28
        // results.
        if (day > 29)
            m_day = QStringLiteral("29");
        if (!QDate(usableYear(m_year), 2, dayNumber(m_day)).isValid())
            m_day = QStringLiteral("28");
        break;
    default:
        break;
    }
}

void DateSelection::formDate(const QDate& today)
{
    const QDate formed(usableYear(m_year), MonthNumber, dayNumber(m_day));
    // Whatever the boxes held, they show the calendar's date afterwards.
    fill(formed.isValid() && usableYear(m_year) ? formed : today);
}

void DateSelection::pickMonth(const QString& month, const QDate& today)
{
    m_month = month;
    restoreYearIfUnusable();
    ApplyMonthAndClampDay();
    formDate(today);
}

void DateSelection::pickYear(const QString& year, const QDate& today)
{
    m_year = year;
    restoreYearIfUnusable();
    ApplyMonthAndClampDay();
    formDate(today);
}

void DateSelection::pickDay(const QString& day, const QDate& today)
{
    m_day = day;
    restoreYearIfUnusable();
    const int year = usableYear(m_year);
    const int month = monthIndex(m_month) ? monthIndex(m_month) : m_date.month();
    // 30 in February 2023 steps down to 28. 0 passes the loop unchanged, forms no date and so
    // gives today.
    int number = dayNumber(m_day);
    // 31 down to 28 at most: the year and the month are known good here.
    while (number > 28 && !QDate(year, month, number).isValid())
        --number;
    m_day = QString::number(number);
    const QDate formed(year, month, number);
    fill(formed.isValid() ? formed : today);
}

TypedYear DateSelection::typeYear(const QString& text, const QDate& today)
{
    m_year = text;
    const TypedYear kind = classifyTypedYear(text);
    switch (kind) {
    case TypedYear::Incomplete:
        break;
    case TypedYear::BelowMinimum:
        setCalendarYear(kFirstCalendarYear);
        pickYear(QString::number(kFirstCalendarYear), today);
        break;
    case TypedYear::AboveMaximum:
        setCalendarYear(kLastCalendarYear);
        pickYear(QString::number(kLastCalendarYear), today);
        break;
    case TypedYear::InRange:
        pickYear(text, today);
        break;
    }
    return kind;
}

void DateSelection::setCalendarYear(int year)
{
    // The day is cut to the length of the month in the new year: 29 February 2024 moved to 1753
    // becomes 28 February.
    const QDate first(year, m_date.month(), 1);
    if (first.isValid())
        m_date = QDate(year, m_date.month(), std::min(m_date.day(), first.daysInMonth()));
}

} // namespace vz
