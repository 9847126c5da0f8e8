#include "layout/inkaudit.h"

#include "platform/datepickers.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/printing.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <climits>
#include <cmath>
#include <utility>

namespace vz {
namespace {

// A paint engine that draws nothing and keeps every run of text and every outline.
class InkRecorder : public QPaintEngine {
public:
    InkRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

    void drawLines(const QLineF* lines, int count) override
    {
        if (painter()->pen().style() == Qt::NoPen)
            return;
        const QTransform t = painter()->combinedTransform();
        for (int i = 0; i < count; ++i) {
            const QLineF line = t.map(lines[i]);
            stroke(QRectF(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1));
        }
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // An outline, not a fill: its four edges are ink.
        if (painter()->pen().style() == Qt::NoPen || painter()->brush().style() != Qt::NoBrush)
            return;
        const QTransform t = painter()->combinedTransform();
        for (int i = 0; i < count; ++i) {
            const QRectF r = t.mapRect(rects[i]);
            stroke(QRectF(r.left(), r.top(), r.width() + 1, 1));
            stroke(QRectF(r.left(), r.bottom(), r.width() + 1, 1));
            stroke(QRectF(r.left(), r.top(), 1, r.height() + 1));
            stroke(QRectF(r.right(), r.top(), 1, r.height() + 1));
        }
    }

    // A stroke as far as the painter's clip lets it show (a scrolled page's edge above
    // its view is not drawn).
    void stroke(const QRectF& ink)
    {
        const QRectF shown = painter()->hasClipping()
            ? ink.intersected(painter()->combinedTransform().mapRect(painter()->clipBoundingRect()))
            : ink;
        if (!shown.isEmpty())
            strokes << shown;
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QTransform t = painter()->combinedTransform();
        const QRectF ink = t.mapRect(QFontMetricsF(item.font()).tightBoundingRect(text).translated(origin));
        QRectF visible = ink;
        if (painter()->hasClipping())
            visible = ink.intersected(t.mapRect(painter()->clipBoundingRect()));
        // The capitals as they reach the screen: a scaled painter (a page preview) scales them too.
        const qreal scale = std::hypot(t.m12(), t.m22());
        const qreal capHeight = QFontMetrics(item.font()).capHeight() * scale;
        const qreal lineHeight = QFontMetricsF(item.font()).height() * scale;
        const qreal blank = QFontMetricsF(item.font()).horizontalAdvance(QLatin1Char(' ')) * std::hypot(t.m11(), t.m21());
        // A text drawn in parts under two clips (a flood bar's percentage) is one run.
        for (InkRun& run : runs) {
            if (run.text == text && run.ink == ink) {
                run.visible = run.visible.isEmpty() ? visible : visible.isEmpty() ? run.visible : run.visible.united(visible);
                return;
            }
        }
        runs << InkRun{text, ink, visible, capHeight, lineHeight, blank};
    }

    QList<InkRun> runs;
    QList<QRectF> strokes;
};

class InkDevice : public QPaintDevice {
public:
    explicit InkDevice(QSize size) : m_size(size) {}
    ~InkDevice() override = default;

    QPaintEngine* paintEngine() const override { return &recorder; }

    mutable InkRecorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
};

struct Drawn {
    QList<InkRun> runs;
    QList<QRectF> strokes;
};

Drawn draw(QWidget* control)
{
    InkDevice device(control->size().expandedTo(QSize(1, 1)));
    {
        QPainter painter(&device);
        control->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    return {device.recorder.runs, device.recorder.strokes};
}

QString box(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// Where a control's caption must lie, in its own coordinates; empty for controls whose
// text is not a caption (lists, grids, typing boxes).
QRectF contentArea(const QWidget* w)
{
    if (auto* panel = qobject_cast<const Panel3D*>(w))
        return panel->floodType() != FloodType::None ? QRectF(panel->rect()) : QRectF(panel->contentRect());
    if (qobject_cast<const Frame3D*>(w) || qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
        return w->rect();
    if (qobject_cast<const QPushButton*>(w))
        return w->rect().adjusted(2, 2, -2, -2); // inside the bevel
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->contentsRect();
    return {};
}

// The indicator of an option or check button as its style places it; empty for others.
QRectF indicatorOf(const QWidget* w)
{
    auto* button = qobject_cast<const QAbstractButton*>(w);
    const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
    if (!button || (!radio && !qobject_cast<const QCheckBox*>(w)))
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                           &option, button);
}

QString shown(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// Whether upper is drawn after lower: inside it, or a later sibling of it or of one of
// its parents.
bool drawnAbove(const QWidget* upper, const QWidget* lower)
{
    if (lower->isAncestorOf(upper))
        return true;
    if (upper->isAncestorOf(lower))
        return false;
    for (const QWidget* a = upper; a; a = a->parentWidget()) {
        for (const QWidget* b = lower; b; b = b->parentWidget()) {
            if (a->parentWidget() && a->parentWidget() == b->parentWidget()) {
                const QObjectList& children = a->parentWidget()->children();
                return children.indexOf(a) > children.indexOf(b);
            }
        }
    }
    return false;
}

// A panel holding controls of its own, shown over part of the window while it is open
// (a report, a search box): what it covers waits for it to close.
bool overlay(const QWidget* w)
{
    if (!qobject_cast<const Panel3D*>(w) && !qobject_cast<const Frame3D*>(w))
        return false;
    for (const QObject* child : w->children()) {
        if (auto* control = qobject_cast<const QWidget*>(child); control && !control->isHidden())
            return true;
    }
    return false;
}

// Whether upper, or a parent of it lying over lower, is such a panel.
bool inOverlay(const QWidget* upper, const QWidget* lower)
{
    for (const QWidget* w = upper; w && !w->isAncestorOf(lower); w = w->parentWidget()) {
        if (overlay(w))
            return true;
    }
    return false;
}

// Controls drawn over others without hiding them: a see-through panel or label shows
// what lies beneath except its own ink.
bool seeThrough(const QWidget* w)
{
    if (qobject_cast<const Line*>(w))
        return true;
    if (auto* panel = qobject_cast<const Panel3D*>(w))
        return panel->isTransparent();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->autoFillBackground();
    return false;
}

// The area inside the frame line of a panel or frame (its bevels, or the etched line's two
// rectangles as drawn); empty where it draws none.
QRectF insideFrameLine(const QWidget* w, const QList<QRectF>& strokes)
{
    if (auto* panel = qobject_cast<const Panel3D*>(w)) {
        if (panel->bevelOuter() == Bevel::None && panel->bevelInner() == Bevel::None)
            return {};
        return panel->contentRect();
    }
    if (auto* frame = qobject_cast<const Frame3D*>(w); frame && frame->bevel() != Bevel::None) {
        QRectF line;
        for (const QRectF& stroke : strokes)
            line |= stroke;
        return line.adjusted(2, 2, -2, -2);
    }
    return {};
}

QRectF inWindow(const QWidget* w, const QWidget* window, const QRectF& r)
{
    return r.translated(w->mapTo(window, QPoint(0, 0)));
}

QRectF inParent(const QWidget* w, const QRectF& r)
{
    return r.translated(w->pos());
}

// Two pieces of ink at least gap pixels apart.
bool apart(const QRectF& a, const QRectF& b, qreal gap = 2)
{
    const qreal g = gap - 0.01;
    return !a.adjusted(-g, -g, g, g).intersects(b);
}

constexpr qreal kSlack = 1.0; // glyph bounds are fractional and rounded outwards
// Text placed in whole pixels may stand up to half a pixel off where it was measured.
constexpr qreal kPlacing = 0.5;

// The smallest capitals read without strain on a desktop screen, in pixels.
constexpr qreal kReadableCapHeight = 7;

// A picker's box shows whichever entry of its list is picked: while the window is looked
// at, each box shows its widest entry, and what it showed comes back afterwards.
class WidestEntriesShown {
public:
    explicit WidestEntriesShown(QWidget* window)
    {
        for (Picker* picker : window->findChildren<Picker*>()) {
            if (!picker->isVisible() || picker->list()->count() == 0)
                continue;
            const QFontMetricsF metrics(picker->box()->font());
            QString widest;
            for (int i = 0; i < picker->list()->count(); ++i) {
                const QString entry = picker->list()->itemText(i);
                if (metrics.horizontalAdvance(entry) > metrics.horizontalAdvance(widest))
                    widest = entry;
            }
            m_shown.append({picker, picker->text()});
            picker->setText(widest);
        }
    }
    ~WidestEntriesShown()
    {
        for (const auto& [picker, text] : std::as_const(m_shown)) {
            if (picker)
                picker->setText(text);
        }
    }
    WidestEntriesShown(const WidestEntriesShown&) = delete;
    WidestEntriesShown& operator=(const WidestEntriesShown&) = delete;

private:
    QList<std::pair<QPointer<Picker>, QString>> m_shown;
};

} // namespace

void InkCheck::check(QWidget* window, const QString& where)
{
    const WidestEntriesShown widest(window);
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && w->isVisible() && designed(w, window) && w->width() > 0 && w->height() > 0)
            controls << w;
    }
    QHash<const QWidget*, Drawn> drawn;
    for (QWidget* w : controls)
        drawn.insert(w, draw(w));

    // Ink a control leaves in its parent: its text and its indicator.
    const auto inkInParent = [&](const QWidget* w) {
        QList<QRectF> ink;
        for (const InkRun& run : drawn.value(w).runs) {
            if (!run.visible.isEmpty())
                ink << inParent(w, run.visible);
        }
        if (const QRectF indicator = indicatorOf(w); !indicator.isEmpty())
            ink << inParent(w, indicator);
        return ink;
    };

    for (QWidget* w : controls) {
        const Drawn& d = drawn[w];
        for (const InkRun& run : d.runs) {
            if (!run.visible.isEmpty() && run.capHeight < kReadableCapHeight - 0.01)
                note(where, w, QStringLiteral("draws \"%1\" with capitals %2 pixels high").arg(shown(run.text)).arg(run.capHeight, 0, 'f', 1));
        }
        // The panels a control lies on show only what lies inside them: a caption partly
        // past one of their edges is cut there.
        QRectF shownPart = w->rect();
        for (const QWidget* p = w; p != window && p->parentWidget(); p = p->parentWidget())
            shownPart &= QRectF(w->mapFrom(p->parentWidget(), QPoint(0, 0)), QSizeF(p->parentWidget()->size()));
        for (const InkRun& run : d.runs) {
            if (!run.visible.isEmpty() && run.visible.intersects(shownPart)
                && !shownPart.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(run.visible))
                note(where, w, QStringLiteral("has \"%1\" cut at the edge of a control it lies on: %2 of %3 shows")
                                   .arg(shown(run.text), box(run.visible.intersected(shownPart)), box(run.visible)));
        }
        // A label's text lies inside the frame line of the panel or frame it lies on: a
        // caption across a bevel or an etched line has its letters cut by the line.
        if (qobject_cast<const QLabel*>(w) && drawn.contains(w->parentWidget())) {
            const QRectF inside = insideFrameLine(w->parentWidget(), drawn[w->parentWidget()].strokes);
            for (const InkRun& run : d.runs) {
                const QRectF ink = inParent(w, run.visible);
                if (!inside.isEmpty() && !run.visible.isEmpty()
                    && !inside.adjusted(-kPlacing, -kPlacing, kPlacing, kPlacing).contains(ink))
                    note(where, w, QStringLiteral("draws \"%1\" at %2 across the frame line of %3, inside which lies %4")
                                       .arg(shown(run.text), box(ink), describe(w->parentWidget()), box(inside)));
            }
        }
        // A word in a box (a bordered label) keeps at least a blank's width clear of the
        // box's sides, as it keeps from the next word.
        if (auto* label = qobject_cast<const QLabel*>(w); label && label->frameShape() == QFrame::Box) {
            const QRectF inside = label->contentsRect();
            for (const InkRun& run : d.runs) {
                const qreal spare = std::min(run.ink.left() - inside.left(), inside.right() - run.ink.right());
                if (!run.visible.isEmpty() && spare < run.blank - kPlacing)
                    note(where, w, QStringLiteral("draws \"%1\" %2 pixels from a side of its box, less than a blank (%3)")
                                       .arg(shown(run.text))
                                       .arg(spare, 0, 'f', 1)
                                       .arg(run.blank, 0, 'f', 1));
            }
        }
        // A picker's box shows its entry whole, a blank's width clear of its frame at
        // each side, as a word keeps in its box.
        if (auto* picker = qobject_cast<const Picker*>(w->parentWidget()); picker && picker->box() == w) {
            const QRectF inside = picker->textArea();
            for (const InkRun& run : d.runs) {
                const qreal spare = std::min(run.ink.left() - inside.left(), inside.right() - run.ink.right());
                if (!run.visible.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(run.ink))
                    note(where, w, QStringLiteral("cuts the ink of \"%1\": %2 of %3 shows").arg(shown(run.text), box(run.visible), box(run.ink)));
                else if (spare < run.blank - kPlacing)
                    note(where, w, QStringLiteral("draws \"%1\" %2 pixels from a side of its frame, less than a blank (%3)")
                                       .arg(shown(run.text))
                                       .arg(spare, 0, 'f', 1)
                                       .arg(run.blank, 0, 'f', 1));
            }
        }
        const QRectF area = contentArea(w);
        if (!area.isEmpty()) {
            const QRectF allowed = area.adjusted(-kSlack, -kSlack, kSlack, kSlack);
            for (const InkRun& run : d.runs) {
                if (!run.visible.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(run.ink))
                    note(where, w, QStringLiteral("cuts the ink of \"%1\": %2 of %3 shows").arg(shown(run.text), box(run.visible), box(run.ink)));
                else if (!allowed.contains(run.ink))
                    note(where, w, QStringLiteral("draws \"%1\" at %2, outside its content area %3").arg(shown(run.text), box(run.ink), box(area)));
            }
        }
        // An option or a check box: indicator and caption inside the control, two pixels
        // clear of their neighbours' ink, and not touching the frame around them (whose
        // etched line the style's indicator box may come within a pixel of: the round
        // indicator's ink stays inside that box).
        const QRectF indicator = indicatorOf(w);
        if (indicator.isEmpty())
            continue;
        if (!QRectF(w->rect()).contains(indicator))
            note(where, w, QStringLiteral("has its indicator at %1, outside the control").arg(box(indicator)));
        const QList<QRectF> own = inkInParent(w);
        QWidget* parent = w->parentWidget();
        for (QWidget* other : controls) {
            if (other == w || other->parentWidget() != parent)
                continue;
            bool touches = false;
            for (const QRectF& mine : own) {
                for (const QRectF& theirs : inkInParent(other))
                    touches = touches || !apart(mine, theirs);
            }
            if (touches)
                note(where, w, QStringLiteral("has ink within 2 pixels of the ink of ") + describe(other));
        }
        if (qobject_cast<const Frame3D*>(parent) && drawn.contains(parent)) {
            const Drawn& frame = drawn[parent];
            QList<QRectF> frameInk = frame.strokes;
            for (const InkRun& run : frame.runs)
                frameInk << run.visible;
            bool touches = false;
            for (const QRectF& mine : own) {
                for (const QRectF& line : frameInk)
                    touches = touches || !apart(mine, line, 1);
            }
            if (touches)
                note(where, w, QStringLiteral("has ink touching its frame ") + describe(parent));
        }
    }

    // The options of one group are drawn in one size.
    QHash<const QWidget*, QList<const QWidget*>> groups;
    for (QWidget* w : controls) {
        if (qobject_cast<const OptionButton*>(w) && !drawn[w].runs.isEmpty())
            groups[w->parentWidget()] << w;
    }
    for (const QList<const QWidget*>& group : std::as_const(groups)) {
        for (const QWidget* w : group) {
            const InkRun& mine = drawn[w].runs.front();
            const InkRun& first = drawn[group.front()].runs.front();
            if (std::abs(mine.lineHeight - first.lineHeight) > 0.01) {
                note(where, w, QStringLiteral("draws \"%1\" in another size than \"%2\" beside it (lines of %3 and %4 pixels)")
                                   .arg(shown(mine.text), shown(first.text))
                                   .arg(mine.lineHeight, 0, 'f', 2)
                                   .arg(first.lineHeight, 0, 'f', 2));
            }
        }
    }

    // A caption lying partly under a control drawn over it. One that a control hides
    // whole is hidden on purpose (a picture over its place), and so is one under a panel
    // opened over part of the window.
    for (QWidget* lower : controls) {
        QList<QRectF> ink;
        QRectF caption;
        for (const InkRun& run : drawn[lower].runs) {
            if (!run.visible.isEmpty()) {
                ink << inWindow(lower, window, run.visible);
                caption |= ink.back();
            }
        }
        if (ink.isEmpty())
            continue;
        QList<const QWidget*> over;
        bool hidden = false;
        for (QWidget* upper : controls) {
            if (upper == lower || upper->isAncestorOf(lower) || seeThrough(upper) || !drawnAbove(upper, lower)
                || inOverlay(upper, lower))
                continue;
            const QRectF upperBox = inWindow(upper, window, upper->rect());
            if (upperBox.contains(caption)) {
                hidden = true;
                break;
            }
            for (const QRectF& line : ink) {
                const QRectF covered = upperBox.intersected(line);
                if (covered.width() > 1 && covered.height() > 1 && !over.contains(upper))
                    over << upper;
            }
        }
        if (hidden)
            continue;
        for (const QWidget* upper : over) {
            note(where, lower, QStringLiteral("has its caption \"%1\" partly under %2")
                                   .arg(shown(drawn[lower].runs.front().text), describe(upper)));
        }
    }

    // The outline of a picture lies under no control drawn over it, and no part of a
    // preview's page as it shows (its outline and guide lines, as far as they show, span it).
    for (QWidget* lower : controls) {
        const bool page = qobject_cast<const PagePreview*>(lower) != nullptr;
        if (!qobject_cast<const ImageBox*>(lower) && !page)
            continue;
        const QRectF lowerBox = inWindow(lower, window, lower->rect());
        QList<QRectF> strokes = drawn[lower].strokes;
        if (page && !strokes.isEmpty()) {
            QRectF shown;
            for (const QRectF& stroke : strokes)
                shown |= stroke;
            strokes = {shown};
        }
        for (QWidget* upper : controls) {
            if (upper == lower || upper->isAncestorOf(lower) || seeThrough(upper) || !drawnAbove(upper, lower)
                || inOverlay(upper, lower))
                continue;
            // Only where the window shows it.
            const QRectF upperBox = inWindow(upper, window, upper->rect()).intersected(QRectF(window->rect()));
            if (upperBox.isEmpty() || upperBox.contains(lowerBox))
                continue;
            for (const QRectF& stroke : strokes) {
                if (upperBox.intersects(inWindow(lower, window, stroke))) {
                    note(where, upper,
                         (page ? QStringLiteral("lies on the page drawn by ") : QStringLiteral("lies on the outline drawn by "))
                             + describe(lower));
                    break;
                }
            }
        }
    }

    // A grid with room for its rows at the font's height shows all of them.
    for (QWidget* w : controls) {
        auto* grid = qobject_cast<Grid*>(w);
        if (!grid || grid->rowCount() == 0)
            continue;
        int least = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (!grid->isRowHidden(r))
                least += grid->verticalHeader()->minimumSectionSize();
        }
        if (least > grid->viewport()->height())
            continue;
        const int last = grid->rowCount() - 1;
        grid->verticalScrollBar()->setValue(0);
        const bool allInView = grid->rowViewportPosition(last) + grid->rowHeight(last) <= grid->viewport()->height();
        if (grid->verticalScrollBar()->isVisible() || !allInView) {
            int whole = 0;
            for (int r = 0; r <= last; ++r) {
                if (grid->rowViewportPosition(r) + grid->rowHeight(r) <= grid->viewport()->height())
                    ++whole;
            }
            note(where, w,
                 QStringLiteral("has %1 rows and shows %2 of them whole%3")
                     .arg(grid->rowCount())
                     .arg(whole)
                     .arg(grid->verticalScrollBar()->isVisible() ? QStringLiteral(" with a scroll bar") : QString()));
        }
    }
}

} // namespace vz
