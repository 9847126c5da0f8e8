// genpictures: draws the program's toolbar pictures, icons, splash and about pictures
// with QPainter and writes them into the data folder.
//
//   genpictures [output-folder]      (default: the repository's data/)
//
// Everything is drawn from simple shapes and gradients with fixed fonts and no
// randomness, so a second run writes the same pictures.

#include "genpictures.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace vz {

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kInk(0x2a, 0x2a, 0x33);

// Font pixel sizes are whole numbers above zero, so the size is rounded and held to at least 1:
// 9.5 becomes 10 and 5.5 becomes 6.
QFont sansBold(double pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    // Glyphs are turned into paths and scaled by the painter, so outlines fitted to the pixels of
    // one size would be wrong at another.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPen inkPen(double width = 1.2)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Text laid on a path so that it scales with the painter like every other shape.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
              const QColor& outline = Qt::transparent, double outlineWidth = 0.0)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring goes by the ink of the glyphs, not by baseline or line height, so a lone "?" or
    // digit sits in the true middle. Only the box's centre counts: text larger than the box is
    // neither shrunk nor clipped, and an empty text gives an empty path that paints nothing.
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    // The default outline is transparent with width 0, so callers that name no outline skip this
    // step.
    if (outline.alpha() > 0 && outlineWidth > 0) {
        QPen pen(outline, outlineWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        // The stroke goes first because it straddles the edge of the glyph; the fill then covers
        // its inner half. An outline of 1.2 thus shows 0.6 around the letter and does not thin it.
        p.strokePath(path, pen);
    }
    p.fillPath(path, fill);
}

// Draws a picture designed on a 32 x 32 grid at any square size.
QImage render(int size, const Draw& draw)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are undefined, so the image has to be cleared before shapes with
    // soft edges are blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // After this, drawing functions work in 0 to 32 coordinates whatever the size, and pen widths
    // scale too: at size 48 the factor is 1.5, so a pen of 1.0 paints 1.5 pixels.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    p.end();
    return image;
}

// ---- small parts shared by several pictures -------------------------------------

void badgeCheck(QPainter& p)
{
    // Centre 25, radius 6 and half of the 1.2 rim reach 31.6, just inside the 32 grid. Callers
    // draw the badge last so that the white rim separates it from the picture below.
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x2e, 0x9e, 0x3e));
    p.drawEllipse(QPointF(25, 25), 6, 6);
    QPen tick(Qt::white, 2.0);
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(22, 25), QPointF(24.3, 27.5), QPointF(28.2, 22.5)}));
}

void badgeNumber(QPainter& p, const QString& digit, const QColor& color)
{
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(color);
    p.drawEllipse(QPointF(16, 25.5), 6, 6);
    // The box is the square around the circle, 10 to 22 by 19.5 to 31.5, so both share the centre
    // (16, 25.5). Move one and the other must follow.
    drawText(p, QRectF(10, 19.5, 12, 12), digit, sansBold(10), Qt::white);
}

// A closed book seen from the front: coloured cover, spine on the left, pages on the right.
void book(QPainter& p, const QColor& cover, const QString& letters, const QColor& letterColor)
{
    // The page block is painted first and the cover over it. The pages end at x = 27 and the cover
    // at 23.5, which leaves a strip of 3.5 units showing on the right.
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0xfb, 0xf5, 0xe2));
    p.drawRoundedRect(QRectF(8, 4.5, 19, 24), 1.5, 1.5);
    p.setPen(QPen(QColor(0xc8, 0xbc, 0x9a), 0.6));
    // Page edges at 25.2 and 24.3. The next step lands at about 23.4, where rounding decides
    // whether the loop runs again; either way the cover, drawn afterwards up to 23.5 plus its
    // outline, hides that line.
    for (double x = 25.2; x > 23.4; x -= 0.9)
        p.drawLine(QPointF(x, 6), QPointF(x, 27));

    // Both end points have the same y, so the shade changes only from left to right: dark at the
    // spine, the plain cover colour at a quarter of the way (x = 9.75), then slightly lighter.
    QLinearGradient grad(QPointF(5, 0), QPointF(24, 0));
    grad.setColorAt(0, cover.darker(130));
    grad.setColorAt(0.25, cover);
    grad.setColorAt(1, cover.lighter(115));
    p.setPen(inkPen(1.0));
    p.setBrush(grad);
    p.drawRoundedRect(QRectF(5, 3, 18.5, 25), 1.5, 1.5);
    p.setPen(QPen(cover.darker(160), 0.8));
    p.drawLine(QPointF(8, 3.5), QPointF(8, 27.5));
    p.setPen(QPen(QColor(0xe8, 0xc4, 0x4a), 0.8));
    p.drawLine(QPointF(10, 6.5), QPointF(21, 6.5));
    p.drawLine(QPointF(10, 24.5), QPointF(21, 24.5));
    // Two letters need the smaller size to fit between the gilt lines' ends. An empty string
    // paints nothing and leaves a blank cover for the caller to decorate.
    drawText(p, QRectF(8.5, 9, 14, 12), letters, sansBold(letters.size() > 1 ? 9.5 : 12), letterColor);
}

void questionMark(QPainter& p)
{
    // The gradient's centre lies up and to the left of the disc's centre (16, 16), which makes the
    // disc look like a lit ball. Parts of the disc farther than 18 from it keep the last colour.
    QRadialGradient grad(QPointF(12, 10), 18);
    grad.setColorAt(0, QColor(0x6f, 0xb0, 0xff));
    grad.setColorAt(1, QColor(0x1a, 0x4f, 0xb8));
    p.setPen(inkPen(1.0));
    p.setBrush(grad);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    drawText(p, QRectF(4, 3, 24, 26), QStringLiteral("?"), sansBold(22), Qt::white);
}

void door(QPainter& p)
{
    // Painted from back to front: frame, lit opening, door leaf, knob, then the arrow across them.
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0x5a, 0x5a, 0x66));
    p.drawRect(QRectF(6, 3, 15, 26));
    // This is the constructor taking one packed RGB value. It ignores the alpha bits, so the
    // colour is opaque although none are given.
    p.setBrush(QColor(0xfff3c4));
    p.drawRect(QRectF(8, 5, 11, 24));
    QLinearGradient grad(QPointF(8, 0), QPointF(16, 0));
    grad.setColorAt(0, QColor(0xa8, 0x62, 0x2c));
    grad.setColorAt(1, QColor(0x7a, 0x41, 0x18));
    p.setBrush(grad);
    // The hinge side matches the opening, 5 to 29, while the free edge runs from 7 to 30. That
    // slant is what makes the leaf look swung open.
    p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(15, 7), QPointF(15, 30), QPointF(8, 29)}));
    p.setBrush(QColor(0xf2, 0xc9, 0x3b));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(13.3, 18), 1.0, 1.0);
    // Arrow leading out.
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(0x2e, 0xa0, 0x44));
    p.drawPolygon(QPolygonF({QPointF(18, 15), QPointF(24, 15), QPointF(24, 11.5), QPointF(30.5, 17.5),
                             QPointF(24, 23.5), QPointF(24, 20), QPointF(18, 20)}));
}

void redCross(QPainter& p, QPointF center, double half)
{
    // Both white strokes come before both red ones. Done one diagonal at a time, the second white
    // stroke would cut through the first red one. Widths 4.2 and 2.4 leave a white border of 0.9
    // on each side.
    p.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(center + QPointF(-half, -half), center + QPointF(half, half));
    p.drawLine(center + QPointF(-half, half), center + QPointF(half, -half));
    p.setPen(QPen(QColor(0xd8, 0x22, 0x22), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(center + QPointF(-half, -half), center + QPointF(half, half));
    p.drawLine(center + QPointF(-half, half), center + QPointF(half, -half));
}

// A strip of little buttons, the picture of a toolbar.
void toolbarStrip(QPainter& p, double top)
{
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0xdd, 0xe3, 0xee));
    // The strip fills top to top + 9, so callers place whatever goes under it by that height: with
    // top = 4 it ends at 13.
    p.drawRoundedRect(QRectF(2, top, 28, 9), 1.5, 1.5);
    const QColor colors[] = {QColor(0xe0, 0x4b, 0x3a), QColor(0x3b, 0x8e, 0xe0), QColor(0x45, 0xb0, 0x4f),
                             QColor(0xf0, 0xb4, 0x2a)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(colors[i]);
        // Buttons 5 wide at a pitch of 6.5 start at 4, 10.5, 17 and 23.5. The last ends at 28.5,
        // inside the strip's right edge at 30.
        p.drawRoundedRect(QRectF(4 + i * 6.5, top + 2, 5, 5), 0.8, 0.8);
    }
}

// The origin moves to the tile's centre before the turn, so the tile spins about its own middle
// and the letter turns with it. Positive angles turn clockwise because y grows downwards. The
// restore keeps one tile's turn from adding to the next.
void letterTile(QPainter& p, QPointF center, double angle, const QString& letter, const QColor& face)
{
    p.save();
    p.translate(center);
    p.rotate(angle);
    p.setPen(inkPen(0.9));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(-6, -6, 12, 12), 1.8, 1.8);
    drawText(p, QRectF(-6, -6, 12, 12), letter, sansBold(10), kInk);
    p.restore();
}

// Draws an empty page with its header and rings. The space below the header, from y = 12 to 29, is
// left for the caller, who must set a pen and brush of their own afterwards.
void calendarPage(QPainter& p, const QColor& header)
{
    p.setPen(inkPen(1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 5, 24, 24), 2, 2);
    p.setBrush(header);
    p.drawRoundedRect(QRectF(4, 5, 24, 7), 2, 2);
    p.setPen(Qt::NoPen);
    // The header's rounded rectangle also rounds its lower corners. This plain strip squares them
    // off; it stays half a unit inside the outline and needs the missing pen, or it would add a
    // frame of its own.
    p.drawRect(QRectF(4.5, 9, 23, 2.5));
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(10, 7.5));
    p.drawLine(QPointF(22, 3), QPointF(22, 7.5));
}

// ---- top toolbar ----------------------------------------------------------------

void mainMenu(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0x8a, 0x4b, 0x2a));
    // The chimney comes before the roof, whose slope then hides its foot. The roof in turn
    // overlaps the top of the walls by 1.5, so no gap shows between them.
    p.drawRect(QRectF(21, 6, 3.5, 7));
    p.setBrush(QColor(0xf6, 0xe7, 0xbf));
    p.drawRect(QRectF(7, 14, 18, 14.5));
    p.setBrush(QColor(0xd6, 0x3d, 0x2e));
    p.drawPolygon(QPolygonF({QPointF(2.5, 15.5), QPointF(16, 3.5), QPointF(29.5, 15.5)}));
    p.setBrush(QColor(0x8c, 0x55, 0x2a));
    p.drawRect(QRectF(17.5, 19.5, 5, 9));
    p.setBrush(QColor(0x8f, 0xd0, 0xf5));
    p.drawRect(QRectF(9.5, 18, 5, 5));
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(QPointF(12, 18), QPointF(12, 23));
    p.drawLine(QPointF(9.5, 20.5), QPointF(14.5, 20.5));
}

void articlesOfFaith(QPainter& p)
{
    p.setPen(inkPen());
    p.setBrush(QColor(0xf5, 0xe3, 0xa8));
    // The sheet is painted first; the rollers at y 3.5 to 9 and 23 to 28.5 then cover its upper
    // and lower edges.
    p.drawRect(QRectF(7, 7, 18, 18));
    QLinearGradient roll(QPointF(0, 3), QPointF(0, 9));
    roll.setColorAt(0, QColor(0xe6, 0xc2, 0x70));
    roll.setColorAt(0.5, QColor(0xfa, 0xe8, 0xb0));
    roll.setColorAt(1, QColor(0xc9, 0x9a, 0x45));
    p.setBrush(roll);
    p.drawRoundedRect(QRectF(4.5, 3.5, 23, 5.5), 2.7, 2.7);
    // A gradient's points are painter coordinates, not relative to the shape. The first one ends
    // at y = 9, so used down here it would give one flat colour; hence a second with the same
    // stops, 20 units lower.
    QLinearGradient roll2(QPointF(0, 23), QPointF(0, 29));
    roll2.setColorAt(0, QColor(0xe6, 0xc2, 0x70));
    roll2.setColorAt(0.5, QColor(0xfa, 0xe8, 0xb0));
    roll2.setColorAt(1, QColor(0xc9, 0x9a, 0x45));
    p.setBrush(roll2);
    p.drawRoundedRect(QRectF(4.5, 23, 23, 5.5), 2.7, 2.7);
    p.setPen(QPen(QColor(0x8a, 0x5c, 0x2a), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The last line stops at 17 instead of 22 to leave room for the seal, whose left edge is at
    // 21.5 - 2.4 = 19.1. Comparing with == is exact here because y takes the very same literal.
    for (double y : {11.5, 14.5, 17.5, 20.5})
        p.drawLine(QPointF(10, y), QPointF(y == 20.5 ? 17 : 22, y));
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(QColor(0xc8, 0x2a, 0x2a));
    p.drawEllipse(QPointF(21.5, 20.5), 2.4, 2.4);
}

void stackedBooks(QPainter& p)
{
    struct Row { QRectF r; QColor c; };
    // Listed from the bottom up. Each book is 6.5 high and its top is 6.5 above the one below (22,
    // 15.5, 9, 2.5), so a change to one height means moving the books above it.
    const Row rows[] = {{QRectF(3, 22, 25, 6.5), QColor(0x2f, 0x5f, 0xb5)},
                        {QRectF(6, 15.5, 22, 6.5), QColor(0x3c, 0x9a, 0x4a)},
                        {QRectF(4, 9, 23, 6.5), QColor(0xc8, 0x3b, 0x32)},
                        {QRectF(7.5, 2.5, 18, 6.5), QColor(0xe0, 0x9b, 0x22)}};
    for (const Row& row : rows) {
        p.setPen(inkPen(1.0));
        p.setBrush(row.c);
        p.drawRoundedRect(row.r, 1.2, 1.2);
        p.setBrush(QColor(0xfb, 0xf5, 0xe2));
        // The pale page block is set in by 1.2 above and below, so the cover colour stays visible
        // around it as the boards.
        p.drawRect(QRectF(row.r.right() - 3.5, row.r.top() + 1.2, 2.8, row.r.height() - 2.4));
        p.setPen(QPen(QColor(0xf2, 0xd2, 0x5a), 0.9));
        p.drawLine(QPointF(row.r.left() + 3, row.r.top() + 1.5), QPointF(row.r.left() + 3, row.r.bottom() - 1.5));
    }
}

void uprightBooks(QPainter& p)
{
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0x9a, 0x6a, 0x3a));
    p.drawRect(QRectF(2, 27, 28, 3));
    struct Spine { double x, w, top; QColor c; };
    // The spines stand side by side: each x is the previous x plus its width, 3.5 + 5 = 8.5 up to
    // 18.5 + 4.5 = 23. Only the tops vary; the height is worked out from the shelf at y = 27.
    const Spine spines[] = {{3.5, 5, 7, QColor(0x9b, 0x2d, 0x8e)},
                            {8.5, 4.5, 10, QColor(0x2f, 0x7f, 0xc8)},
                            {13, 5.5, 5, QColor(0xc8, 0x3b, 0x32)},
                            {18.5, 4.5, 9, QColor(0x3c, 0x9a, 0x4a)}};
    for (const Spine& s : spines) {
        p.setPen(inkPen(1.0));
        p.setBrush(s.c);
        p.drawRect(QRectF(s.x, s.top, s.w, 27 - s.top));
        p.setPen(QPen(QColor(0xf2, 0xd2, 0x5a), 0.9));
        p.drawLine(QPointF(s.x + 0.8, s.top + 3), QPointF(s.x + s.w - 0.8, s.top + 3));
        p.drawLine(QPointF(s.x + 0.8, 24), QPointF(s.x + s.w - 0.8, 24));
    }
    // One leaning on the others.
    p.save();
    // The new origin is the foot of the last upright spine's right side. The book is drawn from
    // there upwards, to y = -20, so the turn pivots on its lower left corner.
    p.translate(23, 27);
    p.rotate(18);
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0xe0, 0x9b, 0x22));
    p.drawRect(QRectF(0, -20, 5, 20));
    p.restore();
}

void crossword(QPainter& p)
{
    p.setPen(inkPen(1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 4, 24, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Black squares as column and row in a 4 x 4 grid of 6-unit cells: {1, 0} is painted at x =
    // 10, y = 4. Keep column 1 and column 2 of row 2 out of this list, since the letters go there.
    const QPoint black[] = {{1, 0}, {3, 1}, {0, 2}, {2, 3}, {3, 3}};
    for (QPoint c : black)
        p.drawRect(QRectF(4 + c.x() * 6, 4 + c.y() * 6, 6, 6));
    p.setBrush(QColor(0xff, 0xe8, 0x80));
    // The highlighted square is column 1, row 2, the same cell that receives the "A".
    p.drawRect(QRectF(4 + 6, 4 + 12, 6, 6));
    p.setPen(QPen(kInk, 0.8));
    // The rules and the frame come after the coloured cells, which would otherwise cover half of
    // each line's width.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(4 + i * 6, 4), QPointF(4 + i * 6, 28));
        p.drawLine(QPointF(4, 4 + i * 6), QPointF(28, 4 + i * 6));
    }
    // Without this the second frame would be filled with the highlight colour and wipe out the
    // grid.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, 24, 24));
    drawText(p, QRectF(10, 16, 6, 6), QStringLiteral("A"), sansBold(5.5), QColor(0xc0, 0x20, 0x20));
    drawText(p, QRectF(16, 16, 6, 6), QStringLiteral("B"), sansBold(5.5), QColor(0x20, 0x40, 0xb0));
}

void matchingCards(QPainter& p, const QString& digit, const QColor& badge)
{
    // The loop value is the sign for both shift and tilt: -1 puts a card at x = 9.5 leaning left,
    // 1 puts one at 22.5 leaning right. The second card lies on top where they overlap.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(16 + side * 6.5, 13);
        p.rotate(side * 10);
        p.setPen(inkPen(1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-6.5, -9.5, 13, 19), 2, 2);
        p.setPen(QPen(QColor(0x2f, 0x6f, 0xc8), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(-5, -8, 10, 16), 1.2, 1.2);
        // The same star on both: a matched pair.
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between radius 4.2 and 1.8 and give five
        // points. Starting at -90 puts the first point straight up, because y grows downwards.
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0) ? 4.2 : 1.8;
            const double a = qDegreesToRadians(-90.0 + i * 36.0);
            star << QPointF(r * qCos(a), r * qSin(a) - 0.5);
        }
        p.setPen(QPen(QColor(0xa0, 0x60, 0x00), 0.6));
        p.setBrush(QColor(0xf5, 0xc2, 0x1b));
        p.drawPolygon(star);
        p.restore();
    }
    // Drawn after the last restore, so the badge stands upright at the bottom centre and covers
    // the lower corners where the cards meet.
    badgeNumber(p, digit, badge);
}

void ticTacToeBoard(QPainter& p, const QColor& board)
{
    p.setPen(inkPen(1.0));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 3, 3);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Lines at 11.5 and 20.5 cut the 27-unit board into cells of 9, with centres near 7, 16 and
    // 25. The callers place their marks by these numbers, so they change together.
    for (double v : {11.5, 20.5}) {
        p.drawLine(QPointF(v, 5), QPointF(v, 27));
        p.drawLine(QPointF(5, v), QPointF(27, v));
    }
}

void gospelTicTacToe(QPainter& p)
{
    ticTacToeBoard(p, QColor(0x3a, 0x6e, 0xc0));
    QPen x(QColor(0xff, 0x5a, 0x4a), 2.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(x);
    // Two crosses, in the middle and the top left cell, then two rings in the right column. The
    // arms span 5 units in the middle and 4 in the corner, clear of the white lines.
    p.drawLine(QPointF(13.5, 13.5), QPointF(18.5, 18.5));
    p.drawLine(QPointF(13.5, 18.5), QPointF(18.5, 13.5));
    p.drawLine(QPointF(5.5, 5.5), QPointF(9.5, 9.5));
    p.drawLine(QPointF(5.5, 9.5), QPointF(9.5, 5.5));
    p.setPen(QPen(QColor(0xff, 0xe0, 0x50), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(25, 25), 2.5, 2.5);
    p.drawEllipse(QPointF(25, 7.5), 2.5, 2.5);
}

void hangman(QPainter& p)
{
    // A plain wooden frame and a word of letter blanks.
    p.setPen(inkPen(0.9));
    p.setBrush(QColor(0xa5, 0x6b, 0x35));
    p.drawRect(QRectF(3, 25, 13, 3));
    p.drawRect(QRectF(6, 4, 3, 21));
    p.drawRect(QRectF(6, 3.5, 16, 3));
    // A slanted brace between post and beam, drawn after both so that its ends cover the joints.
    p.drawPolygon(QPolygonF({QPointF(9, 10.5), QPointF(13.5, 6.5), QPointF(15.5, 6.5), QPointF(9, 12.5)}));
    p.setPen(QPen(QColor(0x2f, 0x5f, 0xb5), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Two rows of two blanks, at y = 28 and y = 20. The letters below belong to them: "A" has its
    // box just above the upper left blank and "E" above the lower right one; the other two stay
    // open.
    p.drawLine(QPointF(18, 28), QPointF(21.5, 28));
    p.drawLine(QPointF(24, 28), QPointF(27.5, 28));
    p.drawLine(QPointF(18, 20), QPointF(21.5, 20));
    p.drawLine(QPointF(24, 20), QPointF(27.5, 20));
    drawText(p, QRectF(17.5, 11, 5, 8), QStringLiteral("A"), sansBold(8), QColor(0xc8, 0x2a, 0x2a));
    drawText(p, QRectF(23.5, 19.5, 5, 8), QStringLiteral("E"), sansBold(8), QColor(0xc8, 0x2a, 0x2a));
}

void knowledgeTicTacToe(QPainter& p)
{
    ticTacToeBoard(p, QColor(0x2e, 0x8a, 0x4a));
    // The box is exactly the middle cell, 11.5 to 20.5 both ways. The dark outline sets the yellow
    // mark off from the green board.
    drawText(p, QRectF(11.5, 11.5, 9, 9), QStringLiteral("?"), sansBold(10), QColor(0xff, 0xe0, 0x50),
             kInk, 1.2);
    p.setPen(QPen(QColor(0xff, 0x7a, 0x6a), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 5.5), QPointF(27, 9.5));
    p.drawLine(QPointF(23, 9.5), QPointF(27, 5.5));
    p.setPen(QPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.3, 24.7), 2.3, 2.3);
}

void portrait(QPainter& p)
{
    QLinearGradient frame(QPointF(0, 2), QPointF(0, 30));
    frame.setColorAt(0, QColor(0xf6, 0xd2, 0x5a));
    frame.setColorAt(1, QColor(0xb8, 0x86, 0x1e));
    p.setPen(inkPen(1.0));
    p.setBrush(frame);
    p.drawEllipse(QRectF(5, 2, 22, 28));
    p.setBrush(QColor(0xdc, 0xec, 0xfa));
    // The inner oval is 3 units smaller than the gold one on every side, which leaves the gold as
    // the frame.
    p.drawEllipse(QRectF(8, 5, 16, 22));
    p.save();
    QPainterPath clip;
    clip.addEllipse(QRectF(8, 5, 16, 22));
    // The shoulders run out to x = 6 and 26 and down to y = 28, beyond the inner oval. The clip
    // cuts them at its edge; without it they would paint over the frame. The restore below removes
    // the clip again.
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2c, 0x3e, 0x6a));
    p.drawEllipse(QPointF(16, 13), 4, 4.6);
    QPainterPath body;
    body.moveTo(6, 28);
    body.cubicTo(7, 20, 11, 18.5, 16, 18.5);
    body.cubicTo(21, 18.5, 25, 20, 26, 28);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(14.2, 18.8), QPointF(16, 22.5), QPointF(17.8, 18.8)}));
    p.restore();
}

void wordScrambler(QPainter& p)
{
    const QColor face(0xf6, 0xe2, 0xb0);
    // Each letter sits on its own colour and tilt, fixed by hand so that every run gives the same
    // picture.
    letterTile(p, QPointF(9.5, 9.5), -14, QStringLiteral("R"), face);
    letterTile(p, QPointF(22.5, 9), 10, QStringLiteral("W"), QColor(0xc8, 0xe6, 0xff));
    letterTile(p, QPointF(10, 22.5), 8, QStringLiteral("D"), QColor(0xd4, 0xf0, 0xc8));
    letterTile(p, QPointF(22.5, 22.5), -9, QStringLiteral("O"), QColor(0xff, 0xd0, 0xd0));
}

void churchHistory(QPainter& p, bool review)
{
    // In the text below only the boxes' centres matter: 16 with the badge and 19.5 without, so the
    // year moves up by 3.5 units.
    calendarPage(p, QColor(0xc8, 0x3b, 0x32));
    // The review's check badge takes the lower corner, so its year sits higher.
    drawText(p, review ? QRectF(4, 12, 24, 8) : QRectF(4, 13, 24, 13), QStringLiteral("1830"), sansBold(9), kInk);
    if (review)
        badgeCheck(p);
}

void mapPin(QPainter& p)
{
    p.setPen(inkPen(0.9));
    // Neighbouring panels share the corners at x = 11 and x = 21, and the edges step between 7 and
    // 10, which gives the zigzag of a folded map. The three shades keep this order to bring out
    // the folds.
    const QPolygonF panels[] = {
        QPolygonF({QPointF(2, 10), QPointF(11, 7), QPointF(11, 27), QPointF(2, 30)}),
        QPolygonF({QPointF(11, 7), QPointF(21, 10), QPointF(21, 30), QPointF(11, 27)}),
        QPolygonF({QPointF(21, 10), QPointF(30, 7), QPointF(30, 27), QPointF(21, 30)})};
    const QColor shades[] = {QColor(0xb8, 0xe0, 0x9c), QColor(0xd6, 0xee, 0xc0), QColor(0xa6, 0xd4, 0x8a)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(shades[i]);
        p.drawPolygon(panels[i]);
    }
    p.setPen(QPen(QColor(0x3b, 0x8e, 0xe0), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The river crosses all three panels, so it has to be painted after them and before the pin.
    QPainterPath river;
    river.moveTo(3, 24);
    river.cubicTo(9, 20, 14, 27, 20, 22);
    river.cubicTo(24, 19, 27, 22, 29, 19);
    p.drawPath(river);
    // The pin.
    QPainterPath pin;
    pin.moveTo(16, 24);
    pin.cubicTo(12, 17, 9.5, 14, 9.5, 9.5);
    // In arcTo a negative sweep runs clockwise, here from the left side over the top to the right.
    // The arc starts at (9.5, 9.5), where the curve before it ends; if the two differed, the path
    // would gain a straight joining line.
    pin.arcTo(QRectF(9.5, 3, 13, 13), 180, -180);
    pin.cubicTo(22.5, 14, 20, 17, 16, 24);
    p.setPen(inkPen(1.0));
    QRadialGradient red(QPointF(14, 7.5), 9);
    red.setColorAt(0, QColor(0xff, 0x7a, 0x6a));
    red.setColorAt(1, QColor(0xc0, 0x1e, 0x1e));
    p.setBrush(red);
    p.drawPath(pin);
    p.setBrush(Qt::white);
    // The hole shares its centre (16, 9.5) with the arc that forms the pin's head.
    p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
}

void lightBulb(QPainter& p)
{
    p.setPen(QPen(QColor(0xf0, 0xa8, 0x10), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Seven rays from 180 to 360 degrees in steps of 30. With y growing downwards these angles lie
    // above the centre, so the rays fan over the top of the bulb and none crosses the screw base.
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(180.0 + i * 30.0);
        p.drawLine(QPointF(16 + 11.5 * qCos(a), 12 + 11.5 * qSin(a)),
                   QPointF(16 + 14.5 * qCos(a), 12 + 14.5 * qSin(a)));
    }
    QRadialGradient glow(QPointF(14, 9), 10);
    glow.setColorAt(0, QColor(0xff, 0xfb, 0xd0));
    glow.setColorAt(1, QColor(0xff, 0xd2, 0x2a));
    QPainterPath bulb;
    bulb.moveTo(12.5, 21);
    bulb.cubicTo(12.5, 17, 8, 15.5, 8, 11);
    // Half a circle around (16, 11), clockwise over the top. It begins at (8, 11) and ends at (24,
    // 11), exactly where the two curves of the neck join it.
    bulb.arcTo(QRectF(8, 3, 16, 16), 180, -180);
    bulb.cubicTo(24, 15.5, 19.5, 17, 19.5, 21);
    bulb.closeSubpath();
    p.setPen(inkPen(1.0));
    p.setBrush(glow);
    p.drawPath(bulb);
    p.setBrush(QColor(0xa0, 0xa8, 0xb4));
    p.drawRoundedRect(QRectF(12.3, 21, 7.4, 6), 1, 1);
    p.setPen(QPen(kInk, 0.7));
    p.drawLine(QPointF(12.5, 23), QPointF(19.5, 23));
    p.drawLine(QPointF(12.5, 25), QPointF(19.5, 25));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(14, 27, 4, 2), 0.8, 0.8);
    p.setPen(QPen(QColor(0xe0, 0x90, 0x10), 0.8));
    p.setBrush(Qt::NoBrush);
    // The filament is painted last, over the glass, since the bulb's fill is opaque.
    p.drawPolyline(QPolygonF({QPointF(14, 21), QPointF(14.5, 14), QPointF(16, 16), QPointF(17.5, 14),
                              QPointF(18, 21)}));
}

void smilingFace(QPainter& p)
{
    QRadialGradient face(QPointF(12, 11), 17);
    face.setColorAt(0, QColor(0xff, 0xf0, 0x80));
    face.setColorAt(1, QColor(0xf5, 0xb8, 0x10));
    p.setPen(inkPen(1.0));
    p.setBrush(face);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(11.5, 12.5), 1.8, 2.6);
    p.drawEllipse(QPointF(20.5, 12.5), 1.8, 2.6);
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counterclockwise from the right. From 200 over 140
    // degrees it reaches 340 and passes 270, the lowest point, which makes the curve a smile.
    p.drawArc(QRectF(8.5, 10, 15, 13), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    // An alpha of 110 out of 255 lets the shading of the face show through the cheeks.
    p.setBrush(QColor(0xff, 0x80, 0x60, 110));
    p.drawEllipse(QPointF(8.5, 18.5), 2.3, 1.6);
    p.drawEllipse(QPointF(23.5, 18.5), 2.3, 1.6);
}

void lessonBook(QPainter& p, bool review)
{
    // The empty string gives a cover without letters, so the white passed as the letter colour is
    // never seen.
    book(p, QColor(0x2e, 0x8a, 0x4a), QString(), Qt::white);
    p.setPen(QPen(QColor(0xf2, 0xe6, 0xb0), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The lines end at 16.5, short of the ribbon at 18, and the last one ends at 14.5 like the
    // close of a paragraph.
    for (double y : {11.0, 14.0, 17.0})
        p.drawLine(QPointF(10.5, y), QPointF(y == 17.0 ? 14.5 : 16.5, y));
    // A ribbon bookmark running down the cover and out below it.
    p.setPen(inkPen(0.8));
    p.setBrush(QColor(0xd8, 0x2a, 0x2a));
    // The cover ends at y = 28 and the ribbon's corners at 31. The middle point at 29 cuts the
    // notch in its end.
    p.drawPolygon(QPolygonF({QPointF(18, 2.5), QPointF(21.5, 2.5), QPointF(21.5, 31), QPointF(19.75, 29),
                             QPointF(18, 31)}));
    // The badge overlaps the lower part of the ribbon, so it has to come last.
    if (review)
        badgeCheck(p);
}

void dateFunction(QPainter& p)
{
    calendarPage(p, QColor(0x2f, 0x6f, 0xc8));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Cells are 3 x 2.6 on a pitch of 4 x 3.7. The red one, row 2 and column 3, starts at
            // x = 6.5 + 12 = 18.5 and y = 13.5 + 7.4 = 20.9.
            const QRectF cell(6.5 + col * 4, 13.5 + row * 3.7, 3, 2.6);
            p.setBrush(row == 2 && col == 3 ? QColor(0xd8, 0x2a, 0x2a) : QColor(0x9a, 0xa6, 0xb8));
            p.drawRect(cell);
        }
    }
    p.setPen(QPen(QColor(0xd8, 0x2a, 0x2a), 1.0));
    p.setBrush(Qt::NoBrush);
    // This ring is placed by hand around the red cell, whose centre is (20, 22.2). Choosing
    // another cell above means moving the ring as well.
    p.drawEllipse(QRectF(17.3, 19.7, 5.4, 4.6));
}

// Head, shoulders and width follow the scale, but the body always ends at y = 29, so figures of
// different size stand on the same ground. The head's position therefore sets the height of the
// person.
void personFigure(QPainter& p, QPointF head, double scale, const QColor& body)
{
    p.setPen(inkPen(0.9));
    p.setBrush(QColor(0xf6, 0xc8, 0x9a));
    p.drawEllipse(head, 2.8 * scale, 2.8 * scale);
    QPainterPath path;
    // The head's radius is 2.8 times the scale and the shoulders start at 3.3 times, which leaves
    // a small gap for the neck.
    const double top = head.y() + 3.3 * scale;
    const double w = 4.6 * scale;
    path.moveTo(head.x() - w, 29);
    path.lineTo(head.x() - w, top + 3 * scale);
    // The control point is the square corner of the shoulder, so the curve rounds it over 3 units
    // times the scale.
    path.quadTo(head.x() - w, top, head.x() - w + 3 * scale, top);
    path.lineTo(head.x() + w - 3 * scale, top);
    path.quadTo(head.x() + w, top, head.x() + w, top + 3 * scale);
    path.lineTo(head.x() + w, 29);
    path.closeSubpath();
    p.setBrush(body);
    p.drawPath(path);
}

void family(QPainter& p)
{
    personFigure(p, QPointF(8.5, 7), 1.0, QColor(0x2f, 0x6f, 0xc8));
    personFigure(p, QPointF(23.5, 7.5), 0.95, QColor(0xd0, 0x4a, 0x8a));
    // The child comes last and stands in front: its body spans about 12.8 to 19.2 and slightly
    // overlaps both parents, which end at 13.1 and begin at 19.1.
    personFigure(p, QPointF(16, 16.5), 0.7, QColor(0x3c, 0xa0, 0x4a));
}

void speaker(QPainter& p)
{
    p.setPen(inkPen(1.0));
    p.setBrush(QColor(0x4a, 0x55, 0x68));
    p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(9, 12), QPointF(16, 5), QPointF(16, 27),
                             QPointF(9, 20), QPointF(3, 20)}));
    p.setBrush(QColor(0x8a, 0x96, 0xaa));
    // The paler box covers the left end of the polygon, so cone and box read as two parts with one
    // outline.
    p.drawRect(QRectF(3, 12, 6, 8));
    p.setBrush(Qt::NoBrush);
    const QColor waves[] = {QColor(0x2e, 0xa0, 0x44), QColor(0x2f, 0x7f, 0xc8), QColor(0x9b, 0x2d, 0x8e)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(waves[i], 1.7, Qt::SolidLine, Qt::RoundCap));
        // Radii 4.5, 8.5 and 12.5 share the centre (16, 16) at the mouth of the cone. Each arc
        // covers 45 degrees above and below the axis, so the waves open to the right.
        const double r = 4.5 + i * 4;
        p.drawArc(QRectF(16 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// ---- side toolbar ---------------------------------------------------------------

void paintBucket(QPainter& p)
{
    // Paint pouring from the tipped bucket into a puddle.
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(QColor(0x2f, 0x7f, 0xe0));
    p.drawEllipse(QPointF(25, 28), 5.5, 2.2);
    QPainterPath stream;
    stream.moveTo(21.5, 11.5);
    stream.cubicTo(25, 13, 26.5, 18, 26, 27);
    stream.lineTo(23.5, 27);
    stream.cubicTo(24, 19, 23, 15.5, 20.5, 14);
    stream.closeSubpath();
    // The stream keeps the puddle's brush but has no outline, so the two run into each other
    // without a line between them.
    p.setPen(Qt::NoPen);
    p.drawPath(stream);
    p.save();
    p.translate(14, 17);
    p.rotate(-30);
    // The gradient is given in the turned coordinates, so the sheen runs across the bucket itself
    // and tilts with it.
    QLinearGradient metal(QPointF(-8, 0), QPointF(8, 0));
    metal.setColorAt(0, QColor(0x8a, 0x94, 0xa4));
    metal.setColorAt(0.45, QColor(0xe4, 0xe8, 0xee));
    metal.setColorAt(1, QColor(0x78, 0x82, 0x92));
    p.setPen(inkPen(1.0));
    p.setBrush(metal);
    p.drawPolygon(QPolygonF({QPointF(-8, -7), QPointF(8, -7), QPointF(6.5, 9), QPointF(-6.5, 9)}));
    p.setBrush(QColor(0x2f, 0x7f, 0xe0));
    // The paint surface is an ellipse centred on y = -7, the bucket's upper edge, and as wide as
    // that edge.
    p.drawEllipse(QRectF(-8, -9, 16, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.2));
    // The handle is the upper half of a circle: 0 to 180 degrees, in sixteenths.
    p.drawArc(QRectF(-7, -15, 14, 14), 0, 180 * 16);
    p.restore();
}

void resizeArrows(QPainter& p)
{
    p.setPen(inkPen(1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setBrush(QColor(0x2f, 0x6f, 0xc8));
    p.drawRect(QRectF(3, 5, 26, 4));
    const QColor green(0x2e, 0x9e, 0x3e);
    p.setPen(QPen(green, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends inside both arrow heads, which are drawn over it and hide its round caps.
    p.drawLine(QPointF(9.5, 13.5), QPointF(22.5, 22.5));
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(green);
    // The second head is the first turned half round about (16, 18): each pair of corners adds up
    // to (32, 36), as with 6.5 + 25.5 and 11.5 + 24.5. Keep that when changing one of them.
    p.drawPolygon(QPolygonF({QPointF(6.5, 11.5), QPointF(13.5, 12.2), QPointF(9.2, 17.8)}));
    p.drawPolygon(QPolygonF({QPointF(25.5, 24.5), QPointF(18.5, 23.8), QPointF(22.8, 18.2)}));
}

void gear(QPainter& p, QPointF c, double r)
{
    QPainterPath path;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees alternate between tooth (radius r) and gap (0.72 r). Each step
    // adds a flat 12 degrees wide, from a0 to a1, and the line to the next step forms the slanted
    // flank. With r = 9 the gaps lie at about 6.5.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = qDegreesToRadians(i * 180.0 / teeth - 6);
        const double a1 = qDegreesToRadians(i * 180.0 / teeth + 6);
        const double radius = (i % 2 == 0) ? r : r * 0.72;
        const QPointF p0 = c + QPointF(radius * qCos(a0), radius * qSin(a0));
        const QPointF p1 = c + QPointF(radius * qCos(a1), radius * qSin(a1));
        // The first point has to open the outline; a lineTo there would start from the path's
        // origin and add a spike.
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, r * 0.3, r * 0.3);
    // With the odd-even rule the circle inside the outline counts as outside, so it becomes a real
    // hole through which the picture below is seen.
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(inkPen(0.9));
    p.setBrush(QColor(0x7a, 0x86, 0x98));
    p.drawPath(path);
}

void customizeToolbar(QPainter& p)
{
    toolbarStrip(p, 4);
    // The gear reaches up to 12.5 and so just touches the strip, which ends at 13; it is drawn
    // second to lie on top.
    gear(p, QPointF(20.5, 21.5), 9);
}

void removeTopToolbar(QPainter& p)
{
    toolbarStrip(p, 4);
    p.setPen(inkPen(0.8));
    p.setBrush(QColor(0xf4, 0xf6, 0xfa));
    p.drawRect(QRectF(2, 15, 28, 14));
    // (16, 22) is the middle of the panel below the strip, which spans 15 to 29.
    redCross(p, QPointF(16, 22), 5);
}

void removeSideToolbars(QPainter& p)
{
    p.setPen(inkPen(0.8));
    p.setBrush(QColor(0xf4, 0xf6, 0xfa));
    p.drawRect(QRectF(2, 3, 28, 26));
    p.setBrush(QColor(0xdd, 0xe3, 0xee));
    p.drawRect(QRectF(2, 3, 7, 26));
    p.drawRect(QRectF(23, 3, 7, 26));
    const QColor colors[] = {QColor(0xe0, 0x4b, 0x3a), QColor(0x3b, 0x8e, 0xe0), QColor(0x45, 0xb0, 0x4f)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(colors[i]);
        p.drawRect(QRectF(3.5, 6 + i * 6, 4, 4));
    }
    // The cross goes over the middle of the window, between the two side strips, and is drawn last
    // so that its white border stays whole.
    redCross(p, QPointF(16, 16), 5);
}

void globe(QPainter& p)
{
    QRadialGradient sea(QPointF(12, 11), 17);
    sea.setColorAt(0, QColor(0x8a, 0xd0, 0xff));
    sea.setColorAt(1, QColor(0x1c, 0x5c, 0xb8));
    p.setPen(inkPen(1.0));
    p.setBrush(sea);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    p.save();
    QPainterPath clip;
    // The clip's radius is 13 and the outline, one unit wide around 13.5, starts there. Land and
    // grid lines can therefore run past the edge, as from x = 2 to 30, without touching the
    // outline.
    clip.addEllipse(QPointF(16, 16), 13, 13);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xb0, 0x4a));
    QPainterPath land1;
    land1.moveTo(6, 7);
    land1.cubicTo(11, 4, 15, 7, 13, 11);
    land1.cubicTo(11, 14, 14, 17, 11, 21);
    land1.cubicTo(8, 24, 5, 18, 4, 14);
    land1.closeSubpath();
    p.drawPath(land1);
    QPainterPath land2;
    land2.moveTo(19, 9);
    land2.cubicTo(24, 7, 29, 11, 27, 15);
    land2.cubicTo(25, 18, 26, 24, 21, 26);
    land2.cubicTo(18, 22, 21, 17, 18, 14);
    land2.closeSubpath();
    p.drawPath(land2);
    // Half-transparent white, so sea and land stay visible under the grid lines.
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 6, 13.5);
    p.drawLine(QPointF(16, 2), QPointF(16, 30));
    p.drawLine(QPointF(2, 16), QPointF(30, 16));
    p.drawLine(QPointF(4, 10), QPointF(28, 10));
    p.drawLine(QPointF(4, 22), QPointF(28, 22));
    p.restore();
}

// ---- icons, splash, about -------------------------------------------------------

// The program's icon: an open book with a rising light behind it.
void programIcon(QPainter& p)
{
    QLinearGradient back(QPointF(0, 0), QPointF(0, 32));
    back.setColorAt(0, QColor(0x2a, 0x4f, 0xa8));
    back.setColorAt(1, QColor(0x5a, 0x2a, 0x8a));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    QRadialGradient sun(QPointF(16, 15), 12);
    sun.setColorAt(0, QColor(0xff, 0xf2, 0xb0));
    sun.setColorAt(0.45, QColor(0xff, 0xc8, 0x40, 220));
    sun.setColorAt(1, QColor(0xff, 0xa0, 0x20, 0));
    // The light fades to alpha 0 at radius 12, the same as the ellipse, and the pen is still off;
    // a smaller ellipse or a pen would show as a hard rim.
    p.setBrush(sun);
    p.drawEllipse(QPointF(16, 15), 12, 12);
    p.setPen(QPen(QColor(0xff, 0xe0, 0x80, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Nine rays from 200 to 340 degrees, evenly spread around 270, which is straight up here. The
    // book drawn later hides whatever falls behind it.
    for (int i = 0; i < 9; ++i) {
        const double a = qDegreesToRadians(200.0 + i * 17.5);
        p.drawLine(QPointF(16 + 8 * qCos(a), 15 + 8 * qSin(a)), QPointF(16 + 13 * qCos(a), 15 + 13 * qSin(a)));
    }
    // Two pages curving away from the spine.
    QPainterPath left;
    left.moveTo(16, 27);
    left.cubicTo(12, 24.5, 7, 24.5, 3.5, 26);
    left.lineTo(3.5, 14.5);
    left.cubicTo(7, 13, 12, 13, 16, 15.5);
    left.closeSubpath();
    QPainterPath right;
    // The mirror image of the left page about x = 16: every x is 32 minus its partner, as 3.5 and
    // 28.5. Both share the spine from (16, 15.5) to (16, 27), so no gap opens between them.
    right.moveTo(16, 27);
    right.cubicTo(20, 24.5, 25, 24.5, 28.5, 26);
    right.lineTo(28.5, 14.5);
    right.cubicTo(25, 13, 20, 13, 16, 15.5);
    right.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x2a, 0x1a), 0.9));
    p.setBrush(QColor(0x9a, 0x2e, 0x22));
    // The cover is painted before the two pages, though their paths are already built, and shows
    // as a border below and beside them.
    p.drawRoundedRect(QRectF(2.5, 16, 27, 12.5), 1.5, 1.5);
    QPen page(QColor(0x6a, 0x5a, 0x40), 0.7);
    p.setPen(page);
    p.setBrush(QColor(0xff, 0xfb, 0xee));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0xb0, 0xa4, 0x88), 0.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = 17.5 + i * 2.4;
        // The lines drop by 0.6 towards the spine on both pages, following the curve of the paper.
        p.drawLine(QPointF(6, y), QPointF(13.5, y + 0.6));
        p.drawLine(QPointF(18.5, y + 0.6), QPointF(26, y));
    }
}

// Paints a fixed 204 x 260 picture from back to front: sky, sun, hills, book, flowers. The format
// has no alpha, which suits the JPEG it is saved as.
QImage splashLandscape()
{
    const int w = 204;
    const int h = 260;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 150));
    sky.setColorAt(0, QColor(0x6a, 0x8c, 0xd0));
    sky.setColorAt(0.5, QColor(0xf4, 0xb0, 0x70));
    sky.setColorAt(1, QColor(0xff, 0xe2, 0x9a));
    // The fill has to cover the whole image, as its pixels start undefined. Below y = 150 the
    // gradient goes on with its last colour.
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(QPointF(140, 108), 60);
    sun.setColorAt(0, QColor(255, 250, 220, 255));
    sun.setColorAt(0.22, QColor(255, 230, 150, 230));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    // The gradient is fully transparent at 60, the ellipse's radius, so the glow has no visible
    // rim.
    p.drawEllipse(QPointF(140, 108), 60, 60);
    // Hills, farthest first.
    const struct { double y; QColor top; QColor bottom; double bump; } hills[] = {
        {112, QColor(0xb0, 0x8a, 0x9a), QColor(0xc8, 0x9e, 0x90), 14},
        {130, QColor(0x8a, 0x9a, 0x5a), QColor(0x9a, 0x8a, 0x4a), 18},
        {152, QColor(0x6a, 0x8a, 0x3a), QColor(0x7a, 0x6a, 0x2e), 16}};
    int n = 0;
    for (const auto& hill : hills) {
        QPainterPath path;
        path.moveTo(0, h);
        path.lineTo(0, hill.y);
        // Each hill shifts the waves by another 1.7 radians, so the ridges do not run parallel.
        const double phase = n * 1.7;
        // The step of 4 divides the width of 204 evenly, so the ridge ends exactly at the right
        // border. The wave weights 0.6 and 0.4 add up to 1, which keeps the ridge within bump of
        // hill.y: 98 to 126 for the first hill.
        for (int x = 0; x <= w; x += 4)
            path.lineTo(x, hill.y - hill.bump * (0.6 * qSin(x / 37.0 + phase) + 0.4 * qSin(x / 17.0 + 2 * phase)));
        path.lineTo(w, h);
        path.closeSubpath();
        // The shading starts at the highest point the ridge could reach, so the top colour lies
        // along the crest.
        QLinearGradient fill(QPointF(0, hill.y - hill.bump), QPointF(0, h));
        fill.setColorAt(0, hill.top);
        fill.setColorAt(1, hill.bottom);
        p.setBrush(fill);
        p.drawPath(path);
        ++n;
    }
    // An open book resting in the grass in front; the splash window shows only the upper
    // 220 rows of this picture, so the book sits above that.
    p.save();
    // From here on the book is drawn around its spine, at half the picture's width. The cover's
    // lower edge at 30 comes out at y = 210.
    p.translate(102, 180);
    p.setBrush(QColor(0, 0, 0, 60));
    // The translucent shadow is painted before the cover, so only the part beyond the cover is
    // seen.
    p.drawEllipse(QPointF(0, 30), 86, 12);
    p.setPen(QPen(QColor(0x5a, 0x1e, 0x12), 1.5));
    p.setBrush(QColor(0x8a, 0x2a, 0x1c));
    p.drawRoundedRect(QRectF(-84, -18, 168, 48), 4, 4);
    QLinearGradient pageFill(QPointF(-80, 0), QPointF(80, 0));
    pageFill.setColorAt(0, QColor(0xf2, 0xe6, 0xc8));
    pageFill.setColorAt(0.48, QColor(0xff, 0xfb, 0xee));
    // The dark stop at 0.5 falls on x = 0, the spine. The bright stops at 0.48 and 0.52 are only
    // 3.2 units away, which makes it a narrow fold.
    pageFill.setColorAt(0.5, QColor(0xd8, 0xcc, 0xb0));
    pageFill.setColorAt(0.52, QColor(0xff, 0xfb, 0xee));
    pageFill.setColorAt(1, QColor(0xf2, 0xe6, 0xc8));
    QPainterPath pages;
    pages.moveTo(0, 28);
    pages.cubicTo(-25, 18, -55, 18, -80, 26);
    pages.lineTo(-80, -24);
    // One closed outline for both pages: along the lower left, up the side, across the top with a
    // dip at the spine, and back mirrored on the right. The single gradient then shades both
    // halves.
    pages.cubicTo(-55, -32, -25, -30, 0, -20);
    pages.cubicTo(25, -30, 55, -32, 80, -24);
    pages.lineTo(80, 26);
    pages.cubicTo(55, 18, 25, 18, 0, 28);
    pages.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x5a), 1.0));
    p.setBrush(pageFill);
    p.drawPath(pages);
    p.setPen(QPen(QColor(0xb8, 0xac, 0x90), 1.0));
    for (int i = 0; i < 7; ++i) {
        const double y = -16 + i * 5.5;
        // Outer ends lie 3 units higher than inner ones, so the lines sink towards the spine on
        // both pages.
        p.drawLine(QPointF(-70, y - 2), QPointF(-10, y + 1));
        p.drawLine(QPointF(10, y + 1), QPointF(70, y - 2));
    }
    p.setPen(QPen(QColor(0xc8, 0x2a, 0x2a), 3));
    // The bookmark runs past the cover's edge at 30 and needs to be painted after the pages.
    p.drawLine(QPointF(2, -19), QPointF(6, 34));
    p.restore();
    // A few flowers in the grass.
    const QPointF flowers[] = {{14, 148}, {36, 142}, {172, 146}, {192, 156}, {10, 214}, {194, 212}, {102, 246}};
    int k = 0;
    for (QPointF f : flowers) {
        p.setPen(Qt::NoPen);
        // The counter serves only to alternate the colours, starting with pink.
        p.setBrush(k % 2 ? QColor(0xff, 0xf0, 0x80) : QColor(0xff, 0x9a, 0xb0));
        for (int petal = 0; petal < 5; ++petal) {
            const double a = qDegreesToRadians(petal * 72.0);
            // Petals of radius 2 sit 2.6 from the middle, so neighbours overlap and form a closed
            // ring; the orange centre is painted afterwards to cover the small gap left inside.
            p.drawEllipse(f + QPointF(2.6 * qCos(a), 2.6 * qSin(a)), 2.0, 2.0);
        }
        p.setBrush(QColor(0xe0, 0x8a, 0x10));
        p.drawEllipse(f, 1.4, 1.4);
        ++k;
    }
    p.end();
    return image;
}

QImage splashBackdrop()
{
    const int w = 204;
    const int h = 220;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(QPointF(0, 0), QPointF(0, h));
    base.setColorAt(0, QColor(0xff, 0xfb, 0xec));
    base.setColorAt(1, QColor(0xf0, 0xf4, 0xff));
    // Fills every pixel before the translucent layers are blended over it; the image has no alpha
    // and starts undefined.
    p.fillRect(image.rect(), base);
    // Faint rays fanning down from the upper left; pale enough for blue text on top.
    const QPointF origin(-20, -30);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Rays start at 12, 21 and so on up to 84 degrees. Each is 4 degrees wide, leaving gaps of
        // 5.
        const double a0 = qDegreesToRadians(12.0 + i * 9.0);
        const double a1 = a0 + qDegreesToRadians(4.0);
        // The farthest corner is about 336 from the origin, so 420 takes each ray past the
        // picture's edge before it has faded out and its end is never seen.
        const double len = 420;
        QLinearGradient ray(origin, origin + QPointF(len * qCos(a0), len * qSin(a0)));
        ray.setColorAt(0, QColor(255, 230, 160, 90));
        ray.setColorAt(1, QColor(255, 230, 160, 0));
        p.setBrush(ray);
        p.drawPolygon(QPolygonF({origin, origin + QPointF(len * qCos(a0), len * qSin(a0)),
                                 origin + QPointF(len * qCos(a1), len * qSin(a1))}));
    }
    QRadialGradient glow(origin + QPointF(30, 30), 140);
    glow.setColorAt(0, QColor(255, 240, 200, 120));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(glow);
    // The whole image can be painted because the glow is fully transparent from radius 140
    // outwards.
    p.drawRect(image.rect());
    p.end();
    return image;
}

QImage aboutBanner()
{
    const int w = 154;
    const int h = 61;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(QPointF(0, 0), QPointF(0, h));
    back.setColorAt(0, QColor(0x24, 0x34, 0x6a));
    back.setColorAt(1, QColor(0x4a, 0x2e, 0x5e));
    // An opaque ground over the full image; the light, book and lamp are then laid over it in that
    // order.
    p.fillRect(image.rect(), back);
    // Lamp light.
    QRadialGradient light(QPointF(118, 22), 48);
    light.setColorAt(0, QColor(255, 230, 150, 200));
    light.setColorAt(1, QColor(255, 200, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(118, 22), 48, 48);
    // Open book on the left.
    p.save();
    // The book is drawn around its spine, so left and right differ only in the sign of x. The
    // restore below returns to picture coordinates for the lamp.
    p.translate(50, 38);
    p.setPen(QPen(QColor(0x4a, 0x16, 0x0e), 1));
    p.setBrush(QColor(0x8a, 0x2a, 0x1c));
    p.drawRoundedRect(QRectF(-40, -10, 80, 24), 2, 2);
    QPainterPath pages;
    pages.moveTo(0, 13);
    pages.cubicTo(-12, 8, -26, 8, -38, 12);
    pages.lineTo(-38, -13);
    pages.cubicTo(-26, -17, -12, -16, 0, -10);
    pages.cubicTo(12, -16, 26, -17, 38, -13);
    pages.lineTo(38, 12);
    pages.cubicTo(26, 8, 12, 8, 0, 13);
    pages.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x5a), 0.8));
    p.setBrush(QColor(0xfd, 0xf6, 0xe2));
    p.drawPath(pages);
    p.setPen(QPen(QColor(0xb8, 0xac, 0x90), 0.8));
    for (int i = 0; i < 4; ++i) {
        const double y = -8 + i * 4.5;
        p.drawLine(QPointF(-33, y - 1), QPointF(-5, y + 1));
        p.drawLine(QPointF(5, y + 1), QPointF(33, y - 1));
    }
    p.restore();
    // Oil lamp on the right.
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x10), 1));
    // The gradient ends at x = 134, where the body does; the spout out to 142 keeps the last,
    // darker colour.
    QLinearGradient brass(QPointF(104, 0), QPointF(134, 0));
    brass.setColorAt(0, QColor(0xa8, 0x78, 0x20));
    brass.setColorAt(0.4, QColor(0xf6, 0xd2, 0x6a));
    brass.setColorAt(1, QColor(0x96, 0x66, 0x18));
    p.setBrush(brass);
    QPainterPath lamp;
    lamp.moveTo(104, 44);
    lamp.cubicTo(104, 34, 132, 34, 134, 41);
    lamp.lineTo(142, 38);
    lamp.lineTo(136, 45);
    lamp.cubicTo(132, 50, 106, 50, 104, 44);
    lamp.closeSubpath();
    p.drawPath(lamp);
    // The stem spans 49 to 52 and the base starts at 52, so they stack without a gap. Both use the
    // same brass gradient.
    p.drawRect(QRectF(113, 49, 12, 3));
    p.drawRoundedRect(QRectF(108, 52, 22, 4), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    QRadialGradient flame(QPointF(139, 31), 7);
    flame.setColorAt(0, QColor(0xff, 0xff, 0xe0));
    flame.setColorAt(0.6, QColor(0xff, 0xc0, 0x30));
    // The colour fades to nothing 7 units from (139, 31). The tongue's tip at y = 22 lies 9 away,
    // so the flame dissolves before its outline ends.
    flame.setColorAt(1, QColor(0xff, 0x80, 0x10, 0));
    p.setBrush(flame);
    QPainterPath tongue;
    tongue.moveTo(139, 22);
    tongue.cubicTo(143, 28, 143, 35, 139, 37);
    tongue.cubicTo(135, 35, 135, 28, 139, 22);
    p.drawPath(tongue);
    p.end();
    return image;
}

// ---- writing --------------------------------------------------------------------

bool save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    // The format is given explicitly, so it does not depend on the file name's ending.
    QImageWriter writer(path, format);
    // A negative quality leaves the format's own default in place.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "genpictures: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// One entry of the tables in run(): the file name without folder or ending, and the drawing. Draw
// takes plain functions and lambdas alike, so drawings with parameters are wrapped in a lambda.
struct Picture {
    const char* name;
    Draw draw;
};

} // namespace

// The list lives inside the function so that it is built on first use. Writers are added while
// other source files initialise their globals, in an order the language leaves open; a plain
// global list might not exist yet at that moment.
std::vector<std::pair<const char*, gen::Writer>>& writers()
{
    static std::vector<std::pair<const char*, gen::Writer>> all;
    return all;
}

// Returns true only so that a namespace-scope constant can be initialised by the call. The name is
// kept as a pointer, not copied, so pass a string literal or something that lives as long. Writers
// run in the order they were added.
bool gen::addWriter(const char* name, Writer writer)
{
    writers().emplace_back(name, std::move(writer));
    return true;
}

bool gen::save(const QImage& image, const QString& path, const char* format, int quality)
{
    // The qualifier is essential: inside gen::save a plain save would find this function first and
    // call itself without end.
    return vz::save(image, path, format, quality);
}

// Returns the process exit code: 0 when everything was written, otherwise 1. Missing plugins or a
// missing folder stop it before anything is drawn; a single failed picture does not.
int run(const QString& outDir)
{
    // Qt supplies these two formats as plugins, which an installation may lack. Asking first
    // avoids a half-written data folder.
    if (!QImageWriter::supportedImageFormats().contains("ico")
        || !QImageWriter::supportedImageFormats().contains("jpg")) {
        std::fprintf(stderr, "genpictures: Qt's ico and jpeg image plugins are needed\n");
        return 1;
    }
    QDir out(outDir);
    // mkpath also creates missing parents, so this makes the output folder itself, and it succeeds
    // when the folders exist already. The icons, splash pictures and writers below rely on it.
    if (!out.mkpath(QStringLiteral("toolbar"))) {
        std::fprintf(stderr, "genpictures: cannot create %s/toolbar\n", qPrintable(outDir));
        return 1;
    }

    // The lambdas that use this local colour capture a copy, which is stored with them in the
    // table.
    const QColor gold(0xf6, 0xd8, 0x6a);
    const Picture top[] = {
        {"tb01", mainMenu},
        {"tb02", articlesOfFaith},
        {"tb03", stackedBooks},
        {"tb04", uprightBooks},
        {"tb05", crossword},
        {"tb06", [](QPainter& p) { matchingCards(p, QStringLiteral("1"), QColor(0x9b, 0x2d, 0x8e)); }},
        {"tb07", [](QPainter& p) { matchingCards(p, QStringLiteral("2"), QColor(0xe0, 0x6a, 0x10)); }},
        {"tb08", gospelTicTacToe},
        {"tb09", hangman},
        {"tb10", knowledgeTicTacToe},
        {"tb11", portrait},
        {"tb12", wordScrambler},
        {"tb13", [](QPainter& p) { churchHistory(p, false); }},
        {"tb14", [](QPainter& p) { churchHistory(p, true); }},
        {"tb15", mapPin},
        {"tb16", lightBulb},
        {"tb17", smilingFace},
        {"tb18", [gold](QPainter& p) { book(p, QColor(0x6a, 0x2e, 0x9a), QStringLiteral("SW"), gold); }},
        {"tb19", [gold](QPainter& p) { book(p, QColor(0x1f, 0x4f, 0xb0), QStringLiteral("BM"), gold); }},
        {"tb20", [gold](QPainter& p) { book(p, QColor(0xb0, 0x22, 0x2a), QStringLiteral("NT"), gold); }},
        {"tb21", [gold](QPainter& p) { book(p, QColor(0x7a, 0x4a, 0x1e), QStringLiteral("OT"), gold); }},
        {"tb22", [gold](QPainter& p) { book(p, QColor(0x10, 0x80, 0x80), QStringLiteral("DC"), gold); }},
        {"tb23", [](QPainter& p) { lessonBook(p, false); }},
        {"tb24", [](QPainter& p) { lessonBook(p, true); }},
        {"tb25", dateFunction},
        {"tb26", family},
        {"tb27", speaker},
        {"tb28", questionMark},
        {"tb29", door},
    };
    // side7 and side8 use the same drawings as tb28 and tb29, so an edit to either function
    // changes both toolbars.
    const Picture side[] = {
        {"side1", paintBucket},        {"side2", resizeArrows}, {"side3", customizeToolbar},
        {"side4", removeTopToolbar},   {"side5", removeSideToolbars}, {"side6", globe},
        {"side7", questionMark},       {"side8", door},
    };
    // These repeat toolbar drawings as icon files: "39" matches tb20, "Book02" tb21, "Book01b"
    // tb19, "44" tb18, and "45" and "43" match tb23 and tb24. The colours are written out again
    // here, so change them in both tables.
    const Picture windowIcons[] = {
        {"39", [gold](QPainter& p) { book(p, QColor(0xb0, 0x22, 0x2a), QStringLiteral("NT"), gold); }},
        {"Book02", [gold](QPainter& p) { book(p, QColor(0x7a, 0x4a, 0x1e), QStringLiteral("OT"), gold); }},
        {"Book01b", [gold](QPainter& p) { book(p, QColor(0x1f, 0x4f, 0xb0), QStringLiteral("BM"), gold); }},
        {"44", [gold](QPainter& p) { book(p, QColor(0x6a, 0x2e, 0x9a), QStringLiteral("SW"), gold); }},
        {"45", [](QPainter& p) { lessonBook(p, false); }},
        {"43", [](QPainter& p) { lessonBook(p, true); }},
    };

    // Each result is joined with &=, which still makes the call after an earlier failure. One run
    // thus reports every picture that could not be written.
    bool ok = true;
    for (const Picture& pic : top)
        ok &= save(render(32, pic.draw), out.filePath(QStringLiteral("toolbar/%1.png").arg(pic.name)), "png");
    for (const Picture& pic : side)
        ok &= save(render(32, pic.draw), out.filePath(QStringLiteral("toolbar/%1.png").arg(pic.name)), "png");
    for (const Picture& pic : windowIcons)
        ok &= save(render(32, pic.draw), out.filePath(QStringLiteral("%1.ico").arg(pic.name)), "ico");

    // The same drawing at two sizes: render() scales it by 1.5 for 48 pixels and by 8 for 256.
    ok &= save(render(48, programIcon), out.filePath(QStringLiteral("VelorAct.ico")), "ico");
    ok &= save(render(256, programIcon), out.filePath(QStringLiteral("VelorAct.png")), "png");
    ok &= save(splashLandscape(), out.filePath(QStringLiteral("Splash1.jpg")), "jpg", 90);
    ok &= save(splashBackdrop(), out.filePath(QStringLiteral("Splash2.jpg")), "jpg", 92);
    ok &= save(aboutBanner(), out.filePath(QStringLiteral("About2.jpg")), "jpg", 92);
    // The writers get the output folder itself and add toolbar/ on their own; by now that folder
    // exists.
    for (const auto& [name, writer] : writers()) {
        if (!writer(out)) {
            // save() has its own message for each file; this one adds which group it belongs to.
            std::fprintf(stderr, "genpictures: the %s pictures were not all written\n", name);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace vz

int main(int argc, char* argv[])
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable must be set before it; a
    // value the user has already set is kept. Qt's fonts need the object, so it has to exist
    // before any text is drawn.
    QGuiApplication app(argc, argv);
    // The default has to be a macro holding a string literal, since QStringLiteral does not accept
    // a variable. Arguments after the first are ignored.
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(GENPICTURES_DEFAULT_OUT);
    return vz::run(outDir);
}
