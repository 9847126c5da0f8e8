#include "panel3d.h"

#include "fonts.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vz {

namespace {

constexpr WinColor kButtonHighlight = 0x80000014u;
constexpr WinColor kButtonShadow = 0x80000010u;
constexpr int kCaptionMargin = 2;
// Text flags: never Qt::TextShowMnemonic, so "&" stays an "&".
constexpr int kWrapFlags = Qt::TextWordWrap;
// A frame's caption: its indent from the frame's ends and the gap either side of it.
constexpr int kIndent = 8;
constexpr int kGap = 2;

// Draws the bevel on the edge of rect and takes its width off rect.
void drawBevel(QPainter& painter, QRect& rect, Bevel bevel, int width)
{
    if (bevel == Bevel::None || width <= 0)
        return;
    const QColor light = toQColor(kButtonHighlight);
    const QColor dark = toQColor(kButtonShadow);
    const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

QColor textColor(const QWidget* widget, WinColor color)
{
    return widget->isEnabled() ? toQColor(color) : widget->palette().color(QPalette::Disabled, QPalette::WindowText);
}

} // namespace

QString withLineBreaks(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// ---------------------------------------------------------------- Panel3D

Panel3D::Panel3D(QWidget* parent)
    : QWidget(parent)
{
}

void Panel3D::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel3D::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void Panel3D::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void Panel3D::setBevelWidth(int pixels)
{
    m_bevelWidth = std::clamp(pixels, 0, 30);
    update();
}

void Panel3D::setBorderWidth(int pixels)
{
    m_borderWidth = std::clamp(pixels, 0, 30);
    update();
}

void Panel3D::setForeColor(WinColor color)
{
    m_foreColor = color;
    update();
}

void Panel3D::setBackColor(WinColor color)
{
    m_backColor = color;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel3D::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void Panel3D::setFloodType(FloodType type)
{
    m_floodType = type;
    update();
}

void Panel3D::setFloodPercent(int percent)
{
    m_floodPercent = std::clamp(percent, 0, 100);
    update();
}

void Panel3D::setFloodColor(WinColor color)
{
    m_floodColor = color;
    update();
}

void Panel3D::setShowFloodPct(bool show)
{
    m_showFloodPct = show;
    update();
}

QString Panel3D::floodText() const
{
    if (m_floodType == FloodType::None || !m_showFloodPct)
        return {};
    return QString::number(m_floodPercent) + QLatin1Char('%');
}

QRect Panel3D::contentRect() const
{
    const int outer = m_bevelOuter == Bevel::None ? 0 : m_bevelWidth;
    const int inner = m_bevelInner == Bevel::None ? 0 : m_bevelWidth;
    const int border = m_bevelInner == Bevel::None ? 0 : m_borderWidth;
    const int inset = outer + border + inner;
    return rect().adjusted(inset, inset, -inset, -inset);
}

QRect Panel3D::captionRect() const
{
    QRect area = contentRect();
    const bool top = m_alignment & Qt::AlignTop;
    const bool bottom = m_alignment & Qt::AlignBottom;
    if (!top && !bottom)
        return area;
    QRect taken;
    for (const QObject* child : children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control && !control->isHidden() && !control->isWindow() && control->geometry().intersects(area))
            taken |= control->geometry();
    }
    if (taken.isEmpty())
        return area;
    if (bottom && taken.bottom() < area.bottom())
        area.setTop(std::max(area.top(), taken.bottom() + 1));
    else if (top && taken.top() > area.top())
        area.setBottom(std::min(area.bottom(), taken.top() - 1));
    return area;
}

QFont Panel3D::captionFont() const
{
    // A caption too long for the panel is drawn smaller, so that it is read whole. The
    // fitting is kept until the text, the font or the room changes.
    const bool flood = m_floodType != FloodType::None;
    const QString text = flood ? floodText() : shownCaption();
    const QRect area = flood ? contentRect() : captionRect();
    if (m_fit && m_fit->flood == flood && m_fit->flags == int(m_alignment) && m_fit->area == area
        && m_fit->text == text && m_fit->font == font())
        return m_fit->fitted;
    QFont fitted;
    if (flood) {
        fitted = fittedFont(font(), text, area, Qt::AlignCenter, area);
    } else {
        const QRect textArea = area.adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
        fitted = fittedFont(font(), text, textArea, int(m_alignment) | kWrapFlags, area);
        // A caption given in lines keeps them: where one would wrap (leaving a word alone
        // on a line), a slightly smaller font that holds every line whole is taken instead.
        if (text.contains(QLatin1Char('\n'))) {
            QFont f = readableFont(font());
            const double least = f.pointSizeF() * 0.8;
            for (int step = 0; step < 6 && f.pointSizeF() >= least && readableFont(f) == f; ++step) {
                if (area.contains(textBounds(f, textArea, int(m_alignment), text))) {
                    if (step > 0)
                        fitted = f;
                    break;
                }
                f.setPointSizeF(f.pointSizeF() * 0.96);
            }
        }
    }
    m_fit = Fit{font(), text, area, int(m_alignment), flood, fitted};
    return fitted;
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), toQColor(m_backColor));
    QRect area = rect();
    drawBevel(painter, area, m_bevelOuter, m_bevelWidth);
    if (m_bevelInner != Bevel::None) {
        area.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
        drawBevel(painter, area, m_bevelInner, m_bevelWidth);
    }
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const QColor fore = textColor(this, m_foreColor);
    // A panel takes the keys only from its window's code (while the window waits for
    // typed letters), never from Tab or a click: where they go is seen all the same, by a
    // dotted outline in the caption's colour, which reads on the panel and leaves the
    // dark lines of a picture it crosses whole (the hangman's rope).
    if (hasFocus()) {
        painter.save();
        painter.setPen(QPen(fore, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(contentRect().adjusted(1, 1, -2, -2));
        painter.restore();
    }
    painter.setFont(captionFont());

    if (m_floodType == FloodType::None) {
        painter.setPen(fore);
        // The font is fitted so that the lines lie inside the bevels; the margin only
        // places them, and clipping to it would cut descenders.
        const QRect box = captionRect();
        const QRect textArea = box.adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
        painter.drawText(textArea, int(m_alignment) | kWrapFlags | Qt::TextDontClip, shownCaption());
        return;
    }

    QRect filled = area;
    const int w = area.width() * m_floodPercent / 100;
    const int h = area.height() * m_floodPercent / 100;
    switch (m_floodType) {
    case FloodType::LeftToRight: filled.setWidth(w); break;
    case FloodType::RightToLeft: filled.setLeft(area.right() + 1 - w); break;
    case FloodType::TopToBottom: filled.setHeight(h); break;
    case FloodType::BottomToTop: filled.setTop(area.bottom() + 1 - h); break;
    case FloodType::None: break;
    }
    if (m_floodPercent > 0)
        painter.fillRect(filled, toQColor(m_floodColor));
    const QString text = floodText();
    if (text.isEmpty())
        return;
    // The text lies inside the bar, in the colour that reads on what lies under each
    // part of it: a value across the fill's edge reads on both sides.
    painter.save();
    painter.setClipRegion(QRegion(area).subtracted(QRegion(filled)));
    painter.setPen(floodTextColor(false));
    painter.drawText(area, Qt::AlignCenter, text);
    painter.restore();
    if (m_floodPercent > 0) {
        painter.setClipRect(filled);
        painter.setPen(floodTextColor(true));
        painter.drawText(area, Qt::AlignCenter, text);
    }
}

QColor Panel3D::floodTextColor(bool overFill) const
{
    const QColor fore = textColor(this, m_foreColor);
    return readableOn(fore, toQColor(overFill ? m_floodColor : m_backColor));
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // A control that answers its click keeps it: the panel under it must not answer
        // the same click as well.
        if (isSignalConnected(QMetaMethod::fromSignal(&Panel3D::clicked)))
            event->accept();
        emit clicked();
    }
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// ---------------------------------------------------------------- Frame3D

Frame3D::Frame3D(QWidget* parent)
    : QWidget(parent)
{
}

void Frame3D::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void Frame3D::setBevel(Bevel bevel)
{
    m_bevel = bevel;
    update();
}

void Frame3D::setForeColor(WinColor color)
{
    m_foreColor = color;
    update();
}

void Frame3D::setBackColor(WinColor color)
{
    m_backColor = color;
    update();
}

void Frame3D::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Frame3D::setUseMnemonic(bool use)
{
    m_useMnemonic = use;
    update();
}

QFont Frame3D::captionFont() const
{
    // The caption sits on the top line between the indents; a long one is drawn smaller.
    const QString caption = withLineBreaks(m_caption).section(QLatin1Char('\n'), 0, 0);
    const QRect line(0, 0, std::max(0, width() - 2 * kIndent - 2 * kGap), height());
    return m_fit.fitted(font(), caption, line, Qt::AlignCenter | (m_useMnemonic ? Qt::TextShowMnemonic : 0), line);
}

void Frame3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColor));
    const QFont captionFont = this->captionFont();
    painter.setFont(captionFont);
    const QFontMetrics metrics(captionFont);
    const QString caption = withLineBreaks(m_caption).section(QLatin1Char('\n'), 0, 0);
    const int lineY = caption.isEmpty() ? 0 : metrics.height() / 2;

    if (m_bevel != Bevel::None) {
        // The etched line: a dark and a light rectangle one pixel apart.
        const QColor light = toQColor(kButtonHighlight);
        const QColor dark = toQColor(kButtonShadow);
        const QRect box = rect().adjusted(0, lineY, -1, -1);
        painter.setPen(m_bevel == Bevel::Inset ? dark : light);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(m_bevel == Bevel::Inset ? light : dark);
        painter.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (caption.isEmpty())
        return;
    const int textFlags = Qt::AlignCenter | (m_useMnemonic ? Qt::TextShowMnemonic : 0);
    const int captionWidth = metrics.boundingRect(QRect(), textFlags, caption).width();
    const int textWidth = std::min(captionWidth + 2 * kGap, std::max(0, width() - 2 * kIndent));
    int x = kIndent;
    if (m_alignment & Qt::AlignRight)
        x = width() - kIndent - textWidth;
    else if (m_alignment & Qt::AlignHCenter)
        x = (width() - textWidth) / 2;
    const QRect textRect(x, 0, textWidth, metrics.height());
    painter.fillRect(textRect, toQColor(m_backColor));
    painter.setPen(textColor(this, m_foreColor));
    painter.drawText(textRect, textFlags, caption);
}

} // namespace vz
