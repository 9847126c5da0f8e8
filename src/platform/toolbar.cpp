#include "toolbar.h"

#include "deferred.h"
#include "fonts.h"
#include "services.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vz {

namespace {

// A saved layout longer than this is taken as damaged.
constexpr int kMaxLayoutLength = 4096;
// Longer button texts are split over two lines, as the old toolbar showed them.
constexpr int kOneLineLength = 12;

// "&&" is a literal "&"; a lone "&" marks nothing on a toolbar.
QString shownText(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i) == QLatin1Char('&')) {
            if (i + 1 < stored.size() && stored.at(i + 1) == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += stored.at(i);
    }
    return out;
}

// Qt buttons and menus take "&" as an access key; doubling it shows it plainly.
QString escapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Splits a long text at the blank nearest its middle.
QString twoLines(const QString& text)
{
    if (text.size() <= kOneLineLength)
        return text;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    if (best <= 0)
        return text;
    QString out = text;
    out[best] = QLatin1Char('\n');
    return out;
}

} // namespace

// ---------------------------------------------------------------- IndexedToolbar

IndexedToolbar::IndexedToolbar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    // Toolbars are drawn in the desktop's own font, not in the window's.
    setFont(desktopFont());
    // The main window's own toolbar menu would hide toolbars behind the windows' backs.
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
}

QAction* IndexedToolbar::appendButton(const QString& key, const QString& text, const QString& toolTip,
                                      const QIcon& icon)
{
    const int index = buttonCount() + 1;
    auto* action = new QAction(icon, escapeAmpersands(text), this);
    action->setToolTip(toolTip.isEmpty() ? text : toolTip);
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    m_buttons.push_back(Button{key, text, toolTip, action});
    return action;
}

const IndexedToolbar::Button* IndexedToolbar::button(int index) const
{
    return hasButton(index) ? &m_buttons[std::size_t(index - 1)] : nullptr;
}

QString IndexedToolbar::buttonKey(int index) const
{
    const Button* b = button(index);
    return b ? b->key : QString();
}

QString IndexedToolbar::buttonToolTip(int index) const
{
    const Button* b = button(index);
    return b ? b->toolTip : QString();
}

QAction* IndexedToolbar::buttonAction(int index) const
{
    const Button* b = button(index);
    return b ? b->action : nullptr;
}

void IndexedToolbar::setButtonEnabled(int index, bool enabled)
{
    if (QAction* action = buttonAction(index))
        action->setEnabled(enabled);
}

bool IndexedToolbar::buttonEnabled(int index) const
{
    const QAction* action = buttonAction(index);
    return action && action->isEnabled();
}

void IndexedToolbar::setButtonVisible(int index, bool visible)
{
    if (QAction* action = buttonAction(index))
        action->setVisible(visible);
}

bool IndexedToolbar::buttonVisible(int index) const
{
    const QAction* action = buttonAction(index);
    return action && action->isVisible();
}

void IndexedToolbar::refresh()
{
    update();
}

// ---------------------------------------------------------------- TopToolbar

TopToolbar::TopToolbar(QWidget* parent)
    : IndexedToolbar(parent)
{
    // Pictures beside their two-line texts keep the strip low, so the top of a main
    // panel centred in the smaller screen display stays clear of it.
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(24, 24));
    setAllowedAreas(Qt::TopToolBarArea);
    setOrientation(Qt::Horizontal);
}

int TopToolbar::addButton(const QString& key, const QString& text, const QString& toolTip, const QIcon& icon)
{
    const QString shown = shownText(text);
    QAction* action = appendButton(key, shown, toolTip, icon);
    // The button shows the icon text; the action's text is for the overflow menu.
    action->setIconText(escapeAmpersands(twoLines(shown)));
    addAction(action);
    m_order.push_back(buttonCount());
    return buttonCount();
}

QString TopToolbar::buttonText(int index) const
{
    const Button* b = button(index);
    return b ? b->text : QString();
}

QString TopToolbar::saveLayout() const
{
    QStringList parts;
    for (int index : m_order)
        parts << QString::number(buttonVisible(index) ? index : -index);
    return parts.join(QLatin1Char(','));
}

bool TopToolbar::restoreLayout(const QString& layout)
{
    const QString text = layout.trimmed();
    if (text.isEmpty() || text.size() > kMaxLayoutLength || buttonCount() == 0)
        return false;

    std::vector<int> listed;
    std::vector<bool> visible(std::size_t(buttonCount()) + 1, true);
    std::vector<bool> seen(std::size_t(buttonCount()) + 1, false);
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value == 0)
            return false;
        const int index = qAbs(value);
        if (!hasButton(index) || seen[std::size_t(index)])
            continue;
        seen[std::size_t(index)] = true;
        visible[std::size_t(index)] = value > 0;
        listed.push_back(index);
    }
    if (listed.empty())
        return false;

    // Unnamed buttons hold their designed slots; the named ones fill the rest in order.
    std::vector<int> order(std::size_t(buttonCount()), 0);
    for (int index = 1; index <= buttonCount(); ++index) {
        if (!seen[std::size_t(index)])
            order[std::size_t(index - 1)] = index;
    }
    auto next = listed.begin();
    for (int& slot : order) {
        if (slot == 0)
            slot = *next++;
    }
    applyLayout(order, visible);
    return true;
}

void TopToolbar::resetLayout()
{
    std::vector<int> order;
    for (int index = 1; index <= buttonCount(); ++index)
        order.push_back(index);
    applyLayout(order, std::vector<bool>(std::size_t(buttonCount()) + 1, true));
}

void TopToolbar::applyLayout(const std::vector<int>& order, const std::vector<bool>& visibleByIndex)
{
    if (int(order.size()) != buttonCount() || int(visibleByIndex.size()) != buttonCount() + 1)
        return;
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < buttonCount(); ++i) {
        if (sorted[std::size_t(i)] != i + 1)
            return;
    }
    // Re-adding the actions rebuilds the buttons; windows restore the layout on every
    // repaint, so an unchanged layout must touch nothing.
    if (order != m_order) {
        for (int index : m_order)
            removeAction(buttonAction(index));
        for (int index : order)
            addAction(buttonAction(index));
        m_order = order;
    }
    for (int index = 1; index <= buttonCount(); ++index) {
        if (buttonVisible(index) != visibleByIndex[std::size_t(index)])
            setButtonVisible(index, visibleByIndex[std::size_t(index)]);
    }
}

bool TopToolbar::saveToolbar(const QString& application, const QString& section, const QString& entry)
{
    ToolbarLayoutStore* store = services().toolbarStore;
    if (!store)
        return false;
    store->save(application, section, entry, saveLayout());
    return true;
}

bool TopToolbar::restoreToolbar(const QString& application, const QString& section, const QString& entry)
{
    ToolbarLayoutStore* store = services().toolbarStore;
    if (!store)
        return false;
    return restoreLayout(store->load(application, section, entry));
}

void TopToolbar::customize()
{
    const QString before = saveLayout();
    {
        ToolbarCustomizeDialog dialog(this, window());
        dialog.exec();
    }
    if (saveLayout() != before)
        emit layoutChanged();
}

// ---------------------------------------------------------------- SideToolbar

SideToolbar::SideToolbar(QWidget* parent)
    : IndexedToolbar(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    setOrientation(Qt::Vertical);
}

int SideToolbar::addButton(const QString& key, const QString& toolTip, const QIcon& icon)
{
    addAction(appendButton(key, toolTip, toolTip, icon));
    return buttonCount();
}

void dockSideToolbars(QMainWindow* window, QToolBar* left, QToolBar* right)
{
    if (!window)
        return;
    const auto dock = [window](QToolBar* toolbar, Qt::ToolBarArea area) {
        if (!toolbar)
            return;
        // Only an explicit hide counts: a toolbar of a window not yet shown is hidden too.
        const bool hidden = toolbar->isHidden() && toolbar->testAttribute(Qt::WA_WState_ExplicitShowHide);
        window->addToolBar(area, toolbar);
        if (hidden)
            toolbar->hide();
    };
    dock(left, Qt::TopToolBarArea);
    dock(right, Qt::TopToolBarArea);
    letPendingEventsRun();
    dock(left, Qt::LeftToolBarArea);
    dock(right, Qt::RightToolBarArea);
    letPendingEventsRun();
}

// ---------------------------------------------------------------- ToolbarCustomizeDialog

ToolbarCustomizeDialog::ToolbarCustomizeDialog(TopToolbar* toolbar, QWidget* parent)
    : QDialog(parent)
    , m_toolbar(toolbar)
    , m_available(new QListWidget(this))
    , m_current(new QListWidget(this))
    , m_add(new QPushButton(QStringLiteral("&Add ->"), this))
    , m_remove(new QPushButton(QStringLiteral("<- &Remove"), this))
    , m_up(new QPushButton(QStringLiteral("Move &Up"), this))
    , m_down(new QPushButton(QStringLiteral("Move &Down"), this))
{
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    setModal(true);
    m_available->setObjectName(QStringLiteral("availableList"));
    m_current->setObjectName(QStringLiteral("currentList"));
    m_add->setObjectName(QStringLiteral("addButton"));
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_up->setObjectName(QStringLiteral("moveUpButton"));
    m_down->setObjectName(QStringLiteral("moveDownButton"));
    auto* resetButton = new QPushButton(QStringLiteral("R&eset"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);

    auto* availableLabel = new QLabel(QStringLiteral("A&vailable buttons:"), this);
    availableLabel->setBuddy(m_available);
    auto* currentLabel = new QLabel(QStringLiteral("Current &toolbar buttons:"), this);
    currentLabel->setBuddy(m_current);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(availableLabel);
    leftColumn->addWidget(m_available);
    auto* middleColumn = new QVBoxLayout;
    middleColumn->addStretch();
    middleColumn->addWidget(m_add);
    middleColumn->addWidget(m_remove);
    middleColumn->addStretch();
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(currentLabel);
    rightColumn->addWidget(m_current);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(closeButton);
    buttonColumn->addWidget(resetButton);
    buttonColumn->addSpacing(12);
    buttonColumn->addWidget(m_up);
    buttonColumn->addWidget(m_down);
    buttonColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(leftColumn, 1);
    layout->addLayout(middleColumn);
    layout->addLayout(rightColumn, 1);
    layout->addLayout(buttonColumn);

    connect(m_add, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_remove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(resetButton, &QPushButton::clicked, this, &ToolbarCustomizeDialog::reset);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_current, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(m_available, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::updateButtons);
    connect(m_current, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::updateButtons);

    fill(0, 0);
}

std::vector<int> ToolbarCustomizeDialog::shownButtons() const
{
    std::vector<int> shown;
    for (int index : m_toolbar->order()) {
        if (m_toolbar->buttonVisible(index))
            shown.push_back(index);
    }
    return shown;
}

void ToolbarCustomizeDialog::fill(int selectAvailable, int selectCurrent)
{
    const auto addItem = [this](QListWidget* list, int index) {
        auto* item = new QListWidgetItem(m_toolbar->buttonAction(index)->icon(), m_toolbar->buttonText(index), list);
        item->setData(Qt::UserRole, index);
    };
    m_available->clear();
    m_current->clear();
    for (int index = 1; index <= m_toolbar->buttonCount(); ++index) {
        if (!m_toolbar->buttonVisible(index))
            addItem(m_available, index);
    }
    for (int index : shownButtons())
        addItem(m_current, index);
    if (m_available->count() > 0)
        m_available->setCurrentRow(std::clamp(selectAvailable, 0, m_available->count() - 1));
    if (m_current->count() > 0)
        m_current->setCurrentRow(std::clamp(selectCurrent, 0, m_current->count() - 1));
    updateButtons();
}

void ToolbarCustomizeDialog::apply(const std::vector<int>& shown)
{
    std::vector<int> order = shown;
    std::vector<bool> visible(std::size_t(m_toolbar->buttonCount()) + 1, false);
    for (int index : shown)
        visible[std::size_t(index)] = true;
    // Hidden buttons keep their relative order behind the shown ones.
    for (int index : m_toolbar->order()) {
        if (!visible[std::size_t(index)])
            order.push_back(index);
    }
    m_toolbar->applyLayout(order, visible);
}

void ToolbarCustomizeDialog::addSelected()
{
    const int row = m_available->currentRow();
    if (row < 0)
        return;
    const int index = m_available->item(row)->data(Qt::UserRole).toInt();
    std::vector<int> shown = shownButtons();
    // Goes in before the selected current button, as the old dialog did.
    int at = m_current->currentRow();
    if (at < 0 || at > int(shown.size()))
        at = int(shown.size());
    shown.insert(shown.begin() + at, index);
    apply(shown);
    fill(row, at);
}

void ToolbarCustomizeDialog::removeSelected()
{
    const int row = m_current->currentRow();
    std::vector<int> shown = shownButtons();
    if (row < 0 || row >= int(shown.size()))
        return;
    const int index = shown[std::size_t(row)];
    shown.erase(shown.begin() + row);
    apply(shown);
    int availableRow = 0;
    for (int i = 1; i < index; ++i)
        availableRow += m_toolbar->buttonVisible(i) ? 0 : 1;
    fill(availableRow, row);
}

void ToolbarCustomizeDialog::moveSelected(int delta)
{
    const int row = m_current->currentRow();
    std::vector<int> shown = shownButtons();
    const int to = row + delta;
    if (row < 0 || row >= int(shown.size()) || to < 0 || to >= int(shown.size()))
        return;
    std::swap(shown[std::size_t(row)], shown[std::size_t(to)]);
    apply(shown);
    fill(m_available->currentRow(), to);
}

void ToolbarCustomizeDialog::reset()
{
    m_toolbar->resetLayout();
    fill(0, 0);
}

void ToolbarCustomizeDialog::updateButtons()
{
    const int row = m_current->currentRow();
    m_add->setEnabled(m_available->currentRow() >= 0);
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_current->count());
}

} // namespace vz
