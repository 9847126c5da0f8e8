#include "activitywindow.h"

#include "platform/deferred.h"
#include "platform/graphics.h"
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
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/shellcommon.h"
#include "shell/storedcolor.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <optional>
#include <utility>

namespace vz {

namespace {

const QString kStartText = QStringLiteral("Click Start to begin this activity");
const QString kLoading = QStringLiteral("Loading");
const QString kPanelColor = QStringLiteral("Panel Color");
const QString kSoundInformation = QStringLiteral("Sound Information");
const QString kFamilyNamesEntry = QStringLiteral("Family Names Entry");

// The main panel is placed higher by this much with the top toolbar shown, more without.
constexpr double kOffsetToolbarShown = 290;
constexpr double kOffsetToolbarRemoved = 445;
constexpr double kOffsetLeft = 30;

// In full screen display the content scales with the area as the main panel plus this
// margin on each side, so the centred panel clears the top toolbar and the status bar.
constexpr double kResizerMarginTwips = 450;

QIcon toolbarPicture(const QString& bareName)
{
    if (bareName.isEmpty())
        return {};
    return programIcon(QStringLiteral("toolbar/") + bareName);
}



} // namespace

WinColor controlBackColor(const QWidget* control)
{
    if (auto* panel = qobject_cast<const Panel3D*>(control))
        return panel->backColor();
    if (auto* frame = qobject_cast<const Frame3D*>(control))
        return frame->backColor();
    if (auto* label = qobject_cast<const Label*>(control))
        return label->backColor();
    if (control)
        return fromQColor(control->palette().color(control->backgroundRole()));
    return kButtonFace;
}

void setControlBackColor(QWidget* control, WinColor color)
{
    if (!control)
        return;
    if (auto* panel = qobject_cast<Panel3D*>(control)) {
        panel->setBackColor(color);
    } else if (auto* frame = qobject_cast<Frame3D*>(control)) {
        frame->setBackColor(color);
    } else if (auto* label = qobject_cast<Label*>(control)) {
        label->setBackColor(color);
    } else {
        QPalette palette = control->palette();
        palette.setColor(control->backgroundRole(), toQColor(color));
        control->setPalette(palette);
        control->setAutoFillBackground(true);
    }
}

// ---------------------------------------------------------------- construction

ActivityWindow::ActivityWindow(QWidget* parent)
    : Form(parent)
{
    // A fixed single border without a maximise button; closed windows are unloaded.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("area"));
    area->setAutoFillBackground(true);
    setCentralWidget(area);
    area->installEventFilter(this);
    setBackColor(kButtonFace);

    mO = addMenu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    // A menu-bar title without entries that runs at once.
    mH = menuBar()->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));
    connect(mH, &QAction::triggered, this, [this] { runGuarded([this] { ShowActivityHelp(); }); });
    setPopupMenu(mO);

    Toolbar1 = new TopToolbar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    addActivityButtons(Toolbar1);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    Toolbar1->installEventFilter(this);
    connect(Toolbar1, &IndexedToolbar::buttonClicked, this,
            [this](int index) { runGuarded([this, index] { TopToolbarCommand(index); }); });

    Toolbar2 = new SideToolbar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    addToolBar(Qt::LeftToolBarArea, Toolbar2);
    connect(Toolbar2, &IndexedToolbar::buttonClicked, this,
            [this](int index) { runGuarded([this, index] { SideToolbarCommand(index); }); });

    // An empty strip, as wide as a side button, shown and hidden with Toolbar2.
    Toolbar3 = new SideToolbar(this);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    Toolbar3->setMinimumWidth(Toolbar3->iconSize().width() + 12);
    addToolBar(Qt::RightToolBarArea, Toolbar3);

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    StatusBar1->setPanelText(2, kRestoreTopToolbarText);
    StatusBar1->setPanelText(3, kRestoreSideToolbarsText);
    StatusBar1->setPanelVisible(2, false);
    StatusBar1->setPanelVisible(3, false);
    connect(StatusBar1, &StatusBar::panelClicked, this,
            [this](int panel) { runGuarded([this, panel] { RestoreToolbarsFromStatusBar(panel); }); });

    vsElasticLight1 = new AutoResizer(area);
    vsElasticLight1->setObjectName(QStringLiteral("vsElasticLight1"));
}

ActivityWindow::~ActivityWindow() = default;

void ActivityWindow::setBackColor(WinColor color)
{
    m_backColor = color;
    QWidget* area = centralWidget();
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    area->setPalette(palette);
}

void ActivityWindow::setStatusText(const QString& text)
{
    StatusBar1->setPanelText(1, text);
}

QString ActivityWindow::statusText() const
{
    return StatusBar1->panelText(1);
}

// ---------------------------------------------------------------- loading

void ActivityWindow::buildSideButtons()
{
    for (const auto& button : m_params.sideButtons)
        Toolbar2->addButton(button.key, button.toolTip, toolbarPicture(button.picture));
}

std::vector<ActivityFrameParameters::SideButton> ActivityWindow::standardSideButtons()
{
    return {
        {QStringLiteral("PanelColor"), kPanelColor, QStringLiteral("side1.png"), [this] { ChoosePanelColor(); }},
        {QStringLiteral("Sound"), QStringLiteral("Sound"), QStringLiteral("tb27.png"),
         [this] { OpenSoundSettings(m_params.soundMenuShowsStatus); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
}

void ActivityWindow::SetUpActivityWindow(ActivityFrameParameters params)
{
    if (m_setUp)
        return;
    m_params = std::move(params);
    AppState& state = appState();

    buildSideButtons();
    if (m_params.popupOnWindow)
        addPopupControl(this);
    for (QWidget* control : m_params.popupControls)
        addPopupControl(control);
    for (QWidget* control : m_params.popupExclusions)
        addPopupExclusion(control);
    if (m_params.soundMenuEntry) {
        connect(m_params.soundMenuEntry, &QAction::triggered, this,
                [this] { runGuarded([this] { OpenSoundSettings(m_params.soundMenuShowsStatus); }); });
    }
    if (Panel3D* panel = m_params.mainPanel) {
        const int margin = twipsToPixels(kResizerMarginTwips);
        vsElasticLight1->setDesignedSize(panel->size() + QSize(2 * margin, 2 * margin));
    }

    vsElasticLight1->setEnabled(state.DisplayMode != Display::Smaller);
    if (m_params.clearsNextActivity)
        state.NextActivity = 0;
    PlaceActivityWindow();
    ApplyBackground();
    DisableOwnToolbarButtons();
    ApplyToolbarStates();
    if (m_params.ownLoadSteps)
        m_params.ownLoadSteps();
    if (LoadFailed && m_params.stopsLoadingOnFailure) {
        m_setUp = true;
        return;
    }
    if (m_params.firstStatus == ActivityFrameParameters::FirstStatus::StartTextAtLoad)
        setStatusText(kStartText);
    const WinColor defaultColor = m_params.innerPanelColorSource ? controlBackColor(m_params.innerPanelColorSource)
                                                                 : defaultSourceColor();
    for (QWidget* panel : m_params.defaultColorPanels)
        setControlBackColor(panel, defaultColor);
    LoadPanelColor();
    if (m_params.ownLoadStepsBeforeDock)
        m_params.ownLoadStepsBeforeDock();
    DockSideToolbars();
    if (m_params.defaultPointerAtLoadEnd)
        SetDefaultPointer();
    m_setUp = true;
}

void ActivityWindow::PlaceActivityWindow()
{
    if (appState().DisplayMode != Display::FullScreen) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        if (QWidget* main = mainWindow(); main && main != this) {
            move(main->pos());
            m_rowsLift = 0;
            fitToToolbarRows();
        }
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Fill the screen first: without a window manager a maximise request does nothing.
        if (!(windowState() & Qt::WindowMaximized))
            setGeometry(mainScreenArea());
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
    letPendingEventsRun();
}

QPoint ActivityWindow::clientToArea(double leftTwips, double topTwips) const
{
    // Positions are given in the window's client area below the menu bar, over which the
    // toolbars lie; the area itself starts below and beside them.
    if (layout())
        layout()->activate();
    const QWidget* bar = menuWidget();
    const int clientTop = bar && !bar->isHidden() ? bar->geometry().bottom() + 1 : 0;
    const QPoint areaPos = centralWidget()->pos();
    return QPoint(twipsToPixels(leftTwips) - areaPos.x(), twipsToPixels(topTwips) + clientTop - areaPos.y());
}

void ActivityWindow::setWallpaperToMainSize()
{
    ImageBox* wallpaper = m_params.wallpaperImage;
    if (!wallpaper)
        return;
    const AppState& state = appState();
    wallpaper->setGeometry(QRect(clientToArea(0, 0), QSize(twipsToPixels(state.MainWidth), twipsToPixels(state.MainHeight))));
    wallpaper->lower();
}

void ActivityWindow::ApplyBackground()
{
    const TaggedValue& background = appState().BackgroundColor;
    setWallpaperToMainSize();
    if (IsWallpaperName(background)) {
        if (ImageBox* wallpaper = m_params.wallpaperImage)
            wallpaper->loadPicture(background.text + QStringLiteral(".jpg"));
    } else {
        if (const auto color = BackgroundAsColor(background))
            setBackColor(*color);
        if (ImageBox* wallpaper = m_params.wallpaperImage)
            wallpaper->hide();
    }
    letPendingEventsRun();
}

void ActivityWindow::DisableOwnToolbarButtons()
{
    for (int entry : m_params.disabledEntries)
        Toolbar1->setButtonEnabled(entry, false);
}

void ActivityWindow::ApplyToolbarStates()
{
    const AppState& state = appState();
    const bool topRemoved = state.TopToolbarState == ToolbarCode::TopRemoved;
    Toolbar1->setVisible(!topRemoved);
    StatusBar1->setPanelVisible(2, topRemoved);
    const bool sideRemoved = state.SideToolbarsState == ToolbarCode::SideRemoved;
    Toolbar2->setVisible(!sideRemoved);
    Toolbar3->setVisible(!sideRemoved);
    StatusBar1->setPanelVisible(3, sideRemoved);
    fitToToolbarRows();
}

void ActivityWindow::fitToToolbarRows()
{
    // The main panel is placed by the main window's height, under the toolbar's rows: a
    // window only as tall as the main window would cut off the panel's foot by as much
    // as the rows beyond the first take. The user cannot resize an activity window.
    if (m_returned || appState().DisplayMode == Display::FullScreen)
        return;
    QWidget* main = mainWindow();
    if (!main || main == this)
        return;
    const QSize fitted(main->width(), main->height() + Toolbar1->extraRowsHeight());
    if (fitted == size() && minimumSize() == fitted && maximumSize() == fitted)
        return;
    setFixedSize(fitted);
    // The rows must not take the window off the screen: it goes up by as much as they
    // take its frame past the screen's bottom (and no higher than the screen's top).
    const QWidget* framed = isVisible() ? static_cast<const QWidget*>(this) : main;
    const int frameExtra = framed->frameGeometry().height() - framed->height();
    const int mainBottom = y() + main->height() + frameExtra;
    const int limit = std::max(mainScreenArea().bottom() + 1, mainBottom);
    const int over = mainBottom + Toolbar1->extraRowsHeight() - limit;
    if (over > 0) {
        const int top = std::max(mainScreenArea().top(), y() - over);
        m_rowsLift += y() - top;
        move(x(), top);
    }
}

void ActivityWindow::queueFitToToolbarRows()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QPointer<ActivityWindow> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->m_fitQueued = false;
            runGuarded([&self] { self->fitToToolbarRows(); });
        },
        Qt::QueuedConnection);
}

void ActivityWindow::DockSideToolbars()
{
    dockSideToolbars(this, Toolbar2, Toolbar3);
}

WinColor ActivityWindow::defaultSourceColor() const
{
    return m_params.defaultColorSource ? controlBackColor(m_params.defaultColorSource) : kButtonFace;
}

void ActivityWindow::setPanelListColor(WinColor color)
{
    for (QWidget* panel : m_params.panelColorList)
        setControlBackColor(panel, color);
}

const std::vector<QWidget*>& ActivityWindow::chosenColorPanels() const
{
    return m_params.savedColorPanels.empty() ? m_params.panelColorList : m_params.savedColorPanels;
}

void ActivityWindow::setChosenColor(WinColor color)
{
    for (QWidget* panel : chosenColorPanels())
        setControlBackColor(panel, color);
}

void ActivityWindow::LoadPanelColor()
{
    const QString stored = ReadTextRecord(SettingsRecord::ActivityPanelColor);
    const WinColor color = DecodeStoredColor(stored, defaultSourceColor(), m_params.fallbackColor);
    // Two different fallbacks decode alike only when the record held a usable colour.
    const bool usable = color == DecodeStoredColor(stored, defaultSourceColor(), ~m_params.fallbackColor);
    if (!usable && m_params.fallbackFirstPanelOnly && !m_params.panelColorList.empty())
        setControlBackColor(m_params.panelColorList.front(), color);
    else
        setPanelListColor(color);
    if (m_params.readsBackSavedColor && m_params.savedColorRecord) {
        const QString saved = ReadTextRecord(m_params.savedColorRecord());
        setChosenColor(DecodeStoredColor(saved, defaultSourceColor(), m_params.fallbackColor));
    }
}

// ---------------------------------------------------------------- activation

void ActivityWindow::onActivate()
{
    using HideMainAt = ActivityFrameParameters::HideMainAt;
    const bool first = !m_activated;
    m_activated = true;
    if (m_params.hideMainWindowAt == HideMainAt::ActivationStart) {
        SetDefaultPointer();
        HideMainWindow();
    }
    CenterMainPanel();
    if (isClosing())
        return;
    if (m_params.hideMainWindowAt == HideMainAt::ActivationEnd) {
        HideMainWindow();
        SetDefaultPointer();
    }
    if (m_params.toolbarLayoutEvent == ActivityFrameParameters::LayoutEvent::Activation)
        RestoreToolbarLayout();
    if (isClosing())
        return;
    if (m_params.closesOnLoadError)
        CloseOnLoadError();
    if (first && !isClosing())
        focusStartWhenUnseen();
}

void ActivityWindow::focusStartWhenUnseen()
{
    // Left to the toolkit, the focus would go to the first control in the Tab order, one
    // placed out of sight included, or to none. A control the window chose while its main
    // panel was still hidden is given the focus now that it shows.
    QWidget* focus = focusWidget();
    if (focus && focus != this && !focus->visibleRegion().isEmpty()) {
        if (!focus->hasFocus())
            focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    QAbstractButton* start = m_params.startButton;
    if (start && start->isEnabled() && start->isVisible())
        start->setFocus(Qt::OtherFocusReason);
}

void ActivityWindow::onGotFocus()
{
    HideMainWindow();
}

void ActivityWindow::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    // The window system giving the window the focus counts as the window getting it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runGuarded([this] { HideMainWindow(); });
}

void ActivityWindow::CenterMainPanel()
{
    const AppState& state = appState();
    placeMainPanel();
    if (m_params.ownPanelLayout)
        m_params.ownPanelLayout();
    setWallpaperToMainSize();
    if (!letPendingEventsRun(*this))
        return;
    if (IsWallpaperName(state.BackgroundColor) && m_params.wallpaperImage)
        m_params.wallpaperImage->show();
    if (m_params.mainPanel)
        m_params.mainPanel->show();
    if (m_params.firstStatus == ActivityFrameParameters::FirstStatus::CaptionAtActivation)
        setStatusText(windowTitle());
    if (m_params.ownActivationEnd)
        m_params.ownActivationEnd();
}

float ActivityWindow::mainPanelTopTwips() const
{
    const Panel3D* panel = m_params.mainPanel;
    float offset = float(Toolbar1->isHidden() ? kOffsetToolbarRemoved : kOffsetToolbarShown);
    // The toolbar's rows beyond its first take the panel down with them, so none covers it.
    offset -= float(pixelsToTwips(Toolbar1->extraRowsHeight()));
    return appState().MainHeight / 2.0f - float(pixelsToTwips(panel->height())) / 2.0f - offset;
}

void ActivityWindow::placeMainPanel()
{
    Panel3D* panel = m_params.mainPanel;
    if (!panel)
        return;
    const float left =
        appState().MainWidth / 2.0f - float(pixelsToTwips(panel->width())) / 2.0f - float(kOffsetLeft);
    panel->move(clientToArea(left, mainPanelTopTwips()));
}

void ActivityWindow::placeMainPanelTop()
{
    Panel3D* panel = m_params.mainPanel;
    if (!panel)
        return;
    const QPoint placed = clientToArea(0, mainPanelTopTwips());
    panel->move(panel->x(), placed.y());
}

void ActivityWindow::HideMainWindow()
{
    if (m_returned)
        return;
    QWidget* main = mainWindow();
    if (main && main != this && main->isVisible())
        main->hide();
}

void ActivityWindow::CloseOnLoadError()
{
    if (!LoadFailed)
        return;
    LoadFailed = false;
    close();
}

// ---------------------------------------------------------------- closing

bool ActivityWindow::onQueryClose(bool)
{
    // Closing an activity is never refused, but while the exit command asks its save
    // question the window stays for the answer; the command closes it then.
    return !m_askingOnExit;
}

void ActivityWindow::onUnload()
{
    ReturnToMainWindow();
}

void ActivityWindow::ReturnToMainWindow()
{
    if (m_returned)
        return;
    m_returned = true;
    if (m_params.askSave == ActivityFrameParameters::AskSave::WhileClosing && PanelColorChanged)
        AskSavePanelColor();
    if (m_params.resetOnClose)
        m_params.resetOnClose();
    QWidget* main = mainWindow();
    if (!main || main == this)
        return;
    // A maximised main window keeps its place; it always keeps its size. The lift for
    // the toolbar's rows was this window's own: the main window goes back below it, to
    // where it stood unless the user moved this window.
    if (!main->isMaximized() && !main->isFullScreen())
        main->move(pos() + QPoint(0, m_rowsLift));
    main->show();
    if (m_params.letEventsRunOnReturn)
        letPendingEventsRun();
}

// ---------------------------------------------------------------- toolbar layout

void ActivityWindow::RestoreToolbarLayout()
{
    ReentryGuard guard(m_restoringLayout);
    if (!guard)
        return;
    ++m_layoutRestores;
    restoreTopToolbarLayout(Toolbar1);
    letPendingEventsRun();
}

void ActivityWindow::queueToolbarLayoutRestore()
{
    // One restore per burst of paints or resizes, after it; the restore's own repaints
    // start no other.
    if (!m_setUp || m_restoringLayout || m_layoutRestoreQueued)
        return;
    m_layoutRestoreQueued = true;
    QPointer<ActivityWindow> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->m_layoutRestoreQueued = false;
            runGuarded([&self] {
                if (self && self->isVisible())
                    self->RestoreToolbarLayout();
            });
        },
        Qt::QueuedConnection);
}

bool ActivityWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window's height follows the top toolbar's rows, once the layout has settled.
    if (watched == Toolbar1
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Resize))
        queueFitToToolbarRows();
    if (watched == centralWidget() && event->type() == QEvent::Paint
        && m_params.toolbarLayoutEvent == ActivityFrameParameters::LayoutEvent::Repaint)
        queueToolbarLayoutRestore();
    return Form::eventFilter(watched, event);
}

void ActivityWindow::setVisible(bool visible)
{
    Form::setVisible(visible);
    // Showing posts each control's first paint. Taken now, they join the window's first
    // paint; left queued, the activation's own event runs let the window system draw the
    // window first, and they draw it all again.
    if (visible)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void ActivityWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // The window system may apply the maximised size only after the first activation:
    // the panel then follows, once the new sizes have settled.
    if (m_activated && !m_returned && !m_recentreQueued) {
        m_recentreQueued = true;
        QPointer<ActivityWindow> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self)
                    return;
                self->m_recentreQueued = false;
                runGuarded([&self] {
                    self->placeMainPanel();
                    self->setWallpaperToMainSize();
                });
            },
            Qt::QueuedConnection);
    }
    if (m_params.toolbarLayoutEvent == ActivityFrameParameters::LayoutEvent::Resize)
        queueToolbarLayoutRestore();
}

void ActivityWindow::RestoreToolbarsFromStatusBar(int panel)
{
    const QString text = StatusBar1->panelText(panel);
    AppState& state = appState();
    // The panel keeps its place across the window; only its top follows the toolbar.
    const int clientLeft = m_params.mainPanel ? m_params.mainPanel->x() + centralWidget()->x() : 0;
    // Told once the window shows the toolbars back: the choice holds for the run.
    std::optional<std::pair<QString, RecordRef>> notSaved;
    if (text == kRestoreTopToolbarText) {
        state.TopToolbarState = ToolbarCode::Shown;
        Toolbar1->show();
        RestoreToolbarLayout();
        if (isClosing())
            return;
        if (!WriteTextRecord(SettingsRecord::TopToolbarSetting, QString()))
            notSaved.emplace(kTopToolbarSettingName, SettingsRecord::TopToolbarSetting);
        StatusBar1->setPanelVisible(2, false);
    } else if (text == kRestoreSideToolbarsText) {
        Toolbar2->show();
        Toolbar3->show();
        state.SideToolbarsState = ToolbarCode::Shown;
        if (!WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, 0))
            notSaved.emplace(kSideToolbarsSettingName, SettingsRecord::SideToolbarsSetting);
        StatusBar1->setPanelVisible(3, false);
    }
    placeMainPanelTop();
    if (Panel3D* main = m_params.mainPanel) {
        if (layout())
            layout()->activate();
        main->move(clientLeft - centralWidget()->x(), main->y());
    }
    if (notSaved)
        ReportNotSaved(notSaved->first, notSaved->second);
}

// ---------------------------------------------------------------- commands

void ActivityWindow::TopToolbarCommand(int index)
{
    if (!Toolbar1->hasButton(index) || !Toolbar1->buttonEnabled(index))
        return;
    appState().NextActivity = std::int16_t(index);
    if (index >= ActivityCode::MainMenu && index <= ActivityCode::DateFunction) {
        SwitchActivity(index);
        return;
    }
    switch (index) {
    case ActivityCode::FamilyNames:
        if (m_params.offersFamilyNames)
            OpenFamilyNames();
        break;
    case ActivityCode::SoundInformation:
        OpenSoundSettings(true);
        break;
    case ActivityCode::Help:
        ShowActivityHelp();
        break;
    case ActivityCode::Exit:
        ExitActivity();
        break;
    default:
        break;
    }
}

void ActivityWindow::SwitchActivity(int)
{
    setStatusText(kLoading);
    ExitActivity();
}

void ActivityWindow::SideToolbarCommand(int index)
{
    if (index < 1 || index > int(m_params.sideButtons.size()))
        return;
    if (const auto& command = m_params.sideButtons[std::size_t(index - 1)].command)
        command();
}

void ActivityWindow::ShowPopupMenu(Qt::MouseButton button)
{
    if (button == Qt::RightButton && mO)
        mO->popup(QCursor::pos());
}

void ActivityWindow::ShowActivityHelp()
{
    if (!m_params.helpTopic || !services().help)
        return;
    services().help->showTopic(m_params.helpTopic(), this);
}

bool ActivityWindow::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (keyCode == KeyCode::F1 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
        ShowActivityHelp();
        return true;
    }
    return false;
}

void ActivityWindow::ChoosePanelColor()
{
    setStatusText(m_params.colorStatusText);
    const MsgAnswer answer = showMessage(MsgIcon::Information, MsgButtons::YesNoCancel, kPanelColor, colorQuestion());
    if (isClosing())
        return;
    std::optional<WinColor> chosen;
    bool isDefault = false;
    if (answer == MsgAnswer::Yes) {
        const WinColor start =
            chosenColorPanels().empty() ? kButtonFace : controlBackColor(chosenColorPanels().front());
        if (Prompter* prompter = services().prompter)
            chosen = prompter->chooseColor(start);
        if (isClosing())
            return;
    } else if (answer == MsgAnswer::No) {
        chosen = defaultSourceColor();
        isDefault = true;
    }
    if (chosen) {
        if (m_params.colorConflicts && m_params.colorConflicts(*chosen)) {
            ShowColorConflict();
        } else {
            setChosenColor(*chosen);
            PanelColorChanged = true;
            PanelColorIsDefault = isDefault;
        }
    }
    setStatusText(windowTitle());
}

void ActivityWindow::SavePanelColor()
{
    if (m_params.ownSavePanelColor) {
        m_params.ownSavePanelColor();
        return;
    }
    if (!m_params.savedColorRecord)
        return;
    const WinColor color =
        chosenColorPanels().empty() ? kButtonFace : controlBackColor(chosenColorPanels().front());
    const RecordRef record = m_params.savedColorRecord();
    // The run keeps what could not be written, but only a window that reads its record
    // back at load shows it again.
    if (!WriteTextRecord(record, EncodeStoredColor(color, PanelColorIsDefault)))
        ReportNotSaved(m_params.savedColorName, record, m_params.readsBackSavedColor);
    if (m_params.clearsIsDefaultAfterSave)
        PanelColorIsDefault = false;
}

void ActivityWindow::ReportNotSaved(const QString& what, const RecordRef& record, bool heldForRun)
{
    ShowNotSaved(windowTitle(), what, QString::fromLatin1(record.file), heldForRun);
}

void ActivityWindow::AskSavePanelColor()
{
    if (!PanelColorChanged)
        return;
    if (showMessage(MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("Color Changes"), m_params.saveQuestion)
        == MsgAnswer::Yes)
        SavePanelColor();
    if (m_params.clearsChangedAfterQuestion)
        PanelColorChanged = false;
}

void ActivityWindow::OpenSoundSettings(bool showStatus)
{
    if (showStatus)
        setStatusText(kSoundInformation);
    openSharedWindow(ActivityCode::SoundInformation, this);
    if (showStatus && !isClosing())
        setStatusText(windowTitle());
}

void ActivityWindow::OpenFamilyNames()
{
    if (m_params.familyNamesBusyPointer)
        SetBusyPointer();
    setStatusText(kFamilyNamesEntry);
    openSharedWindow(ActivityCode::FamilyNames, this);
    if (!isClosing())
        setStatusText(windowTitle());
}

void ActivityWindow::ExitActivity()
{
    if (m_params.askSave == ActivityFrameParameters::AskSave::FromExit && PanelColorChanged) {
        ReentryGuard asking(m_askingOnExit);
        AskSavePanelColor();
    }
    if (m_params.ownExitSteps)
        m_params.ownExitSteps();
    close();
}

void ActivityWindow::LockSoundSettings()
{
    Toolbar1->setButtonEnabled(ActivityCode::SoundInformation, false);
    if (m_params.soundSideButton > 0)
        Toolbar2->setButtonEnabled(m_params.soundSideButton, false);
    if (m_params.soundMenuEntry)
        m_params.soundMenuEntry->setEnabled(false);
}

void ActivityWindow::UnlockSoundSettings()
{
    Toolbar1->setButtonEnabled(ActivityCode::SoundInformation, true);
    if (m_params.soundSideButton > 0)
        Toolbar2->setButtonEnabled(m_params.soundSideButton, true);
    if (m_params.soundMenuEntry)
        m_params.soundMenuEntry->setEnabled(true);
}

void ActivityWindow::ShowDirectionsWarning(const QString& text, bool beep, const QString& title)
{
    if (beep && services().sound)
        services().sound->beep();
    showMessage(MsgIcon::Exclamation, MsgButtons::Ok, title, text);
}

void ActivityWindow::FailLoading()
{
    ShowFilesLoadError();
    LoadFailed = true;
}

bool ActivityWindow::takeOptionGuard()
{
    if (OptionGuard.isEmpty())
        return false;
    OptionGuard.clear();
    return true;
}

} // namespace vz
