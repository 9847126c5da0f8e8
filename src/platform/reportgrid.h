#pragma once
// A results grid: rows and columns of texts, row 0 the fixed header row, column widths
// as shares of the grid's width, alignment per column for the cells and for the header,
// and pasting a tab-separated text into the cells of one row.

#include <QTableWidget>
#include <vector>

namespace vz {

class ReportGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ReportGrid(QWidget* parent = nullptr);

    void setRows(int rows);
    int rows() const { return rowCount(); }
    void setCols(int cols);
    int cols() const { return columnCount(); }

    // Cells outside the grid are ignored (and read as empty).
    void setCellText(int row, int col, const QString& text);
    QString cellText(int row, int col) const;

    // The column gets the grid's width divided by parts.
    void setColumnShare(int col, int parts);
    void setColumnAlignment(int col, Qt::Alignment alignment);
    void setHeaderAlignment(int col, Qt::Alignment alignment);

    // The tab-separated fields go into row's cells from firstCol on; fields beyond the
    // last column are dropped.
    void pasteRow(int row, int firstCol, const QString& tabSeparated);

    // Every cell of the data rows emptied.
    void clearCells();

protected:
    void changeEvent(QEvent* event) override;

private:
    Qt::Alignment alignmentFor(int row, int col) const;
    void applyAlignment(int row, int col);

    std::vector<Qt::Alignment> m_cellAlign;
    std::vector<Qt::Alignment> m_headerAlign;
};

} // namespace vz
