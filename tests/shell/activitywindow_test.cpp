#include "shell/activitywindow.h"
#include "shell/activitystandin.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/qtprompter.h"
#include "platform/resizer.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "platform/waits.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const QString kCaption = QStringLiteral("Gospel Test");
const QString kSaveQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
const QString kColorQuestion = QStringLiteral(
    "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
    "No = Current System Default Color will be selected.");

// While the next modal window of ours is up, runs whileOpen and closes the window.
// Delete the returned timer to stop waiting.
QPointer<QTimer> onNextModal(std::function<void()> whileOpen)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, whileOpen = std::move(whileOpen)] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<Form*>(w);
            if (form && form->isShownModal() && form->isVisible()) {
                poll->stop();
                poll->deleteLater();
                if (whileOpen)
                    whileOpen();
                form->close();
                return;
            }
        }
    });
    poll->start();
    return poll;
}

// A small activity on the frame, set up as the tic-tac-toe windows are unless a test
// changes its parameters.
class TestActivity : public ActivityWindow {
public:
    using Tweak = std::function<void(TestActivity&, ActivityFrameParameters&)>;

    explicit TestActivity(const Tweak& tweak = {})
    {
        setObjectName(QStringLiteral("TestActivity"));
        setWindowTitle(kCaption);
        QWidget* area = centralWidget();
        Image1 = new ImageBox(area);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setStretch(true);
        Frame1 = new Label(area);
        Frame1->setBackColor(kButtonFace);
        Frame1->hide();
        SSPanel5 = new Panel3D(area);
        SSPanel5->setObjectName(QStringLiteral("SSPanel5"));
        placeTwips(SSPanel5, 480, 360, 10825, 7335);
        Panel3D1 = new Panel3D(SSPanel5);
        Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
        placeTwips(Panel3D1, 120, 120, 3000, 1000);
        Panel3D3 = new Panel3D(SSPanel5);
        placeTwips(Panel3D3, 120, 1500, 3000, 1000);
        Panel3D3->setBackColor(rgb(1, 2, 3));
        mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
        mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
        connect(mOExit, &QAction::triggered, this, [this] { ExitActivity(); });

        ActivityFrameParameters p;
        p.mainPanel = SSPanel5;
        p.wallpaperImage = Image1;
        p.defaultColorSource = Frame1;
        p.panelColorList = {Panel3D1, SSPanel5};
        p.defaultColorPanels = {Panel3D3};
        p.disabledEntries = {ActivityCode::GospelTicTacToe, ActivityCode::FamilyNames};
        p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
        p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
        p.sideButtons = standardSideButtons();
        p.helpTopic = [] { return 2008; };
        p.fallbackColor = 8421376;
        p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorTicTacFrm; };
        p.saveQuestion = kSaveQuestion;
        p.clearsChangedAfterQuestion = true;
        p.soundMenuEntry = mOSO;
        p.soundSideButton = 2;
        p.soundMenuShowsStatus = true;
        p.popupControls = {SSPanel5, Panel3D1};
        p.resetOnClose = [] { appState().ScriptureVolume = 0; };
        p.letEventsRunOnReturn = true;
        if (tweak)
            tweak(*this, p);
        SetUpActivityWindow(std::move(p));
    }

    ImageBox* Image1 = nullptr;
    Label* Frame1 = nullptr;
    Panel3D* SSPanel5 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    QAction* mOSO = nullptr;
    QAction* mOExit = nullptr;
};

class ActivityFrame : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
    }

    // Loads the window and shows it; its first activation has run on return.
    template <typename W = TestActivity, typename... Args>
    QPointer<W> open(Args&&... args)
    {
        QPointer<W> window = new W(std::forward<Args>(args)...);
        window->show();
        flush();
        return window;
    }

    // A control's place in the window's client area (below the menu bar), in pixels.
    static QPoint clientPos(ActivityWindow* window, QWidget* control)
    {
        const int menuBottom = window->menuWidget()->geometry().bottom() + 1;
        return control->mapTo(window, QPoint(0, 0)) - QPoint(0, menuBottom);
    }

    QByteArray record(const char* file, int length, int number) const
    {
        return folder.readBytes(QString::fromLatin1(file)).mid((number - 1) * length, length);
    }

};

// ---------------------------------------------------------------- placement and return

TEST_F(ActivityFrame, PlacesItselfByDisplayModeAndHandsItsPositionBackOnClosing)
{
    for (const std::int16_t mode : {Display::Smaller, Display::FullScreen}) {
        SCOPED_TRACE(mode);
        appState().DisplayMode = mode;
        main->show();
        auto w = open();
        ASSERT_TRUE(w);
        EXPECT_FALSE(main->isVisible()) << "the main window hides while an activity is open";
        if (mode == Display::Smaller) {
            EXPECT_FALSE(w->isMaximized());
            EXPECT_EQ(w->pos(), main->pos());
            EXPECT_EQ(w->size(), main->size() + QSize(0, w->Toolbar1->extraRowsHeight()));
            EXPECT_FALSE(w->vsElasticLight1->isEnabled());
            w->move(160, 130); // the user moved it
        } else {
            EXPECT_TRUE(w->isMaximized());
            EXPECT_TRUE(w->vsElasticLight1->isEnabled());
        }
        const QPoint last = w->pos();
        const QSize mainSize = main->size();
        w->ExitActivity();
        flush();
        EXPECT_FALSE(w) << "a closed activity is unloaded";
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->pos(), last);
        EXPECT_EQ(main->size(), mainSize);
        EXPECT_EQ(appState().ScriptureVolume, 0);
    }
}

TEST_F(ActivityFrame, CentresTheMainPanelOnTheMainWindowByTheTopToolbar)
{
    // 8340 / 2 - 7335 / 2 - 290 (toolbar shown) or 445 (removed) twips; 11910 / 2 -
    // 10830 / 2 - 30 across (the panel is 722 pixels, 10830 twips, wide).
    struct Case {
        std::int16_t topState;
        int top;
        int left;
    };
    for (Case c : {Case{ToolbarCode::Shown, twipsToPixels(212.5), twipsToPixels(510)},
                          Case{ToolbarCode::TopRemoved, twipsToPixels(57.5), twipsToPixels(510)}}) {
        SCOPED_TRACE(c.topState);
        appState().TopToolbarState = c.topState;
        auto w = open();
        // The toolbar's rows beyond its first take the panel down with them.
        const int extra = w->Toolbar1->extraRowsHeight();
        EXPECT_EQ(extra > 0, c.topState == ToolbarCode::Shown) << "the window is too narrow for one row";
        c.top += extra;
        EXPECT_EQ(clientPos(w, w->SSPanel5), QPoint(c.left, c.top));
        EXPECT_TRUE(w->SSPanel5->isVisible());
        // Again at a later activation, on the main window's size of that moment.
        appState().MainHeight = 9840;
        w->SSPanel5->move(0, 0);
        Form other;
        other.show();
        Form::simulateSwitch(&other, w);
        flush();
        EXPECT_EQ(clientPos(w, w->SSPanel5), QPoint(c.left, c.top + twipsToPixels(750)));
        delete w;
        appState().MainHeight = 8340;
    }
}

// The smaller screen display on a 1024 x 768 screen: the top toolbar takes two rows there,
// and the window grows by the second so the main panel's foot stays in reach.
TEST_F(ActivityFrame, InTheSmallerDisplayTheWindowGrowsByTheToolbarRowsAndStaysOnTheScreen)
{
    useSmallerDisplayAt1024By768();
    struct Case {
        int mainTop;
        const char* what;
        QPoint userMove = {};
    };
    for (const Case c : {Case{20, "high: room below"}, Case{140, "low: moved up to the screen's bottom"},
                         Case{200, "already past the bottom: up by the rows only"},
                         Case{140, "moved up, then by the user", QPoint(-30, -20)}}) {
        SCOPED_TRACE(c.what);
        main->move(112, c.mainTop);
        main->show();
        flush();
        auto w = open();
        const int extra = w->Toolbar1->extraRowsHeight();
        ASSERT_GT(extra, 0) << "two rows at 800 pixels";
        EXPECT_EQ(w->size(), QSize(800, 613 + extra));
        const int frame = main->frameGeometry().height() - main->height();
        const int bottomPast = std::max(0, c.mainTop + frame + 613 - 768);
        EXPECT_EQ(w->pos(), QPoint(112, std::min(c.mainTop, 768 - frame - 613 - extra + bottomPast)));
        expectMainPanelInReach(w);
        w->move(w->pos() + c.userMove);
        w->ExitActivity();
        flush();
        EXPECT_EQ(main->pos(), QPoint(112, c.mainTop) + c.userMove)
            << "the main window comes back where it was, or follows the user's move";
        EXPECT_EQ(main->size(), QSize(800, 613)) << "and keeps its size";
    }
}

TEST_F(ActivityFrame, TheGrowthFollowsTheToolbarRows)
{
    useSmallerDisplayAt1024By768();
    appState().TopToolbarState = ToolbarCode::TopRemoved;
    auto w = open();
    EXPECT_EQ(w->size(), QSize(800, 613)) << "no toolbar, no rows";
    expectMainPanelInReach(w);

    QTest::mouseClick(w->StatusBar1->panel(2), Qt::LeftButton);
    flush();
    ASSERT_GT(w->Toolbar1->extraRowsHeight(), 0);
    EXPECT_EQ(w->height(), 613 + w->Toolbar1->extraRowsHeight());
    expectMainPanelInReach(w);

    // A saved layout of a few buttons takes one row again.
    QStringList few{QStringLiteral("1"), QStringLiteral("2")};
    for (int index = 3; index < 29; ++index)
        few << QString::number(-index);
    few << QStringLiteral("29");
    ts.toolbarStore.values[QStringLiteral("VelorAct/User1/Toolbar1")] = few.join(QLatin1Char(','));
    w->RestoreToolbarLayout();
    flush();
    EXPECT_EQ(w->Toolbar1->rowCount(), 1);
    EXPECT_EQ(w->size(), QSize(800, 613));
    expectMainPanelInReach(w);
}

// ---------------------------------------------------------------- status-bar restores

TEST_F(ActivityFrame, RestoresTheTopToolbarFromTheStatusBar)
{
    WriteTextRecord(SettingsRecord::TopToolbarSetting, QStringLiteral("OFF"));
    ts.toolbarStore.values[QStringLiteral("VelorAct/User1/Toolbar1")] = QStringLiteral("2,1,-3");
    appState().TopToolbarState = ToolbarCode::TopRemoved;
    auto w = open();
    EXPECT_TRUE(w->Toolbar1->isHidden());
    ASSERT_TRUE(w->StatusBar1->panelVisible(2));
    EXPECT_EQ(w->StatusBar1->panelText(2), QStringLiteral("Click to Restore Top Toolbar"));
    EXPECT_FALSE(w->StatusBar1->panelVisible(3));
    const QPoint before = clientPos(w, w->SSPanel5);

    QTest::mouseClick(w->StatusBar1->panel(2), Qt::LeftButton);
    flush();

    EXPECT_FALSE(w->Toolbar1->isHidden());
    EXPECT_FALSE(w->StatusBar1->panelVisible(2));
    EXPECT_EQ(appState().TopToolbarState, ToolbarCode::Shown);
    EXPECT_EQ(w->Toolbar1->order().front(), 2) << "the saved layout comes back with the toolbar";
    EXPECT_FALSE(w->Toolbar1->buttonVisible(3));
    EXPECT_EQ(record(SettingsFile::GColor1, 20, 55), QByteArray(20, '\0'));
    const QPoint after = clientPos(w, w->SSPanel5);
    EXPECT_EQ(after.y() - before.y(), twipsToPixels(212.5) - twipsToPixels(57.5) + w->Toolbar1->extraRowsHeight())
        << "155 twips down, and the toolbar's further rows";
    EXPECT_EQ(after.x(), before.x());
}

TEST_F(ActivityFrame, RestoresTheSideToolbarsFromTheStatusBar)
{
    WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, 88);
    appState().SideToolbarsState = ToolbarCode::SideRemoved;
    auto w = open();
    EXPECT_TRUE(w->Toolbar2->isHidden());
    EXPECT_TRUE(w->Toolbar3->isHidden());
    ASSERT_TRUE(w->StatusBar1->panelVisible(3));
    EXPECT_EQ(w->StatusBar1->panelText(3), QStringLiteral("Click to Restore Side Toolbars"));
    const QPoint before = clientPos(w, w->SSPanel5);

    QTest::mouseClick(w->StatusBar1->panel(3), Qt::LeftButton);
    flush();

    EXPECT_FALSE(w->Toolbar2->isHidden());
    EXPECT_FALSE(w->Toolbar3->isHidden());
    EXPECT_EQ(w->toolBarArea(w->Toolbar2), Qt::LeftToolBarArea);
    EXPECT_EQ(w->toolBarArea(w->Toolbar3), Qt::RightToolBarArea);
    EXPECT_FALSE(w->StatusBar1->panelVisible(3));
    EXPECT_EQ(appState().SideToolbarsState, ToolbarCode::Shown);
    EXPECT_EQ(record(SettingsFile::GHINV1, 10, 10), QByteArray(10, '\0'));
    EXPECT_EQ(clientPos(w, w->SSPanel5), before) << "the panel keeps its place";
}

TEST_F(ActivityFrame, AStatusBarRestoreThatCannotBeSavedSaysSoAndTheToolbarsStayBack)
{
    struct Case {
        int panel;
        const char* what;
        const char* file;
    };
    const Case cases[] = {
        {2, "The top toolbar setting", SettingsFile::GColor1},
        {3, "The side toolbars setting", SettingsFile::GHINV1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        WriteTextRecord(SettingsRecord::TopToolbarSetting, QStringLiteral("OFF"));
        WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, 88);
        appState().TopToolbarState = ToolbarCode::TopRemoved;
        appState().SideToolbarsState = ToolbarCode::SideRemoved;
        const QByteArray old = folder.readBytes(QString::fromLatin1(c.file));
        auto w = open();
        ts.log.clear();
        {
            FailingDisk disk(1);
            QTest::mouseClick(w->StatusBar1->panel(c.panel), Qt::LeftButton);
            flush();
            EXPECT_GE(disk.failures(), 1);
        }
        EXPECT_EQ(ts.log.only({QStringLiteral("box")}),
                  std::vector<QString>{QStringLiteral("box Exclamation Ok '%1' '%2 could not be saved: %3 cannot be "
                                                      "written.\rThe new choice holds until the program is closed.'")
                                           .arg(kCaption, QLatin1String(c.what), QLatin1String(c.file))});
        EXPECT_FALSE(c.panel == 2 ? w->Toolbar1->isHidden() : w->Toolbar2->isHidden());
        EXPECT_FALSE(w->StatusBar1->panelVisible(c.panel));
        EXPECT_EQ(folder.readBytes(QString::fromLatin1(c.file)), old);
        w->close();
        flush();
    }
}

TEST_F(ActivityFrame, AClickOnTheFirstStatusPanelOnlyRecomputesThePanelTop)
{
    auto w = open();
    const QPoint centred = clientPos(w, w->SSPanel5);
    w->SSPanel5->move(w->SSPanel5->x() + 7, w->SSPanel5->y() + 40);
    QTest::mouseClick(w->StatusBar1->panel(1), Qt::LeftButton);
    flush();
    EXPECT_EQ(clientPos(w, w->SSPanel5), QPoint(centred.x() + 7, centred.y()));
}

// ---------------------------------------------------------------- top toolbar

TEST_F(ActivityFrame, TopToolbarEntriesHandOverOrActInsideTheWindow)
{
    QStringList during;

    struct Case {
        int entry;
        bool closes;
        QString seenInside;
    };
    const Case cases[] = {
        {ActivityCode::MainMenu, true, {}},
        {ActivityCode::NewTestament, true, {}},
        {ActivityCode::DateFunction, true, {}},
        {ActivityCode::SoundInformation, false, QStringLiteral("sound Sound Information")},
        {ActivityCode::Help, false, {}},
        {ActivityCode::Exit, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        during.clear();
        ts.log.clear();
        main->show();
        auto w = open();
        appState().NextActivity = 0;
        if (c.entry == ActivityCode::SoundInformation)
            onNextModal([&] { during << QStringLiteral("sound ") + w->statusText(); });
        main->activations.clear();
        w->Toolbar1->buttonAction(c.entry)->trigger();
        if (c.closes) {
            EXPECT_FALSE(w->isVisible());
            EXPECT_TRUE(main->isVisible());
            ASSERT_EQ(main->activations.size(), 1u) << "the main window ran its activation";
            EXPECT_EQ(main->activations.front(), c.entry) << "with the entry handed over";
        } else {
            EXPECT_EQ(appState().NextActivity, c.entry);
            EXPECT_TRUE(w->isVisible());
        }
        if (c.entry == ActivityCode::SoundInformation) {
            EXPECT_EQ(w->statusText(), kCaption);
        }
        if (!c.seenInside.isEmpty()) {
            EXPECT_EQ(during, QStringList{c.seenInside});
        }
        if (c.entry == ActivityCode::Help) {
            EXPECT_EQ(ts.log.last(), QStringLiteral("help 2008"));
        }
        flush();
        EXPECT_EQ(bool(w), !c.closes);
        if (w)
            delete w;
    }
}

TEST_F(ActivityFrame, ASwitchShowsLoadingAndTheMainWindowOpensTheEntry)
{
    auto w = open();
    QString statusWhenClosing;
    ts.prompter.onMessage = [&](const MessageBoxSpec&) { statusWhenClosing = w->statusText(); };
    w->PanelColorChanged = true; // the question comes while closing
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->Toolbar1->buttonAction(ActivityCode::NewTestament)->trigger();
    flush();
    EXPECT_EQ(statusWhenClosing, QStringLiteral("Loading"));
    EXPECT_FALSE(w);
    ASSERT_FALSE(main->activations.empty());
    EXPECT_EQ(main->activations.back(), ActivityCode::NewTestament);
}

TEST_F(ActivityFrame, HelpThenExitShowsTheMainMenu)
{
    auto w = open();
    w->Toolbar1->buttonAction(ActivityCode::Help)->trigger();
    EXPECT_EQ(ts.log.last(), QStringLiteral("help 2008"));
    EXPECT_EQ(ts.help.calls.back().owner, w.data());
    w->mOExit->trigger();
    flush();
    ASSERT_FALSE(main->activations.empty());
    EXPECT_EQ(main->activations.back(), ActivityCode::Help);
    EXPECT_EQ(appState().NextActivity, 0) << "28 counts as no activity: the main menu";
}

TEST_F(ActivityFrame, DisabledEntriesDoNothingAndFamilyNamesOnlyWhereOffered)
{
    int opened = 0;
    QPointer<QTimer> waiting = onNextModal([&] { ++opened; });
    auto w = open();
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::GospelTicTacToe));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
    w->TopToolbarCommand(ActivityCode::GospelTicTacToe);
    w->TopToolbarCommand(ActivityCode::FamilyNames);
    flush();
    EXPECT_TRUE(w && w->isVisible());
    EXPECT_EQ(appState().NextActivity, 0);
    EXPECT_EQ(opened, 0);
    delete waiting;
    delete w;

    QString seen;
    auto offering = open<TestActivity>([](TestActivity&, ActivityFrameParameters& p) {
        p.offersFamilyNames = true;
        p.disabledEntries = {ActivityCode::GospelTicTacToe};
    });
    onNextModal([&] { seen = offering->statusText(); });
    offering->Toolbar1->buttonAction(ActivityCode::FamilyNames)->trigger();
    EXPECT_EQ(seen, QStringLiteral("Family Names Entry"));
    EXPECT_EQ(offering->statusText(), kCaption);
    EXPECT_EQ(appState().NextActivity, ActivityCode::FamilyNames);
}

TEST_F(ActivityFrame, HelpFromTheMenuTheSideToolbarAndF1)
{
    auto w = open();
    w->mH->trigger();
    w->Toolbar2->buttonAction(3)->trigger();
    QTest::keyClick(w, Qt::Key_F1);
    EXPECT_EQ(ts.log.only({QStringLiteral("help")}),
              (std::vector<QString>{QStringLiteral("help 2008"), QStringLiteral("help 2008"),
                                    QStringLiteral("help 2008")}));
}

// ---------------------------------------------------------------- panel colour

TEST_F(ActivityFrame, LoadsTheActivityPanelColourWithTheWindowsFallback)
{
    struct Case {
        QString stored;
        WinColor expected;
    };
    for (const Case& c : {Case{QString(), 8421376u}, Case{QStringLiteral("255"), 255u},
                          Case{QStringLiteral("Default  "), kButtonFace}, Case{QStringLiteral("default"), 8421376u},
                          Case{QStringLiteral("blue"), 8421376u}}) {
        SCOPED_TRACE(c.stored.toStdString());
        WriteTextRecord(SettingsRecord::ActivityPanelColor, c.stored);
        WriteTextRecord(SettingsRecord::SavedPanelColorTicTacFrm, QStringLiteral("65280"));
        auto w = open();
        EXPECT_EQ(w->Panel3D1->backColor(), c.expected);
        EXPECT_EQ(w->SSPanel5->backColor(), c.expected);
        EXPECT_EQ(w->Panel3D3->backColor(), kButtonFace) << "default-colour panels";
        delete w;
    }
}

TEST_F(ActivityFrame, PanelColourPathsAndTheSaveQuestion)
{
    struct Case {
        const char* name;
        std::optional<MsgAnswer> question;
        std::optional<WinColor> dialog; // queued only after Yes
        bool conflictsWith255;
        WinColor panels;
        bool asksToSave;
        QByteArray saved; // record 51's text after Yes to the save question
    };
    const Case cases[] = {
        {"yes with a colour", MsgAnswer::Yes, 255u, false, 255u, true, "255"},
        {"no: the default", MsgAnswer::No, {}, false, kButtonFace, true, "Default"},
        {"cancel", MsgAnswer::Cancel, {}, false, 8421376u, false, ""},
        {"dialog cancelled", MsgAnswer::Yes, std::nullopt, false, 8421376u, false, ""},
        {"conflict", MsgAnswer::Yes, 255u, true, 8421376u, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.remove(QStringLiteral("GColor1.Fil"));
        auto w = open<TestActivity>([&](TestActivity&, ActivityFrameParameters& p) {
            if (c.conflictsWith255)
                p.colorConflicts = [](WinColor color) { return color == 255u; };
        });
        ts.log.clear();
        QString statusDuringQuestion;
        ts.prompter.onMessage = [&](const MessageBoxSpec& box) {
            if (box.title == QStringLiteral("Panel Color"))
                statusDuringQuestion = w->statusText();
        };
        ts.prompter.queueAnswer(*c.question);
        if (*c.question == MsgAnswer::Yes)
            ts.prompter.queueColor(c.dialog);
        w->Toolbar2->buttonAction(1)->trigger();

        EXPECT_EQ(statusDuringQuestion, QStringLiteral("Panel Color"));
        EXPECT_EQ(w->statusText(), kCaption);
        EXPECT_EQ(ts.log.entries().front(), QStringLiteral("box Information YesNoCancel 'Panel Color' '") + kColorQuestion
                                                 + QStringLiteral("'"));
        if (*c.question == MsgAnswer::Yes) {
            EXPECT_TRUE(ts.log.contains(QStringLiteral("color 0x808000"))) << "starts from the first panel";
        }
        if (c.conflictsWith255) {
            EXPECT_TRUE(ts.log.contains(QStringLiteral(
                "box Critical Ok 'Color Conflict' 'Selected Color would cause a conflict with Text and Background Colors!'")));
        }
        EXPECT_EQ(w->Panel3D1->backColor(), c.panels);
        EXPECT_EQ(w->SSPanel5->backColor(), c.panels);

        ts.log.clear();
        ts.prompter.onMessage = nullptr;
        if (c.asksToSave)
            ts.prompter.queueAnswer(MsgAnswer::Yes);
        w->close(); // the title bar asks as the exit command does
        flush();
        EXPECT_FALSE(w);
        const QString saveBox = QStringLiteral("box Question YesNo 'Color Changes' '") + kSaveQuestion + QStringLiteral("'");
        EXPECT_EQ(ts.log.contains(saveBox), c.asksToSave) << ts.log.dump().toStdString();
        const QByteArray rec = record(SettingsFile::GColor1, 20, 51);
        EXPECT_EQ(rec.mid(2, c.saved.size()), c.saved);
        EXPECT_EQ(rec.size() >= 2 ? int(quint8(rec[0])) : 0, int(c.saved.size()));
    }
}

// The record is held for the run, but this window never reads it back: the box says no more.
TEST_F(ActivityFrame, APanelColourThatCannotBeSavedSaysSoAndTheRunKeepsTheRecord)
{
    QByteArray old(60 * 20, '\0');
    old[50 * 20] = 1;
    old[50 * 20 + 2] = '7';
    folder.writeBytes(QString::fromLatin1(SettingsFile::GColor1), old);
    auto w = open();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(255u);
    w->Toolbar2->buttonAction(1)->trigger();
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    {
        FailingDisk disk(1);
        w->ExitActivity();
        flush();
        EXPECT_GE(disk.failures(), 1);
    }
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}).back(),
              QStringLiteral("box Exclamation Ok '") + kCaption
                  + QStringLiteral("' 'The panel color could not be saved: GColor1.Fil cannot be written.'"));
    EXPECT_EQ(ts.log.count(QStringLiteral("box Exclamation")), 1);
    EXPECT_EQ(folder.readBytes(QString::fromLatin1(SettingsFile::GColor1)), old);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorTicTacFrm), QStringLiteral("255"));
}

TEST_F(ActivityFrame, TwoChangesAreOfferedOnceAndNoKeepsTheRecord)
{
    auto w = open();
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->ChoosePanelColor();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(rgb(10, 20, 30));
    w->ChoosePanelColor();
    EXPECT_FALSE(w->PanelColorIsDefault) << "a dialog colour after No clears the default flag";
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->ExitActivity();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box Question")), 1);
    EXPECT_TRUE(record(SettingsFile::GColor1, 20, 51).isEmpty() || record(SettingsFile::GColor1, 20, 51)[0] == '\0');
}

TEST_F(ActivityFrame, WindowsThatAskFromTheExitCommandAskNothingFromTheTitleBar)
{
    for (const bool viaExit : {true, false}) {
        SCOPED_TRACE(viaExit);
        ts.log.clear();
        folder.remove(QStringLiteral("GColor2.Fil"));
        auto w = open<TestActivity>([](TestActivity&, ActivityFrameParameters& p) {
            p.askSave = ActivityFrameParameters::AskSave::FromExit;
            p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorForm9; };
            p.clearsIsDefaultAfterSave = true;
        });
        ts.prompter.queueAnswer(MsgAnswer::No);
        w->ChoosePanelColor();
        if (viaExit)
            ts.prompter.queueAnswer(MsgAnswer::Yes);
        if (viaExit)
            w->ExitActivity();
        else
            w->close();
        flush();
        EXPECT_FALSE(w);
        EXPECT_EQ(ts.log.count(QStringLiteral("box Question YesNo 'Color Changes'")), viaExit ? 1 : 0);
        EXPECT_EQ(record(SettingsFile::GColor2, 20, 19).mid(2, 7), viaExit ? QByteArray("Default") : QByteArray());
    }
}

// A window-system close while the exit command's save question is up: the window stays
// for the answer, which keeps its effect, and the command then closes it.
TEST_F(ActivityFrame, ACloseDuringTheExitQuestionWaitsForTheAnswer)
{
    auto w = open<TestActivity>([](TestActivity&, ActivityFrameParameters& p) {
        p.askSave = ActivityFrameParameters::AskSave::FromExit;
        p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorForm9; };
    });
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->ChoosePanelColor();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    bool stayed = false;
    ts.prompter.onMessage = [&](const MessageBoxSpec&) {
        QCloseEvent event;
        QCoreApplication::sendEvent(w->windowHandle(), &event);
        stayed = w && w->isVisible() && !main->isVisible();
    };
    w->ExitActivity();
    ts.prompter.onMessage = nullptr;
    EXPECT_TRUE(stayed);
    flush();
    EXPECT_FALSE(w);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(record(SettingsFile::GColor2, 20, 19).mid(2, 7), QByteArray("Default"));
}

// ---------------------------------------------------------------- sound entries

TEST_F(ActivityFrame, SoundEntriesLockAndUnlockTogether)
{
    QStringList seen;
    auto w = open();
    const auto states = [&] {
        return std::vector<bool>{w->Toolbar1->buttonEnabled(27), w->Toolbar2->buttonEnabled(2), w->mOSO->isEnabled()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    w->LockSoundSettings();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    w->UnlockSoundSettings();
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));

    onNextModal([&] { seen << w->statusText(); });
    w->mOSO->trigger();
    onNextModal([&] { seen << w->statusText(); });
    w->Toolbar2->buttonAction(2)->trigger();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Sound Information"), QStringLiteral("Sound Information")}));
    EXPECT_EQ(w->statusText(), kCaption);

    // A window whose menu command shows no status text keeps its own.
    auto quiet = open<TestActivity>([](TestActivity&, ActivityFrameParameters& p) { p.soundMenuShowsStatus = false; });
    quiet->setStatusText(QStringLiteral("Question 3"));
    seen.clear();
    onNextModal([&] { seen << quiet->statusText(); });
    quiet->mOSO->trigger();
    EXPECT_EQ(seen, QStringList{QStringLiteral("Question 3")});
    EXPECT_EQ(quiet->statusText(), QStringLiteral("Question 3"));
}

// ---------------------------------------------------------------- option guard

TEST_F(ActivityFrame, TheOptionGuardSkipsTheActionOnceWhenCodeSelects)
{
    auto w = open();
    std::vector<int> actions;
    std::array<OptionButton*, 2> options{new OptionButton(QStringLiteral("One"), w->SSPanel5),
                                         new OptionButton(QStringLiteral("Two"), w->SSPanel5)};
    for (int i = 0; i < 2; ++i) {
        options[std::size_t(i)]->setGeometry(10, 200 + 30 * i, 100, 20);
        options[std::size_t(i)]->show();
        options[std::size_t(i)]->setClickHandler([&, i] {
            if (w->takeOptionGuard())
                return;
            actions.push_back(i);
        });
    }
    // A menu command selects option 1 and runs its action itself.
    w->OptionGuard = QStringLiteral("menu");
    options[1]->setValue(true);
    actions.push_back(1);
    EXPECT_TRUE(w->OptionGuard.isEmpty());
    // The user's click runs the action.
    QTest::mouseClick(options[0], Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(actions, (std::vector<int>{1, 0}));
}

// ---------------------------------------------------------------- load failure

TEST_F(ActivityFrame, ALoadFailureClosesTheWindowAndTheMainMenuShows)
{
    appState().NextActivity = 0;
    auto w = open<TestActivity>([](TestActivity& self, ActivityFrameParameters& p) {
        p.ownLoadSteps = [&self] { self.FailLoading(); };
    });
    EXPECT_EQ(ts.log.only({QStringLiteral("beep"), QStringLiteral("box")}).front(), QStringLiteral("beep"));
    EXPECT_TRUE(ts.log.contains(QStringLiteral("box Critical Ok 'Loading Error' 'The files used by this activity "
                                               "cannot be loaded.  Either the files are missing or corrupted.  Please "
                                               "re-install the program, if error continues, you may have a bad install "
                                               "disk(s), please write us and tell us what has occurred and we will send "
                                               "you a new disk(s).'")));
    EXPECT_FALSE(w);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->activations, std::vector<int>{0});
}

TEST_F(ActivityFrame, AWindowThatStaysOpenAfterALoadFailureDoesSo)
{
    auto w = open<TestActivity>([](TestActivity& self, ActivityFrameParameters& p) {
        p.closesOnLoadError = false;
        p.ownLoadSteps = [&self] { self.FailLoading(); };
    });
    EXPECT_TRUE(w && w->isVisible());
    EXPECT_FALSE(main->isVisible());
}

// ---------------------------------------------------------------- background and layout

TEST_F(ActivityFrame, BackgroundIsAColourOrAWallpaperPicture)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.save(folder.filePath(QStringLiteral("wpHills.jpg")), "JPG");

    struct Case {
        TaggedValue background;
        WinColor backColor;
        bool wallpaper;
    };
    for (const Case& c : {Case{TaggedValue::fromInteger(255), 255u, false},
                          Case{TaggedValue::fromText(QStringLiteral("wpHills")), kButtonFace, true},
                          Case{TaggedValue::fromText(QStringLiteral("Hills")), kButtonFace, false}}) {
        SCOPED_TRACE(c.background.text.toStdString());
        appState().BackgroundColor = c.background;
        auto w = open();
        EXPECT_EQ(w->backColor(), c.backColor);
        EXPECT_EQ(w->Image1->hasPicture(), c.wallpaper);
        EXPECT_EQ(w->Image1->isVisible(), c.wallpaper);
        if (c.wallpaper) {
            EXPECT_EQ(w->Image1->size(), QSize(twipsToPixels(11910), twipsToPixels(8340)));
        }
        delete w;
    }
}

TEST_F(ActivityFrame, RepaintRestoresTheToolbarLayoutOncePerPaintCycle)
{
    ts.toolbarStore.values[QStringLiteral("VelorAct/User1/Toolbar1")] = QStringLiteral("5,4,3,2,1");
    auto w = open<TestActivity>([](TestActivity&, ActivityFrameParameters& p) {
        p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Repaint;
    });
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const int settled = w->toolbarLayoutRestores();
    EXPECT_GE(settled, 1);
    EXPECT_EQ(w->Toolbar1->order().front(), 5);

    for (int i = 0; i < 3; ++i)
        w->centralWidget()->repaint();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w->toolbarLayoutRestores(), settled + 1) << "three paints, one restore, and no loop";
}

struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Each drawing of the top toolbar on opening costs as much as the rest of the window:
// a window draws it once, whichever event restores its layout.
TEST_F(ActivityFrame, OpeningDrawsTheTopToolbarOnce)
{
    using LayoutEvent = ActivityFrameParameters::LayoutEvent;
    for (const LayoutEvent event : {LayoutEvent::Resize, LayoutEvent::Repaint, LayoutEvent::Activation}) {
        QPointer<TestActivity> w = new TestActivity([event](TestActivity&, ActivityFrameParameters& p) {
            p.toolbarLayoutEvent = event;
        });
        PaintCounter paints;
        w->Toolbar1->buttonWidget(1)->installEventFilter(&paints);
        w->show();
        flush();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(paints.count, 1) << int(event);
        delete w;
    }
}

// ---------------------------------------------------------------- popup

TEST_F(ActivityFrame, ARightClickOnAListedControlPopsUpTheOptionsMenu)
{
    auto w = open();
    QTest::mouseClick(w->Panel3D1, Qt::LeftButton);
    EXPECT_FALSE(w->mO->isVisible());
    QTest::mouseClick(w->Panel3D1, Qt::RightButton);
    EXPECT_TRUE(w->mO->isVisible());
    w->mO->hide();
}

// ---------------------------------------------------------------- stand-ins

TEST_F(ActivityFrame, StandInsRunOnTheFrameWithTheirInputs)
{
    struct Case {
        int code;
        const char* window;
        int help;
    };
    for (const Case& c : {Case{3, "Form5", 4010}, Case{11, "Form5", 4001}, Case{14, "Form8a", 4016},
                          Case{6, "Form3", 2006}, Case{16, "Form11", 2007}, Case{24, "Form9a", 4025}}) {
        SCOPED_TRACE(c.code);
        ts.log.clear();
        main->show();
        appState().NextActivity = std::int16_t(c.code);
        applyActivityInputs(c.code);
        Form* made = makeStandInWindow(c.code);
        ASSERT_NE(made, nullptr);
        QPointer<ActivityStandIn> w = qobject_cast<ActivityStandIn*>(made);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window));
        const bool picturesOn = w->objectName() == QStringLiteral("Form5") || w->objectName() == QStringLiteral("Form8a");
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(c.code));
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
        EXPECT_EQ(appState().NextActivity, 0) << "these windows clear it at load";
        if (picturesOn) {
            EXPECT_EQ(appState().PictureSetting, 0);
        }
        w->show();
        flush();
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(w->statusText(), w->windowTitle());
        w->ShowActivityHelp();
        EXPECT_EQ(ts.log.last(), QStringLiteral("help %1").arg(c.help));
        w->Toolbar1->buttonAction(ActivityCode::Exit)->trigger();
        flush();
        EXPECT_FALSE(w);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(appState().ActivityVariant, 0);
        EXPECT_EQ(appState().ReviewMode, 0);
        EXPECT_EQ(appState().MatchLevelFlag, 0);
        EXPECT_EQ(appState().LessonScriptures, 0);
        if (picturesOn) {
            EXPECT_EQ(appState().PictureSetting, 99);
        }
    }
}

TEST_F(ActivityFrame, EveryActivityEntryHasAStandInAndNothingElseDoes)
{
    for (int code = 0; code <= 30; ++code) {
        SCOPED_TRACE(code);
        Form* w = makeStandInWindow(code);
        EXPECT_EQ(w != nullptr, ActivityCode::isActivity(code));
        delete w;
    }
}

// ---------------------------------------------------------------- closed from inside a nested run

// Once a modal box, dialog or form is up, runs whileUp inside its event loop, then closes
// it on the loop's next turn if it is still there.
void onNextModalBox(std::function<void()> whileUp)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, whileUp = std::move(whileUp)] {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        whileUp();
        QMetaObject::invokeMethod(
            qApp, [box] { if (box) box->close(); }, Qt::QueuedConnection);
    });
    poll->start();
}

void postClose(const QPointer<TestActivity>& w)
{
    QMetaObject::invokeMethod(
        w.data(), [w] { if (w) w->close(); }, Qt::QueuedConnection);
}

// The user's click on a toolbar button, as an event.
void clickButton(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickButton(SideToolbar* bar, int index)
{
    clickButton(bar->widgetForAction(bar->buttonAction(index)));
}

struct NestedClose {
    const char* name;
    // Side button 1 runs this instead of the panel colour command, when set.
    std::function<void(TestActivity&)> sideCommand;
    // Arranges the close and starts the handler; the window has had its first
    // activation unless duringActivation.
    std::function<void(const QPointer<TestActivity>&)> run;
    bool duringActivation = false;
    int handedOver = -1; // the entry the main window is handed (-1: not checked)
};

class ClosedFromInside : public ActivityFrame, public ::testing::WithParamInterface<NestedClose> {};

// Each handler goes on with its window after the nested run: the window must still be
// there, and go only once the handler has ended; the main window then comes back.
TEST_P(ClosedFromInside, TheWindowGoesOnlyOnceItsHandlerHasEnded)
{
    const NestedClose& c = GetParam();
    QtPrompter realBoxes;
    Services withBoxes = services();
    withBoxes.prompter = &realBoxes;
    ServicesScope boxes(withBoxes);
    ts.toolbarStore.values[QStringLiteral("VelorAct/User1/Toolbar1")] = QStringLiteral("2,1,3");

    QPointer<TestActivity> w = new TestActivity([&c](TestActivity& a, ActivityFrameParameters& p) {
        auto* exit = new CommandButton(QStringLiteral("E&xit"), a.SSPanel5);
        placeTwips(exit, 120, 3000, 1200, 400);
        QObject::connect(exit, &QPushButton::clicked, &a, [&a] { a.ExitActivity(); });
        if (c.sideCommand)
            p.sideButtons[0].command = [&a, command = c.sideCommand] { command(a); };
    });
    w->show();
    if (!c.duringActivation)
        flush();
    main->activations.clear();

    c.run(w);
    flush();

    EXPECT_FALSE(w) << "closed, and unloaded once its handler ended";
    EXPECT_TRUE(main->isVisible());
    if (c.handedOver >= 0) {
        EXPECT_EQ(appState().NextActivity, c.handedOver) << "the entry is handed over to the main window";
    }
}

INSTANTIATE_TEST_SUITE_P(
    NestedRuns, ClosedFromInside,
    ::testing::Values(
        NestedClose{"WaitPostedClose",
                    [](TestActivity& a) {
                        // A wait as the real clock makes it: the event loop runs for
                        // its length (a few milliseconds here).
                        idleEventLoop(20);
                        a.setStatusText(QStringLiteral("Waited"));
                    },
                    [](const QPointer<TestActivity>& w) {
                        postClose(w);
                        clickButton(w->Toolbar2, 1);
                    }},
        NestedClose{"MessageBoxClosedMeanwhile", {},
                    [](const QPointer<TestActivity>& w) {
                        // The panel colour question; a timer closes the window meanwhile.
                        onNextModalBox([w] { w->close(); });
                        clickButton(w->Toolbar2, 1);
                    }},
        NestedClose{"InputBoxClosedMeanwhile",
                    [](TestActivity& a) {
                        const QString name = showInput(QStringLiteral("Name?"), QStringLiteral("Names"), {});
                        a.setStatusText(name);
                    },
                    [](const QPointer<TestActivity>& w) {
                        onNextModalBox([w] { w->close(); });
                        clickButton(w->Toolbar2, 1);
                    }},
        NestedClose{"ModalFormOfOursClosedMeanwhile", {},
                    [](const QPointer<TestActivity>& w) {
                        // Sound settings.
                        onNextModalBox([w] { w->close(); });
                        clickButton(w->Toolbar1->buttonWidget(ActivityCode::SoundInformation));
                    }},
        NestedClose{"LettingEventsRunTheExitKey",
                    [](TestActivity& a) {
                        letPendingEventsRun();
                        letPendingEventsRun();
                        a.setStatusText(QStringLiteral("Ran"));
                    },
                    [](const QPointer<TestActivity>& w) {
                        QMetaObject::invokeMethod(
                            w.data(),
                            [w] {
                                QWidget* focus = w->focusWidget();
                                QTest::keyClick(focus ? focus : w.data(), Qt::Key_X, Qt::AltModifier);
                            },
                            Qt::QueuedConnection);
                        clickButton(w->Toolbar2, 1);
                    }},
        NestedClose{"ToolbarLayoutRestoreAnotherActivitysButton", {},
                    [](const QPointer<TestActivity>& w) {
                        // Pressed before the first activation has run: the activation
                        // lets events run while it places the main panel, then the
                        // restore of the toolbar's layout lets them run again.
                        QMetaObject::invokeMethod(w->Toolbar1->buttonAction(ActivityCode::NewTestament),
                                                  &QAction::trigger, Qt::QueuedConnection);
                        QCoreApplication::processEvents();
                    },
                    true, ActivityCode::NewTestament}),
    [](const ::testing::TestParamInfo<NestedClose>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vz
