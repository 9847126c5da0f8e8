#pragma once
// The one grid of text cells the windows' reports use: rows and columns, row 0 the header
// row (shaded), a current cell whose text is read and written, cells read and written by
// position, column widths either in designed twips (they follow the grid's own scaling)
// or as a share of the grid's width, row heights in designed twips (other rows fit the
// font), alignment per column with the header row's own alignment where it differs, and
// pasting a tab-separated text into one row. Cells outside the grid are ignored and read
// as empty.

#include "colors.h"

#include <QTableWidget>
#include <optional>
#include <vector>

namespace vz {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Cells keep their texts where both counts allow; new cells are empty.
    void setRows(int rows);
    int rows() const { return rowCount(); }
    void setCols(int cols);
    int cols() const { return columnCount(); }

    // Designed twips: the width follows the grid when the window is scaled.
    void setColWidth(int col, double twips);
    // The column gets the grid's present inner width divided by parts.
    void setColumnShare(int col, int parts);
    // Designed twips; a row never given a height fits the font. Where the rows given
    // heights would run past the grid's foot, yet fit it at the font's height, they are
    // all made lower alike, so that the grid shows every one without a scroll bar.
    void setRowHeight(int row, double twips);

    // The current cell; out-of-range values are ignored.
    void setRow(int row);
    int row() const { return m_row; }
    void setCol(int col);
    int col() const { return m_col; }
    void setCurrentCell(int row, int col);
    void setText(const QString& text);
    QString text() const;

    void setCellText(int row, int col, const QString& text);
    QString cellText(int row, int col) const;

    // Alignment of a column's cells, the header row included; left and vertically
    // centred by default. setHeaderAlignment then changes the header cell alone.
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    void setHeaderAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment headerAlignment(int col) const;

    // The tab-separated fields go into row's cells from firstCol on; fields beyond the
    // last column are dropped.
    void pasteRow(int row, int firstCol, const QString& tabSeparated);

    // Every cell of the data rows emptied; the header row stays.
    void clearCells();

    // The last column takes what the others leave of the width: never a sideways scroll.
    void setLastColumnFills();
    // Every column an equal share of the width the vertical scroll bar leaves: never a
    // sideways scroll, however many rows.
    void setColumnsFill();

    // Row 0 stays in view while the data rows scroll beneath it.
    void setHeaderFixed();

    // Each cell framed on its own in the button shadow colour, in place of the style's
    // thin grid lines.
    void setCellBorders();

    void setForeColor(WinColor color);
    void setBackColor(WinColor color);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double scale() const;
    int pixels(double twips) const;
    void fitRowsToFont();
    void applyDesignedSizes();
    void applyRowHeights();
    QTableWidgetItem* cell(int row, int col);
    void applyLook(int row, int col);
    void layoutFixedHeader();

    int m_row = 1;
    int m_col = 0;
    std::vector<Qt::Alignment> m_cellAlign;
    std::vector<Qt::Alignment> m_headerAlign;
    std::vector<std::optional<double>> m_colTwips;
    std::vector<std::optional<double>> m_rowTwips;
    QTableView* m_fixedHeader = nullptr;
};

} // namespace vz
