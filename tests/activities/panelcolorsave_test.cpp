// A panel colour that cannot be saved is said so, in the window's own name for it, and the
// box promises the choice for the run only where the window shows it again when reopened:
// where it reads its record back.
#include "shell/activitycodes.h"
#include "shell/activitywindow.h"
#include "support/shippedactivities.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace vz {
namespace {

class PanelColorSaveTest : public ShippedActivitiesFixture {};

TEST_F(PanelColorSaveTest, AFailedSaveSaysTheChoiceHoldsOnlyWhereTheWindowReadsItBack)
{
    const QString kHolds = QStringLiteral("\rThe new choice holds until the program is closed.");
    struct Case {
        int code;
        const char* file;
        const char* what;
        bool holds;
    };
    const Case cases[] = {
        {ActivityCode::Hangman, "GColor2.Fil", "The panel color", false},
        {ActivityCode::Presidents, "GColor1.Fil", "The panel color", false}, // ordering
        {ActivityCode::MapOfEvents, "GColor1.Fil", "The map color", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QPointer<ActivityWindow> w = qobject_cast<ActivityWindow*>(OpenActivity(c.code));
        flush();
        ASSERT_TRUE(w);
        const QString title = w->windowTitle();
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        ts.prompter.queueColor(WinColor(0x00FF00));
        w->ChoosePanelColor();
        ts.log.clear();
        ts.prompter.queueAnswer(MsgAnswer::Yes); // save the change
        {
            FailingDisk disk(1);
            w->ExitActivity();
            flush();
        }
        EXPECT_FALSE(w);
        EXPECT_EQ(ts.log.only({QStringLiteral("box Exclamation")}),
                  std::vector<QString>{QStringLiteral("box Exclamation Ok '%1' '%2 could not be saved: "
                                                      "%3 cannot be written.%4'")
                                           .arg(title, QLatin1String(c.what), QLatin1String(c.file),
                                                c.holds ? kHolds : QString())});
    }
}

} // namespace
} // namespace vz
