#include "menus.h"

#include "fonts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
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

// The bar is walked from the keyboard one level at a time. Esc in one of its menus closes
// the menu and leaves its title lit, holding the keys: Left and Right move along the titles,
// Down, Up, Return or a title's letter open one, and Esc or a click anywhere leaves the bar,
// giving the keys back to the control that had them. The toolkit's bar does all that in its
// keyboard mode, granted here only for that Esc and while a title is lit: granted always, Alt
// pressed alone would light a title as well, and the letters typed next would be lost unseen.
// Its menus still open with their first entry chosen when a title's access key opens them.
class MenuBarStyle : public QProxyStyle {
public:
    static MenuBarStyle* instance()
    {
        // Owned by the application, so that it outlives every bar.
        static QPointer<QObject> style;
        if (!style) {
            style = new MenuBarStyle;
            style->setParent(qApp);
            qApp->installEventFilter(style);
        }
        return static_cast<MenuBarStyle*>(style.data());
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return widget && (widget == m_steppingBack.data() || holdsKeys(qobject_cast<const QMenuBar*>(widget)));
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // A lit title is drawn as the title of an open menu is, whatever the style draws
        // for a title the pointer merely passes over.
        if (element == CE_MenuBarItem && (option->state & State_Selected)
            && holdsKeys(qobject_cast<const QMenuBar*>(widget))) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem lit = *item;
                lit.state |= State_Sunken;
                QProxyStyle::drawControl(element, &lit, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && !m_steppingBack)
                return stepBackFrom(menu, static_cast<QKeyEvent*>(event));
            if (auto* bar = qobject_cast<QMenuBar*>(watched))
                return runBareTitle(bar, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            leaveOnClick(watched);
            break;
        default:
            break;
        }
        return false;
    }

public:
    // A title lit from the keyboard: the bar has its window's keys (a title the pointer
    // passes over is current too, but the keys stay at their control). The window need
    // not be active: with no window manager, keys reach the window under the pointer.
    static bool holdsKeys(const QMenuBar* bar)
    {
        return bar && bar->activeAction() && bar->window()->focusWidget() == bar && bar->style() == instance();
    }

private:
    // Esc in a menu opened from one of our bars: the bar may light the menu's title.
    bool stepBackFrom(QMenu* menu, QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Escape || !menu->isVisible())
            return false;
        QMenuBar* bar = nullptr;
        for (QObject* owner : menu->menuAction()->associatedObjects()) {
            if (auto* b = qobject_cast<QMenuBar*>(owner); b && b->style() == this && b->activeAction() == menu->menuAction())
                bar = b;
        }
        if (!bar)
            return false;
        m_steppingBack = bar;
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(menu, &again);
        m_steppingBack = nullptr;
        key->setAccepted(again.isAccepted());
        return true;
    }

    // The letter of a title with no menu (Help), Alt held or not, while a title is lit:
    // the title runs, as it does from the window. The toolkit's bar would only light it.
    static bool runBareTitle(QMenuBar* bar, QKeyEvent* key)
    {
        const auto held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (!holdsKeys(bar) || QApplication::activePopupWidget() || (held != Qt::NoModifier && held != Qt::AltModifier)
            || key->text().size() != 1 || !key->text().at(0).isLetterOrNumber())
            return false;
        const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key->text().at(0).toUpper().unicode())));
        QAction* bare = nullptr;
        for (QAction* title : bar->actions()) {
            if (title->isVisible() && title->isEnabled() && !title->isSeparator()
                && QKeySequence::mnemonic(title->text()) == wanted) {
                if (title->menu())
                    return false; // the bar opens it
                bare = title;
            }
        }
        if (!bare)
            return false;
        key->accept();
        leaveBar(bar);
        bare->trigger();
        return true;
    }

    // A click anywhere but on the bar leaves a lit title. A click on a control that takes
    // the focus has left it already; this is for the rest (the window, a label).
    static void leaveOnClick(QObject* watched)
    {
        if (QApplication::activePopupWidget() || !watched->isWidgetType())
            return;
        auto* target = static_cast<QWidget*>(watched);
        auto* main = qobject_cast<QMainWindow*>(target->window());
        auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (!holdsKeys(bar))
            return;
        if (target == bar || bar->isAncestorOf(target))
            return;
        leaveBar(bar);
    }

    // Leaves a lit title as Esc does, giving the keys back to the control that had them.
    static void leaveBar(QMenuBar* bar)
    {
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &leave);
    }

    QPointer<QMenuBar> m_steppingBack;
};

bool isSeparator(const char* caption)
{
    return QLatin1String(caption) == QLatin1String("-");
}

} // namespace

bool menuBarHoldsKeys(const QMenuBar* bar)
{
    return MenuBarStyle::holdsKeys(bar);
}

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
