#include "shell/form13.h"
#include "shell/splash1.h"

#include "platform/commandbutton.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/units.h"
#include "shell/appstate.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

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
    const QPoint corner(screen.right() - twipsToPixels(9000) + 1, screen.bottom() - twipsToPixels(6000) + 1);
    main.move(corner);

    Form13 about(&main);
    const QPoint expected(corner.x() + twipsToPixels(9000) / 2 - about.width() / 2,
                          corner.y() + twipsToPixels(6000) / 2 - about.height() / 2);
    EXPECT_EQ(about.pos(), expected);
    EXPECT_NE(about.geometry().center(), screen.center());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Velor Zozuroduzo"));
    EXPECT_TRUE(about.Image1->hasPicture());
    EXPECT_TRUE(about.Image2->hasPicture());
    // The designed 3855 twips include the title bar: the box ends a little below its
    // line, the frame and the controls within it.
    EXPECT_LT(about.height(), twipsToPixels(3855) - 15);
    EXPECT_LT(about.height() - about.Line1->geometry().center().y(), 60) << "an empty band below the line";
    for (const QWidget* control : {static_cast<QWidget*>(about.Command1), static_cast<QWidget*>(about.Label6),
                                   static_cast<QWidget*>(about.Shape1)})
        EXPECT_TRUE(about.rect().contains(control->geometry())) << control->objectName().toStdString();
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
    EXPECT_EQ(about.Label6->text(), QStringLiteral("help/index.html"));

    QTest::mouseClick(about.Label6, Qt::LeftButton);
    EXPECT_EQ(ts.browser.opened, std::vector<QString>{QStringLiteral("help/index.html")});
    EXPECT_TRUE(about.isVisible());
}

TEST_F(SplashAbout, SplashShowsCentredWaitsTwiceAndClosesItself)
{
    // From 12:00:00.900 the first two-second wait ends at 12:00:02 and the second at
    // 12:00:04: 3.1 seconds in all, where one wait would give 1.1.
    ts.clock.setNow(QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0, 900)));
    Splash1 splash;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.pos(), QPoint(screen.x() + screen.width() / 2 - splash.width() / 2,
                                   screen.y() + screen.height() / 2 - splash.height() / 2));
    EXPECT_EQ(splash.Label1[0]->text(), QStringLiteral(" Velor Zozuroduzo"));
    EXPECT_EQ(splash.Label2->text(), QStringLiteral("Version 9.0"));
    EXPECT_EQ(splash.Label1[1]->text(), QStringLiteral("Quillmark Software"));

    bool shownWhileWaiting = true;
    ts.clock.afterSleep = [&](FakeClock&) { shownWhileWaiting = shownWhileWaiting && splash.isVisible(); };
    // Only a splash that never closes itself meets this.
    QPointer<Splash1> guard(&splash);
    QTimer::singleShot(5000, &splash, [guard] {
        ADD_FAILURE() << "the splash did not close itself";
        guard->close();
    });
    splash.showModal();

    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(ts.clock.totalSleptMs, 3100);
    EXPECT_TRUE(shownWhileWaiting);
}

} // namespace
} // namespace vz
