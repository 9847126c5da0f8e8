// The matching game's 50 card pictures and its match sign. They are compiled into the
// program (src/matching/pictures), so this writer puts them in a folder "matching" of
// the output; copy them from there. Each card is a bold, friendly drawing with its own
// outline and main colour, filling most of its square, 32 x 32 with a 64 x 64 twin.

#include "genpictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Shared by the outlines, eyes and wheels of the cards. A card function works on a 32 x 32 unit
// grid with y growing downwards, builds paths with the helpers below and paints them in order,
// later shapes over earlier ones. Parts that should share one outline are united into one path
// first.
const QColor kInk(0x26, 0x26, 0x30);

// The width is in card units, so it grows with the painter's scale: 1.0 becomes two pixels on the
// 64 pixel card. Round joins keep sharp corners, such as star tips, from growing long spikes.
QPen ink(double width = 1.0)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// An outline of 0 must become NoPen, because Qt draws a pen of width 0 as a thin line. The outline
// is centred on the edge, so half of its width lies outside the path. The brush and pen stay set
// afterwards, so code that draws directly has to choose its own.
void fill(QPainter& p, const QPainterPath& path, const QColor& color, double outline = 1.0)
{
    p.setBrush(color);
    p.setPen(outline > 0 ? ink(outline) : Qt::NoPen);
    p.drawPath(path);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath circle(double cx, double cy, double r)
{
    return ellipse(cx, cy, r, r);
}

QPainterPath rect(double x, double y, double w, double h, double radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // Adds the side from the last point back to the first; without it the outline would stay open
    // there.
    path.closeSubpath();
    return path;
}

// A thick stroke as a shape of its own.
QPainterPath stroked(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Strokes that cross or touch leave edges inside the shape. Simplifying removes them, so an
    // outline drawn later follows only the outer border. A width of 2.4 reaches 1.2 to either side
    // of the line.
    return stroker.createStroke(path).simplified();
}

// An open path without any area, so filling it shows nothing; the callers pass it through stroked,
// directly or as part of a larger path.
QPainterPath line(double x1, double y1, double x2, double y2)
{
    QPainterPath path(QPointF(x1, y1));
    path.lineTo(x2, y2);
    return path;
}

// Corners alternate between the two radii, starting with an outer one. Since y grows downwards, a
// turn of -90 puts that first corner at the top. With 5 points there are 10 corners, 36 degrees
// apart: -90 outer, -54 inner and so on.
QPainterPath star(double cx, double cy, double outer, double inner, int points, double turn = -90)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = qDegreesToRadians(turn + 180.0 * i / points);
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Leaves the painter without a pen, so lines drawn after a dot or an eye need a pen set first.
void dot(QPainter& p, double x, double y, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(x, y), r, r);
}

// The highlight sits up and to the right, and both its size and its shift follow r: for 1.4 they
// are 0.49.
void eye(QPainter& p, double x, double y, double r = 1.4)
{
    dot(p, x, y, r, kInk);
    dot(p, x + r * 0.35, y - r * 0.35, r * 0.35, Qt::white);
}

// ---- the fifty cards -------------------------------------------------------------

void sun(QPainter& p)
{
    QPainterPath rays;
    for (int i = 0; i < 8; ++i) {
        // A ray is a triangle with its tip 15.5 from the centre and its base corners at radius 9,
        // 14 degrees to either side. The base lies inside the disc of radius 10.5, which is
        // painted afterwards and hides it.
        const double a = qDegreesToRadians(45.0 * i);
        const double b = qDegreesToRadians(45.0 * i + 14), c = qDegreesToRadians(45.0 * i - 14);
        rays.addPolygon(QPolygonF({QPointF(16 + 15.5 * std::cos(a), 16 + 15.5 * std::sin(a)),
                                   QPointF(16 + 9 * std::cos(b), 16 + 9 * std::sin(b)),
                                   QPointF(16 + 9 * std::cos(c), 16 + 9 * std::sin(c))}));
        rays.closeSubpath();
    }
    fill(p, rays, QColor(0xff, 0x8f, 0x00), 0.8);
    fill(p, circle(16, 16, 10.5), QColor(0xff, 0xb3, 0x00));
    eye(p, 12.5, 14.5, 1.2);
    eye(p, 19.5, 14.5, 1.2);
    p.setPen(ink(1.1));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. From 200 over
    // 140 degrees it passes the lowest point at 270, which makes a smile.
    p.drawArc(QRectF(11.5, 13.5, 9, 7), 200 * 16, 140 * 16);
}

void moon(QPainter& p)
{
    // The second circle bites out the upper right. At y 16 the bite starts near x 12.5, so the
    // crescent is about 12.5 wide there, and the two spots below lie well inside it.
    const QPainterPath crescent = circle(15, 16, 15).subtracted(circle(24, 11, 12.5));
    fill(p, crescent, QColor(0xf4, 0xe0, 0x6d));
    dot(p, 8, 20, 1.6, QColor(0xd9, 0xc2, 0x45));
    dot(p, 11, 25, 1.1, QColor(0xd9, 0xc2, 0x45));
}

void starCard(QPainter& p)
{
    // The centre is one unit low because a five pointed star reaches less far down than up: its
    // top is at 1 and its lower tips are near 29.9.
    fill(p, star(16, 17, 16, 8, 5), QColor(0xfd, 0xd8, 0x35));
}

void cloud(QPainter& p)
{
    QPainterPath c = circle(10, 19, 7.5);
    // The rectangle ends at 26.5, the same height as the bottom of the left circle, and so gives
    // the cloud a flat base. Uniting the parts keeps their inner edges out of the outline.
    c = c.united(circle(17, 13, 9)).united(circle(24.5, 18, 7)).united(rect(7, 17, 21, 9.5, 4.5));
    fill(p, c.simplified(), QColor(0xf5, 0xfa, 0xff), 1.2);
}

void rainbow(QPainter& p)
{
    const std::array<QColor, 6> bands = {QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35),
                                         QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x24, 0xaa)};
    const double outer = 15.8;
    const double width = 2.1;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Six bands of 2.1 lead from radius 15.8 inwards to 3.2. A band is a ring around (16, 26),
        // of which the intersection below keeps the upper half.
        const double r = outer - width * double(i);
        QPainterPath band = circle(16, 26, r).subtracted(circle(16, 26, r - width));
        band = band.intersected(rect(0, 0, 32, 26));
        fill(p, band, bands[i], 0);
    }
    // The clouds come last so that they cover the feet of the bands.
    fill(p, circle(4.5, 26, 4).united(circle(8.5, 27, 3.5)), Qt::white, 0.8);
    fill(p, circle(27.5, 26, 4).united(circle(23.5, 27, 3.5)), Qt::white, 0.8);
}

void umbrella(QPainter& p)
{
    QPainterPath canopy;
    canopy.moveTo(0.5, 16.5);
    // A negative sweep runs clockwise on the screen, here from the left end over the top to (31.5,
    // 16.5).
    canopy.arcTo(QRectF(0.5, 1, 31, 31), 180, -180);
    // Carries on from the right end back to the left in four scallops of 31 / 4 = 7.75 each. They
    // curve upwards, to 13.5, and the last one ends at the path's starting point.
    for (int i = 0; i < 4; ++i)
        canopy.arcTo(QRectF(31.5 - 7.75 * (i + 1), 13.5, 7.75, 6), 0, 180);
    canopy.closeSubpath();
    // Painted before the canopy, which hides the top of the stick.
    fill(p, stroked(line(16, 15, 16, 27), 2.4), kInk, 0);
    QPainterPath hook(QPointF(16, 27));
    hook.arcTo(QRectF(11, 24, 5, 6), 0, -180);
    p.setPen(ink(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    fill(p, canopy, QColor(0x7e, 0x57, 0xc2));
}

void snowflake(QPainter& p)
{
    QPainterPath arms;
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i - 90);
        const QPointF tip(16 + 14.5 * std::cos(a), 16 + 14.5 * std::sin(a));
        arms.addPath(line(16, 16, tip.x(), tip.y()));
        const QPointF mid(16 + 9 * std::cos(a), 16 + 9 * std::sin(a));
        // Two twigs leave the arm at radius 9, turned 45 degrees to either side of its direction.
        for (double side : {-1.0, 1.0}) {
            const double b = a + side * qDegreesToRadians(45.0);
            arms.addPath(line(mid.x(), mid.y(), mid.x() + 5 * std::cos(b), mid.y() + 5 * std::sin(b)));
        }
    }
    // Arms and twigs are stroked as one path and joined with a small hub, so the whole flake has a
    // single outline.
    QPainterPath shape = stroked(arms, 3.4).united(star(16, 16, 6, 5, 6));
    fill(p, shape.simplified(), QColor(0x4f, 0xc3, 0xf7), 0.8);
}

// Not the same function as the tree in mapquiz.cpp; both live in unnamed namespaces, so the names
// do not clash. The crown is painted after the trunk and hides its upper end.
void tree(QPainter& p)
{
    fill(p, rect(13, 19, 6, 12, 1), QColor(0x79, 0x55, 0x48));
    QPainterPath crown = circle(16, 10, 8.5).united(circle(9, 15.5, 7)).united(circle(23, 15.5, 7));
    crown = crown.united(circle(16, 18, 6.5));
    fill(p, crown.simplified(), QColor(0x2e, 0x7d, 0x32));
    dot(p, 11, 13, 1.4, QColor(0xe5, 0x39, 0x35));
    dot(p, 20, 9, 1.4, QColor(0xe5, 0x39, 0x35));
    dot(p, 22, 17, 1.4, QColor(0xe5, 0x39, 0x35));
}

void flower(QPainter& p)
{
    fill(p, stroked(line(16, 18, 16, 31), 2.2), QColor(0x43, 0xa0, 0x47), 0.6);
    fill(p, ellipse(21, 26, 4.5, 2.2), QColor(0x66, 0xbb, 0x6a), 0.6);
    QPainterPath petals;
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(72.0 * i - 90);
        // Neighbouring petals overlap, since their centres are about 8.2 apart and their radius is
        // 5.8, so uniting them gives one outline. The small gap left in the middle is covered by
        // the yellow disc.
        petals = petals.united(circle(16 + 7 * std::cos(a), 12.5 + 7 * std::sin(a), 5.8));
    }
    fill(p, petals.simplified(), QColor(0xf0, 0x62, 0x92));
    fill(p, circle(16, 12.5, 4), QColor(0xff, 0xd5, 0x4f));
}

void leaf(QPainter& p)
{
    QPainterPath shape(QPointF(4, 28));
    shape.cubicTo(2, 12, 14, 2, 29, 3);
    // Ends at the path's first point, so the shape is closed without a further call. The side
    // veins below start at (12, 20) and (18, 14), both on the middle vein, where x + y is 32.
    shape.cubicTo(30, 18, 20, 30, 4, 28);
    fill(p, shape, QColor(0xe6, 0x51, 0x00));
    p.setPen(ink(1.0));
    p.drawLine(QPointF(4, 28), QPointF(24, 8));
    p.drawLine(QPointF(12, 20), QPointF(11, 12));
    p.drawLine(QPointF(12, 20), QPointF(20, 21));
    p.drawLine(QPointF(18, 14), QPointF(18, 8));
    p.drawLine(QPointF(18, 14), QPointF(25, 14));
}

void apple(QPainter& p)
{
    fill(p, stroked(line(16, 9, 18, 3), 1.8), QColor(0x6d, 0x4c, 0x41), 0.6);
    fill(p, ellipse(22, 5, 4.5, 2.2), QColor(0x43, 0xa0, 0x47), 0.7);
    // The two circles cross on the middle line near y 9.1, which gives the dip at the top of the
    // apple.
    QPainterPath body = circle(11.5, 18, 10).united(circle(20.5, 18, 10));
    body = body.subtracted(circle(16, 5, 3));
    fill(p, body.simplified(), QColor(0xe5, 0x39, 0x35));
    dot(p, 9, 14, 2, QColor(255, 255, 255, 150));
}

void pear(QPainter& p)
{
    fill(p, stroked(line(16, 7, 17, 2), 1.8), QColor(0x6d, 0x4c, 0x41), 0.6);
    QPainterPath body = circle(16, 21.5, 9.5).united(circle(16, 11, 5.5));
    // The four corners lie on the two circles: at y 12 the small one is about 5.4 wide to either
    // side, at y 20 the large one about 9.4. That makes the sides run smoothly from one into the
    // other; a change to a circle needs new corners here.
    body = body.united(polygon({QPointF(10.6, 12), QPointF(21.4, 12), QPointF(25.4, 20), QPointF(6.6, 20)}));
    fill(p, body.simplified(), QColor(0xc0, 0xca, 0x33));
    dot(p, 12, 19, 1.8, QColor(255, 255, 255, 140));
}

void cherries(QPainter& p)
{
    QPainterPath stems(QPointF(9, 21));
    stems.quadTo(12, 8, 20, 3);
    // Begins a second stem in the same path; both stems end at (20, 3), where the leaf is
    // attached.
    stems.moveTo(22, 22);
    stems.quadTo(21, 10, 20, 3);
    p.setPen(ink(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stems);
    fill(p, ellipse(25, 6, 5, 2.5), QColor(0x43, 0xa0, 0x47), 0.7);
    fill(p, circle(9, 23, 7.5), QColor(0xb7, 0x1c, 0x1c));
    fill(p, circle(22.5, 23.5, 7.5), QColor(0xb7, 0x1c, 0x1c));
    dot(p, 6.5, 20.5, 1.5, QColor(255, 255, 255, 150));
    dot(p, 20, 21, 1.5, QColor(255, 255, 255, 150));
}

void grapes(QPainter& p)
{
    fill(p, stroked(line(16, 6, 17, 1.5), 1.8), QColor(0x6d, 0x4c, 0x41), 0.6);
    fill(p, ellipse(22, 4.5, 5, 2.5), QColor(0x43, 0xa0, 0x47), 0.7);
    const double r = 4.2;
    const std::array<QPointF, 10> berries = {QPointF(8, 10), QPointF(16, 10), QPointF(24, 10), QPointF(12, 16.5),
                                             QPointF(20, 16.5), QPointF(8, 16.5), QPointF(24, 16.5),
                                             QPointF(12, 23), QPointF(20, 23), QPointF(16, 28.5)};
    // The berries are painted in list order, and neighbours overlap slightly: with radius 4.2 and
    // centres 8 apart, the later one covers 0.4 of the earlier one.
    for (const QPointF& b : berries)
        fill(p, circle(b.x(), b.y(), r), QColor(0x6a, 0x1b, 0x9a), 0.8);
}

void banana(QPainter& p)
{
    // Draws one banana, shifted as a whole. The second call lies 6 units lower and partly covers
    // the first.
    auto one = [&](double dx, double dy) {
        QPainterPath b(QPointF(3 + dx, 9 + dy));
        b.cubicTo(4 + dx, 26 + dy, 20 + dx, 31 + dy, 30 + dx, 20 + dy);
        b.cubicTo(19 + dx, 22 + dy, 12 + dx, 17 + dy, 9.5 + dx, 7 + dy);
        b.closeSubpath();
        fill(p, b, QColor(0xff, 0xe1, 0x35));
        fill(p, rect(3 + dx, 5 + dy, 4, 5, 1), QColor(0x8d, 0x6e, 0x63), 0.7);
    };
    one(0, -4);
    one(0, 2);
}

void carrot(QPainter& p)
{
    for (double a : {-35.0, 0.0, 35.0}) {
        // Saving and restoring for every leaf keeps the shift and the turn from adding up. The
        // leaves turn around the top of the carrot by 10, 45 and 80 degrees, and their roots
        // disappear under the body painted afterwards.
        p.save();
        p.translate(23.5, 8.5);
        p.rotate(a + 45);
        fill(p, ellipse(0, -5, 2.6, 5.5), QColor(0x43, 0xa0, 0x47), 0.7);
        p.restore();
    }
    QPainterPath body(QPointF(1.5, 31));
    body.lineTo(13.5, 6.5);
    body.quadTo(27, 6, 26.5, 18.5);
    body.closeSubpath();
    fill(p, body, QColor(0xfb, 0x8c, 0x00));
    p.setPen(ink(0.9));
    p.drawLine(QPointF(12, 18), QPointF(15, 20));
    p.drawLine(QPointF(9, 23), QPointF(11, 24.5));
    p.drawLine(QPointF(17, 12), QPointF(20, 14));
}

void mushroom(QPainter& p)
{
    fill(p, rect(11, 15, 10, 15, 3), QColor(0xf5, 0xe6, 0xc8));
    QPainterPath cap;
    cap.moveTo(1, 17);
    // The arc goes over the top from left to right. The curve after it returns along the
    // underside, which sags to about 18 in the middle and hides the top of the stem.
    cap.arcTo(QRectF(1, 2, 30, 28), 180, -180);
    cap.quadTo(16, 20, 1, 17);
    fill(p, cap, QColor(0xc6, 0x28, 0x28));
    dot(p, 9, 9, 2.3, Qt::white);
    dot(p, 17, 6.5, 2, Qt::white);
    dot(p, 24, 11, 2.3, Qt::white);
    dot(p, 15, 13, 1.6, Qt::white);
}

void house(QPainter& p)
{
    fill(p, rect(5, 14, 22, 16), QColor(0xff, 0xcc, 0x80));
    // The roof's lower edge lies one unit below the top of the wall, so the wall's upper outline
    // does not show.
    fill(p, polygon({QPointF(1, 15), QPointF(16, 2), QPointF(31, 15)}), QColor(0xbf, 0x36, 0x0c));
    fill(p, rect(13, 20, 6, 10), QColor(0x6d, 0x4c, 0x41));
    fill(p, rect(7, 17, 4.5, 4.5), QColor(0x81, 0xd4, 0xfa), 0.8);
    fill(p, rect(20.5, 17, 4.5, 4.5), QColor(0x81, 0xd4, 0xfa), 0.8);
}

void boat(QPainter& p)
{
    fill(p, rect(15.2, 2, 1.8, 21), kInk, 0);
    // The sails stop short of the mast on both sides: it takes up 15.2 to 17, and they begin at
    // 14.5 and 17.5. The hull is painted last and covers the foot of the mast.
    fill(p, polygon({QPointF(14.5, 3), QPointF(14.5, 21), QPointF(2, 21)}), Qt::white);
    fill(p, polygon({QPointF(17.5, 5), QPointF(17.5, 21), QPointF(29, 21)}), QColor(0xff, 0xf1, 0x76));
    fill(p, polygon({QPointF(1, 22), QPointF(31, 22), QPointF(26, 30), QPointF(6, 30)}), QColor(0x15, 0x65, 0xc0));
}

void car(QPainter& p)
{
    QPainterPath body = rect(1, 14, 30, 10, 3);
    // The cabin reaches one unit into the body, from 14 to 15. The overlap lets the two merge
    // without a line between them.
    body = body.united(polygon({QPointF(7, 15), QPointF(10.5, 6), QPointF(22, 6), QPointF(26, 15)}));
    fill(p, body.simplified(), QColor(0x00, 0x89, 0x7b));
    fill(p, polygon({QPointF(10, 14), QPointF(12, 8.5), QPointF(15.5, 8.5), QPointF(15.5, 14)}),
         QColor(0xb3, 0xe5, 0xfc), 0.8);
    fill(p, polygon({QPointF(17.5, 14), QPointF(17.5, 8.5), QPointF(21, 8.5), QPointF(23.5, 14)}),
         QColor(0xb3, 0xe5, 0xfc), 0.8);
    for (double x : {8.5, 23.5}) {
        fill(p, circle(x, 24, 4.5), kInk, 0);
        dot(p, x, 24, 1.8, QColor(0xbd, 0xbd, 0xbd));
    }
}

void bus(QPainter& p)
{
    fill(p, rect(1, 5, 30, 20, 3), QColor(0xd5, 0x00, 0x00));
    // The windows start at 3, 9.5, 16 and 22.5, so the last one ends at 27.5, inside the body.
    for (int i = 0; i < 4; ++i)
        fill(p, rect(3 + 6.5 * i, 8, 5, 6, 1), QColor(0xe1, 0xf5, 0xfe), 0.8);
    fill(p, rect(1, 17, 30, 2), QColor(0xff, 0xff, 0xff), 0);
    for (double x : {8.0, 24.0}) {
        fill(p, circle(x, 25.5, 4), kInk, 0);
        dot(p, x, 25.5, 1.6, QColor(0xbd, 0xbd, 0xbd));
    }
}

void bicycle(QPainter& p)
{
    // Taking the smaller circle away leaves a tyre 3.2 thick and lets the background show through
    // the wheel.
    QPainterPath wheels = circle(7.5, 22, 7).subtracted(circle(7.5, 22, 3.8));
    wheels = wheels.united(circle(24.5, 22, 7).subtracted(circle(24.5, 22, 3.8)));
    fill(p, wheels, kInk, 0);
    QPainterPath frame(QPointF(7.5, 22));
    frame.lineTo(13, 12);
    frame.lineTo(23, 12);
    frame.lineTo(24.5, 22);
    // moveTo starts another tube without a line leading to it. All tubes are stroked together, so
    // the joints show no outlines.
    frame.moveTo(7.5, 22);
    frame.lineTo(16, 22);
    frame.lineTo(23, 12);
    frame.moveTo(16, 22);
    frame.lineTo(12, 9);
    frame.moveTo(22, 12);
    frame.lineTo(21, 6);
    fill(p, stroked(frame, 2.6), QColor(0x00, 0xac, 0xc1), 0.6);
    fill(p, rect(8.5, 6.5, 7, 3, 1.5), kInk, 0);
    fill(p, rect(18.5, 4.5, 6, 2.6, 1.3), kInk, 0);
}

void train(QPainter& p)
{
    fill(p, rect(2, 12, 18, 11, 2), QColor(0x28, 0x35, 0x93));
    fill(p, rect(18, 5, 12, 18, 1.5), QColor(0x39, 0x49, 0xab));
    fill(p, rect(21, 8, 6, 5, 1), QColor(0xff, 0xf5, 0x9d), 0.8);
    // The chimney reaches one unit into the boiler, whose top is at 12.
    fill(p, rect(5, 4, 5, 9), kInk, 0);
    fill(p, polygon({QPointF(0.5, 23), QPointF(4, 19), QPointF(4, 23)}), QColor(0xe5, 0x39, 0x35), 0.7);
    for (double x : {7.0, 15.0, 24.0}) {
        fill(p, circle(x, 25.5, 4), QColor(0xe5, 0x39, 0x35));
        dot(p, x, 25.5, 1.3, kInk);
    }
}

void aeroplane(QPainter& p)
{
    p.save();
    p.translate(16, 16);
    // The plane is drawn around the origin with its nose along positive x; a negative angle turns
    // it anticlockwise, so it climbs to the right. The wings leave a gap between -2 and 2, which
    // the fuselage, painted after them, covers.
    p.rotate(-35);
    fill(p, polygon({QPointF(-3, -2), QPointF(3, -2), QPointF(1, -15), QPointF(-1, -15)}).united(
                polygon({QPointF(-3, 2), QPointF(3, 2), QPointF(1, 15), QPointF(-1, 15)})),
         QColor(0x90, 0xca, 0xf9));
    fill(p, polygon({QPointF(-14, -1), QPointF(-10, -7), QPointF(-8, -7), QPointF(-9, 0), QPointF(-8, 7),
                     QPointF(-10, 7), QPointF(-14, 1)}),
         QColor(0x90, 0xca, 0xf9));
    fill(p, ellipse(0, 0, 16, 4), QColor(0x1e, 0x88, 0xe5));
    for (double x : {-4.0, 0.0, 4.0})
        dot(p, x, -0.8, 1, Qt::white);
    p.restore();
}

void fish(QPainter& p)
{
    // The tail's point at x 20 lies under the body, which reaches 25.5 and is painted next.
    fill(p, polygon({QPointF(20, 16), QPointF(31, 6), QPointF(31, 26)}), QColor(0xff, 0x70, 0x43));
    fill(p, ellipse(13, 16, 12.5, 9.5), QColor(0xff, 0x70, 0x43));
    fill(p, polygon({QPointF(10, 7.5), QPointF(17, 3), QPointF(19, 8.5)}), QColor(0xf4, 0x51, 0x1e), 0.8);
    eye(p, 7, 14, 1.8);
    p.setPen(ink(0.9));
    p.setBrush(Qt::NoBrush);
    // Runs from the lowest point through the right side to the top, which gives a curve open
    // towards the head.
    p.drawArc(QRectF(11, 10, 6, 12), 270 * 16, 180 * 16);
}

void bird(QPainter& p)
{
    fill(p, polygon({QPointF(3, 13), QPointF(10, 16), QPointF(4, 21)}), QColor(0x1e, 0x88, 0xe5));
    fill(p, ellipse(16, 18, 11, 9), QColor(0x1e, 0x88, 0xe5));
    // The head overlaps the body and is painted later, so its full outline stays visible. The wing
    // and the pale belly are laid over the body in the same way.
    fill(p, circle(22, 10, 6.5), QColor(0x1e, 0x88, 0xe5));
    fill(p, polygon({QPointF(27.5, 8.5), QPointF(31.5, 10.5), QPointF(27.5, 12.5)}), QColor(0xff, 0xa0, 0x00), 0.7);
    fill(p, ellipse(14, 18, 6.5, 4), QColor(0x0d, 0x47, 0xa1), 0.8);
    fill(p, ellipse(19, 23, 6, 3), QColor(0xbb, 0xde, 0xfb), 0);
    eye(p, 23.5, 9, 1.3);
    p.setPen(ink(1.2));
    p.drawLine(QPointF(14, 27), QPointF(13, 30.5));
    p.drawLine(QPointF(18, 27), QPointF(18, 30.5));
}

void butterfly(QPainter& p)
{
    const QColor wing(0xab, 0x47, 0xbc);
    fill(p, ellipse(9, 10, 8, 8.5), wing);
    fill(p, ellipse(23, 10, 8, 8.5), wing);
    fill(p, ellipse(10, 23, 6.5, 6.5), wing.lighter(120));
    fill(p, ellipse(22, 23, 6.5, 6.5), wing.lighter(120));
    dot(p, 9, 10, 2.8, QColor(0xff, 0xeb, 0x3b));
    dot(p, 23, 10, 2.8, QColor(0xff, 0xeb, 0x3b));
    // The upper wings cross the middle, reaching 17 from the left and 15 from the right. The body,
    // from 14 to 18, covers that overlap.
    fill(p, ellipse(16, 17, 2, 11), kInk, 0);
    p.setPen(ink(1.0));
    p.drawLine(QPointF(15, 6.5), QPointF(12, 1.5));
    p.drawLine(QPointF(17, 6.5), QPointF(20, 1.5));
}

void cat(QPainter& p)
{
    const QColor fur(0x5f, 0x5f, 0x6b);
    QPainterPath head = ellipse(16, 18, 13, 11.5);
    // The ears are joined to the head before painting, so no line separates them from it.
    head = head.united(polygon({QPointF(4, 12), QPointF(5, 1.5), QPointF(13, 8)}));
    head = head.united(polygon({QPointF(28, 12), QPointF(27, 1.5), QPointF(19, 8)}));
    fill(p, head.simplified(), fur);
    fill(p, polygon({QPointF(6, 9), QPointF(6.5, 4), QPointF(10, 7.5)}), QColor(0xf8, 0xbb, 0xd0), 0);
    fill(p, polygon({QPointF(26, 9), QPointF(25.5, 4), QPointF(22, 7.5)}), QColor(0xf8, 0xbb, 0xd0), 0);
    fill(p, ellipse(11, 16, 2.6, 3), QColor(0xcd, 0xdc, 0x39), 0.6);
    fill(p, ellipse(21, 16, 2.6, 3), QColor(0xcd, 0xdc, 0x39), 0.6);
    dot(p, 11, 16, 1, kInk);
    dot(p, 21, 16, 1, kInk);
    fill(p, polygon({QPointF(14.5, 21), QPointF(17.5, 21), QPointF(16, 23)}), QColor(0xf4, 0x8f, 0xb1), 0.6);
    p.setPen(QPen(Qt::white, 0.8));
    // Makes two whiskers per side that spread outwards: they start 2 units apart, at 21.5 and
    // 23.5, and end 4 apart, at 19 and 23.
    for (double dy : {-1.0, 1.0}) {
        p.drawLine(QPointF(12, 22.5 + dy), QPointF(3, 21 + 2 * dy));
        p.drawLine(QPointF(20, 22.5 + dy), QPointF(29, 21 + 2 * dy));
    }
}

void dog(QPainter& p)
{
    const QColor fur(0xa1, 0x6b, 0x3c);
    fill(p, ellipse(16, 16, 10.5, 12), fur);
    // The ears follow the head and therefore hang over its sides. The muzzle, nose and tongue are
    // also layered in painting order.
    fill(p, ellipse(5, 14, 4.5, 10), QColor(0x6d, 0x4c, 0x41));
    fill(p, ellipse(27, 14, 4.5, 10), QColor(0x6d, 0x4c, 0x41));
    fill(p, ellipse(16, 22, 6.5, 5), QColor(0xf3, 0xe0, 0xc4), 0.8);
    eye(p, 12, 13, 1.6);
    eye(p, 20, 13, 1.6);
    fill(p, ellipse(16, 19.5, 2.8, 2), kInk, 0);
    fill(p, ellipse(16, 26.2, 2, 2.4), QColor(0xef, 0x53, 0x50), 0.6);
}

void rabbit(QPainter& p)
{
    const QColor fur(0xf2, 0xf2, 0xf2);
    // The ears reach down to 16 while the head starts at 11, so the head painted later hides their
    // lower ends.
    fill(p, ellipse(10.5, 8, 3.5, 8), fur);
    fill(p, ellipse(21.5, 8, 3.5, 8), fur);
    fill(p, ellipse(10.5, 8, 1.6, 5.5), QColor(0xf4, 0x8f, 0xb1), 0);
    fill(p, ellipse(21.5, 8, 1.6, 5.5), QColor(0xf4, 0x8f, 0xb1), 0);
    fill(p, ellipse(16, 21, 12, 10), fur);
    eye(p, 11.5, 19, 1.6);
    eye(p, 20.5, 19, 1.6);
    fill(p, polygon({QPointF(14.5, 23), QPointF(17.5, 23), QPointF(16, 25)}), QColor(0xf4, 0x8f, 0xb1), 0.6);
    fill(p, rect(14.2, 25.5, 1.6, 2.4), Qt::white, 0.5);
    fill(p, rect(16.2, 25.5, 1.6, 2.4), Qt::white, 0.5);
}

void owl(QPainter& p)
{
    const QColor feathers(0x8d, 0x6e, 0x63);
    QPainterPath body = ellipse(16, 18, 13, 13);
    body = body.united(polygon({QPointF(4, 10), QPointF(5, 1), QPointF(12, 6)}));
    body = body.united(polygon({QPointF(28, 10), QPointF(27, 1), QPointF(20, 6)}));
    fill(p, body.simplified(), feathers);
    fill(p, ellipse(16, 23, 7.5, 6.5), QColor(0xd7, 0xcc, 0xc8), 0.6);
    fill(p, circle(10.5, 13, 5), Qt::white);
    fill(p, circle(21.5, 13, 5), Qt::white);
    // These eyes are larger than on the other animals, and their highlights grow along with them,
    // to a radius of 0.84.
    eye(p, 10.5, 13, 2.4);
    eye(p, 21.5, 13, 2.4);
    fill(p, polygon({QPointF(14.5, 16.5), QPointF(17.5, 16.5), QPointF(16, 20)}), QColor(0xff, 0xa0, 0x00), 0.6);
}

void turtle(QPainter& p)
{
    const QColor skin(0x9c, 0xcc, 0x65);
    // Head, legs and tail come before the shell, which covers the places where they join it.
    fill(p, circle(27, 19, 4.3), skin);
    for (double x : {7.0, 21.0})
        fill(p, ellipse(x, 25, 3, 4), skin);
    fill(p, polygon({QPointF(1, 21), QPointF(5, 19), QPointF(5, 23)}), skin, 0.7);
    QPainterPath shell;
    shell.moveTo(2, 23);
    // The rectangle is 34 high, but only its upper half is traced, so the shell is 17 high, from
    // its flat edge at 23 up to 6.
    shell.arcTo(QRectF(2, 6, 24, 34), 180, -180);
    shell.closeSubpath();
    fill(p, shell, QColor(0x55, 0x8b, 0x2f));
    p.setPen(ink(0.9));
    p.setBrush(QColor(0x7c, 0xb3, 0x42));
    // With equal radii, star gives a regular hexagon instead of a star.
    p.drawPath(star(14, 15.5, 4.5, 4.5, 3).united(circle(14, 15.5, 3.5)));
    eye(p, 28, 18, 1.1);
}

void heart(QPainter& p)
{
    QPainterPath h(QPointF(16, 30));
    // The two curves mirror each other around x 16. Their control points lie outside the card at
    // -4 and 36, but the curve itself stays inside: half way along the left side x is 4.
    h.cubicTo(-4, 16, 4, -2, 16, 8);
    h.cubicTo(28, -2, 36, 16, 16, 30);
    fill(p, h, QColor(0xe9, 0x1e, 0x63));
    dot(p, 9, 11, 2, QColor(255, 255, 255, 150));
}

void bell(QPainter& p)
{
    fill(p, circle(16, 3.5, 2.5), QColor(0xf9, 0xa8, 0x25), 0.8);
    QPainterPath b(QPointF(2, 25));
    b.cubicTo(7, 22, 5, 5, 16, 5);
    b.cubicTo(27, 5, 25, 22, 30, 25);
    b.closeSubpath();
    fill(p, b, QColor(0xfb, 0xc0, 0x2d));
    // The rim covers the straight lower edge of the bell, and the clapper is painted over the rim.
    fill(p, rect(2, 24, 28, 3.5, 1.7), QColor(0xf9, 0xa8, 0x25));
    fill(p, circle(16, 29, 2.8), QColor(0x8d, 0x6e, 0x63));
}

void key(QPainter& p)
{
    p.save();
    p.translate(16, 16);
    // The key is laid out flat and turned onto the diagonal, where the square gives it more room.
    // The bits are on the positive y side before the turn.
    p.rotate(-45);
    // The hole is cut before the shaft is joined on, and the shaft starts at -1, to the right of
    // the hole's edge at -5.5, so the hole stays open.
    QPainterPath k = circle(-8, 0, 8.5).subtracted(circle(-8.5, 0, 3));
    k = k.united(rect(-1, -3, 17, 6, 1));
    k = k.united(rect(9, 2, 3.5, 6)).united(rect(13.5, 2, 3, 4.5));
    fill(p, k.simplified(), QColor(0xff, 0xa0, 0x00));
    p.restore();
}

void bookCard(QPainter& p)
{
    // The pages lie under the cover, shifted to the right and down, so that only a strip of 4
    // units at the side and 1 at the bottom shows.
    fill(p, rect(6, 3, 23, 27, 1.5), QColor(0xfb, 0xf5, 0xe2));
    fill(p, rect(3, 2, 22, 27, 2), QColor(0x19, 0x76, 0xd2));
    fill(p, rect(3, 2, 4, 27, 1.5), QColor(0x0d, 0x47, 0xa1));
    fill(p, rect(10, 8, 11, 7, 1), QColor(0xff, 0xf9, 0xc4), 0.7);
}

void candle(QPainter& p)
{
    fill(p, ellipse(16, 28, 14.5, 3.5), QColor(0xb0, 0xbe, 0xc5));
    fill(p, rect(9, 11, 14, 17, 2), QColor(0xf4, 0x8f, 0xb1));
    p.setPen(ink(1.1));
    p.drawLine(QPointF(16, 11), QPointF(16, 8));
    // Both curves of the flame meet at this tip again. The flame ends at y 10 and so covers most
    // of the wick, which runs from 8 to 11.
    QPainterPath flame(QPointF(16, 0.5));
    flame.cubicTo(22, 6, 20, 10, 16, 10);
    flame.cubicTo(12, 10, 10, 6, 16, 0.5);
    fill(p, flame, QColor(0xff, 0xc1, 0x07), 0.8);
    dot(p, 16, 7.5, 1.6, QColor(0xff, 0x57, 0x22));
}

void clockCard(QPainter& p)
{
    fill(p, circle(16, 16, 15), QColor(0x26, 0xa6, 0x9a));
    fill(p, circle(16, 16, 11.5), Qt::white, 0.8);
    for (int i = 0; i < 12; ++i) {
        // Angle 0 is three o'clock and the angles run clockwise, so every third mark falls on 3,
        // 6, 9 and 12 and is drawn larger.
        const double a = qDegreesToRadians(30.0 * i);
        dot(p, 16 + 9.5 * std::cos(a), 16 + 9.5 * std::sin(a), i % 3 == 0 ? 1.1 : 0.6, kInk);
    }
    p.setPen(ink(1.8));
    p.drawLine(QPointF(16, 16), QPointF(16, 8.5));
    p.drawLine(QPointF(16, 16), QPointF(21.5, 18));
    dot(p, 16, 16, 1.3, QColor(0xe5, 0x39, 0x35));
}

void cup(QPainter& p)
{
    // A full ring; the cup is painted over its left part and leaves only the handle.
    QPainterPath handle = circle(24, 16, 6.5).subtracted(circle(24, 16, 3.5));
    fill(p, handle, QColor(0x43, 0xa0, 0x47));
    fill(p, rect(3, 6, 20, 23, 3), QColor(0x66, 0xbb, 0x6a));
    fill(p, ellipse(13, 6.5, 10, 2.2), QColor(0x6d, 0x4c, 0x41), 0.8);
    fill(p, circle(13, 18, 3.5), QColor(0xff, 0xf1, 0x76), 0.7);
}

void teapot(QPainter& p)
{
    const QColor china(0x26, 0xc6, 0xda);
    QPainterPath spout(QPointF(22, 16));
    spout.lineTo(30, 8);
    spout.lineTo(31.5, 9.5);
    spout.lineTo(26, 22);
    spout.closeSubpath();
    fill(p, spout, china);
    QPainterPath handle = ellipse(5, 17, 5, 6.5).subtracted(ellipse(5, 17, 2.2, 3.8));
    fill(p, handle, china);
    // The body follows the spout and the handle so that it hides their inner ends; the lid and the
    // white band then go on top of it.
    fill(p, ellipse(15.5, 19, 11, 10), china);
    fill(p, ellipse(15.5, 9.5, 6.5, 2.5), china.darker(115));
    fill(p, circle(15.5, 6.2, 2), china.darker(115));
    fill(p, rect(6, 18, 19, 2.6), Qt::white, 0);
}

void ball(QPainter& p)
{
    fill(p, circle(16, 16, 15), QColor(0xe5, 0x39, 0x35));
    p.save();
    // The clip trims the stripes to the ball, so they can be simple shapes. It has to be undone by
    // restore, or it would also affect what is drawn later.
    p.setClipPath(circle(16, 16, 15));
    fill(p, ellipse(16, 16, 6, 15), Qt::white, 0);
    fill(p, rect(0, 13, 32, 6), QColor(0x1e, 0x88, 0xe5), 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(1.0));
    // The stripes covered the inner half of the outline where they meet the edge, so the circle is
    // drawn once more without a fill.
    p.drawEllipse(QPointF(16, 16), 15, 15);
    dot(p, 10, 9, 2, QColor(255, 255, 255, 170));
}

void kite(QPainter& p)
{
    QPainterPath tail(QPointF(18, 23));
    tail.cubicTo(14, 27, 22, 29, 17, 32);
    p.setPen(ink(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    fill(p, polygon({QPointF(15, 27.5), QPointF(19, 25), QPointF(19, 30)}), QColor(0xe5, 0x39, 0x35), 0.6);
    const QPointF top(18, 0.5), left(4, 10), right(31, 11), bottom(18, 24), centre(18, 11);
    fill(p, polygon({top, right, bottom, left}), QColor(0xff, 0xee, 0x58));
    // Only two opposite quarters are painted red; the yellow of the full shape shows in the other
    // two.
    fill(p, polygon({top, centre, left}), QColor(0xe5, 0x39, 0x35), 0.7);
    fill(p, polygon({bottom, centre, right}), QColor(0xe5, 0x39, 0x35), 0.7);
}

void balloon(QPainter& p)
{
    QPainterPath string(QPointF(16, 25));
    string.cubicTo(12, 28, 20, 29, 15, 32);
    p.setPen(ink(1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    fill(p, ellipse(16, 12.5, 11.5, 12.5), QColor(0x64, 0xdd, 0x17));
    fill(p, polygon({QPointF(14, 27), QPointF(18, 27), QPointF(16, 24.5)}), QColor(0x64, 0xdd, 0x17), 0.8);
    dot(p, 11, 7.5, 2.4, QColor(255, 255, 255, 160));
}

void drum(QPainter& p)
{
    fill(p, rect(3, 9, 26, 17), QColor(0x5c, 0x6b, 0xc0));
    fill(p, ellipse(16, 26, 13, 4), QColor(0x5c, 0x6b, 0xc0));
    // A patch without an outline, painted over the upper arc of the bottom ellipse so that the
    // drum looks solid. It begins at 3.5 to spare the side lines, which take up 2.5 to 3.5.
    fill(p, rect(3.5, 9, 25, 16.5), QColor(0x5c, 0x6b, 0xc0), 0);
    p.setPen(QPen(QColor(0xff, 0xd5, 0x4f), 1.6));
    p.drawPolyline(QPolygonF({QPointF(4, 11), QPointF(10, 24), QPointF(16, 11), QPointF(22, 24), QPointF(28, 11)}));
    fill(p, ellipse(16, 9, 13, 4), QColor(0xf5, 0xf5, 0xf5));
    fill(p, stroked(line(9, 8, 4, 0.5), 1.8), QColor(0xa1, 0x88, 0x7f), 0.6);
    fill(p, stroked(line(23, 8, 28, 0.5), 1.8), QColor(0xa1, 0x88, 0x7f), 0.6);
}

void crown(QPainter& p)
{
    fill(p, polygon({QPointF(2, 26), QPointF(2, 6), QPointF(9, 15), QPointF(16, 3), QPointF(23, 15), QPointF(30, 6),
                     QPointF(30, 26)}),
         QColor(0xff, 0xc4, 0x00));
    fill(p, rect(2, 23, 28, 5), QColor(0xff, 0xa0, 0x00));
    dot(p, 9, 21, 2, QColor(0xe5, 0x39, 0x35));
    dot(p, 16, 20, 2.2, QColor(0x1e, 0x88, 0xe5));
    dot(p, 23, 21, 2, QColor(0xe5, 0x39, 0x35));
    // These points repeat the three tips of the outline above; if the crown changes shape, both
    // lists have to change.
    for (const QPointF& tip : {QPointF(2, 6), QPointF(16, 3), QPointF(30, 6)})
        fill(p, circle(tip.x(), tip.y(), 1.8), Qt::white, 0.6);
}

void hat(QPainter& p)
{
    fill(p, ellipse(16, 26, 15.5, 4), QColor(0x21, 0x21, 0x21), 0.8);
    fill(p, rect(7, 4, 18, 22, 1.5), QColor(0x30, 0x30, 0x30));
    fill(p, rect(7, 19, 18, 4), QColor(0xd3, 0x2f, 0x2f), 0.7);
}

void shoe(QPainter& p)
{
    QPainterPath s(QPointF(2, 26));
    s.lineTo(2, 8);
    s.quadTo(7, 6, 12, 8);
    s.quadTo(14, 15, 20, 16);
    s.quadTo(30, 17, 30.5, 24);
    s.lineTo(30.5, 26);
    s.closeSubpath();
    fill(p, s, QColor(0xc6, 0x28, 0x28));
    fill(p, rect(1.5, 25, 29.5, 4, 1.5), Qt::white);
    p.setPen(QPen(Qt::white, 1.4));
    // The laces step 2.5 to the right and 1.6 down, which follows the slope of the shoe's front.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(10 + 2.5 * i, 11 + 1.6 * i), QPointF(14 + 2.5 * i, 10 + 1.6 * i));
}

void anchor(QPainter& p)
{
    // All parts of the anchor are united before they are painted, so stock, shaft, arms and ring
    // share one outline.
    QPainterPath a = stroked(line(16, 7, 16, 28), 4.2);
    a = a.united(stroked(line(8, 11.5, 24, 11.5), 3.6));
    QPainterPath arc;
    arc.moveTo(3, 19);
    arc.quadTo(5, 29, 16, 29.5);
    arc.quadTo(27, 29, 29, 19);
    a = a.united(stroked(arc, 4.2));
    a = a.united(polygon({QPointF(0.5, 21), QPointF(3, 15), QPointF(7.5, 21)}));
    a = a.united(polygon({QPointF(31.5, 21), QPointF(29, 15), QPointF(24.5, 21)}));
    // The ring is hollowed before it is joined. Cutting the hole from the finished shape would
    // also remove the rounded end of the shaft, which reaches up into it to 4.9.
    a = a.united(circle(16, 5, 4.3).subtracted(circle(16, 5, 1.8)));
    fill(p, a.simplified(), QColor(0x1a, 0x23, 0x7e), 0.7);
}

void lighthouse(QPainter& p)
{
    fill(p, polygon({QPointF(1, 6), QPointF(11, 10), QPointF(11, 7)}), QColor(0xff, 0xee, 0x58), 0.6);
    fill(p, polygon({QPointF(31, 6), QPointF(21, 10), QPointF(21, 7)}), QColor(0xff, 0xee, 0x58), 0.6);
    QPainterPath tower = polygon({QPointF(11, 12), QPointF(21, 12), QPointF(24, 30), QPointF(8, 30)});
    fill(p, tower, Qt::white);
    p.save();
    p.setClipPath(tower);
    // The stripes are as wide as the card, and the clip cuts them to the slanted sides of the
    // tower. They also cover part of its outline, which is why the tower is drawn again after
    // restore.
    for (double y : {12.0, 20.0})
        fill(p, rect(0, y, 32, 4), QColor(0xe5, 0x39, 0x35), 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(1.0));
    p.drawPath(tower);
    fill(p, rect(11, 5.5, 10, 6.5), QColor(0xff, 0xf1, 0x76));
    fill(p, polygon({QPointF(9, 6), QPointF(16, 0.5), QPointF(23, 6)}), QColor(0xc6, 0x28, 0x28));
    fill(p, rect(4, 29, 24, 3), QColor(0x79, 0x55, 0x48), 0.7);
}

void tent(QPainter& p)
{
    // The lower end of the pole, at y 6, disappears behind the canvas, whose top is at 4.
    fill(p, stroked(line(16, 6, 16, 0.8), 1.2), kInk, 0);
    fill(p, polygon({QPointF(16.5, 0.8), QPointF(22, 2.5), QPointF(16.5, 4.2)}), QColor(0xe5, 0x39, 0x35), 0.5);
    fill(p, polygon({QPointF(16, 4), QPointF(31.5, 29), QPointF(0.5, 29)}), QColor(0xf5, 0x7c, 0x00));
    fill(p, polygon({QPointF(16, 13), QPointF(21, 29), QPointF(11, 29)}), QColor(0x5d, 0x40, 0x37), 0.8);
    p.setPen(ink(1.4));
    p.drawLine(QPointF(0, 29.5), QPointF(32, 29.5));
}

// The name appears only in the optional report; the files are named after the position in the
// list.
struct Card {
    const char* name;
    // Called without a check for null. A list with fewer than 50 entries would still compile and
    // leave empty ones at the end, so the array size and the list have to change together.
    void (*draw)(QPainter&);
};

// The order gives the picture numbers 1 to 50.
const std::array<Card, 50> kCards = {{
    {"sun", sun},         {"moon", moon},         {"star", starCard},     {"cloud", cloud},
    {"rainbow", rainbow}, {"umbrella", umbrella}, {"snowflake", snowflake}, {"tree", tree},
    {"flower", flower},   {"leaf", leaf},         {"apple", apple},       {"pear", pear},
    {"cherries", cherries}, {"grapes", grapes},   {"banana", banana},     {"carrot", carrot},
    {"mushroom", mushroom}, {"house", house},     {"boat", boat},         {"car", car},
    {"bus", bus},         {"bicycle", bicycle},   {"train", train},       {"aeroplane", aeroplane},
    {"fish", fish},       {"bird", bird},         {"butterfly", butterfly}, {"cat", cat},
    {"dog", dog},         {"rabbit", rabbit},     {"owl", owl},           {"turtle", turtle},
    {"heart", heart},     {"bell", bell},         {"key", key},           {"book", bookCard},
    {"candle", candle},   {"clock", clockCard},   {"cup", cup},           {"teapot", teapot},
    {"ball", ball},       {"kite", kite},         {"balloon", balloon},   {"drum", drum},
    {"crown", crown},     {"hat", hat},           {"shoe", shoe},         {"anchor", anchor},
    {"lighthouse", lighthouse}, {"tent", tent},
}};

// Draws the card afresh for the requested size instead of enlarging a picture, so curves stay
// sharp. At size 64 the factor is 2, and a shape 10 units wide covers 20 pixels.
QImage renderCard(int size, void (*draw)(QPainter&))
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    return image;
}

// The match sign: a large green check mark beside the word, on a 2 : 1 picture.
QImage renderSign(int scale)
{
    // All positions below are in units of a 128 x 64 sign; scale 2 gives the same drawing on 256 x
    // 128 pixels.
    QImage image(128 * scale, 64 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath tick(QPointF(6, 34));
    tick.lineTo(18, 48);
    tick.lineTo(42, 12);
    // The stroke reaches 5.5 units around the tick, so it ends at x 47.5, just before the word
    // begins at 48.
    const QPainterPath mark = stroked(tick, 11);
    p.setBrush(QColor(0x2e, 0x9e, 0x3e));
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 2));
    p.drawPath(mark);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(25);
    QPainterPath word;
    // As a path the word can be measured, fitted and outlined, whatever font is used when the
    // named one is not installed.
    word.addText(0, 0, font, QStringLiteral("MATCH!"));
    const QRectF bounds = word.boundingRect();
    // Only ever shrinks: a word 100 units wide gets 0.78, one of 60 keeps its size. Starting at
    // 48, 78 units end at 126 and leave a margin of 2.
    const double fit = std::min(1.0, 78.0 / bounds.width());
    // The steps act on the points in reverse order: first the word's left edge and vertical centre
    // move to the origin, then it is scaled, then it goes to (48, 32). Its left edge therefore
    // stays at 48 whatever the factor.
    QTransform t;
    t.translate(48, 32);
    t.scale(fit, fit);
    t.translate(-bounds.left(), -bounds.center().y());
    word = t.map(word);
    // The white stroke comes first and the green letters cover its inner half, which leaves a
    // border of 1.5 around them.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x5e, 0x20));
    p.drawPath(word);
    p.end();
    return image;
}

// Counts the pixels that are at least half opaque, so faint edge pixels are left out. The report
// compares it with 32 x 32 = 1024, which is right for the small picture only.
int coverage(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    return covered;
}

// Being the last constant in the file, it is initialised after kInk and kCards, which the writer
// uses.
const bool added = vz::gen::addWriter("matching", [](const QDir& root) {
    // mkpath also succeeds when the folder already exists, so the writer can be run again. If it
    // fails, nothing is drawn.
    if (!root.mkpath(QStringLiteral("matching"))) {
        std::fprintf(stderr, "genpictures: cannot create %s/matching\n", qPrintable(root.path()));
        return false;
    }
    const QDir out(root.filePath(QStringLiteral("matching")));
    bool ok = true;
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        // Pads the number to two digits, counting from 1: index 0 gives card01 and index 49 gives
        // card50. Moving an entry in the list therefore renames its files.
        const QString base = QStringLiteral("card%1").arg(int(i + 1), 2, 10, QLatin1Char('0'));
        const QImage small = renderCard(32, kCards[i].draw);
        ok &= vz::gen::save(small, out.filePath(base + QStringLiteral(".png")), "png");
        // Qt looks for the ending @2x beside the plain name on screens with a high pixel density,
        // so both names must share the same base.
        ok &= vz::gen::save(renderCard(64, kCards[i].draw), out.filePath(base + QStringLiteral("@2x.png")), "png");
        // Being set is enough, even to an empty value.
        if (qEnvironmentVariableIsSet("GENPICTURES_VERBOSE"))
            std::fprintf(stderr, "%2zu %-10s %4d of 1024\n", i + 1, kCards[i].name, coverage(small));
    }
    ok &= vz::gen::save(renderSign(1), out.filePath(QStringLiteral("match.png")), "png");
    ok &= vz::gen::save(renderSign(2), out.filePath(QStringLiteral("match@2x.png")), "png");
    // False if any save failed, though the remaining pictures were still attempted.
    return ok;
});

} // namespace
