/*
 * Scales a picture's size into a box: fitPicture picks the side that is to match the box, and
 * truncatedFitFactor supplies the shortened scale for the other side.
 */
#include "picturefit.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
constexpr int kSmallestSide = 15;
}

double truncatedFitFactor(float factor)
{
    if (!std::isfinite(factor) || factor <= 0)
        return 0;
    // Seven significant digits, as a single-precision number is written as text.
    return QString::number(double(factor), 'g', 7).left(5).toDouble();
}

FittedSize fitPicture(double width, double height, double boxWidth, double boxHeight)
{
    FittedSize fitted;
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        fitted.width = fitted.height = kSmallestSide;
        return fitted;
    }
    double w = width;
    double h = height;
    if (h >= w) {
        const double factor = truncatedFitFactor(float(boxHeight / h));
        w = std::floor(factor * w);
        h = boxHeight;
    } else {
        const double factor = truncatedFitFactor(float(boxWidth / w));
        h = std::floor(factor * h);
        w = boxWidth;
        if (h > boxHeight) {
            // The excess height is taken off the width one for one: 400 x 300 in a 200 x 120 box
            // scales to 200 x 150, then becomes 170 x 120.
            w -= h - boxHeight;
            h = boxHeight;
        }
    }
    // The clamp also narrows an upright picture still wider than the box; std::clamp needs both
    // box sides to be at least 15.
    fitted.width = int(std::clamp(w, double(kSmallestSide), boxWidth));
    fitted.height = int(std::clamp(h, double(kSmallestSide), boxHeight));
    return fitted;
}

} // namespace vz
