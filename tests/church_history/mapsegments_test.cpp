#include "church_history/mapsegments.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <set>

namespace vz {
namespace {

TEST(MapSegments, CountsByStyle)
{
    EXPECT_EQ(mapSegments().size(), 226u);
    EXPECT_EQ(segmentCount(SegmentStyle::Coast), 102);
    EXPECT_EQ(segmentCount(SegmentStyle::Trail), 35);
    EXPECT_EQ(segmentCount(SegmentStyle::Lake), 8);
    EXPECT_EQ(segmentCount(SegmentStyle::StateBorder), 70);
    EXPECT_EQ(segmentCount(SegmentStyle::ProphetPath), 5);
    EXPECT_EQ(segmentCount(SegmentStyle::BattalionMarch), 6);

    // 145 black (102 wide, 35 dotted), 75 red (5 wide), 6 green wide; the rest thin.
    int black = 0, red = 0, green = 0, wide = 0, dotted = 0;
    for (const MapSegment& s : mapSegments()) {
        const WinColor c = segmentColor(s.style);
        black += c == 0x80000008u;
        red += c == 0xFFu;
        green += c == 0x8000u;
        wide += segmentPixels(s.style) == 3;
        dotted += segmentDotted(s.style);
    }
    EXPECT_EQ(black, 145);
    EXPECT_EQ(red, 75);
    EXPECT_EQ(green, 6);
    EXPECT_EQ(wide, 102 + 5 + 6);
    EXPECT_EQ(dotted, 35);
}

TEST(MapSegments, EveryEndPointLiesInsideThePanel)
{
    const QRectF panel(0, 0, kMapPanelWidth, kMapPanelHeight);
    for (const MapSegment& s : mapSegments()) {
        EXPECT_TRUE(s.from.x() >= 0 && s.from.x() <= kMapPanelWidth && s.from.y() >= 0 && s.from.y() <= kMapPanelHeight)
            << s.from.x() << "," << s.from.y();
        EXPECT_TRUE(s.to.x() >= 0 && s.to.x() <= kMapPanelWidth && s.to.y() >= 0 && s.to.y() <= kMapPanelHeight)
            << s.to.x() << "," << s.to.y();
        EXPECT_NE(s.from, s.to);
    }
}

// Each marker stands on its place: the projection takes the place to the marker's centre.
TEST(MapSegments, MarkersStandOnTheirPlaces)
{
    struct Place {
        int marker;
        double lon, lat;
    };
    const Place places[] = {
        {0, -72.47, 43.80}, {1, -77.23, 43.06}, {2, -81.36, 41.63}, {3, -91.38, 40.55},
        {5, -94.41, 39.09}, {6, -95.90, 41.29}, {8, -100.77, 41.13}, {9, -111.89, 40.76}, {10, -113.58, 37.10},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.marker);
        const QPointF projected = projectPlace(p.lon, p.lat);
        EXPECT_NEAR(projected.x(), markerCentre(p.marker).x(), 0.5);
        EXPECT_NEAR(projected.y(), markerCentre(p.marker).y(), 0.5);
    }
    // Carthage, a few miles south-east of Nauvoo, lies between Nauvoo's marker and its own.
    const QPointF carthage = projectPlace(-91.14, 40.41);
    EXPECT_GT(carthage.x(), markerCentre(3).x());
    EXPECT_LT(carthage.x(), markerCentre(4).x());
    EXPECT_GT(carthage.y(), markerCentre(3).y());
    EXPECT_NEAR(carthage.y(), markerCentre(4).y(), kMarkerHeight / 2);
    // The routes run through their markers: the trail past 9, the march past 8.
    auto passes = [](SegmentStyle style, QPointF point) {
        for (const MapSegment& s : mapSegments()) {
            if (s.style == style && (s.from == point || s.to == point))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(passes(SegmentStyle::Trail, markerCentre(8)));
    for (int m : {0, 1, 2, 5, 3})
        EXPECT_TRUE(passes(SegmentStyle::ProphetPath, markerCentre(m))) << m;
}

// The march follows the real trail: down the Missouri to Fort Leavenworth, west along
// the Arkansas on the Santa Fe Trail, then from Santa Fe down the Rio Grande and west
// by Tucson to San Diego.
TEST(MapSegments, TheBattalionMarchesAlongItsTrail)
{
    std::vector<QPointF> route;
    for (const MapSegment& s : mapSegments()) {
        if (s.style != SegmentStyle::BattalionMarch)
            continue;
        if (route.empty())
            route.push_back(s.from);
        EXPECT_EQ(s.from, route.back()) << "the march is one unbroken line";
        route.push_back(s.to);
    }
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), markerCentre(6));
    auto index = [&](QPointF p) { return int(std::find(route.begin(), route.end(), p) - route.begin()); };
    const int leavenworth = index(projectPlace(-94.92, 39.35));
    const int santaFe = index(projectPlace(-105.94, 35.69));
    const int tucson = index(projectPlace(-110.97, 32.22));
    const int sanDiego = index(projectPlace(-117.16, 32.72));
    EXPECT_LT(leavenworth, santaFe);
    EXPECT_LT(santaFe, tucson);
    EXPECT_LT(tucson, sanDiego);
    ASSERT_LT(sanDiego, int(route.size()));
    // Across Kansas it keeps to the Arkansas, never south of the 37th parallel.
    for (int i = leavenworth; i < santaFe; ++i)
        EXPECT_LE(route[std::size_t(i)].y(), projectPlace(-100, 37.0).y()) << i;
    // Tucson lies inside the panel, not on its edge.
    EXPECT_LT(route[std::size_t(tucson)].y(), kMapPanelHeight - 30);
}

// The bold lines close round the country and its lakes: their only loose ends are the
// sources of its three rivers. Followed down from its source, each river joins other
// water, and the rivers pass Nauvoo, Winter Quarters and the forks of the Platte. Each
// lake is a closed ring of its own, so a lake left apart from the next has no loose end
// and the drawing still hangs together through the border: the Great Lakes must also
// reach one another along the lines the short way, by their straits and rivers, not
// round the country.
TEST(MapSegments, TheOutlineClosesAndTheRiversRunPastTheirPlaces)
{
    std::map<std::pair<double, double>, std::vector<QPointF>> next;
    auto at = [&next](QPointF p) -> const std::vector<QPointF>& { return next[{p.x(), p.y()}]; };
    for (const MapSegment& s : mapSegments()) {
        if (s.style == SegmentStyle::Coast) {
            next[{s.from.x(), s.from.y()}].push_back(s.to);
            next[{s.to.x(), s.to.y()}].push_back(s.from);
        }
    }
    std::vector<QPointF> sources;
    for (const auto& [point, neighbours] : next) {
        if (neighbours.size() == 1)
            sources.push_back({point.first, point.second});
    }
    EXPECT_EQ(sources.size(), 3u);

    const int riverPlaces[] = {3, 6, 8}; // Nauvoo, Council Bluffs and Winter Quarters, North Platte
    std::set<int> passed;
    for (const QPointF source : sources) {
        QPointF from = source;
        QPointF to = at(source).front();
        bool pastAPlace = false;
        for (std::size_t steps = 0; steps < next.size(); ++steps) {
            for (int m : riverPlaces) {
                if (QLineF(to, markerCentre(m)).length() < 1) {
                    passed.insert(m);
                    pastAPlace = true;
                }
            }
            const std::vector<QPointF>& onward = at(to);
            if (onward.size() != 2) {
                EXPECT_GE(onward.size(), 3u) << "a river ends where it joins other water";
                break;
            }
            const QPointF after = onward[0] == from ? onward[1] : onward[0];
            from = to;
            to = after;
        }
        EXPECT_TRUE(pastAPlace) << "a coast left open or a line loose at " << source.x() << "," << source.y();
    }
    EXPECT_EQ(passed, std::set<int>(std::begin(riverPlaces), std::end(riverPlaces)));

    // The shortest way along the bold lines between two of their corners.
    const auto along = [&next](QPointF from, QPointF to) {
        std::map<std::pair<double, double>, double> best{{{from.x(), from.y()}, 0.0}};
        std::set<std::pair<double, std::pair<double, double>>> open{{0.0, {from.x(), from.y()}}};
        while (!open.empty()) {
            const auto [length, point] = *open.begin();
            open.erase(open.begin());
            if (point == std::pair(to.x(), to.y()))
                return length;
            for (const QPointF n : next[point]) {
                const double way = length + QLineF(QPointF(point.first, point.second), n).length();
                const std::pair key(n.x(), n.y());
                if (!best.count(key) || way < best[key]) {
                    best[key] = way;
                    open.insert({way, key});
                }
            }
        }
        return std::numeric_limits<double>::infinity();
    };
    const auto corner = [&next](double lon, double lat) {
        const QPointF place = projectPlace(lon, lat);
        QPointF nearest;
        for (const auto& [point, neighbours] : next) {
            const QPointF p(point.first, point.second);
            if (nearest.isNull() || QLineF(p, place).length() < QLineF(nearest, place).length())
                nearest = p;
        }
        EXPECT_LT(QLineF(nearest, place).length(), 100) << "a bold corner at " << lon << "," << lat;
        return nearest;
    };
    struct Water {
        const char* name;
        double lon, lat;
    };
    const Water chain[] = {{"Duluth, on Lake Superior", -92.1, 46.72},   {"the Straits of Mackinac", -84.73, 45.78},
                           {"Detroit", -83.05, 42.33},                    {"Buffalo, on Lake Erie", -78.88, 42.89},
                           {"Kingston, on Lake Ontario", -76.48, 44.23}};
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        SCOPED_TRACE(testing::Message() << chain[i - 1].name << " to " << chain[i].name);
        const QPointF a = corner(chain[i - 1].lon, chain[i - 1].lat);
        const QPointF b = corner(chain[i].lon, chain[i].lat);
        EXPECT_LT(along(a, b), 2 * QLineF(a, b).length());
    }
}

// A revealed place label covers no marker but its own, and the two labels a wrong
// answer shows at once do not overlap.
TEST(MapSegments, PlaceLabelsStayClearOfOtherMarkers)
{
    const double air = 45; // three pixels at the designed size
    auto label = [](int i) {
        const MarkerLayout& m = markerLayouts()[std::size_t(i)];
        return QRectF(m.labelLeft, m.labelTop, m.labelWidth, kPlaceLabelHeight);
    };
    auto marker = [](int i) {
        const MarkerLayout& m = markerLayouts()[std::size_t(i)];
        return QRectF(m.left, m.top, kMarkerWidth, kMarkerHeight);
    };
    const QRectF panel(0, 0, kMapPanelWidth, kMapPanelHeight);
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(panel.contains(label(i))) << i;
        for (int j = 0; j < 11; ++j) {
            if (j == i)
                continue;
            EXPECT_FALSE(label(i).adjusted(-air, -air, air, air).intersects(marker(j)))
                << "label " << i << ", marker " << j;
            EXPECT_FALSE(label(i).intersects(label(j))) << "labels " << i << " and " << j;
        }
    }
}

} // namespace
} // namespace vz
