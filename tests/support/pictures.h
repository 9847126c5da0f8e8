#pragma once
// Comparing pictures by eye, in numbers: how many pixels differ plainly in colour. The
// slight noise of jpeg coding stays well below the margin.

#include <QImage>
#include <QRect>
#include <cstdlib>

namespace vz {

inline int plainlyDifferentPixels(const QImage& a, const QImage& b, const QRect& region)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            const int d = std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb))
                          + std::abs(qBlue(pa) - qBlue(pb));
            n += d > 120 ? 1 : 0;
        }
    }
    return n;
}

} // namespace vz
