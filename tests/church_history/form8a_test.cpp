/*
 * Runs one window in its two modes, a quiz on the years of events and a review that simply shows
 * them, chosen by ReviewMode. The events come from Tln10.Fil and their order from queued random
 * draws, so files, mode and draws must be ready before the window is made. In the quiz Start or
 * Next asks an event, the year is set by scroll bar, buttons or digits, and Check sorts it by its
 * distance from the true year and updates counts, bars and gauge. The tests read these from the
 * widgets, and sounds, boxes and pauses from the log of the ts doubles.
 */
#include "church_history/form8a.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/gauge.h"
#include "platform/graphics.h"
#include "platform/designedlayout.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

// form7_test.cpp defines the same inline function in the global namespace. If both are linked into
// one program the two bodies must stay identical, or the one-definition rule is broken.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const QString kWarnNext = QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please click Next to continue activity!'");
// Just the beginning of the line, with the quote left open: count() matches on it, so the rest of
// the message isn't tested here.
const QString kRestart = QStringLiteral("box Information Ok 'Activity Information' 'All Questions have been displayed!");

// One record of the event file. An asterisk in info stands for a line break: "First line*second
// line" is shown on two lines.
struct Event {
    int year;
    QString text;
    QString info;
};

// The two texts go in by a single arg() call, so a percent sign with a digit in one of them is not
// taken for a place to fill. Quotes are not escaped, so the texts must not contain any.
QByteArray eventFile(const std::vector<Event>& events)
{
    QByteArray bytes;
    for (const Event& e : events)
        bytes += QStringLiteral("%1,\"%2\",\"%3\"\r\n").arg(e.year).arg(e.text, e.info).toLatin1();
    return bytes;
}

// n events, "Event k" in year 1800 + k, each with two lines of information.
std::vector<Event> numberedEvents(int n)
{
    // The texts carry the record number, so record 17 is "Event 17" of the year 1817. Used where a
    // file needs more records than the three of SetUp().
    std::vector<Event> events;
    for (int k = 1; k <= n; ++k)
        events.push_back({1800 + k, QStringLiteral("Event %1").arg(k), QStringLiteral("About %1*more").arg(k)});
    return events;
}

QByteArray bmp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    // The image is encoded in memory because the folder helper takes bytes. The buffer writes
    // straight into the array above, which therefore has to be declared before it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

class Form8aTest : public ActivityWindowFixture {
protected:
    // Gives each test three events and two pictures. A test that needs another file writes over
    // Tln10.Fil before it opens the window.
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        s.CorrectSound = QStringLiteral("Right.wav");
        s.IncorrectSound = QStringLiteral("Wrong.wav");
        // Records 1 to 3 in order: 1850, 1830, 1847.
        writeEvents({{1850, QStringLiteral("The first event"), QStringLiteral("First line*second line")},
                     {1830, QStringLiteral("The second event"), QStringLiteral("Second info")},
                     {1847, QStringLiteral("The third event"), QStringLiteral("Third info")}});
        // Row of record 1; record 2's picture is missing, record 3's row has one.
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("joslucy.bmp"), bmp(100, 200)));
        // At 15 twips a pixel this is 2400 by 600, wider than the picture box, while the one above
        // is upright. Between them they cover fitting by width and by height.
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("JSmith.bmp"), bmp(160, 40)));
    }

    void writeEvents(const std::vector<Event>& events)
    {
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("Tln10.Fil"), eventFile(events)));
    }

    // Draws for an order of n records: 1, 2, ..., n.
    void inOrder(int n)
    {
        // Same middle-of-the-slot draws as the map tests use. The count must equal the number of
        // records in the file, or the slots would not line up with them; 0 queues nothing.
        for (int k = 0; k < n; ++k)
            ts.random.queue((float(k) + 0.5f) / float(n));
    }

    QPointer<Form8a> open(int reviewMode = 0, int ordered = 3)
    {
        // Set before the constructor runs, together with the draws, since the window takes its
        // mode from here and draws its order while loading.
        appState().ReviewMode = std::int16_t(reviewMode);
        inOrder(ordered);
        QPointer<Form8a> w = new Form8a;
        if (reviewMode == 1)
            w->setWindowTitle(QStringLiteral("Church History Review"));
        w->show();
        flush();
        return w;
    }

    // The widget isn't touched after the click, because some clicks, such as the one on Command2,
    // close the window and delete the widget with it.
    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }

    // Moves the bar as a user would and lets the window react. In a state where no year may be
    // entered the window puts the old value back, so callers compare the bar or the caption
    // afterwards. Setting the value it already has raises no signal in Qt.
    static void setYear(Form8a* w, int year)
    {
        w->HScroll1->setValue(year);
        flush();
    }

    static QString year(Form8a* w) { return w->Panel3D1[0]->caption(); }

    // The sound settings have three entries which must agree. A mismatch is reported here, so a
    // caller needs to check just one result.
    static bool soundEntriesEnabled(Form8a* w)
    {
        const bool top = w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation);
        EXPECT_EQ(top, w->Toolbar2->buttonEnabled(4));
        EXPECT_EQ(top, w->mOSO->isEnabled());
        return top;
    }

    // The same agreement check for the three ways to the large picture: button, menu entry and
    // toolbar button 2.
    static bool pictureEntriesEnabled(Form8a* w)
    {
        const bool button = w->Command5->isEnabled();
        EXPECT_EQ(button, w->mOP->isEnabled());
        EXPECT_EQ(button, w->Toolbar2->buttonEnabled(2));
        return button;
    }
};

// ---------------------------------------------------------------- opening

TEST_F(Form8aTest, QuizOpensWithItsFrameRowMenusAndDesignTexts)
{
    QPointer<Form8a> w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Church History Activity"));
    // The entry of the running mode is off and that of the other mode is on; review turns this
    // round.
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::ChurchHistoryActivity));
    EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::ChurchHistoryReview));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
    EXPECT_TRUE(soundEntriesEnabled(w));
    EXPECT_TRUE(w->statusText().isEmpty());
    EXPECT_FALSE(main->isVisible());
    // 0 while the window is up; closing sets it to 99, as the keyboard test checks.
    EXPECT_EQ(appState().PictureSetting, 0);
    EXPECT_EQ(w->EventCount(), 3);

    // First run without GColor1.Fil: the fallback green; inner panels in the frame's colour.
    EXPECT_EQ(w->Panel3D14->backColor(), WinColor(0x8000));
    EXPECT_EQ(w->Panel3D2->backColor(), w->Frame1->backColor());
    EXPECT_EQ(w->Panel3D17[3]->backColor(), w->Frame1->backColor());

    QStringList menu;
    // Joined into one string, the check covers order, separators and shortcut letters together.
    // actions() also returns hidden entries, which is why Next appears although it isn't visible
    // yet.
    for (QAction* a : w->mO->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu.join(QLatin1Char('|')),
              QStringLiteral("&Display(s)|-|&Picture|-|&Check|-|&Start|&Next|-|So&und|-|E&xit"));
    EXPECT_TRUE(w->mODOn->isChecked());
    EXPECT_FALSE(w->mODO->isChecked());
    EXPECT_FALSE(w->mOP->isEnabled());
    EXPECT_FALSE(w->mOChk->isEnabled());
    EXPECT_FALSE(w->mON->isVisible());
    EXPECT_FALSE(w->Toolbar2->buttonEnabled(3));
    EXPECT_FALSE(pictureEntriesEnabled(w));

    EXPECT_EQ(year(w), QStringLiteral("1840"));
    EXPECT_EQ(w->HScroll1->value(), 1840);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Start"));
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Questions Will Be Displayed Here."));
    EXPECT_FALSE(w->Command3D6->isEnabled());
    for (CommandButton* b : w->Command3)
        EXPECT_FALSE(b->isEnabled());
    // The "Picture Area" cover in front of the no-picture cover.
    EXPECT_TRUE(w->Panel3D22->isVisible());
    EXPECT_EQ(w->Panel3D22->caption(), QStringLiteral("Picture Area"));
    EXPECT_EQ(w->Panel3D21->caption(), QStringLiteral("No Picture\rCurrently\rAvailable"));
    // Asks the window for its own focus widget, which Qt keeps even while the window is not the
    // active one.
    EXPECT_EQ(w->focusWidget(), w->Command1);

    // Any key puts the caption in the status bar; F1 opens the quiz's topic.
    QTest::keyClick(w->Command1, Qt::Key_F1);
    // The topic depends on the mode: 4015 for the quiz, 4016 for the review.
    EXPECT_EQ(ts.help.calls.back().topic, 4015);
    EXPECT_EQ(w->statusText(), QStringLiteral("Church History Activity"));
}

// Review asks nothing, so the parts for entering and judging a year are hidden, Next is free at
// once and the score stays at 0 even after a full round.
TEST_F(Form8aTest, ReviewShowsEachEventWithItsYearAndInformation)
{
    QPointer<Form8a> w = open(1);
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::ChurchHistoryReview));
    EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::ChurchHistoryActivity));
    EXPECT_EQ(w->Frame1->caption(), QStringLiteral("&Display"));
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Review"));
    EXPECT_FALSE(w->mOChk->isVisible());
    EXPECT_FALSE(w->mO1->isVisible());
    // The casts give the list one common pointer type; without them the compiler can't deduce it
    // from mixed widget classes.
    for (QWidget* hidden : {static_cast<QWidget*>(w->Panel3D6), static_cast<QWidget*>(w->Panel3D16),
                            static_cast<QWidget*>(w->HScroll1), static_cast<QWidget*>(w->Command3D6),
                            static_cast<QWidget*>(w->Panel3D7), static_cast<QWidget*>(w->Command3[0])})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // Moved down with the review layout.
    EXPECT_EQ(designedTwips(w->Panel3D1[0]).top(), 1500 + 550);

    QTest::keyClick(w->Command1, Qt::Key_F1);
    EXPECT_EQ(ts.help.calls.back().topic, 4016);

    click(w->Command1);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("The first event"));
    EXPECT_EQ(year(w), QStringLiteral("1850"));
    EXPECT_EQ(w->Panel3D1[1]->caption(), QStringLiteral("First line\rsecond line"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    // No answer is awaited here, so Next stays enabled. In the quiz it is disabled until Check.
    EXPECT_TRUE(w->Command1->isEnabled());
    click(w->Command1);
    click(w->Command1);
    EXPECT_EQ(year(w), QStringLiteral("1847"));
    // The fourth click finds the order of three used up and draws a new one, so its draws must be
    // waiting before it.
    inOrder(3);
    click(w->Command1);
    EXPECT_EQ(ts.log.count(kRestart), 1);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("The first event"));
    EXPECT_EQ(w->score().judged(), 0);
}

// ---------------------------------------------------------------- the quiz

TEST_F(Form8aTest, EveryEventOnceBeforeTheRestartAndScoresKeptAcrossIt)
{
    QPointer<Form8a> w = open();
    click(w->Command1);
    EXPECT_FALSE(soundEntriesEnabled(w));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    // Next opens up again only through Check, so an event can't be passed over unjudged.
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(w->mON->isVisible());
    EXPECT_FALSE(w->mOS->isVisible());
    EXPECT_EQ(w->Panel3D10->caption(), QStringLiteral(" Correct:  0"));
    EXPECT_EQ(w->Panel3D11->caption(), QStringLiteral(" Within 1 Year:  0"));
    EXPECT_TRUE(w->mOChk->isEnabled());
    EXPECT_TRUE(w->Toolbar2->buttonEnabled(3));
    EXPECT_FALSE(w->mON->isEnabled());

    // The years of records 1 to 3 in file order, which is also the asking order. Each one entered
    // is an exact hit.
    const int years[] = {1850, 1830, 1847};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w->order().currentRecord(), k + 1);
        setYear(w, years[k]);
        click(w->Command3D6);
        EXPECT_EQ(w->Command3D6->text(), QStringLiteral("Correct!"));
        // No Next after the last event. This leaves the order just used up, so the check below
        // shows that the restart box waits for the following click.
        if (k < 2)
            click(w->Command1);
    }
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    inOrder(3);
    click(w->Command1);
    EXPECT_EQ(ts.log.count(kRestart), 1);
    // The new order starts at position 1, but the three exact answers are still counted: a restart
    // resets the order and not the score.
    EXPECT_EQ(w->order().position(), 1);
    EXPECT_EQ(w->score().count(YearTier::Correct), 3);
    EXPECT_EQ(w->Panel3D10->caption(), QStringLiteral(" Correct:  3"));
    // The sound entries stay locked until the window closes.
    EXPECT_FALSE(soundEntriesEnabled(w));
}

// Walks one window through seven answers, so each row depends on those before it. Rows can't be
// reordered or removed without working out the later bars and percentages again.
TEST_F(Form8aTest, CheckShowsTheTierInTextsColoursBarsGaugeAndSound)
{
    ts.screen.on = true; // what changed before each sound and pause is on the screen during it
    // One answer and what must show after it. The colour is a console colour number, and the bars
    // stand for exact, one year off, two years off and wrong.
    struct Step {
        int entered;
        const char* caption;
        int color;
        const char* info;
        const char* countText;
        std::array<int, 4> bars;
        int gauge;
        const char* praise;
    };
    // Every event is the year 1850; the history is 1 exact, 1 one year off, 4 two years off.
    writeEvents({{1850, QStringLiteral("A"), QStringLiteral("Exact*info")},
                 {1850, QStringLiteral("B"), QStringLiteral("b")},
                 {1850, QStringLiteral("C"), QStringLiteral("c")},
                 {1850, QStringLiteral("D"), QStringLiteral("d")},
                 {1850, QStringLiteral("E"), QStringLiteral("e")},
                 {1850, QStringLiteral("F"), QStringLiteral("f")},
                 {1850, QStringLiteral("G"), QStringLiteral("g")}});
    // Shares are rounded to the nearest whole and the wrong bar gets the rest, not below 0. With
    // 1, 1 and 4 of 6 they are 17, 17 and 67, a sum of 101 that leaves 0. With 1, 1 and 4 of 7
    // they are 14, 14 and 57, leaving 15. "Perfect!" needs exactly 100; both 99 and 101 give
    // "Exceptional!".
    const Step steps[] = {
        {1850, "Correct!", 1, "Exact\rinfo", " Correct:  1", {100, 0, 0, 0}, 100, "Perfect!"},
        {1849, "Very Close!", 14, "Very Close!    You are Within 1 Year.\rThe Correct Year was 1850",
         " Within 1 Year:  1", {50, 50, 0, 0}, 100, "Perfect!"},
        {1852, "Close!", 5, "You Are Close!   Within 2 Years.\rThe Correct Year was 1850", " Within 2 Years:  1",
         {33, 33, 33, 1}, 99, "Exceptional!"},
        {1848, "Close!", 5, "You Are Close!   Within 2 Years.\rThe Correct Year was 1850", " Within 2 Years:  2",
         {25, 25, 50, 0}, 100, "Perfect!"},
        {1852, "Close!", 5, "You Are Close!   Within 2 Years.\rThe Correct Year was 1850", " Within 2 Years:  3",
         {20, 20, 60, 0}, 100, "Perfect!"},
        {1848, "Close!", 5, "You Are Close!   Within 2 Years.\rThe Correct Year was 1850", " Within 2 Years:  4",
         {17, 17, 67, 0}, 101, "Exceptional!"},
        {1853, "Sorry Incorrect!", 4, "Sorry!   The Correct Year was 1850", " No:  1", {14, 14, 57, 15}, 85,
         "Outstanding!"},
    };
    QPointer<Form8a> w = open(0, 7);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.entered);
        click(w->Command1);
        setYear(w, s.entered);
        ts.log.clear();
        click(w->Command3D6);
        const WinColor color = consoleColor(s.color);
        EXPECT_EQ(w->Command3D6->text(), QString::fromLatin1(s.caption));
        EXPECT_EQ(w->checkButtonForeColor(), color);
        EXPECT_EQ(w->Panel3D1[0]->foreColor(), color);
        EXPECT_EQ(w->Panel3D1[1]->foreColor(), color);
        EXPECT_EQ(w->Panel3D4->backColor(), color);
        EXPECT_EQ(w->Panel3D1[1]->caption(), QString::fromLatin1(s.info));
        Panel3D* counts[] = {w->Panel3D10, w->Panel3D11, w->Panel3D12, w->Panel3D13};
        // The difference may be negative: 1848 and 1852 both land in the two-year tier, while 1853
        // is wrong. The panels must be listed in the order of the YearTier values, which serve as
        // the index.
        Panel3D* count = counts[int(yearTier(s.entered - 1850))];
        EXPECT_EQ(count->caption(), QString::fromLatin1(s.countText));
        EXPECT_EQ(count->foreColor(), color);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(w->Panel3D17[std::size_t(b)]->floodPercent(), s.bars[std::size_t(b)]) << "bar " << b;
        // The gauge stops at 100, but the text beside it is not held back: after the sixth answer
        // it reads 101%.
        EXPECT_EQ(w->Gauge1->value(), std::min(s.gauge, 100));
        EXPECT_EQ(w->Panel3D8->caption(), QString::number(s.gauge) + QLatin1Char('%'));
        EXPECT_EQ(w->Panel3D19->caption(), QString::fromLatin1(s.praise));
        const bool right = s.color != 4;
        // A wrong answer changes the pointer before its sound starts, and the pointer must be back
        // to the default by the end. The other tiers, even two years off, get the right-answer
        // sound and no pointer change.
        const std::vector<QString> expected =
            right ? std::vector<QString>{QStringLiteral("play Right.wav")}
                  : std::vector<QString>{QStringLiteral("pointer NoDrop"), QStringLiteral("play Wrong.wav")};
        EXPECT_EQ(ts.log.only({QStringLiteral("play"), QStringLiteral("pointer NoDrop")}), expected);
        EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
        EXPECT_FALSE(w->mOChk->isEnabled());
        EXPECT_TRUE(w->mON->isEnabled());
        EXPECT_EQ(w->focusWidget(), w->Command1);
    }
    // The 1-year bar keeps black text; the 2-year bar (57) turns white.
    EXPECT_EQ(w->Panel3D17[1]->foreColor(), consoleColor(0));
    EXPECT_EQ(w->Panel3D17[2]->foreColor(), consoleColor(15));
    // Next puts the Check button and the year display back in black.
    click(w->Command1);
    EXPECT_EQ(w->Command3D6->text(), QStringLiteral("&Check"));
    EXPECT_EQ(w->checkButtonForeColor(), consoleColor(0));
    EXPECT_EQ(w->Panel3D1[0]->foreColor(), consoleColor(0));
    EXPECT_EQ(w->Panel3D4->backColor(), w->Frame1->backColor());
    // Proves that the screen was looked at during the sounds and pauses. Without this the zero
    // stale looks below could also mean that nobody looked.
    EXPECT_GT(ts.screen.looks, 0);
    EXPECT_EQ(ts.screen.stale, 0);
}

// The gauge moves one percent at a time and lastGaugeSteps() lists the values it passed, both ends
// included. Hence 101 values from 0 to 100, and 51 from 100 down to 50.
TEST_F(Form8aTest, WrongAnswersOnlyAndAGaugeStepsDown)
{
    QPointer<Form8a> w = open();
    // Set after the window was opened and still used, so the sound setting is read when the answer
    // is judged. With this value the wrong answer beeps instead of playing a file.
    appState().IncorrectSound = QStringLiteral("10");
    click(w->Command1);
    setYear(w, 1850);
    click(w->Command3D6);
    EXPECT_EQ(w->lastGaugeSteps().size(), 101u);
    click(w->Command1);
    // 1800 against 1830 is wrong, so one of two answers counts and the gauge falls to 50.
    setYear(w, 1800);
    ts.log.clear();
    click(w->Command3D6);
    // From 100 down to 50 one step at a time.
    ASSERT_EQ(w->lastGaugeSteps().size(), 51u);
    EXPECT_EQ(w->lastGaugeSteps().front(), 100);
    EXPECT_EQ(w->lastGaugeSteps().back(), 50);
    EXPECT_EQ(w->Panel3D19->caption(), QStringLiteral("Not Too Bad!"));
    // A beep for the wrong answer, then the pause of a second.
    EXPECT_EQ(ts.log.only({QStringLiteral("beep"), QStringLiteral("sleep")}).front(), QStringLiteral("beep"));
    EXPECT_GE(ts.clock.totalSleptMs, 1);
}

// With nothing right the gauge never leaves 0 and no praise is shown, while the wrong bar takes
// the full 100 and its text turns white.
TEST_F(Form8aTest, OnlyWrongAnswersLeaveTheGaugeEmpty)
{
    QPointer<Form8a> w = open();
    for (int k = 0; k < 2; ++k) {
        click(w->Command1);
        setYear(w, 1899);
        click(w->Command3D6);
    }
    EXPECT_EQ(w->CombinedPercent(), 0);
    EXPECT_EQ(w->Gauge1->value(), 0);
    EXPECT_EQ(w->Panel3D17[3]->floodPercent(), 100);
    EXPECT_EQ(w->Panel3D17[3]->foreColor(), consoleColor(15));
    EXPECT_TRUE(w->Panel3D19->caption().isEmpty());
    EXPECT_EQ(w->Panel3D13->caption(), QStringLiteral(" No:  2"));
}

// ---------------------------------------------------------------- year entry

TEST_F(Form8aTest, YearEntryByScrollBarButtonsAndDigits)
{
    QPointer<Form8a> w = open();
    // Before the first Start the scroll bar springs back.
    setYear(w, 1870);
    EXPECT_EQ(w->HScroll1->value(), 1840);
    EXPECT_EQ(year(w), QStringLiteral("1840"));

    click(w->Command1);
    // Start moves the focus to the Check button, the one place where typed digits set the year.
    EXPECT_EQ(w->focusWidget(), w->Command3D6);
    // 1800 and 1900 are the ends of the range, and a step past one lands on the other. Command3[0]
    // steps back by one, so 1800 becomes 1900; Command3[1] steps forward and returns to 1800.
    setYear(w, 1800);
    click(w->Command3[0]);
    EXPECT_EQ(year(w), QStringLiteral("1900"));
    EXPECT_EQ(w->HScroll1->value(), 1900);
    click(w->Command3[1]);
    EXPECT_EQ(year(w), QStringLiteral("1800"));
    // A larger step does not carry its remainder over the end: 1897 + 5 is 1902, which becomes
    // 1800 and not 1801.
    setYear(w, 1897);
    click(w->Command3[3]);
    EXPECT_EQ(year(w), QStringLiteral("1800"));
    EXPECT_EQ(w->focusWidget(), w->Command3D6);

    // Digits set the tens and the units in turn and leave the other place alone. From 1840, 6
    // gives 1860 and 3 gives 1863; the next 0 is a tens digit again and gives 1803.
    setYear(w, 1840);
    QTest::keyClick(w->Command3D6, Qt::Key_6);
    EXPECT_EQ(year(w), QStringLiteral("1860"));
    QTest::keyClick(w->Command3D6, Qt::Key_3);
    EXPECT_EQ(year(w), QStringLiteral("1863"));
    EXPECT_EQ(w->HScroll1->value(), 1863);
    QTest::keyClick(w->Command3D6, Qt::Key_0);
    EXPECT_EQ(year(w), QStringLiteral("1803"));
    // 1 means a tens digit has been typed and a units digit is due next.
    EXPECT_EQ(w->DigitEntryState(), 1);
    // Digits count only on the Check button.
    w->Command3[0]->setFocus();
    QTest::keyClick(w->Command3[0], Qt::Key_9);
    EXPECT_EQ(year(w), QStringLiteral("1803"));

    // 1803 is judged against 1850, so this event is now answered and the year is frozen until
    // Next.
    click(w->Command3D6);
    EXPECT_EQ(w->Command3D6->text(), QStringLiteral("Sorry Incorrect!"));
    for (CommandButton* b : w->Command3)
        EXPECT_FALSE(b->isEnabled());
    // Judged: the scroll bar springs back to the judged year; digits, Check and digits
    // on Next warn and change nothing.
    setYear(w, 1880);
    EXPECT_EQ(w->HScroll1->value(), 1803);
    ts.log.clear();
    w->Command3D6->setFocus();
    QTest::keyClick(w->Command3D6, Qt::Key_5);
    // Called directly, without the button, so that CheckYear() itself is shown to refuse a second
    // judgement. Otherwise one event could be scored twice.
    w->CheckYear();
    w->Command1->setFocus();
    QTest::keyClick(w->Command1, Qt::Key_7);
    flush();
    // One warning each for the digit on Check, the repeated Check and the digit on Next.
    EXPECT_EQ(ts.log.count(kWarnNext), 3);
    EXPECT_EQ(w->score().judged(), 1);
    EXPECT_EQ(year(w), QStringLiteral("1803"));
    EXPECT_EQ(w->focusWidget(), w->Command1);
    // Start/Next resets the digit entry; the year stays as set.
    click(w->Command1);
    // The next digit will be a tens digit again, even though the last entry stopped halfway with a
    // tens digit.
    EXPECT_EQ(w->DigitEntryState(), 0);
    EXPECT_EQ(year(w), QStringLiteral("1803"));
}

// Plays one event from Start to leaving with keys alone. Keys go to the current focus widget, so
// the test also fails if the focus is lost along the way.
TEST_F(Form8aTest, KeyboardAlone)
{
    QPointer<Form8a> w = open();
    std::vector<QString> viewed;
    // Takes the place of opening the viewer, so no second window comes up that would have to be
    // closed. It notes which picture the shared state named at that moment.
    w->pictureViewer = [&](QWidget*) { viewed.push_back(appState().PictureName); };
    QWidget* focus = w->focusWidget();
    QTest::keyClick(focus, Qt::Key_Return); // Start
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("The first event"));
    // The first digit sets the tens to 4, as they already were, and the second makes it 1848, two
    // years from 1850 and so "Close!".
    QTest::keyClick(w->focusWidget(), Qt::Key_4);
    QTest::keyClick(w->focusWidget(), Qt::Key_8);
    EXPECT_EQ(year(w), QStringLiteral("1848"));
    // The four steps cancel out, -1, +1, -5 and +5, so 1848 must come back; a missing or doubled
    // shortcut would show in the year.
    QTest::keyClick(w->focusWidget(), Qt::Key_1, Qt::AltModifier); // -1
    QTest::keyClick(w->focusWidget(), Qt::Key_I, Qt::AltModifier); // +1
    QTest::keyClick(w->focusWidget(), Qt::Key_5, Qt::AltModifier); // -5
    QTest::keyClick(w->focusWidget(), Qt::Key_Y, Qt::AltModifier); // +5
    flush();
    EXPECT_EQ(year(w), QStringLiteral("1848"));
    EXPECT_EQ(w->focusWidget(), w->Command3D6);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return); // Check
    flush();
    EXPECT_EQ(w->Command3D6->text(), QStringLiteral("Close!"));
    QTest::keyClick(w->focusWidget(), Qt::Key_F2);
    EXPECT_EQ(viewed, std::vector<QString>{QStringLiteral("JosLucy")});
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    flush();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(main->isVisible());
    // Closing puts the shared state back, so a window opened later doesn't inherit this mode.
    EXPECT_EQ(appState().ReviewMode, 0);
    EXPECT_EQ(appState().PictureSetting, 99);
}

// ---------------------------------------------------------------- displays and pictures

TEST_F(Form8aTest, PicturesCoversAndTheViewer)
{
    QPointer<Form8a> w = open();
    std::vector<QString> viewed;
    w->pictureViewer = [&](QWidget*) { viewed.push_back(appState().PictureName); };

    // Record 1: an upright picture of 100 x 200 pixels, fitted and centred.
    click(w->Command1);
    // The file is named joslucy.bmp, so the lookup must ignore case. Here the picture comes with
    // the question, before any answer.
    EXPECT_EQ(w->EventPictureKey(), QStringLiteral("JosLucy"));
    EXPECT_EQ(appState().PictureCaption, QStringLiteral("Joseph and Lucy"));
    EXPECT_TRUE(w->Image1->isVisible());
    EXPECT_FALSE(w->Panel3D21->isVisible());
    EXPECT_FALSE(w->Panel3D22->isVisible());
    EXPECT_TRUE(pictureEntriesEnabled(w));
    // 100 by 200 pixels are 1500 by 3000 twips. The height decides: 2070 / 3000 is 0.69, and 1500
    // x 0.69 is 1035. In the frame of 2520 that leaves (2520 - 1035) / 2, about 742, on the left.
    // The tolerance of 15 twips is one pixel.
    const QRectF placed = designedTwips(w->Image1);
    EXPECT_NEAR(placed.left(), 742, 15);
    EXPECT_NEAR(placed.top(), 259, 15);
    EXPECT_EQ(placed.size(), QSizeF(1035, 2070));
    // Picture and button both open the viewer, and the focus then goes back to Check so that
    // digits still work.
    click(w->Image1);
    click(w->Command5);
    EXPECT_EQ(w->focusWidget(), w->Command3D6);
    EXPECT_EQ(viewed.size(), 2u);

    // Record 2: its picture file is missing.
    setYear(w, 1850);
    click(w->Command3D6);
    click(w->Command1);
    // The key names the picture even when its file is missing; what disables the entries is the
    // failed loading.
    EXPECT_EQ(w->EventPictureKey(), QStringLiteral("BYoung"));
    EXPECT_FALSE(w->Image1->isVisible());
    EXPECT_TRUE(w->Panel3D21->isVisible());
    EXPECT_FALSE(pictureEntriesEnabled(w));
    QTest::keyClick(w->Command3D6, Qt::Key_F2);
    EXPECT_EQ(viewed.size(), 2u);

    // Displays off: Next leaves the previous key and picture; On loads the current one.
    setYear(w, 1830);
    click(w->Command3D6);
    // With the displays off the picture, the gauge area and the picture button are hidden, and
    // Next skips the picture loading.
    click(w->Option3D1[0]);
    EXPECT_FALSE(w->Panel3D20->isVisible());
    EXPECT_FALSE(w->Panel3D16->isVisible());
    EXPECT_FALSE(w->Command5->isVisible());
    EXPECT_TRUE(w->mODO->isChecked());
    click(w->Command1);
    // Still the key of record 2 although record 3 is being asked. The key catches up when the
    // displays are turned on again.
    EXPECT_EQ(w->EventPictureKey(), QStringLiteral("BYoung"));
    // Check while the displays are off; the gauge moves while hidden.
    setYear(w, 1847);
    click(w->Command3D6);
    EXPECT_EQ(w->Gauge1->value(), 100);
    w->mODOn->trigger();
    flush();
    // The menu entry and the option button set each other. Both must show the new state
    // afterwards, with OptionGuard left empty.
    EXPECT_TRUE(w->Option3D1[1]->value());
    EXPECT_TRUE(w->OptionGuard.isEmpty());
    EXPECT_TRUE(w->mODOn->isChecked());
    EXPECT_TRUE(w->Panel3D16->isVisible());
    EXPECT_EQ(w->EventPictureKey(), QStringLiteral("JSmith"));
    // A wide picture: 160 x 40 pixels is 2400 x 600 twips, fitted 2310 x 577.
    EXPECT_EQ(designedTwips(w->Image1).size(), QSizeF(2310, 577));
    // The menu entry already checked changes nothing.
    w->mODOn->trigger();
    flush();
    EXPECT_TRUE(w->mODOn->isChecked());
    EXPECT_EQ(w->DisplaysOn(), 1);
}

TEST_F(Form8aTest, EventsWithoutAPictureRowShowTheCover)
{
    // Pictures go by record number, and 17 has none although the file has 18 events. The draw 16.5
    // / 18 falls in the seventeenth of 18 slots and so brings that record up first.
    std::vector<Event> events = numberedEvents(18);
    writeEvents(events);
    // Record 17 has no row: draws for 17 first.
    ts.random.queue({16.5f / 18, 0.0f});
    appState().ReviewMode = 0;
    for (int k = 1; k <= 16; ++k)
        ts.random.queue((float(k) + 0.5f) / 18);
    // Not through open(), which would queue its own draws in plain file order.
    QPointer<Form8a> w = new Form8a;
    w->show();
    flush();
    click(w->Command1);
    // The checks below mean something only if record 17 is the one on show, so the test stops here
    // otherwise.
    ASSERT_EQ(w->order().currentRecord(), 17);
    EXPECT_TRUE(w->EventPictureKey().isEmpty());
    EXPECT_TRUE(w->Panel3D21->isVisible());
    EXPECT_FALSE(pictureEntriesEnabled(w));
}

// ---------------------------------------------------------------- load failures

TEST_F(Form8aTest, UnreadableEventFileClosesAtFirstActivation)
{
    struct Case {
        const char* name;
        // No value means no file at all, while an empty array means a file of zero bytes. The two
        // cases need different preparation.
        std::optional<QByteArray> bytes;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"no complete record", QByteArray("1830,\"Only a text\"\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp() has written a good file, which must go before each case.
        folder.remove(QStringLiteral("Tln10.Fil"));
        if (c.bytes) {
            ASSERT_TRUE(folder.writeBytes(QStringLiteral("Tln10.Fil"), *c.bytes));
        }
        ts.log.clear();
        QPointer<Form8a> w = new Form8a;
        // The error is reported while the window is being constructed, but the window closes only
        // after show(). That is why open() isn't used: the count is taken between the two.
        EXPECT_EQ(ts.log.count(QStringLiteral("box Critical Ok 'Loading Error'")), 1);
        w->show();
        flush();
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(main->isVisible());
    }
}

// Records past the 110th are ignored without failing the load. The order doesn't matter here, so
// no draws are queued.
TEST_F(Form8aTest, OverLongFileLoadsItsFirst110Records)
{
    writeEvents(numberedEvents(115));
    QPointer<Form8a> w = open(0, 0);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->EventCount(), 110);
}

// ---------------------------------------------------------------- panel colour and sound

TEST_F(Form8aTest, PanelColourRecords)
{
    // The stored word is padded with blanks and must still be recognised, so the window has to
    // trim what it reads.
    ASSERT_TRUE(WriteTextRecord(SettingsRecord::ActivityPanelColor, QStringLiteral("Default   ")));
    const QByteArray events = folder.readBytes(QStringLiteral("Tln10.Fil"));
    // Listed after the colour record was written, so GColor1.Fil is already in it. Saving a colour
    // must add no further file and must leave the events as they were.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QPointer<Form8a> w = open(1);
    EXPECT_EQ(w->Panel3D14->backColor(), w->Label5->backColor());
    const QByteArray before = folder.readBytes(QStringLiteral("GColor1.Fil"));

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(WinColor(0x123456));
    w->Toolbar2->buttonAction(1)->trigger();
    flush();
    EXPECT_EQ(w->Panel3D14->backColor(), WinColor(0x123456));
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    // Leaving by the button asks about the changed colour; the Yes queued above saves it.
    click(w->Command2);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(ts.log.count(QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel Colors?'")), 1);
    // Read by file, length and record number to pin the exact place: the colour 0x123456 is stored
    // as the decimal text 1193046.
    EXPECT_EQ(ReadTextRecord(SettingsFile::GColor1, SettingsFile::GColorLength, 65).trimmed(),
              QString::number(0x123456));
    // Only record 65 changed.
    const QByteArray after = folder.readBytes(QStringLiteral("GColor1.Fil"));
    EXPECT_EQ(after.left(before.size()), before);
    // Record 65 is the last one, so the file is 65 x 20 = 1300 bytes long.
    EXPECT_EQ(after.size(), 65 * 20);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
    EXPECT_EQ(folder.readBytes(QStringLiteral("Tln10.Fil")), events);

    // The next opening shows record 47 again; a change closed from the title bar asks nothing.
    w = open(0);
    EXPECT_EQ(w->Panel3D14->backColor(), w->Label5->backColor());
    // No picks the system colour, which also counts as a change. The later close() must pass over
    // it without a box.
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->Toolbar2->buttonAction(1)->trigger();
    flush();
    ts.log.clear();
    w->close();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
}

// The other mode's entry closes the window; the main window opens it on its activation.
TEST_F(Form8aTest, TheOtherModesEntryGoesThroughTheMainWindow)
{
    QPointer<Form8a> w = open();
    // The window doesn't open its counterpart itself. It closes, and the main window then receives
    // exactly one activation with the other mode's code.
    w->Toolbar1->buttonAction(ActivityCode::ChurchHistoryReview)->trigger();
    flush();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(main->activations, std::vector<int>{ActivityCode::ChurchHistoryReview});
}

// Opens the sound settings by each of their three entries before Start. Whatever that window
// leaves in the shared state, ActivityVariant must still be 0 afterwards.
TEST_F(Form8aTest, SoundSettingsBeforeTheFirstStartKeepActivityVariant)
{
    QPointer<Form8a> w = open();
    int opened = 0;
    registerSharedWindow(ActivityCode::SoundInformation, [&](QWidget*) {
        ++opened;
        appState().IncorrectFilePicked = true;
    });
    w->Toolbar2->buttonAction(4)->trigger();
    w->mOSO->trigger();
    w->Toolbar1->buttonAction(ActivityCode::SoundInformation)->trigger();
    flush();
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(appState().ActivityVariant, 0);
    // The registered function refers to the local counter, so it must be removed before the test
    // returns.
    clearLauncherRegistrations();
}

} // namespace
} // namespace vz
