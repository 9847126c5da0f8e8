/*
 * Runs the hangman window: it lays out the gallows, letter buttons and word cells, draws a word
 * and plays each guess through to its drop or walk, while m_game keeps the word, the misses and
 * the locks. StartNextWord clears the board, asks m_game for a word and shows its cells; a clicked
 * or typed letter then goes through GuessLetter and handleGuess to a hit or to handleMiss. A
 * finished word ends in PlayWinSequence or PlayLossSequence, and EnableAfterWord opens the way to
 * the next one. These steps run inside one long call that lets events in between, so after each
 * pump or wait the code stops if the window is closing or gone. GuessLock, m_guessRunning and
 * m_closing keep a second guess or word from starting meanwhile.
 */
#include "hangman.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/units.h"
#include "platform/waits.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/sounds.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace vz {

namespace {

const QString kCaption = QStringLiteral("Hangman");
const QString kGospelList = QStringLiteral("Gospel Related Words");
const QString kOtherList = QStringLiteral("Other Words");

// The parts are joined with kCR into one caption, with no break after the last part.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList list;
    for (const char* p : parts)
        list << QLatin1String(p);
    return list.join(kCR);
}

// Colours are written in blue-green-red order: 0xFFFF00 is full blue and full green with no red,
// hence cyan and not yellow.
constexpr WinColor kBlack = 0;
constexpr WinColor kGallowsColor = kBlack;
constexpr WinColor kStoneColor = 0xFFFF00u; // light cyan
constexpr WinColor kBandColor = 0x808000u;  // cyan, darker than the stone
constexpr WinColor kPanelFallback = 0xC0C0C0u;
constexpr WinColor kButtonGrey = 0xC0C0C0u;

// The man's place and the rope's end when a word starts, in twips.
constexpr double kManTop = 465;
// A share of the scene's width, not a fixed place: 0.375 of 4020 twips puts the man's panel at
// 1507.5.
constexpr double kManLeftShare = 0.375;
constexpr double kRopeStart = 210;
constexpr double kRopeDesigned = 218;
constexpr double kSceneWidth = 4020;
// Subtracted in kRopeX to turn a place in the scene into one inside the rope's panel: 1507.5 + 510
// + 360 - 2280 = 97.5, which lies within that panel's 165 twips.
constexpr double kRopePanelLeft = 2280;
constexpr double kHeadLeft = 510;
constexpr double kHeadWidth = 720;
// The rope hangs over the middle of the head of the man at his starting place, inside
// the rope's panel.
constexpr double kRopeX = kManLeftShare * kSceneWidth + kHeadLeft + kHeadWidth / 2 - kRopePanelLeft;
// The drop: 465 to 9499 in steps of 2 over about 2.5 s; the walk: 3800 steps of one
// twip over about 4 s.
constexpr int kDropSteps = 4518;
constexpr int kDropMs = 2500;
constexpr int kWalkSteps = 3800;
constexpr int kWalkMs = 4000;

constexpr std::array<int, 13> kCellLefts = {300, 795, 1305, 1800, 2295, 2805, 3300, 3795, 4305, 4800, 5295, 5805, 6315};
// Both rows of letter buttons share these places: button i takes entry i % 13, so N (13) stands
// right under A (0).
constexpr std::array<int, 13> kButtonLefts = {75, 400, 730, 1060, 1390, 1730, 2060, 2390, 2715, 3045, 3375, 3700, 4030};

Shape* makeShape(QWidget* parent, const QString& name, double left, double top, double width, double height,
                 ShapeKind kind, bool filled)
{
    auto* shape = new Shape(parent);
    shape->setObjectName(name);
    shape->setShape(kind);
    shape->setBorderColor(kBlack);
    // Outline shapes such as the head and eyes get a border of 2, because the border is all that
    // is seen of them; filled ones need just 1.
    shape->setBorderWidth(filled ? 1 : 2);
    shape->setFilled(filled);
    shape->setFillColor(kBlack);
    placeTwips(shape, left, top, width, height);
    return shape;
}

Line* makeLine(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2)
{
    auto* line = new Line(parent);
    line->setObjectName(name);
    line->setColor(kBlack);
    line->setLineWidth(2);
    line->setPoints(twipsToPixels(x1), twipsToPixels(y1), twipsToPixels(x2), twipsToPixels(y2));
    return line;
}

// The shapes of each drawing stage, by shape number.
const std::array<std::vector<int>, 10> kStageShapes = {{
    {},
    {5},
    {6, 7},
    {8},
    {9},
    {10},
    {11, 13},
    {12, 14},
    {15, 17, 19},
    {16, 18, 20},
}};

int frameIntervalMs()
{
    // At 60 Hz this gives 16 ms. A missing screen counts as 60 Hz, a rate below 1 is raised to 1
    // so that the division holds, and the result stays within 5 to 50 ms.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 60.0;
    return std::clamp(int(1000.0 / std::max(rate, 1.0)), 5, 50);
}

} // namespace

// ---------------------------------------------------------------- construction

Hangman::Hangman(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Hangman"));
    setWindowTitle(kCaption);
    setFont(legacyFont(kDesignFace, 8.25));

    buildControls();
    buildMenus();
    connectControls();
    setCancelButton(Command1);
    // Needs the cells, letter buttons and man shapes, so it has to come after buildControls.
    ResetBoard();

    ActivityFrameParameters p;
    p.mainPanel = SSPanel19;
    p.startButton = Command2;
    p.wallpaperImage = Image1;
    p.defaultColorSource = Label1;
    p.panelColorList = {Panel3D1, SSPanel17, SSPanel1, SSPanel4, SSPanel7, SSPanel18, SSPanel19};
    p.defaultColorPanels = {Panel3D6,  Panel3D13, SSPanel2_1, SSPanel10, SSPanel11, SSPanel12,
                            SSPanel9,  SSPanel13, SSPanel14,  SSPanel15, SSPanel16, SSPanel8};
    p.disabledEntries = {ActivityCode::Hangman, ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.ownLoadStepsBeforeDock = [this] { loadStepsBeforeDock(); };
    p.sideButtons = standardSideButtons();
    p.helpTopic = [] { return 2005; };
    // A panel colour equal to the gallows' fill counts as a conflict, since the gallows would
    // vanish against it.
    p.colorConflicts = [this](WinColor color) { return color == Shape1->fillColor(); };
    p.fallbackColor = kPanelFallback;
    p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorHangman; };
    p.saveQuestion = QStringLiteral("Save changes made to Panel Color?");
    p.askSave = ActivityFrameParameters::AskSave::FromExit;
    p.soundMenuEntry = mOSND;
    p.soundSideButton = 2;
    p.soundMenuShowsStatus = true;
    p.offersFamilyNames = false;
    p.popupControls = {Image1, Label1, Frame1, Frame3D1, Panel3D1, Panel3D6, Panel3D13, SSPanel1, SSPanel2_1,
                       SSPanel4, SSPanel5, SSPanel6, SSPanel7, SSPanel8, SSPanel9, SSPanel10, SSPanel11,
                       SSPanel12, SSPanel13, SSPanel14, SSPanel15, SSPanel16, SSPanel19};
    for (QWidget* w : SSPanel3)
        p.popupControls.push_back(w);
    for (QWidget* w : SSCommand1)
        p.popupControls.push_back(w);
    for (QWidget* w : Option3D1)
        p.popupControls.push_back(w);
    for (QWidget* w : SSOption1)
        p.popupControls.push_back(w);
    p.popupExclusions = {SSPanel17, SSPanel18, Command1, Command2};
    p.closesOnLoadError = false;
    p.resetOnClose = [this] {
        // Whatever guess, drop or walk is running stops at its next step.
        m_closing = true;
        ClearHangmanState();
    };
    p.letEventsRunOnReturn = true;
    // The parameters are moved away here, so each of them has to be filled in before this call.
    SetUpActivityWindow(std::move(p));
}

Hangman::~Hangman() = default;

void Hangman::buildControls()
{
    QWidget* area = centralWidget();

    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    placeTwips(Image1, 0, 0, 11865, 10451);
    Image1->hide();

    Label1 = new Label(area);
    // Stays hidden: it carries the button-face colour and is handed over as the default colour
    // source.
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColor(kButtonFace);
    Label1->hide();

    // Stays hidden too, but must exist: hideLetterCells reads its background colour for the letter
    // cells.
    Text1 = new QLineEdit(area);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    SSPanel19 = makePanel(area, QStringLiteral("SSPanel19"), QString(), 480, 615, kDesignWidth - 480 - 600, 7335);
    SSPanel19->hide();

    Panel3D1 = makePanel(SSPanel19, QStringLiteral("Panel3D1"), QString(), 660, 218, 9495, 6944);

    SSPanel17 = makePanel(Panel3D1, QStringLiteral("SSPanel17"), QString(), 5520, 249, 3345, 295, 9.75);
    SSPanel17->setBevelOuter(Bevel::None);

    Panel3D13 = makePanel(Panel3D1, QStringLiteral("Panel3D13"), QString(), 300, 311, 2235, 1167);
    Frame3D1 = makeFrame(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral(" &Word Level"), 90, 105, 2055, 923);
    const std::array<QPoint, 6> levelPlaces = {QPoint(225, 302), QPoint(840, 302), QPoint(1400, 302),
                                               QPoint(225, 580), QPoint(840, 580), QPoint(1400, 575)};
    for (int i = 0; i < 6; ++i) {
        // Index 5 is the choice the menu spells out as "Computer Selects"; options and menu
        // entries share their indexes.
        const QString caption = i < 5 ? QString::number(i + 1) : QStringLiteral("C.S.");
        Option3D1[std::size_t(i)] =
            makeOption(Frame3D1, indexedName("Option3D1", i), caption, levelPlaces[std::size_t(i)].x(),
                       levelPlaces[std::size_t(i)].y(), i < 5 ? 500 : 640, 255);
    }

    SSPanel11 = makePanel(Panel3D1, QStringLiteral("SSPanel11"), QString(), 2670, 311, 2175, 1167);
    Frame1 = makeFrame(SSPanel11, QStringLiteral("Frame1"), QStringLiteral(" &Hangman Display"), 90, 105, 1995, 906);
    SSOption1[0] = makeOption(Frame1, indexedName("SSOption1", 0), QStringLiteral("In Order"), 165, 280, 1700, 255);
    SSOption1[1] =
        makeOption(Frame1, indexedName("SSOption1", 1), QStringLiteral("In Random Order"), 165, 592, 1780, 255);

    SSPanel9 = makePanel(Panel3D1, QStringLiteral("SSPanel9"), QString(), 300, 1622, 2235, 853, 9.75);
    SSPanel9->setCaption(QStringLiteral("Words Correct"));
    SSPanel9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SSPanel12 = makePanel(SSPanel9, QStringLiteral("SSPanel12"), QString(), 330, 331, 1590, 366, 13.5);
    SSPanel12->setBevelOuter(Bevel::Inset);
    SSPanel12->setCaption(QStringLiteral("0"));

    SSPanel13 = makePanel(Panel3D1, QStringLiteral("SSPanel13"), QString(), 2670, 1622, 2175, 853, 9.75);
    SSPanel13->setCaption(QStringLiteral("Words Wrong"));
    SSPanel13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SSPanel14 = makePanel(SSPanel13, QStringLiteral("SSPanel14"), QString(), 300, 331, 1590, 366, 13.5);
    SSPanel14->setBevelOuter(Bevel::Inset);
    SSPanel14->setCaption(QStringLiteral("0"));

    SSPanel8 = makePanel(Panel3D1, QStringLiteral("SSPanel8"), QString(), 300, 2701, 4545, 2091, 15.75);
    SSPanel8->setBevelOuter(Bevel::Inset);

    Panel3D6 = makePanel(Panel3D1, QStringLiteral("Panel3D6"), QString(), 375, 4914, 4410, 1062);
    for (int i = 0; i < 26; ++i) {
        auto* button = new CommandButton(QString(QChar('A' + i)), Panel3D6);
        button->setObjectName(indexedName("SSCommand1", i));
        // Without this a click on a letter would take the focus from the man's panel, and Enter or
        // Space could then act on that letter button.
        button->setFocusPolicy(Qt::NoFocus);
        placeTwips(button, kButtonLefts[std::size_t(i % 13)], i < 13 ? 87 : 534, 300, 435);
        SSCommand1[std::size_t(i)] = button;
    }
    // Large enough to cover both rows of letters: it spans 60 to 4350 across and 69 to 992 down,
    // while the buttons span 75 to 4330 and 87 to 969. handleGuess raises it to show the letter
    // being checked.
    SSPanel16 = makePanel(Panel3D6, QStringLiteral("SSPanel16"), QString(), 60, 69, 4290, 923, 36);
    SSPanel16->hide();

    for (int i = 0; i < 13; ++i) {
        Panel3D* cell =
            makePanel(Panel3D1, indexedName("SSPanel3", i), QString(), kCellLefts[std::size_t(i)], 6115, 465, 645, 18);
        cell->setBevelOuter(Bevel::Inset);
        cell->hide();
        SSPanel3[std::size_t(i)] = cell;
    }
    // Made after the letter cells and at the same height, so it lies over the first twelve of
    // them, which end at 6270. It must be hidden before a word can be read: StartNextWord does
    // that, and so does a click on it.
    SSPanel15 = makePanel(Panel3D1, QStringLiteral("SSPanel15"), QString(), 300, 6115, 5970, 645, 12);

    Command2 = makeButton(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Start"), 7335, 5908, 730, 813);
    Command1 = makeButton(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"), 8235, 5908, 730, 813);
    for (CommandButton* button : {Command1, Command2}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, toQColor(kButtonGrey));
        button->setPalette(palette);
    }

    buildScene();
}

void Hangman::buildScene()
{
    SSPanel7 = makePanel(Panel3D1, QStringLiteral("SSPanel7"), QString(), 5400, 622, kSceneWidth, 4949);

    SSPanel2_1 = makePanel(SSPanel7, QStringLiteral("SSPanel2(1)"), QString(), 45, 4494, 3615, 435);

    SSPanel18 = makePanel(SSPanel7, QStringLiteral("SSPanel18"), QString(), kRopePanelLeft, 383, 165, 4059);
    SSPanel18->setBevelOuter(Bevel::None);
    SSPanel18->setBorderWidth(0);
    Line1 = makeLine(SSPanel18, QStringLiteral("Line1"), kRopeX, 0, kRopeX, kRopeDesigned);

    Shape1 = makeShape(SSPanel7, QStringLiteral("Shape1"), 45, 69, 120, 4424, ShapeKind::Rectangle, true);
    Shape1->setFillColor(kGallowsColor);
    Shape2 = makeShape(SSPanel7, QStringLiteral("Shape2"), 150, 69, 2265, 157, ShapeKind::Rectangle, true);
    Shape3 = makeShape(SSPanel7, QStringLiteral("Shape3"), 2295, 209, 120, 203, ShapeKind::Rectangle, true);

    // Left and top are just the first placing: ResetBoard sets the top to kManTop, and
    // StartNextWord sets the left from the scene's width.
    SSPanel1 = makePanel(SSPanel7, QStringLiteral("SSPanel1"), QString(), 1490, 529, 1725, 3954);
    SSPanel1->setBevelOuter(Bevel::None);
    SSPanel1->setBorderWidth(0);
    // The rope runs on down to the head through the man's panel, which lies over it.
    SSPanel1->setTransparent(true);
    struct ShapeSpec {
        double left, top, width, height;
        ShapeKind kind;
        bool filled;
    };
    const std::array<ShapeSpec, 16> specs = {{
        // 5 head: the circle of its 720 x 906 box, whose top stays where the rope ends at any scale
        {kHeadLeft, 128, kHeadWidth, kHeadWidth, ShapeKind::Circle, false},
        {660, 279, 150, 139, ShapeKind::Oval, false},      // 6, 7 eyes
        {930, 279, 150, 139, ShapeKind::Oval, false},
        {840, 453, 60, 139, ShapeKind::Rectangle, false},  // 8 nose
        {705, 662, 315, 69, ShapeKind::Rectangle, false},  // 9 mouth
        {825, 818, 75, 2068, ShapeKind::Rectangle, true},  // 10 body, reaching into the round head at any scale
        {225, 1144, 615, 122, ShapeKind::Rectangle, true}, // 11, 12 arms
        {900, 1144, 615, 122, ShapeKind::Rectangle, true},
        {90, 1080, 150, 192, ShapeKind::Oval, false},      // 13, 14 hands
        {1515, 1080, 150, 192, ShapeKind::Oval, false},
        {525, 2763, 300, 122, ShapeKind::Rectangle, true}, // 15, 16 hips
        {900, 2763, 300, 122, ShapeKind::Rectangle, true},
        {525, 2886, 75, 836, ShapeKind::Rectangle, true},  // 17, 18 legs
        {1125, 2886, 75, 836, ShapeKind::Rectangle, true},
        {270, 3669, 330, 244, ShapeKind::Oval, false},     // 19, 20 feet
        {1125, 3669, 330, 244, ShapeKind::Oval, false},
    }};
    // Entry n becomes shape number n + 5, so the order of the table matters: entry 0 is Shape5,
    // the head, and entry 15 is Shape20, a foot. shape() and the stage table rely on this
    // numbering.
    for (std::size_t n = 0; n < specs.size(); ++n) {
        const ShapeSpec& s = specs[n];
        ManShapes[n] = makeShape(SSPanel1, QStringLiteral("Shape%1").arg(n + 5), s.left, s.top, s.width, s.height,
                                 s.kind, s.filled);
        ManShapes[n]->hide();
    }

    SSPanel10 = makePanel(SSPanel7, QStringLiteral("SSPanel10"), QString(), 735, 1515, 2475, 2212, 15.75);
    // This text is seen on a win if thankYouNumber gives 4 or 5 before one of the other texts has
    // been set.
    SSPanel10->setCaption(QStringLiteral("Another Good Person Goes Free"));
    SSPanel10->setForeColor(consoleColor(1));
    SSPanel10->hide();

    // The tombstone: the oval is its round top, and the square body and the band are made later so
    // that they lie over the oval's lower half. It stays hidden until a word is lost.
    SSPanel4 = makePanel(SSPanel7, QStringLiteral("SSPanel4"), QString(), 600, 383, 2910, 4093);
    SSPanel4->setBevelOuter(Bevel::None);
    SSPanel4->setBorderWidth(0);
    Shape4 = makeShape(SSPanel4, QStringLiteral("Shape4"), 315, 609, 2310, 1132, ShapeKind::Oval, true);
    Shape4->setFillColor(kStoneColor);
    SSPanel5 = makePanel(SSPanel4, QStringLiteral("SSPanel5"), QString(), 315, 1202, 2300, 2281, 24);
    SSPanel5->setBevelOuter(Bevel::None);
    SSPanel5->setBorderWidth(0);
    SSPanel5->setBackColor(kStoneColor);
    SSPanel5->setForeColor(0x404040u);
    SSPanel5->setCaption(QStringLiteral("R. I. P."));
    SSPanel6 = makePanel(SSPanel4, QStringLiteral("SSPanel6"), QString(), 330, 1115, 2280, 157);
    SSPanel6->setBevelOuter(Bevel::None);
    SSPanel6->setBorderWidth(0);
    SSPanel6->setBackColor(kBandColor);
    Line4 = makeLine(SSPanel4, QStringLiteral("Line4"), 150, 3640, 150, 1272);
    Line3 = makeLine(SSPanel4, QStringLiteral("Line3"), 2445, 3658, 150, 3658);
    Line2[0] = makeLine(SSPanel4, QStringLiteral("Line2(0)"), 2445, 3658, 2610, 3466);
    Line2[1] = makeLine(SSPanel4, QStringLiteral("Line2(1)"), 150, 3658, 315, 3466);
    Line2[2] = makeLine(SSPanel4, QStringLiteral("Line2(2)"), 150, 1289, 315, 1098);
    SSPanel4->hide();
}

void Hangman::buildMenus()
{
    mOF = addSubMenu(mO, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    // The marks set here and on the first word level match the start state that
    // loadStepsBeforeDock chooses.
    mOFG = addEntry(mOF, QStringLiteral("mOFG"), QStringLiteral("&Gospel Related Words"),
                    MenuCheckable | MenuChecked);
    mOFO = addEntry(mOF, QStringLiteral("mOFO"), QStringLiteral("&Other Words"), MenuCheckable);
    addSeparator(mO);
    mOW = addSubMenu(mO, QStringLiteral("mOW"), QStringLiteral("&Word Level"));
    for (int i = 0; i < 6; ++i) {
        const QString caption = i < 5 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("&Computer Selects");
        mOW1[std::size_t(i)] =
            addEntry(mOW, indexedName("mOW1", i), caption, MenuCheckable | (i == 0 ? unsigned(MenuChecked) : 0u));
    }
    mOH = addSubMenu(mO, QStringLiteral("mOH"), QStringLiteral("&Hangman Display"));
    mOHO = addEntry(mOH, QStringLiteral("mOHO"), QStringLiteral("In &Order"), MenuCheckable);
    mOHR = addEntry(mOH, QStringLiteral("mOHR"), QStringLiteral("In &Random Order"), MenuCheckable);
    addSeparator(mO);
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    // Takes the place of Start in the menu once the first word has been asked for.
    mON = addEntry(mO, QStringLiteral("mON"), QStringLiteral("&Next"), MenuHidden);
    addSeparator(mO);
    mOSND = addEntry(mO, QStringLiteral("mOSND"), QStringLiteral("So&und"));
    addSeparator(mO);
    mOE = addEntry(mO, QStringLiteral("mOE"), QStringLiteral("&Exit"));
}

void Hangman::connectControls()
{
    connect(Command2, &QAbstractButton::clicked, this, guardedSlot([this] { StartNextWord(); }));
    connect(mOS, &QAction::triggered, this, guardedSlot([this] { StartNextWord(); }));
    connect(mON, &QAction::triggered, this, guardedSlot([this] { StartNextWord(); }));
    connect(Command1, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(mOE, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    // Clicked letters take the same way as typed ones: GuessLetter gets 0 for A up to 25 for Z.
    for (int i = 0; i < 26; ++i)
        connect(SSCommand1[std::size_t(i)], &QAbstractButton::clicked, this,
                guardedSlot([this, i] { GuessLetter(i); }));
    connect(SSPanel15, &Panel3D::clicked, this, guardedSlot([this] { SSPanel15->hide(); }));

    for (int i = 0; i < 6; ++i) {
        Option3D1[std::size_t(i)]->setClickHandler([this, i] { SelectWordLevel(i); });
        connect(mOW1[std::size_t(i)], &QAction::triggered, this, guardedSlot([this, i] {
                    // A checkable entry toggles itself when chosen, so picking the level already
                    // marked would clear its mark. All marks are therefore taken off and the
                    // chosen one is set again.
                    UncheckWordLevelMenus();
                    mOW1[std::size_t(i)]->setChecked(true);
                    Option3D1[std::size_t(i)]->setValue(true);
                }));
    }
    const std::array<QAction*, 2> orderEntries = {mOHO, mOHR};
    for (int i = 0; i < 2; ++i) {
        SSOption1[std::size_t(i)]->setClickHandler([this, i] { SelectDisplayOrder(i); });
        connect(orderEntries[std::size_t(i)], &QAction::triggered, this, guardedSlot([this, i] {
                    SSOption1[std::size_t(i)]->setValue(true);
                    // A checkable entry toggles itself; the option decides the marks.
                    mOHO->setChecked(SSOption1[0]->value());
                    mOHR->setChecked(SSOption1[1]->value());
                }));
    }
    connect(mOFG, &QAction::triggered, this, guardedSlot([this] { ChooseWordList(WordList::Gospel); }));
    connect(mOFO, &QAction::triggered, this, guardedSlot([this] { ChooseWordList(WordList::Other); }));
}

void Hangman::loadStepsBeforeDock()
{
    // These panels take the colour Panel3D1 has at this moment; nothing here makes them follow a
    // later change of it.
    const WinColor panelColor = controlBackColor(Panel3D1);
    for (QWidget* panel : std::initializer_list<QWidget*>{SSPanel1, SSPanel4, SSPanel19, SSPanel17})
        setControlBackColor(panel, panelColor);
    Option3D1[0]->setValue(true);
    SSOption1[0]->setValue(true);
    LoadGospelWords();
}

Shape* Hangman::shape(int number) const
{
    // Numbers 5 to 20 map to entries 0 to 15, so 13 gives entry 8, a hand. Other numbers give
    // null, which a caller has to expect.
    if (number < 5 || number > 20)
        return nullptr;
    return ManShapes[std::size_t(number - 5)];
}

// ---------------------------------------------------------------- word lists

void Hangman::hideLetterCells()
{
    // Hiding the cells also closes the game to guesses: GuessLetter takes a hidden first cell to
    // mean that no word has been started.
    const WinColor cellColor = controlBackColor(Text1);
    for (Panel3D* cell : SSPanel3) {
        cell->hide();
        cell->setBackColor(cellColor);
    }
}

void Hangman::LoadGospelWords()
{
    // Runs at load as well as on a change of list. The game's state is cleared first, and both
    // score panels go back to 0 with it.
    ClearHangmanState();
    SSPanel17->setCaption(kGospelList);
    SSPanel12->setCaption(QStringLiteral("0"));
    SSPanel14->setCaption(QStringLiteral("0"));
    hideLetterCells();
    Command2->setText(QStringLiteral("&Start"));
    m_game.loadWords(WordList::Gospel);
    m_list = WordList::Gospel;
}

void Hangman::LoadOtherWords()
{
    SSPanel17->setCaption(kOtherList);
    hideLetterCells();
    m_game.loadWords(WordList::Other);
    m_list = WordList::Other;
}

void Hangman::ShowWordUsageNotice(const QString& levelName)
{
    // Handed to PickLevelWord as a callback, which supplies the level's name for both places in
    // the text.
    showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Word Usage"),
                QStringLiteral("All ") + levelName + QStringLiteral(" Words have been used!") + kCR
                    + QStringLiteral("The program will begin using ") + levelName + QStringLiteral(" Words again."));
}

void Hangman::ChooseWordList(WordList list)
{
    QAction* chosen = list == WordList::Gospel ? mOFG : mOFO;
    QAction* other = list == WordList::Gospel ? mOFO : mOFG;
    // Choosing the list already in use keeps the scores, the level and the word in play; just the
    // mark has to be put back.
    if (m_list == list) {
        chosen->setChecked(true); // the entry toggled itself
        return;
    }
    chosen->setChecked(true);
    other->setChecked(false);
    if (list == WordList::Gospel)
        LoadGospelWords();
    else
        LoadOtherWords();
    // A change of list goes back to the first word level, whichever list was chosen.
    Option3D1[0]->setValue(true);
}

void Hangman::ClearHangmanState()
{
    m_game.ClearHangmanState();
}

// ---------------------------------------------------------------- options

void Hangman::SelectWordLevel(int index)
{
    // Indexes 0 to 4 are levels 1 to 5, and 5 leaves the choice to the computer; other values are
    // ignored. The level is only stored here: StartNextWord asks levelForNextWord when it draws
    // the next word.
    if (index < 0 || index > 5)
        return;
    m_game.LevelChoice = std::int16_t(index);
    UncheckWordLevelMenus();
    mOW1[std::size_t(index)]->setChecked(true);
    SSPanel15->setCaption(HangmanGame::levelText(index));
    SSPanel15->show();
}

void Hangman::UncheckWordLevelMenus()
{
    for (QAction* entry : mOW1)
        entry->setChecked(false);
}

void Hangman::SelectDisplayOrder(int index)
{
    // An index other than 1 counts as "In Order". The second mark is the opposite of the first, so
    // exactly one of the two entries is marked.
    m_game.DisplayOrder = std::int16_t(index == 1 ? 1 : 0);
    mOHO->setChecked(SSOption1[0]->value());
    mOHR->setChecked(!SSOption1[0]->value());
}

// ---------------------------------------------------------------- the board

void Hangman::setMessage(const QString& text, int color)
{
    // Colour 0 goes with the checking message, 1 with prompts and successes, and 4 with misses and
    // the lost word.
    SSPanel8->setForeColor(consoleColor(color));
    SSPanel8->setCaption(text);
}

void Hangman::setRopeEnd(double y2)
{
    m_ropeEnd = y2;
    // The rope's control covers exactly the rows it hangs over, so it ends at y2 at any
    // scale; half a pixel more takes it into the head's outline, so that the rounding of
    // the rope's and the man's edges leaves no gap between them.
    // Across, the control is just the rope's width, centred on the head's middle: the
    // rope's axis is then its control's, and rounds at any scale as the head's does.
    const QRectF now = designedTwips(Line1);
    const double width = pixelsToTwips(Line1->lineWidth());
    // The line starts at the top of its panel, so the height is the rope's end plus 8 twips: for a
    // resting rope 210 + 8 = 218, the designed length. A negative height is cut to 0.
    setDesignedGeometry(Line1, kRopeX - width / 2, now.y(), width, std::max(0.0, y2 + 8));
}

void Hangman::setManLeft(double left)
{
    setDesignedLeft(SSPanel1, left);
}

void Hangman::setManTop(double top)
{
    setDesignedTop(SSPanel1, top);
}

void Hangman::setGallowsVisible(bool visible)
{
    // Both closing scenes take these parts away, and ResetBoard brings them back for the next
    // word.
    for (QWidget* part : std::initializer_list<QWidget*>{Shape1, Shape2, Shape3, SSPanel2_1})
        part->setVisible(visible);
}

void Hangman::setLetterButtonState(int index, bool enabled, int color)
{
    CommandButton* button = SSCommand1[std::size_t(index)];
    // The enabled state is also the record of used letters: GuessLetter refuses a letter whose
    // button is disabled.
    button->setEnabled(enabled);
    QFont font = button->font();
    font.setStrikeOut(!enabled);
    font.setBold(enabled);
    button->setFont(font);
    QPalette palette = button->palette();
    // Sets the colour for all states of the button, so the disabled colour has to be set after it
    // or it would be overwritten.
    palette.setColor(QPalette::ButtonText, toQColor(consoleColor(color)));
    // Colour 0 turns into 8 when disabled, so that a used letter looks faded; another colour, such
    // as 4, is kept.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(consoleColor(color == 0 ? 8 : color)));
    button->setPalette(palette);
}

void Hangman::showStage(int stage)
{
    // Stage numbers index the table directly, whose entry 0 is empty, so the table needs kStages +
    // 1 entries. A number outside 1 to kStages draws nothing.
    if (stage < 1 || stage > HangmanGame::kStages)
        return;
    // Shapes add up from stage to stage, as nothing is hidden before ResetBoard. Stage 6, for
    // example, adds shapes 11 and 13, an arm and its hand. The table holds just numbers from 5 to
    // 20, so shape() gives no null here.
    for (int number : kStageShapes[std::size_t(stage)])
        shape(number)->show();
}

void Hangman::ResetBoard()
{
    // Takes away what the last word left behind: either closing scene, the drawn man, the used
    // letters and the filled cells. The man's left and the rope's end are not reset here;
    // StartNextWord sets them first.
    SSPanel4->hide();
    SSPanel10->hide();
    for (Shape* part : ManShapes)
        part->hide();
    setGallowsVisible(true);
    setManTop(kManTop);
    for (int i = 0; i < 26; ++i)
        setLetterButtonState(i, true, 0);
    for (Panel3D* cell : SSPanel3) {
        cell->setCaption(QString());
        cell->hide();
    }
    setMessage(lines({"Please Click a Letter", "or Type a Letter."}), 1);
    m_game.clearStages();
}

bool Hangman::carriesOn(const QPointer<Hangman>& self)
{
    // The pointer is tested first, because the window may have been deleted while events ran and
    // its members can then no longer be read.
    return self && !self->m_closing && !self->isClosing() && !closeHeld(self);
}

bool Hangman::pump()
{
    // False means that the window is closing or already deleted, so a caller must return at once
    // without touching a member. The guarded pointer is taken before the events run, as this may
    // be invalid afterwards.
    QPointer<Hangman> self(this);
    {
        // The window paints and its events run; the player's keys and clicks stay out.
        WaitScope wait;
        letPendingEventsRun();
    }
    return carriesOn(self);
}

bool Hangman::wait(int seconds)
{
    QPointer<Hangman> self(this);
    // There are just two lengths: 2 or more waits two seconds, anything less waits one.
    if (seconds >= 2)
        WaitTwoSeconds();
    else
        WaitOneSecond();
    return carriesOn(self);
}

void Hangman::StartNextWord()
{
    // Refused during a running guess, because its later steps would otherwise draw on the new
    // word's board.
    if (m_guessRunning || m_closing)
        return;
    QPointer<Hangman> self(this);
    // No letter counts while the next word is drawn.
    m_game.GuessLock = 99;
    setStatusText(kCaption);
    LockSoundSettings();
    // Uses the scene's present width: at 4020 twips the man starts at 1507.5, right under the
    // rope.
    setManLeft(kManLeftShare * designedTwips(SSPanel7).width());
    setManTop(kManTop);
    setRopeEnd(kRopeStart);
    ResetBoard();
    mOS->setVisible(false);
    mON->setVisible(true);
    // Next stays disabled until EnableAfterWord, so a word cannot be skipped halfway.
    mON->setEnabled(false);
    for (QMenu* menu : {mOF, mOW, mOH})
        menu->menuAction()->setEnabled(false);
    // Refused from here on: no second word may be drawn while this one is.
    Command2->setText(QStringLiteral("&Next"));
    Command2->setEnabled(false);
    RandomSource& random = *services().random;
    random.reseedFromClock();
    SSPanel15->hide();
    SSPanel18->show();
    // The man holds the keys while his word is drawn and guessed, so that no button takes
    // Enter or Space; a click gives him none, as he takes no keys of his own.
    SSPanel1->setFocus(Qt::OtherFocusReason);
    // Lets the cleared board be painted before the draw, and gives up if the window is closed
    // meanwhile.
    if (!pump())
        return;
    const int level = m_game.levelForNextWord(random);
    m_game.PickLevelWord(level, random, [this](const QString& name) { ShowWordUsageNotice(name); });
    if (!pump())
        return;
    for (Panel3D* cell : SSPanel3) {
        cell->hide();
        cell->setForeColor(consoleColor(1));
    }
    // The word's length decides how many cells appear, up to the 13 there are: a word of five
    // letters shows cells 0 to 4. Empty captions matter, because PlayLossSequence takes an empty
    // cell for a letter not found.
    for (int p = 0; p < m_game.WordLength && p < int(SSPanel3.size()); ++p) {
        SSPanel3[std::size_t(p)]->setCaption(QString());
        SSPanel3[std::size_t(p)]->show();
    }
    m_game.beginWord();
    // Level and display order stay fixed for the whole word; EnableAfterWord opens both frames
    // again.
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
}

void Hangman::GuessLetter(int index)
{
    if (index < 0 || index > 25)
        return;
    // The tests below come after the pump, as the events run in it may have changed the locks or
    // the board.
    if (!pump())
        return;
    if (m_game.GuessLock >= 1 || m_guessRunning)
        return;
    // isHidden asks about the cell itself, not whether its parents can be seen, so it tells
    // reliably whether a word has been laid out.
    if (SSPanel3[0]->isHidden()) {
        showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Activity Start"),
                    QStringLiteral("Please click Start to begin activity."));
        return;
    }
    // A typed letter gets here without its button, so a used letter has to be refused by looking
    // at the button's state.
    if (!SSCommand1[std::size_t(index)]->isEnabled() || m_game.wordComplete())
        return;
    // One guess at a time: every further letter is refused until this one has been
    // answered, sounded and drawn, and any drop or walk has ended.
    QPointer<Hangman> self(this);
    m_guessRunning = true;
    m_game.GuessLock = 99;
    handleGuess(index);
    // The window may have been deleted during the guess; its flags must not be written then.
    if (!self)
        return;
    m_guessRunning = false;
    // The lock opens again only while the word is still undecided. After a win or a loss it stays
    // at 99, which keeps late letters out until the next word.
    if (!m_closing && !m_game.wordComplete() && !m_game.wordLost())
        m_game.GuessLock = 0;
}

void Hangman::handleGuess(int index)
{
    // The caption is copied now, as it is needed for the cells after several steps that let events
    // run.
    const QString letter = SSCommand1[std::size_t(index)]->text();
    SSPanel8->setForeColor(consoleColor(0));
    SSPanel16->setForeColor(consoleColor(0));
    SSPanel16->setCaption(letter);
    SSPanel16->show();
    // Covers the letter buttons while the letter is being checked, so the message above reads on
    // into it: "CHECKING FOR" and then the letter.
    SSPanel16->raise();
    if (!pump())
        return;
    setLetterButtonState(index, false, 0);
    setMessage(lines({"CHECKING", "FOR"}), 0);
    if (!wait(1))
        return;

    // The positions index the cells directly, so matchLetter has to return values from 0 to 12.
    // They are filled in before the verdict, which is read from LetterFound afterwards.
    const std::vector<int> found = m_game.matchLetter(letter.at(0));
    for (int p : found)
        SSPanel3[std::size_t(p)]->setCaption(letter);
    if (appState().CorrectSound != QLatin1String("99") && m_game.LetterFound == 1 && !m_game.wordComplete()) {
        SSPanel8->setForeColor(consoleColor(1));
        SSPanel16->setForeColor(consoleColor(1));
        if (!pump())
            return;
    }
    if (!pump())
        return;

    if (m_game.LetterFound == 1) {
        setMessage(lines({"Very Good!!!", "At Least One Letter", "Was Found!"}), 1);
        PlayAnswerSound(true);
        if (!pump())
            return;
        // Looked at after the ordinary praise and its sound, so the last letter is answered like
        // any other before the winning scene starts.
        if (m_game.wordComplete()) {
            SSPanel16->hide();
            if (!pump())
                return;
            m_game.GuessLock = 99;
            QPointer<Hangman> self(this);
            PlayWinSequence();
            // The closing scene can outlast the window, so the guarded pointer is tested before a
            // member is read.
            if (!self || self->m_closing || !pump())
                return;
        }
    } else if (!handleMiss()) {
        return;
    }
    // Uncovers the letter buttons again. The steps that return early skip this, as the window is
    // then on its way out.
    SSPanel16->hide();
    m_game.LetterFound = 0;
}

bool Hangman::handleMiss()
{
    RandomSource& random = *services().random;
    // One wrong letter can count as several misses: the round of message, sound and drawing
    // repeats as long as countsAgain says so. False means that the window is closing or gone.
    do {
        const int miss = m_game.countMiss();
        SSPanel8->setForeColor(consoleColor(4));
        SSPanel16->setForeColor(consoleColor(4));
        if (!pump())
            return false;
        // This miss completes the man, so the round ends in the drop instead of the usual apology.
        const bool hangs = miss >= HangmanGame::kHangingMiss;
        if (hangs) {
            SSPanel16->hide();
            if (!pump())
                return false;
            setMessage(lines({"REALLY SORRY!!!!!", "The Time Has Come!!!!!"}), 4);
            // StartNextWord locked the sound settings; a lost word frees them here, a won one in
            // PlayWinSequence.
            UnlockSoundSettings();
            if (!pump())
                return false;
            PlayAnswerSound(false);
        } else {
            setMessage(lines({"SORRY!!!", "No Matching Letters", "Were Found!"}), 4);
            if (!pump())
                return false;
            PlayAnswerSound(false);
            if (!wait(1))
                return false;
        }
        // Drawn before the drop below, so that the last part is on the man when he falls.
        showStage(m_game.stageForMiss(random));
        if (hangs) {
            QPointer<Hangman> self(this);
            PlayLossSequence();
            if (!self || self->m_closing)
                return false;
            m_game.GuessLock = 99;
            if (!pump())
                return false;
        }
    } while (m_game.countsAgain());
    return true;
}

bool Hangman::animate(int steps, int durationMs, const std::function<void(int step)>& applyStep)
{
    // Plays steps 0 to steps - 1 by the clock and not by counting frames, so a slow machine skips
    // steps but still ends on time. applyStep therefore has to work out its position from the step
    // number alone.
    if (steps <= 0)
        return true;
    Clock* clock = services().clock;
    // Without a clock it jumps to the last step, so the scene still ends in the right place.
    if (!clock) {
        applyStep(steps - 1);
        return pump();
    }
    QPointer<Hangman> self(this);
    const int frameMs = frameIntervalMs();
    const qint64 start = clock->elapsedMs();
    // Starts at -1 so that step 0 is applied even when no time has passed.
    int applied = -1;
    for (;;) {
        // Every step due by now, painted once per frame.
        const qint64 elapsed = std::max<qint64>(0, clock->elapsedMs() - start);
        // The drop has 4518 steps in 2500 ms: after 16 ms step 28 is due, after 1250 ms step 2259,
        // and from 2500 ms on step 4517. The product is taken in 64 bits, and a duration of 0 goes
        // straight to the last step without dividing.
        const int due = elapsed >= durationMs ? steps - 1 : int(elapsed * steps / durationMs);
        // A step is not repeated and the picture does not move back, even if the clock does.
        if (due > applied) {
            applied = due;
            applyStep(applied);
        }
        if (!pump())
            return false;
        // Tested after the pump, so the last step has had its chance to be painted before the
        // scene goes on.
        if (applied >= steps - 1)
            return true;
        pauseMs(frameMs);
        if (!carriesOn(self))
            return false;
    }
}

void Hangman::PlayLossSequence()
{
    ++m_game.WordsWrongCount;
    SSPanel14->setCaption(QString::number(m_game.WordsWrongCount));
    if (!pump())
        return;
    for (int p = 0; p < m_game.WordLength && p < int(SSPanel3.size()); ++p) {
        Panel3D* cell = SSPanel3[std::size_t(p)];
        // A filled cell was guessed and keeps its colour; just the missing letters are filled in,
        // in colour 4, and their buttons are coloured to match.
        if (!cell->caption().isEmpty())
            continue;
        const QChar letter = m_game.CurrentWord.at(p);
        cell->setForeColor(consoleColor(4));
        cell->setCaption(QString(letter));
        // Capitals A to Z give 0 to 25, so C gives 2. Another character falls outside and has no
        // button to colour.
        const int button = letter.unicode() - 'A';
        if (button >= 0 && button < 26) {
            QPalette palette = SSCommand1[std::size_t(button)]->palette();
            palette.setColor(QPalette::ButtonText, toQColor(consoleColor(4)));
            palette.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(consoleColor(4)));
            SSCommand1[std::size_t(button)]->setPalette(palette);
        }
    }
    SSPanel1->setFocus(Qt::OtherFocusReason);
    SSPanel18->show();
    if (!pump())
        return;
    // The last step, 4517, puts the man's top at 465 + 9034 = 9499 and the rope's end at 210 +
    // 9034 = 9244, both far below the scene's 4949 twips, so he falls out of sight.
    const bool dropped = animate(kDropSteps, kDropMs, [this](int step) {
        const double t = kManTop + 2.0 * step;
        setManTop(t);
        // The rope falls with the man at the length it had at rest, so it ends on the
        // top of his head.
        setRopeEnd(kRopeStart + (t - kManTop));
    });
    if (!dropped)
        return;
    if (!wait(2))
        return;
    setGallowsVisible(false);
    SSPanel4->show();
    // The man's panel and the tombstone overlap in the scene, so the tombstone has to be brought
    // to the front.
    SSPanel4->raise();
    setMessage(QStringLiteral("Click Next To Continue"), 1);
    EnableAfterWord();
}

void Hangman::PlayWinSequence()
{
    setMessage(lines({"EXCELLENT!", "You have Correctly Spelled the Word!"}), 1);
    if (!pump())
        return;
    UnlockSoundSettings();
    PlayAnswerSound(true);
    if (!wait(1))
        return;
    // The rope goes first, so the man does not walk away with it still hanging over him.
    SSPanel18->hide();
    if (!pump() || !pump())
        return;
    ++m_game.WordsCorrectCount;
    SSPanel12->setCaption(QString::number(m_game.WordsCorrectCount));
    // A win can come after few misses, so the parts not yet drawn are added: a whole man walks
    // off.
    for (Shape* part : ManShapes)
        part->show();
    if (!pump())
        return;
    if (!wait(1))
        return;
    const double startLeft = designedTwips(SSPanel1).x();
    // step + 1 makes 3800 steps move him 3800 twips: from 1507.5 he ends at 5307.5, past the
    // scene's right edge at 4020.
    if (!animate(kWalkSteps, kWalkMs, [this, startLeft](int step) { setManLeft(startLeft + step + 1); }))
        return;
    setGallowsVisible(false);
    switch (HangmanGame::thankYouNumber(*services().random)) {
    case 1:
        SSPanel10->setCaption(lines({"Thank You!", "You Saved", "My Life!"}));
        break;
    case 2:
        SSPanel10->setCaption(lines({"Thank You!", "You Are", "Wonderful!"}));
        break;
    case 3:
        SSPanel10->setCaption(lines({"Thanks To You!", "A Good Man", "Goes Free!"}));
        break;
    default: // 4 and 5 keep the text shown last
        break;
    }
    SSPanel10->show();
    SSPanel10->raise();
    m_game.GuessLock = 99;
    if (!wait(1))
        return;
    setMessage(QStringLiteral("Click Next To Continue"), 1);
    EnableAfterWord();
}

void Hangman::EnableAfterWord()
{
    // Undoes the disabling in StartNextWord; both closing scenes call it last, so no new word can
    // start while one is still playing. The button is enabled before it gets the focus below,
    // since a disabled one cannot take it.
    Command2->setEnabled(true);
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    mON->setEnabled(true);
    for (QMenu* menu : {mOF, mOW, mOH})
        menu->menuAction()->setEnabled(true);
    Command2->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- keys

bool Hangman::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // onKeyPress is given just the character, so the modifiers are kept here for it. It relies on
    // this running first for the same key.
    m_keyModifiers = modifiers;
    return ActivityWindow::onKeyDown(keyCode, modifiers);
}

bool Hangman::onKeyPress(QChar character)
{
    // Only lower-case letters guess; Shift or Caps Lock letters are no guess.
    const char16_t code = character.unicode();
    // With Ctrl or Alt held, the letter is left to shortcuts and menus; false passes the key on as
    // not used.
    if (code < u'a' || code > u'z' || (m_keyModifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // a gives 0 and z gives 25, the same indexes as the letter buttons. The key counts as used
    // even if GuessLetter refuses it.
    GuessLetter(int(code - u'a'));
    return true;
}

} // namespace vz
