#pragma once
// The word scrambler: a word of the chosen list is shown scrambled, and one to four
// players type it back in two attempts, with scores, a hint, an optional count-down and
// a single player's accuracy. The rules live in ScramblerWordList and ScramblerGame.

#include "shell/activitywindow.h"
#include "word_games/scramblergame.h"
#include "word_games/scramblerwords.h"

#include <array>
#include <cstdint>
#include <span>

class QAction;
class QMenu;

namespace vz {

class CheckBox;
class Command3D;
class CommandButton;
class Frame3D;
class Gauge;
class ImageBox;
class Label;
class OptionButton;
class Panel3D;
class TickTimer;

class Form6 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);
    ~Form6() override;

    const ScramblerGame& game() const { return m_game; }
    const ScramblerWordList& words() const { return m_words; }

    // Controls under their names.
    Panel3D* SSPanel1 = nullptr;
    Panel3D* Panel3D4 = nullptr;
    Label* Label1 = nullptr;
    ImageBox* Image2 = nullptr;
    ImageBox* Image4 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* Panel3D15 = nullptr;
    Command3D* Command3D1 = nullptr;
    Panel3D* Panel3D16 = nullptr;
    Command3D* Command3D2 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    Panel3D* Panel3D17 = nullptr;
    Gauge* Gauge1 = nullptr;
    Label* Label2 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    ImageBox* Image1 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    Panel3D* Panel3D5 = nullptr;
    std::array<Panel3D*, 5> Panel3D6{};
    std::array<Frame3D*, 3> Frame3D1{};
    std::array<OptionButton*, 4> Option3D1{};
    std::array<OptionButton*, 2> Option3D2{};
    Panel3D* Panel3D13 = nullptr;
    Label* Label3 = nullptr;
    std::array<OptionButton*, 6> Option3D3{};
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command3 = nullptr;
    CheckBox* Check3D1 = nullptr;
    CheckBox* Check3D2 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 2> Option3D4{};
    std::array<Panel3D*, 4> Panel3D10{};
    std::array<Panel3D*, 4> Panel3D8{};
    Panel3D* Panel3D18 = nullptr;
    TickTimer* Timer1 = nullptr;

    QMenu* mOF = nullptr;
    QAction* mOFG = nullptr;
    QAction* mOFO = nullptr;
    QAction* mOBP = nullptr;
    QAction* mOI = nullptr;
    QMenu* mOPl = nullptr;
    std::array<QAction*, 4> mOPlEntries{}; // mOPl1 to mOPl4
    QMenu* mOPO = nullptr;
    QAction* mOPOUntil = nullptr;
    QAction* mOPONext = nullptr;
    QMenu* mOL = nullptr;
    std::array<QAction*, 6> mOLEntries{}; // mOL1 to mOL6
    QAction* mOChk = nullptr;
    QAction* mOT = nullptr;
    QAction* mOHD = nullptr;
    QAction* mOV = nullptr;
    QAction* mOS = nullptr;
    QAction* mON = nullptr;
    QAction* mOSO = nullptr;
    QAction* mOExit = nullptr;

    // The window's values beside the game's.
    std::int16_t WordList = 0;
    std::int16_t Level = 1;
    std::int16_t LevelWordCount = 0;
    std::int16_t WordsUsed = 0;
    std::int16_t WordIndex = 0;
    std::int16_t TimerOption = 1;
    std::int16_t TimerSeconds = 0;
    std::int16_t CountDownBase = 0;
    std::int16_t CountDown = 0;
    QString TimerAnswer;
    std::int16_t ColorIndex = 0;
    std::int16_t HelpDisplay = 0;
    std::int16_t PanelsHidden = 0;
    QString ScrambledWord;

    // Words and lists.
    bool LoadWordFile();
    void ChooseWordList(int list);
    void ResetForListSwitch();
    void PickScramblerWord();
    void UpdateWordsUsedGauge();

    // A word's course.
    void StartNextScramble();
    void CountDownTick();
    void FocusStart();
    void ClearScramblerState();
    void TypeKey(int code);
    void CheckAttempt();
    void AttemptButtonClick(int index);
    void SetTabStops(bool on);
    void ColorFirstAttempt();
    void ColorSecondAttempt();
    void ColorInfoPanel();

    // Options.
    void SetPlayers(int index);
    void SetTimerOption(int index);
    void SetLevel(int index);
    void SetPlayerOption(int index);
    void UncheckPlayersMenus();
    void UncheckDifficultyMenus();
    void HelpDisplayClick();
    void ViewPanelsClick();

    void LoadPanelPicture();
    // The score panels by the number of players, and the player option frame with them.
    void PlaceScorePanels();

protected:
    bool onKeyPress(QChar character) override;

private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void loadSteps();
    void loadStepsBeforeDock();
    void layoutOnActivation();
    void activationEnd();
    void resetAttemptButtons();
    void showScore(int player);
    void setLocked(bool locked);
    void selectOption(std::span<OptionButton* const> options, int index, const std::function<void()>& action);
    Command3D* activeAttempt() const;

    ScramblerGame m_game;
    ScramblerWordList m_words;
    bool m_lastLoadFailed = false;
};

} // namespace vz
