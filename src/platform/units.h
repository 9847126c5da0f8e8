#pragma once
// Designed geometry is in twips (1/1440 inch): 15 twips a pixel at 96 dpi.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vz {

// The dots per inch used for the conversion; by default the primary screen's logical dpi.
double twipsDpi();
void setTwipsDpi(double dpi); // 0 returns to the screen's value

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsRect(double left, double top, double width, double height);

} // namespace vz
