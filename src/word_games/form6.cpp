/*
 * Runs a word-unscrambling game window in which a drawn word is shown scrambled and the player has
 * two attempts to type it, optionally against a countdown and in turn with up to three others. The
 * constructor builds controls and menus, connects them, and hands the shared activity frame a
 * parameter block whose hooks call back into this class. StartNextScramble puts a word in play,
 * key presses go through m_game into the caption of the current attempt button, and CheckAttempt
 * has m_game judge that caption and then shows the outcome. m_game holds the rules and scores,
 * m_words the word lists by level, and the window keeps menus, option buttons and panels in step
 * with both. WordInPlay gates checking, and most options stay locked from the start of a word
 * until it is decided.
 */
#include "form6.h"

#include "platform/checkbox.h"
#include "platform/command3d.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/gauge.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/ticktimer.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/sounds.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace vz {

namespace {

// The window title follows WordList: 0 goes with this caption and 1 with the next. The
// placeholders further down are put back by SetPlayers and SetLevel when no word is showing.
const QString kGospelCaption = QStringLiteral("Gospel Word Scrambler");
const QString kOtherCaption = QStringLiteral("Word Scrambler");
const QString kScrambledPlaceholder = QStringLiteral("Scrambled Word");
const QString kFirstAttempt = QStringLiteral("First Attempt");
const QString kSecondAttempt = QStringLiteral("Second Attempt");
const QString kTypeFirst = QStringLiteral("Please Type First Attempt");
const QString kStarPicture = QStringLiteral("ScrStar.bmp");

constexpr WinColor kWhite = 0xFFFFFF;
constexpr WinColor kLightGrey = 0xC0C0C0;
constexpr WinColor kPlayPanelColor = 0x808000;
constexpr WinColor kFrameDesignColor = 0xB8C088;

// The side toolbar's buttons by index.
constexpr int kSideCheck = 2;
// These positions count from one in the sideButtons list of the constructor, where Check stands
// second and Sound fifth. Moving an entry in that list means changing the number here as well.
constexpr int kSideSound = 5;

} // namespace

// ---------------------------------------------------------------- construction

Form6::Form6(QWidget* parent) : ActivityWindow(parent)
{
    // The order matters: connectControls uses pointers that buildControls and buildMenus fill, and
    // the parameter block below copies control pointers by value. A control created after this
    // point would reach neither.
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Word Scrambler Activity"));
    setWindowIcon(programIcon(QStringLiteral("Form6.ico")));
    setFont(legacyFont(kDesignFace, 8.25));
    buildControls();
    buildMenus();
    connectControls();
    setCancelButton(Command3);

    ActivityFrameParameters p;
    p.mainPanel = SSPanel1;
    p.wallpaperImage = Image4;
    p.defaultColorSource = Label1;
    p.panelColorList = {Panel3D4, SSPanel1};
    p.fallbackColor = kPlayPanelColor;
    p.fallbackFirstPanelOnly = true;
    // These panels are listed one by one, and the loops below add the indexed arrays. A new panel
    // that should follow the default colour has to be added here too.
    p.defaultColorPanels = {Panel3D1, Panel3D5, Panel3D13, Panel3D17, Panel3D18, Panel3D19, Panel3D20, Label2};
    for (Panel3D* panel : Panel3D6)
        p.defaultColorPanels.push_back(panel);
    for (Panel3D* panel : Panel3D8)
        p.defaultColorPanels.push_back(panel);
    for (Panel3D* panel : Panel3D10)
        p.defaultColorPanels.push_back(panel);
    p.clearsNextActivity = false;
    p.disabledEntries = {ActivityCode::WordScrambler, ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    // The four hooks capture this and are called by the frame at its own stages of loading and
    // activation, so they must not count on work that another hook does later.
    p.ownLoadSteps = [this] { loadSteps(); };
    p.ownLoadStepsBeforeDock = [this] { loadStepsBeforeDock(); };
    p.ownPanelLayout = [this] { layoutOnActivation(); };
    p.ownActivationEnd = [this] { activationEnd(); };
    p.defaultPointerAtLoadEnd = false;
    p.sideButtons = {
        {QStringLiteral("PanelColor"), QStringLiteral("Panel Color"), QStringLiteral("side1.png"),
         [this] { ChoosePanelColor(); }},
        {QStringLiteral("Check"), QStringLiteral("Check"), QStringLiteral("wscheck.png"),
         [this] {
             // Command1's enabled state serves as the flag for whether a check is allowed. The
             // toolbar button and the menu entry both consult it rather than keeping a flag of
             // their own.
             if (Command1->isEnabled())
                 CheckAttempt();
         }},
        {QStringLiteral("HelpDisplay"), QStringLiteral("Help Display"), QStringLiteral("wshint.png"),
         [this] { mOHD->trigger(); }},
        {QStringLiteral("ViewPanels"), QStringLiteral("View Panels"), QStringLiteral("wspanels.png"),
         [this] { mOV->trigger(); }},
        {QStringLiteral("Sound"), QStringLiteral("Sound"), QStringLiteral("tb27.png"),
         [this] { OpenSoundSettings(true); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    p.helpTopic = [] { return 2010; };
    p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorForm6; };
    p.saveQuestion = QStringLiteral("Save changes made to Panel Color?");
    p.askSave = ActivityFrameParameters::AskSave::WhileClosing;
    p.clearsChangedAfterQuestion = true;
    p.soundMenuEntry = mOSO;
    p.soundSideButton = kSideSound;
    p.soundMenuShowsStatus = true;
    p.offersFamilyNames = false;
    // Individually named controls come first, and the loops below append the indexed ones, so a
    // new control needs adding here to be part of this list.
    p.popupControls = {SSPanel1, Panel3D1, Panel3D2, Panel3D3, Panel3D4, Panel3D5, Panel3D7, Panel3D13, Panel3D15,
                       Panel3D16, Panel3D17, Panel3D18, Panel3D19, Panel3D20, Frame1, Gauge1, Image1, Image2, Image4,
                       Label3, Command1, Command2, Command3, Command3D1, Command3D2, Check3D1, Check3D2};
    for (auto* w : Panel3D6)
        p.popupControls.push_back(w);
    for (auto* w : Panel3D8)
        p.popupControls.push_back(w);
    for (auto* w : Panel3D10)
        p.popupControls.push_back(w);
    for (auto* w : Frame3D1)
        p.popupControls.push_back(w);
    for (auto* w : Option3D1)
        p.popupControls.push_back(w);
    for (auto* w : Option3D2)
        p.popupControls.push_back(w);
    for (auto* w : Option3D3)
        p.popupControls.push_back(w);
    for (auto* w : Option3D4)
        p.popupControls.push_back(w);
    p.closesOnLoadError = true;
    // The timer is stopped before the state is cleared, so no countdown goes on against an emptied
    // game. ClearScramblerState leaves WordList, HelpDisplay and PanelsHidden alone, which is why
    // they are set back separately.
    p.resetOnClose = [this] {
        Timer1->setEnabled(false);
        ClearScramblerState();
        appState().ActivityVariant = 0;
        WordList = 0;
        HelpDisplay = 0;
        PanelsHidden = 0;
    };
    p.letEventsRunOnReturn = true;
    // The parameter block is moved away here, so nothing may read or extend p after this call.
    SetUpActivityWindow(std::move(p));
    // No word is in play yet, so the toolbar's Check starts disabled, as Command1 and the Check
    // menu entry do.
    Toolbar2->setButtonEnabled(kSideCheck, false);
}

Form6::~Form6() = default;

// Controls are created with a parent and are freed through Qt's parent ownership, so the members
// are plain pointers that need no delete. Positions and sizes are in twips, 15 to a pixel at 96
// dpi, and are relative to the parent, so moving a panel moves all that lies on it.
void Form6::buildControls()
{
    QWidget* area = centralWidget();

    // Created before SSPanel1 because Qt stacks later siblings above earlier ones. That keeps the
    // wallpaper behind the main panel.
    Image4 = new ImageBox(area);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setStretch(true);
    placeTwips(Image4, 0, 0, 11865, 8210);
    Image4->hide();

    SSPanel1 = makePanel(area, QStringLiteral("SSPanel1"), QString(), 0, 0, 10825, 7335, 8.25, false);
    SSPanel1->setBackColor(kFrameDesignColor);
    SSPanel1->hide();

    Panel3D4 = makePanel(SSPanel1, QStringLiteral("Panel3D4"), QString(), 675, 60, 9510, 7135, 8.25, false);
    Panel3D4->setBackColor(kPlayPanelColor);

    // The panel picture lies behind everything on the play panel.
    Image2 = new ImageBox(Panel3D4);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    placeTwips(Image2, 60, 60, 9390, 7060); // inside its panel, the picture's foot in view

    // Stays hidden and serves as a colour holder: the constructor passes it as defaultColorSource,
    // so its back colour matters although nobody sees it.
    Label1 = new Label(Panel3D4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColor(kButtonFace);
    placeTwips(Label1, 270, 264, 100, 100);
    Label1->hide();

    Panel3D1 = makePanel(Panel3D4, QStringLiteral("Panel3D1"), QString(), 2295, 145, 4950, 1074, 24);
    Panel3D1->setCaption(kScrambledPlaceholder);
    Panel3D1->setBevelInner(Bevel::Inset);

    Panel3D15 = makePanel(Panel3D4, QStringLiteral("Panel3D15"), QString(), 2310, 1300, 4905, 870);
    Panel3D15->setBackColor(kLightGrey);
    // The caption of this button doubles as the first attempt's text field. TypeKey writes the
    // typed text into it and CheckAttempt reads it back as the answer, so any placeholder must be
    // gone before a word is in play.
    Command3D1 = new Command3D(Panel3D15);
    Command3D1->setCaption(kFirstAttempt);
    Command3D1->setForeColor(consoleColor(0));
    Command3D1->setObjectName(QStringLiteral("Command3D1"));
    Command3D1->setFont(legacyFont(kDesignFace, 18, true));
    placeTwips(Command3D1, 90, 117, 4715, 623);

    Panel3D16 = makePanel(Panel3D4, QStringLiteral("Panel3D16"), QString(), 2310, 2160, 4905, 863);
    Panel3D16->setBackColor(kLightGrey);
    Command3D2 = new Command3D(Panel3D16);
    Command3D2->setCaption(kSecondAttempt);
    Command3D2->setForeColor(consoleColor(0));
    Command3D2->setObjectName(QStringLiteral("Command3D2"));
    Command3D2->setFont(legacyFont(kDesignFace, 18, true));
    placeTwips(Command3D2, 90, 117, 4715, 623);

    // Carries the hint after a first miss and the solution after a second one. Panel3D3 below it
    // carries the prompts and verdicts.
    Panel3D2 = makePanel(Panel3D4, QStringLiteral("Panel3D2"), QString(), 765, 3060, 8010, 969, 13.5);
    Panel3D2->setForeColor(consoleColor(1));
    Panel3D3 = makePanel(Panel3D4, QStringLiteral("Panel3D3"), QString(), 765, 4015, 8010, 969, 13.5);
    Panel3D3->setBackColor(consoleColor(0));
    Panel3D3->setForeColor(consoleColor(10));

    // Shows how much of the level's list is used up. The caption is aligned to the top because the
    // gauge and its percentage label fill the lower part, where layoutOnActivation centres them.
    Panel3D17 = makePanel(Panel3D4, QStringLiteral("Panel3D17"), QString(), 7200, 1300, 1560, 1730, 8.25);
    Panel3D17->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Gauge1 = new Gauge(Panel3D17);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setForeColor(consoleColor(9));
    placeTwips(Gauge1, 300, 531, 975, 788);
    Label2 = makeLabel(Panel3D17, QStringLiteral("Label2"), 330, 1352, 900, 274);
    Label2->setBorder(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setCaption(QStringLiteral("0%"));

    // Holds two children that take turns: the star picture in Panel3D7 after a right answer, and
    // the Type=> pointer in Panel3D20 while a word is open. Both start hidden.
    Panel3D19 = makePanel(Panel3D4, QStringLiteral("Panel3D19"), QString(), 765, 1300, 1560, 1730);
    Panel3D7 = makePanel(Panel3D19, QStringLiteral("Panel3D7"), QString(), 90, 106, 1380, 1497);
    Panel3D7->setBevelOuter(Bevel::Inset);
    Image1 = new ImageBox(Panel3D7);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    placeTwips(Image1, 130, 123, 1095, 1250);
    Image1->loadPicture(kStarPicture);
    Panel3D7->hide();
    Panel3D20 = makePanel(Panel3D19, QStringLiteral("Panel3D20"), QString(), 120, 180, 1365, 450, 12);
    Panel3D20->setCaption(QStringLiteral("Type=>"));
    Panel3D20->setForeColor(consoleColor(4));
    Panel3D20->hide();

    // Its foot ends inside the play panel, where the picture ends.
    Panel3D5 = makePanel(Panel3D4, QStringLiteral("Panel3D5"), QString(), 765, 5000, 8010, 2120, 8.25, false);
    // The array index does not follow the layout: 1 backs the timer frame, 2 the difficulty frame,
    // 0 the buttons, 3 the player frames and 4 the scores. The frames for 1 and 2 are siblings of
    // their backing panels, so they must be created after them to lie on top.
    Panel3D6[1] = makePanel(Panel3D5, indexedName("Panel3D6", 1), QString(), 90, 81, 2625, 1127, 8.25, false);
    Panel3D6[2] = makePanel(Panel3D5, indexedName("Panel3D6", 2), QString(), 90, 1197, 2625, 906, 8.25, false);

    Frame3D1[1] = makeFrame(Panel3D5, indexedName("Frame3D1", 1), QStringLiteral("&Timer"), 180, 195, 2445, 933);
    Option3D2[0] = makeOption(Frame3D1[1], indexedName("Option3D2", 0), QStringLiteral("Off"), 90, 282, 555, 259);
    Option3D2[1] = makeOption(Frame3D1[1], indexedName("Option3D2", 1), QStringLiteral("On"), 90, 587, 555, 259);
    // Serves as the countdown bar, with Label3 laid transparently over it for the seconds. It
    // stays hidden until SetTimerOption turns the timer on.
    Panel3D13 = makePanel(Frame3D1[1], QStringLiteral("Panel3D13"), QString(), 930, 195, 1245, 652);
    Panel3D13->setBevelOuter(Bevel::Inset);
    Panel3D13->setFloodType(FloodType::LeftToRight);
    Panel3D13->setShowFloodPct(false);
    Panel3D13->setFloodColor(consoleColor(10));
    Panel3D13->hide();
    Label3 = makeLabel(Panel3D13, QStringLiteral("Label3"), 150, 123, 960, 370, 13.5);
    Label3->setTransparent(true);
    Label3->setAlignment(Qt::AlignCenter);

    Frame3D1[2] =

        makeFrame(Panel3D5, indexedName("Frame3D1", 2), QStringLiteral("&Difficulty Level"), 180, 1303, 2460, 722);
    // Six in one row, evenly spaced and clear of the frame's edge, with a narrower gap
    // between circle and digit than usual, so each digit keeps clear of the next circle.
    for (int i = 0; i < 6; ++i) {
        // Starts 75 twips in and steps by the button's own width of 390, so neighbours touch
        // without overlapping. The sixth begins at 75 + 5 * 390 = 2025 and ends at 2415, inside
        // the frame's 2460.
        Option3D3[std::size_t(i)] = makeOption(Frame3D1[2], indexedName("Option3D3", i), QString::number(i + 1),
                                               75 + 390 * i, 317, 390, 259);
        Option3D3[std::size_t(i)]->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    }

    Panel3D6[0] = makePanel(Panel3D5, indexedName("Panel3D6", 0), QString(), 2700, 81, 1530, 2012, 8.25, false);
    Command1 = makeButton(Panel3D6[0], QStringLiteral("Command1"), QStringLiteral("&Check"), 115, 141, 1290, 476);
    Command1->setEnabled(false);
    Command2 = makeButton(Panel3D6[0], QStringLiteral("Command2"), QStringLiteral("&Start"), 115, 669, 615, 599);
    Command3 = makeButton(Panel3D6[0], QStringLiteral("Command3"), QStringLiteral("E&xit"), 790, 669, 615, 599);
    Check3D1 = new CheckBox(QStringLiteral("H&elp Display"), Panel3D6[0]);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Check3D1->setFont(legacyFont(kDesignFace, 8.25, true));
    placeTwips(Check3D1, 130, 1320, 1300, 290);
    Check3D2 = new CheckBox(QStringLiteral("&View Panels"), Panel3D6[0]);
    Check3D2->setObjectName(QStringLiteral("Check3D2"));
    Check3D2->setFont(legacyFont(kDesignFace, 8.25, true));
    placeTwips(Check3D2, 130, 1614, 1305, 295);

    Panel3D6[3] = makePanel(Panel3D5, indexedName("Panel3D6", 3), QString(), 4215, 81, 1635, 2012, 8.25, false);
    // Frame1 stands apart from the Frame3D1 array because its choice has a meaning only for two or
    // more players. It is therefore enabled by rules of its own in PlaceScorePanels, setLocked and
    // CheckAttempt.
    Frame1 = makeFrame(Panel3D6[3], QStringLiteral("Frame1"), QStringLiteral("P&layer Option "), 105, 1074, 1425, 845);
    Frame1->setBackColor(kButtonFace);
    Option3D4[0] = makeOption(Frame1, indexedName("Option3D4", 0), QStringLiteral("Until Wrong"), 60, 270, 1320, 259);
    Option3D4[1] = makeOption(Frame1, indexedName("Option3D4", 1), QStringLiteral("Next Player"), 60, 523, 1320, 259);
    Frame3D1[0] = makeFrame(Panel3D6[3], indexedName("Frame3D1", 0), QStringLiteral("&Players"), 105, 106, 1425, 933);
    // Two rows of two in reading order: 1 and 2 above, 3 and 4 below.
    const std::array<std::pair<double, double>, 4> playerPlaces = {{{200, 282}, {800, 282}, {200, 587}, {800, 587}}};
    for (int i = 0; i < 4; ++i)
        Option3D1[std::size_t(i)] =
            makeOption(Frame3D1[0], indexedName("Option3D1", i), QString::number(i + 1),
                       playerPlaces[std::size_t(i)].first, playerPlaces[std::size_t(i)].second, 500, 259);

    Panel3D6[4] = makePanel(Panel3D5, indexedName("Panel3D6", 4), QString(), 5830, 81, 2085, 2012, 9.75);
    Panel3D6[4]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D6[4]->setForeColor(consoleColor(1));
    const std::array<QString, 4> scoreCaptions = {QStringLiteral("Score"), QStringLiteral("Accuracy"),
                                                  QStringLiteral("Player 3"), QStringLiteral("Player 4")};
    const std::array<std::pair<double, double>, 4> scorePlaces = {{{90, 493}, {1035, 493}, {90, 1198}, {1035, 1198}}};
    for (int i = 0; i < 4; ++i) {
        // Each place is a captioned outer panel in Panel3D10 with its score field in Panel3D8
        // under the same index, so player n is found at n - 1 in both arrays.
        Panel3D* panel = makePanel(Panel3D6[4], indexedName("Panel3D10", i), QString(),
                                   scorePlaces[std::size_t(i)].first, scorePlaces[std::size_t(i)].second, 960, 722);
        panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        panel->setCaption(scoreCaptions[std::size_t(i)]);
        Panel3D10[std::size_t(i)] = panel;
        Panel3D* score = makePanel(panel, indexedName("Panel3D8", i), QString(), 210, 370, 495, 229, 9.75);
        score->setBevelOuter(Bevel::Inset);
        Panel3D8[std::size_t(i)] = score;
    }
    // For a single player the second score box shows accuracy, and this bar does that. It is
    // created after the score field and spans 105 to 855 across, covering the field's 210 to 705.
    // SetPlayers hides it for several players so that player 2's score can be seen.
    Panel3D18 = makePanel(Panel3D10[1], QStringLiteral("Panel3D18"), QString(), 105, 352, 750, 264);
    Panel3D18->setBevelOuter(Bevel::Inset);
    Panel3D18->setFloodType(FloodType::LeftToRight);
    Panel3D18->setFloodColor(consoleColor(9));

    Timer1 = new TickTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void Form6::buildMenus()
{
    // The marks set while building match the state that LoadWordFile establishes: the first list,
    // one player, Until Wrong, level 1 and no timer.
    mOF = addSubMenu(mO, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    mOFG = addEntry(mOF, QStringLiteral("mOFG"), QStringLiteral("&Gospel Words"), MenuCheckable | MenuChecked);
    mOFO = addEntry(mOF, QStringLiteral("mOFO"), QStringLiteral("&Other Words"), MenuCheckable);
    addSeparator(mO);
    mOBP = addEntry(mO, QStringLiteral("mOBP"), QStringLiteral("&Background Picture"), MenuHidden);
    mOI = addEntry(mO, QStringLiteral("mOI"), QStringLiteral("Panel P&icture"), MenuHidden);
    addSeparator(mO);
    mOPl = addSubMenu(mO, QStringLiteral("mOPl"), QStringLiteral("&Players"));
    for (int i = 0; i < 4; ++i)
        mOPlEntries[std::size_t(i)] = addEntry(mOPl, QStringLiteral("mOPl%1").arg(i + 1),
                                               QStringLiteral("&%1").arg(i + 1),
                                               MenuCheckable | (i == 0 ? MenuChecked : MenuNone));
    mOPO = addSubMenu(mO, QStringLiteral("mOPO"), QStringLiteral("P&layer Option"));
    // Disabled at first because the window opens with one player. SetPlayers enables it from two
    // players on.
    mOPO->menuAction()->setEnabled(false);
    mOPOUntil = addEntry(mOPO, QStringLiteral("mOPOUntil"), QStringLiteral("&Until Wrong"), MenuCheckable | MenuChecked);
    mOPONext = addEntry(mOPO, QStringLiteral("mOPONext"), QStringLiteral("&Next Player"), MenuCheckable);
    mOL = addSubMenu(mO, QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"));
    for (int i = 0; i < 6; ++i)
        mOLEntries[std::size_t(i)] = addEntry(mOL, QStringLiteral("mOL%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
                                              MenuCheckable | (i == 0 ? MenuChecked : MenuNone));
    addSeparator(mO);
    mOChk = addEntry(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), MenuDisabled);
    mOT = addEntry(mO, QStringLiteral("mOT"), QStringLiteral("&Timer"), MenuCheckable);
    addSeparator(mO);
    mOHD = addEntry(mO, QStringLiteral("mOHD"), QStringLiteral("H&elp Display"), MenuCheckable);
    mOV = addEntry(mO, QStringLiteral("mOV"), QStringLiteral("&View Panels"), MenuCheckable | MenuChecked);
    addSeparator(mO);
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    // Start and Next share one action and take turns being visible: StartNextScramble swaps Start
    // for Next, and SetPlayers or a change of list swaps them back.
    mON = addEntry(mO, QStringLiteral("mON"), QStringLiteral("&Next"), MenuHidden | MenuDisabled);
    addSeparator(mO);
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    addSeparator(mO);
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
}

void Form6::connectControls()
{
    // The button and both menu entries lead to the same method, which handles a first and a
    // following word alike. Which entry can be used is settled by visibility and enabling alone.
    connect(Command2, &QAbstractButton::clicked, this, guardedSlot([this] { StartNextScramble(); }));
    connect(mOS, &QAction::triggered, this, guardedSlot([this] { StartNextScramble(); }));
    connect(mON, &QAction::triggered, this, guardedSlot([this] { StartNextScramble(); }));
    connect(Command1, &QAbstractButton::clicked, this, guardedSlot([this] { CheckAttempt(); }));
    connect(mOChk, &QAction::triggered, this, guardedSlot([this] {
                if (Command1->isEnabled())
                    CheckAttempt();
            }));
    connect(Command3, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(mOExit, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    connect(Command3D1, &QAbstractButton::clicked, this, guardedSlot([this] { AttemptButtonClick(0); }));
    connect(Command3D2, &QAbstractButton::clicked, this, guardedSlot([this] { AttemptButtonClick(1); }));
    connect(Timer1, &TickTimer::timeout, this, guardedSlot([this] { CountDownTick(); }));

    connect(mOFG, &QAction::triggered, this, guardedSlot([this] { ChooseWordList(0); }));
    connect(mOFO, &QAction::triggered, this, guardedSlot([this] { ChooseWordList(1); }));

    // An option button can change by a click or through its menu entry. The click handler calls
    // the setter unless takeOptionGuard reports a change made by selectOption, which calls the
    // setter itself, so the setter does not run twice for one choice.
    for (int i = 0; i < 4; ++i) {
        Option3D1[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetPlayers(i);
        });
        connect(mOPlEntries[std::size_t(i)], &QAction::triggered, this,
                guardedSlot([this, i] { selectOption(Option3D1, i, [this, i] { SetPlayers(i); }); }));
    }
    for (int i = 0; i < 2; ++i) {
        Option3D2[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetTimerOption(i);
        });
        Option3D4[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetPlayerOption(i);
        });
    }
    connect(mOPOUntil, &QAction::triggered, this,
            guardedSlot([this] { selectOption(Option3D4, 0, [this] { SetPlayerOption(0); }); }));
    connect(mOPONext, &QAction::triggered, this,
            guardedSlot([this] { selectOption(Option3D4, 1, [this] { SetPlayerOption(1); }); }));
    for (int i = 0; i < 6; ++i) {
        Option3D3[std::size_t(i)]->setClickHandler([this, i] {
            if (!takeOptionGuard())
                SetLevel(i);
        });
        connect(mOLEntries[std::size_t(i)], &QAction::triggered, this,
                guardedSlot([this, i] { selectOption(Option3D3, i, [this, i] { SetLevel(i); }); }));
    }
    // A checkable entry has toggled itself when this runs: its mark before the choice
    // is the opposite of `checked`.
    connect(mOT, &QAction::triggered, this, guardedSlot([this] { SetTimerOption(mOT->isChecked() ? 1 : 0); }));
    connect(mOHD, &QAction::triggered, this, guardedSlot([this] {
                // Example: with help off, choosing the entry has already marked it, so isChecked
                // is true, wasChecked is false and the box is set to 1. The mark is then copied
                // back from the box, which keeps the two from drifting apart.
                const bool wasChecked = !mOHD->isChecked();
                Check3D1->setValue(wasChecked ? 0 : 1);
                mOHD->setChecked(Check3D1->value() == 1);
            }));
    connect(mOV, &QAction::triggered, this, guardedSlot([this] {
                const bool wasChecked = !mOV->isChecked();
                Check3D2->setValue(wasChecked ? 0 : 1);
                mOV->setChecked(Check3D2->value() == 1);
            }));
    Check3D1->setClickHandler([this] { HelpDisplayClick(); });
    Check3D2->setClickHandler([this] { ViewPanelsClick(); });
}

// Selects an option button from code and runs the matching setter. OptionGuard is raised before
// setValue so that a click handler set off by that call leaves the work to action.
void Form6::selectOption(std::span<OptionButton* const> options, int index, const std::function<void()>& action)
{
    // An index outside the group does nothing at all: neither the button nor the action is
    // touched.
    if (index < 0 || std::size_t(index) >= options.size())
        return;
    OptionGuard = QStringLiteral("1");
    options[std::size_t(index)]->setValue(true);
    action();
    // Cleared even when no handler took the guard. Left standing, it would make the next real
    // click on an option be ignored.
    OptionGuard.clear();
}

// ---------------------------------------------------------------- loading, activation, closing

void Form6::loadSteps()
{
    // WordList has to be set before LoadWordFile, which picks the file from it. The help and panel
    // flags are set here because loading the words does not reset them.
    WordList = 0;
    setWindowTitle(kGospelCaption);
    LoadWordFile();
    HelpDisplay = 0;
    PanelsHidden = 0;
    Check3D2->setValue(1);
    mOV->setChecked(true);
    // The picture is drawn anew on loading, and only while the application's picture setting is 0.
    if (appState().PictureSetting == 0)
        LoadPanelPicture();
}

void Form6::loadStepsBeforeDock()
{
    // Nothing of its own: the panel colours are the frame's.
}

void Form6::layoutOnActivation()
{
    // With the sizes from buildControls the gauge goes to 1560 / 2 - 975 / 2 + 30 = 322.5 twips.
    // The label takes the same left edge and starts at 531 + 788 + 15 = 1334, so with its height
    // of 274 it ends at 1608, inside the panel's 1730.
    const QRectF panel = designedTwips(Panel3D17);
    const QRectF gauge = designedTwips(Gauge1);
    setDesignedLeft(Gauge1, panel.width() / 2 - gauge.width() / 2 + 30);
    // The percentage sits just under the gauge, not over its foot.
    setDesignedGeometry(Label2, panel.width() / 2 - gauge.width() / 2 + 30, gauge.top() + gauge.height() + 15,
                        gauge.width(), designedTwips(Label2).height());
    PlaceScorePanels();
}

void Form6::activationEnd()
{
    // Focus on Start lets the player begin from the keyboard at once. The pointer is put back here
    // because defaultPointerAtLoadEnd is false in the frame parameters.
    FocusStart();
    SetDefaultPointer();
}

void Form6::PlaceScorePanels()
{
    // Arranges the score boxes for the present m_game.Players, so that count must be set first. It
    // also enables Frame1 for two or more players and disables it otherwise.
    const QRectF area = designedTwips(Panel3D6[4]);
    const QRectF first = designedTwips(Panel3D10[0]);
    const double w = first.width();
    const double h = first.height();
    // A count of 0, as ClearScramblerState leaves it, is treated like one player. The two boxes
    // then stand one above the other, 15 twips apart.
    if (m_game.Players <= 1) {
        const double left = 0.27 * area.width();
        const double top = 0.14 * area.height();
        moveDesigned(Panel3D10[0], left, top);
        moveDesigned(Panel3D10[1], left, top + h + 15);
        Frame1->setEnabled(false);
    } else {
        // Two columns, in which the 15 taken off makes neighbouring boxes overlap by a pixel so
        // that their borders merge. With a width of 2085 the left column is at about 94 and the
        // right one at 94 + 960 - 15 = 1039, ending near 1999.
        const double left = 0.045 * area.width();
        const double top = 0.2 * area.width();
        moveDesigned(Panel3D10[0], left, top);
        moveDesigned(Panel3D10[1], left + w - 15, top);
        moveDesigned(Panel3D10[2], left, top + h - 15);
        moveDesigned(Panel3D10[3], left + w - 15, top + h - 15);
        Frame1->setEnabled(true);
    }
}

void Form6::LoadPanelPicture()
{
    // Without a random source the picture is left as it is. Otherwise one of two pictures is
    // drawn.
    RandomSource* random = services().random;
    if (!random)
        return;
    random->reseedFromClock();
    const int n = drawFrom(*random, 2);
    Image2->loadPicture(n == 1 ? QStringLiteral("hmm.bmp") : QStringLiteral("Ap1.bmp"));
}

void Form6::ClearScramblerState()
{
    // Empties the game, the word list and the counters, but not the controls. The zeros for
    // Players, CurrentPlayer and Level are an in-between state that no word can be played from.
    // LoadWordFile follows up at once with valid values, while on closing they simply remain.
    OptionGuard.clear();
    m_game = ScramblerGame{};
    m_game.Players = 0;
    m_game.CurrentPlayer = 0;
    m_game.PlayerOption = 0;
    m_words.clear();
    ColorIndex = 0;
    TimerSeconds = 0;
    CountDownBase = 0;
    LevelWordCount = 0;
    Level = 0;
    TimerOption = 0;
    CountDown = 0;
    WordIndex = 0;
    WordsUsed = 0;
    ScrambledWord.clear();
}

// ---------------------------------------------------------------- words and lists

bool Form6::LoadWordFile()
{
    // Clearing comes first, because the setters below then run on an empty game and bring menus,
    // option buttons and captions back to their starting choices together. Loading a list
    // therefore also drops the scores and any number of players chosen before.
    ClearScramblerState();
    selectOption(Option3D1, 0, [this] { SetPlayers(0); });
    selectOption(Option3D2, 0, [this] { SetTimerOption(0); });
    selectOption(Option3D3, 0, [this] { SetLevel(0); });
    selectOption(Option3D4, 0, [this] { SetPlayerOption(0); });
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
    OptionGuard.clear();
    m_game.TimerState = 0;
    // Set after SetPlayers has run, so that play starts with player 1 whatever went before.
    m_game.CurrentPlayer = 1;
    WordsUsed = 0;
    Level = 1;
    m_game.WordInPlay = 0;

    const QString file = WordList == 1 ? QStringLiteral("WscOtxt.Fil") : QStringLiteral("Wsctxt.Fil");
    // The outcome is remembered because the window may still be there when Start is pressed:
    // StartNextScramble looks at this flag and reports the failure again instead of starting a
    // word.
    m_lastLoadFailed = !m_words.load(file);
    if (m_lastLoadFailed) {
        FailLoading();
        return false;
    }
    // A list that loads plays on, whatever an earlier load of the other list did.
    LoadFailed = false;
    // SetLevel(0) above took its counts while the list was still empty, so the size of level 1 is
    // read again now that the words are there.
    LevelWordCount = std::int16_t(m_words.LevelSize(1));
    return true;
}

void Form6::ChooseWordList(int list)
{
    // Choosing the list already in use must not restart the game, so only the two marks are put
    // right.
    if (WordList == list) {
        // The entry toggled its own mark; the list in use keeps it.
        mOFG->setChecked(WordList == 0);
        mOFO->setChecked(WordList == 1);
        return;
    }
    // WordList changes before the calls below, since ResetForListSwitch sets the menu marks from
    // it and LoadWordFile chooses the file by it.
    WordList = std::int16_t(list);
    setWindowTitle(list == 0 ? kGospelCaption : kOtherCaption);
    ResetForListSwitch();
    LoadWordFile();
}

void Form6::ResetForListSwitch()
{
    mOFG->setChecked(WordList == 0);
    mOFO->setChecked(WordList == 1);
    // The next word is a first one again, so Start replaces Next in the menu and on the button.
    mON->setVisible(false);
    mOS->setVisible(true);
    Command2->setText(QStringLiteral("&Start"));
    mOChk->setEnabled(false);
    Toolbar2->setButtonEnabled(kSideCheck, false);
    Panel3D7->hide();
}

void Form6::PickScramblerWord()
{
    // A fresh word is drawn when the level has none used yet or the last word has been decided. In
    // any other case the current target stays, so a word that is still open cannot be swapped for
    // another.
    if (WordsUsed != 0 && m_game.WordDecided != 1)
        return;
    m_game.WordDecided = 0;
    if (Level < 1 || Level > kScramblerLevelCount)
        return;
    RandomSource* random = services().random;
    if (!random)
        return;
    // Slots count from one, and 0 means that nothing could be drawn. The previous target is then
    // left untouched.
    const int slot = m_words.draw(Level, *random);
    if (slot == 0)
        return;
    WordIndex = std::int16_t(slot);
    const ScramblerWord& drawn = m_words.word(Level, slot);
    m_game.TargetWord = drawn.word;
    m_game.TargetHint = drawn.hint;
    // Both counts are read after the draw, so that the gauge takes the new word into account.
    LevelWordCount = std::int16_t(m_words.LevelSize(Level));
    WordsUsed = std::int16_t(m_words.LevelUsedCount(Level));
}

void Form6::UpdateWordsUsedGauge()
{
    // For example, 5 words used out of 20 give 25, shown as 25% on the label and as 25 on the
    // gauge. Callers must have brought WordsUsed and LevelWordCount up to date for the level in
    // play.
    const int percent = roundedPercent(WordsUsed, LevelWordCount);
    Label2->setCaption(QString::number(percent) + QLatin1Char('%'));
    Gauge1->setValue(percent);
}

// ---------------------------------------------------------------- a word's course

void Form6::setLocked(bool locked)
{
    // Locks what would change the game under an open word: list, players, level, timer and player
    // option. The last of these also needs more than one player. CheckAttempt opens the same
    // controls again once the word is decided, so a control added here belongs there too.
    Frame1->setEnabled(!locked && m_game.Players > 1);
    for (Frame3D* frame : Frame3D1)
        frame->setEnabled(!locked);
    mOF->menuAction()->setEnabled(!locked);
    mOT->setEnabled(!locked);
    mOPl->menuAction()->setEnabled(!locked);
    mOPO->menuAction()->setEnabled(!locked && m_game.Players > 1);
    mOL->menuAction()->setEnabled(!locked);
}

void Form6::resetAttemptButtons()
{
    Command3D1->setFailedMark(false);
    Command3D2->setFailedMark(false);
    // Both colour methods read ColorIndex, so it is set once before the pair of calls.
    ColorIndex = 0;
    ColorFirstAttempt();
    ColorSecondAttempt();
}

void Form6::StartNextScramble()
{
    LockSoundSettings();
    setStatusText(windowTitle());
    // Leaves before anything is locked. The options are unlocked by deciding a word, so locking
    // them without a word to play would leave them shut.
    if (m_lastLoadFailed) {
        FailLoading();
        return;
    }

    // Puts the Type=> pointer beside the first attempt: 0.11 of the 1730 twips of Panel3D19 is
    // about 190. CheckAttempt later moves it to 0.62, about 1073, which lies beside the second
    // attempt.
    setDesignedTop(Panel3D20, 0.11 * designedTwips(Panel3D19).height());
    Panel3D20->show();
    if (PanelsHidden == 0)
        Panel3D7->hide();
    setLocked(true);
    mOS->setVisible(false);
    mON->setVisible(true);
    Toolbar2->setButtonEnabled(kSideCheck, true);
    if (m_game.Players > 1)
        Panel3D6[4]->setCaption(QStringLiteral("Player ") + QString::number(m_game.CurrentPlayer));

    // The five points count as possible as soon as the word starts, before any answer. After three
    // started words this has added 15, however many were solved.
    m_game.PointsPossible += 5;
    resetAttemptButtons();
    // Effect 3 marks the attempt that is open and 0 the one that is not. CheckAttempt swaps them
    // after a first miss.
    Command3D1->setEffect3D(3);
    Command3D2->setEffect3D(0);
    Command3D1->setCaption(QString());
    Command3D2->setCaption(kSecondAttempt);
    Panel3D1->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());
    m_game.TypedText.clear();
    m_game.TypedLength = 0;
    if (services().random)
        services().random->reseedFromClock();

    // A level whose words are all drawn, or one without words, hands over to the next
    // level that has some.
    if (WordsUsed >= LevelWordCount) {
        // An empty level also gets here, since 0 >= 0. The finished level's cycle is ended before
        // the search for the next level. A result below 1 keeps the present level, which then
        // starts over. Going through SetLevel reloads the counts, which PickScramblerWord depends
        // on next.
        WordsUsed = 0;
        m_words.endCycle(Level);
        UpdateWordsUsedGauge();
        const int next = m_words.nextLevelWithWords(Level);
        if (next >= 1)
            Level = std::int16_t(next);
        selectOption(Option3D3, Level - 1, [this] { SetLevel(Level - 1); });
    }
    PickScramblerWord();
    RandomSource* random = services().random;
    // Without a random source the word is shown unscrambled, so the game can still go on.
    ScrambledWord = random ? ScrambleWord(m_game.TargetWord, *random) : m_game.TargetWord;
    Panel3D1->setCaption(ScrambledWord);

    Panel3D15->setBackColor(kWhite);
    Panel3D16->setBackColor(kLightGrey);
    Command2->setEnabled(false);
    mON->setEnabled(false);
    Command1->setEnabled(true);
    mOChk->setEnabled(true);
    Toolbar2->setButtonEnabled(kSideCheck, true);
    // Emptied a second time because a change of level above runs SetLevel, which puts the First
    // Attempt placeholder back. That text would otherwise be taken as the player's answer.
    Command3D1->setCaption(QString());
    m_game.AttemptNumber = 1;

    // SetTimerOption(1) leaves exactly this pair of values, so the question appears only when the
    // timer has been switched on.
    if (TimerOption == 2 && m_game.TimerState == 1) {
        TimerAnswer = showInput(QStringLiteral("Timer will count down to Zero(0) and then check your Word, please "
                                               "enter number of Seconds (Between 3 and 30)."),
                                QStringLiteral("Timer Option"), QString());
        TimerSeconds = std::int16_t(timerSecondsFromAnswer(TimerAnswer));
        // The bar covers at most the last ten seconds. An answer of 20 gives a base of 10, so the
        // bar stays full until 10 is reached, while an answer of 8 gives a base of 8 and the bar
        // shrinks from the start.
        CountDownBase = TimerSeconds <= 10 ? TimerSeconds : 10;
        // An empty answer or one below 3 turns the timer off altogether, and this word is then
        // played without a limit.
        if (TimerAnswer.isEmpty() || TimerSeconds < 3) {
            CountDown = 0;
            m_game.TimerState = 0;
            SetTimerOption(0);
            Option3D2[0]->setValue(true);
            mOT->setEnabled(false);
        } else {
            if (services().sound)
                services().sound->beep();
            Panel3D13->setFloodPercent(100);
        }
    }
    Command3D1->setFocus(Qt::OtherFocusReason);
    if (m_game.TimerState < 1) {
        Frame3D1[1]->setEnabled(false);
        Panel3D13->setCaption(QString());
    } else {
        Timer1->setInterval(1000);
        Timer1->setEnabled(true);
        if (TimerSeconds > 30)
            TimerSeconds = 30;
        // One more than the limit, because CountDownTick subtracts before it shows the number.
        // With 5 seconds the count starts at 6 and the first tick shows 05. Answers above 30 have
        // just been cut to 30.
        CountDown = std::int16_t(TimerSeconds + 1);
        Panel3D13->setFloodPercent(100);
        Label3->setCaption(QString());
    }
    ColorIndex = 10;
    ColorInfoPanel();
    Panel3D3->setCaption(m_game.Players > 1 ? QStringLiteral("Player ") + QString::number(m_game.CurrentPlayer)
                                                  + QLatin1Char(' ') + kTypeFirst
                                            : kTypeFirst);
    Command2->setText(QStringLiteral("&Next"));
    // Set once the word, captions and timer are ready. Until then CheckAttempt, the attempt
    // buttons and the end of the countdown do nothing, even while the question for the seconds is
    // open.
    m_game.WordInPlay = 1;
    UpdateWordsUsedGauge();
    // Takes Check, Exit and the two check boxes out of the Tab order while the player types.
    SetTabStops(false);
}

void Form6::CountDownTick()
{
    // Ignores a tick that comes in after a decided word or a reset has stopped the timer.
    if (!Timer1->isEnabled())
        return;
    --CountDown;
    if (CountDown > 9) {
        Label3->setCaption(QString::number(CountDown));
        if (CountDown == 10)
            Panel3D13->setFloodPercent(100);
    } else {
        // Single digits get a leading zero, as in 07, and a negative count is shown as 00. The bar
        // is the remaining share of CountDownBase: with a base of 8 and 6 seconds left it stands
        // at 75 percent.
        Label3->setCaption(QStringLiteral("0") + QString::number(std::max<int>(CountDown, 0)));
        if (CountDownBase > 0)
            Panel3D13->setFloodPercent(int(double(std::max<int>(CountDown, 0)) / CountDownBase * 100));
    }
    // Running out of time checks whatever has been typed so far, so it can use up an attempt.
    // After a first miss CheckAttempt refills CountDown and the same timer runs on for the second
    // attempt.
    if (CountDown <= 0 && m_game.WordInPlay == 1)
        CheckAttempt();
}

void Form6::FocusStart()
{
    // Does nothing while the button is disabled or not visible, so callers have to enable Command2
    // first if they want the focus to land there.
    if (Command2->isEnabled() && Command2->isVisible())
        Command2->setFocus(Qt::OtherFocusReason);
}

Command3D* Form6::activeAttempt() const
{
    // Any attempt number other than 1 leads to the second button, so the result is meaningful only
    // while a word is in play.
    return m_game.AttemptNumber == 1 ? Command3D1 : Command3D2;
}

void Form6::TypeKey(int code)
{
    // m_game decides what a key does to the typed text, and this method merely carries out the
    // effects it reports. Rules about which keys count belong there, not here.
    const ScramblerGame::KeyEffect effect = m_game.TypeKey(code);
    if (effect.clearsInformation)
        Panel3D3->setCaption(QString());
    if (effect.beep && services().sound)
        services().sound->beep();
    if (effect.captionChanged)
        activeAttempt()->setCaption(m_game.TypedText);
}

bool Form6::onKeyPress(QChar character)
{
    // Keys count as typing only while one of the attempt buttons has the focus, and any others go
    // to the base class. The text goes to the attempt that is open, even if the other button has
    // the focus.
    QWidget* focus = focusWidget();
    if (focus != Command3D1 && focus != Command3D2)
        return ActivityWindow::onKeyPress(character);
    // Tab is reported as not handled and never reaches the typed text.
    if (character == QChar(9))
        return false;
    TypeKey(character.unicode());
    return true;
}

void Form6::AttemptButtonClick(int index)
{
    // Clicking an attempt button submits the answer. The typed text is put into the clicked
    // button's caption first, because CheckAttempt reads the answer from the captions.
    if (m_game.WordInPlay != 1)
        return;
    (index == 0 ? Command3D1 : Command3D2)->setCaption(m_game.TypedText);
    CheckAttempt();
}

void Form6::showScore(int player)
{
    // Players count from one and the arrays from zero. The field is shown explicitly because
    // SetPlayers hides those of players 3 and 4 until they have a score.
    if (player < 1 || player > 4)
        return;
    Panel3D* field = Panel3D8[std::size_t(player - 1)];
    field->show();
    field->setCaption(QStringLiteral(" ") + QString::number(m_game.Scores[std::size_t(player - 1)]));
}

void Form6::CheckAttempt()
{
    // The Check button, menu entry, toolbar, attempt buttons and countdown all end here, so this
    // test keeps a second trigger from judging when no word is in play.
    if (m_game.WordInPlay != 1)
        return;
    const ScramblerGame::CheckResult result =
        m_game.CheckAttempt(Command3D1->caption(), Command3D2->caption());
    // The player who gave the answer, taken from the result because CurrentPlayer may already name
    // the next one. The score is shown for p, while passTurnShown uses CurrentPlayer.
    const int p = result.player;
    // Displays whose turn it is without changing it. Only the box of the current player is left
    // enabled, and with a single player nothing happens.
    auto passTurnShown = [this] {
        if (m_game.Players <= 1)
            return;
        Frame1->setEnabled(true);
        mOPO->menuAction()->setEnabled(true);
        const int now = m_game.CurrentPlayer;
        Panel3D6[4]->setCaption(QStringLiteral("Player ") + QString::number(now));
        for (int i = 0; i < 4; ++i)
            Panel3D10[std::size_t(i)]->setEnabled(i == now - 1);
        Panel3D8[std::size_t(now - 1)]->setEnabled(true);
    };
    // Counterpart of setLocked(true) for a decided word. Command2 is enabled first because
    // FocusStart, the last step, skips a disabled button. Frame1 and the Player Option menu are
    // left to the callers, since they depend on the number of players.
    auto unlockAfterWord = [this] {
        Command2->setEnabled(true);
        SetTabStops(true);
        mON->setEnabled(true);
        mOF->menuAction()->setEnabled(true);
        for (Frame3D* frame : Frame3D1)
            frame->setEnabled(true);
        mOT->setEnabled(true);
        mOPl->menuAction()->setEnabled(true);
        mOL->menuAction()->setEnabled(true);
        FocusStart();
    };

    if (result.outcome == ScramblerGame::Outcome::Right) {
        ColorIndex = 1;
        if (result.attempt == 1)
            ColorFirstAttempt();
        else
            ColorSecondAttempt();
        ColorIndex = 14;
        ColorInfoPanel();
        if (PanelsHidden == 0)
            Panel3D7->show();
        Panel3D3->setCaption(QStringLiteral("Very Good - That is CORRECT!"));
        Panel3D20->hide();
        mOChk->setEnabled(false);
        Toolbar2->setButtonEnabled(kSideCheck, false);
        // Under Until Wrong a right answer keeps the turn, so the same player is announced again.
        if (m_game.Players > 1 && m_game.PlayerOption == 0)
            Panel3D6[4]->setCaption(QStringLiteral("Player ") + QString::number(p) + QStringLiteral(" Again"));
        Command1->setEnabled(false);
        if (m_game.TimerState > 0) {
            Timer1->setEnabled(false);
            Timer1->setInterval(0);
        }
        unlockAfterWord();
        // A negative accuracy means there is no figure to show, and the bar then keeps its last
        // value.
        if (result.accuracy >= 0)
            Panel3D18->setFloodPercent(result.accuracy);
        showScore(p);
        PlayAnswerSound(true);
        // Under Next Player the turn passes even after a right answer. Otherwise the player stays
        // and only the player option is opened again.
        if (m_game.PlayerOption == 1)
            passTurnShown();
        else if (m_game.Players > 1) {
            Frame1->setEnabled(true);
            mOPO->menuAction()->setEnabled(true);
        }
        return;
    }

    ColorIndex = 12;
    ColorInfoPanel();
    // The word stays in play after a first miss, so nothing is unlocked here and the focus moves
    // straight to the second attempt.
    if (result.outcome == ScramblerGame::Outcome::WrongFirst) {
        ColorIndex = 4;
        ColorFirstAttempt();
        Panel3D3->setCaption(QStringLiteral("Incorrect - Please Type Second Attempt"));
        Panel3D15->setBackColor(kLightGrey);
        Panel3D16->setBackColor(kWhite);
        Command3D1->setFailedMark(true);
        PlayAnswerSound(false);
        Command3D1->setEffect3D(0);
        // The hint is held back until the first attempt has failed, and appears only with Help
        // Display switched on.
        if (HelpDisplay == 1)
            Panel3D2->setCaption(m_game.TargetHint);
        if (m_game.TimerState > 0) {
            // The second attempt gets the full time again, with the extra one that the first tick
            // takes off. The timer itself was never stopped.
            CountDown = std::int16_t(TimerSeconds + 1);
            Panel3D13->setFloodPercent(100);
        }
        Command3D2->setEffect3D(3);
        Command3D2->setCaption(QString());
        setDesignedTop(Panel3D20, 0.62 * designedTwips(Panel3D19).height());
        Command3D2->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Reached for any outcome other than a right answer or a first miss: the word is lost, the
    // solution is shown and the controls are opened again. The turn passes under either player
    // option.
    if (result.accuracy >= 0)
        Panel3D18->setFloodPercent(result.accuracy);
    ColorIndex = 4;
    ColorSecondAttempt();
    Command3D2->setEffect3D(0);
    Panel3D16->setBackColor(kLightGrey);
    Command3D2->setFailedMark(true);
    Panel3D3->setCaption(QStringLiteral("SORRY - Both Attempts Incorrect"));
    Panel3D2->setCaption(QStringLiteral("Correct word is: ") + m_game.TargetWord);
    Panel3D20->hide();
    PlayAnswerSound(false);
    if (m_game.TimerState > 0) {
        Timer1->setEnabled(false);
        Timer1->setInterval(0);
    }
    Command1->setEnabled(false);
    mOChk->setEnabled(false);
    Toolbar2->setButtonEnabled(kSideCheck, false);
    unlockAfterWord();
    passTurnShown();
}

void Form6::SetTabStops(bool on)
{
    // ClickFocus removes the controls from the Tab order but still lets the mouse reach them.
    // Command2 is not in the list, as it is disabled while a word is open.
    for (QWidget* control : std::initializer_list<QWidget*>{Command1, Command3, Check3D1, Check3D2})
        control->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form6::ColorFirstAttempt()
{
    // ColorIndex is a shared argument for this and the two methods that follow: set it right
    // before the call, since other steps overwrite it.
    Command3D1->setForeColor(consoleColor(ColorIndex));
}

void Form6::ColorSecondAttempt()
{
    Command3D2->setForeColor(consoleColor(ColorIndex));
}

void Form6::ColorInfoPanel()
{
    Panel3D3->setForeColor(consoleColor(ColorIndex));
}

// ---------------------------------------------------------------- options

void Form6::UncheckPlayersMenus()
{
    for (QAction* entry : mOPlEntries)
        entry->setChecked(false);
}

void Form6::UncheckDifficultyMenus()
{
    for (QAction* entry : mOLEntries)
        entry->setChecked(false);
}

void Form6::SetPlayers(int index)
{
    // The index counts from zero and the players from one, so index 2 means three players. Values
    // outside the range are brought back to 1 or 4.
    const int players = std::clamp(index + 1, 1, 4);
    // Must come before PlaceScorePanels, which arranges the boxes by m_game.Players.
    m_game.SetPlayers(players);
    Panel3D7->hide();
    UncheckPlayersMenus();
    Panel3D18->setFloodPercent(0);
    Command2->setText(QStringLiteral("&Start"));
    mON->setVisible(false);
    mOS->setVisible(true);
    Panel3D1->setCaption(kScrambledPlaceholder);
    for (Command3D* button : {Command3D1, Command3D2}) {
        button->setForeColor(consoleColor(0));
        button->setFailedMark(false);
        button->setEffect3D(0);
    }
    Command3D1->setCaption(kFirstAttempt);
    Command3D2->setCaption(kSecondAttempt);
    Panel3D2->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D10[0]->setEnabled(true);
    // Boxes 3 and 4 are hidden first and then shown again as far as they are needed: with three
    // players the loop below shows 0, 1 and 2. Their score fields stay hidden until showScore
    // brings them up.
    Panel3D10[2]->hide();
    Panel3D10[3]->hide();
    Panel3D8[2]->hide();
    Panel3D8[3]->hide();
    Panel3D8[0]->setCaption(QString());
    Panel3D8[1]->setCaption(QString());
    PlaceScorePanels();
    for (OptionButton* option : Option3D4)
        option->setEnabled(players > 1);
    if (players == 1) {
        Panel3D10[0]->setCaption(QStringLiteral("Score"));
        Panel3D10[1]->setCaption(QStringLiteral("Accuracy"));
        Panel3D10[0]->show();
        Panel3D10[1]->show();
        Panel3D10[1]->setEnabled(true);
        Panel3D18->show();
        mOPlEntries[0]->setChecked(true);
        mOPO->menuAction()->setEnabled(false);
    } else {
        for (int i = 0; i < players; ++i)
            Panel3D10[std::size_t(i)]->show();
        mOPlEntries[std::size_t(players - 1)]->setChecked(true);
        mOPO->menuAction()->setEnabled(true);
        Panel3D10[1]->setEnabled(false);
        Panel3D10[0]->setCaption(QStringLiteral("Player 1"));
        Panel3D10[1]->setCaption(QStringLiteral("Player 2"));
        Panel3D18->hide();
    }
    // Player 1 begins, so with several players only the first box is enabled. CheckAttempt moves
    // that mark along with the turn.
    Panel3D10[2]->setEnabled(false);
    Panel3D10[3]->setEnabled(false);
    Panel3D6[4]->setCaption(players == 1 ? QString() : QStringLiteral("Player 1 Starts"));
}

void Form6::SetTimerOption(int index)
{
    // One choice is kept in two forms: Off gives TimerOption 1 and TimerState 0, On gives 2 and 1.
    // StartNextScramble tests both, so they must be changed together.
    TimerOption = std::int16_t(index + 1);
    m_game.TimerState = index;
    Panel3D13->setVisible(TimerOption == 2);
    Label3->setCaption(QString());
    mOT->setChecked(TimerOption == 2);
    // The Timer menu entry calls this method directly, without selectOption, so the option button
    // has to be brought into line here.
    if (index >= 0 && index < 2)
        Option3D2[std::size_t(index)]->setValue(true);
}

void Form6::SetLevel(int index)
{
    // The index counts from zero and Level from one. Level - 1 also picks the menu entry below, so
    // kScramblerLevelCount must not exceed the six entries made in buildMenus.
    Level = std::int16_t(std::clamp(index + 1, 1, kScramblerLevelCount));
    Panel3D1->setCaption(kScrambledPlaceholder);
    Panel3D2->setCaption(QString());
    ColorIndex = 10;
    ColorInfoPanel();
    Panel3D3->setCaption(QStringLiteral("Information Panel"));
    Command3D1->setFailedMark(false);
    Command3D2->setFailedMark(false);
    ColorIndex = 0;
    ColorFirstAttempt();
    ColorSecondAttempt();
    Command3D1->setEffect3D(0);
    Command3D2->setEffect3D(0);
    Command3D1->setCaption(kFirstAttempt);
    Command3D2->setCaption(kSecondAttempt);
    Panel3D7->hide();
    UncheckDifficultyMenus();
    // The counts come from the word list and not from zero, so going back to a level goes on from
    // the words already used there. They must be set before the gauge is updated.
    WordsUsed = std::int16_t(m_words.LevelUsedCount(Level));
    LevelWordCount = std::int16_t(m_words.LevelSize(Level));
    mOLEntries[std::size_t(Level - 1)]->setChecked(true);
    UpdateWordsUsedGauge();
    Panel3D17->setCaption(QStringLiteral("Level ") + QString::number(Level) + kCR + QStringLiteral("Words Used"));
}

void Form6::SetPlayerOption(int index)
{
    // Anything other than 1 counts as Until Wrong, so exactly one of the two menu entries ends up
    // marked.
    m_game.PlayerOption = index == 1 ? 1 : 0;
    mOPONext->setChecked(index == 1);
    mOPOUntil->setChecked(index != 1);
    FocusStart();
}

void Form6::HelpDisplayClick()
{
    if (Check3D1->value() == 1) {
        mOHD->setChecked(true);
        // Switching help on during the first attempt shows a notice in place of the hint, so the
        // hint cannot be had before a miss.
        Panel3D2->setCaption(m_game.AttemptNumber == 2 ? m_game.TargetHint
                                                       : QStringLiteral("Help Information will be Displayed Here."));
        HelpDisplay = 1;
    } else {
        mOHD->setChecked(false);
        Panel3D2->setCaption(QStringLiteral("Help Not Selected"));
        HelpDisplay = 0;
    }
    // Gives the focus back to the open attempt, since onKeyPress takes typing only while an
    // attempt button has it.
    if (m_game.AttemptNumber == 1)
        Command3D1->setFocus(Qt::OtherFocusReason);
    else if (m_game.AttemptNumber == 2)
        Command3D2->setFocus(Qt::OtherFocusReason);
    else
        FocusStart();
}

void Form6::ViewPanelsClick()
{
    if (Check3D2->value() == 1) {
        mOV->setChecked(true);
        Panel3D17->show();
        Panel3D19->show();
        PanelsHidden = 0;
    } else {
        mOV->setChecked(false);
        Panel3D17->hide();
        Panel3D19->hide();
        // The star panel is hidden in its own right as well as with its parent. Qt would otherwise
        // show it again together with Panel3D19, although its word may be long past.
        Panel3D7->hide();
        PanelsHidden = 1;
    }
    if (m_game.AttemptNumber == 1)
        Command3D1->setFocus(Qt::OtherFocusReason);
    else if (m_game.AttemptNumber == 2)
        Command3D2->setFocus(Qt::OtherFocusReason);
    else
        FocusStart();
}

} // namespace vz
