#pragma once
// Menu bars built from a table. Every menu and entry is a QAction named after its
// control (a menu's own action carries the menu's name), so windows find and change
// them by name at run time; hiding a menu hides its title in the bar.

#include <QString>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace vz {

enum MenuFlag : unsigned {
    MenuNone = 0,
    MenuCheckable = 1u << 0,
    MenuChecked = 1u << 1,
    MenuHidden = 1u << 2,
    MenuDisabled = 1u << 3,
};

// One row of a menu table. level 0 is a menu of the bar, 1 an entry of the last menu,
// 2 an entry of the last level-1 entry (which then becomes a submenu), and so on.
// A caption of "-" is a separator. "&" marks the access key, "&&" is a literal "&".
struct MenuSpec {
    int level = 0;
    const char* name = "";
    const char* caption = "";
    unsigned flags = MenuNone;
};

// Appends the table's menus to the bar. Rows that skip a level are added to the
// deepest menu open at that point.
void buildMenus(QMenuBar* bar, std::span<const MenuSpec> table);

// The bar is walked from the keyboard one level at a time: Esc in its menu leaves the
// menu's title lit, holding the keys, and the next Esc (or a click) gives them back to the
// window's control. Alt pressed alone lights nothing.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption);
// A title of the bar lit from the keyboard, drawn as lit: the bar has its window's keys.
// Only then: a title the pointer merely rests on is not drawn lit and takes no key.
bool menuBarHoldsKeys(const QMenuBar* bar);
QMenu* addSubMenu(QMenu* parent, const QString& name, const QString& caption);
QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, unsigned flags = MenuNone);
QAction* addSeparator(QMenu* menu, const QString& name = {});

// Searches root and everything below it; nullptr when there is none.
QAction* findMenuAction(const QObject* root, const QString& name);
QMenu* findMenu(const QObject* root, const QString& name);

// Each does nothing when no entry has the name.
void setMenuVisible(const QObject* root, const QString& name, bool visible);
void setMenuEnabled(const QObject* root, const QString& name, bool enabled);
void setMenuChecked(const QObject* root, const QString& name, bool checked);
void setMenuCaption(const QObject* root, const QString& name, const QString& caption);

} // namespace vz
