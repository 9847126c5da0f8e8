#pragma once
// The month-view calendar: one selected date, shown a month at a time. The user moves
// by days with the arrow keys and by months with Page Up, Page Down or the buttons of
// its title row; moving to another month selects the same day there (its last day when
// the month is shorter), so every move is a change of the selection. Dates run from
// 1 January 1753 to 31 December 2500.

#include <QCalendarWidget>
#include <QDate>

namespace vz {

class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    static QDate firstDate() { return QDate(1753, 1, 1); }
    static QDate lastDate() { return QDate(2500, 12, 31); }

    explicit MonthCalendar(QWidget* parent = nullptr);

    QDate value() const { return selectedDate(); }
    // Set from code: raises no change. A date outside the range is refused (false).
    bool setValue(const QDate& date);
    int year() const { return selectedDate().year(); }
    // The same month and day in another year (the month's last day where shorter).
    bool setYear(int year);

signals:
    // Every change of the selection by the user: a click, the keyboard, another month.
    void valueChanged(const QDate& date);
    // A click on a date (after the selection has moved there).
    void dateClicked(const QDate& date);

protected:
    void changeEvent(QEvent* event) override;
    // Days after the last date or before the first are drawn as days of another month;
    // with the focus, the selected day is framed.
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    void fitTitleFont();
    void followPage(int year, int month);
    bool m_fromCode = false;
};

} // namespace vz
