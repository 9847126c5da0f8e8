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
    // Frame: main panel, play panel, colour source and pictures.
    Panel3D* SSPanel1 = nullptr; // main panel
    Panel3D* Panel3D4 = nullptr; // play panel
    Label* Label1 = nullptr;     // hidden: the default colour source
    ImageBox* Image2 = nullptr;  // panel picture, drawn from two
    ImageBox* Image4 = nullptr;  // wallpaper
    // Word area: the scrambled word and the two attempts.
    Panel3D* Panel3D1 = nullptr;     // "Scrambled Word", then the word
    Panel3D* Panel3D15 = nullptr;    // first attempt box
    Command3D* Command3D1 = nullptr; // "First Attempt": the first typed answer
    Panel3D* Panel3D16 = nullptr;    // second attempt box
    Command3D* Command3D2 = nullptr; // "Second Attempt": the second typed answer
    Panel3D* Panel3D2 = nullptr;     // the hint, or the correct word
    Panel3D* Panel3D3 = nullptr;     // whose turn, or the verdict
    Panel3D* Panel3D17 = nullptr;    // performance box
    Gauge* Gauge1 = nullptr;         // performance gauge
    Label* Label2 = nullptr;         // performance percentage, "0%"
    Panel3D* Panel3D19 = nullptr;    // left box: help picture and "Type=>"
    Panel3D* Panel3D7 = nullptr;     // help picture's frame
    ImageBox* Image1 = nullptr;      // help picture
    Panel3D* Panel3D20 = nullptr;    // "Type=>" pointer to the attempt box
    // Control area: timer, difficulty, buttons, players and scores.
    Panel3D* Panel3D5 = nullptr;              // control area
    std::array<Panel3D*, 5> Panel3D6{};       // boxes: (0) buttons, (1) timer, (2) difficulty, (3) players, (4) scores
    std::array<Frame3D*, 3> Frame3D1{};       // "&Players", "&Timer", "&Difficulty Level"
    std::array<OptionButton*, 4> Option3D1{}; // Players "1" to "4"
    std::array<OptionButton*, 2> Option3D2{}; // Timer "Off", "On"
    Panel3D* Panel3D13 = nullptr;             // time left box
    Label* Label3 = nullptr;                  // time left
    std::array<OptionButton*, 6> Option3D3{}; // Difficulty Level "1" to "6"
    CommandButton* Command1 = nullptr;        // "&Check"
    CommandButton* Command2 = nullptr;        // "&Start" / "&Next"
    CommandButton* Command3 = nullptr;        // "E&xit"
    CheckBox* Check3D1 = nullptr;             // "H&elp Display"
    CheckBox* Check3D2 = nullptr;             // "&View Panels"
    Frame3D* Frame1 = nullptr;                // "P&layer Option "
    std::array<OptionButton*, 2> Option3D4{}; // "Until Wrong", "Next Player"
    std::array<Panel3D*, 4> Panel3D10{};      // "Score", "Accuracy", or each player's score
    std::array<Panel3D*, 4> Panel3D8{};       // their values
    Panel3D* Panel3D18 = nullptr;             // accuracy bar
    TickTimer* Timer1 = nullptr;              // the clock, once a second

    // Options menu.
    QMenu* mOF = nullptr;                  // "&File Options"
    QAction* mOFG = nullptr;               // File Options: Gospel Words
    QAction* mOFO = nullptr;               // File Options: Other Words
    QAction* mOBP = nullptr;               // "&Background Picture" (never shown)
    QAction* mOI = nullptr;                // "Panel P&icture" (never shown)
    QMenu* mOPl = nullptr;                 // "&Players"
    std::array<QAction*, 4> mOPlEntries{}; // Players: 1 to 4 (mOPl1 to mOPl4)
    QMenu* mOPO = nullptr;                 // "P&layer Option"
    QAction* mOPOUntil = nullptr;          // Player Option: Until Wrong
    QAction* mOPONext = nullptr;           // Player Option: Next Player
    QMenu* mOL = nullptr;                  // "&Difficulty Level"
    std::array<QAction*, 6> mOLEntries{};  // Difficulty Level: 1 to 6 (mOL1 to mOL6)
    QAction* mOChk = nullptr;              // "&Check"
    QAction* mOT = nullptr;                // "&Timer"
    QAction* mOHD = nullptr;               // "H&elp Display"
    QAction* mOV = nullptr;                // "&View Panels"
    QAction* mOS = nullptr;                // "&Start"
    QAction* mON = nullptr;                // "&Next"
    QAction* mOSO = nullptr;               // "So&und" settings
    QAction* mOExit = nullptr;             // "E&xit"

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
