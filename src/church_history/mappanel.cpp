/*
 * Paints the map's line segments over a 3-D panel. Segment ends are in twips of the designed
 * panel, so paintMap scales them to the pixel size it is given, x and y separately. paintEvent
 * lets Panel3D paint first, so that the map lands on top.
 */
#include "church_history/mappanel.h"

#include "church_history/mapsegments.h"
#include "platform/units.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vz {

MapPanel::MapPanel(QWidget* parent)
    : Panel3D(parent)
{
}

void MapPanel::paintMap(QPainter& painter, const QSize& size)
{
    if (size.isEmpty())
        return;
    const double sx = size.width() / kMapPanelWidth;
    const double sy = size.height() / kMapPanelHeight;
    // Line widths are designed pixels and grow with the panel as the resizer scales it.
    const double designed = twipsToPixels(kMapPanelWidth);
    const double grow = designed > 0 ? size.width() / designed : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const MapSegment& s : mapSegments()) {
        QPen pen(toQColor(segmentColor(s.style)));
        // Follows the width alone: at twice the designed width a 3-pixel line becomes 6 pixels,
        // while at a third of it a 1-pixel line rounds to 0 and is raised to 1.
        pen.setWidth(std::max(1, int(std::lround(segmentPixels(s.style) * grow))));
        pen.setStyle(segmentDotted(s.style) ? Qt::DotLine : Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(s.from.x() * sx, s.from.y() * sy), QPointF(s.to.x() * sx, s.to.y() * sy));
    }
    painter.restore();
}

void MapPanel::paintEvent(QPaintEvent* event)
{
    Panel3D::paintEvent(event);
    QPainter painter(this);
    paintMap(painter, size());
}

} // namespace vz
