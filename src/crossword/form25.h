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
    static constexpr int kMaxDrawsWithoutFile = 20;

    explicit Form25(QWidget* parent = nullptr);
    ~Form25() override;

    const CrosswordPuzzle& puzzle() const { return m_puzzle; }
    WindowState windowState() const { return m_state; }
    // Why the last puzzle file was refused (empty when it was used).
    const QString& lastFileReason() const { return m_lastFileReason; }
    PuzzleDrawSet& drawSet(int subject, int level) { return m_sets[std::size_t(subject * 2 + level)]; }

    // Controls under their names.
    Panel3D* SSPanel1 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    ImageBox* Image1 = nullptr;
    Label* Label4 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    CommandButton* Command3D1 = nullptr;
    Label* Label9 = nullptr;
    Label* Label5 = nullptr;
    std::array<Panel3D*, 2> Panel3D7{};
    Label* Label2 = nullptr;
    std::array<Panel3D*, 144> Panel3D14{};
    std::array<Label*, 144> Label3{};
    Panel3D* Panel3D27 = nullptr;
    std::array<Shape*, 6> SmileyShapes{}; // Shape1 to Shape6
    std::array<Panel3D*, 4> Panel3D3{};
    std::array<Label*, 6> Label1{};
    ClueListBox* List1 = nullptr;
    ClueListBox* List2 = nullptr;
    Panel3D* Panel3D11 = nullptr;
    Frame3D* Frame3D1 = nullptr;
    std::array<OptionButton*, 2> Option3D1{};
    Panel3D* Panel3D4 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 2> Option3D2{};
    Panel3D* Panel3D12 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    Panel3D* Panel3D21 = nullptr;
    std::array<Panel3D*, 3> Panel3D15{};
    Panel3D* Panel3D8 = nullptr;
    CommandButton* Command1 = nullptr; // Start / Next
    CommandButton* Command2 = nullptr; // Exit
    CommandButton* Command3 = nullptr; // Check
    CommandButton* Command4 = nullptr; // Word Help
    Panel3D* Panel3D16 = nullptr;      // puzzle choice
    CommandButton* Command5 = nullptr;
    CommandButton* Command6 = nullptr;
    CommandButton* Command10 = nullptr;
    CommandButton* Command11 = nullptr;
    Panel3D* Panel3D23 = nullptr;      // Word Help Option
    CommandButton* Command7 = nullptr;
    CommandButton* Command8 = nullptr;
    CommandButton* Command9 = nullptr;
    Panel3D* Panel3D24 = nullptr;

    QMenu* mOP = nullptr;
    QAction* mOPG = nullptr;
    QAction* mOPO = nullptr;
    QMenu* mOPL = nullptr;
    QAction* mOPL1 = nullptr;
    QAction* mOPL2 = nullptr;
    QAction* mOChk = nullptr;
    QAction* mOW = nullptr;
    QAction* mOWH = nullptr;
    QAction* mOUse = nullptr;
    QAction* mONew = nullptr;
    QAction* mOS = nullptr;
    QAction* mON = nullptr;
    QAction* mOEnd = nullptr;
    QAction* mOExit = nullptr;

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
