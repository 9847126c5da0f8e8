#include "mainwindowref.h"

#include <QPointer>
#include <QWidget>

namespace vz {

namespace {
QPointer<QWidget> g_mainWindow;
}

void setMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

QWidget* mainWindow()
{
    return g_mainWindow.data();
}

} // namespace vz
