#include "support/nowindowmanager.h"

#include "platform/keyboardhandback.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace vz {

NoWindowManager::NoWindowManager()
{
    qApp->installEventFilter(this);
    // Never activated by its show, and nothing of the program's.
    m_root.setFlags(Qt::ToolTip);
    m_root.resize(1, 1);
    m_root.show();
    setActivationRequest([this](QWindow* window) { m_requested.emplace_back(window); });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &NoWindowManager::answerRequests);
}

NoWindowManager::~NoWindowManager()
{
    setActivationRequest({});
    qApp->removeEventFilter(this);
}

void NoWindowManager::waitForEvents()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void NoWindowManager::answerRequests()
{
    for (const QPointer<QWindow>& window : std::exchange(m_requested, {})) {
        if (!window)
            continue;
        if (!window->isVisible()) {
            m_root.requestActivate();
            continue;
        }
        QWindow* target = window;
        if (QWindow* modal = QGuiApplication::modalWindow()) {
            bool blocked = true;
            for (QWindow* w = target; w && blocked; w = w->transientParent())
                blocked = w != modal;
            if (blocked)
                target = modal;
        }
        target->requestActivate();
    }
}

bool NoWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && event->spontaneous() && watched->isWidgetType()) {
        QWindow* window = static_cast<QWidget*>(watched)->window()->windowHandle();
        // A press passed on to the parents of the control that ignored it asks once.
        if (window && window != QGuiApplication::focusWindow() && window->type() != Qt::Popup
            && window->type() != Qt::ToolTip && !(window->flags() & Qt::WindowDoesNotAcceptFocus)
            && (m_requested.empty() || m_requested.back() != window))
            m_requested.emplace_back(window);
        return false;
    }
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
