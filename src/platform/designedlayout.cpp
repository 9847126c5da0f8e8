#include "designedlayout.h"

#include "fonts.h"
#include "resizer.h"
#include "units.h"

#include <QWidget>
#include <algorithm>

namespace vz {

namespace {

// The resizer's designed geometry is in pixels at the designed size.
QRectF toPixels(const QRectF& twips)
{
    const double perTwip = twipsDpi() / 1440.0;
    return {twips.x() * perTwip, twips.y() * perTwip, twips.width() * perTwip, twips.height() * perTwip};
}

QRectF toTwips(const QRectF& pixels)
{
    const double perPixel = 1440.0 / twipsDpi();
    return {pixels.x() * perPixel, pixels.y() * perPixel, pixels.width() * perPixel, pixels.height() * perPixel};
}

} // namespace

QRectF designedTwips(QWidget* control)
{
    if (!control)
        return {};
    if (AutoResizer* resizer = AutoResizer::forControl(control))
        return toTwips(resizer->designedGeometryF(control));
    return toTwips(QRectF(control->geometry()));
}

void setDesignedGeometry(QWidget* control, double left, double top, double width, double height)
{
    if (!control)
        return;
    const QRectF twips(left, top, std::max(0.0, width), std::max(0.0, height));
    if (AutoResizer* resizer = AutoResizer::forControl(control))
        resizer->setDesignedGeometry(control, toPixels(twips));
    else
        control->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void moveDesigned(QWidget* control, double left, double top)
{
    const QRectF now = designedTwips(control);
    setDesignedGeometry(control, left, top, now.width(), now.height());
}

void resizeDesigned(QWidget* control, double width, double height)
{
    const QRectF now = designedTwips(control);
    setDesignedGeometry(control, now.x(), now.y(), width, height);
}

void setDesignedLeft(QWidget* control, double left)
{
    const QRectF now = designedTwips(control);
    setDesignedGeometry(control, left, now.y(), now.width(), now.height());
}

void setDesignedTop(QWidget* control, double top)
{
    const QRectF now = designedTwips(control);
    setDesignedGeometry(control, now.x(), top, now.width(), now.height());
}

void setDesignedWidth(QWidget* control, double width)
{
    const QRectF now = designedTwips(control);
    setDesignedGeometry(control, now.x(), now.y(), width, now.height());
}

void setDesignedHeight(QWidget* control, double height)
{
    const QRectF now = designedTwips(control);
    setDesignedGeometry(control, now.x(), now.y(), now.width(), height);
}

void setDesignedFontPoints(QWidget* control, double points)
{
    if (!control)
        return;
    if (AutoResizer* resizer = AutoResizer::forControl(control)) {
        resizer->setDesignedFontSize(control, points);
        return;
    }
    QFont font = control->font();
    font.setPointSizeF(std::max(1.0, points));
    control->setFont(readableFont(font));
}

void adoptBuiltControls(QWidget* parent)
{
    // Off, the resizer finds them at its next pass, where they stand as designed.
    if (AutoResizer* resizer = AutoResizer::forControl(parent); resizer && resizer->isEnabled())
        resizer->apply();
}

} // namespace vz
