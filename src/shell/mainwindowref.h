#pragma once
// The main window as the activity windows and shared windows see it: where it is,
// how big, and whether it is shown. Set once by the main window when it is created.

#include <QRect>
#include <optional>

class QWidget;

namespace vz {

void setMainWindow(QWidget* window);
QWidget* mainWindow();

// The screen area windows centre themselves in and fill in full screen display: the
// primary screen's available geometry, unless one has been set here (tests use a small
// screen).
QRect mainScreenArea();
void setMainScreenArea(std::optional<QRect> area);

} // namespace vz
