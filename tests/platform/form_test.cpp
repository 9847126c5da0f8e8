#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

class LoggingForm : public Form {
public:
    explicit LoggingForm(QString name) : m_name(std::move(name))
    {
        setObjectName(m_name);
        setCentralWidget(new QWidget(this));
    }

    QStringList log;
    int activations = 0;
    std::function<bool(int)> keyDown;       // consumes when it returns true
    std::function<void()> whenActivated;
    bool refuseClose = false;

    QWidget* area() const { return centralWidget(); }

protected:
    void onActivate() override
    {
        ++activations;
        log << QStringLiteral("activate");
        if (whenActivated)
            whenActivated();
    }
    void onGotFocus() override { log << QStringLiteral("form focus"); }
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers) override
    {
        log << QStringLiteral("down %1").arg(keyCode);
        return keyDown && keyDown(keyCode);
    }
    bool onKeyPress(QChar character) override
    {
        log << QStringLiteral("press %1").arg(character.unicode());
        return false;
    }
    bool onQueryClose(bool) override { return !refuseClose; }

private:
    QString m_name;
};

// A line edit that notes the keys it receives into a shared log.
class KeyLoggingEdit : public QLineEdit {
public:
    KeyLoggingEdit(QStringList& log, QString name, QWidget* parent) : QLineEdit(parent), m_log(log)
    {
        setObjectName(std::move(name));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        m_log << QStringLiteral("%1 key %2").arg(objectName()).arg(legacyKeyCode(*event));
        QLineEdit::keyPressEvent(event);
    }

private:
    QStringList& m_log;
};

void showActive(Form& form)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    letPendingEventsRun();
}

TEST(FormActivation, RaisedOnceAfterShowAndAgainWhenAModalFormOfOursCloses)
{
    LoggingForm opener(QStringLiteral("Opener"));
    opener.show();
    EXPECT_EQ(opener.activations, 0) << "raised from the event loop, not inside show()";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    letPendingEventsRun();
    EXPECT_EQ(opener.activations, 1);

    LoggingForm modal(QStringLiteral("Modal"));
    modal.whenActivated = [&] {
        EXPECT_TRUE(modal.isShownModal());
        QTimer::singleShot(0, &modal, [&] { modal.close(); });
    };
    modal.showModal();
    EXPECT_EQ(modal.activations, 1);
    EXPECT_EQ(opener.activations, 2);
    letPendingEventsRun();
    EXPECT_EQ(opener.activations, 2) << "the window system's own reactivation is not a second one";
    EXPECT_EQ(Form::activeForm(), &opener);
}

TEST(FormActivation, NotRaisedAfterAMessageBox)
{
    LoggingForm form(QStringLiteral("Form1"));
    showActive(form);
    ASSERT_EQ(form.activations, 1);

    QTimer::singleShot(0, &form, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->close();
    });
    QMessageBox::information(&form, QStringLiteral("Title"), QStringLiteral("Text"));
    letPendingEventsRun();
    EXPECT_EQ(form.activations, 1);
}

TEST(FormActivation, SwitchRaisesOnlyFromAnotherShownFormOfOurs)
{
    LoggingForm target(QStringLiteral("Target"));
    LoggingForm other(QStringLiteral("Other"));
    LoggingForm hiddenForm(QStringLiteral("Hidden"));
    QMessageBox box;
    showActive(target);
    showActive(other);

    struct Case {
        const char* what;
        QWidget* from;
        int raised;
    };
    const Case cases[] = {
        {"another form of ours", &other, 1},
        {"another application", nullptr, 0},
        {"a message box", &box, 0},
        {"a form that has just closed", &hiddenForm, 0},
        {"itself", &target, 0},
    };
    for (const Case& c : cases) {
        const int before = target.activations;
        Form::simulateSwitch(c.from, &target);
        letPendingEventsRun();
        EXPECT_EQ(target.activations - before, c.raised) << c.what;
    }
}

// With no window manager the activations the program asks for race those its clicks
// ask for: one reported late for a form that has closed since is no switch, and a modal
// form hands back to the form that opened it whatever was activated last.
TEST(FormActivation, AModalFormHandsBackToItsOpenerAfterALateOrLostActivation)
{
    LoggingForm opener(QStringLiteral("Opener"));
    LoggingForm closed(QStringLiteral("Closed"));
    const auto closeWhenActivated = [](LoggingForm& modal) {
        modal.whenActivated = [&modal] { QTimer::singleShot(0, &modal, [&modal] { modal.close(); }); };
    };
    showActive(closed);
    closed.close();
    showActive(opener);

    QApplication::setActiveWindow(&closed);
    letPendingEventsRun();
    EXPECT_EQ(Form::activeForm(), &opener) << "late report";
    int before = opener.activations;
    {
        LoggingForm modal(QStringLiteral("Modal"));
        closeWhenActivated(modal);
        modal.showModal();
    }
    letPendingEventsRun();
    EXPECT_EQ(opener.activations - before, 1) << "late report";

    // The last activation was of a form that has closed since, and the opener's own
    // never came.
    showActive(closed);
    closed.close();
    letPendingEventsRun();
    before = opener.activations;
    {
        LoggingForm modal(QStringLiteral("Modal"));
        modal.setParent(&opener, modal.windowFlags());
        closeWhenActivated(modal);
        modal.showModal();
    }
    letPendingEventsRun();
    EXPECT_EQ(opener.activations - before, 1) << "lost activation";
    EXPECT_EQ(Form::activeForm(), &opener);
}

TEST(FormActivation, TheFormTakesTheFocusItselfWhenNoControlCan)
{
    LoggingForm bare(QStringLiteral("Bare"));
    showActive(bare);
    EXPECT_EQ(bare.log, QStringList({"activate", "form focus"}));

    LoggingForm withControl(QStringLiteral("WithControl"));
    new QLineEdit(withControl.area());
    showActive(withControl);
    EXPECT_EQ(withControl.log, QStringList({"activate"}));
}

TEST(FormClosing, TheWindowCanRefuse)
{
    LoggingForm form(QStringLiteral("Form1"));
    showActive(form);
    form.refuseClose = true;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    form.refuseClose = false;
    EXPECT_TRUE(form.close());
}

TEST(FormDeferred, FocusHandlersRunAfterTheCurrentHandlerAndBeforeAMessageBox)
{
    TestServices services;
    LoggingForm form(QStringLiteral("Form1"));
    auto* first = new QLineEdit(form.area());
    auto* second = new QLineEdit(form.area());
    auto* go = new CommandButton(QStringLiteral("&Go"), form.area());
    form.setGotFocusHandler(first, [&] { form.log << QStringLiteral("first got focus"); });
    form.setLostFocusHandler(first, [&] { form.log << QStringLiteral("first lost focus"); });
    form.setGotFocusHandler(second, [&] { form.log << QStringLiteral("second got focus"); });
    services.prompter.onMessage = [&](const MessageBoxSpec&) { form.log << QStringLiteral("box"); };
    QObject::connect(go, &QPushButton::clicked, &form, [&] {
        second->setFocus();
        form.log << QStringLiteral("focus moved");
        showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("T"), QStringLiteral("X"));
        first->setFocus();
        form.log << QStringLiteral("handler ends");
    });
    showActive(form);
    form.log.clear();

    go->click();
    form.log << QStringLiteral("back in the event loop");
    letPendingEventsRun();
    EXPECT_EQ(form.log, QStringList({"focus moved", "first lost focus", "second got focus", "box",
                                     "handler ends", "back in the event loop", "first got focus"}));

    form.log.clear();
    second->setFocus();
    first->setFocus(); // back where it was: lost and got again, in order
    letPendingEventsRun();
    EXPECT_EQ(form.log, QStringList({"first lost focus", "second got focus", "first got focus"}));
}

TEST(FormKeys, SentKeyGoesToTheControlFocusedAtDeliveryThroughKeyPreview)
{
    LoggingForm form(QStringLiteral("Form1"));
    auto* first = new KeyLoggingEdit(form.log, QStringLiteral("first"), form.area());
    auto* second = new KeyLoggingEdit(form.log, QStringLiteral("second"), form.area());
    second->move(0, 30);
    showActive(form);
    first->setFocus();
    form.log.clear();

    form.sendKey(KeyCode::Down);
    second->setFocus();
    EXPECT_TRUE(form.log.isEmpty()) << "delivered after the current handler";
    letPendingEventsRun();
    EXPECT_EQ(form.log, QStringList({"down 40", "second key 40"}));
}

TEST(FormKeys, PreviewSeesTheKeyFirstAndCanConsumeIt)
{
    LoggingForm form(QStringLiteral("Form1"));
    auto* edit = new KeyLoggingEdit(form.log, QStringLiteral("edit"), form.area());
    form.keyDown = [](int code) { return code == KeyCode::F2; };
    showActive(form);
    edit->setFocus();
    form.log.clear();

    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_B, QStringLiteral("B"), Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(form.log, QStringList({"down 16", "edit key 16", "down 66", "press 66", "edit key 66", "down 113"}));
    EXPECT_EQ(edit->text(), QStringLiteral("B"));
}

struct ButtonForm : LoggingForm {
    ButtonForm() : LoggingForm(QStringLiteral("Form1"))
    {
        edit = new KeyLoggingEdit(log, QStringLiteral("edit"), area());
        for (const char* caption : {"&Ok", "O&ther", "&Cancel"}) {
            auto* button = new CommandButton(QString::fromLatin1(caption), area());
            button->move(0, 30 * (static_cast<int>(buttons.size()) + 1));
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, button] { log << QStringLiteral("click ") + button->text(); });
            buttons.push_back(button);
        }
    }
    KeyLoggingEdit* edit;
    std::vector<CommandButton*> buttons;
};

TEST(FormKeys, EnterAndEscClickTheDefaultAndCancelButtonsAsAssignedNow)
{
    ButtonForm form;
    form.setDefaultButton(form.buttons[0]);
    form.setCancelButton(form.buttons[2]);
    showActive(form);
    form.edit->setFocus();
    form.log.clear();

    QTest::keyClick(form.edit, Qt::Key_Return);
    QTest::keyClick(form.edit, Qt::Key_Escape);
    form.setDefaultButton(form.buttons[1]);
    form.setCancelButton(nullptr);
    QTest::keyClick(form.edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(form.edit, Qt::Key_Escape);
    EXPECT_EQ(form.log, QStringList({"click &Ok", "click &Cancel", "click O&ther", "down 27", "press 27",
                                     "edit key 27"}));

    form.buttons[1]->setEnabled(false);
    form.log.clear();
    QTest::keyClick(form.edit, Qt::Key_Return);
    EXPECT_EQ(form.log, QStringList({"down 13", "press 13", "edit key 13"})) << "a disabled default is not clicked";
}

TEST(FormKeys, EnterOrSpaceOnAFocusedCommandButtonClicksIt)
{
    ButtonForm form;
    form.setDefaultButton(form.buttons[0]);
    showActive(form);
    form.buttons[2]->setFocus();
    form.log.clear();

    QTest::keyClick(form.buttons[2], Qt::Key_Return);
    QTest::keyClick(form.buttons[2], Qt::Key_Space);
    EXPECT_EQ(form.log, QStringList({"click &Cancel", "down 32", "press 32", "click &Cancel"}));
}

TEST(FormKeys, AnAccessKeyOfTheWindowsOwnControlWinsOverTheMenuBar)
{
    ButtonForm form;
    QMenu* menu = form.menuBar()->addMenu(QStringLiteral("&Options"));
    int menuOpened = 0;
    QObject::connect(menu, &QMenu::aboutToShow, &form, [&] { ++menuOpened; });
    QStringList triggered;
    for (const char* text : {"&Cancel it", "E&xit"}) {
        QAction* action = form.menuBar()->addAction(QString::fromLatin1(text));
        QObject::connect(action, &QAction::triggered, &form, [&triggered, action] { triggered << action->text(); });
    }
    showActive(form);
    form.edit->setFocus();
    const auto clicks = [&] { return form.log.filter(QStringLiteral("click")); };

    QTest::keyClick(form.edit, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(form.edit, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks(), QStringList({"click &Cancel", "click &Ok"}));
    EXPECT_EQ(menuOpened, 0);
    EXPECT_TRUE(triggered.isEmpty());

    QTest::keyClick(form.edit, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(triggered, QStringList({"E&xit"})) << "a key no control claims still reaches the menu bar";
}

// A panel shown over a button hides it from the keyboard too: its access key and Tab
// pass it by, and it comes back with the panel gone.
TEST(FormKeys, AControlUnderAPanelTakesNoAccessKeyAndNoTabStop)
{
    ButtonForm form;
    for (CommandButton* button : form.buttons)
        button->resize(80, 25);
    auto* panel = new QWidget(form.area());
    panel->setAutoFillBackground(true);
    panel->setGeometry(form.buttons[1]->geometry().adjusted(-5, -5, 5, 5));
    showActive(form);
    form.log.clear();

    QTest::keyClick(form.edit, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(form.log.filter(QStringLiteral("click")).isEmpty()) << "\"O&ther\" lies under the panel";
    // Nor is it pressed down, to be clicked a moment later by the toolkit's own access key.
    EXPECT_FALSE(form.buttons[1]->isDown());
    form.edit->setFocus();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), form.buttons[1]) << "Tab stop " << i;
    }

    panel->hide();
    QTest::keyClick(form.edit, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(form.log.filter(QStringLiteral("click")), QStringList({"click O&ther"}));
}

TEST(FormPopup, RightButtonReleaseOverAListedControlPopsTheMenuUp)
{
    LoggingForm form(QStringLiteral("Form1"));
    auto* listed = new QWidget(form.area());
    listed->setGeometry(0, 0, 100, 50);
    auto* inside = new QWidget(listed);
    inside->setGeometry(10, 10, 20, 20);
    auto* notListed = new QWidget(form.area());
    notListed->setGeometry(0, 60, 100, 50);
    QMenu menu;
    menu.addAction(QStringLiteral("E&xit"));
    form.setPopupMenu(&menu);
    form.addPopupControl(listed);
    showActive(form);

    QTest::mouseRelease(notListed, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(listed, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(inside, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    // An excluded control inside a listed one pops up nothing, nor does its parent
    // when the release is passed on.
    form.addPopupExclusion(inside);
    QTest::mouseRelease(inside, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(listed, Qt::RightButton, {}, QPoint(50, 40));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

} // namespace
} // namespace vz
