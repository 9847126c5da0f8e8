/*
 * Builds the about box and the splash against fake services and checks what a user would see:
 * position, captions, painted pixels, keyboard focus and closing. The fixture fills a scratch
 * program folder with the pictures and clears the shared application state around each test,
 * because the about box takes its place from the main window size kept in that state. Input goes
 * in as simulated keys and clicks, and the results are read from the widgets, from screen images
 * or from the fakes' records. The splash waits on the fake clock, so its seconds cost no real
 * time.
 */
#include "shell/form13.h"
#include "shell/splash1.h"

#include "platform/colors.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/units.h"
#include "shell/appstate.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"
#include "support/screengrab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace vz {
namespace {

class SplashAbout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is shared by the whole process, so it is cleared before and after; a MainWidth
        // left by one test would otherwise move the about box in the next.
        resetAppState();
        folder.copyFromData(QStringLiteral("Splash1.jpg"));
        folder.copyFromData(QStringLiteral("Splash2.jpg"));
        folder.copyFromData(QStringLiteral("About2.jpg"));
        folder.copyFromData(QStringLiteral("VelorAct.ico"));
    }
    void TearDown() override { resetAppState(); }

    ProgramFolderFixture folder;
    TestServices ts;
};

TEST_F(SplashAbout, AboutBoxCentresOnTheMainWindowNotOnTheScreen)
{
    QWidget main;
    appState().MainWidth = 9000; // 600 x 400 pixels at 96 dpi
    appState().MainHeight = 6000;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is the last column inside the rectangle, hence the + 1 for a flush fit. On a
    // screen 1280 wide at x 0 it is 1279, so a 600 pixel window starts at 680 and its middle is at
    // 980.
    const QPoint corner(screen.right() - twipsToPixels(9000) + 1, screen.bottom() - twipsToPixels(6000) + 1);
    main.move(corner);

    // The size in the application state must be set and the main window moved before this, as the
    // position is read below without the box ever being shown.
    Form13 about(&main);
    const QPoint expected(corner.x() + twipsToPixels(9000) / 2 - about.width() / 2,
                          corner.y() + twipsToPixels(6000) / 2 - about.height() / 2);
    EXPECT_EQ(about.pos(), expected);
    // Guards the check above: in the corner the two centres differ, so a box centred on the screen
    // cannot pass.
    EXPECT_NE(about.geometry().center(), screen.center());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Velor Zozuroduzo"));
    EXPECT_TRUE(about.Image1->hasPicture());
    EXPECT_TRUE(about.Image2->hasPicture());
    // The box ends a little below its line; every shown control lies inside the frame,
    // and none covers another but the frame and the right-click catcher.
    EXPECT_LT(about.height() - about.Line1->geometry().center().y(), 15) << "an empty band below the line";
    const QRect frame = about.Shape1->geometry();
    EXPECT_TRUE(about.rect().contains(frame));
    const std::vector<QWidget*> shown = {about.Image1, about.Image2, about.Label1, about.Label5, about.Label6,
                                         about.Command1};
    for (QWidget* control : shown) {
        EXPECT_TRUE(frame.contains(control->geometry())) << control->objectName().toStdString();
        // Label1 is left out of the overlap check in both roles, but it must still lie inside the
        // frame. The remaining pairs are compared in both orders, which is harmless.
        for (QWidget* other : shown)
            if (other != control && other != about.Label1 && control != about.Label1) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << control->objectName().toStdString() << " " << other->objectName().toStdString();
            }
    }
}

TEST_F(SplashAbout, AboutBoxHasOneRuleUnderItsText)
{
    // Down the middle, below the address and the button, the screen shows one dark rule.
    QWidget main;
    Form13 about(&main);
    about.show();
    // The pixels are read from the screen, so the box needs a chance to be painted first.
    QTest::qWait(1);
    QCoreApplication::processEvents();
    const QImage box = onScreen(about.centralWidget());
    const int x = box.width() / 2;
    int rules = 0;
    bool inRule = false;
    // bottom() is the last row inside a control, so the scan starts one row below the lower of the
    // two.
    for (int y = std::max(about.Command1->geometry().bottom(), about.Label6->geometry().bottom()) + 1;
         y < box.height(); ++y) {
        const bool dark = qGray(box.pixel(x, y)) < 96;
        // Counts a rule where light turns to dark, so its thickness does not matter: rows light,
        // dark, dark, light give 1, and a second dark band would give 2.
        rules += dark && !inRule ? 1 : 0;
        inRule = dark;
    }
    EXPECT_EQ(rules, 1);
}

TEST_F(SplashAbout, AboutBoxClosesOnEscOkAndThePopupsOk)
{
    QWidget main;
    const std::function<void(Form13&)> closers[] = {
        [](Form13& about) {
            about.Command1->setFocus();
            QTest::keyClick(about.Command1, Qt::Key_Escape);
        },
        [](Form13& about) { QTest::mouseClick(about.Command1, Qt::LeftButton); },
        [](Form13& about) { about.mOOK->trigger(); },
    };
    // A closed box cannot show that another way of closing works, so each way gets a new one. The
    // ASSERT keeps a box that never appeared from passing as closed.
    for (const auto& close : closers) {
        Form13 about(&main);
        about.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(about.isVisible());
        close(about);
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(SplashAbout, AddressLabelOpensTheHelpContentsInTheBrowser)
{
    QWidget main;
    Form13 about(&main);
    about.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(about.Label6->text(), QStringLiteral("Program Help")); // a caption, not a file path

    QTest::mouseClick(about.Label6, Qt::LeftButton);
    EXPECT_EQ(ts.browser.opened, std::vector<QString>{QStringLiteral("help/index.html")});
    EXPECT_TRUE(ts.help.calls.empty());
    EXPECT_TRUE(about.isVisible());

    // With no browser set, our own help window shows the contents, over the box.
    ts.browser.browserSet = false;
    ts.log.clear();
    QTest::mouseClick(about.Label6, Qt::LeftButton);
    // The order matters: the browser is tried first, and the help window follows when that fails.
    EXPECT_EQ(ts.log.entries(),
              (std::vector<QString>{QStringLiteral("open help/index.html"), QStringLiteral("help contents")}));
    ASSERT_EQ(ts.help.calls.size(), 1u);
    EXPECT_EQ(ts.help.calls[0].owner, &about);
}

// Tab reaches the address after OK and Shift+Tab goes back; with the focus it is drawn
// in the highlight, and Enter or Space follows it as a click does.
TEST_F(SplashAbout, AddressLabelIsALinkForTheKeyboard)
{
    QWidget main;
    Form13 about(&main);
    about.show();
    // Without an active window QApplication::focusWidget() is null, and the focus checks below
    // would say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    letPendingEventsRun();
    ASSERT_EQ(QApplication::focusWidget(), about.Command1);
    const QColor highlight = about.Label6->palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&] {
        QCoreApplication::processEvents();
        const QImage shown = onScreen(about.Label6);
        int marked = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                marked += shown.pixelColor(x, y) == highlight ? 1 : 0;
        return marked;
    };
    EXPECT_EQ(highlighted(), 0);

    QTest::keyClick(about.Command1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), about.Label6);
    // Half the area is enough, because the pixels of the text, and those blended at its edges, do
    // not match the highlight exactly.
    EXPECT_GT(highlighted(), about.Label6->width() * about.Label6->height() / 2);
    // Tab from the address returns to OK, so these two are the whole tab cycle.
    QTest::keyClick(about.Label6, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about.Command1);
    EXPECT_EQ(highlighted(), 0);
    QTest::keyClick(about.Command1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), about.Label6);
    QTest::keyClick(about.Label6, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), about.Command1);

    QTest::keyClick(about.Command1, Qt::Key_Tab);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(about.Label6, key);
    // Three keys give three openings. Nothing was opened before them, so moving the focus does not
    // follow the link.
    EXPECT_EQ(ts.browser.opened, std::vector<QString>(3, QStringLiteral("help/index.html")));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(SplashAbout, SplashShowsCentredWaitsTwiceAndClosesItself)
{
    // From 12:00:00.900 the first two-second wait ends at 12:00:02 and the second at
    // 12:00:04: 3.1 seconds in all, where one wait would give 1.1.
    ts.clock.setNow(QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0, 900)));
    Splash1 splash;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The screen's own x and y are added because a primary screen need not start at 0,0.
    EXPECT_EQ(splash.pos(), QPoint(screen.x() + screen.width() / 2 - splash.width() / 2,
                                   screen.y() + screen.height() / 2 - splash.height() / 2));
    EXPECT_EQ(splash.Label1[0]->text(), QStringLiteral(" Velor Zozuroduzo"));
    EXPECT_EQ(splash.Label2->text(), QStringLiteral("Version 9.0"));
    EXPECT_EQ(splash.Label1[1]->text(), QStringLiteral("Quillmark Software"));
    // Every word of the captions stands clear of the picture's edges.
    const QRect picture = splash.Image2->geometry();
    for (Label* label : {splash.Label1[0], splash.Label2, splash.Label1[1]}) {
        const QFontMetrics metrics(label->font());
        // Words are measured singly, so a caption may be longer than the picture is wide as long
        // as no word is. The margin of 90 twips is 6 pixels a side at 96 dpi.
        for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), picture.width() - 2 * twipsToPixels(90)) << word.toStdString();
    }

    bool shownWhileWaiting = true;
    // The flag can fall but never rise again, so one sleep with the splash hidden is enough to
    // fail. If no sleep happened it would stay true, which the total slept time rules out.
    ts.clock.afterSleep = [&](FakeClock&) { shownWhileWaiting = shownWhileWaiting && splash.isVisible(); };
    // Only a splash that never closes itself meets this.
    QPointer<Splash1> guard(&splash);
    // These are real milliseconds, unlike the splash's own waits. With the splash as context
    // object the timer is dropped when the splash is destroyed.
    QTimer::singleShot(5000, &splash, [guard] {
        ADD_FAILURE() << "the splash did not close itself";
        guard->close();
    });
    splash.showModal();

    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(ts.clock.totalSleptMs, 3100);
    EXPECT_TRUE(shownWhileWaiting);
}

// The window's frame shows whole on all four sides, over the left picture too, and
// nothing but the background shows between the two pictures.
TEST_F(SplashAbout, SplashFrameIsWholeAndNothingShowsBesideThePictures)
{
    Splash1 splash;
    const QImage shot = splash.grab().toImage();
    const int w = shot.width();
    const int h = shot.height();
    const QRgb light = toQColor(0x80000014u).rgb(); // the system's button highlight and shadow
    const QRgb dark = toQColor(0x80000010u).rgb();
    // Dark owns the bottom row and the right column in full, so the light edges stop one pixel
    // short: the top right and bottom left corners are dark.
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(shot.pixel(x, h - 1), dark) << "bottom edge at x " << x;
        if (x < w - 1)
            EXPECT_EQ(shot.pixel(x, 0), light) << "top edge at x " << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(shot.pixel(w - 1, y), dark) << "right edge at y " << y;
        if (y < h - 1)
            EXPECT_EQ(shot.pixel(0, y), light) << "left edge at y " << y;
    }
    const QRgb back = toQColor(0xFFFF80u).rgb();
    // The columns strictly between the pictures; if the pictures touch there are none and the loop
    // passes. ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int x = splash.Image1->geometry().right() + 1; x < splash.Image2->x(); ++x) {
        for (int y = 1; y < h - 1; ++y)
            ASSERT_EQ(shot.pixel(x, y), back) << "beside the pictures at " << x << "," << y;
    }
}

} // namespace
} // namespace vz
