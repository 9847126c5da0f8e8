#pragma once
// The crossword window: built-in and file-based puzzles on a 13 by 8 (Level 1) or 18 by 8
// (Level 2) grid, drawn without repeat, answered word by word from the keyboard, checked,
// helped and revealed.

#include "crossword/crosswordcheck.h"
#include "crossword/crosswordpuzzle.h"
#include "crossword/puzzledraw.h"
#include "shell/activitywindow.h"

#include <array>

class QAction;
class QMenu;

namespace vz {

class ClueListBox;
class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class OptionButton;
class Panel3D;
class Shape;

class Form25 : public ActivityWindow {
    Q_OBJECT
public:
    // The four states of the window and what each enables.
    enum class WindowState { Ready, Choosing, Playing, Finished };
    // Draws one load may take: those left before the set starts over, then a whole set.
    static constexpr int kMaxDrawsWithoutFile = 2 * Crossword::kPuzzlesPerSet;

    explicit Form25(QWidget* parent = nullptr);
    ~Form25() override;

    const CrosswordPuzzle& puzzle() const { return m_puzzle; }
    WindowState windowState() const { return m_state; }
    // Why the last puzzle file was refused (empty when it was used).
    const QString& lastFileReason() const { return m_lastFileReason; }
    PuzzleDrawSet& drawSet(int subject, int level) { return m_sets[std::size_t(subject * 2 + level)]; }

    // Controls under their names.
    // Frame: main panel, wallpaper and colour source.
    Panel3D* SSPanel1 = nullptr; // main panel
    Panel3D* Panel3D1 = nullptr; // holds everything below
    ImageBox* Image1 = nullptr;  // wallpaper
    Label* Label4 = nullptr;     // hidden: the default colour source
    // Answer bar.
    Panel3D* Panel3D2 = nullptr;         // answer bar
    CommandButton* Command3D1 = nullptr; // answer box, placed on the selected clue
    Label* Label9 = nullptr;             // the selected clue
    Label* Label5 = nullptr;             // hidden: measures the clue's width
    // Grid and the all-correct picture.
    std::array<Panel3D*, 2> Panel3D7{};    // (0) the grid, (1) the blue margin round it
    Label* Label2 = nullptr;               // blue background behind the grid
    std::array<Panel3D*, 144> Panel3D14{}; // the 144 cells; caption the clue number
    std::array<Label*, 144> Label3{};      // the cells' letters
    Panel3D* Panel3D27 = nullptr;          // all-correct smiley picture
    std::array<Shape*, 6> SmileyShapes{};  // the smiley's shapes (Shape1 to Shape6)
    // Side panel and clue lists.
    std::array<Panel3D*, 4> Panel3D3{}; // (0) side panel, (2) Across panel, (3) Down panel; (1) unused
    std::array<Label*, 6> Label1{};     // (0) "Across", (1) "Down", (3), (4) Word Help Option texts
    ClueListBox* List1 = nullptr;       // Across clues
    ClueListBox* List2 = nullptr;       // Down clues
    // Options, information panel and buttons, in the side panel.
    Panel3D* Panel3D11 = nullptr;             // subjects box
    Frame3D* Frame3D1 = nullptr;              // "&Puzzle Subjects"
    std::array<OptionButton*, 2> Option3D1{}; // "Gospel Related", "Puzzles on Any Subject"
    Panel3D* Panel3D4 = nullptr;              // level box
    Frame3D* Frame1 = nullptr;                // "Puzzle &Level"
    std::array<OptionButton*, 2> Option3D2{}; // "Level 1", "Level 2"
    Panel3D* Panel3D12 = nullptr;             // "Information Panel": the focused control or clue; Check results
    Panel3D* Panel3D19 = nullptr;             // "Correct = n"
    Panel3D* Panel3D20 = nullptr;             // "Wrong = n", or "Puzzle Is Correct"
    Panel3D* Panel3D21 = nullptr;             // "Blank = n", or "Very Well Done"
    std::array<Panel3D*, 3> Panel3D15{};      // Check's progress bars
    Panel3D* Panel3D8 = nullptr;              // button box
    CommandButton* Command1 = nullptr;        // "&Start" / "&Next"
    CommandButton* Command2 = nullptr;        // "E&xit"
    CommandButton* Command3 = nullptr;        // "&Check"
    CommandButton* Command4 = nullptr;        // opens the Word Help Option; Word Help during a puzzle
    // Puzzle choice panel, over the side panel.
    Panel3D* Panel3D16 = nullptr;       // puzzle choice panel
    CommandButton* Command5 = nullptr;  // "&Use Puzzle"
    CommandButton* Command6 = nullptr;  // "&Next Puzzle"
    CommandButton* Command10 = nullptr; // opens the Word Help Option
    CommandButton* Command11 = nullptr; // "Exit &Activity"
    // Word Help Option panel.
    Panel3D* Panel3D23 = nullptr;      // "Word Help Option" panel
    CommandButton* Command7 = nullptr; // "&OK": closes the panel
    CommandButton* Command8 = nullptr; // "&Increase" the Word Help limit
    CommandButton* Command9 = nullptr; // "&Decrease" the Word Help limit
    Panel3D* Panel3D24 = nullptr;      // Word Helps allowed a puzzle, 0 to 6

    // Options menu.
    QMenu* mOP = nullptr;      // "&Puzzle Subjects"
    QAction* mOPG = nullptr;   // Puzzle Subjects: Gospel Related
    QAction* mOPO = nullptr;   // Puzzle Subjects: Puzzles on Any Subject
    QMenu* mOPL = nullptr;     // "Puzzle &Level"
    QAction* mOPL1 = nullptr;  // Puzzle Level: Level 1
    QAction* mOPL2 = nullptr;  // Puzzle Level: Level 2
    QAction* mOChk = nullptr;  // "&Check"
    QAction* mOW = nullptr;    // "&Word Help Option"
    QAction* mOWH = nullptr;   // "&Word Help"
    QAction* mOUse = nullptr;  // "&Use Puzzle"
    QAction* mONew = nullptr;  // "&Next Puzzle"
    QAction* mOS = nullptr;    // "&Start"
    QAction* mON = nullptr;    // "&Next"
    QAction* mOEnd = nullptr;  // "&View Puzzle Words"
    QAction* mOExit = nullptr; // "E&xit"

    // Window state.
    int PuzzleSubject = 1;
    int PuzzleLevel = 0;
    int LastCellIndex = 103;
    int GridColumns = 13;
    bool GameInProgress = false;
    int PuzzleState = 1;
    int WordHelpLimit = 3;
    int WordHelpsLeft = 0;
    int CheckResultsShown = 0;
    int SelectedEntry = 0;
    int SelectedDirection = 0;
    int HighlightedDirection = 0;
    int ActiveClueList = 0;
    int SavedActiveClueList = 0;
    int AcrossListIndex = 0;
    int DownListIndex = 0;
    int StartCell = 0;
    int EndCell = 0;
    int HighlightStartCell = 0;
    int HighlightEndCell = 0;
    int ClickedCellNumber = 0;
    int NumberClickToggle = 0;
    int DownListJumpMark = 0;
    int PendingKeyCode = 0;
    QString TypedAnswer;
    int TypedLength = 0;
    QString SelectedAnswer;
    QString EnteredWord;
    int WordHelpAnswer = 0;
    int RevealInProgress = 0;
    int CorrectCount = 0;
    int WrongCount = 0;
    int BlankCount = 0;
    double InfoPanelFontSize = 13.5;
    int PuzzleNumber = 0;
    QString PuzzleFileName;

    // Flow.
    void ResetCrosswordState();
    void SetPuzzleSubject(int subject);
    void ShowPuzzleChoicePanel();
    void WarnNotStarted();
    void DisableTabStops();
    void EnableClueTabStops();
    void EnableMainTabStops();
    void ToggleWordHelpOptionCheck();
    void StartCommand();
    void UsePuzzle();
    void NextPuzzle();
    void ExitActivityButton();
    void applyWindowState(WindowState state);

    // Puzzle and grid.
    bool LoadRandomPuzzle();
    bool LoadGospelPuzzleFile();
    void LayoutGrid(int level);

    // Selection and entry.
    void SelectClue(int direction);
    void ClueListGotFocus(int direction);
    void ClickCell(int cell);
    void SelectWordAtCell(int cellIndex);
    void HighlightSelectedWord();
    void HandleAnswerKey(int keyCode = 0);
    void ActivateAnswerBox();
    void MoveToNeighbourClue(int step);
    void EnterAnswerIntoGrid();
    void DeselectClueLists();

    // Check and reveal.
    void CheckPuzzle();
    void ViewPuzzleWords();
    void FinishPuzzle();
    void ClearCheckResults();
    void HideResultLines();
    void FocusAnswerBox();

    // Word help.
    void WordHelpCommand();
    void RevealSelectedWord();
    void OpenWordHelpOption();
    void OpenWordHelpOptionFromButton();
    void CloseWordHelpOption();
    void IncreaseWordHelpLimit();
    void DecreaseWordHelpLimit();

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool onKeyPress(QChar character) override;

private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void loadSteps();
    void panelLayout();
    void activationEnd();
    void fillListsAndGrid();
    void clearCells();
    void setCellBack(int cell, int colorIndex);
    ClueListBox* listOf(int direction) const;
    void selectFromMenu(std::array<OptionButton*, 2>& options, int index);

    CrosswordPuzzle m_puzzle;
    std::array<PuzzleDrawSet, 4> m_sets{};
    WindowState m_state = WindowState::Ready;
    WindowState m_stateBeforeStart = WindowState::Ready;
    QString m_lastFileReason;
    bool m_firstActivationDone = false;
};

} // namespace vz
