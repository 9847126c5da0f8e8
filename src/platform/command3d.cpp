#include "command3d.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace vz {

Command3D::Command3D(const QString& caption, QWidget* parent) : CommandButton(parent)
{
    setCaption(caption);
}

void Command3D::setCaption(const QString& caption)
{
    m_caption = caption;
    QString shown = caption;
    setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void Command3D::setForeColor(WinColor color)
{
    m_foreColor = color;
    update();
}

void Command3D::setEffect3D(int depth)
{
    m_effect = std::clamp(depth, 0, 6);
    update();
}

void Command3D::setFailedMark(bool failed)
{
    m_failed = failed;
    update();
}

void Command3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool raised = m_effect > 0 && !m_failed;
    p.fillRect(r, raised ? QColor(Qt::white) : toQColor(kButtonFace));

    const QColor light(Qt::white);
    const QColor shade = palette().color(QPalette::Dark);
    const QColor dark = palette().color(QPalette::Shadow);
    const int depth = m_failed ? 2 : std::max(1, m_effect);
    const QColor topLeft = m_failed ? dark : (raised ? QColor(0xe0, 0xe0, 0xe0) : light);
    const QColor bottomRight = m_failed ? light : (raised ? dark : shade);
    for (int i = 0; i < depth; ++i) {
        const QRect edge = r.adjusted(i, i, -1 - i, -1 - i);
        p.setPen(topLeft);
        p.drawLine(edge.topLeft(), edge.topRight());
        p.drawLine(edge.topLeft(), edge.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(edge.bottomLeft(), edge.bottomRight());
        p.drawLine(edge.topRight(), edge.bottomRight());
    }

    QFont f = font();
    f.setStrikeOut(m_failed);
    p.setFont(f);
    p.setPen(isEnabled() ? toQColor(m_foreColor) : shade);
    const QRect inside = r.adjusted(depth + 2, depth, -depth - 2, -depth);
    p.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, m_caption);

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = r.adjusted(depth + 2, depth + 2, -depth - 2, -depth - 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

} // namespace vz
