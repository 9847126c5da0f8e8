#include "optionbutton.h"

#include "fonts.h"
#include "indicatorstyle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "reentry.h"

#include <QKeyEvent>
#include <QPointer>

namespace vz {

namespace {

// The options that share a container with button, in creation order, button included.
QList<OptionButton*> optionsBeside(OptionButton* button)
{
    QList<OptionButton*> options;
    QWidget* container = button->parentWidget();
    if (!container)
        return {button};
    for (QObject* child : container->children()) {
        if (auto* option = qobject_cast<OptionButton*>(child))
            options.append(option);
    }
    return options;
}

} // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // Exclusivity is ours: Qt's would refuse to unselect from code and would raise
    // nothing we could order.
    setAutoExclusive(false);
    setStyle(IndicatorStyle::instance());
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : OptionButton(parent)
{
    setText(caption);
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    if (selected) {
        for (OptionButton* other : optionsBeside(this)) {
            if (other != this && other->isChecked())
                other->QRadioButton::setChecked(false);
        }
    }
    QRadioButton::setChecked(selected);
    if (m_onClick)
        runGuarded(m_onClick);
}

void OptionButton::nextCheckState()
{
    // A click on the selected option leaves it selected and raises nothing.
    setValue(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveToNeighbour(1);
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveToNeighbour(-1);
        event->accept();
        return;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void OptionButton::moveToNeighbour(int step)
{
    // The arrows walk the options of the container and select the one they reach.
    const QList<OptionButton*> options = optionsBeside(this);
    const int count = static_cast<int>(options.size());
    const int here = static_cast<int>(options.indexOf(this));
    if (count < 2 || here < 0)
        return;
    for (int i = 1; i < count; ++i) {
        OptionButton* next = options.at(((here + step * i) % count + count) % count);
        if (next->isEnabled() && next->isVisibleTo(next->window())) {
            QPointer<OptionButton> target(next);
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (target)
                target->setValue(true);
            return;
        }
    }
}

QFont OptionButton::captionFont()
{
    // A caption too long for its control is drawn smaller, so that it is read whole, and
    // the options shown beside it take that size too: one group, one font.
    QFont font = buttonCaptionFont(this, &m_captionFit);
    for (OptionButton* other : optionsBeside(this)) {
        if (other == this || other->isHidden() || other->text().isEmpty())
            continue;
        const QFont theirs = buttonCaptionFont(other, &other->m_captionFit);
        if (font.pointSizeF() > 0 && theirs.pointSizeF() > 0 && theirs.pointSizeF() < font.pointSizeF())
            font.setPointSizeF(theirs.pointSizeF());
        else if (font.pixelSize() > 0 && theirs.pixelSize() > 0 && theirs.pixelSize() < font.pixelSize())
            font.setPixelSize(theirs.pixelSize());
    }
    return font;
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    useCaptionFont(painter, option, captionFont());
    painter.drawControl(QStyle::CE_RadioButton, option);
}

} // namespace vz
