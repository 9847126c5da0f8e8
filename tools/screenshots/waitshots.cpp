// Pictures of the whole screen taken in the middle of waits, on the computer's own clock:
// the matching game's miss, the crossword's check and the hangman's drop. Then keys typed through the X
// server (xdotool, when installed) after a check, after No to View Puzzle Words and
// after No and Yes to Word Help, and what reached the answer box. Usage: vz_waitshots <output folder>
// Run under Xvfb (take.sh shows how).

#include "crossword/form25.h"
#include "platform/form.h"
#include "matching/form3.h"
#include "word_games/hangman.h"
#include "platform/cluelistbox.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "shell/appstate.h"
#include "shell/startfrm.h"

#include <QAction>
#include "shotsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

QString g_out;

void saveScreen(const QString& name)
{
    const QString path = g_out + QLatin1Char('/') + name;
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// Takes the screen after ms, whatever the program is doing then (a wait runs timers).
void screenAfter(int ms, const QString& name)
{
    QTimer::singleShot(ms, [name] { saveScreen(name); });
}

void matchingMiss()
{
    vz::appState().MatchLevelFlag = 1;
    auto* w = showNew<vz::Form3>();
    QTest::mouseClick(w->Command2, Qt::LeftButton); // Start
    settle(300);
    const auto& values = w->game().CardValue;
    const int a = 0;
    int b = 1;
    while (b + 1 < int(values.size()) && values[std::size_t(b)] == values[std::size_t(a)])
        ++b;
    QTest::mouseClick(w->cmdCommand[std::size_t(a)], Qt::LeftButton);
    settle(300);
    // No sound is chosen: the miss pauses two seconds.
    screenAfter(700, QStringLiteral("matching-miss-mid-pause.png"));
    QElapsedTimer took;
    took.start();
    QTest::mouseClick(w->cmdCommand[std::size_t(b)], Qt::LeftButton);
    std::printf("cards %d and %d (%s, %s): the miss took %lld ms\n", a, b, qPrintable(values[std::size_t(a)]),
                qPrintable(values[std::size_t(b)]), took.elapsed());
    settle(300);
    saveScreen(QStringLiteral("matching-miss-after.png"));
    w->close();
    settle(300);
}

vz::Form25* crosswordInPlay()
{
    auto* w = showNew<vz::Form25>();
    QTest::mouseClick(w->Command1, Qt::LeftButton); // Start
    settle(300);
    QTest::mouseClick(w->Command5, Qt::LeftButton); // Use Puzzle
    settle(300);
    return w;
}

// Types text through the X server, as a player would, and says what the box holds.
void typeAndReport(vz::Form25* w, const char* after)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) {
        std::printf("xdotool not found: no typing after %s\n", after);
        return;
    }
    for (const char* key : {"a", "b", "c"}) {
        // The program keeps running while xdotool types; the box is read only after the
        // key has reached it, however slowly xdotool starts.
        QProcess typing;
        typing.start(xdotool, {QStringLiteral("type"), QString::fromLatin1(key)});
        typing.waitForStarted();
        while (typing.state() != QProcess::NotRunning)
            settle(20);
        settle(300);
    }
    std::printf("typed abc after %s: the answer box shows \"%s\"\n", after, qPrintable(w->Command3D1->text()));
}

// Presses a key (Enter: the default answer) through the X server in the box of that
// title, once it is shown. The box's window carries its title before it is mapped, and
// is mapped before it takes keys; a key sent too early goes to the window behind the
// modal box, which drops it. So the box is watched from here, focused, and pressed
// again while it stays shown.
bool answerLater(const QString& title, const QString& key = QStringLiteral("Return"))
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return false;
    auto* timer = new QTimer;
    auto seen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || box->windowTitle() != title) {
            if (*seen)
                timer->deleteLater();
            return;
        }
        *seen = true;
        const QString id = QString::number(box->winId());
        QProcess::startDetached(QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("\"$0\" windowfocus --sync %1 && \"$0\" key %2")
                                                           .arg(id, key),
                                 xdotool});
    });
    timer->start(700);
    return true;
}

void crosswordCheck()
{
    vz::Form25* w = crosswordInPlay();
    // The first word right, the second wrong, the rest blank.
    const vz::CrosswordPuzzle& p = w->puzzle();
    for (int k = 1; k <= 2; ++k) {
        QString word = p.entry(vz::Crossword::Across, k).Answer;
        if (k == 2)
            word[0] = word[0] == u'X' ? u'Y' : u'X';
        QTest::keyClicks(w->Command3D1, word.toLower());
        QTest::keyClick(w->Command3D1, Qt::Key_Return);
        settle(200);
    }
    screenAfter(250, QStringLiteral("crossword-check-bars-rising.png"));
    screenAfter(1300, QStringLiteral("crossword-check-bars.png"));
    screenAfter(3400, QStringLiteral("crossword-check-counts.png"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle(300);
    typeAndReport(w, "an unsolved check");

    // The box asks with No as its default answer, which Enter gives.
    if (answerLater(QStringLiteral("View Puzzle Words"))) {
        w->mOEnd->trigger();
        settle(300);
        typeAndReport(w, "No to View Puzzle Words");
    }
    w->close();
    settle(300);
}

// Word Help asks first: No (its default) and then Yes, each followed by typing.
void crosswordWordHelp()
{
    vz::Form25* w = crosswordInPlay();
    if (answerLater(QStringLiteral("Word Help"))) {
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        settle(300);
        typeAndReport(w, "No to Word Help");
    }
    if (answerLater(QStringLiteral("Word Help"), QStringLiteral("y"))) {
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        settle(300);
        saveScreen(QStringLiteral("crossword-word-help.png"));
        typeAndReport(w, "Yes to Word Help");
    }
    w->close();
    settle(300);
}

// A lost word: the man at rest, then pictures along the drop.
void hangmanDrop()
{
    auto* w = showNew<vz::Hangman>();
    QTest::mouseClick(w->Command2, Qt::LeftButton); // Start
    settle(300);
    saveScreen(QStringLiteral("hangman-rest.png"));
    for (char c = 'a'; c <= 'z' && w->game().MissCount < 10; ++c) {
        if (w->game().CurrentWord.contains(QChar(c).toUpper()))
            continue;
        if (w->game().MissCount == 9) {
            for (int ms : {1000, 1600, 2200, 2800})
                screenAfter(ms, QStringLiteral("hangman-drop-%1ms.png").arg(ms));
        }
        QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(focus, c);
        settle(100);
    }
    settle(3000);
    w->close();
    settle(300);
}

} // namespace

int main(int argc, char* argv[])
{
    vz::Application app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir folder;
    if (const int failed = prepareShots(argc, argv, g_out, folder))
        return failed;
    vz::RealServices real;
    vz::installRealServices(real);
    vz::services().toolbarStore = nullptr;
    // The activity windows place themselves by the main window.
    vz::appState().SplashShown = 99;
    vz::Startfrm main;
    main.show();
    settle(500);
    // The main window has read the saved sound settings: no sounds here, so a miss
    // pauses its full two seconds.
    vz::appState().CorrectSound = QStringLiteral("99");
    vz::appState().IncorrectSound = QStringLiteral("99");
    matchingMiss();
    crosswordCheck();
    crosswordWordHelp();
    hangmanDrop();
    return 0;
}
