/*
 * Builds the main window and carries out its commands: menus, toolbars, status bar, colours,
 * display mode and exit. The constructor creates and connects the controls, then runs
 * LoadMainWindow, which reads the saved settings into the shared AppState. Each activation goes
 * through ActivateMainWindow, which fits the controls to that state and then launches the next
 * activity or shows the main menu. The display commands write their record and run the load again,
 * so a new mode takes effect by being read back. Several methods let pending events run between
 * steps and leave at once when letPendingEventsRun(*this) gives false.
 */
#include "startfrm.h"

#include "activitycodes.h"
#include "appstate.h"
#include "launcher.h"
#include "mainwindowref.h"
#include "procedures.h"
#include "recordfile.h"
#include "settingsrecords.h"
#include "shellcommon.h"
#include "sounds.h"
#include "splash1.h"
#include "storedcolor.h"

#include "platform/deferred.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/resizer.h"
#include "platform/services.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <array>

namespace vz {

namespace {


void defaultQuit()
{
    // At once: no window is asked or closed, nothing is saved.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // This only asks the event loop to end; control comes back to the caller first, which is why
    // ConfirmExit returns straight after the hook.
    QCoreApplication::exit(0);
}

// The hook is a function-local static, made at first use. All windows share the one object, and
// callers replace or call it through the returned reference.
std::function<void()>& quitHook()
{
    static std::function<void()> hook = defaultQuit;
    return hook;
}

const QString kMainMenu = QStringLiteral("Main Menu");

// Designed geometry of the window, in twips.
constexpr double kDesignLeft = 1155;
constexpr double kDesignTop = 1695;
constexpr double kDesignWidth = 11910;
constexpr double kDesignHeight = 8340;
// The smaller screen display and the least screen it needs.
constexpr double kSmallerWidth = 12000;
constexpr double kSmallerHeight = 9200;
// At 15 twips to a pixel this least screen is 663 by 506, while the smaller display is 800 by 613.
// On a screen between the two the window is larger than the screen, and CheckDisplaySize accepts
// that.
constexpr double kLeastScreenWidth = 9945;
constexpr double kLeastScreenHeight = 7590;

constexpr WinColor kPanelFallback = 32768u; // green

// The activity menus in bar order.
constexpr std::array<const char*, 6> kHiddenWhileLaunching{"mA", "mCH", "mT", "mS", "mU", "mH"};

// The first number is the nesting level: mOPF and mOPS, at 2, sit inside mOP. The names are the
// keys by which connectCommands and setMenuVisible find an entry, so a name changed here has to
// change there too; connectCommands passes over a name it cannot find without a message.
const MenuSpec kOptionsMenu[] = {
    {0, "mO", "&Options"},
    {1, "mOC", "&Background Color"},
    {1, "mOP", "&Program Display"},
    {2, "mOPF", "&Full Screen Display", MenuCheckable},
    {2, "mOPS", "&Smaller Screen Display", MenuCheckable},
    {1, "mOSep1", "-"},
    {1, "mOColor", "&Panel Color for Activity Panels"},
    {1, "mOSep2", "-"},
    {1, "mORC", "&Customize Top Toolbar"},
    {1, "mORB", "&Remove Top Toolbar"},
    {1, "mORD", "&Restore Top Toolbar", MenuHidden},
    {1, "mORside", "Restore &Side Toolbars", MenuHidden},
    {1, "mOSep3", "-"},
    {1, "mOExit", "E&xit"},
};

struct ActivityMenu {
    const char* name;
    const char* caption;
};
// buildMenus compares each name with the parentMenu of the activity entries, so an entry whose
// parent is not listed here gets no place in these menus.
constexpr std::array<ActivityMenu, 4> kActivityMenus{{
    {"mA", "Velor &Zozuroduzo"},
    {"mCH", "&Church History"},
    {"mT", "&Thoughts"},
    {"mS", "&Scripture Zozuroduzo"},
}};

struct SideButtonSpec {
    const char* picture;
    const char* toolTip;
};
// The buttons are added in this order, and SideToolbarCommand acts on the index of the one
// clicked, so the order has to agree with the Side codes in its switch.
constexpr std::array<SideButtonSpec, 8> kSideButtons{{
    {"toolbar/side1.png", "Background Color"},
    {"toolbar/side2.png", "Program Resize"},
    {"toolbar/side3.png", "Customize Top Toolbar"},
    {"toolbar/side4.png", "Remove/Restore Top Toolbar"},
    {"toolbar/side5.png", "Remove Side Toolbars"},
    {"toolbar/side6.png", "Web Site"},
    {"toolbar/side7.png", "Help"},
    {"toolbar/side8.png", "Exit"},
}};



// frameGeometry counts the borders, as the designed twip sizes do; width() would leave them out.
double frameWidthTwips(const QWidget* window)
{
    return pixelsToTwips(window->frameGeometry().width());
}

double frameHeightTwips(const QWidget* window)
{
    return pixelsToTwips(window->frameGeometry().height());
}

} // namespace

void Startfrm::setQuitHook(std::function<void()> hook)
{
    // An empty function brings back the default, since calling an empty std::function would throw
    // when the user confirms the exit.
    quitHook() = hook ? std::move(hook) : std::function<void()>(defaultQuit);
}

void Startfrm::resetQuitHook()
{
    quitHook() = defaultQuit;
}

Startfrm::Startfrm(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Startfrm"));
    setWindowTitle(QStringLiteral("Velor Zozuroduzo For Windows"));
    setWindowIcon(programIcon(QStringLiteral("VelorAct.png")));
    setFont(legacyFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setGeometry(twipsRect(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight));
    // Registered before the load at the end of the constructor, so that code run from the load
    // finds this window through mainWindow().
    setMainWindow(this);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("StartfrmArea"));
    // A child widget does not paint its own background unless asked to; without this the colour
    // that setBackColor puts in the palette would not show.
    m_area->setAutoFillBackground(true);
    setCentralWidget(m_area);

    // These three controls stay hidden and serve as colour stores. SSPanel1 holds the panel colour
    // for the activities, Label1 the default for that panel colour, and Label2 the default for the
    // window's background.
    SSPanel1 = new Panel3D(m_area);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->hide();
    Label1 = new Label(m_area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColor(kButtonFace);
    Label1->hide();
    Label2 = new Label(m_area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBackColor(kButtonFace);
    Label2->hide();

    vsElasticLight1 = new AutoResizer(m_area);
    vsElasticLight1->setObjectName(QStringLiteral("vsElasticLight1"));
    vsElasticLight1->setDesignedSize(twipsRect(0, 0, kDesignWidth, kDesignHeight).size());

    buildMenus();
    buildToolbars();
    connectCommands();
    setBackColor(kButtonFace);

    setPopupMenu(mO);
    addPopupControl(this);

    // Runs last because the load writes to the status bar, the toolbars and the menus, which the
    // calls above create.
    runGuarded([this] { LoadMainWindow(); });
}

Startfrm::~Startfrm()
{
    // Cleared only while this window is still the registered one, so that destroying it does not
    // unregister another that has taken its place.
    if (mainWindow() == this)
        setMainWindow(nullptr);
}

void Startfrm::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("StartfrmMenuBar"));
    vz::buildMenus(bar, kOptionsMenu);
    mO = findMenu(this, QStringLiteral("mO"));

    for (const ActivityMenu& spec : kActivityMenus) {
        QMenu* menu = addMenu(bar, QString::fromLatin1(spec.name), QString::fromLatin1(spec.caption));
        for (const ActivityEntry& entry : activityEntries()) {
            if (ActivityCode::isActivity(entry.code) && QLatin1String(entry.parentMenu) == QLatin1String(spec.name))
                addEntry(menu, QString::fromLatin1(entry.menuName), QString::fromLatin1(entry.menuCaption));
        }
    }

    const auto entryOf = [](int code) { return activityEntry(code); };
    QMenu* mU = addMenu(bar, QStringLiteral("mU"), QStringLiteral("&Utilities"));
    // A 0 in the list stands for a separator. The codes are looked up one by one, so the order of
    // the menu is the order here and not that of the entry table.
    for (int code : {ActivityCode::DateFunction, 0, ActivityCode::FamilyNames, 0, ActivityCode::SoundInformation}) {
        if (code == 0) {
            addSeparator(mU);
            continue;
        }
        // The entry is used without a test, so each of the three codes must be present in the
        // entry table.
        const ActivityEntry* entry = entryOf(code);
        addEntry(mU, QString::fromLatin1(entry->menuName), QString::fromLatin1(entry->menuCaption));
    }

    QMenu* mH = addMenu(bar, QStringLiteral("mH"), QStringLiteral("&Help"));
    addEntry(mH, QStringLiteral("mHPO"), QStringLiteral("Program Overview"));
    addSeparator(mH);
    addEntry(mH, QStringLiteral("mHVELOR"), QStringLiteral("&About Velor Zozuroduzo..."));
    addSeparator(mH);
    addEntry(mH, QStringLiteral("mHWeb"), QStringLiteral("Visit the &Web Site"));
}

void Startfrm::buildToolbars()
{
    Toolbar1 = new TopToolbar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    addActivityButtons(Toolbar1);
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    Toolbar2 = new SideToolbar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    for (std::size_t i = 0; i < kSideButtons.size(); ++i) {
        const SideButtonSpec& spec = kSideButtons[i];
        // Object names count from 1 while the array counts from 0: the first button is Side1 and
        // the last Side8.
        Toolbar2->addButton(QStringLiteral("Side%1").arg(i + 1), QString::fromLatin1(spec.toolTip),
                            programIcon(QString::fromLatin1(spec.picture)));
    }
    Toolbar3 = new SideToolbar(this);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    addToolBar(Qt::LeftToolBarArea, Toolbar2);
    addToolBar(Qt::RightToolBarArea, Toolbar3);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    // RestoreToolbarsFromStatusBar recognises a clicked panel by these texts, so both places must
    // use the same constants. The panels start hidden and appear only while a toolbar is removed.
    StatusBar1->setPanelText(2, kRestoreTopToolbarText);
    StatusBar1->setPanelText(3, kRestoreSideToolbarsText);
    StatusBar1->setPanelVisible(2, false);
    StatusBar1->setPanelVisible(3, false);
}

void Startfrm::connectCommands()
{
    // Connects one menu entry, found by name, to a command that runs under runGuarded. The command
    // is moved into the connected lambda, so it lives as long as the connection does.
    const auto on = [this](const char* name, std::function<void()> command) {
        if (QAction* action = findMenuAction(this, QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, [command = std::move(command)] { runGuarded(command); });
    };
    on("mOC", [this] { ChooseBackgroundColor(); });
    on("mOPF", [this] { SelectFullScreenDisplay(); });
    on("mOPS", [this] { SelectSmallerDisplay(); });
    on("mOColor", [this] { ChooseActivityPanelColor(); });
    on("mORC", [this] { CustomizeTopToolbar(); });
    on("mORB", [this] { RemoveTopToolbar(); });
    on("mORD", [this] { RestoreTopToolbar(); });
    on("mORside", [this] { RestoreSideToolbars(); });
    on("mOExit", [this] { ConfirmExit(); });
    on("mUF", [this] { openSharedWindow(ActivityCode::FamilyNames, this); });
    on("mUSd", [this] { openSharedWindow(ActivityCode::SoundInformation, this); });
    on("mHPO", [this] { ShowProgramOverview(this); });
    on("mHVELOR", [this] { ShowAboutBox(this); });
    on("mHWeb", [] { OpenWebSite(); });
    for (const ActivityEntry& entry : activityEntries()) {
        if (ActivityCode::isActivity(entry.code)) {
            // Copied into a local so that the lambda holds the number itself and does not depend
            // on the loop's reference.
            const int code = entry.code;
            on(entry.menuName, [code] { OpenActivity(code); });
        }
    }

    // The check mark follows the display mode whenever the menu opens.
    connect(mO, &QMenu::aboutToShow, this, [this] { runGuarded([this] { MarkDisplayMode(); }); });
    if (QMenu* display = findMenu(this, QStringLiteral("mOP")))
        connect(display, &QMenu::aboutToShow, this, [this] { runGuarded([this] { MarkDisplayMode(); }); });

    connect(Toolbar1, &IndexedToolbar::buttonClicked, this,
            [this](int index) { runGuarded([this, index] { MainTopToolbarCommand(*this, index); }); });
    connect(Toolbar1, &TopToolbar::layoutChanged, this, [this] { runGuarded([this] { SaveToolbarLayout(); }); });
    connect(Toolbar2, &IndexedToolbar::buttonClicked, this,
            [this](int index) { runGuarded([this, index] { SideToolbarCommand(index); }); });
    connect(StatusBar1, &StatusBar::panelClicked, this,
            [this](int panel) { runGuarded([this, panel] { RestoreToolbarsFromStatusBar(panel); }); });
}

// ---------------------------------------------------------------- start-up and activation

void Startfrm::LoadMainWindow()
{
    // The display-mode commands run the whole load again, and the screen check may run
    // it once more inside that; deeper runs could only repeat themselves.
    if (m_loadDepth >= 2)
        return;
    ++m_loadDepth;
    // Counts down on every way out, the early returns included. A depth left above 0 would stop
    // FollowWindowState from following the user's maximise and restore, and would soon stop the
    // load itself.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_loadDepth};

    AppState& s = appState();
    StatusBar1->setPanelText(1, kMainMenu);
    Toolbar1->setButtonEnabled(ActivityCode::MainMenu, false);
    s.NextActivity = 0;
    ProgramFolder::enter();
    const QString displaySetting = ReadTextRecord(SettingsRecord::DisplayModeRecord);
    // The mode comes from the record, not from the command that started the load, which is why the
    // display commands write the record first.
    s.DisplayMode = DisplayModeFromRecord(displaySetting);
    applyDisplayState();
    s.SideToolbarsState = ReadIntegerRecord(SettingsRecord::SideToolbarsSetting);
    if (!letPendingEventsRun(*this))
        return;
    CheckDisplaySize();
    refreshMainSize();
    RestoreWindowSettings();
    {
        // One RecordFile serves the three reads, and the block ends its life before the splash
        // starts its modal loop.
        RecordFile sounds(QString::fromLatin1(SettingsFile::SWR2), SettingsFile::SWR2Length);
        s.CorrectSound = sounds.readText(SettingsRecord::CorrectSound.number);
        s.IncorrectSound = sounds.readText(SettingsRecord::IncorrectSound.number);
        s.WelcomeSounds = sounds.readText(SettingsRecord::WelcomeSounds.number);
    }
    // The mark is in AppState and outlasts a single load: a load started by a change of display
    // mode finds 99 and skips the splash.
    if (s.SplashShown == 0) {
        {
            Splash1 splash;
            splash.showModal();
        }
        if (!letPendingEventsRun(*this))
            return;
        s.SplashShown = 99;
    }
    // Each load that gets this far arms the sound again. ShowMainMenu plays it once and disarms
    // it; with the sounds switched off it stays armed until a later visit finds them on.
    m_welcomeSoundArmed = true;
    dockSideToolbars(this, Toolbar2, Toolbar3);
    LoadActivityPanelColor();
    if (!letPendingEventsRun(*this))
        return;
    s.PictureSetting = 99;
    letPendingEventsRun();
}

// Called only from within a load. The state and size changes made here come back through
// FollowWindowState, which leaves the display mode alone while m_loadDepth is above 0.
void Startfrm::applyDisplayState()
{
    const bool smaller = appState().DisplayMode == Display::Smaller;
    // Only the maximised and full screen bits are taken out, so a minimised window keeps that bit
    // in either mode.
    const Qt::WindowStates others = windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen);
    // Filling the screen first keeps full screen display where no window manager
    // carries out the maximise.
    if (!smaller && !(windowState() & Qt::WindowMaximized))
        setGeometry(mainScreenArea());
    setWindowState(smaller ? others : (others | Qt::WindowMaximized));
    // Controls grow with the window only in full screen display.
    vsElasticLight1->setEnabled(!smaller);
}

void Startfrm::CheckDisplaySize()
{
    AppState& s = appState();
    if (s.DisplayMode != Display::Smaller)
        return;
    const QRect screen = mainScreenArea();
    if (pixelsToTwips(screen.width()) < kLeastScreenWidth || pixelsToTwips(screen.height()) < kLeastScreenHeight) {
        // A nested load that still finds the smaller display (its record could not be
        // written) goes to full screen without asking again.
        if (m_loadDepth <= 1) {
            showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Program Display Option"),
                        QStringLiteral("Due to current Monitor Resolution Settings and Program Size requirements, "
                                       "the Full Screen Option is the only Program Display Option that is "
                                       "available at this time."));
            SelectFullScreenDisplay();
        }
        // If the record could not be written, the nested load reads the smaller display again,
        // skips the message at depth 2 and switches here. The outer check then finds full screen
        // already set and does nothing more.
        if (s.DisplayMode == Display::Smaller) {
            s.DisplayMode = Display::FullScreen;
            applyDisplayState();
        }
        return;
    }
    // The size is the whole window's, frame included; a window larger than the screen
    // is not reduced, but its title bar is kept on the screen.
    const QSize frame = frameGeometry().size() - size();
    const int width = twipsToPixels(kSmallerWidth);
    const int height = twipsToPixels(kSmallerHeight);
    // resize takes the size without the frame, so the frame is subtracted: a target of 800 pixels
    // with 8 pixels of border gives 792.
    resize(width - frame.width(), height - frame.height());
    // move places the frame's corner, so the centring uses the full width. On a screen 700 pixels
    // wide starting at 0, a window of 800 would go to 350 - 400 = -50, and the maximum brings it
    // back to 0.
    move(std::max(screen.left(), screen.left() + screen.width() / 2 - width / 2),
         std::max(screen.top(), screen.top() + screen.height() / 2 - height / 2));
}

void Startfrm::refreshMainSize()
{
    AppState& s = appState();
    s.MainHeight = float(frameHeightTwips(this));
    s.MainWidth = float(frameWidthTwips(this));
}

void Startfrm::onActivate()
{
    ActivateMainWindow();
}

// Fits the toolbars, the restore panels and the Options entries to AppState, so a change made to
// that state elsewhere shows at the next activation. RemoveSideToolbars and ToggleTopToolbar also
// call it directly to get the same result without waiting for an activation.
void Startfrm::ActivateMainWindow()
{
    AppState& s = appState();
    const bool sideRemoved = s.SideToolbarsState == ToolbarCode::SideRemoved;
    StatusBar1->setPanelVisible(3, sideRemoved);
    Toolbar2->setVisible(!sideRemoved);
    Toolbar3->setVisible(!sideRemoved);
    setMenuVisible(this, QStringLiteral("mORside"), sideRemoved);

    const bool topRemoved = s.TopToolbarState == ToolbarCode::TopRemoved;
    StatusBar1->setPanelVisible(2, topRemoved);
    Toolbar1->setVisible(!topRemoved);
    setMenuVisible(this, QStringLiteral("mORD"), topRemoved);
    setMenuVisible(this, QStringLiteral("mORB"), !topRemoved);

    // Any code that isActivity does not accept leads to the main menu, which sets NextActivity
    // back to 0.
    if (ActivityCode::isActivity(s.NextActivity))
        LaunchNextActivity(*this);
    else
        ShowMainMenu();
}

void Startfrm::ShowMainMenu()
{
    AppState& s = appState();
    s.NextActivity = 0;
    setWindowTitle(QStringLiteral("Velor Zozuroduzo"));
    StatusBar1->setPanelText(1, kMainMenu);
    if (!letPendingEventsRun(*this))
        return;
    setActivityMenusVisible(true);
    if (!letPendingEventsRun(*this))
        return;
    RestoreToolbarLayout();
    setSideCommandButtonsVisible(true);
    if (!letPendingEventsRun(*this))
        return;
    refreshMainSize();
    // When the stored value gives no colour, the window keeps the one it has.
    if (const auto color = BackgroundAsColor(s.BackgroundColor))
        setBackColor(*color);
    showTopToolbarForState();
    s.ActivityVariant = 0;
    if (s.welcomeSoundsOn() && m_welcomeSoundArmed) {
        PlayWelcomeSound();
        // Disarmed once played, so coming back from an activity does not repeat the welcome.
        m_welcomeSoundArmed = false;
    }
    if (!letPendingEventsRun(*this))
        return;
    ProgramFolder::enter();
    setFocus(Qt::OtherFocusReason);
    // The buttons are made visible earlier but enabled only here, so any that were disabled stay
    // so through the welcome sound and the pending events, until the menu is ready.
    setSideCommandButtonsEnabled(true);
    if (!letPendingEventsRun(*this))
        return;
    SetDefaultPointer();
}

// Shared by the main menu and the focus handler.
void Startfrm::showTopToolbarForState()
{
    if (appState().TopToolbarState == ToolbarCode::Shown) {
        // The layout is put in place before the toolbar is shown, so it does not first appear with
        // the old buttons.
        RestoreToolbarLayout();
        if (!letPendingEventsRun(*this))
            return;
        setMenuVisible(this, QStringLiteral("mORC"), true);
        if (!letPendingEventsRun(*this))
            return;
        Toolbar1->show();
        if (!letPendingEventsRun(*this))
            return;
    } else if (appState().TopToolbarState == ToolbarCode::TopRemoved) {
        Toolbar1->hide();
        // Customizing is offered only while the toolbar can be seen, so the entry goes with it and
        // comes back in the branch above.
        setMenuVisible(this, QStringLiteral("mORC"), false);
    }
}

void Startfrm::onGotFocus()
{
    showTopToolbarForState();
}

void Startfrm::RestoreToolbarLayout()
{
    restoreTopToolbarLayout(Toolbar1);
}

bool Startfrm::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // Only F1 on its own opens the overview; with Shift, Ctrl or Alt held the method returns
    // false.
    if (keyCode == KeyCode::F1 && modifiers == Qt::NoModifier) {
        ShowProgramOverview(this);
        return true;
    }
    return false;
}

void Startfrm::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        runGuarded([this] { FollowWindowState(); });
}

void Startfrm::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    runGuarded([this] { FollowWindowState(); });
}

void Startfrm::FollowWindowState()
{
    // A switch of display mode changes the window's state and size, which calls this method again
    // from changeEvent or resizeEvent. The nested call leaves at once, and the outer one records
    // the size when the switch is over.
    ReentryGuard guard(m_following);
    if (!guard)
        return;
    // The load sets the window state itself; only the user's maximise or restore
    // switches the display mode.
    if (m_loadDepth == 0 && isVisible()) {
        const Qt::WindowStates state = windowState();
        // A minimised window does not count as normal, so minimising from full screen display does
        // not switch to the smaller one. Restoring a maximised window does.
        const bool normal = !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        if (normal && appState().DisplayMode == Display::FullScreen)
            SelectSmallerDisplay();
        // The state is read afresh because the switch above may have changed it. On a screen too
        // small for the smaller display, that switch ends maximised with the mode back at full
        // screen, and this test then does nothing.
        if ((windowState() & Qt::WindowMaximized) && !(windowState() & Qt::WindowMinimized)
            && appState().DisplayMode == Display::Smaller)
            SelectFullScreenDisplay();
    }
    refreshMainSize();
}

void Startfrm::ConfirmExit()
{
    // Read once, so the exit sound and the welcome after a refusal go together even if the setting
    // changes while events run.
    const bool sounds = appState().welcomeSoundsOn();
    if (sounds)
        PlayExitSound();
    if (!letPendingEventsRun(*this))
        return;
    const MsgAnswer answer = showMessage(MsgIcon::Question, MsgButtons::YesNoCancel, QStringLiteral("Exit"),
                                         QStringLiteral("Do you wish to Exit Velor Zozuroduzo?"));
    if (answer == MsgAnswer::Yes) {
        quitHook()();
        return;
    }
    // Reached on No or Cancel: the user stays, so the welcome follows the exit sound already
    // played.
    if (sounds) {
        PlayWelcomeSound();
        letPendingEventsRun();
    }
}

// ---------------------------------------------------------------- colours and display mode

void Startfrm::setBackColor(WinColor color)
{
    // The same colour again would only repaint the whole window.
    if (color == m_backColor && m_area->palette().color(QPalette::Window) == toQColor(color))
        return;
    // The colour goes on the central area alone; the menu bar, toolbars and status bar are not its
    // children and keep their own palette.
    m_backColor = color;
    QPalette palette = m_area->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    m_area->setPalette(palette);
}

// Returns 1 for a colour of the user's choice, 0 for the system default, and -1 for any other
// answer, on which the callers change nothing.
int Startfrm::askColorQuestion(const QString& title)
{
    const MsgAnswer answer = showMessage(MsgIcon::Information, MsgButtons::YesNoCancel, title, colorQuestion());
    return answer == MsgAnswer::Yes ? 1 : answer == MsgAnswer::No ? 0 : -1;
}

void Startfrm::ChooseBackgroundColor()
{
    AppState& s = appState();
    const int choice = askColorQuestion(QStringLiteral("Background Color"));
    if (choice < 0)
        return;
    if (choice == 1) {
        Prompter* prompter = services().prompter;
        // Without a prompter the result is empty, the same as a cancelled colour dialog, and
        // nothing is changed or saved.
        const std::optional<WinColor> chosen = prompter ? prompter->chooseColor(m_backColor) : std::nullopt;
        if (!chosen)
            return;
        s.BackgroundColor = TaggedValue::fromInteger(static_cast<std::int32_t>(*chosen));
        setBackColor(*chosen);
        m_colorIsDefault = 0;
        SaveBackgroundColor();
    } else {
        const WinColor face = Label2->backColor();
        s.BackgroundColor = TaggedValue::fromInteger(static_cast<std::int32_t>(face));
        setBackColor(face);
        // Tells SaveBackgroundColor to write the word "Def" in place of the number. The flag must
        // be set before that call and is cleared at the end of this method.
        m_colorIsDefault = 1;
        SaveBackgroundColor();
        // The save has replaced the shared value with the text "Def"; this puts the number back
        // for the rest of the run, while the record keeps the word.
        s.BackgroundColor = TaggedValue::fromInteger(static_cast<std::int32_t>(face));
    }
    m_colorIsDefault = 0;
}

void Startfrm::SaveBackgroundColor()
{
    AppState& s = appState();
    if (m_colorIsDefault == 1)
        s.BackgroundColor = TaggedValue::fromText(QStringLiteral("Def"));
    if (!WriteTaggedRecord(SettingsRecord::BackgroundColorRecord, s.BackgroundColor))
        ShowNotSaved(windowTitle(), QStringLiteral("The background color"),
                     QString::fromLatin1(SettingsRecord::BackgroundColorRecord.file));
}

void Startfrm::RestoreWindowSettings()
{
    AppState& s = appState();
    // Label2's colour is handed over as the default, the same colour that ChooseBackgroundColor
    // uses when the user answers No.
    s.BackgroundColor = BackgroundColorFromRecord(ReadTaggedRecord(SettingsRecord::BackgroundColorRecord),
                                                  Label2->backColor());
    if (const auto color = BackgroundAsColor(s.BackgroundColor))
        setBackColor(*color);
    // Every result other than TopRemoved is taken as shown. That branch sets only the state and
    // the menu entries; making the toolbar visible is left to the activation.
    if (TopToolbarStateFromRecord(ReadTextRecord(SettingsRecord::TopToolbarSetting)) == ToolbarCode::TopRemoved) {
        Toolbar1->hide();
        s.TopToolbarState = ToolbarCode::TopRemoved;
        setMenuVisible(this, QStringLiteral("mORB"), false);
        setMenuVisible(this, QStringLiteral("mORD"), true);
    } else {
        setMenuVisible(this, QStringLiteral("mORB"), true);
        setMenuVisible(this, QStringLiteral("mORD"), false);
        s.TopToolbarState = ToolbarCode::Shown;
    }
}

void Startfrm::LoadActivityPanelColor()
{
    SSPanel1->setBackColor(DecodeStoredColor(ReadTextRecord(SettingsRecord::ActivityPanelColor),
                                             Label1->backColor(), kPanelFallback));
}

void Startfrm::ChooseActivityPanelColor()
{
    StatusBar1->setPanelText(1, QStringLiteral("Panel Color"));
    const int choice = askColorQuestion(QStringLiteral("Panel Color"));
    if (choice < 0)
        return;
    if (choice == 1) {
        Prompter* prompter = services().prompter;
        const std::optional<WinColor> chosen = prompter ? prompter->chooseColor(SSPanel1->backColor()) : std::nullopt;
        if (!chosen)
            return;
        SSPanel1->setBackColor(*chosen);
        m_colorIsDefault = 0;
    } else {
        SSPanel1->setBackColor(Label1->backColor());
        m_colorIsDefault = 1;
    }
    // Encoded while m_colorIsDefault still holds this choice, so the flag is cleared only
    // afterwards. If the write fails the user is told, but SSPanel1 keeps the new colour for this
    // run.
    const bool saved = WriteTextRecord(SettingsRecord::ActivityPanelColor,
                                       EncodeStoredColor(SSPanel1->backColor(), m_colorIsDefault == 1));
    m_colorIsDefault = 0;
    if (!saved)
        ShowNotSaved(windowTitle(), QStringLiteral("The panel color"),
                     QString::fromLatin1(SettingsRecord::ActivityPanelColor.file));
}

// Choosing the mode already in force can toggle the entry's own check mark, while the select
// method returns at once and corrects nothing. Setting both marks at each opening puts them right.
void Startfrm::MarkDisplayMode()
{
    const bool smaller = appState().DisplayMode == Display::Smaller;
    setMenuChecked(this, QStringLiteral("mOPS"), smaller);
    setMenuChecked(this, QStringLiteral("mOPF"), !smaller);
}

void Startfrm::SelectFullScreenDisplay()
{
    // Besides saving a needless reload, this return keeps a state change caused by the switch
    // itself from starting another one.
    if (appState().DisplayMode == Display::FullScreen)
        return;
    setMenuChecked(this, QStringLiteral("mOPS"), false);
    setMenuChecked(this, QStringLiteral("mOPF"), true);
    // The record answers whether the smaller display is wanted, so "No" means full screen.
    // DisplayMode is not set here: the load that follows reads it from the record.
    saveDisplayMode(QStringLiteral("No"));
    LoadMainWindow();
}

void Startfrm::SelectSmallerDisplay()
{
    if (appState().DisplayMode == Display::Smaller)
        return;
    setMenuChecked(this, QStringLiteral("mOPF"), false);
    setMenuChecked(this, QStringLiteral("mOPS"), true);
    // "Yes" asks for the smaller display. On a screen below the least size the load turns this
    // back into full screen and tells the user.
    saveDisplayMode(QStringLiteral("Yes"));
    LoadMainWindow();
}

void Startfrm::saveDisplayMode(const QString& setting)
{
    // The load that follows reads the record back; one that could not be written still
    // gives this run the mode chosen. Only the user's own choice is told: the switch the
    // screen check makes while loading is not.
    if (!WriteTextRecord(SettingsRecord::DisplayModeRecord, setting) && m_loadDepth == 0)
        ShowNotSaved(windowTitle(), QStringLiteral("The display mode"),
                     QString::fromLatin1(SettingsRecord::DisplayModeRecord.file));
}

// ---------------------------------------------------------------- toolbars and status bar

void Startfrm::setActivityMenusVisible(bool visible)
{
    // The Options menu, mO, is not in the list, so it stays in the bar while the others are
    // hidden.
    for (const char* name : kHiddenWhileLaunching)
        setMenuVisible(this, QString::fromLatin1(name), visible);
}

void Startfrm::setSideCommandButtonsVisible(bool visible)
{
    // Relies on the codes from SideRemoveSide to SideExit being consecutive. Buttons outside that
    // range are left as they are.
    for (int button = SideRemoveSide; button <= SideExit; ++button)
        Toolbar2->setButtonVisible(button, visible);
}

void Startfrm::setSideCommandButtonsEnabled(bool enabled)
{
    for (int button = SideRemoveSide; button <= SideExit; ++button)
        Toolbar2->setButtonEnabled(button, enabled);
}

void Startfrm::RemoveTopToolbar()
{
    setMenuVisible(this, QStringLiteral("mORD"), true);
    setMenuVisible(this, QStringLiteral("mORB"), false);
    setMenuVisible(this, QStringLiteral("mORC"), false);
    Toolbar1->hide();
    // The result is kept for the end: state, menu and status bar change whether or not the write
    // worked, and the message comes up over a window that already agrees with itself.
    const bool saved = WriteTextRecord(SettingsRecord::TopToolbarSetting, QStringLiteral("OFF"));
    appState().TopToolbarState = ToolbarCode::TopRemoved;
    StatusBar1->setPanelVisible(2, true);
    if (!saved)
        ShowNotSaved(windowTitle(), kTopToolbarSettingName, QString::fromLatin1(SettingsRecord::TopToolbarSetting.file));
}

void Startfrm::RestoreTopToolbar()
{
    AppState& s = appState();
    // Set before any events run: a focus or activation handled in between would otherwise still
    // find TopRemoved and hide the toolbar again.
    s.TopToolbarState = ToolbarCode::Shown;
    setMenuVisible(this, QStringLiteral("mORD"), false);
    setMenuVisible(this, QStringLiteral("mORB"), true);
    Toolbar1->refresh();
    restoreTopToolbarLayout(Toolbar1);
    if (!letPendingEventsRun(*this))
        return;
    Toolbar1->show();
    if (!letPendingEventsRun(*this))
        return;
    setMenuVisible(this, QStringLiteral("mORC"), true);
    const bool saved = WriteTextRecord(SettingsRecord::TopToolbarSetting, QString());
    s.TopToolbarState = ToolbarCode::Shown;
    StatusBar1->setPanelVisible(2, false);
    if (!saved)
        ShowNotSaved(windowTitle(), kTopToolbarSettingName, QString::fromLatin1(SettingsRecord::TopToolbarSetting.file));
}

void Startfrm::CustomizeTopToolbar()
{
    StatusBar1->setPanelText(1, QStringLiteral("Customize Toolbar"));
    // Nothing is saved here; a changed layout arrives through the layoutChanged signal, which is
    // connected to SaveToolbarLayout.
    Toolbar1->customize();
    StatusBar1->setPanelText(1, kMainMenu);
}

void Startfrm::SaveToolbarLayout()
{
    // The store keeps an unsaved layout for the run, so the toolbar keeps it too.
    if (!saveTopToolbarLayout(Toolbar1))
        ShowNotSaved(windowTitle(), kTopToolbarLayoutName, topToolbarLayoutLocation());
}

void Startfrm::RemoveSideToolbars()
{
    Toolbar2->hide();
    Toolbar3->hide();
    appState().SideToolbarsState = ToolbarCode::SideRemoved;
    const bool saved = WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, ToolbarCode::SideRemoved);
    setMenuVisible(this, QStringLiteral("mORside"), true);
    if (!saved)
        ShowNotSaved(windowTitle(), kSideToolbarsSettingName, QString::fromLatin1(SettingsRecord::SideToolbarsSetting.file));
    // This method does not show the restore panel in the status bar itself; the activation pass
    // does so from the state set above.
    ActivateMainWindow();
}

void Startfrm::RestoreSideToolbars()
{
    Toolbar2->show();
    Toolbar3->show();
    setMenuVisible(this, QStringLiteral("mORside"), false);
    appState().SideToolbarsState = ToolbarCode::Shown;
    const bool saved = WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, ToolbarCode::Shown);
    StatusBar1->setPanelVisible(3, false);
    if (!saved)
        ShowNotSaved(windowTitle(), kSideToolbarsSettingName, QString::fromLatin1(SettingsRecord::SideToolbarsSetting.file));
}

void Startfrm::RestoreToolbarsFromStatusBar(int panel)
{
    // Goes by the text and not the panel's number, so a click on panel 1, which shows "Main Menu"
    // or the name of a command, does nothing.
    const QString text = StatusBar1->panelText(panel);
    if (text == kRestoreTopToolbarText)
        RestoreTopToolbar();
    else if (text == kRestoreSideToolbarsText)
        RestoreSideToolbars();
}

void Startfrm::ToggleDisplayMode()
{
    if (appState().DisplayMode == Display::FullScreen)
        SelectSmallerDisplay();
    else
        SelectFullScreenDisplay();
}

void Startfrm::ToggleTopToolbar()
{
    if (appState().TopToolbarState == ToolbarCode::TopRemoved)
        RestoreTopToolbar();
    else
        RemoveTopToolbar();
    // Runs the activation pass after either change, which also puts the main menu's title and
    // status text back.
    ActivateMainWindow();
}

void Startfrm::SideToolbarCommand(int button)
{
    switch (button) {
    case SideBackgroundColor:
        ChooseBackgroundColor();
        break;
    case SideProgramResize:
        ToggleDisplayMode();
        break;
    case SideCustomize:
        // The menu hides its Customize entry while the toolbar is removed, but this button stays,
        // so the refusal has to be made here.
        if (appState().TopToolbarState == ToolbarCode::TopRemoved)
            showMessage(MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Customize Toolbar"),
                        QStringLiteral("Please Restore Top Toolbar before Customizing!"));
        else
            CustomizeTopToolbar();
        break;
    case SideRemoveRestoreTop:
        ToggleTopToolbar();
        break;
    case SideRemoveSide:
        RemoveSideToolbars();
        break;
    case SideWebSite:
        OpenWebSite();
        break;
    case SideHelp:
        ShowProgramOverview(this);
        break;
    case SideExit:
        StatusBar1->setPanelText(1, QString());
        ConfirmExit();
        break;
    // An index without a command is ignored.
    default:
        break;
    }
}

} // namespace vz
