#include "label.h"

#include "designedlayout.h"
#include "fonts.h"
#include "panel3d.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace vz {

namespace {

// The two colours a new label sets, shared by every label made with the same ones: a
// window makes a hundred labels at a time, and building a palette for each costs more
// than the label itself. Only these two roles are marked as set, so the rest follows
// the parent as it would for a copy of the label's own palette.
QPalette newLabelColors(const QColor& fore, const QColor& back)
{
    static QPalette shared;
    static bool built = false;
    if (!built || shared.color(QPalette::WindowText) != fore || shared.color(QPalette::Window) != back) {
        QPalette colors;
        colors.setColor(QPalette::WindowText, fore);
        colors.setColor(QPalette::Window, back);
        shared = colors;
        built = true;
    }
    return shared;
}

} // namespace

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setPalette(newLabelColors(toQColor(m_foreColor), toQColor(m_backColor)));
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    updateText();
}

void Label::updateText()
{
    QString text = withLineBreaks(m_caption);
    // QLabel reads "&" as an access key only when it has a buddy.
    if (!m_useMnemonic && buddy())
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    setText(text);
    fitToText();
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void Label::setWordWrap(bool wrap)
{
    QLabel::setWordWrap(wrap);
    fitToText();
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void Label::setForeColor(WinColor color)
{
    m_foreColor = color;
    updateColors();
}

void Label::setBackColor(WinColor color)
{
    m_backColor = color;
    updateColors();
}

void Label::updateColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, toQColor(m_foreColor));
    colors.setColor(QPalette::Window, toQColor(m_backColor));
    setPalette(colors);
}

void Label::setBorder(bool border)
{
    setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    fitToText();
}

void Label::setUseMnemonic(bool use)
{
    m_useMnemonic = use;
    updateText();
}

void Label::setLink(bool link)
{
    m_link = link;
    setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void Label::fitToText()
{
    if (!m_autoSize || m_fitting)
        return;
    m_fitting = true;
    if (wordWrap()) {
        const int height = heightForWidth(width());
        resize(width(), height >= 0 ? height : sizeHint().height());
    } else {
        resize(sizeHint());
    }
    m_fitting = false;
}

void Label::fitDesignedFont(double points, int room)
{
    setDesignedFontPoints(this, points);
    fitToText();
    for (int step = 0; step < 60 && height() > room; ++step) {
        const double smaller = points * 0.96;
        setDesignedFontPoints(this, smaller);
        if (readableFont(font()) != font()) {
            setDesignedFontPoints(this, points); // the last readable size
            fitToText();
            return;
        }
        points = smaller;
        fitToText();
    }
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A new width (the resizer's, or the window's) re-wraps the text.
    if (wordWrap() && height() != heightForWidth(width()))
        fitToText();
}

void Label::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_link && plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!m_link || !hasFocus()) {
        QLabel::paintEvent(event);
        return;
    }
    // The caption where QLabel puts it, in the highlight's colours.
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.fillRect(area, palette().color(QPalette::Highlight));
    QPalette colors = palette();
    colors.setColor(foregroundRole(), palette().color(QPalette::HighlightedText));
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (m_useMnemonic && buddy())
        flags |= Qt::TextShowMnemonic;
    style()->drawItemText(&painter, area, flags, colors, isEnabled(), text(), foregroundRole());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // A control that answers its click keeps it: the panel under it must not answer
        // the same click as well.
        if (isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)))
            event->accept();
        emit clicked();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace vz
