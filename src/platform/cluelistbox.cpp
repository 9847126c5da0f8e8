#include "cluelistbox.h"

#include <QKeyEvent>

namespace vz {

ClueListBox::ClueListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_quiet && selectedIndex() >= 0)
            emit selectionMade();
    });
}


int ClueListBox::selectedIndex() const
{
    const int row = currentRow();
    const QListWidgetItem* it = row >= 0 ? item(row) : nullptr;
    return it && it->isSelected() ? row : -1;
}

void ClueListBox::selectIndex(int index, bool force)
{
    const bool changed = index != selectedIndex();
    m_quiet = true;
    if (index >= 0 && index < count()) {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index));
    } else {
        clearSelection();
    }
    m_quiet = false;
    if ((changed || force) && index >= 0 && index < count())
        emit selectionMade();
}

void ClueListBox::deselect(int index)
{
    if (index < 0 || index >= count())
        return;
    m_quiet = true;
    item(index)->setSelected(false);
    m_quiet = false;
}

QString ClueListBox::itemText(int index) const
{
    const QListWidgetItem* it = index >= 0 && index < count() ? item(index) : nullptr;
    return it ? it->text() : QString();
}

bool ClueListBox::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && onTab && onTab()) {
            key->accept();
            return true;
        }
    }
    return QListWidget::event(e);
}

} // namespace vz
