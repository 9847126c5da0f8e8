#pragma once
// The automatic resizer: while on, it scales every control of a window's central area
// from its designed geometry and font by the ratio of the area's current size to its
// designed size (x and y separately; fonts by the smaller ratio). Off, the controls
// go back to their designed geometry and fonts.

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <unordered_map>

class QWidget;

namespace vz {

class AutoResizer : public QObject {
    Q_OBJECT
public:
    // A container whose children are scaled too can be marked with this property
    // (true or false); 3-D panels, frames, group boxes and plain widgets are by default.
    static constexpr const char* kResizeChildrenProperty = "autoResizeChildren";

    // Watches area (usually the form's central widget); the resizer is its child.
    explicit AutoResizer(QWidget* area);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The area's size in pixels at which the designed geometry holds.
    void setDesignedSize(const QSize& size);
    QSize designedSize() const { return m_designedSize; }

    // Takes the control's geometry and font now as its designed ones.
    void registerControl(QWidget* control);
    // Picks up controls not seen yet and scales everything to the area's size now.
    void apply();

    // The recorded designed geometry (an empty rect for a control not seen yet).
    QRect designedGeometry(const QWidget* control) const;

    // Run-time layout in designed units: the control takes this as its designed
    // geometry (pixels at the designed size) or font size, shown now at the current
    // scale and kept at later resizes.
    void setDesignedGeometry(QWidget* control, const QRectF& geometry);
    void setDesignedFontSize(QWidget* control, qreal points);
    QRectF designedGeometryF(QWidget* control);

    // The resizer that scales control (the one whose area holds it), or null.
    static AutoResizer* forControl(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QRectF geometry;       // designed, in pixels at the designed size
        qreal fontSize = 0;    // designed point size (or pixel size when pixelFont)
        bool pixelFont = false;
        QRect applied;         // what the resizer set last, to tell our moves from the window's
        qreal appliedFont = 0;
        qreal appliedRx = 1;   // the ratios applied last
        qreal appliedRy = 1;
        qreal appliedFontRatio = 1;
    };

    Entry& record(QWidget* control);
    void scanChildren(QWidget* parent);
    void place(QWidget* control, Entry& entry);
    // place() outside apply(): its own moves and font changes are not outside changes.
    void placeNow(QWidget* control, Entry& entry);
    static void adoptOutsideChanges(const QWidget* control, Entry& entry, bool withFont);
    qreal ratioX() const;
    qreal ratioY() const;
    qreal fontRatio() const;

    QWidget* m_area;
    QSize m_designedSize;
    bool m_enabled = false;
    bool m_applying = false;
    std::unordered_map<const QWidget*, Entry> m_entries;
};

} // namespace vz
