#pragma once
// A progress gauge. A new value is reached one unit at a time from the old one, with
// a repaint per step and no event handling in between, as the old gauge animated.

#include "colors.h"

#include <QWidget>

namespace vz {

class Gauge : public QWidget {
    Q_OBJECT
public:
    // A jump longer than this many units takes bigger steps, so no call runs for long.
    static constexpr int kMaxSteps = 1000;

    explicit Gauge(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Clamped to the range.
    void setValue(int value);
    int value() const { return m_value; }

    // Horizontal fills from the left, vertical from the bottom.
    void setOrientation(Qt::Orientation orientation);
    void setForeColor(WinColor color);
    void setBackColor(WinColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    Qt::Orientation m_orientation = Qt::Horizontal;
    WinColor m_foreColor = 0x80000002u; // highlight
    WinColor m_backColor = kButtonFace;
};

} // namespace vz
