/*
 * Runs the crossword window through four states, Ready, Choosing, Playing and Finished, which
 * applyWindowState sets from one table. Start draws a puzzle into m_puzzle and fills the clue
 * lists and cells from it; Use Puzzle opens play. Choosing a clue or a numbered cell sets
 * SelectedDirection and SelectedEntry, on which highlighting, typing, Word Help and the writing of
 * letters depend. The letters live in the cell labels, and a check reads them back from there.
 * LayoutGrid must have set GridColumns and LastCellIndex before a puzzle is drawn.
 */
#include "form25.h"

#include "crossword/builtinpuzzles.h"
#include "crossword/puzzlefile.h"
#include "platform/cluelistbox.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "platform/waits.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/procedures.h"
#include "shell/sounds.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

const QString kCaption = QStringLiteral("Crossword Puzzles");
const QString kInformationPanel = QStringLiteral("Information Panel");
const QString kWordHelpOp = QStringLiteral("&Word Help Option");
const QString kWordHelp = QStringLiteral("&Word Help");
// More than a colour: CheckPuzzle recognises a block by this background, so an open cell must not
// be painted with it.
constexpr WinColor kBlock = 0x00404040u;
// Positions in the side toolbar, counted from 1 in the order in which the constructor fills
// p.sideButtons: Check comes first, View Puzzle Words third. A change of that order must be made
// here too.
constexpr int kSideCheck = 1;
constexpr int kSideViewWords = 3;
// About how long the bars take to reach their values in a check.
constexpr int kBarFillMs = 600;

// A label placed later by the layout.
Label* makeTextLabel(QWidget* parent, const QString& name, double points, bool bold)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFont(legacyFont(kDesignFace, points, bold));
    return label;
}

// Without the tab stop a control still takes the focus from a click; the Tab key just passes it
// by. The tab-stop methods below use this to keep Tab among the buttons of the panel in front.
void setTabStop(QWidget* control, bool on)
{
    control->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// Rounds to the nearest whole twip, halves upward: 526.15 becomes 526. LayoutGrid uses it so that
// fractions do not add up along a row.
int wholeTwips(double value)
{
    return int(std::floor(value + 0.5));
}

// What each of the four states enables; applied whole at every change of state.
struct StateRow {
    const char* startCaption;
    bool startEnabled;
    bool startMenuShown; // mOS shown (enabled) / mON shown
    bool nextMenuEnabled;
    bool choosing;       // mOUse, mONew enabled; choice panel shown
    bool checking;       // Check and View Puzzle Words
    bool playingHelp;    // "&Word Help" with mOWH, else "&Word Help Option" with mOW
    bool helpButtonEnabled;
    bool optionsEnabled; // subject and level frames, "Puzzle &Level"
    bool soundEntry;     // top-toolbar entry 27
    int puzzleState;
    bool gameInProgress;
};

// applyWindowState picks the row with int(state), so the rows must stay in the order of the
// WindowState values. A new column needs a value in all four rows and a line in applyWindowState
// that applies it.
constexpr StateRow kStateTable[] = {
    // Ready
    {"&Start", true, true, false, false, false, false, true, true, true, 1, false},
    // Choosing
    {"&Next", false, false, false, true, false, false, false, false, false, 1, true},
    // Playing
    {"&Next", false, false, false, false, true, true, true, false, false, 0, true},
    // Finished
    {"&Next", true, false, true, false, false, false, true, true, true, 1, false},
};

} // namespace

// ---------------------------------------------------------------- construction

Form25::Form25(QWidget* parent) : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(kCaption);
    setFont(legacyFont(kDesignFace, 8.25));

    // Controls and menus come first: connectControls and the frame parameters below use the
    // pointers these two calls fill.
    buildControls();
    buildMenus();
    connectControls();
    setDefaultButton(Command1);
    setCancelButton(Command2);

    ActivityFrameParameters p;
    p.mainPanel = SSPanel1;
    p.wallpaperImage = Image1;
    p.defaultColorSource = Label4;
    p.panelColorList = {SSPanel1};
    p.disabledEntries = {ActivityCode::Crossword, ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.ownLoadSteps = [this] { loadSteps(); };
    p.ownPanelLayout = [this] { panelLayout(); };
    p.ownActivationEnd = [this] { activationEnd(); };
    p.sideButtons = {
        {QStringLiteral("Check"), QStringLiteral("Check"), QStringLiteral("cwcheck.png"), [this] { CheckPuzzle(); }},
        {QStringLiteral("WordHelp"), QStringLiteral("Word Help"), QStringLiteral("cwhelp.png"),
         [this] { WordHelpCommand(); }},
        {QStringLiteral("ViewWords"), QStringLiteral("View Puzzle Words"), QStringLiteral("cwview.png"),
         [this] { ViewPuzzleWords(); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    p.helpTopic = [] { return 2002; };
    p.fallbackColor = 0x8000u;
    p.offersFamilyNames = false;
    p.popupControls = {SSPanel1, Panel3D1, Panel3D2, Panel3D7[0], Panel3D7[1], Label2, Panel3D11, Frame3D1, Panel3D4,
                       Frame1, Panel3D12, Panel3D8, Panel3D16, Panel3D23, Command1, Command2, Command3, Command4,
                       Command5, Command6, Command7, Command8, Command9, Command10, Command11, Command3D1, List1,
                       List2, Label9, Image1};
    for (QWidget* w : Panel3D3)
        p.popupControls.push_back(w);
    for (QWidget* w : Label1)
        p.popupControls.push_back(w);
    for (QWidget* w : Option3D1)
        p.popupControls.push_back(w);
    for (QWidget* w : Option3D2)
        p.popupControls.push_back(w);
    for (QWidget* w : Panel3D14)
        p.popupControls.push_back(w);
    p.closesOnLoadError = false;
    // The reset also empties the draw sets, so the draws start afresh when the activity is opened
    // again.
    p.resetOnClose = [this] {
        ResetCrosswordState();
        GameInProgress = false;
    };
    p.letEventsRunOnReturn = true;
    SetUpActivityWindow(std::move(p));
}

Form25::~Form25() = default;

// Creates the controls once, at designed positions in twips; LayoutGrid, panelLayout and
// SelectClue move some of them later. The order of creation matters, because Qt stacks a later
// sibling over an earlier one and several panels here share one place and are shown in turn.
void Form25::buildControls()
{
    QWidget* area = centralWidget();
    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->hide();

    SSPanel1 = makePanel(area, QStringLiteral("SSPanel1"), QString(), 780, 720, 10825, 7335, 8.25, false);
    SSPanel1->hide();
    Panel3D1 = makePanel(SSPanel1, QStringLiteral("Panel3D1"), QString(), 160, 90, 10500, 7154, 8.25, false);
    Label4 = makeTextLabel(Panel3D1, QStringLiteral("Label4"), 8.25, false);
    Label4->setBackColor(kButtonFace);
    Label4->hide();

    // Answer bar.
    Panel3D2 = makePanel(Panel3D1, QStringLiteral("Panel3D2"), QString(), 90, 80, 7330, 497, 8.25, false);
    Label9 = makeTextLabel(Panel3D2, QStringLiteral("Label9"), 8.25, true);
    Label9->setTransparent(true);
    placeTwips(Label9, 90, 144, 6210, 259);
    Label5 = makeTextLabel(Panel3D2, QStringLiteral("Label5"), 8.25, true);
    placeTwips(Label5, 90, 115, 100, 259);
    Label5->setAutoSize(true);
    Label5->hide();
    Command3D1 = makeButton(Panel3D2, QStringLiteral("Command3D1"), QString(), 180, 130, 1800, 226);
    Command3D1->hide();

    // Grid.
    Panel3D7[1] = makePanel(Panel3D1, indexedName("Panel3D7", 1), QString(), 90, 544, 7335, 4561, 8.25, false);
    Label2 = makeTextLabel(Panel3D7[1], QStringLiteral("Label2"), 8.25, false);
    Label2->setBackColor(0x00FF0000u);
    placeTwips(Label2, 75, 80, 7175, 4406);
    // Lies behind Panel3D7[0], which is created after it on the same parent. CheckPuzzle uncovers
    // it by hiding the grid panel once the puzzle is right.
    Panel3D27 = makePanel(Panel3D7[1], QStringLiteral("Panel3D27"), QString(), 0, 0, 6060, 3489, 8.25, false);
    Panel3D27->setBackColor(0x00FF0000u);
    struct ShapeSpec {
        ShapeKind kind;
        double left, top, width, height;
        WinColor fill;
        int border;
    };
    const ShapeSpec shapes[] = {
        {ShapeKind::Circle, 150, 144, 5595, 3204, 0x0000FFFFu, 2}, {ShapeKind::Oval, 3195, 924, 575, 385, 0, 1},
        {ShapeKind::Oval, 2050, 937, 575, 385, 0, 1},              {ShapeKind::Oval, 1755, 1400, 2340, 1586, 0, 1},
        {ShapeKind::Rectangle, 1620, 1400, 2685, 548, 0x0000FFFFu, 0},
        {ShapeKind::Oval, 1845, 1487, 2160, 1240, 0x0000FFFFu, 0},
    };
    // The drawing order differs from the numbering, so the number is looked up: the second shape
    // drawn, k = 1, is named Shape3 and kept at index 2 of SmileyShapes.
    const int order[] = {1, 3, 2, 4, 5, 6}; // Shape1, Shape3, Shape2, ...: back to front
    for (int k = 0; k < 6; ++k) {
        auto* shape = new Shape(Panel3D27);
        shape->setObjectName(QStringLiteral("Shape%1").arg(order[k]));
        shape->setShape(shapes[k].kind);
        shape->setFilled(true);
        shape->setFillColor(shapes[k].fill);
        shape->setBorderColor(0);
        shape->setBorderWidth(shapes[k].border);
        placeTwips(shape, shapes[k].left, shapes[k].top, shapes[k].width, shapes[k].height);
        SmileyShapes[std::size_t(order[k] - 1)] = shape;
    }
    Panel3D27->hide();
    Panel3D7[0] = makePanel(Panel3D7[1], indexedName("Panel3D7", 0), QString(), 150, 200, 7035, 4161, 8.25, false);
    Panel3D7[0]->setBevelOuter(Bevel::None);
    Panel3D7[0]->setBorderWidth(0);
    // All 144 cells are made here whatever the level: a panel whose caption is the clue number,
    // and on it a label for the letter. Position and size are provisional until LayoutGrid runs.
    // Level 1 uses the first 104, which is 13 columns by 8 rows.
    for (int i = 0; i < Crossword::kAllCells; ++i) {
        Panel3D* cell = makePanel(Panel3D7[0], indexedName("Panel3D14", i), QString(), 0, 0, 540, 520, 6, false);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setBorderWidth(0);
        cell->setBevelOuter(Bevel::Inset);
        cell->setForeColor(0);
        Panel3D14[std::size_t(i)] = cell;
        Label* letter = makeTextLabel(cell, indexedName("Label3", i), 8.25, true);
        // A click on the letter is a click on its cell, and only one.
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label3[std::size_t(i)] = letter;
    }

    // Clue lists.
    const char* headers[] = {"Across", "Down"};
    const WinColor headerColors[] = {0x000000C0u, 0x00008000u};
    // k = 0 is Across and k = 1 Down. The panels take places 2 and 3 of Panel3D3, the headers
    // places 0 and 1 of Label1, and the lists become List1 and List2.
    for (int k = 0; k < 2; ++k) {
        Panel3D* panel = makePanel(
            Panel3D1, indexedName("Panel3D3", k + 2), QString(), k == 0 ? 90 : 5245, 5121, 5175, 2006, 8.25, false);
        Panel3D3[std::size_t(k + 2)] = panel;
        Label* header = makeTextLabel(panel, indexedName("Label1", k), 12, true);
        header->setCaption(QString::fromLatin1(headers[k]));
        header->setAlignment(Qt::AlignCenter);
        header->setBorder(true);
        header->setForeColor(0x00FFFFFFu);
        header->setBackColor(headerColors[k]);
        placeTwips(header, 75, 95, 5015, 347);
        Label1[std::size_t(k)] = header;
        auto* list = new ClueListBox(panel);
        list->setObjectName(k == 0 ? QStringLiteral("List1") : QStringLiteral("List2"));
        list->setFont(legacyFont(kDesignFace, 8.25, true));
        placeTwips(list, 75, 465, 5010, 1400);
        (k == 0 ? List1 : List2) = list;
    }

    // Side panel.
    Panel3D3[0] = makePanel(Panel3D1, indexedName("Panel3D3", 0), QString(), 7410, 80, 3015, 5014, 8.25, false);
    Panel3D* side = Panel3D3[0];
    Panel3D11 = makePanel(side, QStringLiteral("Panel3D11"), QString(), 90, 176, 2820, 1041, 8.25, false);
    Frame3D1 = new Frame3D(Panel3D11);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setCaption(QStringLiteral("&Puzzle Subjects"));
    Frame3D1->setUseMnemonic(true);
    Frame3D1->setFont(legacyFont(kDesignFace, 8.25, true));
    placeTwips(Frame3D1, 30, 15, 2760, 981);
    const char* subjects[] = {"Gospel Related", "Puzzles on Any Subject"};
    for (int k = 0; k < 2; ++k) {
        auto* option = new OptionButton(QString::fromLatin1(subjects[k]), Frame3D1);
        option->setObjectName(indexedName("Option3D1", k));
        option->setFont(legacyFont(kDesignFace, 8.25, true));
        placeTwips(option, 120, 263 + 330 * k, 2550, 300);
        Option3D1[std::size_t(k)] = option;
    }
    Panel3D4 = makePanel(side, QStringLiteral("Panel3D4"), QString(), 90, 1264, 2820, 943, 8.25, false);
    Frame1 = new Frame3D(Panel3D4);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("Puzzle &Level"));
    Frame1->setUseMnemonic(true);
    Frame1->setFont(legacyFont(kDesignFace, 8.25, true));
    placeTwips(Frame1, 30, 15, 2760, 883);
    for (int k = 0; k < 2; ++k) {
        auto* option = new OptionButton(QStringLiteral("Level %1").arg(k + 1), Frame1);
        option->setObjectName(indexedName("Option3D2", k));
        option->setFont(legacyFont(kDesignFace, 8.25, true));
        placeTwips(option, k == 0 ? 120 : 1290, 263, 1100, 300);
        Option3D2[std::size_t(k)] = option;
    }

    Panel3D12 = makePanel(side, QStringLiteral("Panel3D12"), QString(), 90, 2305, 2820, 1254, 13.5, true);
    Panel3D12->setForeColor(0x00FF0000u);
    Panel3D12->setCaption(kInformationPanel);
    // These three result lines and the three bars below lie on the same information panel and take
    // turns: a check hides the lines before it shows the bars, and hides the bars before it shows
    // the lines again.
    Panel3D19 = makePanel(Panel3D12, QStringLiteral("Panel3D19"), QString(), 130, 30, 2545, 431, 13.5, true);
    Panel3D20 = makePanel(Panel3D12, QStringLiteral("Panel3D20"), QString(), 130, 404, 2545, 447, 13.5, true);
    Panel3D21 = makePanel(Panel3D12, QStringLiteral("Panel3D21"), QString(), 130, 793, 2545, 375, 13.5, true);
    for (Panel3D* line : {Panel3D19, Panel3D20, Panel3D21}) {
        line->setBevelOuter(Bevel::None);
        line->setBorderWidth(0);
    }
    Panel3D19->setForeColor(0x00FF0000u);
    const double barLefts[] = {465, 1215, 1920};
    const WinColor barColors[] = {0x00800000u, 0x000000FFu, 0x00FF00FFu};
    // k is the number that BarStep::bar carries, 0 correct, 1 wrong and 2 blank, so CheckPuzzle
    // can use it directly as an index. The order of the bars and the caption "Correct Wrong Blank"
    // must agree as well.
    for (int k = 0; k < 3; ++k) {
        Panel3D* bar
            = makePanel(Panel3D12, indexedName("Panel3D15", k), QString(), barLefts[k], 144, 495, 780, 8.25, true);
        bar->setFloodType(FloodType::BottomToTop);
        bar->setFloodColor(barColors[k]);
        bar->setForeColor(0);
        bar->setBevelOuter(Bevel::Inset);
        Panel3D15[std::size_t(k)] = bar;
    }

    Panel3D8 = makePanel(side, QStringLiteral("Panel3D8"), QString(), 90, 3660, 2820, 1212, 8.25, false);
    Command3 = makeButton(Panel3D8, QStringLiteral("Command3"), QStringLiteral("&Check"), 115, 101, 1090, 995);
    Command3->setEnabled(false);
    Command4 = makeButton(Panel3D8, QStringLiteral("Command4"), kWordHelpOp, 1260, 101, 1415, 288);
    Command1 = makeButton(Panel3D8, QStringLiteral("Command1"), QStringLiteral("&Start"), 1260, 414, 675, 678);
    Command2 = makeButton(Panel3D8, QStringLiteral("Command2"), QStringLiteral("E&xit"), 2000, 414, 675, 678);

    // The puzzle choice panel and the Word Help Option panel lie over the side panel.
    Panel3D16 = makePanel(side, QStringLiteral("Panel3D16"), QString(), 75, 85, 2850, 4864, 9.75, true);
    Panel3D16->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D16->setForeColor(0x00800000u);
    Command5 = makeButton(Panel3D16, QStringLiteral("Command5"), QStringLiteral("&Use Puzzle"), 200, 3520, 1200, 560);
    Command6 = makeButton(Panel3D16, QStringLiteral("Command6"), QStringLiteral("&Next Puzzle"), 1450, 3520, 1200, 560);
    Command10
        = makeButton(Panel3D16, QStringLiteral("Command10"), QStringLiteral("&Word Help Option"), 200, 4150, 1200, 560);
    Command11
        = makeButton(Panel3D16, QStringLiteral("Command11"), QStringLiteral("Exit &Activity"), 1450, 4150, 1200, 560);
    Panel3D16->hide();

    Panel3D23 = makePanel(side, QStringLiteral("Panel3D23"), QString(), 75, 81, 2865, 4869, 12, true);
    Panel3D23->setCaption(QStringLiteral("Word Help Option"));
    Panel3D23->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D23->setBackColor(0x00C0C0C0u);
    Label* help3 = makeTextLabel(Panel3D23, indexedName("Label1", 3), 8.25, true);
    help3->setWordWrap(true);
    help3->setAlignment(Qt::AlignCenter);
    help3->setTransparent(true);
    help3->setForeColor(0x00FF0000u);
    help3->setCaption(QStringLiteral("This Option gives you the ability to view the correct word, if you give up and "
                                     "want to see the answer for the currently selected clue."));
    placeTwips(help3, 195, 478, 2445, 1080);
    Label1[3] = help3;
    Label* help4 = makeTextLabel(Panel3D23, indexedName("Label1", 4), 8.25, true);
    help4->setWordWrap(true);
    help4->setAlignment(Qt::AlignCenter);
    help4->setTransparent(true);
    help4->setForeColor(0x00000080u);
    help4->setCaption(QStringLiteral("To provide some challenge to this activity, there is a limit on the number of "
                                     "times the Word Help can be used within a puzzle.  The default is set at 3 times "
                                     "when you enter this activity, but you can select from 0 to 6 times:"));
    placeTwips(help4, 195, 1570, 2505, 1731);
    Label1[4] = help4;
    Command8 = makeButton(Panel3D23, QStringLiteral("Command8"), QStringLiteral("&Increase"), 960, 3331, 1000, 288);
    Command9 = makeButton(Panel3D23, QStringLiteral("Command9"), QStringLiteral("&Decrease"), 960, 3648, 1000, 288);
    Panel3D24 = makePanel(Panel3D23, QStringLiteral("Panel3D24"), QString(), 1980, 3335, 615, 591, 18, true);
    Panel3D24->setForeColor(0x00FF0000u);
    // Shows WordHelpLimit, which loadSteps sets to 3. The caption is not read back; the Increase
    // and Decrease commands change the number and then rewrite it.
    Panel3D24->setCaption(QStringLiteral("3"));
    Command7 = makeButton(Panel3D23, QStringLiteral("Command7"), QStringLiteral("&OK"), 960, 4017, 1000, 328);
    Panel3D23->hide();
}

// mOW and mOWH share one place in the menu, and so do mOS and mON: applyWindowState shows one of a
// pair and hides the other. mOChk, mOUse, mONew and mOEnd start disabled because there is no
// puzzle yet to act on.
void Form25::buildMenus()
{
    mOP = addSubMenu(mO, QStringLiteral("mOP"), QStringLiteral("&Puzzle Subjects"));
    mOPG = addEntry(mOP, QStringLiteral("mOPG"), QStringLiteral("&Gospel Related"), MenuCheckable);
    mOPO = addEntry(mOP, QStringLiteral("mOPO"), QStringLiteral("&Puzzles on Any Subject"), MenuCheckable);
    addSeparator(mO);
    mOPL = addSubMenu(mO, QStringLiteral("mOPL"), QStringLiteral("Puzzle &Level"));
    mOPL1 = addEntry(mOPL, QStringLiteral("mOPL1"), QStringLiteral("Level &1"), MenuCheckable | MenuChecked);
    mOPL2 = addEntry(mOPL, QStringLiteral("mOPL2"), QStringLiteral("Level &2"), MenuCheckable);
    addSeparator(mO);
    mOChk = addEntry(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), MenuDisabled);
    mOW = addEntry(mO, QStringLiteral("mOW"), QStringLiteral("&Word Help Option"), MenuCheckable);
    mOWH = addEntry(mO, QStringLiteral("mOWH"), QStringLiteral("&Word Help"), MenuHidden);
    addSeparator(mO);
    mOUse = addEntry(mO, QStringLiteral("mOUse"), QStringLiteral("&Use Puzzle"), MenuDisabled);
    mONew = addEntry(mO, QStringLiteral("mONew"), QStringLiteral("&Next Puzzle"), MenuDisabled);
    addSeparator(mO);
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    mON = addEntry(mO, QStringLiteral("mON"), QStringLiteral("&Next"), MenuHidden);
    mOEnd = addEntry(mO, QStringLiteral("mOEnd"), QStringLiteral("&View Puzzle Words"), MenuDisabled);
    addSeparator(mO);
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
}

// A command's button and menu entry lead to the same method, so a rule placed there holds for
// both. The focus handlers do more than set captions: they take up waiting keys, clear marks and
// rebuild the tab order, so moving the focus in code has these effects too.
void Form25::connectControls()
{
    connect(Command1, &QAbstractButton::clicked, this, guardedSlot([this] { StartCommand(); }));
    connect(mOS, &QAction::triggered, this, guardedSlot([this] { StartCommand(); }));
    connect(mON, &QAction::triggered, this, guardedSlot([this] { StartCommand(); }));
    connect(Command2, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(mOExit, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    connect(Command3, &QAbstractButton::clicked, this, guardedSlot([this] { CheckPuzzle(); }));
    connect(mOChk, &QAction::triggered, this, guardedSlot([this] { CheckPuzzle(); }));
    connect(Command4, &QAbstractButton::clicked, this, guardedSlot([this] { WordHelpCommand(); }));
    connect(mOWH, &QAction::triggered, this, guardedSlot([this] { WordHelpCommand(); }));
    // Turning the mark back first leaves the change to OpenWordHelpOption. On opening, the click
    // sets the mark, this line clears it and the method sets it again; on closing, the same three
    // steps end with it cleared.
    connect(mOW, &QAction::triggered, this, guardedSlot([this] {
                // The entry's mark follows the panel, not the click.
                mOW->setChecked(!mOW->isChecked());
                OpenWordHelpOption();
            }));
    connect(Command10, &QAbstractButton::clicked, this, guardedSlot([this] { OpenWordHelpOption(); }));
    connect(Command7, &QAbstractButton::clicked, this, guardedSlot([this] { CloseWordHelpOption(); }));
    connect(Command8, &QAbstractButton::clicked, this, guardedSlot([this] { IncreaseWordHelpLimit(); }));
    connect(Command9, &QAbstractButton::clicked, this, guardedSlot([this] { DecreaseWordHelpLimit(); }));
    connect(Command5, &QAbstractButton::clicked, this, guardedSlot([this] { UsePuzzle(); }));
    connect(mOUse, &QAction::triggered, this, guardedSlot([this] {
                mONew->setEnabled(false);
                mOUse->setEnabled(false);
                UsePuzzle();
            }));
    connect(Command6, &QAbstractButton::clicked, this, guardedSlot([this] { NextPuzzle(); }));
    connect(mONew, &QAction::triggered, this, guardedSlot([this] { NextPuzzle(); }));
    connect(Command11, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivityButton(); }));
    connect(mOEnd, &QAction::triggered, this, guardedSlot([this] { ViewPuzzleWords(); }));
    connect(Command3D1, &QAbstractButton::clicked, this, guardedSlot([this] { ActivateAnswerBox(); }));

    for (int k = 0; k < 2; ++k) {
        // The handlers carry the choice into PuzzleSubject or PuzzleLevel. Choosing a level also
        // lays the grid out anew, which empties the clue lists and the cells.
        Option3D1[std::size_t(k)]->setClickHandler([this, k] { SetPuzzleSubject(k); });
        Option3D2[std::size_t(k)]->setClickHandler([this, k] { LayoutGrid(k); });
        setGotFocusHandler(
            Option3D1[std::size_t(k)], [this] { Panel3D12->setCaption(QStringLiteral("Puzzle Subjects")); });
        setGotFocusHandler(
            Option3D2[std::size_t(k)], [this] { Panel3D12->setCaption(QStringLiteral("Puzzle Level")); });
    }
    connect(mOPG, &QAction::triggered, this, guardedSlot([this] { selectFromMenu(Option3D1, 0); }));
    connect(mOPO, &QAction::triggered, this, guardedSlot([this] { selectFromMenu(Option3D1, 1); }));
    connect(mOPL1, &QAction::triggered, this, guardedSlot([this] { selectFromMenu(Option3D2, 0); }));
    connect(mOPL2, &QAction::triggered, this, guardedSlot([this] { selectFromMenu(Option3D2, 1); }));

    for (int i = 0; i < Crossword::kAllCells; ++i) {
        connect(Panel3D14[std::size_t(i)], &Panel3D::clicked, this, guardedSlot([this, i] { ClickCell(i); }));
    }
    connect(List1, &ClueListBox::selectionMade, this, guardedSlot([this] { SelectClue(Crossword::Across); }));
    connect(List2, &ClueListBox::selectionMade, this, guardedSlot([this] { SelectClue(Crossword::Down); }));
    setGotFocusHandler(List1, [this] { ClueListGotFocus(Crossword::Across); });
    setGotFocusHandler(List2, [this] { ClueListGotFocus(Crossword::Down); });
    // While List1 has the focus the tab stops are off, so Tab is handled here: the stops come back
    // and the mark 99 makes ClueListGotFocus start the Down list at its first clue.
    List1->onTab = [this] {
        EnableClueTabStops();
        DownListJumpMark = 99;
        List2->setFocus(Qt::TabFocusReason);
        return true;
    };
    // A key typed on a clue list waits in PendingKeyCode until the answer box has the focus. The 0
    // passed here makes HandleAnswerKey take that key, or do nothing when none is waiting.
    setGotFocusHandler(Command3D1, [this] { HandleAnswerKey(0); });
    setGotFocusHandler(Command3, [this] { Panel3D12->setCaption(QStringLiteral("Check Button")); });
    setGotFocusHandler(Command4, [this] {
        Panel3D12->setCaption(Command4->text() == kWordHelpOp ? QStringLiteral("Word Help Option")
                                                              : QStringLiteral("Word Help"));
    });
    setGotFocusHandler(Command1, [this] {
        Panel3D12->setCaption(Command1->text() == QLatin1String("&Start") ? kInformationPanel
                                                                          : QStringLiteral("Next Puzzle Button"));
        // 2 is what View Puzzle Words leaves behind. Once this button has the focus the form
        // counts as having no puzzle in play, and a click on a cell or a clue list gives the
        // warning.
        if (PuzzleState == 2)
            PuzzleState = 1;
    });
    setLostFocusHandler(Command1, [this] { HideResultLines(); });
    setGotFocusHandler(Command2, [this] {
        // Leaving the Down list for Exit gives up the chosen word. The upper limit 49 keeps out
        // 1111, the mark for no Down clue, so the block does not run a second time before a clue
        // is chosen again.
        if (ActiveClueList == 2 && DownListIndex >= 0 && DownListIndex <= 49) {
            List2->deselect(DownListIndex);
            for (int i = 0; i <= LastCellIndex; ++i) {
                // Colour 11 marks the lit word. Testing for it leaves the blocks and the colours
                // left by a check as they are.
                if (Panel3D14[std::size_t(i)]->backColor() == consoleColor(11))
                    setCellBack(i, 15);
            }
            // With this mark the next focus on the Across list goes to its first clue.
            // SelectedDirection 0 makes HandleAnswerKey drop letters, since there is no word for
            // them.
            DownListIndex = 1111;
            SelectedDirection = 0;
            // No word is chosen now: the clue line and the answer box name none.
            Label9->setCaption(QString());
            Command3D1->setText(QString());
            TypedAnswer.clear();
            TypedLength = 0;
            Command4->setEnabled(false);
            mOWH->setEnabled(false);
        }
        Panel3D12->setCaption(QStringLiteral("Exit Button"));
    });
    // When Use Puzzle takes the focus the Tab ring shrinks to the four buttons of the choice
    // panel, so that Tab cannot reach the controls that the panel covers.
    setGotFocusHandler(Command5, [this] {
        DisableTabStops();
        for (QWidget* w : {Command5, Command6, Command10, Command11})
            setTabStop(w, true);
    });
    // The same for the Word Help Option panel: Tab then moves among OK, Increase and Decrease.
    setGotFocusHandler(Command7, [this] {
        DisableTabStops();
        for (QWidget* w : {Command7, Command8, Command9})
            setTabStop(w, true);
    });
}

// Goes through the option button, whose click handler sets PuzzleSubject or PuzzleLevel; the menu
// marks are then written from these two values.
void Form25::selectFromMenu(std::array<OptionButton*, 2>& options, int index)
{
    options[std::size_t(index)]->setValue(true);
    // A checkable entry turns its own mark over when chosen; the options decide the marks.
    mOPG->setChecked(PuzzleSubject == 0);
    mOPO->setChecked(PuzzleSubject == 1);
    mOPL1->setChecked(PuzzleLevel == 0);
    mOPL2->setChecked(PuzzleLevel == 1);
}

// ---------------------------------------------------------------- opening and state

void Form25::loadSteps()
{
    Option3D1[1]->setValue(true);
    PuzzleSubject = 1;
    SetPuzzleSubject(1);
    Option3D2[0]->setValue(true);
    // The reset clears the level, the help limit, LastCellIndex and GridColumns but keeps
    // PuzzleSubject. The limit of 3 and LayoutGrid(0) must therefore come after it.
    ResetCrosswordState();
    WordHelpLimit = 3;
    HideResultLines();
    for (Panel3D* bar : Panel3D15)
        bar->hide();
    PuzzleNumber = 0;
    PuzzleState = 1;
    for (int i = 0; i < Crossword::kAllCells; ++i) {
        Label* letter = Label3[std::size_t(i)];
        letter->setAlignment(Qt::AlignCenter);
        letter->setForeColor(consoleColor(1));
        letter->setTransparent(true);
        // LayoutGrid shows all cells for Level 2 but does not hide any for Level 1, so the 40
        // cells beyond the first 104 are hidden here.
        if (i >= 104)
            Panel3D14[std::size_t(i)]->hide();
    }
    LayoutGrid(0);
    ActiveClueList = 0;
    const QStringList lines = {QString(), QString(), QStringLiteral("There are several"),
                               QStringLiteral("diferent puzzles available"), QStringLiteral("for the Subject and"),
                               QStringLiteral("Level currently selected."), QStringLiteral("Please select the"),
                               QStringLiteral("Appropriate Command"), QStringLiteral("Button Below"),
                               QStringLiteral("to Continue.")};
    Panel3D16->setCaption(lines.join(kCR));
    const WinColor face = Frame1->backColor();
    for (Panel3D* panel : {Panel3D1, Panel3D2, Panel3D3[0], Panel3D3[2], Panel3D3[3], SSPanel1, Panel3D4, Panel3D8,
                           Panel3D11, Panel3D16, Panel3D23, Panel3D12, Panel3D19, Panel3D20, Panel3D21, Panel3D24})
        panel->setBackColor(face);
    applyWindowState(WindowState::Ready);
}

// LayoutGrid empties the lists and the cells, so it runs on the first call and not again; a repeat
// would wipe out a puzzle in play. Later calls just centre the smiley panel.
void Form25::panelLayout()
{
    if (!m_firstActivationDone) {
        m_firstActivationDone = true;
        LayoutGrid(0);
        Option3D2[0]->setValue(true);
    }
    const QRectF frame = designedTwips(Panel3D7[1]);
    const QRectF smiley = designedTwips(Panel3D27);
    // With the designed sizes, 7335 by 4561 for the frame and 6060 by 3489 for the panel, this
    // gives 637.5 from the left and 536 from the top.
    moveDesigned(Panel3D27, (frame.width() - smiley.width()) / 2, (frame.height() - smiley.height()) / 2);
}

void Form25::activationEnd()
{
    Command1->setFocus(Qt::OtherFocusReason);
    SetDefaultPointer();
}

// The one place that turns a state into enabled, shown and captioned controls. It overwrites what
// callers set on these controls before, so a deviation from the table, such as the menu entries
// FinishPuzzle enables, has to be made after the call.
void Form25::applyWindowState(WindowState state)
{
    m_state = state;
    const StateRow& row = kStateTable[int(state)];
    Command1->setText(QString::fromLatin1(row.startCaption));
    Command1->setEnabled(row.startEnabled);
    mOS->setVisible(row.startMenuShown);
    mOS->setEnabled(row.startMenuShown);
    mON->setVisible(!row.startMenuShown);
    mON->setEnabled(row.nextMenuEnabled);
    mOUse->setEnabled(row.choosing);
    mONew->setEnabled(row.choosing);
    Panel3D16->setVisible(row.choosing);
    Command3->setEnabled(row.checking);
    mOChk->setEnabled(row.checking);
    Toolbar2->setButtonEnabled(kSideCheck, row.checking);
    mOEnd->setEnabled(row.checking);
    Toolbar2->setButtonEnabled(kSideViewWords, row.checking);
    Command4->setText(row.playingHelp ? kWordHelp : kWordHelpOp);
    // In play the button means Word Help and is of use only with a limit above 0. Elsewhere it
    // opens the option panel, where the limit itself is set, so a limit of 0 must not block it.
    const bool helpEnabled = row.helpButtonEnabled && (!row.playingHelp || WordHelpLimit > 0);
    Command4->setEnabled(helpEnabled);
    mOW->setVisible(!row.playingHelp);
    mOWH->setVisible(row.playingHelp);
    mOWH->setEnabled(row.playingHelp && helpEnabled);
    Frame3D1->setEnabled(row.optionsEnabled);
    Frame1->setEnabled(row.optionsEnabled);
    mOPL->menuAction()->setEnabled(row.optionsEnabled);
    if (row.soundEntry)
        UnlockSoundSettings();
    else
        LockSoundSettings();
    // PuzzleState is 0 in play, 1 with no puzzle in play and 2 after the words were revealed. The
    // table holds no 2, so ViewPuzzleWords writes it again after the state has changed.
    PuzzleState = row.puzzleState;
    GameInProgress = row.gameInProgress;
    // With no puzzle in play a clue list only warns when it takes the focus: Tab must
    // pass it by, or the ring stops there. Use Puzzle makes them stops again.
    if (state != WindowState::Playing) {
        setTabStop(List1, false);
        setTabStop(List2, false);
    }
}

// Returns the form to its values before a puzzle, apart from the chosen subject. GridColumns and
// LastCellIndex become 0, so LayoutGrid must run before a puzzle can be drawn, and WordHelpLimit
// must be set again. Controls are not touched: lists, cells and captions keep what they show.
void Form25::ResetCrosswordState()
{
    appState().ActivityVariant = 0;
    const int subject = PuzzleSubject;
    const int saved = SavedActiveClueList;
    const int reveal = RevealInProgress;
    PuzzleLevel = 0;
    LastCellIndex = 0;
    GridColumns = 0;
    GameInProgress = false;
    PuzzleState = 0;
    WordHelpLimit = 0;
    WordHelpsLeft = 0;
    CheckResultsShown = 0;
    SelectedEntry = SelectedDirection = HighlightedDirection = 0;
    ActiveClueList = 0;
    AcrossListIndex = DownListIndex = 0;
    StartCell = EndCell = HighlightStartCell = HighlightEndCell = 0;
    ClickedCellNumber = NumberClickToggle = 0;
    DownListJumpMark = 0;
    PendingKeyCode = 0;
    TypedAnswer.clear();
    TypedLength = 0;
    SelectedAnswer.clear();
    EnteredWord.clear();
    WordHelpAnswer = 0;
    CorrectCount = WrongCount = BlankCount = 0;
    PuzzleNumber = 0;
    PuzzleFileName.clear();
    m_puzzle.clear();
    for (PuzzleDrawSet& set : m_sets)
        set.reset();
    PuzzleSubject = subject;
    SavedActiveClueList = saved;
    RevealInProgress = reveal;
}

// A subject other than 0 counts as 1, so PuzzleSubject stays usable as a draw set index. The two
// menu marks follow it and exclude each other.
void Form25::SetPuzzleSubject(int subject)
{
    PuzzleSubject = subject == 0 ? 0 : 1;
    mOPG->setChecked(PuzzleSubject == 0);
    mOPO->setChecked(PuzzleSubject == 1);
}

// raise() is needed because the Word Help Option panel was created later on the same parent and
// would otherwise lie on top. Giving Use Puzzle the focus also limits the Tab ring to this panel.
void Form25::ShowPuzzleChoicePanel()
{
    Panel3D16->show();
    Panel3D16->raise();
    Command5->setFocus(Qt::OtherFocusReason);
}

// After the message the focus must leave the clue list, or the list would keep it with no puzzle
// in play. The panel lying in front decides where it goes: the Word Help Option panel is tested
// first, then the choice panel, then Start if it can be pressed.
void Form25::WarnNotStarted()
{
    ShowDirectionsWarning(
        QStringLiteral("Please click appropriate") + kCR + QStringLiteral("Button to begin the Activity."), true,
        QStringLiteral("Cross Word Activity"));
    PuzzleState = 1;
    if (Panel3D23->isVisible()) {
        Command7->setFocus(Qt::OtherFocusReason);
        DeselectClueLists();
    } else if (Panel3D16->isVisible()) {
        Command5->setFocus(Qt::OtherFocusReason);
        DeselectClueLists();
    } else if (Command1->isEnabled()) {
        Command1->setFocus(Qt::OtherFocusReason);
    }
}

// Takes the tab stops from the eleven buttons and both lists; callers then give them back to the
// controls they want. Outside PuzzleState 2 it also disables the subject and level frames, which
// CloseWordHelpOption or the next applyWindowState enables again. After a reveal they stay open
// for the choice of the next puzzle.
void Form25::DisableTabStops()
{
    for (QWidget* w : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9,
                       Command10, Command11})
        setTabStop(w, false);
    setTabStop(List1, false);
    setTabStop(List2, false);
    if (PuzzleState != 2) {
        Frame3D1->setEnabled(false);
        Frame1->setEnabled(false);
    }
}

void Form25::EnableClueTabStops()
{
    for (QWidget* w : std::initializer_list<QWidget*>{List1, List2, Command2, Command3})
        setTabStop(w, true);
}

void Form25::EnableMainTabStops()
{
    for (QWidget* w : {Command1, Command2, Command3, Command4})
        setTabStop(w, true);
}

// Called once when the option panel opens and once when it closes. The mark is right as long as
// these calls stay paired, since the panel's visibility is not consulted here.
void Form25::ToggleWordHelpOptionCheck()
{
    mOW->setChecked(!mOW->isChecked());
}

// Opens the choice of a puzzle: shows the panel, goes to Choosing and draws a first puzzle, whose
// clues and grid the player sees before accepting it. Play begins with UsePuzzle. The state is
// changed before the draw, so a failed draw has to change it back.
void Form25::StartCommand()
{
    // Kept in a member because NextPuzzle may fail much later, while the state is already
    // Choosing, and must still be able to return to where Start was pressed.
    m_stateBeforeStart = m_state;
    const WindowState before = m_state;
    setStatusText(kCaption);
    GameInProgress = true;
    List1->setEnabled(true);
    List2->setEnabled(true);
    List1->clear();
    List2->clear();
    Command4->setEnabled(false);
    mOWH->setEnabled(false);
    Label9->hide();
    ShowPuzzleChoicePanel();
    // The old word's cells no longer match the new puzzle. With HighlightedDirection 0,
    // HighlightSelectedWord does not try to paint them back.
    SelectedEntry = SelectedDirection = HighlightedDirection = 0;
    applyWindowState(WindowState::Choosing);
    if (!LoadRandomPuzzle()) {
        // No usable puzzle file: back to where Start was pressed, with nothing drawn.
        applyWindowState(before);
        List1->clear();
        List2->clear();
        m_puzzle.clear();
        Panel3D12->setCaption(kInformationPanel);
        Command1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // CheckResultsShown is 0 until a puzzle has been loaded, which makes CheckPuzzle return at
    // once, 1 when one is loaded and no results are up, and 9 while the result lines show.
    CheckResultsShown = 1;
    ActiveClueList = 0;
    Panel3D12->setCaption(kInformationPanel);
    HideResultLines();
}

// Replaces the drawn puzzle while the choice panel stays open. When no file can be used, the form
// goes back to the state from before Start, which also hides the panel.
void Form25::NextPuzzle()
{
    if (!LoadRandomPuzzle()) {
        applyWindowState(m_stateBeforeStart);
        List1->clear();
        List2->clear();
        m_puzzle.clear();
        Command1->setFocus(Qt::OtherFocusReason);
        return;
    }
    SetDefaultPointer();
}

// Begins play with the puzzle already drawn. The helps are refilled from the limit; with a limit
// of 0 the count is 0 already, because the methods that change the limit set both numbers.
void Form25::UsePuzzle()
{
    if (WordHelpLimit > 0)
        WordHelpsLeft = WordHelpLimit;
    // Must come before the focus moves to List1: it sets PuzzleState to 0, and with 1 the list's
    // focus handler would warn that the activity has not started.
    applyWindowState(WindowState::Playing);
    Panel3D12->setCaption(QStringLiteral("Start"));
    Label9->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, List1, List2})
        setTabStop(w, true);
    List1->setFocus(Qt::OtherFocusReason);
    // 1111 stands for no Down clue chosen. ClueListGotFocus, on finding it for the Across list,
    // goes to the first Across clue and opens the answer box.
    DownListIndex = 1111;
}

void Form25::ExitActivityButton()
{
    ResetCrosswordState();
    close();
}

// ---------------------------------------------------------------- puzzles and grid

void Form25::clearCells()
{
    // Goes through all 144 cells whatever the level. The backgrounds must be reset as well,
    // because a block is known by its colour and an old one would count as a block in the next
    // check.
    for (int i = 0; i < Crossword::kAllCells; ++i) {
        Panel3D14[std::size_t(i)]->setCaption(QString());
        Label3[std::size_t(i)]->setCaption(QString());
        setCellBack(i, 15);
    }
}

// A negative colour index asks for the block colour. Cells outside the array are ignored, since
// the cells of a damaged puzzle may lie beyond the grid. Panel and label get the same colour, so
// the letter does not stand in a box of another shade.
void Form25::setCellBack(int cell, int colorIndex)
{
    if (cell < 0 || cell >= Crossword::kAllCells)
        return;
    const WinColor color = colorIndex < 0 ? kBlock : consoleColor(colorIndex);
    Panel3D14[std::size_t(cell)]->setBackColor(color);
    Label3[std::size_t(cell)]->setBackColor(color);
}

// Lists, puzzle and cells are emptied before the draw, so a failure leaves an empty grid and not
// the old puzzle. Subject 0 reads a file and may return false; subject 1 takes a built-in puzzle
// and returns true. The grid itself is not laid out here: it must already fit PuzzleLevel.
bool Form25::LoadRandomPuzzle()
{
    SetBusyPointer();
    List1->clear();
    List2->clear();
    m_puzzle.clear();
    if (services().random)
        services().random->reseedFromClock();
    clearCells();
    if (PuzzleSubject == 0)
        return LoadGospelPuzzleFile();
    // Subject and level have their own draw set, so a restart in one does not touch the others.
    // The callback announces the restart and then sets the busy pointer again, because loading
    // goes on.
    PuzzleNumber = drawPuzzleNumber(drawSet(1, PuzzleLevel), *services().random, [] {
        AnnounceRestart(QStringLiteral("Puzzles for this Subject and Level"));
        SetBusyPointer();
    });
    storeBuiltInPuzzle(PuzzleLevel, PuzzleNumber, m_puzzle);
    fillListsAndGrid();
    SetDefaultPointer();
    return true;
}

// Draws numbers until a file can be used. Failures are counted by distinct number, so drawing the
// same bad number twice counts once, and the search ends when all 20 have failed or the limit of
// attempts is reached.
bool Form25::LoadGospelPuzzleFile()
{
    PuzzleDrawSet& set = drawSet(0, PuzzleLevel);
    // The search gives up only once every number has failed in it: a restart on the way
    // frees the numbers drawn before it, the readable ones among them, so with one
    // readable file left the set starts over (saying so) and gives that puzzle again.
    std::array<bool, Crossword::kPuzzlesPerSet + 1> failed{};
    // The array has 21 places so that puzzle numbers 1 to 20 can index it directly. The range test
    // below protects it from a number outside these.
    int failedCount = 0;
    for (int attempt = 0; attempt < kMaxDrawsWithoutFile && failedCount < Crossword::kPuzzlesPerSet; ++attempt) {
        PuzzleNumber = drawPuzzleNumber(set, *services().random, [] {
            AnnounceRestart(QStringLiteral("Puzzles for this Subject and Level"));
            SetBusyPointer();
        });
        PuzzleFileName = puzzleFileName(PuzzleLevel, PuzzleNumber);
        PuzzleFileRead read = loadPuzzleFile(PuzzleFileName, PuzzleLevel);
        if (!read.usable()) {
            // Keeps the reason of the last file that failed; a file that can be used clears it
            // again.
            m_lastFileReason = read.reason;
            if (PuzzleNumber >= 1 && PuzzleNumber <= Crossword::kPuzzlesPerSet && !failed[std::size_t(PuzzleNumber)]) {
                failed[std::size_t(PuzzleNumber)] = true;
                ++failedCount;
            }
            continue;
        }
        m_lastFileReason.clear();
        m_puzzle = std::move(read.puzzle);
        fillListsAndGrid();
        SetDefaultPointer();
        return true;
    }
    // Nothing usable: the set starts afresh, without a restart message next time.
    set.reset();
    PuzzleNumber = 0;
    ShowFilesLoadError();
    return false;
}

// Puts m_puzzle on the screen. Entry k becomes item k - 1 of its list, which SelectClue and
// SelectWordAtCell count on. Lists and cells must be empty beforehand, since this method adds
// items and sets captions but removes nothing.
void Form25::fillListsAndGrid()
{
    List2->addItems(clueListItems(m_puzzle, Crossword::Down));
    List1->addItems(clueListItems(m_puzzle, Crossword::Across));
    // A new puzzle's clues are shown from the first.
    List1->scrollToTop();
    List2->scrollToTop();
    m_puzzle.EntryCount = m_puzzle.DownEntryCount + m_puzzle.AcrossEntryCount;
    // The numbers come from the pattern and not from the entries. A '1' cell gets its number, a
    // '*' cell the block colour, and a blank cell keeps the open background from clearCells.
    // LastCellIndex limits the work to the level's grid.
    const auto numbers = cellNumbers(m_puzzle.GridPattern, LastCellIndex);
    for (int i = 0; i <= LastCellIndex && i < Crossword::kAllCells; ++i) {
        if (numbers[std::size_t(i)] > 0)
            Panel3D14[std::size_t(i)]->setCaption(QString::number(numbers[std::size_t(i)]));
        else if (i < m_puzzle.GridPattern.size() && m_puzzle.GridPattern[i] == u'*')
            setCellBack(i, -1);
    }
}

// Sets the level together with LastCellIndex and GridColumns, then places all 144 cells in rows.
// Clue lists, numbers, letters and blocks are lost on the way, so it must not run while a puzzle
// is in play.
void Form25::LayoutGrid(int level)
{
    SetBusyPointer();
    const QRectF frame = designedTwips(Panel3D7[1]);
    const double containerWidth = frame.width() - 300;
    const double containerHeight = frame.height() - 400;
    PuzzleLevel = level == 1 ? 1 : 0;
    List1->clear();
    List2->clear();
    // The grid and its frame stay hidden while the cells are moved, so the half-finished layout is
    // not seen; both are shown again at the end.
    Panel3D7[0]->hide();
    Panel3D7[1]->hide();
    double left = 0;
    double top = 0;
    int column = 0;
    double totalHeight = 0;
    double totalWidth = 0;
    mOPL1->setChecked(PuzzleLevel == 0);
    mOPL2->setChecked(PuzzleLevel == 1);
    // Index of the last cell, not the number of cells: 8 rows of 13 end at 103, 8 rows of 18 at
    // 143.
    LastCellIndex = PuzzleLevel == 1 ? 143 : 103;
    GridColumns = Crossword::columns(PuzzleLevel);
    const int c = GridColumns;
    // With the designed frame of 7335 by 4561 twips the room is 7035 by 4161. A cell is then about
    // 541 by 520 at Level 1 and 391 by 520 at Level 2.
    const double cellWidth = containerWidth / c;
    const double cellHeight = containerHeight / Crossword::kRows;
    for (int i = 0; i < Crossword::kAllCells; ++i) {
        Panel3D* cell = Panel3D14[std::size_t(i)];
        Label* letter = Label3[std::size_t(i)];
        cell->setEnabled(PuzzleLevel == 1 || i <= 103);
        cell->setCaption(QString());
        // On a return to Level 1 the cells from 104 on are not hidden. They land in rows below the
        // eighth, past the height given to Panel3D7[0], which cuts them off.
        if (PuzzleLevel == 1)
            cell->setVisible(true);
        setDesignedGeometry(cell, left, top, cellWidth, cellHeight);
        // Both levels start with empty letters: a Level 2 layout keeps nothing of the last puzzle.
        letter->setCaption(QString());
        setCellBack(i, 15);
        // The narrower cells of Level 2 set the letter's width from the cell's width, about 195
        // twips. At Level 1 it comes from the height, about 416.
        const double letterWidth = PuzzleLevel == 1 ? 0.5 * cellWidth : 0.8 * cellHeight;
        // The letter ends inside its cell's lower edge, so that it is seen whole.
        setDesignedGeometry(letter, 0.2 * cellWidth, 0.3 * cellHeight, letterWidth, 0.68 * cellHeight);
        setDesignedFontPoints(cell, 6);
        setDesignedFontPoints(letter, 8.25);
        // Neighbouring cells overlap by 15 twips, one pixel at 96 dots per inch, so their borders
        // fall together. At Level 1 the second cell starts at 541.15 - 15, rounded to 526, and the
        // third at 1052.
        if (column == c - 1) {
            column = 0;
            top = wholeTwips(cellHeight + top - 15);
            if (PuzzleLevel == 1 || i < 104)
                totalHeight += cellHeight - 15;
            left = 0;
        } else {
            ++column;
            left = wholeTwips(cellWidth + left - 15);
            // The last column takes the other branch, so the first row adds 12 widths at Level 1.
            // Cell 13, the first of the second row, still passes this test and adds the
            // thirteenth: 13 times 526.15 gives 6840.
            if (i < c + 1)
                totalWidth += cellWidth - 15;
        }
    }
    // Centres the grid in its frame. At Level 1 it is 6840 by 4041 and starts at 247.5 and 260.
    setDesignedGeometry(Panel3D7[0], frame.width() / 2 - totalWidth / 2, frame.height() / 2 - totalHeight / 2,
                        totalWidth, totalHeight);
    // Cell indexes mean other places on a grid with other columns, so no word may stay selected or
    // lit.
    SelectedEntry = SelectedDirection = HighlightedDirection = 0;
    Panel3D7[1]->show();
    Panel3D7[0]->show();
    SetDefaultPointer();
}

// ---------------------------------------------------------------- selection and entry

ClueListBox* Form25::listOf(int direction) const
{
    return direction == Crossword::Across ? List1 : List2;
}

// Makes the list's selected item the current word: it sizes and places the answer box, shows the
// clue and sets SelectedEntry, SelectedAnswer and SelectedDirection before it lights the cells. It
// runs on a selection and also when a list takes the focus, so typed letters that were not yet
// entered are dropped in both cases.
void Form25::SelectClue(int direction)
{
    const bool across = direction == Crossword::Across;
    ClueListBox* list = listOf(direction);
    ClearCheckResults();
    Command3D1->show();
    Command3D1->setText(QString());
    if (!across) {
        TypedAnswer.clear();
        TypedLength = 0;
    }
    const int index = list->selectedIndex();
    const QString item = list->itemText(index);
    // A negative index means that nothing is selected. The second test turns away an item without
    // a leading number, which stands for no entry.
    if (index < 0 || numberValue(item) <= 0) {
        Panel3D12->setCaption(QString());
        Label9->setCaption(QString());
        return;
    }
    setDesignedWidth(Command3D1, 100);
    setDesignedLeft(Command3D1, 6000);
    QString trimmed = item;
    while (trimmed.startsWith(u' '))
        trimmed.remove(0, 1);
    // The number is one or two digits long, so two characters hold it: "12 - CLUE" gives "12 -
    // Across". The blanks were removed first, or "  1 - CLUE" would give none of it.
    Panel3D12->setCaption(trimmed.left(2) + (across ? QStringLiteral(" - Across") : QStringLiteral(" - Down")));
    if (across) {
        TypedAnswer.clear();
        TypedLength = 0;
    }
    // The first dash is the separator, because a number stands before it; a dash inside the clue
    // comes later. Adding 2 skips the dash and the blank after it.
    const qsizetype dash = item.indexOf(u'-');
    const QString clueLine = QStringLiteral(" ") + item.mid(dash + 2) + QStringLiteral(":") + QString(30, u' ');
    Label5->setCaption(clueLine);
    const CrosswordEntry& entry = m_puzzle.entry(direction, index + 1);
    QString answer = entry.Answer;
    while (answer.startsWith(u' '))
        answer.remove(0, 1);
    // The box grows with the answer: five Across letters give 950 twips. Three give 570, which is
    // under 600 and becomes 700, so that a short answer still has a box that can be read.
    double width = double(answer.size()) * (across ? 190 : 200);
    if (width < 600)
        width = 700;
    if (appState().DisplayMode == Display::FullScreen)
        width += 300;
    setDesignedWidth(Command3D1, width);
    // The clue is shown whole, its colon included, and the box just after the colon. The
    // clue is measured in the designed font, so that the resizer's scale applies once; a
    // clue too long for the bar beside its box is drawn smaller.
    const QString clue = QStringLiteral(" ") + item.mid(dash + 2) + QStringLiteral(":");
    Label9->setCaption(clue);
    constexpr double kClueFont = 8.25;
    const QFontMetricsF metrics(legacyFont(kDesignFace, kClueFont, true));
    double clueWidth = pixelsToTwips(int(std::ceil(metrics.horizontalAdvance(clue)))) + 60; // with rounding room
    // What the bar leaves for the clue after the label's left edge, the margins and the box: 7330
    // - 90 - 100 - 950 - 90 is 6100 for a box of 950.
    const double room = designedTwips(Panel3D2).width() - designedTwips(Label9).x() - 100 - width - 90;
    double points = kClueFont;
    if (clueWidth > room && room > 0) {
        // A clue measuring 7625 twips in a room of 6100 is drawn at 8.25 x 0.8, or 6.6 points.
        // Below 5 points it is not reduced further; the label is then still held to the room.
        points = std::max(5.0, kClueFont * room / clueWidth);
        clueWidth = room;
    }
    setDesignedFontPoints(Label9, points);
    setDesignedWidth(Label9, clueWidth);
    setDesignedLeft(Command3D1, std::round(designedTwips(Label9).x() + clueWidth + 10));
    Command3D1->show();
    // The entry, answer and direction must be set before HighlightSelectedWord, which finds the
    // cells to light from them.
    SelectedEntry = index + 1;
    (across ? AcrossListIndex : DownListIndex) = index;
    SelectedAnswer = entry.Answer;
    SelectedDirection = direction;
    HighlightSelectedWord();
    ActiveClueList = direction;
}

// Keeps one list active at a time: the other loses its selection, this one gets its last clue
// back, and the tab stops and Word Help follow. The marks 1111 and 99 ask for the first clue
// instead of the last one.
void Form25::ClueListGotFocus(int direction)
{
    const bool across = direction == Crossword::Across;
    ActiveClueList = direction;
    ClueListBox* other = listOf(across ? Crossword::Down : Crossword::Across);
    other->deselect(across ? DownListIndex : AcrossListIndex);
    // The check comes before a clue is chosen, since with no puzzle in play there is none.
    // WarnNotStarted moves the focus on to a button.
    if (PuzzleState == 1) {
        WarnNotStarted();
        return;
    }
    // The list's clue was deselected when the other list took the focus: it chooses its
    // last clue again, so that the word lit, the clue line and the typed letters stay one.
    ClueListBox* list = listOf(direction);
    const int last = across ? AcrossListIndex : DownListIndex;
    // The stored index may come from a longer list or be a mark such as 1111, so an index outside
    // the list falls back to the first clue. If an item is still selected, SelectClue just shows
    // it again.
    if (list->selectedIndex() < 0 && list->count() > 0)
        list->selectIndex(last >= 0 && last < list->count() ? last : 0, true);
    else
        SelectClue(direction);
    if (across) {
        // The mark is used up here, otherwise each return to this list would jump to the first
        // clue. The Enter key sent to the list goes through onKeyDown, which hands the focus to
        // the answer box; HandleAnswerKey then drops the waiting Enter, and the player can type.
        if (DownListIndex == 1111) {
            List1->selectIndex(0, true);
            AcrossListIndex = 0;
            DownListIndex = 0;
            sendKey(KeyCode::Enter);
        }
    } else if (DownListJumpMark == 99) {
        // Set by Tab in the Across list and after the last Across word is entered. It is cleared
        // at once, so a later focus returns to the last Down clue.
        DownListJumpMark = 0;
        List2->selectIndex(0, true);
    }
    SelectedDirection = direction;
    // In the Across list Tab is taken by onTab, which leads to the Down list. From there Tab moves
    // on through both lists, Exit and Check.
    if (across)
        DisableTabStops();
    else
        EnableClueTabStops();
    // With no helps left the button is not touched here; RevealSelectedWord disables it after
    // telling the player.
    if (WordHelpsLeft > 0) {
        Command4->setEnabled(true);
        mOWH->setEnabled(true);
    }
}

// Cells without a number do nothing. A block has no caption either, so numberValue gives 0 for it.
void Form25::ClickCell(int cell)
{
    if (cell < 0 || cell >= Crossword::kAllCells)
        return;
    if (PuzzleState == 1) {
        WarnNotStarted();
        return;
    }
    if (numberValue(Panel3D14[std::size_t(cell)]->caption()) >= 1)
        SelectWordAtCell(cell);
}

// Finds the Across and the Down entry that carry the cell's number and chooses between them;
// repeated clicks on a number with both change the direction. Selecting the item and giving the
// list the focus then bring the clue and the answer box up to date.
void Form25::SelectWordAtCell(int cellIndex)
{
    if (cellIndex < 0 || cellIndex >= Crossword::kAllCells)
        return;
    const int n = numberValue(Panel3D14[std::size_t(cellIndex)]->caption());
    int a = 0;
    int d = 0;
    for (int k = 1; k <= m_puzzle.AcrossEntryCount && a == 0; ++k) {
        if (numberValue(m_puzzle.entry(Crossword::Across, k).NumberText) == n)
            a = k;
    }
    for (int k = 1; k <= m_puzzle.DownEntryCount && d == 0; ++k) {
        if (numberValue(m_puzzle.entry(Crossword::Down, k).NumberText) == n)
            d = k;
    }
    if (a == 0 && d == 0)
        return; // a number no entry carries: nothing to choose
    ClearCheckResults();
    SelectedDirection = 0;
    Command3D1->show();
    Command3D1->setText(QString());
    TypedAnswer.clear();
    TypedLength = 0;
    // NumberClickToggle remembers the direction. With both entries the first click sets 7, then 8,
    // chooses Across and leaves 9. A second click on the same number finds 9, chooses Down, goes
    // to 10 and back to 0, so a third click starts with Across again. A number with no Across
    // entry chooses Down whatever the toggle says.
    if (!(n == ClickedCellNumber && NumberClickToggle == 9)) {
        ClickedCellNumber = n;
        if (a)
            NumberClickToggle = 7;
        if (d)
            NumberClickToggle += 1;
    }
    if (a && NumberClickToggle < 9) {
        SelectedDirection = Crossword::Across;
        SelectedEntry = a;
        if (NumberClickToggle == 8)
            NumberClickToggle = 9;
    } else if (d) {
        SelectedDirection = Crossword::Down;
        SelectedEntry = d;
        if (NumberClickToggle == 9)
            NumberClickToggle = 10;
    }
    if (NumberClickToggle == 10)
        NumberClickToggle = 0;
    if (SelectedDirection == 0)
        return;
    SelectedAnswer = m_puzzle.entry(SelectedDirection, SelectedEntry).Answer;
    ClueListBox* list = listOf(SelectedDirection);
    // SelectedEntry counts from 1 and list items from 0.
    list->selectIndex(SelectedEntry - 1, true);
    HighlightSelectedWord();
    list->setFocus(Qt::OtherFocusReason);
}

// Paints the old word back before the new one is lit, so a cell where both cross ends up lit. The
// old range is kept in HighlightStartCell, HighlightEndCell and HighlightedDirection, apart from
// the selection, because SelectedDirection has changed by the time this runs.
void Form25::HighlightSelectedWord()
{
    auto paint = [this](int first, int last, int step, int color) {
        // GridColumns is 0 after ResetCrosswordState, and with a step of 0 the loop for a Down
        // word would not end.
        if (step <= 0)
            return;
        for (int cell = first; cell <= last; cell += step)
            setCellBack(cell, color);
    };
    if (HighlightedDirection == Crossword::Across)
        paint(HighlightStartCell, HighlightEndCell, 1, 15);
    else if (HighlightedDirection == Crossword::Down)
        paint(HighlightStartCell, HighlightEndCell, GridColumns, 15);
    const int direction = SelectedDirection == Crossword::Across ? Crossword::Across : Crossword::Down;
    const auto cells = entryCells(m_puzzle.entry(direction, SelectedEntry), direction, GridColumns);
    if (cells.empty())
        return;
    StartCell = HighlightStartCell = cells.front();
    EndCell = HighlightEndCell = cells.back();
    HighlightedDirection = direction;
    for (int cell : cells) {
        if (cell <= LastCellIndex)
            setCellBack(cell, 11);
    }
}

// Edits the typed word by one key, given directly or waiting in PendingKeyCode. Backspace removes
// a letter, a letter is added as a capital while the answer has room, and control keys are
// dropped. TypedAnswer, TypedLength and the text of the box are kept equal, and the waiting key is
// cleared so that it is not used twice.
void Form25::HandleAnswerKey(int keyCode)
{
    if (keyCode >= 14 && keyCode <= 64)
        return;
    ClearCheckResults();
    // The waiting key wins over the argument: when the box gets the focus the argument is 0, and
    // the key typed on the list is the one to handle.
    if (PendingKeyCode > 0)
        keyCode = PendingKeyCode;
    if (keyCode <= 0)
        return;
    if (SelectedDirection == 0) {
        PendingKeyCode = 0; // no word chosen: a letter would have nowhere to go
        return;
    }
    // Enter on a list serves to move into the box, so here it is just used up. Of the control
    // characters Backspace, 8, goes on.
    if (PendingKeyCode == 13 || (keyCode < 32 && keyCode != 8) || keyCode == 127) {
        PendingKeyCode = 0;
        return;
    }
    if (keyCode == 8) {
        if (!TypedAnswer.isEmpty())
            TypedAnswer.chop(1);
    } else if (TypedLength >= SelectedAnswer.size()) {
        // The word is as long as the answer already. The letter is refused with a beep; a blank is
        // refused silently.
        if (keyCode != 32 && services().sound)
            services().sound->beep();
        PendingKeyCode = 0;
        return;
    } else {
        TypedAnswer += QString(QChar(char16_t(keyCode))).toUpper();
    }
    Command3D1->setText(TypedAnswer);
    TypedLength = int(TypedAnswer.size());
    PendingKeyCode = 0;
}

// The box is a button, so a click, Space or Enter arrives here. With letters typed it writes them
// into the grid; empty, it gives the focus back to the list of the current direction.
void Form25::ActivateAnswerBox()
{
    if (!Command3D1->text().isEmpty()) {
        EnterAnswerIntoGrid();
        return;
    }
    listOf(SelectedDirection == Crossword::Across ? Crossword::Across : Crossword::Down)
        ->setFocus(Qt::OtherFocusReason);
    TypedAnswer.clear();
    EnteredWord.clear();
    TypedLength = 0;
}

// The focus moves first, because the list's focus handler may itself select a clue; the selected
// index is read after that. The movement stops at both ends of the list and does not wrap round.
void Form25::MoveToNeighbourClue(int step)
{
    ClueListBox* list = listOf(SelectedDirection == Crossword::Across ? Crossword::Across : Crossword::Down);
    list->setFocus(Qt::OtherFocusReason);
    const int selected = list->selectedIndex();
    if (step > 0) {
        const int next = selected < 0 ? 0 : selected + 1;
        if (next < list->count())
            list->selectIndex(next);
    } else if (selected > 0) {
        list->selectIndex(selected - 1);
    }
}

// Writes the text of the answer box into the cells of the selected word, then goes on to the next
// clue. Word Help and the reveal use it too, by setting the box's text first. SelectedDirection
// and SelectedEntry must name the word beforehand.
void Form25::EnterAnswerIntoGrid()
{
    EnteredWord = Command3D1->text();
    const int direction = SelectedDirection == Crossword::Across ? Crossword::Across : Crossword::Down;
    const auto cells = entryCells(m_puzzle.entry(direction, SelectedEntry), direction, GridColumns);
    if (!cells.empty()) {
        StartCell = cells.front();
        EndCell = cells.back();
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int cell = cells[k];
        // entryCells does not know the grid's size, so a cell past the end is skipped and the
        // letters after it keep their places.
        if (cell < 0 || cell > LastCellIndex || cell >= Crossword::kAllCells)
            continue;
        Label* letter = Label3[std::size_t(cell)];
        letter->setForeColor(consoleColor(1));
        // Cells beyond the typed word are emptied: CAT in a word of five leaves the last two
        // blank, including letters that a crossing word had put there. The colour is set back
        // because a check may have changed it.
        letter->setCaption(qsizetype(k) < EnteredWord.size() ? QString(EnteredWord[qsizetype(k)]) : QString());
        if (ActiveClueList == 3)
            setCellBack(cell, 15);
    }
    // 98 is set while all words are being revealed; moving the selection then would change
    // SelectedEntry under the loop that drives it.
    if (RevealInProgress != 98) {
        ClueListBox* list = listOf(direction);
        const int selected = list->selectedIndex();
        if (selected < list->count() - 1) {
            list->selectIndex(selected + 1);
            list->setFocus(Qt::OtherFocusReason);
        } else if (direction == Crossword::Across) {
            // After the last Across clue play goes to the first Down clue, with the mark telling
            // the list's focus handler so; after the last Down clue it returns to the first Across
            // clue.
            DownListJumpMark = 99;
            List2->setFocus(Qt::OtherFocusReason);
        } else {
            List1->selectIndex(0);
            List1->setFocus(Qt::OtherFocusReason);
        }
    }
    TypedAnswer.clear();
    EnteredWord.clear();
    Command3D1->setText(QString());
    TypedLength = 0;
}

// An empty Across list is taken to mean that no puzzle is loaded, as fillListsAndGrid fills both
// lists together.
void Form25::DeselectClueLists()
{
    if (List1->count() == 0)
        return;
    for (int k = 0; k < List1->count(); ++k)
        List1->deselect(k);
    for (int k = 0; k < List2->count(); ++k)
        List2->deselect(k);
}

// Handles the keys that produce no letter, after the base window has had its turn. Combinations
// with Ctrl or Alt are left alone, so that shortcuts and menu keys keep working.
bool Form25::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (ActivityWindow::onKeyDown(keyCode, modifiers))
        return true;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    QWidget* focus = focusWidget();
    if (focus == Command3D1) {
        switch (keyCode) {
        case KeyCode::Up:
            MoveToNeighbourClue(-1);
            return true;
        case KeyCode::Down:
            MoveToNeighbourClue(1);
            return true;
        // Taken without effect, because a Qt button would otherwise use these arrows to move the
        // focus to a neighbouring control.
        case KeyCode::Left:
        case KeyCode::Right:
            return true;
        case KeyCode::Backspace:
            HandleAnswerKey(KeyCode::Backspace);
            return true;
        default:
            return false;
        }
    }
    // The key is stored first and the focus moved second, since the box's focus handler reads
    // PendingKeyCode. Backspace then removes a letter, and Enter just opens the box.
    if ((focus == List1 || focus == List2) && (keyCode == KeyCode::Backspace || keyCode == KeyCode::Enter)) {
        PendingKeyCode = keyCode;
        FocusAnswerBox();
        return true;
    }
    return false;
}

// Handles characters: on the answer box they go straight to HandleAnswerKey, on a clue list they
// wait in PendingKeyCode until the box has the focus, so the first letter typed on a clue is not
// lost.
bool Form25::onKeyPress(QChar character)
{
    QWidget* focus = focusWidget();
    const int code = character.unicode();
    if (focus == Command3D1) {
        // Blanks, digits and signs do nothing here; Space and Enter press the box.
        if (code >= 14 && code <= 64)
            return false;
        HandleAnswerKey(code);
        return true;
    }
    if ((focus == List1 || focus == List2) && code >= 32) {
        PendingKeyCode = code;
        FocusAnswerBox();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- check and reveal

void Form25::HideResultLines()
{
    Panel3D19->hide();
    Panel3D20->hide();
    Panel3D21->hide();
}

// Puts the result lines away at the first action after a check, such as choosing a clue or typing.
// Testing for 9 keeps this from acting while no results are up.
void Form25::ClearCheckResults()
{
    if (CheckResultsShown == 9) {
        HideResultLines();
        CheckResultsShown = 1;
    }
}

// The box is hidden after a solved puzzle and after a reveal; the focus then stays where it is.
void Form25::FocusAnswerBox()
{
    if (Command3D1->isVisible())
        Command3D1->setFocus(Qt::OtherFocusReason);
}

// Collects letters and blocks from the cells, has checkCrossword judge them, then paints the
// colours, runs the bars and shows the counts. An unsolved puzzle goes back to play; a solved one
// shows the smiley panel and ends in the Finished state. ViewPuzzleWords calls this too and reads
// WrongCount and BlankCount afterwards.
void Form25::CheckPuzzle()
{
    InfoPanelFontSize = Panel3D12->font().pointSizeF();
    if (CheckResultsShown == 0) {
        setStatusText(kCaption);
        return;
    }
    const bool full = appState().DisplayMode == Display::FullScreen;
    setStatusText(QStringLiteral("Checking Puzzle"));
    SetBusyPointer();
    HideResultLines();
    setDesignedFontPoints(Panel3D12, full ? 14 : 11);
    Panel3D12->setForeColor(consoleColor(0));
    Panel3D12->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Panel3D12->setCaption(QStringLiteral("Correct Wrong Blank"));
    for (Panel3D* bar : Panel3D15) {
        bar->setFloodPercent(0);
        bar->show();
        bar->raise();
    }

    std::array<QString, Crossword::kAllCells> letters;
    std::array<bool, Crossword::kAllCells> blocks{};
    for (int i = 0; i < Crossword::kAllCells; ++i) {
        letters[std::size_t(i)] = Label3[std::size_t(i)]->caption();
        // The cells on screen serve as the record of the grid, so what is judged is what the
        // player sees.
        blocks[std::size_t(i)] = Panel3D14[std::size_t(i)]->backColor() == kBlock;
    }
    const CrosswordCheck check = checkCrossword(m_puzzle, letters, blocks, GridColumns, LastCellIndex);
    for (int i = 0; i <= LastCellIndex; ++i) {
        // A block must keep its colour, or the next check would take it for an open cell.
        if (blocks[std::size_t(i)])
            continue;
        setCellBack(i, check.background[std::size_t(i)]);
        if (!letters[std::size_t(i)].isEmpty())
            Label3[std::size_t(i)]->setForeColor(consoleColor(check.letterColor[std::size_t(i)]));
    }
    CorrectCount = check.correct;
    WrongCount = check.wrong;
    BlankCount = check.blank;
    // The bars step up as the passes reach each word, paced so the eye can follow.
    const int steps = int(check.barSteps.size());
    // The total time is shared among the steps, within limits: 20 steps take 30 ms each, 5 steps
    // are held to 60 and 100 steps to 15. With no steps the division is skipped.
    const int stepMs = steps > 0 ? std::clamp(kBarFillMs / steps, 15, 60) : 0;
    for (const BarStep& step : check.barSteps) {
        Panel3D* bar = Panel3D15[std::size_t(step.bar)];
        // The percentage stands on the bar itself, so its text changes from colour 0 to 15 once
        // the filling passes half.
        if (step.bar == 0)
            bar->setForeColor(consoleColor(step.percent > 50 ? 15 : 0));
        bar->setFloodPercent(step.percent);
        pauseMs(stepMs);
    }
    const bool unsolved = WrongCount > 0 || BlankCount > 0;
    if (unsolved)
        WaitTwoSeconds();
    else
        WaitOneSecond();
    for (Panel3D* bar : Panel3D15)
        bar->hide();
    if (!full)
        setDesignedFontPoints(Panel3D12, InfoPanelFontSize);
    Panel3D12->setForeColor(consoleColor(1));
    Panel3D12->setAlignment(Qt::AlignCenter);
    Panel3D12->setCaption(QString());
    letPendingEventsRun();
    Panel3D19->setCaption(QStringLiteral("Correct = ") + QString::number(CorrectCount));
    Panel3D19->show();

    if (unsolved) {
        Panel3D20->setForeColor(consoleColor(12));
        Panel3D20->setCaption(QStringLiteral("Wrong = ") + QString::number(WrongCount));
        Panel3D21->setForeColor(consoleColor(13));
        Panel3D21->setCaption(QStringLiteral("Blank = ") + QString::number(BlankCount));
        Panel3D20->show();
        Panel3D21->show();
        // One wrong word is enough for the wrong-answer sound. With blanks but no wrong word the
        // right-answer sound needs at least one correct word, so an empty grid makes no sound.
        if (WrongCount >= 1)
            PlayAnswerSound(false);
        else if (CorrectCount >= 1)
            PlayAnswerSound(true);
        WaitTwoSeconds();
        SetDefaultPointer();
        // Set after the wait, because the focus given to a list below may lead through SelectClue
        // to ClearCheckResults, which hides the lines as soon as it finds 9.
        CheckResultsShown = 9;
        PendingKeyCode = 0;
        TypedAnswer.clear();
        TypedLength = 0;
        // The check has repainted the open cells, so the chosen word has to be lit again.
        if (SelectedDirection != 0)
            HighlightSelectedWord();
        if (SelectedDirection == Crossword::Down) {
            List2->setFocus(Qt::OtherFocusReason);
            sendKey(KeyCode::Down);
            // The limits keep out 1111, the mark for no Down clue chosen.
            if (DownListIndex >= 0 && DownListIndex <= 49)
                List2->selectIndex(DownListIndex);
        } else {
            List1->setFocus(Qt::OtherFocusReason);
            if (SelectedDirection == Crossword::Across && AcrossListIndex >= 0)
                List1->selectIndex(AcrossListIndex);
        }
        SetDefaultPointer();
    } else {
        Label9->setCaption(QString());
        // Nothing is left to answer: the answer box goes with the clue.
        Command3D1->hide();
        Panel3D20->setForeColor(0x00FF0000u);
        Panel3D21->setForeColor(0x00FF0000u);
        Panel3D20->setCaption(QStringLiteral("Puzzle Is Correct"));
        Panel3D21->setCaption(QStringLiteral("Very Well Done"));
        Panel3D20->show();
        Panel3D21->show();
        GameInProgress = false;
        PlayAnswerSound(true);
        Panel3D27->setCaption(QString(7, u' '));
        // The smiley panel lies under the grid panel, so it becomes visible when the grid is
        // hidden on the next line. The grid returns before the state changes, and the smiley is
        // hidden after that.
        Panel3D27->show();
        Panel3D7[0]->hide();
        letPendingEventsRun();
        WaitTwoSeconds();
        WaitOneSecond();
        letPendingEventsRun();
        Panel3D7[0]->show();
        // Brings Next, the options and the tab stops back. Until here the form still counts as
        // Playing, although GameInProgress was cleared earlier.
        FinishPuzzle();
        PuzzleState = 1;
        HideResultLines();
        Panel3D27->hide();
        UnlockSoundSettings();
        letPendingEventsRun();
        SetDefaultPointer();
        Command1->setFocus(Qt::OtherFocusReason);
    }
    setStatusText(kCaption);
}

// Checks first, so that the counts are fresh: a puzzle that is already right ends there and the
// question is not asked. After a Yes the answers are written word by word and the form goes to
// Finished with PuzzleState 2.
void Form25::ViewPuzzleWords()
{
    CheckPuzzle();
    if (CheckResultsShown == 0)
        return;
    // Read after the check, which moves the focus to a list and may change ActiveClueList. It
    // decides which list gets the focus back after a No.
    SavedActiveClueList = ActiveClueList;
    ActiveClueList = 3;
    if (WrongCount == 0 && BlankCount == 0)
        return;
    const MsgAnswer answer =
        showMessage(MsgIcon::Critical, MsgButtons::YesNo, QStringLiteral("View Puzzle Words"),
                    QStringLiteral("Are you giving up and") + kCR + QStringLiteral("do you really want to see") + kCR
                        + QStringLiteral("all of the puzzle words?"),
                    2);
    if (answer != MsgAnswer::Yes) {
        ActiveClueList = SavedActiveClueList;
        (SavedActiveClueList == 1 ? List1 : List2)->setFocus(Qt::OtherFocusReason);
        return;
    }
    SetBusyPointer();
    GameInProgress = false;
    PuzzleState = 2;
    // 98 keeps EnterAnswerIntoGrid from moving to the next clue, and ActiveClueList 3 makes it
    // paint the cells in the plain open colour, which removes the highlight and the check's
    // colours.
    RevealInProgress = 98;
    Command3D1->hide();
    Label9->hide();
    ActiveClueList = 3;
    for (int direction : {Crossword::Across, Crossword::Down}) {
        SelectedDirection = direction;
        // The loop runs on the member itself because EnterAnswerIntoGrid finds its cells from
        // SelectedEntry and SelectedDirection. It ends one past the last entry, so both are set to
        // 0 further down.
        for (SelectedEntry = 1; SelectedEntry <= m_puzzle.count(direction); ++SelectedEntry) {
            Command3D1->setText(m_puzzle.entry(direction, SelectedEntry).Answer.toUpper());
            EnterAnswerIntoGrid();
        }
    }
    Command3D1->setText(QString());
    letPendingEventsRun();
    FinishPuzzle();
    // Needed a second time: FinishPuzzle applies the table's value 1, and the focus it gives to
    // Command1 would also turn a 2 into 1.
    PuzzleState = 2;
    HideResultLines();
    RevealInProgress = 0;
    SelectedEntry = 0;
    SelectedDirection = 0;
    UnlockSoundSettings();
    SetDefaultPointer();
}

// The common end of a solved and a revealed puzzle. The two menu entries are enabled after
// applyWindowState, which has just set them from its table, and the main tab stops return because
// play had narrowed the Tab ring.
void Form25::FinishPuzzle()
{
    applyWindowState(WindowState::Finished);
    Command1->setFocus(Qt::OtherFocusReason);
    mOWH->setEnabled(true);
    mOW->setEnabled(true);
    HideResultLines();
    ActiveClueList = 0;
    EnableMainTabStops();
}

// ---------------------------------------------------------------- word help

void Form25::WordHelpCommand()
{
    // One button serves two commands, and its caption, set by applyWindowState, tells which is
    // meant. The side button arrives here as well, so a change to the caption text must keep this
    // comparison true.
    if (Command4->text() == kWordHelpOp)
        OpenWordHelpOptionFromButton();
    else
        RevealSelectedWord();
}

// Spends one help to write the selected answer into the grid. Nothing is spent when no word is
// chosen or the player answers No.
void Form25::RevealSelectedWord()
{
    if (WordHelpsLeft <= 0) {
        showMessage(MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Word Help"),
                    QStringLiteral("Sorry!  All of your Word Helps") + kCR
                        + QStringLiteral("have been used for this puzzle!"));
        (ActiveClueList == 1 ? List1 : List2)->setFocus(Qt::OtherFocusReason);
        // Disabled after the message and not when the last help is spent, so the player learns why
        // the command is no longer available.
        Command4->setEnabled(false);
        mOWH->setEnabled(false);
        return;
    }
    // With no word chosen there is nothing to show, and no help may be spent on it.
    if (SelectedDirection == 0 || SelectedEntry < 1 || SelectedEntry > m_puzzle.count(SelectedDirection))
        return;
    setStatusText(QStringLiteral("Word Help"));
    const QString left = QStringLiteral("You have ") + QString::number(WordHelpsLeft)
        + (WordHelpsLeft == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!"));
    const MsgAnswer answer = showMessage(MsgIcon::Critical, MsgButtons::YesNo, QStringLiteral("Word Help"),
                                         QStringLiteral("Are you sure you really") + kCR
                                             + QStringLiteral("want to see this word?") + kCR + left,
                                         2);
    WordHelpAnswer = answer == MsgAnswer::Yes ? 6 : 7;
    if (answer != MsgAnswer::Yes) {
        if (ActiveClueList == 1) {
            List1->setFocus(Qt::OtherFocusReason);
        } else {
            List2->setFocus(Qt::OtherFocusReason);
            sendKey(KeyCode::Down);
        }
        setStatusText(kCaption);
        return;
    }
    // The count goes down after the Yes and before the word is written, because the move to the
    // next clue runs ClueListGotFocus, which looks at WordHelpsLeft.
    --WordHelpsLeft;
    Command3D1->setText(QString());
    Command3D1->setText(m_puzzle.entry(SelectedDirection, SelectedEntry).Answer.toUpper());
    // Works as if the player had typed the word: the letters go into the grid and the next clue is
    // selected.
    EnterAnswerIntoGrid();
    setStatusText(kCaption);
}

// Opens the panel, or closes it if it is already open, so the menu entry works as a switch. While
// it is open Start, Next, Use Puzzle and Check are disabled; CloseWordHelpOption enables those
// that fit the state.
void Form25::OpenWordHelpOption()
{
    if (Panel3D23->isVisible()) {
        CloseWordHelpOption();
        return;
    }
    ToggleWordHelpOptionCheck();
    DisableTabStops();
    mOPL->menuAction()->setEnabled(false);
    for (QAction* entry : {mON, mOS, mONew, mOUse, mOChk})
        entry->setEnabled(false);
    Command3->setEnabled(false);
    Toolbar2->setButtonEnabled(kSideCheck, false);
    Panel3D23->show();
    Panel3D23->raise();
    for (QWidget* w : {Command7, Command8, Command9})
        setTabStop(w, true);
    Command7->setFocus(Qt::OtherFocusReason);
}

// Reached from the main button before a puzzle is in play. It locks the same commands as
// OpenWordHelpOption but has no test for an open panel, so it does not close one.
void Form25::OpenWordHelpOptionFromButton()
{
    ToggleWordHelpOptionCheck();
    DisableTabStops();
    for (QAction* entry : {mON, mOS, mONew, mOUse, mOChk})
        entry->setEnabled(false);
    for (QWidget* w : {Command7, Command8, Command9})
        setTabStop(w, true);
    Command3->setEnabled(false);
    Toolbar2->setButtonEnabled(kSideCheck, false);
    Panel3D23->show();
    Panel3D23->raise();
    Command7->setFocus(Qt::OtherFocusReason);
    setStatusText(kCaption);
}

// Undoes the locking done on opening. GameInProgress tells where the panel was opened from: true
// means that a drawn puzzle is waiting, so Use and Next Puzzle return; false means that Start or
// Next and the level menu return.
void Form25::CloseWordHelpOption()
{
    ToggleWordHelpOptionCheck();
    EnableMainTabStops();
    if (GameInProgress) {
        mONew->setEnabled(true);
        mOUse->setEnabled(true);
    } else {
        mOS->setEnabled(true);
        mON->setEnabled(true);
        mOPL->menuAction()->setEnabled(true);
    }
    // These two belong to the choice panel, and EnableMainTabStops does not cover them.
    setTabStop(Command5, true);
    setTabStop(Command6, true);
    // While a drawn puzzle waits for Use Puzzle its level must stay: a new layout would
    // put its words on a grid of other columns.
    if (!GameInProgress) {
        Frame3D1->setEnabled(true);
        Frame1->setEnabled(true);
    }
    Panel3D23->hide();
    // The focus goes back to the panel that now lies in front. Use Puzzle's focus handler then
    // limits the Tab ring to the choice panel again.
    if (Panel3D16->isVisible())
        Command5->setFocus(Qt::OtherFocusReason);
    else
        Command4->setFocus(Qt::OtherFocusReason);
}

// Runs through 0 to 6 and wraps round: after 6 comes 0. WordHelpsLeft is set along with the limit,
// so that a limit of 0 leaves no helps from before.
void Form25::IncreaseWordHelpLimit()
{
    WordHelpLimit = WordHelpLimit + 1 > 6 ? 0 : WordHelpLimit + 1;
    WordHelpsLeft = WordHelpLimit;
    Panel3D24->setCaption(QString::number(WordHelpLimit));
}

// The same circle backwards: 3 becomes 2, and 0 becomes 6.
void Form25::DecreaseWordHelpLimit()
{
    WordHelpLimit = WordHelpLimit - 1 < 0 ? 6 : WordHelpLimit - 1;
    WordHelpsLeft = WordHelpLimit;
    Panel3D24->setCaption(QString::number(WordHelpLimit));
}

} // namespace vz
