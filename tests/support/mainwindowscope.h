#pragma once
// The real main window in a window test: a fresh application state, a 1280 x 1024 screen
// (or the one given) at 96 dpi, no quitting and no splash. When the scope ends, the activity windows still
// open and the main window are closed and everything is put back, the launcher's window
// registrations included.

#include "shell/startfrm.h"

#include <QApplication>
#include <QRect>
#include <memory>

namespace vz {

class MainWindowScope {
public:
    // screenArea: the screen's area the windows are placed in.
    explicit MainWindowScope(const QRect& screenArea = QRect(0, 0, 1280, 1024));
    ~MainWindowScope();
    MainWindowScope(const MainWindowScope&) = delete;
    MainWindowScope& operator=(const MainWindowScope&) = delete;

    // Makes the main window and shows it.
    Startfrm& show();

    // Lets queued work and events run; three rounds, as windows open in steps.
    static void settle();

    // The visible top-level window of type T, or null.
    template <typename T>
    static T* shown()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<T*>(top); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

private:
    std::unique_ptr<Startfrm> m_main;
};

} // namespace vz
