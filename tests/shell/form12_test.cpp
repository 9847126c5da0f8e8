/*
 * Drives Form12, a window of eighteen name boxes, with widget events and checks which names reach
 * its settings file. Names are typed with typeNames or setText and saved through Command1 or
 * Enter, and the outcome is read from the window, the message log in ts, the file's bytes and
 * ReadFamilyNames. Focus changes move the highlight through queued handlers, so the tests that
 * look at the highlight call settle() first. The log is cleared just before the action under test,
 * which lets the tests compare exact lists of entries.
 */
#include "shell/form12.h"

#include "platform/colors.h"
#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/panel3d.h"
#include "platform/units.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "shell/sharedwindows.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace vz {
namespace {

const QColor kYellow = toQColor(consoleColor(14));

// GoogleTest builds a new fixture object for each test, so the folder and the log never carry
// entries from one test to the next.
class FamilyNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sizes are set after the reset so that the reset cannot undo them. Their halves, 6000
        // and 4600 twips, are the centre that the size and place test counts from.
        resetAppState();
        appState().MainWidth = 12000;
        appState().MainHeight = 9200;
    }
    void TearDown() override
    {
        // One test registers a QWidget that is local to its body, and that widget is already
        // destroyed when this runs, so the registration must not outlive the test.
        setMainWindow(nullptr);
        resetAppState();
    }

    // Puts "Name1" in box 0 and so on up to "Name18" in box 17. The box at skip is left as it was,
    // not cleared, so it is empty only if it was empty before. The default of -1 matches no box.
    static void typeNames(Form12& window, int skip = -1)
    {
        for (int k = 0; k < Form12::kNameCount; ++k) {
            if (k != skip)
                window.Text1[std::size_t(k)]->setText(QStringLiteral("Name%1").arg(k + 1));
        }
    }

    // "Old1" to "Old18", a set of names stored before a test's save.
    static QStringList oldNames()
    {
        QStringList names;
        for (int n = 1; n <= Form12::kNameCount; ++n)
            names << QStringLiteral("Old%1").arg(n);
        return names;
    }

    // Runs the focus handlers queued by focus changes.
    static void settle() { QCoreApplication::processEvents(); }

    // Counts the boxes whose background is exactly kYellow, so that a test can show that no second
    // box kept the highlight, not just that the expected one has it.
    static int highlightedBoxes(const Form12& window)
    {
        int count = 0;
        for (const QLineEdit* box : window.Text1)
            count += box->palette().color(QPalette::Base) == kYellow ? 1 : 0;
        return count;
    }

    ProgramFolderFixture folder;
    TestServices ts;
};

TEST_F(FamilyNames, RefusesAnIncompleteSetAndFocusesTheFirstEmptyBox)
{
    struct Case {
        // With 13, typeNames fills the other seventeen boxes and box 13, the fourteenth name, is
        // the first empty one. With -1 nothing is typed and the search ends at box 0.
        int empty; // -1: every box empty
        int focused;
        QString label;
    };
    const Case cases[] = {{-1, 0, QStringLiteral("1st Name:")}, {13, 13, QStringLiteral(":14th Name")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empty);
        Form12 window;
        window.show();
        // QApplication::focusWidget() reports a widget only within the active window, so the focus
        // check below depends on this call.
        QApplication::setActiveWindow(&window);
        if (c.empty >= 0)
            typeNames(window, c.empty);
        ts.log.clear();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        // The refusal moves the focus, and the colours follow in a queued handler. Without this
        // the checks below could still see the old highlight.
        settle();
        // The whole filtered list is compared, so a second beep, a second box or the opposite
        // order fails too.
        EXPECT_EQ(ts.log.only({QStringLiteral("beep"), QStringLiteral("box")}),
                  (std::vector<QString>{QStringLiteral("beep"),
                                        QStringLiteral("box Information Ok 'Save and Exit Command' "
                                                       "'All Names must be Entered\rin Order to Save.'")}));
        EXPECT_TRUE(window.isVisible());
        // A file that exists but is empty is accepted. The check fails only if the file holds
        // bytes, that is, if names were written.
        EXPECT_FALSE(folder.exists(QString::fromLatin1(SettingsFile::FNames))
                     && !folder.readBytes(QString::fromLatin1(SettingsFile::FNames)).isEmpty());
        const std::size_t k = std::size_t(c.focused);
        EXPECT_EQ(QApplication::focusWidget(), window.Text1[k]);
        EXPECT_EQ(window.Label1[k]->caption(), c.label);
        EXPECT_EQ(window.Label1[k]->foreColor(), consoleColor(1));
        EXPECT_EQ(window.Text1[k]->palette().color(QPalette::Base), kYellow);
        EXPECT_EQ(highlightedBoxes(window), 1);
    }
}

TEST_F(FamilyNames, OpeningWithNoFileMakesNoneAndOnlyTheSaveDoes)
{
    // The first window lives in its own block, so it is destroyed before the file is checked and
    // before the second window opens.
    const QString file = QString::fromLatin1(SettingsFile::FNames);
    {
        Form12 window;
        window.show();
        settle();
        EXPECT_TRUE(window.Text1[0]->text().isEmpty());
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    // Reading comes before the check for the file, so the test also shows that ReadFamilyNames
    // does not create it.
    EXPECT_TRUE(ReadFamilyNames().isEmpty());
    EXPECT_FALSE(folder.exists(file));

    Form12 window;
    window.show();
    typeNames(window);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(ReadFamilyNames().size(), Form12::kNameCount);
    EXPECT_TRUE(folder.exists(file));
}

TEST_F(FamilyNames, SavesACompleteSetAsEighteenRecordsOf128Bytes)
{
    Form12 window;
    window.show();
    settle(); // the window's activation has run before anything is typed
    typeNames(window);
    window.Text1[0]->setText(QStringLiteral("   "));               // blanks count as a name
    window.Text1[1]->setText(QStringLiteral("Zo\u00EB"));           // in the code page
    window.Text1[2]->setText(QStringLiteral("\u0160imon"));         // also in it (0x8A)
    ts.log.clear();
    // The key goes to a name box and not to Command1, so the save has to work from within the
    // boxes.
    QTest::keyClick(window.Text1[5], Qt::Key_Return); // Enter anywhere saves
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ts.log.entries().empty()) << ts.log.dump().toStdString();

    const QByteArray bytes = folder.readBytes(QString::fromLatin1(SettingsFile::FNames));
    // Seventeen full records, then two length bytes and the six letters of "Name18": 17 * 128 + 2
    // + 6 = 2184 bytes. The last record may be shorter than 128 bytes. The assertion stops the
    // test here because record() would otherwise index past the end.
    ASSERT_GE(bytes.size(), 17 * 128 + 2 + 6);
    // Returns the text of record n, counted from 1. Record 18 starts at 17 * 128 = 2176. The first
    // two bytes are the length, low byte first, and that many text bytes follow, so "Zo\xEB" is
    // preceded by 3 and 0. The quint8 casts keep a length byte of 128 or more from turning
    // negative.
    auto record = [&bytes](int n) {
        const QByteArray at = bytes.mid((n - 1) * 128);
        const int length = quint8(at[0]) | quint8(at[1]) << 8;
        return at.mid(2, length);
    };
    EXPECT_EQ(record(1), QByteArray("   "));
    EXPECT_EQ(record(2), QByteArray("Zo\xEB"));
    EXPECT_EQ(record(3), QByteArray("\x8Aimon"));
    EXPECT_EQ(record(6), QByteArray("Name6"));
    EXPECT_EQ(record(18), QByteArray("Name18"));
    EXPECT_LE(bytes.size(), 18 * 128);

    // The next opening reads them back.
    Form12 again;
    EXPECT_EQ(again.Text1[1]->text(), QStringLiteral("Zo\u00EB"));
    EXPECT_EQ(again.Text1[17]->text(), QStringLiteral("Name18"));
}

TEST_F(FamilyNames, ANameTheCodePageCannotHoldIsRefusedAtSave)
{
    struct Case {
        int box;
        QString name;
    };
    // The second name holds a character that a QString stores as two 16-bit units, so the refusal
    // is tried on such a pair as well as on single units.
    const Case cases[] = {
        {3, QStringLiteral("\u0418\u0432\u0430\u043d")}, // Cyrillic
        {16, QStringLiteral("A\U0001F600b")},              // beyond the 16-bit range
    };
    for (const Case& c : cases) {
        Form12 window;
        window.show();
        typeNames(window);
        window.Text1[std::size_t(c.box)]->setText(c.name);
        ts.log.clear();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        // The message counts names from 1 and the boxes count from 0, so box 3 is reported as
        // "Name 4" and box 16 as "Name 17".
        EXPECT_EQ(ts.log.only({QStringLiteral("box")}),
                  std::vector<QString>{QStringLiteral("box Exclamation Ok 'Save and Exit Command' 'Name %1 has "
                                                      "characters that cannot be saved.\rPlease use only Western "
                                                      "European letters, digits and signs.'")
                                           .arg(c.box + 1)});
        EXPECT_TRUE(window.isVisible());
        // The window is not made active in this test, so its own focusWidget() is asked. That
        // gives the child chosen for the focus even in an inactive window.
        EXPECT_EQ(window.focusWidget(), window.Text1[std::size_t(c.box)]);
        EXPECT_FALSE(folder.exists(QString::fromLatin1(SettingsFile::FNames))
                     && !folder.readBytes(QString::fromLatin1(SettingsFile::FNames)).isEmpty());
    }
}

TEST_F(FamilyNames, ASaveThatCannotBeWrittenSaysSoOnceAndTheNamesHoldForTheRun)
{
    const QString file = QString::fromLatin1(SettingsFile::FNames);
    // Old names are stored first, so that a failed save has something to damage and the byte
    // comparison below means something.
    ASSERT_TRUE(ReplaceTextRecords(file, SettingsFile::FNamesLength, oldNames()));
    const QByteArray before = folder.readBytes(file);

    Form12 window;
    window.show();
    typeNames(window);
    ts.log.clear();
    {
        // The failing disk lasts only for this block, so the later reads of the file work
        // normally. Its failure count shows that the save did try to write.
        FailingDisk disk(1);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        EXPECT_GE(disk.failures(), 1);
    }
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}),
              std::vector<QString>{QStringLiteral(
                  "box Exclamation Ok 'Family Names Entry' 'The family names could not be saved: FNames.Fil cannot "
                  "be written.\rThe new choice holds until the program is closed.'")});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.readBytes(file), before);

    // The file still holds "Old1" to "Old18", so the new names seen here can only come from what
    // the running program kept.
    Form12 again;
    EXPECT_EQ(again.Text1[0]->text(), QStringLiteral("Name1"));
    EXPECT_EQ(again.Text1[17]->text(), QStringLiteral("Name18"));
}

TEST_F(FamilyNames, AFileGrownHugeIsSavedAsItsNamesAlone)
{
    // The names, then a gigabyte of zeros: the save neither reads nor copies the rest.
    const QString file = QString::fromLatin1(SettingsFile::FNames);
    QStringList names = oldNames();
    ASSERT_TRUE(ReplaceTextRecords(file, SettingsFile::FNamesLength, names));
    ASSERT_TRUE(QFile::resize(folder.filePath(file), qint64(1) << 30));

    Form12 window;
    window.show();
    EXPECT_EQ(window.Text1[17]->text(), QStringLiteral("Old18"));
    window.Text1[0]->setText(QStringLiteral("New1"));
    ts.log.clear();
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ts.log.only({QStringLiteral("box")}).empty()) << ts.log.dump().toStdString();
    // The file shrinks from 2^30 bytes to eighteen full records, so the save must cut off the tail
    // and not just overwrite the front.
    EXPECT_EQ(QFileInfo(folder.filePath(file)).size(), Form12::kNameCount * SettingsFile::FNamesLength);
    // Only the first name was edited, so the other seventeen must come back as "Old2" to "Old18".
    names[0] = QStringLiteral("New1");
    EXPECT_EQ(ReadFamilyNames(), names);
}

TEST_F(FamilyNames, ControlCharactersAreDroppedAsTheyArePastedBeforeTheLengthLimit)
{
    struct Case {
        QString pasted;
        QString kept;
    };
    // "Mary\r\nJane" shows the order of the two steps. Dropping the two control characters first
    // leaves eight letters, which just fit; cutting to eight first would leave only "MaryJa".
    // "Maximilian" is still cut to eight letters after its tab is gone.
    const Case cases[] = {
        {QStringLiteral("Jo\tan\n"), QStringLiteral("Joan")},
        {QStringLiteral("A\u0085B\u00e9"), QStringLiteral("AB\u00e9")},
        {QStringLiteral("Mary\r\nJane"), QStringLiteral("MaryJane")},
        {QStringLiteral("Maximilian\t"), QStringLiteral("Maximili")},
        {QStringLiteral("\x01\x02\x1b\x7f"), QString()},
    };
    Form12 window;
    window.show();
    // All boxes are filled first, so box 4, emptied by the last case, is the only reason for the
    // refusal at the end.
    typeNames(window);
    for (const Case& c : cases) {
        QLineEdit* box = window.Text1[4];
        box->clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(box->text(), c.kept) << c.pasted.toStdString();
    }
    // The last, a name of control characters alone, is an empty name: the set is refused.
    ts.log.clear();
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(ts.log.count(QStringLiteral("box Information Ok 'Save and Exit Command'")), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FamilyNames, HighlightFollowsTheFocusAndEscSavesNothing)
{
    // Only the first record is stored, so the window also has to open on a file that lacks the
    // other names.
    WriteTextRecord(SettingsRecord::FamilyName(1), QStringLiteral("Ada"));
    Form12 window;
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(window.Text1[0]->text(), QStringLiteral("Ada"));

    window.Text1[16]->setFocus();
    settle();
    EXPECT_EQ(window.highlightedField(), 16);
    EXPECT_EQ(window.Label1[16]->foreColor(), consoleColor(1));
    // Nine letters are typed and the box keeps eight, so the final "s" is lost.
    QTest::keyClicks(window.Text1[16], QStringLiteral("Ninechars"));
    EXPECT_EQ(window.Text1[16]->text(), QStringLiteral("Ninechar"));

    QTest::keyClick(window.Text1[16], Qt::Key_Tab);
    QTest::keyClick(window.Text1[17], Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), window.Command1);
    // Command1 taking the focus ends the highlight. Command2 behaves differently: in the help test
    // it takes the focus and the highlight stays.
    EXPECT_EQ(window.highlightedField(), Form12::kNoField);
    EXPECT_EQ(highlightedBoxes(window), 0);

    QTest::keyClick(window.Command1, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Box 16 belongs to record 17. It held "Ninechar" when Esc closed the window, and none of that
    // may be stored.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::FamilyName(17)), QString());
    EXPECT_EQ(ReadTextRecord(SettingsRecord::FamilyName(1)), QStringLiteral("Ada"));
}

TEST_F(FamilyNames, SizeAndPlaceFollowTheMainWindowAndDisplayMode)
{
    QWidget main;
    main.move(30, 45); // 450 x 675 twips
    setMainWindow(&main);
    struct Case {
        std::int16_t mode;
        double width; // frame included, twips
        double height;
    };
    const Case cases[] = {{Display::FullScreen, 4800, 5520}, {Display::Smaller, 5175, 5760}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is set before the window is built, and each mode gets a new window.
        appState().DisplayMode = c.mode;
        Form12 window;
        window.show();
        EXPECT_EQ(window.size(), QSize(twipsToPixels(c.width - kFrameAcrossTwips),
                                       twipsToPixels(c.height - kFrameDownTwips)));
        // The window is centred on the main window and then moved 300 twips down. In full screen
        // the left edge is 6000 + 450 - 2400 = 4050 twips and the top is 4600 + 675 - 2760 + 300 =
        // 2815.
        EXPECT_EQ(window.pos(), QPoint(twipsToPixels(6000 + 450 - c.width / 2),
                                       twipsToPixels(4600 + 675 - c.height / 2 + 300)));
        const QRect area = window.centralWidget()->rect();
        EXPECT_TRUE(area.contains(window.Command1->geometry()));
        EXPECT_TRUE(area.contains(window.Panel3D3->geometry()));
    }
}

TEST_F(FamilyNames, HelpFromTheMenuReturnsTheFocusToTheHighlightedBox)
{
    Form12 window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.Text1[4]->setFocus();
    settle();
    window.Command2->setFocus(); // not a name box: the highlight stays on box 4
    settle();
    window.mH->trigger();
    QTest::keyClick(window.Command2, Qt::Key_F1);
    EXPECT_EQ(ts.log.only({QStringLiteral("help")}),
              (std::vector<QString>{QStringLiteral("help 1005"), QStringLiteral("help 1005")}));
    // The focus was on Command2 when help was asked for, yet it goes to the highlighted box 4 and
    // not back to the button.
    EXPECT_EQ(QApplication::focusWidget(), window.Text1[4]);
}

} // namespace
} // namespace vz
