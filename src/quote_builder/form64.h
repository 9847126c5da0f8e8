#pragma once
// The quote game "Articles of Faith": the player rebuilds one of the thirteen Articles
// of Faith from shuffled word boxes (Two Panels, One Panel) or types chosen words (Word
// Entry), with a timer, a performance report and a hall of fame in "QuotHof.Fil".

#include "quote_builder/quoterules.h"
#include "shell/activitywindow.h"
#include "shell/timerprompt.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;

namespace vz {

class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class LabelDrag;
class OptionButton;
class Panel3D;
class Grid;
class TickTimer;
class WordBox;

inline constexpr int kWordBoxes = 66;

class Form64 : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form64(QWidget* parent = nullptr);
    ~Form64() override;

    // Controls under their names.
    // Frame: wallpaper, default colour, the main panel and its board.
    ImageBox* Image5 = nullptr;   // wallpaper
    Label* Label3 = nullptr;      // hidden: system default panel colour
    Panel3D* SSPanel1 = nullptr;  // main panel
    Panel3D* Panel3D28 = nullptr; // the board
    // Word panels.
    Panel3D* Panel3D19 = nullptr;              // upper frame; stretched in One Panel and Word Entry
    Panel3D* Panel3D1 = nullptr;               // upper word panel: the quote as built
    Panel3D* Panel3D20 = nullptr;              // lower frame
    Panel3D* Panel3D2 = nullptr;               // lower word panel: the shuffled words
    std::array<WordBox*, kWordBoxes> Label1{}; // upper word boxes
    std::array<WordBox*, kWordBoxes> Label2{}; // lower word boxes, built when first needed
    // Result panel, bottom left.
    Panel3D* Panel3D10 = nullptr; // "Selected Word(s) Displayed Here": the held word
    Panel3D* Panel3D16 = nullptr; // check result "Correct"
    Panel3D* Panel3D17 = nullptr; // check result "Wrong = n"
    Panel3D* Panel3D18 = nullptr; // check result "Blank = n"
    Panel3D* Panel3D23 = nullptr; // mode hint ("Word Entry Option", "Drag And Drop")
    // Control strip, bottom right: counters, buttons, Words, Timer, Mode.
    Panel3D* Panel3D3 = nullptr;              // the control strip
    Panel3D* Panel3D11 = nullptr;             // "# Moves" box
    Panel3D* Panel3D13 = nullptr;             // No. of moves (words typed in Word Entry)
    Panel3D* Panel3D14 = nullptr;             // "Accuracy" caption
    Panel3D* Panel3D15 = nullptr;             // accuracy bar, or the error count
    Panel3D* Panel3D4 = nullptr;              // button box
    CommandButton* Command3 = nullptr;        // "&Check" / "&Cont."
    CommandButton* Command1 = nullptr;        // "&Start" / "&Next" / "&End"
    CommandButton* Command5 = nullptr;        // "&D. Opt.": opens the Display Option panel
    CommandButton* Command2 = nullptr;        // "E&xit"
    Panel3D* Panel3D8 = nullptr;              // Words box
    Frame3D* Frame3D2 = nullptr;              // "&Words" frame
    std::array<OptionButton*, 4> Option3D2{}; // words a box: "1" to "4"
    Panel3D* Panel3D9 = nullptr;              // Timer box
    Frame3D* Frame3D1 = nullptr;              // "&Timer" frame
    std::array<OptionButton*, 2> Option3D1{}; // Timer "Off", "On"
    Panel3D* Panel3D5 = nullptr;              // timer bar
    Label* Label7 = nullptr;                  // time left, on the timer bar
    Panel3D* Panel3D22 = nullptr;             // Mode box
    Frame3D* Frame3D3 = nullptr;              // "&Mode" frame
    std::array<OptionButton*, 2> Option3D3{}; // Mode "Click", "Drag"
    // Display Option panel: the order of the quotes.
    Panel3D* Panel3D25 = nullptr;             // "Display Option" panel
    Frame3D* Frame1 = nullptr;                // quote order frame
    std::array<OptionButton*, 3> Option3D4{}; // "In Order", "In Random Order", "Select:"
    CommandButton* Command7 = nullptr;        // "&Increase" article number
    CommandButton* Command8 = nullptr;        // "&Decrease" article number
    Panel3D* Panel3D26 = nullptr;             // selected article number
    CommandButton* Command6 = nullptr;        // "&OK": closes the panel
    // Report panel.
    Panel3D* Panel3D12 = nullptr;       // "Performance Report" panel
    Grid* Grid1 = nullptr;              // report rows, or the hall of fame
    CommandButton* Command4 = nullptr;  // "&Close" report
    CommandButton* Command9 = nullptr;  // "&View Hall of Fame" / back to the report
    CommandButton* Command10 = nullptr; // "&Delete All Entries" of the hall of fame
    // Errors panel and the Word Entry keyboard, inside the upper word panel.
    Panel3D* Panel3D7 = nullptr;        // "VIEW ERRORS" panel
    Grid* Grid2 = nullptr;              // the words in error
    CommandButton* Command18 = nullptr; // "&Close" errors panel
    Panel3D* Panel3D6 = nullptr;        // on-screen keyboard
    std::array<CommandButton*, kKeyCount> Command13{}; // keys "A" to "Z" and punctuation
    CommandButton* Command14 = nullptr; // "&BackSpace"
    CommandButton* Command15 = nullptr; // "C&lear Word"
    CommandButton* Command16 = nullptr; // previous entry box
    CommandButton* Command17 = nullptr; // next entry box
    CommandButton* Command19 = nullptr; // "&View Errors"
    // Clock and dragging.
    TickTimer* Timer1 = nullptr;  // the clock, once a second
    LabelDrag* BoxDrag = nullptr; // drags a word box

    // Options menu.
    QMenu* mOOpt = nullptr;                  // "&Game Options"
    QAction* mOOpt1 = nullptr;               // Game Options: One Panel
    QAction* mOOpt2 = nullptr;               // Game Options: Two Panels
    QMenu* mOOpt3 = nullptr;                 // Game Options: Word Entry
    std::array<QAction*, 6> mOOpt3Entries{}; // Word Entry word groupings; in order mOOpt3A3, A4, A35, A5, A6, All
    QAction* mODOpt = nullptr;               // "&Display Option"
    QMenu* mOP = nullptr;                    // "Panel C&olor"
    QAction* mOPUp = nullptr;                // Panel Color: Upper Panel
    QAction* mOPLow = nullptr;               // Panel Color: Lower Panel
    QMenu* mOM = nullptr;                    // "&Mode"
    QAction* mOMClick = nullptr;             // Mode: Click
    QAction* mOMDrag = nullptr;              // Mode: Drag
    QMenu* mOW = nullptr;                    // "&Words" a box
    std::array<QAction*, 4> mOWEntries{};    // Words: 1 to 4
    QAction* mOChk = nullptr;                // "&Check"
    QAction* mOCon = nullptr;                // "&Continue"
    QAction* mORep = nullptr;                // "Performance &Report"
    QAction* mOEr = nullptr;                 // "Show &Errors"
    QAction* mOT = nullptr;                  // "&Timer"
    QAction* mOS = nullptr;                  // "&Start"
    QAction* mON = nullptr;                  // "&Next"
    QAction* mOE = nullptr;                  // "&End"
    QAction* mOSO = nullptr;                 // "So&und" settings
    QAction* mOExit = nullptr;               // "E&xit"

    // The game's state.
    std::int16_t GameOption = 0;
    std::int16_t CurrentArticle = 0;
    std::int16_t QuoteOrder = 0;
    std::array<std::int16_t, 51> UsedArticles{};
    std::int16_t UsedArticleCount = 0;
    std::int16_t WordsPerBox = 0;
    std::int16_t BoxCount = 0;
    QStringList BoxAnswers;
    QStringList DealtBoxes;
    std::array<std::int16_t, 71> EntryFlags{};
    std::int16_t EntryWordCount = 0;
    std::int16_t EntryErrorCount = 0;
    std::int16_t CurrentEntryBox = 0;
    std::int16_t WordGroupingCode = 0;
    std::int16_t MoveCount = 0;
    std::int16_t Accuracy = 0;   // Two Panels: running accuracy; One Panel: errors until judged
    std::int16_t WrongCount = 0;
    std::int16_t BlankCount = 0;
    std::int16_t CheckPaused = 0;
    QString SavedResultText;
    std::int16_t EndingRound = 0;
    std::int16_t AnswerRevealed = 0;
    std::int16_t ReportState = 0;
    std::int16_t ResultTextColor = 0;
    std::int16_t BoxColorIndex = 0;
    std::int16_t PickedPanel = 0;
    std::int16_t PickedBox = 0;
    std::int16_t DragMode = 0;
    std::int16_t ButtonHeldOverBox = 0;
    std::int16_t TimerSetting = 0;
    std::int16_t AskTimerPending = 0;
    QString TimerAnswer;
    QString TimerText;
    QuoteClock Clock;            // CountDown, TimerMinutes, TimerSeconds
    std::int16_t TimedOut = 0;
    QuoteReport ReportTable;
    QString ResultAccuracyText;
    QString ResultTimeText;
    std::int16_t HallOfFameRecordNumber = 0;
    QString HallOfFameName;
    int UpperFrameBaseHeight = 0;
    int UpperFrameFullHeight = 0;
    std::int16_t PicturesOff = 0;
    std::int16_t HideErrors = 0;
    bool UpperPanelColorIsDefault = false;
    bool LowerPanelColorIsDefault = false;
    std::int16_t IgnoreNextKeyClick = 0;

    int ReportRowCount() const { return ReportTable.rowCount(); }
    QuoteOption option() const;

    // Game control.
    void StartOrEndRound();
    void CloseOptionPanels();
    void ClearGameOptionChecks();
    void DealCheckFirstBoxLower();
    void DealCheckFirstBoxUpper();

    // Word Entry.
    void SetUpWordEntryBoxes();
    void TypeKey(int index);
    void BackSpaceEntry();
    void ClearEntryWord();
    void PreviousEntryBox();
    void NextEntryBox();
    void SelectFirstEntryBox();

    // The window.
    void ResetQuoteGame();
    void StretchUpperFrame();
    void ResetBoxes();
    void SetOptionsEnabled(bool on);
    void ToggleDisplayOptions();
    void CloseDisplayOptions();
    void IncreaseArticleNumber();
    void DecreaseArticleNumber();
    void PickNextQuote();
    void ClearPickedPanel();
    void HideAllBoxes();
    void ClearEntryHighlight();
    void ClearUpperPickHighlight();
    void ClearLowerPickHighlight();
    void ClearBoxMarks();
    void CancelBoxDrags();
    void FocusStartButton();

    // Checking.
    void CheckBoxes();
    void CheckContinueOrReport();
    void ShowResultCounts(bool show);
    void ShowResultTextColor();
    void ColorUpperBoxText(int i);
    void ColorLowerBoxText(int i);
    void ColorUpperBoxBack(int i);
    void ColorLowerBoxBack(int i);

    // Hall of fame and report.
    void ToggleHallOfFameView();
    void DeleteAllHallOfFameEntries();
    void UpdateHallOfFame();
    void FillErrorsGrid();
    void CloseErrorsPanel();
    void OpenReportPanel();
    void CloseReportPanel();
    void ClearReportTable();
    void AddQuoteReportRow();
    void ShowPerformanceReport();
    void QuoteTimerTick();

    // Moves.
    void ClickUpperBox(int i);
    void ClickLowerBox(int i);
    void PressUpperBox(int i, Qt::MouseButton button);
    void PressLowerBox(int i, Qt::MouseButton button);
    void TrackButtonOverUpperBox(Qt::MouseButtons buttons);
    void DropOnUpperBox(int i, QWidget* dragged);
    void DropOnLowerBox();
    void DropOnUpperPanel();
    void DropOnLowerPanel();
    void DragOverLowerPanel();
    void DragOverSelectedWordPanel();
    void DragOverControlPanel();
    void EndUpperBoxDrag();
    void EndLowerBoxDrag();
    void CountMove(int box);
    void UncountMove();

    // Options.
    void ChooseOnePanel();
    void ChooseTwoPanels();
    void ChooseWordGrouping(int index);
    void SetUpWordEntryOption();
    void ShowWordEntryHint(const QString& caption);
    void ResetForGameOption();
    void SetUpGameOption();
    void SetTimerOption(int index);
    void ToggleTimerMenu();
    void SetWordsPerBox(int index);
    void SetMoveMode(int mode);
    void SetQuoteOrder(int order);
    void ToggleShowErrors();
    void ShowModePanel();
    void HideModePanel();
    void SetRoundMenusEnabled(bool enabled);
    void ResetCheckControls();
    void SetUpErrorCountDisplay();
    void ResetStartMenuEntries();

    // The window's own messages and colours.
    void ShowQuoteDirections();
    void WarnContinue();
    void WarnNext();
    void WarnCloseErrors();
    void ChooseWordPanelColor(bool upper);
    void SaveWordPanelColors();
    void ShowErrorsTooltip();

    bool gameInProgress() const;

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool onKeyPress(QChar character) override;
    bool buttonTakesKeys(const QAbstractButton* button) const override;

private:
    bool m_displayOptionBeforeReport = false; // the display option's state while the report is up
    // While View Errors is open Esc shuts it; on closing, the cancel button and the focus
    // go back to what they were before it opened.
    QAbstractButton* m_cancelBeforeErrors = nullptr;
    QPointer<QWidget> m_focusBeforeErrors;
    void hideErrorsPanel();
    // Hides the report and gives the display option back its state from before.
    void hideReportPanel();
    // The deal correction on the captions of one panel's boxes.
    void correctDealOn(std::array<WordBox*, kWordBoxes>& boxes);
    void buildControls();
    // The Word Entry keys, built when Word Entry is first chosen.
    void buildKeyboard();
    void focusFirstKey();
    void makeWordBoxes(Panel3D* panel, const char* name, std::array<WordBox*, kWordBoxes>& boxes);
    // The lower boxes, built on the first call.
    std::array<WordBox*, kWordBoxes>& lowerBoxes();
    WordBox* lowerBox(int i);
    // The report and the errors panels' contents, built when they first show.
    void buildReportPanel();
    void buildErrorsPanel();
    // Work run only when no handler of the window is running (m_busy), and never
    // letting an exception out.
    std::function<void()> guarded(std::function<void()> work);
    void onGuardedClick(QAbstractButton* button, std::function<void()> work);
    void buildMenus();
    void connectControls();
    void loadSteps();
    void activationLayout();
    void activationEnd();
    void closeReset();
    void setUpperFore(int i, int color);
    void setUpperBack(int i, int color);
    void setLowerFore(int i, int color);
    void setLowerBack(int i, int color);
    int upperBack(int i) const;
    int upperFore(int i) const;
    int lowerBack(int i) const;
    void flashBox(int i);
    void showAccuracyOrErrors();
    void setHeldWordFont(const QString& text);
    void typeMappedKey(int key);
    bool keyboardHasFocus() const;
    void selectGuarded(OptionButton* option);
    void selectOption(OptionButton* option);
    int boxIndex(QWidget* widget, bool upper) const;
    void fillHallOfFameGrid();

    TimerPrompt m_timerPrompt;
    int m_shownErrors = 0;          // the number Panel3D15 shows in One Panel and Word Entry
    bool m_lastShift = false;
    bool m_lastCtrlAlt = false;
    bool m_keyDownHandled = false;
    bool m_busy = false;
    QString m_wordEntryCaption;
};

} // namespace vz
