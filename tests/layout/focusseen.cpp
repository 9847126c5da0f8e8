#include "layout/focusseen.h"

#include "platform/form.h"
#include "support/screengrab.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include <optional>

namespace vz {

namespace {

QString windowClassOf(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className()).section(QLatin1String("::"), -1);
}

// A control the user types into, moves in or presses with keys. A window may keep one
// out of its Tab ring and still let a click give it the focus.
bool takesKeys(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
           || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w)
           || qobject_cast<const QTabBar*>(w);
}

QRect placeIn(const QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// What the screen shows of the window over the control and a little around it, where a
// focus frame may be drawn.
QImage look(QWidget* window, const QWidget* control)
{
    return onScreen(window, placeIn(window, control).adjusted(-2, -2, 2, 2) & window->rect());
}

// Where a click lands on the control itself or on a part of it that leaves the focus to
// it, in the window's coordinates; an empty optional when others cover it.
std::optional<QPoint> clickPoint(QWidget* window, QWidget* control)
{
    const QRect r = placeIn(window, control);
    for (const QPointF share : {QPointF(0.5, 0.5), QPointF(0.25, 0.25), QPointF(0.75, 0.75), QPointF(0.25, 0.75),
                                QPointF(0.75, 0.25)}) {
        const QPoint p(r.left() + int(r.width() * share.x()), r.top() + int(r.height() * share.y()));
        QWidget* hit = window->childAt(p);
        bool reaches = hit != nullptr;
        for (QWidget* w = hit; w && w != control; w = w->parentWidget()) {
            if (w == window || (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                reaches = false;
                break;
            }
        }
        if (reaches)
            return p;
    }
    return std::nullopt;
}

} // namespace

bool FocusSeen::exempt(const QWidget* window, const QWidget* control) const
{
    for (const FocusUnseenOnPurpose& entry : m_exempt) {
        if (windowClassOf(window) == QLatin1String(entry.windowClass)
            && control->objectName() == QLatin1String(entry.control))
            return true;
    }
    return false;
}

void FocusSeen::check(QWidget* window, const QString& where)
{
    QWidget* focus = window->focusWidget();
    const bool controlHoldsFocus = focus && focus != window && focus->isVisible();
    if (!controlHoldsFocus && stops(window).isEmpty() && clickSuspects(window).isEmpty())
        return;
    if (!activate(window, where))
        return;
    QPointer<QWidget> start = QApplication::focusWidget();
    checkSeen(window, where);
    if (start && start->isVisible() && start->window() == window) {
        start->setFocus(Qt::OtherFocusReason);
        settle();
    }
    checkClicks(window, where);
}

QList<QPointer<QWidget>> FocusSeen::stops(QWidget* window) const
{
    QList<QPointer<QWidget>> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (isTabStop(w, window) && !exempt(window, w))
            stops << w;
    }
    return stops;
}

QList<QPointer<QWidget>> FocusSeen::clickSuspects(QWidget* window) const
{
    // Only a control that takes the focus from a click and not from Tab can take it
    // unasked: a click elsewhere reaches no control that takes it, or a Tab stop.
    QList<QPointer<QWidget>> suspects;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const Qt::FocusPolicy policy = w->focusPolicy();
        if (w->window() == window && w->isVisible() && w->isEnabled() && (policy & Qt::ClickFocus) == Qt::ClickFocus
            && (policy & Qt::TabFocus) != Qt::TabFocus && !takesKeys(w) && !exempt(window, w))
            suspects << w;
    }
    return suspects;
}

void FocusSeen::checkSeen(QWidget* window, const QString& where)
{
    QList<QPointer<QWidget>> controls = stops(window);
    if (QWidget* focus = QApplication::focusWidget();
        focus && focus != window && focus->window() == window && !exempt(window, focus) && !controls.contains(focus))
        controls.prepend(focus);
    for (const QPointer<QWidget>& control : controls) {
        if (!control || !control->isVisible() || !control->isEnabled())
            continue;
        control->setFocus(Qt::TabFocusReason);
        settle();
        // A window that sends the focus on at once: the Tab ring audit's concern.
        if (!control || QApplication::focusWidget() != control)
            continue;
        const QImage focused = look(window, control);
        // Elsewhere: on another control clear of this one, or nowhere.
        const QRect place = placeIn(window, control).adjusted(-3, -3, 3, 3);
        QWidget* other = nullptr;
        for (const QPointer<QWidget>& candidate : controls) {
            if (candidate && candidate != control && candidate->isVisible() && candidate->isEnabled()
                && !placeIn(window, candidate).intersects(place)) {
                other = candidate;
                break;
            }
        }
        if (other)
            other->setFocus(Qt::TabFocusReason);
        else
            control->clearFocus();
        settle();
        if (!control || QApplication::focusWidget() == control)
            continue;
        if (look(window, control) == focused)
            note(where, control, QStringLiteral("holds the focus unseen: it looks the same without it"));
    }
}

void FocusSeen::checkClicks(QWidget* window, const QString& where)
{
    for (const QPointer<QWidget>& control : clickSuspects(window)) {
        if (!control || !control->isVisible())
            continue;
        const std::optional<QPoint> at = clickPoint(window, control);
        if (!at)
            continue;
        QPointer<QWidget> before = QApplication::focusWidget();
        QWidget* target = window->childAt(*at);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, *at));
        settle();
        if (!window->isVisible())
            return;
        if (QApplication::focusWidget() != before) {
            note(where, control,
                 QStringLiteral("takes the focus from a click, though it takes no keys (it was on %1)")
                     .arg(before ? before->objectName() : QStringLiteral("nothing")));
            if (before)
                before->setFocus(Qt::OtherFocusReason);
            settle();
        }
    }
}

} // namespace vz
