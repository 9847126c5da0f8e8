#include "resizer.h"

#include "fonts.h"
#include "panel3d.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

constexpr qreal kMinFontSize = 1.0;

// Children of composite controls (a list's viewport, a combo box's editor) belong to
// that control; only plain containers have children of their own to scale.
bool scalesChildren(const QWidget* widget)
{
    const QVariant marked = widget->property(AutoResizer::kResizeChildrenProperty);
    if (marked.isValid())
        return marked.toBool();
    const QMetaObject* type = widget->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject
        || qobject_cast<const QGroupBox*>(widget) || qobject_cast<const Panel3D*>(widget)
        || qobject_cast<const Frame3D*>(widget);
}

qreal fontSizeOf(const QFont& font, bool& pixel)
{
    pixel = font.pointSizeF() <= 0;
    return pixel ? font.pixelSize() : font.pointSizeF();
}

} // namespace

AutoResizer::AutoResizer(QWidget* area)
    : QObject(area)
    , m_area(area)
    , m_designedSize(area ? area->size() : QSize())
{
    if (m_area)
        m_area->installEventFilter(this);
}

qreal AutoResizer::ratioX() const
{
    if (!m_enabled || !m_area || m_designedSize.width() <= 0)
        return 1.0;
    return qreal(m_area->width()) / m_designedSize.width();
}

qreal AutoResizer::ratioY() const
{
    if (!m_enabled || !m_area || m_designedSize.height() <= 0)
        return 1.0;
    return qreal(m_area->height()) / m_designedSize.height();
}

qreal AutoResizer::fontRatio() const
{
    return std::min(ratioX(), ratioY());
}

void AutoResizer::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    apply();
}

void AutoResizer::setDesignedSize(const QSize& size)
{
    m_designedSize = size;
    if (m_enabled)
        apply();
}

AutoResizer::Entry& AutoResizer::record(QWidget* control)
{
    auto found = m_entries.find(control);
    if (found != m_entries.end())
        return found->second;
    Entry& entry = m_entries[control];
    connect(control, &QObject::destroyed, this, [this, control] { m_entries.erase(control); });
    control->installEventFilter(this);
    return entry;
}

void AutoResizer::registerControl(QWidget* control)
{
    if (!control)
        return;
    Entry& entry = record(control);
    entry.geometry = QRectF(control->geometry());
    entry.fontSize = fontSizeOf(control->font(), entry.pixelFont);
    // An inherited font may already be the parent's scaled one: its designed size is
    // the parent's designed size.
    const auto parentEntry = m_entries.find(control->parentWidget());
    if (!control->testAttribute(Qt::WA_SetFont) && parentEntry != m_entries.end()) {
        entry.fontSize = parentEntry->second.fontSize;
        entry.pixelFont = parentEntry->second.pixelFont;
    }
    entry.applied = control->geometry();
    entry.appliedFont = entry.fontSize;
    entry.appliedRx = entry.appliedRy = entry.appliedFontRatio = 1;
}

QRect AutoResizer::designedGeometry(const QWidget* control) const
{
    const auto found = m_entries.find(control);
    return found == m_entries.end() ? QRect() : found->second.geometry.toRect();
}

void AutoResizer::setDesignedGeometry(QWidget* control, const QRectF& geometry)
{
    if (!control)
        return;
    const bool known = m_entries.count(control) != 0;
    Entry& entry = record(control);
    if (!known)
        registerControl(control);
    // A change the control has not reported yet (hidden controls report moves only when
    // shown) is taken first, so that it cannot override the geometry given here.
    adoptOutsideChanges(control, entry, false);
    entry.geometry = geometry;
    placeNow(control, entry);
}

void AutoResizer::setDesignedFontSize(QWidget* control, qreal points)
{
    if (!control)
        return;
    const bool known = m_entries.count(control) != 0;
    Entry& entry = record(control);
    if (!known)
        registerControl(control);
    adoptOutsideChanges(control, entry, false);
    entry.fontSize = points;
    entry.pixelFont = false;
    placeNow(control, entry);
}

QRectF AutoResizer::designedGeometryF(QWidget* control)
{
    if (!control)
        return {};
    const bool known = m_entries.count(control) != 0;
    Entry& entry = record(control);
    if (!known)
        registerControl(control);
    adoptOutsideChanges(control, entry, false);
    return entry.geometry;
}

AutoResizer* AutoResizer::forControl(const QWidget* control)
{
    for (const QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* resizer = w->findChild<AutoResizer*>(QString(), Qt::FindDirectChildrenOnly))
            return resizer;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void AutoResizer::apply()
{
    if (m_applying || !m_area)
        return;
    m_applying = true;
    scanChildren(m_area);
    m_applying = false;
}

void AutoResizer::scanChildren(QWidget* parent)
{
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        if (!m_entries.count(control))
            registerControl(control);
        place(control, m_entries[control]);
        if (scalesChildren(control))
            scanChildren(control);
    }
}

// The window moved, sized or re-fonted the control itself: that becomes the designed
// value, taken back to the designed scale by the ratios in force when it happened.
// Fonts are adopted only from the control's own font-change events, never while
// scaling: a font inherited from a parent scaled in the same pass is not the window's.
void AutoResizer::adoptOutsideChanges(const QWidget* control, Entry& entry, bool withFont)
{
    const QRect now = control->geometry();
    if (now != entry.applied) {
        entry.geometry = QRectF(now.x() / entry.appliedRx, now.y() / entry.appliedRy,
                                now.width() / entry.appliedRx, now.height() / entry.appliedRy);
        entry.applied = now;
    }
    if (!withFont)
        return;
    bool pixel = false;
    const qreal size = fontSizeOf(control->font(), pixel);
    if (entry.fontSize > 0 && (std::abs(size - entry.appliedFont) > 0.01 || pixel != entry.pixelFont)) {
        entry.pixelFont = pixel;
        entry.fontSize = size / entry.appliedFontRatio;
        entry.appliedFont = size;
    }
}

void AutoResizer::place(QWidget* control, Entry& entry)
{
    // A change not reported yet (a hidden control gets its move event only when shown).
    adoptOutsideChanges(control, entry, false);
    const qreal rx = ratioX();
    const qreal ry = ratioY();
    // Edges are rounded, not sizes, so controls that touch at design still touch.
    const int left = int(std::lround(entry.geometry.left() * rx));
    const int top = int(std::lround(entry.geometry.top() * ry));
    const int right = int(std::lround((entry.geometry.left() + entry.geometry.width()) * rx));
    const int bottom = int(std::lround((entry.geometry.top() + entry.geometry.height()) * ry));
    const QRect target(left, top, std::max(0, right - left), std::max(0, bottom - top));
    if (control->geometry() != target)
        control->setGeometry(target);

    if (entry.fontSize > 0) {
        const qreal size = std::max(kMinFontSize, entry.fontSize * fontRatio());
        QFont font = control->font();
        if (entry.pixelFont)
            font.setPixelSize(std::max(1, int(std::lround(size))));
        else
            font.setPointSizeF(size);
        // Scaled down, a font stops at the readable size.
        font = readableFont(font);
        bool pixel = false;
        bool wanted = false;
        if (std::abs(fontSizeOf(control->font(), pixel) - fontSizeOf(font, wanted)) > 0.01 || pixel != entry.pixelFont)
            control->setFont(font);
        bool unused = false;
        entry.appliedFont = fontSizeOf(control->font(), unused);
    }
    // After the font: a self-sizing label may have changed its own size, which is then
    // its designed size at this scale (a window centring it reads that size back).
    const QRect now = control->geometry();
    if (now.size() != target.size() && rx > 0 && ry > 0)
        entry.geometry.setSize(QSizeF(now.width() / rx, now.height() / ry));
    entry.applied = now;
    entry.appliedRx = rx;
    entry.appliedRy = ry;
    entry.appliedFontRatio = fontRatio();
}

// Our own placing: the events it raises are not the window's changes, which would be
// adopted at the ratios of the last pass and lose the designed values.
void AutoResizer::placeNow(QWidget* control, Entry& entry)
{
    const bool wasApplying = m_applying;
    m_applying = true;
    place(control, entry);
    m_applying = wasApplying;
}

bool AutoResizer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_area) {
        if (type == QEvent::Resize && m_enabled)
            apply();
        return false;
    }
    if (m_applying || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::FontChange))
        return false;
    auto found = m_entries.find(static_cast<QWidget*>(watched));
    if (found != m_entries.end())
        adoptOutsideChanges(static_cast<QWidget*>(watched), found->second, type == QEvent::FontChange);
    return false;
}

} // namespace vz
