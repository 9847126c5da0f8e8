#include "monthcalendar.h"

#include <QEvent>
#include <QPainter>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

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

    fitTitleFont();

    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_fromCode)
            emit valueChanged(selectedDate());
    });
    connect(this, &QCalendarWidget::clicked, this, [this](QDate date) { emit dateClicked(date); });
    connect(this, &QCalendarWidget::currentPageChanged, this, &MonthCalendar::followPage);
}

void MonthCalendar::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitTitleFont();
}

void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    if (date >= firstDate() && date <= lastDate()) {
        QCalendarWidget::paintCell(painter, rect, date);
        // The style's focus mark is drawn in the selection's own colour, where it hardly
        // shows: the selected day gets a dotted frame in the colour of its number.
        if (date == selectedDate() && hasFocus()) {
            painter->save();
            painter->setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect.adjusted(2, 2, -3, -3));
            painter->restore();
        }
        return;
    }
    // Left to itself the calendar fills these with the window colour, a block that
    // looks like a selection.
    painter->save();
    painter->fillRect(rect, palette().brush(QPalette::Active, QPalette::Base));
    painter->setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter->setFont(font());
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

void MonthCalendar::fitTitleFont()
{
    // The title row keeps a font of its own: it follows the calendar's when that is
    // scaled with the window.
    QFont title = font();
    title.setBold(true);
    for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto* button = findChild<QToolButton*>(QLatin1String(name)))
            button->setFont(title);
    }
    if (auto* year = findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")))
        year->setFont(title);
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
