#pragma once
// A list box of single-line items with one selected item at most. Code selects and
// deselects items by index; the selection signal is raised at once for every change,
// by the user or by code. The Tab key can be given to the window before the focus moves.

#include <QListWidget>
#include <functional>

namespace vz {

class ClueListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ClueListBox(QWidget* parent = nullptr);

    // The selected item's index, -1 when none is selected.
    int selectedIndex() const;
    // Selects the item (or, with -1 or an index out of range, nothing); raises
    // selectionMade when the selection changes, or when force is set.
    void selectIndex(int index, bool force = false);
    void deselect(int index);
    QString itemText(int index) const;
    // Typed characters belong to the window, never to a search of the items.
    void keyboardSearch(const QString&) override {}

    // Runs when Tab is pressed on the list; true keeps the focus from moving.
    std::function<bool()> onTab;

signals:
    void selectionMade();

protected:
    bool event(QEvent* event) override;

private:
    bool m_quiet = false;
};

} // namespace vz
