#include "matchreportgrid.h"

#include "units.h"

#include <QEvent>
#include <QHeaderView>

namespace vz {

MatchReportGrid::MatchReportGrid(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // Column widths are shares of the grid's width; the last column takes what is left,
    // so no sideways scrolling is ever needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setStretchLastSection(true);
    fitRowsToFont();
}

void MatchReportGrid::fitRowsToFont()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
}

void MatchReportGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitRowsToFont();
}

void MatchReportGrid::setRows(int rows)
{
    setRowCount(std::max(0, rows));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            applyAlignment(r, c);
}

void MatchReportGrid::setCols(int cols)
{
    setColumnCount(std::max(0, cols));
    m_centred.resize(columnCount());
}

void MatchReportGrid::setCurrentCell(int row, int col)
{
    m_row = row;
    m_col = col;
}

void MatchReportGrid::setText(const QString& text)
{
    setCellText(m_row, m_col, text);
}

void MatchReportGrid::setCellText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setText(text);
    if (row == 0) {
        QFont bold = font();
        bold.setBold(true);
        cell->setFont(bold);
        cell->setBackground(palette().button());
    }
    applyAlignment(row, col);
}

QString MatchReportGrid::cellText(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void MatchReportGrid::setColWidthTwips(int col, double twips)
{
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, twipsToPixels(twips));
}

void MatchReportGrid::setColCentred(int col)
{
    if (col < 0 || col >= columnCount())
        return;
    m_centred[col] = true;
    for (int r = 0; r < rowCount(); ++r)
        applyAlignment(r, col);
}

void MatchReportGrid::applyAlignment(int row, int col)
{
    if (col < 0 || col >= m_centred.size() || !m_centred[col])
        return;
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setTextAlignment(Qt::AlignCenter);
}

} // namespace vz
