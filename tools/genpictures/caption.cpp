// Text drawn into pictures, sized for the smallest display that shows them.

#include "genpictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace vz::gen {

// Starts at 5 pixels and grows by one until the capitals, once shrunk by shownScale, stand at
// least 7.5 pixels high. A shownScale of 0.5 asks for capitals of 15 pixels. It must be above
// zero.
QFont legibleFont(double shownScale, const QString& family, bool bold, const QString& text, double width)
{
    const double minimumCap = 7.5 / shownScale;
    QFont font(family);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    int pixels = 4;
    do {
        font.setPixelSize(++pixels);
    } while (QFontMetricsF(font).capHeight() < minimumCap);
    if (width > 0) {
        // A text that is too wide is condensed in steps of 2 percent down to 70. The height is
        // left alone, so what still does not fit is reported and drawn anyway.
        for (int stretch = 100; stretch > 70 && QFontMetricsF(font).horizontalAdvance(text) > width; stretch -= 2)
            font.setStretch(stretch - 2);
        if (QFontMetricsF(font).horizontalAdvance(text) > width)
            std::fprintf(stderr, "text wider than %g pixels: %s\n", width, qPrintable(text));
    }
    return font;
}

// Measures the wrapped text first and then makes the band just high enough for it, so a longer
// caption grows upwards and covers more of the picture.
void legibleCaption(QPainter& p, QSize picture, const QString& caption, double shownScale)
{
    const QFont font = legibleFont(shownScale, QStringLiteral("Liberation Serif"), true);

    const double margin = 8;
    const QRectF textArea(margin, 0, picture.width() - 2 * margin, picture.height());
    const QFontMetricsF metrics(font);
    const QRectF needed = metrics.boundingRect(textArea, Qt::AlignHCenter | Qt::TextWordWrap, caption);
    const int lines = int(std::lround(needed.height() / metrics.lineSpacing()));
    if (lines > 2)
        std::fprintf(stderr, "caption on %d lines: %s\n", lines, qPrintable(caption));
    // Leaves 3 pixels free above and below the text, which drawText allows for with top + 3 and
    // band - 6.
    const double band = needed.height() + 6;
    const double top = picture.height() - band;

    p.save();
    QLinearGradient g(0, top, 0, picture.height());
    g.setColorAt(0, QColor(0x22, 0x1c, 0x14, 225));
    g.setColorAt(1, QColor(0x0e, 0x0b, 0x08, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, top, picture.width(), band));
    p.setPen(QPen(QColor(0xd9, 0xb8, 0x5c), 2));
    p.drawLine(QPointF(0, top), QPointF(picture.width(), top));
    p.setFont(font);
    p.setPen(QColor(0xfb, 0xf1, 0xd6));
    p.drawText(QRectF(margin, top + 3, picture.width() - 2 * margin, band - 6), Qt::AlignCenter | Qt::TextWordWrap,
               caption);
    p.restore();
}

} // namespace vz::gen
