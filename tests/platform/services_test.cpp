#include "platform/clockrandom.h"
#include "platform/diskfiles.h"
#include "platform/desktopbrowser.h"
#include "platform/helpwindow.h"
#include "platform/qtmousepointer.h"
#include "platform/qtprompter.h"
#include "platform/settingstoolbarstore.h"
#include "support/doubles.h"
#include "support/environmentscope.h"
#include "support/nonfiles.h"
#include "support/programfolderfixture.h"
#include "support/screengrab.h"
#include "support/watchdog.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace vz {
namespace {

std::vector<float> take(ClockRandom& random, int n)
{
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(random.next());
    return values;
}

TEST(ClockRandom, StaysBelowOneAndCoversTheRange)
{
    ClockRandom random;
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(ClockRandom, ReseedingAtTheSameInstantNeverRewinds)
{
    // The same clock reading twice: the state must move on, not restart from the clock.
    ClockRandom random(7);
    random.reseed(1700000000000ull, 42);
    const auto first = take(random, 16);
    random.reseed(1700000000000ull, 42);
    const auto second = take(random, 16);
    EXPECT_NE(first, second);

    // Two sources reseeded at one instant keep their own histories.
    ClockRandom other(8);
    other.reseed(1700000000000ull, 42);
    ClockRandom again(7);
    again.reseed(1700000000000ull, 42);
    EXPECT_NE(take(other, 16), first);
    EXPECT_EQ(take(again, 16), first);

    ClockRandom live;
    const auto before = take(live, 16);
    live.reseedFromClock();
    const auto afterOne = take(live, 16);
    live.reseedFromClock();
    EXPECT_NE(afterOne, before);
    EXPECT_NE(take(live, 16), afterOne);
}

TEST(DrawFrom, StaysWithinOneToN)
{
    struct Case {
        int n;
        float r;
        int expected;
    };
    const float justBelowOne = 0.99999994f;
    const Case cases[] = {
        {6, 0.0f, 1},       {6, 0.5f, 4},         {6, justBelowOne, 6}, {1, justBelowOne, 1},
        {100, justBelowOne, 100}, {16777216, justBelowOne, 16777216}, {0, 0.5f, 0}, {-3, 0.5f, 0},
    };
    for (const Case& c : cases) {
        TestServices ts;
        ts.random.queue(c.r);
        EXPECT_EQ(drawFrom(ts.random, c.n), c.expected) << "n " << c.n << " r " << c.r;
    }
}

TEST(Prompter, ButtonSetsAndTheirDefaults)
{
    struct Case {
        MsgButtons buttons;
        int defaultButton;
        MsgAnswer expected;
    };
    const Case cases[] = {
        {MsgButtons::Ok, 1, MsgAnswer::Ok},
        {MsgButtons::OkCancel, 2, MsgAnswer::Cancel},
        {MsgButtons::AbortRetryIgnore, 2, MsgAnswer::Retry},
        {MsgButtons::YesNoCancel, 3, MsgAnswer::Cancel},
        {MsgButtons::YesNo, 2, MsgAnswer::No},
        {MsgButtons::RetryCancel, 1, MsgAnswer::Retry},
        {MsgButtons::YesNo, 3, MsgAnswer::Yes}, // no third button: the first
        {MsgButtons::Ok, 0, MsgAnswer::Ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultAnswer(c.buttons, c.defaultButton), c.expected) << int(c.buttons);
}

TEST(Prompter, LoneCarriageReturnsBreakLines)
{
    EXPECT_EQ(displayText(QStringLiteral("All Questions\rProgram \rfrom")),
              QStringLiteral("All Questions\nProgram \nfrom"));
    EXPECT_EQ(displayText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
    EXPECT_EQ(displayText(QStringLiteral("Save & Exit")), QStringLiteral("Save & Exit"));
}

// Runs act on the modal dialog once it is up; a dialog still open a while later is
// closed so a failing test can't hang.
void whenModalShows(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    auto acted = std::make_shared<bool>(false);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        ++*ticks;
        if (modal && !*acted) {
            *acted = true;
            act(modal);
            return;
        }
        if (*ticks > 1000) { // ten seconds: dialogs build slowly on a loaded machine
            ADD_FAILURE() << "dialog did not close as expected";
            if (modal)
                modal->hide();
            timer->deleteLater();
        } else if (*acted && !modal) {
            timer->deleteLater();
        }
    });
    timer->start(10);
}

void closeFromTitleBar(QWidget* box)
{
    box->close();
}

void pressEnter(QWidget* dialog)
{
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, Qt::Key_Return);
}

TEST(QtPrompter, MessageBoxAnswers)
{
    struct Case {
        const char* what;
        MsgButtons buttons;
        int defaultButton;
        std::function<void(QWidget*)> act;
        MsgAnswer expected;
    };
    const auto escape = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); };
    const auto escapeThenClose = [](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible()) << "Esc closed a box that has no Cancel";
        box->close();
    };
    const Case cases[] = {
        {"title bar on Yes/No", MsgButtons::YesNo, 1, closeFromTitleBar, MsgAnswer::Cancel},
        {"title bar on OK", MsgButtons::Ok, 1, closeFromTitleBar, MsgAnswer::Cancel},
        {"title bar on Abort/Retry/Ignore", MsgButtons::AbortRetryIgnore, 1, closeFromTitleBar,
         MsgAnswer::Cancel},
        {"Enter on default 2", MsgButtons::YesNo, 2, pressEnter, MsgAnswer::No},
        {"Enter on default 3", MsgButtons::AbortRetryIgnore, 3, pressEnter, MsgAnswer::Ignore},
        {"Esc with Cancel", MsgButtons::YesNoCancel, 1, escape, MsgAnswer::Cancel},
        {"Esc on OK", MsgButtons::Ok, 1, escape, MsgAnswer::Ok},
        {"Esc on Yes/No", MsgButtons::YesNo, 1, escapeThenClose, MsgAnswer::Cancel},
    };
    QtPrompter prompter;
    for (const Case& c : cases) {
        whenModalShows(c.act);
        const MsgAnswer answer =
            prompter.message({MsgIcon::Question, c.buttons, QStringLiteral("T"), QStringLiteral("x"),
                              c.defaultButton});
        EXPECT_EQ(msgAnswerName(answer), msgAnswerName(c.expected)) << c.what;
    }
}

TEST(QtPrompter, MessageBoxShowsTheTextPlainWithLineBreaks)
{
    QString shownText;
    QString shownTitle;
    whenModalShows([&](QWidget* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            shownText = label->text();
        }
        shownTitle = box->windowTitle();
        pressEnter(box);
    });
    QtPrompter prompter;
    prompter.message({MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Activity Information"),
                      QStringLiteral("All <b>Q</b> & A\rProgram "), 1});
    EXPECT_EQ(shownText, QStringLiteral("All <b>Q</b> & A\nProgram "));
    EXPECT_EQ(shownTitle, QStringLiteral("Activity Information"));
}

TEST(QtPrompter, InputBoxGivesTheTextOrEmptyOnCancel)
{
    QtPrompter prompter;
    QString prompt;
    whenModalShows([&](QWidget* dialog) {
        if (auto* label = dialog->findChild<QLabel*>())
            prompt = label->text();
        pressEnter(dialog);
    });
    EXPECT_EQ(prompter.input(QStringLiteral("Your name:\rFirst only"), QStringLiteral("Name"),
                             QStringLiteral("Ann")),
              QStringLiteral("Ann"));
    EXPECT_EQ(prompt, QStringLiteral("Your name:\nFirst only"));

    whenModalShows(closeFromTitleBar);
    EXPECT_EQ(prompter.input(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("Ann")), QString());
}

// A long prompt wraps inside a box of ordinary width.
TEST(QtPrompter, InputBoxWrapsALongPrompt)
{
    QtPrompter prompter;
    int boxWidth = 0;
    int labelHeight = 0;
    int lineHeight = 0;
    whenModalShows([&](QWidget* dialog) {
        if (auto* label = dialog->findChild<QLabel*>()) {
            labelHeight = label->height();
            lineHeight = label->fontMetrics().height();
        }
        boxWidth = dialog->width();
        pressEnter(dialog);
    });
    const QString prompt = QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, "
                                          "enter total number of Seconds (From 10 to 300) and click OK or press "
                                          "Enter. To just keep tract of time enter 0 and click OK or press Enter.");
    prompter.input(prompt, QStringLiteral("Timer Options"), QStringLiteral("0"));
    EXPECT_LT(boxWidth, 700);
    EXPECT_GE(labelHeight, 3 * lineHeight);
}

// A window manager cuts a title wider than its bar: a box with a short text and few
// buttons is still as wide as its title and the bar's icon and buttons.
TEST(QtPrompter, BoxesAreWideEnoughForTheirWholeTitle)
{
    struct Case {
        bool input;
        MsgIcon icon;
        MsgButtons buttons;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {false, MsgIcon::Question, MsgButtons::YesNo, "Sound Settings",
         "Sound Settings are:\rIf  Correct: Beep\rIf Incorrect: None\r\rSave Settings?"},
        {false, MsgIcon::Exclamation, MsgButtons::Ok, "Activity Directions", "Please Click Topic to Continue"},
        {false, MsgIcon::None, MsgButtons::Ok, "Articles of Faith - Article 13", "x"},
        {true, MsgIcon::None, MsgButtons::Ok, "Family Names Entry For Everyone", "Name:"},
    };
    QtPrompter prompter;
    const QFontMetrics titleMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    for (const Case& c : cases) {
        const QString title = QString::fromLatin1(c.title);
        int width = 0;
        whenModalShows([&](QWidget* box) {
            width = box->width();
            pressEnter(box);
        });
        if (c.input)
            prompter.input(QString::fromLatin1(c.text), title, QString());
        else
            prompter.message({c.icon, c.buttons, title, QString::fromLatin1(c.text), 1});
        EXPECT_GE(width, titleMetrics.horizontalAdvance(title) + titleBarAllowance()) << c.title;
    }
}

TEST(QtPrompter, ColorDialogReportsCancelDistinctly)
{
    QtPrompter prompter;
    whenModalShows(pressEnter);
    EXPECT_EQ(prompter.chooseColor(rgb(255, 0, 0)), std::optional<WinColor>(rgb(255, 0, 0)));
    whenModalShows(closeFromTitleBar);
    EXPECT_EQ(prompter.chooseColor(rgb(255, 0, 0)), std::nullopt);
}

TEST(QtPrompter, FontDialogKeepsTheStartingChoiceAndColour)
{
    QtPrompter prompter;
    FontChoice start;
    start.name = QStringLiteral("Liberation Sans");
    start.size = 12;
    start.bold = true;
    start.underline = true;
    start.color = 0x123456; // not one of the listed colours

    QString colorShown;
    whenModalShows([&](QWidget* dialog) {
        if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fontColor")))
            colorShown = combo->currentText();
        pressEnter(dialog);
    });
    const std::optional<FontChoice> chosen = prompter.chooseFont(start);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(colorShown, QStringLiteral("Custom"));
    EXPECT_EQ(chosen->name, start.name);
    EXPECT_DOUBLE_EQ(chosen->size, 12.0);
    EXPECT_TRUE(chosen->bold);
    EXPECT_FALSE(chosen->italic);
    EXPECT_TRUE(chosen->underline);
    EXPECT_FALSE(chosen->strikeout);
    EXPECT_EQ(chosen->color, 0x123456u);

    whenModalShows(closeFromTitleBar);
    EXPECT_EQ(prompter.chooseFont(start), std::nullopt);
}

// Pixels of the sample's picture within a few steps of color.
int inkOf(QWidget* sample, const QColor& color)
{
    const QImage image = sample->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                         + std::abs(pixel.blue() - color.blue())
                     < 30;
        }
    }
    return count;
}

TEST(QtPrompter, FontDialogSampleShowsTheChosenColour)
{
    QtPrompter prompter;
    FontChoice start;
    start.name = QStringLiteral("Liberation Sans");
    start.size = 14;
    start.color = rgb(255, 0, 0);

    int redAtStart = 0;
    int redAfter = 0;
    int blueAfter = 0;
    whenModalShows([&](QWidget* dialog) {
        QLineEdit* sample = nullptr;
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
            if (!sample)
                sample = group->findChild<QLineEdit*>();
        }
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fontColor"));
        if (sample && combo) {
            redAtStart = inkOf(sample, Qt::red);
            combo->setCurrentIndex(combo->findText(QStringLiteral("Blue")));
            redAfter = inkOf(sample, Qt::red);
            blueAfter = inkOf(sample, Qt::blue);
        }
        pressEnter(dialog);
    });
    const std::optional<FontChoice> chosen = prompter.chooseFont(start);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_GT(redAtStart, 20);
    EXPECT_EQ(redAfter, 0);
    EXPECT_GT(blueAfter, 20);
    EXPECT_EQ(chosen->color, rgb(0, 0, 255));
}

TEST(QtMousePointer, ReadsBackAndNeverStacks)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        QtMousePointer pointer;
        pointer.set(PointerShape::Hourglass);
        pointer.set(PointerShape::Hourglass);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        pointer.set(PointerShape::NoDrop);
        EXPECT_EQ(pointer.current(), PointerShape::NoDrop);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        pointer.set(PointerShape::IBeam);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
        // One Default takes every earlier shape off.
        pointer.set(PointerShape::Default);
        EXPECT_EQ(pointer.current(), PointerShape::Default);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        pointer.set(PointerShape::Default);
        pointer.set(PointerShape::Hourglass);
    }
    // A pointer that goes away takes its shape with it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

QByteArray page(const QByteArray& title, const QByteArray& body)
{
    return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

HelpWindow* helpOf(QWidget& owner)
{
    const auto windows = owner.findChildren<HelpWindow*>();
    return windows.size() == 1 ? windows.front() : nullptr;
}

TEST(HelpWindow, ShowsTheTopicThenTheIndexThenANotice)
{
    ProgramFolderFixture folder;
    QWidget owner;
    QtHelpViewer viewer;

    viewer.showTopic(1000, &owner);
    HelpWindow* help = helpOf(owner);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->currentPage(), QString());
    EXPECT_EQ(help->browser()->toPlainText(), QStringLiteral("Help is not available."));

    ASSERT_TRUE(folder.writeBytes(QStringLiteral("help/index.html"), page("Contents", "all topics")));
    viewer.showTopic(1000, &owner);
    ASSERT_EQ(helpOf(owner), help); // reused
    EXPECT_EQ(help->currentPage(), folder.filePath(QStringLiteral("help/index.html")));

    ASSERT_TRUE(folder.writeBytes(QStringLiteral("help/1000.HTML"), page("Topic", "the \x93topic\x94")));
    viewer.showTopic(1000, &owner);
    EXPECT_EQ(help->currentPage(), folder.filePath(QStringLiteral("help/1000.HTML")));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Topic"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("the \u201Ctopic\u201D")));

    viewer.showContents(&owner);
    ASSERT_EQ(helpOf(owner), help);
    EXPECT_EQ(help->currentPage(), folder.filePath(QStringLiteral("help/index.html")));
}

TEST(HelpWindow, LinksStayInTheHelpOrGoToTheBrowser)
{
    ProgramFolderFixture folder;
    TestServices ts;
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("help/index.html"), page("Contents", "x")));
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("help/1200.html"),
                                  page("Topic", "<a href=\"Index.html\">back</a>")));
    QWidget owner;
    QtHelpViewer viewer;
    viewer.showTopic(1200, &owner);
    HelpWindow* help = helpOf(owner);
    ASSERT_NE(help, nullptr);

    emit help->browser()->anchorClicked(QUrl(QStringLiteral("Index.html")));
    EXPECT_EQ(help->currentPage(), folder.filePath(QStringLiteral("help/index.html")));

    emit help->browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/a")));
    EXPECT_EQ(ts.log.entries(), std::vector<QString>{QStringLiteral("open https://example.org/a")});
    EXPECT_EQ(help->currentPage(), folder.filePath(QStringLiteral("help/index.html")));
}

// A page whose first link starts it, as on every shipped page, and two links in a line
// of text further down.
class HelpKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("help/index.html"), page("Contents", "all topics")));
        ASSERT_TRUE(folder.writeBytes(QStringLiteral("help/1200.html"),
                                      page("Topic", "<p><a href=\"index.html\">Contents</a></p>"
                                                    "<p>See <a href=\"1300.html\">one</a> and "
                                                    "<a href=\"Index.html\">two</a>.</p>")));
        viewer.showTopic(1200, &owner);
        help = helpOf(owner);
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    }

    // Where the keyboard is: the focused control, or the link chosen on the page.
    static QString keyboardAt()
    {
        QWidget* focus = QApplication::focusWidget();
        if (auto* browser = qobject_cast<QTextBrowser*>(focus)) {
            const QString link = browser->textCursor().selectedText();
            return link.isEmpty() ? QStringLiteral("page") : link;
        }
        return focus ? focus->objectName() : QStringLiteral("nothing");
    }

    // Where the keyboard goes, one press after another on the focused control.
    static QStringList press(Qt::Key key, int times)
    {
        QStringList visited;
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            visited << keyboardAt();
        }
        return visited;
    }

    ProgramFolderFixture folder;
    TestServices ts;
    QWidget owner;
    QtHelpViewer viewer;
    HelpWindow* help = nullptr;
};

TEST_F(HelpKeys, TabAndShiftTabGoRoundTheLinksAndTheButtonsTheOneWayAsTheOther)
{
    EXPECT_EQ(keyboardAt(), QStringLiteral("page"));
    EXPECT_EQ(press(Qt::Key_Tab, 6), (QStringList{"Contents", "one", "two", "HelpContents", "HelpClose", "Contents"}));
    EXPECT_EQ(press(Qt::Key_Backtab, 6), (QStringList{"HelpClose", "HelpContents", "two", "one", "Contents", "HelpClose"}));

    // Enter follows the chosen link, and the keys go on from the new page.
    EXPECT_EQ(press(Qt::Key_Backtab, 2), (QStringList{"HelpContents", "two"}));
    QTest::keyClick(help->browser(), Qt::Key_Return);
    EXPECT_EQ(help->currentPage(), folder.filePath(QStringLiteral("help/index.html")));
    EXPECT_EQ(keyboardAt(), QStringLiteral("page"));
    EXPECT_EQ(press(Qt::Key_Tab, 3), (QStringList{"HelpBack", "HelpContents", "HelpClose"}));
}

// The page with the focus is framed in the highlight's colour, and the chosen link is
// drawn in it; without the focus neither shows.
TEST_F(HelpKeys, ThePageShowsTheFocusAndTheChosenLink)
{
    QTextBrowser* page = help->browser();
    const QColor highlight = page->palette().color(QPalette::Active, QPalette::Highlight);
    const auto count = [&](const QImage& image, const QRegion& where) {
        int marked = 0;
        for (const QRect& r : where) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    marked += image.pixelColor(x, y) == highlight ? 1 : 0;
        }
        return marked;
    };
    const QRegion band = QRegion(page->rect()) - QRegion(page->rect().adjusted(2, 2, -2, -2));
    int bandArea = 0;
    for (const QRect& r : band)
        bandArea += r.width() * r.height();
    const auto shown = [&] {
        QCoreApplication::processEvents();
        return onScreen(page);
    };
    // The second line of text, with the links "one" and "two".
    const QRect line = page->viewport()->geometry().intersected(
        QRect(0, page->cursorRect(QTextCursor(page->document()->findBlockByNumber(1))).top() + page->viewport()->y(),
              page->width(), page->fontMetrics().height()));

    ASSERT_TRUE(page->hasFocus());
    const QImage focused = shown();
    EXPECT_EQ(count(focused, band), bandArea);
    EXPECT_EQ(count(focused, line), 0) << "no link is chosen yet";

    press(Qt::Key_Tab, 2);
    ASSERT_EQ(keyboardAt(), QStringLiteral("one"));
    const QImage chosen = shown();
    EXPECT_EQ(count(chosen, band), bandArea);
    EXPECT_GT(count(chosen, line), 0) << "the chosen link is drawn in the highlight";

    help->findChild<QWidget*>(QStringLiteral("HelpClose"))->setFocus(Qt::TabFocusReason);
    const QImage away = shown();
    EXPECT_EQ(count(away, band), 0);
    EXPECT_EQ(count(away, line), 0);
}

TEST(DesktopBrowser, AddressesBecomeUrls)
{
    ProgramFolderFixture folder;
    const QString helpIndex = QUrl::fromLocalFile(folder.filePath(QStringLiteral("help/index.html"))).toString();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("help/index.html"), helpIndex},
        {QStringLiteral("https://example.org/x?y=1"), QStringLiteral("https://example.org/x?y=1")},
        {QStringLiteral("mailto:family@example.org"), QStringLiteral("mailto:family@example.org")},
        {QStringLiteral("www.example.org"), QStringLiteral("http://www.example.org")},
        {QStringLiteral("/tmp/a b.html"), QStringLiteral("file:///tmp/a b.html")},
        {QStringLiteral("  "), QString()},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(browserUrl(address).toString(), expected) << address.toStdString();
}

// The desktop is asked for the default program of the address's type; a desktop that
// answers "none" has no browser set and nothing is launched.
TEST(DesktopBrowser, LaunchesOnlyWhereTheDesktopHasAProgram)
{
    ProgramFolderFixture folder;
    struct Case {
        const char* address;
        std::optional<QString> handler;
        bool launchWorks;
        const char* typeAsked;
        bool launched;
        bool opened;
    };
    const Case cases[] = {
        {"help/index.html", QStringLiteral("firefox-esr.desktop"), true, "text/html", true, true},
        {"help/index.html", QString(), true, "text/html", false, false},
        {"https://example.org/", QString(), true, "x-scheme-handler/https", false, false},
        {"help/index.html", std::nullopt, true, "text/html", true, true},    // cannot ask: trust the launch
        {"help/index.html", std::nullopt, false, "text/html", true, false},  // and its failure
        {"   ", QStringLiteral("x.desktop"), true, "", false, false},
    };
    for (const Case& c : cases) {
        QString asked;
        bool launched = false;
        DesktopBrowser browser(
            [&](const QString& type) {
                asked = type;
                return c.handler;
            },
            [&](const QUrl&) {
                launched = true;
                return c.launchWorks;
            });
        EXPECT_EQ(browser.open(QLatin1String(c.address)), c.opened) << c.address;
        EXPECT_EQ(asked, QLatin1String(c.typeAsked)) << c.address;
        EXPECT_EQ(launched, c.launched) << c.address;
    }
}

const QString kApp = QStringLiteral("VelorAct");
const QString kGroup = QStringLiteral("User1");
const QString kKey = QStringLiteral("Toolbar1");

TEST(SettingsToolbarStore, RoundTripsThroughTheUserSettings)
{
    QTemporaryDir config;
    SettingsToolbarStore store(config.path());
    // The store keeps no scratch copy: a temporary folder that is a file, where nothing
    // can be made, is no matter.
    const QString notAFolder = config.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QFile(notAFolder).open(QIODevice::WriteOnly));
    const EnvironmentScope temp("TMPDIR", QFile::encodeName(notAFolder));
    EXPECT_EQ(store.location(kApp), config.filePath(QStringLiteral("VelorAct/VelorAct.conf")));

    EXPECT_EQ(store.load(kApp, kGroup, kKey), QString());
    EXPECT_TRUE(store.save(kApp, kGroup, kKey, QStringLiteral("1,2,-3,4")));
    EXPECT_EQ(store.load(kApp, kGroup, kKey), QStringLiteral("1,2,-3,4"));
    EXPECT_EQ(store.load(kApp, kGroup, QStringLiteral("Toolbar2")), QString());

    QFile file(store.location(kApp));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("[User1]")) << content.constData();
    EXPECT_TRUE(content.contains("Toolbar1=")) << content.constData();

    // Written by hand without quotes, the layout reads back as one text.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[User1]\nToolbar1=5,6,7\n");
    file.close();
    EXPECT_EQ(SettingsToolbarStore(config.path()).load(kApp, kGroup, kKey), QStringLiteral("5,6,7"));

    // A damaged file reads as nothing saved and is written over, and that save is no failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("\0\1[User1\nToolbar1=\"5,6\n\xff", 22));
    file.close();
    SettingsToolbarStore again(config.path());
    EXPECT_EQ(again.load(kApp, kGroup, kKey), QString());
    EXPECT_TRUE(again.save(kApp, kGroup, kKey, QStringLiteral("4,3")));
    EXPECT_EQ(SettingsToolbarStore(config.path()).load(kApp, kGroup, kKey), QStringLiteral("4,3"));
}

TEST(SettingsToolbarStore, AFailedSaveIsToldKeepsTheOldFileAndHoldsForTheRun)
{
    // Over a good file and over a damaged one.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "good");
        QTemporaryDir config;
        SettingsToolbarStore store(config.path());
        ASSERT_TRUE(store.save(kApp, kGroup, kKey, QStringLiteral("1,2,3")));
        QFile file(store.location(kApp));
        if (damaged) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[User1\nToolbar1=\"1,2\n");
            file.close();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        {
            // The disk takes no more than a few bytes: the new file cannot be written.
            const FileSizeLimit full(8);
            ASSERT_TRUE(full.active());
            EXPECT_FALSE(store.save(kApp, kGroup, kKey, QStringLiteral("3,2,-1")));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_EQ(QDir(config.filePath(kApp)).entryList(QDir::Files | QDir::Hidden), QStringList{kApp + ".conf"})
            << "a part-written file was left";
        EXPECT_EQ(store.load(kApp, kGroup, kKey), QStringLiteral("3,2,-1"));

        // Once a save lands, that is what is kept.
        EXPECT_TRUE(store.save(kApp, kGroup, kKey, QStringLiteral("2,3,1")));
        EXPECT_EQ(SettingsToolbarStore(config.path()).load(kApp, kGroup, kKey), QStringLiteral("2,3,1"));
    }
}

// A pipe by the file's name waits for a writer for good, a device may never end: only a
// regular file is read or written over.
TEST(SettingsToolbarStore, WhatIsNoRegularFileIsNeitherReadNorWritten)
{
    // Each kind of non-file, and a link to a device (nullopt) that reads without end.
    std::vector<std::optional<NonFile>> kinds(std::begin(kEveryNonFile), std::end(kEveryNonFile));
    kinds.push_back(std::nullopt);
    for (const std::optional<NonFile>& kind : kinds) {
        SCOPED_TRACE(kind ? nonFileName(*kind) : "link to a device");
        QTemporaryDir config;
        SettingsToolbarStore store(config.path());
        const QString path = store.location(kApp);
        ASSERT_TRUE(QDir(config.path()).mkdir(kApp));
        ASSERT_TRUE(kind ? makeNonFile(path, *kind) : QFile::link(QStringLiteral("/dev/zero"), path));

        const Watchdog watchdog(QStringLiteral("the toolbar store over a non-file"), std::chrono::seconds(60));
        EXPECT_EQ(store.load(kApp, kGroup, kKey), QString());
        EXPECT_FALSE(store.save(kApp, kGroup, kKey, QStringLiteral("2,1")));
        // Held for the run all the same.
        EXPECT_EQ(store.load(kApp, kGroup, kKey), QStringLiteral("2,1"));
        EXPECT_TRUE(kind ? isNonFileOfKind(path, *kind) : QFileInfo(path).isSymLink());
    }
}

// A layout file grown huge past its lines (zeros after them, sparse on disk) still gives
// the layout at its head, and a save keeps those lines alone.
TEST(SettingsToolbarStore, AFileGrownHugeKeepsTheLinesAtItsHead)
{
    for (const qint64 size : {kMaxLayoutFileSize + 1, qint64(1) << 30}) {
        SCOPED_TRACE(size);
        QTemporaryDir config;
        SettingsToolbarStore store(config.path());
        ASSERT_TRUE(store.save(kApp, QStringLiteral("Other"), QStringLiteral("Kept"), QStringLiteral("1,2")));
        ASSERT_TRUE(store.save(kApp, kGroup, kKey, QStringLiteral("5,6")));
        ASSERT_TRUE(QFile::resize(store.location(kApp), size));

        EXPECT_EQ(SettingsToolbarStore(config.path()).load(kApp, kGroup, kKey), QStringLiteral("5,6"));
        EXPECT_TRUE(SettingsToolbarStore(config.path()).save(kApp, kGroup, kKey, QStringLiteral("2,1")));
        EXPECT_LT(QFileInfo(store.location(kApp)).size(), 100);
        SettingsToolbarStore again(config.path());
        EXPECT_EQ(again.load(kApp, kGroup, kKey), QStringLiteral("2,1"));
        EXPECT_EQ(again.load(kApp, QStringLiteral("Other"), QStringLiteral("Kept")), QStringLiteral("1,2"));
    }
}

// A save killed halfway leaves its new file beside the old one and nothing in the
// temporary folder; the start-up clean-up takes that file and nothing of the user's.
TEST(SettingsToolbarStore, AKilledSaveLeavesATemporaryThatTheCleanUpTakes)
{
    QTemporaryDir config;
    SettingsToolbarStore store(config.path());
    ASSERT_TRUE(store.save(kApp, kGroup, kKey, QStringLiteral("1,2")));
    const QString folder = QFileInfo(store.location(kApp)).absolutePath();
    const QStringList users = {kApp + ".conf.backup", kApp + ".conf.lock", "notes.txt"};
    for (const QString& name : users) {
        QFile own(QDir(folder).filePath(name));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    }

    QTemporaryDir scratch;
    {
        const EnvironmentScope temp("TMPDIR", QFile::encodeName(scratch.path()));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Killed as the new file reaches the disk, having read the old one first.
            setDiskCalls({{}, [](int) -> int { ::_exit(0); }});
            store.save(kApp, kGroup, kKey, QStringLiteral("2,1"));
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the save never reached the disk through our calls";
    }
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "the killed save left something in the temporary folder";

    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), users.size() + 2) << "no temporary was left";
    EXPECT_EQ(removeLeftoverSaves(store.location(kApp)), 1);
    QStringList expected = users + QStringList{kApp + ".conf"};
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(SettingsToolbarStore(config.path()).load(kApp, kGroup, kKey), QStringLiteral("1,2"));
}

// The layout file is in QSettings' INI format: what either writes the other reads alike,
// and a save changes the layout's line alone.
TEST(SettingsToolbarStore, ReadsAndWritesTheFileAsQSettingsDoes)
{
    QTemporaryDir folder;
    int files = 0;
    const QString layoutKey = kGroup + QLatin1Char('/') + kKey;
    // Every value QSettings reads from text, a list joined with ','. Each text goes into a
    // file of its own: QSettings keeps what it read of a path, and a file rewritten within
    // the same second at the same size passes for unchanged.
    const auto readByQSettings = [&](const QByteArray& text) {
        const QString path = folder.filePath(QStringLiteral("VelorAct%1.conf").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        std::map<QString, QString> values;
        const QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys()) {
            const QVariant value = settings.value(key);
            values[key] = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                    : value.toString();
        }
        return values;
    };
    const QString next = QStringLiteral("3,-1,2");
    const auto check = [&](const QByteArray& text, const QString& layout, const QByteArray& written) {
        SCOPED_TRACE(text.constData());
        std::map<QString, QString> values = readByQSettings(text);
        EXPECT_EQ(values[layoutKey], layout);
        EXPECT_EQ(layoutInSettingsText(text, kGroup, kKey), layout);

        const QByteArray saved = settingsTextWithLayout(text, kGroup, kKey, next);
        EXPECT_EQ(saved, written);
        values[layoutKey] = next;
        EXPECT_EQ(readByQSettings(saved), values);
        EXPECT_EQ(layoutInSettingsText(saved, kGroup, kKey), next);
    };

    struct Case {
        const char* text;
        const char* layout;
        const char* written;
    };
    const Case cases[] = {
        {"", "", "[User1]\nToolbar1=\"3,-1,2\"\n"},
        {"[User1]\nToolbar1=\"1,2,-3\"\n", "1,2,-3", "[User1]\nToolbar1=\"3,-1,2\"\n"},
        // Written by hand without quotes: a list.
        {"[User1]\nToolbar1=5, 6 ,7\n", "5,6,7", "[User1]\nToolbar1=\"3,-1,2\"\n"},
        // Comments, line ends, escapes and the same key in other sections.
        {"; kept\r\n[General]\r\nToolbar1=9\r\n[User1]\r\nToolbar2=\"8\"\r\nToolbar1 = \"4,\\x35\" ; note\r\n"
         "[Other]\r\nToolbar1=7\r\n",
         "4,5",
         "; kept\r\n[General]\r\nToolbar1=9\r\n[User1]\r\nToolbar2=\"8\"\r\nToolbar1=\"3,-1,2\" ; note\r\n"
         "[Other]\r\nToolbar1=7\r\n"},
        // A section in two parts: the last line of the name counts.
        {"[User1]\nToolbar1=1\n[Other]\na=\"b,c\"\n[User1]\nToolbar1=2\nk=v", "2",
         "[User1]\nToolbar1=1\n[Other]\na=\"b,c\"\n[User1]\nToolbar1=\"3,-1,2\"\nk=v"},
        {"[User1]\nToolbar2=x\n[Other]\nb=1", "", "[User1]\nToolbar2=x\nToolbar1=\"3,-1,2\"\n[Other]\nb=1"},
        {"\xef\xbb\xbf[Other]\nToolbar1=3", "", "\xef\xbb\xbf[Other]\nToolbar1=3\n\n[User1]\nToolbar1=\"3,-1,2\"\n"},
    };
    for (const Case& c : cases)
        check(c.text, QString::fromUtf8(c.layout), c.written);

    // A file QSettings wrote.
    const QString path = folder.filePath(QStringLiteral("VelorAct.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("top"), 1);
        settings.setValue(QStringLiteral("Other/Name"), QStringLiteral(" a;b "));
        settings.setValue(layoutKey, QStringLiteral("2,-4,1"));
        settings.setValue(QStringLiteral("User1/Toolbar2"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray byQSettings = file.readAll();
    file.close();
    ASSERT_TRUE(byQSettings.contains("Toolbar1=\"2,-4,1\"")) << byQSettings.constData();
    check(byQSettings, QStringLiteral("2,-4,1"), QByteArray(byQSettings).replace("\"2,-4,1\"", "\"3,-1,2\""));

    // Layouts that need quotes or escapes.
    for (const QString& layout : {QStringLiteral("7"), QString(), QStringLiteral(" 1;2= "),
                                  QStringLiteral("@\"a\\b\"\t\x01" "2\u00e9")}) {
        const QByteArray text = settingsTextWithLayout(QByteArray(), kGroup, kKey, layout);
        EXPECT_EQ(readByQSettings(text)[layoutKey], layout) << text.constData();
        EXPECT_EQ(layoutInSettingsText(text, kGroup, kKey), layout) << text.constData();
    }
}

// Runs before the layout was read in memory left a private copy of it in the temporary
// folder when they were killed, and its lock file. Only such a folder, holding nothing
// else, goes, and only when its lock is stale: a copy still running keeps its folder.
TEST(SettingsToolbarStore, StartUpRemovesTheLayoutCopiesKilledRunsLeft)
{
    QTemporaryDir temp;
    QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath(QStringLiteral("layout.conf"));
    ASSERT_TRUE(QFile(outsideFile).open(QIODevice::WriteOnly));
    // A lock file a killed run left is empty and old; one a live run holds is its own;
    // one naming a process that has ended is stale however new.
    enum class Lock { Left, Held, DeadWriter };
    struct Folder {
        const char* name;
        QStringList inside; // a name ending in '/' is a folder, one ending in '>' a link to a file elsewhere
        bool goes;
        Lock lock = Lock::Left;
    };
    const Folder folders[] = {
        {"VelorAct-aBcDeF", {"layout.conf"}, true},
        {"VelorAct-Q1w2E3", {"layout.conf"}, true},
        {"VelorAct-locked", {"layout.conf", "layout.conf.lock"}, true},
        {"VelorAct-lockIt", {"layout.conf.lock"}, true},
        {"VelorAct-liveLk", {"layout.conf", "layout.conf.lock"}, false, Lock::Held},
        {"VelorAct-deadLk", {"layout.conf", "layout.conf.lock"}, true, Lock::DeadWriter},
        {"VelorAct-twoLck", {"layout.conf.lock", "other.lock"}, false},
        {"VelorAct-lockDr", {"layout.conf", "layout.conf.lock/"}, false},
        {"VelorAct-lockLn", {"layout.conf", "layout.conf.lock>"}, false},
        {"VelorAct-aBcDe", {"layout.conf"}, false},
        {"VelorAct-aBcDeFg", {"layout.conf"}, false},
        {"VelorAct-aB.DeF", {"layout.conf"}, false},
        {"velorAct-aBcDeF", {"layout.conf"}, false},
        {"Other-aBcDeF", {"layout.conf"}, false},
        {"VelorAct-twoOne", {"layout.conf", "notes.txt"}, false},
        {"VelorAct-hidden", {"layout.conf", ".notes"}, false},
        {"VelorAct-nofile", {}, false},
        {"VelorAct-folder", {"layout.conf/"}, false},
        {"VelorAct-linked", {"layout.conf>"}, false},
    };
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    std::vector<std::unique_ptr<QLockFile>> held;
    for (const Folder& f : folders) {
        const QDir dir(temp.filePath(QLatin1String(f.name)));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        for (const QString& name : f.inside) {
            if (name.endsWith(QLatin1Char('/'))) {
                ASSERT_TRUE(dir.mkdir(name.chopped(1)));
            } else if (name.endsWith(QLatin1Char('>'))) {
                ASSERT_TRUE(QFile::link(outsideFile, dir.filePath(name.chopped(1))));
            } else if (name == QLatin1String("layout.conf.lock") && f.lock == Lock::Held) {
                held.push_back(std::make_unique<QLockFile>(dir.filePath(name)));
                ASSERT_TRUE(held.back()->tryLock());
            } else {
                QFile file(dir.filePath(name));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                if (name != QLatin1String("layout.conf.lock"))
                    continue;
                if (f.lock == Lock::DeadWriter)
                    file.write(QByteArray::number(ended) + "\nVelorAct\n" + QSysInfo::machineHostName().toUtf8() + "\n");
                else
                    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                                 QFileDevice::FileModificationTime));
            }
        }
    }
    // A link to a folder elsewhere that looks like a copy's, and a file by such a name.
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("copy")));
    const QString linkedCopy = elsewhere.filePath(QStringLiteral("copy/layout.conf"));
    ASSERT_TRUE(QFile(linkedCopy).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("copy")),
                            temp.filePath(QStringLiteral("VelorAct-linkTo"))));
    ASSERT_TRUE(QFile(temp.filePath(QStringLiteral("VelorAct-aFile1"))).open(QIODevice::WriteOnly));

    EXPECT_EQ(removeLeftoverLayoutCopies(temp.path()), 5);
    for (const Folder& f : folders)
        EXPECT_EQ(QFileInfo::exists(temp.filePath(QLatin1String(f.name))), !f.goes) << f.name;
    EXPECT_TRUE(QFileInfo(temp.filePath(QStringLiteral("VelorAct-linkTo"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(temp.filePath(QStringLiteral("VelorAct-aFile1"))));
    EXPECT_TRUE(QFileInfo::exists(outsideFile));
    EXPECT_TRUE(QFileInfo::exists(linkedCopy));
    for (const auto& lock : held)
        EXPECT_TRUE(lock->isLocked() && QFileInfo::exists(lock->fileName()));
}

TEST(TestDoubles, LogInOrderAndInstallForTheirLifetime)
{
    const Services before = services();
    {
        TestServices ts;
        EXPECT_EQ(services().prompter, &ts.prompter);
        ts.prompter.queueAnswer(MsgAnswer::No);
        ts.clock.afterSleep = [](FakeClock& clock) { clock.advance(1); };

        services().sound->beep();
        EXPECT_EQ(showMessage(MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("Q"),
                              QStringLiteral("a\rb"), 2),
                  MsgAnswer::No);
        services().clock->sleepMs(10);
        services().clock->sleepMs(20);
        services().pointer->set(PointerShape::Hourglass);
        EXPECT_EQ(showMessage(MsgIcon::Critical, MsgButtons::YesNoCancel, QStringLiteral("T"),
                              QStringLiteral("x"), 2),
                  MsgAnswer::No); // script empty: the default button

        const std::vector<QString> expected = {
            QStringLiteral("beep"),
            QStringLiteral("box Question YesNo 'Q' 'a\rb' default 2"),
            QStringLiteral("sleep 30"),
            QStringLiteral("pointer Hourglass"),
            QStringLiteral("box Critical YesNoCancel 'T' 'x' default 2"),
        };
        EXPECT_EQ(ts.log.entries(), expected) << ts.log.dump().toStdString();
        EXPECT_EQ(ts.log.count(QStringLiteral("box")), 2);
        EXPECT_EQ(ts.clock.elapsedMs(), 32);
        EXPECT_EQ(ts.clock.now().time(), QTime(12, 0, 0, 32));
    }
    EXPECT_EQ(services().prompter, before.prompter);
}

} // namespace
} // namespace vz
