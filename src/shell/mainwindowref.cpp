#include "mainwindowref.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace vz {

namespace {
QPointer<QWidget> g_mainWindow;
std::optional<QRect> g_screenArea;
}

void setMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

QWidget* mainWindow()
{
    return g_mainWindow.data();
}

QRect mainScreenArea()
{
    if (g_screenArea)
        return *g_screenArea;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

void setMainScreenArea(std::optional<QRect> area)
{
    g_screenArea = area;
}

} // namespace vz
