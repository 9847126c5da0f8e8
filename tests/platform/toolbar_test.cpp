#include "platform/toolbar.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace vz {
namespace {

std::unique_ptr<TopToolbar> makeToolbar(int buttons)
{
    auto toolbar = std::make_unique<TopToolbar>();
    for (int i = 1; i <= buttons; ++i)
        toolbar->addButton(QStringLiteral("k%1").arg(i), QStringLiteral("Button %1").arg(i));
    return toolbar;
}

QToolButton* toolButton(TopToolbar& toolbar, int index)
{
    return toolbar.buttonWidget(index);
}

TEST(TopToolbar, LayoutSurvivesTheStoreAndAFreshToolbar)
{
    TestServices ts;
    auto first = makeToolbar(5);
    ASSERT_TRUE(first->restoreLayout(QStringLiteral("3,1,-2,5,4")));
    ASSERT_TRUE(first->saveToolbar(QStringLiteral("VelorAct"), QStringLiteral("User1"), QStringLiteral("Toolbar1")));

    auto second = makeToolbar(5);
    EXPECT_TRUE(second->restoreToolbar(QStringLiteral("VelorAct"), QStringLiteral("User1"), QStringLiteral("Toolbar1")));
    EXPECT_EQ(second->order(), (std::vector<int>{3, 1, 2, 5, 4}));
    EXPECT_FALSE(second->buttonVisible(2));
    EXPECT_TRUE(second->buttonVisible(3));
    EXPECT_EQ(second->saveLayout(), QStringLiteral("3,1,-2,5,4"));
    // The buttons themselves follow the order.
    second->resize(2000, 100);
    second->show();
    QApplication::processEvents();
    EXPECT_LT(toolButton(*second, 3)->x(), toolButton(*second, 1)->x());
    EXPECT_LT(toolButton(*second, 1)->x(), toolButton(*second, 5)->x());

    // Nothing saved under another entry: the designed layout stays.
    auto third = makeToolbar(5);
    EXPECT_FALSE(third->restoreToolbar(QStringLiteral("VelorAct"), QStringLiteral("User1"), QStringLiteral("Other")));
    EXPECT_EQ(third->saveLayout(), QStringLiteral("1,2,3,4,5"));
}

TEST(TopToolbar, DamagedLayoutChangesNothing)
{
    const char* damaged[] = {"", "   ", "1,x,3", "1,,2", "0", "2.5,1", "99,100", "1;2;3"};
    for (const char* text : damaged) {
        auto toolbar = makeToolbar(4);
        ASSERT_TRUE(toolbar->restoreLayout(QStringLiteral("2,1,-3,4")));
        EXPECT_FALSE(toolbar->restoreLayout(QString::fromLatin1(text))) << text;
        EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("2,1,-3,4")) << text;
    }
}

TEST(TopToolbar, UnknownRepeatedAndMissingIndicesInALayout)
{
    auto toolbar = makeToolbar(4);
    toolbar->setButtonVisible(4, false);
    // 42 is unknown, the second 3 repeated; 2 and 4 are not named and keep their slots
    // (and are shown again).
    ASSERT_TRUE(toolbar->restoreLayout(QStringLiteral("3,-1,3,42")));
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("3,2,-1,4"));

    toolbar->resetLayout();
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("1,2,3,4"));
}

TEST(TopToolbar, TextsShowAmpersandsWithoutAccessKeys)
{
    TopToolbar toolbar;
    toolbar.addButton(QStringLiteral("DC"), QStringLiteral("D. && C./Pearl Of Great Price"));
    toolbar.addButton(QStringLiteral("X"), QStringLiteral("E&xit"));
    EXPECT_EQ(toolbar.buttonText(1), QStringLiteral("D. & C./Pearl Of Great Price"));
    EXPECT_EQ(toolbar.buttonText(2), QStringLiteral("Exit"));
    for (int index : {1, 2}) {
        QToolButton* button = toolButton(toolbar, index);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << index;
        EXPECT_TRUE(QKeySequence::mnemonic(toolbar.buttonAction(index)->text()).isEmpty()) << index;
    }
    // As drawn: "&&" is one "&"; a long text goes over two lines.
    QString drawn = toolButton(toolbar, 1)->text();
    drawn.replace(QStringLiteral("&&"), QStringLiteral("&")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(drawn, toolbar.buttonText(1));
}

TEST(TopToolbar, DisabledAndHiddenButtons)
{
    QMainWindow window;
    auto* toolbar = new TopToolbar(&window);
    for (int i = 1; i <= 3; ++i)
        toolbar->addButton(QString(), QStringLiteral("B%1").arg(i));
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    window.show();
    QSignalSpy clicks(toolbar, &TopToolbar::buttonClicked);

    toolbar->setButtonEnabled(2, false);
    toolbar->setButtonVisible(3, false);
    QTest::mouseClick(toolButton(*toolbar, 1), Qt::LeftButton);
    QTest::mouseClick(toolButton(*toolbar, 2), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    QApplication::processEvents(); // the toolbar lays out its buttons afresh
    EXPECT_FALSE(toolButton(*toolbar, 2)->isEnabled());
    EXPECT_FALSE(toolButton(*toolbar, 3)->isVisible());
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("1,2,-3"));

    // A new order rebuilds the buttons; their state goes with them.
    ASSERT_TRUE(toolbar->restoreLayout(QStringLiteral("2,1,-3")));
    EXPECT_FALSE(toolButton(*toolbar, 2)->isEnabled());
    QTest::mouseClick(toolButton(*toolbar, 1), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 2);
}

// A window hidden behind an activity hears nothing of the pointer meanwhile: a button
// under the pointer as it hid (a menu entry over it was chosen) shows no hover frame when
// the window comes back elsewhere from the pointer, and keeps it where the pointer is.
TEST(Toolbars, NoHoverFrameWhereThePointerIsNot)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* top = new TopToolbar(&window);
    top->addButton(QString(), QStringLiteral("Books"));
    top->addButton(QString(), QStringLiteral("Exit"));
    window.addToolBar(Qt::TopToolBarArea, top);
    auto* side = new SideToolbar(&window);
    side->addButton(QString(), QStringLiteral("Color"));
    window.addToolBar(Qt::LeftToolBarArea, side);
    window.resize(600, 400);
    window.show();
    QApplication::processEvents();
    QWidget* sideButton = side->widgetForAction(side->buttonAction(1));
    ASSERT_NE(sideButton, nullptr);
    for (QWidget* button : {static_cast<QWidget*>(toolButton(*top, 1)), sideButton}) {
        SCOPED_TRACE(button->objectName().toStdString());
        for (const bool pointerStays : {false, true}) {
            // The pointer is put there while the window is away, so that nothing but the
            // enter below tells the button of it, as when a menu over it closes.
            const QPoint centre = button->mapToGlobal(button->rect().center());
            window.hide();
            QCursor::setPos(centre);
            window.show();
            QEnterEvent enter(QPointF(button->rect().center()), QPointF(button->rect().center()), QPointF(centre));
            QApplication::sendEvent(button, &enter);
            ASSERT_TRUE(button->underMouse());
            window.hide();
            if (!pointerStays)
                QCursor::setPos(window.mapToGlobal(QPoint(500, 350)));
            // As the window is shown, before anything else can tell the button where
            // the pointer is: no platform need send a leave for the time it was away.
            window.show();
            EXPECT_EQ(button->underMouse(), pointerStays);
            QApplication::processEvents();
        }
    }
}

// Every shown button is in reach at once: the buttons go onto further rows, inside the
// window, none on another, the window's own area below them; each text is its tooltip.
TEST(TopToolbar, ButtonsWrapIntoRowsInsideTheWindow)
{
    const char* texts[] = {"Main Menu", "Articles Of Faith", "Books of the Book Of Mormon",
                           "Books of the New Testament", "Crossword Puzzles", "Twinspire 1", "Twinspire 2",
                           "Gospel Tic-Tac-Toe", "Hangman", "Knowledge Tic-Tac-Toe", "Presidents of the Church",
                           "Word Scrambler", "Church History Activity", "Church History Review",
                           "Map Of Historical Events", "General Thoughts", "Humorous Thoughts", "Standard Works",
                           "Book Of Mormon", "New Testament", "Old Testament", "D. && C./Pearl Of Great Price",
                           "Lesson Scriptures Activity", "Lesson Scriptures Review", "Date Function",
                           "Family Name Entry Screen", "Sound Information", "Help", "Exit"};
    QPixmap picture(32, 32);
    picture.fill(Qt::darkGreen);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* toolbar = new TopToolbar(&window);
    for (const char* text : texts)
        toolbar->addButton(QString(), QString::fromLatin1(text), QString(), QIcon(picture));
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    toolbar->setButtonVisible(9, false);
    window.show();

    std::map<int, int> rows;
    for (const int width : {1600, 1024, 800, 1280}) {
        SCOPED_TRACE(width);
        window.resize(width, 700);
        QApplication::processEvents();
        QApplication::processEvents();
        const QRect inside = window.rect();
        std::vector<QRect> placed;
        for (int index = 1; index <= toolbar->buttonCount(); ++index) {
            QToolButton* button = toolButton(*toolbar, index);
            EXPECT_EQ(button->toolTip(), toolbar->buttonText(index)) << index;
            if (index == 9) {
                EXPECT_FALSE(button->isVisible());
                continue;
            }
            ASSERT_TRUE(button->isVisible()) << index;
            const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(inside.contains(at)) << index;
            EXPECT_LE(at.bottom(), window.centralWidget()->geometry().top()) << index;
            for (const QRect& other : placed)
                EXPECT_FALSE(other.intersects(at)) << index;
            placed.push_back(at);
        }
        // No overflow button or menu anywhere on the toolbar.
        for (QToolButton* tool : toolbar->findChildren<QToolButton*>()) {
            if (tool->isVisible()) {
                EXPECT_FALSE(tool->objectName().isEmpty()) << "an unnamed button: the overflow";
            }
        }
        rows[width] = toolbar->rowCount();
    }
    EXPECT_GT(rows[800], rows[1600]) << "a narrower window takes more rows";
    EXPECT_GE(rows[800], rows[1024]);
    EXPECT_GE(rows[1280], rows[1600]);
}

// A button as it paints itself over the same ground.
QImage drawn(QWidget* button)
{
    QImage image(button->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The buttons draw what a plain tool button of the same text, picture, font and state
// draws, in both looks (text beside the picture and under it), enabled or not.
TEST(TopToolbar, ButtonsDrawAsPlainToolButtons)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::darkGreen);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* toolbar = new TopToolbar(&window);
    for (const char* text : {"Main Menu", "Books of the Book Of Mormon", "D. && C./Pearl Of Great Price", "Help",
                             "Lesson Scriptures Review", "Family Name Entry Screen", "Exit"})
        toolbar->addButton(QString(), QString::fromLatin1(text), QString(), QIcon(picture));
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    toolbar->setButtonEnabled(2, false);
    window.show();
    std::set<Qt::ToolButtonStyle> looks;
    for (const int width : {1600, 300}) {
        window.resize(width, 500);
        QApplication::processEvents();
        for (int index = 1; index <= toolbar->buttonCount(); ++index) {
            QToolButton* button = toolButton(*toolbar, index);
            looks.insert(button->toolButtonStyle());
            QToolButton plain;
            plain.setAutoRaise(true);
            plain.setToolButtonStyle(button->toolButtonStyle());
            plain.setFont(button->font());
            plain.setPalette(button->palette());
            plain.setIconSize(button->iconSize());
            plain.setIcon(button->icon());
            plain.setText(button->text());
            plain.setEnabled(button->isEnabled());
            plain.resize(button->size());
            EXPECT_TRUE(drawn(button) == drawn(&plain)) << width << " " << index;
        }
    }
    EXPECT_EQ(looks.size(), 2u);
}

TEST(TopToolbar, CustomizeDialogEditsTheLayout)
{
    auto toolbar = makeToolbar(4);
    ToolbarCustomizeDialog dialog(toolbar.get());
    QListWidget* current = dialog.currentList();
    QListWidget* available = dialog.availableList();
    ASSERT_EQ(current->count(), 4);
    EXPECT_EQ(available->count(), 0);

    current->setCurrentRow(1); // Button 2
    dialog.removeSelected();
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("1,3,4,-2"));
    EXPECT_EQ(available->item(0)->text(), QStringLiteral("Button 2"));

    current->setCurrentRow(2); // Button 4
    dialog.moveSelected(-1);
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("1,4,3,-2"));

    current->setCurrentRow(0); // added before Button 1
    available->setCurrentRow(0);
    dialog.addSelected();
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("2,1,4,3"));

    dialog.moveSelected(-1); // already first: no change
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("2,1,4,3"));

    dialog.reset();
    EXPECT_EQ(toolbar->saveLayout(), QStringLiteral("1,2,3,4"));
}

// Tab goes column by column from the left, each from the top, past the buttons that
// cannot act: every button shown leaves nothing to add and nothing above the first.
TEST(TopToolbar, CustomizeDialogTabsAsItIsLaidOut)
{
    struct Case {
        bool removeOne;
        QStringList order;
    };
    const Case cases[] = {
        {false,
         {"availableList", "removeButton", "currentList", "closeButton", "resetButton", "moveDownButton",
          "availableList"}},
        {true,
         {"availableList", "addButton", "removeButton", "currentList", "closeButton", "resetButton", "moveUpButton",
          "moveDownButton", "availableList"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removeOne ? "a button removed" : "every button shown");
        auto toolbar = makeToolbar(4);
        ToolbarCustomizeDialog dialog(toolbar.get());
        if (c.removeOne) {
            dialog.removeSelected(); // Button 1
            dialog.currentList()->setCurrentRow(1);
        }
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.availableList()->setFocus(Qt::OtherFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        EXPECT_EQ(visited, c.order);
    }
}

// The modal dialog reports a change after it closes, and only a change.
TEST(TopToolbar, CustomizeReportsChangeAfterClosing)
{
    for (bool change : {true, false}) {
        auto toolbar = makeToolbar(3);
        QSignalSpy changed(toolbar.get(), &TopToolbar::layoutChanged);
        bool dialogSeen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ToolbarCustomizeDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSeen = true;
            if (change) {
                dialog->currentList()->setCurrentRow(0);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("removeButton")), Qt::LeftButton);
                EXPECT_EQ(changed.size(), 0); // not while the dialog is open
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
        });
        toolbar->customize();
        ASSERT_TRUE(dialogSeen);
        EXPECT_EQ(changed.size(), change ? 1 : 0);
        EXPECT_EQ(toolbar->buttonVisible(1), !change);
    }
}

TEST(SideToolbars, DockBelowTheTopToolbarAndKeepTheirHiddenState)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(600, 400);
    auto* top = new TopToolbar(&window);
    top->addButton(QString(), QStringLiteral("Main Menu"));
    window.addToolBar(Qt::TopToolBarArea, top);
    auto* left = new SideToolbar(&window);
    left->addButton(QStringLiteral("Color"), QStringLiteral("Background Color"));
    auto* right = new SideToolbar(&window);
    right->hide();

    dockSideToolbars(&window, left, right);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.toolBarArea(left), Qt::LeftToolBarArea);
    EXPECT_EQ(window.toolBarArea(right), Qt::RightToolBarArea);
    EXPECT_GE(left->geometry().top(), top->geometry().bottom());
    EXPECT_EQ(top->geometry().width(), window.width());
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
}

} // namespace
} // namespace vz
