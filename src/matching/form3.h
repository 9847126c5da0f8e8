#pragma once
// The matching game window: one to four players turn up pairs of word, family-name or
// picture cards. MatchLevelFlag 1 gives Level 1 (20 cards in four rows of five, the
// control panel as a strip below), any other value Level 2 (36 cards around the
// control panel). The rules live in MatchingGame; this window shows them.

#include "matching/matchinggame.h"
#include "shell/activitywindow.h"

#include <QPixmap>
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
    ImageBox* Image3 = nullptr;
    Panel3D* SSPanel1 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Label* Label1 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<Label*, kPlaces> Label2{};
    std::array<Panel3D*, kPlaces> Panel3D6{};
    std::array<ImageBox*, kPlaces> Image2{};
    std::array<CommandButton*, kPlaces> cmdCommand{};
    Panel3D* Panel3D10 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    Panel3D* Panel3D4 = nullptr;
    std::array<Panel3D*, 5> Panel3D3{};
    std::array<Panel3D*, 4> Panel3D9{};
    Panel3D* Panel3D11 = nullptr;
    Panel3D* Panel3D5 = nullptr;
    Frame3D* SSFrame1 = nullptr;
    std::array<OptionButton*, 4> Option3D1{};
    Panel3D* Panel3D7 = nullptr;
    std::array<Frame3D*, 3> Frame3D1{}; // elements 1 and 2
    std::array<OptionButton*, 3> Option3D2{};
    Panel3D* Panel3D8 = nullptr;
    std::array<OptionButton*, 3> Option3D3{};
    Panel3D* Panel3D19 = nullptr;
    ImageBox* Image1 = nullptr;
    CommandButton* Command4 = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command1 = nullptr;
    Panel3D* Panel3D18 = nullptr;
    Grid* Grid1 = nullptr;
    CommandButton* Command5 = nullptr;

    QAction* mONames = nullptr;
    QMenu* mOEx = nullptr;
    QAction* mOExNone = nullptr;
    QAction* mOExSome = nullptr;
    QAction* mOExAll = nullptr;
    QMenu* mON = nullptr;
    QAction* mONCom = nullptr;
    QAction* mONFam = nullptr;
    QAction* mONPic = nullptr;
    QMenu* mOP = nullptr;
    std::array<QAction*, 4> mOPEntries{}; // mOP1 to mOP4
    QAction* mOPR = nullptr;
    QAction* mOS = nullptr;
    QAction* mOSO = nullptr;
    QAction* mOExit = nullptr;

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
    std::unordered_map<const QWidget*, QRectF> m_designed;
    bool m_inCardClick = false;
    bool m_discardCards = false;
};

} // namespace vz
