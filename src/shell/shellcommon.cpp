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
    if (toolbar)
        toolbar->restoreToolbar(kApplication, kSection, kEntry);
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
