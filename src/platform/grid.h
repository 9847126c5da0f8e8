#pragma once
// A grid of text cells: rows and columns, the first row fixed as a header, column
// widths and row heights in designed twips, a current cell whose text is read and
// written, and per-column alignment. Rows below the visible part scroll.

#include "colors.h"

#include <QString>
#include <QWidget>
#include <vector>

class QScrollBar;

namespace vz {

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Cells keep their texts where both counts allow; new cells are empty.
    void setRows(int rows);
    int rows() const { return m_rows; }
    void setCols(int cols);
    int cols() const { return m_cols; }

    void setColWidth(int col, double twips);
    double colWidth(int col) const;
    void setRowHeight(int row, double twips);
    double rowHeight(int row) const;

    // The current cell; out-of-range values are ignored.
    void setRow(int row);
    int row() const { return m_row; }
    void setCol(int col);
    int col() const { return m_col; }
    void setText(const QString& text);
    QString text() const;
    QString cellText(int row, int col) const;

    // Alignment of a column's cells (header included); left and vertically centred by
    // default.
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;

    void setForeColor(WinColor color);
    void setBackColor(WinColor color);

    // Empties every cell.
    void clear();
    // The first data row shown.
    int topRow() const { return m_topRow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double scale() const;
    int pixels(double twips) const;
    void updateScrollBar();

    int m_rows = 2;
    int m_cols = 2;
    std::vector<std::vector<QString>> m_cells;
    std::vector<double> m_colWidths;
    std::vector<double> m_rowHeights;
    std::vector<Qt::Alignment> m_alignments;
    int m_row = 1;
    int m_col = 0;
    int m_topRow = 1;
    WinColor m_foreColor = 0x80000008u;
    WinColor m_backColor = 0x80000005u;
    QScrollBar* m_scroll = nullptr;
};

} // namespace vz
