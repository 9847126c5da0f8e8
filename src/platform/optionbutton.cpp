#include "optionbutton.h"

#include "fonts.h"
#include "indicatorstyle.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "reentry.h"

#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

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

// The keyboard reaches a group on the choice it holds (by Tab, by its frame's access key and
// as a window's first focus), so that a key pressed there cannot change the setting unasked:
// only the chosen option is a Tab stop. A group whose choice cannot take the focus is
// reached on each of its options.
void markTabStops(OptionButton* member)
{
    const QList<OptionButton*> options = optionsBeside(member);
    QWidget* container = member->parentWidget();
    const bool choiceReachable = std::any_of(options.begin(), options.end(), [container](const OptionButton* o) {
        return o->isChecked() && (!container || (o->isEnabledTo(container) && o->isVisibleTo(container)));
    });
    for (OptionButton* option : options) {
        const bool stop = option->isChecked() || !choiceReachable;
        option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    }
}

// A group that holds the focus keeps it on its choice, whoever made the choice: code that
// selects another option takes the focus there from the option it left.
void followChoiceWithFocus(OptionButton* chosen)
{
    QWidget* focused = chosen->window()->focusWidget();
    auto* holder = qobject_cast<OptionButton*>(focused);
    if (!holder || holder == chosen || holder->parentWidget() != chosen->parentWidget())
        return;
    if (chosen->isEnabled() && chosen->isVisibleTo(chosen->window()))
        chosen->setFocus(Qt::OtherFocusReason);
}

} // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    // Exclusivity is ours: Qt's would refuse to unselect from code and would raise
    // nothing we could order.
    setAutoExclusive(false);
    setStyle(IndicatorStyle::instance());
    // Windows also select an option without its click (setChecked).
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        markTabStops(this);
        if (on)
            followChoiceWithFocus(this);
    });
    markTabStops(this);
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

bool OptionButton::event(QEvent* event)
{
    const bool handled = QRadioButton::event(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
        markTabStops(this);
        break;
    default:
        break;
    }
    return handled;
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
