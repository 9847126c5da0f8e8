#include "shellcommon.h"

#include "platform/services.h"
#include "platform/toolbar.h"

namespace vz {

namespace {
const QString kApplication = QStringLiteral("VelorAct");
const QString kSection = QStringLiteral("User1");
const QString kEntry = QStringLiteral("Toolbar1");
} // namespace

QString colorQuestion()
{
    return QStringLiteral("Select New Color or Use System Default Color?\r\r"
                          "Yes = Color Selection Panel will appear.\r"
                          "No = Current System Default Color will be selected.");
}

void restoreTopToolbarLayout(TopToolbar* toolbar)
{
    if (!toolbar)
        return;
    // Windows restore the layout at every activation, resize or repaint: a layout
    // already in place is left alone, since a redraw that changes nothing costs a full
    // repaint of the toolbar.
    const QString before = toolbar->saveLayout();
    toolbar->restoreToolbar(kApplication, kSection, kEntry);
    if (toolbar->saveLayout() != before)
        toolbar->refresh();
}

bool saveTopToolbarLayout(TopToolbar* toolbar)
{
    return toolbar && toolbar->saveToolbar(kApplication, kSection, kEntry);
}

QString topToolbarLayoutLocation()
{
    const ToolbarLayoutStore* store = services().toolbarStore;
    return store ? store->location(kApplication) : kApplication;
}

} // namespace vz
