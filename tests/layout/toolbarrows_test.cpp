// The main window's top toolbar after changes of display mode and of the toolbars, in
// any order, on the screen the run is given: its buttons take the rows the window's
// width needs, the toolbar is exactly as high as those rows, and the main area starts
// right under it.

#include "platform/deferred.h"
#include "platform/menus.h"
#include "platform/toolbar.h"
#include "shell/appstate.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/programfolderfixture.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace vz {
namespace {

// One user action. The name is joined into the trace of a failing run, so it reads as part of a
// list of steps.
struct Step {
    const char* name;
    std::function<void(Startfrm&)> run;
};

void menu(Startfrm& w, const char* name)
{
    QAction* action = findMenuAction(&w, QString::fromLatin1(name));
    // A missing entry fails the test but returns from this helper only, so the steps after it
    // still run.
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

const Step kSmaller{"smaller display", [](Startfrm& w) { menu(w, "mOPS"); }};
const Step kFull{"full screen", [](Startfrm& w) { menu(w, "mOPF"); }};
const Step kResize{"program resize", [](Startfrm& w) { w.Toolbar2->buttonAction(Startfrm::SideProgramResize)->trigger(); }};
const Step kRemoveSide{"side toolbars removed",
                       [](Startfrm& w) { w.Toolbar2->buttonAction(Startfrm::SideRemoveSide)->trigger(); }};
const Step kRestoreSide{"side toolbars restored", [](Startfrm& w) { menu(w, "mORside"); }};
const Step kRemoveTop{"top toolbar removed", [](Startfrm& w) { menu(w, "mORB"); }};
const Step kRestoreTop{"top toolbar restored", [](Startfrm& w) { menu(w, "mORD"); }};
const Step kToggleTop{"top toolbar switched",
                      [](Startfrm& w) { w.Toolbar2->buttonAction(Startfrm::SideRemoveRestoreTop)->trigger(); }};
const Step kActivate{"main menu", [](Startfrm& w) { w.ActivateMainWindow(); }};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// The sequences hide and show toolbars in one display mode and then change to the other, so a
// height or row count kept from an earlier width shows up at the step that left it behind.
const Sequence kSequences[] = {
    {"side toolbars off, smaller and back", {kRemoveSide, kSmaller, kFull, kActivate}},
    {"smaller, side toolbars off, back", {kSmaller, kRemoveSide, kFull}},
    {"program resize twice with side toolbars off", {kRemoveSide, kResize, kResize, kRestoreSide, kResize, kResize}},
    {"top toolbar off in the smaller display", {kRemoveSide, kSmaller, kRemoveTop, kFull, kRestoreTop}},
    {"top toolbar switched in both displays", {kSmaller, kToggleTop, kRemoveSide, kToggleTop, kFull, kToggleTop,
                                               kToggleTop, kRestoreSide}},
    {"side toolbars off and on in the smaller display", {kSmaller, kRemoveSide, kRestoreSide, kRemoveSide, kFull,
                                                         kRestoreSide}},
};

// Lets googletest print a parameter by its name; without it, a struct like this is printed as raw
// bytes.
void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

// Where the toolbar's shown buttons lie: the distinct tops of their rows, and the room
// between them and the toolbar's top and bottom edges.
struct Rows {
    std::set<int> tops;
    int above = 0;
    int below = 0;
};

Rows rowsOf(const TopToolbar& toolbar)
{
    Rows rows;
    // The extremes start inverted so that the first shown button replaces both. With no button
    // shown, tops stays empty and both above and below equal the toolbar's height.
    int top = toolbar.height();
    int bottom = 0;
    // Toolbar buttons are counted from 1, so the last index is buttonCount() itself.
    for (int index = 1; index <= toolbar.buttonCount(); ++index) {
        const QToolButton* button = toolbar.buttonWidget(index);
        if (!button || !button->isVisible())
            continue;
        const QRect at(button->mapTo(&toolbar, QPoint(0, 0)), button->size());
        rows.tops.insert(at.top());
        top = std::min(top, at.top());
        // QRect::bottom() is the last row of pixels inside the button, so one is added: a button
        // at 4 that is 30 high has bottom 33 and ends at 34, which leaves 4 below it in a toolbar
        // 38 high.
        bottom = std::max(bottom, at.bottom() + 1);
    }
    rows.above = top;
    rows.below = toolbar.height() - bottom;
    return rows;
}

class TopToolbarRows : public ::testing::TestWithParam<Sequence> {};

// Takes the margins around the rows as the window first shows them, then runs the steps on that
// same window and measures again after each, so the effects of earlier steps add up.
TEST_P(TopToolbarRows, FollowTheWindowsWidthAfterEveryStep)
{
    ProgramFolderFixture folder;
    for (const QString& name : QDir(ProgramFolderFixture::dataPath(QStringLiteral("toolbar"))).entryList(QDir::Files))
        ASSERT_TRUE(folder.copyFromData(QStringLiteral("toolbar/") + name));
    TestServices ts;
    MainWindowScope scope(QGuiApplication::primaryScreen()->availableGeometry());
    Startfrm& w = scope.show();

    // The room around the rows as the window first shows them.
    const Rows first = rowsOf(*w.Toolbar1);
    ASSERT_FALSE(first.tops.empty());

    QString done = QStringLiteral("start");
    for (const Step& step : GetParam().steps) {
        done += QStringLiteral(", ") + QLatin1String(step.name);
        step.run(w);
        // The queued layout work has to run before anything is measured, or the old geometry would
        // be compared.
        MainWindowScope::settle();
        SCOPED_TRACE(done.toStdString());
        const QWidget* area = w.centralWidget();
        // With the toolbar hidden there are no rows to measure; the main area must close the gap
        // and start right under the menu bar.
        if (w.Toolbar1->isHidden()) {
            EXPECT_EQ(area->y(), w.menuBar()->geometry().bottom() + 1);
            continue;
        }
        const Rows now = rowsOf(*w.Toolbar1);
        // Distinct tops are counted, so a button even one pixel off its neighbours counts as an
        // extra row and fails here.
        EXPECT_EQ(int(now.tops.size()), w.Toolbar1->rowCount()) << "window " << w.width() << " wide";
        EXPECT_EQ(now.above, first.above);
        EXPECT_EQ(now.below, first.below);
        EXPECT_EQ(area->y(), w.Toolbar1->geometry().bottom() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, TopToolbarRows, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so "smaller, side toolbars off, back" becomes
                             // "smaller__side_toolbars_off__back". New sequences need names that
                             // still differ after this.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
} // namespace vz
