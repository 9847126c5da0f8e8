#include "grid.h"

#include "designedlayout.h"
#include "units.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace vz {

namespace {
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr WinColor kButtonShadow = 0x80000010u;

Qt::Alignment withVCentre(Qt::Alignment alignment)
{
    return (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter;
}

class FramedCellDelegate : public QStyledItemDelegate {
public:
    FramedCellDelegate(QColor color, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_color(color)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(m_color);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    QColor m_color;
};
} // namespace

Grid::Grid(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    // The corner between the scroll bars shows the grid's own face, not the window's.
    QPalette face = palette();
    face.setColor(QPalette::Window, toQColor(kButtonFace));
    setPalette(face);
    fitRowsToFont();
    setRows(2);
    setCols(2);
}

void Grid::setRows(int rows)
{
    setRowCount(std::max(1, rows));
    m_rowTwips.resize(std::size_t(rowCount()));
    m_row = std::min(m_row, rowCount() - 1);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            applyLook(r, c);
    }
    applyDesignedSizes();
}

void Grid::setCols(int cols)
{
    setColumnCount(std::max(1, cols));
    const auto n = std::size_t(columnCount());
    m_cellAlign.resize(n, kDefaultAlignment);
    m_headerAlign.resize(n, kDefaultAlignment);
    m_colTwips.resize(n);
    m_col = std::min(m_col, columnCount() - 1);
    setRows(rowCount());
}

void Grid::setColWidth(int col, double twips)
{
    if (col < 0 || col >= columnCount())
        return;
    m_colTwips[std::size_t(col)] = std::max(twips, 0.0);
    setColumnWidth(col, pixels(twips));
}

void Grid::setColumnShare(int col, int parts)
{
    if (col < 0 || col >= columnCount() || parts <= 0)
        return;
    m_colTwips[std::size_t(col)].reset();
    int inner = width() - 2 * frameWidth();
    if (verticalScrollBar()->isVisible())
        inner -= verticalScrollBar()->width();
    setColumnWidth(col, std::max(0, inner) / parts);
}

void Grid::setRowHeight(int row, double twips)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rowTwips[std::size_t(row)] = std::max(twips, 0.0);
    if (row == 0 && m_fixedHeader)
        layoutFixedHeader();
    applyRowHeights();
}

void Grid::applyRowHeights()
{
    const int first = m_fixedHeader ? 1 : 0;
    const int least = verticalHeader()->minimumSectionSize();
    int designed = 0;
    int lowest = 0;
    for (int r = first; r < rowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        const bool given = std::size_t(r) < m_rowTwips.size() && m_rowTwips[std::size_t(r)];
        designed += given ? pixels(*m_rowTwips[std::size_t(r)]) : rowHeight(r);
        lowest += given ? least : rowHeight(r);
    }
    int room = height() - 2 * frameWidth();
    if (m_fixedHeader)
        room -= m_fixedHeader->height();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        room -= horizontalScrollBar()->sizeHint().height();
    const double shrink = designed > room && lowest <= room && designed > 0 ? double(room) / designed : 1.0;
    for (int r = first; r < rowCount() && std::size_t(r) < m_rowTwips.size(); ++r) {
        if (!m_rowTwips[std::size_t(r)])
            continue;
        const int pixelsNow = pixels(*m_rowTwips[std::size_t(r)]);
        QTableWidget::setRowHeight(r, shrink < 1.0 ? std::max(least, int(pixelsNow * shrink)) : pixelsNow);
    }
}

void Grid::setRow(int row)
{
    if (row >= 0 && row < rowCount())
        m_row = row;
}

void Grid::setCol(int col)
{
    if (col >= 0 && col < columnCount())
        m_col = col;
}

void Grid::setCurrentCell(int row, int col)
{
    setRow(row);
    setCol(col);
}

void Grid::setText(const QString& text)
{
    setCellText(m_row, m_col, text);
}

QString Grid::text() const
{
    return cellText(m_row, m_col);
}

void Grid::setCellText(int row, int col, const QString& text)
{
    if (QTableWidgetItem* c = cell(row, col))
        c->setText(text);
}

QString Grid::cellText(int row, int col) const
{
    const QTableWidgetItem* c = item(row, col);
    return c ? c->text() : QString();
}

void Grid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    m_cellAlign[std::size_t(col)] = withVCentre(alignment);
    m_headerAlign[std::size_t(col)] = withVCentre(alignment);
    for (int r = 0; r < rowCount(); ++r)
        applyLook(r, col);
}

Qt::Alignment Grid::colAlignment(int col) const
{
    return col >= 0 && col < columnCount() ? m_cellAlign[std::size_t(col)] : Qt::Alignment();
}

void Grid::setHeaderAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    m_headerAlign[std::size_t(col)] = withVCentre(alignment);
    applyLook(0, col);
}

Qt::Alignment Grid::headerAlignment(int col) const
{
    return col >= 0 && col < columnCount() ? m_headerAlign[std::size_t(col)] : Qt::Alignment();
}

void Grid::pasteRow(int row, int firstCol, const QString& tabSeparated)
{
    const QStringList fields = tabSeparated.split(QLatin1Char('\t'));
    for (int n = 0; n < fields.size() && firstCol + n < columnCount(); ++n)
        setCellText(row, firstCol + n, fields[n]);
}

void Grid::clearCells()
{
    for (int r = 1; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            setCellText(r, c, QString());
    }
}

void Grid::setLastColumnFills()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setStretchLastSection(true);
}

void Grid::setColumnsFill()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void Grid::setHeaderFixed()
{
    if (m_fixedHeader)
        return;
    // A second view of the same cells, as high as row 0, in the strip the viewport
    // leaves free above itself; the grid's own view hides its row 0.
    m_fixedHeader = new QTableView(this);
    m_fixedHeader->setModel(model());
    m_fixedHeader->setItemDelegate(itemDelegate());
    m_fixedHeader->horizontalHeader()->hide();
    m_fixedHeader->verticalHeader()->hide();
    m_fixedHeader->setFrameShape(QFrame::NoFrame);
    m_fixedHeader->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fixedHeader->setSelectionMode(QAbstractItemView::NoSelection);
    m_fixedHeader->setFocusPolicy(Qt::NoFocus);
    m_fixedHeader->setWordWrap(false);
    m_fixedHeader->setShowGrid(showGrid());
    m_fixedHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixedHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixedHeader->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_fixedHeader,
            [this](int col, int, int size) { m_fixedHeader->setColumnWidth(col, size); });
    for (int c = 0; c < columnCount(); ++c)
        m_fixedHeader->setColumnWidth(c, columnWidth(c));
    setRowHidden(0, true);
    m_fixedHeader->show();
    layoutFixedHeader();
}

void Grid::layoutFixedHeader()
{
    if (!m_fixedHeader)
        return;
    const int height = m_rowTwips.empty() || !m_rowTwips[0] ? verticalHeader()->defaultSectionSize()
                                                             : pixels(*m_rowTwips[0]);
    setViewportMargins(0, height, 0, 0);
    m_fixedHeader->setRowHeight(0, height);
    m_fixedHeader->setGeometry(frameWidth(), frameWidth(), viewport()->width(), height);
}

void Grid::setCellBorders()
{
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(new FramedCellDelegate(toQColor(kButtonShadow), this));
    setShowGrid(false);
    if (m_fixedHeader) {
        m_fixedHeader->setItemDelegate(itemDelegate());
        m_fixedHeader->setShowGrid(false);
    }
    if (old && old->parent() == this)
        old->deleteLater();
    viewport()->update();
}

void Grid::setForeColor(WinColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, toQColor(color));
    setPalette(p);
}

void Grid::setBackColor(WinColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(color));
    setPalette(p);
}

void Grid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRowsToFont();
        for (int r = 0; r < rowCount(); ++r) {
            for (int c = 0; c < columnCount(); ++c)
                applyLook(r, c);
        }
    }
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    applyDesignedSizes();
}

double Grid::scale() const
{
    // Twips are designed twips: they follow the grid's own scaling.
    const QRectF designed = designedTwips(const_cast<Grid*>(this));
    const int designedWidth = twipsToPixels(designed.width());
    return designedWidth > 0 ? double(width()) / designedWidth : 1.0;
}

int Grid::pixels(double twips) const
{
    return int(twipsToPixels(twips) * scale() + 0.5);
}

void Grid::fitRowsToFont()
{
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    applyDesignedSizes();
}

void Grid::applyDesignedSizes()
{
    for (int c = 0; c < columnCount() && std::size_t(c) < m_colTwips.size(); ++c) {
        if (m_colTwips[std::size_t(c)])
            setColumnWidth(c, pixels(*m_colTwips[std::size_t(c)]));
    }
    layoutFixedHeader();
    applyRowHeights();
}

QTableWidgetItem* Grid::cell(int row, int col)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return nullptr;
    QTableWidgetItem* c = item(row, col);
    if (!c) {
        c = new QTableWidgetItem;
        setItem(row, col, c);
    }
    return c;
}

void Grid::applyLook(int row, int col)
{
    QTableWidgetItem* c = cell(row, col);
    if (!c || std::size_t(col) >= m_cellAlign.size())
        return;
    c->setTextAlignment(row == 0 ? m_headerAlign[std::size_t(col)] : m_cellAlign[std::size_t(col)]);
    if (row == 0) {
        // The header row is shaded and bold, as a fixed row is.
        c->setBackground(toQColor(kButtonFace));
        QFont bold = font();
        bold.setBold(true);
        c->setFont(bold);
    }
}

} // namespace vz
