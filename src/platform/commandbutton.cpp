#include "commandbutton.h"

#include "fonts.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <QKeyEvent>

namespace vz {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : CommandButton(parent)
{
    setText(caption);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        if (isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    // A caption too long for the control is drawn smaller, so that it is read whole.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont caption = buttonCaptionFont(this);
    painter.setFont(caption);
    option.fontMetrics = QFontMetrics(caption);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace vz
