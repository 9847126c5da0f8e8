#pragma once
// A small report grid: rows and columns of texts, row 0 the header row, a current cell,
// column widths in twips, cells centred per column. Cells outside the grid are ignored
// and read as empty.

#include <QTableWidget>

namespace vz {

class MatchReportGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit MatchReportGrid(QWidget* parent = nullptr);

    void setRows(int rows);
    int rows() const { return rowCount(); }
    void setCols(int cols);
    int cols() const { return columnCount(); }

    // The current cell, where setText writes.
    void setCurrentCell(int row, int col);
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setText(const QString& text);

    void setCellText(int row, int col, const QString& text);
    QString cellText(int row, int col) const;

    void setColWidthTwips(int col, double twips);
    // Every cell of the column, the header row included, centred from now on.
    void setColCentred(int col);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRowsToFont();
    void applyAlignment(int row, int col);

    int m_row = 0;
    int m_col = 0;
    QList<bool> m_centred;
};

} // namespace vz
