// Pictures of the crossword window: Ready, the puzzle choice panel, both levels in play
// (a highlighted word, typed letters, the result lines of a check), the smiley and the
// Word Help Option panel, and a Gospel Related puzzle of each level.
#include "crossword/form25.h"
#include "shotsupport.h"
#include "platform/cluelistbox.h"
#include "platform/commandbutton.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QScreen>
#include <functional>

void takeCrosswordShots(const std::function<void(const QPixmap&, const QString&)>& save,
                        const std::function<void(int)>& settle)
{
    using namespace vz;
    auto play = [&](Form25* w, int level, const QString& name) {
        w->Option3D2[std::size_t(level)]->setValue(true);
        w->Command1->click();
        settle(300);
        if (level == 0)
            save(w->grab(), QStringLiteral("crossword-choice.png"));
        w->Command5->click();
        settle(300);
        w->List1->selectIndex(0, true);
        settle(100);
        // Two words entered, the first right and the second wrong, and a third begun.
        const CrosswordPuzzle& p = w->puzzle();
        w->Command3D1->setText(p.entry(Crossword::Across, 1).Answer);
        w->EnterAnswerIntoGrid();
        settle(100);
        QString wrong = p.entry(Crossword::Across, 2).Answer;
        wrong[0] = wrong[0] == u'X' ? u'Y' : u'X';
        w->Command3D1->setText(wrong);
        w->EnterAnswerIntoGrid();
        settle(200);
        const QString third = p.entry(Crossword::Across, 3).Answer;
        for (int k = 0; k < 2 && k < third.size(); ++k)
            w->HandleAnswerKey(third[k].toLower().unicode());
        settle(200);
        save(w->grab(), name + QStringLiteral("-typing.png"));
        w->CheckPuzzle();
        settle(200);
        save(w->grab(), name + QStringLiteral("-checked.png"));
    };

    auto* w = showNew<Form25>();
    save(w->grab(), QStringLiteral("crossword-ready.png"));
    w->Command4->click();
    settle(200);
    save(w->grab(), QStringLiteral("crossword-word-help-option.png"));
    w->Command7->click();
    settle(200);
    play(w, 0, QStringLiteral("crossword-level1"));
    w->Panel3D27->show();
    w->Panel3D27->raise();
    w->Panel3D7[0]->hide();
    settle(200);
    save(w->grab(), QStringLiteral("crossword-smiley.png"));
    w->Panel3D27->hide();
    w->Panel3D7[0]->show();
    w->close();
    settle(300);

    // Level 2 in full screen display, where the resizer scales everything.
    const AppState saved = appState();
    appState().DisplayMode = Display::FullScreen;
    // The main window is maximised in that mode: the panel centres on the whole screen.
    appState().MainWidth = float(QApplication::primaryScreen()->availableGeometry().width() * 15);
    appState().MainHeight = float(QApplication::primaryScreen()->availableGeometry().height() * 15);
    w = showNew<Form25>();
    play(w, 1, QStringLiteral("crossword-level2"));
    w->close();
    settle(300);
    appState() = saved;

    // A Gospel Related puzzle of each level, from the files in the program folder.
    for (int level : {0, 1}) {
        w = showNew<Form25>();
        w->Option3D1[0]->setValue(true);
        settle(100);
        play(w, level, QStringLiteral("crossword-gospel-level%1").arg(level + 1));
        w->close();
        settle(300);
    }
}
