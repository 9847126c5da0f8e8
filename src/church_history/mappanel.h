#pragma once
// The map panel of the map quiz: a 3-D panel that draws the map's segments over its
// background (the map colour), scaled with the panel.

#include "platform/panel3d.h"

namespace vz {

class MapPanel : public Panel3D {
    Q_OBJECT
public:
    explicit MapPanel(QWidget* parent = nullptr);

    // Draws the map onto painter for a panel of the given size in pixels.
    static void paintMap(QPainter& painter, const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vz
