#include "gauge.h"

#include <QPainter>
#include <algorithm>

namespace vz {

Gauge::Gauge(QWidget* parent)
    : QWidget(parent)
{
}

void Gauge::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_value = std::clamp(m_value, m_minimum, m_maximum);
    update();
}

void Gauge::setValue(int value)
{
    const int target = std::clamp(value, m_minimum, m_maximum);
    const qint64 distance = qint64(target) - m_value;
    const int step = int(std::max<qint64>(1, (qAbs(distance) + kMaxSteps - 1) / kMaxSteps));
    while (m_value != target) {
        m_value = target > m_value ? std::min(target, m_value + step) : std::max(target, m_value - step);
        repaint();
    }
}

void Gauge::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    update();
}

void Gauge::setForeColor(WinColor color)
{
    m_foreColor = color;
    update();
}

void Gauge::setBackColor(WinColor color)
{
    m_backColor = color;
    update();
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColor));
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const qint64 span = qint64(m_maximum) - m_minimum;
    if (span > 0 && !inner.isEmpty()) {
        const qint64 done = qint64(m_value) - m_minimum;
        QRect bar = inner;
        if (m_orientation == Qt::Horizontal)
            bar.setWidth(int(inner.width() * done / span));
        else
            bar.setTop(inner.bottom() + 1 - int(inner.height() * done / span));
        painter.fillRect(bar, toQColor(m_foreColor));
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vz
