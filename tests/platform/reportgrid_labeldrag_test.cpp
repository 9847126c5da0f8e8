#include "platform/labeldrag.h"
#include "platform/reportgrid.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(ReportGrid, PastesATabSeparatedRowAndAlignsByColumn)
{
    ReportGrid grid;
    grid.resize(500, 200);
    grid.setCols(4);
    grid.setRows(2);
    grid.setColumnAlignment(1, Qt::AlignHCenter);
    grid.setHeaderAlignment(0, Qt::AlignRight);
    grid.pasteRow(1, 1, QStringLiteral("A\tB\tC\tD"));
    EXPECT_EQ(grid.cellText(1, 0), QString());
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.cellText(1, 3), QStringLiteral("C")); // D has no column
    EXPECT_EQ(grid.item(1, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    EXPECT_EQ(grid.item(0, 0)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    grid.setCellText(7, 7, QStringLiteral("x")); // outside: ignored
    grid.setColumnShare(0, 5);
    EXPECT_EQ(grid.columnWidth(0), (grid.width() - 2 * grid.frameWidth()) / 5);
    grid.setRows(3);
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("B"));
    grid.clearCells();
    EXPECT_EQ(grid.cellText(1, 2), QString());
}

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
