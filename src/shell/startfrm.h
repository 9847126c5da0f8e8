#pragma once
// The main window: where the program starts and where every activity returns. It loads
// the settings, shows the splash once per run, offers every activity from its menus and
// toolbars, keeps the colours, the display mode and the toolbar states, and ends the
// program on a confirmed exit.

#include "platform/colors.h"
#include "platform/form.h"
#include "shell/mainwindowref.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace vz {

class AutoResizer;
class Label;
class Panel3D;
class SideToolbar;
class StatusBar;
class TopToolbar;


class Startfrm : public Form {
    Q_OBJECT
public:
    // Builds the controls and loads the window (LoadMainWindow, with the splash when it
    // has not been shown in this run). The caller shows it.
    explicit Startfrm(QWidget* parent = nullptr);
    ~Startfrm() override;

    // How a confirmed exit ends the program: by default every window is hidden and the
    // event loop left at once, so no window runs its closing steps.
    static void setQuitHook(std::function<void()> hook);
    static void resetQuitHook();

    // Toolbars, status bar, the hidden colour holders and the resizer.
    TopToolbar* Toolbar1 = nullptr;  // top toolbar: the activities and commands
    SideToolbar* Toolbar2 = nullptr; // left side toolbar: colours, display size, toolbars, web site, help, exit
    SideToolbar* Toolbar3 = nullptr; // right side toolbar
    StatusBar* StatusBar1 = nullptr; // status text and the two restore panels
    Panel3D* SSPanel1 = nullptr; // hidden: holds the activity panel colour
    Label* Label1 = nullptr;     // hidden: default colour of the panel colour
    Label* Label2 = nullptr;     // hidden: default colour of the background
    AutoResizer* vsElasticLight1 = nullptr; // resizer: scales the controls in full screen display

    QMenu* mO = nullptr; // "&Options" menu

    // Start-up, activation, main menu and exit.
    void LoadMainWindow();
    void ActivateMainWindow();
    void ShowMainMenu();
    void CheckDisplaySize();
    void FollowWindowState();
    void ConfirmExit();
    void RestoreToolbarLayout();

    // Colours and display mode.
    void ChooseBackgroundColor();
    void SaveBackgroundColor();
    void RestoreWindowSettings();
    void LoadActivityPanelColor();
    void ChooseActivityPanelColor();
    void SelectFullScreenDisplay();
    void SelectSmallerDisplay();
    void MarkDisplayMode();

    // Toolbars and status bar.
    void RemoveTopToolbar();
    void RestoreTopToolbar();
    void CustomizeTopToolbar();
    void SaveToolbarLayout();
    void RemoveSideToolbars();
    void RestoreSideToolbars();
    void RestoreToolbarsFromStatusBar(int panel);
    void SideToolbarCommand(int button);
    void ToggleDisplayMode();
    void ToggleTopToolbar();

    // The background as shown now.
    WinColor backColor() const { return m_backColor; }
    bool welcomeSoundArmed() const { return m_welcomeSoundArmed; }

    // Side toolbar buttons by their place.
    enum SideButton {
        SideBackgroundColor = 1,
        SideProgramResize,
        SideCustomize,
        SideRemoveRestoreTop,
        SideRemoveSide,
        SideWebSite,
        SideHelp,
        SideExit,
    };

protected:
    void onActivate() override;
    void onGotFocus() override;
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void connectCommands();
    void setBackColor(WinColor color);
    void applyDisplayState();
    void saveDisplayMode(const QString& setting);
    void setActivityMenusVisible(bool visible);
    void setSideCommandButtonsVisible(bool visible);
    void setSideCommandButtonsEnabled(bool enabled);
    void refreshMainSize();
    void showTopToolbarForState();
    // The panel-colour and background question; Cancel, Yes or No.
    int askColorQuestion(const QString& title);

    QWidget* m_area = nullptr;
    WinColor m_backColor = kButtonFace;
    bool m_welcomeSoundArmed = false;
    int m_loadDepth = 0;
    bool m_following = false;
    std::int16_t m_colorIsDefault = 0;
};

} // namespace vz
