#include "grid.h"

#include "designedlayout.h"
#include "units.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace vz {

namespace {
constexpr double kDefaultColWidth = 960;
constexpr double kDefaultRowHeight = 240;
} // namespace

Grid::Grid(QWidget* parent)
    : QWidget(parent)
{
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->hide();
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_topRow = value;
        update();
    });
    setRows(2);
    setCols(2);
}

void Grid::setRows(int rows)
{
    m_rows = std::max(rows, 1);
    m_cells.resize(std::size_t(m_rows), std::vector<QString>(std::size_t(m_cols)));
    m_rowHeights.resize(std::size_t(m_rows), kDefaultRowHeight);
    m_row = std::min(m_row, m_rows - 1);
    m_topRow = std::clamp(m_topRow, 1, std::max(m_rows - 1, 1));
    updateScrollBar();
    update();
}

void Grid::setCols(int cols)
{
    m_cols = std::max(cols, 1);
    for (auto& row : m_cells)
        row.resize(std::size_t(m_cols));
    m_colWidths.resize(std::size_t(m_cols), kDefaultColWidth);
    m_alignments.resize(std::size_t(m_cols), Qt::AlignLeft | Qt::AlignVCenter);
    m_col = std::min(m_col, m_cols - 1);
    update();
}

void Grid::setColWidth(int col, double twips)
{
    if (col >= 0 && col < m_cols)
        m_colWidths[std::size_t(col)] = std::max(twips, 0.0);
    update();
}

double Grid::colWidth(int col) const
{
    return col >= 0 && col < m_cols ? m_colWidths[std::size_t(col)] : 0;
}

void Grid::setRowHeight(int row, double twips)
{
    if (row >= 0 && row < m_rows)
        m_rowHeights[std::size_t(row)] = std::max(twips, 0.0);
    updateScrollBar();
    update();
}

double Grid::rowHeight(int row) const
{
    return row >= 0 && row < m_rows ? m_rowHeights[std::size_t(row)] : 0;
}

void Grid::setRow(int row)
{
    if (row >= 0 && row < m_rows)
        m_row = row;
}

void Grid::setCol(int col)
{
    if (col >= 0 && col < m_cols)
        m_col = col;
}

void Grid::setText(const QString& text)
{
    m_cells[std::size_t(m_row)][std::size_t(m_col)] = text;
    update();
}

QString Grid::text() const
{
    return m_cells[std::size_t(m_row)][std::size_t(m_col)];
}

QString Grid::cellText(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return {};
    return m_cells[std::size_t(row)][std::size_t(col)];
}

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col >= 0 && col < m_cols)
        m_alignments[std::size_t(col)] = alignment;
    update();
}

Qt::Alignment Grid::colAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_alignments[std::size_t(col)] : Qt::Alignment();
}

void Grid::setForeColor(WinColor color)
{
    m_foreColor = color;
    update();
}

void Grid::setBackColor(WinColor color)
{
    m_backColor = color;
    update();
}

void Grid::clear()
{
    for (auto& row : m_cells)
        std::fill(row.begin(), row.end(), QString());
    update();
}

double Grid::scale() const
{
    // Widths and heights are designed twips: they follow the grid's own scaling.
    const QRectF designed = designedTwips(const_cast<Grid*>(this));
    const int designedWidth = twipsToPixels(designed.width());
    return designedWidth > 0 ? double(width()) / designedWidth : 1.0;
}

int Grid::pixels(double twips) const
{
    return int(twipsToPixels(twips) * scale() + 0.5);
}

void Grid::updateScrollBar()
{
    if (!m_scroll)
        return;
    int used = pixels(rowHeight(0));
    int fits = 0;
    for (int r = m_rows - 1; r >= 1; --r) {
        used += pixels(rowHeight(r));
        if (used > height())
            break;
        ++fits;
    }
    const int maxTop = std::max(1, m_rows - fits);
    m_scroll->setRange(1, maxTop);
    m_scroll->setVisible(maxTop > 1);
    const int w = m_scroll->sizeHint().width();
    m_scroll->setGeometry(width() - w, 0, w, height());
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateScrollBar();
}

void Grid::wheelEvent(QWheelEvent* event)
{
    if (m_scroll->isVisible())
        m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 120);
    event->accept();
}

void Grid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColor));
    const QColor line = palette().color(QPalette::Mid);
    const QColor fixedBack = palette().color(QPalette::Button);
    auto drawRow = [&](int r, int y) {
        const int h = pixels(rowHeight(r));
        int x = 0;
        for (int c = 0; c < m_cols; ++c) {
            const int w = pixels(colWidth(c));
            const QRect cell(x, y, w, h);
            if (r == 0)
                painter.fillRect(cell, fixedBack);
            painter.setPen(line);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(toQColor(m_foreColor));
            painter.drawText(cell.adjusted(3, 0, -3, 0), int(m_alignments[std::size_t(c)]) | Qt::AlignVCenter,
                             m_cells[std::size_t(r)][std::size_t(c)]);
            x += w;
        }
        return h;
    };
    int y = drawRow(0, 0);
    for (int r = std::max(m_topRow, 1); r < m_rows && y < height(); ++r)
        y += drawRow(r, y);
}

} // namespace vz
