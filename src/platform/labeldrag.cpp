#include "labeldrag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace vz {

LabelDrag::LabelDrag(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

LabelDrag::~LabelDrag()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void LabelDrag::addTarget(QWidget* target)
{
    if (target)
        m_targets.emplace_back(target);
}

void LabelDrag::begin(QWidget* source)
{
    if (!source)
        return;
    if (!isActive())
        qApp->installEventFilter(this);
    m_source = source;
    m_lastOver = nullptr;
}

void LabelDrag::cancel()
{
    if (!isActive())
        return;
    m_source = nullptr;
    m_lastOver = nullptr;
    qApp->removeEventFilter(this);
}

void LabelDrag::dragOver(QWidget* target)
{
    if (!isActive() || !target)
        return;
    QPointer<QWidget> source = m_source;
    emit draggedOver(target, source);
}

void LabelDrag::drop(QWidget* target)
{
    if (!isActive())
        return;
    QPointer<QWidget> source = m_source;
    cancel();
    if (target)
        emit dropped(target, source);
}

QWidget* LabelDrag::targetOf(QWidget* widget) const
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (const QPointer<QWidget>& t : m_targets) {
            if (t == w && t->isVisible())
                return w;
        }
        if (w == m_window)
            break;
    }
    return nullptr;
}

QWidget* LabelDrag::targetAtPointer() const
{
    return targetOf(QApplication::widgetAt(QCursor::pos()));
}

bool LabelDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (!isActive() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        QWidget* over = targetAtPointer();
        if (over != m_lastOver) {
            m_lastOver = over;
            dragOver(over);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        drop(targetAtPointer());
        return false;
    default:
        return false;
    }
}

} // namespace vz
