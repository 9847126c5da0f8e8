#include "launcher.h"

#include "activitycodes.h"
#include "appstate.h"
#include "form13.h"
#include "procedures.h"
#include "activitystandin.h"
#include "sharedwindows.h"
#include "startfrm.h"

#include "platform/deferred.h"
#include "platform/graphics.h"
#include "platform/menus.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"

#include <QHash>
#include <QIcon>
#include <array>
#include <map>

namespace vz {

namespace {

struct Registry {
    // One slot more than Count, so that a code serves as its own index. An empty slot means that
    // the fallback is used.
    std::array<ActivityWindowFactory, ActivityCode::Count + 1> windows;
    StandInFactory standIn;
    std::map<int, SharedWindowOpener> shared;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Codes whose window does not clear NextActivity itself while it loads.
bool launcherClearsNextActivity(int code)
{
    switch (code) {
    case 2: case 5: case 8: case 9: case 10: case 12: case 15: case 25:
        return true;
    default:
        return false;
    }
}

// The windows that take the entry's caption before they show: Form5, Form8a for the
// review only, and Form9a.
bool givesCaption(const ActivityEntry& entry)
{
    return entry.caption && *entry.caption;
}

} // namespace

// A code that is not an activity is ignored, which guards the array index; registering a code
// again replaces its factory.
void registerActivityWindow(int code, ActivityWindowFactory factory)
{
    if (ActivityCode::isActivity(code))
        registry().windows[std::size_t(code)] = std::move(factory);
}

void setStandInFactory(StandInFactory factory)
{
    registry().standIn = std::move(factory);
}

void registerSharedWindow(int code, SharedWindowOpener opener)
{
    if (code == ActivityCode::FamilyNames || code == ActivityCode::SoundInformation)
        registry().shared[code] = std::move(opener);
}

// A registered opener goes before the built-in window, and false means that the code belongs to
// neither shared window. The copied opener stays alive while it runs, even if it replaces its own
// registry entry.
bool openSharedWindow(int code, QWidget* caller)
{
    const auto it = registry().shared.find(code);
    if (it != registry().shared.end() && it->second) {
        const SharedWindowOpener opener = it->second; // it may register another
        opener(caller);
        return true;
    }
    if (code == ActivityCode::FamilyNames)
        showFamilyNames(caller);
    else if (code == ActivityCode::SoundInformation)
        showSoundSettings(caller);
    else
        return false;
    return true;
}

// Afterwards OpenActivity uses makeStandInWindow and openSharedWindow the built-in windows, until
// something is registered again.
void clearLauncherRegistrations()
{
    registry() = Registry{};
}

// Inputs are applied before the factory runs, so a window can read them while it is built. The
// result is nullptr for a code that is no activity or when no window was made; otherwise the
// window deletes itself on closing, so the pointer must not be used after that.
Form* OpenActivity(int code)
{
    const ActivityEntry* entry = activityEntry(code);
    if (!entry || !ActivityCode::isActivity(code))
        return nullptr;
    Form* window = nullptr;
    runGuarded([&] {
        applyActivityInputs(code);
        const ActivityWindowFactory& factory = registry().windows[std::size_t(code)];
        if (factory)
            window = factory();
        else if (registry().standIn)
            window = registry().standIn(code);
        else
            window = makeStandInWindow(code);
        if (!window)
            return;
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (givesCaption(*entry))
            window->setWindowTitle(QString::fromUtf8(entry->caption));
        window->show();
    });
    return window;
}

void MainTopToolbarCommand(Startfrm& main, int button)
{
    main.StatusBar1->setPanelText(1, QStringLiteral("Loading"));
    if (ActivityCode::isActivity(button)) {
        OpenActivity(button);
        return;
    }
    switch (button) {
    case ActivityCode::FamilyNames:
        // Unavailable while the family names window is open.
        main.Toolbar1->setButtonEnabled(ActivityCode::FamilyNames, false);
        openSharedWindow(button, &main);
        main.Toolbar1->setButtonEnabled(ActivityCode::FamilyNames, true);
        break;
    case ActivityCode::SoundInformation:
        openSharedWindow(button, &main);
        break;
    case ActivityCode::Help:
        ShowProgramOverview(&main);
        break;
    case ActivityCode::Exit:
        main.ConfirmExit();
        break;
    default:
        break;
    }
}

void LaunchNextActivity(Startfrm& main)
{
    AppState& s = appState();
    main.setWindowTitle(QString());
    main.StatusBar1->setPanelText(1, QStringLiteral("Loading"));
    // Relies on the side buttons being numbered without gaps from SideRemoveSide to SideExit.
    for (int button = Startfrm::SideRemoveSide; button <= Startfrm::SideExit; ++button)
        main.Toolbar2->setButtonVisible(button, false);
    letPendingEventsRun();
    letPendingEventsRun();
    for (const char* name : {"mA", "mCH", "mT", "mS", "mU", "mH"})
        setMenuVisible(&main, QString::fromLatin1(name), false);
    letPendingEventsRun();

    // Read after the pending events have run, so a change they make to NextActivity still counts.
    const int code = s.NextActivity;
    const ActivityEntry* entry = activityEntry(code);
    if (!entry || !ActivityCode::isActivity(code))
        return;
    // Cleared before the window opens, as clearing afterwards could wipe out a value set while it
    // loads; the local code keeps the number for OpenActivity.
    if (launcherClearsNextActivity(code))
        s.NextActivity = 0;
    main.setWindowTitle(QString::fromUtf8(entry->launchTitle));
    OpenActivity(code);
}

void ShowProgramOverview(QWidget* owner)
{
    if (HelpViewer* help = services().help)
        help->showTopic(1000, owner);
}

void ShowAboutBox(QWidget* main)
{
    Form13 about(main);
    about.showModal();
}

void OpenWebSite(bool setDefaultPointer)
{
    if (setDefaultPointer)
        SetDefaultPointer();
    openAddressOrHelp(QString::fromLatin1(kWebSiteAddress), mainWindow());
}

// Keyed by the resolved path, so the same bare name in another folder gets its own entry. An icon
// once read is kept even if its file changes.
QIcon programIcon(const QString& bareName)
{
    static QHash<QString, QIcon> cache;
    const QString path = ProgramFolder::resolve(bareName);
    if (const auto it = cache.constFind(path); it != cache.constEnd())
        return *it;
    const QIcon icon = readIconFile(path);
    // A picture that is missing now may be there later.
    if (!icon.isNull())
        cache.insert(path, icon);
    return icon;
}

void addActivityButtons(TopToolbar* toolbar)
{
    if (!toolbar)
        return;
    for (const ActivityEntry& entry : activityEntries()) {
        // The number in the file name is padded to two digits and the key is not: code 5 gives
        // toolbar/tb05.png and Key5.
        const QString picture = QStringLiteral("toolbar/tb%1.png").arg(entry.code, 2, 10, QLatin1Char('0'));
        const QString text = QString::fromUtf8(entry.toolbarText);
        toolbar->addButton(QStringLiteral("Key%1").arg(entry.code), text, QString(), programIcon(picture));
    }
}

} // namespace vz
