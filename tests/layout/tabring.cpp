#include "layout/tabring.h"

#include "platform/form.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace vz {

namespace {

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

// A link of a control's text: where it starts, and its words.
struct Link {
    int start = -1;
    QString text;
};

// The links of a document that the keyboard goes to, in the order of the text: runs of
// one address, each within its paragraph.
QList<Link> linksIn(const QTextDocument& document)
{
    QList<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString href;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool link = format.isAnchor() && format.hasProperty(QTextFormat::AnchorHref);
            if (link && !href.isNull() && format.anchorHref() == href)
                links.back().text += fragment.text();
            else if (link)
                links << Link{fragment.position(), fragment.text()};
            href = link ? format.anchorHref() : QString();
        }
    }
    return links;
}

// The links of a text browser's page or of a label that the keyboard goes to; none for
// any other control, or where the keyboard cannot follow links.
QList<Link> linksOf(const QWidget* w)
{
    if (auto* browser = qobject_cast<const QTextBrowser*>(w)) {
        if (browser->textInteractionFlags() & Qt::LinksAccessibleByKeyboard)
            return linksIn(*browser->document());
        return {};
    }
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !(label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard))
        return {};
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return {};
    QTextDocument document;
    document.setHtml(label->text());
    return linksIn(document);
}

// A Tab stop: a control, or one link of a control that shows links, named by where the
// link starts in its text (the text cursor's selection while the keyboard is on it).
struct Stop {
    QWidget* widget = nullptr;
    int link = -1;
    bool operator==(const Stop&) const = default;
};

// Where the focus is: the focused control, and the link it has chosen, if any.
Stop focusStop()
{
    QWidget* w = QApplication::focusWidget();
    if (linksOf(w).isEmpty())
        return {w};
    if (auto* browser = qobject_cast<const QTextBrowser*>(w)) {
        const QTextCursor cursor = browser->textCursor();
        return {w, cursor.hasSelection() ? cursor.selectionStart() : -1};
    }
    if (auto* label = qobject_cast<const QLabel*>(w))
        return {w, label->selectionStart()};
    return {w};
}

QString nameOf(const Stop& stop)
{
    if (stop.link < 0)
        return nameOf(stop.widget);
    QString text = QStringLiteral("at %1").arg(stop.link);
    for (const Link& link : linksOf(stop.widget)) {
        if (link.start == stop.link)
            text = link.text.simplified();
    }
    return QStringLiteral("%1 link \"%2\"").arg(nameOf(stop.widget), text);
}

QString path(const QList<Stop>& ring)
{
    QStringList names;
    for (const Stop& stop : ring)
        names << nameOf(stop);
    return names.join(QStringLiteral(" > "));
}

// The stops the focus goes to from start, one key press at a time, until it is back on
// start, leaves the window or has taken more steps than the window has stops.
QList<Stop> walk(const Stop& start, bool forward, qsizetype stops)
{
    QList<Stop> visited{start};
    for (qsizetype i = 0; i <= stops; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        settle();
        const Stop now = focusStop();
        visited << now;
        if (!now.widget || now == start || now.widget->window() != start.widget->window())
            break;
    }
    return visited;
}

// A control with links is a stop at each of its links.
QList<Stop> stopsOf(QWidget* window)
{
    QList<Stop> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isTabStop(w, window))
            continue;
        const QList<Link> links = linksOf(w);
        if (links.isEmpty())
            stops << Stop{w};
        for (const Link& link : links)
            stops << Stop{w, link.start};
    }
    return stops;
}

} // namespace

void TabRing::check(QWidget* window, const QString& where)
{
    if (stopsOf(window).isEmpty())
        return;
    if (!activate(window, where))
        return;
    // A window may change its stops as the focus moves (a report that closes when Start
    // takes the focus): its ring is the one it settles into.
    for (int round = 0; round < 3; ++round) {
        const QList<Stop> stops = stopsOf(window);
        // A control that holds the focus without being a stop (one kept out of sight while
        // the window waits, a page with no link chosen) hands it to the ring at the first Tab.
        Stop start = focusStop();
        if (start.widget && !stops.contains(start)) {
            QTest::keyClick(start.widget, Qt::Key_Tab);
            settle();
            start = focusStop();
        }
        if (!start.widget || !stops.contains(start)) {
            note(where, nullptr, QStringLiteral("the focus is on %1, no Tab stop").arg(nameOf(start)));
            return;
        }
        const QList<Stop> forward = walk(start, true, stops.size());
        if (stopsOf(window) != stops && round < 2)
            continue;
        if (forward.back() != start) {
            note(where, nullptr, QStringLiteral("Tab never comes back to %1: %2").arg(nameOf(start), path(forward)));
            return;
        }
        for (const Stop& stop : stops) {
            if (!forward.contains(stop))
                note(where, nullptr, QStringLiteral("Tab never reaches %1: %2").arg(nameOf(stop), path(forward)));
        }
        for (const Stop& w : forward) {
            if (!stops.contains(w))
                note(where, nullptr,
                     QStringLiteral("Tab reaches %1, which is no stop: %2").arg(nameOf(w), path(forward)));
        }
        const QList<Stop> expected(forward.rbegin(), forward.rend());
        const QList<Stop> backward = walk(start, false, stops.size());
        if (backward != expected)
            note(where, nullptr, QStringLiteral("Shift+Tab goes %1, not %2").arg(path(backward), path(expected)));
        return;
    }
}

} // namespace vz
