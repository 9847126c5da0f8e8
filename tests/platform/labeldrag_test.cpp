#include "platform/labeldrag.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(LabelDrag, DragOverAndDropNameTheTargetAndTheSource)
{
    QWidget window;
    auto* source = new QWidget(&window);
    auto* target = new QWidget(&window);
    auto* inner = new QWidget(target);
    window.show();
    LabelDrag drag(&window);
    drag.addTarget(target);
    QSignalSpy over(&drag, &LabelDrag::draggedOver);
    QSignalSpy dropped(&drag, &LabelDrag::dropped);

    drag.drop(target); // no drag running
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_EQ(drag.targetOf(inner), target);
    EXPECT_EQ(drag.targetOf(source), nullptr);

    drag.begin(source);
    drag.dragOver(target);
    ASSERT_EQ(over.count(), 1);
    EXPECT_EQ(over[0][1].value<QWidget*>(), source);
    drag.drop(target);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0].value<QWidget*>(), target);
    EXPECT_FALSE(drag.isActive());

    drag.begin(source);
    drag.cancel();
    drag.drop(target);
    EXPECT_EQ(dropped.count(), 1);
}

} // namespace
} // namespace vz
