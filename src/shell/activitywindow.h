#pragma once
// The frame every activity window stands on: placement by display mode, background or
// wallpaper, the top toolbar with the 29 activity entries, the side toolbars, the status
// bar with its restore panels, the centred main panel, the panel colour, help, sound
// settings, family names and exit. A window builds its own content, fills one
// ActivityFrameParameters and hands it to SetUpActivityWindow; the frame does the rest.

#include "platform/colors.h"
#include "platform/form.h"
#include "shell/recordfile.h"

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace vz {

class AutoResizer;
class ImageBox;
class Label;
class Panel3D;
class SideToolbar;
class StatusBar;
class TopToolbar;

// What one activity window states about its frame; everything else is common.
struct ActivityFrameParameters {
    enum class FirstStatus { CaptionAtActivation, StartTextAtLoad, None };
    enum class LayoutEvent { Activation, Resize, Repaint };
    enum class HideMainAt { ActivationEnd, ActivationStart };
    enum class AskSave { WhileClosing, FromExit };

    struct SideButton {
        QString key;
        QString toolTip;
        QString picture; // bare name under the program folder's "toolbar/" folder
        std::function<void()> command;
    };

    // 1. The controls in the frame's roles, and the panel lists: panelColorList carries
    // the activity panel colour (its first panel starts the colour dialog and is saved);
    // defaultColorPanels take the default colour source's colour at load, or the colour
    // of innerPanelColorSource where the window names one.
    Panel3D* mainPanel = nullptr;
    ImageBox* wallpaperImage = nullptr;
    QWidget* defaultColorSource = nullptr;
    std::vector<QWidget*> panelColorList;
    std::vector<QWidget*> defaultColorPanels;
    QWidget* innerPanelColorSource = nullptr;

    // 2. The main window clears NextActivity itself before opening some entries; the
    // windows of the other entries clear it while they load.
    bool clearsNextActivity = false;

    // 3. Top-toolbar entries disabled at load: the window's own, 26 without family
    // names, 27 without sound settings, any disabled by mode.
    std::vector<int> disabledEntries;

    // 4. "Click Start to begin this activity" once at load, the caption at every
    // activation, or nothing until a command writes a status text.
    FirstStatus firstStatus = FirstStatus::CaptionAtActivation;

    // 5. When the top toolbar's saved layout is re-applied.
    LayoutEvent toolbarLayoutEvent = LayoutEvent::Activation;

    // 6. The main window is hidden whenever the window gets the focus, and at the start
    // or the end of every activation.
    HideMainAt hideMainWindowAt = HideMainAt::ActivationEnd;

    // 7. The window's own steps. Loading: after the toolbar states (before the first
    // status text and the panel colour), then before the side toolbars are docked.
    // Activation: the layout inside the main panel once it is centred, and whatever
    // follows the main panel being shown.
    std::function<void()> ownLoadSteps;
    std::function<void()> ownLoadStepsBeforeDock;
    // A window whose own load steps failed (LoadFailed) colours no panel and docks no
    // side toolbar.
    bool stopsLoadingOnFailure = false;
    std::function<void()> ownPanelLayout;
    std::function<void()> ownActivationEnd;
    // The window's Start button: it takes the focus at the first activation when the
    // window's own steps left it on no control the user sees.
    QAbstractButton* startButton = nullptr;
    bool defaultPointerAtLoadEnd = true;

    // 8. Side-toolbar buttons in order, each with its command.
    std::vector<SideButton> sideButtons;

    // 9. The help topic of the current mode (read at every request).
    std::function<int()> helpTopic;

    // 10. Panel colour: the colours refused by the window (empty: none), the colour used
    // when the activity panel colour record holds nothing usable, the window's own save
    // record for its current mode, the save question and when it is asked.
    std::function<bool(WinColor)> colorConflicts;
    WinColor fallbackColor = kButtonFace;
    // Only the first panel of the list takes the fallback colour; the others keep theirs.
    bool fallbackFirstPanelOnly = false;
    std::function<RecordRef()> savedColorRecord;
    QString saveQuestion;
    AskSave askSave = AskSave::WhileClosing;
    bool clearsChangedAfterQuestion = false;
    bool clearsIsDefaultAfterSave = false;
    // A window that keeps more than one colour of its own saves them itself.
    std::function<void()> ownSavePanelColor;
    // A window whose colour dialog recolours other panels than panelColorList names them
    // here; their colour is what is saved, and with readsBackSavedColor it is read back
    // from the save record at load (fallbackColor when unusable). The status text shown
    // while the dialog runs.
    std::vector<QWidget*> savedColorPanels;
    bool readsBackSavedColor = false;
    QString colorStatusText = QStringLiteral("Panel Color");
    // What a failed save of that colour calls it, as the window names it.
    QString savedColorName = QStringLiteral("The panel color");
    // The window's own steps of the exit command, after the save question.
    std::function<void()> ownExitSteps;

    // 11. Sound entries: the window's "So&und" menu entry and the side button that runs
    // it (0: none); whether that command shows "Sound Information" as entry 27 does.
    QAction* soundMenuEntry = nullptr;
    int soundSideButton = 0;
    bool soundMenuShowsStatus = false;

    // 12. Family names (entry 26).
    bool offersFamilyNames = false;
    bool familyNamesBusyPointer = false;

    // 13. Controls on which a right-button release pops up the Options menu.
    bool popupOnWindow = true;
    std::vector<QWidget*> popupControls;
    // Controls inside listed ones on which a right click pops up nothing.
    std::vector<QWidget*> popupExclusions;

    // 14. A window that could not load its data closes at its next activation.
    bool closesOnLoadError = true;

    // 15. The window's own reset and the shared inputs it clears while closing, and
    // whether pending events run once the main window is shown again.
    std::function<void()> resetOnClose;
    bool letEventsRunOnReturn = false;
};

class ActivityWindow : public Form {
    Q_OBJECT
public:
    static constexpr double kDesignWidth = 11910;   // twips
    static constexpr double kDesignHeight = 8340;

    explicit ActivityWindow(QWidget* parent = nullptr);
    ~ActivityWindow() override;

    // The frame's controls under their names.
    // Toolbars, status bar, resizer and the menu bar.
    TopToolbar* Toolbar1 = nullptr;         // top toolbar: other activities, sound, help, exit
    SideToolbar* Toolbar2 = nullptr;        // left side toolbar: the window's commands
    SideToolbar* Toolbar3 = nullptr;        // right side toolbar
    StatusBar* StatusBar1 = nullptr;        // status text and the two restore panels
    AutoResizer* vsElasticLight1 = nullptr; // resizer: scales the controls in full screen display
    QMenu* mO = nullptr;                    // "&Options" menu
    QAction* mH = nullptr;                  // "&Help"

    Panel3D* MainPanel() const { return m_params.mainPanel; }
    ImageBox* WallpaperImage() const { return m_params.wallpaperImage; }
    QWidget* DefaultColorSource() const { return m_params.defaultColorSource; }
    const ActivityFrameParameters& frameParameters() const { return m_params; }

    // The side toolbar most windows have: 1 "Panel Color", 2 "Sound" (the sound menu
    // command), 3 "Help", 4 "Exit".
    std::vector<ActivityFrameParameters::SideButton> standardSideButtons();

    // Set right after ShowFilesLoadError while loading; the window then closes at its
    // next activation.
    bool LoadFailed = false;
    // The colour flags behind the save question.
    bool PanelColorChanged = false;
    bool PanelColorIsDefault = false;
    // Set by code that selects an option button itself; see takeOptionGuard.
    QString OptionGuard;

    // Loading, with the window's own steps where its parameters put them.
    void SetUpActivityWindow(ActivityFrameParameters params);
    void PlaceActivityWindow();
    void ApplyBackground();
    void DisableOwnToolbarButtons();
    void ApplyToolbarStates();
    void DockSideToolbars();

    void CenterMainPanel();
    void HideMainWindow();
    void ReturnToMainWindow();
    void RestoreToolbarLayout();
    void RestoreToolbarsFromStatusBar(int panel);
    void CloseOnLoadError();

    // Commands.
    void TopToolbarCommand(int index);
    void SwitchActivity(int code);
    void SideToolbarCommand(int index);
    void ShowPopupMenu(Qt::MouseButton button);
    void ShowActivityHelp();
    void ChoosePanelColor();
    void LoadPanelColor();
    void SavePanelColor();
    void AskSavePanelColor();
    // After a save command whose records could not all be written: says so once, in this
    // window's title, naming the record's file, and that the choice holds for the run when
    // it does: when the window reads the record back.
    void ReportNotSaved(const QString& what, const RecordRef& record, bool heldForRun = true);
    // showStatus: entry 27 always; the menu command and its side button as the window says.
    void OpenSoundSettings(bool showStatus = true);
    void OpenFamilyNames();
    void ExitActivity();
    void LockSoundSettings();
    void UnlockSoundSettings();
    void ShowDirectionsWarning(const QString& text, bool beep,
                               const QString& title = QStringLiteral("Activity Directions"));
    // ShowFilesLoadError, then LoadFailed.
    void FailLoading();

    // In an option's click handler: true (and the guard cleared) when code selected the
    // option, so the action is skipped this once.
    bool takeOptionGuard();

    // Status panel 1.
    void setStatusText(const QString& text);
    QString statusText() const;
    // The window's background colour (the designed one until ApplyBackground changes it).
    WinColor backColor() const { return m_backColor; }
    void setBackColor(WinColor color);

    // How often the saved toolbar layout was re-applied (diagnostics and tests).
    int toolbarLayoutRestores() const { return m_layoutRestores; }

    void setVisible(bool visible) override;

protected:
    // A window that overrides these calls the frame's first (F1 is help here).
    void onActivate() override;
    void focusStartWhenUnseen();
    void onGotFocus() override;
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool onQueryClose(bool fromTitleBar) override;
    void onUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildSideButtons();
    void queueToolbarLayoutRestore();
    float mainPanelTopTwips() const;
    void placeMainPanel();
    void placeMainPanelTop();
    // Smaller screen display: the main window's size, taller by the top toolbar's rows
    // beyond the first.
    void fitToToolbarRows();
    void queueFitToToolbarRows();
    QPoint clientToArea(double leftTwips, double topTwips) const;
    void setWallpaperToMainSize();
    WinColor defaultSourceColor() const;
    void setPanelListColor(WinColor color);
    const std::vector<QWidget*>& chosenColorPanels() const;
    void setChosenColor(WinColor color);
    void runSoundCommand();

    ActivityFrameParameters m_params;
    WinColor m_backColor = kButtonFace;
    bool m_setUp = false;
    bool m_activated = false;
    bool m_returned = false;
    bool m_recentreQueued = false;
    bool m_fitQueued = false;
    bool m_restoringLayout = false;
    bool m_askingOnExit = false;
    // How far the window went up from the main window's place to keep its toolbar's
    // extra rows on the screen.
    int m_rowsLift = 0;
    bool m_layoutRestoreQueued = false;
    int m_layoutRestores = 0;
};

// Colours of the controls that can carry a panel colour (3-D panels and frames, labels;
// any other widget by its palette).
WinColor controlBackColor(const QWidget* control);
void setControlBackColor(QWidget* control, WinColor color);

} // namespace vz
