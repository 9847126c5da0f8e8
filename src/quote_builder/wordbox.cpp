/*
 * Draws a word in the box's own font, or in a smaller one when it would not fit, and passes mouse
 * presses and moves on as signals. paintEvent asks wordFont on each paint, and m_fit holds the
 * fitting between calls.
 */
#include "wordbox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace vz {

QFont WordBox::wordFont() const
{
    const QRect inside = contentsRect();
    const int blank = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '))));
    return m_fit.fitted(font(), text(), inside, int(alignment()), inside.adjusted(blank, 0, -blank, 0));
}

void WordBox::paintEvent(QPaintEvent* event)
{
    const QFont drawn = wordFont();
    // A word that fits is left to the label's own painting; only a changed font needs the frame
    // and text drawn here.
    if (drawn == font()) {
        Label::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(drawn);
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), text(), foregroundRole());
}

void WordBox::mousePressEvent(QMouseEvent* event)
{
    Label::mousePressEvent(event);
    emit pressed(event->button());
}

void WordBox::mouseMoveEvent(QMouseEvent* event)
{
    Label::mouseMoveEvent(event);
    emit moved(event->buttons());
}

} // namespace vz
