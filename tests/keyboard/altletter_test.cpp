// Alt with a letter in every window that takes typed text: the letter is never typed; the
// menu or button it marks still answers, and a greyed button's key does nothing.
#include "crossword/form25.h"
#include "platform/command3d.h"
#include "platform/programfolder.h"
#include "shell/activitywindow.h"
#include "shell/form12.h"
#include "support/activityfixture.h"
#include "support/programfolderfixture.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "word_games/form6.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vz {
namespace {

class AltLetterTest : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        ProgramFolder::setPath(ProgramFolderFixture::shippedFolderCopy());
    }

    template <typename W>
    static W* show(W* w)
    {
        w->show();
        flush();
        return w;
    }
};

// The text a box shows: a line edit's text or a button's caption.
QString textOf(const QWidget* box)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->text();
    if (auto* attempt = qobject_cast<const Command3D*>(box))
        return attempt->caption();
    if (auto* button = qobject_cast<const QAbstractButton*>(box))
        return button->text();
    return {};
}

TEST_F(AltLetterTest, AnAltLetterIsACommandNeverATypedLetter)
{
    // The thoughts reader with "love" typed into its search box.
    const auto openSearchBox = [](QPointer<Form>& window) -> QWidget* {
        auto* w = show(new Form11);
        window = w;
        w->OpenSearchBox();
        flush();
        w->Text1->setFocus();
        QTest::keyClicks(w->Text1, "love");
        flush();
        return w->Text1;
    };
    struct Case {
        const char* what;
        // Opens the window in its state, types some text and leaves the box focused.
        std::function<QWidget*(QPointer<Form>&)> open;
        Qt::Key key;
        // What the key does; empty when it is to do nothing at all.
        std::function<bool(Form*)> happened;
    };
    auto crossword = [this](QPointer<Form>& window) -> QWidget* {
        auto* w = show(new Form25);
        window = w;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        flush();
        ts.random.queue(0.1f);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        flush();
        QTest::keyClicks(w->Command3D1, "ab");
        flush();
        return w->Command3D1;
    };
    auto optionsOpen = [](Form* w) {
        QMenu* menu = static_cast<ActivityWindow*>(w)->mO;
        const bool open = menu->isVisible();
        menu->hide();
        return open;
    };
    const std::vector<Case> cases = {
        {"crossword, the Options menu", crossword, Qt::Key_O, optionsOpen},
        {"crossword, Help", crossword, Qt::Key_H,
         [this](Form*) { return ts.log.last().startsWith(QStringLiteral("help ")); }},
        {"crossword, Word Help greyed",
         [crossword](QPointer<Form>& window) {
             QWidget* box = crossword(window);
             static_cast<Form25*>(window.data())->Command4->setEnabled(false);
             return box;
         },
         Qt::Key_W, nullptr},
        {"crossword, no key of its own", crossword, Qt::Key_Q, nullptr},
        {"family names",
         [](QPointer<Form>& window) -> QWidget* {
             auto* w = show(new Form12);
             window = w;
             w->Text1[0]->setFocus();
             QTest::keyClicks(w->Text1[0], "Ann");
             flush();
             return w->Text1[0];
         },
         Qt::Key_Q, nullptr},
        {"date utility's year box",
         [](QPointer<Form>& window) -> QWidget* {
             auto* w = show(new DateF);
             window = w;
             w->Text3->setFocus();
             w->Text3->selectAll();
             QTest::keyClicks(w->Text3, "2001");
             flush();
             return w->Text3;
         },
         Qt::Key_K, nullptr},
        {"thoughts reader's search box",
         openSearchBox,
         Qt::Key_Q, nullptr},
        {"thoughts reader's search box, the Options menu",
         openSearchBox,
         Qt::Key_O, optionsOpen},
        {"word scrambler's attempt",
         [](QPointer<Form>& window) -> QWidget* {
             auto* w = show(new Form6);
             window = w;
             QTest::keyClick(w->Command2, Qt::Key_Return); // Start
             flush();
             QTest::keyClicks(w->Command3D1, "al");
             flush();
             return w->Command3D1;
         },
         Qt::Key_Q, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Form> window;
        QWidget* box = c.open(window);
        ASSERT_TRUE(window);
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString before = textOf(box);
        ASSERT_FALSE(before.isEmpty());
        ts.log.clear();
        for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
            QTest::keyClick(box, c.key, held);
            flush();
            ASSERT_TRUE(window);
            EXPECT_EQ(textOf(box), before);
            if (c.happened)
                EXPECT_TRUE(c.happened(window)) << int(held);
            else
                EXPECT_TRUE(ts.log.entries().empty()) << ts.log.last().toStdString();
            ts.log.clear();
        }
        window->close();
        flush();
        delete window.data(); // the family names window stays until its caller deletes it
    }
}

TEST_F(AltLetterTest, AltGrLettersAreStillTyped)
{
    // AltGr comes without Alt, or as Ctrl+Alt where the platform reports it so.
    auto* w = show(new Form12);
    w->Text1[0]->setFocus();
    flush();
    for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::GroupSwitchModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        QTest::sendKeyEvent(QTest::Click, w->Text1[0], Qt::Key_Eacute, QStringLiteral("\u00e9"), held);
        flush();
    }
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("\u00e9\u00e9"));
    w->close();
    flush();
    delete w;
}

} // namespace
} // namespace vz
