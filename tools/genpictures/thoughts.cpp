// The humorous thoughts reader's window icon: a laughing face.

#include "genpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Draws a laughing face and hands addWriter a function that saves it as 2.ico. Coordinates lie on
// a 32 by 32 grid that is scaled to the requested size. Later shapes cover earlier ones, so the
// drawing order is part of the picture.
QImage laughingFace(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    QRadialGradient face(QPointF(12, 10), 20);
    face.setColorAt(0, QColor(255, 240, 120));
    face.setColorAt(1, QColor(245, 190, 30));
    p.setPen(QPen(QColor(150, 95, 0), 1.2));
    p.setBrush(face);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));

    // Eyes squeezed shut with laughing.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 40, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree, counterclockwise from three o'clock, so 0 to 180 *
    // 16 draws the upper half of the oval.
    p.drawArc(QRectF(7, 9.5, 6.5, 5), 0, 180 * 16);
    p.drawArc(QRectF(18.5, 9.5, 6.5, 5), 0, 180 * 16);

    // A wide open mouth with a tongue.
    QPainterPath mouth;
    mouth.moveTo(7, 17);
    mouth.lineTo(25, 17);
    mouth.cubicTo(24.5, 24, 20, 27.5, 16, 27.5);
    mouth.cubicTo(12, 27.5, 7.5, 24, 7, 17);
    p.setPen(QPen(QColor(70, 40, 0), 1.2));
    p.setBrush(QColor(120, 20, 20));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The mouth's outline is 1.2 wide around y = 17 and so reaches down to 17.6, where this strip
    // begins without covering it.
    p.drawRect(QRectF(8.5, 17.6, 15, 2));
    p.setBrush(QColor(240, 110, 120));
    p.drawEllipse(QRectF(12.5, 22.5, 7, 4.5));

    // Rosy cheeks and a happy tear.
    p.setBrush(QColor(250, 120, 90, 110));
    p.drawEllipse(QRectF(3.5, 15, 4.5, 3));
    p.drawEllipse(QRectF(24, 15, 4.5, 3));
    p.setBrush(QColor(90, 170, 255));
    p.drawEllipse(QRectF(4.5, 12, 2.5, 3.5));
    return image;
}

const bool added = vz::gen::addWriter("thoughts", [](const QDir& out) {
    return vz::gen::save(laughingFace(32), out.filePath(QStringLiteral("2.ico")), "ico");
});

} // namespace
