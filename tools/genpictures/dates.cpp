// The date utility's side-toolbar picture: a printer with a page coming out.

#include "genpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(0x30, 0x30, 0x38);

QImage printer()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The sheet waiting at the back.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 3.5, 13, 10));

    // The body.
    QLinearGradient body(QPointF(0, 11), QPointF(0, 25));
    body.setColorAt(0, QColor(0xd8, 0xdc, 0xe4));
    body.setColorAt(1, QColor(0x86, 0x8e, 0x9c));
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 11.5, 25, 13), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x9e, 0x3e));
    p.drawEllipse(QPointF(24.5, 15.5), 1.3, 1.3);

    // The printed page, with its lines.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 19.5, 15, 10));
    p.setPen(QPen(QColor(0x2f, 0x5f, 0xc0), 1.0));
    for (double y : {22.5, 24.8, 27.1})
        p.drawLine(QPointF(11, y), QPointF(y < 27 ? 21 : 17, y));
    p.end();
    return image;
}

const bool added = vz::gen::addWriter("dates", [](const QDir& out) {
    return vz::gen::save(printer(), out.filePath(QStringLiteral("toolbar/dateprint.png")), "png");
});

} // namespace
