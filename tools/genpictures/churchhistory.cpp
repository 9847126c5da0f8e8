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

constexpr int kWide = 480;
constexpr int kHigh = 360;
const QColor kInk(0x2a, 0x2a, 0x33);

QFont serif(double pixelSize, bool bold = true, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont sans(double pixelSize, bool bold = true)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(bold);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void text(QPainter& p, const QRectF& box, const QString& s, const QFont& font, const QColor& color,
          int flags = Qt::AlignCenter)
{
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, flags, s);
    p.restore();
}

// The caption band at the bottom; long captions take two lines.
void caption(QPainter& p, int width, int height, const QString& s)
{
    const double band = 44;
    QLinearGradient g(0, height - band, 0, height);
    g.setColorAt(0, QColor(0x22, 0x1c, 0x14, 225));
    g.setColorAt(1, QColor(0x0e, 0x0b, 0x08, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, height - band, width, band));
    p.setPen(QPen(QColor(0xd9, 0xb8, 0x5c), 1.5));
    p.drawLine(QPointF(0, height - band), QPointF(width, height - band));
    QFont font = serif(s.size() > 44 ? 14 : 19);
    text(p, QRectF(8, height - band + 2, width - 16, band - 4), s, font, QColor(0xfb, 0xf1, 0xd6),
         Qt::AlignCenter | Qt::TextWordWrap);
}

void sky(QPainter& p, double horizon, QColor top, QColor low, int width = kWide)
{
    QLinearGradient g(0, 0, 0, horizon);
    g.setColorAt(0, top);
    g.setColorAt(1, low);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, width, horizon + 2));
}

void daySky(QPainter& p, double horizon, int width = kWide)
{
    sky(p, horizon, QColor(0x4a, 0x8c, 0xd8), QColor(0xc6, 0xe0, 0xf5), width);
}

void cloud(QPainter& p, QPointF at, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawEllipse(at, 22 * s, 10 * s);
    p.drawEllipse(at + QPointF(-18 * s, 4 * s), 15 * s, 8 * s);
    p.drawEllipse(at + QPointF(18 * s, 3 * s), 17 * s, 9 * s);
    p.drawEllipse(at + QPointF(4 * s, -7 * s), 14 * s, 9 * s);
}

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

void ground(QPainter& p, double top, QColor near, QColor far, int width = kWide, int height = kHigh)
{
    QLinearGradient g(0, top, 0, height);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, top, width, height - top));
}

void roundTree(QPainter& p, QPointF base, double h, QColor leaf = QColor(0x3c, 0x7a, 0x34))
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x3c, 0x22));
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.45, h * 0.1, h * 0.45));
    QRadialGradient g(base + QPointF(-h * 0.12, -h * 0.78), h * 0.5);
    g.setColorAt(0, leaf.lighter(135));
    g.setColorAt(1, leaf.darker(120));
    p.setBrush(g);
    p.drawEllipse(base + QPointF(0, -h * 0.68), h * 0.32, h * 0.34);
    p.drawEllipse(base + QPointF(-h * 0.2, -h * 0.55), h * 0.22, h * 0.2);
    p.drawEllipse(base + QPointF(h * 0.2, -h * 0.56), h * 0.22, h * 0.2);
}

void pineTree(QPainter& p, QPointF base, double h, QColor leaf = QColor(0x24, 0x5a, 0x30))
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x30, 0x1c));
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.15, h * 0.08, h * 0.15));
    p.setBrush(leaf);
    for (int i = 0; i < 3; ++i) {
        const double y = base.y() - h * 0.12 - i * h * 0.26;
        const double w = h * (0.3 - i * 0.07);
        p.drawPolygon(QPolygonF({QPointF(base.x() - w, y), QPointF(base.x() + w, y),
                                 QPointF(base.x(), y - h * 0.42)}));
    }
}

void windowPane(QPainter& p, const QRectF& r, bool arched = false, QColor glass = QColor(0x3a, 0x4e, 0x66))
{
    p.setPen(QPen(QColor(0xf4, 0xf1, 0xe8), 1.2));
    p.setBrush(glass);
    if (arched) {
        QPainterPath path;
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + r.width() / 2);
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
    for (double x = left; x + step * 0.6 <= right + 0.1; x += step)
        p.drawRect(QRectF(x, top - step * 0.55, step * 0.6, step * 0.55));
}

// ---- the nine pictures the map quiz shares ---------------------------------------

void hillCumorah(QPainter& p)
{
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
    light.cubicTo(260, 106, 360, 150, 470, 240);
    light.lineTo(300, 200);
    light.closeSubpath();
    p.setBrush(QColor(0xc8, 0xd8, 0x7a, 90));
    p.drawPath(light);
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
    for (int x = 10; x < 480; x += 40)
        p.drawLine(QPointF(x, 300 - x / 24.0), QPointF(x, 284 - x / 24.0));
    p.drawLine(QPointF(0, 290), QPointF(480, 270));
    caption(p, kWide, kHigh, QStringLiteral("The Hill Cumorah near Palmyra, New York"));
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
    p.drawChord(QRectF(230, 12, 20, 20), 0, 180 * 16);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
    p.drawLine(QPointF(240, 12), QPointF(240, 2));
    // Gothic windows on two storeys, doors below.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            if (row == 1 && (i == 1 || i == 2))
                continue;
            windowPane(p, QRectF(156 + i * 48, 146 + row * 60, 20, 40), true);
        }
    windowPane(p, QRectF(229, 102, 22, 24), true);
    p.setPen(QPen(QColor(0x7a, 0x76, 0x6a), 1));
    p.setBrush(QColor(0x3d, 0x5c, 0x44));
    p.drawRect(QRectF(205, 222, 22, 43));
    p.drawRect(QRectF(253, 222, 22, 43));
    p.setBrush(QColor(0xe0, 0xdc, 0xd0));
    p.drawRect(QRectF(196, 263, 88, 6));
    roundTree(p, QPointF(80, 275), 110);
    roundTree(p, QPointF(405, 280), 100, QColor(0x45, 0x80, 0x38));
    caption(p, kWide, kHigh, QStringLiteral("The Kirtland Temple"));
}

void brickHouse(QPainter& p, double x, double base, double w, double h, QColor brick)
{
    p.setPen(QPen(brick.darker(150), 1));
    p.setBrush(brick);
    p.drawRect(QRectF(x, base - h, w, h));
    p.setBrush(QColor(0x4a, 0x44, 0x40));
    p.drawPolygon(QPolygonF({QPointF(x - 4, base - h), QPointF(x + w + 4, base - h),
                             QPointF(x + w - 10, base - h - h * 0.35), QPointF(x + 10, base - h - h * 0.35)}));
    p.setBrush(brick.darker(115));
    p.drawRect(QRectF(x + 4, base - h - h * 0.5, 8, h * 0.3));
    p.drawRect(QRectF(x + w - 12, base - h - h * 0.5, 8, h * 0.3));
    const double ww = w / 7;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            windowPane(p, QRectF(x + ww * (1 + i * 2), base - h + 8 + row * h * 0.48, ww, h * 0.3));
}

void nauvoo(QPainter& p)
{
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
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(20 + i * 18, 200 + i * 18), QPointF(60 + i * 18, 200 + i * 18));
    text(p, QRectF(10, 170, 160, 20), QStringLiteral("Mississippi River"), serif(13, false, true),
         QColor(0xf0, 0xf6, 0xfa), Qt::AlignLeft);
    caption(p, kWide, kHigh, QStringLiteral("Nauvoo"));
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
    for (int y = 130, row = 0; y < 270; y += 12, ++row)
        for (int x = 120 + (row % 2) * 14; x < 360; x += 28)
            p.drawLine(QPointF(x, y), QPointF(x, y + 12));
    p.setPen(QPen(QColor(0x3a, 0x36, 0x34), 1));
    p.setBrush(QColor(0x55, 0x4c, 0x48));
    p.drawPolygon(QPolygonF({QPointF(112, 132), QPointF(368, 132), QPointF(340, 96), QPointF(140, 96)}));
    p.setBrush(stone.darker(110));
    p.drawRect(QRectF(132, 76, 16, 40));
    p.drawRect(QRectF(332, 76, 16, 40));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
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
    p.drawPolygon(QPolygonF({QPointF(360, 190), QPointF(424, 190), QPointF(360, 168)}));
    windowPane(p, QRectF(378, 212, 18, 28));
    roundTree(p, QPointF(70, 280), 120, QColor(0x36, 0x70, 0x30));
    roundTree(p, QPointF(445, 282), 90);
    p.setPen(QPen(QColor(0xe8, 0xe4, 0xd8), 2));
    for (int x = 0; x < 480; x += 14)
        p.drawLine(QPointF(x, 300), QPointF(x, 284));
    p.drawLine(QPointF(0, 288), QPointF(480, 288));
    caption(p, kWide, kHigh, QStringLiteral("Carthage Jail, Illinois"));
}

void independenceSite(QPainter& p)
{
    sky(p, 200, QColor(0x58, 0x90, 0xd4), QColor(0xe6, 0xec, 0xe0));
    cloud(p, QPointF(110, 50), 1.0);
    cloud(p, QPointF(330, 70), 1.4);
    ground(p, 196, QColor(0x4a, 0x80, 0x34), QColor(0x8c, 0xb6, 0x5c));
    // A gentle rise of open ground with oaks around it; a marker stone on the crown.
    QPainterPath rise;
    rise.moveTo(0, 240);
    rise.cubicTo(140, 180, 340, 180, 480, 235);
    rise.lineTo(480, 330);
    rise.lineTo(0, 330);
    rise.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x76, 0xa6, 0x4c));
    p.drawPath(rise);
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
        if (x > 170 && x < 310)
            continue;
        p.drawLine(QPointF(x, 312), QPointF(x, 288));
    }
    p.drawLine(QPointF(0, 296), QPointF(180, 296));
    p.drawLine(QPointF(300, 296), QPointF(480, 296));
    p.drawLine(QPointF(0, 305), QPointF(180, 305));
    p.drawLine(QPointF(300, 305), QPointF(480, 305));
    caption(p, kWide, kHigh, QStringLiteral("Temple Site, Independence, MO"));
}

// A parchment map with a coloured route through named places.
struct MapPlace {
    QPointF at;
    const char* name;
    int align; // 0 right of the dot, 1 left, 2 above, 3 below
};

void parchment(QPainter& p, int width, int height)
{
    QRadialGradient g(QPointF(width / 2.0, height / 2.0 - 20), width * 0.7);
    g.setColorAt(0, QColor(0xf5, 0xe9, 0xc8));
    g.setColorAt(1, QColor(0xd8, 0xc0, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, width, height));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x3a), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, width - 12, height - 56));
}

void placeDot(QPainter& p, const MapPlace& place)
{
    p.setPen(QPen(QColor(0x30, 0x24, 0x18), 1.2));
    p.setBrush(QColor(0xf8, 0xf0, 0xd8));
    p.drawEllipse(place.at, 4.5, 4.5);
    const QString name = QString::fromUtf8(place.name);
    QRectF box;
    switch (place.align) {
    case 0: box = QRectF(place.at.x() + 8, place.at.y() - 9, 140, 18); break;
    case 1: box = QRectF(place.at.x() - 148, place.at.y() - 9, 140, 18); break;
    case 2: box = QRectF(place.at.x() - 70, place.at.y() - 26, 140, 18); break;
    default: box = QRectF(place.at.x() - 70, place.at.y() + 7, 140, 18); break;
    }
    const int flags = place.align == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                      : place.align == 1 ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignCenter;
    text(p, box, name, serif(12), QColor(0x2a, 0x1e, 0x12), flags);
}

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
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({b, b - QPointF(std::cos(angle - 0.4) * 12, std::sin(angle - 0.4) * 12),
                             b - QPointF(std::cos(angle + 0.4) * 12, std::sin(angle + 0.4) * 12)}));
}

void compass(QPainter& p, QPointF at)
{
    p.setPen(QPen(QColor(0x4a, 0x36, 0x20), 1));
    p.setBrush(QColor(0x8a, 0x2a, 0x1e));
    p.drawPolygon(QPolygonF({at + QPointF(0, -18), at + QPointF(5, 0), at + QPointF(-5, 0)}));
    p.setBrush(QColor(0xf4, 0xea, 0xcc));
    p.drawPolygon(QPolygonF({at + QPointF(0, 18), at + QPointF(5, 0), at + QPointF(-5, 0)}));
    text(p, QRectF(at.x() - 10, at.y() - 34, 20, 14), QStringLiteral("N"), serif(12), QColor(0x4a, 0x36, 0x20));
}

void battalionRoute(QPainter& p)
{
    parchment(p, kWide, kHigh);
    // The Pacific coast and the Gulf of California, roughly.
    p.setPen(QPen(QColor(0x5a, 0x7a, 0x9a), 1.5));
    p.setBrush(QColor(0xb8, 0xd0, 0xd8));
    QPainterPath sea;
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
    text(p, QRectF(12, 240, 80, 20), QStringLiteral("Pacific"), serif(13, false, true), QColor(0x2e, 0x4a, 0x66));
    // Rivers: the Missouri, the Rio Grande, the Gila.
    p.setPen(QPen(QColor(0x4a, 0x74, 0xa8), 1.6));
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
    const std::vector<MapPlace> places = {
        {QPointF(420, 92), "Council Bluffs", 1},
        {QPointF(406, 160), "Fort Leavenworth", 3},
        {QPointF(270, 150), "Santa Fe", 2},
        {QPointF(200, 262), "Tucson", 3},
        {QPointF(104, 248), "San Diego", 2},
    };
    route(p, {QPointF(420, 92), QPointF(406, 160), QPointF(340, 170), QPointF(270, 150), QPointF(262, 210),
              QPointF(250, 250), QPointF(200, 262), QPointF(150, 240), QPointF(110, 248)},
          QColor(0xb0, 0x22, 0x1a));
    for (const MapPlace& place : places)
        placeDot(p, place);
    compass(p, QPointF(440, 250));
    text(p, QRectF(280, 20, 180, 40), QStringLiteral("1846 - 1847"), serif(16), QColor(0x5a, 0x3a, 0x1a));
    caption(p, kWide, kHigh, QStringLiteral("Route of the Mormon Battalion"));
}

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
    const Tower towers[] = {{88, 26, 110, 70}, {122, 34, 78, 40}, {156, 26, 110, 70},
                            {324, 26, 100, 58}, {358, 36, 64, 22}, {392, 26, 100, 58}};
    for (const Tower& t : towers) {
        p.setPen(QPen(granite.darker(150), 1));
        p.setBrush(granite);
        p.drawRect(QRectF(t.x - t.w / 2, t.top + 20, t.w, 280 - t.top - 20));
        p.setBrush(granite.darker(110));
        p.drawRect(QRectF(t.x, t.top + 20, t.w / 2, 280 - t.top - 20));
        battlements(p, t.x - t.w / 2, t.x + t.w / 2, t.top + 20, 6, granite);
        spire(p, t.x, t.top + 20, t.w * 0.6, t.top, t.tip, granite);
        windowPane(p, QRectF(t.x - 4, t.top + 40, 8, 20), true, QColor(0x4a, 0x50, 0x5e));
        windowPane(p, QRectF(t.x - 4, t.top + 110, 8, 20), true, QColor(0x4a, 0x50, 0x5e));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x50, 0x5e));
        p.drawEllipse(QPointF(t.x, t.top + 80), t.w * 0.2, t.w * 0.2);
    }
    angelFigure(p, QPointF(356, 4), 20);
    if (flag) {
        // A great flag hung down the centre of the east face.
        const QRectF f(236, 168, 80, 100);
        p.setPen(QPen(QColor(0x60, 0x20, 0x20), 1));
        for (int i = 0; i < 13; ++i) {
            p.setBrush(i % 2 ? QColor(Qt::white) : QColor(0xc0, 0x1c, 0x28));
            p.drawRect(QRectF(f.left(), f.top() + i * f.height() / 13, f.width(), f.height() / 13));
        }
        p.setBrush(QColor(0x1c, 0x2c, 0x6c));
        p.drawRect(QRectF(f.left(), f.top(), f.width() * 0.45, f.height() * 7 / 13));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawEllipse(QPointF(f.left() + 5 + c * 9, f.top() + 6 + r * 10), 1.6, 1.6);
        // Bunting.
        p.setPen(QPen(QColor(0x1c, 0x2c, 0x6c), 2));
        for (int i = 0; i < 4; ++i)
            p.drawArc(QRectF(150 + i * 45, 140, 45, 16), 180 * 16, 180 * 16);
    }
    p.setPen(QPen(QColor(0x8a, 0x86, 0x7c), 1.5));
    p.setBrush(QColor(0xd8, 0xd2, 0xc4));
    p.drawRect(QRectF(0, 290, kWide, 8));
    roundTree(p, QPointF(30, 300), 80);
    roundTree(p, QPointF(450, 300), 86, QColor(0x34, 0x70, 0x30));
    caption(p, kWide, kHigh, text_);
}

void stGeorgeTemple(QPainter& p)
{
    sky(p, 240, QColor(0x3a, 0x7a, 0xd0), QColor(0xe8, 0xe0, 0xcc));
    // Red cliffs and black lava ridge of the desert behind.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0x52, 0x30));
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
    for (double x : {110.0, 360.0}) {
        p.setBrush(white);
        p.drawRect(QRectF(x, 140, 10, 136));
    }
    p.setBrush(white);
    p.drawRect(QRectF(216, 90, 48, 60));
    battlements(p, 216, 264, 90, 8, white);
    p.drawRect(QRectF(224, 58, 32, 28));
    p.drawRect(QRectF(230, 40, 20, 18));
    p.setBrush(QColor(0xe4, 0xe2, 0xda));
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
    caption(p, kWide, kHigh, QStringLiteral("The St. George Temple"));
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
    p.drawPolygon(QPolygonF({QPointF(0, 282), QPointF(480, 262), QPointF(480, 310), QPointF(0, 316)}));
    brickHouse(p, 40, 256, 120, 86, QColor(0xa8, 0x4a, 0x30));
    brickHouse(p, 200, 246, 100, 70, QColor(0xb8, 0x5a, 0x3a));
    brickHouse(p, 336, 240, 110, 76, QColor(0x9c, 0x44, 0x2c));
    p.setPen(QPen(QColor(0x4a, 0x30, 0x20), 1));
    p.setBrush(QColor(0x3e, 0x5a, 0x3a));
    p.drawRect(QRectF(92, 226, 16, 30));
    p.drawRect(QRectF(243, 222, 14, 24));
    p.drawRect(QRectF(384, 216, 14, 24));
    roundTree(p, QPointF(180, 270), 70);
    roundTree(p, QPointF(318, 262), 60, QColor(0x44, 0x7e, 0x36));
    p.setPen(QPen(QColor(0xf0, 0xec, 0xe0), 2));
    for (int x = 0; x < 480; x += 12)
        p.drawLine(QPointF(x, 280 - x / 24.0), QPointF(x, 268 - x / 24.0));
    p.drawLine(QPointF(0, 272), QPointF(480, 252));
    caption(p, kWide, kHigh, QStringLiteral("Nauvoo, Illinois"));
}

QImage paint(int width, int height, const Draw& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    p.end();
    return image;
}

struct Picture {
    const char* key;
    int width;
    int height;
    Draw draw;
};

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

bool writeAll(const QDir& out)
{
    bool ok = true;
    for (const Picture& pic : sharedPictures())
        ok &= vz::gen::save(paint(pic.width, pic.height, pic.draw),
                            out.filePath(QString::fromLatin1(pic.key) + QStringLiteral(".bmp")), "bmp");
    return ok;
}

const bool added = vz::gen::addWriter("churchhistory", writeAll);

} // namespace
