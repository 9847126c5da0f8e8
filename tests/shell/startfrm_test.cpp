/*
 * Runs the real main window against fake services and a scratch program folder, and checks that
 * the widgets, the shared application state and the bytes in the settings files agree after each
 * command. A test writes the records it needs, then calls start(), which loads and shows the
 * window; records written later are seen only at the next load. Answers for message boxes and
 * colour dialogs are queued before the command that asks for them. The fakes write to one common
 * log, which gives the order of sounds, boxes and browser calls. Several tests make saving fail on
 * purpose and expect the choice to hold in memory.
 */
#include "shell/startfrm.h"

#include "platform/deferred.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/settingstoolbarstore.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/appstate.h"
#include "shell/form13.h"
#include "shell/launcher.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/doubles.h"
#include "support/nonfiles.h"
#include "support/programfolderfixture.h"
#include "support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

// GoogleTest finds this through argument-dependent lookup, so it stands in the global namespace
// with QString and not in vz. Without it a failed comparison would print the string piece by
// piece.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// The form in which a message box appears in the log: icon, buttons, then title and text in
// quotes.
const QString kExitQuestion = QStringLiteral("box Question YesNoCancel 'Exit' 'Do you wish to Exit Velor Zozuroduzo?'");
const QString kColorQuestion = QStringLiteral("Select New Color or Use System Default Color?\r\r"
                                              "Yes = Color Selection Panel will appear.\r"
                                              "No = Current System Default Color will be selected.");
// A fixed screen area makes the expected sizes and centres independent of the machine; the smaller
// window of 800 x 613 pixels fits into it.
const QRect kScreen(0, 0, 1280, 1024);

// Sets the file's immutable flag for its lifetime (only the superuser can).
class ImmutableFile {
public:
    // Where the flag cannot be set, m_set stays false and construction still succeeds, so the user
    // of this class must test for itself whether the file can be written.
    explicit ImmutableFile(const QString& path) : m_path(QFile::encodeName(path)) { m_set = change(true); }
    ~ImmutableFile()
    {
        // A file that is still immutable cannot be deleted, not even by the superuser, and would
        // block the removal of its folder. A flag that was not set here is left alone.
        if (m_set)
            change(false);
    }

private:
    // Reads the flags, changes the one bit and writes them back, so the file's other attributes
    // survive: 0x80000 becomes 0x80010 when switched on and 0x80000 again when switched off. A
    // read-only descriptor is enough for both requests, which matters once the file is immutable.
    bool change(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray m_path;
    bool m_set = false;
};

// Fixture that owns the window, the fakes and the program folder. Ending the program is replaced
// by a counter, so the exit command can be carried through without stopping the test run.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        // At 96 dpi one pixel is 15 twips, which the pixel sizes expected below rely on.
        setTwipsDpi(96);
        setMainScreenArea(kScreen);
        Startfrm::setQuitHook([this] { ++quits; });
    }
    void TearDown() override
    {
        // The window goes first, and events it left behind are run, while the fakes, the quit hook
        // and the screen settings it may use are still in place.
        window.reset();
        letPendingEventsRun();
        Startfrm::resetQuitHook();
        setMainScreenArea(std::nullopt);
        setTwipsDpi(0);
        clearLauncherRegistrations();
        resetAppState();
    }

    // Loads the window (splash included), shows it and lets its first activation run.
    Startfrm& start()
    {
        // The new window is built before the assignment destroys the previous one, so for a moment
        // two exist. References returned by an earlier start() dangle afterwards.
        window = std::make_unique<Startfrm>();
        window->show();
        settle();
        return *window;
    }
    static void settle()
    {
        // Handling one event can post another, such as an activation after a resize, so a single
        // round is not enough.
        for (int i = 0; i < 3; ++i)
            letPendingEventsRun();
    }
    QAction* action(const char* name) const { return findMenuAction(window.get(), QString::fromLatin1(name)); }
    // Reads the entry's own visible flag, so the menu need not be open.
    bool menuShown(const char* name) const { return action(name)->isVisible(); }
    // 12000 x 9200 twips (800 x 613 pixels) in the middle of the screen; the frame's
    // own size is known only once the window is on screen.
    static void expectSmallerWindow(const Startfrm& w)
    {
        EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
        const QRect frame = w.frameGeometry();
        // 12000 / 15 is 800 and 9200 / 15 is 613.3. The tolerance of 8 pixels leaves room for the
        // window frame.
        EXPECT_NEAR(frame.width(), 800, 8);
        EXPECT_NEAR(frame.height(), 613, 8);
        EXPECT_NEAR(frame.center().x(), kScreen.center().x(), 8);
        EXPECT_NEAR(frame.center().y(), kScreen.center().y(), 8);
    }
    QByteArray record(const QString& file, int length, int number) const
    {
        // Records have a fixed length and are numbered from 1: record 55 of length 20 starts at
        // byte 54 * 20 = 1080. Past the end of the file the result is empty, so a missing record
        // fails the comparison instead of crashing.
        return folder.readBytes(file).mid((number - 1) * length, length);
    }

    // Members are destroyed in reverse order, so the window goes before the fakes, and the fakes
    // before the folder.
    ProgramFolderFixture folder;
    TestServices ts;
    std::unique_ptr<Startfrm> window;
    int quits = 0;
};

TEST_F(MainWindowTest, FirstRunInAnEmptyFolder)
{
    // Built here without start(), because the title, the files and the splash are checked before
    // the window is shown; activation then changes the title.
    window = std::make_unique<Startfrm>();
    Startfrm& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velor Zozuroduzo For Windows"));
    // The splash held the program for its two waits before the window was shown.
    EXPECT_EQ(appState().SplashShown, 99);
    // The fake clock's start is not set here, and the waits depend on the fraction of a second it
    // begins with, so this is a lower bound.
    EXPECT_GE(ts.clock.totalSleptMs, 2000);

    // Exactly the four files the start-up reads, each created empty.
    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{"GColor1.Fil", "GColor3.Fil", "GHINV1.Fil", "SWR2.fil"}));
    for (const QString& file : files)
        EXPECT_EQ(folder.readBytes(file).size(), 0) << file.toStdString();

    w.show();
    // The first activation runs here and brings up the main menu, which sets the final title and
    // the status text.
    settle();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velor Zozuroduzo"));
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(appState().DisplayMode, 0);
    EXPECT_EQ(w.backColor(), kBlue);
    EXPECT_EQ(w.SSPanel1->backColor(), 32768u);
    EXPECT_TRUE(w.Toolbar1->isVisible());
    EXPECT_TRUE(w.Toolbar2->isVisible());
    EXPECT_TRUE(w.Toolbar3->isVisible());
    EXPECT_FALSE(w.StatusBar1->panelVisible(2));
    EXPECT_FALSE(w.StatusBar1->panelVisible(3));
    EXPECT_TRUE(menuShown("mORB"));
    EXPECT_TRUE(menuShown("mORC"));
    EXPECT_FALSE(menuShown("mORD"));
    EXPECT_FALSE(menuShown("mORside"));
    EXPECT_FALSE(w.Toolbar1->buttonEnabled(1));
    EXPECT_EQ(w.Toolbar1->buttonCount(), 29);
    EXPECT_EQ(w.Toolbar1->buttonText(22), QStringLiteral("D. & C./Pearl Of Great Price"));
    EXPECT_EQ(w.Toolbar2->buttonToolTip(6), QStringLiteral("Web Site"));
    EXPECT_EQ(appState().PictureSetting, 99);
    EXPECT_EQ(ts.log.count(QStringLiteral("play")), 0) << ts.log.dump().toStdString();
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    // The window's size is known to the shared windows that centre on it.
    EXPECT_NEAR(appState().MainWidth, pixelsToTwips(w.frameGeometry().width()), 1);

    // A display-mode change loads the window again, without a second splash.
    const qint64 slept = ts.clock.totalSleptMs;
    action("mOPS")->trigger();
    settle();
    EXPECT_EQ(appState().DisplayMode, 9);
    // No further sleep on the fake clock means that no splash was shown.
    EXPECT_EQ(ts.clock.totalSleptMs, slept);
}

TEST_F(MainWindowTest, MenusCarryEveryEntryInOrder)
{
    Startfrm& w = start();
    // Lists hidden entries as well, so the restore entry mORD appears although the toolbar is in
    // place. Separators become "-", which pins their positions too.
    const auto names = [&](const char* menu) {
        QStringList out;
        for (QAction* a : findMenu(&w, QString::fromLatin1(menu))->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
        return out;
    };
    EXPECT_EQ(names("mO"), (QStringList{"mOC=&Background Color", "mOP=&Program Display", "-",
                                        "mOColor=&Panel Color for Activity Panels", "-",
                                        "mORC=&Customize Top Toolbar", "mORB=&Remove Top Toolbar",
                                        "mORD=&Restore Top Toolbar", "mORside=Restore &Side Toolbars", "-",
                                        "mOExit=E&xit"}));
    EXPECT_EQ(names("mCH"), (QStringList{"mCHA=Church History &Activity", "mCHR=Church History &Review",
                                         "mCHM=&Map of Historical Events"}));
    EXPECT_EQ(names("mU"), (QStringList{"mTDate=Date F&unction", "-", "mUF=&Family Names Entry Screen", "-",
                                        "mUSd=&Sound Information"}));
    EXPECT_EQ(names("mH"), (QStringList{"mHPO=Program Overview", "-", "mHVELOR=&About Velor Zozuroduzo...", "-",
                                        "mHWeb=Visit the &Web Site"}));
    // The count includes separators.
    EXPECT_EQ(names("mA").size(), 11);
    EXPECT_EQ(names("mS").last(), QStringLiteral("mSDR=Discussion Scriptures &Review"));
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Options", "Velor &Zozuroduzo", "&Church History", "&Thoughts",
                                "&Scripture Zozuroduzo", "&Utilities", "&Help"}));
}

TEST_F(MainWindowTest, StartsFromPreparedRecords)
{
    // The records must be in the files before start(), as loading is what reads them. The trailing
    // blanks belong to the stored text, and it must still count as OFF.
    WriteTextRecord(SettingsRecord::TopToolbarSetting, QStringLiteral("OFF  "));
    WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, 88);
    WriteTaggedRecord(SettingsRecord::BackgroundColorRecord, TaggedValue::fromText(QStringLiteral("Def")));
    WriteTextRecord(SettingsRecord::DisplayModeRecord, QStringLiteral("Yes"));
    WriteTextRecord(SettingsRecord::ActivityPanelColor, QStringLiteral("255"));
    WriteTextRecord(SettingsRecord::CorrectSound, QStringLiteral("Chime.wav"));

    Startfrm& w = start();
    // isHidden() asks about the widget itself, whereas isVisible() would also be false for a
    // widget whose window is not shown.
    EXPECT_TRUE(w.Toolbar1->isHidden());
    EXPECT_TRUE(w.StatusBar1->panelVisible(2));
    EXPECT_TRUE(menuShown("mORD"));
    EXPECT_FALSE(menuShown("mORB"));
    EXPECT_FALSE(menuShown("mORC"));
    EXPECT_TRUE(w.Toolbar2->isHidden());
    EXPECT_TRUE(w.Toolbar3->isHidden());
    EXPECT_TRUE(w.StatusBar1->panelVisible(3));
    EXPECT_TRUE(menuShown("mORside")) << "offered while the side toolbars are removed";
    EXPECT_EQ(appState().TopToolbarState, 99);
    // The two settings mark removal with different values: 99 in memory for the top toolbar, and
    // 88 for the side toolbars, the same number as in their record.
    EXPECT_EQ(appState().SideToolbarsState, 88);

    // Smaller screen display: 12000 x 9200 twips in the middle of the screen.
    EXPECT_EQ(appState().DisplayMode, 9);
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
    expectSmallerWindow(w);

    // "Def" is the button face, kept in memory as the colour.
    EXPECT_EQ(w.backColor(), kButtonFace);
    EXPECT_EQ(appState().BackgroundColor, TaggedValue::fromInteger(std::int32_t(kButtonFace)));
    EXPECT_EQ(w.SSPanel1->backColor(), 255u);
    EXPECT_EQ(appState().CorrectSound, QStringLiteral("Chime.wav"));
}

TEST_F(MainWindowTest, StoredBackgroundRules)
{
    struct Case {
        const char* name;
        TaggedValue stored;
        WinColor shown;
        TaggedValue inMemory;
    };
    // Nothing stored and empty text both give blue, and memory then holds blue as an integer.
    // Black is the integer 0 and must not be taken for unset. A number kept as text sets the
    // colour but stays text in memory; a wallpaper name shows the button face and keeps the name.
    const Case cases[] = {
        {"never set", TaggedValue{}, kBlue, TaggedValue::fromInteger(std::int32_t(kBlue))},
        {"empty text", TaggedValue::fromText(QString()), kBlue, TaggedValue::fromInteger(std::int32_t(kBlue))},
        {"black", TaggedValue::fromInteger(0), 0u, TaggedValue::fromInteger(0)},
        {"a colour kept as text", TaggedValue::fromText(QStringLiteral("255")), 255u,
         TaggedValue::fromText(QStringLiteral("255"))},
        {"wallpaper", TaggedValue::fromText(QStringLiteral("wpLake")), kButtonFace,
         TaggedValue::fromText(QStringLiteral("wpLake"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAppState();
        // The reset also cleared the splash marker; 99 means already shown, so the load goes ahead
        // without the waits.
        appState().SplashShown = 99;
        WriteTaggedRecord(SettingsRecord::BackgroundColorRecord, c.stored);
        Startfrm& w = start();
        EXPECT_EQ(w.backColor(), c.shown);
        EXPECT_EQ(appState().BackgroundColor, c.inMemory);
    }
}

TEST_F(MainWindowTest, WelcomeSoundOncePerLoad)
{
    WriteTextRecord(SettingsRecord::WelcomeSounds, QStringLiteral("Yes"));
    Startfrm& w = start();
    // The log is not cleared in this test, so the counts add up: 1 after the load, still 1 after
    // the about box, 2 after loading again.
    EXPECT_EQ(ts.log.count(QStringLiteral("play Start")), 1);
    EXPECT_FALSE(w.welcomeSoundArmed());

    // The about box closing activates the main window again: no second sound.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<Form13*>(top) && top->isVisible())
                top->close();
    });
    action("mHVELOR")->trigger();
    settle();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velor Zozuroduzo"));
    EXPECT_EQ(ts.log.count(QStringLiteral("play Start")), 1);

    // A display-mode change loads again, and the next main menu welcomes again.
    action("mOPS")->trigger();
    // Checked before events run, since the next activation plays the sound and disarms it. The
    // direct call below is that activation.
    EXPECT_TRUE(w.welcomeSoundArmed());
    w.ActivateMainWindow();
    EXPECT_EQ(ts.log.count(QStringLiteral("play Start")), 2);
}

TEST_F(MainWindowTest, WelcomeSoundsNeedExactlyYes)
{
    // The comparison is exact: another case or a trailing blank turns the sounds off, as do "No"
    // and an empty record.
    for (const char* setting : {"yes", "Yes ", "No", ""}) {
        SCOPED_TRACE(setting);
        resetAppState();
        appState().SplashShown = 99;
        WriteTextRecord(SettingsRecord::WelcomeSounds, QString::fromLatin1(setting));
        start();
        // Answering No sends the program through the goodbye and back to the main menu, the two
        // places where a sound could play.
        ts.prompter.queueAnswer(MsgAnswer::No);
        action("mOExit")->trigger();
        EXPECT_EQ(ts.log.count(QStringLiteral("play")), 0);
    }
}

TEST_F(MainWindowTest, ExitAsksAndEndsOnlyOnYes)
{
    WriteTextRecord(SettingsRecord::WelcomeSounds, QStringLiteral("Yes"));
    Startfrm& w = start();
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        ts.log.clear();
        ts.prompter.queueAnswer(answer);
        action("mOExit")->trigger();
        const auto seen = ts.log.only({QStringLiteral("play"), QStringLiteral("box")});
        // Three entries in this order: the goodbye sound comes before the question, and the
        // welcome sound follows when the user stays.
        ASSERT_EQ(seen.size(), 3u) << ts.log.dump().toStdString();
        EXPECT_TRUE(seen[0].startsWith(QStringLiteral("play GEnd")));
        EXPECT_EQ(seen[1], kExitQuestion);
        EXPECT_TRUE(seen[2].startsWith(QStringLiteral("play Start")));
        EXPECT_EQ(quits, 0);
    }

    // The status text stays as the command left it: "Loading" after the top toolbar,
    // empty after the side toolbar.
    ts.prompter.queueAnswer(MsgAnswer::No);
    // Button 29, the last one, is the top toolbar's exit.
    w.Toolbar1->buttonAction(29)->trigger();
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Loading"));
    ts.prompter.queueAnswer(MsgAnswer::Cancel);
    w.Toolbar2->buttonAction(Startfrm::SideExit)->trigger();
    EXPECT_EQ(w.StatusBar1->panelText(1), QString());

    // Yes ends at once: no welcome sound, and the window itself is not closed.
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    action("mOExit")->trigger();
    // The hook counted one end of the program. It does not close anything, so the window can still
    // be examined.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(ts.log.count(QStringLiteral("play Start")), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, TopToolbarRemoveAndRestoreWithTheirRecords)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    action("mORB")->trigger();
    EXPECT_TRUE(w.Toolbar1->isHidden());
    EXPECT_TRUE(w.StatusBar1->panelVisible(2));
    EXPECT_TRUE(menuShown("mORD"));
    EXPECT_FALSE(menuShown("mORB"));
    EXPECT_FALSE(menuShown("mORC"));
    EXPECT_EQ(appState().TopToolbarState, 99);
    // Writing record 55 extends the empty file to the end of that record, 55 * 20 = 1100 bytes.
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor1.Fil")).size(), 55 * 20);
    // A text record starts with its length in two bytes, low byte first: 03 00, then 4f 46 46 for
    // "OFF".
    EXPECT_EQ(record(QStringLiteral("GColor1.Fil"), 20, 55).left(5), QByteArray::fromHex("03004f4646"));

    // Customising is refused while the toolbar is removed.
    w.Toolbar2->buttonAction(Startfrm::SideCustomize)->trigger();
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Critical Ok 'Customize Toolbar' "
                                            "'Please Restore Top Toolbar before Customizing!'"));

    // A click on panel 1 does nothing; the restore panel brings the toolbar back.
    QTest::mouseClick(w.StatusBar1->panel(1), Qt::LeftButton);
    EXPECT_TRUE(w.Toolbar1->isHidden());
    QTest::mouseClick(w.StatusBar1->panel(2), Qt::LeftButton);
    EXPECT_FALSE(w.Toolbar1->isHidden());
    EXPECT_FALSE(w.StatusBar1->panelVisible(2));
    EXPECT_TRUE(menuShown("mORB"));
    EXPECT_TRUE(menuShown("mORC"));
    EXPECT_FALSE(menuShown("mORD"));
    EXPECT_EQ(appState().TopToolbarState, 0);
    // Length 0: restoring stores an empty text, the same as a setting that was never made.
    EXPECT_EQ(record(QStringLiteral("GColor1.Fil"), 20, 55).left(2), QByteArray::fromHex("0000"));

    // Side button 4 switches alternately, each time back at the main menu.
    for (const bool removed : {true, false}) {
        // Another text is put in first, so that finding "Main Menu" afterwards proves the command
        // set it. The first turn removes the toolbar and the second restores it.
        w.StatusBar1->setPanelText(1, QStringLiteral("Panel Color"));
        w.Toolbar2->buttonAction(Startfrm::SideRemoveRestoreTop)->trigger();
        EXPECT_EQ(w.Toolbar1->isHidden(), removed);
        EXPECT_EQ(w.StatusBar1->panelVisible(2), removed);
        EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
    }
}

TEST_F(MainWindowTest, SideToolbarsRemoveAndRestoreWithTheirRecord)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    w.Toolbar2->buttonAction(Startfrm::SideRemoveSide)->trigger();
    EXPECT_TRUE(w.Toolbar2->isHidden());
    EXPECT_TRUE(w.Toolbar3->isHidden());
    EXPECT_TRUE(w.StatusBar1->panelVisible(3));
    EXPECT_TRUE(menuShown("mORside"));
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
    // This setting is an integer, not a text: 88 is 0x58, stored low byte first as 58 00.
    // Restoring writes 0.
    EXPECT_EQ(record(QStringLiteral("GHINV1.Fil"), 10, 10).left(2), QByteArray::fromHex("5800"));

    QTest::mouseClick(w.StatusBar1->panel(3), Qt::LeftButton);
    EXPECT_FALSE(w.Toolbar2->isHidden());
    EXPECT_FALSE(w.Toolbar3->isHidden());
    EXPECT_FALSE(w.StatusBar1->panelVisible(3));
    EXPECT_FALSE(menuShown("mORside"));
    EXPECT_EQ(appState().SideToolbarsState, 0);
    EXPECT_EQ(record(QStringLiteral("GHINV1.Fil"), 10, 10).left(2), QByteArray::fromHex("0000"));

    // The Options entry does the same.
    w.RemoveSideToolbars();
    action("mORside")->trigger();
    EXPECT_FALSE(w.Toolbar2->isHidden());
    EXPECT_EQ(record(QStringLiteral("GHINV1.Fil"), 10, 10).left(2), QByteArray::fromHex("0000"));
}

// Once the customise dialog is open, listing `shown` buttons on the toolbar: takes the
// one at row off and closes the dialog.
void removeInCustomizeDialog(int row, int shown)
{
    // Must be called before the command that opens the dialog: that command blocks until the
    // dialog closes, and the timer fires inside the dialog's event loop.
    QTimer::singleShot(0, [row, shown] {
        auto* dialog = qobject_cast<ToolbarCustomizeDialog*>(QApplication::activeModalWidget());
        // Where Qt reports no active modal dialog, a visible one among the top-level windows is
        // taken.
        if (!dialog) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<ToolbarCustomizeDialog*>(top); d && d->isVisible())
                    dialog = d;
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentList()->count(), shown);
        // Rows count from 0 while toolbar buttons count from 1, so row 1 of the full list is
        // button 2. accept() ends the dialog and lets the waiting command go on to save.
        dialog->currentList()->setCurrentRow(row);
        dialog->removeSelected();
        dialog->accept();
    });
}

TEST_F(MainWindowTest, CustomisedLayoutIsSavedAndComesBack)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    // Take the second shown button off the toolbar.
    removeInCustomizeDialog(1, 29);
    bool customizingShown = false;
    // The text has to be sampled while the command is still running, because it is back to "Main
    // Menu" once trigger() returns.
    QTimer::singleShot(0, [&] { customizingShown = w.StatusBar1->panelText(1) == QStringLiteral("Customize Toolbar"); });
    action("mORC")->trigger();
    EXPECT_TRUE(customizingShown);
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
    EXPECT_FALSE(w.Toolbar1->buttonVisible(2));
    const QString saved = ts.toolbarStore.values[QStringLiteral("VelorAct/User1/Toolbar1")];
    // The layout lists the shown buttons in order and then the removed ones as negative numbers,
    // so taking off button 2 gives 1,3,4 and so on, ending in -2.
    EXPECT_TRUE(saved.startsWith(QStringLiteral("1,3,4,"))) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(QStringLiteral(",-2"))) << saved.toStdString();

    // A restart shows the saved layout, and so does a restore after a removal.
    window.reset();
    Startfrm& again = start();
    EXPECT_FALSE(again.Toolbar1->buttonVisible(2));
    again.RemoveTopToolbar();
    // Puts the designed layout back while the toolbar is removed, so button 2 can be hidden
    // afterwards only if the restore reads the store.
    again.Toolbar1->resetLayout();
    again.RestoreTopToolbar();
    EXPECT_FALSE(again.Toolbar1->buttonVisible(2));
    EXPECT_TRUE(again.Toolbar1->buttonVisible(3));
}

// The real layout store over a scratch configuration folder, for the scope's life.
class ConfigFolderStore {
public:
    ConfigFolderStore() : m_scope(withStore(&store)) {}
    QString file() const { return store.location(QStringLiteral("VelorAct")); }

    QTemporaryDir folder;
    SettingsToolbarStore store{folder.path()};

private:
    static Services withStore(ToolbarLayoutStore* store)
    {
        // Copies the current services and replaces the layout store alone, so the fake prompter
        // and log stay in use.
        Services s = services();
        s.toolbarStore = store;
        return s;
    }
    ServicesScope m_scope;
};

QString designedLayout()
{
    // The layout with nothing removed: 1 to 29 in order, without negative entries.
    QStringList indices;
    for (int index = 1; index <= 29; ++index)
        indices << QString::number(index);
    return indices.join(QLatin1Char(','));
}

QString layoutNotSaved(const QString& file)
{
    return QStringLiteral("box Exclamation Ok 'Velor Zozuroduzo' 'The top toolbar layout could not be saved: %1 "
                          "cannot be written.\rThe new choice holds until the program is closed.'")
        .arg(file);
}

TEST_F(MainWindowTest, ACustomisedLayoutThatCannotBeSavedIsToldAndHoldsForTheRun)
{
    appState().SplashShown = 99;
    // Must exist before start(), since the window reads its layout from the store while it starts.
    ConfigFolderStore config;
    Startfrm& w = start();
    removeInCustomizeDialog(1, 29);
    action("mORC")->trigger();
    QFile file(config.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first change was saved; these bytes are what the failed save below has to leave
    // untouched.
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);

    {
        // The disk is full: the file keeps the first layout.
        const FileSizeLimit full(8);
        ASSERT_TRUE(full.active());
        // With button 2 gone 28 remain, listed as 1, 3, 4 and so on, so row 1 is now button 3.
        removeInCustomizeDialog(1, 28);
        action("mORC")->trigger();
    }
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}), std::vector<QString>{layoutNotSaved(config.file())});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // The main menu restores the layout from the store: the new one, as told.
    w.ActivateMainWindow();
    settle();
    EXPECT_FALSE(w.Toolbar1->buttonVisible(2));
    EXPECT_FALSE(w.Toolbar1->buttonVisible(3));
    EXPECT_TRUE(w.Toolbar1->buttonVisible(4));
}

// The layout file as a pipe held the window's first restore for good; as a folder it
// could not be written either.
TEST_F(MainWindowTest, ALayoutFileThatIsNoFileGivesTheDesignedLayout)
{
    appState().SplashShown = 99;
    for (const NonFile kind : {NonFile::Pipe, NonFile::Folder}) {
        SCOPED_TRACE(nonFileName(kind));
        ts.log.clear();
        ConfigFolderStore config;
        // The layout file lies in this folder, which has to exist before a pipe or a folder can
        // take the file's place.
        ASSERT_TRUE(QDir(config.folder.path()).mkdir(QStringLiteral("VelorAct")));
        ASSERT_TRUE(makeNonFile(config.file(), kind));
        {
            // Opening a pipe with nobody at the other end can block for good. The watchdog bounds
            // the whole turn, loading, saving and closing, to 60 seconds.
            const Watchdog watchdog(QStringLiteral("the main window over a layout file that is a %1")
                                        .arg(QLatin1String(nonFileName(kind))),
                                    std::chrono::seconds(60));
            Startfrm& w = start();
            EXPECT_TRUE(w.Toolbar1->isVisible());
            // An unreadable layout is passed over without a message; the user is told at the first
            // save that fails.
            EXPECT_EQ(w.Toolbar1->saveLayout(), designedLayout());
            EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);

            removeInCustomizeDialog(0, 29);
            action("mORC")->trigger();
            EXPECT_EQ(ts.log.only({QStringLiteral("box")}), std::vector<QString>{layoutNotSaved(config.file())});
            // The window belongs to the fixture but the store to this turn of the loop, so the
            // window has to go before the store does.
            window.reset();
            letPendingEventsRun();
        }
        // The failed save must not have replaced the pipe or folder with a regular file.
        EXPECT_TRUE(isNonFileOfKind(config.file(), kind));
    }
}

TEST_F(MainWindowTest, DisplayModeCommandsAndChecks)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    QAction* full = action("mOPF");
    QAction* smaller = action("mOPS");

    // The check marks are brought up to date when the menu is about to open, so the signal is sent
    // by hand in place of opening it.
    emit w.mO->aboutToShow();
    EXPECT_TRUE(full->isChecked());
    EXPECT_FALSE(smaller->isChecked());

    // The current mode: nothing is written and nothing loads again.
    w.StatusBar1->setPanelText(1, QStringLiteral("unchanged"));
    full->trigger();
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor3.Fil")).size(), 0);
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("unchanged"));

    smaller->trigger();
    settle();
    EXPECT_EQ(appState().DisplayMode, 9);
    // The smaller display is stored as the text "Yes", 03 00 59 65 73, and the full screen further
    // below as "No", 02 00 4e 6f.
    EXPECT_EQ(record(QStringLiteral("GColor3.Fil"), 20, 35).left(5), QByteArray::fromHex("0300596573"));
    expectSmallerWindow(w);
    emit w.mO->aboutToShow();
    EXPECT_TRUE(smaller->isChecked());
    EXPECT_FALSE(full->isChecked());

    // The side toolbar's Program Resize switches back.
    w.Toolbar2->buttonAction(Startfrm::SideProgramResize)->trigger();
    settle();
    EXPECT_EQ(appState().DisplayMode, 0);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(record(QStringLiteral("GColor3.Fil"), 20, 35).left(4), QByteArray::fromHex("02004e6f"));
}

TEST_F(MainWindowTest, MaximiseAndRestoreByTheUserSwitchTheDisplayMode)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    // Goes through the window state, as the title bar buttons do, and not through the menu. The
    // choice must reach the state and the file just the same.
    w.showNormal();
    settle();
    EXPECT_EQ(appState().DisplayMode, 9);
    EXPECT_EQ(record(QStringLiteral("GColor3.Fil"), 20, 35).mid(2, 3), QByteArray("Yes"));
    expectSmallerWindow(w);

    // Minimising is not a choice of display mode, so the smaller mode stays.
    w.showMinimized();
    settle();
    EXPECT_EQ(appState().DisplayMode, 9);

    w.showMaximized();
    settle();
    EXPECT_EQ(appState().DisplayMode, 0);
    EXPECT_EQ(record(QStringLiteral("GColor3.Fil"), 20, 35).mid(2, 2), QByteArray("No"));
}

TEST_F(MainWindowTest, SmallScreenRefusesTheSmallerDisplay)
{
    // Replaces the area set by the fixture. The smaller window needs 800 x 613 pixels and does not
    // fit into 640 x 480.
    setMainScreenArea(QRect(0, 0, 640, 480));
    appState().SplashShown = 99;
    WriteTextRecord(SettingsRecord::DisplayModeRecord, QStringLiteral("Yes"));
    Startfrm& w = start();
    ASSERT_EQ(ts.prompter.boxes.size(), 1u);
    EXPECT_EQ(ts.log.entries().front(),
              QStringLiteral("box Information Ok 'Program Display Option' 'Due to current Monitor Resolution Settings "
                             "and Program Size requirements, the Full Screen Option is the only Program Display "
                             "Option that is available at this time.'"));
    EXPECT_EQ(appState().DisplayMode, 0);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // The refused "Yes" is replaced in the file, so the next start does not ask for the smaller
    // display again.
    EXPECT_EQ(record(QStringLiteral("GColor3.Fil"), 20, 35).mid(2, 2), QByteArray("No"));

    // Asked for again from the menu: the same message, the same result.
    action("mOPS")->trigger();
    settle();
    EXPECT_EQ(ts.prompter.boxes.size(), 2u);
    EXPECT_EQ(appState().DisplayMode, 0);
}

TEST_F(MainWindowTest, SmallScreenWithAReadOnlySettingEndsInFullScreenAfterOneMessage)
{
    setMainScreenArea(QRect(0, 0, 640, 480));
    appState().SplashShown = 99;
    // Written while the file can still be changed; the protection follows.
    WriteTextRecord(SettingsRecord::DisplayModeRecord, QStringLiteral("Yes"));
    const QString path = folder.filePath(QStringLiteral("GColor3.Fil"));
    QFile::setPermissions(path, QFile::ReadOwner);
    // Permissions do not stop the superuser; the immutable flag does, where the file
    // system has it.
    ImmutableFile immutable(path);
    // Tries whether the file can really not be written. If it opens, neither protection took hold
    // and the case cannot be tested here.
    if (QFile probe(path); probe.open(QIODevice::ReadWrite))
        GTEST_SKIP() << "the settings file cannot be made read-only here";
    Startfrm& w = start();
    // The stored "Yes" cannot be overwritten, so a load that trusted the file again would meet the
    // same refusal over and over. One message and full screen show that it ends.
    EXPECT_EQ(ts.prompter.boxes.size(), 1u);
    EXPECT_EQ(appState().DisplayMode, 0);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, BackgroundColourCommand)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    const QString file = QStringLiteral("GHINV1.Fil");

    // Cancel at the question or in the dialog changes nothing.
    ts.prompter.queueAnswer(MsgAnswer::Cancel);
    action("mOC")->trigger();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(std::nullopt);
    action("mOC")->trigger();
    EXPECT_EQ(folder.readBytes(file).size(), 0);
    EXPECT_EQ(w.backColor(), kBlue);
    EXPECT_EQ(ts.prompter.boxes.front().text, kColorQuestion);
    EXPECT_EQ(ts.prompter.boxes.front().title, QStringLiteral("Background Color"));
    // One entry, because the dialog opened only after the Yes; it starts from the colour in use.
    EXPECT_EQ(ts.prompter.colorStarts, std::vector<WinColor>{kBlue});

    // Black is stored as the integer 0.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(0u);
    w.Toolbar2->buttonAction(Startfrm::SideBackgroundColor)->trigger();
    EXPECT_EQ(w.backColor(), 0u);
    // A tagged record begins with two bytes for the kind of value: 03 00 for an integer, followed
    // by its four bytes, here zero.
    EXPECT_EQ(record(file, 10, 3).left(6), QByteArray::fromHex("030000000000"));

    // No stores "Def" and keeps the colour in memory.
    ts.prompter.queueAnswer(MsgAnswer::No);
    action("mOC")->trigger();
    EXPECT_EQ(w.backColor(), kButtonFace);
    // 08 00 marks a text, 03 00 is its length and 44 65 66 is "Def".
    EXPECT_EQ(record(file, 10, 3).left(7), QByteArray::fromHex("08000300446566"));
    EXPECT_EQ(appState().BackgroundColor, TaggedValue::fromInteger(std::int32_t(kButtonFace)));
}

TEST_F(MainWindowTest, ActivityPanelColourCommand)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    const QString file = QStringLiteral("GColor1.Fil");

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(std::nullopt);
    action("mOColor")->trigger();
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Panel Color"));
    EXPECT_EQ(ts.prompter.colorStarts, std::vector<WinColor>{32768u});
    EXPECT_EQ(folder.readBytes(file).size(), 0);

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(255u);
    action("mOColor")->trigger();
    EXPECT_EQ(w.SSPanel1->backColor(), 255u);
    // This colour is kept as decimal text without a tag: length 3, then the digits 255. The
    // background colour above is an integer instead.
    EXPECT_EQ(record(file, 20, 47).left(5), QByteArray::fromHex("0300") + QByteArray("255"));

    ts.prompter.queueAnswer(MsgAnswer::No);
    action("mOColor")->trigger();
    EXPECT_EQ(w.SSPanel1->backColor(), kButtonFace);
    // The system default is spelled out here with length 7, where the background record has the
    // short "Def".
    EXPECT_EQ(record(file, 20, 47).left(9), QByteArray::fromHex("0700") + QByteArray("Default"));
    EXPECT_EQ(ts.prompter.boxes.back().title, QStringLiteral("Panel Color"));
    // Still "Panel Color" until the main menu shows again.
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Panel Color"));
}

TEST_F(MainWindowTest, WhereNothingCanBeWrittenTheChoicesHoldAndEachSaveSaysSo)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    const auto notSaved = [](const char* what, const char* file) {
        return QStringLiteral("box Exclamation Ok 'Velor Zozuroduzo' '%1 could not be saved: %2 cannot be "
                              "written.\rThe new choice holds until the program is closed.'")
            .arg(QLatin1String(what), QLatin1String(file));
    };
    const auto toolbarAgrees = [&] {
        EXPECT_TRUE(w.Toolbar1->isHidden());
        EXPECT_TRUE(menuShown("mORD"));
        EXPECT_FALSE(menuShown("mORB"));
    };
    // Started after the window has loaded, so the load itself is undisturbed and the failures fall
    // on the saves that follow.
    FailingDisk disk(1);

    action("mORB")->trigger();
    action("mOPS")->trigger();
    settle();
    EXPECT_EQ(appState().DisplayMode, 9);
    expectSmallerWindow(w);
    toolbarAgrees();

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(255u);
    action("mOC")->trigger();
    ts.prompter.queueAnswer(MsgAnswer::No);
    action("mOColor")->trigger();

    // Loading again reads every setting back: each holds as chosen.
    action("mOPF")->trigger();
    settle();
    EXPECT_EQ(appState().DisplayMode, 0);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.backColor(), 255u);
    EXPECT_EQ(w.SSPanel1->backColor(), kButtonFace);
    toolbarAgrees();

    // One message for each of the five choices, in the order they were made. The display mode
    // appears twice because it was switched there and back, and loading again adds none.
    EXPECT_EQ(ts.log.only({QStringLiteral("box Exclamation")}),
              (std::vector<QString>{notSaved("The top toolbar setting", "GColor1.Fil"),
                                    notSaved("The display mode", "GColor3.Fil"),
                                    notSaved("The background color", "GHINV1.Fil"),
                                    notSaved("The panel color", "GColor1.Fil"),
                                    notSaved("The display mode", "GColor3.Fil")}));
    for (const char* file : {"GColor1.Fil", "GColor3.Fil", "GHINV1.Fil"})
        EXPECT_EQ(folder.readBytes(QString::fromLatin1(file)).size(), 0) << file;

    // The toolbar back, from the menu and from the status bar, each says so too.
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu);
        // In the first turn the toolbar is still removed from above. In the second it has to be
        // removed again, and the log is cleared after that so the removal's own message is not
        // counted.
        if (!fromMenu)
            action("mORB")->trigger();
        ts.log.clear();
        if (fromMenu)
            action("mORD")->trigger();
        else
            QTest::mouseClick(w.StatusBar1->panel(2), Qt::LeftButton);
        EXPECT_FALSE(w.Toolbar1->isHidden());
        EXPECT_TRUE(menuShown("mORB"));
        EXPECT_EQ(ts.log.only({QStringLiteral("box Exclamation")}),
                  std::vector<QString>{notSaved("The top toolbar setting", "GColor1.Fil")});
    }

    // The side toolbars, removed and restored.
    ts.log.clear();
    w.RemoveSideToolbars();
    EXPECT_TRUE(w.Toolbar2->isHidden());
    action("mORside")->trigger();
    EXPECT_FALSE(w.Toolbar2->isHidden());
    // Removing and restoring are two saves, so the same message comes twice.
    EXPECT_EQ(ts.log.only({QStringLiteral("box Exclamation")}),
              (std::vector<QString>{notSaved("The side toolbars setting", "GHINV1.Fil"),
                                    notSaved("The side toolbars setting", "GHINV1.Fil")}));
}

TEST_F(MainWindowTest, HelpWebSiteAndPopup)
{
    appState().SplashShown = 99;
    Startfrm& w = start();
    action("mHPO")->trigger();
    w.Toolbar2->buttonAction(Startfrm::SideHelp)->trigger();
    QTest::keyClick(&w, Qt::Key_F1);
    // The menu entry, the side button and F1 lead to the same topic, with the main window as
    // owner.
    EXPECT_EQ(ts.help.calls.size(), 3u);
    for (const HelpCall& call : ts.help.calls) {
        EXPECT_EQ(call.topic, 1000);
        EXPECT_EQ(call.owner, &w);
    }

    ts.log.clear();
    ts.help.calls.clear();
    action("mHWeb")->trigger();
    w.Toolbar2->buttonAction(Startfrm::SideWebSite)->trigger();
    EXPECT_EQ(ts.log.only({QStringLiteral("open")}).size(), 2u);
    EXPECT_EQ(ts.log.entries().back(), QStringLiteral("open help/index.html"));
    EXPECT_TRUE(ts.log.contains(QStringLiteral("pointer Default")));
    // While the browser takes the page, the help window stays out of it.
    EXPECT_TRUE(ts.help.calls.empty());

    // With no browser set, the help window shows the contents instead.
    ts.browser.browserSet = false;
    action("mHWeb")->trigger();
    EXPECT_EQ(ts.log.last(), QStringLiteral("help contents"));
    ASSERT_EQ(ts.help.calls.size(), 1u);
    EXPECT_EQ(ts.help.calls[0].owner, &w);

    // A right-button release over the free area pops up the Options menu.
    QTest::mouseRelease(w.centralWidget(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(w.mO->isVisible());
    // An open popup keeps hold of mouse and keyboard, so it is closed before the window is taken
    // down.
    w.mO->hide();
}

} // namespace
} // namespace vz
