#pragma once
// The matching game window: one to four players turn up pairs of word, family-name or
// picture cards. MatchLevelFlag 1 gives Level 1 (20 cards in four rows of five, the
// control panel as a strip below), any other value Level 2 (36 cards around the
// control panel). The rules live in MatchingGame; this window shows them.

#include "matching/matchinggame.h"
#include "shell/activitywindow.h"

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <array>
#include <span>
#include <unordered_map>

class QAction;
class QMenu;

namespace vz {

class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class Grid;
class OptionButton;
class Panel3D;

class Form3 : public ActivityWindow {
    Q_OBJECT
public:
    static constexpr int kPlaces = MatchingGame::kMaxPlaces;

    explicit Form3(QWidget* parent = nullptr);
    ~Form3() override;

    const MatchingGame& game() const { return m_game; }
    bool level1() const;
    // From the click on a pair's second card until the pair is resolved, card input is
    // dropped (it would open cards while the pair closes).
    bool pairResolving() const { return m_discardCards; }

    // Picture n (1 to 50) of the card pictures, and the match sign.
    static QPixmap cardPicture(int n);
    static QPixmap matchSign();

    // Controls under their names.
    // Frame: wallpaper, main panel, board and colour sources.
    ImageBox* Image3 = nullptr;  // wallpaper
    Panel3D* SSPanel1 = nullptr; // main panel: board, control panel and report
    Panel3D* Panel3D1 = nullptr; // the board, 36 card places
    Label* Label1 = nullptr;     // hidden: the default colour source
    Frame3D* Frame1 = nullptr;   // hidden: colour of the control panel's boxes
    // Board: the 36 card places.
    std::array<Label*, kPlaces> Label2{};     // word under each place
    std::array<Panel3D*, kPlaces> Panel3D6{}; // card places
    std::array<ImageBox*, kPlaces> Image2{};  // card pictures
    std::array<CommandButton*, kPlaces> cmdCommand{}; // card buttons "&A" to "&Z", "&1" to "&0"
    // Control panel: status, scores, options and buttons.
    Panel3D* Panel3D10 = nullptr;             // control panel
    Panel3D* Panel3D2 = nullptr;              // game status ("Start", "A Match", "GAME")
    Panel3D* Panel3D4 = nullptr;              // score area: whose turn, then the result
    std::array<Panel3D*, 5> Panel3D3{};       // "Player 1" to "Player 4", (4) "Accuracy"
    std::array<Panel3D*, 4> Panel3D9{};       // the players' scores
    Panel3D* Panel3D11 = nullptr;             // accuracy bar, one player only
    Panel3D* Panel3D5 = nullptr;              // players box
    Frame3D* SSFrame1 = nullptr;              // "Number of &Players"
    std::array<OptionButton*, 4> Option3D1{}; // players "1" to "4"
    Panel3D* Panel3D7 = nullptr;              // exchange box
    std::array<Frame3D*, 3> Frame3D1{};       // (1) "&Exchange", (2) "&Files"
    std::array<OptionButton*, 3> Option3D2{}; // Exchange: None, Sometimes, Always
    Panel3D* Panel3D8 = nullptr;              // files box
    std::array<OptionButton*, 3> Option3D3{}; // Files: Family, Computer, Pictures
    Panel3D* Panel3D19 = nullptr;             // hidden picture panel
    ImageBox* Image1 = nullptr;               // its picture
    CommandButton* Command4 = nullptr;        // "Perf. &Report"
    CommandButton* Command2 = nullptr;        // "&Start"
    CommandButton* Command1 = nullptr;        // "E&xit"
    // Report panel.
    Panel3D* Panel3D18 = nullptr;      // "Performance Report" panel
    Grid* Grid1 = nullptr;             // report rows
    CommandButton* Command5 = nullptr; // "&Close" report

    // Options menu.
    QAction* mONames = nullptr;           // "Family &Names Entry"
    QMenu* mOEx = nullptr;                // exchange submenu
    QAction* mOExNone = nullptr;          // Exchange: None
    QAction* mOExSome = nullptr;          // Exchange: Sometimes
    QAction* mOExAll = nullptr;           // Exchange: All The Time
    QMenu* mON = nullptr;                 // "&Files To Use"
    QAction* mONCom = nullptr;            // Files To Use: Computer Selected
    QAction* mONFam = nullptr;            // Files To Use: Family Names
    QAction* mONPic = nullptr;            // Files To Use: Pictures (Icons)
    QMenu* mOP = nullptr;                 // "Number Of &Players"
    std::array<QAction*, 4> mOPEntries{}; // Number Of Players: 1 to 4 (mOP1 to mOP4)
    QAction* mOPR = nullptr;              // "Performance &Report"
    QAction* mOS = nullptr;               // "&Start"
    QAction* mOSO = nullptr;              // "So&und" settings
    QAction* mOExit = nullptr;            // "E&xit"

    QString NameRecord;

    // Play.
    void StartMatchGame();
    void CardClick(int index);
    void OpenCard(int index);
    void SetStatusColor();
    void EnableGameMenus(bool enabled, bool keepReportMenuDisabled = false);

    // Report.
    void ShowMatchReport();
    void CloseMatchReport();

    // Options.
    void SetPlayerCount(int k);
    void SetExchangeMode(int k);
    void SetFilesToUse(int k);
    void UncheckPlayerMenus();
    void UncheckExchangeMenus();
    void ToggleReportCheck();
    void FocusStart();

    // Layouts and resets.
    void LayoutLevel1Board();
    void LayoutLevel1Controls();
    void PlaceLevel2ControlPanel();
    void ArrangeScoreArea();
    void ActivationLayout();
    void FitPicturesCaption();
    void ShowCardWord(int index);
    void ResetForNewGame();
    void ClearMatchState();

protected:
    bool buttonTakesKeys(const QAbstractButton* button) const override;

private:
    void buildControls();
    void buildReportGrid(); // on the report's first showing
    void buildMenus();
    void connectControls();
    void loadSteps();
    void loadStepsBeforeDock();
    void placeCardsForLevel();
    void panelLayout();
    void activationEnd();
    void showStatus(const QString& text);
    void lockGameEntries(bool locked);
    void resolveMatch();
    void resolveMiss();
    void changeTurn();
    void endGame();
    void endPairResolution();
    void showPictureOn(int place, int number);
    void selectFromMenu(std::span<OptionButton* const> options, std::span<QAction* const> entries, int index);

    void placeDesigned(QWidget* w, double left, double top, double width, double height);
    QRectF twips(QWidget* w) const;
    void setTwips(QWidget* w, double left, double top, double width, double height);
    void moveTwips(QWidget* w, double left, double top);
    void resizeTwips(QWidget* w, double width, double height);
    void setLeftTwips(QWidget* w, double left);
    void setTopTwips(QWidget* w, double top);
    void setWidthTwips(QWidget* w, double width);
    void centreIn(QWidget* control, QWidget* container);

    MatchingGame m_game;
    QPointer<QWidget> m_focusBeforeReport;
    std::unordered_map<const QWidget*, QRectF> m_designed;
    bool m_inCardClick = false;
    bool m_discardCards = false;
};

} // namespace vz
