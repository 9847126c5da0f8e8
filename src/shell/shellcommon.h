#pragma once
// What the main window and every activity window share beyond the state: the status
// bar's restore panels, the colour question and where the top toolbar's layout lives.

#include <QString>

namespace vz {

class TopToolbar;

inline const QString kRestoreTopToolbarText = QStringLiteral("Click to Restore Top Toolbar");
inline const QString kRestoreSideToolbarsText = QStringLiteral("Click to Restore Side Toolbars");

// What a toolbar choice that could not be written is called in the not-saved box.
inline const QString kTopToolbarSettingName = QStringLiteral("The top toolbar setting");
inline const QString kSideToolbarsSettingName = QStringLiteral("The side toolbars setting");
inline const QString kTopToolbarLayoutName = QStringLiteral("The top toolbar layout");

// The question both colour commands ask; its lines are broken by lone CRs.
QString colorQuestion();

// The top toolbar's customised layout, under "VelorAct", "User1", "Toolbar1"; a restore
// that changes the layout redraws the toolbar. The save is false when the layout was not
// kept; the location names where it is kept.
void restoreTopToolbarLayout(TopToolbar* toolbar);
bool saveTopToolbarLayout(TopToolbar* toolbar);
QString topToolbarLayoutLocation();

} // namespace vz
