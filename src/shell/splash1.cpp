#include "splash1.h"

#include "procedures.h"

#include "platform/deferred.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/panel3d.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace vz {

namespace {

constexpr WinColor kSplashBack = 0xFFFF80u;
constexpr WinColor kDarkBlue = 0xC00000u;
constexpr double kSideMargin = 120; // twips between a word and the picture's edge

// The designed point size, made smaller only when a word of the caption would not fit
// the label's width or the wrapped lines its height: the name is longer than the
// box was drawn for.
QFont fittedFont(const QString& caption, double points, const QSize& box)
{
    QFont font = legacyFont(QStringLiteral("Liberation Serif"), points, true, true);
    // The label runs a little past the picture it stands on: keep every word clear of
    // the picture's edges by a margin on each side.
    const int room = box.width() - twipsToPixels(kSideMargin * 2 + 60);
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (double size = points; size > 6.0; size -= 0.75) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        bool fits = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, caption).height()
                    <= box.height();
        for (const QString& word : words)
            fits = fits && metrics.horizontalAdvance(word) <= room;
        if (fits)
            return font;
    }
    return font;
}

Label* splashLabel(QWidget* parent, const QString& name, const QString& caption, double points, WinColor color,
                   double left, double top, double width, double height)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTransparent(true);
    label->setForeColor(color);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(label, left, top, width, height);
    label->setFont(fittedFont(caption, points, label->size()));
    label->setCaption(caption);
    return label;
}

} // namespace

Splash1::Splash1(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Splash1"));
    // A tool window stays out of the taskbar. Not Qt's splash-screen type: showing one
    // runs pending events inside show(), so the waits would end before the modal loop began.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(twipsToPixels(6375), twipsToPixels(3495));

    SSPanel1 = new Panel3D(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setBackColor(kSplashBack);
    setCentralWidget(SSPanel1);

    // The panel fills the window, so its bevel is the window's frame; the last row of
    // pixels inside it.
    const int innerBottom = height() - 1 - SSPanel1->bevelWidth();

    // The left picture runs past the window's lower edge, which cuts it off: it is cut
    // at the frame, which stays whole over it.
    Image1 = new ImageBox(SSPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setBorder(true);
    Image1->loadPicture(QStringLiteral("Splash1.jpg"));
    placeTwips(Image1, 90, 90, 3060, 3900);
    Image1->setMask(QRegion(0, 0, Image1->width(), innerBottom + 1 - Image1->y()));

    Image2 = new ImageBox(SSPanel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Image2->setBorder(true);
    Image2->loadPicture(QStringLiteral("Splash2.jpg"));
    placeTwips(Image2, 3225, 90, 3060, 3300);

    Label1[0] = splashLabel(SSPanel1, QStringLiteral("Label1(0)"), QStringLiteral(" Velor Zozuroduzo"), 36, kDarkBlue,
                            3195, 195, 3120, 1680);
    Label2 = splashLabel(SSPanel1, QStringLiteral("Label2"), QStringLiteral("Version 9.0"), 21.75, kDarkBlue, 3195,
                         1830, 3120, 600);
    Label1[1] = splashLabel(SSPanel1, QStringLiteral("Label1(1)"), QStringLiteral("Quillmark Software"), 15.75, kBlue,
                            3195, 2445, 3120, 450);

    SSPanel3 = new Panel3D(SSPanel1);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    // The strip lies behind the left picture, whose border stays whole over it; no
    // wider than the picture, so that no end of it shows beside it.
    placeTwips(SSPanel3, 90, 3390, 3060, 75);
    SSPanel3->stackUnder(Image1);
    SSPanel2 = new Panel3D(SSPanel1);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    placeTwips(SSPanel2, 90, 3525, 6195, 75);

    Line1 = new Line(SSPanel1);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setColor(0);
    // Inside the frame, not on its lower edge, and no longer than the picture is wide.
    const int lineY = std::min(twipsToPixels(3475), innerBottom);
    Line1->setPoints(twipsToPixels(120), lineY, std::min(twipsToPixels(3240), Image1->geometry().right()), lineY);

    // Loading: centred on the screen.
    if (!letPendingEventsRun(*this))
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
    letPendingEventsRun();
}

void Splash1::onGotFocus()
{
    if (m_waited)
        return;
    m_waited = true;
    // Painted first, then the program is held: nothing responds during the waits.
    if (!letPendingEventsRun(*this))
        return;
    repaint();
    WaitTwoSeconds();
    WaitTwoSeconds();
    if (!letPendingEventsRun(*this))
        return;
    close();
}

} // namespace vz
