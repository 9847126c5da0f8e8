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
#include <cmath>

namespace {

// Every sitter is told apart from the others by more than his name plaque: the cut and
// colour of the hair, beard and moustache, spectacles, the shape of the face, the ears,
// the breadth of the shoulders, the coat and the neckwear all vary.
enum class Hair { Full, Parted, Wavy, ToCollar, Receding, Thin, Bald };
// Short, Full and Long share one outline in portrait() and differ in how far it hangs below the
// chin. ChinFringe and Pointed have outlines of their own.
enum class Beard { None, ChinFringe, Short, Full, Long, Pointed };
enum class Glasses { None, RoundWire, HeavyDark, GoldRimmed, LargeRound };
enum class Face { Oval, Round, Long, Broad };
// Stock has a fixed near-black colour and does not read Sitter::tie, so its rows in the table give
// QColor() there. Bow and Tie are filled with the tie colour.
enum class Neck { Stock, Bow, Tie };

// One row of kSitters. The rows are filled by position, so a field added or moved here has to be
// added or moved in every row as well.
struct Sitter {
    // Base name of the picture file: the writer at the end appends ".jpg", so "Pres01" becomes
    // Pres01.jpg. A duplicate key would make two portraits write to the same file.
    const char* key;
    // Decoded with QString::fromLatin1, so the text must stay within Latin-1.
    const char* plaque;
    QColor hair;
    Hair cut;
    Beard beard;
    bool moustache;
    Glasses glasses;
    Face face;
    bool largeEars;
    double shoulders; // half the breadth of the coat at the bottom of the oval
    QColor coat;
    Neck neck;
    QColor tie;
    bool smile;
    // Compared with two thresholds only: from 0.5 there is one brow line and the folds beside the
    // mouth, from 0.85 a second brow line. So 0.6 and 0.7 look the same.
    double age; // 0 young .. 1 old: lines on the face
};

// These colours must stay above kSitters, which copies them: objects in one file are initialised
// from top to bottom.
const QColor kBrown(0x6a, 0x44, 0x26);
const QColor kAuburn(0xa0, 0x5c, 0x30);
const QColor kBlack(0x26, 0x20, 0x1c);
const QColor kDarkGrey(0x5c, 0x58, 0x54);
const QColor kGrey(0x9a, 0x98, 0x94);
const QColor kSilver(0xc8, 0xc8, 0xc4);
const QColor kWhite(0xf4, 0xf4, 0xf0);

// A row's position matters as well as its key: it becomes the index that chooses the background,
// so moving a row across the middle of the table changes the colour behind that sitter. The size
// is fixed at 16; with a row too few the last entry would be value-initialised, with a null key
// and plaque.
const std::array<Sitter, 16> kSitters = {{
    {"Pres01", "J. SMITH", kBrown, Hair::Full, Beard::None, false, Glasses::None, Face::Oval, false, 46,
     QColor(0x3a, 0x2a, 0x1e), Neck::Stock, QColor(), false, 0},
    {"Pres02", "B. YOUNG", kAuburn, Hair::Parted, Beard::ChinFringe, false, Glasses::None, Face::Broad, false, 54,
     QColor(0x22, 0x1c, 0x18), Neck::Stock, QColor(), false, 0.3},
    {"Pres03", "J. TAYLOR", kWhite, Hair::Full, Beard::Short, true, Glasses::None, Face::Round, false, 50,
     QColor(0x2a, 0x2a, 0x34), Neck::Stock, QColor(), false, 0.7},
    {"Pres04", "W. WOODRUFF", kWhite, Hair::Bald, Beard::ChinFringe, false, Glasses::None, Face::Round, true, 48,
     QColor(0x30, 0x28, 0x20), Neck::Bow, QColor(0x18, 0x18, 0x18), false, 0.9},
    {"Pres05", "L. SNOW", kWhite, Hair::ToCollar, Beard::Long, true, Glasses::None, Face::Oval, false, 44,
     QColor(0x20, 0x20, 0x20), Neck::Stock, QColor(), false, 0.9},
    {"Pres06", "J. F. SMITH", QColor(0x3e, 0x34, 0x2c), Hair::Parted, Beard::Full, true, Glasses::None, Face::Oval,
     false, 54, QColor(0x1a, 0x1a, 0x20), Neck::Bow, QColor(0x18, 0x18, 0x18), false, 0.5},
    {"Pres07", "H. J. GRANT", kDarkGrey, Hair::Receding, Beard::Pointed, true, Glasses::None, Face::Long, false, 44,
     QColor(0x3a, 0x36, 0x3a), Neck::Tie, QColor(0x20, 0x20, 0x28), false, 0.6},
    {"Pres08", "G. A. SMITH", QColor(0x84, 0x78, 0x6a), Hair::Parted, Beard::Pointed, true, Glasses::RoundWire, Face::Oval, true,
     42, QColor(0x4a, 0x3e, 0x30), Neck::Tie, QColor(0x6a, 0x22, 0x22), false, 0.6},
    {"Pres09", "D. O. MCKAY", kWhite, Hair::Wavy, Beard::None, false, Glasses::None, Face::Broad, false, 54,
     QColor(0xec, 0xe8, 0xe0), Neck::Tie, QColor(0x80, 0x1c, 0x2c), true, 0.6},
    {"Pres10", "J. FIELDING SMITH", kSilver, Hair::Bald, Beard::None, false, Glasses::None, Face::Long, false, 42,
     QColor(0x1c, 0x1c, 0x20), Neck::Tie, QColor(0x2a, 0x2a, 0x3a), false, 1},
    {"Pres11", "H. B. LEE", kGrey, Hair::Full, Beard::None, false, Glasses::GoldRimmed, Face::Round, false, 48,
     QColor(0x24, 0x2c, 0x4a), Neck::Tie, QColor(0xb0, 0x28, 0x28), true, 0.4},
    {"Pres12", "S. W. KIMBALL", kDarkGrey, Hair::Thin, Beard::None, false, Glasses::HeavyDark, Face::Oval, true, 44,
     QColor(0x5a, 0x44, 0x30), Neck::Tie, QColor(0xc8, 0x9a, 0x30), true, 0.6},
    {"Pres13", "E. T. BENSON", kBlack, Hair::Receding, Beard::None, false, Glasses::None, Face::Broad, false, 56,
     QColor(0x2a, 0x36, 0x5a), Neck::Tie, QColor(0x3c, 0x6c, 0xb0), false, 0.4},
    {"Pres14", "H. W. HUNTER", QColor(0x7a, 0x68, 0x52), Hair::Parted, Beard::None, false, Glasses::RoundWire,
     Face::Long, false, 46, QColor(0x6c, 0x6c, 0x6c), Neck::Tie, QColor(0x2c, 0x6a, 0x3c), false, 0.5},
    {"Pres15", "G. B. HINCKLEY", kWhite, Hair::Bald, Beard::None, false, Glasses::LargeRound, Face::Broad, false, 50,
     QColor(0x1c, 0x24, 0x40), Neck::Tie, QColor(0x8a, 0x2a, 0x5a), true, 0.7},
    {"Pres16", "T. S. MONSON", kSilver, Hair::Parted, Beard::None, false, Glasses::None, Face::Oval, true, 56,
     QColor(0x30, 0x34, 0x3c), Neck::Tie, QColor(0x5c, 0x8c, 0xcc), true, 0.6},
}};

// The face's half-width and half-height, and how square the jaw is.
struct FaceSize {
    double rx;
    double ry;
    // Used as a switch: head() tests only whether it is above 0, so 1 and 0.5 would give the same
    // jaw.
    double jaw;
};

// Oval leaves the switch and takes the return at the bottom, so a Face value added without a case
// of its own would also get the oval measures.
FaceSize faceSize(Face face)
{
    switch (face) {
    case Face::Round: return {23, 25, 0};
    case Face::Long: return {18, 30, 0};
    case Face::Broad: return {24, 27, 1};
    case Face::Oval: break;
    }
    return {20, 27, 0};
}

// Outline of the bare head centred on (cx, cy), without ears or hair. The jaw never lowers the
// chin: with or without it the path ends at cy + f.ry, which the collar and the beards are
// measured from.
QPainterPath head(double cx, double cy, const FaceSize& f)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), f.rx, f.ry);
    if (f.jaw > 0) {
        // A square jaw: the lower half as a rounded box.
        QPainterPath box;
        // One pixel narrower than the ellipse on each side, so the widest point stays at the ears.
        // For Broad (rx 24, ry 27) the box is 46 wide and 27 high, from the middle of the face
        // down to the chin.
        box.addRoundedRect(QRectF(cx - f.rx + 1, cy, 2 * f.rx - 2, f.ry), 9, 9);
        path = path.united(box);
    }
    return path;
}

// Paints from back to front, so the order of the blocks is the layering: background, hair behind
// the shoulders, coat, neck and ears, face, hair, features, beard, spectacles, and last the
// plaque. Nearly all positions hang on cx, cy and the face size, so that a change in faceSize()
// moves hair, mouth, collar and beard together.
QImage portrait(const Sitter& s, int index)
{
    QImage image(120, 150, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A new QImage holds undefined pixels, so the whole picture is filled before anything else is
    // drawn.
    p.fillRect(image.rect(), QColor(0x5a, 0x3e, 0x28));
    // Gilt oval frame on a dark mount.
    const QRectF oval(8, 6, 104, 116);
    p.setBrush(QColor(0xd4, 0xaf, 0x37));
    p.setPen(Qt::NoPen);
    p.drawEllipse(oval);
    QRadialGradient back(60, 50, 70);
    // The first eight rows of the table get a warm brown background, the other eight a cool
    // blue-grey one.
    back.setColorAt(0, index < 8 ? QColor(0xb8, 0xa0, 0x78) : QColor(0x8e, 0xa4, 0xb8));
    back.setColorAt(1, index < 8 ? QColor(0x5c, 0x48, 0x30) : QColor(0x40, 0x50, 0x66));
    // Five pixels in from the gilt ellipse, which leaves that much of it showing as the frame. The
    // inner oval runs from x 13 to 107 and from y 11 to 117.
    const QRectF inner = oval.adjusted(5, 5, -5, -5);
    QPainterPath clip;
    clip.addEllipse(inner);
    // From here until setClipping(false) nothing can paint over the frame, so coat, lapels and tie
    // may be drawn past the oval's lower edge and are cut off cleanly.
    p.setClipPath(clip);
    p.fillRect(inner, back);

    const double cx = 60;
    const double cy = 54;
    const FaceSize f = faceSize(s.face);
    // The lowest point of the face: 79 for Round, 81 for Oval and Broad, 84 for Long. Collar and
    // beards follow it.
    const double chin = cy + f.ry;
    const QColor skin(0xe6, 0xbc, 0x98);
    const QColor line = skin.darker(135);

    // Hair that falls to the collar lies behind the head and shoulders.
    if (s.cut == Hair::ToCollar) {
        // This path hides the gradient of the same name, which has already been used by now.
        QPainterPath back;
        back.moveTo(cx - f.rx - 3, cy - 10);
        back.cubicTo(cx - f.rx - 8, cy + 20, cx - f.rx - 4, chin + 4, cx - f.rx + 6, chin + 8);
        back.lineTo(cx + f.rx - 6, chin + 8);
        back.cubicTo(cx + f.rx + 4, chin + 4, cx + f.rx + 8, cy + 20, cx + f.rx + 3, cy - 10);
        back.closeSubpath();
        p.fillPath(back, s.hair.darker(110));
    }

    // Shoulders and coat with lapels, the shirt, and a stock, a bow or a long tie.
    const double collar = chin + 4;
    QPainterPath coat;
    // The coat closes at y 130, below the oval's edge at 117, so its straight bottom is clipped
    // away and never shows.
    coat.moveTo(cx - s.shoulders - 6, 130);
    coat.cubicTo(cx - s.shoulders, collar + 12, cx - 26, collar + 2, cx, collar);
    coat.cubicTo(cx + 26, collar + 2, cx + s.shoulders, collar + 12, cx + s.shoulders + 6, 130);
    coat.closeSubpath();
    p.fillPath(coat, s.coat);
    // The lapel lines must stand out from the cloth: a pale coat, such as the cream one with a
    // lightness of about 230, gets darker lines, a dark one lighter lines.
    p.setPen(QPen(s.coat.lightness() > 128 ? s.coat.darker(130) : s.coat.lighter(170), 1));
    p.drawLine(QPointF(cx - 11, collar), QPointF(cx - 4, 124));
    p.drawLine(QPointF(cx + 11, collar), QPointF(cx + 4, 124));
    p.setPen(Qt::NoPen);
    QPainterPath shirt;
    shirt.moveTo(cx - 10, collar - 2);
    shirt.lineTo(cx, collar + 24);
    shirt.lineTo(cx + 10, collar - 2);
    shirt.closeSubpath();
    p.fillPath(shirt, QColor(0xf6, 0xf4, 0xec));
    switch (s.neck) {
    case Neck::Stock:
        p.setBrush(QColor(0x16, 0x16, 0x1a));
        p.drawRoundedRect(QRectF(cx - 9, collar - 3, 18, 11), 4, 4);
        break;
    case Neck::Bow:
        p.setBrush(s.tie);
        p.drawPolygon(QPolygonF({QPointF(cx, collar + 3), QPointF(cx - 9, collar - 2), QPointF(cx - 9, collar + 8)}));
        p.drawPolygon(QPolygonF({QPointF(cx, collar + 3), QPointF(cx + 9, collar - 2), QPointF(cx + 9, collar + 8)}));
        break;
    case Neck::Tie:
        p.setBrush(s.tie);
        p.drawPolygon(QPolygonF({QPointF(cx - 3, collar), QPointF(cx + 3, collar), QPointF(cx + 2, collar + 5),
                                 QPointF(cx - 2, collar + 5)}));
        p.drawPolygon(QPolygonF({QPointF(cx - 2, collar + 5), QPointF(cx + 2, collar + 5), QPointF(cx + 5, 120),
                                 QPointF(cx, 126), QPointF(cx - 5, 120)}));
        break;
    }

    // Neck, ears and head.
    p.setBrush(skin.darker(110));
    // The neck reaches from inside the face down to the collar line. It is painted before the
    // face, which hides its upper end.
    p.drawRect(QRectF(cx - f.rx * 0.45, cy + 10, f.rx * 0.9, collar - cy - 10));
    p.setBrush(skin.darker(104));
    // Scales both radii: a large ear is about 5.1 by 9.4 instead of 3.5 by 6.5. The ears are
    // centred on the edge of the face, which is painted over their inner halves, so about half of
    // each shows.
    const double ear = s.largeEars ? 1.45 : 1.0;
    p.drawEllipse(QPointF(cx - f.rx, cy + 2), 3.5 * ear, 6.5 * ear);
    p.drawEllipse(QPointF(cx + f.rx, cy + 2), 3.5 * ear, 6.5 * ear);
    p.setBrush(skin);
    const QPainterPath face = head(cx, cy, f);
    p.drawPath(face);
    const double top = cy - f.ry;

    // Hair: the head of hair as a shell round the head, less the face below the hairline.
    const double volume = s.cut == Hair::Wavy ? 8 : 4;
    QPainterPath shell;
    shell.addEllipse(QPointF(cx, cy - volume / 2), f.rx + 3, f.ry + volume);
    QPainterPath aboveEars;
    // Cuts the shell off at cy - 1, level with the ears; otherwise the hair would run on round the
    // cheeks and chin.
    aboveEars.addRect(QRectF(cx - 40, top - 20, 80, cy - 1 - (top - 20)));
    shell = shell.intersected(aboveEars);
    // The face below a hairline that runs from temple to temple through (cx + peakX, peakY).
    const auto below = [&](double templeY, double peakX, double peakY, double bay) {
        QPainterPath skinArea;
        skinArea.moveTo(cx - f.rx - 6, cy + 40);
        skinArea.lineTo(cx - f.rx - 6, cy + 4);
        skinArea.lineTo(cx - f.rx + 2, cy + 4);
        skinArea.lineTo(cx - f.rx + 2, templeY);
        skinArea.cubicTo(cx - f.rx * 0.6, templeY - bay, cx + peakX - 8, peakY, cx + peakX, peakY);
        skinArea.cubicTo(cx + peakX + 8, peakY, cx + f.rx * 0.6, templeY - bay, cx + f.rx - 2, templeY);
        skinArea.lineTo(cx + f.rx - 2, cy + 4);
        skinArea.lineTo(cx + f.rx + 6, cy + 4);
        skinArea.lineTo(cx + f.rx + 6, cy + 40);
        skinArea.closeSubpath();
        return skinArea;
    };
    // Only the hair over the temples and behind the ears: the crown from `from` down is bare.
    const auto sides = [&](double from) {
        QPainterPath crown;
        crown.addEllipse(QPointF(cx, cy), f.rx - 2.5, f.ry + 1);
        QPainterPath band;
        band.addRect(QRectF(cx - 40, from, 80, cy - 1 - from));
        return shell.subtracted(crown).intersected(band);
    };
    QPainterPath hair;
    switch (s.cut) {
    case Hair::Full:
    case Hair::ToCollar:
        // The bare forehead begins 7 pixels below the top of the head, in the middle of the face.
        hair = shell.subtracted(below(cy - 8, 0, top + 7, 8));
        break;
    case Hair::Parted:
        // Parted on the left, the hair swept across the brow and over to the right.
        hair = shell.subtracted(below(cy - 12, -f.rx * 0.45, top + 5, 4));
        break;
    case Hair::Wavy:
        hair = shell.subtracted(below(cy - 8, 0, top + 6, 8));
        break;
    case Hair::Receding: {
        // High bare temples either side of a peak in the middle.
        QPainterPath temples;
        // Centred 0.55 of the half-width from the middle and 0.32 wide to each side, so the two
        // patches stay apart and the peak between them survives. On a Long face (rx 18) each
        // covers from about 4 to 16 pixels off centre.
        temples.addEllipse(QPointF(cx - f.rx * 0.55, top + 12), f.rx * 0.32, 5);
        temples.addEllipse(QPointF(cx + f.rx * 0.55, top + 12), f.rx * 0.32, 5);
        hair = shell.subtracted(below(cy - 12, 0, top + 8, 6)).subtracted(temples);
        break;
    }
    case Hair::Thin:
        hair = sides(top + 12);
        break;
    case Hair::Bald:
        // Starts 6 pixels lower than for Thin, so less hair is left. The band's height is the
        // face's half-height less 19: 6 pixels on a Round face, 8 on Oval or Broad, 11 on Long.
        hair = sides(top + 18);
        break;
    }
    p.setPen(Qt::NoPen);
    p.fillPath(hair, s.hair);
    // Strand lines need contrast with the hair they lie on: silver, with a lightness of about 198,
    // gets darker strands, while brown gets lighter ones.
    const QColor strand = s.hair.lightness() > 160 ? s.hair.darker(125) : s.hair.lighter(150);
    p.setBrush(Qt::NoBrush);
    if (s.cut == Hair::Parted) {
        p.setPen(QPen(strand, 1.1, Qt::SolidLine, Qt::RoundCap));
        // Starts at the same point as the hairline's peak for Parted, 0.45 of the half-width to
        // the left and 5 below the top, so that the parting meets the forehead. Change the two
        // together.
        p.drawLine(QPointF(cx - f.rx * 0.45, top + 5), QPointF(cx - f.rx * 0.5, top - 2));
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // From 30 degrees over 120 is the upper bow of the ellipse.
        p.drawArc(QRectF(cx - f.rx * 0.4, top - 1, f.rx * 1.2, 8), 30 * 16, 120 * 16);
    } else if (s.cut == Hair::Wavy) {
        // Waves across the crown.
        p.setPen(QPen(strand, 1.1, Qt::SolidLine, Qt::RoundCap));
        // The second row lies 6 pixels lower and 3 to the right, so its waves do not sit straight
        // under those of the first.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 3; ++i)
                p.drawArc(QRectF(cx - f.rx * 0.75 + i * f.rx * 0.5 + row * 3, top - 9 + row * 6, 10, 7), 20 * 16,
                          140 * 16);
    } else if (s.cut == Hair::Thin) {
        // A few strands combed straight back over the crown.
        p.setPen(QPen(s.hair, 1.1, Qt::SolidLine, Qt::RoundCap));
        // Five strands that spread from 4 to 5 pixels apart as they go back, the outer ones ending
        // slightly lower to follow the skull. They use the hair colour itself, since they lie on
        // bare skin.
        for (int i = -2; i <= 2; ++i)
            p.drawLine(QPointF(cx + i * 4, top + 9), QPointF(cx + i * 5, top + 3 + std::abs(i) * 0.8));
    } else if (s.cut == Hair::Bald) {
        // The light on the crown.
        p.setPen(Qt::NoPen);
        p.setBrush(skin.lighter(112));
        p.drawEllipse(QPointF(cx - f.rx * 0.3, top + 7), f.rx * 0.35, 3.5);
    }

    // Lines of age: across the brow and from nose to mouth.
    p.setBrush(Qt::NoBrush);
    // Painted after the hair, so the lines stay visible where a hairline comes low. An age of 0.9
    // passes both tests, 0.6 only this one.
    if (s.age >= 0.5) {
        p.setPen(QPen(line, 0.9));
        p.drawLine(QPointF(cx - 7, cy - 13), QPointF(cx + 7, cy - 13));
        if (s.age >= 0.85)
            p.drawLine(QPointF(cx - 9, cy - 16), QPointF(cx + 9, cy - 16));
        p.drawLine(QPointF(cx - 7, cy + 6), QPointF(cx - 10, cy + 14));
        p.drawLine(QPointF(cx + 7, cy + 6), QPointF(cx + 10, cy + 14));
    }
    // Eyes, brows, nose, mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x28, 0x24));
    p.drawEllipse(QPointF(cx - 8, cy - 3), 2.5, 2);
    p.drawEllipse(QPointF(cx + 8, cy - 3), 2.5, 2);
    // White hair would give brows too pale to see on the skin, so above a lightness of 200 a fixed
    // grey is used. kWhite, at about 242, takes the grey; kSilver, at about 198, is still darkened
    // from its own colour.
    const QColor brow = s.hair.lightness() > 200 ? QColor(0xa8, 0xa4, 0xa0) : s.hair.darker(130);
    p.setPen(QPen(brow, s.face == Face::Broad ? 2.4 : 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 13, cy - 8), QPointF(cx - 4, cy - 9));
    p.drawLine(QPointF(cx + 4, cy - 9), QPointF(cx + 13, cy - 8));
    p.setPen(QPen(skin.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, cy - 2), QPointF(cx - 2, cy + 8));
    p.drawLine(QPointF(cx - 2, cy + 8), QPointF(cx + 2, cy + 9));
    // A bit over halfway from the middle of the face to the chin: y 67.75 on Round, 68.85 on Oval
    // and Broad, 70.5 on Long. Moustache and beards are placed from this line.
    const double mouth = cy + f.ry * 0.55;
    p.setPen(QPen(QColor(0xa8, 0x60, 0x58), 1.5, Qt::SolidLine, Qt::RoundCap));
    // The smile runs from 200 degrees over 140, which is the lower bow of the ellipse, so its
    // corners turn up.
    if (s.smile)
        p.drawArc(QRectF(cx - 7, mouth - 6, 14, 8), 200 * 16, 140 * 16);
    else
        p.drawLine(QPointF(cx - 5, mouth), QPointF(cx + 5, mouth));

    // Beard and moustache.
    p.setPen(Qt::NoPen);
    p.setBrush(s.hair);
    if (s.beard != Beard::None) {
        QPainterPath beard;
        if (s.beard == Beard::ChinFringe) {
            // A fringe along the jaw and under the chin; lip and chin shaven.
            beard.moveTo(cx - f.rx - 1, cy + 2);
            // A cubic curve does not reach its control points. On a Broad face with the chin at 81
            // they lie at y 93, yet the fringe's lowest point is 83.75, under 3 pixels below the
            // chin.
            beard.cubicTo(cx - f.rx - 3, chin + 12, cx + f.rx + 3, chin + 12, cx + f.rx + 1, cy + 2);
            beard.cubicTo(cx + f.rx - 2, chin - 6, cx - f.rx + 2, chin - 6, cx - f.rx - 1, cy + 2);
        } else if (s.beard == Beard::Pointed) {
            beard.moveTo(cx - 9, mouth + 2);
            beard.cubicTo(cx - 9, chin, cx - 3, chin + 6, cx, chin + 10);
            beard.cubicTo(cx + 3, chin + 6, cx + 9, chin, cx + 9, mouth + 2);
            beard.cubicTo(cx + 4, mouth + 5, cx - 4, mouth + 5, cx - 9, mouth + 2);
        } else {
            // Exact distance from chin to tip, because the curve passes through (cx, chin + drop).
            // For Long on an Oval face the tip is at 81 + 34 = 115, just inside the oval's edge at
            // 117; a longer beard would be clipped.
            const double drop = s.beard == Beard::Short ? 6 : s.beard == Beard::Full ? 16 : 34;
            beard.moveTo(cx - f.rx - 1, cy);
            beard.cubicTo(cx - f.rx - 2, chin + drop * 0.6, cx - 8, chin + drop, cx, chin + drop);
            beard.cubicTo(cx + 8, chin + drop, cx + f.rx + 2, chin + drop * 0.6, cx + f.rx + 1, cy);
            // The upper edge dips to 3 pixels below the mouth line in the middle, so the mouth
            // painted earlier stays visible.
            beard.cubicTo(cx + f.rx - 4, mouth, cx + 6, mouth + 2, cx, mouth + 3);
            beard.cubicTo(cx - 6, mouth + 2, cx - f.rx + 4, mouth, cx - f.rx - 1, cy);
        }
        p.drawPath(beard);
        if (s.beard == Beard::Long) {
            p.setPen(QPen(s.hair.darker(118), 0.9));
            // Three strands drawing together towards the tip; they stop at chin + 28, 6 pixels
            // short of it.
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(cx + i * 6, mouth + 8), QPointF(cx + i * 4, chin + 28));
            // The moustache is painted next and must not get the strands' outline.
            p.setPen(Qt::NoPen);
        }
    }
    if (s.moustache) {
        QPainterPath tache;
        // Uses the brush set for the beard, so both have the hair colour. It spans 10 pixels to
        // each side of the middle and lies over the beard.
        tache.moveTo(cx, mouth - 4);
        tache.cubicTo(cx - 5, mouth - 6, cx - 10, mouth - 3, cx - 10, mouth + 1);
        tache.cubicTo(cx - 6, mouth - 1, cx - 3, mouth - 1, cx, mouth - 1);
        tache.cubicTo(cx + 3, mouth - 1, cx + 6, mouth - 1, cx + 10, mouth + 1);
        tache.cubicTo(cx + 10, mouth - 3, cx + 5, mouth - 6, cx, mouth - 4);
        p.drawPath(tache);
    }

    // Spectacles.
    p.setBrush(Qt::NoBrush);
    // Last on the face, so that frames cross brows, hair and beard. In each case the side pieces
    // end at cx - f.rx and cx + f.rx, the edge of the face, and so reach the ears whatever its
    // width.
    switch (s.glasses) {
    case Glasses::None:
        break;
    case Glasses::RoundWire:
        p.setPen(QPen(QColor(0x38, 0x38, 0x38), 1));
        p.drawEllipse(QPointF(cx - 8, cy - 3), 5, 5);
        p.drawEllipse(QPointF(cx + 8, cy - 3), 5, 5);
        p.drawLine(QPointF(cx - 3, cy - 4), QPointF(cx + 3, cy - 4));
        p.drawLine(QPointF(cx - 13, cy - 4), QPointF(cx - f.rx, cy - 3));
        p.drawLine(QPointF(cx + 13, cy - 4), QPointF(cx + f.rx, cy - 3));
        break;
    case Glasses::HeavyDark:
        p.setPen(QPen(QColor(0x14, 0x12, 0x10), 2.6));
        p.drawRoundedRect(QRectF(cx - 15, cy - 8, 12, 9), 3, 3);
        p.drawRoundedRect(QRectF(cx + 3, cy - 8, 12, 9), 3, 3);
        p.drawLine(QPointF(cx - 3, cy - 5), QPointF(cx + 3, cy - 5));
        p.drawLine(QPointF(cx - 15, cy - 6), QPointF(cx - f.rx, cy - 4));
        p.drawLine(QPointF(cx + 15, cy - 6), QPointF(cx + f.rx, cy - 4));
        break;
    case Glasses::GoldRimmed:
        p.setPen(QPen(QColor(0xb8, 0x8a, 0x20), 1.3));
        p.drawRoundedRect(QRectF(cx - 14, cy - 7, 11, 8), 2, 2);
        p.drawRoundedRect(QRectF(cx + 3, cy - 7, 11, 8), 2, 2);
        p.drawLine(QPointF(cx - 3, cy - 4), QPointF(cx + 3, cy - 4));
        p.drawLine(QPointF(cx - 14, cy - 5), QPointF(cx - f.rx, cy - 3));
        p.drawLine(QPointF(cx + 14, cy - 5), QPointF(cx + f.rx, cy - 3));
        break;
    case Glasses::LargeRound:
        p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.6));
        // Nearly clear white, so the lenses catch some light while the eyes still show through.
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(QPointF(cx - 9, cy - 2), 7.5, 7);
        p.drawEllipse(QPointF(cx + 9, cy - 2), 7.5, 7);
        p.drawLine(QPointF(cx - 2, cy - 4), QPointF(cx + 2, cy - 4));
        p.drawLine(QPointF(cx - 16, cy - 4), QPointF(cx - f.rx, cy - 3));
        p.drawLine(QPointF(cx + 16, cy - 4), QPointF(cx + f.rx, cy - 3));
        break;
    }
    // The plaque lies below the oval and would be clipped away entirely if the clip were still
    // set.
    p.setClipping(false);

    // Name plaque, in letters that read where the gallery shows the portrait: 102 pixels
    // across at the smaller display, the smallest it is shown.
    const QRectF plaque(6, 126, 108, 18);
    p.setPen(QPen(QColor(0x6a, 0x50, 0x10), 1));
    p.setBrush(QColor(0xe8, 0xc8, 0x58));
    p.drawRoundedRect(plaque, 3, 3);
    const QString name = QString::fromLatin1(s.plaque);
    // 102 / 120 is the shown width over the picture's own width, 0.85. The room given for the name
    // is the plaque's 108 less 6, which leaves 3 pixels free at each end.
    QFont font = vz::gen::legibleFont(102.0 / 120.0, QStringLiteral("Liberation Sans"), true, name, plaque.width() - 6);
    // Letters this small keep sharp edges on whole pixels.
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(QColor(0x30, 0x20, 0x08));
    p.drawText(plaque, Qt::AlignCenter, name);
    return image;
}

// Fills a rectangle with a vertical blend from top to bottom. It serves for the sea and the night
// window as well as for skies, and it leaves the painter's pen and brush alone.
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
    // Centred on the horizon at y 320. The sea is painted next and covers the lower half, which
    // leaves a setting sun.
    p.drawEllipse(QPointF(470, 320), 42, 42);
    sky(p, QRect(0, 320, 633, 193), QColor(0x30, 0x50, 0x78), QColor(0x10, 0x20, 0x3c));
    p.setPen(QPen(QColor(0x90, 0xa8, 0xc8), 2));
    for (int row = 0; row < 8; ++row) {
        // Odd rows start 30 pixels in, half the spacing of 60, so the crests are staggered like
        // bricks.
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
    // Two pixels longer than the distance down to the deck at 360, so no gap shows between mast
    // and hull.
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
    // Starts 30 pixels above the lower end of the sky, so the two overlap and every pixel of the
    // picture is covered.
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
    // Painted over the figures in the pool's colour, it hides everything below y 272, so the two
    // seem to stand in the water. It has to come after them and stay inside the pool, where its
    // edges do not show.
    p.drawRect(QRectF(200, 272, 90, 22));
    // The extra 60 pixels from the fourth figure on open a gap between x 190 and x 310, in front
    // of the two in the water. Heights repeat as 55, 61, 67.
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
    // The feet are at y 205, about 20 pixels below the crest of the hill at this point, so the
    // figure stands on the slope with head and shoulders against the sky.
    figure(p, 280, 205, 80, dark);
    for (int row = 0; row < 3; ++row) {
        // Rows of 9, 8 and 7, each set in by half a space (28 of 56) and lower and larger than the
        // one behind, with heights of 30, 38 and 46. Drawn from back to front, nearer rows overlap
        // farther ones.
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
    // The glow fades to fully transparent at a radius of 170, and beyond that the fill changes
    // nothing. It is laid over wall and window but under the table, letter and figure, which keep
    // their plain colours.
    QRadialGradient lamp(170, 170, 170);
    lamp.setColorAt(0, QColor(0xf8, 0xc8, 0x70, 200));
    lamp.setColorAt(1, QColor(0x3c, 0x2c, 0x22, 0));
    p.fillRect(image.rect(), lamp);
    p.setBrush(QColor(0x5a, 0x3a, 0x22));
    p.drawRect(QRectF(60, 210, 300, 20));
    p.drawRect(QRectF(80, 230, 14, 90));
    p.drawRect(QRectF(320, 230, 14, 90));
    p.setBrush(QColor(0xf0, 0xe0, 0xb0));
    // The paper's lower edge is at y 210, exactly the table's top edge.
    p.drawRect(QRectF(150, 196, 90, 14)); // the letter
    p.drawEllipse(QRectF(260, 196, 30, 14));
    p.setBrush(QColor(0xff, 0xd0, 0x60));
    p.drawEllipse(QPointF(110, 186), 7, 12); // the lamp's flame
    const QColor dark(0x16, 0x10, 0x0c);
    seated(p, 175, 212, 90, dark);
    // The arm, ending on the letter. The pen has to be set after seated(), which switches it off.
    p.setPen(QPen(dark, 4));
    p.drawLine(QPointF(190, 170), QPointF(215, 200));
    return image;
}

// A numbered list: the window's own icon.
QImage numberedList()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // The picture has an alpha channel and starts with undefined pixels, so it is cleared first;
    // the area round the sheet then stays transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xfb, 0xf6, 0xe6));
    p.setPen(QPen(QColor(0x6a, 0x50, 0x30), 1));
    // With a pen one pixel wide, edges on half pixels fill whole pixels and stay sharp.
    p.drawRoundedRect(QRectF(2.5, 1.5, 27, 29), 2, 2);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    // Four rows 6.5 pixels apart, at y 4, 10.5, 17 and 23.5. The pen is set twice in each, since
    // it colours both the number and the line beside it. Lines end by turns at x 26 and 22.
    for (int i = 0; i < 4; ++i) {
        const double y = 4 + i * 6.5;
        p.setPen(QColor(0x20, 0x40, 0x90));
        p.drawText(QRectF(4, y, 7, 7), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        p.drawLine(QPointF(13, y + 4), QPointF(26 - (i % 2) * 4, y + 4));
    }
    return image;
}

// The variable exists for its initialiser, which hands the writer to addWriter during static
// initialisation, so no other code here calls it. kSitters is defined above and is therefore ready
// by then.
const bool added = vz::gen::addWriter("ordering", [](const QDir& out) {
    // Gathered with &= rather than &&, so a failed save does not stop the rest: every picture is
    // still attempted, and the result is false if any one failed.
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
