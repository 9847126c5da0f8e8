/*
 * Runs the game in which the player rebuilds an Article of Faith from its words, by moving word
 * boxes on one or two panels or by typing missing words. Choosing a game option resets the state
 * and sets up the controls; StartOrEndRound then picks an article, splits it into BoxAnswers and
 * deals the boxes. Moves and typed keys change the captions of Label1, which CheckBoxes compares
 * with BoxAnswers. A finished or abandoned round adds a row to ReportTable. The captions of
 * Command1 and Command3 hold the phase of the round, so they must change together with the
 * matching menu entries.
 */
#include "form64.h"

#include "quote_builder/articletable.h"
#include "quote_builder/halloffame.h"
#include "quote_builder/wordbox.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/labeldrag.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/statusbar.h"
#include "platform/ticktimer.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/procedures.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "shell/shellcommon.h"
#include "shell/sounds.h"
#include "shell/storedcolor.h"

#include <QAction>
#include <QMenu>

namespace vz {

namespace {

const QString kCaption = QStringLiteral("Articles of Faith");
// These captions are also state. Command1 reads Start before the first round, End during one and
// Next after it; Command3 reads Check, Cont. or PerfRp. Handlers compare the texts with these
// constants, so a button must be given one of them and not a spelling of its own.
const QString kStart = QStringLiteral("&Start");
const QString kEnd = QStringLiteral("&End");
const QString kNext = QStringLiteral("&Next");
const QString kCheck = QStringLiteral("&Check");
const QString kContinue = QStringLiteral("&Cont.");
const QString kReport = QStringLiteral("Perf&Rp");
const QString kHallOfFame = QStringLiteral("Hall of Fame");
const QString kPerformanceReport = QStringLiteral("Performance Report");
const WinColor kUpperFallback = 0x8000;
const WinColor kLowerFallback = 0x808000;

// The four grouping arrays run in parallel: index n of each describes the same Word Entry choice.
// Index 2, for example, joins code 35, the entry mOOpt3A35 and the caption "3 to 5 Letter Words".
// ChooseWordGrouping uses one index for all of them, so an insertion has to be made in every
// array.
const std::array<int, 6> kGroupingCodes = {1, 2, 35, 5, 6, 9};
const std::array<const char*, 6> kGroupingNames = {"mOOpt3A3", "mOOpt3A4", "mOOpt3A35", "mOOpt3A5", "mOOpt3A6",
                                                   "mOOpt3All"};
const std::array<const char*, 6> kGroupingMenuCaptions = {"&3 Letters or Less",    "&4 Letters or Less",
                                                          "3 to 5 &Letter Words", "&5 Letters or More",
                                                          "&6 Letters or Less",    "&All Words"};
const std::array<const char*, 6> kGroupingCaptions = {"3 Letters or Less",    "4 Letters or Less",
                                                      "3 to 5 Letter Words", "5 Letters or More",
                                                      "6 Letters or Less",    "All Words"};

// Tells a finish message in Panel3D10 from a held word or an empty caption. QuoteTimerTick uses it
// to see that the round has already been completed. The texts must match what finishMessage puts
// there.
bool isFinishMessage(const QString& text)
{
    return text == QLatin1String("Correct!") || text == QLatin1String("Well Done!")
           || text == QLatin1String("Perfect!");
}

} // namespace

// ---------------------------------------------------------------- construction

Form64::Form64(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form64"));
    setWindowTitle(kCaption);
    setFont(legacyFont(kDesignFace, 8.25, true));
    buildControls();
    buildMenus();
    connectControls();
    setDefaultButton(Command1);
    // Command2 is the cancel button in normal play. The display options, the report and the errors
    // panel each put their own closing button in its place and have to give it back when they
    // close.
    setCancelButton(Command2);

    ActivityFrameParameters p;
    p.mainPanel = SSPanel1;
    p.wallpaperImage = Image5;
    p.defaultColorSource = Label3;
    p.panelColorList = {SSPanel1};
    p.clearsNextActivity = false;
    p.disabledEntries = {ActivityCode::ArticlesOfFaith, ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    // The shared window code reaches this form through these callbacks. loadSteps sets the first
    // game option, activationLayout measures the panels, activationEnd places the focus and
    // closeReset returns the game state to its start values.
    p.ownLoadStepsBeforeDock = [this] { loadSteps(); };
    p.ownPanelLayout = [this] { activationLayout(); };
    p.ownActivationEnd = [this] { activationEnd(); };
    p.defaultPointerAtLoadEnd = false;
    // The order matters: Toolbar2 is addressed by position counted from 1. Button 1 is Display
    // Option, 2 is Check and 3 is Show Errors, and soundSideButton below names 4. A button
    // inserted in front would shift all those calls.
    p.sideButtons = {
        {QStringLiteral("DisplayOption"), QStringLiteral("Display Option"), QStringLiteral("side2.png"),
         [this] { ToggleDisplayOptions(); }},
        {QStringLiteral("Check"), QStringLiteral("Check"), QStringLiteral("side3.png"),
         [this] { CheckContinueOrReport(); }},
        {QStringLiteral("ShowErrors"), QStringLiteral("Show Errors - OFF"), QStringLiteral("side4.png"),
         [this] { ToggleShowErrors(); }},
        {QStringLiteral("Sound"), QStringLiteral("Sound"), QStringLiteral("tb27.png"),
         [this] { OpenSoundSettings(true); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    p.helpTopic = [] { return 2011; };
    p.fallbackColor = 0x8000;
    p.savedColorRecord = [] { return SettingsRecord::Form64UpperPanelColor; };
    p.ownSavePanelColor = [this] { SaveWordPanelColors(); };
    p.saveQuestion = QStringLiteral("Save changes made to Panel Colors?");
    p.askSave = ActivityFrameParameters::AskSave::FromExit;
    p.soundMenuEntry = mOSO;
    p.soundSideButton = 4;
    p.soundMenuShowsStatus = true;
    p.offersFamilyNames = false;
    p.popupControls = {SSPanel1, Panel3D28, Panel3D19, Panel3D1, Panel3D20, Panel3D2, Panel3D10, Panel3D16,
                       Panel3D17, Panel3D18, Panel3D23, Panel3D3, Panel3D11, Panel3D13, Panel3D14, Panel3D15,
                       Panel3D4, Panel3D8, Panel3D9, Panel3D22, Panel3D5, Panel3D25, Panel3D26, Panel3D12,
                       Panel3D7, Panel3D6, Frame1, Frame3D1, Frame3D2, Frame3D3, Command1, Command2, Command3,
                       Command5, Command6, Command7, Command8, Label7, Image5};
    for (auto* w : Label1)
        p.popupControls.push_back(w);
    for (auto* w : Option3D1)
        p.popupControls.push_back(w);
    for (auto* w : Option3D2)
        p.popupControls.push_back(w);
    for (auto* w : Option3D3)
        p.popupControls.push_back(w);
    for (auto* w : Option3D4)
        p.popupControls.push_back(w);
    p.closesOnLoadError = false;
    p.resetOnClose = [this] { closeReset(); };
    p.letEventsRunOnReturn = true;
    SetUpActivityWindow(std::move(p));
}

Form64::~Form64() = default;

// Builds what the first round needs and leaves the rest for later: the lower boxes, the report
// grid, the errors grid and the typing keys are made by their own build functions. Pointers such
// as Command4, Command18 and Command19 are therefore tested for null wherever they may be used
// early. Positions and sizes are design units that designedTwips reads back.
void Form64::buildControls()
{
    QWidget* area = centralWidget();
    Image5 = new ImageBox(area);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setStretch(true);
    Image5->hide();
    Label3 = new Label(area);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setBackColor(kButtonFace);
    Label3->hide();

    SSPanel1 = makePanel(area, "SSPanel1", QString(), 0, 0, 9690, 7340);
    SSPanel1->hide();
    Panel3D28 = makePanel(SSPanel1, "Panel3D28", QString(), 60, 60, 9570, 7220);

    Panel3D19 = makePanel(Panel3D28, "Panel3D19", QString(), 0, 0, 9570, 3087);
    Panel3D1 = makePanel(Panel3D19, "Panel3D1", QString(), 40, 15, 9490, 3057, 9.75);
    Panel3D1->setBevelOuter(Bevel::Inset);
    Panel3D1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D20 = makePanel(Panel3D28, "Panel3D20", QString(), 0, 3072, 9570, 3104);
    Panel3D20->hide();
    Panel3D2 = makePanel(Panel3D20, "Panel3D2", QString(), 40, 40, 9490, 3021, 9.75);
    Panel3D2->setBevelOuter(Bevel::Inset);
    Panel3D2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The drag helper has to exist before any word box, because makeWordBoxes registers each box
    // with it as a drop target.
    BoxDrag = new LabelDrag(this);
    // The lower boxes (Label2) are built when first needed: only Two Panels shows them.
    makeWordBoxes(Panel3D1, "Label1", Label1);

    Panel3D10 = makePanel(Panel3D28, "Panel3D10", QString(), 0, 6176, 3315, 1044, 18);
    Panel3D10->setBevelOuter(Bevel::Inset);
    Panel3D10->setCaption(QStringLiteral("Selected Word(s) Displayed Here"));
    Panel3D16 = makePanel(Panel3D10, "Panel3D16", QString(), 60, 60, 3195, 300, 12);
    Panel3D16->setCaption(QStringLiteral("Correct"));
    Panel3D17 = makePanel(Panel3D10, "Panel3D17", QString(), 60, 370, 3195, 300, 12);
    Panel3D18 = makePanel(Panel3D10, "Panel3D18", QString(), 60, 680, 3195, 300, 12);
    for (Panel3D* p : {Panel3D16, Panel3D17, Panel3D18}) {
        p->setBevelOuter(Bevel::None);
        p->hide();
    }
    // This panel lies over nearly the whole of Panel3D10 and carries the mode hint. ShowModePanel
    // raises it over the held word and HideModePanel uncovers the word again. The two captions are
    // separate, so showing the hint does not lose a word in hand.
    Panel3D23 = makePanel(Panel3D10, "Panel3D23", QString(), 30, 30, 3255, 984, 12);
    Panel3D23->setBevelOuter(Bevel::None);
    Panel3D23->hide();

    Panel3D3 = makePanel(Panel3D28, "Panel3D3", QString(), 3300, 6176, 6270, 1044);
    Panel3D11 = makePanel(Panel3D3, "Panel3D11", QString(), 45, 45, 1150, 954);
    Panel3D11->setCaption(QStringLiteral("# Moves"));
    Panel3D11->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D13 = makePanel(Panel3D11, "Panel3D13", QString(), 45, 230, 1060, 250);
    Panel3D13->setBevelOuter(Bevel::Inset);
    Panel3D14 = makePanel(Panel3D11, "Panel3D14", QString(), 45, 490, 1060, 200);
    Panel3D14->setBevelOuter(Bevel::None);
    Panel3D14->setCaption(QStringLiteral("Accuracy"));
    Panel3D15 = makePanel(Panel3D11, "Panel3D15", QString(), 45, 700, 1060, 220);
    Panel3D15->setBevelOuter(Bevel::Inset);
    // The inner bevel sits against the outer one: the bar keeps the room its percentage needs.
    Panel3D15->setBorderWidth(0);
    Panel3D15->setFloodType(FloodType::LeftToRight);

    Panel3D4 = makePanel(Panel3D3, "Panel3D4", QString(), 1215, 45, 1800, 954);
    Command3 = makeButton(Panel3D4, QStringLiteral("Command3"), kCheck, 45, 60, 840, 400);
    Command3->setEnabled(false);
    Command1 = makeButton(Panel3D4, QStringLiteral("Command1"), kStart, 915, 60, 840, 400);
    Command5 = makeButton(Panel3D4, QStringLiteral("Command5"), QStringLiteral("&D. Opt."), 45, 495, 840, 400);
    Command2 = makeButton(Panel3D4, QStringLiteral("Command2"), QStringLiteral("E&xit"), 915, 495, 840, 400);

    Panel3D8 = makePanel(Panel3D3, "Panel3D8", QString(), 3035, 45, 1020, 954);
    Frame3D2 = makeFrame(Panel3D8, "Frame3D2", QStringLiteral("&Words"), 15, 15, 990, 909);
    for (int i = 0; i < 4; ++i)
        Option3D2[std::size_t(i)] = makeOption(Frame3D2, indexedName("Option3D2", i), QString::number(i + 1),
                                               60 + (i % 2) * 470, 250 + (i / 2) * 310, 450, 280);

    Panel3D9 = makePanel(Panel3D3, "Panel3D9", QString(), 4075, 45, 1240, 954);
    Frame3D1 = makeFrame(Panel3D9, "Frame3D1", QStringLiteral("&Timer"), 15, 15, 1210, 909);
    Option3D1[0] = makeOption(Frame3D1, indexedName("Option3D1", 0), QStringLiteral("Off"), 60, 230, 580, 280);
    Option3D1[1] = makeOption(Frame3D1, indexedName("Option3D1", 1), QStringLiteral("On"), 650, 230, 520, 280);
    Panel3D5 = makePanel(Frame3D1, "Panel3D5", QString(), 90, 540, 1030, 320);
    Panel3D5->setBevelOuter(Bevel::Inset);
    Panel3D5->setFloodType(FloodType::LeftToRight);
    Panel3D5->setShowFloodPct(false);
    Panel3D5->setFloodColor(0x00FFFF00u);
    Panel3D5->hide();
    Label7 = makeLabel(Panel3D5, QStringLiteral("Label7"), 0, 0, 1030, 320, 13.5);
    Label7->setTransparent(true);
    Label7->setAlignment(Qt::AlignCenter);

    Panel3D22 = makePanel(Panel3D3, "Panel3D22", QString(), 5335, 45, 890, 954);
    Frame3D3 = makeFrame(Panel3D22, "Frame3D3", QStringLiteral("&Mode"), 15, 15, 860, 909);
    Option3D3[0] = makeOption(Frame3D3, indexedName("Option3D3", 0), QStringLiteral("Click"), 60, 260, 780, 280);
    Option3D3[1] = makeOption(Frame3D3, indexedName("Option3D3", 1), QStringLiteral("Drag"), 60, 560, 780, 280);

    Panel3D7 = makePanel(Panel3D1, "Panel3D7", QString(), 200, 2300, 9090, 1900, 9.75);
    Panel3D7->setCaption(QStringLiteral("VIEW ERRORS"));
    Panel3D7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D7->hide(); // its grid and button are built when it first shows

    Panel3D6 = makePanel(Panel3D1, "Panel3D6", QString(), 245, 4330, 9000, 1650);
    Panel3D6->hide(); // its keys are built when Word Entry is first chosen

    Panel3D25 = makePanel(Panel3D28, "Panel3D25", QString(), 2835, 700, 3900, 2750, 9.75);
    Panel3D25->setCaption(QStringLiteral("Display Option"));
    Panel3D25->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D25->hide();
    Frame1 = makeFrame(Panel3D25, "Frame1", QStringLiteral("&Qutoes"), 90, 300, 3720, 1500);
    const std::array<QString, 3> orders = {QStringLiteral("In Order (1, 2, 3, ...)"),
                                           QStringLiteral("In Random Order (5, 2, 11, ...)"),
                                           QStringLiteral("Select:")};
    for (int k = 0; k < 3; ++k)
        Option3D4[std::size_t(k)] =
            makeOption(Frame1, indexedName("Option3D4", k), orders[std::size_t(k)], 120, 280 + k * 380, 3400, 300);
    Command7 = makeButton(Panel3D25, QStringLiteral("Command7"), QStringLiteral("&Increase"), 90, 1920, 1150, 360);
    Panel3D26 = makePanel(Panel3D25, "Panel3D26", QString(), 1325, 1920, 1250, 360, 12);
    Panel3D26->setBevelOuter(Bevel::Inset);
    Command8 = makeButton(Panel3D25, QStringLiteral("Command8"), QStringLiteral("&Decrease"), 2660, 1920, 1150, 360);
    Command6 = makeButton(Panel3D25, QStringLiteral("Command6"), QStringLiteral("&OK"), 1400, 2330, 1100, 340);

    Panel3D12 = makePanel(Panel3D28, "Panel3D12", QString(), 700, 250, 8170, 5750, 12);
    Panel3D12->setCaption(kPerformanceReport);
    Panel3D12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D12->hide(); // its grid and buttons are built when it first shows

    // The two word panels are targets so that a drop beside a box ends the move. Panel3D10 and
    // Panel3D3 are there for the drag-over signal, which cancels a drag that leaves the playing
    // area.
    for (QWidget* target : {static_cast<QWidget*>(Panel3D1), static_cast<QWidget*>(Panel3D2),
                            static_cast<QWidget*>(Panel3D10), static_cast<QWidget*>(Panel3D3)})
        BoxDrag->addTarget(target);

    Timer1 = new TickTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Boxes start hidden and without a caption; StartOrEndRound places, fills and shows the first
// BoxCount of them. The caller connects the signals, since upper and lower boxes answer to
// different handlers.
void Form64::makeWordBoxes(Panel3D* panel, const char* name, std::array<WordBox*, kWordBoxes>& boxes)
{
    // A label fills its background from the start; the boxes share one font.
    const QFont font = legacyFont(kDesignFace, 9.75, true);
    for (int i = 0; i < kWordBoxes; ++i) {
        auto* box = new WordBox(panel);
        box->setObjectName(indexedName(name, i));
        box->setFont(font);
        box->setBorder(true);
        box->setAlignment(Qt::AlignCenter);
        box->hide();
        boxes[std::size_t(i)] = box;
        BoxDrag->addTarget(box);
    }
}

// Builds all lower boxes in one go, so Label2[0] alone tells whether the set exists. A first round
// in any game option builds them, because ResetBoxes colours lower boxes through lowerBox. Code
// that must not trigger the building reads Label2 directly, as HideAllBoxes and lowerBack do.
std::array<WordBox*, kWordBoxes>& Form64::lowerBoxes()
{
    if (Label2[0])
        return Label2;
    makeWordBoxes(Panel3D2, "Label2", Label2);
    for (int i = 0; i < kWordBoxes; ++i) {
        WordBox* lower = Label2[std::size_t(i)];
        connect(lower, &Label::clicked, this, guarded([this, i] { ClickLowerBox(i); }));
        connect(lower, &WordBox::pressed, this,
                [this, i](Qt::MouseButton b) { runGuarded([&] { PressLowerBox(i, b); }); });
        addPopupControl(lower);
    }
    adoptBuiltControls(Panel3D2);
    return Label2;
}

WordBox* Form64::lowerBox(int i)
{
    return lowerBoxes()[std::size_t(i)];
}

// Grid1 marks the panel as built, so further calls cost nothing. Every path that touches Grid1,
// Command4, Command9 or Command10 has to come through here first. One grid serves both the
// performance report and the hall of fame, with five columns for each.
void Form64::buildReportPanel()
{
    if (Grid1)
        return;
    Grid1 = makeGrid(Panel3D12, QStringLiteral("Grid1"), 150, 450, 7870, 4550);
    Grid1->setCols(5);
    Grid1->setRows(14);
    Grid1->setHeaderFixed();
    Grid1->setColumnsFill();
    Command4 = makeButton(Panel3D12, QStringLiteral("Command4"), QStringLiteral("&Close"), 150, 5150, 1800, 420);
    Command9 = makeButton(Panel3D12, QStringLiteral("Command9"), QStringLiteral("&View Hall of Fame"), 3185, 5150,
                          1800, 420);
    Command10 = makeButton(Panel3D12, QStringLiteral("Command10"), QStringLiteral("&Delete All Entries"), 6220, 5150,
                           1800, 420);
    for (QWidget* control : std::initializer_list<QWidget*>{Grid1, Command4, Command9})
        control->show();
    Command10->hide();
    // SetOptionsEnabled changes the focus policy of Command1 to Command5 and skips Command4 while
    // it does not exist. Copying the policy from Command1 gives the late button the one in force
    // now.
    Command4->setFocusPolicy(Command1->focusPolicy());
    onGuardedClick(Command4, [this] { CloseReportPanel(); });
    onGuardedClick(Command9, [this] { ToggleHallOfFameView(); });
    onGuardedClick(Command10, [this] { DeleteAllHallOfFameEntries(); });
    for (QWidget* control : std::initializer_list<QWidget*>{Grid1, Command4, Command9, Command10})
        addPopupControl(control);
    adoptBuiltControls(Panel3D12);
}

void Form64::buildErrorsPanel()
{
    if (Grid2)
        return;
    Grid2 = makeGrid(Panel3D7, QStringLiteral("Grid2"), 120, 300, 8850, 900);
    Command18 = makeButton(Panel3D7, QStringLiteral("Command18"), QStringLiteral("&Close"), 3945, 1350, 1200, 400);
    Grid2->show();
    Command18->show();
    onGuardedClick(Command18, [this] { CloseErrorsPanel(); });
    for (QWidget* control : std::initializer_list<QWidget*>{Grid2, Command18})
        addPopupControl(control);
    adoptBuiltControls(Panel3D7);
}

// Wraps a handler so that its work runs only if the guard on m_busy is obtained; otherwise the
// click is dropped, not queued. Timer ticks, box presses, drops and drag-over signals go through
// runGuarded alone and are not held back by m_busy here.
std::function<void()> Form64::guarded(std::function<void()> work)
{
    return [this, work = std::move(work)] {
        ReentryGuard guard(m_busy);
        if (guard)
            runGuarded(work);
    };
}

void Form64::onGuardedClick(QAbstractButton* button, std::function<void()> work)
{
    connect(button, &QAbstractButton::clicked, this, guarded(std::move(work)));
}

// Called when a Word Entry grouping is chosen; Command14 marks the keyboard as built. Until then
// the Command13 pointers are null, which is why focusFirstKey and TypeKey test them.
void Form64::buildKeyboard()
{
    if (Command14)
        return;
    for (int k = 0; k < kKeyCount; ++k) {
        // Keys are laid out 17 to a row. Index 17 gives column 0 and row 1, so its key sits at 75,
        // 560, just under key 0 at 75, 90.
        const int column = k % 17;
        const int row = k / 17;
        Command13[std::size_t(k)] = makeButton(Panel3D6, indexedName("Command13", k), keyCaption(k), 75 + column * 520,
                                               90 + row * 470, 500, 420);
        Command13[std::size_t(k)]->setFont(legacyFont(kDesignFace, 12, true));
    }
    Command14 = makeButton(Panel3D6, QStringLiteral("Command14"), QStringLiteral("&BackSpace"), 75, 1080, 1500, 450);
    Command15 = makeButton(Panel3D6, QStringLiteral("Command15"), QStringLiteral("C&lear Word"), 1650, 1080, 1500, 450);
    Command16 = makeButton(Panel3D6, QStringLiteral("Command16"), QString(), 3225, 1080, 1500, 450);
    Command17 = makeButton(Panel3D6, QStringLiteral("Command17"), QString(), 4800, 1080, 1500, 450);
    Command19 = makeButton(Panel3D6, QStringLiteral("Command19"), QStringLiteral("&View Errors"), 6375, 1080, 1500,
                           450);
    // Every control made above is shown in one pass, so Command19 has to be hidden again
    // afterwards. It appears when a Word Entry round is ended with errors counted, and goes away
    // at the next start.
    for (QWidget* control : Panel3D6->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        control->show();
        addPopupControl(control);
    }
    Command19->hide();
    onGuardedClick(Command19, [this] { FillErrorsGrid(); });
    onGuardedClick(Command14, [this] { BackSpaceEntry(); });
    onGuardedClick(Command15, [this] { ClearEntryWord(); });
    onGuardedClick(Command16, [this] { PreviousEntryBox(); });
    // The pause is tested here and not in NextEntryBox, because TypeKey also calls NextEntryBox
    // after making the same test itself. PreviousEntryBox has no other caller and makes the test
    // on its own.
    onGuardedClick(Command17, [this] {
        if (Command3->text() == kContinue) {
            WarnContinue();
            return;
        }
        NextEntryBox();
        focusFirstKey();
    });
    for (int k = 0; k < kKeyCount; ++k)
        onGuardedClick(Command13[std::size_t(k)], [this, k] { TypeKey(k); });
    adoptBuiltControls(Panel3D6);
}

void Form64::focusFirstKey()
{
    if (Command13[0])
        Command13[0]->setFocus();
}

// Several entries share one place and take turns by visibility: mOS, mON and mOE follow the
// caption of Command1, and mOChk and mOCon follow Command3. The check marks set here are only a
// start, since loadSteps ends up in ChooseOnePanel, which marks its own entry.
void Form64::buildMenus()
{
    mOOpt = addSubMenu(mO, QStringLiteral("mOOpt"), QStringLiteral("&Game Options"));
    mOOpt1 = addEntry(mOOpt, QStringLiteral("mOOpt1"), QStringLiteral("&One Panel"), MenuCheckable);
    mOOpt2 = addEntry(mOOpt, QStringLiteral("mOOpt2"), QStringLiteral("&Two Panels"), MenuCheckable | MenuChecked);
    mOOpt3 = addSubMenu(mOOpt, QStringLiteral("mOOpt3"), QStringLiteral("&Word Entry"));
    for (std::size_t n = 0; n < 6; ++n)
        mOOpt3Entries[n] = addEntry(mOOpt3, QLatin1String(kGroupingNames[n]),
                                    QString::fromLatin1(kGroupingMenuCaptions[n]),
                                    MenuCheckable | (n == 0 ? MenuChecked : MenuNone));
    addSeparator(mO);
    mODOpt = addEntry(mO, QStringLiteral("mODOpt"), QStringLiteral("&Display Option"), MenuCheckable);
    mOP = addSubMenu(mO, QStringLiteral("mOP"), QStringLiteral("Panel C&olor"));
    mOPUp = addEntry(mOP, QStringLiteral("mOPUp"), QStringLiteral("&Upper Panel"));
    mOPLow = addEntry(mOP, QStringLiteral("mOPLow"), QStringLiteral("&Lower Panel"));
    addSeparator(mO);
    mOM = addSubMenu(mO, QStringLiteral("mOM"), QStringLiteral("&Mode"));
    mOMClick = addEntry(mOM, QStringLiteral("mOMClick"), QStringLiteral("&Click"), MenuCheckable | MenuChecked);
    mOMDrag = addEntry(mOM, QStringLiteral("mOMDrag"), QStringLiteral("&Drag"), MenuCheckable);
    mOW = addSubMenu(mO, QStringLiteral("mOW"), QStringLiteral("&Words"));
    for (int n = 0; n < 4; ++n)
        mOWEntries[std::size_t(n)] = addEntry(mOW, QStringLiteral("mOW%1").arg(n + 1), QStringLiteral("&%1").arg(n + 1),
                                              MenuCheckable | (n == 0 ? MenuChecked : MenuNone));
    addSeparator(mO);
    mOChk = addEntry(mO, QStringLiteral("mOChk"), kCheck, MenuDisabled);
    mOCon = addEntry(mO, QStringLiteral("mOCon"), QStringLiteral("&Continue"), MenuHidden);
    mORep = addEntry(mO, QStringLiteral("mORep"), QStringLiteral("Performance &Report"), MenuCheckable | MenuDisabled);
    mOEr = addEntry(mO, QStringLiteral("mOEr"), QStringLiteral("Show &Errors"), MenuCheckable | MenuChecked | MenuHidden);
    mOT = addEntry(mO, QStringLiteral("mOT"), QStringLiteral("&Timer"), MenuCheckable);
    addSeparator(mO);
    mOS = addEntry(mO, QStringLiteral("mOS"), kStart);
    mON = addEntry(mO, QStringLiteral("mON"), kNext, MenuHidden);
    mOE = addEntry(mO, QStringLiteral("mOE"), kEnd, MenuHidden);
    addSeparator(mO);
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    addSeparator(mO);
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
}

void Form64::connectControls()
{
    // A checkable entry has toggled itself by now; the handler sets the mark.
    auto onMenu = [this](QAction* action, std::function<void()> work) {
        // Undoing Qt's own toggle lets a handler be called from a button, the toolbar or the menu
        // with the same result. ToggleShowErrors, for instance, flips the mark itself; without
        // this step a menu click would flip it twice and change nothing.
        connect(action, &QAction::triggered, this, [action, run = guarded(std::move(work))] {
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            run();
        });
    };
    onGuardedClick(Command1, [this] { StartOrEndRound(); });
    onGuardedClick(Command3, [this] { CheckContinueOrReport(); });
    onGuardedClick(Command5, [this] { ToggleDisplayOptions(); });
    onGuardedClick(Command2, [this] { ExitActivity(); });
    onGuardedClick(Command6, [this] { CloseDisplayOptions(); });
    onGuardedClick(Command7, [this] { IncreaseArticleNumber(); });
    onGuardedClick(Command8, [this] { DecreaseArticleNumber(); });

    // Command1 getting the focus closes the report. After a Word Entry round that ended with
    // errors it also brings the keyboard panel back, because the View Errors button sits on that
    // panel.
    setGotFocusHandler(Command1, [this] {
        hideReportPanel();
        if (Command1->text() == kNext && GameOption == 3 && EntryErrorCount > 0)
            Panel3D6->show();
    });

    for (int i = 0; i < kWordBoxes; ++i) {
        WordBox* upper = Label1[std::size_t(i)];
        connect(upper, &Label::clicked, this, guarded([this, i] { ClickUpperBox(i); }));
        connect(upper, &WordBox::pressed, this,
                [this, i](Qt::MouseButton b) { runGuarded([&] { PressUpperBox(i, b); }); });
        // Moves are tracked only while no drag is active. Otherwise the button held for the drag
        // would set ButtonHeldOverBox to 1, and DropOnUpperBox refuses a drop in that state.
        connect(upper, &WordBox::moved, this, [this](Qt::MouseButtons b) {
            if (!BoxDrag->isActive())
                TrackButtonOverUpperBox(b);
        });
    }
    // The target is tested from the most particular to the most general: an upper box, a lower
    // box, then the panels around them. Panel3D10 and Panel3D3 are targets too, but a drop there
    // does nothing.
    connect(BoxDrag, &LabelDrag::dropped, this, [this](QWidget* target, QWidget* source) {
        runGuarded([&] {
            const int upper = boxIndex(target, true);
            if (upper >= 0)
                DropOnUpperBox(upper, source);
            else if (boxIndex(target, false) >= 0)
                DropOnLowerBox();
            else if (target == Panel3D1)
                DropOnUpperPanel();
            else if (target == Panel3D2)
                DropOnLowerPanel();
        });
    });
    connect(BoxDrag, &LabelDrag::draggedOver, this, [this](QWidget* target, QWidget*) {
        runGuarded([&] {
            if (target == Panel3D2)
                DragOverLowerPanel();
            else if (target == Panel3D10)
                DragOverSelectedWordPanel();
            else if (target == Panel3D3)
                DragOverControlPanel();
        });
    });

    // A tick can arrive while another handler is at work, since it does not ask for m_busy.
    // QuoteTimerTick may end the round, so handlers that open a dialog during a timed round cannot
    // count on the round still running afterwards.
    connect(Timer1, &TickTimer::timeout, this, [this] { runGuarded([this] { QuoteTimerTick(); }); });

    for (int i = 0; i < 2; ++i) {
        // takeOptionGuard is true for a click caused by selectGuarded, and the action is then left
        // to the code that made the selection. A player's click finds no guard and runs the
        // setting at once. The Option3D4 buttons below have no such test.
        Option3D1[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetTimerOption(i);
        });
        Option3D3[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetMoveMode(i);
        });
    }
    for (int i = 0; i < 4; ++i) {
        Option3D2[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetWordsPerBox(i);
        });
        onMenu(mOWEntries[std::size_t(i)], [this, i] { selectOption(Option3D2[std::size_t(i)]); });
    }
    for (int k = 0; k < 3; ++k)
        Option3D4[std::size_t(k)]->setClickHandler([this, k] { SetQuoteOrder(k); });

    onMenu(mOOpt1, [this] { ChooseOnePanel(); });
    onMenu(mOOpt2, [this] { ChooseTwoPanels(); });
    for (int n = 0; n < 6; ++n)
        onMenu(mOOpt3Entries[std::size_t(n)], [this, n] { ChooseWordGrouping(n); });
    onMenu(mODOpt, [this] { ToggleDisplayOptions(); });
    onMenu(mOPUp, [this] { ChooseWordPanelColor(true); });
    onMenu(mOPLow, [this] { ChooseWordPanelColor(false); });
    // selectGuarded moves the option mark but keeps its click from acting, so SetMoveMode is
    // called openly. That way the mode is set exactly once, also when the option was selected
    // before.
    onMenu(mOMClick, [this] {
        selectGuarded(Option3D3[0]);
        SetMoveMode(0);
    });
    onMenu(mOMDrag, [this] {
        selectGuarded(Option3D3[1]);
        SetMoveMode(1);
    });
    onMenu(mOChk, [this] { CheckContinueOrReport(); });
    onMenu(mOCon, [this] { CheckContinueOrReport(); });
    onMenu(mORep, [this] { CheckContinueOrReport(); });
    onMenu(mOEr, [this] { ToggleShowErrors(); });
    onMenu(mOT, [this] { ToggleTimerMenu(); });
    onMenu(mOS, [this] { StartOrEndRound(); });
    onMenu(mON, [this] { StartOrEndRound(); });
    onMenu(mOE, [this] { StartOrEndRound(); });
    onMenu(mOExit, [this] { ExitActivity(); });
    connect(Toolbar2, &QToolBar::actionTriggered, this, [this] { ShowErrorsTooltip(); });
}

// Code selecting an option for the player: the option's click skips its action once.
void Form64::selectGuarded(OptionButton* option)
{
    if (option->value())
        return; // already selected: no click follows to clear the guard
    // The guard is wanted only during setValue, whose click handler takes it. Clearing it
    // afterwards keeps a leftover guard from swallowing the player's next click.
    OptionGuard = QStringLiteral("2");
    option->setValue(true);
    OptionGuard.clear();
}

// Unlike selectGuarded, this lets the option's click handler act, as if the player had chosen it.
// Where the setting must hold even if the option was already selected, callers also call the
// setter, as loadSteps does with SetTimerOption.
void Form64::selectOption(OptionButton* option)
{
    option->setValue(true);
}

// The null test matters for the lower set: before the boxes are built every Label2 pointer is
// null, and a null widget would match index 0.
int Form64::boxIndex(QWidget* widget, bool upper) const
{
    if (!widget)
        return -1;
    const auto& boxes = upper ? Label1 : Label2;
    for (int i = 0; i < kWordBoxes; ++i) {
        if (boxes[std::size_t(i)] == widget)
            return i;
    }
    return -1;
}

// Maps GameOption to the enumeration used by the layout and the report headers. 0 is Two Panels
// and 1 is One Panel; anything else counts as Word Entry, which is 3 and for a moment 99 while the
// errors grid is filled.
QuoteOption Form64::option() const
{
    if (GameOption == 0)
        return QuoteOption::TwoPanels;
    if (GameOption == 1)
        return QuoteOption::OnePanel;
    return QuoteOption::WordEntry;
}

bool Form64::gameInProgress() const
{
    return Command1->text() == kEnd;
}

// ---------------------------------------------------------------- loading, activation, closing

void Form64::loadSteps()
{
    PicturesOff = appState().PictureSetting != 0 ? 1 : 0;
    // The word panels keep the colours saved for them.
    Panel3D1->setBackColor(
        DecodeStoredColor(ReadTextRecord(SettingsRecord::Form64UpperPanelColor), controlBackColor(Label3), kUpperFallback));
    Panel3D2->setBackColor(
        DecodeStoredColor(ReadTextRecord(SettingsRecord::Form64LowerPanelColor), controlBackColor(Label3), kLowerFallback));
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
    // The settings are put in place by their own setters, so the menu marks and the option buttons
    // agree. ChooseOnePanel comes last because it resets the game and then sets the timer, the
    // words per box and the quote order once more for its own option.
    selectOption(Option3D1[0]);
    SetTimerOption(0);
    selectGuarded(Option3D2[2]);
    SetWordsPerBox(2);
    selectOption(Option3D4[0]);
    SetQuoteOrder(0);
    ChooseOnePanel();
    const WinColor face = Frame1->backColor();
    // Panel3D1 and Panel3D2 are left out of this list so that the stored colours decoded above
    // survive. All the other inner panels take the face colour of Frame1.
    for (Panel3D* p : {Panel3D3, Panel3D4, Panel3D5, Panel3D6, Panel3D7, Panel3D8, Panel3D9, Panel3D10, Panel3D11,
                       Panel3D12, Panel3D13, Panel3D14, Panel3D15, Panel3D16, Panel3D17, Panel3D18, Panel3D19,
                       Panel3D20, Panel3D22, Panel3D23, Panel3D25, Panel3D26, Panel3D28})
        p->setBackColor(face);
}

void Form64::activationLayout()
{
    StretchUpperFrame();
}

// The focus goes to Command1 only before the first round. Once it reads End or Next, an activation
// leaves the focus where it is.
void Form64::activationEnd()
{
    if (Command1->text() == kStart && Command1->isVisible())
        Command1->setFocus();
    SetDefaultPointer();
}

// UpperFrameBaseHeight has to return to 0, because StretchUpperFrame takes any other value as a
// sign that the heights were already measured. ActivityVariant and AnswerFlag belong to the shared
// application state and are cleared for whatever runs next.
void Form64::closeReset()
{
    ResetQuoteGame();
    UpperFrameBaseHeight = 0;
    UpperFrameFullHeight = 0;
    PicturesOff = 0;
    GameOption = 0;
    appState().ActivityVariant = 0;
    appState().AnswerFlag = 0;
    PanelColorChanged = false;
}

// Records two heights for the upper frame: as designed, for Two Panels, and stretched down to the
// control strip, for the options without a lower panel. Later calls return at once, since
// measuring a stretched frame would give a wrong base.
void Form64::StretchUpperFrame()
{
    if (UpperFrameBaseHeight != 0)
        return;
    const QRectF upper = designedTwips(Panel3D19);
    UpperFrameBaseHeight = int(upper.height());
    // With the designed sizes this is 3087 + 3104 - 15 = 6176, exactly the top of the strip that
    // holds Panel3D10 and Panel3D3. Panel3D1 stays 30 shorter than its frame, as it was designed:
    // 6146 here and 3057 unstretched.
    const double full = upper.height() + designedTwips(Panel3D20).height() - 15;
    setDesignedHeight(Panel3D19, full);
    setDesignedHeight(Panel3D1, full - 30);
    UpperFrameFullHeight = int(full);
    // If Two Panels is already showing its lower panel, the stretch is taken back.
    // UpperFrameFullHeight is kept all the same for a later change of option.
    if (GameOption == 0 && Panel3D20->isVisible()) {
        setDesignedHeight(Panel3D19, UpperFrameBaseHeight);
        setDesignedHeight(Panel3D1, UpperFrameBaseHeight - 30);
    }
}

// Clears the variables of a game but not the controls. It leaves GameOption, TimerSetting and
// WordsPerBox at 0, so a caller that goes on playing must set them again afterwards, as the three
// option choices do through SetUpGameOption. HideErrors and the panel colours are choices of the
// player and stay.
void Form64::ResetQuoteGame()
{
    WordGroupingCode = 0;
    EntryWordCount = 0;
    CurrentEntryBox = 0;
    GameOption = 0;
    ResultAccuracyText.clear();
    ResultTimeText.clear();
    HallOfFameRecordNumber = 0;
    PickedBox = 0;
    IgnoreNextKeyClick = 0;
    EntryErrorCount = 0;
    QuoteOrder = 0;
    PickedPanel = 0;
    DragMode = 0;
    TimerText.clear();
    ResultTextColor = 0;
    Accuracy = 0;
    MoveCount = 0;
    SavedResultText.clear();
    CheckPaused = 0;
    AnswerRevealed = 0;
    EndingRound = 0;
    ReportState = 0;
    TimerAnswer.clear();
    m_timerPrompt.LastTimerAnswer.clear();
    HallOfFameName.clear();
    CurrentArticle = 0;
    UsedArticleCount = 0;
    AskTimerPending = 0;
    BoxColorIndex = 0;
    BoxCount = 0;
    WordsPerBox = 0;
    Clock = {};
    TimerSetting = 0;
    TimedOut = 0;
    WrongCount = 0;
    BlankCount = 0;
    m_shownErrors = 0;
    EntryFlags.fill(0);
    ReportTable.clear();
    UsedArticles.fill(0);
    DealtBoxes.clear();
    BoxAnswers.clear();
    appState().ViewerPanelMode = 0;
    OptionGuard.clear();
    m_wordEntryCaption.clear();
}

// ---------------------------------------------------------------- box colours

void Form64::ColorUpperBoxText(int i)
{
    // The four Color functions paint with whatever BoxColorIndex holds and ignore a box number out
    // of range. The setUpper and setLower functions below set the index first, so callers need not
    // think about the shared variable.
    if (i >= 0 && i < kWordBoxes)
        Label1[std::size_t(i)]->setForeColor(consoleColor(BoxColorIndex));
}

void Form64::ColorLowerBoxText(int i)
{
    if (i >= 0 && i < kWordBoxes)
        lowerBox(i)->setForeColor(consoleColor(BoxColorIndex));
}

void Form64::ColorUpperBoxBack(int i)
{
    if (i >= 0 && i < kWordBoxes)
        Label1[std::size_t(i)]->setBackColor(consoleColor(BoxColorIndex));
}

void Form64::ColorLowerBoxBack(int i)
{
    if (i >= 0 && i < kWordBoxes)
        lowerBox(i)->setBackColor(consoleColor(BoxColorIndex));
}

void Form64::setUpperFore(int i, int color)
{
    BoxColorIndex = std::int16_t(color);
    ColorUpperBoxText(i);
}

void Form64::setUpperBack(int i, int color)
{
    BoxColorIndex = std::int16_t(color);
    ColorUpperBoxBack(i);
}

void Form64::setLowerFore(int i, int color)
{
    BoxColorIndex = std::int16_t(color);
    ColorLowerBoxText(i);
}

void Form64::setLowerBack(int i, int color)
{
    BoxColorIndex = std::int16_t(color);
    ColorLowerBoxBack(i);
}

namespace {
// Turns a box colour back into its index, since box colours serve as state. Background 11 marks an
// empty place or the current entry box, 15 a normal box, 10 a picked box and 13 a blank found by a
// check; text 12 marks a wrong word and 1 a correct one. A colour outside the 16 gives -1 and
// matches none of these.
int consoleIndexOf(WinColor color)
{
    for (int n = 0; n < 16; ++n) {
        if (consoleColor(n) == color)
            return n;
    }
    return -1;
}
} // namespace

// A box number out of range and a colour without an index both give -1, so a caller can compare
// the result with a state colour and needs no test of its own.
int Form64::upperBack(int i) const
{
    return i >= 0 && i < kWordBoxes ? consoleIndexOf(Label1[std::size_t(i)]->backColor()) : -1;
}

int Form64::upperFore(int i) const
{
    return i >= 0 && i < kWordBoxes ? consoleIndexOf(Label1[std::size_t(i)]->foreColor()) : -1;
}

// Reads the state without building the lower boxes. The searches for picked boxes call this in the
// options that show only one panel as well.
int Form64::lowerBack(int i) const
{
    if (i < 0 || i >= kWordBoxes)
        return -1;
    // Not built yet, it has the colour a new box has.
    return consoleIndexOf(Label2[std::size_t(i)] ? Label2[std::size_t(i)]->backColor() : kButtonFace);
}

// A blink of the box: hidden and shown again, its size as before.
void Form64::flashBox(int i)
{
    WordBox* box = Label1[std::size_t(i)];
    box->hide();
    box->repaint();
    box->show();
    box->repaint();
}

// Panel3D16 to Panel3D18 lie on Panel3D10, over its caption. They are shown by a check that finds
// the quote incomplete and hidden again by Continue, by the next start or end and by a change of
// option.
void Form64::ShowResultCounts(bool show)
{
    Panel3D16->setVisible(show);
    Panel3D17->setVisible(show);
    Panel3D18->setVisible(show);
}

void Form64::ShowResultTextColor()
{
    Panel3D10->setForeColor(consoleColor(ResultTextColor));
}

// The same small panel has two uses. Two Panels shows Accuracy as a bar, while the other options
// show a plain number of errors. Code that changes Accuracy or m_shownErrors calls this to bring
// the panel up to date.
void Form64::showAccuracyOrErrors()
{
    if (GameOption == 0) {
        Panel3D15->setFloodType(FloodType::LeftToRight);
        Panel3D15->setFloodPercent(Accuracy);
    } else {
        Panel3D15->setFloodType(FloodType::None);
        Panel3D15->setCaption(QString::number(m_shownErrors));
    }
}

// ---------------------------------------------------------------- box operations

void Form64::ClearPickedPanel()
{
    if (PickedPanel == 1 || PickedPanel == 2)
        PickedPanel = 0;
}

void Form64::HideAllBoxes()
{
    for (int i = 0; i < kWordBoxes; ++i) {
        Label1[std::size_t(i)]->hide();
        // Lower boxes not built yet were never shown.
        if (Label2[std::size_t(i)])
            Label2[std::size_t(i)]->hide();
    }
}

// Only background 11 is turned back to 15, so the mark a check leaves on blank words, 13, is not
// touched. Used in Word Entry, where 11 marks the box being typed into.
void Form64::ClearEntryHighlight()
{
    for (int i = 0; i <= BoxCount && i < kWordBoxes; ++i) {
        if (upperBack(i) == 11)
            setUpperBack(i, 15);
    }
}

// Removes the highlight of a box picked for dragging, index 10. Empty boxes keep 11, which matters
// because PressUpperBox uses that colour to refuse a drag from an empty place.
void Form64::ClearUpperPickHighlight()
{
    for (int i = 0; i < BoxCount && i < kWordBoxes; ++i) {
        if (upperBack(i) == 10)
            setUpperBack(i, 15);
    }
}

void Form64::ClearLowerPickHighlight()
{
    for (int i = 0; i < BoxCount && i < kWordBoxes; ++i) {
        if (lowerBack(i) == 10)
            setLowerBack(i, 15);
    }
}

// The Tag "1" marks an entry word that an earlier check found correct. It has to go before a new
// round, or CheckBoxes would count the box as solved without looking at its caption.
void Form64::ClearBoxMarks()
{
    for (WordBox* box : Label1)
        box->setProperty("Tag", QString());
}

void Form64::CancelBoxDrags()
{
    BoxDrag->cancel();
}

void Form64::FocusStartButton()
{
    if (Command1->isEnabled() && Command1->isVisible())
        Command1->setFocus();
}

// Prepares every box, not just those the coming quote needs, because the last quote may have been
// longer. The panel captions are emptied as well, which removes the directions shown before the
// first round.
void Form64::ResetBoxes()
{
    Panel3D1->setCaption(QString());
    Panel3D2->setCaption(QString());
    Panel3D5->setCaption(QString());
    if (RandomSource* random = services().random)
        random->reseedFromClock();
    for (int i = 0; i < kWordBoxes; ++i) {
        setLowerFore(i, 0);
        Label1[std::size_t(i)]->hide();
        lowerBox(i)->hide();
        // Upper boxes begin with the colour of an empty place and lower boxes with that of a
        // filled one. Two Panels relies on this: its upper boxes are dealt without captions and
        // StartOrEndRound does not colour their backgrounds again.
        setUpperBack(i, 11);
        setLowerBack(i, 15);
    }
}

// ---------------------------------------------------------------- display options

void Form64::SetOptionsEnabled(bool on)
{
    // The Mode menu is switched off whatever on says. CloseDisplayOptions turns it on again
    // itself, and only for Two Panels.
    mOM->menuAction()->setEnabled(false);
    if (Command1->text() != kStart)
        mORep->setEnabled(on);
    mOT->setEnabled(on);
    if (GameOption < 3)
        mOW->menuAction()->setEnabled(on);
    // While the display options are open these buttons can be clicked but are skipped by the Tab
    // key. Command4 may not have been built yet, hence the test.
    for (CommandButton* b : {Command1, Command2, Command3, Command4, Command5}) {
        if (b)
            b->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    }
    Command5->setEnabled(on);
    Frame3D1->setEnabled(on);
    if (GameOption == 0)
        Frame3D3->setEnabled(on);
}

// Opens the panel, or closes it if it is already up, so that the button, the menu entry and the
// toolbar can all use the same call. Either way the menu mark is flipped once.
void Form64::ToggleDisplayOptions()
{
    if (Panel3D25->isVisible()) {
        CloseDisplayOptions();
        return;
    }
    mODOpt->setChecked(!mODOpt->isChecked());
    Panel3D25->show();
    Panel3D25->raise();
    setCancelButton(Command6);
    // Must come before SetOptionsEnabled(false). Hiding an open report can enable Command5 again,
    // and the later call then switches it off for as long as this panel is open.
    hideReportPanel();
    mORep->setChecked(false);
    SetOptionsEnabled(false);
    Command3->setEnabled(false);
    Frame3D2->setEnabled(false);
    Command6->setFocus();
}

// Undoes what ToggleDisplayOptions locked, as far as the game option allows. Command3 stays off
// before the first round, the Words frame stays off in Word Entry, and the Mode menu comes back
// only in Two Panels.
void Form64::CloseDisplayOptions()
{
    mODOpt->setChecked(!mODOpt->isChecked());
    setCancelButton(Command2);
    if (Command1->text() != kStart)
        Command3->setEnabled(true);
    Panel3D25->hide();
    SetOptionsEnabled(true);
    if (GameOption != 3)
        Frame3D2->setEnabled(true);
    if (GameOption == 0)
        mOM->menuAction()->setEnabled(true);
    SetRoundMenusEnabled(true);
}

// Works only while "Select:" is the chosen order, since SetQuoteOrder enables the button just for
// that. After 13 the number goes back to 1.
void Form64::IncreaseArticleNumber()
{
    if (!Command7->isEnabled())
        return;
    if (++CurrentArticle > 13)
        CurrentArticle = 1;
    Panel3D26->setCaption(QString::number(CurrentArticle));
}

// The counterpart of IncreaseArticleNumber: below 1 it goes on with 13, and it likewise needs the
// "Select:" order.
void Form64::DecreaseArticleNumber()
{
    if (!Command8->isEnabled())
        return;
    if (--CurrentArticle < 1)
        CurrentArticle = 13;
    Panel3D26->setCaption(QString::number(CurrentArticle));
}

// Sets CurrentArticle for the next round. Order 0 takes the following number, and the caller turns
// 14 into 1; order 1 draws an article not yet used; order 2 leaves the number the player selected.
// The caller clears the marks once all thirteen have been used, so a random draw normally has
// something to find.
void Form64::PickNextQuote()
{
    if (QuoteOrder == 1) {
        RandomSource* random = services().random;
        for (int attempt = 0; attempt < 100000 && random; ++attempt) {
            CurrentArticle = std::int16_t(drawFrom(*random, 13));
            if (CurrentArticle >= 1 && CurrentArticle <= 13 && UsedArticles[std::size_t(CurrentArticle)] != 1)
                break;
        }
        // Reached when no random source is there or the draws kept hitting used articles. It takes
        // the lowest unused number and stops at 13 at the latest, so the index stays inside
        // UsedArticles.
        if (CurrentArticle < 1 || CurrentArticle > 13 || UsedArticles[std::size_t(CurrentArticle)] == 1) {
            for (CurrentArticle = 1; CurrentArticle < 13 && UsedArticles[std::size_t(CurrentArticle)] == 1;)
                ++CurrentArticle;
        }
        UsedArticles[std::size_t(CurrentArticle)] = 1;
        ++UsedArticleCount;
    } else if (QuoteOrder == 0) {
        ++CurrentArticle;
    }
}

// ---------------------------------------------------------------- start and end

void Form64::CloseOptionPanels()
{
    if (Panel3D25->isVisible())
        Panel3D25->hide();
    // Command19 exists only once the keyboard has been built, so it is tested as well as the
    // option.
    if (GameOption == 3 && Command19)
        Command19->hide();
    mOOpt->menuAction()->setEnabled(false);
}

// Clears the marks of all options; the function that chose the option sets its own mark
// afterwards. SetUpGameOption calls this, so a mark set before that call would be lost.
void Form64::ClearGameOptionChecks()
{
    mOOpt1->setChecked(false);
    mOOpt2->setChecked(false);
    mOOpt3->menuAction()->setChecked(false);
    // Only the option in force shows a check: the word groupings belong to Word Entry.
    for (QAction* entry : mOOpt3Entries)
        entry->setChecked(false);
    Panel3D6->hide();
}

void Form64::DealCheckFirstBoxLower()
{
    correctDealOn(lowerBoxes());
}

void Form64::DealCheckFirstBoxUpper()
{
    correctDealOn(Label1);
}

// Hands the dealt captions and the right answers to correctDeal and writes the list back into the
// boxes. It works on the captions as shown, so the boxes must have been filled first. DealtBoxes
// is not updated and may differ from the board afterwards.
void Form64::correctDealOn(std::array<WordBox*, kWordBoxes>& boxes)
{
    QStringList captions;
    for (int i = 0; i < BoxCount; ++i)
        captions << boxes[std::size_t(i)]->caption();
    correctDeal(captions, BoxAnswers);
    for (int i = 0; i < BoxCount; ++i)
        boxes[std::size_t(i)]->setCaption(captions[i]);
}

// One button starts and ends a round, and the caption of Command1 decides: End means a round is
// running and is to be given up, while Start or Next begins a new one. The part before that test
// serves both cases. The clock running out also comes here, through QuoteTimerTick.
void Form64::StartOrEndRound()
{
    // While View Errors is open nothing starts or ends, and nothing is locked.
    if (Panel3D7->isVisible()) {
        setStatusText(windowTitle());
        WarnCloseErrors();
        return;
    }
    // Locked for a start and an end alike. The ending branch and the timer-off return unlock
    // again, and so does CheckBoxes when a quote is completed.
    LockSoundSettings();
    setStatusText(windowTitle());
    Toolbar2->setButtonEnabled(3, true);
    CloseOptionPanels();
    ReportState = 0;
    // The clock is zeroed on ending too, before the report row is written. AddQuoteReportRow
    // therefore takes the time from TimerText, the text of the last tick, and uses the clock only
    // if no tick has come yet.
    Clock.seconds = 0;
    Clock.minutes = 0;
    EndingRound = 0;
    AnswerRevealed = 0;
    ShowResultCounts(false);
    // Sets Command3 back to Check and empties Panel3D10. A word still in hand when the round is
    // given up is dropped; the reveal below fills the boxes from BoxAnswers, so it is not missed.
    ResetCheckControls();

    if (Command1->text() == kEnd) {
        // Ending the game.
        UnlockSoundSettings();
        // The caption changes before CheckBoxes runs. SelectFirstEntryBox, called at the end of
        // that check, returns at once on Next, so no box is highlighted for typing in a finished
        // round.
        Command1->setText(kNext);
        mON->setVisible(true);
        mOE->setVisible(false);
        if (DragMode == 1)
            CancelBoxDrags();
        HideModePanel();
        // Tells CheckBoxes that this is the last look at the board and not a pause, so it leaves
        // Command3 off Continue. It sets the value back to 0 only if the quote is incomplete, and
        // the test below depends on that.
        EndingRound = 1;
        CheckBoxes();
        if (WrongCount > 0)
            PlayAnswerSound(false);
        if (GameOption == 3 && WrongCount > 0)
            Panel3D6->show();
        if (GameOption == 3 && EntryErrorCount > 0) {
            Command19->show();
            Command19->raise();
            // 99 asks FillErrorsGrid to fill the grid without showing it, and that function sets
            // the option back to 3. It has to happen here, while Label1 still holds what the
            // player typed; the reveal below overwrites those captions.
            GameOption = 99;
            FillErrorsGrid();
        } else if (GameOption == 3) {
            Panel3D6->hide();
        }
        // Still 1 means that the quote was complete after all. CheckBoxes has then written the
        // report row, stopped the timer and enabled the controls, and going on would add a second
        // row with accuracy 0.
        if (EndingRound == 1) {
            EndingRound = 0;
            return;
        }
        Timer1->setEnabled(false);
        Timer1->setInterval(0);
        Option3D1[0]->setEnabled(true);
        if (GameOption != 3)
            Frame3D2->setEnabled(true);
        Command5->setEnabled(true);
        mOOpt->menuAction()->setEnabled(true);
        // ReportState was set to 0 above, so the row is written as not finished, with accuracy 0.
        // The function sets it to 9, after which clicks on the boxes only ask for Next.
        AddQuoteReportRow();
        ResultTextColor = 1;
        ShowResultTextColor();
        // Shows the right order. Two Panels puts it in the lower boxes and leaves the player's
        // attempt above with the colours of the check; One Panel and Word Entry have no second
        // set, so the answers replace the upper captions.
        for (int i = 0; i < BoxCount && i < kWordBoxes; ++i) {
            setLowerFore(i, 1);
            setLowerBack(i, 15);
            if (GameOption == 0) {
                lowerBox(i)->setCaption(BoxAnswers.value(i));
                lowerBox(i)->show();
            } else if (GameOption == 1) {
                Label1[std::size_t(i)]->setCaption(BoxAnswers.value(i));
            } else if (GameOption == 3) {
                Label1[std::size_t(i)]->setCaption(BoxAnswers.value(i).toUpper());
            }
        }
        AnswerRevealed = 1;
        Command3->setText(kReport);
        mOChk->setEnabled(false);
        Toolbar2->setButtonEnabled(2, false);
        mORep->setEnabled(true);
        Frame3D1->setEnabled(true);
        SetRoundMenusEnabled(true);
        return;
    }

    // Starting a game.
    SetBusyPointer();
    Command1->setText(kEnd);
    mOS->setVisible(false);
    mON->setVisible(false);
    mOE->setVisible(true);
    ShowModePanel();
    EntryErrorCount = 0;
    EntryWordCount = 0;
    MoveCount = 0;
    Accuracy = 0;
    m_shownErrors = 0;
    Panel3D13->setCaption(QString());
    showAccuracyOrErrors();
    ClearBoxMarks();
    ResetBoxes();

    // Handled before an article is picked, so a round cancelled at the timer question uses up no
    // article and deals no boxes.
    if (TimerSetting == 2) {
        Label7->setCaption(QString());
        Panel3D5->setFloodPercent(0);
        // An answer of 9 or less, or one without a leading number, is replaced by "0" before it is
        // offered in the question or used. 10 is the smallest value that is kept.
        if (!(leadingNumber(TimerAnswer) > 9))
            TimerAnswer = QStringLiteral("0");
        // SetTimerOption sets 9 whenever the timer is switched on. The seconds are thus asked for
        // once at the next start, and later rounds reuse TimerAnswer until the timer is switched
        // on anew.
        if (AskTimerPending == 9) {
            SetDefaultPointer();
            m_timerPrompt.LastTimerAnswer = TimerAnswer;
            m_timerPrompt.AskTimerSeconds();
            TimerAnswer = m_timerPrompt.LastTimerAnswer;
        }
        AskTimerPending = 0;
        const TimerStart start = timerStartFromAnswer(TimerAnswer);
        // The start is called off: the timer option goes back to Off and the controls are left as
        // after a round, with Command1 on Next. Clicking it again begins a round without a timer.
        if (start.off) {
            Option3D1[0]->setValue(true);
            Clock.countingDown = false;
            Command3->setEnabled(false);
            mOChk->setEnabled(false);
            Toolbar2->setButtonEnabled(2, false);
            Command5->setEnabled(true);
            mON->setVisible(true);
            mOE->setVisible(false);
            mOOpt->menuAction()->setEnabled(true);
            UnlockSoundSettings();
            Command1->setText(kNext);
            Command1->setFocus();
            SetDefaultPointer();
            return;
        }
        Clock = start.clock;
        // A clock that counts down begins with a full bar, one that counts up with an empty one.
        Panel3D5->setFloodPercent(Clock.countingDown ? 100 : 0);
    }

    DealtBoxes.clear();
    BoxAnswers.clear();
    // Only the random order raises this count, one for each round. After 13 rounds all marks are
    // cleared and the player is told that the articles start again, so none comes twice within a
    // set.
    if (UsedArticleCount >= 13) {
        UsedArticles.fill(0);
        UsedArticleCount = 0;
        if (QuoteOrder == 1)
            AnnounceRestart(QStringLiteral("Articles of Faith"));
    }
    PickNextQuote();
    // In numerical order article 13 is followed by 14, which becomes 1. The test after it catches
    // any other number outside 1 to 13 before it is used for the title and the text.
    if (QuoteOrder != 2 && CurrentArticle >= 14)
        CurrentArticle = 1;
    if (CurrentArticle < 1 || CurrentArticle > 13)
        CurrentArticle = 1;
    Panel3D26->setCaption(QString::number(CurrentArticle));
    setWindowTitle(QStringLiteral("Articles of Faith - Article ") + QString::number(CurrentArticle));
    setStatusText(windowTitle()); // the status bar names the article the caption names

    const QStringList words = splitArticle(CurrentArticle);
    // The hall of fame keeps one record for each pair of article and words per box. The number is
    // fixed here and used by UpdateHallOfFame at the end of the round.
    HallOfFameRecordNumber = std::int16_t(hallOfFameRecordNumber(CurrentArticle, WordsPerBox));
    if (GameOption == 3)
        WordsPerBox = 1;
    // Box i of the finished quote must read BoxAnswers[i]; every later comparison uses this list.
    // Article 13 with 66 words at 3 per box gives 22 boxes. BoxCount is capped at the number of
    // box widgets, so it can serve as an index limit for them.
    BoxAnswers = groupWords(words, WordsPerBox);
    BoxCount = std::int16_t(std::min<qsizetype>(BoxAnswers.size(), kWordBoxes));

    BoxLayoutInput in;
    in.option = option();
    in.wordsPerBox = WordsPerBox;
    in.article = CurrentArticle;
    in.boxCount = BoxCount;
    in.upperPanelWidth = designedTwips(Panel3D1).width();
    in.mainPanelHeight = designedTwips(SSPanel1).height();
    // The loop below reads one rectangle for each box, so layOutBoxes has to return at least
    // BoxCount of them. Upper and lower boxes use the same places on their own panels.
    const std::vector<QRect> places = layOutBoxes(in);

    // Word Entry keeps the words in their order and hides some behind placeholder signs. The other
    // options shuffle the groups, or lay them out in order if there is no random source.
    if (GameOption == 3) {
        SetUpWordEntryBoxes();
    } else if (RandomSource* random = services().random) {
        random->reseedFromClock();
        DealtBoxes = dealBoxes(BoxAnswers, *random);
    } else {
        DealtBoxes = BoxAnswers;
    }

    for (int i = 0; i < BoxCount; ++i) {
        WordBox* upper = Label1[std::size_t(i)];
        const QRect& r = places[std::size_t(i)];
        setDesignedGeometry(upper, r.left(), r.top(), r.width(), r.height());
        // In Two Panels the upper boxes start empty and the dealt words go below. In One Panel the
        // dealt words stand in the upper boxes themselves. Word Entry captions were already
        // written by SetUpWordEntryBoxes and only get their colours here.
        if (GameOption == 0) {
            upper->setCaption(QString());
        } else if (GameOption == 1) {
            upper->setCaption(DealtBoxes.value(i));
            setUpperBack(i, 15);
        } else {
            setUpperBack(i, 15);
        }
        setUpperFore(i, 0);
        upper->show();
        if (GameOption == 0) {
            WordBox* lower = lowerBox(i);
            setDesignedGeometry(lower, r.left(), r.top(), r.width(), r.height());
            lower->setCaption(DealtBoxes.value(i));
            setLowerFore(i, 0);
            lower->show();
        }
    }

    if (TimerSetting == 2) {
        Panel3D5->show();
        Frame3D1->setEnabled(false);
        // One tick a second drives QuoteTimerTick. The timer frame is locked in either case, so
        // the setting cannot change in the middle of a round.
        Timer1->setInterval(1000);
        Timer1->setEnabled(true);
    } else {
        Frame3D1->setEnabled(false);
        Timer1->setEnabled(false);
    }
    SetRoundMenusEnabled(false);
    Frame3D2->setEnabled(false);
    ResultTextColor = 0;
    ShowResultTextColor();
    Command3->setEnabled(true);
    mOChk->setEnabled(true);
    Toolbar2->setButtonEnabled(2, true);
    if (GameOption == 3) {
        Panel3D6->show();
        Panel3D6->raise();
        focusFirstKey();
    } else {
        Command3->setFocus();
    }
    TimedOut = 0;
    CheckPaused = 0;
    // Comes after the loop that filled the boxes, since it reads their captions and may change the
    // deal. Word Entry has no deal to look at.
    if (GameOption == 1)
        DealCheckFirstBoxUpper();
    else if (GameOption == 0)
        DealCheckFirstBoxLower();
    if (GameOption == 3)
        SelectFirstEntryBox();
    letPendingEventsRun();
    SetDefaultPointer();
}

// ---------------------------------------------------------------- Word Entry

void Form64::SetUpWordEntryBoxes()
{
    // Flags: 0 is a given word, 1 a word to be typed and 2 one that a check has found wrong; a
    // solved word goes back to 0. A word to be typed shows one sign for each character including
    // punctuation, so "God," would show four. Given words appear in capitals.
    EntryWordCount = 0;
    EntryFlags.fill(0);
    for (int i = 0; i < BoxCount; ++i) {
        QString w = BoxAnswers.value(i);
        while (w.startsWith(QLatin1Char(' ')))
            w.remove(0, 1);
        if (isEntryWord(WordGroupingCode, w)) {
            Label1[std::size_t(i)]->setCaption(QString(w.size(), kPlaceholderSign));
            EntryFlags[std::size_t(i)] = 1;
            ++EntryWordCount;
        } else {
            Label1[std::size_t(i)]->setCaption(w.toUpper());
        }
    }
    Panel3D13->setCaption(QString::number(EntryWordCount));
}

// Serves both a click on a key and a key typed on the real keyboard. The character is worked into
// the caption by typeIntoEntry, which also says whether the text takes colour 1 and whether the
// entry moves on to the next open word.
void Form64::TypeKey(int index)
{
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    if (Command1->text() == kNext || IgnoreNextKeyClick == 99) {
        IgnoreNextKeyClick = 0;
        return;
    }
    if (index < 0 || index >= kKeyCount || CurrentEntryBox < 0 || CurrentEntryBox >= kWordBoxes
        || !Command13[std::size_t(index)])
        return;
    Command13[std::size_t(index)]->setFocus();
    WordBox* box = Label1[std::size_t(CurrentEntryBox)];
    const TypedEntry typed = typeIntoEntry(box->caption(), keyCaption(index).at(0));
    box->setCaption(typed.caption);
    if (typed.typedColor)
        setUpperFore(CurrentEntryBox, 1);
    if (typed.nextBox)
        NextEntryBox();
}

// Works on the current box only and does not step back into the word before it. The focus returns
// to the keys so that typing can go on.
void Form64::BackSpaceEntry()
{
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    if (CurrentEntryBox < 0 || CurrentEntryBox >= kWordBoxes)
        return;
    WordBox* box = Label1[std::size_t(CurrentEntryBox)];
    box->setCaption(backSpaceEntry(box->caption()));
    focusFirstKey();
}

void Form64::ClearEntryWord()
{
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    if (CurrentEntryBox < 0 || CurrentEntryBox >= kWordBoxes)
        return;
    WordBox* box = Label1[std::size_t(CurrentEntryBox)];
    box->setCaption(clearEntry(box->caption()));
    if (box->caption().size() != 1)
        focusFirstKey();
}

// Walks backwards from the current box to the nearest one whose flag is 1 or 2, passing from the
// first box to the last. With 5 boxes, flags set at 1 and 3 and the entry at 1, it visits 0, 4 and
// 3 and stops there. Given and solved words have flag 0 and are skipped.
void Form64::PreviousEntryBox()
{
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    if (BoxCount <= 0)
        return;
    setUpperBack(CurrentEntryBox, 15);
    // One pass at most: with no entry box left the current one stays.
    int i = CurrentEntryBox;
    for (int step = 0; step < BoxCount; ++step) {
        if (--i < 0)
            i = BoxCount - 1;
        if (EntryFlags[std::size_t(i)] >= 1) {
            CurrentEntryBox = std::int16_t(i);
            break;
        }
    }
    setUpperBack(CurrentEntryBox, 11);
    focusFirstKey();
}

// The same walk forwards. The old box loses its highlight before the search and the box found gets
// it; if no other word is open this is the same box again, so one stays marked.
void Form64::NextEntryBox()
{
    if (BoxCount <= 0)
        return;
    setUpperBack(CurrentEntryBox, 15);
    int i = CurrentEntryBox;
    for (int step = 0; step < BoxCount; ++step) {
        if (++i >= BoxCount)
            i = 0;
        if (EntryFlags[std::size_t(i)] >= 1) {
            CurrentEntryBox = std::int16_t(i);
            break;
        }
    }
    setUpperBack(CurrentEntryBox, 11);
}

// Called when a round starts and after a check in Word Entry. Words solved in that check have flag
// 0 by now, so the entry goes to the first word still open. If none is open CurrentEntryBox keeps
// its value.
void Form64::SelectFirstEntryBox()
{
    if (Command1->text() == kNext)
        return;
    ClearEntryHighlight();
    for (int i = 0; i < BoxCount; ++i) {
        if (EntryFlags[std::size_t(i)] >= 1) {
            CurrentEntryBox = std::int16_t(i);
            break;
        }
    }
    setUpperBack(CurrentEntryBox, 11);
}

// Typing counts for the game only while the keyboard panel is visible and the focus is on one of
// its controls. Elsewhere the keys keep their normal use.
bool Form64::keyboardHasFocus() const
{
    QWidget* focus = focusWidget();
    return focus && Panel3D6->isVisible() && Panel3D6->isAncestorOf(focus);
}

void Form64::typeMappedKey(int key)
{
    if (key == kBackSpaceKey)
        BackSpaceEntry();
    else if (key >= 0)
        TypeKey(key);
}

bool Form64::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // Cleared on every key down, since it tells onKeyPress whether the character belonging to this
    // key has been dealt with. Backspace is handled here and sets it, so the same press cannot
    // delete twice.
    m_keyDownHandled = false;
    if (ActivityWindow::onKeyDown(keyCode, modifiers))
        return true;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrlOrAlt = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    // onKeyPress receives only a character, so the state of Shift, Ctrl and Alt is remembered here
    // for it.
    m_lastShift = shift;
    m_lastCtrlAlt = ctrlOrAlt;
    if (keyboardHasFocus()) {
        if (keyCode == KeyCode::Backspace) {
            if (Command3->text() == kContinue) {
                WarnContinue();
            } else {
                typeMappedKey(mapTypedKey(QString(), true, shift, ctrlOrAlt));
            }
            m_keyDownHandled = true;
            return true;
        }
        return false;
    }
    // On Start during a check pause of Word Entry a typing key only warns.
    if (focusWidget() == Command1 && GameOption == 3 && !Panel3D6->isVisible() && Command3->text() == kContinue
        && !ctrlOrAlt && ((keyCode >= KeyCode::A && keyCode <= KeyCode::A + 25) || keyCode == KeyCode::Backspace)) {
        WarnContinue();
        return true;
    }
    return false;
}

// Takes the characters that follow a key down. A character mapTypedKey has no key for is passed on
// unhandled; a known one types, or during a pause only brings up the Continue reminder.
bool Form64::onKeyPress(QChar character)
{
    if (m_keyDownHandled || !keyboardHasFocus())
        return false;
    const int key = mapTypedKey(QString(character), false, m_lastShift, m_lastCtrlAlt);
    if (key == kNoKey)
        return false;
    if (Command3->text() == kContinue) {
        WarnContinue();
        return true;
    }
    typeMappedKey(key);
    return true;
}

bool Form64::buttonTakesKeys(const QAbstractButton* button) const
{
    // Enter and Space on a key of the keyboard panel neither type nor click.
    for (const CommandButton* key : Command13) {
        if (key == button)
            return false;
    }
    return ActivityWindow::buttonTakesKeys(button);
}

// ---------------------------------------------------------------- checking

void Form64::CheckBoxes()
{
    // Compares each upper box with its answer, ignoring case, and sorts it into correct, blank or
    // wrong. If the quote is complete the round ends here, with accuracy, report row and hall of
    // fame. If not, the game pauses on Continue, or hands back to StartOrEndRound when that is
    // ending the round.
    WrongCount = 0;
    BlankCount = 0;
    int correct = 0;
    for (int i = 0; i < BoxCount && i < kWordBoxes; ++i) {
        WordBox* box = Label1[std::size_t(i)];
        const QString caption = box->caption();
        const QString answer = BoxAnswers.value(i);
        // A word solved in an earlier check has flag 0, just like a given word. The Tag tells the
        // two apart and keeps it in the count of correct words.
        if (GameOption == 3 && box->property("Tag").toString() == QLatin1String("1")) {
            setUpperFore(i, 1);
            ++correct;
            continue;
        }
        if (caption.toUpper() == answer.toUpper()) {
            if (GameOption == 3) {
                // A given word matches its answer but was not the player's work, so it is not
                // counted. In Word Entry correct can thus stay below BoxCount even when nothing is
                // missing.
                if (EntryFlags[std::size_t(i)] < 1)
                    continue;
                setUpperFore(i, 1);
                ++correct;
                EntryFlags[std::size_t(i)] = 0;
                box->setProperty("Tag", QStringLiteral("1"));
                continue;
            }
            setUpperFore(i, 1);
            ++correct;
            continue;
        }
        if (caption.isEmpty()) {
            ++BlankCount;
            setUpperBack(i, 13);
            continue;
        }
        // A first character that is still the placeholder means that the word has not been begun,
        // so it counts as blank and not as wrong. While ending, the text is coloured and not the
        // background.
        if (GameOption == 3 && caption.startsWith(kPlaceholderSign)) {
            ++BlankCount;
            if (EndingRound == 1) {
                setUpperFore(i, 13);
                setUpperBack(i, 15);
            } else {
                setUpperBack(i, 13);
            }
            continue;
        }
        // Each word adds to EntryErrorCount once at most. The first failed check turns its flag
        // from 1 to 2, and later failures leave the count alone. The word stays open for typing,
        // since the entry functions accept any flag from 1 up.
        if (GameOption == 3 && EntryFlags[std::size_t(i)] == 1) {
            ++EntryErrorCount;
            EntryFlags[std::size_t(i)] = 2;
        }
        setUpperFore(i, 12);
        ++WrongCount;
    }
    if (BoxCount > 0)
        Label1[std::size_t(BoxCount - 1)]->update();
    // Taken before the count is replaced below. One Panel uses it for the accuracy, because there
    // m_shownErrors holds the wrong moves made during the round.
    const int errors = m_shownErrors;
    if (EntryErrorCount > 0) {
        m_shownErrors = EntryErrorCount;
        showAccuracyOrErrors();
    }

    // The second test is for Word Entry, where given words are not counted as correct: no wrong
    // and no blank word is enough.
    const bool complete = correct == BoxCount || (GameOption == 3 && WrongCount == 0 && BlankCount == 0);
    if (complete) {
        if (GameOption == 3 && EntryErrorCount == 0 && WrongCount == 0 && BlankCount == 0 && TimedOut == 0) {
            // Two Panels has no branch here, because CountMove has kept its accuracy up to date
            // with every move. One Panel with 10 moves and 2 errors is rated on 8 of 10; Word
            // Entry with 12 words and 3 errors on 9 of 12.
            Accuracy = 100;
        } else if (GameOption == 1) {
            Accuracy = std::int16_t(percentAccuracy(MoveCount - errors, MoveCount));
        } else if (GameOption == 3) {
            MoveCount = EntryWordCount;
            Accuracy = std::int16_t(percentAccuracy(std::max(0, EntryWordCount - EntryErrorCount), EntryWordCount));
        }
        Timer1->setEnabled(false);
        Timer1->setInterval(0);
        Command5->setEnabled(true);
        Option3D1[0]->setEnabled(true);
        Command1->setEnabled(true);
        Frame3D1->setEnabled(true);
        if (GameOption != 3)
            Frame3D2->setEnabled(true);
        mOOpt->menuAction()->setEnabled(true);
        SetRoundMenusEnabled(true);
        setDesignedFontPoints(Panel3D10, 24);
        ResultTextColor = 1;
        ShowResultTextColor();
        if (GameOption == 3) {
            Panel3D6->hide();
            setUpperBack(CurrentEntryBox, 15);
        }
        Panel3D10->setCaption(finishMessage(Accuracy));
        PlayAnswerSound(true);
        UnlockSoundSettings();
        Command1->setText(kNext);
        mOE->setVisible(false);
        mON->setVisible(true);
        // 1 marks the round as finished for AddQuoteReportRow, which runs next and then changes it
        // to 9.
        ReportState = 1;
        AddQuoteReportRow();
        // Must follow the report row, since the accuracy and time texts it reads are set there.
        // Only a timer that counts up qualifies; without a timer, or with a countdown, there is no
        // entry.
        if (TimerSetting == 2 && !Clock.countingDown)
            UpdateHallOfFame();
        if (GameOption == 3) {
            m_shownErrors = EntryErrorCount;
            showAccuracyOrErrors();
            // Zeroed after the row and the display have used it, and before Command1 gets the
            // focus. The focus handler would otherwise take the solved round for one with errors
            // and show the keyboard panel again.
            EntryErrorCount = 0;
        }
        FocusStartButton();
    } else {
        // A check during the round pauses it: until Continue is clicked the boxes and the keys
        // only give a reminder. The timer is not stopped, so time goes on during the pause.
        if (EndingRound != 1) {
            SavedResultText = Panel3D10->caption();
            Option3D1[0]->setEnabled(true);
            Command3->setText(kContinue);
            if (GameOption == 3)
                focusFirstKey();
            mOChk->setVisible(false);
            mOCon->setVisible(true);
            CheckPaused = 1;
        } else if (TimedOut == 1 && WrongCount == 0) {
            if (services().sound)
                services().sound->beep();
        }
        ShowResultCounts(true);
        Panel3D16->setCaption(QStringLiteral("Correct = ") + QString::number(correct));
        Panel3D17->setCaption(QStringLiteral("Wrong = ") + QString::number(WrongCount));
        Panel3D18->setCaption(QStringLiteral("Blank = ") + QString::number(BlankCount));
        // Signals to StartOrEndRound that the quote was incomplete and that it still has to write
        // the row and show the answers.
        EndingRound = 0;
    }
    if (GameOption == 3)
        SelectFirstEntryBox();
}

void Form64::CheckContinueOrReport()
{
    if (Panel3D7->isVisible()) {
        WarnCloseErrors();
        return;
    }
    // Only a game in progress can be checked: an empty board would pass as perfect.
    if (Command3->text() == kCheck && (!Command3->isEnabled() || !gameInProgress()))
        return;
    // The mode hint lies over Panel3D10, where the results are about to appear.
    HideModePanel();
    const QString caption = Command3->text();
    if (caption == kCheck) {
        CheckBoxes();
        if (WrongCount > 0)
            PlayAnswerSound(false);
        // A box may be picked when Check is clicked. The drag is given up so that it cannot finish
        // on a paused board.
        PickedPanel = 0;
        CancelBoxDrags();
        if (GameOption == 3)
            Panel3D6->hide();
    } else if (caption == kReport) {
        if (Panel3D12->isVisible())
            CloseReportPanel();
        else
            OpenReportPanel();
    } else if (caption == kContinue) {
        // Resumes the round. Correct words lose their colour and blanks go back to the normal
        // look, which is 15 in Word Entry and 11, an empty place, in the other options. Wrong
        // words keep colour 12, so the player can see what to change.
        Command3->setText(kCheck);
        mOCon->setVisible(false);
        mOChk->setVisible(true);
        mOChk->setEnabled(true);
        Toolbar2->setButtonEnabled(2, true);
        mORep->setEnabled(false);
        ShowResultCounts(false);
        for (int i = 0; i < BoxCount; ++i) {
            if (upperFore(i) == 1)
                setUpperFore(i, 0);
            if (upperBack(i) == 13)
                setUpperBack(i, GameOption == 3 ? 15 : 11);
        }
        // With no word in hand the mode hint comes back; a held word stays in view instead.
        if (Panel3D10->caption().isEmpty())
            ShowModePanel();
        if (GameOption == 3) {
            Panel3D6->show();
            setUpperBack(CurrentEntryBox, 11);
            focusFirstKey();
        }
    }
}

// ---------------------------------------------------------------- report and hall of fame

void Form64::AddQuoteReportRow()
{
    // Writes one row for the round just ended. ReportState 1 means finished, and anything else
    // counts as given up and gets accuracy 0. Must run once a round, as each call adds a row and
    // then empties TimerText.
    RoundEnd end;
    end.finished = ReportState == 1;
    end.countingDown = Clock.countingDown;
    end.timedOut = TimedOut == 1;
    end.timerOn = TimerSetting == 2;
    end.clockText = TimerText.isEmpty() ? Clock.text() : TimerText;
    ResultTimeText = reportTimeText(end);
    QString errorsColumn;
    if (!end.finished) {
        Accuracy = 0;
        // For a round given up in One Panel the number shown changes from the wrong moves made to
        // the wrong boxes left at the end, and the row takes that value.
        if (GameOption == 1) {
            m_shownErrors = WrongCount;
            showAccuracyOrErrors();
        }
    }
    // 9 says that the round has been reported. ClickUpperBox and ClickLowerBox test it and ask the
    // player to click Next.
    ReportState = 9;
    // A board that was never touched earns nothing, even if the deal happened to be right.
    if ((GameOption == 0 || GameOption == 1) && MoveCount == 0)
        Accuracy = 0;
    ResultAccuracyText = accuracyText(Accuracy);
    if (GameOption == 0)
        Panel3D15->setFloodPercent(Accuracy);

    QuoteReport::Row row;
    row.cells[0] = QString::number(CurrentArticle);
    // Columns 1 and 2 differ by option: boxes and moves in Two Panels, moves and errors in One
    // Panel, words to type and errors in Word Entry. This is why SetUpGameOption empties the table
    // whenever the option changes.
    if (GameOption == 0) {
        row.cells[1] = QString::number(BoxCount);
        row.cells[2] = QString::number(MoveCount);
    } else if (GameOption == 1) {
        row.cells[1] = Panel3D13->caption().isEmpty() ? QStringLiteral("0") : Panel3D13->caption();
        row.cells[2] = QString::number(m_shownErrors);
    } else {
        row.cells[1] = QString::number(EntryWordCount);
        row.cells[2] = QString::number(EntryErrorCount);
    }
    row.cells[3] = ResultAccuracyText;
    row.cells[4] = ResultTimeText;
    ReportTable.add(row); // a full report keeps its hundred rows
    Command3->setText(kReport);
    mOChk->setEnabled(false);
    Toolbar2->setButtonEnabled(2, false);
    mORep->setEnabled(true);
    TimerText.clear();
}

// Fills the grid from ReportTable each time it is shown. If the hall of fame was left on view its
// caption and buttons are changed back first, because that caption tells ToggleHallOfFameView
// which view is up.
void Form64::ShowPerformanceReport()
{
    buildReportPanel();
    if (Panel3D12->caption() == kHallOfFame) {
        Panel3D12->setCaption(kPerformanceReport);
        Command9->setText(QStringLiteral("&View Hall of Fame"));
        Command10->hide();
    }
    Grid1->setCols(5);
    Grid1->setRows(2);
    const QStringList headers = reportHeaders(option());
    for (int c = 0; c < 5; ++c) {
        Grid1->setColAlignment(c, Qt::AlignHCenter);
        Grid1->setCellText(0, c, headers.value(c));
    }
    Grid1->setRows(14);
    Grid1->clearCells();
    for (int i = 1; i <= ReportTable.rowCount(); ++i) {
        // The grid starts with a heading row and 13 data rows and grows from the fourteenth entry
        // on: entry 14 needs 15 rows.
        if (i > 13)
            Grid1->setRows(i + 1);
        for (int c = 0; c < 5; ++c)
            Grid1->setCellText(i, c, ReportTable.row(i - 1).cells[c]);
    }
}

void Form64::OpenReportPanel()
{
    mORep->setChecked(!mORep->isChecked());
    // Has to precede setCancelButton, because Command4 does not exist before the panel is built.
    buildReportPanel();
    setCancelButton(Command4);
    if (GameOption == 3)
        Panel3D6->hide();
    ShowPerformanceReport();
    Panel3D12->show();
    Panel3D12->raise();
    // While the report is up its own "&Delete All Entries" takes Alt+D, not the display
    // option beside it.
    m_displayOptionBeforeReport = Command5->isEnabled();
    Command5->setEnabled(false);
    Command4->setFocus();
    // Hall of fame entries are made only in Two Panels, so only that option offers the view.
    Command9->setVisible(GameOption == 0);
}

void Form64::CloseReportPanel()
{
    if (Panel3D7->isVisible()) {
        WarnCloseErrors();
        return;
    }
    mORep->setChecked(!mORep->isChecked());
    setCancelButton(Command2);
    hideReportPanel();
}

// Gives Command5 back only if it was enabled when the report opened, and forgets this at once. The
// many callers that hide a report which is not open therefore do not enable it by mistake. The
// menu mark is left to CloseReportPanel.
void Form64::hideReportPanel()
{
    Panel3D12->hide();
    if (m_displayOptionBeforeReport)
        Command5->setEnabled(true);
    m_displayOptionBeforeReport = false;
}

void Form64::ClearReportTable()
{
    ReportTable.clear();
}

// Reads the file each time, so a new or deleted entry shows at once. The headings are written by
// ToggleHallOfFameView before it calls this; the rows grow beyond 13 as in the report.
void Form64::fillHallOfFameGrid()
{
    buildReportPanel();
    Grid1->setRows(14);
    Grid1->clearCells();
    Grid1->setCurrentCell(0, 0);
    const std::vector<HallOfFameRow> rows = hallOfFameRows(readHallOfFame());
    int next = 1;
    for (const HallOfFameRow& r : rows) {
        if (next > 13)
            Grid1->setRows(next + 1);
        Grid1->setCellText(next, 0, QString::number(r.article));
        Grid1->setCellText(next, 1, QString::number(r.wordsPerBox));
        Grid1->setCellText(next, 2, r.name);
        Grid1->setCellText(next, 3, r.accuracy);
        Grid1->setCellText(next, 4, r.time);
        ++next;
    }
}

// The panel caption decides which view comes next. Both views share Grid1, so each of them
// rewrites the headings and the cells completely.
void Form64::ToggleHallOfFameView()
{
    buildReportPanel();
    if (Panel3D12->caption() != kHallOfFame) {
        Panel3D12->setCaption(kHallOfFame);
        Command9->setText(QStringLiteral("&View Perf. Report"));
        Command10->show();
    } else {
        Panel3D12->setCaption(kPerformanceReport);
        Command9->setText(QStringLiteral("&View Hall of Fame"));
        Command10->hide();
        ShowPerformanceReport();
        return;
    }
    for (int c : {1, 2}) {
        Grid1->setColAlignment(c, Qt::AlignHCenter);
    }
    Grid1->setCellText(0, 0, QStringLiteral("Quote No."));
    Grid1->setCellText(0, 1, QStringLiteral("Words"));
    Grid1->setCellText(0, 2, QStringLiteral("Name"));
    Grid1->setCellText(0, 3, QStringLiteral("Accuracy"));
    Grid1->setCellText(0, 4, QStringLiteral("Time"));
    fillHallOfFameGrid();
}

void Form64::DeleteAllHallOfFameEntries()
{
    if (services().sound)
        services().sound->beep();
    if (showMessage(MsgIcon::Critical, MsgButtons::YesNo, QStringLiteral("Hall of Fame Entries"),
                    QStringLiteral("Do you Really Want to Delete") + kCR + QStringLiteral("All Hall of Fame Entries!"), 2)
        == MsgAnswer::Yes) {
        // The grid is filled again even if deleting failed, so it shows what the file still holds.
        if (!deleteAllHallOfFameEntries())
            ShowNotSaved(windowTitle(), QStringLiteral("The hall of fame"), kHallOfFameFile, false);
        fillHallOfFameGrid();
        Grid1->setCurrentCell(1, 0);
    }
    Command4->setFocus();
}

void Form64::UpdateHallOfFame()
{
    // The option is tested here, so the caller need not know it. The stored record for this
    // article and box size is compared with the new accuracy and time, and the player is asked for
    // a name only if the new result qualifies. An empty name writes nothing and leaves the old
    // record.
    if (GameOption != 0)
        return;
    const auto stored = decodeHallOfFameRecord(readHallOfFameRecord(HallOfFameRecordNumber));
    const int accuracy = accuracyFromText(ResultAccuracyText);
    if (!qualifiesForHallOfFame(stored, accuracy, ResultTimeText))
        return;
    if (services().sound)
        services().sound->beep();
    const QString answer = showInput(
        QStringLiteral("CONGRATULATIONS!") + kCR
            + QStringLiteral("You have established yourself as a Hall of Fame Inductee for this Quote and   Word "
                             "Grouping.")
            + kCR + kCR + QStringLiteral("Please enter your name below (Up to 8 letters)."),
        QStringLiteral("Hall of Fame Input Box"), QString());
    const QString name = hallOfFameName(answer);
    if (name.isEmpty())
        return;
    HallOfFameName = name;
    if (!writeHallOfFameRecord(HallOfFameRecordNumber, encodeHallOfFameRecord(name, accuracy, ResultTimeText)))
        ShowNotSaved(windowTitle(), QStringLiteral("The hall of fame entry"), kHallOfFameFile, false);
}

// Has two uses. With GameOption at 99 it fills the grid from the board and sets the option back to
// 3, without showing anything; in any other case it only shows what was filled in. So the entries
// seen are those from the moment the round ended.
void Form64::FillErrorsGrid()
{
    buildErrorsPanel();
    if (GameOption != 99) {
        // The cancel button and the focus are remembered only when the panel opens. If it is
        // already up they would be its own controls, and closing could not go back to the earlier
        // ones.
        if (!Panel3D7->isVisible()) {
            m_cancelBeforeErrors = cancelButton();
            m_focusBeforeErrors = focusWidget();
            setCancelButton(Command18);
        }
        Panel3D7->show();
        Panel3D7->raise();
        return;
    }
    GameOption = 3;
    Grid2->setCols(2);
    // One column for each box and one in front for the headings. Row 0 gets the answers and row 1
    // the player's words, each passed as a single text with tabs between the cells.
    Grid2->setCols(BoxCount + 1);
    Grid2->setRows(2);
    for (int c = 0; c <= BoxCount; ++c) {
        Grid2->setColumnShare(c, 5);
        Grid2->setColAlignment(c, c == 0 ? Qt::AlignRight : Qt::AlignHCenter);
    }
    Grid2->setCellText(0, 0, QStringLiteral("CORRECT:"));
    Grid2->setCellText(1, 0, QStringLiteral("YOUR ENTRIES:"));
    QStringList correct;
    QStringList entries;
    for (int i = 0; i < BoxCount; ++i) {
        correct << BoxAnswers.value(i).toUpper();
        entries << Label1[std::size_t(i)]->caption();
    }
    Grid2->pasteRow(0, 1, correct.join(QLatin1Char('\t')));
    Grid2->pasteRow(1, 1, entries.join(QLatin1Char('\t')));
}

void Form64::CloseErrorsPanel()
{
    // Set before the panel hides, so that its Close does not hand the focus on down the
    // Tab order first.
    if (!giveFocusBack(m_focusBeforeErrors, Panel3D7))
        Command1->setFocus();
    hideErrorsPanel();
}

// Also called on a change of option, when the panel may never have been built or opened. The
// cancel button is therefore changed only if it is really Command18, and Command2 takes over when
// no earlier one is known.
void Form64::hideErrorsPanel()
{
    Panel3D7->hide();
    if (Command18 && cancelButton() == Command18)
        setCancelButton(m_cancelBeforeErrors ? m_cancelBeforeErrors : Command2);
}

// ---------------------------------------------------------------- the clock

void Form64::QuoteTimerTick()
{
    // Advances the clock and shows it. TimerText keeps the last reading, which the report row
    // needs because StartOrEndRound zeroes the clock. A negative flood value leaves the bar as it
    // is.
    Clock.tick();
    TimerText = Clock.text();
    Label7->setCaption(TimerText);
    const int flood = Clock.floodPercent();
    if (flood >= 0)
        Panel3D5->setFloodPercent(flood);
    if (!Clock.reachedZero())
        return;
    // Set before the round is ended, because CheckBoxes and AddQuoteReportRow read it: an expired
    // round gets no automatic 100, and its row is marked as timed out. Command1 still reads End,
    // so StartOrEndRound takes its ending branch.
    TimedOut = 1;
    if (!isFinishMessage(Panel3D10->caption()))
        StartOrEndRound();
    else
        TimedOut = 0;
    Timer1->setInterval(0);
    Timer1->setEnabled(false);
    Frame3D1->setEnabled(true);
    if (GameOption != 3)
        Frame3D2->setEnabled(true);
    Command1->setEnabled(true);
    SetRoundMenusEnabled(true);
    FocusStartButton();
}

// ---------------------------------------------------------------- moves

void Form64::setHeldWordFont(const QString& text)
{
    // A text of 16 characters or more is set at 14 points instead of 18. Called with the caption
    // of the clicked box before it moves to Panel3D10; the colour is reset because results may
    // have changed it.
    setDesignedFontPoints(Panel3D10, text.size() > 15 ? 14 : 18);
    Panel3D10->setForeColor(consoleColor(0));
}

// In Click mode Panel3D10 acts as the player's hand, and a click swaps its caption with that of
// the box. The one action picks up, puts down and exchanges. In Word Entry a click only chooses
// the box to type into, and given or solved words cannot be chosen.
void Form64::ClickUpperBox(int i)
{
    if (i < 0 || i >= BoxCount)
        return;
    if (DragMode == 1)
        return;
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    if (AnswerRevealed == 1 || ReportState == 9) {
        WarnNext();
        return;
    }
    if (GameOption == 3) {
        if (EntryFlags[std::size_t(i)] == 0)
            return;
        CurrentEntryBox = std::int16_t(i);
        ClearEntryHighlight();
        setUpperBack(i, 11);
        return;
    }
    if (Command1->text() != kEnd)
        return;
    HideModePanel();
    WordBox* box = Label1[std::size_t(i)];
    setUpperFore(i, 0);
    setHeldWordFont(box->caption());
    // A countdown that stands at zero blocks the swap.
    const bool timeUp = Clock.countingDown && Clock.minutes == 0 && Clock.seconds == 0;
    if (!timeUp) {
        const QString inHand = Panel3D10->caption();
        Panel3D10->setCaption(box->caption());
        box->setCaption(inHand);
        // A move is counted once for each word carried. In Two Panels it counts when a word is
        // taken up, so putting a word from below into an empty box adds nothing here. In One Panel
        // it counts when a word lands, because CountMove then compares the box with its answer.
        if (GameOption == 0 && !Panel3D10->caption().isEmpty())
            CountMove(i);
        else if (GameOption == 1 && !box->caption().isEmpty())
            CountMove(i);
    }
    setUpperBack(i, box->caption().isEmpty() ? 11 : 15);
    // Case counts here, unlike in CheckBoxes. An emptied box makes no sound.
    if (!box->caption().trimmed().isEmpty())
        PlayAnswerSound(box->caption() == BoxAnswers.value(i));
}

// Swaps the hand with a lower box, like its upper counterpart, but each click counts as a move. A
// box left empty is hidden, and it comes back only when SetMoveMode returns a held word to it or
// when a new round or the shown answer fills it.
void Form64::ClickLowerBox(int i)
{
    if (i < 0 || i >= BoxCount || DragMode == 1 || GameOption != 0)
        return;
    if (AnswerRevealed == 1 || ReportState == 9) {
        WarnNext();
        return;
    }
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    if (Command1->text() != kEnd)
        return;
    HideModePanel();
    WordBox* box = lowerBox(i);
    setHeldWordFont(box->caption());
    const bool timeUp = Clock.countingDown && Clock.minutes == 0 && Clock.seconds == 0;
    if (!timeUp) {
        const QString inHand = Panel3D10->caption();
        Panel3D10->setCaption(box->caption());
        box->setCaption(inHand);
        if (box->caption().isEmpty())
            box->hide();
        CountMove(i);
    }
    setLowerBack(i, box->caption().isEmpty() ? 11 : 15);
}

void Form64::PressUpperBox(int i, Qt::MouseButton button)
{
    if (i < 0 || i >= BoxCount)
        return;
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    // Background 11 marks an empty place, which has nothing to drag. Word Entry never drags.
    if (DragMode != 1 || GameOption == 3 || upperBack(i) == 11)
        return;
    ClearUpperPickHighlight();
    ClearLowerPickHighlight();
    setUpperBack(i, 10);
    // PickedPanel tells the drop handlers which set the dragged box comes from: 1 for upper, 2 for
    // lower and 0 when nothing is picked. It must be set before the drag can end.
    PickedPanel = 1;
    PickedBox = std::int16_t(i);
    BoxDrag->begin(Label1[std::size_t(i)]);
    if (button == Qt::RightButton)
        ShowPopupMenu(button);
}

void Form64::PressLowerBox(int i, Qt::MouseButton button)
{
    if (i < 0 || i >= BoxCount || DragMode != 1)
        return;
    if (Command3->text() == kContinue) {
        WarnContinue();
        return;
    }
    // Only the lower highlight is cleared here, whereas PressUpperBox clears both sets. The picked
    // box then gets 10, which the drop and cancel functions look for.
    ClearLowerPickHighlight();
    setLowerBack(i, 10);
    PickedPanel = 2;
    PickedBox = std::int16_t(i);
    BoxDrag->begin(lowerBox(i));
    if (button == Qt::RightButton)
        ShowPopupMenu(button);
}

void Form64::TrackButtonOverUpperBox(Qt::MouseButtons buttons)
{
    ButtonHeldOverBox = buttons != Qt::NoButton ? 1 : 0;
}

// Finishes a drag on an upper box. From another upper box the two captions change places; from a
// lower box the word goes up and any word it replaces goes down into the source box. The move is
// counted after the captions have changed.
void Form64::DropOnUpperBox(int i, QWidget* dragged)
{
    if (i < 0 || i >= BoxCount)
        return;
    const int from = boxIndex(dragged, PickedPanel == 1);
    auto* source = qobject_cast<WordBox*>(dragged);
    WordBox* target = Label1[std::size_t(i)];
    if (!source || from < 0)
        return;
    // Equal captions mean that the box was dropped on itself or on one with the same words. The
    // board would not change, so the drag ends without counting a move.
    if (source->caption() == target->caption()) {
        ClearUpperPickHighlight();
        ClearLowerPickHighlight();
        PickedPanel = 0;
        CancelBoxDrags();
        return;
    }
    if (ButtonHeldOverBox == 1)
        return;
    if (PickedPanel == 1) {
        setUpperBack(from, 15);
        const bool wrong = source->caption() != BoxAnswers.value(i);
        // The error is counted here, because CountMove looks for errors only in Click mode. A
        // wrong drop in Drag mode is thus counted once and not twice.
        if (wrong && GameOption == 1) {
            ++m_shownErrors;
            showAccuracyOrErrors();
        }
        const QString moved = source->caption();
        source->setCaption(target->caption());
        target->setCaption(moved);
        setUpperFore(from, 0);
        setUpperFore(i, 0);
        setUpperBack(i, 15);
        if (source->caption().isEmpty())
            setUpperBack(from, 11);
        CountMove(i);
        if (wrong && GameOption == 1) {
            // HideErrors keeps back the colour and the sound. The box still blinks and the error
            // still counts.
            if (HideErrors == 0)
                setUpperFore(i, 12);
            flashBox(i);
            if (HideErrors == 0)
                PlayAnswerSound(false);
        }
    } else if (PickedPanel == 2) {
        setLowerBack(from, 15);
        const QString before = target->caption();
        target->setCaption(source->caption());
        setUpperFore(i, 0);
        setUpperBack(i, 15);
        // A source box with nothing to take back is hidden but keeps its old caption. SetMoveMode
        // therefore looks for hidden boxes as well as empty ones when it needs a free place.
        if (!before.isEmpty())
            source->setCaption(before);
        else
            source->hide();
        CountMove(i);
    }
    PickedPanel = 0;
    CancelBoxDrags();
    if (target->caption() == BoxAnswers.value(i))
        PlayAnswerSound(true);
}

// Words cannot be moved onto lower boxes. The drop only ends the pick, and the board stays as it
// was.
void Form64::DropOnLowerBox()
{
    ClearLowerPickHighlight();
    PickedPanel = 0;
}

// A drop between the upper boxes moves nothing. The lower highlight needs clearing only when the
// drag came from below.
void Form64::DropOnUpperPanel()
{
    ClearUpperPickHighlight();
    if (PickedPanel == 2)
        ClearLowerPickHighlight();
    PickedPanel = 0;
}

void Form64::DropOnLowerPanel()
{
    ClearLowerPickHighlight();
    PickedPanel = 0;
}

// A box from the upper panel loses its drag as soon as it passes over the lower one, while a lower
// box may travel freely over its own panel.
void Form64::DragOverLowerPanel()
{
    if (PickedPanel == 1)
        EndUpperBoxDrag();
}

// Leaving the word panels ends the drag whichever side it came from; the choice of function only
// decides which highlight is cleared. The control strip uses the same rule.
void Form64::DragOverSelectedWordPanel()
{
    if (PickedPanel == 1)
        EndUpperBoxDrag();
    else
        EndLowerBoxDrag();
}

void Form64::DragOverControlPanel()
{
    DragOverSelectedWordPanel();
}

void Form64::EndUpperBoxDrag()
{
    BoxDrag->cancel();
    PickedPanel = 0;
    ClearUpperPickHighlight();
}

void Form64::EndLowerBoxDrag()
{
    BoxDrag->cancel();
    PickedPanel = 0;
    ClearLowerPickHighlight();
}

// Counts one move and updates what depends on it. Two Panels works out the accuracy from boxes and
// moves each time. One Panel in Click mode compares the box that has just received a word and
// marks, blinks and counts it if it is wrong, so the caption must be in place before the call.
void Form64::CountMove(int box)
{
    ++MoveCount;
    Panel3D13->setCaption(QString::number(MoveCount));
    if (GameOption == 0) {
        Accuracy = std::int16_t(movesAccuracy(BoxCount, MoveCount));
        showAccuracyOrErrors();
    } else if (GameOption == 1 && DragMode == 0 && box >= 0 && box < BoxCount) {
        if (Label1[std::size_t(box)]->caption() != BoxAnswers.value(box)) {
            setUpperFore(box, 12);
            flashBox(box);
            ++m_shownErrors;
            showAccuracyOrErrors();
        }
    }
}

// Takes back the move counted for picking up a word that is then returned unused. The count does
// not go below 0, and with no moves the accuracy is set to 0 without calling movesAccuracy.
void Form64::UncountMove()
{
    if (MoveCount > 0)
        --MoveCount;
    Panel3D13->setCaption(QString::number(MoveCount));
    Accuracy = MoveCount == 0 ? 0 : std::int16_t(movesAccuracy(BoxCount, MoveCount));
    showAccuracyOrErrors();
}

// ---------------------------------------------------------------- options

void Form64::ShowModePanel()
{
    Panel3D23->show();
    Panel3D23->raise();
}

void Form64::HideModePanel()
{
    if (Panel3D23->isVisible())
        Panel3D23->hide();
}

// Off while a round runs and on again when it ends. The Words menu is left alone in Word Entry,
// which fixes one word per box.
void Form64::SetRoundMenusEnabled(bool enabled)
{
    if (GameOption < 3)
        mOW->menuAction()->setEnabled(enabled);
    mOT->setEnabled(enabled);
    mODOpt->setEnabled(enabled);
    Toolbar2->setButtonEnabled(1, enabled);
}

void Form64::ResetCheckControls()
{
    if (GameOption == 0)
        Panel3D15->setFloodPercent(0);
    // The report is hidden directly and the remembered state of Command5 dropped. Going through
    // hideReportPanel could enable Command5, which has to stay off while a round is running.
    Panel3D12->hide();
    m_displayOptionBeforeReport = false;
    Command5->setEnabled(false);
    Panel3D10->setCaption(QString());
    Command3->setText(kCheck);
    mOCon->setVisible(false);
    mOChk->setVisible(true);
    mOChk->setEnabled(true);
    Toolbar2->setButtonEnabled(2, true);
    mORep->setEnabled(false);
}

// Used by One Panel and Word Entry, which show errors instead of accuracy. It also switches off
// the Click entry of the Mode menu, and ChooseOnePanel enables that entry again afterwards.
void Form64::SetUpErrorCountDisplay()
{
    Panel3D15->setFloodType(FloodType::None);
    Panel3D15->setCaption(QStringLiteral("0"));
    Panel3D14->setCaption(QStringLiteral("# Errors"));
    setCancelButton(Command2);
    mOMClick->setEnabled(false);
    if (GameOption == 3)
        Option3D3[0]->setEnabled(false);
    HideAllBoxes();
}

void Form64::ResetStartMenuEntries()
{
    mOS->setVisible(true);
    mON->setVisible(false);
    mOE->setVisible(false);
    FocusStartButton();
}

// First step of every change of option. It leaves GameOption at 0, so the caller sets its own
// value next and only then calls SetUpGameOption. A running round is dropped without a report row.
void Form64::ResetForGameOption()
{
    ResetQuoteGame();
    Option3D4[0]->setValue(true);
    SetQuoteOrder(0);
    Command1->setText(kStart);
    hideReportPanel();
    hideErrorsPanel();
    Panel3D26->setCaption(QStringLiteral("1"));
    // The caption keeps the last article's number, as the status bar does, until Start.
}

// Sets the controls for the option already stored in GameOption. It clears all option marks and
// hides the keyboard, so the caller adds its own mark and, for Word Entry, its own panels
// afterwards.
void Form64::SetUpGameOption()
{
    const bool wordEntry = GameOption == 3;
    Option3D3[1]->setEnabled(!wordEntry);
    Option3D3[0]->setEnabled(!wordEntry);
    mOW->menuAction()->setEnabled(!wordEntry);
    Panel3D15->setBevelInner(GameOption == 0 ? Bevel::Inset : Bevel::None);
    mORep->setEnabled(false);
    Panel3D25->hide();
    Panel3D13->setCaption(QStringLiteral("0"));
    Accuracy = 0;
    m_shownErrors = 0;
    Panel3D15->setFloodPercent(0);
    Panel3D15->setCaption(QStringLiteral("0"));
    Label7->setCaption(QString());
    Panel3D5->setFloodPercent(0);
    Command3->setEnabled(false);
    mOChk->setEnabled(false);
    Toolbar2->setButtonEnabled(2, false);
    ShowResultCounts(false);
    ClearGameOptionChecks();
    TimerSetting = 1;
    // The timer is off after every change of option. SetTimerOption is called as well as the
    // option button, in case the button was already selected and gives no click.
    selectOption(Option3D1[0]);
    SetTimerOption(0);
    ClearReportTable();
    // Word Entry is fixed at one word per box and its Words frame is locked. The other options
    // start with 3, which is index 2 both for the option buttons and for SetWordsPerBox.
    if (wordEntry) {
        Panel3D11->setCaption(QStringLiteral("# Entries"));
        WordsPerBox = 1;
        selectGuarded(Option3D2[0]);
        SetWordsPerBox(0);
        Frame3D2->setEnabled(false);
        ShowModePanel();
    } else {
        Panel3D11->setCaption(QStringLiteral("# Moves"));
        WordsPerBox = 3;
        selectGuarded(Option3D2[2]);
        SetWordsPerBox(2);
        Frame3D2->setEnabled(true);
    }
    if (GameOption == 0) {
        Panel3D20->show();
        mOPLow->setEnabled(true);
        mOM->menuAction()->setEnabled(true);
        Frame3D3->setEnabled(true);
    } else {
        Panel3D20->hide();
        SetUpErrorCountDisplay();
        mOPLow->setEnabled(false);
        mOM->menuAction()->setEnabled(!wordEntry);
        Frame3D3->setEnabled(!wordEntry);
    }
    mOEr->setVisible(GameOption == 1);
    if (GameOption != 1)
        Toolbar2->setButtonEnabled(3, false);
    ShowQuoteDirections();
}

void Form64::ChooseOnePanel()
{
    // The heights are known only after StretchUpperFrame has run. When loadSteps calls this they
    // are still 0 and the activation does the stretching.
    if (UpperFrameFullHeight > 0) {
        setDesignedHeight(Panel3D19, UpperFrameFullHeight);
        setDesignedHeight(Panel3D1, UpperFrameFullHeight - 30);
        Panel3D20->hide();
    }
    ResetForGameOption();
    GameOption = 1;
    SetUpGameOption();
    mOOpt1->setChecked(true);
    // One Panel starts in Drag mode. The option is selected without its click acting, and
    // SetMoveMode then runs once.
    selectGuarded(Option3D3[1]);
    SetMoveMode(1);
    ResetStartMenuEntries();
    mOMClick->setEnabled(true);
}

void Form64::ChooseTwoPanels()
{
    // GameOption alone is not enough to tell, because ResetQuoteGame leaves it at 0 too. The menu
    // mark shows that the option was really set up.
    if (GameOption == 0 && mOOpt2->isChecked())
        return;
    ResetForGameOption();
    for (OptionButton* o : Option3D3)
        o->setChecked(false);
    GameOption = 0;
    SetUpGameOption();
    Panel3D15->setFloodType(FloodType::LeftToRight);
    Panel3D15->setFloodPercent(0);
    Panel3D14->setCaption(QStringLiteral("Accuracy"));
    HideAllBoxes();
    mOMClick->setEnabled(true);
    mOOpt2->setChecked(true);
    // The upper frame goes back to its designed height so that the lower panel has room beneath
    // it.
    if (UpperFrameBaseHeight > 0) {
        setDesignedHeight(Panel3D19, UpperFrameBaseHeight);
        setDesignedHeight(Panel3D1, UpperFrameBaseHeight - 30);
    }
    Option3D3[0]->setEnabled(true);
    selectGuarded(Option3D3[1]);
    SetMoveMode(1);
    ResetStartMenuEntries();
}

void Form64::ChooseWordGrouping(int index)
{
    if (index < 0 || index >= 6)
        return;
    SetUpWordEntryOption();
    mOOpt3Entries[std::size_t(index)]->setChecked(true);
    // Set after SetUpWordEntryOption, which resets the game and with it this code. The menu mark
    // is set late for the same reason, since the setup clears all grouping marks.
    WordGroupingCode = std::int16_t(kGroupingCodes[std::size_t(index)]);
    ShowWordEntryHint(QString::fromLatin1(kGroupingCaptions[std::size_t(index)]));
}

void Form64::SetUpWordEntryOption()
{
    letPendingEventsRun();
    ResetForGameOption();
    for (OptionButton* o : Option3D3)
        o->setChecked(false);
    GameOption = 3;
    DragMode = 0;
    CancelBoxDrags();
    for (QAction* entry : mOOpt3Entries)
        entry->setChecked(false);
    SetUpGameOption();
    if (UpperFrameFullHeight > 0) {
        setDesignedHeight(Panel3D19, UpperFrameFullHeight);
        setDesignedHeight(Panel3D1, UpperFrameFullHeight - 30);
    }
    // Centres the keyboard under the frame. With the designed widths this is 9570 / 2 - 9000 / 2 =
    // 285.
    const double width = designedTwips(Panel3D19).width();
    setDesignedLeft(Panel3D6, width / 2 - designedTwips(Panel3D6).width() / 2);
    // The texts of Command16 and Command17 below need the buttons that this call creates.
    buildKeyboard();
    Command16->setText(QStringLiteral(" <-- &Word"));
    Command17->setText(QStringLiteral(" Wo&rd -->"));
    ResetStartMenuEntries();
}

void Form64::ShowWordEntryHint(const QString& caption)
{
    ShowResultCounts(false);
    m_wordEntryCaption = caption;
    Panel3D23->setCaption(QStringLiteral("Word Entry Option") + kCR + caption);
    ShowModePanel();
}

void Form64::SetTimerOption(int index)
{
    // Index 0 is off and gives 1, index 1 is on and gives 2; the rest of the code tests for 2.
    // Switching on also asks for the seconds at the next start, through AskTimerPending. It does
    // not start the timer itself.
    TimerSetting = std::int16_t(index + 1);
    AskTimerPending = 0;
    Clock.countingDown = false;
    if (TimerSetting == 2) {
        Panel3D5->show();
        AskTimerPending = 9;
    } else {
        Panel3D5->hide();
    }
    Label7->setCaption(QString());
    Panel3D5->setFloodPercent(0);
    mOT->setChecked(TimerSetting == 2);
}

void Form64::ToggleTimerMenu()
{
    if (!mOT->isEnabled())
        return;
    // onMenu has already undone Qt's toggle, so the mark still shows the present state and the
    // other option is chosen. SetTimerOption then sets the new mark.
    selectOption(mOT->isChecked() ? Option3D1[0] : Option3D1[1]);
}

// The index counts from 0 and the setting from 1, so index 2 means three words in a box. It takes
// effect at the next start, when the article is grouped anew.
void Form64::SetWordsPerBox(int index)
{
    if (index < 0 || index > 3)
        return;
    WordsPerBox = std::int16_t(index + 1);
    for (int n = 0; n < 4; ++n)
        mOWEntries[std::size_t(n)]->setChecked(n == index);
}

// Switches between Click and Drag, also in the middle of a round. Click mode ends any drag and
// clears a picked lower box. Drag mode has no hand, so a word held in Panel3D10 must first go back
// to the board or it would be missing from the quote.
void Form64::SetMoveMode(int mode)
{
    ShowModePanel();
    if (mode == 0) {
        mOMClick->setChecked(true);
        mOMDrag->setChecked(false);
        Panel3D23->setCaption(QStringLiteral("Selected Word(s) Displayed Here"));
        DragMode = 0;
        CancelBoxDrags();
        for (int i = 0; i < BoxCount; ++i) {
            if (lowerBack(i) == 10) {
                setLowerBack(i, 15);
                break;
            }
        }
        return;
    }
    mOMClick->setChecked(false);
    mOMDrag->setChecked(true);
    DragMode = 1;
    Panel3D23->setCaption(QStringLiteral("Drag And Drop") + kCR + QStringLiteral("Mode Is Activated"));
    PickedPanel = 0;
    const QString inHand = Panel3D10->caption();
    if (inHand.isEmpty() || Command1->text() != kEnd)
        return;
    // The word in hand goes back into the first free box of the quote.
    if (GameOption == 0) {
        for (int i = 0; i < BoxCount; ++i) {
            WordBox* box = lowerBox(i);
            if (box->caption().isEmpty() || box->isHidden()) {
                box->setCaption(inHand);
                setLowerBack(i, 15);
                box->show();
                Panel3D10->setCaption(QString());
                // In Two Panels the move was counted when the word was picked up, so it is taken
                // back here. One Panel counts only when a word is put down, and its branch below
                // has nothing to undo.
                UncountMove();
                return;
            }
        }
    } else if (GameOption == 1) {
        for (int i = 0; i < BoxCount; ++i) {
            WordBox* box = Label1[std::size_t(i)];
            if (box->caption().isEmpty()) {
                box->setCaption(inHand);
                setUpperBack(i, 15);
                box->show();
                Panel3D10->setCaption(QString());
                return;
            }
        }
    }
}

void Form64::SetQuoteOrder(int order)
{
    QuoteOrder = std::int16_t(order);
    const bool select = order == 2;
    Command7->setEnabled(select);
    Command8->setEnabled(select);
    Panel3D26->setEnabled(select);
    if (order == 0) {
        // 0 makes the next start begin with article 1, since PickNextQuote adds one first. The
        // random order clears its used marks instead, and "Select:" keeps the article last played,
        // or takes 1 if there was none.
        CurrentArticle = 0;
    } else if (order == 1) {
        UsedArticles.fill(0);
        UsedArticleCount = 0;
        if (RandomSource* random = services().random)
            random->reseedFromClock();
    } else if (CurrentArticle == 0) {
        CurrentArticle = 1;
        Panel3D26->setCaption(QStringLiteral("1"));
    }
}

void Form64::ToggleShowErrors()
{
    mOEr->setChecked(!mOEr->isChecked());
    // The opposite of the menu mark: checked means that errors are shown. It affects the colour
    // and sound of a wrong drop in One Panel, while the count of errors goes on as before.
    HideErrors = mOEr->isChecked() ? 0 : 1;
    ShowErrorsTooltip();
}

void Form64::ShowErrorsTooltip()
{
    // The text names the state a click leads to, so it reads OFF while errors are being shown.
    if (QAction* button = Toolbar2->buttonAction(3))
        button->setToolTip(mOEr->isChecked() ? QStringLiteral("Show Errors - OFF") : QStringLiteral("Show Errors - ON"));
}

// ---------------------------------------------------------------- messages and colours

void Form64::ShowQuoteDirections()
{
    // Shown when an option is chosen; ResetBoxes removes the text from both word panels at the
    // next start.
    Panel3D1->setCaption(QString());
    Panel3D19->setCaption(QString());
    if (GameOption == 0) {
        Panel3D1->setCaption(QStringLiteral("In this Panel You Drag or Click") + kCR
                             + QStringLiteral("the Word Box From Below to") + kCR
                             + QStringLiteral("Where You Desire the Word(s)") + kCR + QStringLiteral("to be Displayed."));
        Panel3D2->setCaption(QStringLiteral("In this Panel Word(s) of the Quote") + kCR
                             + QStringLiteral("Will Appear in Random Order.") + kCR
                             + QStringLiteral("If in Drag Mode, Place the Arrow Over Label and") + kCR
                             + QStringLiteral("Drag to Desired Box above.") + kCR
                             + QStringLiteral("If in Click Mode, Click Appropriate Box") + kCR
                             + QStringLiteral("then Click Desired Box Above."));
    } else if (GameOption == 1) {
        Panel3D1->setCaption(QStringLiteral("In this Panel You Click or Drag") + kCR + QStringLiteral("the Word Box to")
                             + kCR + QStringLiteral(" Where You Desire the Word(s) ") + kCR
                             + QStringLiteral("to be Displayed."));
    } else {
        Panel3D1->setCaption(kCR + QStringLiteral("Depending on words selected,") + kCR
                             + QStringLiteral("Word Boxes will appear in which") + kCR
                             + QStringLiteral("you type the correct word, with") + kCR
                             + QStringLiteral("correct punctuation if required."));
    }
}

void Form64::WarnContinue()
{
    ShowDirectionsWarning(QStringLiteral("Please Click Continue to Resume Activity"), true);
}

void Form64::WarnNext()
{
    ShowDirectionsWarning(QStringLiteral("Please Click Next to Resume Activity"), true);
}

void Form64::WarnCloseErrors()
{
    ShowDirectionsWarning(QStringLiteral("Please Close View Errors to Resume Activity"), true);
}

// Yes opens the colour dialog, No returns to the default colour taken from Label3, and Cancel
// changes nothing. Whether the colour is the default is noted for each panel, because it is passed
// on when the colours are stored.
void Form64::ChooseWordPanelColor(bool upper)
{
    Panel3D* panel = upper ? Panel3D1 : Panel3D2;
    const MsgAnswer answer =
        showMessage(MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("Panel Color"), colorQuestion());
    if (answer == MsgAnswer::Cancel)
        return;
    if (answer == MsgAnswer::Yes) {
        const std::optional<WinColor> chosen =
            services().prompter ? services().prompter->chooseColor(panel->backColor()) : std::nullopt;
        if (!chosen)
            return; // a cancelled dialog changes nothing
        panel->setBackColor(*chosen);
        (upper ? UpperPanelColorIsDefault : LowerPanelColorIsDefault) = false;
    } else {
        panel->setBackColor(controlBackColor(Label3));
        (upper ? UpperPanelColorIsDefault : LowerPanelColorIsDefault) = true;
    }
    PanelColorChanged = true;
    if (GameOption == 3)
        focusFirstKey();
}

void Form64::SaveWordPanelColors()
{
    // Both records are written before the results are looked at, so a failure with the first does
    // not keep the second from being stored.
    const bool upper = WriteTextRecord(SettingsRecord::Form64UpperPanelColor,
                                       EncodeStoredColor(Panel3D1->backColor(), UpperPanelColorIsDefault));
    const bool lower = WriteTextRecord(SettingsRecord::Form64LowerPanelColor,
                                       EncodeStoredColor(Panel3D2->backColor(), LowerPanelColorIsDefault));
    if (!upper || !lower)
        ReportNotSaved(QStringLiteral("The panel colors"), SettingsRecord::Form64UpperPanelColor);
    UpperPanelColorIsDefault = false;
    LowerPanelColorIsDefault = false;
}

} // namespace vz
