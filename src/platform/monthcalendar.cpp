#include "monthcalendar.h"

#include <QTextCharFormat>

namespace vz {

MonthCalendar::MonthCalendar(QWidget* parent)
    : QCalendarWidget(parent)
{
    setDateRange(firstDate(), lastDate());
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setGridVisible(false);
    setFirstDayOfWeek(Qt::Sunday);
    // Weekends look like the other days: the calendar marks only the selection.
    QTextCharFormat plain;
    plain.setForeground(palette().color(QPalette::Text));
    setWeekdayTextFormat(Qt::Saturday, plain);
    setWeekdayTextFormat(Qt::Sunday, plain);

    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_fromCode)
            emit valueChanged(selectedDate());
    });
    connect(this, &QCalendarWidget::clicked, this, [this](QDate date) { emit dateClicked(date); });
    connect(this, &QCalendarWidget::currentPageChanged, this, &MonthCalendar::followPage);
}

void MonthCalendar::followPage(int year, int month)
{
    const QDate selected = selectedDate();
    if (selected.year() == year && selected.month() == month)
        return;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    setSelectedDate(QDate(year, month, std::min(selected.day(), first.daysInMonth())));
}

bool MonthCalendar::setValue(const QDate& date)
{
    if (!date.isValid() || date < firstDate() || date > lastDate())
        return false;
    m_fromCode = true;
    setSelectedDate(date);
    m_fromCode = false;
    return true;
}

bool MonthCalendar::setYear(int year)
{
    const QDate selected = selectedDate();
    const QDate first(year, selected.month(), 1);
    if (!first.isValid())
        return false;
    return setValue(QDate(year, selected.month(), std::min(selected.day(), first.daysInMonth())));
}

} // namespace vz
