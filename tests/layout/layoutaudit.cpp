/*
 * Audits the layout of a live window: caption text that does not fit, controls running outside the
 * window or their parent, needless grid scroll bars, siblings that overlap, and covered controls
 * that still take keys or focus. LayoutAudit::check first gathers the visible designed controls,
 * then passes that list through the geometry tests and finally drives the window with key events.
 * Problems become text lines through note, which collects them in m_findings. Entries in m_stacked
 * excuse overlaps that are intended. A window should be shown and settled before it is checked,
 * because geometry and visibility are read as they stand.
 */
#include "layout/layoutaudit.h"

#include "platform/deferred.h"
#include "platform/form.h"
#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/panel3d.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>

namespace vz {

// The focus policy is a set of bits, so the mask accepts Qt::StrongFocus, which includes
// Qt::TabFocus, and refuses Qt::ClickFocus. A widget with a focus proxy is left out because the
// proxy receives the focus in its place.
bool isTabStop(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisible() && w->isEnabled()
           && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && !isCoveredInWindow(w);
}

// Handling one event may post others, such as a resize that asks for a new layout, so several
// rounds are run. Call it before reading geometry or activation after a change.
void settle()
{
    for (int i = 0; i < 3; ++i)
        letPendingEventsRun();
}

// The position is relative to the widget's parent, not to the window, so equal coordinates under
// different parents are different places.
QString describe(const QWidget* w)
{
    const QRect g = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(w->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// Tells controls placed by the window's design from those that a compound widget makes for itself.
// Unnamed widgets and names with the "qt_" prefix of Qt's internals are refused, and so is
// anything inside a scroll area, combo box, spin box, calendar or bar, since that container
// arranges its own contents. The scroll area or combo box itself still counts, while tool, status
// and menu bars and docks do not. The walk up stops at the window, so the window's own type has no
// effect.
bool designed(const QWidget* w, const QWidget* window)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QCalendarWidget*>(p)
            || qobject_cast<const QToolBar*>(p) || qobject_cast<const QStatusBar*>(p)
            || qobject_cast<const QMenuBar*>(p) || qobject_cast<const QDockWidget*>(p))
            return false;
    }
    return !(qobject_cast<const QToolBar*>(w) || qobject_cast<const QStatusBar*>(w) || qobject_cast<const QMenuBar*>(w)
             || qobject_cast<const QDockWidget*>(w));
}

namespace {

// Drops an index in brackets, so "Option(2)" becomes "Option" and one pattern covers all the
// elements of an array. A name without a bracket comes back whole.
QString arrayName(const QWidget* w)
{
    return w->objectName().section(QLatin1Char('('), 0, 0);
}

// The text drawn into area with flags in a font must lie whole inside visible (the
// part of the control not taken by its frame); empty when it does.
QString misfit(const QFont& font, const QRect& area, int flags, const QString& text, const QRect& visible)
{
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics metrics(font);
    // The rectangle returned may be larger than area: text 60 pixels wide centred in an area of 50
    // sticks out on both sides. Testing it against visible rather than area lets text pass into
    // the margin between the two.
    const QRect needed = metrics.boundingRect(area, flags, text);
    if (visible.contains(needed))
        return {};
    // Line breaks are shown as "|" so that a finding stays on one line.
    return QStringLiteral("\"%1\" needs %2x%3 in %4 %5pt, has %6x%7")
        .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
        .arg(needed.width())
        .arg(needed.height())
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(visible.width())
        .arg(visible.height());
}

// Whether the control's caption fits inside it as the control draws it.
QString captionMisfit(const QWidget* w)
{
    // While a flood type is set, the flood text is measured over the whole panel. Otherwise the
    // caption is wrapped within the content rectangle less 2 pixels a side, yet may spill into
    // those 2 pixels before it is reported.
    if (auto* panel = qobject_cast<const Panel3D*>(w)) {
        if (panel->floodType() != FloodType::None)
            return misfit(panel->captionFont(), panel->rect(), Qt::AlignCenter, panel->floodText(), panel->rect());
        return misfit(panel->captionFont(), panel->contentRect().adjusted(2, 2, -2, -2),
                      int(panel->alignment()) | Qt::TextWordWrap, panel->shownCaption(), panel->contentRect());
    }
    // Just the first line of the caption is measured. With a frame 200 pixels wide the text has
    // 180. With mnemonics in use, the flag keeps the "&" marker from being counted as a drawn
    // character.
    if (auto* frame = qobject_cast<const Frame3D*>(w)) {
        const QString first = withLineBreaks(frame->caption()).section(QLatin1Char('\n'), 0, 0);
        const int flags = Qt::AlignCenter | (frame->useMnemonic() ? Qt::TextShowMnemonic : 0);
        // The caption sits on the top line between indents of 8 pixels and gaps of 2.
        const QRect line(0, 0, frame->width() - 20, frame->height());
        return misfit(frame->captionFont(), line, flags, first, line);
    }
    // The style is asked where the text goes, since the indicator of an option or check box takes
    // part of the width. Those two may use the button's full rectangle, while a push button must
    // keep its text inside the bevel. An emphasised command is measured in bold, which usually
    // runs wider. Button kinds other than these are not measured.
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QFont font = buttonCaptionFont(button);
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        QRect visible = button->rect().adjusted(2, 2, -2, -2); // inside the bevel
        if (qobject_cast<const QRadioButton*>(w)) {
            element = QStyle::SE_RadioButtonContents;
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
            visible = button->rect();
        } else if (qobject_cast<const QCheckBox*>(w)) {
            element = QStyle::SE_CheckBoxContents;
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
            visible = button->rect();
        } else if (auto* command = qobject_cast<const Command3D*>(w)) {
            if (command->emphasised())
                font.setBold(true);
        } else if (!qobject_cast<const QPushButton*>(w)) {
            return {};
        }
        // The width is first tried on a single line. If it is too great, wrapping is switched on
        // and the final measurement then decides mainly by height: two lines pass in a tall
        // control and fail in a low one.
        const QRect area = button->style()->subElementRect(element, &option, button);
        // An option's or a check box's caption too long for one line wraps.
        if (element != QStyle::SE_PushButtonContents
            && QFontMetrics(font).boundingRect(area, flags, button->text()).width() > area.width())
            flags |= Qt::TextWordWrap;
        return misfit(font, area, flags, button->text(), visible);
    }
    // Rich text is passed over because font metrics would measure its tags as plain characters. A
    // QLabel treats "&" as a mnemonic marker when it has a buddy, hence the flag depends on that.
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        if (label->buddy())
            flags |= Qt::TextShowMnemonic;
        return misfit(label->font(), label->contentsRect(), flags, label->text(), label->rect());
    }
    return {};
}

// A pattern is "*", a name, or names separated by "|".
bool matches(const char* pattern, const QString& name)
{
    const QString text = QString::fromLatin1(pattern);
    return text == QLatin1String("*") || text.split(QLatin1Char('|')).contains(name);
}

// Decides how much overlap check tolerates between two siblings; both must be of these kinds to
// get the wider allowance.
bool isPanel(const QWidget* w)
{
    return qobject_cast<const Panel3D*>(w) || qobject_cast<const Frame3D*>(w) || qobject_cast<const ImageBox*>(w)
           || qobject_cast<const Shape*>(w) || qobject_cast<const Line*>(w);
}

// Tells whether a control can lie behind others without hiding text of its own. A panel with a
// caption or a flood is therefore no backdrop, nor is a label with text; a label showing a pixmap
// has empty text and counts as one.
bool isBackdrop(const QWidget* w)
{
    if (qobject_cast<const ImageBox*>(w) || qobject_cast<const Shape*>(w) || qobject_cast<const Frame3D*>(w))
        return true;
    if (auto* panel = qobject_cast<const Panel3D*>(w))
        return panel->caption().trimmed().isEmpty() && panel->floodType() == FloodType::None;
    auto* label = qobject_cast<const QLabel*>(w);
    return label && label->text().trimmed().isEmpty();
}

// Two pixels either way are the rounding of designed units to pixels at the resizer's scale.
bool holds(const QRect& outer, const QRect& inner)
{
    return outer.adjusted(-2, -2, 2, 2).contains(inner);
}

} // namespace

bool isCovered(const QWidget* control)
{
    return isCoveredInWindow(control);
}

// Keeps the part after the last "::", so "vz::Sample" gives "Sample" and the entries can name
// classes without their namespace.
static QString windowClassOf(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className()).section(QLatin1String("::"), -1);
}

// An entry with an empty lower pattern names no partner: it excuses its upper controls from the
// bounds test and from overlap with any sibling.
bool LayoutAudit::reachesPastOnPurpose(const QWidget* window, const QWidget* control) const
{
    for (const StackedOnPurpose& entry : m_stacked) {
        if (matches(entry.windowClass, windowClassOf(window)) && *entry.lower == '\0'
            && matches(entry.upper, arrayName(control)))
            return true;
    }
    return false;
}

// The pair is tried both ways round, so the caller need not know which control is on top, and an
// entry excuses the two even if their order is reversed.
bool LayoutAudit::stackedOnPurpose(const QWidget* window, const QWidget* a, const QWidget* b) const
{
    if (reachesPastOnPurpose(window, a) || reachesPastOnPurpose(window, b))
        return true;
    for (const StackedOnPurpose& entry : m_stacked) {
        if (!matches(entry.windowClass, windowClassOf(window)))
            continue;
        if ((matches(entry.upper, arrayName(a)) && matches(entry.lower, arrayName(b)))
            || (matches(entry.upper, arrayName(b)) && matches(entry.lower, arrayName(a))))
            return true;
    }
    return false;
}

// Activation goes through the window system and may take effect later, so the active window is
// read again after settling. When it fails, the failure is recorded as a finding and false is
// returned, so callers can skip steps that need focus.
bool AuditFindings::activate(QWidget* window, const QString& where)
{
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        settle();
    }
    if (QApplication::activeWindow() == window)
        return true;
    note(where, nullptr, QStringLiteral("the window cannot be made active"));
    return false;
}

void AuditFindings::note(const QString& where, const QWidget* control, const QString& what)
{
    // The form of arg taking several strings fills the places in one pass, so a "%1" inside a
    // caption is not mistaken for a place. An identical line is kept once, which lets the same
    // state be checked repeatedly under one where.
    const QString line = QStringLiteral("%1: %2 %3").arg(where, control ? describe(control) : QString(), what);
    if (!m_findings.contains(line))
        m_findings << line;
}

// Hidden controls are skipped, so each page or state of a window needs its own call while it is
// showing. The call also acts on the window: it may scroll grids to the top and it moves the
// focus, which runs the window's own focus handling.
void LayoutAudit::check(QWidget* window, const QString& where)
{
    QList<QWidget*> shown;
    // The search goes through the whole tree and also finds dialogs owned by this window;
    // comparing window() keeps their controls out.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && w->isVisible() && designed(w, window))
            shown << w;
    }
    const QRect windowRect = window->rect();
    for (QWidget* w : shown) {
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        // Captions are tested before the exemption below, so a control allowed to reach past the
        // window must still show its text whole.
        if (const QString text = captionMisfit(w); !text.isEmpty())
            note(where, w, QStringLiteral("caption cut: ") + text);
        if (reachesPastOnPurpose(window, w))
            continue;
        // Geometry is relative to the parent, so the position is mapped to the window for the
        // first test. The parent test is made only if the first passes, giving one finding per
        // control, and is skipped for direct children, whose parent is the window.
        const QRect placed(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!holds(windowRect, placed))
            note(where, w, QStringLiteral("runs outside its window (%1x%2)").arg(windowRect.width()).arg(windowRect.height()));
        else if (QWidget* parent = w->parentWidget(); parent && parent != window && !holds(parent->rect(), w->geometry()))
            note(where, w, QStringLiteral("cut by its parent ") + describe(parent));
    }
    // A grid scrolls only to rows that hold something.
    for (QWidget* w : shown) {
        auto* grid = qobject_cast<QTableWidget*>(w);
        if (!grid || !grid->verticalScrollBar()->isVisible())
            continue;
        int lastFilled = -1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (const QTableWidgetItem* item = grid->item(r, c); item && !item->text().trimmed().isEmpty())
                    lastFilled = r;
            }
        }
        // Row positions are relative to the viewport and shift with scrolling, so the grid is put
        // at its top first. If the last row with text starts at 80 and is 20 high, it ends at 100;
        // a viewport of 120 shows it, and the scroll bar is reported.
        grid->verticalScrollBar()->setValue(0);
        if (lastFilled < 0 || grid->rowViewportPosition(lastFilled) + grid->rowHeight(lastFilled) <= grid->viewport()->height())
            note(where, w, QStringLiteral("shows a scroll bar though every row holding text is in view"));
    }
    // Siblings lying over each other.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            // Geometries can be compared only within one parent, as they share its coordinates.
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QRect overlap = a->geometry().intersected(b->geometry());
            // Panels side by side may share their bevels' edges; anything else may touch
            // only where units round to pixels.
            const int edge = isPanel(a) && isPanel(b) ? 4 : 1;
            // Overlap must exceed the allowance in both directions: two panels sharing a strip 4
            // pixels wide pass however tall it is, while 5 by 5 is reported. For other pairs 1
            // pixel passes and 2 do not.
            if (overlap.width() <= edge || overlap.height() <= edge || stackedOnPurpose(window, a, b))
                continue;
            // Later siblings are drawn over earlier ones.
            const bool aOnTop = a->parentWidget()->children().indexOf(a) > a->parentWidget()->children().indexOf(b);
            QWidget* upper = aOnTop ? a : b;
            QWidget* lower = aOnTop ? b : a;
            // A panel shown over a part of the window hides what lies wholly under it (what
            // it hides may then take no key: see below); a picture or a blank label behind
            // controls is their backdrop.
            if (upper->geometry().contains(lower->geometry()) || (isBackdrop(lower) && lower->geometry().contains(upper->geometry())))
                continue;
            note(where, upper,
                 QStringLiteral("lies over %1 by %2x%3").arg(describe(lower)).arg(overlap.width()).arg(overlap.height()));
        }
    }
    // What lies under another control takes no access key and no focus.
    if (auto* form = qobject_cast<Form*>(window)) {
        // The key codes of digits and capitals equal their character codes, which is why
        // QChar(key) prints them. The codes between 9 and A are punctuation and are skipped.
        for (int key = Qt::Key_0; key <= Qt::Key_Z; ++key) {
            if (key > Qt::Key_9 && key < Qt::Key_A)
                continue;
            const QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier);
            for (QWidget* target : form->accessKeyTargets(press)) {
                if (isCovered(target))
                    note(where, target, QStringLiteral("lies under another control yet takes Alt+%1").arg(QChar(key)));
            }
        }
    }
    if (QWidget* focus = window->focusWidget();
        focus && focus->isVisible() && isCovered(focus) && !reachesPastOnPurpose(window, focus))
        note(where, focus, QStringLiteral("lies under another control yet has the focus"));
    // Walks the Tab chain by sending real key presses, so the window's own handling decides the
    // next stop. From A in a ring A, B, C it visits B, C and A, then ends on meeting B again. A
    // focus that does not move also ends it, and the limit of 200 bounds the walk. Afterwards the
    // focus goes back to where it started, if there was one.
    QWidget* start = window->focusWidget();
    QList<QWidget*> visited;
    for (int step = 0; step < 200; ++step) {
        QWidget* from = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(from, &tab);
        QWidget* now = window->focusWidget();
        if (!now || visited.contains(now))
            break;
        visited << now;
        if (isCovered(now))
            note(where, now, QStringLiteral("lies under another control yet Tab reaches it"));
    }
    if (start)
        start->setFocus(Qt::OtherFocusReason);
}

} // namespace vz
