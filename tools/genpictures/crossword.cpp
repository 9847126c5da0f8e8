// The crossword window's side-toolbar pictures: Check (a tick on a grid), Word Help (a
// lettered square with a question mark) and View Puzzle Words (an eye over a grid).
#include "genpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Every picture here starts from this 32 x 32 image. A new QImage holds undefined pixels, so the
// fill is what makes the ground transparent.
QImage canvas()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Cells are square with a side taken from the area's width alone, 22 / 4 = 5.5 for the tick
// picture; the area's height is not read.
void grid(QPainter& p, int cells, const QRectF& area)
{
    const double step = area.width() / cells;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    for (int r = 0; r < cells; ++r) {
        for (int c = 0; c < cells; ++c) {
            // A fixed pattern with no runs of black: with 4 cells it darkens row 0 column 0, row 1
            // column 2 and row 3 column 1, and leaves row 2 white.
            const bool block = (r + 2 * c) % 5 == 0;
            p.setBrush(block ? QColor(0x40, 0x40, 0x40) : Qt::white);
            p.drawRect(QRectF(area.left() + c * step, area.top() + r * step, step, step));
        }
    }
}

QImage checkPicture()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    grid(p, 4, QRectF(2, 6, 22, 22));
    QPainterPath tick;
    tick.moveTo(10, 18);
    tick.lineTo(16, 25);
    tick.lineTo(30, 5);
    p.setPen(QPen(QColor(0x10, 0x90, 0x20), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // grid() leaves its last cell's brush set, and drawPath would fill the open tick as a triangle
    // with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return image;
}

QImage helpPicture()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0xe0, 0xff, 0xff));
    p.drawRect(QRectF(3, 3, 26, 26));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x00, 0x80));
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage viewPicture()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    grid(p, 4, QRectF(6, 10, 20, 20));
    QPainterPath eye;
    eye.moveTo(2, 9);
    eye.quadTo(16, -3, 30, 9);
    eye.quadTo(16, 21, 2, 9);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(QColor(0x20, 0x50, 0xc0));
    p.drawEllipse(QPointF(16, 9), 4.5, 4.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 9), 2, 2);
    return image;
}

// Initialising this constant registers the writer before main() starts; the lambda runs later,
// once run() has made the toolbar folder. With &= a failed save does not stop the next ones.
const bool added = vz::gen::addWriter("crossword", [](const QDir& out) {
    bool ok = vz::gen::save(checkPicture(), out.filePath(QStringLiteral("toolbar/cwcheck.png")), "png");
    ok &= vz::gen::save(helpPicture(), out.filePath(QStringLiteral("toolbar/cwhelp.png")), "png");
    ok &= vz::gen::save(viewPicture(), out.filePath(QStringLiteral("toolbar/cwview.png")), "png");
    return ok;
});

} // namespace
