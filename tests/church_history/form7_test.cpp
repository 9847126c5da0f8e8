/*
 * Builds a small Map1.Fil of numbered places, opens the map quiz on it and plays it by mouse,
 * keyboard, menu and toolbar. A test writes its files and queues its random draws before the
 * window is made, because the loading and the asking order depend on them. Start or Next then asks
 * a question, a marker click judges it, and the test reads the outcome from captions, colours, the
 * quiz object and the log kept by the ts doubles. The state in appState() and the records in
 * GColor1.Fil are shared with the window, so they are checked again after it closes.
 */
#include "church_history/form7.h"

#include "church_history/mappanel.h"
#include "platform/commandbutton.h"
#include "platform/designedlayout.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/form29.h"
#include "shell/launcher.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// GoogleTest finds PrintTo by argument-dependent lookup. QString belongs to the global namespace,
// so this has to stand outside vz, or a failed comparison would not print readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// These are whole log lines: icon, buttons, title and text as the message double writes them. They
// are compared in full, so a changed word in the window's message fails the tests that use them.
const QString kStartBox = QStringLiteral("box Exclamation Ok 'Map Activity' 'Please Click Start to Begin'");
const QString kNextBox = QStringLiteral("box Exclamation Ok 'Map Activity' 'Please Click Next to Continue'");
// WinColor keeps red in the lowest byte, as the refused colours further down show. Red and blue
// are equal here, so the value reads the same in either byte order.
constexpr WinColor kLightGreen = 0xC0FFC0u;

// Record k (from 1) asks "Q<k>", answers "A<k>", tells "I<k>".
QString mapText(const std::vector<int>& markers)
{
    QString text;
    for (std::size_t i = 0; i < markers.size(); ++i)
        text += QStringLiteral("%1,\"Q%2\",\"A%2\",\"I%2\"\r\n").arg(markers[i]).arg(i + 1);
    return text;
}

class Form7Test : public ActivityWindowFixture {
protected:
    // The base SetUp runs first, so the values set here stand on top of whatever it prepares. The
    // two sound names differ, which lets the log show which of them was played.
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        s.CorrectSound = QStringLiteral("Right.wav");
        s.IncorrectSound = QStringLiteral("Wrong.wav");
        // Any value but 0 would do: the tests that expect 0 after closing then see a real change.
        s.ActivityVariant = 999;
    }

    // ASSERT_TRUE leaves only this helper when the write fails. The failure is recorded, but the
    // calling test goes on.
    void writeMap(const std::vector<int>& markers) { ASSERT_TRUE(folder.writeText(QStringLiteral("Map1.Fil"), mapText(markers))); }

    // A picture of w by h pixels (15 twips each here).
    void writePicture(const QString& key, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(folder.filePath(key + QStringLiteral(".bmp")), "BMP"));
    }

    // Opens the window with the asking order pinned to the file's order.
    QPointer<Form7> open(int records = 0)
    {
        // Each draw lies in the middle of its slot, away from the edges where rounding could pick
        // a neighbour. For three records the draws are 0.167, 0.5 and 0.833, which times 3 fall
        // into slots 0, 1 and 2, so the order is 1, 2, 3.
        for (int k = 0; k < records; ++k)
            ts.random.queue((float(k) + 0.5f) / float(records));
        // The window deletes itself when it closes. QPointer then turns null, which is what the
        // EXPECT_FALSE(w) checks rely on; a plain pointer would dangle.
        QPointer<Form7> window = new Form7;
        window->show();
        flush();
        return window;
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }

    // The index counts from 0 while the file's marker numbers count from 1: index 0 is marker 1,
    // and index 9 is marker 10, shown as the letter A.
    static void marker(Form7* w, int index) { click(w->Command3D1[std::size_t(index)]); }

    // Closes the picture viewer as soon as it is up, noting its caption.
    QString closeViewerWhenShown()
    {
        // The text lives on the heap and is owned jointly with the timer's lambda, so the lambda
        // may write to it after this function has returned.
        auto caption = std::make_shared<QString>();
        // Must be set up before the key that opens the viewer. The timer then fires in whichever
        // event loop runs next, even if that is one the viewer runs while the opening call waits
        // for it.
        QTimer::singleShot(0, [caption] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // The list of top-level windows also holds hidden ones and the quiz itself, hence
                // both the type test and the visibility test.
                if (auto* viewer = qobject_cast<Form29*>(top); viewer && viewer->isVisible()) {
                    *caption = viewer->windowTitle();
                    // Closed after the title has been copied, since the viewer may not outlive its
                    // closing.
                    viewer->close();
                }
            }
        });
        // The caption isn't known yet at this point, so the return value is empty. Callers read
        // viewerCaption() once the viewer has been closed.
        m_viewerCaption = caption;
        return {};
    }
    QString viewerCaption() const { return m_viewerCaption ? *m_viewerCaption : QString(); }

    // Replaced at each closeViewerWhenShown(), so a caption from an earlier round can't pass for
    // the new one. Null until the first call, which viewerCaption() reports as an empty string.
    std::shared_ptr<QString> m_viewerCaption;
};

// ---------------------------------------------------------------- loading

TEST_F(Form7Test, OpensReadyToStart)
{
    writeMap({1, 2, 3});
    QPointer<Form7> w = open(3);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Map of Historical Events"));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::MapOfEvents));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
    EXPECT_TRUE(w->statusText().isEmpty());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(w->Panel3D16->isVisible());
    EXPECT_TRUE(w->Panel3D1->isVisible());
    EXPECT_EQ(w->Command2[0]->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(w->Command2[0]->hasFocus());
    EXPECT_FALSE(w->Command2[1]->isEnabled());
    // Start and Next are two menu entries of which one is visible at a time; the button instead
    // changes its text.
    EXPECT_TRUE(w->mOS->isVisible());
    EXPECT_FALSE(w->mON->isVisible());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->mOP->isEnabled());
    EXPECT_FALSE(w->Toolbar2->buttonEnabled(2));
    EXPECT_EQ(w->Panel3D23->caption(), QStringLiteral("No Picture\rCurrently\rAvailable"));
    EXPECT_EQ(w->quiz().order(), (std::vector<int>{1, 2, 3}));
    // First run: main, lower and map panels all light green.
    EXPECT_EQ(w->Panel3D16->backColor(), kLightGreen);
    EXPECT_EQ(w->Panel3D1->backColor(), kLightGreen);
    EXPECT_EQ(w->Panel3D15->backColor(), kLightGreen);
    // isHidden() reads the label's own state, whereas isVisible() would also be false because of a
    // hidden parent. The place names are already loaded at this point, as the caption of marker 3
    // below shows.
    for (const Label* label : w->Label5)
        EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(w->Label5[2]->caption(), QStringLiteral("Kirtland, OH"));
}

// Three ways for Map1.Fil to yield no usable record. The window still gets constructed, reports
// the error once and goes away when shown, giving the screen back to the main window.
TEST_F(Form7Test, LoadFailuresShowTheErrorAndClose)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // Markers run from 1 to 11. Records with 0, 12 or 99 are dropped, and a file left with no
    // record counts as a failed load just like an empty or absent one.
    const Case cases[] = {
        {"missing", [] {}},
        {"empty", [this] { folder.writeText(QStringLiteral("Map1.Fil"), QString()); }},
        {"only bad markers", [this] { writeMap({0, 12, 99}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.remove(QStringLiteral("Map1.Fil"));
        c.prepare();
        // Log and ActivityVariant are put back for each case, because the previous case left its
        // error box in the one and 0 in the other.
        ts.log.clear();
        appState().ActivityVariant = 999;
        // Made directly, not through open(): the colours have to be read before show(), after
        // which the window may be gone.
        QPointer<Form7> w = new Form7;
        // The rest of the loading is skipped: no panel takes a colour.
        EXPECT_EQ(w->Panel3D16->backColor(), kButtonFace);
        EXPECT_EQ(w->Panel3D15->backColor(), kButtonFace);
        w->show();
        flush();
        EXPECT_FALSE(w && w->isVisible());
        EXPECT_EQ(ts.log.count(QStringLiteral("box Critical Ok 'Loading Error'")), 1) << ts.log.dump().toStdString();
        EXPECT_EQ(appState().ActivityVariant, 0);
        EXPECT_TRUE(main->isVisible());
        // Whether the window deleted itself or merely closed, this is right: a QPointer to a
        // deleted window gives null, and deleting null does nothing.
        delete w.data();
    }
}

// Opens the window the way the program does, through the launcher's table, and checks that
// ActivityVariant is 999 while it is up and 0 once it has closed.
TEST_F(Form7Test, EntryFifteenOpensIt)
{
    writeMap({1, 2});
    registerActivityWindow(ActivityCode::MapOfEvents, [] { return new Form7; });
    QPointer<Form> w = OpenActivity(ActivityCode::MapOfEvents);
    flush();
    // The registration outlives the test, so it is removed as soon as the window is there.
    clearLauncherRegistrations();
    ASSERT_TRUE(qobject_cast<Form7*>(w.data()));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Map of Historical Events"));
    EXPECT_EQ(appState().ActivityVariant, 999);
    w->close();
    flush();
    EXPECT_EQ(appState().ActivityVariant, 0);
}

// ---------------------------------------------------------------- answering

TEST_F(Form7Test, MarkerClicksAreGatedBeforeStartAndAfterAnAnswer)
{
    writeMap({1, 2});
    QPointer<Form7> w = open(2);
    ts.log.clear();
    w->Command3D1[0]->setFocus(); // as a click or a Tab onto the marker leaves it
    marker(w, 0);
    // only() keeps the log lines of the named kinds in their order, so this also checks that the
    // beep comes before the box and that neither comes twice.
    EXPECT_EQ(ts.log.only({QStringLiteral("box"), QStringLiteral("beep")}),
              (std::vector<QString>{QStringLiteral("beep"), kStartBox}));
    EXPECT_EQ(w->quiz().answeredCount(), 0);
    EXPECT_TRUE(w->Command2[0]->hasFocus()); // Enter now starts

    // Sent to whatever has the focus, not to the Start button by name. The key thus proves that
    // the refused click really moved the focus there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    flush();
    // While a question waits, both buttons and the menu entry are disabled, so it can't be skipped
    // without an answer.
    EXPECT_FALSE(w->Command2[0]->isEnabled());
    EXPECT_FALSE(w->Command2[1]->isEnabled());
    EXPECT_FALSE(w->mON->isEnabled());
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Q1"));
    marker(w, 0);
    EXPECT_EQ(w->quiz().answeredCount(), 1);
    ts.log.clear();
    // The question is already judged, so this second click must change neither the count nor the
    // score; it only points the user to Next.
    marker(w, 1);
    EXPECT_EQ(ts.log.only({QStringLiteral("box"), QStringLiteral("beep")}),
              (std::vector<QString>{QStringLiteral("beep"), kNextBox}));
    EXPECT_EQ(w->quiz().answeredCount(), 1);
    EXPECT_EQ(w->Panel3D13->caption(), QStringLiteral(" 1"));
    EXPECT_TRUE(w->Command2[0]->hasFocus());
}

// Plays one question per row from a file of a single record, so the marker asked for is known
// without looking at the order.
TEST_F(Form7Test, RevealsOfRightAndWrongAnswers)
{
    struct Case {
        int markerNumber; // of the question
        int clicked;      // marker index
        const char* verdict;
        const char* line1;
        const char* line2;
    };
    // Markers 1 to 9 are named as numbers, 10 and 11 as the letters A and B. After a right answer
    // the two lines hold the answer and its information; after a wrong one they hold the correct
    // marker and the answer.
    const Case cases[] = {
        {10, 2, "Sorry  Incorrect", "Correct Answer is Letter: A", "A1"},
        {10, 9, "That  Is Correct", "A1", "I1"},
        {3, 0, "Sorry  Incorrect", "Correct Answer is Number: 3", "A1"},
        {11, 4, "Sorry  Incorrect", "Correct Answer is Letter: B", "A1"},
        {9, 8, "That  Is Correct", "A1", "I1"},
    };
    const WinColor blue = consoleColor(1);
    const WinColor red = consoleColor(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.markerNumber << " clicked " << c.clicked);
        writeMap({c.markerNumber});
        QPointer<Form7> w = open(1);
        click(w->Command2[0]);
        ts.log.clear();
        ts.pointer.set(PointerShape::Default);
        marker(w, c.clicked);
        // From file number to index. In the first row marker 10 becomes 9 and index 2 was clicked,
        // so labels 2 and 9 must show, label 9 in blue and label 2 in red.
        const int right = c.markerNumber - 1;
        const bool isRight = right == c.clicked;
        EXPECT_EQ(w->Panel3D3->caption(), QLatin1String(c.verdict));
        EXPECT_EQ(w->Panel3D4->caption(), QLatin1String(c.line1));
        EXPECT_EQ(w->Panel3D5->caption(), QLatin1String(c.line2));
        EXPECT_EQ(w->Panel3D3->foreColor(), isRight ? blue : red);
        EXPECT_EQ(w->Panel3D4->foreColor(), isRight ? blue : red);
        EXPECT_EQ(appState().AnswerFlag, isRight ? 1 : 0);
        for (int i = 0; i < 11; ++i) {
            const bool shown = i == c.clicked || i == right;
            EXPECT_EQ(!w->Label5[std::size_t(i)]->isHidden(), shown) << i;
        }
        EXPECT_EQ(w->Label5[std::size_t(right)]->foreColor(), blue);
        EXPECT_EQ(w->Label5[std::size_t(c.clicked)]->foreColor(), isRight ? blue : red);
        // A marker button keeps its text colour in the Qt palette, so it is converted back to
        // WinColor before comparing.
        EXPECT_EQ(fromQColor(w->Command3D1[std::size_t(right)]->palette().color(QPalette::ButtonText)), blue);
        EXPECT_EQ(fromQColor(w->Command3D1[std::size_t(c.clicked)]->palette().color(QPalette::ButtonText)),
                  isRight ? blue : red);
        // Sound, then the pause after a wrong answer whatever the sound, then the default pointer.
        EXPECT_EQ(ts.log.only({QStringLiteral("play"), QStringLiteral("sleep")}).front(),
                  isRight ? QStringLiteral("play Right.wav") : QStringLiteral("play Wrong.wav"));
        EXPECT_EQ(ts.log.count(QStringLiteral("sleep")) > 0, !isRight);
        EXPECT_EQ(ts.log.count(QStringLiteral("pointer NoDrop")), isRight ? 0 : 1);
        EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
        EXPECT_TRUE(w->Command2[0]->hasFocus());
        // Just one of the two buttons carries the ampersand. Qt treats a shortcut shared by two
        // enabled buttons as ambiguous and would then click neither.
        EXPECT_EQ(w->Command2[0]->text(), QStringLiteral("&Next"));
        EXPECT_EQ(w->Command2[1]->text(), QStringLiteral("Next"));
        EXPECT_TRUE(w->mON->isEnabled());

        // Next turns the markers black and hides the labels again.
        click(w->Command2[0]);
        EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Answer Panel"));
        EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(w->Label5[std::size_t(i)]->isHidden());
            EXPECT_EQ(fromQColor(w->Command3D1[std::size_t(i)]->palette().color(QPalette::ButtonText)), WinColor(0));
        }
        // Going out of scope, a QPointer deletes nothing. Without this the windows of earlier rows
        // would stay open beside the next one.
        delete w.data();
        flush();
    }
}

TEST_F(Form7Test, EveryQuestionOnceBeforeTheRestartAndScoresKeptAcrossIt)
{
    writeMap({1, 2, 3});
    QPointer<Form7> w = open(3);
    std::vector<QString> asked;
    // Question k asks for marker k, so the right indices are 0, 1 and 2. The last 0 is therefore
    // the wrong answer.
    const int answers[] = {0, 1, 0}; // right, right, wrong
    for (int k = 0; k < 3; ++k) {
        click(w->Command2[0]);
        asked.push_back(w->Panel3D2->caption());
        marker(w, answers[k]);
    }
    EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3")}));
    EXPECT_EQ(w->Panel3D13->caption(), QStringLiteral(" 2"));
    EXPECT_EQ(w->Panel3D22->caption(), QStringLiteral(" 1"));
    // The share of right answers is cut, not rounded: 2 of 3 is 66.67 and gives 66. The wrong bar
    // takes the rest, 34, so the two add up to 100.
    EXPECT_EQ(w->Panel3D18->floodPercent(), 66);
    EXPECT_EQ(w->Panel3D20[0]->floodPercent(), 66);
    EXPECT_EQ(w->Panel3D20[1]->floodPercent(), 34);

    ts.log.clear();
    // Queued before the click that needs it, since that click draws the new order. 0.9 times 3 is
    // 2.7, slot 2, so record 3 comes first.
    ts.random.queue({0.9f, 0.1f, 0.5f});
    click(w->Command2[1]);
    EXPECT_EQ(ts.log.only({QStringLiteral("box"), QStringLiteral("beep")}),
              (std::vector<QString>{QStringLiteral("beep"),
                                    QStringLiteral("box Information Ok 'Activity Information' 'All Questions have "
                                                   "been displayed!\rProgram will begin randomly selecting \rfrom all "
                                                   "Questions again.'")}));
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Q3"));
    EXPECT_EQ(w->quiz().orderPosition(), 1);
    marker(w, 2);
    EXPECT_EQ(w->Panel3D13->caption(), QStringLiteral(" 3"));
    // Answers go on counting over the restart while the order position begins again at 1. Three
    // right of four gives the 75 below.
    EXPECT_EQ(w->quiz().answeredCount(), 4);
    EXPECT_EQ(w->Panel3D18->floodPercent(), 75);
}

// A wrong answer has to pause even when no sound is set, so the pause can't depend on a file being
// played.
TEST_F(Form7Test, AWrongAnswerPausesOneSecondWhateverTheSound)
{
    for (const QString& sound : {QStringLiteral("Wrong.wav"), SoundCode::None, SoundCode::Beep, SoundCode::Random}) {
        SCOPED_TRACE(sound.toStdString());
        appState().IncorrectSound = sound;
        writeMap({1});
        QPointer<Form7> w = open(1);
        click(w->Command2[0]);
        // Zeroed after Start, so the sum holds just what the answer slept.
        ts.clock.totalSleptMs = 0;
        marker(w, 3);
        EXPECT_GE(ts.clock.totalSleptMs, 1);
        EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
        delete w.data();
        flush();
    }
}

// The sound settings can be reached from a menu entry and two toolbars. Start has to lock each of
// these, or the sounds could be changed in the middle of a round.
TEST_F(Form7Test, SoundEntriesLockAtTheFirstStart)
{
    writeMap({1});
    QPointer<Form7> w = open(1);
    EXPECT_TRUE(w->mOSO->isEnabled());
    EXPECT_TRUE(w->Toolbar2->buttonEnabled(3));
    click(w->Command2[0]);
    EXPECT_FALSE(w->mOSO->isEnabled());
    EXPECT_FALSE(w->Toolbar2->buttonEnabled(3));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
    EXPECT_FALSE(w->mOS->isVisible());
    EXPECT_TRUE(w->mON->isVisible());
}

// ---------------------------------------------------------------- pictures

TEST_F(Form7Test, PlacePicturesAreFittedAndOpenInTheViewer)
{
    // 300 by 200 pixels is 4500 by 3000 twips: 1860 / 4500 is cut to 0.413.
    // 100 by 140 pixels is 1500 by 2100 twips: 1860 / 2100 is cut to 0.885.
    writePicture(QStringLiteral("HC1"), 300, 200);
    // The file name is in capitals while the window's key is "sgr1", so the picture must be found
    // whatever the case.
    writePicture(QStringLiteral("SGR1"), 100, 140);
    // The same marker throughout, so that index 1 is right for each record passed on the way. It
    // also shows that record 16 gets its picture by its record number: marker 2 alone gives HC1.
    std::vector<int> markers(16, 2);
    writeMap(markers); // record 16 asks the First Vision's place
    QPointer<Form7> w = open(16);

    struct Case {
        int record;
        const char* key;
        const char* caption;
        QRectF place;
    };
    // The longer side takes the full 1860 and the shorter is scaled by the cut factor: 3000 x
    // 0.413 = 1239, and 1500 x 0.885 = 1327.5, cut to 1327. Both pictures share a centre near 997,
    // 1071: 67 + 930 and 334 + 663.5 across.
    const Case cases[] = {
        {1, "HC1", "Hill Cumorah near Palmyra, New York", QRectF(67, 452, 1860, 1239)},
        {16, "sgr1", "The Sacred Grove", QRectF(334, 141, 1327, 1860)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Answers the questions before the wanted one. Record 1 needs no pass; for record 16 the
        // loop stops at position 15, and the click after it asks the sixteenth.
        while (w->quiz().orderPosition() + 1 < c.record) {
            click(w->Command2[0]);
            marker(w, 1);
        }
        click(w->Command2[0]);
        EXPECT_TRUE(w->Image1->isHidden());
        EXPECT_FALSE(w->Command3->isEnabled());
        marker(w, 5); // wrong: the picture is still that of the right place
        EXPECT_EQ(w->MapPictureKey(), QLatin1String(c.key));
        EXPECT_EQ(appState().PictureCaption, QLatin1String(c.caption));
        EXPECT_TRUE(w->Image1->isVisible());
        EXPECT_TRUE(w->Panel3D10->isHidden());
        EXPECT_TRUE(w->Panel3D23->isHidden());
        EXPECT_EQ(designedTwips(w->Image1), c.place);
        EXPECT_TRUE(w->Command3->isEnabled());
        EXPECT_TRUE(w->mOP->isEnabled());
        EXPECT_TRUE(w->Toolbar2->buttonEnabled(2));

        closeViewerWhenShown();
        w->Command2[0]->setFocus();
        QTest::keyClick(w->Command2[0], Qt::Key_F2);
        flush();
        EXPECT_EQ(viewerCaption(), QLatin1String(c.caption));
        EXPECT_EQ(appState().PictureName, QLatin1String(c.key));
        EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
    }
}

TEST_F(Form7Test, MissingPictureShowsTheNoticeAndDisablesTheCommands)
{
    // No picture file is written, yet the key for marker 3 is still set. The commands must
    // therefore depend on the picture having loaded, not on the key.
    writeMap({3});
    QPointer<Form7> w = open(1);
    // Before any answer F2 does nothing.
    ts.log.clear();
    QTest::keyClick(w->Command2[0], Qt::Key_F2);
    flush();
    // The hourglass is the sign that opening the viewer has begun, so a count of 0 means F2 was
    // ignored.
    EXPECT_EQ(ts.log.count(QStringLiteral("pointer Hourglass")), 0);

    click(w->Command2[0]);
    marker(w, 2);
    EXPECT_EQ(w->MapPictureKey(), QStringLiteral("krt1"));
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_TRUE(w->Panel3D23->isVisible());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->mOP->isEnabled());
    EXPECT_FALSE(w->Toolbar2->buttonEnabled(2));
    ts.log.clear();
    QTest::keyClick(w->Command2[0], Qt::Key_F2);
    // Raised directly, since a click on the disabled button would not arrive. The handler itself
    // has to refuse when there is no picture.
    w->Toolbar2->buttonClicked(2);
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("pointer Hourglass")), 0);
    EXPECT_EQ(ts.pointer.current(), PointerShape::Default);
}

// ---------------------------------------------------------------- map colour and closing

TEST_F(Form7Test, MapColourConflictSaveAndReadBack)
{
    writeMap({1});
    WriteTextRecord(SettingsRecord::ActivityPanelColor, QStringLiteral("255"));
    const QByteArray before = folder.readBytes(QStringLiteral("GColor1.Fil"));
    QPointer<Form7> w = open(1);
    EXPECT_EQ(w->Panel3D16->backColor(), WinColor(255)); // record 47 is only read
    EXPECT_EQ(w->Panel3D15->backColor(), kLightGreen);

    // Red, dark red and black are refused.
    for (WinColor refused : {0xFFu, 0x80u, 0u}) {
        // Yes to the first box leads to the colour choice, No takes the system colour. Both
        // replies are used up by one change, so they are queued anew each time.
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        ts.prompter.queueColor(refused);
        ts.log.clear();
        w->mOM->trigger();
        flush();
        EXPECT_TRUE(ts.log.contains(QStringLiteral("box Critical Ok 'Color Conflict' 'Selected Color would cause a "
                                                   "conflict with Text and Background Colors!'")));
        EXPECT_EQ(w->Panel3D15->backColor(), kLightGreen);
        EXPECT_FALSE(w->PanelColorChanged);
    }
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(0xFF8000u);
    w->Toolbar2->buttonClicked(1);
    flush();
    EXPECT_EQ(w->Panel3D15->backColor(), 0xFF8000u);
    EXPECT_EQ(w->Panel3D16->backColor(), WinColor(255));
    EXPECT_TRUE(w->statusText() == w->windowTitle());

    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    QTest::keyClick(w->Command2[0], Qt::Key_Escape);
    flush();
    EXPECT_FALSE(w);
    EXPECT_TRUE(ts.log.contains(QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Map Color?'")));
    // Colours are stored as decimal text, here 16744448.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::Form7MapColor), QString::number(0xFF8000));
    // Only record 66 changed: the records before it are as they were, and none follows.
    const QByteArray after = folder.readBytes(QStringLiteral("GColor1.Fil"));
    // Records are 20 bytes long, so record 66 begins at byte 1300 and the file ends at 1320. With
    // record 47 the last one written before, 940 bytes must be unchanged and the 360 between must
    // be zero.
    EXPECT_EQ(after.size(), 66 * 20);
    EXPECT_EQ(after.left(before.size()), before);
    EXPECT_EQ(after.mid(before.size(), 65 * 20 - before.size()), QByteArray(65 * 20 - before.size(), '\0'));

    QPointer<Form7> again = open(1);
    EXPECT_EQ(again->Panel3D15->backColor(), 0xFF8000u);
}

TEST_F(Form7Test, SystemDefaultSavedAsDefaultAndTitleBarCloseSavesNothing)
{
    writeMap({1});
    QPointer<Form7> w = open(1);
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->mOM->trigger();
    flush();
    EXPECT_EQ(w->Panel3D15->backColor(), kButtonFace);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    // Leaving by the menu asks about the changed colour, as Escape does. The system colour is
    // stored as the word Default, not as a number.
    w->mOE->trigger();
    flush();
    EXPECT_EQ(ReadTextRecord(SettingsRecord::Form7MapColor), QStringLiteral("Default"));
    QPointer<Form7> again = open(1);
    EXPECT_EQ(again->Panel3D15->backColor(), kButtonFace);

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(0x00FFFFu);
    again->mOM->trigger();
    flush();
    ts.log.clear();
    // Closing this way drops the yellow just chosen without asking, so the record keeps what the
    // first window saved.
    again->close(); // as from the title bar
    flush();
    EXPECT_FALSE(again);
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::Form7MapColor), QStringLiteral("Default"));
    EXPECT_EQ(appState().AnswerFlag, 0);
    EXPECT_EQ(appState().ActivityVariant, 0);
    EXPECT_TRUE(appState().PictureName.isEmpty());
}

TEST_F(Form7Test, TopToolbarEntryShowsLoadingAsksAndCloses)
{
    writeMap({1});
    QPointer<Form7> w = open(1);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(0x00FFFFu);
    w->mOM->trigger();
    flush();
    ts.log.clear();
    // Checked from inside the box, because "Loading" can't be read later: by the time flush()
    // returns the window is gone.
    ts.prompter.onMessage = [&](const MessageBoxSpec&) { EXPECT_EQ(w->statusText(), QStringLiteral("Loading")); };
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->Toolbar1->buttonClicked(ActivityCode::ChurchHistoryActivity);
    flush();
    // The hook holds a reference to the local w, so it must not outlive the test.
    ts.prompter.onMessage = nullptr;
    EXPECT_FALSE(w);
    EXPECT_EQ(ts.log.count(QStringLiteral("box Question YesNo 'Color Changes'")), 1);
    EXPECT_EQ(appState().NextActivity, ActivityCode::ChurchHistoryActivity);
    EXPECT_TRUE(ReadTextRecord(SettingsRecord::Form7MapColor).isEmpty());
}

// ---------------------------------------------------------------- keyboard

TEST_F(Form7Test, ARoundByKeyboardAlone)
{
    writePicture(QStringLiteral("slc1"), 120, 90);
    // Marker 10 is reached with Alt+A and has the picture slc1. The second question asks for
    // marker 4, so Alt+1 answers it wrongly.
    writeMap({10, 4});
    QPointer<Form7> w = open(2);
    QWidget* focus = w->Command2[0];
    QTest::keyClick(focus, Qt::Key_Return);
    flush();
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Q1"));
    // A second Enter while the question waits neither answers it nor leaves.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_Return);
    flush();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->quiz().answeredCount(), 0);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_A, Qt::AltModifier);
    flush();
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("That  Is Correct"));
    EXPECT_TRUE(w->Command2[0]->hasFocus());

    closeViewerWhenShown();
    QTest::keyClick(w->Command2[0], Qt::Key_F2);
    flush();
    EXPECT_EQ(viewerCaption(), QStringLiteral("The Salt Lake Temple"));

    QTest::keyClick(w->Command2[0], Qt::Key_Return);
    flush();
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Q2"));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_1, Qt::AltModifier);
    flush();
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Sorry  Incorrect"));
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Correct Answer is Number: 4"));

    QTest::keyClick(w->Command2[0], Qt::Key_F1);
    flush();
    ASSERT_FALSE(ts.help.calls.empty());
    EXPECT_EQ(ts.help.calls.back().topic, 4020);

    // No colour was changed, so Escape closes at once and no reply needs to be queued.
    QTest::keyClick(w->Command2[0], Qt::Key_Escape);
    flush();
    EXPECT_FALSE(w);
    EXPECT_TRUE(main->isVisible());
}

} // namespace
} // namespace vz
