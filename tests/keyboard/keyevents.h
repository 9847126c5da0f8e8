#pragma once
// Keys delivered as the window system delivers them: to the window that has the keyboard.

#include "platform/deferred.h"
#include "platform/form.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vz::keyevents {

inline void settle()
{
    letPendingEventsRun();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letPendingEventsRun();
}

// The window that gets the keyboard: the open menu while there is one.
inline QWindow* keyWindow(QWidget* window)
{
    QWidget* popup = QApplication::activePopupWidget();
    return (popup ? popup : window)->windowHandle();
}

inline void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier)
{
    QTest::keyClick(keyWindow(window), key, held);
    settle();
}

// Alt held down, the letter pressed and let go, then Alt let go.
inline void altLetter(QWidget* window, Qt::Key letter, Qt::KeyboardModifiers alsoHeld = Qt::NoModifier)
{
    QTest::keyPress(keyWindow(window), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(keyWindow(window), letter, Qt::AltModifier | alsoHeld);
    QTest::keyRelease(keyWindow(window), Qt::Key_Alt, Qt::NoModifier);
    settle();
}

// While it lives, closes a modal window of ours from inside its loop, as soon as one shows.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* form = qobject_cast<Form*>(top); form && form->isShownModal())
                    form->close();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

// Starts a hangman game on one known word, so that a test knows which letters guess right.
inline void startHangmanOn(Hangman* w, const QString& word)
{
    HangmanGame& game = w->game();
    game.LevelWords[0][1] = word;
    game.LevelSize[0] = 1;
    game.UsedCount[0] = 0;
    game.UsedMarks[0][1] = 0;
    QTest::mouseClick(w->Command2, Qt::LeftButton); // Start
    settle();
}

} // namespace vz::keyevents
