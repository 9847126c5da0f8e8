#include "reportgrid.h"

#include "colors.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace vz {

ReportGrid::ReportGrid(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setRows(2);
    setCols(2);
}

void ReportGrid::setRows(int rows)
{
    setRowCount(std::max(0, rows));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            applyAlignment(r, c);
    }
}

void ReportGrid::setCols(int cols)
{
    cols = std::max(0, cols);
    setColumnCount(cols);
    m_cellAlign.resize(std::size_t(cols), Qt::AlignLeft | Qt::AlignVCenter);
    m_headerAlign.resize(std::size_t(cols), Qt::AlignLeft | Qt::AlignVCenter);
    setRows(rowCount());
}

void ReportGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void ReportGrid::setCellText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setText(text);
    applyAlignment(row, col);
}

QString ReportGrid::cellText(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void ReportGrid::setColumnShare(int col, int parts)
{
    if (col < 0 || col >= columnCount() || parts <= 0)
        return;
    int inner = width() - 2 * frameWidth();
    if (verticalScrollBar()->isVisible())
        inner -= verticalScrollBar()->width();
    setColumnWidth(col, std::max(0, inner) / parts);
}

void ReportGrid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    m_cellAlign[std::size_t(col)] = alignment | Qt::AlignVCenter;
    for (int r = 1; r < rowCount(); ++r)
        applyAlignment(r, col);
}

void ReportGrid::setHeaderAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    m_headerAlign[std::size_t(col)] = alignment | Qt::AlignVCenter;
    applyAlignment(0, col);
}

void ReportGrid::pasteRow(int row, int firstCol, const QString& tabSeparated)
{
    const QStringList fields = tabSeparated.split(QLatin1Char('\t'));
    for (int n = 0; n < fields.size() && firstCol + n < columnCount(); ++n)
        setCellText(row, firstCol + n, fields[n]);
}

void ReportGrid::clearCells()
{
    for (int r = 1; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* cell = item(r, c))
                cell->setText(QString());
        }
    }
}

Qt::Alignment ReportGrid::alignmentFor(int row, int col) const
{
    if (col < 0 || std::size_t(col) >= m_cellAlign.size())
        return Qt::AlignLeft | Qt::AlignVCenter;
    return row == 0 ? m_headerAlign[std::size_t(col)] : m_cellAlign[std::size_t(col)];
}

void ReportGrid::applyAlignment(int row, int col)
{
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setTextAlignment(alignmentFor(row, col));
    if (row == 0) {
        cell->setBackground(toQColor(kButtonFace));
        QFont bold = font();
        bold.setBold(true);
        cell->setFont(bold);
    }
}

} // namespace vz
