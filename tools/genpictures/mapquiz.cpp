// The map quiz's own pictures: four places (480 x 360, caption on a band at the bottom),
// the window's icon (a map with a pin) and the side toolbar's Picture button. All drawn
// from simple shapes.

#include "genpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <functional>

namespace {

// Each scene function makes its own image of this size, paints it from back to front in pixels
// with y growing downwards, and ends with captionBand, so the band lies over whatever reaches the
// bottom. Many positions in the scenes are plain numbers, such as ridges ending at x 480, so a new
// size here would not carry them along.
constexpr int kWide = 480;
constexpr int kHigh = 360;
// The scenes keep their foreground above this height from the bottom; the caption band
// covers at least this much.
constexpr double kBand = 44;

// Has to be the last drawing call of a scene, since anything painted afterwards would land on top
// of the caption.
void captionBand(QPainter& p, const QString& caption)
{
    vz::gen::legibleCaption(p, QSize(kWide, kHigh), caption, vz::gen::kPlacePictureShownScale);
}

// Fills down to two pixels below the horizon, where the gradient has ended and the low colour
// simply continues. Everything further down stays unpainted, so a caller has to cover it, which
// the scenes do with hills.
void skyGradient(QPainter& p, double horizon, const QColor& top, const QColor& low)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, kWide, horizon + 2));
}

// Fills everything from the ridge down to the bottom edge, so a later hill hides the lower part of
// an earlier one. Ridge points must run from left to right. When they start at x 0 and end at x
// 480, as in all the scenes, base only adds points on the side edges and does not change the
// visible shape.
void hill(QPainter& p, const QColor& color, double base, std::initializer_list<QPointF> ridge)
{
    QPainterPath path(QPointF(0, base));
    for (const QPointF& point : ridge)
        path.lineTo(point);
    path.lineTo(kWide, base);
    path.lineTo(kWide, kHigh);
    path.lineTo(0, kHigh);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// Here x is the middle of the trunk and ground is the height of its foot; all other measures are
// fractions of size. With ground 268 and size 38 the trunk runs from 233.8 to 268 and the crown
// from 209.1 to 247.1, so the crown hides the top of the trunk.
void tree(QPainter& p, double x, double ground, double size, const QColor& leaves)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x3c, 0x22));
    p.drawRect(QRectF(x - size * 0.08, ground - size * 0.9, size * 0.16, size * 0.9));
    p.setBrush(leaves);
    p.drawEllipse(QPointF(x, ground - size * 1.05), size * 0.45, size * 0.5);
    p.setBrush(leaves.lighter(112));
    p.drawEllipse(QPointF(x - size * 0.15, ground - size * 1.2), size * 0.25, size * 0.25);
}

// Granite obelisk among the green hills of Vermont.
QImage vermontMonument()
{
    // A new QImage holds undefined pixels and this one is not cleared. The sky covers it down to y
    // 232, and the hills, which start higher than that, cover the rest.
    QImage image(kWide, kHigh, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, 230, QColor(0x6f, 0xa8, 0xdc), QColor(0xdc, 0xea, 0xf4));
    // Three ridges from far to near, with each later one lower in the picture, so a strip of the
    // one behind stays visible above it.
    hill(p, QColor(0x6e, 0x8f, 0x5a), 210, {{0, 170}, {90, 140}, {190, 165}, {300, 120}, {400, 150}, {480, 135}});
    hill(p, QColor(0x4f, 0x7d, 0x3c), 240, {{0, 215}, {120, 195}, {240, 215}, {360, 190}, {480, 210}});
    hill(p, QColor(0x5f, 0x9a, 0x44), 280, {{0, 270}, {160, 255}, {330, 262}, {480, 250}});
    for (double x : {40.0, 75.0, 105.0, 380.0, 420.0, 455.0})
        tree(p, x, 268, 38, QColor(0x2d, 0x5e, 0x2a));
    // The obelisk on its base.
    const double cx = 240;
    p.setPen(QPen(QColor(0x55, 0x55, 0x5a), 1));
    p.setBrush(QColor(0x9c, 0x9c, 0xa2));
    p.drawRect(QRectF(cx - 30, 262, 60, 14));
    // The upper slab runs from 250 to 263 and overlaps the lower one, which starts at 262, so no
    // gap can show between them.
    p.drawRect(QRectF(cx - 22, 250, 44, 13));
    QPainterPath shaft;
    // The shaft narrows from 28 pixels at its foot to 18 at y 70, then closes to a point at y 52.
    shaft.moveTo(cx - 14, 250);
    shaft.lineTo(cx - 9, 70);
    shaft.lineTo(cx, 52);
    shaft.lineTo(cx + 9, 70);
    shaft.lineTo(cx + 14, 250);
    shaft.closeSubpath();
    // Both ends of the gradient have the same y, so the shade changes only from left to right,
    // across the 28 pixels of the shaft's foot.
    QLinearGradient granite(cx - 14, 0, cx + 14, 0);
    granite.setColorAt(0, QColor(0xc4, 0xc4, 0xca));
    granite.setColorAt(1, QColor(0x86, 0x86, 0x8e));
    p.setBrush(granite);
    p.drawPath(shaft);
    captionBand(p, QStringLiteral("Sharon, Vermont"));
    return image;
}

// Pioneer graves on a bluff above the Missouri River.
QImage winterQuartersCemetery()
{
    QImage image(kWide, kHigh, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, 200, QColor(0x8a, 0x9f, 0xb8), QColor(0xe8, 0xdc, 0xc4));
    // The river below, with the far bank.
    hill(p, QColor(0x7b, 0x8d, 0x6a), 185, {{0, 180}, {480, 175}});
    p.setBrush(QColor(0x6a, 0x86, 0x9a));
    // The river lies between two hills in painting order: the far bank already fills the area
    // below it, and the bluff painted next cuts into its lower edge. At the right side the bluff
    // rises to 206 and hides the last 8 of the river's 22 pixels.
    p.drawRect(QRectF(0, 192, kWide, 22));
    hill(p, QColor(0x6d, 0x8b, 0x4a), 230, {{0, 230}, {140, 212}, {300, 218}, {480, 206}});
    // Rows of simple headstones.
    QRandomGenerator random(1846);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 9; ++col) {
            // The generator has a fixed seed, so the same offsets of 0 to 5 pixels come back on
            // each run. The last stone of the last row starts at most at 60 + 352 + 24 + 5 = 441
            // and ends at 451.
            const double x = 60 + col * 44 + row * 8 + random.bounded(6);
            const double y = 232 + row * 18;
            // Lower rows are taller, which makes them look nearer. The last row starts at 286 and
            // is 23 high, so it ends at 309, above the caption limit of 360 - 44 = 316.
            const double h = 14 + row * 3;
            p.setPen(QPen(QColor(0x50, 0x4c, 0x46), 1));
            p.setBrush(QColor(0xd8, 0xd2, 0xc6));
            QPainterPath stone;
            stone.moveTo(x, y + h);
            stone.lineTo(x, y + 4);
            // The curve rises only half way to its control point, so the rounded top of a stone
            // lies at y + 1.
            stone.quadTo(x + 5, y - 2, x + 10, y + 4);
            stone.lineTo(x + 10, y + h);
            stone.closeSubpath();
            p.drawPath(stone);
        }
    }
    tree(p, 28, 250, 60, QColor(0x3f, 0x5f, 0x2c));
    tree(p, 452, 246, 54, QColor(0x3f, 0x5f, 0x2c));
    captionBand(p, QStringLiteral("Winter Quarters"));
    return image;
}

// The drawing is larger than the point x, y suggests: the ox team reaches 34 * scale to the left
// and the wheels end 36 * scale below y. The pen width does not follow scale.
void wagon(QPainter& p, double x, double y, double scale)
{
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x1a), 1.5));
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(x, y + 14 * scale, 48 * scale, 12 * scale));
    QPainterPath cover;
    cover.moveTo(x + 2 * scale, y + 14 * scale);
    // The control points lie at y - 14 * scale, but the curve reaches only y - 7 * scale at its
    // top.
    cover.cubicTo(x, y - 14 * scale, x + 48 * scale, y - 14 * scale, x + 46 * scale, y + 14 * scale);
    cover.closeSubpath();
    p.setBrush(QColor(0xf2, 0xec, 0xdc));
    p.drawPath(cover);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x + 9 * scale, y + 28 * scale), 8 * scale, 8 * scale);
    p.drawEllipse(QPointF(x + 39 * scale, y + 28 * scale), 8 * scale, 8 * scale);
    // The ox team ahead.
    p.setBrush(QColor(0x6b, 0x4a, 0x30));
    p.drawEllipse(QRectF(x - 34 * scale, y + 12 * scale, 26 * scale, 13 * scale));
    p.drawLine(QPointF(x - 30 * scale, y + 24 * scale), QPointF(x - 30 * scale, y + 32 * scale));
    p.drawLine(QPointF(x - 14 * scale, y + 24 * scale), QPointF(x - 14 * scale, y + 32 * scale));
}

// Has one fixed size. The wheel ends at y + 23, so the cart placed at y 285 stops at 308, clear of
// the caption.
void handcart(QPainter& p, double x, double y)
{
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x1a), 1.5));
    p.setBrush(QColor(0xa0, 0x6e, 0x3a));
    p.drawRect(QRectF(x, y, 28, 9));
    p.drawLine(QPointF(x + 28, y + 3), QPointF(x + 44, y - 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x + 14, y + 14), 9, 9);
    // The one who pulls it.
    p.setBrush(QColor(0x4a, 0x3a, 0x5a));
    p.drawEllipse(QPointF(x + 50, y - 14), 4, 4);
    p.drawLine(QPointF(x + 50, y - 10), QPointF(x + 48, y + 8));
    p.drawLine(QPointF(x + 48, y + 8), QPointF(x + 44, y + 20));
    p.drawLine(QPointF(x + 48, y + 8), QPointF(x + 53, y + 20));
}

// Wagons and handcarts on the open plains.
QImage pioneerTrail()
{
    QImage image(kWide, kHigh, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, 200, QColor(0x5d, 0x9c, 0xd8), QColor(0xf4, 0xe6, 0xc6));
    hill(p, QColor(0x9a, 0x8f, 0x8a), 190, {{0, 178}, {60, 160}, {120, 176}, {200, 150}, {260, 172}, {480, 184}});
    hill(p, QColor(0xc8, 0xb4, 0x6a), 205, {{0, 205}, {480, 198}});
    // The trail winding toward the far hills.
    QPainterPath trail(QPointF(80, kHigh - kBand));
    // Starts at y 316, where the caption band begins, and ends at 205, just below the crest of the
    // near plain.
    trail.cubicTo(200, 280, 300, 240, 420, 205);
    p.setPen(QPen(QColor(0xb0, 0x92, 0x5c), 10, Qt::SolidLine, Qt::RoundCap));
    // The hill before this left its brush set; with it the open curve would be filled as an area.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trail);
    // Far to near: the scale grows as the wagons come lower, and a nearer one would cover a
    // farther one.
    wagon(p, 330, 196, 0.7);
    wagon(p, 240, 222, 0.9);
    wagon(p, 130, 250, 1.1);
    handcart(p, 40, 285);
    handcart(p, 370, 240);
    captionBand(p, QStringLiteral("The Pioneer Trail"));
    return image;
}

// A grove of tall trees with the morning light coming through.
QImage sacredGrove()
{
    QImage image(kWide, kHigh, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, kHigh);
    air.setColorAt(0, QColor(0x2f, 0x4a, 0x24));
    air.setColorAt(1, QColor(0x5c, 0x78, 0x38));
    p.fillRect(QRect(0, 0, kWide, kHigh), air);
    // The light fades to full transparency at 260 pixels from its centre and stays so beyond, so
    // the rectangle painted with it shows no edge.
    QRadialGradient light(QPointF(300, 40), 260);
    light.setColorAt(0, QColor(0xff, 0xf6, 0xc8, 230));
    light.setColorAt(1, QColor(0xff, 0xf6, 0xc8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRect(0, 0, kWide, kHigh));
    // Shafts of light.
    for (int i = 0; i < 5; ++i) {
        // The beams are 22 pixels apart at the top and 40 at the bottom, so they spread: the first
        // goes from 280-300 to 150-180, the last from 368-388 to 310-340.
        QPainterPath beam(QPointF(280 + i * 22, 0));
        beam.lineTo(300 + i * 22, 0);
        beam.lineTo(180 + i * 40, kHigh - kBand);
        beam.lineTo(150 + i * 40, kHigh - kBand);
        beam.closeSubpath();
        p.setBrush(QColor(0xff, 0xf4, 0xc0, 38));
        p.drawPath(beam);
    }
    // Trunks, far ones thinner and paler.
    QRandomGenerator random(1820);
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < 9; ++i) {
            // The near layer is shifted by 25 to stand between the far trunks. Its last x can
            // reach 504, beyond the picture, where the painter simply cuts it off.
            const double x = 20 + i * 55 + random.bounded(20) + layer * 25;
            const double w = layer == 0 ? 7 : 14;
            p.setBrush(layer == 0 ? QColor(0x6a, 0x5a, 0x40) : QColor(0x4a, 0x36, 0x22));
            p.drawRect(QRectF(x, 0, w, kHigh - kBand - (layer == 0 ? 40 : 10)));
        }
    }
    // Leaves overhead, thinner where the light breaks through.
    for (int i = 0; i < 40; ++i) {
        // Continues the random sequence the trunks used, so a change in the number of trunks also
        // rearranges the leaves.
        const double x = random.bounded(kWide);
        const double y = random.bounded(90);
        const int alpha = x > 220 && x < 380 ? 70 : 160;
        p.setBrush(QColor(0x3c, 0x6e, 0x2a, alpha));
        p.drawEllipse(QPointF(x, y), 30 + random.bounded(20), 14 + random.bounded(10));
    }
    // The forest floor.
    hill(p, QColor(0x4d, 0x6b, 0x2a), 300, {{0, 290}, {240, 300}, {480, 288}});
    captionBand(p, QStringLiteral("The Sacred Grove"));
    return image;
}

// The window icon: a folded map with a red pin.
void mapIcon(QPainter& p, int size)
{
    // The picture is laid out on a 32 unit grid, and s turns units into pixels: 1 at size 32, 2 at
    // size 64. Pen widths are scaled too.
    const double s = size / 32.0;
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF fold[] = {{2, 8}, {11, 5}, {21, 8}, {30, 5}, {30, 27}, {21, 30}, {11, 27}, {2, 30}};
    QPolygonF map;
    for (const QPointF& point : fold)
        map << point * s;
    p.setPen(QPen(QColor(0x3a, 0x4a, 0x2a), 1.2 * s));
    p.setBrush(QColor(0xc0, 0xff, 0xc0));
    p.drawPolygon(map);
    p.setPen(QPen(QColor(0x7a, 0x9a, 0x6a), 1 * s));
    // The two creases join fold points with the same x, 11 and 21, so they must move together with
    // the outline.
    p.drawLine(QPointF(11, 5) * s, QPointF(11, 27) * s);
    p.drawLine(QPointF(21, 8) * s, QPointF(21, 30) * s);
    // A red route and the pin.
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 1.6 * s, Qt::DashLine));
    // The route ends at (18, 17), inside the pin's head, which is painted later and hides that
    // end.
    p.drawLine(QPointF(5, 24) * s, QPointF(18, 17) * s);
    p.setPen(QPen(QColor(0x40, 0x10, 0x10), 1.2 * s));
    p.drawLine(QPointF(20, 20) * s, QPointF(20, 27) * s);
    p.setBrush(QColor(0xe0, 0x20, 0x20));
    p.drawEllipse(QPointF(20, 15) * s, 5 * s, 5 * s);
    p.setBrush(QColor(0xff, 0xb0, 0xb0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(18.5, 13.5) * s, 1.5 * s, 1.5 * s);
}

// The side button that opens the place picture: a framed landscape.
void pictureButton(QPainter& p, int size)
{
    const double s = size / 32.0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x1e), 2 * s));
    p.setBrush(QColor(0xa8, 0xd4, 0xf0));
    p.drawRect(QRectF(4 * s, 7 * s, 24 * s, 19 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4f, 0x8a, 0x3a));
    QPolygonF land;
    // The frame's 2 unit pen leaves an inner area from x 5 to 27 and down to y 25. The land's
    // lower corners sit exactly there, so it fills the frame without painting over it.
    land << QPointF(5, 25) * s << QPointF(12, 16) * s << QPointF(17, 21) * s << QPointF(22, 14) * s
         << QPointF(27, 25) * s;
    p.drawPolygon(land);
    p.setBrush(QColor(0xff, 0xe0, 0x60));
    p.drawEllipse(QPointF(23, 11) * s, 2.2 * s, 2.2 * s);
}

QImage iconImage(int size, const std::function<void(QPainter&, int)>& draw)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // The icons do not cover their whole square, so the undefined pixels of the new image must be
    // cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p, size);
    return image;
}

// The constant exists for its initialiser, which hands the writer over when the program starts.
// Inside, &= still runs the later saves after one has failed, and the result is true only if all
// of them worked.
const bool added = vz::gen::addWriter("mapquiz", [](const QDir& out) {
    bool ok = true;
    ok &= vz::gen::save(vermontMonument(), out.filePath(QStringLiteral("Vm1.bmp")), "bmp");
    ok &= vz::gen::save(winterQuartersCemetery(), out.filePath(QStringLiteral("WQ1.bmp")), "bmp");
    ok &= vz::gen::save(pioneerTrail(), out.filePath(QStringLiteral("MT1.bmp")), "bmp");
    ok &= vz::gen::save(sacredGrove(), out.filePath(QStringLiteral("sgr1.bmp")), "bmp");
    ok &= vz::gen::save(iconImage(32, mapIcon), out.filePath(QStringLiteral("Map1.ico")), "ico");
    ok &= vz::gen::save(iconImage(32, pictureButton), out.filePath(QStringLiteral("toolbar/mappicture.png")), "png");
    return ok;
});

} // namespace
