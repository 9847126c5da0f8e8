#pragma once
// The main window as the activity windows and shared windows see it: where it is,
// how big, and whether it is shown. Set once by the main window when it is created.

class QWidget;

namespace vz {

void setMainWindow(QWidget* window);
QWidget* mainWindow();

} // namespace vz
