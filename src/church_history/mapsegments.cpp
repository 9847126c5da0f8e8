#include "church_history/mapsegments.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vz {

namespace {

struct Geo {
    double lon, lat;
};

// Twips of each marker's place: its centre, so the projection puts every place under
// its own marker. The pioneer trail's marker stands on the trail at North Platte; the
// Battalion's marker stands just off its march, between the Arkansas and the Rio Grande.
// Carthage lies a few miles from Nauvoo, closer than two markers can stand: its marker
// stands just east of its place, and the map is not stretched to reach it.
struct Control {
    double degrees, twips;
};

// Longitude to x, west to east. The Pacific meets the left edge, Maine's coast lies
// short of the right one, so the Atlantic shows at the right.
const Control kLongitudes[] = {
    {-124.70, 45},     // Cape Flattery
    {-113.58, 1890},   // St. George
    {-111.89, 2020},   // Salt Lake City
    {-100.77, 2860},   // North Platte, on the pioneer trail
    {-95.90, 4135},    // Council Bluffs and Winter Quarters
    {-94.41, 4240},    // Independence
    {-91.38, 4615},    // Nauvoo
    {-81.36, 6160},    // Kirtland
    {-77.23, 7150},    // Palmyra
    {-72.47, 7945},    // Sharon
    {-66.90, 8950},    // the easternmost coast
};

// Latitude to y, north to south: the northern border near the top, the tip of Florida
// at the bottom. South of St. George the country is drawn flatter, so that the Gulf
// coast fits under the places of the story; the flattest south of San Diego, so that the
// Battalion's march to it runs below St. George's label.
const Control kLatitudes[] = {
    {49.00, 55},   {43.80, 1125.5}, {43.06, 1281.5}, {41.63, 1586.5}, {41.29, 1638.5}, {41.13, 1685.5},
    {40.76, 1824.5}, {40.55, 1923.5}, {39.09, 2311.5}, {37.10, 2560.5}, {32.70, 2990}, {24.90, 3325},
};

template <std::size_t N>
double interpolate(const Control (&table)[N], double degrees, bool ascending)
{
    // Beyond either end the nearest piece goes on.
    std::size_t i = 1;
    while (i < N - 1 && (ascending ? degrees > table[i].degrees : degrees < table[i].degrees))
        ++i;
    const Control& a = table[i - 1];
    const Control& b = table[i];
    return a.twips + (degrees - a.degrees) * (b.twips - a.twips) / (b.degrees - a.degrees);
}

QPointF clampToPanel(QPointF p)
{
    return {std::clamp(p.x(), 0.0, kMapPanelWidth), std::clamp(p.y(), 0.0, kMapPanelHeight)};
}

using Polyline = std::vector<QPointF>;

Polyline projected(std::initializer_list<Geo> places)
{
    Polyline line;
    for (const Geo& g : places)
        line.push_back(projectPlace(g.lon, g.lat));
    return line;
}

// The polylines' segments, the longest split in half until there are `count`; a style
// whose outline already has `count` segments is drawn as given.
void addStyle(std::vector<MapSegment>& out, SegmentStyle style, const std::vector<Polyline>& lines, int count)
{
    std::vector<MapSegment> segments;
    for (const Polyline& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i)
            segments.push_back({style, line[i - 1], line[i]});
    }
    while (int(segments.size()) < count && !segments.empty()) {
        auto longest = std::max_element(segments.begin(), segments.end(), [](const MapSegment& a, const MapSegment& b) {
            return QLineF(a.from, a.to).length() < QLineF(b.from, b.to).length();
        });
        const QPointF middle = (longest->from + longest->to) / 2;
        const MapSegment second{style, middle, longest->to};
        longest->to = middle;
        segments.insert(longest + 1, second);
    }
    out.insert(out.end(), segments.begin(), segments.end());
}

std::vector<MapSegment> buildSegments()
{
    std::vector<MapSegment> all;

    // Points where lines meet, written once so that they meet exactly.
    const Geo flattery{-124.7, 48.38};
    const Geo sanDiego{-117.16, 32.72};
    const Geo tijuana{-117.12, 32.54};
    const Geo elPaso{-106.5, 31.78};
    const Geo brownsville{-97.15, 25.95};
    const Geo pearlMouth{-89.6, 30.2};
    const Geo capeSable{-81.1, 25.15};
    const Geo delta{-89.25, 29.15};
    const Geo straits{-84.75, 45.78}; // Mackinac, between Lakes Michigan and Huron
    const Geo sault{-84.6, 46.45};     // Sault Ste. Marie, where Lake Superior runs into Huron
    const Geo nauvoo{-91.38, 40.55};
    const Geo keokuk{-91.42, 40.38};
    const Geo dubuque{-90.64, 42.5};
    const Geo laCrosse{-91.22, 43.5};
    const Geo cairo{-89.15, 36.98};
    const Geo riverAt31{-91.13, 31.0};
    const Geo confluence{-90.12, 38.82}; // the Missouri joins the Mississippi
    const Geo siouxCity{-96.45, 42.5};
    const Geo councilBluffs{-95.90, 41.29};
    const Geo plattsmouth{-95.88, 41.0}; // the Platte joins the Missouri
    const Geo nebraskaCorner{-95.31, 40.0};
    const Geo kansasCity{-94.62, 39.1};
    const Geo northPlatte{-100.77, 41.13}; // the forks of the Platte

    // The country's outline, its lakes and the three rivers of the trek: black, 3 pixels.
    const std::vector<Polyline> coasts = {
        // Pacific coast, Cape Flattery to the Mexican border
        projected({flattery, {-124.4, 40.44}, {-122.5, 37.75}, {-120.6, 34.6}, sanDiego, tijuana}),
        // The Mexican border, then the Rio Grande down to the Gulf
        projected({tijuana, {-114.8, 32.5}, {-111.07, 31.33}, {-108.2, 31.33}, elPaso, {-103.2, 29.0},
                   {-100.9, 29.4}, {-99.5, 27.5}, brownsville}),
        // Gulf coast, Texas to the tip of Florida
        projected({brownsville, {-97.3, 27.6}, {-94.8, 29.3}, delta, pearlMouth, {-85.4, 29.7}, {-84.0, 30.05},
                   {-82.7, 28.9}, {-81.8, 26.3}, capeSable}),
        // Atlantic coast, Florida to Maine
        projected({capeSable, {-80.1, 25.8}, {-81.4, 30.7}, {-79.9, 32.75}, {-77.95, 33.9}, {-75.5, 35.25},
                   {-75.95, 37.1}, {-74.95, 38.93}, {-74.0, 40.6}, {-70.0, 41.7}, {-70.6, 42.65}, {-67.0, 44.85}}),
        // The Maine border, the 45th parallel and the St. Lawrence
        projected({{-67.0, 44.85}, {-67.8, 47.07}, {-69.2, 47.45}, {-71.08, 45.3}, {-74.7, 45.0}, {-76.3, 44.2}}),
        // The Strait of Juan de Fuca, the 49th parallel to the Lake of the Woods and the
        // border waters to Lake Superior. The Northwest Angle, north of the panel's top,
        // is left out.
        projected({flattery, {-122.75, 49.0}, {-95.15, 49.0}, {-94.6, 48.72}, {-89.6, 48.0}}),
        // Lake Superior
        projected({{-92.1, 46.75}, {-88.0, 47.45}, sault, {-85.0, 47.9}, {-86.5, 48.75}, {-88.3, 48.85}, {-89.6, 48.0},
                   {-92.1, 46.75}}),
        // Lakes Michigan and Huron, joined at the straits; Huron's north shore runs up the
        // St. Marys River to Lake Superior and back down to the straits
        projected({straits, {-86.2, 44.5}, {-86.4, 42.2}, {-86.82, 41.76}, {-87.5, 41.65}, {-87.9, 43.0},
                   {-86.9, 45.6}, straits, {-83.4, 45.05}, {-83.9, 43.8}, {-82.7, 44.05}, {-82.5, 43.0}, {-81.6, 45.25},
                   {-82.5, 46.15}, sault, straits}),
        // The Detroit river, Lake Erie and the Niagara
        projected({{-82.5, 43.0}, {-83.1, 42.05}, {-83.5, 41.7}, {-81.7, 41.5}, {-78.9, 42.9}, {-81.5, 42.6},
                   {-83.1, 42.05}}),
        projected({{-78.9, 42.9}, {-79.05, 43.26}}),
        // Lake Ontario
        projected({{-79.05, 43.26}, {-76.2, 43.45}, {-76.3, 44.2}, {-79.4, 43.65}, {-79.05, 43.26}}),
        // The Mississippi, from its source past Nauvoo, which stands on its east bank, and
        // west of Carthage, to its delta
        projected({{-95.2, 47.24}, {-93.27, 44.98}, laCrosse, dubuque, nauvoo, keokuk, {-91.36, 39.7}, confluence,
                   cairo, {-90.05, 35.15}, riverAt31, {-90.07, 29.95}, delta}),
        // The Missouri, from the Three Forks past Winter Quarters, Fort Leavenworth and
        // Independence
        projected({{-111.5, 45.9}, {-106.4, 48.0}, {-100.78, 46.8}, {-100.35, 44.37}, siouxCity,
                   councilBluffs, plattsmouth, nebraskaCorner, kansasCity, confluence}),
        // The Platte and the North Platte, forking at North Platte; drawn a little south of
        // the trail that kept to its north bank, so that both show
        projected({plattsmouth, {-97.37, 41.2}, {-99.08, 40.5}, northPlatte, {-102.12, 41.05}, {-103.7, 41.55},
                   {-106.3, 42.6}}),
    };
    addStyle(all, SegmentStyle::Coast, coasts, 102);

    // Where a river is the border, the river draws it.
    const std::vector<Polyline> borders = {
        projected({{-114.05, 42.0}, {-111.05, 42.0}, {-111.05, 41.0}, {-109.05, 41.0}, {-109.05, 37.0},
                   {-114.05, 37.0}, {-114.05, 42.0}}),                                   // Utah
        projected({{-109.05, 41.0}, {-102.05, 41.0}}),                                    // Wyoming and Colorado
        projected({nebraskaCorner, {-102.05, 40.0}, {-102.05, 41.0}, {-104.05, 41.0}, {-104.05, 43.0},
                   {-97.45, 43.0}}),                                                      // Nebraska
        projected({siouxCity, {-96.45, 43.5}, laCrosse}),                                 // Iowa
        projected({keokuk, {-95.7, 40.58}}),
        projected({kansasCity, {-94.62, 36.5}, {-90.15, 36.5}, {-90.37, 36.0}, {-89.63, 36.0}}), // Missouri
        projected({{-94.62, 37.0}, {-102.04, 37.0}, {-109.05, 37.0}}),                   // Kansas, Colorado
        projected({{-102.05, 40.0}, {-102.04, 37.0}}),
        projected({{-109.05, 37.0}, {-109.05, 31.33}}),                                   // Arizona
        projected({{-103.0, 37.0}, {-103.0, 36.5}, {-100.0, 36.5}, {-100.0, 34.56}, {-97.95, 33.9}, {-96.5, 33.8},
                   {-94.48, 33.64}, {-94.43, 35.4}, {-94.62, 36.5}}),                    // Oklahoma
        projected({{-103.0, 36.5}, {-103.06, 32.0}, elPaso}),                             // Texas
        projected({{-94.48, 33.64}, {-94.04, 33.0}, {-93.85, 29.27}}),                    // Louisiana
        projected({{-94.04, 33.0}, {-91.07, 33.0}}),
        projected({riverAt31, {-89.73, 31.0}, pearlMouth}),
        projected({dubuque, {-87.75, 42.5}}),                                             // Illinois
        projected({{-87.45, 41.7}, {-87.53, 39.35}, {-87.6, 38.7}, {-88.0, 37.9}, {-88.1, 37.5}, cairo}),
        projected({{-86.82, 41.76}, {-84.8, 41.7}, {-84.82, 39.1}}),                      // Indiana
        projected({{-84.8, 41.7}, {-83.5, 41.7}}),                                        // Ohio
        projected({{-84.82, 39.1}, {-83.7, 38.65}, {-82.6, 38.45}, {-81.75, 39.2}, {-80.85, 39.65}, {-80.52, 40.64},
                   {-80.52, 41.98}}),
        projected({{-79.76, 42.25}, {-79.76, 42.0}, {-75.35, 42.0}}),                    // Pennsylvania
        projected({{-80.52, 40.64}, {-80.52, 39.72}, {-75.8, 39.72}}),
        projected({{-73.35, 45.11}, {-73.25, 43.55}, {-73.27, 42.75}, {-73.5, 42.05}, {-73.65, 41.0}}), // New York
        projected({{-71.5, 45.27}, {-71.55, 44.5}, {-72.05, 44.3}, {-72.4, 43.5}, {-72.45, 42.73}}),    // Vermont
        projected({{-73.27, 42.75}, {-72.45, 42.73}, {-71.3, 42.7}}),    // Massachusetts
    };
    addStyle(all, SegmentStyle::StateBorder, borders, 70);

    // Nauvoo across Iowa to Winter Quarters, up the Platte, over South Pass and down
    // into the Salt Lake Valley.
    const std::vector<Polyline> trail = {
        projected({{-91.38, 40.55}, {-92.0, 40.75}, {-92.9, 40.7}, {-93.6, 40.83}, {-94.17, 41.13}, {-95.0, 41.2},
                   {-95.86, 41.26}, {-95.96, 41.33}, {-96.5, 41.43}, {-97.37, 41.43}, {-98.34, 40.92},
                   {-99.08, 40.7}, {-100.77, 41.13}, {-102.12, 41.29}, {-103.35, 41.7}, {-103.7, 41.83},
                   {-104.56, 42.2}, {-106.3, 42.85}, {-107.13, 42.49}, {-108.9, 42.36}, {-109.85, 41.75},
                   {-110.39, 41.32}, {-111.1, 41.0}, {-111.78, 40.78}, {-111.89, 40.76}}),
    };
    addStyle(all, SegmentStyle::Trail, trail, 35);

    // The Great Salt Lake lies north-west of the city; drawn just above marker "A" so
    // the marker does not hide it.
    const std::vector<Polyline> lake = {
        {{1955, 1523}, {2035, 1545}, {2070, 1595}, {2030, 1650}, {1955, 1668}, {1880, 1648}, {1842, 1598},
         {1875, 1545}, {1955, 1523}},
    };
    addStyle(all, SegmentStyle::Lake, lake, 8);

    // Sharon, Palmyra, Kirtland, Independence, Far West, Nauvoo.
    const std::vector<Polyline> prophet = {
        {markerCentre(0), markerCentre(1), markerCentre(2), markerCentre(5), projectPlace(-94.07, 39.77),
         markerCentre(3)},
    };
    addStyle(all, SegmentStyle::ProphetPath, prophet, 5);

    // From Council Bluffs down the Missouri to Fort Leavenworth, west on the Santa Fe
    // Trail along the Arkansas to its crossing, over the Cimarron route to Santa Fe, down
    // the Rio Grande, then west by Tucson to San Diego.
    const std::vector<Polyline> battalion = {
        {markerCentre(6), projectPlace(-94.92, 39.35), projectPlace(-100.35, 37.80), projectPlace(-105.94, 35.69),
         projectPlace(-107.25, 32.75), projectPlace(-110.97, 32.22), projectPlace(-117.16, 32.72)},
    };
    addStyle(all, SegmentStyle::BattalionMarch, battalion, 6);
    return all;
}

} // namespace

const std::array<MarkerLayout, 11>& markerLayouts()
{
    static const std::array<MarkerLayout, 11> layouts = {{
        {7815, 978, 6990, 725, 1875},
        {7020, 1134, 6575, 1444, 1130},
        {6030, 1439, 5545, 1755, 1200},
        // Nauvoo's, Carthage's and Independence's labels stand off to the right, clear of
        // the crowded markers beside them.
        {4485, 1776, 4330, 1527, 1050},
        {4770, 1853, 4440, 2164, 1140},
        {4110, 2164, 3420, 2475, 2215},
        {4005, 1491, 3460, 1243, 1815},
        // The Battalion's and St. George's labels leave the march down the Rio Grande in view.
        {3060, 2671, 2560, 2982, 2385},
        {2730, 1538, 2260, 1289, 1170},
        {1890, 1677, 1200, 1988, 1605},
        {1760, 2413, 940, 2723, 1410},
    }};
    return layouts;
}

QPointF markerCentre(int index)
{
    if (index < 0 || index >= 11)
        return {};
    const MarkerLayout& m = markerLayouts()[std::size_t(index)];
    return {m.left + kMarkerWidth / 2, m.top + kMarkerHeight / 2};
}

QPointF projectPlace(double longitude, double latitude)
{
    return clampToPanel({interpolate(kLongitudes, longitude, true), interpolate(kLatitudes, latitude, false)});
}

const std::vector<MapSegment>& mapSegments()
{
    static const std::vector<MapSegment> segments = buildSegments();
    return segments;
}

int segmentCount(SegmentStyle style)
{
    const auto& all = mapSegments();
    return int(std::count_if(all.begin(), all.end(), [style](const MapSegment& s) { return s.style == style; }));
}

WinColor segmentColor(SegmentStyle style)
{
    switch (style) {
    case SegmentStyle::Coast:
    case SegmentStyle::Trail:
    case SegmentStyle::Lake:
        return 0x80000008u; // window text
    case SegmentStyle::StateBorder:
    case SegmentStyle::ProphetPath:
        return 0x0000FFu;
    case SegmentStyle::BattalionMarch:
        return 0x008000u;
    }
    return 0;
}

int segmentPixels(SegmentStyle style)
{
    switch (style) {
    case SegmentStyle::Coast:
    case SegmentStyle::ProphetPath:
    case SegmentStyle::BattalionMarch:
        return 3;
    default:
        return 1;
    }
}

bool segmentDotted(SegmentStyle style)
{
    return style == SegmentStyle::Trail;
}

} // namespace vz
