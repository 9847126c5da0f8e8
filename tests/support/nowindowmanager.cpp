#include "support/nowindowmanager.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vz {

NoWindowManager::NoWindowManager()
{
    qApp->installEventFilter(this);
}

NoWindowManager::~NoWindowManager()
{
    qApp->removeEventFilter(this);
}

bool NoWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    // A widget's show event comes before its window is put on the screen. The offscreen
    // platform activates any window it shows but a tooltip, so the window passes for one
    // until it is on the screen.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* window = widget->windowHandle();
    if (!widget->isWindow() || !window || widget->windowType() == Qt::Popup
        || widget->windowType() == Qt::ToolTip || widget->windowModality() != Qt::NonModal)
        return false;
    const Qt::WindowFlags flags = window->flags();
    window->setFlags(Qt::ToolTip);
    QPointer<QWindow> guard(window);
    QTimer::singleShot(0, window, [guard, flags] {
        if (guard)
            guard->setFlags(flags);
    });
    return false;
}

} // namespace vz
