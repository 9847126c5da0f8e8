#include "platform/grid.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(GridControl, CellsFollowTheCurrentCellAndSurviveGrowing)
{
    Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setRow(2);
    grid.setCol(1);
    grid.setText(QStringLiteral("x"));
    grid.setRow(7); // out of range: ignored
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.text(), QStringLiteral("x"));
    grid.setRows(12);
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.cellText(11, 2), QString());
    grid.setColAlignment(1, Qt::AlignCenter);
    EXPECT_EQ(grid.colAlignment(1), Qt::AlignCenter);
    grid.clearCells();
    EXPECT_EQ(grid.cellText(2, 1), QString());
}

TEST(GridControl, PastesATabSeparatedRowAndAlignsByColumn)
{
    Grid grid;
    grid.resize(500, 200);
    grid.setCols(4);
    grid.setRows(2);
    grid.setColAlignment(1, Qt::AlignHCenter);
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

TEST(GridControl, HeaderKeepsItsOwnAlignmentAndSurvivesClearing)
{
    Grid grid;
    grid.setCols(2);
    grid.setColAlignment(1, Qt::AlignRight);
    grid.setHeaderAlignment(1, Qt::AlignHCenter);
    grid.setCurrentCell(0, 1);
    grid.setText(QStringLiteral("Head"));
    grid.setRows(4); // rows added later take the column's alignment
    EXPECT_EQ(grid.item(3, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_EQ(grid.item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    grid.clearCells();
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("Head"));
}

TEST(GridControl, AFixedHeaderRowStaysInViewWhenTheRowsScroll)
{
    Grid grid;
    grid.resize(300, 100);
    grid.setCols(2);
    grid.setHeaderFixed();
    grid.setCellText(0, 0, QStringLiteral("Head"));
    grid.setRows(30); // growing keeps row 0 out of the scrolling rows
    grid.show();
    grid.scrollToBottom();
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid.isRowHidden(0));
    auto* header = grid.findChild<QTableView*>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->indexAt(QPoint(2, 2)).data().toString(), QStringLiteral("Head"));
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("Head"));
}

} // namespace
} // namespace vz
