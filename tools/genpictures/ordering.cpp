// The ordering activity's pictures: sixteen invented portraits for the presidents' list
// (head and shoulders in an oval, with a name plaque), the four scene pictures of the
// book lists (sky, land or sea, figures in silhouette) and the window's own icon.

#include "genpictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstring>

namespace {

struct Sitter {
    const char* key;
    const char* plaque;
    QColor hair;
    int beard;       // 0 none, 1 chin beard, 2 full, 3 long full
    bool moustache;
    bool spectacles;
    bool balding;
    QColor coat;
};

const std::array<Sitter, 16> kSitters = {{
    {"Pres01", "J. SMITH", QColor(0x7a, 0x52, 0x30), 0, false, false, false, QColor(0x2a, 0x22, 0x1c)},
    {"Pres02", "B. YOUNG", QColor(0x8a, 0x6a, 0x48), 1, false, false, false, QColor(0x22, 0x1c, 0x18)},
    {"Pres03", "J. TAYLOR", QColor(0xd8, 0xd8, 0xd4), 2, true, false, false, QColor(0x1c, 0x1c, 0x22)},
    {"Pres04", "W. WOODRUFF", QColor(0xc8, 0xc4, 0xbc), 2, true, false, true, QColor(0x24, 0x20, 0x1c)},
    {"Pres05", "L. SNOW", QColor(0xf0, 0xf0, 0xec), 3, true, false, false, QColor(0x20, 0x20, 0x20)},
    {"Pres06", "J. F. SMITH", QColor(0x9a, 0x92, 0x88), 3, true, false, false, QColor(0x1a, 0x1a, 0x20)},
    {"Pres07", "H. J. GRANT", QColor(0xb8, 0xb4, 0xac), 2, true, false, false, QColor(0x26, 0x24, 0x2a)},
    {"Pres08", "G. A. SMITH", QColor(0x70, 0x62, 0x54), 0, true, true, false, QColor(0x30, 0x30, 0x38)},
    {"Pres09", "D. O. MCKAY", QColor(0xf4, 0xf4, 0xf0), 0, false, false, false, QColor(0xe8, 0xe4, 0xdc)},
    {"Pres10", "J. FIELDING SMITH", QColor(0xc0, 0xc0, 0xbc), 0, false, false, true, QColor(0x2c, 0x2c, 0x34)},
    {"Pres11", "H. B. LEE", QColor(0xa8, 0xa8, 0xa8), 0, false, true, false, QColor(0x24, 0x2c, 0x3c)},
    {"Pres12", "S. W. KIMBALL", QColor(0xb0, 0xac, 0xa8), 0, false, true, true, QColor(0x3a, 0x3a, 0x40)},
    {"Pres13", "E. T. BENSON", QColor(0xd8, 0xd4, 0xcc), 0, false, false, false, QColor(0x28, 0x30, 0x44)},
    {"Pres14", "H. W. HUNTER", QColor(0xcc, 0xcc, 0xcc), 0, false, true, true, QColor(0x30, 0x30, 0x30)},
    {"Pres15", "G. B. HINCKLEY", QColor(0xe0, 0xe0, 0xdc), 0, false, true, true, QColor(0x1c, 0x24, 0x38)},
    {"Pres16", "T. S. MONSON", QColor(0xd0, 0xcc, 0xc4), 0, false, false, true, QColor(0x22, 0x28, 0x38)},
}};

QImage portrait(const Sitter& s, int index)
{
    QImage image(120, 150, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(0x5a, 0x3e, 0x28));
    // Gilt oval frame on a dark mount.
    const QRectF oval(8, 6, 104, 116);
    p.setBrush(QColor(0xd4, 0xaf, 0x37));
    p.setPen(Qt::NoPen);
    p.drawEllipse(oval);
    QRadialGradient back(60, 50, 70);
    back.setColorAt(0, index < 8 ? QColor(0xb8, 0xa0, 0x78) : QColor(0x8e, 0xa4, 0xb8));
    back.setColorAt(1, index < 8 ? QColor(0x5c, 0x48, 0x30) : QColor(0x40, 0x50, 0x66));
    const QRectF inner = oval.adjusted(5, 5, -5, -5);
    QPainterPath clip;
    clip.addEllipse(inner);
    p.setClipPath(clip);
    p.fillRect(inner, back);

    // Shoulders and coat, shirt and tie or cravat.
    QPainterPath coat;
    coat.moveTo(14, 130);
    coat.cubicTo(18, 96, 40, 88, 60, 88);
    coat.cubicTo(80, 88, 102, 96, 106, 130);
    coat.closeSubpath();
    p.fillPath(coat, s.coat);
    QPainterPath shirt;
    shirt.moveTo(50, 88);
    shirt.lineTo(60, 112);
    shirt.lineTo(70, 88);
    shirt.closeSubpath();
    p.fillPath(shirt, QColor(0xf4, 0xf2, 0xea));
    p.setBrush(index < 7 ? QColor(0x18, 0x18, 0x18) : QColor(0x70, 0x20, 0x28));
    if (index < 7)
        p.drawEllipse(QRectF(53, 88, 14, 7)); // a cravat
    else
        p.drawPolygon(QPolygonF({QPointF(58, 90), QPointF(62, 90), QPointF(63, 110), QPointF(57, 110)}));

    // Neck, head, ears.
    const QColor skin(0xe6, 0xbc, 0x98);
    p.setBrush(skin.darker(108));
    p.drawRect(QRectF(52, 72, 16, 18));
    p.setBrush(skin);
    p.drawEllipse(QRectF(38, 30, 44, 54));
    p.drawEllipse(QRectF(34, 52, 8, 12));
    p.drawEllipse(QRectF(78, 52, 8, 12));

    // Hair: a fringe, or only the sides for a balding head.
    p.setBrush(s.hair);
    if (s.balding) {
        p.drawEllipse(QRectF(35, 40, 10, 22));
        p.drawEllipse(QRectF(75, 40, 10, 22));
    } else {
        QPainterPath hair;
        hair.moveTo(36, 56);
        hair.cubicTo(32, 22, 88, 22, 84, 56);
        hair.cubicTo(80, 40, 40, 38, 36, 56);
        p.drawPath(hair);
    }
    // Beards of the nineteenth century.
    if (s.beard > 0) {
        QPainterPath beard;
        const double drop = s.beard == 1 ? 8 : s.beard == 2 ? 14 : 26;
        beard.moveTo(39, 60);
        beard.cubicTo(40, 80 + drop * 0.4, 52, 84 + drop, 60, 86 + drop);
        beard.cubicTo(68, 84 + drop, 80, 80 + drop * 0.4, 81, 60);
        beard.cubicTo(76, 74, 44, 74, 39, 60);
        if (s.beard == 1) {
            beard = QPainterPath();
            beard.moveTo(44, 72);
            beard.cubicTo(48, 90, 72, 90, 76, 72);
            beard.cubicTo(70, 80, 50, 80, 44, 72);
        }
        p.drawPath(beard);
    }
    if (s.moustache)
        p.drawEllipse(QRectF(50, 66, 20, 5));
    // Eyes, brows, mouth.
    p.setBrush(QColor(0x30, 0x28, 0x24));
    p.drawEllipse(QRectF(49, 51, 5, 4));
    p.drawEllipse(QRectF(66, 51, 5, 4));
    p.setPen(QPen(s.hair.darker(130), 2));
    p.drawLine(QPointF(47, 47), QPointF(55, 46));
    p.drawLine(QPointF(65, 46), QPointF(73, 47));
    p.setPen(QPen(QColor(0xa8, 0x60, 0x58), 1.5));
    if (!s.moustache || s.beard == 0)
        p.drawLine(QPointF(55, 72), QPointF(65, 72));
    if (s.spectacles) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.drawEllipse(QRectF(45, 48, 12, 10));
        p.drawEllipse(QRectF(63, 48, 12, 10));
        p.drawLine(QPointF(57, 53), QPointF(63, 53));
    }
    p.setClipping(false);

    // Name plaque.
    p.setPen(QPen(QColor(0x6a, 0x50, 0x10), 1));
    p.setBrush(QColor(0xe8, 0xc8, 0x58));
    p.drawRoundedRect(QRectF(10, 126, 100, 18), 3, 3);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(s.plaque[0] && std::strlen(s.plaque) > 13 ? 8 : 10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x20, 0x08));
    p.drawText(QRectF(10, 126, 100, 18), Qt::AlignCenter, QString::fromLatin1(s.plaque));
    return image;
}

void sky(QPainter& p, const QRect& r, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// A standing figure in a robe, feet at (x, y), h pixels tall.
void figure(QPainter& p, double x, double y, double h, const QColor& color, double lean = 0)
{
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    const double head = h * 0.14;
    p.drawEllipse(QPointF(x + lean, y - h + head / 2), head / 2, head / 2);
    QPainterPath robe;
    robe.moveTo(x + lean - head * 0.5, y - h + head);
    robe.lineTo(x + lean + head * 0.5, y - h + head);
    robe.lineTo(x + h * 0.16, y);
    robe.lineTo(x - h * 0.16, y);
    robe.closeSubpath();
    p.drawPath(robe);
}

// A seated figure, base at (x, y).
void seated(QPainter& p, double x, double y, double h, const QColor& color)
{
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, y - h + h * 0.18), h * 0.18, h * 0.18);
    p.drawEllipse(QRectF(x - h * 0.3, y - h * 0.72, h * 0.6, h * 0.8));
}

QImage seaCrossing()
{
    QImage image(633, 513, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRect(0, 0, 633, 330), QColor(0x2c, 0x3e, 0x78), QColor(0xf0, 0x9a, 0x50));
    p.setBrush(QColor(0xff, 0xd8, 0x80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(470, 320), 42, 42);
    sky(p, QRect(0, 320, 633, 193), QColor(0x30, 0x50, 0x78), QColor(0x10, 0x20, 0x3c));
    p.setPen(QPen(QColor(0x90, 0xa8, 0xc8), 2));
    for (int row = 0; row < 8; ++row) {
        for (int x = (row % 2) * 30; x < 633; x += 60)
            p.drawArc(QRectF(x, 340 + row * 22, 40, 10), 0, 180 * 16);
    }
    // The ship in silhouette, its family on deck.
    const QColor dark(0x14, 0x10, 0x14);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    QPainterPath hull;
    hull.moveTo(150, 360);
    hull.lineTo(430, 360);
    hull.lineTo(400, 410);
    hull.lineTo(180, 410);
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawRect(QRectF(286, 150, 6, 212));
    QPainterPath sail;
    sail.moveTo(296, 160);
    sail.cubicTo(380, 200, 380, 300, 296, 340);
    sail.closeSubpath();
    p.setBrush(QColor(0x3a, 0x2c, 0x2a));
    p.drawPath(sail);
    for (int i = 0; i < 6; ++i)
        figure(p, 190 + i * 22 + (i > 2 ? 150 : 0), 360, i % 3 == 2 ? 30 : 44, dark);
    return image;
}

QImage watersOfMormon()
{
    QImage image(500, 380, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRect(0, 0, 500, 200), QColor(0x78, 0xa8, 0xd8), QColor(0xd8, 0xe8, 0xf0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x6a, 0x38));
    p.drawRect(QRect(0, 170, 500, 210));
    // The pool among the trees.
    p.setBrush(QColor(0x3a, 0x78, 0xa8));
    p.drawEllipse(QRectF(90, 210, 320, 130));
    for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * 58;
        p.setBrush(QColor(0x4a, 0x30, 0x20));
        p.drawRect(QRectF(x - 4, 140, 8, 50));
        p.setBrush(QColor(0x20, 0x50, 0x28));
        p.drawEllipse(QPointF(x, 130), 30, 38);
    }
    const QColor dark(0x18, 0x18, 0x20);
    // Two in the water, the people on the shore.
    figure(p, 225, 290, 70, dark);
    figure(p, 262, 292, 62, dark);
    p.setBrush(QColor(0x3a, 0x78, 0xa8));
    p.drawRect(QRectF(200, 272, 90, 22));
    for (int i = 0; i < 7; ++i)
        figure(p, 70 + i * 60 + (i > 2 ? 60 : 0), 365, 55 + (i % 3) * 6, dark);
    return image;
}

QImage sermonOnTheMount()
{
    QImage image(567, 447, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRect(0, 0, 567, 447), QColor(0x60, 0x98, 0xd8), QColor(0xf8, 0xe8, 0xc0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x8c, 0x48));
    QPainterPath hill;
    hill.moveTo(0, 300);
    hill.cubicTo(150, 160, 330, 140, 567, 280);
    hill.lineTo(567, 447);
    hill.lineTo(0, 447);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(0x5a, 0x70, 0x34));
    p.drawRect(QRect(0, 380, 567, 67));
    const QColor dark(0x20, 0x1c, 0x18);
    figure(p, 280, 205, 80, dark);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 9 - row; ++i)
            seated(p, 60 + i * 56 + row * 28, 300 + row * 50, 30 + row * 8, dark);
    }
    return image;
}

QImage paulWriting()
{
    QImage image(447, 327, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A room at night, the window open on the stars.
    p.fillRect(image.rect(), QColor(0x3c, 0x2c, 0x22));
    sky(p, QRect(290, 40, 110, 120), QColor(0x10, 0x18, 0x40), QColor(0x30, 0x38, 0x70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xf0, 0xd0));
    for (const QPointF& star : {QPointF(310, 60), QPointF(350, 90), QPointF(380, 55), QPointF(330, 130),
                                QPointF(385, 120)})
        p.drawEllipse(star, 2, 2);
    QRadialGradient lamp(170, 170, 170);
    lamp.setColorAt(0, QColor(0xf8, 0xc8, 0x70, 200));
    lamp.setColorAt(1, QColor(0x3c, 0x2c, 0x22, 0));
    p.fillRect(image.rect(), lamp);
    p.setBrush(QColor(0x5a, 0x3a, 0x22));
    p.drawRect(QRectF(60, 210, 300, 20));
    p.drawRect(QRectF(80, 230, 14, 90));
    p.drawRect(QRectF(320, 230, 14, 90));
    p.setBrush(QColor(0xf0, 0xe0, 0xb0));
    p.drawRect(QRectF(150, 196, 90, 14)); // the letter
    p.drawEllipse(QRectF(260, 196, 30, 14));
    p.setBrush(QColor(0xff, 0xd0, 0x60));
    p.drawEllipse(QPointF(110, 186), 7, 12); // the lamp's flame
    const QColor dark(0x16, 0x10, 0x0c);
    seated(p, 175, 212, 90, dark);
    p.setPen(QPen(dark, 4));
    p.drawLine(QPointF(190, 170), QPointF(215, 200));
    return image;
}

// A numbered list: the window's own icon.
QImage numberedList()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xfb, 0xf6, 0xe6));
    p.setPen(QPen(QColor(0x6a, 0x50, 0x30), 1));
    p.drawRoundedRect(QRectF(2.5, 1.5, 27, 29), 2, 2);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < 4; ++i) {
        const double y = 4 + i * 6.5;
        p.setPen(QColor(0x20, 0x40, 0x90));
        p.drawText(QRectF(4, y, 7, 7), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        p.drawLine(QPointF(13, y + 4), QPointF(26 - (i % 2) * 4, y + 4));
    }
    return image;
}

const bool added = vz::gen::addWriter("ordering", [](const QDir& out) {
    bool ok = true;
    for (std::size_t i = 0; i < kSitters.size(); ++i)
        ok &= vz::gen::save(portrait(kSitters[i], int(i)), out.filePath(QLatin1String(kSitters[i].key) + ".jpg"),
                            "jpg", 92);
    ok &= vz::gen::save(seaCrossing(), out.filePath(QStringLiteral("BMScene1.bmp")), "bmp");
    ok &= vz::gen::save(watersOfMormon(), out.filePath(QStringLiteral("BMScene2.bmp")), "bmp");
    ok &= vz::gen::save(sermonOnTheMount(), out.filePath(QStringLiteral("NTScene1.bmp")), "bmp");
    ok &= vz::gen::save(paulWriting(), out.filePath(QStringLiteral("NTScene2.bmp")), "bmp");
    ok &= vz::gen::save(numberedList(), out.filePath(QStringLiteral("Ordering.png")), "png");
    return ok;
});

} // namespace
