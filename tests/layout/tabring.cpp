#include "layout/tabring.h"

#include "platform/deferred.h"
#include "platform/form.h"

#include <QApplication>
#include <QTest>

namespace vz {

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        letPendingEventsRun();
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    const QWidget* named = w->parentWidget();
    while (named && named->objectName().isEmpty())
        named = named->parentWidget();
    return QStringLiteral("%1 in %2")
        .arg(QLatin1String(w->metaObject()->className()), named ? named->objectName() : QString());
}

QString path(const QList<QWidget*>& ring)
{
    QStringList names;
    for (const QWidget* w : ring)
        names << nameOf(w);
    return names.join(QStringLiteral(" > "));
}

bool isStop(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisible() && w->isEnabled()
           && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && !isCoveredInWindow(w);
}

// The controls the focus goes to from start, one key press at a time, until it is back
// on start, leaves the window or has taken more steps than the window has stops.
QList<QWidget*> walk(QWidget* start, bool forward, qsizetype stops)
{
    QList<QWidget*> visited{start};
    for (qsizetype i = 0; i <= stops; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        settle();
        QWidget* now = QApplication::focusWidget();
        visited << now;
        if (!now || now == start || now->window() != start->window())
            break;
    }
    return visited;
}

QList<QWidget*> stopsOf(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (isStop(w, window))
            stops << w;
    }
    return stops;
}

} // namespace

void TabRing::check(QWidget* window, const QString& where)
{
    if (stopsOf(window).isEmpty())
        return;
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        settle();
    }
    if (QApplication::activeWindow() != window) {
        note(where, nullptr, QStringLiteral("the window cannot be made active"));
        return;
    }
    // A window may change its stops as the focus moves (a report that closes when Start
    // takes the focus): its ring is the one it settles into.
    for (int round = 0; round < 3; ++round) {
        const QList<QWidget*> stops = stopsOf(window);
        // A control that holds the focus without being a stop (one kept out of sight while
        // the window waits) hands it to the ring at the first Tab.
        QWidget* start = QApplication::focusWidget();
        if (start && !stops.contains(start)) {
            QTest::keyClick(start, Qt::Key_Tab);
            settle();
            start = QApplication::focusWidget();
        }
        if (!start || !stops.contains(start)) {
            note(where, nullptr, QStringLiteral("the focus is on %1, no Tab stop").arg(nameOf(start)));
            return;
        }
        const QList<QWidget*> forward = walk(start, true, stops.size());
        if (stopsOf(window) != stops && round < 2)
            continue;
        if (forward.back() != start) {
            note(where, nullptr, QStringLiteral("Tab never comes back to %1: %2").arg(nameOf(start), path(forward)));
            return;
        }
        for (QWidget* stop : stops) {
            if (!forward.contains(stop))
                note(where, nullptr, QStringLiteral("Tab never reaches %1: %2").arg(nameOf(stop), path(forward)));
        }
        for (QWidget* w : forward) {
            if (!stops.contains(w))
                note(where, nullptr,
                     QStringLiteral("Tab reaches %1, which is no stop: %2").arg(nameOf(w), path(forward)));
        }
        const QList<QWidget*> expected(forward.rbegin(), forward.rend());
        const QList<QWidget*> backward = walk(start, false, stops.size());
        if (backward != expected)
            note(where, nullptr, QStringLiteral("Shift+Tab goes %1, not %2").arg(path(backward), path(expected)));
        return;
    }
}

} // namespace vz
