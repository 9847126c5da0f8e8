#pragma once
// The date utility's rules, without widgets: the one date (the calendar's value), the
// month, day and year boxes that show it, and what a pick, a typed year or a change of
// the calendar does to them. Month and weekday names are English whatever the locale.

#include <QDate>
#include <QString>
#include <QStringList>

namespace vz {

inline constexpr int kFirstCalendarYear = 1753;
inline constexpr int kLastCalendarYear = 2500;

// "January" to "December".
const QStringList& monthNames();
// "1" to "31".
const QStringList& dayNumbers();
// "1753" to "2500" (748 entries).
const QStringList& yearNumbers();
// "Sunday" to "Saturday" as the date falls; empty for an invalid date.
QString weekdayName(const QDate& date);

enum class TypedYear {
    Incomplete,   // fewer than four characters: nothing happens
    BelowMinimum, // 1752 or less (letters count as 0)
    AboveMaximum, // above 2500
    InRange,
};
TypedYear classifyTypedYear(const QString& text);

class DateSelection {
public:
    explicit DateSelection(const QDate& today);

    QDate date() const { return m_date; }
    QString monthBox() const { return m_month; }
    QString dayBox() const { return m_day; }
    QString yearBox() const { return m_year; }
    QString weekday() const { return weekdayName(m_date); }
    int MonthNumber = 1;

    // The calendar moved (a click, the keyboard, another month): the boxes follow it.
    void calendarChanged(const QDate& date);
    // Picks from the lists. today is where the calendar goes first; it stays there
    // when the boxes form no date.
    void pickMonth(const QString& month, const QDate& today);
    void pickDay(const QString& day, const QDate& today);
    void pickYear(const QString& year, const QDate& today);
    // A change of the year box by the user. The box holds the text; with four
    // characters the year is held to 1753 to 2500 (the caller shows the bound's message
    // first) and applied as picked.
    TypedYear typeYear(const QString& text, const QDate& today);
    // The calendar's year after a bound's message; the same day where it exists.
    void setCalendarYear(int year);

    void ApplyMonthAndClampDay();

private:
    void fill(const QDate& date);
    // A year box that holds no year from 1753 to 2500 takes the calendar's year back,
    // so every pick forms a date within three steps.
    void restoreYearIfUnusable();
    void formDate(const QDate& today);

    QDate m_date;
    QString m_month;
    QString m_day;
    QString m_year;
};

} // namespace vz
