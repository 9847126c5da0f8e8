/*
 * Shows one picture in a window sized around it, can enlarge the picture, and closes on a click or
 * key. The constructor builds the controls, loads the file named in the shared AppState and works
 * out in twips where picture, caption panel and window go. setPictureTwips and setWindowTwips
 * record the results in m_picture, m_width and m_height, on which FitPicture,
 * ShowRemovalInstructions and onUnload later rely. If the picture does not load, the constructor
 * stops early and onActivate closes the window. Clicks and buttons close through requestClose,
 * which does nothing once onUnload has begun.
 */
#include "form29.h"

#include "appstate.h"
#include "procedures.h"
#include "sharedwindows.h"

#include "platform/commandbutton.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// Layout sizes in twips, some of them tied together: kWidePictureShift is half of kWideExtraWidth,
// so a picture in a widened window stays in its middle, and kPanelExtraHeight is the panel's 730
// plus 30 to spare.
constexpr double kPresidentWidth = 2500;
constexpr double kPresidentPictureLeft = 1160;
constexpr double kPanelHeight = 730;
constexpr double kPanelExtraHeight = 760;
constexpr double kWideExtraWidth = 1600;
constexpr double kWidePictureShift = 800;
constexpr double kInstructionsWidth = 1575;
constexpr double kInstructionsHeight = 1950;
constexpr WinColor kLightYellowPanel = 0x0080FFFFu;
constexpr WinColor kLightGreyNotice = 0x00C0C0C0u;
// Far more passes than any picture needs to reach half the window; the growth only
// speeds up, so this is a guard, not a limit that is ever met.
constexpr int kMaxFitPasses = 100000;

} // namespace

Form29::Form29(QWidget* caller, const QRect& over) : Form(caller)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(legacyFont(QStringLiteral("MS Sans Serif"), 8.25));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Form29Area"));
    area->installEventFilter(this);
    setCentralWidget(area);

    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorder(true);
    Image1->installEventFilter(this);

    Panel3D1 = new Panel3D(area);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFont(legacyFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    placeTwips(Panel3D1, 0, 0, 1305, 510);
    Panel3D1->hide();
    connect(Panel3D1, &Panel3D::clicked, this, [this] { requestClose(); });

    Panel3D2 = new Panel3D(area);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    Panel3D2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D2->setCaption(QStringLiteral(
        "To Remove Photo, click anywhere on this photo or press the Esc, Enter or Spacebar Key."));
    placeTwips(Panel3D2, 0, 0, kInstructionsWidth, kInstructionsHeight);
    Panel3D2->hide();
    Command2 = new CommandButton(QStringLiteral("&Close"), Panel3D2);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 345, 1485, 915, 310);
    // The focus goes back to Command1 because onKeyDown accepts F2 only while that button has it.
    // Command1 is created further down, but the lambda reads the member when the click comes.
    connect(Command2, &QAbstractButton::clicked, this, [this] {
        Panel3D2->hide();
        Command1->setFocus(Qt::OtherFocusReason);
    });

    // Out of sight above the picture: it holds the focus so that the keys reach it.
    Command1 = new CommandButton(QStringLiteral("E&xit"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    // From -210 with a height of 195 the button ends at -15, above the top edge. Hiding it would
    // not do, as a hidden widget cannot hold the focus.
    placeTwips(Command1, 60, -210, 90, 195);
    connect(Command1, &QAbstractButton::clicked, this, [this] { requestClose(); });
    setDefaultButton(Command1);
    setCancelButton(Command1);
    Command1->setFocus(Qt::OtherFocusReason);

    // Loading.
    const AppState& state = appState();
    m_pictureMissing = false;
    const QString file = state.PictureName + (isPresident() ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
    if (!Image1->loadPicture(file)) {
        // Closed again at its first activation; nothing of it need reach the screen.
        m_pictureMissing = true;
        setAttribute(Qt::WA_DontShowOnScreen);
        // The sizes are not worked out yet, so m_width, m_height and m_picture stay at zero;
        // onUnload skips its notice in this case, which would need them.
        return;
    }
    if (caller)
        setWindowIcon(caller->window()->windowIcon());
    setWindowTitle(state.PictureCaption);

    QRectF picture(0, -10, pixelsToTwips(Image1->width()), pixelsToTwips(Image1->height()));
    double width = isPresident() ? kPresidentWidth : picture.width() + kFrameAcrossTwips;
    double height = picture.height() + kFrameDownTwips;
    const int mode = state.ViewerPanelMode;
    // Mode 9 widens the window for any picture and shows no panel; other modes from 1 up count for
    // a president only and add room for the panel. A president in mode 2 gets a width of 2500 +
    // 1600 = 4100 and 760 more height; in mode 9 the width is the same and the height stays.
    if ((isPresident() || mode == 9) && mode >= 1) {
        if (mode != 9)
            height += kPanelExtraHeight;
        if (mode == 2 || mode == 9) {
            width += kWideExtraWidth;
            picture.moveLeft(picture.left() + kWidePictureShift);
        }
        // This fixed left edge replaces the shift of 800 made above.
        if (isPresident())
            picture.moveLeft(kPresidentPictureLeft);
        placeTwips(Panel3D1, 0, picture.height(), width, kPanelHeight);
        Panel3D1->setCaption(state.PictureText);
        Panel3D1->setBackColor(kLightYellowPanel);
        Panel3D1->setVisible(mode != 9);
    } else if (isPresident()) {
        // With no caption panel the portrait sits in the middle of its fixed-width window.
        picture.moveLeft(std::max(0.0, std::floor((width - kFrameAcrossTwips - picture.width()) / 2)));
    }
    setPictureTwips(picture);

    double left = 0;
    double top = 0;
    if (over.isValid()) {
        // Over the picture it enlarges: centred on it, its top no higher than the picture's,
        // so the caption above the picture stays in sight.
        const QRectF place(pixelsToTwips(over.x()), pixelsToTwips(over.y()), pixelsToTwips(over.width()),
                           pixelsToTwips(over.height()));
        left = place.center().x() - width / 2;
        top = std::max(place.top(), place.center().y() - height / 2);
        // A picture larger than the room below the caption stays whole on the screen.
        if (const QScreen* display = screen()) {
            const QRect area = display->geometry();
            // The near edge is applied last, so a window larger than the screen starts at its top
            // left corner. The + 1 is needed because QRect::bottom() and right() give the last
            // pixel inside the rectangle.
            top = std::max(pixelsToTwips(area.y()), std::min(top, pixelsToTwips(area.bottom() + 1) - height));
            left = std::max(pixelsToTwips(area.x()), std::min(left, pixelsToTwips(area.right() + 1) - width));
        }
    } else {
        const QPointF corner = mainWindowCornerTwips();
        left = state.MainWidth / 2 + corner.x() - width / 2;
        top = state.MainHeight / 2 + corner.y() - height / 2;
        if (top > 0)
            top -= 20;
    }
    setWindowTwips(left, top, width, height);
}

// Asks the shared state afresh on each call, so ActivityVariant has to stay unchanged while the
// window is open: width, help topic and unloading follow it.
bool Form29::isPresident() const
{
    return appState().ActivityVariant == 1;
}

// An unstretched image is moved and keeps its loaded size; with stretch on it takes the whole
// rectangle.
void Form29::setPictureTwips(const QRectF& place)
{
    m_picture = place;
    if (Image1->stretch())
        placeTwips(Image1, place.left(), place.top(), place.width(), place.height());
    else
        Image1->move(twipsToPixels(place.left()), twipsToPixels(place.top()));
}

void Form29::setWindowTwips(double left, double top, double width, double height)
{
    m_width = width;
    m_height = height;
    placeSharedWindow(this, left, top, width, height);
}

void Form29::requestClose()
{
    if (!m_closing)
        close();
}

// Grows the picture, fits the window around it and centres the window again. The limits come from
// the window's size before the call, so a picture that already reaches either one keeps its size
// and just the layout changes.
void Form29::FitPicture()
{
    SetBusyPointer();
    QRectF picture = m_picture;
    picture.moveLeft(0);
    Image1->hide();

    double pictureWidth = picture.width();
    double pictureHeight = picture.height();
    // A picture with no width or height would never reach either limit.
    if (pictureWidth > 0 && pictureHeight > 0) {
        // The first pass multiplies by 1, the next by 1.001, then 1.002, so a height of 1000 goes
        // 1000, 1001, 1003.002. Growth stops at whichever limit is met first, and the common
        // factor keeps the proportions.
        double factor = 1;
        for (int pass = 0; pass < kMaxFitPasses && pictureHeight < 0.5 * m_height && pictureWidth < 0.4 * m_width;
             ++pass) {
            pictureWidth *= factor;
            pictureHeight *= factor;
            factor += 0.001;
        }
    }
    picture.setSize(QSizeF(pictureWidth, pictureHeight));
    const double height = pictureHeight + kFrameDownTwips;
    const double width = isPresident() ? kPresidentWidth : pictureWidth + kFrameAcrossTwips;
    // A portrait narrower than its fixed-width window sits in the middle of it.
    picture.moveLeft(std::max(0.0, std::floor((width - kFrameAcrossTwips - pictureWidth) / 2)));
    // Stretch has to be on before setPictureTwips, which would otherwise move the image without
    // giving it the new size.
    Image1->setStretch(true);
    setPictureTwips(picture);
    Image1->show();

    const AppState& state = appState();
    const QScreen* display = screen();
    const QRect screenArea = display ? display->geometry() : QRect();
    const double screenLeft = pixelsToTwips(screenArea.x());
    const double screenTop = pixelsToTwips(screenArea.y());
    const double screenWidth = pixelsToTwips(screenArea.width());
    const double screenHeight = pixelsToTwips(screenArea.height());
    // If either side would leave the screen, the screen's middle is taken instead: on a screen
    // 15360 wide starting at 0, a window 4000 wide lands at 7680 - 2000 - 40 = 5640.
    double left = state.MainWidth / 2 + mainWindowCornerTwips().x() - width / 2 - 40;
    if (left < screenLeft || left + width > screenLeft + screenWidth)
        left = screenLeft + screenWidth / 2 - width / 2 - 40;
    const double top = screenTop + screenHeight / 2 - height / 2 - 50;
    setWindowTwips(left, top, width, height);

    // The new height counts picture and frame, which leaves no room for the caption panel.
    Panel3D1->hide();
    SetDefaultPointer();
}

// In a window 2500 wide the panel starts at 1250 - 787.5, rounded down to 462. It is raised
// because it overlaps the picture, and while Command2 has the focus F2 does not enlarge.
void Form29::ShowRemovalInstructions()
{
    placeTwips(Panel3D2, std::floor(m_width / 2 - kInstructionsWidth / 2),
               std::floor(m_height / 2 - kInstructionsHeight / 2) - 160, kInstructionsWidth, kInstructionsHeight);
    Panel3D2->show();
    Panel3D2->raise();
    Command2->setFocus(Qt::OtherFocusReason);
}

void Form29::onActivate()
{
    SetDefaultPointer();
    if (m_pictureMissing)
        requestClose();
}

bool Form29::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (modifiers != Qt::NoModifier)
        return false;
    const bool onExit = focusWidget() == Command1;
    if (keyCode == KeyCode::F2 && onExit) {
        FitPicture();
        return true;
    }
    if (keyCode == KeyCode::F1) {
        if (services().help)
            services().help->showTopic(isPresident() ? kPresidentHelpTopic : kOtherHelpTopic, this);
        if (onExit)
            ShowRemovalInstructions();
        return true;
    }
    return false;
}

// m_closing is set first, so that requestClose is already shut off during the steps below. For a
// missing picture the notice is skipped and the flag cleared, so PictureMissing() answers false
// from here on.
void Form29::onUnload()
{
    m_closing = true;
    AppState& state = appState();
    if (isPresident())
        SetBusyPointer();
    if (m_pictureMissing)
        SetDefaultPointer();
    Image1->clearPicture();
    if (m_pictureMissing) {
        m_pictureMissing = false;
    } else {
        Panel3D1->setCaption(QStringLiteral("   "));
        placeTwips(Panel3D1, 0, m_picture.top(), m_width, m_height);
        Panel3D1->setBackColor(kLightGreyNotice);
        Panel3D1->show();
        Panel3D1->raise();
        Panel3D1->setCaption(QStringLiteral("UNLOADING PICTURE\r"));
        // repaint() draws at once; an update left to the event loop might not appear before the
        // window is gone.
        Panel3D1->repaint();
    }
    // Back to 0, so the next viewer has no caption panel unless the mode is set again; 9 is left
    // standing.
    if (state.ViewerPanelMode != 9)
        state.ViewerPanelMode = 0;
}

// On the picture the press counts and is swallowed; beside it the release counts and still goes on
// to Form. Both closing cases test for the left button, so the right click that enlarges does not
// close.
bool Form29::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton) {
            requestClose();
            return true;
        }
        if (button == Qt::RightButton) {
            runGuarded([this] { FitPicture(); });
            return true;
        }
    } else if (watched == centralWidget() && event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        requestClose();
    }
    return Form::eventFilter(watched, event);
}

} // namespace vz
