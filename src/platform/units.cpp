#include "units.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace vz {

namespace {
double g_forcedDpi = 0.0;
}

double twipsDpi()
{
    if (g_forcedDpi > 0.0)
        return g_forcedDpi;
    if (auto* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInch();
        if (dpi > 0.0)
            return dpi;
    }
    return 96.0;
}

void setTwipsDpi(double dpi)
{
    g_forcedDpi = dpi;
}

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips * twipsDpi() / 1440.0));
}

double pixelsToTwips(int pixels)
{
    return pixels * 1440.0 / twipsDpi();
}

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace vz
