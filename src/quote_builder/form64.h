#pragma once
// The quote game "Articles of Faith": the player rebuilds one of the thirteen Articles
// of Faith from shuffled word boxes (Two Panels, One Panel) or types chosen words (Word
// Entry), with a timer, a performance report and a hall of fame in "QuotHof.Fil".

#include "quote_builder/quoterules.h"
#include "shell/activitywindow.h"
#include "shell/timerprompt.h"

#include <QStringList>
#include <array>
#include <cstdint>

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
    ImageBox* Image5 = nullptr;
    Label* Label3 = nullptr;
    Panel3D* SSPanel1 = nullptr;
    Panel3D* Panel3D28 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    std::array<WordBox*, kWordBoxes> Label1{};
    std::array<WordBox*, kWordBoxes> Label2{};
    Panel3D* Panel3D10 = nullptr;
    Panel3D* Panel3D16 = nullptr;
    Panel3D* Panel3D17 = nullptr;
    Panel3D* Panel3D18 = nullptr;
    Panel3D* Panel3D23 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    Panel3D* Panel3D11 = nullptr;
    Panel3D* Panel3D13 = nullptr;
    Panel3D* Panel3D14 = nullptr;
    Panel3D* Panel3D15 = nullptr;
    Panel3D* Panel3D4 = nullptr;
    CommandButton* Command3 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command5 = nullptr;
    CommandButton* Command2 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    Frame3D* Frame3D2 = nullptr;
    std::array<OptionButton*, 4> Option3D2{};
    Panel3D* Panel3D9 = nullptr;
    Frame3D* Frame3D1 = nullptr;
    std::array<OptionButton*, 2> Option3D1{};
    Panel3D* Panel3D5 = nullptr;
    Label* Label7 = nullptr;
    Panel3D* Panel3D22 = nullptr;
    Frame3D* Frame3D3 = nullptr;
    std::array<OptionButton*, 2> Option3D3{};
    Panel3D* Panel3D25 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 3> Option3D4{};
    CommandButton* Command7 = nullptr;
    CommandButton* Command8 = nullptr;
    Panel3D* Panel3D26 = nullptr;
    CommandButton* Command6 = nullptr;
    Panel3D* Panel3D12 = nullptr;
    Grid* Grid1 = nullptr;
    CommandButton* Command4 = nullptr;
    CommandButton* Command9 = nullptr;
    CommandButton* Command10 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    Grid* Grid2 = nullptr;
    CommandButton* Command18 = nullptr;
    Panel3D* Panel3D6 = nullptr;
    std::array<CommandButton*, kKeyCount> Command13{};
    CommandButton* Command14 = nullptr;
    CommandButton* Command15 = nullptr;
    CommandButton* Command16 = nullptr;
    CommandButton* Command17 = nullptr;
    CommandButton* Command19 = nullptr;
    TickTimer* Timer1 = nullptr;
    LabelDrag* BoxDrag = nullptr;

    QMenu* mOOpt = nullptr;
    QAction* mOOpt1 = nullptr;
    QAction* mOOpt2 = nullptr;
    QMenu* mOOpt3 = nullptr;
    std::array<QAction*, 6> mOOpt3Entries{}; // mOOpt3A3, A4, A35, A5, A6, All
    QAction* mODOpt = nullptr;
    QMenu* mOP = nullptr;
    QAction* mOPUp = nullptr;
    QAction* mOPLow = nullptr;
    QMenu* mOM = nullptr;
    QAction* mOMClick = nullptr;
    QAction* mOMDrag = nullptr;
    QMenu* mOW = nullptr;
    std::array<QAction*, 4> mOWEntries{};
    QAction* mOChk = nullptr;
    QAction* mOCon = nullptr;
    QAction* mORep = nullptr;
    QAction* mOEr = nullptr;
    QAction* mOT = nullptr;
    QAction* mOS = nullptr;
    QAction* mON = nullptr;
    QAction* mOE = nullptr;
    QAction* mOSO = nullptr;
    QAction* mOExit = nullptr;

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
    // Hides the report and gives the display option back its state from before.
    void hideReportPanel();
    // The deal correction on the captions of one panel's boxes.
    void correctDealOn(std::array<WordBox*, kWordBoxes>& boxes);
    void buildControls();
    void buildKeyboard();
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
