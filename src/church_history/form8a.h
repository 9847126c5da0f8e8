#pragma once
// The church-history year quiz and its review, one window: the quiz shows a dated event
// of the Church's history and the player sets its year with the scroll bar, the step
// buttons or the digit keys; the review shows each event with its year and more about
// it. ReviewMode, set before the window is made, chooses which.

#include "church_history/eventfile.h"
#include "church_history/eventorder.h"
#include "church_history/yearscoring.h"
#include "shell/activitywindow.h"

#include <array>
#include <functional>
#include <vector>

class QAction;
class QScrollBar;

namespace vz {

class CommandButton;
class Frame3D;
class Gauge;
class ImageBox;
class Label;
class Line;
class OptionButton;
class Panel3D;

class Form8a : public ActivityWindow {
    Q_OBJECT
public:
    explicit Form8a(QWidget* parent = nullptr);
    ~Form8a() override;

    // ---- controls, under their names
    // Question and year entry.
    Panel3D* Panel3D14 = nullptr;             // main panel
    Panel3D* Panel3D2 = nullptr;              // the event asked
    std::array<Panel3D*, 2> Panel3D1{};       // year display, information
    Panel3D* Panel3D5 = nullptr;              // around the scroll bar
    QScrollBar* HScroll1 = nullptr;           // year scroll bar
    Panel3D* Panel3D3 = nullptr;              // year buttons ("Review" in the review)
    std::array<CommandButton*, 4> Command3{}; // year steps "-1", "+1", "-5", "+5"
    std::array<Line*, 2> Line1{};             // crossed lines dividing the year buttons
    Panel3D* Panel3D4 = nullptr;              // around the Check button
    CommandButton* Command3D6 = nullptr;      // Check, then the verdict
    // Score area: counts, percentage bars and gauge.
    Panel3D* Panel3D7 = nullptr;         // the count panels
    Panel3D* Panel3D10 = nullptr;        // " Correct:" count
    Panel3D* Panel3D11 = nullptr;        // "Within 1 Year:" count
    Panel3D* Panel3D12 = nullptr;        // " Within 2 Years:" count
    Panel3D* Panel3D13 = nullptr;        // " No:" count
    Panel3D* Panel3D16 = nullptr;        // "Percentage Display"
    std::array<Panel3D*, 4> Panel3D17{}; // the bars: correct, 1 year, 2 years, no
    Label* Label1 = nullptr;             // bar caption "Correct "
    Label* Label2 = nullptr;             // bar caption "No"
    Label* Label3 = nullptr;             // bar caption "1Yr"
    Label* Label4 = nullptr;             // bar caption "2Yr"
    Panel3D* Panel3D6 = nullptr;         // "Performance Gauge"
    Gauge* Gauge1 = nullptr;             // performance gauge
    Panel3D* Panel3D8 = nullptr;         // the gauge's percentage
    Panel3D* Panel3D19 = nullptr;        // praise
    // Displays option and the event picture.
    Frame3D* Frame1 = nullptr;                // "&Displays"
    std::array<OptionButton*, 2> Option3D1{}; // Off, On
    CommandButton* Command5 = nullptr;        // "&Picture"
    Panel3D* Panel3D20 = nullptr;             // picture frame
    ImageBox* Image1 = nullptr;               // the event's picture
    Panel3D* Panel3D21 = nullptr;             // no-picture cover
    Panel3D* Panel3D22 = nullptr;             // loading cover
    // Buttons and colours.
    Panel3D* Panel3D18 = nullptr;              // the Start/Next and Exit buttons' panel
    CommandButton* Command1 = nullptr;         // Start / Next
    CommandButton* Command2 = nullptr;         // Exit
    ImageBox* Image2 = nullptr;                // wallpaper
    Label* Label5 = nullptr;                   // hidden: the default colour source

    // ---- the Options menu
    QAction* mOD = nullptr;   // "&Display(s)"
    QAction* mODO = nullptr;  // Display(s): Off
    QAction* mODOn = nullptr; // Display(s): On
    QAction* mOP = nullptr;   // "&Picture"
    QAction* mOChk = nullptr; // "&Check"
    QAction* mO1 = nullptr;   // separator before Start, hidden in the review
    QAction* mOS = nullptr;   // "&Start"
    QAction* mON = nullptr;   // "&Next"
    QAction* mOSO = nullptr;  // "So&und" settings
    QAction* mOE = nullptr;   // "E&xit"

    // ---- the quiz
    void ShowNextEvent();
    void CheckYear();
    void TrackYearScrollBar();
    void StepYear(int index);
    void EnterYearDigit(int keyCode);
    void WarnNext();
    void ColorYearPanels();
    void ColorCheckButton();
    void ColorBarText();
    void UpdatePerformanceGauge();
    void FocusCheckButton();
    void FocusStartButton();

    // ---- displays, review layout, pictures
    void SetDisplaysOn(int on);
    void ClickDisplaysOption(int index);
    void ChooseDisplaysEntry(int on);
    void ApplyReviewLayout();
    void LoadEventPicture();
    void ShowPictureViewer();
    void ClickPictureButton();

    void ClearYearQuizState();

    // The fitted event picture's box inside the picture frame, in twips.
    static constexpr double kPictureBoxWidth = 2310;
    static constexpr double kPictureBoxHeight = 2070;

    // The picture viewer, shown modally; tests put a recorder here.
    std::function<void(QWidget* caller)> pictureViewer;

    // ---- state, for whoever looks in
    const EventFile& events() const { return m_events; }
    const EventOrder& order() const { return m_order; }
    const YearScore& score() const { return m_score; }
    int EventCount() const { return m_events.count(); }
    int EnteredYear() const { return m_enteredYear; }
    int DigitEntryState() const { return m_digits.state(); }
    int CombinedPercent() const { return m_percents.combined; }
    int GaugeShown() const { return m_gaugeShown; }
    // The values the gauge went through at the last Check.
    const std::vector<int>& lastGaugeSteps() const { return m_lastGaugeSteps; }
    int DisplaysOn() const { return m_displaysOn; }
    int PictureFrameHold() const { return m_pictureFrameHold; }
    QString EventPictureKey() const { return m_eventPictureKey; }
    bool reviewMode() const { return m_review; }
    // The Check button's text colour.
    WinColor checkButtonForeColor() const;

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;

private:
    void buildControls();
    void buildMenus();
    ActivityFrameParameters makeFrameParameters();
    void loadQuizSteps();
    void activationSteps();
    void showCounts();
    void setPictureEntriesEnabled(bool enabled);
    void setDisplaysMenuChecks();
    bool questionOpen() const;
    QString eventText(int record) const;

    bool m_review = false;
    EventFile m_events;
    EventOrder m_order;
    YearScore m_score;
    YearPercents m_percents;
    DigitEntry m_digits;
    int m_enteredYear = 0;
    int m_gaugeShown = 0;
    int m_gaugeTarget = 0;
    int m_gaugeStep = 0;
    std::vector<int> m_lastGaugeSteps;
    int m_resultColor = 0;
    int m_yearPanelIndex = 0;
    int m_barIndex = 0;
    int m_displaysOn = 0;
    int m_pictureFrameHold = 0;
    QString m_eventPictureKey;
    bool m_trackingScroll = false;
};

} // namespace vz
