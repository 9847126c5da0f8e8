#pragma once
// The design of the map panel: where the eleven markers and their place labels stand,
// and the straight segments the map is drawn from, all in twips inside the panel. The
// geography is projected piecewise-linearly through the marker places, so every marker
// stands on its own place.

#include "platform/colors.h"

#include <QPointF>
#include <array>
#include <vector>

namespace vz {

inline constexpr double kMapPanelWidth = 10260;
inline constexpr double kMapPanelHeight = 3330;
inline constexpr double kMarkerWidth = 260;
inline constexpr double kMarkerHeight = 295;
inline constexpr double kPlaceLabelHeight = 238;

struct MarkerLayout {
    double left, top;                // the marker
    double labelLeft, labelTop, labelWidth; // its place label
};
const std::array<MarkerLayout, 11>& markerLayouts();
QPointF markerCentre(int index);

enum class SegmentStyle {
    Coast,          // black, 3 pixels: the country's outline, the Great Lakes, the rivers
    Trail,          // black, dotted: the pioneer trail
    Lake,           // black, thin: the Great Salt Lake
    StateBorder,    // red, thin
    ProphetPath,    // red, 3 pixels: Sharon to Nauvoo by way of the Church's gathering places
    BattalionMarch, // green, 3 pixels
};

struct MapSegment {
    SegmentStyle style;
    QPointF from;
    QPointF to;
};

// The 226 segments, in drawing order.
const std::vector<MapSegment>& mapSegments();
int segmentCount(SegmentStyle style);

WinColor segmentColor(SegmentStyle style);
int segmentPixels(SegmentStyle style);
bool segmentDotted(SegmentStyle style);

// Longitude and latitude in degrees (west negative) to twips inside the panel.
QPointF projectPlace(double longitude, double latitude);

} // namespace vz
