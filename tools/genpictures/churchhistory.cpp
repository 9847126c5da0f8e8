// The church-history pictures: places, buildings, routes, objects and drawn portraits of
// the year quiz and the map quiz, 480 x 360 pixels (portraits 300 x 400), each with its
// caption on a band at the bottom. Nothing here is copied from a photograph or a
// painting: the shapes are simple, the persons invented.

#include "genpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Draw = std::function<void(QPainter&)>;

// The scenes below use absolute coordinates worked out for 480 x 360. Changing these constants
// alone would resize skies, grounds and captions but leave the buildings where they are.
constexpr int kWide = 480;
constexpr int kHigh = 360;
// The outline colour of the icon drawings near the end.
const QColor kInk(0x2a, 0x2a, 0x33);

// The size is rounded to whole pixels and held at 1 or more, because QFont takes no pixel size of
// zero or below. Hinting is off so that the letters keep their drawn proportions at small sizes.
QFont serif(double pixelSize, bool bold = true, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Saves and restores the painter, so the font and pen chosen here do not leak into what the caller
// draws next. The text is centred both ways unless the caller gives other flags.
void text(QPainter& p, const QRectF& box, const QString& s, const QFont& font, const QColor& color,
          int flags = Qt::AlignCenter)
{
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, flags, s);
    p.restore();
}

// The caption band at the bottom of a picture only the year quiz shows: large enough to
// read where the quiz shows it small, on one line or two.
void caption(QPainter& p, const QString& s)
{
    // Scenes call this last, since the band has to lie over whatever they drew along the bottom
    // edge.
    vz::gen::legibleCaption(p, QSize(kWide, kHigh), s, vz::gen::kEventPictureShownScale);
}

// The caption of a picture the map quiz shows as one of its places: large enough to read
// where the quiz shows it small.
void placeCaption(QPainter& p, const QString& s)
{
    // Differs from caption only in the scale it hands on. A smaller scale gives larger letters and
    // so a higher band, which hides more of the scene.
    vz::gen::legibleCaption(p, QSize(kWide, kHigh), s, vz::gen::kPlacePictureShownScale);
}

// A band from the top of the picture shading from top to low over gradientHeight: a sky
// or a room's wall.
void wash(QPainter& p, double gradientHeight, QColor top, QColor low, double fillHeight, int width = kWide)
{
    // The gradient and the filled area have separate heights. Where the fill goes further, the low
    // colour simply carries on, as a Qt gradient does past its last stop. The painter is left
    // without a pen, and scenes that paint a floor or table right after this rely on that and set
    // just the brush.
    QLinearGradient g(0, 0, 0, gradientHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, width, fillHeight));
}

// Fills 2 pixels past the horizon, so a ground that starts at the horizon overlaps the sky and no
// white seam shows between them.
void sky(QPainter& p, double horizon, QColor top, QColor low, int width = kWide)
{
    wash(p, horizon, top, low, horizon + 2, width);
}

// The plain blue day used behind several buildings. Scenes with a light of their own call sky with
// their own colours.
void daySky(QPainter& p, double horizon, int width = kWide)
{
    sky(p, horizon, QColor(0x4a, 0x8c, 0xd8), QColor(0xc6, 0xe0, 0xf5), width);
}

// Four overlapping ellipses whose offsets and radii all grow with s; at s = 1 the cloud is about
// 68 pixels wide. The white is partly see-through, so the overlaps come out brighter than the rim.
void cloud(QPainter& p, QPointF at, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawEllipse(at, 22 * s, 10 * s);
    p.drawEllipse(at + QPointF(-18 * s, 4 * s), 15 * s, 8 * s);
    p.drawEllipse(at + QPointF(18 * s, 3 * s), 17 * s, 9 * s);
    p.drawEllipse(at + QPointF(4 * s, -7 * s), 14 * s, 9 * s);
}

// The halo goes first and the disc on top, or the glow would veil the disc. The halo reaches four
// times the radius and fades to nothing: r = 18 gives one 144 pixels across.
void sun(QPainter& p, QPointF at, double r, QColor core = QColor(0xff, 0xf4, 0xc2))
{
    QRadialGradient g(at, r * 4);
    g.setColorAt(0, QColor(255, 250, 220, 200));
    g.setColorAt(1, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r * 4, r * 4);
    p.setBrush(core);
    p.drawEllipse(at, r, r);
}

// Fills from top down to the bottom edge. The far colour belongs to the top and the near one to
// the bottom, so the parameters come in the opposite order to the gradient stops.
void ground(QPainter& p, double top, QColor near, QColor far, int width = kWide, int height = kHigh)
{
    QLinearGradient g(0, top, 0, height);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, top, width, height - top));
}

// base is the foot of the trunk and h sets the scale. The trunk is 0.45 h high and the crown
// reaches 0.68 + 0.34 = 1.02 of h, so a tree of 100 placed at y = 280 ends at y = 178.
void roundTree(QPainter& p, QPointF base, double h, QColor leaf = QColor(0x3c, 0x7a, 0x34))
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x3c, 0x22));
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.45, h * 0.1, h * 0.45));
    // The light spot sits up and to the left of the crown's middle, which makes the round shape
    // stand out.
    QRadialGradient g(base + QPointF(-h * 0.12, -h * 0.78), h * 0.5);
    g.setColorAt(0, leaf.lighter(135));
    g.setColorAt(1, leaf.darker(120));
    p.setBrush(g);
    // One large crown and two side lobes share a brush. Its gradient is fixed in picture
    // coordinates and not to each ellipse, so the shading runs across all three as if they were
    // one body.
    p.drawEllipse(base + QPointF(0, -h * 0.68), h * 0.32, h * 0.34);
    p.drawEllipse(base + QPointF(-h * 0.2, -h * 0.55), h * 0.22, h * 0.2);
    p.drawEllipse(base + QPointF(h * 0.2, -h * 0.56), h * 0.22, h * 0.2);
}

// The trunk comes first and the branches over it, so just its foot remains visible.
void pineTree(QPainter& p, QPointF base, double h, QColor leaf = QColor(0x24, 0x5a, 0x30))
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x30, 0x1c));
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.15, h * 0.08, h * 0.15));
    p.setBrush(leaf);
    for (int i = 0; i < 3; ++i) {
        // Three triangles are stacked from the bottom up, each narrower and overlapping the one
        // below. With h = 100 their bases lie 12, 38 and 64 above the foot, their half widths are
        // 30, 23 and 16, and the tip stands at 64 + 42 = 106.
        const double y = base.y() - h * 0.12 - i * h * 0.26;
        const double w = h * (0.3 - i * 0.07);
        p.drawPolygon(QPolygonF({QPointF(base.x() - w, y), QPointF(base.x() + w, y),
                                 QPointF(base.x(), y - h * 0.42)}));
    }
}

// Sets a pale pen and the glass colour and leaves them set. A caller that goes on to draw walls or
// doors has to choose its pen and brush again, or they take on the look of the window.
void windowPane(QPainter& p, const QRectF& r, bool arched = false, QColor glass = QColor(0x3a, 0x4e, 0x66))
{
    p.setPen(QPen(QColor(0xf4, 0xf1, 0xe8), 1.2));
    p.setBrush(glass);
    if (arched) {
        QPainterPath path;
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + r.width() / 2);
        // The arch is a half circle as wide as the window. Qt counts angles counter-clockwise from
        // three o'clock, so starting at 180 and sweeping -180 runs from the left side over the top
        // to the right. The window has to be at least half as high as it is wide.
        path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
        path.lineTo(r.bottomRight());
        path.closeSubpath();
        p.drawPath(path);
    } else {
        p.drawRect(r);
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    }
}

// A spire: a square shaft with a pointed cap, shaded on its right.
void spire(QPainter& p, double x, double base, double w, double shaftTop, double tip, QColor stone)
{
    // Shaft and cap are painted whole in the light tone and then their right halves again in a
    // darker one. The cap overhangs the shaft by 2 pixels on either side. As y grows downwards,
    // callers pass tip < shaftTop < base.
    p.setPen(QPen(stone.darker(150), 1));
    p.setBrush(stone);
    p.drawRect(QRectF(x - w / 2, shaftTop, w, base - shaftTop));
    p.setBrush(stone.darker(112));
    p.drawRect(QRectF(x, shaftTop, w / 2, base - shaftTop));
    p.setBrush(stone.lighter(105));
    p.drawPolygon(QPolygonF({QPointF(x - w / 2 - 2, shaftTop), QPointF(x + w / 2 + 2, shaftTop), QPointF(x, tip)}));
    p.setBrush(stone.darker(115));
    p.drawPolygon(QPolygonF({QPointF(x, shaftTop), QPointF(x + w / 2 + 2, shaftTop), QPointF(x, tip)}));
}

void battlements(QPainter& p, double left, double right, double top, double step, QColor c)
{
    p.setPen(QPen(c.darker(140), 0.8));
    p.setBrush(c);
    // Blocks take 0.6 of a step and the gap takes the rest. From 150 to 330 with a step of 10 the
    // last block covers 320 to 326, and one starting at 330 would stick out and is dropped. The
    // added 0.1 forgives rounding at the right end.
    for (double x = left; x + step * 0.6 <= right + 0.1; x += step)
        p.drawRect(QRectF(x, top - step * 0.55, step * 0.6, step * 0.55));
}

// ---- the nine pictures the map quiz shares ---------------------------------------

void hillCumorah(QPainter& p)
{
    // Depth comes from painting order alone: sky, sun and clouds, far fields, hill, trees,
    // monument, and the fence in front. A step moved earlier would be covered by the shapes that
    // follow it.
    sky(p, 210, QColor(0x5b, 0x93, 0xd6), QColor(0xf3, 0xe2, 0xc0));
    sun(p, QPointF(395, 70), 18);
    cloud(p, QPointF(120, 60), 1.2);
    cloud(p, QPointF(300, 95), 0.8);
    // Far fields, then the long drumlin rising steeply at its north end.
    ground(p, 200, QColor(0x5c, 0x8a, 0x3a), QColor(0x8f, 0xb0, 0x62));
    QPainterPath hill;
    hill.moveTo(20, 250);
    hill.cubicTo(90, 250, 120, 120, 190, 112);
    hill.cubicTo(260, 106, 360, 150, 470, 240);
    hill.lineTo(470, 260);
    hill.lineTo(20, 260);
    hill.closeSubpath();
    QLinearGradient hg(0, 110, 0, 260);
    hg.setColorAt(0, QColor(0x6f, 0x9a, 0x45));
    hg.setColorAt(1, QColor(0x3f, 0x6a, 0x2c));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawPath(hill);
    // Sunlit west slope.
    QPainterPath light;
    light.moveTo(190, 112);
    // Repeats the crest curve of the hill above, so the lit patch follows the outline exactly
    // before it cuts back across the slope. If one curve is changed, the other has to follow.
    light.cubicTo(260, 106, 360, 150, 470, 240);
    light.lineTo(300, 200);
    light.closeSubpath();
    p.setBrush(QColor(0xc8, 0xd8, 0x7a, 90));
    p.drawPath(light);
    // The first four trees climb the steep side from y = 248 to 182 in steps of 22. The other five
    // start at 168 and come down again by 6 each to 192. Their heights cycle through 34, 40 and
    // 46.
    for (int i = 0; i < 9; ++i)
        roundTree(p, QPointF(60 + i * 22, 248 - (i < 4 ? i * 22 : 80 - (i - 4) * 6)), 34 + (i % 3) * 6,
                  QColor(0x2f, 0x60, 0x2a));
    // The monument on the crown of the hill.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(QColor(0xe6, 0xe2, 0xd8));
    p.drawRect(QRectF(200, 80, 8, 34));
    p.setBrush(QColor(0xe8, 0xc0, 0x40));
    p.drawEllipse(QPointF(204, 76), 3, 4);
    // Fields and a fence in front.
    p.setBrush(QColor(0xb8, 0xa4, 0x56));
    p.drawPolygon(QPolygonF({QPointF(0, 300), QPointF(480, 280), QPointF(480, 320), QPointF(0, 320)}));
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x2a), 2));
    // The rail below rises 20 pixels over the width of 480, which is 1 in 24, and x / 24.0 gives
    // the posts the same slope. The division has to be in floating point, or the posts would move
    // in whole-pixel jumps.
    for (int x = 10; x < 480; x += 40)
        p.drawLine(QPointF(x, 300 - x / 24.0), QPointF(x, 284 - x / 24.0));
    p.drawLine(QPointF(0, 290), QPointF(480, 270));
    placeCaption(p, QStringLiteral("The Hill Cumorah"));
}

void kirtlandTemple(QPainter& p)
{
    daySky(p, 250);
    cloud(p, QPointF(90, 60), 1.0);
    cloud(p, QPointF(400, 80), 1.3);
    ground(p, 250, QColor(0x4c, 0x82, 0x3a), QColor(0x7c, 0xaa, 0x55));
    const QColor wall(0xf6, 0xf3, 0xea);
    // Main block, gable end to the viewer.
    p.setPen(QPen(QColor(0x9a, 0x96, 0x8a), 1.2));
    p.setBrush(wall);
    p.drawRect(QRectF(140, 130, 200, 135));
    // The dark triangle is the roof. The smaller one in the wall colour, laid over it just below,
    // leaves a dark rim showing as the edge of the gable.
    p.setBrush(QColor(0x5a, 0x5e, 0x66));
    p.drawPolygon(QPolygonF({QPointF(132, 132), QPointF(348, 132), QPointF(240, 88)}));
    p.setBrush(wall);
    p.drawPolygon(QPolygonF({QPointF(146, 130), QPointF(334, 130), QPointF(240, 93)}));
    // One tower on the front of the roof: square base, belfry, small dome and spire.
    p.setBrush(wall);
    p.drawRect(QRectF(222, 58, 36, 42));
    p.drawRect(QRectF(226, 34, 28, 26));
    for (int i = 0; i < 2; ++i)
        windowPane(p, QRectF(230 + i * 12, 38, 8, 18), true, QColor(0x45, 0x4a, 0x52));
    p.drawRect(QRectF(230, 22, 20, 13));
    p.setBrush(QColor(0xd8, 0xd4, 0xc8));
    // drawChord takes angles in sixteenths of a degree, counted from three o'clock, so 0 to 180 *
    // 16 is the upper half of the ellipse. Of the box 20 high the top 10 are filled, which makes a
    // dome standing on y = 22.
    p.drawChord(QRectF(230, 12, 20, 20), 0, 180 * 16);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
    p.drawLine(QPointF(240, 12), QPointF(240, 2));
    // Gothic windows on two storeys, doors below.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            // The two middle windows of the lower row are left out, because the doors drawn
            // further down stand there.
            if (row == 1 && (i == 1 || i == 2))
                continue;
            windowPane(p, QRectF(156 + i * 48, 146 + row * 60, 20, 40), true);
        }
    windowPane(p, QRectF(229, 102, 22, 24), true);
    // windowPane has left its own pen and brush behind, so the doors set theirs anew.
    p.setPen(QPen(QColor(0x7a, 0x76, 0x6a), 1));
    p.setBrush(QColor(0x3d, 0x5c, 0x44));
    p.drawRect(QRectF(205, 222, 22, 43));
    p.drawRect(QRectF(253, 222, 22, 43));
    p.setBrush(QColor(0xe0, 0xdc, 0xd0));
    p.drawRect(QRectF(196, 263, 88, 6));
    roundTree(p, QPointF(80, 275), 110);
    roundTree(p, QPointF(405, 280), 100, QColor(0x45, 0x80, 0x38));
    placeCaption(p, QStringLiteral("The Kirtland Temple"));
}

// x is the left wall and base the ground line; the rest is derived from w and h. The roof
// overhangs the walls by 4 pixels on each side and rises 0.35 of h, so the space needed above base
// is more than h. No door is drawn: a scene that wants one adds it.
void brickHouse(QPainter& p, double x, double base, double w, double h, QColor brick)
{
    p.setPen(QPen(brick.darker(150), 1));
    p.setBrush(brick);
    p.drawRect(QRectF(x, base - h, w, h));
    p.setBrush(QColor(0x4a, 0x44, 0x40));
    p.drawPolygon(QPolygonF({QPointF(x - 4, base - h), QPointF(x + w + 4, base - h),
                             QPointF(x + w - 10, base - h - h * 0.35), QPointF(x + 10, base - h - h * 0.35)}));
    // The chimneys go on after the roof. They start 0.2 of h above the eaves and end at 0.5, which
    // puts their tops 0.15 of h above the ridge.
    p.setBrush(brick.darker(115));
    p.drawRect(QRectF(x + 4, base - h - h * 0.5, 8, h * 0.3));
    p.drawRect(QRectF(x + w - 12, base - h - h * 0.5, 8, h * 0.3));
    // The front is cut into seven equal strips in which wall and window take turns, with windows
    // in strips 1, 3 and 5. A house 70 wide gets windows 10 wide, starting 10, 30 and 50 from its
    // left wall.
    const double ww = w / 7;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            windowPane(p, QRectF(x + ww * (1 + i * 2), base - h + 8 + row * h * 0.48, ww, h * 0.3));
}

void nauvoo(QPainter& p)
{
    // The sky ends at 150 and the strip of the far shore starts at 140, so the two overlap before
    // the river is painted over the lower part of the strip.
    sky(p, 150, QColor(0x6a, 0x9c, 0xd8), QColor(0xf0, 0xe6, 0xd0));
    cloud(p, QPointF(380, 50), 1.1);
    // The river sweeping round the flat below the bluff.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x64, 0x8c, 0x6a));
    p.drawRect(QRectF(0, 140, kWide, 40));
    QLinearGradient river(0, 150, 0, 320);
    river.setColorAt(0, QColor(0x7a, 0xa4, 0xc8));
    river.setColorAt(1, QColor(0x3e, 0x6e, 0x98));
    p.setBrush(river);
    QPainterPath water;
    water.moveTo(0, 160);
    water.lineTo(480, 160);
    water.lineTo(480, 330);
    water.lineTo(0, 330);
    water.closeSubpath();
    p.drawPath(water);
    // The flat and the bluff (the land of the town) reaching into the river.
    QPainterPath flat;
    // The land comes in from the right edge and is painted over a plain sheet of water. The bend
    // of the river is therefore nothing but the left edge of this shape.
    flat.moveTo(480, 175);
    flat.cubicTo(300, 180, 130, 230, 150, 290);
    flat.cubicTo(170, 330, 380, 330, 480, 320);
    flat.closeSubpath();
    QLinearGradient lg(0, 175, 0, 320);
    lg.setColorAt(0, QColor(0x8a, 0xb0, 0x5a));
    lg.setColorAt(1, QColor(0x58, 0x84, 0x3c));
    p.setBrush(lg);
    p.drawPath(flat);
    p.setBrush(QColor(0x4e, 0x78, 0x36));
    p.drawRect(QRectF(400, 160, 80, 30));
    // Houses on the flat, the temple on the bluff.
    const QColor brick(0xb0, 0x52, 0x36);
    // The houses climb to the right by 6 pixels each, and every second one is set back another 18.
    // Their ground lines run 292, 268, 280, 256, 268, 244, which reads as two rows of a street.
    for (int i = 0; i < 6; ++i)
        brickHouse(p, 190 + i * 46, 292 - (i % 2) * 18 - i * 6, 34, 22, brick);
    p.setPen(QPen(QColor(0x90, 0x8a, 0x7e), 1));
    p.setBrush(QColor(0xee, 0xea, 0xde));
    p.drawRect(QRectF(420, 150, 40, 26));
    p.drawRect(QRectF(435, 130, 10, 20));
    p.drawPolygon(QPolygonF({QPointF(434, 130), QPointF(446, 130), QPointF(440, 116)}));
    roundTree(p, QPointF(175, 300), 40);
    roundTree(p, QPointF(370, 240), 36);
    p.setPen(QPen(QColor(0xdc, 0xea, 0xf4), 1.2));
    // Ripples on the open water to the left of the land, each 18 pixels to the right of the one
    // before and 18 lower.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(20 + i * 18, 200 + i * 18), QPointF(60 + i * 18, 200 + i * 18));
    placeCaption(p, QStringLiteral("Nauvoo"));
}

void carthageJail(QPainter& p)
{
    daySky(p, 240);
    cloud(p, QPointF(380, 55), 1.2);
    ground(p, 240, QColor(0x4e, 0x7e, 0x3a), QColor(0x7a, 0xa2, 0x56));
    const QColor stone(0xc9, 0xb6, 0x8e);
    // Two storeys of dressed stone, a side-gabled roof with a chimney at each end.
    p.setPen(QPen(stone.darker(150), 1.2));
    p.setBrush(stone);
    p.drawRect(QRectF(120, 130, 240, 140));
    p.setPen(QPen(stone.darker(118), 0.8));
    for (int y = 140; y < 270; y += 12)
        p.drawLine(QPointF(121, y), QPointF(359, y));
    // The upright joints between the stones. Odd courses start 14 pixels further right, half of
    // the 28 pixel stone, so that joints of neighbouring courses do not line up.
    for (int y = 130, row = 0; y < 270; y += 12, ++row)
        for (int x = 120 + (row % 2) * 14; x < 360; x += 28)
            p.drawLine(QPointF(x, y), QPointF(x, y + 12));
    p.setPen(QPen(QColor(0x3a, 0x36, 0x34), 1));
    p.setBrush(QColor(0x55, 0x4c, 0x48));
    p.drawPolygon(QPolygonF({QPointF(112, 132), QPointF(368, 132), QPointF(340, 96), QPointF(140, 96)}));
    // Painted after the roof, so that the chimneys stand in front of its slope and rise 20 pixels
    // above the ridge at y = 96.
    p.setBrush(stone.darker(110));
    p.drawRect(QRectF(132, 76, 16, 40));
    p.drawRect(QRectF(332, 76, 16, 40));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            // This window would start at x = 140 + 2 * 58 = 256, which is where the door goes.
            if (row == 1 && i == 2)
                continue;
            windowPane(p, QRectF(140 + i * 58, 146 + row * 62, 22, 36));
        }
    p.setPen(QPen(QColor(0x4a, 0x30, 0x20), 1));
    p.setBrush(QColor(0x6a, 0x42, 0x28));
    p.drawRect(QRectF(256, 220, 26, 50));
    p.setBrush(QColor(0xb8, 0xae, 0x98));
    p.drawRect(QRectF(250, 268, 38, 5));
    // The wooden wing at the back.
    p.setPen(QPen(QColor(0x70, 0x6a, 0x60), 1));
    p.setBrush(QColor(0xd8, 0xd2, 0xc2));
    p.drawRect(QRectF(360, 190, 60, 80));
    p.setBrush(QColor(0x55, 0x4c, 0x48));
    // A lean-to roof: highest where the wing meets the stone wall at x = 360 and sloping down to
    // the right, with 4 pixels of overhang.
    p.drawPolygon(QPolygonF({QPointF(360, 190), QPointF(424, 190), QPointF(360, 168)}));
    windowPane(p, QRectF(378, 212, 18, 28));
    roundTree(p, QPointF(70, 280), 120, QColor(0x36, 0x70, 0x30));
    roundTree(p, QPointF(445, 282), 90);
    p.setPen(QPen(QColor(0xe8, 0xe4, 0xd8), 2));
    // The fence comes last of the scene, so it runs across the feet of the trees and the house
    // stands behind it.
    for (int x = 0; x < 480; x += 14)
        p.drawLine(QPointF(x, 300), QPointF(x, 284));
    p.drawLine(QPointF(0, 288), QPointF(480, 288));
    placeCaption(p, QStringLiteral("Carthage Jail"));
}

void independenceSite(QPainter& p)
{
    sky(p, 200, QColor(0x58, 0x90, 0xd4), QColor(0xe6, 0xec, 0xe0));
    cloud(p, QPointF(110, 50), 1.0);
    cloud(p, QPointF(330, 70), 1.4);
    ground(p, 196, QColor(0x4a, 0x80, 0x34), QColor(0x8c, 0xb6, 0x5c));
    // A gentle rise of open ground with oaks around it; a marker stone on the crown.
    QPainterPath rise;
    // The rise is closed along y = 330 rather than at the picture's edge. Its lower end is covered
    // by the caption band and the ground already painted below it.
    rise.moveTo(0, 240);
    rise.cubicTo(140, 180, 340, 180, 480, 235);
    rise.lineTo(480, 330);
    rise.lineTo(0, 330);
    rise.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x76, 0xa6, 0x4c));
    p.drawPath(rise);
    // The two groups leave the middle free for the stone: five trees from x = 30 to 134 and, in
    // the next loop, four from x = 360 to 456.
    for (int i = 0; i < 5; ++i)
        roundTree(p, QPointF(30 + i * 26, 222 - i * 4), 70 + (i % 2) * 14, QColor(0x3a, 0x6c, 0x2c));
    for (int i = 0; i < 4; ++i)
        roundTree(p, QPointF(360 + i * 32, 212 + i * 6), 74 - i * 4, QColor(0x34, 0x66, 0x2e));
    p.setPen(QPen(QColor(0x6a, 0x64, 0x5a), 1.2));
    p.setBrush(QColor(0xb8, 0xb2, 0xa6));
    p.drawRect(QRectF(226, 214, 28, 34));
    p.setBrush(QColor(0xcc, 0xc6, 0xb8));
    p.drawPolygon(QPolygonF({QPointF(222, 214), QPointF(258, 214), QPointF(240, 202)}));
    p.setPen(QPen(QColor(0x5a, 0x54, 0x4a), 1));
    p.drawLine(QPointF(232, 226), QPointF(248, 226));
    p.drawLine(QPointF(232, 234), QPointF(248, 234));
    // A path up to it and a rail fence.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xb0, 0x80));
    p.drawPolygon(QPolygonF({QPointF(232, 250), QPointF(248, 250), QPointF(300, 316), QPointF(190, 316)}));
    p.setPen(QPen(QColor(0x7a, 0x56, 0x30), 2.5));
    for (int x = 10; x < 480; x += 34) {
        // No posts where the path comes through. The rails below stop at 180 and start again at
        // 300, so both limits have to move together with the path.
        if (x > 170 && x < 310)
            continue;
        p.drawLine(QPointF(x, 312), QPointF(x, 288));
    }
    p.drawLine(QPointF(0, 296), QPointF(180, 296));
    p.drawLine(QPointF(300, 296), QPointF(480, 296));
    p.drawLine(QPointF(0, 305), QPointF(180, 305));
    p.drawLine(QPointF(300, 305), QPointF(480, 305));
    placeCaption(p, QStringLiteral("Independence, MO"));
}

// A parchment map with a coloured route through its places, marked by dots: names would
// be too small to read where the map quiz shows the picture.
void parchment(QPainter& p, int width, int height)
{
    // The light centre of the sheet lies 20 pixels above the middle, and the gradient's radius
    // follows the width alone. At 480 it is 336, so the corners get the darkest tone or come close
    // to it.
    QRadialGradient g(QPointF(width / 2.0, height / 2.0 - 20), width * 0.7);
    g.setColorAt(0, QColor(0xf5, 0xe9, 0xc8));
    g.setColorAt(1, QColor(0xd8, 0xc0, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, width, height));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x3a), 3));
    p.setBrush(Qt::NoBrush);
    // The frame line ends 50 pixels above the bottom edge, at y = 310 in a picture 360 high, which
    // leaves room for the caption.
    p.drawRect(QRectF(6, 6, width - 12, height - 56));
}

void placeDot(QPainter& p, QPointF at)
{
    p.setPen(QPen(QColor(0x30, 0x24, 0x18), 1.2));
    p.setBrush(QColor(0xf8, 0xf0, 0xd8));
    p.drawEllipse(at, 4.5, 4.5);
}

// points needs at least two entries: the line starts at the first, and the arrow head takes its
// direction from the last two.
void route(QPainter& p, const std::vector<QPointF>& points, QColor color)
{
    QPen pen(color, 3.2, Qt::DashLine);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    p.drawPath(path);
    // Arrow head at the end.
    const QPointF a = points[points.size() - 2];
    const QPointF b = points.back();
    // atan2 gives the heading of the last leg. The two rear corners of the arrow head lie 12
    // pixels behind the tip, turned 0.4 radians to either side. For a leg running straight to the
    // right they are about 11 pixels back and 4.7 above and below the line.
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    // The dashed pen has to go before the head is filled, or dashes would run around its outline.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({b, b - QPointF(std::cos(angle - 0.4) * 12, std::sin(angle - 0.4) * 12),
                             b - QPointF(std::cos(angle + 0.4) * 12, std::sin(angle + 0.4) * 12)}));
}

// Two triangles share the short side through at. The red one points up for north and the pale one
// down, each 18 pixels long.
void compass(QPainter& p, QPointF at)
{
    p.setPen(QPen(QColor(0x4a, 0x36, 0x20), 1));
    p.setBrush(QColor(0x8a, 0x2a, 0x1e));
    p.drawPolygon(QPolygonF({at + QPointF(0, -18), at + QPointF(5, 0), at + QPointF(-5, 0)}));
    p.setBrush(QColor(0xf4, 0xea, 0xcc));
    p.drawPolygon(QPolygonF({at + QPointF(0, 18), at + QPointF(5, 0), at + QPointF(-5, 0)}));
}

void battalionRoute(QPainter& p)
{
    parchment(p, kWide, kHigh);
    // The Pacific coast and the Gulf of California, roughly.
    p.setPen(QPen(QColor(0x5a, 0x7a, 0x9a), 1.5));
    p.setBrush(QColor(0xb8, 0xd0, 0xd8));
    QPainterPath sea;
    // The sea and the gulf keep within 8 and 308. The frame line, already drawn by parchment at 6
    // and 310 with a pen of 3, therefore stays uncovered.
    sea.moveTo(8, 8);
    sea.lineTo(40, 8);
    sea.cubicTo(44, 90, 70, 170, 96, 232);
    sea.cubicTo(104, 260, 112, 290, 118, 308);
    sea.lineTo(8, 308);
    sea.closeSubpath();
    p.drawPath(sea);
    QPainterPath gulf;
    gulf.moveTo(150, 308);
    gulf.cubicTo(152, 280, 160, 262, 168, 258);
    gulf.cubicTo(172, 270, 176, 290, 190, 308);
    gulf.closeSubpath();
    p.drawPath(gulf);
    // Rivers: the Missouri, the Rio Grande, the Gila.
    p.setPen(QPen(QColor(0x4a, 0x74, 0xa8), 1.6));
    // Without this the open river curves would be filled between their two ends, as drawPath fills
    // with whatever brush is set.
    p.setBrush(Qt::NoBrush);
    QPainterPath missouri;
    missouri.moveTo(470, 40);
    missouri.cubicTo(440, 60, 430, 80, 418, 96);
    missouri.cubicTo(404, 118, 412, 140, 404, 160);
    p.drawPath(missouri);
    QPainterPath rio;
    rio.moveTo(262, 120);
    rio.cubicTo(266, 170, 258, 220, 270, 300);
    p.drawPath(rio);
    QPainterPath gila;
    gila.moveTo(248, 230);
    gila.cubicTo(210, 238, 180, 232, 150, 238);
    p.drawPath(gila);
    // Council Bluffs, Fort Leavenworth, Santa Fe, Tucson, San Diego.
    const std::vector<QPointF> places = {QPointF(420, 92), QPointF(406, 160), QPointF(270, 150), QPointF(200, 262),
                                         QPointF(104, 248)};
    // Extra points between the dotted places merely bend the line. The route ends at x = 110 while
    // the last place is at 104, so the tip of the arrow stays clear of its dot, whose radius is
    // 4.5.
    route(p, {QPointF(420, 92), QPointF(406, 160), QPointF(340, 170), QPointF(270, 150), QPointF(262, 210),
              QPointF(250, 250), QPointF(200, 262), QPointF(150, 240), QPointF(110, 248)},
          QColor(0xb0, 0x22, 0x1a));
    // The dots go on after the route and cover the line where it passes through a place.
    for (const QPointF& place : places)
        placeDot(p, place);
    compass(p, QPointF(440, 250));
    placeCaption(p, QStringLiteral("The Mormon Battalion"));
}

// top is the highest point of the figure, where the end of the trumpet is. The head starts 0.12 h
// lower and the robe ends at top + h. To stand a figure on something at height y, pass y - h as
// its top.
void angelFigure(QPainter& p, QPointF top, double h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xbe, 0x3a));
    p.drawEllipse(QRectF(top.x() - h * 0.09, top.y() + h * 0.12, h * 0.18, h * 0.18));
    p.drawPolygon(QPolygonF({QPointF(top.x() - h * 0.12, top.y() + h), QPointF(top.x() + h * 0.12, top.y() + h),
                             QPointF(top.x() + h * 0.06, top.y() + h * 0.3), QPointF(top.x() - h * 0.06, top.y() + h * 0.3)}));
    p.setPen(QPen(QColor(0xe8, 0xbe, 0x3a), h * 0.06));
    p.drawLine(QPointF(top.x() + h * 0.05, top.y() + h * 0.4), QPointF(top.x() + h * 0.3, top.y()));
}

// One drawing for two pictures. With flag the temple carries a flag and bunting and gets the
// caption of the year quiz; without it the same building gets the larger lettering of a map place.
void saltLakeTemple(QPainter& p, const QString& text_, bool flag)
{
    sky(p, 260, QColor(0x3e, 0x7e, 0xcc), QColor(0xcc, 0xe2, 0xf4));
    // Mountains behind.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x96, 0xae));
    p.drawPolygon(QPolygonF({QPointF(0, 230), QPointF(70, 170), QPointF(140, 200), QPointF(210, 160),
                             QPointF(300, 210), QPointF(390, 168), QPointF(480, 220), QPointF(480, 260),
                             QPointF(0, 260)}));
    p.setBrush(QColor(0xf2, 0xf4, 0xf8));
    // The tip of each snow cap repeats a peak of the outline above: (70, 170), (210, 160) and
    // (390, 168). A peak that is moved has to take its cap along.
    p.drawPolygon(QPolygonF({QPointF(58, 180), QPointF(70, 170), QPointF(84, 180), QPointF(70, 184)}));
    p.drawPolygon(QPolygonF({QPointF(196, 170), QPointF(210, 160), QPointF(226, 170), QPointF(210, 174)}));
    p.drawPolygon(QPolygonF({QPointF(376, 178), QPointF(390, 168), QPointF(404, 178), QPointF(390, 182)}));
    ground(p, 256, QColor(0x48, 0x7c, 0x36), QColor(0x72, 0xa0, 0x4e));
    const QColor granite(0xc8, 0xc6, 0xc0);
    // The long body between the two towers.
    p.setPen(QPen(granite.darker(150), 1));
    p.setBrush(granite);
    p.drawRect(QRectF(150, 150, 180, 130));
    battlements(p, 150, 330, 150, 10, granite);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i)
            windowPane(p, QRectF(166 + i * 34, 162 + row * 38, 12, 24), true, QColor(0x4a, 0x50, 0x5e));
    // East towers (right, taller, with the figure) and west towers (left): each end a centre
    // tower between two flanking ones, six spires in all.
    struct Tower { double x, w, top, tip; };
    // x is the middle of a tower, top the height where the spire's cap begins, tip its point. The
    // body starts 20 below top and goes down to y = 280. For {358, 36, 64, 22} the body runs from
    // 84 to 280, the spire's shaft from 84 up to 64 and the cap up to 22.
    const Tower towers[] = {{88, 26, 110, 70}, {122, 34, 78, 40}, {156, 26, 110, 70},
                            {324, 26, 100, 58}, {358, 36, 64, 22}, {392, 26, 100, 58}};
    for (const Tower& t : towers) {
        p.setPen(QPen(granite.darker(150), 1));
        p.setBrush(granite);
        p.drawRect(QRectF(t.x - t.w / 2, t.top + 20, t.w, 280 - t.top - 20));
        p.setBrush(granite.darker(110));
        p.drawRect(QRectF(t.x, t.top + 20, t.w / 2, 280 - t.top - 20));
        battlements(p, t.x - t.w / 2, t.x + t.w / 2, t.top + 20, 6, granite);
        // The spire is 0.6 of the tower's width and stands behind no part of it: its base is the
        // body's upper edge. It is drawn after the battlements, so the middle blocks disappear
        // behind it.
        spire(p, t.x, t.top + 20, t.w * 0.6, t.top, t.tip, granite);
        windowPane(p, QRectF(t.x - 4, t.top + 40, 8, 20), true, QColor(0x4a, 0x50, 0x5e));
        windowPane(p, QRectF(t.x - 4, t.top + 110, 8, 20), true, QColor(0x4a, 0x50, 0x5e));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x50, 0x5e));
        p.drawEllipse(QPointF(t.x, t.top + 80), t.w * 0.2, t.w * 0.2);
    }
    // The figure's feet come to 4 + 20 = 24, just below the tip of the tallest spire at 22, so the
    // two join without a gap.
    angelFigure(p, QPointF(356, 4), 20);
    if (flag) {
        // A great flag hung down the centre of the east face.
        const QRectF f(236, 168, 80, 100);
        p.setPen(QPen(QColor(0x60, 0x20, 0x20), 1));
        // Thirteen stripes of 100 / 13 pixels, about 7.7 each. Even numbers are red, which makes
        // the first and the last stripe red.
        for (int i = 0; i < 13; ++i) {
            p.setBrush(i % 2 ? QColor(Qt::white) : QColor(0xc0, 0x1c, 0x28));
            p.drawRect(QRectF(f.left(), f.top() + i * f.height() / 13, f.width(), f.height() / 13));
        }
        p.setBrush(QColor(0x1c, 0x2c, 0x6c));
        // The blue field covers the height of seven stripes, so its lower edge falls on the border
        // between two of them.
        p.drawRect(QRectF(f.left(), f.top(), f.width() * 0.45, f.height() * 7 / 13));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Dots stand in for stars. The last one lies 5 + 3 * 9 = 32 across and 6 + 4 * 10 = 46
        // down, inside the field of 36 by about 54.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawEllipse(QPointF(f.left() + 5 + c * 9, f.top() + 6 + r * 10), 1.6, 1.6);
        // Bunting.
        p.setPen(QPen(QColor(0x1c, 0x2c, 0x6c), 2));
        // Arcs that start at 180 degrees and sweep another 180 take the lower half of the ellipse
        // and so hang down like cloth. Four of 45 pixels fill the wall from 150 to 330.
        for (int i = 0; i < 4; ++i)
            p.drawArc(QRectF(150 + i * 45, 140, 45, 16), 180 * 16, 180 * 16);
    }
    p.setPen(QPen(QColor(0x8a, 0x86, 0x7c), 1.5));
    p.setBrush(QColor(0xd8, 0xd2, 0xc4));
    p.drawRect(QRectF(0, 290, kWide, 8));
    roundTree(p, QPointF(30, 300), 80);
    roundTree(p, QPointF(450, 300), 86, QColor(0x34, 0x70, 0x30));
    // The plain temple is also one of the map quiz's places, shown small.
    if (flag)
        caption(p, text_);
    else
        placeCaption(p, text_);
}

void stGeorgeTemple(QPainter& p)
{
    sky(p, 240, QColor(0x3a, 0x7a, 0xd0), QColor(0xe8, 0xe0, 0xcc));
    // Red cliffs and black lava ridge of the desert behind.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0x52, 0x30));
    // The nearer, darker ridge drawn next covers the foot of these cliffs, and the ground from y =
    // 236 covers the foot of both.
    p.drawPolygon(QPolygonF({QPointF(0, 200), QPointF(60, 160), QPointF(110, 166), QPointF(150, 140),
                             QPointF(230, 150), QPointF(300, 170), QPointF(360, 146), QPointF(430, 150),
                             QPointF(480, 176), QPointF(480, 240), QPointF(0, 240)}));
    p.setBrush(QColor(0x96, 0x3e, 0x24));
    p.drawPolygon(QPolygonF({QPointF(0, 220), QPointF(80, 196), QPointF(170, 206), QPointF(280, 196),
                             QPointF(380, 206), QPointF(480, 196), QPointF(480, 240), QPointF(0, 240)}));
    ground(p, 236, QColor(0x5a, 0x84, 0x40), QColor(0x90, 0xaa, 0x60));
    const QColor white(0xfa, 0xfa, 0xf6);
    // A long white block with battlements and one central tower topped by a domed cupola.
    p.setPen(QPen(QColor(0x9a, 0x98, 0x90), 1.2));
    p.setBrush(white);
    p.drawRect(QRectF(110, 150, 260, 126));
    battlements(p, 110, 370, 150, 12, white);
    // Strips 10 wide at both ends of the front, at 110 and at 360, start 10 pixels above the wall
    // and strengthen its corners.
    for (double x : {110.0, 360.0}) {
        p.setBrush(white);
        p.drawRect(QRectF(x, 140, 10, 136));
    }
    p.setBrush(white);
    // The tower narrows as it rises: 48 wide here, then 32, then 20 under the dome. All three
    // parts are centred on x = 240, so a change of width needs a change of x by half as much.
    p.drawRect(QRectF(216, 90, 48, 60));
    battlements(p, 216, 264, 90, 8, white);
    p.drawRect(QRectF(224, 58, 32, 28));
    p.drawRect(QRectF(230, 40, 20, 18));
    p.setBrush(QColor(0xe4, 0xe2, 0xda));
    // The box is 24 high and its upper half is filled, down to y = 40, where the block below the
    // dome begins.
    p.drawChord(QRectF(230, 28, 20, 24), 0, 180 * 16);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.4));
    p.drawLine(QPointF(240, 28), QPointF(240, 12));
    p.setPen(QPen(QColor(0x9a, 0x98, 0x90), 1));
    for (int i = 0; i < 2; ++i)
        windowPane(p, QRectF(231 + i * 12, 62, 7, 18), true, QColor(0x50, 0x58, 0x66));
    windowPane(p, QRectF(232, 100, 16, 36), true, QColor(0x50, 0x58, 0x66));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7; ++i)
            windowPane(p, QRectF(124 + i * 35, 164 + row * 56, 14, 38), true, QColor(0x50, 0x58, 0x66));
    p.setBrush(QColor(0x7a, 0x5a, 0x3a));
    p.drawRect(QRectF(230, 248, 20, 28));
    for (int i = 0; i < 6; ++i)
        roundTree(p, QPointF(40 + i * 80 + (i > 2 ? 40 : 0) - (i > 2 ? 40 : 0), 306), 44 + (i % 2) * 8,
                  QColor(0x3a, 0x72, 0x2e));
    placeCaption(p, QStringLiteral("The St. George Temple"));
}

void nauvooIllinois(QPainter& p)
{
    sky(p, 200, QColor(0x7a, 0xa8, 0xdc), QColor(0xf4, 0xe8, 0xd0));
    sun(p, QPointF(80, 60), 16);
    cloud(p, QPointF(330, 60), 1.2);
    ground(p, 200, QColor(0x5c, 0x88, 0x3c), QColor(0x86, 0xae, 0x5c));
    // A street of red-brick homes with end chimneys, a dirt road in front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc4, 0xa8, 0x78));
    // The road is painted before the houses and slants upwards to the right; the houses follow it
    // with ground lines of 256, 246 and 240.
    p.drawPolygon(QPolygonF({QPointF(0, 282), QPointF(480, 262), QPointF(480, 310), QPointF(0, 316)}));
    brickHouse(p, 40, 256, 120, 86, QColor(0xa8, 0x4a, 0x30));
    brickHouse(p, 200, 246, 100, 70, QColor(0xb8, 0x5a, 0x3a));
    brickHouse(p, 336, 240, 110, 76, QColor(0x9c, 0x44, 0x2c));
    p.setPen(QPen(QColor(0x4a, 0x30, 0x20), 1));
    p.setBrush(QColor(0x3e, 0x5a, 0x3a));
    // brickHouse draws no door, so each is placed by hand to end at the ground line of its house:
    // 226 + 30 = 256, 222 + 24 = 246 and 216 + 24 = 240.
    p.drawRect(QRectF(92, 226, 16, 30));
    p.drawRect(QRectF(243, 222, 14, 24));
    p.drawRect(QRectF(384, 216, 14, 24));
    roundTree(p, QPointF(180, 270), 70);
    roundTree(p, QPointF(318, 262), 60, QColor(0x44, 0x7e, 0x36));
    p.setPen(QPen(QColor(0xf0, 0xec, 0xe0), 2));
    // Pickets and rail rise 1 in 24 towards the right. The fence is drawn after houses and trees
    // and so stands in front of them.
    for (int x = 0; x < 480; x += 12)
        p.drawLine(QPointF(x, 280 - x / 24.0), QPointF(x, 268 - x / 24.0));
    p.drawLine(QPointF(0, 272), QPointF(480, 252));
    placeCaption(p, QStringLiteral("Nauvoo, Illinois"));
}


// ---- the year quiz's own pictures ----------------------------------------------

void grove(QPainter& p, double groundTop)
{
    // Remainders of i vary the distance, the width (10, 13, 16 or 19) and the foot of the trunks.
    // Nothing is random, so the picture comes out the same at each run. The feet lie 8 or 2 pixels
    // below groundTop, which hides them from looking cut off in one line.
    for (int i = 0; i < 14; ++i) {
        const double x = 10 + i * 36 + (i % 3) * 5;
        const double w = 10 + (i % 4) * 3;
        QLinearGradient bark(x, 0, x + w, 0);
        bark.setColorAt(0, QColor(0x4a, 0x36, 0x26));
        bark.setColorAt(1, QColor(0x2a, 0x1e, 0x16));
        p.setPen(Qt::NoPen);
        p.setBrush(bark);
        p.drawRect(QRectF(x, 0, w, groundTop + 8 - (i % 2) * 6));
    }
    // Leaves are painted after the trunks, whose upper ends at y = 0 vanish in them. They are
    // slightly see-through, so the bark still shows a little.
    p.setBrush(QColor(0x2e, 0x5a, 0x26, 200));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(i * 60, 18 + (i % 2) * 14), 70, 46);
}

// Nine narrow wedges fanned around the direction straight down, which is 90 degrees because y
// grows downwards. spread is the angle between neighbours in degrees: 20 opens the fan 80 degrees
// to each side. alpha is the strength of the light at its source.
void lightRays(QPainter& p, QPointF from, double spread, double length, int alpha)
{
    for (int i = -4; i <= 4; ++i) {
        const double a = (90 + i * spread) * M_PI / 180.0;
        QPainterPath ray;
        ray.moveTo(from);
        ray.lineTo(from + QPointF(std::cos(a - 0.04) * length, std::sin(a - 0.04) * length));
        ray.lineTo(from + QPointF(std::cos(a + 0.04) * length, std::sin(a + 0.04) * length));
        ray.closeSubpath();
        // The light fades with the depth below the source and not along the ray itself. A ray that
        // runs almost sideways therefore stays bright over nearly its whole length.
        QLinearGradient g(from, from + QPointF(0, length));
        g.setColorAt(0, QColor(255, 250, 220, alpha));
        g.setColorAt(1, QColor(255, 250, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(ray);
    }
}

void firstVision(QPainter& p)
{
    sky(p, 240, QColor(0x8a, 0xa8, 0x70), QColor(0xc8, 0xd8, 0x9a));
    ground(p, 240, QColor(0x3a, 0x5a, 0x24), QColor(0x6a, 0x86, 0x3a));
    grove(p, 250);
    // A pillar of light coming down into the clearing.
    QLinearGradient pillar(200, 0, 280, 0);
    // The gradient is clear at x = 200 and 280 and brightest at 240. Near the ground the shape is
    // wider than that, from 180 to 300, so its slanting sides fade out there instead of showing as
    // edges.
    pillar.setColorAt(0, QColor(255, 250, 210, 0));
    pillar.setColorAt(0.5, QColor(255, 252, 225, 235));
    pillar.setColorAt(1, QColor(255, 250, 210, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pillar);
    p.drawPolygon(QPolygonF({QPointF(215, 0), QPointF(265, 0), QPointF(300, 300), QPointF(180, 300)}));
    QRadialGradient glow(QPointF(240, 280), 120);
    glow.setColorAt(0, QColor(255, 250, 220, 170));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    p.setBrush(glow);
    // The pool of light is laid over the foot of the pillar, as a flat ellipse, so that it seems
    // to lie on the ground.
    p.drawEllipse(QPointF(240, 280), 150, 60);
    caption(p, QStringLiteral("The First Vision"));
}

void moroniMonument(QPainter& p)
{
    sky(p, 260, QColor(0x4c, 0x86, 0xd0), QColor(0xe2, 0xea, 0xf0));
    cloud(p, QPointF(90, 70), 1.0);
    QPainterPath hill;
    hill.moveTo(0, 300);
    hill.cubicTo(120, 250, 330, 240, 480, 290);
    hill.lineTo(480, 330);
    hill.lineTo(0, 330);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5e, 0x8e, 0x3c));
    // The path is left open: filling closes it by itself, and without a pen the missing edge
    // cannot be seen.
    p.drawPath(hill);
    // A tall granite shaft on a stepped base, a gilded figure with a trumpet on top.
    const QColor granite(0xd6, 0xd2, 0xc8);
    p.setPen(QPen(granite.darker(150), 1));
    p.setBrush(granite.darker(108));
    p.drawRect(QRectF(196, 262, 88, 18));
    p.setBrush(granite);
    p.drawRect(QRectF(208, 240, 64, 24));
    // The shaft narrows from 36 pixels at the foot to 24 at the top. The shading across it is set
    // out for the width of the foot, from 222 to 258.
    QPolygonF shaft({QPointF(222, 242), QPointF(258, 242), QPointF(252, 90), QPointF(228, 90)});
    QLinearGradient g(222, 0, 258, 0);
    g.setColorAt(0, granite.lighter(108));
    g.setColorAt(1, granite.darker(118));
    p.setBrush(g);
    p.drawPolygon(shaft);
    p.setBrush(granite);
    p.drawRect(QRectF(224, 82, 32, 10));
    p.setPen(QPen(QColor(0x8a, 0x80, 0x70), 1));
    p.setBrush(QColor(0xb8, 0xb0, 0xa0));
    p.drawRect(QRectF(228, 170, 24, 34));
    // The figure is 52 high and starts at y = 30, so its feet come to 82, the upper edge of the
    // slab that tops the shaft.
    angelFigure(p, QPointF(242, 30), 52);
    roundTree(p, QPointF(80, 300), 90);
    roundTree(p, QPointF(410, 296), 80, QColor(0x3a, 0x70, 0x30));
    caption(p, QStringLiteral("The Angel Moroni Monument"));
}

// One landscape for two pictures: evening changes the colours throughout, puts a low sun in place
// of the cloud and adds rays. The caption is left to the caller, because the two pictures carry
// different ones.
void riverBanks(QPainter& p, bool evening)
{
    if (evening) {
        sky(p, 170, QColor(0x4a, 0x4c, 0x80), QColor(0xf2, 0xb8, 0x7a));
        sun(p, QPointF(380, 150), 20, QColor(0xff, 0xe0, 0xa0));
    } else {
        sky(p, 170, QColor(0x5a, 0x94, 0xd8), QColor(0xda, 0xe8, 0xf2));
        cloud(p, QPointF(120, 50), 1.1);
    }
    // Wooded hills on the far side, the river, the near bank with trees.
    p.setPen(Qt::NoPen);
    p.setBrush(evening ? QColor(0x3e, 0x4e, 0x3a) : QColor(0x4e, 0x78, 0x44));
    p.drawPolygon(QPolygonF({QPointF(0, 170), QPointF(90, 120), QPointF(190, 150), QPointF(290, 110),
                             QPointF(400, 140), QPointF(480, 120), QPointF(480, 190), QPointF(0, 190)}));
    QLinearGradient water(0, 180, 0, 290);
    water.setColorAt(0, evening ? QColor(0xd8, 0xa8, 0x80) : QColor(0x8c, 0xb4, 0xd4));
    water.setColorAt(1, evening ? QColor(0x4a, 0x50, 0x70) : QColor(0x3c, 0x6c, 0x96));
    p.setBrush(water);
    // The water reaches down to 295, while the near bank begins around 270, so the bank's curved
    // edge forms the shore.
    p.drawRect(QRectF(0, 185, kWide, 110));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    // Light strokes in three rows, at y = 205, 227 and 249, shifted along as i counts up.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(30 + i * 50, 205 + (i % 3) * 22), QPointF(58 + i * 50, 205 + (i % 3) * 22));
    QPainterPath bank;
    bank.moveTo(0, 270);
    bank.cubicTo(140, 250, 300, 300, 480, 276);
    bank.lineTo(480, 330);
    bank.lineTo(0, 330);
    p.setPen(Qt::NoPen);
    p.setBrush(evening ? QColor(0x3a, 0x4a, 0x2a) : QColor(0x5a, 0x86, 0x3a));
    p.drawPath(bank);
    pineTree(p, QPointF(40, 290), 110, evening ? QColor(0x1e, 0x32, 0x22) : QColor(0x24, 0x5a, 0x30));
    roundTree(p, QPointF(440, 290), 100, evening ? QColor(0x2a, 0x3e, 0x24) : QColor(0x3c, 0x7a, 0x34));
    // The rays start 40 pixels above the picture, so they have already spread apart where they
    // come into view.
    if (evening)
        lightRays(p, QPointF(240, -40), 5, 330, 90);
}

void standardWorks(QPainter& p)
{
    // Leaves no pen set, so the shelf below is filled without an outline.
    wash(p, 260, QColor(0x6a, 0x4a, 0x36), QColor(0x8a, 0x66, 0x4a), 260);
    p.setBrush(QColor(0x5a, 0x3a, 0x22));
    p.drawRect(QRectF(0, 250, kWide, 80));
    // Four books standing side by side, spines to the viewer: the Bible, the Book of
    // Mormon, the Doctrine and Covenants and the Pearl of Great Price. Their titles,
    // far too small to read where the quiz shows the picture, are left to the caption.
    const QColor covers[] = {QColor(0x2a, 0x2a, 0x30), QColor(0x1e, 0x3a, 0x6e), QColor(0x6e, 0x1e, 0x22),
                             QColor(0x1e, 0x4e, 0x30)};
    for (int i = 0; i < 4; ++i) {
        // Every second book starts 10 lower and is 10 shorter, so all four stand on the same line:
        // 46 + 214 and 56 + 204 both give 260.
        const QRectF r(100 + i * 72, 46 + (i % 2) * 10, 64, 214 - (i % 2) * 10);
        // Dark at both sides and light at 0.4 of the width, which makes a flat rectangle look like
        // a rounded spine.
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, covers[i].darker(140));
        g.setColorAt(0.4, covers[i].lighter(130));
        g.setColorAt(1, covers[i].darker(150));
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 2));
        p.drawLine(QPointF(r.left() + 6, r.top() + 16), QPointF(r.right() - 6, r.top() + 16));
        p.drawLine(QPointF(r.left() + 6, r.bottom() - 16), QPointF(r.right() - 6, r.bottom() - 16));
        p.setPen(QPen(QColor(0xd8, 0xb0, 0x50), 1));
        p.drawLine(QPointF(r.left() + 6, r.top() + 22), QPointF(r.right() - 6, r.top() + 22));
        p.drawLine(QPointF(r.left() + 6, r.bottom() - 22), QPointF(r.right() - 6, r.bottom() - 22));
        p.setBrush(QColor(0xd8, 0xb0, 0x50, 60));
        p.drawRect(QRectF(r.left() + 14, r.top() + 44, r.width() - 28, r.height() - 88));
    }
    caption(p, QStringLiteral("The Standard Works"));
}

// x and base give the lower left corner of the wall and w and h its size. Roof, chimney, windows
// and door are all shares of these, so the house can be drawn at other sizes.
void logHome(QPainter& p, double x, double base, double w, double h)
{
    p.setPen(QPen(QColor(0x4a, 0x32, 0x1e), 1));
    // Logs of 10 pixels are stacked from the ground up. The count drops any remainder, so h should
    // be a multiple of 10: 105 would give ten logs and leave 5 pixels open below the roof.
    for (int i = 0; i < int(h / 10); ++i) {
        p.setBrush(i % 2 ? QColor(0x8a, 0x62, 0x3e) : QColor(0x7a, 0x54, 0x32));
        p.drawRoundedRect(QRectF(x - 4, base - (i + 1) * 10, w + 8, 10), 5, 5);
    }
    p.setBrush(QColor(0x5c, 0x4a, 0x3c));
    p.drawPolygon(QPolygonF({QPointF(x - 12, base - h), QPointF(x + w + 12, base - h), QPointF(x + w / 2, base - h - h * 0.6)}));
    p.setBrush(QColor(0x7a, 0x70, 0x66));
    p.drawRect(QRectF(x + w * 0.78, base - h - h * 0.55, 14, h * 0.45));
    windowPane(p, QRectF(x + w * 0.15, base - h * 0.7, w * 0.16, h * 0.32));
    windowPane(p, QRectF(x + w * 0.62, base - h * 0.7, w * 0.16, h * 0.32));
    // The door keeps the pale pen that windowPane left behind, and so gets the same light frame as
    // the windows.
    p.setBrush(QColor(0x4a, 0x30, 0x1c));
    p.drawRect(QRectF(x + w * 0.42, base - h * 0.62, w * 0.14, h * 0.62));
}

void whitmerHome(QPainter& p)
{
    daySky(p, 220);
    cloud(p, QPointF(380, 60), 1.2);
    ground(p, 220, QColor(0x5a, 0x86, 0x3a), QColor(0x8a, 0xaa, 0x5a));
    logHome(p, 150, 270, 180, 100);
    roundTree(p, QPointF(70, 270), 130);
    roundTree(p, QPointF(420, 268), 110, QColor(0x44, 0x7e, 0x36));
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x2a), 2.5));
    // Slanted pickets, each leaning 14 pixels to the right over a height of 20, drawn last so that
    // they stand before the house.
    for (int x = 0; x < 480; x += 30)
        p.drawLine(QPointF(x, 310), QPointF(x + 14, 290));
    caption(p, QStringLiteral("The Peter Whitmer Sr. Home"));
}

void pearlOfGreatPrice(QPainter& p)
{
    // The gradient is wide enough for the whole picture to darken from its upper middle outwards,
    // which draws the eye to the book.
    QRadialGradient bg(QPointF(240, 150), 300);
    bg.setColorAt(0, QColor(0x3a, 0x56, 0x6e));
    bg.setColorAt(1, QColor(0x12, 0x1e, 0x2c));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRect(QRectF(0, 0, kWide, kHigh));
    // An open book with a pearl resting in an opened shell before it.
    p.setPen(QPen(QColor(0x6a, 0x5a, 0x40), 1.2));
    p.setBrush(QColor(0xf6, 0xee, 0xd8));
    QPainterPath left;
    left.moveTo(240, 70);
    left.cubicTo(200, 56, 140, 56, 90, 66);
    left.lineTo(90, 236);
    left.cubicTo(140, 226, 200, 226, 240, 240);
    left.closeSubpath();
    p.drawPath(left);
    // Maps x to 480 - x, a mirror at the spine x = 240, so the right page is the left one turned
    // over: (90, 66) becomes (390, 66). A change to the left page changes both.
    QTransform mirror(-1, 0, 0, 1, 480, 0);
    p.drawPath(mirror.map(left));
    p.setPen(QPen(QColor(0x9a, 0x90, 0x80), 1));
    // Lines of writing slant 4 pixels down towards the spine on both pages. The right-hand ones
    // mirror the left by hand: 108 to 222 becomes 258 to 372.
    for (int i = 0; i < 9; ++i) {
        p.drawLine(QPointF(108, 92 + i * 15), QPointF(222, 96 + i * 15));
        p.drawLine(QPointF(258, 96 + i * 15), QPointF(372, 92 + i * 15));
    }
    p.setPen(QPen(QColor(0xb0, 0x90, 0x70), 1.2));
    p.setBrush(QColor(0xe8, 0xd0, 0xc0));
    p.drawChord(QRectF(190, 230, 100, 70), 0, 180 * 16);
    // The bright point lies 6 pixels up and to the left of the pearl's middle at (240, 254), which
    // gives the disc its round look.
    QRadialGradient pearl(QPointF(234, 248), 22);
    pearl.setColorAt(0, QColor(255, 255, 255));
    pearl.setColorAt(0.6, QColor(0xee, 0xe8, 0xf0));
    pearl.setColorAt(1, QColor(0xb8, 0xb4, 0xc4));
    p.setPen(Qt::NoPen);
    p.setBrush(pearl);
    p.drawEllipse(QPointF(240, 254), 18, 18);
    caption(p, QStringLiteral("Pearl of Great Price"));
}

void theSavior(QPainter& p)
{
    // Symbolic: morning light breaking over a grove, no figure.
    sky(p, 230, QColor(0xf4, 0xd6, 0x96), QColor(0xff, 0xf6, 0xdc));
    sun(p, QPointF(240, 200), 30, QColor(0xff, 0xfa, 0xe6));
    lightRays(p, QPointF(240, 200), 20, 260, 70);
    // lightRays fans downwards, so the painter is turned half a circle about the sun at (240, 200)
    // to draw a second fan upwards. The move there, the turn and the move back belong together,
    // and restore sets the later shapes upright again.
    p.save();
    p.translate(240, 200);
    p.rotate(180);
    p.translate(-240, -200);
    lightRays(p, QPointF(240, 200), 20, 260, 60);
    p.restore();
    // The ground comes after the rays and covers the downward fan from y = 240, so the light seems
    // to rise from behind the horizon.
    ground(p, 240, QColor(0x3e, 0x5e, 0x2a), QColor(0x7a, 0x96, 0x4a));
    // Two rows mirror each other, as 20 + i * 30 and 460 - i * 30 add up to 480. Towards the
    // middle the trees shrink from 120 to 84 and step up 2 pixels each, which gives depth.
    for (int i = 0; i < 7; ++i) {
        roundTree(p, QPointF(20 + i * 30, 262 - i * 2), 120 - i * 6, QColor(0x2e, 0x56, 0x26));
        roundTree(p, QPointF(460 - i * 30, 262 - i * 2), 120 - i * 6, QColor(0x2e, 0x56, 0x26));
    }
    caption(p, QStringLiteral("The Savior"));
}

void haunsMill(QPainter& p)
{
    sky(p, 200, QColor(0x7a, 0x8c, 0xa8), QColor(0xe0, 0xd4, 0xc0));
    ground(p, 200, QColor(0x6a, 0x6a, 0x3a), QColor(0x9a, 0x92, 0x5a));
    // Shoal Creek with the mill and its wheel.
    QLinearGradient creek(0, 240, 0, 320);
    creek.setColorAt(0, QColor(0x7a, 0x98, 0xb0));
    creek.setColorAt(1, QColor(0x46, 0x64, 0x7c));
    p.setPen(Qt::NoPen);
    p.setBrush(creek);
    QPainterPath water;
    // The upper bank runs from left to right and the lower one back again, so the path closes to a
    // band of water about 50 pixels high at its ends.
    water.moveTo(0, 250);
    water.cubicTo(160, 236, 300, 270, 480, 248);
    water.lineTo(480, 300);
    water.cubicTo(300, 320, 160, 290, 0, 306);
    water.closeSubpath();
    p.drawPath(water);
    p.setPen(QPen(QColor(0x4a, 0x30, 0x1c), 1));
    p.setBrush(QColor(0x8a, 0x66, 0x44));
    p.drawRect(QRectF(180, 150, 120, 100));
    p.setBrush(QColor(0x5a, 0x4a, 0x3c));
    p.drawPolygon(QPolygonF({QPointF(172, 152), QPointF(308, 152), QPointF(240, 110)}));
    windowPane(p, QRectF(200, 170, 20, 24));
    windowPane(p, QRectF(260, 170, 20, 24));
    p.setBrush(QColor(0x4a, 0x30, 0x1c));
    p.drawRect(QRectF(228, 200, 26, 50));
    p.setPen(QPen(QColor(0x3a, 0x26, 0x16), 4));
    p.setBrush(Qt::NoBrush);
    // Without a brush the wall and the creek show between the spokes. The rim reaches down to 232
    // + 34 = 266, below the upper bank, so the wheel dips into the water.
    p.drawEllipse(QPointF(326, 232), 34, 34);
    for (int i = 0; i < 8; ++i) {
        // Eight spokes at 45 degrees. Each is one radius long, so a change of the radius 34 has to
        // be made for rim and spokes alike.
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(326, 232), QPointF(326 + std::cos(a) * 34, 232 + std::sin(a) * 34));
    }
    roundTree(p, QPointF(80, 240), 110, QColor(0x5a, 0x6a, 0x2c));
    roundTree(p, QPointF(430, 236), 90, QColor(0x6a, 0x6e, 0x30));
    caption(p, QStringLiteral("Haun's Mill, Missouri"));
}

void nauvooTemple(QPainter& p)
{
    sky(p, 250, QColor(0x4a, 0x84, 0xd0), QColor(0xdc, 0xe6, 0xf0));
    cloud(p, QPointF(100, 60), 1.1);
    ground(p, 250, QColor(0x4e, 0x82, 0x38), QColor(0x7c, 0xa8, 0x54));
    const QColor stone(0xe8, 0xe2, 0xd2);
    // Grey limestone walls with pilasters, round-arched windows, a tower with a domed top.
    p.setPen(QPen(stone.darker(150), 1));
    p.setBrush(stone);
    p.drawRect(QRectF(130, 130, 220, 150));
    p.setBrush(QColor(0x6a, 0x6a, 0x70));
    p.drawPolygon(QPolygonF({QPointF(124, 132), QPointF(356, 132), QPointF(240, 100)}));
    p.setBrush(stone);
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(130 + i * 42, 130, 10, 150));
        p.setBrush(QColor(0xf0, 0xd8, 0x80));
        p.drawEllipse(QPointF(135 + i * 42, 140), 5, 5);
        // Back to the wall colour, or the next pilaster would be painted in the gold of the round
        // ornament.
        p.setBrush(stone);
    }
    // Six pilasters leave five bays. The windows use the same step of 42 from a start inside the
    // first bay, so both loops have to change together.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            windowPane(p, QRectF(150 + i * 42, 160 + row * 56, 16, 34), true);
    p.setPen(QPen(stone.darker(150), 1));
    p.setBrush(stone);
    p.drawRect(QRectF(216, 58, 48, 48));
    p.drawRect(QRectF(222, 30, 36, 30));
    windowPane(p, QRectF(233, 34, 14, 22), true);
    // The pen is set again after the window, which left a pale one.
    p.setPen(QPen(stone.darker(150), 1));
    p.setBrush(QColor(0xe0, 0xc0, 0x50));
    p.drawChord(QRectF(222, 12, 36, 36), 0, 180 * 16);
    // The feet come to -4 + 18 = 14, just under the top of the dome at 12, so the figure joins it.
    angelFigure(p, QPointF(240, -4), 18);
    p.setBrush(QColor(0x50, 0x58, 0x66));
    p.drawEllipse(QPointF(240, 78), 10, 10);
    roundTree(p, QPointF(70, 290), 100);
    roundTree(p, QPointF(415, 290), 96, QColor(0x3a, 0x70, 0x30));
    caption(p, QStringLiteral("The Nauvoo Temple"));
}

// Drawn facing right around a local origin and then moved to at, flipped for faceLeft and scaled
// by s. The legs end at y = 10, so the hooves stand 10 * s below at, which is 22 pixels for the
// scale of 2.2 used by the font.
void ox(QPainter& p, QPointF at, double s, bool faceLeft)
{
    p.save();
    p.translate(at);
    if (faceLeft)
        p.scale(-1, 1);
    p.scale(s, s);
    const QColor body(0xf0, 0xec, 0xe4);
    p.setPen(QPen(QColor(0x9a, 0x94, 0x88), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-6, -14, 22, 16), 6, 6);
    p.drawEllipse(QPointF(16, -16), 7, 6);
    p.drawLine(QPointF(13, -22), QPointF(10, -27));
    p.drawLine(QPointF(19, -22), QPointF(22, -27));
    p.drawRect(QRectF(-4, 0, 4, 10));
    p.drawRect(QRectF(10, 0, 4, 10));
    p.restore();
}

void templeFont(QPainter& p)
{
    // The wall's shading ends at 330 but the fill goes on to the bottom edge, so no white remains
    // below the floor.
    wash(p, 330, QColor(0xf4, 0xf0, 0xe6), QColor(0xd8, 0xd0, 0xc0), kHigh);
    p.setBrush(QColor(0xc8, 0xbe, 0xac));
    p.drawRect(QRectF(0, 250, kWide, 80));
    // A basin on the backs of twelve oxen, seen from the front: six visible.
    for (int i = 0; i < 6; ++i)
        ox(p, QPointF(120 + i * 48, 250 - (i == 0 || i == 5 ? 0 : 6)), 2.2, i < 3);
    // The basin is painted after the oxen and hides the horns of the inner four, so it seems to
    // rest on their backs.
    QLinearGradient bowl(0, 140, 0, 200);
    bowl.setColorAt(0, QColor(0xfa, 0xf8, 0xf2));
    bowl.setColorAt(1, QColor(0xd4, 0xcc, 0xbc));
    p.setPen(QPen(QColor(0x9a, 0x94, 0x88), 1.5));
    p.setBrush(bowl);
    p.drawRoundedRect(QRectF(110, 140, 260, 64), 10, 10);
    p.setBrush(QColor(0x8a, 0xb8, 0xd8));
    p.drawEllipse(QRectF(124, 132, 232, 20));
    p.setPen(QPen(QColor(0xc8, 0xa8, 0x50), 2));
    p.drawLine(QPointF(110, 172), QPointF(370, 172));
    p.setPen(QPen(QColor(0x9a, 0x94, 0x88), 1.5));
    // Two strokes from the rim of the basin outwards, drawn last so that they lie over the water's
    // edge.
    p.drawLine(QPointF(340, 134), QPointF(390, 110));
    p.drawLine(QPointF(390, 110), QPointF(430, 110));
    caption(p, QStringLiteral("A Temple Baptismal Font"));
}

void oldJerusalem(QPainter& p)
{
    sky(p, 200, QColor(0x6a, 0x9c, 0xd8), QColor(0xf4, 0xe6, 0xc8));
    sun(p, QPointF(80, 60), 16);
    // The Mount of Olives behind, olive trees before the walled city.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa8, 0x9a, 0x6a));
    p.drawPolygon(QPolygonF({QPointF(0, 190), QPointF(120, 140), QPointF(260, 160), QPointF(400, 130),
                             QPointF(480, 150), QPointF(480, 210), QPointF(0, 210)}));
    ground(p, 205, QColor(0x9a, 0x84, 0x54), QColor(0xc8, 0xb4, 0x80));
    const QColor wall(0xd8, 0xc4, 0x96);
    p.setPen(QPen(wall.darker(150), 1));
    p.setBrush(wall);
    p.drawRect(QRectF(40, 200, 400, 56));
    battlements(p, 40, 440, 200, 14, wall);
    // Towers 24 wide stand before the wall and rise 16 above it, from 184 instead of 200, while
    // both end at y = 256. Their battlements have a finer step than those of the wall.
    for (double x : {40.0, 170.0, 300.0, 420.0}) {
        p.setBrush(wall.darker(105));
        p.drawRect(QRectF(x, 184, 24, 72));
        battlements(p, x, x + 24, 184, 8, wall);
    }
    p.setBrush(QColor(0x5a, 0x46, 0x30));
    QPainterPath gate;
    gate.moveTo(226, 256);
    gate.lineTo(226, 226);
    // The arc's box is 24 high from 214, so its middle is y = 226, where the left jamb ends. The
    // arch therefore joins both jambs without a step.
    gate.arcTo(QRectF(226, 214, 28, 24), 180, -180);
    gate.lineTo(254, 256);
    gate.closeSubpath();
    p.drawPath(gate);
    // Flat roofs and one dome inside the walls.
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor(0xe4, 0xd4, 0xaa));
        p.drawRect(QRectF(60 + i * 54, 170 + (i % 3) * 8, 40, 32));
    }
    p.setBrush(QColor(0xc8, 0xa8, 0x40));
    p.drawChord(QRectF(250, 140, 50, 50), 0, 180 * 16);
    p.setBrush(QColor(0xe4, 0xd4, 0xaa));
    // Starts at 164, one pixel above the flat side of the dome at 140 + 25 = 165, so no gap shows
    // between the two.
    p.drawRect(QRectF(250, 164, 50, 36));
    for (int i = 0; i < 5; ++i)
        roundTree(p, QPointF(30 + i * 110, 312), 54, QColor(0x7a, 0x8a, 0x5a));
    caption(p, QStringLiteral("Old Jerusalem"));
}

void sailingShip(QPainter& p)
{
    sky(p, 220, QColor(0x5a, 0x88, 0xc8), QColor(0xd8, 0xe6, 0xf0));
    cloud(p, QPointF(90, 60), 1.3);
    cloud(p, QPointF(400, 90), 0.9);
    QLinearGradient sea(0, 220, 0, 330);
    sea.setColorAt(0, QColor(0x3a, 0x6e, 0x9a));
    sea.setColorAt(1, QColor(0x1a, 0x3a, 0x5a));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRect(QRectF(0, 218, kWide, 112));
    // Hull, three masts with square sails.
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x10), 1.2));
    p.setBrush(QColor(0x4a, 0x2e, 0x1c));
    // The hull goes over the sea, which begins at 218, and narrows towards the keel by 30 pixels
    // on each side.
    p.drawPolygon(QPolygonF({QPointF(110, 226), QPointF(380, 226), QPointF(350, 262), QPointF(140, 262)}));
    p.setBrush(QColor(0xe8, 0xe0, 0xc8));
    p.drawRect(QRectF(130, 232, 230, 6));
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(0x1a, 0x12, 0x0c));
        p.drawRect(QRectF(150 + i * 26, 243, 8, 7));
    }
    // The middle mast at 245 stands 16 pixels higher than the others, and its sails move up with
    // it. Comparing with == is exact here, as both sides come from the same whole number.
    const double masts[] = {170, 245, 320};
    for (double x : masts) {
        p.setPen(QPen(QColor(0x3a, 0x26, 0x16), 3));
        p.drawLine(QPointF(x, 226), QPointF(x, 60 + (x == 245 ? -16 : 0)));
        p.setPen(QPen(QColor(0xa8, 0xa0, 0x88), 1));
        for (int s = 0; s < 3; ++s) {
            // Three sails per mast, 46 apart and 38 high, which leaves 8 pixels between them.
            // Their half widths grow downwards from 26 to 34 and 42.
            const double top = 76 + s * 46 - (x == 245 ? 16 : 0);
            const double half = 26 + s * 8;
            QPainterPath sail;
            sail.moveTo(x - half, top);
            sail.lineTo(x + half, top);
            // Both upright edges bend to the right, so the sail looks filled by a wind from the
            // left.
            sail.quadTo(x + half + 6, top + 20, x + half, top + 38);
            sail.lineTo(x - half, top + 38);
            sail.quadTo(x - half + 6, top + 20, x - half, top);
            p.setBrush(QColor(0xf6, 0xf2, 0xe4));
            p.drawPath(sail);
        }
    }
    p.setPen(QPen(QColor(0x3a, 0x26, 0x16), 1));
    p.drawLine(QPointF(380, 226), QPointF(430, 200));
    p.drawLine(QPointF(320, 60), QPointF(430, 200));
    p.setBrush(QColor(0xc0, 0x20, 0x20));
    p.drawRect(QRectF(245, 40, 18, 10));
    p.setPen(QPen(QColor(0xe0, 0xee, 0xf6), 1.5));
    for (int i = 0; i < 10; ++i)
        p.drawLine(QPointF(20 + i * 48, 280 + (i % 3) * 14), QPointF(50 + i * 48, 280 + (i % 3) * 14));
    caption(p, QStringLiteral("Saints Came by Ship"));
}

void facsimile(QPainter& p)
{
    // The dark table is painted over the whole picture first and shows as a border around the
    // sheet.
    QLinearGradient table(0, 0, 0, kHigh);
    table.setColorAt(0, QColor(0x4a, 0x34, 0x22));
    table.setColorAt(1, QColor(0x2e, 0x20, 0x14));
    p.setPen(Qt::NoPen);
    p.setBrush(table);
    p.drawRect(QRectF(0, 0, kWide, kHigh));
    // A sheet of papyrus with a round diagram of figures in panels and rows of signs:
    // an invented drawing in the manner of such facsimiles.
    QRadialGradient paper(QPointF(240, 160), 220);
    paper.setColorAt(0, QColor(0xee, 0xdc, 0xaa));
    paper.setColorAt(1, QColor(0xc8, 0xae, 0x76));
    p.setPen(QPen(QColor(0x8a, 0x6e, 0x40), 1.2));
    p.setBrush(paper);
    p.drawRect(QRectF(60, 20, 360, 290));
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x1a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(240, 164), 120, 120);
    p.drawEllipse(QPointF(240, 164), 100, 100);
    p.drawLine(QPointF(140, 164), QPointF(340, 164));
    p.drawLine(QPointF(240, 64), QPointF(240, 264));
    // Marks around the ring.
    for (int i = 0; i < 36; ++i) {
        // One mark every 10 degrees on a circle of radius 110, halfway between the two rings of
        // 100 and 120. Every third is a small circle and the others are upright strokes.
        const double a = i * M_PI / 18;
        const QPointF c(240 + std::cos(a) * 110, 164 + std::sin(a) * 110);
        if (i % 3 == 0)
            p.drawEllipse(c, 3, 3);
        else
            p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
    }
    // Simple standing figures and a boat in the quarters.
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x1a), 2));
    // q picks the quarter: odd numbers go to the right half and 2 and 3 to the lower half. The
    // same stick figure is drawn around each centre.
    for (int q = 0; q < 4; ++q) {
        const QPointF c(240 + (q % 2 ? 48 : -48), 164 + (q < 2 ? -46 : 46));
        p.drawEllipse(c + QPointF(0, -20), 6, 6);
        p.drawLine(c + QPointF(0, -14), c + QPointF(0, 14));
        p.drawLine(c + QPointF(-10, -4), c + QPointF(10, -4));
        p.drawLine(c + QPointF(0, 14), c + QPointF(-8, 26));
        p.drawLine(c + QPointF(0, 14), c + QPointF(8, 26));
    }
    // The lower half of an ellipse, which reads as the hull of a boat.
    p.drawArc(QRectF(200, 200, 80, 30), 180 * 16, 180 * 16);
    caption(p, QStringLiteral("Book of Abraham Facsimile"));
}

void reliefSociety(QPainter& p)
{
    // A sewing basket, a quilt block and a plate of bread on a table: caring for others.
    wash(p, 200, QColor(0xe8, 0xdc, 0xc4), QColor(0xd6, 0xc6, 0xa8), 200);
    windowPane(p, QRectF(300, 30, 120, 130));
    p.setBrush(QColor(0x7a, 0x52, 0x30));
    p.drawRect(QRectF(0, 190, kWide, 140));
    // The quilt.
    const QColor patches[] = {QColor(0xc0, 0x3a, 0x3a), QColor(0xf0, 0xe6, 0xc8), QColor(0x3a, 0x5a, 0x9a),
                              QColor(0xe0, 0xb0, 0x40)};
    // The colour depends on row plus column, so equal patches run in diagonals, as r + 1 with c -
    // 1 gives the same sum.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) {
            p.setBrush(patches[(r + c) % 4]);
            p.drawRect(QRectF(40 + c * 30, 210 + r * 22, 30, 22));
        }
    // The basket with thread spools.
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 1.2));
    p.setBrush(QColor(0xb8, 0x8a, 0x4a));
    p.drawRoundedRect(QRectF(270, 224, 110, 60), 12, 12);
    p.setBrush(Qt::NoBrush);
    // The handle is the upper half of an ellipse and needs the empty brush, though what lies
    // behind it stays visible anyway.
    p.drawArc(QRectF(276, 180, 98, 90), 0, 180 * 16);
    // The spools take the quilt's colours. They come after the basket and reach 4 pixels below its
    // upper edge at 224, so they overlap the rim.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(patches[i]);
        p.drawRect(QRectF(284 + i * 22, 210, 14, 18));
    }
    p.setBrush(QColor(0xf4, 0xf0, 0xe8));
    p.drawEllipse(QRectF(390, 250, 80, 30));
    p.setBrush(QColor(0xc8, 0x8a, 0x40));
    p.drawRoundedRect(QRectF(404, 240, 52, 24), 10, 10);
    caption(p, QStringLiteral("Relief Society"));
}

// The local origin is the left end of the cover, on the upper edge of the box. The wheels reach y
// = 22, so a wagon at scale s stands 22 * s below at. The draught animal is ahead of it on the
// right.
void wagon(QPainter& p, QPointF at, double s)
{
    p.save();
    p.translate(at);
    p.scale(s, s);
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x1a), 1));
    p.setBrush(QColor(0xf2, 0xec, 0xdc));
    QPainterPath cover;
    cover.moveTo(0, 0);
    cover.cubicTo(0, -26, 50, -26, 50, 0);
    cover.closeSubpath();
    p.drawPath(cover);
    p.setBrush(QColor(0x7a, 0x52, 0x30));
    p.drawRect(QRectF(-4, 0, 58, 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x10), 2));
    p.drawEllipse(QPointF(6, 14), 8, 8);
    p.drawEllipse(QPointF(44, 14), 8, 8);
    p.setPen(QPen(QColor(0x5a, 0x40, 0x2a), 1));
    p.setBrush(QColor(0x6a, 0x4a, 0x30));
    p.drawEllipse(QRectF(62, -2, 22, 12));
    p.drawEllipse(QRectF(80, -6, 8, 8));
    p.drawLine(QPointF(54, 6), QPointF(64, 4));
    p.restore();
}

void rockyMountains(QPainter& p)
{
    sky(p, 200, QColor(0x4a, 0x82, 0xcc), QColor(0xe6, 0xe4, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x84, 0x9a));
    p.drawPolygon(QPolygonF({QPointF(0, 200), QPointF(70, 80), QPointF(130, 150), QPointF(200, 60),
                             QPointF(280, 160), QPointF(360, 70), QPointF(430, 140), QPointF(480, 100),
                             QPointF(480, 220), QPointF(0, 220)}));
    p.setBrush(QColor(0xf4, 0xf6, 0xfa));
    // Each point repeats a summit of the outline above, and the cap is laid out relative to it. A
    // summit moved there has to be moved here as well.
    for (const QPointF& peak : {QPointF(70, 80), QPointF(200, 60), QPointF(360, 70)})
        p.drawPolygon(QPolygonF({peak, peak + QPointF(18, 26), peak + QPointF(4, 20), peak + QPointF(-14, 26)}));
    p.setBrush(QColor(0x8a, 0x7a, 0x52));
    p.drawPolygon(QPolygonF({QPointF(0, 210), QPointF(160, 170), QPointF(300, 190), QPointF(480, 160),
                             QPointF(480, 330), QPointF(0, 330)}));
    for (int i = 0; i < 6; ++i)
        pineTree(p, QPointF(20 + i * 18, 230 - i * 4), 50, QColor(0x2e, 0x50, 0x30));
    // A trail down into the valley and wagons on it.
    p.setBrush(QColor(0xc8, 0xb0, 0x80));
    p.drawPolygon(QPolygonF({QPointF(480, 200), QPointF(480, 230), QPointF(140, 330), QPointF(60, 330)}));
    // Size grows with y to suggest distance: 0.7 at 226, 0.9 at 260 and 1.1 at 296. The nearest
    // wagon is painted last.
    wagon(p, QPointF(360, 226), 0.7);
    wagon(p, QPointF(250, 260), 0.9);
    wagon(p, QPointF(130, 296), 1.1);
    caption(p, QStringLiteral("Into the Rocky Mountains"));
}

// The outline is drawn around the bird's shoulder, about 90 units from wing tip to wing tip, and s
// scales the whole, pen included.
void gull(QPainter& p, QPointF at, double s)
{
    p.save();
    p.translate(at);
    p.scale(s, s);
    p.setPen(QPen(QColor(0x8a, 0x70, 0x30), 1));
    p.setBrush(QColor(0xd8, 0xb0, 0x40));
    QPainterPath bird;
    bird.moveTo(0, 0);
    bird.cubicTo(-20, -14, -36, -10, -44, -2);
    bird.cubicTo(-30, -4, -14, 0, -4, 6);
    bird.cubicTo(6, 6, 14, 0, 12, -4);
    bird.cubicTo(22, -12, 38, -16, 46, -10);
    // The last curve returns to the origin where the path began, so the pen closes the outline
    // without closeSubpath.
    bird.cubicTo(32, -6, 16, 0, 0, 0);
    p.drawPath(bird);
    p.restore();
}

void seaGullMonument(QPainter& p)
{
    sky(p, 270, QColor(0x4a, 0x86, 0xd2), QColor(0xe0, 0xea, 0xf2));
    ground(p, 270, QColor(0x4a, 0x7e, 0x36), QColor(0x7a, 0xaa, 0x52));
    const QColor granite(0xcc, 0xc8, 0xbc);
    p.setPen(QPen(granite.darker(150), 1));
    p.setBrush(granite.darker(108));
    p.drawRect(QRectF(170, 250, 140, 34));
    p.setBrush(granite);
    p.drawRect(QRectF(196, 220, 88, 32));
    // The shading is set out from 222 to 258, a little wider than the shaft of 226 to 254, so the
    // lightest and the darkest tone are not quite reached.
    QLinearGradient shaft(222, 0, 258, 0);
    shaft.setColorAt(0, granite.lighter(110));
    shaft.setColorAt(1, granite.darker(118));
    p.setBrush(shaft);
    p.drawRect(QRectF(226, 100, 28, 122));
    p.setBrush(QColor(0xd8, 0xb0, 0x40));
    p.drawEllipse(QPointF(240, 88), 16, 16);
    gull(p, QPointF(226, 70), 0.9);
    gull(p, QPointF(258, 58), 0.8);
    // A pool around the base.
    p.setPen(QPen(granite.darker(130), 2));
    p.setBrush(QColor(0x7a, 0xa6, 0xcc));
    // Painted after the monument, the pool covers the lowest 8 pixels of the base, which ends at
    // 284, and so lies in front of it.
    p.drawEllipse(QRectF(120, 276, 240, 30));
    roundTree(p, QPointF(60, 290), 100);
    roundTree(p, QPointF(420, 290), 92, QColor(0x3a, 0x72, 0x30));
    caption(p, QStringLiteral("The Sea Gull Monument"));
}

// lean shifts the top of the palm sideways, to the left if negative. The curve's control point has
// just a fifth of that shift at 0.6 of the height, so the trunk starts almost upright and bends
// further up.
void palmTree(QPainter& p, QPointF base, double h, double lean)
{
    p.setPen(QPen(QColor(0x6a, 0x4e, 0x30), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    const QPointF top = base + QPointF(lean, -h);
    QPainterPath trunk;
    trunk.moveTo(base);
    trunk.quadTo(base + QPointF(lean * 0.2, -h * 0.6), top);
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(0x2e, 0x6e, 0x2a), h * 0.035, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Seven fronds from -170 to -14 degrees in steps of 26; negative angles point upwards
        // here, as y grows downwards. The control point is lifted by 0.1 h and the end lowered by
        // 0.12 h, which makes each frond arch and droop.
        const double a = (-170 + i * 26) * M_PI / 180;
        QPainterPath frond;
        frond.moveTo(top);
        frond.quadTo(top + QPointF(std::cos(a) * h * 0.3, std::sin(a) * h * 0.3 - h * 0.1),
                     top + QPointF(std::cos(a) * h * 0.45, std::sin(a) * h * 0.45 + h * 0.12));
        p.drawPath(frond);
    }
}

void hawaiianSaints(QPainter& p)
{
    sky(p, 190, QColor(0x3a, 0x8a, 0xd8), QColor(0xc8, 0xe8, 0xf4));
    cloud(p, QPointF(380, 50), 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x7a, 0xa8));
    p.drawRect(QRectF(0, 180, kWide, 60));
    p.setBrush(QColor(0x4a, 0x78, 0x4a));
    p.drawPolygon(QPolygonF({QPointF(300, 184), QPointF(380, 120), QPointF(480, 150), QPointF(480, 186)}));
    p.setBrush(QColor(0xe8, 0xd6, 0xa4));
    // The sand starts at 236 while the sea runs to 240, so they overlap and leave no gap.
    p.drawRect(QRectF(0, 236, kWide, 100));
    // A grass-thatched meeting house among palms.
    p.setPen(QPen(QColor(0x6a, 0x52, 0x2a), 1));
    p.setBrush(QColor(0xb8, 0x9a, 0x5a));
    p.drawPolygon(QPolygonF({QPointF(130, 214), QPointF(290, 214), QPointF(210, 150)}));
    p.setBrush(QColor(0xa0, 0x84, 0x4c));
    p.drawRect(QRectF(146, 214, 128, 54));
    p.setBrush(QColor(0x4a, 0x36, 0x1c));
    p.drawRect(QRectF(196, 230, 28, 38));
    palmTree(p, QPointF(70, 290), 140, 20);
    palmTree(p, QPointF(350, 280), 120, -18);
    palmTree(p, QPointF(420, 300), 150, 10);
    caption(p, QStringLiteral("Early Hawaiian Saints"));
}

void handcartMonument(QPainter& p)
{
    sky(p, 260, QColor(0x5a, 0x8e, 0xd0), QColor(0xe6, 0xea, 0xec));
    ground(p, 260, QColor(0x4e, 0x80, 0x38), QColor(0x7c, 0xa6, 0x52));
    const QColor bronze(0x6a, 0x52, 0x36);
    const QColor stone(0xcc, 0xc4, 0xb4);
    p.setPen(QPen(stone.darker(140), 1));
    p.setBrush(stone);
    // The plinth's upper edge is y = 236, which is where the wheel of the cart touches down: 212 +
    // 24.
    p.drawRect(QRectF(120, 236, 240, 44));
    // A bronze group: a cart with a tall wheel, figures pulling and pushing it.
    p.setPen(QPen(bronze.darker(140), 1));
    p.setBrush(bronze);
    p.drawRect(QRectF(200, 176, 100, 30));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bronze, 5));
    // The wheel is a ring without filling, so the cart's body shows through it.
    p.drawEllipse(QPointF(250, 212), 24, 24);
    p.drawLine(QPointF(200, 190), QPointF(160, 200));
    p.setPen(QPen(bronze.darker(140), 1));
    p.setBrush(bronze);
    const QPointF people[] = {QPointF(150, 180), QPointF(176, 176), QPointF(316, 172), QPointF(340, 186)};
    const double heights[] = {58, 64, 62, 40};
    // people and heights belong together by index. Each figure is built around its own point, with
    // the top of the head 0.55 h above it and the hem 0.55 h below, so it is 1.1 h tall.
    for (int i = 0; i < 4; ++i) {
        const QPointF at = people[i];
        const double h = heights[i];
        p.drawEllipse(at + QPointF(0, -h * 0.45), h * 0.1, h * 0.1);
        p.drawPolygon(QPolygonF({at + QPointF(-h * 0.14, h * 0.55), at + QPointF(h * 0.14, h * 0.55),
                                 at + QPointF(h * 0.07, -h * 0.35), at + QPointF(-h * 0.07, -h * 0.35)}));
    }
    roundTree(p, QPointF(50, 290), 120);
    roundTree(p, QPointF(440, 292), 100, QColor(0x3a, 0x70, 0x30));
    caption(p, QStringLiteral("Hand-cart Monument"));
}

// The same building in two states. While building is true the roof is a frame of open ribs with
// scaffolds and a crane; otherwise it is a closed, shaded shell. The piers are common to both.
void tabernacleShell(QPainter& p, bool building)
{
    const QColor roof = building ? QColor(0x9a, 0x7a, 0x52) : QColor(0xa8, 0xaa, 0xa4);
    // The long oval roof resting on sandstone piers.
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x30), 1));
    for (int i = 0; i < 11; ++i) {
        p.setBrush(QColor(0xb8, 0x6a, 0x4a));
        p.drawRect(QRectF(80 + i * 32, 210, 14, 60));
    }
    if (building) {
        p.setPen(QPen(QColor(0x7a, 0x5a, 0x3a), 2));
        p.setBrush(Qt::NoBrush);
        // Ten half ellipses, one inside the other. Each box moves in by 4 and 2 pixels and shrinks
        // by twice as much, so all keep the same centre at (240, 210).
        for (int i = 0; i < 10; ++i)
            p.drawArc(QRectF(70 + i * 4, 110 + i * 2, 340 - i * 8, 200 - i * 4), 0, 180 * 16);
        // std::abs(i - 5.5) is the distance from the middle rib, so the upper ends follow the
        // curve of the roof: y = 134 for the two middle ribs and 174 for the outermost.
        for (int i = 0; i < 12; ++i)
            p.drawLine(QPointF(90 + i * 28, 210), QPointF(100 + i * 26, 130 + std::abs(i - 5.5) * 8));
        // Scaffolds and a crane.
        p.setPen(QPen(QColor(0x5a, 0x3a, 0x20), 2));
        // Each scaffold starts 20 pixels lower than the one before and is 20 shorter, so all of
        // them stand on y = 270.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(40 + i * 12, 150 + i * 20, 12, 120 - i * 20));
        p.drawLine(QPointF(430, 270), QPointF(430, 90));
        p.drawLine(QPointF(430, 90), QPointF(340, 110));
        p.drawLine(QPointF(340, 110), QPointF(340, 150));
    } else {
        QLinearGradient g(0, 110, 0, 220);
        g.setColorAt(0, roof.lighter(118));
        g.setColorAt(1, roof.darker(115));
        p.setBrush(g);
        // The filled half ends at 110 + 105 = 215, 5 pixels below the tops of the piers at 210. As
        // the piers were drawn first, the shell rests on them without a gap.
        p.drawChord(QRectF(66, 110, 348, 210), 0, 180 * 16);
        p.setPen(QPen(roof.darker(130), 1));
        // The seams follow the shell: the box moves in by 6 and 14 and shrinks by twice that, so
        // the arcs share the shell's centre and get flatter towards the eaves.
        for (int i = 1; i < 7; ++i)
            p.drawArc(QRectF(66 + i * 6, 110 + i * 14, 348 - i * 12, 210 - i * 28), 0, 180 * 16);
    }
}

void tabernacle(QPainter& p, bool building)
{
    daySky(p, 250);
    cloud(p, QPointF(100, 50), 1.0);
    ground(p, 250, QColor(0x4c, 0x80, 0x38), QColor(0x7a, 0xa8, 0x52));
    tabernacleShell(p, building);
    // The trees belong to the finished picture alone; while building is true their places are
    // taken by the scaffold and the crane.
    if (!building) {
        roundTree(p, QPointF(40, 290), 90);
        roundTree(p, QPointF(445, 290), 86, QColor(0x3a, 0x70, 0x30));
    }
    caption(p, building ? QStringLiteral("Building the Tabernacle")
                                      : QStringLiteral("The Salt Lake Tabernacle"));
}

void locomotive(QPainter& p, QPointF at, bool faceLeft, QColor body)
{
    p.save();
    p.translate(at);
    if (faceLeft)
        p.scale(-1, 1);
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1));
    p.setBrush(body);
    p.drawRect(QRectF(0, -40, 70, 30));
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    p.drawRect(QRectF(70, -56, 36, 46));
    p.setBrush(body.darker(130));
    p.drawRect(QRectF(14, -70, 14, 30));
    p.drawPolygon(QPolygonF({QPointF(8, -84), QPointF(34, -84), QPointF(28, -70), QPointF(14, -70)}));
    p.setBrush(QColor(0xd8, 0xb0, 0x40));
    p.drawEllipse(QPointF(44, -44), 6, 6);
    p.setBrush(QColor(0x3a, 0x3a, 0x3a));
    p.drawPolygon(QPolygonF({QPointF(0, -10), QPointF(-18, 0), QPointF(0, 0)}));
    p.setBrush(QColor(0xb0, 0x2a, 0x22));
    // Three wheels whose lower edges reach 8 below the origin, so an engine placed at y = 268
    // touches the upper rail at 274.
    for (double x : {16.0, 50.0, 86.0})
        p.drawEllipse(QPointF(x, -4), 12, 12);
    p.restore();
}

void goldenSpike(QPainter& p)
{
    sky(p, 220, QColor(0x6a, 0x9a, 0xd8), QColor(0xf0, 0xe4, 0xc8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0x8a, 0x7a));
    p.drawPolygon(QPolygonF({QPointF(0, 200), QPointF(120, 150), QPointF(240, 180), QPointF(380, 140),
                             QPointF(480, 170), QPointF(480, 230), QPointF(0, 230)}));
    ground(p, 225, QColor(0xa0, 0x8c, 0x5c), QColor(0xc8, 0xb4, 0x84));
    // The rails meeting, two engines nose to nose, the spike between them.
    p.setPen(QPen(QColor(0x5a, 0x3e, 0x24), 5));
    // The ties come before the rails, so that the rails run over them. Each slants by 6 pixels,
    // which hints at depth.
    for (int x = 0; x < 480; x += 18)
        p.drawLine(QPointF(x, 272), QPointF(x + 6, 286));
    p.setPen(QPen(QColor(0x6a, 0x6a, 0x6a), 3));
    p.drawLine(QPointF(0, 274), QPointF(480, 274));
    p.drawLine(QPointF(0, 284), QPointF(480, 284));
    locomotive(p, QPointF(86, 268), false, QColor(0x2a, 0x4a, 0x7a));
    locomotive(p, QPointF(394, 268), true, QColor(0x7a, 0x2a, 0x22));
    QLinearGradient gold(230, 0, 250, 0);
    gold.setColorAt(0, QColor(0xf8, 0xe0, 0x70));
    gold.setColorAt(1, QColor(0xb8, 0x8a, 0x20));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1));
    p.setBrush(gold);
    // A broad head, a straight shank and a point at y = 280, drawn after the rails so that it
    // stands in front of them.
    p.drawPolygon(QPolygonF({QPointF(232, 220), QPointF(250, 220), QPointF(246, 228), QPointF(246, 272),
                             QPointF(241, 280), QPointF(236, 272), QPointF(236, 228)}));
    // A spread of 30 carries the outer rays 120 degrees away from straight down, so some of the
    // nine point upwards and the light surrounds the head of the spike.
    lightRays(p, QPointF(241, 214), 30, 40, 110);
    caption(p, QStringLiteral("Driving the Golden Spike"));
}

void primaryClass(QPainter& p)
{
    wash(p, 230, QColor(0xe8, 0xe0, 0xcc), QColor(0xd8, 0xcc, 0xb0), 230);
    p.setBrush(QColor(0x8a, 0x66, 0x42));
    p.drawRect(QRectF(0, 226, kWide, 110));
    // A blackboard, rows of benches and small slates.
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x20), 4));
    p.setBrush(QColor(0x2e, 0x3e, 0x34));
    // Chalk on the board, as large as the caption so that it reads where the quiz shows
    // the picture small.
    const QRectF board(60, 30, 360, 140);
    p.drawRect(board);
    const QString lines[] = {QStringLiteral("I am a child of God"), QStringLiteral("A B C 1 2 3")};
    for (int i = 0; i < 2; ++i) {
        // Each line gets a font of its own, because the limit of 360 - 24 = 336 pixels may
        // condense one line and leave the other at full width.
        const QFont chalk = vz::gen::legibleFont(vz::gen::kEventPictureShownScale, QStringLiteral("Liberation Serif"),
                                                 false, lines[i], board.width() - 24);
        text(p, QRectF(board.left(), board.top() + 8 + i * 62, board.width(), 62), lines[i], chalk,
             QColor(0xf0, 0xf0, 0xe8));
    }
    // The second bench is 36 lower, starts 20 further in and is 40 shorter, so it stays centred on
    // x = 240. The slates use the same offsets and overlap the upper edge of their bench.
    for (int r = 0; r < 2; ++r) {
        p.setPen(QPen(QColor(0x4a, 0x30, 0x1a), 1));
        p.setBrush(QColor(0xa8, 0x7a, 0x4a));
        p.drawRect(QRectF(40 + r * 20, 250 + r * 36, 400 - r * 40, 12));
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(0x3a, 0x3a, 0x3a));
            p.drawRect(QRectF(70 + r * 20 + i * 74, 236 + r * 36, 30, 20));
        }
    }
    caption(p, QStringLiteral("Primary Class"));
}

// One drawing for two temples, which differ in title, stone colour and setting: hill puts the
// building on a rise, otherwise mountains stand behind it.
void twoTowerTemple(QPainter& p, const QString& title, QColor stone, bool hill)
{
    daySky(p, 250);
    cloud(p, QPointF(380, 50), 1.1);
    if (hill) {
        QPainterPath rise;
        rise.moveTo(0, 310);
        rise.cubicTo(100, 250, 380, 250, 480, 310);
        rise.lineTo(480, 330);
        rise.lineTo(0, 330);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6a, 0x8a, 0x46));
        p.drawPath(rise);
        ground(p, 300, QColor(0x4a, 0x78, 0x34), QColor(0x6a, 0x96, 0x44));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7a, 0x88, 0x9a));
        p.drawPolygon(QPolygonF({QPointF(0, 250), QPointF(120, 170), QPointF(240, 210), QPointF(360, 160),
                                 QPointF(480, 220), QPointF(480, 260), QPointF(0, 260)}));
        ground(p, 256, QColor(0x4c, 0x80, 0x38), QColor(0x7a, 0xa8, 0x52));
    }
    // The ground line of the building. All heights below are measured upwards from it, so the
    // temple moves as a whole when the setting changes.
    const double base = hill ? 272 : 280;
    // A long body with battlements, a square tower at each end topped by a roofed belfry.
    p.setPen(QPen(stone.darker(150), 1));
    p.setBrush(stone);
    p.drawRect(QRectF(150, base - 110, 180, 110));
    battlements(p, 150, 330, base - 110, 10, stone);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            windowPane(p, QRectF(162 + i * 34, base - 96 + row * 48, 12, 30), true, QColor(0x4a, 0x50, 0x5e));
    for (double x : {120.0, 360.0}) {
        const bool east = x > 200;
        // The right-hand tower is 12 pixels higher than the left one. On the hill, with base 272,
        // its top is 112, the belfry goes up to 72, the sloping roof to 54, the small block to 36
        // and the dome to 24.
        const double top = base - (east ? 160 : 148);
        p.setBrush(stone);
        p.drawRect(QRectF(x - 30, top, 60, base - top));
        battlements(p, x - 30, x + 30, top, 10, stone);
        p.drawRect(QRectF(x - 20, top - 40, 40, 40));
        windowPane(p, QRectF(x - 8, top - 34, 16, 28), true, QColor(0x4a, 0x50, 0x5e));
        p.setBrush(stone.darker(125));
        p.drawPolygon(QPolygonF({QPointF(x - 24, top - 40), QPointF(x + 24, top - 40), QPointF(x + 14, top - 58),
                                 QPointF(x - 14, top - 58)}));
        p.setBrush(stone);
        p.drawRect(QRectF(x - 8, top - 76, 16, 18));
        p.setBrush(stone.darker(130));
        p.drawChord(QRectF(x - 8, top - 88, 16, 24), 0, 180 * 16);
        for (int i = 0; i < 3; ++i)
            windowPane(p, QRectF(x - 6, top + 20 + i * 44, 12, 26), true, QColor(0x4a, 0x50, 0x5e));
        // Corner posts 4 wide and 12 high, flush with the tower's sides: x - 30 is its left edge,
        // and x + 26 + 4 is its right.
        for (double cx : {x - 30, x + 26}) {
            p.setBrush(stone);
            p.drawRect(QRectF(cx, top - 12, 4, 12));
        }
    }
    roundTree(p, QPointF(40, 300), 80, QColor(0x3a, 0x70, 0x30));
    roundTree(p, QPointF(448, 300), 74);
    caption(p, title);
}

// ---- portraits: invented faces in period dress, no likeness claimed ----------------

struct Sitter {
    // Read as Latin-1 for the nameplate by portrait. portraitFigure does not look at it, so a
    // sitter drawn without a plate of his own may leave it empty.
    const char* name;
    // Also the colour of the brows, a little darker, and of side whiskers on a face without a
    // beard.
    QColor hair;
    // Compared with 0.5 and nothing else: below it the head gets its full hair, from 0.5 upwards
    // just a tuft at each side. 0.3 therefore looks the same as 0.
    double hairline; // 0 full, 1 bald on top
    int beard;       // 0 none, 1 fringe under the chin, 2 full
    // Read only when beard is above 0, which is why shaven sitters can pass an empty QColor().
    QColor beardColor;
    QColor coat;
    // The colour behind the figure. It is used by the frame and not by portraitFigure.
    QColor backdrop;
    // Has no effect when blackStock is set, as that is tested first. With neither of them the
    // sitter wears a plain white neckcloth.
    bool bowTie;
    // A threshold and no scale: lines appear above 0.5, so a sitter of exactly 0.5 has none.
    double age;      // 0 young .. 1 old: lines on the face
    // So that the sitters do not share one face: the cut of the hair, side whiskers, the
    // breadth of the face and a black stock under a high collar.
    int hairStyle = 0; // 0 swept back, 1 parted with a wave over the brow, 2 curls, 3 long to the collar
    bool whiskers = false;
    // Half the breadth of the head. Ears, curls, side whiskers and long hair follow it, while the
    // main hair, the beard and the features keep fixed places, so a value far from 36 would pull
    // them apart.
    double faceWidth = 36;
    bool blackStock = false;
};

// Draws a bust around a local origin in the middle of the face, then moves it to c and scales it
// by s. The head spans y from -54 to 38 and the coat ends at 150. The order is from back to front:
// coat, neckwear, long hair, neck and head, hair, features and beard, as each layer covers part of
// the one before.
void portraitFigure(QPainter& p, QPointF c, double s, const Sitter& who)
{
    const QColor skin(0xe8, 0xc4, 0xa4);
    p.save();
    p.translate(c);
    p.scale(s, s);
    // Shoulders and coat with lapels, shirt and cravat.
    p.setPen(QPen(who.coat.darker(160), 1));
    p.setBrush(who.coat);
    QPainterPath coat;
    coat.moveTo(-100, 150);
    coat.cubicTo(-96, 80, -60, 60, -28, 52);
    coat.lineTo(28, 52);
    coat.cubicTo(60, 60, 96, 80, 100, 150);
    coat.closeSubpath();
    p.drawPath(coat);
    p.setBrush(QColor(0xf6, 0xf4, 0xee));
    // The shirt is a triangle down to y = 130. The lapels drawn next overlap its sides and leave a
    // narrower opening.
    p.drawPolygon(QPolygonF({QPointF(-24, 52), QPointF(24, 52), QPointF(0, 130)}));
    p.setBrush(who.coat.darker(125));
    p.drawPolygon(QPolygonF({QPointF(-28, 52), QPointF(-6, 118), QPointF(-30, 150), QPointF(-48, 80)}));
    p.drawPolygon(QPolygonF({QPointF(28, 52), QPointF(6, 118), QPointF(30, 150), QPointF(48, 80)}));
    // This dark colour is for the bow tie. The other two kinds of neckwear set colours of their
    // own.
    p.setBrush(QColor(0x1e, 0x1e, 0x24));
    if (who.blackStock) {
        p.setBrush(QColor(0xfa, 0xfa, 0xf6));
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xa8), 1));
        p.drawPolygon(QPolygonF({QPointF(-20, 40), QPointF(-8, 56), QPointF(8, 56), QPointF(20, 40), QPointF(16, 60),
                                 QPointF(-16, 60)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x16, 0x16, 0x1c));
        p.drawRoundedRect(QRectF(-15, 52, 30, 18), 6, 6);
    } else if (who.bowTie) {
        p.drawPolygon(QPolygonF({QPointF(0, 62), QPointF(-16, 54), QPointF(-16, 70)}));
        p.drawPolygon(QPolygonF({QPointF(0, 62), QPointF(16, 54), QPointF(16, 70)}));
    } else {
        p.setBrush(QColor(0xfa, 0xfa, 0xf6));
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xa8), 1));
        p.drawRoundedRect(QRectF(-16, 46, 32, 22), 8, 8);
    }
    const double w = who.faceWidth;
    // Hair that falls to the collar lies behind the head.
    if (who.hairStyle == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(who.hair.darker(108));
        QPainterPath back;
        // The shape widens to a little more than w on both sides, so the hair shows beside the
        // head that is painted over it.
        back.moveTo(-w - 6, -10);
        back.cubicTo(-w - 10, 20, -w - 4, 40, -w + 8, 44);
        back.lineTo(w - 8, 44);
        back.cubicTo(w + 4, 40, w + 10, 20, w + 6, -10);
        back.closeSubpath();
        p.drawPath(back);
    }
    // Neck and head.
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin.darker(108));
    // The neck goes from 28 to 52. Its upper end vanishes under the head, and its lower end meets
    // the coat's collar line.
    p.drawRect(QRectF(-13, 28, 26, 24));
    QRadialGradient face(QPointF(-10, -20), 70);
    face.setColorAt(0, skin.lighter(108));
    face.setColorAt(1, skin.darker(112));
    p.setBrush(face);
    p.drawEllipse(QPointF(0, -8), w, 46);
    // The ears are centred on the rim of the face at -w and w and so follow faceWidth.
    p.drawEllipse(QPointF(-w, -6), 6, 10);
    p.drawEllipse(QPointF(w, -6), 6, 10);
    // Hair.
    p.setPen(Qt::NoPen);
    p.setBrush(who.hair);
    if (who.hairStyle == 2) {
        // Curls round the crown and over the ears.
        for (int i = 0; i <= 10; ++i) {
            // Eleven curls from 1.05 to 1.95 times pi, that is 189 to 351 degrees. With y growing
            // downwards this arc runs over the top of the head, from just above one ear to the
            // other.
            const double a = M_PI * (1.05 + 0.9 * i / 10.0);
            p.drawEllipse(QPointF(std::cos(a) * (w + 2), -14 + std::sin(a) * 40), 9, 9);
        }
    }
    if (who.whiskers) {
        // Whiskers take the colour of a beard they would run into. The hair colour is put back at
        // the end of this block, since the hair painted next relies on it.
        p.setBrush(who.beard > 0 ? who.beardColor : who.hair);
        QPainterPath side;
        side.moveTo(-w - 1, -8);
        side.cubicTo(-w - 2, 14, -w + 6, 26, -w + 14, 30);
        side.lineTo(-w + 12, 12);
        side.lineTo(-w + 6, -8);
        side.closeSubpath();
        side.moveTo(w + 1, -8);
        side.cubicTo(w + 2, 14, w - 6, 26, w - 14, 30);
        side.lineTo(w - 12, 12);
        side.lineTo(w - 6, -8);
        side.closeSubpath();
        p.drawPath(side);
        p.setBrush(who.hair);
    }
    QPainterPath hair;
    if (who.hairline < 0.5) {
        hair.moveTo(-38, -4);
        // The first curve goes over the crown from left to right. The other two come back along
        // the brow, and the area between them is the hair.
        hair.cubicTo(-44, -60, 44, -70, 38, -4);
        hair.cubicTo(32, -30, 10, -44, -12, -40);
        hair.cubicTo(-26, -36, -34, -24, -38, -4);
    } else {
        // Two separate tufts in one path, the right one mirroring the left, with the crown left
        // bare.
        hair.moveTo(-38, 0);
        hair.cubicTo(-40, -22, -34, -32, -30, -34);
        hair.lineTo(-26, -4);
        hair.closeSubpath();
        hair.moveTo(38, 0);
        hair.cubicTo(40, -22, 34, -32, 30, -34);
        hair.lineTo(26, -4);
        hair.closeSubpath();
    }
    p.drawPath(hair);
    if (who.hairStyle == 1) {
        // A side parting, the hair brushed across in a wave over the brow.
        QPainterPath wave;
        // An extra lock laid over the hair already drawn. The light stroke that follows marks the
        // parting on the left.
        wave.moveTo(-30, -30);
        wave.cubicTo(-20, -50, 24, -52, 36, -26);
        wave.cubicTo(26, -34, 14, -30, 6, -32);
        wave.cubicTo(-4, -34, -14, -26, -30, -30);
        p.drawPath(wave);
        p.setPen(QPen(who.hair.lighter(130), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-16, -50), QPointF(-20, -38));
        p.setPen(Qt::NoPen);
    }
    // Eyes, brows, nose, mouth.
    p.setBrush(QColor(0x3a, 0x2e, 0x26));
    // Eyes, brows, nose and mouth have the same places for all sitters; what tells faces apart is
    // the hair, the beard, the breadth and the lines of age.
    p.drawEllipse(QPointF(-13, -10), 3.5, 2.5);
    p.drawEllipse(QPointF(13, -10), 3.5, 2.5);
    p.setPen(QPen(who.hair.darker(110), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-20, -19), QPointF(-7, -20));
    p.drawLine(QPointF(7, -20), QPointF(20, -19));
    p.setPen(QPen(skin.darker(150), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -8), QPointF(-3, 8));
    p.drawLine(QPointF(-3, 8), QPointF(3, 9));
    // Two lines on the forehead and one down each cheek.
    if (who.age > 0.5) {
        p.setPen(QPen(skin.darker(135), 1));
        p.drawLine(QPointF(-14, -30), QPointF(14, -30));
        p.drawLine(QPointF(-12, -34), QPointF(12, -34));
        p.drawLine(QPointF(-22, -4), QPointF(-26, 10));
        p.drawLine(QPointF(22, -4), QPointF(26, 10));
    }
    p.setPen(QPen(QColor(0xa0, 0x5a, 0x4a), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-9, 20), QPointF(9, 20));
    if (who.beard > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(who.beardColor);
        QPainterPath beard;
        // The beard is drawn after the mouth. The fringe's upper edge dips to y = 36 in the middle
        // and leaves the mouth at 20 free, while the full beard starts at 16 there and covers most
        // of it.
        if (who.beard == 1) {
            beard.moveTo(-34, 4);
            beard.cubicTo(-30, 44, 30, 44, 34, 4);
            beard.cubicTo(28, 30, 12, 36, 0, 36);
            beard.cubicTo(-12, 36, -28, 30, -34, 4);
        } else {
            beard.moveTo(-36, -4);
            beard.cubicTo(-40, 70, 40, 70, 36, -4);
            beard.cubicTo(30, 14, 14, 26, 0, 16);
            beard.cubicTo(-14, 26, -30, 14, -36, -4);
            // A second shape in the same path: the moustache over the mouth.
            beard.moveTo(-14, 14);
            beard.cubicTo(-6, 10, 6, 10, 14, 14);
            beard.cubicTo(6, 18, -6, 18, -14, 14);
        }
        p.drawPath(beard);
    }
    p.restore();
}

// A gilt plate with a name in letters large enough to read where the picture, shown at
// shownScale of its size, is seen.
void nameplate(QPainter& p, const QRectF& r, const QString& name, double shownScale)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xe8, 0xc8, 0x6a));
    g.setColorAt(1, QColor(0xa8, 0x84, 0x30));
    p.setPen(QPen(QColor(0x6a, 0x50, 0x1a), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    // The width is handed on, so a long name is condensed to fit. Of the plate's breadth 12 pixels
    // stay free, six at either end.
    text(p, r, name,
         vz::gen::legibleFont(shownScale, QStringLiteral("Liberation Serif"), true, name, r.width() - 12),
         QColor(0x2a, 0x1e, 0x0a));
}

// Paints a wooden rectangle and in it an oval 14 pixels in from each edge. Nothing is clipped
// here: whoever puts a figure into the frame has to clip to an oval with the same inset.
void portraitFrame(QPainter& p, const QRectF& r, QColor backdrop)
{
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0, QColor(0x8a, 0x5e, 0x2a));
    wood.setColorAt(1, QColor(0x4a, 0x30, 0x14));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRect(r);
    // The lightest point lies up and to the left of the middle, so the backdrop darkens towards
    // the lower right.
    QRadialGradient back(r.center() + QPointF(-20, -30), r.width());
    back.setColorAt(0, backdrop.lighter(140));
    back.setColorAt(1, backdrop.darker(130));
    p.setBrush(back);
    p.drawEllipse(r.adjusted(14, 14, -14, -14));
}

// Returns the drawing as a function instead of painting at once. who is captured by value, so the
// function still works after the list of sitters in ownPictures has gone.
Draw portrait(const Sitter& who)
{
    return [who](QPainter& p) {
        p.fillRect(QRectF(0, 0, 300, 400), QColor(0x3a, 0x2c, 0x22));
        const QRectF frame(20, 16, 260, 320);
        portraitFrame(p, frame, who.backdrop);
        p.save();
        // The same inset of 14 as in portraitFrame. The coat is 2 * 100 * 1.45 = 290 wide and the
        // opening 232, so without the clip the shoulders would run over the wood.
        p.setClipRegion(QRegion(frame.adjusted(14, 14, -14, -14).toRect(), QRegion::Ellipse));
        // The coat's lower edge comes to 196 + 150 * 1.45, about 413, well below the opening's end
        // at 322, so the figure fills the oval to the bottom.
        portraitFigure(p, QPointF(150, 196), 1.45, who);
        p.restore();
        // The frame ends at y = 336 and the plate starts at 342 with a height of 52, which leaves
        // 6 pixels below it in a picture 400 high.
        nameplate(p, QRectF(8, 342, 284, 52), QString::fromLatin1(who.name), vz::gen::kEventPortraitShownScale);
    };
}

void josephAndLucy(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kWide, kHigh), QColor(0x3a, 0x2c, 0x22));
    // The values go by position in the order of Sitter. The name stays empty because both figures
    // share one plate.
    const Sitter father{"", QColor(0x8a, 0x80, 0x76), 0, 0, QColor(), QColor(0x2e, 0x2a, 0x2a),
                        QColor(0x6a, 0x7a, 0x8a), false, 0.7, 3, false, 37, true};
    for (int i = 0; i < 2; ++i) {
        // Two frames of 204 start at x = 22 and 254. The second ends at 458, so both outer margins
        // are 22 and the gap is 28.
        const QRectF frame(22 + i * 232, 14, 204, 270);
        portraitFrame(p, frame, i ? QColor(0x7a, 0x6a, 0x8a) : QColor(0x6a, 0x7a, 0x8a));
        p.save();
        p.setClipRegion(QRegion(frame.adjusted(14, 14, -14, -14).toRect(), QRegion::Ellipse));
        if (i == 0) {
            portraitFigure(p, QPointF(frame.center().x(), 164), 1.12, father);
        } else {
            // A dark dress with a white collar, hair parted under a white cap.
            const Sitter mother{"", QColor(0x5a, 0x40, 0x2a), 0, 0, QColor(), QColor(0x2a, 0x26, 0x30),
                                QColor(0x7a, 0x6a, 0x8a), false, 0.6, 3, false, 32};
            portraitFigure(p, QPointF(frame.center().x(), 164), 1.12, mother);
            p.setPen(QPen(QColor(0xb0, 0xb0, 0xa8), 1));
            p.setBrush(QColor(0xfa, 0xfa, 0xf4));
            // The cap is drawn over the finished figure but still inside the clip. Its filled half
            // goes from y = 84 to 116, while the head begins near 164 - 54 * 1.12, about 104, so
            // it covers the crown.
            p.drawChord(QRectF(frame.center().x() - 46, 84, 92, 64), 0, 180 * 16);
        }
        p.restore();
    }
    // Takes the place of the caption band. The picture has the landscape size, so it uses the
    // scale of the event pictures and not that of the portraits.
    nameplate(p, QRectF(70, 292, 340, 60), QStringLiteral("Joseph and Lucy"), vz::gen::kEventPictureShownScale);
}


// ---- icons: drawn on a 32 x 32 grid ------------------------------------------------

QImage icon(int size, const Draw& draw)
{
    // An alpha channel lets the icon's surroundings show through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32 x 32 grid onto the size wanted, so the drawings need not know it: at size 64 all
    // coordinates double.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    return image;
}

// A page with a folded corner and a year on it: the year quiz.
void datedPage(QPainter& p)
{
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(0xfb, 0xf5, 0xe2));
    // The outline cuts off the upper right corner. The small darker triangle drawn next fills part
    // of the cut and looks like the paper turned over.
    p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(22, 2), QPointF(28, 8), QPointF(28, 30), QPointF(5, 30)}));
    p.setBrush(QColor(0xd8, 0xcc, 0xa8));
    p.drawPolygon(QPolygonF({QPointF(22, 2), QPointF(22, 8), QPointF(28, 8)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0x2a, 0x22));
    p.drawRect(QRectF(5.5, 10, 22, 8));
    // The box is slightly higher than the red stripe, 9 against 8, and centred on the same line, y
    // = 14, so the digits sit in the middle of the stripe.
    text(p, QRectF(5, 9.5, 23, 9), QStringLiteral("1830"), serif(8), Qt::white);
    p.setPen(QPen(QColor(0x8a, 0x80, 0x6a), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(8, 21 + i * 2.4), QPointF(25, 21 + i * 2.4));
}

// The same page under a magnifying glass: the review.
void reviewPage(QPainter& p)
{
    // Draws the whole page first and the glass over it, so a change to the page shows in both
    // icons.
    datedPage(p);
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x1a), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 23), QPointF(30, 30));
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x44), 1.6));
    // The glass is partly transparent, so the page can still be seen through it.
    p.setBrush(QColor(180, 220, 255, 110));
    p.drawEllipse(QPointF(17, 17), 7, 7);
}

// The frame is a full rectangle, and the smaller sky laid over it leaves a rim of 3 units all
// round.
void framedPicture(QPainter& p)
{
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(0x9a, 0x6a, 0x30));
    p.drawRect(QRectF(2, 5, 28, 22));
    p.setBrush(QColor(0x8c, 0xc4, 0xf0));
    p.drawRect(QRectF(5, 8, 22, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x90, 0x3a));
    p.drawPolygon(QPolygonF({QPointF(5, 24), QPointF(12, 14), QPointF(17, 20), QPointF(21, 16), QPointF(27, 24)}));
    p.setBrush(QColor(0xff, 0xe0, 0x60));
    p.drawEllipse(QPointF(22, 12), 2.2, 2.2);
}

void yearCheck(QPainter& p)
{
    datedPage(p);
    QPen tick(QColor(0x2e, 0x9e, 0x3e), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    // Starts on the page and runs past its right edge at 28 to x = 30, so the tick stands out at a
    // small size.
    p.drawPolyline(QPolygonF({QPointF(12, 22), QPointF(17, 27), QPointF(30, 12)}));
}

// Unlike icon, this paints on an opaque white ground and without scaling: the coordinates of a
// drawing are the pixels of the picture.
QImage paint(int width, int height, const Draw& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    // Painting is finished before the image is handed back.
    p.end();
    return image;
}

// One picture to be written. key becomes the name of the bitmap, and draw has to suit width and
// height, as the scenes use fixed coordinates.
struct Picture {
    const char* key;
    int width;
    int height;
    Draw draw;
};

// The scenes and portraits of the year quiz alone. They carry their words through caption or on a
// nameplate, in contrast to those of sharedPictures.
std::vector<Picture> ownPictures()
{
    const QColor dark(0x26, 0x26, 0x2c);
    const QColor brown(0x5a, 0x3e, 0x26);
    const QColor grey(0xb8, 0xb4, 0xae);
    const QColor white(0xf0, 0xee, 0xea);
    // The values go by position in the order of Sitter. Trailing ones may be left out and then
    // take the defaults, so a new field belongs at the end of that struct.
    const std::vector<Sitter> sitters = {
        {"Brigham Young", QColor(0x9a, 0x5a, 0x2e), 0, 1, QColor(0x9a, 0x5a, 0x2e), QColor(0x2a, 0x2a, 0x34),
         QColor(0x5a, 0x6a, 0x8a), false, 0.5, 0, false, 40, true},
        {"Joseph Smith", QColor(0x8a, 0x66, 0x3e), 0, 0, QColor(), dark, QColor(0x6a, 0x80, 0x6a), false, 0.2, 1, false, 35},
        {"Martin Harris", white, 0.2, 2, white, QColor(0x3a, 0x34, 0x2e), QColor(0x7a, 0x6a, 0x5a), false, 0.9},
        {"Oliver Cowdery", QColor(0x2a, 0x22, 0x1c), 0, 0, QColor(), QColor(0x1e, 0x26, 0x36),
         QColor(0x8a, 0x7a, 0x5a), false, 0.2, 2, false, 32, true},
        {"Sidney Rigdon", QColor(0x6a, 0x5a, 0x4a), 1, 0, QColor(), QColor(0x30, 0x2a, 0x26),
         QColor(0x5a, 0x7a, 0x7a), false, 0.6},
        {"Heber C. Kimball", QColor(0x3a, 0x2e, 0x24), 1, 2, QColor(0x3a, 0x2e, 0x24), dark,
         QColor(0x7a, 0x5a, 0x5a), false, 0.5},
        {"Governor Boggs", grey, 0.3, 0, QColor(), QColor(0x1e, 0x1e, 0x2a), QColor(0x8a, 0x6a, 0x4a), true, 0.6},
        {"Hyrum Smith", QColor(0x3a, 0x2c, 0x20), 0, 0, QColor(), QColor(0x22, 0x22, 0x2a), QColor(0x6a, 0x6a, 0x8a),
         false, 0.4, 0, true, 33},
        {"John Taylor", white, 0.1, 0, QColor(), QColor(0x26, 0x26, 0x2e), QColor(0x5a, 0x78, 0x6a), true, 0.8},
        {"Wilford Woodruff", white, 1, 1, white, QColor(0x2a, 0x2a, 0x2a), QColor(0x7a, 0x7a, 0x5a), true, 0.9},
        {"Lorenzo Snow", white, 0.6, 2, white, brown, QColor(0x6a, 0x6a, 0x7a), true, 0.9},
    };
    // Matched to sitters by index: both lists have eleven entries, and a sitter added to one needs
    // a key at the same place in the other.
    const char* keys[] = {"BYoung", "JSmith", "MHarris", "OCowdery", "SRigdon", "HKimball",
                          "Boggs",  "HSmith", "JTaylor", "Woodruff", "LSnow"};
    // Drawings that serve two pictures are wrapped in a lambda, which fixes the argument and, for
    // the river, adds the caption.
    std::vector<Picture> pictures = {
        {"JosLucy", kWide, kHigh, josephAndLucy},
        {"fv1", kWide, kHigh, firstVision},
        {"Moroni", kWide, kHigh, moroniMonument},
        {"AP1", kWide, kHigh, [](QPainter& p) {
             riverBanks(p, false);
             caption(p, QStringLiteral("The Susquehanna River"));
         }},
        {"mp1", kWide, kHigh, [](QPainter& p) {
             riverBanks(p, true);
             caption(p, QStringLiteral("The Melchizedek Priesthood"));
         }},
        {"st1", kWide, kHigh, standardWorks},
        {"cor", kWide, kHigh, whitmerHome},
        {"pgp", kWide, kHigh, pearlOfGreatPrice},
        {"Savior", kWide, kHigh, theSavior},
        {"hmm", kWide, kHigh, haunsMill},
        {"nv3", kWide, kHigh, nauvooTemple},
        {"tbf", kWide, kHigh, templeFont},
        {"Pal1", kWide, kHigh, oldJerusalem},
        {"shp", kWide, kHigh, sailingShip},
        {"boa", kWide, kHigh, facsimile},
        {"Rl1", kWide, kHigh, reliefSociety},
        {"mt2", kWide, kHigh, rockyMountains},
        {"sea1", kWide, kHigh, seaGullMonument},
        {"hwi", kWide, kHigh, hawaiianSaints},
        {"hct", kWide, kHigh, handcartMonument},
        {"tbn2", kWide, kHigh, [](QPainter& p) { tabernacle(p, true); }},
        {"tbn1", kWide, kHigh, [](QPainter& p) { tabernacle(p, false); }},
        {"rr1", kWide, kHigh, goldenSpike},
        {"pri", kWide, kHigh, primaryClass},
        {"lg1", kWide, kHigh, [](QPainter& p) {
             twoTowerTemple(p, QStringLiteral("The Logan Temple"), QColor(0x9a, 0x92, 0x86), false);
         }},
        {"mnt1", kWide, kHigh, [](QPainter& p) {
             twoTowerTemple(p, QStringLiteral("The Manti Temple"), QColor(0xee, 0xe4, 0xc8), true);
         }},
        {"Slc2", kWide, kHigh, [](QPainter& p) {
             saltLakeTemple(p, QStringLiteral("The Flag on the Salt Lake Temple"),
                            true);
         }},
    };
    // All portraits share the upright size of 300 x 400 that the closure made by portrait is laid
    // out for.
    for (std::size_t i = 0; i < sitters.size(); ++i)
        pictures.push_back({keys[i], 300, 400, portrait(sitters[i])});
    return pictures;
}

// These drawings all end in placeCaption, with lettering sized for the map quiz. A scene moved
// between the two lists needs its caption call changed as well.
std::vector<Picture> sharedPictures()
{
    return {
        {"HC1", kWide, kHigh, hillCumorah},
        {"krt1", kWide, kHigh, kirtlandTemple},
        {"nav1", kWide, kHigh, nauvoo},
        {"cj1", kWide, kHigh, carthageJail},
        {"IM1", kWide, kHigh, independenceSite},
        {"mb1", kWide, kHigh, battalionRoute},
        {"slc1", kWide, kHigh, [](QPainter& p) { saltLakeTemple(p, QStringLiteral("The Salt Lake Temple"), false); }},
        {"sg1", kWide, kHigh, stGeorgeTemple},
        {"nv2", kWide, kHigh, nauvooIllinois},
    };
}

// Results are gathered with &=, so a failed file does not stop the others from being written, and
// a single failure still makes the whole result false.
bool writeAll(const QDir& out)
{
    bool ok = true;
    std::vector<Picture> all = sharedPictures();
    // The list returned here lives until the loop ends and is used nowhere else, so its entries
    // can be moved instead of copied.
    for (Picture& pic : ownPictures())
        all.push_back(std::move(pic));
    for (const Picture& pic : all)
        ok &= vz::gen::save(paint(pic.width, pic.height, pic.draw),
                            out.filePath(QString::fromLatin1(pic.key) + QStringLiteral(".bmp")), "bmp");
    // Icons are drawn at 32 pixels, the size of their own grid, so the scale is 1.
    ok &= vz::gen::save(icon(32, datedPage), out.filePath(QStringLiteral("ChHist.ico")), "ico");
    ok &= vz::gen::save(icon(32, reviewPage), out.filePath(QStringLiteral("12.Ico")), "ico");
    // The folder has to be there before the two files are saved into it. mkpath also succeeds when
    // it already exists.
    out.mkpath(QStringLiteral("toolbar"));
    ok &= vz::gen::save(icon(32, framedPicture), out.filePath(QStringLiteral("toolbar/chpicture.png")), "png");
    ok &= vz::gen::save(icon(32, yearCheck), out.filePath(QStringLiteral("toolbar/chcheck.png")), "png");
    return ok;
}

// Initialising this constant hands writeAll to addWriter under its name as the program starts, so
// the list of writers needs no line of its own for these pictures.
const bool added = vz::gen::addWriter("churchhistory", writeAll);

} // namespace
