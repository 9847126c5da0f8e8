#pragma once
// Dragging a control inside one window, begun and cancelled by code. While a drag runs,
// the pointer's movement reports the drop target under it (drag-over), and the release
// of the button drops the dragged control on that target; both name the target and the
// control dragged. Targets are registered; a pointer over none drops on nothing.

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace vz {

class LabelDrag : public QObject {
    Q_OBJECT
public:
    explicit LabelDrag(QWidget* window);
    ~LabelDrag() override;

    void addTarget(QWidget* target);

    void begin(QWidget* source);
    // Ends the drag without a drop.
    void cancel();
    bool isActive() const { return !m_source.isNull(); }
    QWidget* source() const { return m_source; }

    // The pointer reached a target (nullptr: none) or was released over it. The event
    // filter goes through these, and tests call them directly.
    void dragOver(QWidget* target);
    void drop(QWidget* target);

    // The registered target that holds the widget (or is it).
    QWidget* targetOf(QWidget* widget) const;

signals:
    void draggedOver(QWidget* target, QWidget* source);
    void dropped(QWidget* target, QWidget* source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* targetAtPointer() const;

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_source;
    QPointer<QWidget> m_lastOver;
    std::vector<QPointer<QWidget>> m_targets;
};

} // namespace vz
