#pragma once
// The ordering window: the player puts the names of one list (the presidents of the
// Church, the books of the Book of Mormon or the books of the New Testament) in their
// order on sixteen numbered locations, with a timer, a performance report, a hall of
// fame and pictures. One window for the three lists; ActivityVariant picks the row of
// the variant table when the window loads.

#include "ordering/orderinggame.h"
#include "ordering/orderingresults.h"
#include "ordering/orderingtimer.h"
#include "ordering/orderingvariants.h"
#include "shell/activitywindow.h"
#include "shell/timerprompt.h"

#include <array>
#include <cstdint>

class QAction;
class QMenu;

namespace vz {

class CheckBox;
class Command3D;
class CommandButton;
class Frame3D;
class Grid;
class ImageBox;
class Label;
class OptionButton;
class Panel3D;
class TickTimer;

class Form5 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;

    const OrderingVariant& variant() const { return *m_variant; }
    const OrderingGame& game() const { return m_game; }
    const OrderingTimer& timer() const { return m_timer; }
    const PerformanceReport& report() const { return m_report; }
    const HallOfFameList& hallOfFame() const { return m_hof; }
    // Which of the variant's two scene pictures was drawn (0 or 1).
    int sceneIndex() const { return m_scene; }

    // Controls under their names.
    // Main panel and clock.
    Panel3D* Panel3D12 = nullptr; // main panel
    TickTimer* Timer1 = nullptr;  // the clock, once a second
    // Picture area and president gallery.
    Panel3D* Panel3D24 = nullptr;       // picture area and gallery
    std::array<ImageBox*, 16> Image3{}; // gallery pictures
    std::array<Label*, 16> Label2{};    // their captions
    CommandButton* Command10 = nullptr; // gallery page: "&First", "&Second", "&Last"
    CommandButton* Command6 = nullptr;  // "&Close" gallery
    Label* Label3 = nullptr;            // hidden: the default colour source
    // Report panel.
    Panel3D* Panel3D17 = nullptr;      // performance report panel
    Grid* Grid1 = nullptr;             // report rows, or the hall of fame
    CommandButton* Command5 = nullptr; // "&Close" report
    CommandButton* Command8 = nullptr; // "&View Hall of Fame" / back to the report
    CommandButton* Command9 = nullptr; // "&Delete All Entries" of the hall of fame
    // Scene picture, bottom left.
    Panel3D* Panel3D22 = nullptr; // scene picture
    ImageBox* Image1 = nullptr;   // the scene picture
    // Board: the name columns and the location buttons between them.
    Panel3D* Panel3D11 = nullptr;            // left name column, slots 1 to 8
    Panel3D* Panel3D10 = nullptr;            // right name column, slots 9 to 16
    Panel3D* Panel3D21 = nullptr;            // fills the sixteenth slot when only fifteen are used
    std::array<Panel3D*, 16> Panel3D1{};     // name panels
    Panel3D* Panel3D5 = nullptr;             // location buttons' panel
    Label* Label1 = nullptr;                 // background behind the location buttons
    std::array<Command3D*, 16> Command3D1{}; // location buttons, slots 1 to 16
    CommandButton* Command7 = nullptr;       // "&View Presidents": opens the gallery
    // Control strip: timer, moves, the name asked and the buttons.
    Panel3D* Panel3D2 = nullptr;              // the control strip
    Panel3D* Panel3D9 = nullptr;              // Timer box
    Frame3D* Frame1 = nullptr;                // "&Timer"
    std::array<OptionButton*, 2> Option3D1{}; // Timer "Off", "On"
    Panel3D* Panel3D4 = nullptr;              // time left, a bar
    Label* Label8 = nullptr;                  // time left
    Panel3D* Panel3D3 = nullptr;              // the name to place, or the check results
    Panel3D* Panel3D18 = nullptr;             // "Correct" / "Correct = n"
    Panel3D* Panel3D19 = nullptr;             // "Wrong = n"
    Panel3D* Panel3D20 = nullptr;             // "Blank = n"
    Panel3D* Panel3D8 = nullptr;              // button box
    CommandButton* Command2 = nullptr;        // "&Start"
    CommandButton* Command3 = nullptr;        // "E&xit"
    CommandButton* Command4 = nullptr;        // "&Check" / "&Continue"
    CommandButton* Command1 = nullptr;        // "Perf &Rep": performance report
    CheckBox* Check3D1 = nullptr;             // "&Picture On"
    Panel3D* Panel3D13 = nullptr;             // "# Moves" box
    Panel3D* Panel3D14 = nullptr;             // No. of moves
    Panel3D* Panel3D15 = nullptr;             // "Accuracy" caption
    Panel3D* Panel3D16 = nullptr;             // accuracy bar
    ImageBox* Image2 = nullptr;               // corner picture; answers only the right-click menu

    // Options menu.
    QMenu* mOG = nullptr;      // "&Game Options"
    QAction* mOGAll = nullptr; // Game Options: All Names Displayed
    QAction* mOGOne = nullptr; // Game Options: One Name At A Time
    QAction* mOP = nullptr;    // "&Picture of President"
    QAction* mOChk = nullptr;  // "&Check"
    QAction* mOCon = nullptr;  // "&Continue"
    QAction* mORep = nullptr;  // "Performance &Report"
    QAction* mOV = nullptr;    // "&View Presidents"
    QAction* mOT = nullptr;    // "&Timer"
    QAction* mOS = nullptr;    // "&Start"
    QAction* mOE = nullptr;    // "E&xit"

    // Form-level state that is not the game's, the timer's or the results'.
    std::int16_t AllNamesMode = 0;
    std::int16_t AttemptCount = 0;
    std::int16_t GameCompleted = 0;
    std::int16_t WinDetailsShown = 0;
    std::int16_t InfoColorIndex = 0;
    std::int16_t CheckColorsShown = 0;
    std::int16_t PictureChoice = 0;
    std::int16_t PictureLayoutPending = 0;
    std::int16_t GalleryState = 0;
    QString ScenePictureKey;
    QString ScenePictureCaption;
    std::array<QString, 17> SavedSlotCaptions;

    // The game.
    void StartOrderingGame();
    void ChooseLocation(int index);
    void CheckCommand();
    void CheckOrContinue();
    void ShowDirections();
    void SelectAllNamesMode();
    void SelectOneNameMode();
    void SetResultLinesVisible(bool show);
    void ColorInfoPanel();
    void ResetLocationButtonColors();
    void ClearOrderingState();

    // The timer.
    void SetTimerOption(int index);
    void ToggleTimerOption();
    void TimerTick();

    // Results.
    void AddReportRow();
    void FillReportGrid();
    void OpenReport();
    void CloseReport();
    void ToggleReportView();
    void DeleteAllEntries();
    void ReadHallOfFame();
    void EnterHallOfFame();
    bool SaveHallOfFame();

    // Pictures.
    void LoadPresidentPictures();
    void FitPresidentPicture();
    void ShowPresidentInfo(int index);
    void ShowPictureViewer();
    void OpenGallery();
    void TurnGalleryPage();
    void CloseGallery();
    void LayoutScenePicture();
    void HideScenePicture();
    void DismissScenePicture();
    void PictureSwitchClick();
    void ApplyPictureLayout(int mode);

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void loadSteps();
    void activationEnd();
    void win();
    void timeOut();
    void failStart();
    void cancelStart();
    void showMoveCount();
    void showAccuracy(int percent);
    void showNameInHand();
    void showPictureOfNameInHand();
    void setLocationStyle(int location, bool emphasised, WinColor color);
    void setCheckCommandsEnabled(bool enabled);
    void setGameCommandsEnabled(bool enabled);
    void closeReportPanel(bool focusStart);
    bool sceneMarkedVisible() const;
    bool takesF2(const QWidget* control) const;
    void toggleGalleryMenus();
    double mainWidthTwips() const;
    double mainHeightTwips() const;

    const OrderingVariant* m_variant = nullptr;
    OrderingGame m_game;
    OrderingTimer m_timer;
    TimerPrompt m_prompt;
    PerformanceReport m_report;
    HallOfFameList m_hof;
    int m_scene = 0;
    bool m_sceneLoaded = false;
    // Which portraits have been read into Image3: each is read when first shown.
    std::array<bool, 16> m_portraitRead{};
    void readPortrait(int index);
    void buildReportGrid();
};

} // namespace vz
