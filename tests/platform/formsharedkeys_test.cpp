#include "platform/command3d.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/form.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace vz {
namespace {

class PlainForm : public Form {
public:
    PlainForm() { setCentralWidget(new QWidget(this)); }
    QWidget* area() const { return centralWidget(); }
};

TEST(FormKeys, AnAccessKeySharedByTwoControlsMovesTheFocusAndEnterPresses)
{
    PlainForm form;
    QStringList clicks;
    std::vector<CommandButton*> buttons;
    for (const char* text : {"14th &R", "&Start", "Perf &Rep"}) {
        auto* button = new CommandButton(QString::fromLatin1(text), form.area());
        button->setGeometry(0, int(buttons.size()) * 30, 100, 25);
        QObject::connect(button, &QAbstractButton::clicked, &form, [&clicks, button] { clicks << button->text(); });
        buttons.push_back(button);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    buttons[1]->setFocus();
    letPendingEventsRun();

    QTest::keyClick(buttons[1], Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(form.focusWidget(), buttons[0]);
    QTest::keyClick(buttons[0], Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(form.focusWidget(), buttons[2]);
    EXPECT_TRUE(clicks.isEmpty());
    QTest::keyClick(buttons[2], Qt::Key_Return);
    EXPECT_EQ(clicks, QStringList({"Perf &Rep"}));
    // With one of them unavailable the key clicks the other.
    buttons[2]->setEnabled(false);
    QTest::keyClick(buttons[0], Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(clicks, QStringList({"Perf &Rep", "14th &R"}));
}

TEST(FormPopup, AnExcludedControlInsideAListedOnePopsNothingUp)
{
    PlainForm form;
    auto* listed = new QWidget(form.area());
    listed->setGeometry(0, 0, 100, 50);
    auto* own = new QWidget(listed);
    own->setGeometry(10, 10, 20, 20);
    QMenu menu;
    menu.addAction(QStringLiteral("E&xit"));
    form.setPopupMenu(&menu);
    form.addPopupControl(listed);
    form.addPopupExclusion(own);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseRelease(own, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseRelease(listed, Qt::RightButton, {}, QPoint(50, 40));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

} // namespace
} // namespace vz
