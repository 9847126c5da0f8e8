#include "menus.h"

#include "fonts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <vector>

namespace vz {

namespace {

void applyFlags(QAction* action, unsigned flags)
{
    if (flags & (MenuCheckable | MenuChecked)) {
        action->setCheckable(true);
        action->setChecked(flags & MenuChecked);
    }
    if (flags & MenuHidden)
        action->setVisible(false);
    if (flags & MenuDisabled)
        action->setEnabled(false);
}

// The bar never takes the keys from the window's controls. The toolkit's bar does after
// Alt pressed alone and after Esc in one of its menus (its keyboard mode, in which a second
// Esc would give them back), yet draws no title as chosen once the menu has closed, so the
// letters typed next were lost unseen. Its menus still open with their first entry chosen
// when a title's access key opens them.
class MenuBarStyle : public QProxyStyle {
public:
    static MenuBarStyle* instance()
    {
        // Owned by the application, so that it outlives every bar.
        static QPointer<QObject> style;
        if (!style) {
            style = new MenuBarStyle;
            style->setParent(qApp);
        }
        return static_cast<MenuBarStyle*>(style.data());
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool isSeparator(const char* caption)
{
    return QLatin1String(caption) == QLatin1String("-");
}

} // namespace

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    // The menu bar is drawn in the desktop's own font, not in the window's.
    bar->setFont(desktopFont());
    if (bar->style() != MenuBarStyle::instance())
        bar->setStyle(MenuBarStyle::instance());
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* addSubMenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, unsigned flags)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    applyFlags(action, flags);
    return action;
}

QAction* addSeparator(QMenu* menu, const QString& name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

void buildMenus(QMenuBar* bar, std::span<const MenuSpec> table)
{
    // open[n] is the menu that takes rows of level n + 1.
    std::vector<QMenu*> open;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const MenuSpec& spec = table[row];
        const int level = std::max(0, spec.level);
        const bool hasChildren = row + 1 < table.size() && table[row + 1].level > level;
        const QString name = QString::fromUtf8(spec.name);
        const QString caption = QString::fromUtf8(spec.caption);
        if (level == 0) {
            QMenu* menu = addMenu(bar, name, caption);
            applyFlags(menu->menuAction(), spec.flags);
            open.assign(1, menu);
            continue;
        }
        if (open.empty())
            continue; // an entry before any menu has nowhere to go
        open.resize(std::min(open.size(), std::size_t(level)));
        QMenu* parent = open.back();
        if (isSeparator(spec.caption)) {
            applyFlags(addSeparator(parent, name), spec.flags);
        } else if (hasChildren) {
            QMenu* menu = addSubMenu(parent, name, caption);
            applyFlags(menu->menuAction(), spec.flags);
            open.push_back(menu);
        } else {
            addEntry(parent, name, caption, spec.flags);
        }
    }
}

QAction* findMenuAction(const QObject* root, const QString& name)
{
    if (!root || name.isEmpty())
        return nullptr;
    if (auto* action = qobject_cast<QAction*>(const_cast<QObject*>(root)); action && action->objectName() == name)
        return action;
    return root->findChild<QAction*>(name);
}

QMenu* findMenu(const QObject* root, const QString& name)
{
    if (!root || name.isEmpty())
        return nullptr;
    return root->findChild<QMenu*>(name);
}

void setMenuVisible(const QObject* root, const QString& name, bool visible)
{
    if (QAction* action = findMenuAction(root, name))
        action->setVisible(visible);
}

void setMenuEnabled(const QObject* root, const QString& name, bool enabled)
{
    if (QAction* action = findMenuAction(root, name))
        action->setEnabled(enabled);
}

void setMenuChecked(const QObject* root, const QString& name, bool checked)
{
    if (QAction* action = findMenuAction(root, name)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void setMenuCaption(const QObject* root, const QString& name, const QString& caption)
{
    if (QAction* action = findMenuAction(root, name))
        action->setText(caption);
}

} // namespace vz
