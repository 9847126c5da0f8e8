#include "command3d.h"

#include "fonts.h"

#include <qdrawutil.h>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace vz {

Command3D::Command3D(QWidget* parent)
    : CommandButton(parent)
{
}

Command3D::Command3D(const QString& caption, QWidget* parent)
    : CommandButton(caption, parent)
{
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

void Command3D::setEmphasised(bool emphasised)
{
    if (m_emphasised == emphasised)
        return;
    m_emphasised = emphasised;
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
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool sunken = m_emphasised || m_failed;
    const bool raised = !sunken && m_effect > 0;
    if (sunken) {
        // The classic sunken 3-D face: dark edges above and left, light below and right.
        const QBrush face = palette().brush(QPalette::Button);
        qDrawShadePanel(&painter, rect(), palette(), true, 2, &face);
    } else if (raised) {
        const QBrush face(Qt::white);
        qDrawShadePanel(&painter, rect(), palette(), false, std::min(m_effect, 3), &face);
    } else {
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
    }
    QFont f = buttonCaptionFont(this, &m_captionFit);
    if (m_emphasised)
        f.setBold(true);
    f.setStrikeOut(m_failed);
    painter.setFont(f);
    QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (sunken)
        textRect.translate(1, 1);
    painter.setPen(toQColor(m_foreColor));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap | Qt::TextDontClip;
    if (!isEnabled())
        painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(-2, -1, 2, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace vz
