/*
 * Drives the DateF window through its pickers, keys, calendar, menus and toolbars, and checks the
 * result in its boxes and in the recording doubles. A DateFTest case first sets the clock,
 * settings or printer where it needs other than the defaults, since the window takes its starting
 * date and colours as it opens. It then calls open(), which empties the log, so the entries
 * counted afterwards come from the case's own actions. The last fixture, DateFLaunch, starts from
 * the main window instead and checks that the window is reached from there and leads back.
 */
#include "thoughts_and_dates/dated.h"

#include "platform/commandbutton.h"
#include "platform/datepickers.h"
#include "platform/deferred.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/monthcalendar.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"
#include "shell/startfrm.h"
#include "shell/appstate.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/printingdoubles.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Lets GoogleTest show a QString as readable text when a comparison fails. It stands outside the
// namespace because QString is a global type, and the lookup by argument type searches there.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// These are whole log entries: icon, buttons, title and text of a message box. They are compared
// letter for letter, so they must change together with the window's wording.
const QString kMinimum = QStringLiteral("box Information Ok 'Minimum Year' 'Lower value cannot be less then 1753!'");
const QString kMaximum = QStringLiteral("box Information Ok 'Maximum Year' 'Upper value cannot be more then 2500!'");
const QString kSaveQuestion =
    QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel and or Text Color?'");

// A 20-byte text record: its length in two bytes, the text, zeros.
QByteArray textRecord(const QByteArray& text)
{
    QByteArray record;
    // "255" gives the bytes 3 and 0, the three digits and 15 zeros. The padding does not shorten,
    // so a text over 18 bytes would make a record longer than 20 and shift whatever follows it.
    record.append(char(text.size())).append('\0').append(text);
    return record.leftJustified(20, '\0');
}

// Opens the window on a fixed day, Friday 15 March 2024, in US English, with printer and clipboard
// replaced by recorders. Cases that need another day move the clock before open().
class DateFTest : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ts.clock.setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    }
    void TearDown() override
    {
        ActivityWindowFixture::TearDown();
        // The default locale belongs to the whole process, so it must not stay US English for the
        // tests of other fixtures.
        QLocale::setDefault(QLocale::c());
    }

    DateF* open()
    {
        auto* w = new DateF;
        w->show();
        flush();
        // Entries made while opening are dropped here. Cases that count message boxes or read the
        // last entry rely on this.
        ts.log.clear();
        return w;
    }

    // Month, day, year boxes and the weekday, as one text.
    static QString shown(DateF* w)
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Label3->caption());
    }
    static QString showing(const QDate& d)
    {
        // Written in the same form as shown(), such as "February 28 2023 Tuesday", so the
        // calendar's date and the boxes can be compared as plain texts.
        return QLocale(QLocale::English).toString(d, QStringLiteral("MMMM d yyyy dddd"));
    }

    // Holds references to ts.log. As a member of the derived class it is made after ts and
    // destroyed before it, so the log outlives both recorders.
    TestPrinting tp{ts.log};
};

TEST_F(DateFTest, OpensOnTodayWithTheYearListAndItsFrame)
{
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Date Function"));
    EXPECT_EQ(shown(w), QStringLiteral("March 15 2024 Friday"));
    EXPECT_EQ(w->MonthView1->value(), QDate(2024, 3, 15));
    // One row for each year with both ends counted: 2500 - 1753 + 1 = 748. The row of a year is
    // the year minus 1753, which puts 2500 in row 747.
    ASSERT_EQ(w->Combo3->count(), 748);
    EXPECT_EQ(w->Combo3->itemText(0), QStringLiteral("1753"));
    EXPECT_EQ(w->Combo3->itemText(747), QStringLiteral("2500"));
    EXPECT_EQ(w->Combo1->count(), 12);
    EXPECT_EQ(w->Combo2->count(), 31);
    // Month and day change through the pickers or the calendar, while the year may also be typed,
    // which is why it alone needs the bounds tested further down.
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_TRUE(w->Text2->isReadOnly());
    EXPECT_FALSE(w->Text3->isReadOnly());
    EXPECT_TRUE(w->Panel3D1->isVisible());
    EXPECT_EQ(w->statusText(), QStringLiteral("Date Function"));
    // Entries 25, 26 and 27 are expected to be disabled, and the others from 1 to 29 enabled.
    for (int entry = 1; entry <= 29; ++entry)
        EXPECT_EQ(w->Toolbar1->buttonEnabled(entry), entry < 25 || entry > 27) << entry;
    EXPECT_EQ(w->Toolbar2->buttonCount(), 4);
    EXPECT_EQ(w->Toolbar2->buttonToolTip(2), QStringLiteral("Print"));
    // An exact comparison is fine here, since 27.75 has an exact binary form.
    EXPECT_EQ(w->Label3->font().pointSizeF(), 27.75);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Text1);
}

TEST_F(DateFTest, MainPanelTakesTheActivityPanelColourAndNeverTheSavedOne)
{
    struct Case {
        const char* record;
        // An empty record and one that is no number both fall back to console colour 11, "Default"
        // means the button face, and a number is taken as the colour itself.
        WinColor expected;
    } cases[] = {{"", consoleColor(11)}, {"Default", kButtonFace}, {"255", 255u}, {"junk", consoleColor(11)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(WriteTextRecord(SettingsRecord::ActivityPanelColor, QString::fromLatin1(c.record)));
        // A valid colour that differs from the expected ones, so a window that read this record
        // would fail the comparison below.
        ASSERT_TRUE(WriteTextRecord(SettingsRecord::SavedPanelColorDateF, QStringLiteral("65280")));
        auto* w = open();
        EXPECT_EQ(w->Panel3D1->backColor(), c.expected);
        for (Panel3D* inner : {w->SSPanel1, w->SSPanel2, w->SSPanel3})
            EXPECT_EQ(inner->backColor(), kButtonFace);
        // The old window must be gone before the next record is written and a new window opened,
        // as the colour is looked up on opening.
        delete w;
        flush();
    }
}

TEST_F(DateFTest, PickersKeepTheDateInStep)
{
    ts.clock.setNow(QDateTime(QDate(2023, 1, 31), QTime(9, 0)));
    auto* w = open();
    // Rows count from 0, so row 1 is February. January 31 has no match there in 2023 and becomes
    // the 28th.
    w->MonthPicker->pick(1); // February
    EXPECT_EQ(shown(w), QStringLiteral("February 28 2023 Tuesday"));
    EXPECT_EQ(w->MonthView1->value(), QDate(2023, 2, 28));
    w->YearPicker->pick(w->Combo3->findText(QStringLiteral("2024")));
    // Row 30 asks for the 31st, and the leap year gives the 29th. The day first asked for is not
    // kept: going back to 2023 gives the 28th, and March after that stays on the 28th.
    w->DayPicker->pick(30); // 31 in February 2024
    EXPECT_EQ(shown(w), QStringLiteral("February 29 2024 Thursday"));
    w->YearPicker->pick(w->Combo3->findText(QStringLiteral("2023")));
    EXPECT_EQ(shown(w), QStringLiteral("February 28 2023 Tuesday"));

    // The keyboard: Up and Down in a box pick the neighbour.
    QTest::keyClick(w->Text1, Qt::Key_Down);
    EXPECT_EQ(shown(w), QStringLiteral("March 28 2023 Tuesday"));
    QTest::keyClick(w->Text2, Qt::Key_Up);
    EXPECT_EQ(shown(w), QStringLiteral("March 27 2023 Monday"));
    QTest::keyClick(w->Text3, Qt::Key_Down);
    EXPECT_EQ(shown(w), QStringLiteral("March 27 2024 Wednesday"));
    EXPECT_EQ(w->MonthView1->value(), QDate(2024, 3, 27));
    // A day that does not exist in the new month is moved without a message.
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
}

// Keys that arrive faster than the window handles them: a later key handled inside an
// earlier pick's wait must not be undone when the earlier pick goes on. From 29 February
// 2024 the day clamps on the way through a month or year without it.
TEST_F(DateFTest, ArrowKeysSentTogetherEachTakeOneStep)
{
    struct Case {
        const char* name;
        // A pointer to member, because the window does not exist yet when the table is filled;
        // each round applies it to its own new window.
        QLineEdit* DateF::*box;
        QString expected;
    } cases[] = {
        {"month box", &DateF::Text1, QStringLiteral("February 29 2024 Thursday")}, // March, April, March
        {"year box", &DateF::Text3, QStringLiteral("February 28 2024 Wednesday")}, // 2025 takes the 28th
    };
    // The month row goes to March 29, April 29, March 29 and back to February 29, losing nothing.
    // The year row takes the 28th in 2025 and keeps it through 2026 and 2025 back to 2024.
    ts.clock.setNow(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = open();
        QLineEdit* box = w->*c.box;
        box->setFocus();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
            // Posted, not sent, so the whole series is waiting in the queue before the first key
            // is handled. That lets a later key arrive while an earlier pick still processes
            // events. The queue takes ownership of the events, hence the plain new.
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
        flush();
        EXPECT_EQ(shown(w), c.expected);
        // The boxes alone could look right while the calendar lags behind, so both are compared
        // with the same text.
        EXPECT_EQ(showing(w->MonthView1->value()), c.expected);
        delete w;
        flush();
    }
}

TEST_F(DateFTest, OpeningAListFirstSelectsTheValueItsBoxShows)
{
    auto* w = open();
    // Puts the list on day 1 while the box still shows 15. Without this the list might already
    // stand on 15 and the check below would prove nothing.
    w->Combo2->setCurrentIndex(0);
    QTest::keyClick(w->Text2, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(w->Combo2->view(), nullptr);
    EXPECT_TRUE(w->Combo2->view()->isVisible());
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("15"));
    w->Combo2->hidePopup();
    EXPECT_EQ(shown(w), QStringLiteral("March 15 2024 Friday")); // opening is no pick
    // Choosing an item in the opened list is a pick.
    w->Combo1->showPopup();
    // Emitted by hand in place of a click in the list. QComboBox sends activated for a user's
    // choice and not for setCurrentIndex, so the change of row above was no pick.
    emit w->Combo1->activated(11);
    w->Combo1->hidePopup();
    EXPECT_EQ(shown(w), QStringLiteral("December 15 2024 Sunday"));
}

TEST_F(DateFTest, TypedYearsAreHeldToTheirBoundsWithTheirMessages)
{
    ts.clock.setNow(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    auto* w = open();
    w->Text3->setFocus();
    w->Text3->selectAll();
    // Three characters are not yet a year: the box keeps them, the calendar does not move and no
    // message comes. The fourth completes 2023, and February 29 becomes the 28th.
    QTest::keyClicks(w->Text3, QStringLiteral("202"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("202"));
    EXPECT_EQ(w->MonthView1->value(), QDate(2024, 2, 29));
    QTest::keyClicks(w->Text3, QStringLiteral("3"));
    EXPECT_EQ(shown(w), QStringLiteral("February 28 2023 Tuesday"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("2023"));

    w->Text3->selectAll();
    // A full year below 1753 is reported and replaced by 1753, and one above 2500 by 2500. The
    // date then follows, so the weekday is that of the corrected year.
    QTest::keyClicks(w->Text3, QStringLiteral("1700"));
    EXPECT_EQ(ts.log.last(), kMinimum);
    EXPECT_EQ(shown(w), QStringLiteral("February 28 1753 Wednesday"));

    w->Text3->selectAll();
    QTest::keyClicks(w->Text3, QStringLiteral("9999"));
    EXPECT_EQ(ts.log.last(), kMaximum);
    EXPECT_EQ(shown(w), QStringLiteral("February 28 2500 Sunday"));

    w->Text3->selectAll();
    // The box accepts letters. Four of them are handled like a year that is too low, with the same
    // message and the same result.
    QTest::keyClicks(w->Text3, QStringLiteral("abcd"));
    EXPECT_EQ(ts.log.last(), kMinimum);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1753"));
    // One message for each of 1700, 9999 and abcd; the unfinished 202 and the valid 2023 added
    // none.
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 3);

    // A short year box goes back to the calendar's year at the next pick, which ends.
    w->Text3->selectAll();
    QTest::keyClicks(w->Text3, QStringLiteral("19"));
    // The box holds 19, but the calendar is still in 1753. The pick takes the year from there, and
    // the 31st becomes February 28.
    w->DayPicker->pick(30);
    EXPECT_EQ(shown(w), QStringLiteral("February 28 1753 Wednesday"));
}

TEST_F(DateFTest, TheYearBoxDropsPastedControlCharactersBeforeItsFourCharacterLimit)
{
    ts.clock.setNow(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    auto* w = open();
    w->Text3->setFocus();
    struct Case {
        QString pasted;
        QString kept;
    };
    // The order of cleaning and cutting shows in the first row: "20", a line feed and "26" are
    // five characters. Dropping the line feed first leaves 2026, while cutting to four first would
    // leave 202. The last row has nothing to drop and is simply cut to 1830.
    const Case cases[] = {
        {QStringLiteral("20\n26"), QStringLiteral("2026")},
        {QStringLiteral("20\a26"), QStringLiteral("2026")},
        {QStringLiteral("\t19\r"), QStringLiteral("19")},
        {QStringLiteral("1\r\n9\r\n9\r\n9\r\n"), QStringLiteral("1999")},
        {QStringLiteral("18301"), QStringLiteral("1830")},
    };
    for (const Case& c : cases) {
        // This is Qt's own clipboard, which the line edit pastes from, not the recorder in tp.
        QGuiApplication::clipboard()->setText(c.pasted);
        // The paste has to replace the old text; in a full box there would be no room for it.
        w->Text3->selectAll();
        QTest::keySequence(w->Text3, QKeySequence::Paste);
        EXPECT_EQ(w->Text3->text(), c.kept) << c.pasted.toStdString();
    }
    // A full box takes no fifth character, wherever it is typed.
    w->Text3->setCursorPosition(2);
    QTest::keyClicks(w->Text3, QStringLiteral("7"));
    // 1830 is left over from the last row of the table, so a row added after it changes what is
    // expected here.
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1830"));
    EXPECT_EQ(w->Text3->cursorPosition(), 2);
}

TEST_F(DateFTest, TheCalendarRefillsAllThreeBoxes)
{
    ts.clock.setNow(QDateTime(QDate(2024, 1, 31), QTime(9, 0)));
    auto* w = open();
    // The grid inside the calendar control, which is the widget that receives its arrow and page
    // keys.
    auto* view = w->MonthView1->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_PageDown);
    // Page Down goes one month on and clamps January 31 to February 29. Right then crosses into
    // March, and Page Up from March 1 returns to February 1, not to the 29th.
    EXPECT_EQ(shown(w), QStringLiteral("February 29 2024 Thursday"));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(shown(w), QStringLiteral("March 1 2024 Friday"));
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(shown(w), QStringLiteral("February 1 2024 Thursday"));

    // Found by the object name Qt gives the button inside QCalendarWidget, so the test depends on
    // that name staying the same.
    auto* next = w->MonthView1->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    ASSERT_NE(next, nullptr);
    next->click();
    EXPECT_EQ(shown(w), QStringLiteral("March 1 2024 Friday"));

    // A click on a date.
    const QModelIndex cell = view->model()->index(3, 3);
    // Mouse events of an item view go to its viewport, and visualRect is in the viewport's
    // coordinates. A cell in the middle of the grid belongs to the month shown, so the month must
    // still be March. The exact day is not fixed here; boxes and calendar just have to agree.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    flush();
    EXPECT_EQ(w->MonthView1->value().month(), 3);
    EXPECT_EQ(showing(w->MonthView1->value()), shown(w));
}

TEST_F(DateFTest, TheCalendarStaysInsideItsYearsAndNamesTheWeekdayAtBothEnds)
{
    auto* w = open();
    w->YearPicker->pick(0);
    w->MonthPicker->pick(0);
    w->DayPicker->pick(0);
    EXPECT_EQ(shown(w), QStringLiteral("January 1 1753 Monday"));
    auto* view = w->MonthView1->findChild<QTableView*>();
    view->setFocus();
    // Both keys would lead to a date before January 1 1753, so the calendar has to stay where it
    // is.
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(w->MonthView1->value(), QDate(1753, 1, 1));

    w->YearPicker->pick(747);
    w->MonthPicker->pick(11);
    // December has 31 days, so row 30 stands as picked and the upper end is reached exactly.
    w->DayPicker->pick(30);
    EXPECT_EQ(shown(w), QStringLiteral("December 31 2500 Friday"));
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(w->MonthView1->value(), QDate(2500, 12, 31));
}

TEST_F(DateFTest, PrintsOnePageLaidOutAroundTheDate)
{
    auto* w = open();
    // Picks a month other than the clock's, so the date printed as chosen and the date of printing
    // cannot be mixed up.
    w->MonthPicker->pick(6); // July 15 2024
    ts.log.clear();
    w->Command2->click();
    ASSERT_EQ(tp.printer.printed.size(), 1u);
    const PageModel& page = tp.printer.printed[0];
    ASSERT_EQ(page.runs.size(), 4u);
    const PageSetup& s = page.setup;
    // The centre of the printable width, counted from the left margin and not from the edge of the
    // paper. A centred run starts half its own width to the left of it.
    const int middle = s.marginLeft + s.printableWidth() / 2;
    const PrintFont big{QStringLiteral("Times New Roman"), 24};
    const PrintFont small{QStringLiteral("Times New Roman"), 6};
    const int gap = lineHeight(small);
    const QString texts[] = {QStringLiteral("Calandar Function Printout"), QStringLiteral("Monday, July 15, 2024"),
                             QStringLiteral("Velor Zozuroduzo"), QStringLiteral("Printed on 3/15/24")};
    const PrintFont fonts[] = {big, big, small, small};
    // With a top margin of 1000, small lines of 100 and big lines of 400, the runs stand at 1100,
    // 1900, 2700 and 2800.
    const int ys[] = {s.marginTop + gap, s.marginTop + gap + 2 * lineHeight(big),
                      s.marginTop + gap + 4 * lineHeight(big), s.marginTop + 2 * gap + 4 * lineHeight(big)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TextRun& run = page.runs[std::size_t(i)];
        EXPECT_EQ(run.text, texts[i]);
        EXPECT_EQ(run.font, fonts[i]);
        EXPECT_EQ(run.y, ys[i]);
        // The two big runs are centred and the two small ones begin at the left margin.
        EXPECT_EQ(run.x, i < 2 ? middle - textWidth(big, texts[i]) / 2 : s.marginLeft);
    }
    // The order matters here: the hourglass comes before the print and the default pointer after
    // it. The 4 is the number of runs on the page.
    EXPECT_EQ(ts.log.only({QStringLiteral("pointer"), QStringLiteral("print")}),
              (std::vector<QString>{QStringLiteral("pointer Hourglass"), QStringLiteral("print Printed 4"),
                                    QStringLiteral("pointer Default")}));
    EXPECT_EQ(w->statusText(), QStringLiteral("Date Function"));
}

TEST_F(DateFTest, PrintShowsItsStatusAndFallsBackThroughThePrinterFonts)
{
    // Notes the status text at the moment the page goes to the printer.
    struct WatchingPrinter : RecordingPrinter {
        using RecordingPrinter::RecordingPrinter;
        DateF* window = nullptr;
        QStringList statusSeen;
        PrintOutcome print(const PageModel& page, QWidget* parent) override
        {
            statusSeen << window->statusText();
            return RecordingPrinter::print(page, parent);
        }
    } printer(ts.log);
    // Puts this printer in the place of tp.printer for the rest of the test and keeps the
    // clipboard recorder.
    PrintingScope scope({&printer, &tp.clipboard});
    auto* w = open();
    printer.window = w;
    printer.printResult = PrintResult::Cancelled;
    // With only Courier on offer the window's first choice, Times New Roman, finds no match and
    // the page is set in Courier. The second print offers Times New Roman again and gets it.
    printer.fonts = {QStringLiteral("courier")};
    w->mOPrint->trigger();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].runs[0].font.name, QStringLiteral("Courier"));
    EXPECT_EQ(w->statusText(), QStringLiteral("Date Function"));
    EXPECT_EQ(ts.pointer.current(), PointerShape::Default);

    printer.printResult = PrintResult::Failed;
    printer.fonts = {QStringLiteral("times new roman")};
    w->Toolbar2->buttonClicked(2);
    ASSERT_EQ(printer.printed.size(), 2u);
    EXPECT_EQ(printer.printed[1].runs[0].font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(printer.statusSeen, QStringList({QStringLiteral("Printing Date"), QStringLiteral("Printing Date")}));
    EXPECT_EQ(w->statusText(), QStringLiteral("Date Function"));
    EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
    // Neither print went down, and the user is told so.
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}),
              (std::vector<QString>{QStringLiteral("box Information Ok 'Print' 'Nothing was printed.'"),
                                    QStringLiteral("box Exclamation Ok 'Print' 'The page could not be printed.'")}));
}

TEST_F(DateFTest, HelpAndExitEntries)
{
    auto* w = open();
    w->mH->trigger();
    w->Toolbar2->buttonClicked(3);
    w->Toolbar1->buttonClicked(ActivityCode::Help);
    QTest::keyClick(w->Text1, Qt::Key_F1);
    // The menu entry, both toolbars and F1 each ask for the same help topic, which makes four
    // equal entries.
    EXPECT_EQ(ts.log.only({QStringLiteral("help")}), std::vector<QString>(4, QStringLiteral("help 2004")));

    struct Exit {
        const char* name;
        std::function<void(DateF*)> run;
        // What the main window is told to do next: 0 for the window's own ways out, and the
        // button's code when the top toolbar was used.
        int nextActivity;
    } exits[] = {
        {"Exit button", [](DateF* d) { d->Command1->click(); }, 0},
        {"Esc", [](DateF* d) { QTest::keyClick(d->Text2, Qt::Key_Escape); }, 0},
        {"Options Exit", [](DateF* d) { d->mOExit->trigger(); }, 0},
        {"side toolbar Exit", [](DateF* d) { d->Toolbar2->buttonClicked(4); }, 0},
        {"top toolbar Exit", [](DateF* d) { d->Toolbar1->buttonClicked(ActivityCode::Exit); }, ActivityCode::Exit},
        {"top toolbar Main Menu", [](DateF* d) { d->Toolbar1->buttonClicked(ActivityCode::MainMenu); },
         ActivityCode::MainMenu},
        {"top toolbar Hangman", [](DateF* d) { d->Toolbar1->buttonClicked(ActivityCode::Hangman); },
         ActivityCode::Hangman},
    };
    delete w;
    flush();
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.name);
        // Shared by the whole program, so a code left by the round before could otherwise pass for
        // this round's result.
        appState().NextActivity = 0;
        // The window deletes itself on the way out. The QPointer turns null then, where a plain
        // pointer would dangle.
        QPointer<DateF> d = open();
        e.run(d);
        flush();
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(main->isVisible());
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(main->activations.empty());
        EXPECT_EQ(main->activations.back(), e.nextActivity);
        main->activations.clear();
        EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    }
}

TEST_F(DateFTest, PanelColourIsAskedToBeSavedOnEveryCloseAndWritesOnlyRecord91OnYes)
{
    // Every record filled, so a stray write shows.
    QByteArray before(100 * 20, 'x');
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("GColor3.Fil"), before));

    auto* w = open();
    // The answers are queued in the order they are asked for: Yes to choosing a colour, then the
    // colour itself. The answer queued after the click is for the question at closing.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(WinColor(0x123456));
    w->Toolbar2->buttonClicked(1);
    EXPECT_EQ(w->Panel3D1->backColor(), 0x123456u);
    EXPECT_EQ(w->SSPanel1->backColor(), kButtonFace);
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->close(); // as the title bar does
    flush();
    EXPECT_EQ(ts.log.last(), kSaveQuestion);
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor3.Fil")), before);

    w = open();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(WinColor(0x123456));
    w->Toolbar2->buttonClicked(1);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->Command1->click();
    flush();
    QByteArray after = before;
    // Record 91 starts at byte 90 * 20 = 1800. The colour is stored as decimal text, and 0x123456
    // is 1193046.
    after.replace(90 * 20, 20, textRecord("1193046"));
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor3.Fil")), after);

    w = open();
    EXPECT_EQ(w->Panel3D1->backColor(), consoleColor(11)); // record 91 is never read
    // No to choosing a colour sets the standard button face. That counts as a change too, so
    // closing asks, and the record then holds the word "Default" and not a number.
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->Toolbar2->buttonClicked(1);
    EXPECT_EQ(w->Panel3D1->backColor(), kButtonFace);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->Toolbar2->buttonClicked(4);
    flush();
    after.replace(90 * 20, 20, textRecord("Default"));
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor3.Fil")), after);
    // open() emptied the log, so the count covers this window alone.
    EXPECT_EQ(ts.log.count(QStringLiteral("box Question")), 1);

    // A cancelled question changes nothing and asks nothing at the close.
    w = open();
    ts.prompter.queueAnswer(MsgAnswer::Cancel);
    w->Toolbar2->buttonClicked(1);
    w->close();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box Question")), 0);
}

TEST_F(DateFTest, ARightButtonReleasePopsUpOptionsExceptOverTheLists)
{
    auto* w = open();
    auto* view = w->MonthView1->findChild<QTableView*>();
    // The calendar is represented by its viewport, the widget that actually gets the mouse events.
    for (QWidget* control : std::initializer_list<QWidget*>{w->Label3, w->Text1, w->Text3, w->Command2,
                                                            view->viewport(), w->Combo1, w->Combo3}) {
        SCOPED_TRACE(control->objectName().toStdString());
        QTest::mouseClick(control, Qt::RightButton, {}, QPoint(3, 3));
        const bool isList = qobject_cast<PickerList*>(control) != nullptr;
        EXPECT_EQ(w->mO->isVisible(), !isList);
        // Left open, the menu would make the next control seem to work, or a list seem to fail.
        w->mO->hide();
    }
}

TEST_F(DateFTest, PrintsToAPdfFile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("date.pdf"));
    QtPrinterService toPdf(pdf);
    // The real printer service writes to the file. The scope has no clipboard, which this test
    // does not use.
    PrintingScope real({&toPdf, nullptr});
    auto* w = open();
    w->PrintDatePage();
    QProcess text;
    // The dash sends the extracted text to standard output, where it is read back below.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // Checks just that the texts reached the file; their places on the page are covered by the
    // page model test above.
    for (const char* line : {"Calandar Function Printout", "Friday, March 15, 2024", "Velor Zozuroduzo",
                             "Printed on 3/15/24"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(line))) << line << "\n" << printed.toStdString();
}

TEST_F(DateFTest, TabOrderRunsThroughThePickersTheCalendarAndTheButtonsAndBack)
{
    auto* w = open();
    std::vector<QString> order;
    // Six stops and one step more, so that the last entry shows the way back to the first box.
    for (int i = 0; i < 7; ++i) {
        QWidget* focus = w->focusWidget();
        ASSERT_NE(focus, nullptr);
        QString name = focus->objectName();
        // Inside the calendar the focus sits on one of its inner widgets, so the name of the
        // control is put in its place.
        if (w->MonthView1->isAncestorOf(focus))
            name = QStringLiteral("MonthView1");
        order.push_back(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                                           QStringLiteral("MonthView1"), QStringLiteral("Command2"),
                                           QStringLiteral("Command1"), QStringLiteral("Text1")}));
}

// From the main window itself: its menu entry and its top-toolbar button.
class DateFLaunch : public ::testing::Test {
protected:
    // Registers how to make the window for its activity code, so the main window can open it
    // without a reference to the class.
    void SetUp() override { registerActivityWindow(ActivityCode::DateFunction, [] { return new DateF; }); }
    static DateF* shownDateF() { return MainWindowScope::shown<DateF>(); }

    // Members are made in this order and destroyed in reverse, so the program folder is set before
    // the services and the main window's scope exist and stays until both are gone.
    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowScope scope;
};

TEST_F(DateFLaunch, OpensFromTheUtilitiesMenuAndTheTopToolbar)
{
    Startfrm& main = scope.show();
    const auto settle = &MainWindowScope::settle;
    QAction* entry = findMenuAction(&main, QStringLiteral("mTDate"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Date F&unction"));
    entry->trigger();
    settle();
    // Looked up only after settling, once the launch has run its course. After Exit this pointer
    // must not be used again, so the window is looked up afresh below.
    DateF* w = shownDateF();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Date Function"));
    EXPECT_FALSE(main.isVisible());
    w->Command1->click();
    settle();
    EXPECT_EQ(shownDateF(), nullptr);
    EXPECT_TRUE(main.isVisible());

    // The second launch also shows that the main window can open the activity again after it has
    // been closed.
    main.Toolbar1->buttonClicked(ActivityCode::DateFunction);
    settle();
    ASSERT_NE(shownDateF(), nullptr);
    EXPECT_FALSE(main.isVisible());
}

} // namespace
} // namespace vz
