/*
 * Checks how Form29 sizes, places, enlarges and closes a window that shows one picture with an
 * optional text panel. Its input is the application state: show() stores the picture's name, the
 * variant and the panel mode, and the viewer built afterwards takes its layout from them, so
 * show() has to come first. Closing the viewer can change that state and the pointer, which is why
 * the loops set them again for each case. Expected sizes are worked out in twips from a small
 * picture that SetUp draws itself.
 */
#include "shell/form29.h"

#include "platform/commandbutton.h"
#include "platform/graphics.h"
#include "platform/panel3d.h"
#include "platform/units.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "shell/sharedwindows.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace vz {
namespace {

// 60 x 40 pixels and a 2-pixel border: 930 x 630 twips at 96 dpi.
constexpr int kPictureWidth = 60;
constexpr int kPictureHeight = 40;

class PictureViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        // At 96 dpi a pixel is 1440 / 96 = 15 twips. Fixing the dpi keeps the factor 15 in the
        // expected values valid on any screen.
        setTwipsDpi(96);
        QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        picture.fill(QColor(90, 60, 30));
        // The picture is saved under two names and formats: Pres1.jpg is used with variant 1 and
        // Scene1.bmp with the other variants. If a save failed, the tests would measure a viewer
        // without a picture, so SetUp stops here.
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Pres1.jpg")), "JPG"));
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Scene1.bmp")), "BMP"));

        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        caller.setWindowIcon(QIcon(icon));
        // Only the position comes from this widget. The size used for centring is the MainWidth
        // and MainHeight set below, so the centre lies at 4500 + 4500 = 9000 twips across and 2250
        // + 3000 = 5250 down.
        main.move(300, 150); // 4500 x 2250 twips
        setMainWindow(&main);
        appState().MainWidth = 9000;
        appState().MainHeight = 6000;
        appState().PictureCaption = QStringLiteral("A Caption");
        appState().PictureText = QStringLiteral("Born 1805\rDied 1844");
    }
    void TearDown() override
    {
        // The fixture's main widget is destroyed after TearDown, so it is unregistered while it
        // still exists.
        setMainWindow(nullptr);
        setTwipsDpi(0);
        resetAppState();
    }

    // Opens nothing: it only fills the state that the next Form29 reads. A viewer that already
    // exists is not touched by it.
    static void show(const QString& name, std::int16_t variant, std::int16_t mode)
    {
        appState().PictureName = name;
        appState().ActivityVariant = variant;
        appState().ViewerPanelMode = mode;
    }

    // The picture with its border, in twips.
    static constexpr double kWidth = (kPictureWidth + 2) * 15.0;
    static constexpr double kHeight = (kPictureHeight + 2) * 15.0;

    ProgramFolderFixture folder;
    TestServices ts;
    QWidget main;
    QWidget caller;
};

TEST_F(PictureViewer, PresidentWithWidePanelMode)
{
    show(QStringLiteral("Pres1"), 1, 2);
    Form29 viewer(&caller);
    EXPECT_EQ(viewer.widthTwips(), 4100);
    EXPECT_EQ(viewer.heightTwips(), kHeight + 1060);
    // The window's own size leaves out 40 twips across and 300 down for the frame. Here that gives
    // 4060 by 630 + 1060 - 300 = 1390 twips.
    EXPECT_EQ(viewer.size(), QSize(twipsToPixels(4100 - 40), twipsToPixels(kHeight + 1060 - 300)));
    EXPECT_EQ(viewer.Image1->pos(), QPoint(twipsToPixels(1160), twipsToPixels(-10)));
    EXPECT_FALSE(viewer.Panel3D1->isHidden());
    // The panel runs from 630 to 630 + 730 = 1360 twips, inside the 1390 that the window has
    // within its frame.
    EXPECT_EQ(viewer.Panel3D1->geometry(), twipsRect(0, kHeight, 4100, 730));
    EXPECT_EQ(viewer.Panel3D1->backColor(), 0x0080FFFFu);
    EXPECT_EQ(viewer.Panel3D1->caption(), QStringLiteral("Born 1805\rDied 1844"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("A Caption"));
    // Equal cache keys mean that both icons share the same content, which is stricter than looking
    // alike.
    EXPECT_EQ(viewer.windowIcon().cacheKey(), caller.windowIcon().cacheKey());
    // Centred on the main window, then 20 up.
    EXPECT_EQ(viewer.pos(), QPoint(twipsToPixels(4500 + 4500 - 2050),
                                   twipsToPixels(2250 + 3000 - (kHeight + 1060) / 2 - 20)));
}

TEST_F(PictureViewer, PanelModeCountsOnlyForPresidentsOrNine)
{
    struct Case {
        const char* name;
        QString file;
        std::int16_t variant;
        std::int16_t mode;
        double width;
        double height;
        double pictureLeft;
        bool panelShown;
    };
    // The other picture is 930 twips wide with its border, so its window is 970 wide, or 2570 in
    // mode 9, and mode 2 changes nothing for it. The president's window is 2500 wide whatever the
    // picture. In mode 0 the picture stands at (2460 - 930) / 2 = 765, where 2460 is the width
    // without the frame.
    const Case cases[] = {
        {"another picture, mode 9", QStringLiteral("Scene1"), 999, 9, kWidth + 1640, kHeight + 300, 800, false},
        {"another picture, mode 2", QStringLiteral("Scene1"), 0, 2, kWidth + 40, kHeight + 300, 0, false},
        // The portrait in the middle of its fixed-width window from the start.
        {"president, mode 0", QStringLiteral("Pres1"), 1, 0, 2500, kHeight + 300, (2460 - kWidth) / 2, false},
        {"president, mode 1", QStringLiteral("Pres1"), 1, 1, 2500, kHeight + 1060, 1160, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.file, c.variant, c.mode);
        Form29 viewer(&caller);
        EXPECT_FALSE(viewer.PictureMissing());
        EXPECT_EQ(viewer.widthTwips(), c.width);
        EXPECT_EQ(viewer.heightTwips(), c.height);
        EXPECT_EQ(viewer.Image1->x(), twipsToPixels(c.pictureLeft));
        // The viewer is never shown in this test, so isVisible() would be false for the panel in
        // every case. isHidden() tells whether the panel itself was hidden.
        EXPECT_EQ(!viewer.Panel3D1->isHidden(), c.panelShown);
    }
}

// Given the place of the picture it enlarges, the viewer goes over that picture, centred
// across it, never higher than its top, where the picture's caption ends.
TEST_F(PictureViewer, OverAPictureItLeavesTheCaptionAboveInSight)
{
    struct Case {
        const char* name;
        // In screen pixels, unlike top, which is in twips.
        QRect over;
        double top;
    };
    // The window is kHeight + 300 = 930 twips (62 px) high.
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    // The first picture's middle is at 285 pixels, or 4275 twips, and half the viewer's height is
    // 465, so the top is 3810. For the second the same sum gives 3300 - 465 = 2835, which is above
    // the picture's top at 3000, so 3000 is used. For the third, starting at the picture's top
    // would leave 32 of the viewer's 62 pixels below the screen, so it moves up above that top.
    const Case cases[] = {
        {"a picture taller than the viewer: centred on it", QRect(400, 200, 148, 170), (200 + 85) * 15.0 - 465},
        {"a shorter one: from its top down", QRect(400, 200, 148, 40), 200 * 15.0},
        {"too near the screen's foot: whole on the screen", QRect(400, screenHeight - 30, 148, 20),
         screenHeight * 15.0 - 930},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(QStringLiteral("Pres1"), 1, 0);
        Form29 viewer(&caller, c.over);
        EXPECT_EQ(viewer.pos(), QPoint(twipsToPixels((400 + 74) * 15.0 - 1250), twipsToPixels(c.top)));
    }
}

TEST_F(PictureViewer, MissingPictureClosesAtOnceWithTheDefaultPointer)
{
    for (const std::int16_t variant : {1, 999}) {
        SCOPED_TRACE(variant);
        show(QStringLiteral("Nobody"), variant, 9); // wants Nobody.jpg or Nobody.bmp
        // The hourglass is set beforehand, so the default pointer found at the end must have been
        // set by the viewer.
        ts.pointer.set(PointerShape::Hourglass);
        ts.log.clear();
        Form29 viewer(&caller);
        EXPECT_TRUE(viewer.PictureMissing());
        QPointer<Form29> guard(&viewer);
        // showModal() returns only once the viewer is closed, so a viewer that fails to close
        // itself would hang the test. After three seconds this timer reports the failure and
        // closes it. The viewer is also the timer's context object, so the call is dropped if the
        // viewer is destroyed first.
        QTimer::singleShot(3000, &viewer, [guard] {
            ADD_FAILURE() << "the viewer stayed open";
            guard->close();
        });
        viewer.showModal();
        EXPECT_FALSE(viewer.isVisible());
        EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
        EXPECT_TRUE(viewer.Panel3D1->isHidden()); // no closing notice
        // The mode stays at 9 here, whereas closing a viewer that did show its picture sets it to
        // 0.
        EXPECT_EQ(appState().ViewerPanelMode, 9);
    }
}

TEST_F(PictureViewer, KeysAndClicksCloseItAndShowTheNotice)
{
    // The picture closes the viewer on the press alone, so no release is sent to it. The panel and
    // the bare window get a full click.
    const std::function<void(Form29&)> closers[] = {
        [](Form29& v) { QTest::keyClick(v.Command1, Qt::Key_Escape); },
        [](Form29& v) { QTest::keyClick(v.Command1, Qt::Key_Return); },
        [](Form29& v) { QTest::keyClick(v.Command1, Qt::Key_Space); },
        [](Form29& v) { QTest::mousePress(v.Image1, Qt::LeftButton); },
        [](Form29& v) { QTest::mouseClick(v.Panel3D1, Qt::LeftButton); },
        [](Form29& v) { QTest::mouseClick(v.centralWidget(), Qt::LeftButton, {}, QPoint(v.width() - 2, v.height() - 2)); },
    };
    int n = 0;
    for (const auto& close : closers) {
        SCOPED_TRACE(n++);
        // The previous round's closing set the panel mode to 0, so it must be stored again or the
        // later viewers would open without the panel.
        show(QStringLiteral("Pres1"), 1, 1);
        Form29 viewer(&caller);
        viewer.show();
        QApplication::setActiveWindow(&viewer);
        close(viewer);
        // The viewer is a local object, so closing it does not end its life and its controls can
        // still be examined.
        EXPECT_FALSE(viewer.isVisible());
        EXPECT_EQ(viewer.Panel3D1->caption(), QStringLiteral("UNLOADING PICTURE\r"));
        EXPECT_EQ(viewer.Panel3D1->backColor(), 0x00C0C0C0u);
        EXPECT_FALSE(viewer.Image1->hasPicture());
        EXPECT_EQ(appState().ViewerPanelMode, 0);
        EXPECT_EQ(ts.pointer.current(), PointerShape::Hourglass); // the president's caller resets it
    }
}

TEST_F(PictureViewer, RightClickEnlargesASmallPictureAndRecentres)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double screenWidth = screen.width() * 15.0;
    const double screenHeight = screen.height() * 15.0;
    struct Case {
        const char* name;
        QPoint mainAt;
        bool onScreenCentre;
    };
    // In the second case the main window starts 200 pixels before the right edge, and half its
    // width is 4500 / 15 = 300 pixels. Its centre is therefore 100 pixels off the screen.
    const Case cases[] = {
        {"centred on the main window", QPoint(30, 15), false},
        {"past the screen's right edge: centred on the screen", QPoint(screen.width() - 200, 15), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.move(c.mainAt);
        show(QStringLiteral("Pres1"), 1, 1); // window 2500 x (kHeight + 1060)
        Form29 viewer(&caller);
        viewer.show();
        QTest::mousePress(viewer.Image1, Qt::RightButton);
        EXPECT_TRUE(viewer.isVisible());

        // It grows until its width reaches 0.4 of the window's 2500 twips, before its
        // height reaches half of kHeight + 1060.
        const QRectF picture = viewer.pictureTwips();
        // The picture grows in small steps from 930 twips and stops at the first width of 1000 or
        // more, so the result may exceed 1000 by less than one step. At that width it is about 677
        // high, well under the other limit of 845.
        EXPECT_GE(picture.width(), 1000);
        EXPECT_LT(picture.width(), 1010);
        EXPECT_LT(picture.height(), (kHeight + 1060) / 2);
        EXPECT_NEAR(picture.width() / picture.height(), kWidth / kHeight, 1e-9);
        // Centred across the window: as much room on its left as on its right.
        const int rightRoom = viewer.centralWidget()->width() - viewer.Image1->geometry().right() - 1;
        EXPECT_GT(viewer.Image1->x(), 0);
        EXPECT_LE(std::abs(viewer.Image1->x() - rightRoom), 1);
        EXPECT_TRUE(viewer.Image1->stretch());
        EXPECT_TRUE(viewer.Panel3D1->isHidden());
        EXPECT_EQ(viewer.widthTwips(), 2500);
        // With the panel hidden, the height needs only the 300 twips for the frame and no longer
        // the 1060 that the panel required.
        EXPECT_EQ(viewer.heightTwips(), picture.height() + 300);
        const double left = c.onScreenCentre ? screenWidth / 2 - 1250 - 40
                                             : 4500 + c.mainAt.x() * 15.0 - 1250 - 40;
        // Across, the window follows the main window if it can: 4500 + 450 - 1250 - 40 = 3660
        // twips in the first case. Down, it is placed from the middle of the screen in both cases.
        EXPECT_EQ(viewer.pos(), QPoint(twipsToPixels(left),
                                       twipsToPixels(screenHeight / 2 - viewer.heightTwips() / 2 - 50)));
        EXPECT_EQ(ts.pointer.current(), PointerShape::Default);

        // Already large enough: it stays as it is, the window is re-fitted around it.
        QTest::keyClick(viewer.Command1, Qt::Key_F2);
        // F2 asks for the same enlargement as the right button. The width is already past the
        // limit of 1000, so no further step is taken.
        EXPECT_EQ(viewer.pictureTwips(), picture);
    }
}

TEST_F(PictureViewer, F1ShowsHelpAndTheRemovalInstructions)
{
    struct Case {
        std::int16_t variant;
        QString file;
        QString help;
    };
    const Case cases[] = {{1, QStringLiteral("Pres1"), QStringLiteral("help 4001")},
                          {999, QStringLiteral("Scene1"), QStringLiteral("help 4010")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        show(c.file, c.variant, 0);
        Form29 viewer(&caller);
        viewer.show();
        QApplication::setActiveWindow(&viewer);
        // F1 is sent to Command1, and the later move to Command2 proves something only if the
        // focus started here.
        ASSERT_EQ(QApplication::focusWidget(), viewer.Command1);
        ts.log.clear();
        QTest::keyClick(viewer.Command1, Qt::Key_F1);
        EXPECT_EQ(ts.log.only({QStringLiteral("help")}), std::vector<QString>{c.help});
        EXPECT_FALSE(viewer.Panel3D2->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), viewer.Command2);
        // Command2 closes just the instructions. The viewer stays open, unlike after a click on
        // its first panel.
        QTest::mouseClick(viewer.Command2, Qt::LeftButton);
        EXPECT_TRUE(viewer.Panel3D2->isHidden());
        EXPECT_TRUE(viewer.isVisible());
    }
}

} // namespace
} // namespace vz
