#pragma once
// Toolbars of the windows: the top toolbar (numbered buttons with text under the
// picture, a layout the user customises and that is kept in the toolbar store) and the
// side toolbars (picture buttons with tooltips docked left or right).

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <vector>

class QAction;
class QListWidget;
class QMainWindow;
class QPushButton;
class QToolButton;

namespace vz {

class ToolbarRows;

// Buttons numbered from 1 in the order they were added (the designed order).
class IndexedToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit IndexedToolbar(QWidget* parent = nullptr);

    int buttonCount() const { return int(m_buttons.size()); }
    bool hasButton(int index) const { return index >= 1 && index <= buttonCount(); }

    QString buttonKey(int index) const;
    QString buttonToolTip(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool buttonEnabled(int index) const;
    void setButtonVisible(int index, bool visible);
    bool buttonVisible(int index) const;
    QAction* buttonAction(int index) const;

    // Redraws the toolbar (a repaint is scheduled, nothing else changes).
    void refresh();

signals:
    void buttonClicked(int index);

protected:
    struct Button {
        QString key;
        QString text;      // as shown: "&&" became "&", no access keys
        QString toolTip;
        QAction* action = nullptr;
    };
    // Appends the next button (index buttonCount() + 1) to the designed order.
    QAction* appendButton(const QString& key, const QString& shownText, const QString& toolTip,
                          const QIcon& icon);
    const Button* button(int index) const;

    std::vector<Button> m_buttons;
};

// The 29-button top toolbar. Its buttons are laid out in as many rows as the window's
// width needs, so every shown button is in reach at once (no overflow menu). Each takes
// the more compact of a few looks: text beside the picture, or under it in a smaller
// font over two or three lines. No access keys; a button's text is also its tooltip.
class TopToolbar : public IndexedToolbar {
    Q_OBJECT
public:
    explicit TopToolbar(QWidget* parent = nullptr);
    ~TopToolbar() override;

    // Adds the next button; text is the stored text, where "&&" stands for "&".
    int addButton(const QString& key, const QString& text, const QString& toolTip = {},
                  const QIcon& icon = {});
    QString buttonText(int index) const;
    // The button drawn for an index, or null.
    QToolButton* buttonWidget(int index) const;

    // Current order of all buttons (hidden ones included), by index.
    std::vector<int> order() const { return m_order; }

    // Rows the shown buttons take at the window's present width, and the height in
    // pixels that the rows beyond the first add to the toolbar.
    int rowCount() const;
    int extraRowsHeight() const;

    // Order and visibility, e.g. "3,1,-2": an index per button, negative when hidden.
    QString saveLayout() const;
    // False, and nothing changes, on an empty or damaged text. Unknown or repeated
    // indices are ignored; buttons the text does not name keep their designed place
    // and are shown.
    bool restoreLayout(const QString& layout);
    void resetLayout();
    // Sets order and visibility at once; order must name every index once.
    void applyLayout(const std::vector<int>& order, const std::vector<bool>& visibleByIndex);

    // Through the installed toolbar store; false when there is no store, when the save
    // did not reach it, or when nothing usable was saved.
    bool saveToolbar(const QString& application, const QString& section, const QString& entry);
    bool restoreToolbar(const QString& application, const QString& section, const QString& entry);

    // The customise dialog, modal. layoutChanged() follows its closing when the user
    // changed the layout.
    void customize();

signals:
    void layoutChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ToolbarRows;
    ToolbarRows* m_rows = nullptr;
    std::vector<QToolButton*> m_tools; // by index - 1
    std::vector<int> m_order;
    bool m_batch = false;
};

// Picture buttons with tooltips, docked to the left or right edge.
class SideToolbar : public IndexedToolbar {
    Q_OBJECT
public:
    explicit SideToolbar(QWidget* parent = nullptr);
    int addButton(const QString& key, const QString& toolTip, const QIcon& icon = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Docks each side toolbar to the top edge, lets pending events run, then docks left
// to the left edge and right to the right edge, so both sit below the top toolbar.
// A hidden toolbar stays hidden. Either may be null.
void dockSideToolbars(QMainWindow* window, QToolBar* left, QToolBar* right);

// The customise dialog of a top toolbar. Changes apply to the toolbar at once.
class ToolbarCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolbarCustomizeDialog(TopToolbar* toolbar, QWidget* parent = nullptr);

    QListWidget* availableList() const { return m_available; }
    QListWidget* currentList() const { return m_current; }

    void addSelected();
    void removeSelected();
    void moveSelected(int delta);
    void reset();

private:
    void fill(int selectAvailable, int selectCurrent);
    void apply(const std::vector<int>& shown);
    std::vector<int> shownButtons() const;
    void updateButtons();

    TopToolbar* m_toolbar;
    QListWidget* m_available;
    QListWidget* m_current;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
};

} // namespace vz
