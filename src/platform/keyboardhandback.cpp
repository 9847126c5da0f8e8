#include "keyboardhandback.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

namespace vz {

namespace {

std::function<void(QWindow*)>& request()
{
    static std::function<void(QWindow*)> replaced;
    return replaced;
}

// The window that holds the activation, as the window system reported it last.
QPointer<QWidget>& holder()
{
    static QPointer<QWidget> window;
    return window;
}

// The window a hand-back is on its way to.
QPointer<QWidget>& requested()
{
    static QPointer<QWidget> window;
    return window;
}

// The window a press asked the window system to activate, until an activation arrives.
QPointer<QWidget>& pressedInto()
{
    static QPointer<QWidget> window;
    return window;
}

// The windows activated so far, the last one last.
std::vector<QPointer<QWidget>>& usedLast()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}

QWidget* lastUsedShown(const QWidget* except)
{
    const auto& list = usedLast();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it && *it != except && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

bool takesPart(const QWidget* window)
{
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return window->isWindow();
    }
}

using Opened = std::pair<QPointer<QWidget>, QPointer<QWidget>>;
std::vector<Opened>& openers()
{
    static std::vector<Opened> list;
    return list;
}

QWidget* openerOf(const QWidget* window)
{
    for (const Opened& entry : openers()) {
        if (entry.first == window)
            return entry.second;
    }
    return nullptr;
}

// Also drops the entries of windows deleted since.
void forget(const QWidget* window)
{
    std::erase_if(openers(), [window](const Opened& entry) { return !entry.first || entry.first == window; });
}

} // namespace

void KeyboardHandBack::activated(QWidget* window)
{
    holder() = window;
    pressedInto() = nullptr;
    std::erase_if(usedLast(), [window](const QPointer<QWidget>& w) { return !w || w == window; });
    usedLast().emplace_back(window);
}

void KeyboardHandBack::pressed(QWidget* window)
{
    if (takesPart(window) && window != QApplication::activeWindow()
        && !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus))
        pressedInto() = window;
}

void KeyboardHandBack::deactivated(QWidget* window)
{
    QTimer::singleShot(0, qApp, [gone = QPointer<QWidget>(window)] {
        if (gone && holder() == gone && !QApplication::activeWindow())
            holder() = nullptr;
    });
}

void KeyboardHandBack::shown(QWidget* window)
{
    if (!takesPart(window))
        return;
    const auto another = [window](QWidget* w) { return w && w != window && w->isVisible() ? w : nullptr; };
    // Shown while a hand-back is on its way (one window closing straight into another),
    // it was shown over the window the keys are going back to, so each window of a chain
    // hands back in turn to the window the user started from.
    QWidget* opener = another(holder());
    if (!opener)
        opener = another(requested());
    if (!opener)
        opener = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    forget(window);
    if (opener)
        openers().emplace_back(window, opener);
}

void KeyboardHandBack::hidden(QWidget* window)
{
    if (!takesPart(window))
        return;
    QPointer<QWidget> opener = openerOf(window);
    forget(window);
    // A window whose activation has not arrived yet holds the keys all the same: it is
    // closing straight after a box of its own (a dialog's overwrite question), or after
    // the press on its Close.
    if (holder() != window && requested() != window && pressedInto() != window)
        return;
    holder() = nullptr;
    pressedInto() = nullptr;
    if (!opener || !opener->isVisible())
        opener = lastUsedShown(window);
    if (!opener)
        return;
    // A modal window still open over the opener keeps the keys.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != window && modal != opener && !modal->isAncestorOf(opener))
        opener = modal;
    requested() = opener;
    // Asked of the window system directly: activateWindow() asks nothing while the window
    // system still names the hiding window, over the opener, as the focus.
    if (QWindow* handle = opener->windowHandle())
        request() ? request()(handle) : handle->requestActivate();
}

bool KeyboardHandBack::answersHandBack(const QWidget* window)
{
    if (!requested() || requested() != window)
        return false;
    requested() = nullptr;
    return true;
}

void setActivationRequest(std::function<void(QWindow*)> request)
{
    vz::request() = std::move(request);
}

} // namespace vz
