#include "platform/form.h"
#include "shell/activitycodes.h"
#include "support/shippedactivities.h"

#include <QIcon>
#include <QPointer>
#include <gtest/gtest.h>

namespace vz {
namespace {

class WindowIconsTest : public ShippedActivitiesFixture {
protected:
    QIcon iconOfOpened(int code)
    {
        QPointer<Form> window = OpenActivity(code);
        flush();
        EXPECT_TRUE(window);
        if (!window)
            return {};
        const QIcon icon = window->windowIcon();
        window->close();
        flush();
        return icon;
    }
};

// A window opened again shows the icon read the first time: an icon read anew has new
// pixmaps, which the window system's scaled copies key the toolkit's pixmap cache by,
// and Qt 6.4 keeps those keys for the run.
TEST_F(WindowIconsTest, AWindowOpenedAgainShowsTheIconReadTheFirstTime)
{
    const int codes[] = {ActivityCode::Presidents,       ActivityCode::WordScrambler,
                         ActivityCode::ChurchHistoryActivity, ActivityCode::ChurchHistoryReview,
                         ActivityCode::MapOfEvents,      ActivityCode::HumorousThoughts,
                         ActivityCode::StandardWorks,    ActivityCode::LessonReview};
    for (const int code : codes) {
        SCOPED_TRACE(code);
        const QIcon first = iconOfOpened(code);
        const QIcon again = iconOfOpened(code);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.cacheKey(), again.cacheKey());
    }
}

} // namespace
} // namespace vz
