#pragma once
// Geometry and fonts a window sets at run time, given in designed twips and points.
// Where the window has an automatic resizer, its current scale applies now and at every
// later resize; elsewhere the values are shown as designed. Windows keep no scaling
// arithmetic of their own.

#include <QRectF>

class QWidget;

namespace vz {

void setDesignedGeometry(QWidget* control, double left, double top, double width, double height);
void moveDesigned(QWidget* control, double left, double top);
void resizeDesigned(QWidget* control, double width, double height);
void setDesignedLeft(QWidget* control, double left);
void setDesignedTop(QWidget* control, double top);
void setDesignedWidth(QWidget* control, double width);
void setDesignedHeight(QWidget* control, double height);
// The control's designed geometry in twips (its current one where nothing scales it).
QRectF designedTwips(QWidget* control);
void setDesignedFontPoints(QWidget* control, double points);
// Controls built inside parent after the window opened: their geometry and fonts as
// built are taken as designed, and shown at the current scale.
void adoptBuiltControls(QWidget* parent);

} // namespace vz
