// The word scrambler's pictures: the star shown after a right word, the window's icon
// and the side-toolbar pictures of its own commands.

#include "genpictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Paints a star bitmap and a set of small icons, and saves them through one writer function handed
// to addWriter. The star is painted at a fixed pixel size on an opaque ground. The icons go
// through icon(), which prepares a transparent 32-unit canvas and calls the drawing function it is
// given. The writer at the end makes the pictures in turn and reports failure if one of the saves
// failed.
const QColor kInk(0x2a, 0x2a, 0x33);

// Walks round the centre and alternates between the outer and inner radius, so a star of n points
// has 2n corners; the default of 5 gives ten corners, 36 degrees apart.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // The y axis points down, so -90 degrees is straight up and the first tip stands on top.
        // With five points, i = 1 gives -54 degrees, the first inner corner to the right.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const QPointF at(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// A smiling gold star with small sparkles on a light sky-blue round; 146 x 167 pixels,
// twice the size it is shown at, so it stays crisp when the window is enlarged.
QImage star()
{
    // This format has no transparency, so the fill below also colours the corners that the oval
    // leaves free.
    QImage image(146, 167, QImage::Format_RGB32);
    image.fill(QColor(0xf2, 0xf2, 0xf2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(73, 86);
    QRadialGradient sky(centre, 72);
    sky.setColorAt(0, QColor(0xd8, 0xf0, 0xff));
    sky.setColorAt(1, QColor(0x8c, 0xcb, 0xf2));
    p.setPen(QPen(QColor(0x5a, 0x9c, 0xd0), 2));
    p.setBrush(sky);
    // Radii of 70 and 78 span x 3 to 143 and y 8 to 164, which leaves room for the 2-pixel line
    // inside 146 x 167.
    p.drawEllipse(centre, 70, 78);

    const QPainterPath body = starPath(centre + QPointF(0, 4), 60, 26);
    QRadialGradient gold(centre + QPointF(-12, -10), 70);
    gold.setColorAt(0, QColor(0xff, 0xf0, 0x8a));
    gold.setColorAt(1, QColor(0xf0, 0xb0, 0x10));
    p.setPen(QPen(QColor(0xb0, 0x78, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(body);

    // The face: two eyes and a broad smile.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(centre.x() - 10, centre.y() - 2), 3.5, 5);
    p.drawEllipse(QPointF(centre.x() + 10, centre.y() - 2), 3.5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    // Starts at 200 degrees and sweeps 140 counterclockwise to 340, which is the bottom of the
    // oval and so curves as a smile.
    p.drawArc(QRectF(centre.x() - 13, centre.y() - 2, 26, 20), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x9a, 0x7a, 160));
    p.drawEllipse(QPointF(centre.x() - 18, centre.y() + 8), 4, 3);
    p.drawEllipse(QPointF(centre.x() + 18, centre.y() + 8), 4, 3);

    // Sparkles.
    p.setBrush(Qt::white);
    for (const QPointF& at : {QPointF(24, 34), QPointF(122, 40), QPointF(118, 138), QPointF(30, 130)})
        p.drawPath(starPath(at, 8, 2.2, 4));
    p.end();
    return image;
}

// The drawing function works in 32 units whatever the size; at 48 pixels the scale would be 1.5.
// It may leave pen, brush and font changed, because the painter is not used again.
QImage icon(int size, const std::function<void(QPainter&)>& draw)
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

// Draws the tile round the origin after moving and turning the painter, so it turns about its own
// centre. save() and restore() keep that transform away from the next tile.
void tile(QPainter& p, QPointF centre, double angle, QChar letter, const QColor& face)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(kInk, 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(-6.5, -6.5, 13, 13), 2, 2);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // The pixel size counts in the painter's scaled units, so the letter grows with its 13-unit
    // tile.
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(-6.5, -6.5, 13, 13), Qt::AlignCenter, QString(letter));
    p.restore();
}

// Scrambled letter tiles: the window's icon.
void scrambledTiles(QPainter& p)
{
    tile(p, QPointF(9, 10), -12, QLatin1Char('W'), QColor(0xff, 0xe0, 0x80));
    tile(p, QPointF(23, 9), 10, QLatin1Char('O'), QColor(0xa8, 0xe0, 0xa0));
    tile(p, QPointF(10, 24), 8, QLatin1Char('D'), QColor(0x9c, 0xd0, 0xf8));
    tile(p, QPointF(23, 23), -8, QLatin1Char('R'), QColor(0xf8, 0xb0, 0xb0));
}

// The two strokes are one path, so the round join applies at the corner. No brush is set, and a
// new painter has none, so the open path is not filled.
void checkMark(QPainter& p)
{
    p.setPen(QPen(QColor(0x1a, 0x8a, 0x2a), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(6, 17);
    path.lineTo(13, 25);
    path.lineTo(27, 7);
    p.drawPath(path);
}

// A hint: a speech bubble holding a question mark.
void hintBubble(QPainter& p)
{
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(0xff, 0xf6, 0xc0));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 26, 18), 5, 5);
    QPainterPath tail;
    tail.moveTo(9, 21);
    tail.lineTo(7, 29);
    tail.lineTo(15, 21);
    // The tail starts at y 21 and the bubble ends at 22. Uniting the overlapping shapes gives one
    // outline, with no line between bubble and tail.
    p.drawPath(bubble.united(tail));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x4f, 0xb0));
    p.drawText(QRectF(3, 4, 26, 18), Qt::AlignCenter, QStringLiteral("?"));
}

// Two side panels beside a middle one.
void sidePanels(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0xe8, 0xe8, 0xe8));
    p.drawRect(QRectF(11, 5, 10, 22));
    p.setBrush(QColor(0x9c, 0xd0, 0xf8));
    p.drawRect(QRectF(3, 9, 7, 14));
    p.drawRect(QRectF(22, 9, 7, 14));
}

const bool added = vz::gen::addWriter("word scrambler", [](const QDir& out) {
    bool ok = vz::gen::save(star(), out.filePath(QStringLiteral("ScrStar.bmp")), "bmp");
    // Using &= still runs the save after an earlier failure, where && would skip it, and a false
    // result stays false.
    ok &= vz::gen::save(icon(32, scrambledTiles), out.filePath(QStringLiteral("Form6.ico")), "ico");
    ok &= vz::gen::save(icon(32, checkMark), out.filePath(QStringLiteral("toolbar/wscheck.png")), "png");
    ok &= vz::gen::save(icon(32, hintBubble), out.filePath(QStringLiteral("toolbar/wshint.png")), "png");
    ok &= vz::gen::save(icon(32, sidePanels), out.filePath(QStringLiteral("toolbar/wspanels.png")), "png");
    return ok;
});

} // namespace
