/*
 * Runs the window of an ordering game: the player moves names to up to sixteen locations, and a
 * check marks them correct, wrong or blank. The constructor builds controls, menus and
 * connections, then hands the base window a parameter set whose callbacks hold the load steps, the
 * activation end and the reset on close. The rules are kept by m_game and the clock by m_timer;
 * the methods here pass input to them and copy the outcome to the controls. Some state lives in
 * the controls themselves, such as the text of Command4 or the caption of Panel3D17, so the order
 * of updates matters.
 */
#include "form5.h"

#include "ordering/presidents.h"
#include "platform/checkbox.h"
#include "platform/clockrandom.h"
#include "platform/command3d.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/ticktimer.h"
#include "platform/toolbar.h"
#include "platform/textinput.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/procedures.h"
#include "shell/sharedwindows.h"
#include "shell/sounds.h"

#include <algorithm>
#include <cmath>
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace vz {

namespace {

// These two texts are also state: CheckOrContinue, CheckCommand and ChooseLocation compare
// Command4's text with kContinue to learn whether a checked board waits for Continue. Set the
// button only from these constants, or the comparison fails.
const QString kCheck = QStringLiteral("&Check");
const QString kContinue = QStringLiteral("&Continue");
// Panel3D17's caption tells which of its two views is up; ToggleReportView and closeReportPanel
// compare it with these constants.
const QString kReportCaption = QStringLiteral("Performance Report");
const QString kHofCaption = QStringLiteral("Hall of Fame (Top 10)");
const QString kViewHof = QStringLiteral("&View Hall of Fame");
const QString kViewReport = QStringLiteral("&View Perf Rept");
const QString kPictureArea = QStringLiteral("Picture Area");
// PictureSwitchClick recognises a won game by comparing the first 11 characters of Panel3D3's
// caption with this text, which is 11 characters long. A new wording needs a new length there.
const QString kAllCorrect = QStringLiteral("ALL CORRECT");
constexpr std::int16_t kLoadFailedVariant = 19;

// The ampersand marks the Alt shortcut. The digits run out at the tenth location, which takes 0,
// so the last six take the letters Q to Y.
const std::array<const char*, 16> kSlotCaptions = {"&1st", "&2nd", "&3rd", "&4th", "&5th", "&6th",
                                                   "&7th", "&8th", "&9th", "1&0", "11th &Q", "12th &W",
                                                   "13th &E", "14th &R", "15th &T", "16th &Y"};
// Tops in twips of eight rows. Both button columns share this table through i % 8, while the name
// panels have one table for each side.
const std::array<double, 8> kButtonTops = {124, 683, 1243, 1807, 2356, 2915, 3479, 4038};
const std::array<double, 8> kLeftPanelTops = {78, 637, 1196, 1755, 2314, 2873, 3433, 3992};
const std::array<double, 8> kRightPanelTops = {93, 652, 1211, 1771, 2330, 2889, 3448, 4007};

// Adds to the height the control has now, so a second call grows it again. Load steps that use it
// must run once for a built window.
void growHeight(QWidget* control, double twips)
{
    setDesignedHeight(control, designedTwips(control).height() + twips);
}

} // namespace

// ---------------------------------------------------------------- construction

Form5::Form5(QWidget* parent)
    : ActivityWindow(parent)
{
    // A code with no matching variant falls back to variant 1, because m_variant is dereferenced
    // from here on without another test.
    m_variant = orderingVariant(appState().ActivityVariant);
    if (!m_variant)
        m_variant = orderingVariant(1);
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QLatin1String(m_variant->caption));
    setFont(legacyFont(kDesignFace, 8.25, true));
    setWindowIcon(programIcon(QStringLiteral("Ordering.png")));

    // The order matters: connectControls uses the pointers that the two build steps fill, and the
    // parameter set below copies those pointers, so it would hold unset ones if it were filled
    // earlier.
    buildControls();
    buildMenus();
    connectControls();
    setDefaultButton(Command2);
    setCancelButton(Command3);

    ActivityFrameParameters p;
    p.mainPanel = Panel3D12;
    // The scene picture takes the place of a wallpaper: none ever shows behind this window.
    p.wallpaperImage = nullptr;
    p.defaultColorSource = Label3;
    p.panelColorList = {Panel3D12, Label1, Panel3D21};
    p.defaultColorPanels = {Panel3D2, Panel3D3, Panel3D4, Panel3D8, Panel3D9, Panel3D13, Panel3D14, Panel3D15,
                            Panel3D16, Panel3D17, Panel3D18, Panel3D19, Panel3D20, Panel3D24};
    p.clearsNextActivity = true;
    p.disabledEntries = {m_variant->activityCode, ActivityCode::FamilyNames, ActivityCode::SoundInformation};
    p.firstStatus = ActivityFrameParameters::FirstStatus::CaptionAtActivation;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Repaint;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    p.ownLoadSteps = [this] { loadSteps(); };
    p.ownActivationEnd = [this] { activationEnd(); };
    p.defaultPointerAtLoadEnd = false;
    // The Picture button triggers the menu entry instead of calling a method, so the entry toggles
    // its mark and runs its slot just as a menu click would.
    p.sideButtons = {
        {QStringLiteral("PanelColor"), QStringLiteral("Panel Color"), QStringLiteral("side1.png"),
         [this] { ChoosePanelColor(); }},
        {QStringLiteral("Picture"), QStringLiteral("Picture of President"), QStringLiteral("tb11.png"),
         [this] { mOP->trigger(); }},
        {QStringLiteral("Check"), QStringLiteral("Check"), QStringLiteral("tb13.png"), [this] { CheckCommand(); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    // The helper lambdas capture plain numbers by value, so they answer without reading this
    // window's members.
    const int topic = m_variant->helpTopic;
    p.helpTopic = [topic] { return topic; };
    p.fallbackColor = 0x8000;
    const int record = m_variant->savedColorRecord;
    p.savedColorRecord = [record] { return RecordRef{"GColor1.Fil", 20, record}; };
    p.saveQuestion = QStringLiteral("Save changes made to Panel Colors?");
    p.askSave = ActivityFrameParameters::AskSave::FromExit;
    p.clearsIsDefaultAfterSave = true;
    p.popupControls = {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9,
                       Command10, Check3D1, Frame1, Image2, Label1, Label8, Panel3D2, Panel3D3,
                       Panel3D4, Panel3D5, Panel3D8, Panel3D9, Panel3D10, Panel3D11, Panel3D12, Panel3D13,
                       Panel3D14, Panel3D15, Panel3D16, Panel3D17, Panel3D18, Panel3D19, Panel3D20,
                       Panel3D21, Panel3D22, Panel3D24};
    // The location controls live in arrays, so they join the list by loop: a button, a name panel,
    // a portrait and a label for each of the sixteen indices.
    for (int i = 0; i < 16; ++i) {
        p.popupControls.push_back(Command3D1[std::size_t(i)]);
        p.popupControls.push_back(Panel3D1[std::size_t(i)]);
        p.popupControls.push_back(Image3[std::size_t(i)]);
        p.popupControls.push_back(Label2[std::size_t(i)]);
    }
    p.popupControls.push_back(Option3D1[0]);
    p.popupControls.push_back(Option3D1[1]);
    // A failed names load closes the window itself, right after the message.
    p.closesOnLoadError = false;
    // Brings the window back to an unloaded state. The panels are hidden first, then the pictures
    // and the game state behind them are dropped.
    p.resetOnClose = [this] {
        if (Panel3D24->isVisible())
            Panel3D24->hide();
        if (Panel3D22->isVisible())
            HideScenePicture();
        Image1->clearPicture();
        for (ImageBox* image : Image3)
            image->clearPicture();
        // Goes with the clearing above: readPortrait skips an index that is marked as read, so a
        // mark left over an emptied box would keep that portrait blank.
        m_portraitRead.fill(false);
        ClearOrderingState();
        Timer1->setEnabled(false);
        AppState& state = appState();
        state.ActivityVariant = 0;
        state.PictureSetting = 99;
    };
    SetUpActivityWindow(std::move(p));
    // The right button on Image1 opens the picture viewer through eventFilter, so the general
    // popup must keep off it.
    addPopupExclusion(Image1);
}

Form5::~Form5() = default;

// Creates the controls with their designed places in twips, relative to the parent. Several are
// only starting values: loadSteps, ApplyPictureLayout and LayoutScenePicture move or resize panels
// later, and the presidents variant makes the bottom bar taller.
void Form5::buildControls()
{
    QWidget* area = centralWidget();

    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    placeTwips(Image2, 0, 0, 1170, 1087);

    Panel3D12 = makePanel(area, QStringLiteral("Panel3D12"), QString(), 300, 300, 10825, 7335);
    Panel3D12->hide();
    Timer1 = new TickTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // Location columns: names left and right, buttons between.
    Panel3D11 = makePanel(Panel3D12, QStringLiteral("Panel3D11"), QString(), 1030, 330, 3135, 4675);
    Panel3D10 = makePanel(Panel3D12, QStringLiteral("Panel3D10"), QString(), 6590, 330, 3135, 4675);
    // Lies at the left, top and width of the sixteenth name panel and is created before it, so
    // that panel covers it. When a list has fewer than sixteen names, StartOrderingGame hides the
    // name panel and this flat one remains in the gap.
    Panel3D21 = makePanel(Panel3D10, QStringLiteral("Panel3D21"), QString(), 90, kRightPanelTops[7], 2940, 559);
    Panel3D21->setBevelOuter(Bevel::None);
    Panel3D5 = makePanel(Panel3D12, QStringLiteral("Panel3D5"), QString(), 4160, 330, 2445, 4675);
    Label1 = new Label(Panel3D5);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTransparent(false);
    Label1->setBackColor(0x808000u);
    placeTwips(Label1, 0, 0, 2445, 4675);
    // Indices 0 to 7 fill the left column, 8 to 15 the right. Index 9, for example, puts its name
    // panel in Panel3D10 at top 652 and its button at left 1230, top 683.
    for (int i = 0; i < 16; ++i) {
        const bool left = i < 8;
        Panel3D* panel =
            makePanel(left ? Panel3D11 : Panel3D10, indexedName("Panel3D1", i), QString(), 90,
                      left ? kLeftPanelTops[std::size_t(i)] : kRightPanelTops[std::size_t(i - 8)], 2940, 575, 11);
        panel->setBevelOuter(Bevel::Inset);
        panel->setBackColor(m_variant->namePanelColor);
        Panel3D1[std::size_t(i)] = panel;

        auto* button = new Command3D(QLatin1String(kSlotCaptions[std::size_t(i)]), Panel3D5);
        button->setObjectName(indexedName("Command3D1", i));
        button->setFont(legacyFont(kDesignFace, 8.25, true));
        placeTwips(button, left ? 105 : 1230, kButtonTops[std::size_t(i % 8)], 1095, 481);
        Command3D1[std::size_t(i)] = button;
    }

    // The bottom bar: timer, moves and accuracy, the name in hand, the commands.
    Panel3D2 = makePanel(Panel3D12, QStringLiteral("Panel3D2"), QString(), 1030, 5000, 8685, 1848);
    Panel3D9 = makePanel(Panel3D2, QStringLiteral("Panel3D9"), QString(), 45, 75, 840, 1693);
    Frame1 = makeFrame(Panel3D9, QStringLiteral("Frame1"), QStringLiteral("&Timer"), 45, 45, 750, 1080);
    for (int i = 0; i < 2; ++i)
        Option3D1[std::size_t(i)] =
            makeOption(Frame1, indexedName("Option3D1", i), i == 0 ? QStringLiteral("Off") : QStringLiteral("On"), 120,
                       300 + 330 * i, 600, 280);
    Panel3D4 = makePanel(Panel3D9, QStringLiteral("Panel3D4"), QString(), 45, 1180, 750, 460);
    Panel3D4->setBevelOuter(Bevel::Inset);
    Panel3D4->setFloodType(FloodType::LeftToRight);
    // The bar shows no percentage of its own because Label8 lies over it with the time; the label
    // is transparent so that the flood stays visible behind the text.
    Panel3D4->setShowFloodPct(false);
    Panel3D4->setFloodColor(0x00FFFF00u);
    Panel3D4->hide();
    Label8 = makeLabel(Panel3D4, QStringLiteral("Label8"), 0, 0, 750, 460, 13.5);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setTransparent(true);

    Panel3D13 = makePanel(Panel3D2, QStringLiteral("Panel3D13"), QString(), 900, 75, 840, 1693);
    Panel3D13->setCaption(QStringLiteral("# Moves"));
    Panel3D13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D14 = makePanel(Panel3D13, QStringLiteral("Panel3D14"), QString(), 75, 330, 690, 420, 12);
    Panel3D14->setBevelOuter(Bevel::Inset);
    Panel3D15 = makePanel(Panel3D13, QStringLiteral("Panel3D15"), QString(), 20, 800, 800, 280);
    Panel3D15->setBevelOuter(Bevel::None);
    Panel3D15->setCaption(QStringLiteral("Accuracy"));
    Panel3D15->setFont(legacyFont(kDesignFace, 8.25));
    Panel3D16 = makePanel(Panel3D13, QStringLiteral("Panel3D16"), QString(), 75, 1100, 690, 480);
    Panel3D16->setBevelOuter(Bevel::Inset);
    Panel3D16->setFloodType(FloodType::BottomToTop);
    Panel3D16->setFloodColor(kBlue);

    Panel3D3 = makePanel(Panel3D2, QStringLiteral("Panel3D3"), QString(), 2200, 75, 4650, 1693, 16);
    Panel3D3->setBevelOuter(Bevel::Inset);
    Panel3D3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The addresses of the member pointers let the loop below assign the three members; the lines
    // land at tops 830, 1100 and 1370.
    const std::array<Panel3D**, 3> lines = {&Panel3D18, &Panel3D19, &Panel3D20};
    const std::array<const char*, 3> lineNames = {"Panel3D18", "Panel3D19", "Panel3D20"};
    for (int i = 0; i < 3; ++i) {
        Panel3D* line =
            makePanel(Panel3D3, QLatin1String(lineNames[std::size_t(i)]), QString(), 90, 830 + 270 * i, 4470, 260, 10);
        line->setBevelOuter(Bevel::None);
        *lines[std::size_t(i)] = line;
    }
    Panel3D18->setCaption(QStringLiteral("Correct"));
    Panel3D18->setForeColor(consoleColor(9));
    Panel3D19->setForeColor(consoleColor(12));

    Panel3D8 = makePanel(Panel3D2, QStringLiteral("Panel3D8"), QString(), 7320, 75, 1350, 1693);
    // Tab order: Check, Perf Rep, Start, Exit.
    Command4 = makeButton(Panel3D8, QStringLiteral("Command4"), kCheck, 120, 1065, 1110, 420);
    Command4->setEnabled(false);
    // Shares Command4's place exactly, so only one of the two may show: StartOrderingGame shows
    // Check and hides this button, while win and timeOut do the reverse.
    Command1 = makeButton(Panel3D8, QStringLiteral("Command1"), QStringLiteral("Perf &Rep"), 120, 1065, 1110, 420);
    Command1->hide();
    Command2 = makeButton(Panel3D8, QStringLiteral("Command2"), QStringLiteral("&Start"), 120, 105, 1110, 420);
    Command3 = makeButton(Panel3D8, QStringLiteral("Command3"), QStringLiteral("E&xit"), 120, 585, 1110, 420);
    Check3D1 = new CheckBox(QStringLiteral("&Picture On"), Panel3D8);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Check3D1->setFont(legacyFont(kDesignFace, 8.25, true));
    placeTwips(Check3D1, 120, 1440, 1200, 260);
    Check3D1->hide();

    // The scene picture over the middle of the panel until it is dismissed.
    Panel3D22 = makePanel(Panel3D12, QStringLiteral("Panel3D22"), QString(), 270, 5040, 1275, 1005);
    Panel3D22->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D22->hide();
    Image1 = new ImageBox(Panel3D22);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorder(true);
    placeTwips(Image1, 60, 109, 1000, 800);

    // The results panel: the report and the hall of fame.
    Panel3D17 = makePanel(Panel3D12, QStringLiteral("Panel3D17"), QString(), 1690, 713, 7260, 4038, 9.75);
    Panel3D17->setCaption(kReportCaption);
    Panel3D17->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D17->setBorderWidth(6);
    Panel3D17->hide();
    // Grid1 is built when the panel first shows.
    Command5 = makeButton(Panel3D17, QStringLiteral("Command5"), QStringLiteral("&Close"), 450, 3450, 1700, 420);
    Command8 = makeButton(Panel3D17, QStringLiteral("Command8"), kViewHof, 2450, 3450, 2200, 420);
    Command9 = makeButton(Panel3D17, QStringLiteral("Command9"), QStringLiteral("&Delete All Entries"), 4950, 3450,
                          2000, 420);
    // Shown only with the hall of fame. FillReportGrid relies on that and takes a visible Command9
    // as the sign that the panel must be turned back to the report.
    Command9->hide();

    // The picture area, and the gallery when enlarged to the whole panel.
    Panel3D24 = makePanel(Panel3D12, QStringLiteral("Panel3D24"), QString(), 0, 0, 10825, 7335);
    Panel3D24->setCaption(kPictureArea);
    Panel3D24->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D24->hide();
    for (int i = 0; i < 16; ++i) {
        auto* image = new ImageBox(Panel3D24);
        image->setObjectName(indexedName("Image3", i));
        placeTwips(image, 0, 0, i == 15 ? 30 : 15, i == 15 ? 15 : 30);
        image->hide();
        Image3[std::size_t(i)] = image;
        auto* label = new Label(Panel3D24);
        label->setObjectName(indexedName("Label2", i));
        label->setFont(legacyFont(kDesignFace, 8.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->setTransparent(true);
        label->setAutoSize(true);
        label->hide();
        Label2[std::size_t(i)] = label;
    }
    Command10 = makeButton(Panel3D24, QStringLiteral("Command10"), QStringLiteral("&First"), 3900, 6780, 1300, 420);
    Command6 = makeButton(Panel3D24, QStringLiteral("Command6"), QStringLiteral("&Close"), 5500, 6780, 1300, 420);
    Command6->setEnabled(false);
    // Only the gallery uses its two buttons.
    Command10->hide();
    Command6->hide();
    // Stays hidden: the constructor names it as the source of the default panel colour, so it must
    // exist although it is not seen.
    Label3 = new Label(Panel3D24);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();
    // After a win the picture area is free: the gallery's button shows there, clear of the
    // location buttons and their marks.
    Command7 = makeButton(Panel3D24, QStringLiteral("Command7"), QStringLiteral("&View Presidents"), 0, 0, 1845, 480);
    Command7->hide();
}

// The starting marks agree with the state that loadSteps sets: one name at a time (AllNamesMode
// 0), pictures on and the timer off. Change the two together.
void Form5::buildMenus()
{
    mOG = addSubMenu(mO, QStringLiteral("mOG"), QStringLiteral("&Game Options"));
    mOGAll = addEntry(mOG, QStringLiteral("mOGAll"), QStringLiteral("&All Names Displayed"), MenuCheckable);
    mOGOne = addEntry(mOG, QStringLiteral("mOGOne"), QStringLiteral("&One Name At A Time"),
                      MenuCheckable | MenuChecked);
    addSeparator(mO);
    mOP = addEntry(mO, QStringLiteral("mOP"), QStringLiteral("&Picture of President"), MenuCheckable | MenuChecked);
    addSeparator(mO);
    // Check and Continue are two entries for one command, both leading to CheckCommand.
    // CheckOrContinue swaps their visibility so that the menu offers the one that applies.
    mOChk = addEntry(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), MenuDisabled);
    mOCon = addEntry(mO, QStringLiteral("mOCon"), QStringLiteral("&Continue"), MenuHidden);
    mORep = addEntry(mO, QStringLiteral("mORep"), QStringLiteral("Performance &Report"), MenuCheckable | MenuDisabled);
    mOV = addEntry(mO, QStringLiteral("mOV"), QStringLiteral("&View Presidents"), MenuDisabled);
    mOT = addEntry(mO, QStringLiteral("mOT"), QStringLiteral("&Timer"), MenuCheckable);
    addSeparator(mO);
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    addSeparator(mO);
    mOE = addEntry(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"));
}

// Buttons, menu entries and panel clicks share the same target methods. A target can therefore be
// reached while one of its controls is off, which is why StartOrderingGame and CheckCommand test
// for themselves whether they may run.
void Form5::connectControls()
{
    connect(Command2, &QAbstractButton::clicked, this, guardedSlot([this] { StartOrderingGame(); }));
    connect(mOS, &QAction::triggered, this, guardedSlot([this] { StartOrderingGame(); }));
    connect(Command3, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(mOE, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    connect(Command4, &QAbstractButton::clicked, this, guardedSlot([this] { CheckCommand(); }));
    connect(mOChk, &QAction::triggered, this, guardedSlot([this] { CheckCommand(); }));
    connect(mOCon, &QAction::triggered, this, guardedSlot([this] { CheckCommand(); }));
    // The lambdas capture i by value, so each keeps its own zero-based index after the loop has
    // moved on.
    for (int i = 0; i < 16; ++i) {
        connect(Command3D1[std::size_t(i)], &QAbstractButton::clicked, this,
                guardedSlot([this, i] { ChooseLocation(i); }));
        connect(Panel3D1[std::size_t(i)], &Panel3D::clicked, this, guardedSlot([this, i] { ChooseLocation(i); }));
        // In the gallery (GalleryState 50) box i stands for president i. Otherwise the box shows
        // the portrait of the name in hand, and ShowPictureViewer works out which picture that is.
        connect(Image3[std::size_t(i)], &ImageBox::clicked, this, guardedSlot([this, i] {
                    if (GalleryState == 50)
                        ShowPresidentInfo(i);
                    else
                        ShowPictureViewer();
                }));
        connect(Label2[std::size_t(i)], &Label::clicked, this, guardedSlot([this, i] { ShowPresidentInfo(i); }));
    }
    connect(Panel3D24, &Panel3D::clicked, this, guardedSlot([this] {
                if (GalleryState != 50)
                    ShowPictureViewer();
            }));
    connect(mOGAll, &QAction::triggered, this, guardedSlot([this] { SelectAllNamesMode(); }));
    connect(mOGOne, &QAction::triggered, this, guardedSlot([this] { SelectOneNameMode(); }));
    for (int i = 0; i < 2; ++i)
        Option3D1[std::size_t(i)]->setClickHandler(guardedSlot([this, i] { SetTimerOption(i); }));
    connect(mOT, &QAction::triggered, this, guardedSlot([this] { ToggleTimerOption(); }));
    connect(Timer1, &TickTimer::timeout, this, guardedSlot([this] { TimerTick(); }));
    connect(Command1, &QAbstractButton::clicked, this, guardedSlot([this] { OpenReport(); }));
    connect(Command5, &QAbstractButton::clicked, this, guardedSlot([this] { CloseReport(); }));
    connect(mORep, &QAction::triggered, this, guardedSlot([this] {
                if (Panel3D17->isVisible())
                    CloseReport();
                else
                    OpenReport();
            }));
    connect(Command8, &QAbstractButton::clicked, this, guardedSlot([this] { ToggleReportView(); }));
    connect(Command9, &QAbstractButton::clicked, this, guardedSlot([this] { DeleteAllEntries(); }));
    connect(Command7, &QAbstractButton::clicked, this, guardedSlot([this] { OpenGallery(); }));
    // Check3D1 is disabled by TurnGalleryPage and enabled again by CloseGallery, so its state
    // tells this entry whether the gallery is open and has to be closed.
    connect(mOV, &QAction::triggered, this, guardedSlot([this] {
                if (Check3D1->isEnabled())
                    OpenGallery();
                else
                    CloseGallery();
            }));
    connect(Command10, &QAbstractButton::clicked, this, guardedSlot([this] { TurnGalleryPage(); }));
    connect(Command6, &QAbstractButton::clicked, this, guardedSlot([this] { CloseGallery(); }));
    Check3D1->setClickHandler(guardedSlot([this] { PictureSwitchClick(); }));
    connect(mOP, &QAction::triggered, this, guardedSlot([this] {
                // The entry has toggled its own mark; the switch follows it.
                Check3D1->setValue(mOP->isChecked() ? 1 : 0);
                // The switch has the last word: whatever the layout code did to the mark on the
                // way, the entry ends up agreeing with Check3D1.
                mOP->setChecked(Check3D1->value() == 1);
            }));
    connect(mO, &QMenu::aboutToShow, this, guardedSlot([this] { HideScenePicture(); }));
    connect(Image1, &ImageBox::clicked, this, guardedSlot([this] { DismissScenePicture(); }));
    Image1->installEventFilter(this);
    // These buttons and the location buttons below are the same controls that takesF2 accepts;
    // keep the two lists in step.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, Command5, Command6,
                                                      Command7, Command8, Command9, Option3D1[0], Option3D1[1]})
        w->installEventFilter(this);
    for (Command3D* b : Command3D1)
        b->installEventFilter(this);
}

// ---------------------------------------------------------------- loading, activation, closing

void Form5::loadSteps()
{
    AppState& state = appState();
    state.PictureSetting = 0;
    ClearOrderingState();
    // The random service may be absent. Then the first scene is used below, and StartOrderingGame
    // shuffles with a clock-based source.
    if (services().random)
        services().random->reseedFromClock();
    for (Panel3D* panel : Panel3D1)
        setDesignedFontPoints(panel, 11);
    // "Off" without its click: the scene picture stays.
    Option3D1[0]->setChecked(true);
    // The option is the button index plus one: 1 is Off and 2 is On. It must be set after
    // ClearOrderingState, which replaces the whole timer object.
    m_timer.option = 1;
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
    Panel3D20->setForeColor(consoleColor(13));
    SetResultLinesVisible(false);
    m_timer.countsDown = false;
    m_prompt.LastTimerAnswer.clear();

    m_sceneLoaded = true;
    if (m_variant->presidents) {
        Panel3D12->setBevelOuter(Bevel::Raised);
        growHeight(Panel3D12, 90);
        for (QWidget* w : std::initializer_list<QWidget*>{Panel3D2, Panel3D3, Panel3D9, Panel3D13})
            growHeight(w, 300);
        setDesignedHeight(Panel3D16, 715);
        // Reads no files: it only hides the boxes and forgets which portraits were read.
        // readPortrait loads each one when it is first needed.
        LoadPresidentPictures();
        m_scene = 0;
        const SceneRow& scene = m_variant->scenes[0];
        Image1->loadPicture(QLatin1String(scene.key) + QStringLiteral(".jpg"));
        ScenePictureKey = QLatin1String(scene.key);
        ScenePictureCaption = QLatin1String(scene.caption);
        Check3D1->show();
        ApplyPictureLayout(1);
        // Passing through off and then on leaves the switch on whatever it held before and runs
        // PictureSwitchClick. That sets PictureLayoutPending to 1, which the plain
        // ApplyPictureLayout call above does not, so Panel3D3 now narrows to make room for the
        // picture area.
        Check3D1->setValue(0);
        Check3D1->setValue(1);
        // Events handled here can end the window's life. On a false answer the remaining steps are
        // dropped, since they would touch its controls.
        if (!letPendingEventsRun(*this))
            return;
        if (!letPendingEventsRun(*this))
            return;
    } else {
        // Button 2 is the Picture command, which has no use in a variant without portraits.
        Toolbar2->setButtonEnabled(2, false);
        const QIcon icon = programIcon(QLatin1String(m_variant->iconFile));
        // Needs both the file and a usable icon. The result is used again below, where variant 3
        // makes its scene picture depend on it.
        const bool iconFound = ProgramFolder::exists(QLatin1String(m_variant->iconFile)) && !icon.isNull();
        if (iconFound)
            setWindowIcon(icon);
        RandomSource* random = services().random;
        // The draw gives 1 or 2, so taking one away yields scene 0 or 1; without a random source
        // it is scene 0. The clamp keeps the index inside the two scenes.
        m_scene = random ? drawFrom(*random, 2) - 1 : 0;
        m_scene = std::clamp(m_scene, 0, 1);
        const SceneRow& scene = m_variant->scenes[std::size_t(m_scene)];
        m_sceneLoaded = Image1->loadPicture(QLatin1String(scene.key) + QStringLiteral(".bmp"));
        // A missing New Testament icon hides the scene panel too.
        if (m_variant->variant == 3 && !iconFound)
            m_sceneLoaded = false;
        ScenePictureKey = QLatin1String(scene.key);
        ScenePictureCaption = QLatin1String(scene.caption);
        letPendingEventsRun();
    }
    // Must follow the loading above: the layout measures the natural size of Image1 and shows
    // ScenePictureCaption.
    LayoutScenePicture();
    AttemptCount = 0;
    if (m_sceneLoaded) {
        Panel3D22->show();
        Panel3D22->raise();
        // Esc dismisses the scene picture first (on Start), not the window.
        setCancelButton(nullptr);
    } else {
        Panel3D22->hide();
    }
    if (m_variant->presidents) {
        growHeight(Panel3D8, 300);
        // The panel is now 1693 + 300 = 1993 twips high, which puts the switch at about 1694. That
        // is below the Check button, whose lower edge is at 1065 + 420 = 1485.
        setDesignedTop(Check3D1, designedTwips(Panel3D8).height() * 0.85);
    } else {
        mOV->setVisible(false);
        mOP->setVisible(false);
    }
    // Set before ShowDirections, which shows the instructions only in the one-name mode and
    // empties the panel otherwise.
    AllNamesMode = 0;
    ShowDirections();
}

// Finishes what needs the window in its final place: the toolbar, the left edges of the gallery
// pictures, the hall of fame and the focus.
void Form5::activationEnd()
{
    RestoreToolbarLayout();
    // Gallery places follow the main panel's size as it is now.
    const double w = mainWidthTwips();
    for (int i = 0; i < 16; ++i)
        setDesignedLeft(Image3[std::size_t(i)], galleryLeft(i, w));
    if (!letPendingEventsRun(*this))
        return;
    ReadHallOfFame();
    // The focus matters beyond convenience: onKeyDown lets Esc dismiss the scene picture only
    // while Start has the focus.
    if (Command2->isEnabled())
        Command2->setFocus(Qt::OtherFocusReason);
    SetDefaultPointer();
}

// Shared by loading and closing. It resets data only and leaves the controls as they look, so a
// caller that wants the screen to match must update it itself.
void Form5::ClearOrderingState()
{
    m_game = OrderingGame();
    m_timer = OrderingTimer();
    m_prompt.LastTimerAnswer.clear();
    m_report.clear();
    m_hof.clear();
    AllNamesMode = 0;
    AttemptCount = 0;
    GameCompleted = 0;
    WinDetailsShown = 0;
    InfoColorIndex = 0;
    CheckColorsShown = 0;
    PictureChoice = 0;
    PictureLayoutPending = 0;
    GalleryState = 0;
    ScenePictureKey.clear();
    ScenePictureCaption.clear();
    // An empty entry means that no button caption is put by; StartOrderingGame restores only the
    // filled ones.
    SavedSlotCaptions.fill(QString());
    appState().ViewerPanelMode = 0;
}

// Measured on each call, not kept, because loadSteps enlarges the main panel; layouts built on
// shares of its size then follow.
double Form5::mainWidthTwips() const
{
    return designedTwips(Panel3D12).width();
}

double Form5::mainHeightTwips() const
{
    return designedTwips(Panel3D12).height();
}

// The base window sees the key first, and the two keys below are tried only if it did not take it.
// Both count only without Ctrl, Alt or Shift.
bool Form5::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    setStatusText(windowTitle());
    if (ActivityWindow::onKeyDown(keyCode, modifiers))
        return true;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    // While the scene picture is up loadSteps has left no cancel button, so this is where Esc gets
    // its meaning. The next Esc reaches Command3, which DismissScenePicture makes the cancel
    // button.
    if (keyCode == KeyCode::Escape && plain && focusWidget() == Command2 && Panel3D22->isVisible()) {
        DismissScenePicture();
        return true;
    }
    if (keyCode == KeyCode::F2 && plain && takesF2(focusWidget())) {
        ShowPictureViewer();
        return true;
    }
    return false;
}

// Limits F2 to focus on one of the command, timer or location buttons. No focus at all, passed as
// null, answers false.
bool Form5::takesF2(const QWidget* control) const
{
    if (!control)
        return false;
    for (const QWidget* w : std::initializer_list<const QWidget*>{Command1, Command2, Command3, Command4, Command5,
                                                                  Command6, Command7, Command8, Command9,
                                                                  Option3D1[0], Option3D1[1]}) {
        if (w == control)
            return true;
    }
    for (const Command3D* b : Command3D1) {
        if (b == control)
            return true;
    }
    return false;
}

// Takes only the release of the right button over Image1 and swallows it; other events go on to
// the base window, including those of the buttons that connectControls put under this filter.
bool Form5::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            runGuarded([this] { ShowPictureViewer(); });
            return true;
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the game

void Form5::setCheckCommandsEnabled(bool enabled)
{
    Command4->setEnabled(enabled);
    mOChk->setEnabled(enabled);
    Toolbar2->setButtonEnabled(3, enabled);
}

void Form5::setGameCommandsEnabled(bool enabled)
{
    mOS->setEnabled(enabled);
    mOG->menuAction()->setEnabled(enabled);
    Command2->setEnabled(enabled);
}

// Takes a location number counted from 1, as m_game does, while the control arrays count from 0;
// hence the minus one here and in the loops over k.
void Form5::setLocationStyle(int location, bool emphasised, WinColor color)
{
    Command3D* button = Command3D1[std::size_t(location - 1)];
    button->setEmphasised(emphasised);
    button->setForeColor(color);
}

void Form5::SetResultLinesVisible(bool show)
{
    Panel3D18->setVisible(show);
    Panel3D19->setVisible(show);
    Panel3D20->setVisible(show);
}

void Form5::ColorInfoPanel()
{
    Panel3D3->setForeColor(consoleColor(InfoColorIndex));
}

// Returns the buttons to black on the first move after a check that had marked something correct.
// Only the colour changes; the captions are restored by the Continue branch of CheckOrContinue.
void Form5::ResetLocationButtonColors()
{
    CheckColorsShown = 0;
    for (int k = 1; k <= m_game.nameCount(); ++k)
        Command3D1[std::size_t(k - 1)]->setForeColor(consoleColor(0));
}

// Zero is shown as an empty panel, so a new game starts without a number.
void Form5::showMoveCount()
{
    Panel3D14->setCaption(m_game.moveCount() > 0 ? QString::number(m_game.moveCount()) : QString());
}

void Form5::showAccuracy(int percent)
{
    Panel3D16->setFloodPercent(percent);
}

void Form5::showNameInHand()
{
    Panel3D3->setCaption(m_game.nameInHand());
}

// Call it after showNameInHand: FitPresidentPicture gives up while Panel3D3's caption is empty, so
// the caption has to hold the new name first.
void Form5::showPictureOfNameInHand()
{
    if (!m_variant->presidents)
        return;
    // An empty hand shows no portrait, as F2 then opens none.
    if (m_game.nameInHand().isEmpty()) {
        for (ImageBox* image : Image3)
            image->hide();
        return;
    }
    if (PictureChoice == 1)
        FitPresidentPicture();
}

// In the all-names mode the panel is emptied, since its text explains the single name. Otherwise
// the font drops to 10 points for the three lines; StartOrderingGame raises it to 16 again for the
// names.
void Form5::ShowDirections()
{
    if (AllNamesMode == 1) {
        Panel3D3->setCaption(QString());
        return;
    }
    Panel3D3->setForeColor(consoleColor(0));
    setDesignedFontPoints(Panel3D3, 10);
    Panel3D3->setCaption(QStringLiteral("A name will appear in this Panel.") + kCR
                         + QStringLiteral("Select correct location by Button or Panel to move") + kCR
                         + QStringLiteral("Name(s) to that location"));
}

// Clicking a checkable entry toggles its mark, so choosing the mode already in force would clear
// it. The early branch puts the mark back and changes nothing else.
void Form5::SelectAllNamesMode()
{
    if (AllNamesMode == 1) {
        mOGAll->setChecked(true);
        return;
    }
    AllNamesMode = 1;
    mOGOne->setChecked(false);
    mOGAll->setChecked(true);
    ShowDirections();
}

// Mirrors SelectAllNamesMode: the two marks are set by hand here as a pair, so exactly one stays
// checked.
void Form5::SelectOneNameMode()
{
    if (AllNamesMode == 0) {
        mOGOne->setChecked(true);
        return;
    }
    AllNamesMode = 0;
    mOGAll->setChecked(false);
    mOGOne->setChecked(true);
    ShowDirections();
}

// Clears the last game from the screen, asks for the time if the timer is on, loads and shuffles
// the names, and then puts the first one in hand. The commands switch to their in-game state
// early, so the two early exits go through cancelStart or failStart, which deal with them.
void Form5::StartOrderingGame()
{
    if (!Command2->isEnabled() && !mOS->isEnabled())
        return;
    if (Panel3D22->isVisible())
        HideScenePicture();
    // Cleared before any portrait is fitted, because ApplyPictureLayout shows none while the win
    // details are up.
    WinDetailsShown = 0;
    FillReportGrid();
    setGameCommandsEnabled(false);
    setCheckCommandsEnabled(true);
    if (Command7->isVisible()) {
        Command7->hide();
        mOV->setEnabled(false);
    }
    Command7->setEnabled(true);
    GameCompleted = 0;
    ++AttemptCount;
    Command1->hide();
    mORep->setEnabled(false);
    Command4->show();
    // False keeps Start disabled and without focus; a true here would enable it again in the
    // middle of the start.
    if (Panel3D17->isVisible())
        closeReportPanel(false);
    m_game.setAccuracy(0);
    showAccuracy(0);
    m_timer.timedOut = false;
    m_timer.seconds = 0;
    m_timer.minutes = 0;
    Command4->setText(kCheck);

    // The count of the last game, read before m_game.reset replaces it, so that its locations are
    // cleaned even if the new list is shorter.
    const int previous = m_game.nameCount();
    for (int k = 1; k <= previous; ++k) {
        setLocationStyle(k, false, consoleColor(0));
        Panel3D1[std::size_t(k - 1)]->setCaption(QString());
        // A won game leaves CORRECT on its buttons. The real captions must be back before the loop
        // further down saves the button texts, or the mark would be stored as the location's
        // caption.
        if (!SavedSlotCaptions[std::size_t(k)].isEmpty()) {
            Command3D1[std::size_t(k - 1)]->setText(SavedSlotCaptions[std::size_t(k)]);
            SavedSlotCaptions[std::size_t(k)].clear();
        }
    }
    SetResultLinesVisible(false);
    Panel3D13->setCaption(QStringLiteral("# Moves"));
    Panel3D14->setCaption(QString());

    TimerChoice choice;
    if (m_timer.option == 2) {
        Label8->setCaption(QString());
        Panel3D3->setCaption(QString());
        Panel3D4->setFloodPercent(0);
        choice = m_prompt.AskTimerSeconds();
        // An empty answer counts as a cancelled start. This comes before the names are loaded, so
        // nothing has been dealt yet.
        if (m_prompt.LastTimerAnswer.isEmpty()) {
            cancelStart();
            return;
        }
        // A count-down begins with a full bar; a timer that counts up keeps the 0 set above.
        if (choice.mode == TimerChoice::Mode::CountDown)
            Panel3D4->setFloodPercent(100);
    }

    const NameList list = LoadNameList(m_variant->variant);
    if (!list.usable()) {
        failStart();
        return;
    }
    m_game.reset(list);
    const int n = m_game.nameCount();
    if (m_variant->presidents) {
        // The gallery captions hold the name over its details. The list counts from 1 and the
        // labels from 0.
        for (int k = 1; k <= n; ++k)
            Label2[std::size_t(k - 1)]->setCaption(list.names[std::size_t(k)] + kCR + list.details[std::size_t(k)]);
    }
    // Lists come with or without a sixteenth name; without it the last button and its panel are
    // hidden and disabled, so that location cannot be chosen.
    Command3D1[15]->setVisible(n == 16);
    Panel3D1[15]->setVisible(n == 16);
    Panel3D1[15]->setEnabled(n == 16);
    Command3D1[15]->setEnabled(n == 16);

    // Shuffling needs a source in any case, so a local clock-based one steps in when the service
    // is absent.
    if (RandomSource* random = services().random) {
        m_game.ShuffleNames(*random);
    } else {
        ClockRandom fallback;
        m_game.ShuffleNames(fallback);
    }
    for (int k = 1; k <= n; ++k) {
        // Saved under the location number from 1 to 16, so index 0 stays unused. CheckOrContinue
        // writes marks over the button texts and brings these back on Continue.
        SavedSlotCaptions[std::size_t(k)] = Command3D1[std::size_t(k - 1)]->text();
        Panel3D1[std::size_t(k - 1)]->setCaption(QString());
        Panel3D1[std::size_t(k - 1)]->setEnabled(true);
        Panel3D1[std::size_t(k - 1)]->setForeColor(consoleColor(0));
        Command3D1[std::size_t(k - 1)]->setEnabled(true);
    }
    // Comes after the shuffle and before anything reads the name in hand or the placed names, both
    // of which it sets up.
    m_game.beginPlacing(AllNamesMode == 1);
    InfoColorIndex = 0;
    ColorInfoPanel();
    setDesignedFontPoints(Panel3D3, 16);
    showNameInHand();
    showPictureOfNameInHand();

    // The choice was filled only if the timer is on, so it is used only in that case.
    m_timer.option == 2 ? m_timer.start(choice) : m_timer.stop();
    // The timer setting is locked while a game runs; win and timeOut unlock it.
    Frame1->setEnabled(false);
    mOT->setEnabled(false);
    if (m_timer.option == 2) {
        Panel3D4->show();
        Timer1->setInterval(1000);
        Timer1->setEnabled(true);
    } else {
        Timer1->setEnabled(false);
    }
    Command4->setFocus(Qt::OtherFocusReason);
    if (AllNamesMode == 1) {
        for (int k = 1; k <= n; ++k)
            Panel3D1[std::size_t(k - 1)]->setCaption(m_game.placedName(k));
    }
}

// Undoes the in-game state that StartOrderingGame had set. Choosing Off through setValue also runs
// SetTimerOption, which hides the bar, so the next start asks for no time unless the timer is
// switched on again.
void Form5::cancelStart()
{
    Option3D1[0]->setValue(true);
    m_timer.countsDown = false;
    setCheckCommandsEnabled(false);
    setGameCommandsEnabled(true);
    Command2->setFocus(Qt::OtherFocusReason);
}

void Form5::failStart()
{
    FailLoading();
    appState().ActivityVariant = kLoadFailedVariant;
    mOS->setEnabled(false);
    mOG->menuAction()->setEnabled(false);
    // The window closes as soon as the message is gone, not at some later focus change.
    QPointer<Form5> self(this);
    postDeferred([self] {
        if (self)
            self->close();
    });
}

// Handles a click on a location's button or name panel. m_game decides whether the move counts and
// what is in hand afterwards; this method refuses clicks at the wrong time and redraws what
// changed.
void Form5::ChooseLocation(int index)
{
    if (index < 0 || index > 15)
        return;
    // No game runs once a count-down has run out, nor while the Check command is off.
    const bool running = !m_timer.countDownExpired() && Command4->isEnabled();
    // Remembered to see afterwards whether the choice counted as a move.
    const int movesBefore = m_game.moveCount();
    if (m_game.awaitingContinue() || Command4->text() == kContinue) {
        if (services().sound)
            services().sound->beep();
        ShowDirectionsWarning(QStringLiteral("Please Click Continue to Resume Activity"), false);
        return;
    }
    // Without names, or with all of them already correct, there is nothing to move.
    if (m_game.nameCount() == 0 || m_game.correctCount() == m_game.nameCount())
        return;
    if (CheckColorsShown == 1)
        ResetLocationButtonColors();
    // The game counts locations from 1, so index 0 is passed as 1. An outcome other than Done
    // leaves the display as it is.
    const OrderingGame::Choice result = m_game.ChooseLocation(index + 1, running);
    if (result != OrderingGame::Choice::Done)
        return;
    if (m_game.moveCount() != movesBefore)
        showMoveCount();
    Panel3D* panel = Panel3D1[std::size_t(index)];
    panel->setForeColor(consoleColor(0));
    panel->setCaption(m_game.placedName(index + 1));
    showNameInHand();
    showPictureOfNameInHand();
    // Before the first counted move the bar stays at the 0 that StartOrderingGame gave it.
    if (m_game.moveCount() > 0)
        showAccuracy(m_game.accuracy());
}

// Serves both Check and Continue; it stops only if neither the button, the Check entry nor the
// Continue entry is available.
void Form5::CheckCommand()
{
    if (!Command4->isEnabled() && !mOChk->isEnabled() && !mOCon->isVisible())
        return;
    if (Panel3D22->isVisible())
        HideScenePicture();
    CheckOrContinue();
    // A check without wrong names but with blanks left has set the text to Continue and earns the
    // sound for a right answer. After a win the text is still Check, so win's own sound is not
    // doubled.
    if (m_game.wrongCount() > 0)
        PlayAnswerSound(false);
    else if (Command4->text() == kContinue)
        PlayAnswerSound(true);
}

// Works as a two-way step chosen by Command4's text. Continue takes the marks away and resumes the
// game; Check has m_game judge the locations, writes the marks and either ends in win or waits for
// Continue.
void Form5::CheckOrContinue()
{
    const int n = m_game.nameCount();
    if (Command4->text() == kContinue) {
        m_game.Continue();
        mOChk->setVisible(true);
        Toolbar2->setButtonEnabled(3, true);
        mOCon->setVisible(false);
        Command4->setText(kCheck);
        SetResultLinesVisible(false);
        for (int k = 1; k <= n; ++k) {
            setLocationStyle(k, false, consoleColor(0));
            // Puts back the captions that the marks replaced, from the copies made when the game
            // started.
            Command3D1[std::size_t(k - 1)]->setText(SavedSlotCaptions[std::size_t(k)]);
        }
        return;
    }
    const bool won = m_game.Check();
    for (int k = 1; k <= n; ++k) {
        Panel3D* panel = Panel3D1[std::size_t(k - 1)];
        Command3D* button = Command3D1[std::size_t(k - 1)];
        // The button shows the verdict and its colour. The name panel is recoloured only for a
        // correct or wrong name, since a blank one has no text to colour.
        switch (m_game.mark(k)) {
        case LocationMark::Correct:
            setLocationStyle(k, true, consoleColor(9));
            button->setText(QStringLiteral("CORRECT"));
            panel->setForeColor(consoleColor(9));
            CheckColorsShown = 1;
            break;
        case LocationMark::Wrong:
            setLocationStyle(k, true, consoleColor(12));
            button->setText(QStringLiteral("WRONG"));
            panel->setForeColor(consoleColor(12));
            break;
        case LocationMark::Blank:
            setLocationStyle(k, true, consoleColor(13));
            button->setText(QStringLiteral("BLANK"));
            break;
        case LocationMark::None:
            break;
        }
    }
    // The marking above runs first, so a won board shows CORRECT on its buttons before win takes
    // over.
    if (won) {
        win();
        return;
    }
    for (int k = 1; k <= n; ++k)
        Command3D1[std::size_t(k - 1)]->setEnabled(true);
    SetResultLinesVisible(true);
    setDesignedFontPoints(Panel3D3, 16);
    Panel3D18->setCaption(QStringLiteral("Correct = %1").arg(m_game.correctCount()));
    Panel3D19->setCaption(QStringLiteral("Wrong = %1").arg(m_game.wrongCount()));
    Panel3D20->setCaption(QStringLiteral("Blank = %1").arg(m_game.blankCount()));
    Command4->setText(kContinue);
    // After a time-out there is nothing to resume, so the Continue entry stays hidden; timeOut
    // then sets the button text back to Check.
    if (m_timer.timedOut)
        return;
    mOCon->setVisible(true);
    mOChk->setVisible(false);
    // While Continue is waiting, Command4 and the menu entry carry it; the toolbar button returns
    // with the Continue branch above.
    Toolbar2->setButtonEnabled(3, false);
}

// Closes a won game: frees the controls, shows the outcome and records it. The steps depend on
// each other: AddReportRow reads GameCompleted and the accuracy, so they come first and clearDeal
// comes after it.
void Form5::win()
{
    const int n = m_game.nameCount();
    // Start has to be enabled before the row is added, because AddReportRow gives it the focus
    // only if it is.
    setGameCommandsEnabled(true);
    setCheckCommandsEnabled(false);
    Frame1->setEnabled(true);
    mOT->setEnabled(true);
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
    InfoColorIndex = 1;
    ColorInfoPanel();
    Panel3D3->setCaption(kAllCorrect + kCR + QLatin1String(m_variant->winPhrase));
    if (m_variant->presidents) {
        WinDetailsShown = 1;
        for (int k = 1; k <= n; ++k)
            Panel3D1[std::size_t(k - 1)]->setCaption(m_game.correctName(k) + kCR + m_game.detail(k));
        for (int k = 0; k < n; ++k)
            Image3[std::size_t(k)]->hide();
        // The gallery button is offered only with the pictures switched on, as it stands in the
        // picture area.
        if (Check3D1->value() == 1 && appState().PictureSetting == 0) {
            Command7->show();
            Command7->raise();
            mOV->setEnabled(true);
        }
    }
    showAccuracy(m_game.accuracy());
    GameCompleted = 1;
    // After a time-out the sounds belong to timeOut, which calls this method through
    // CheckOrContinue.
    if (!m_timer.timedOut)
        PlayAnswerSound(true);
    AddReportRow();
    m_game.clearDeal();
    Command4->hide();
    Command1->show();
    mORep->setEnabled(true);
}

// ---------------------------------------------------------------- the timer

void Form5::SetTimerOption(int index)
{
    if (Panel3D22->isVisible())
        HideScenePicture();
    m_timer.countsDown = false;
    m_timer.option = index + 1;
    if (index == 1) {
        Panel3D4->show();
        Panel3D4->setFloodPercent(0);
    } else {
        Panel3D4->hide();
    }
    mOT->setChecked(m_timer.option == 2);
}

void Form5::ToggleTimerOption()
{
    // The entry toggled its own mark; the option decides it.
    const bool wasOn = m_timer.option == 2;
    // Setting the option button runs SetTimerOption, so m_timer.option already holds the new
    // choice when the next line reads it.
    Option3D1[wasOn ? 0 : 1]->setValue(true);
    mOT->setChecked(m_timer.option == 2);
}

// Advances the clock by one tick and copies the result to the screen. A tick that arrives after
// the timer was switched off is ignored, so a finished game gains no time.
void Form5::TimerTick()
{
    if (!Timer1->isEnabled())
        return;
    const OrderingTimer::Tick tick = m_timer.TimerTick();
    Label8->setCaption(tick.shown);
    // The bar value is optional; without one the bar keeps its last position.
    if (tick.bar)
        Panel3D4->setFloodPercent(*tick.bar);
    if (tick.timeOut)
        timeOut();
}

// Ends a game whose time has run out by checking the board as it stands. A complete board still
// counts as a win; otherwise the accuracy falls to 0 and the unfinished game is recorded.
void Form5::timeOut()
{
    Panel3D3->setCaption(QString());
    // Set before the check, because CheckOrContinue and win read it: the first then offers no
    // Continue entry and the second leaves the sound to this method.
    m_timer.timedOut = true;
    CheckOrContinue();
    if (m_game.wrongCount() > 0)
        PlayAnswerSound(false);
    if (m_game.correctCount() == m_game.nameCount()) {
        PlayAnswerSound(true);
    } else {
        // Must come before AddReportRow, which takes the accuracy for the row from m_game.
        m_game.setAccuracy(0);
        showAccuracy(0);
        PlayAnswerSound(false);
    }
    // Start stays off while the row is added, so AddReportRow does not move the focus; it is
    // turned on again afterwards.
    setGameCommandsEnabled(false);
    setCheckCommandsEnabled(false);
    Frame1->setEnabled(true);
    mOT->setEnabled(true);
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
    Command4->setText(kCheck);
    // A board that was complete has had its row added by win, so only an unfinished game adds one
    // here and no game is listed twice.
    if (GameCompleted == 0)
        AddReportRow();
    setGameCommandsEnabled(true);
    Command4->hide();
    Command1->show();
    mORep->setEnabled(true);
    m_game.clearDeal();
    // With the deal cleared, an empty hand makes this call hide the portraits.
    showPictureOfNameInHand();
}

// ---------------------------------------------------------------- results

void Form5::AddReportRow()
{
    const QString accuracy = AccuracyText(m_game.accuracy());
    const QString time = ResultTimeText(m_timer, GameCompleted == 1);
    m_report.AddReportRow(AttemptCount, m_game.nameCount(), m_game.moveCount(), accuracy, time);
    EnterHallOfFame();
    if (Command2->isEnabled() && Command2->isVisible())
        Command2->setFocus(Qt::OtherFocusReason);
    m_timer.text.clear();
}

// Creates the grid on first use; later calls return at once, so callers may call it freely. Being
// built after the window was set up, the grid has to be added to the popup controls and adopted
// separately.
void Form5::buildReportGrid()
{
    if (Grid1)
        return;
    Grid1 = makeGrid(Panel3D17, QStringLiteral("Grid1"), 150, 420, 6960, 2900);
    Grid1->setCols(5);
    Grid1->setFrameShape(QFrame::NoFrame);
    Grid1->setCellBorders();
    Grid1->setHeaderFixed();
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->show();
    addPopupControl(Grid1);
    adoptBuiltControls(Panel3D17);
}

// Rewrites the grid from m_report and, if the hall of fame was up, turns the panel back to the
// report. It rebuilds everything, so it can be called at any time to refresh the view.
void Form5::FillReportGrid()
{
    buildReportGrid();
    if (Command9->isVisible()) {
        Panel3D17->setCaption(kReportCaption);
        Command8->setText(kViewHof);
        Command9->hide();
    }
    const QRectF g = designedTwips(Grid1);
    Grid1->setRows(11);
    Grid1->clearCells();
    for (int c = 0; c < 5; ++c) {
        // Four columns of 18.5 % and one of 22.5 % take 96.5 % of the width. At 6960 twips that is
        // 4 x 1288 + 1566 = 6718, which leaves some room for the lines.
        Grid1->setColWidth(c, std::round(g.width() * (c < 4 ? 0.185 : 0.225)));
        Grid1->setColAlignment(c, Qt::AlignCenter);
        Grid1->setRow(0);
        Grid1->setCol(c);
        Grid1->setText(PerformanceReport::headers()[c]);
    }
    // The header takes 11 % and ten rows 8 % each, 91 % together. At 2900 twips that is 319 + 10 x
    // 232 = 2639.
    Grid1->setRowHeight(0, std::round(g.height() * 0.11));
    // Header and ten rows fit inside the grid with its lines: no scroll bar until an
    // eleventh game.
    for (int r = 1; r <= 10; ++r)
        Grid1->setRowHeight(r, std::round(g.height() * 0.08));
    const auto& rows = m_report.rows();
    for (int i = 1; i <= int(rows.size()); ++i) {
        // The first ten results use the rows made above. The eleventh sets the count to 12, the
        // header included, and gives the new row the common height.
        if (i > 10) {
            Grid1->setRows(i + 1);
            Grid1->setRowHeight(i, std::round(g.height() * 0.08));
        }
        Grid1->setRow(i);
        for (int c = 0; c < 5; ++c) {
            Grid1->setCol(c);
            Grid1->setText(rows[std::size_t(i - 1)].value(c));
        }
    }
}

// Shows the report over the game. Moves stop with it, since ChooseLocation needs Check to be
// enabled.
void Form5::OpenReport()
{
    mORep->setChecked(true);
    setCancelButton(Command5);
    if (Panel3D22->isVisible())
        HideScenePicture();
    FillReportGrid();
    // The list is ranked from 1, so an empty first name means that there is nothing to view.
    Command8->setEnabled(!m_hof.entry(1).name.isEmpty());
    Panel3D17->show();
    Panel3D17->raise();
    setCheckCommandsEnabled(false);
    // The gallery waits until the report is closed, its button too.
    mOV->setEnabled(false);
    Command7->setEnabled(false);
    Command5->setFocus(Qt::OtherFocusReason);
}

void Form5::CloseReport()
{
    closeReportPanel(true);
}

// Hides the panel and returns it to the report view, so it opens that way next time. The flag is
// true for the user's own Close and false when StartOrderingGame clears the panel away.
void Form5::closeReportPanel(bool focusStart)
{
    mORep->setChecked(false);
    setCancelButton(Command3);
    Panel3D17->hide();
    if (Panel3D17->caption() == kHofCaption) {
        Panel3D17->setCaption(kReportCaption);
        Command8->setText(kViewHof);
        Command9->hide();
    }
    // Start closes an open panel too; the game it starts keeps Start and the gallery
    // unavailable.
    if (m_variant->presidents && focusStart) {
        mOV->setEnabled(true);
        Command7->setEnabled(true);
    }
    GalleryState = 0;
    if (focusStart) {
        Command2->setEnabled(true);
        Command2->setFocus(Qt::OtherFocusReason);
    }
}

// Works in two steps: the caption and buttons flip first, then the grid is filled for whichever
// caption is now shown. The hall of fame reuses the report's grid, so both fill it anew on each
// change.
void Form5::ToggleReportView()
{
    if (Panel3D17->caption() != kHofCaption) {
        Panel3D17->setCaption(kHofCaption);
        Command8->setText(kViewReport);
        Command9->show();
    } else {
        Panel3D17->setCaption(kReportCaption);
        Command8->setText(kViewHof);
        Command9->hide();
    }
    if (Panel3D17->caption() == kReportCaption) {
        FillReportGrid();
    } else if (!m_hof.entry(1).name.isEmpty()) {
        buildReportGrid();
        const QRectF g = designedTwips(Grid1);
        // Eleven rows hold the header and ten places, so HallOfFameList::kEntries must not go
        // beyond ten.
        Grid1->setRows(11);
        Grid1->clearCells();
        const std::array<QString, 5> headers = {QStringLiteral("Date"), QStringLiteral("Ranking"),
                                                QStringLiteral("Name"), QStringLiteral("Accuracy"),
                                                QStringLiteral("Time")};
        Grid1->setRow(0);
        for (int c = 0; c < 5; ++c) {
            Grid1->setCol(c);
            Grid1->setText(headers[std::size_t(c)]);
            Grid1->setColAlignment(c, Qt::AlignCenter);
        }
        int next = 1;
        for (int n = 1; n <= HallOfFameList::kEntries; ++n) {
            Grid1->setRowHeight(n, std::round(g.height() * 0.1));
            const HofEntry& e = m_hof.entry(n);
            if (e.date.isEmpty())
                continue;
            // Filled entries are packed without gaps while the ranking keeps the place number:
            // with only places 1 and 3 filled, rows 1 and 2 show the rankings 1 and 3.
            Grid1->setRow(next++);
            const std::array<QString, 5> cells = {e.date, QString::number(n), e.name, e.accuracy, e.time};
            for (int c = 0; c < 5; ++c) {
                Grid1->setCol(c);
                Grid1->setText(cells[std::size_t(c)]);
            }
        }
    }
    Command5->setFocus(Qt::OtherFocusReason);
}

// Asks before emptying the list. The copy taken first brings the entries back if the file cannot
// be written, so the screen and the file agree.
void Form5::DeleteAllEntries()
{
    if (services().sound)
        services().sound->beep();
    const MsgAnswer answer =
        showMessage(MsgIcon::Critical, MsgButtons::YesNo, QStringLiteral("Hall of Fame Entries"),
                    QStringLiteral("Do you Really Want to Delete") + kCR + QStringLiteral("All Hall of Fame Entries!"), 2);
    if (answer == MsgAnswer::Yes) {
        const HallOfFameList saved = m_hof;
        m_hof.clear();
        // Entries that could not be deleted from the file are still shown.
        if (!SaveHallOfFame())
            m_hof = saved;
        // Command9 is visible here, so this also takes the panel back to the report view. The next
        // line then disables the hall of fame button if the list is empty.
        FillReportGrid();
        Command8->setEnabled(!m_hof.entry(1).name.isEmpty());
    }
    Command5->setFocus(Qt::OtherFocusReason);
}

void Form5::ReadHallOfFame()
{
    m_hof.read(m_variant->variant);
}

// Only a timer that counts up can lead to the hall of fame: games without a timer or with a
// count-down leave at once. The list is asked for a place next, and 0 means that the result did
// not earn one.
void Form5::EnterHallOfFame()
{
    if (m_timer.option == 1 || m_timer.countsDown)
        return;
    const QString accuracy = AccuracyText(m_game.accuracy());
    const QString time = ResultTimeText(m_timer, GameCompleted == 1);
    const int place = m_hof.placeFor(accuracy, time);
    if (place == 0)
        return;
    if (services().sound)
        services().sound->beep();
    const QString name = showInput(
        QStringLiteral("CONGRATULATIONS!") + kCR
            + QStringLiteral("You have established yourself as a Hall of Fame Inductee for this Activity!") + kCR + kCR
            + QStringLiteral("Please enter your name below (Up to 8 letters)."),
        QStringLiteral("Hall of Fame Input Box"), QString());
    // A name that would show as nothing makes no entry.
    if (isBlankText(HallOfFameList::storedName(name)))
        return;
    // The clock service supplies the date if there is one, otherwise the system does.
    const QDate today = services().clock ? services().clock->now().date() : QDate::currentDate();
    // An entry reported as not saved is not listed: the list goes back to what the file holds.
    const HallOfFameList saved = m_hof;
    m_hof.insert(place, name, today, accuracy, time);
    if (!SaveHallOfFame())
        m_hof = saved;
}

// Returns false after telling the user that the list was not saved. Callers change m_hof first and
// keep a copy, which they put back on false.
bool Form5::SaveHallOfFame()
{
    // The game's result stays on screen; only the hall of fame is missing it.
    if (m_hof.write(m_variant->variant))
        return true;
    ShowNotSaved(windowTitle(), QStringLiteral("The hall of fame"), HallOfFameList::fileName(m_variant->variant),
                 false);
    return false;
}

// ---------------------------------------------------------------- president pictures

void Form5::LoadPresidentPictures()
{
    Panel3D24->hide();
    for (int i = 0; i < 16; ++i) {
        Image3[std::size_t(i)]->setStretch(false);
        Image3[std::size_t(i)]->hide();
        Label2[std::size_t(i)]->hide();
    }
    m_portraitRead.fill(false);
}

// Loads one portrait on first need. The index is marked before the attempt, so a missing file is
// tried once and not at each display.
void Form5::readPortrait(int index)
{
    if (index < 0 || index > 15 || m_portraitRead[std::size_t(index)])
        return;
    m_portraitRead[std::size_t(index)] = true;
    ImageBox* image = Image3[std::size_t(index)];
    // Read at its natural size, where the gallery and the fitting measure it; a missing
    // portrait leaves only its own picture empty.
    const bool stretch = image->stretch();
    image->setStretch(false);
    if (image->loadPicture(QLatin1String(PresidentTable()[std::size_t(index)].key) + QStringLiteral(".jpg"))) {
        // The natural size is its designed size, shown at the window's present scale.
        const QSizeF natural = image->naturalSizeTwips();
        // A border takes one pixel on each side, so the box grows by two and the picture keeps its
        // natural size inside it.
        const double frame = image->border() ? pixelsToTwips(2) : 0;
        resizeDesigned(image, natural.width() + frame, natural.height() + frame);
    }
    // Reading needed the stretch off; the setting that the box had before is put back for the
    // caller.
    image->setStretch(stretch);
}

// Shows the portrait of the name in hand, centred in the picture area. It does nothing while the
// viewer is open for that name (GalleryState 33) or when Panel3D3 shows no text.
void Form5::FitPresidentPicture()
{
    if (GalleryState == 33 || Panel3D3->caption().isEmpty())
        return;
    if (!letPendingEventsRun(*this))
        return;
    // Asked for only after the waiting events have run, since they may have changed the hand. An
    // index outside 0 to 15 means no portrait.
    const int k = m_game.pictureInHand();
    if (k < 0 || k > 15)
        return;
    readPortrait(k);
    ImageBox* image = Image3[std::size_t(k)];
    image->setStretch(false);
    const QRectF area = designedTwips(Panel3D24);
    // The vz:: prefix picks the free function that computes the size; without it the name would
    // refer to this member.
    QSizeF fitted = vz::FitPresidentPicture(image->naturalSizeTwips(), area.size());
    // The fit may run past the picture area; the portrait is then made smaller, its
    // proportions kept, so that it is seen whole inside its frame.
    const double inside = std::min({1.0, area.width() / fitted.width(), area.height() / fitted.height()});
    // If the area is 2000 by 1800 and the fit 2500 by 1500, the factor is min(1, 0.8, 1.2) = 0.8
    // and the portrait becomes 2000 by 1200. A fit that is already inside keeps the factor 1.
    fitted = QSizeF(std::floor(fitted.width() * inside), std::floor(fitted.height() * inside));
    image->setStretch(true);
    if (!letPendingEventsRun(*this))
        return;
    setDesignedGeometry(image, std::round(area.width() / 2 - fitted.width() / 2),
                        std::round(area.height() / 2 - fitted.height() / 2), fitted.width(), fitted.height());
    // The boxes share this one area, so the portraits shown before must go before the new one
    // appears.
    for (ImageBox* other : Image3)
        other->hide();
    image->show();
}

// Opens the viewer on one president. The data goes over through the shared AppState fields, so
// they are filled before the viewer is called.
void Form5::ShowPresidentInfo(int index)
{
    if (index < 0 || index > 15)
        return;
    SetBusyPointer();
    // From the gallery the state stays 50. Otherwise 33 keeps FitPresidentPicture from drawing a
    // portrait behind the viewer until it has closed.
    if (GalleryState != 50)
        GalleryState = 33;
    AppState& state = appState();
    state.ViewerPanelMode = 2;
    const PresidentRow& row = PresidentTable()[std::size_t(index)];
    state.PictureName = QLatin1String(row.key);
    state.PictureCaption = QLatin1String(row.fullName);
    state.PictureText = presidentViewerText(row);
    // The window may be gone by the time the viewer returns; the guarded pointer is then null and
    // no member may be touched.
    QPointer<Form5> self(this);
    showPictureViewer(this);
    if (!self)
        return;
    if (GalleryState == 33) {
        // Any value but 33 lets FitPresidentPicture work again. The portrait is refitted and the
        // state then goes back to 0.
        GalleryState = 40;
        FitPresidentPicture();
        Panel3D24->setCaption(kPictureArea);
        GalleryState = 0;
    }
}

// isHidden looks only at Image1's own mark, whereas isVisible would also be false when its panel
// is hidden. A dismissed scene therefore still counts here.
bool Form5::sceneMarkedVisible() const
{
    return !Image1->isHidden();
}

// Chooses the picture for F2 and for clicks: the scene, if the variant has no presidents or the
// scene is still marked visible, otherwise the president in hand.
void Form5::ShowPictureViewer()
{
    if (!m_variant->presidents || sceneMarkedVisible()) {
        SetBusyPointer();
        AppState& state = appState();
        state.PictureName = ScenePictureKey;
        state.PictureCaption = ScenePictureCaption;
        // The scene in sight: the viewer takes its picture's place under the caption, and
        // the picture steps aside meanwhile, so that it is seen once.
        const bool inSight = Image1->isVisible();
        const QRect over = inSight ? QRect(Image1->mapToGlobal(QPoint(0, 0)), Image1->size()) : QRect();
        if (inSight)
            Image1->hide();
        QPointer<Form5> self(this);
        showPictureViewer(this, over);
        // Image1 is shown again only if the window still exists and only if it was hidden here.
        if (self && inSight)
            Image1->show();
        return;
    }
    // Nothing in hand: no picture to show.
    if (m_game.nameInHand().isEmpty())
        return;
    ShowPresidentInfo(m_game.pictureInHand());
}

// Inverts the entries instead of setting them, so OpenGallery and CloseGallery must call it once
// each and in turn; an extra call would leave them reversed.
void Form5::toggleGalleryMenus()
{
    if (!m_variant->presidents)
        return;
    for (QAction* entry : {mOT, mOP, mORep})
        entry->setEnabled(!entry->isEnabled());
}

// Turns the small picture area into the gallery by enlarging Panel3D24 over the whole main panel,
// and shuts off the commands that must wait. CloseGallery reverses these steps.
void Form5::OpenGallery()
{
    if (!m_variant->presidents)
        return;
    toggleGalleryMenus();
    // Off whatever the inversion made of it, so the inversion in CloseGallery turns the report
    // entry on.
    mORep->setEnabled(false);
    Command3->setEnabled(false);
    setGameCommandsEnabled(false);
    Panel3D24->setCaption(QString());
    Command7->hide();
    Panel3D24->setBackColor(Frame1->backColor());
    Panel3D24->setBevelOuter(Bevel::Raised);
    Panel3D24->setBevelInner(Bevel::Inset);
    const QRectF main = designedTwips(Panel3D12);
    setDesignedGeometry(Panel3D24, 0, 0, main.width(), main.height());
    Command6->setEnabled(true);
    Command6->show();
    Command10->show();
    // The button's text names the page to show next, so setting it to First makes the call below
    // open the first page.
    Command10->setText(QStringLiteral("&First"));
    TurnGalleryPage();
}

// Shows the page named by Command10 and renames the button for the following one: First shows page
// 0 and becomes Second, Second shows page 1 and becomes Last, Last shows page 2 and becomes First.
void Form5::TurnGalleryPage()
{
    setCancelButton(Command6);
    Check3D1->setEnabled(false);
    for (int i = 0; i < 16; ++i) {
        Image3[std::size_t(i)]->hide();
        Label2[std::size_t(i)]->hide();
    }
    const QString caption = Command10->text();
    int page = 0;
    if (caption == QLatin1String("&Second")) {
        page = 1;
        Command10->setText(QStringLiteral("&Last"));
    } else if (caption == QLatin1String("&Last")) {
        page = 2;
        Command10->setText(QStringLiteral("&First"));
    } else {
        Command10->setText(QStringLiteral("&Second"));
    }
    // Before the first game no names are loaded, so the full set of sixteen is assumed.
    const int n = m_game.nameCount() > 0 ? m_game.nameCount() : 16;
    const GalleryPage range = galleryPage(page, n);
    const double w = mainWidthTwips();
    const double h = mainHeightTwips();
    for (int i = range.first; i <= range.last; ++i) {
        // Has to come before the measuring below, because reading the file gives the box its size.
        readPortrait(i);
        ImageBox* image = Image3[std::size_t(i)];
        const QRectF size = designedTwips(image);
        const double left = galleryLeft(i, w);
        const double top = galleryTop(i, h);
        moveDesigned(image, left, top);
        image->show();
        Label* label = Label2[std::size_t(i)];
        label->fitToText();
        const QRectF labelSize = designedTwips(label);
        // Centres the label under its portrait: at left 500 with a width of 2000, a label 1200
        // wide starts at 500 + 1000 - 600 = 900. fitToText runs first so that the measured width
        // is that of the text.
        moveDesigned(label, std::round(left + size.width() / 2 - labelSize.width() / 2),
                     top + size.height() + 100);
        label->show();
    }
    // Makes clicks on portraits open that president, where other states would show the one in
    // hand.
    GalleryState = 50;
    if (Panel3D24->isHidden()) {
        Panel3D24->show();
    }
    Panel3D24->raise();
    Command6->setFocus(Qt::OtherFocusReason);
}

// Returns the screen to its state before the gallery. The gallery state and the current name are
// reset before the layout calls at the end, so these show the small picture area without a
// portrait.
void Form5::CloseGallery()
{
    if (!m_variant->presidents)
        return;
    toggleGalleryMenus();
    setCancelButton(Command3);
    Panel3D24->hide();
    setGameCommandsEnabled(true);
    Check3D1->setEnabled(true);
    const int n = m_game.nameCount() > 0 ? m_game.nameCount() : 16;
    for (int i = 0; i < n; ++i) {
        Image3[std::size_t(i)]->hide();
        Label2[std::size_t(i)]->hide();
    }
    Panel3D24->setCaption(kPictureArea);
    Command3->setEnabled(true);
    Command2->setFocus(Qt::OtherFocusReason);
    GalleryState = 0;
    m_game.setCurrentNameIndex(0);
    appState().ViewerPanelMode = 0;
    Command6->setEnabled(false);
    Command6->hide();
    Command10->hide();
    ApplyPictureLayout(1);
    // Switching off and on again runs PictureSwitchClick, which after a win finds the text in
    // Panel3D3 and brings back the gallery button that OpenGallery had hidden.
    Check3D1->setValue(0);
    Check3D1->setValue(1);
}

// ---------------------------------------------------------------- scene picture and picture layout

void Form5::LayoutScenePicture()
{
    const SceneRow& scene = m_variant->scenes[std::size_t(m_scene)];
    const QSizeF natural = Image1->naturalSizeTwips();
    double imageW = std::max(natural.width() - scene.shrink, 15.0);
    double imageH = std::max(natural.height() - scene.shrink, 15.0);
    // The picture stays above the bottom bar, whose directions and counts are read while
    // it is up: a picture too tall for the room is shown smaller, its proportions kept.
    const double bottomBar = designedTwips(Panel3D2).y();
    // The panel needs 460 twips more than the picture, and 15 stay free above and below. With the
    // bar at 5000 the room is 4510, so a picture of 6000 by 5000 shrinks to 5412 by 4510.
    if (const double room = bottomBar - 30 - 460; imageH > room && room > 15) {
        imageW = std::max(15.0, std::floor(imageW * room / imageH));
        imageH = room;
    }
    Image1->setStretch(true);
    // The extra width is shared by both sides: 650 each for the presidents and 50 each otherwise,
    // matching the picture's left edge below.
    const double panelW = imageW + (m_variant->presidents ? 1300 : 100);
    const double panelH = imageH + 460;
    const double w = mainWidthTwips();
    const double h = mainHeightTwips();
    // Centred and lifted by the scene's own amount, but ending at least 15 twips above the bar
    // where the height allows. A picture filling the room of 4510 gives a panel of 4970, so with
    // the bar at 5000 it starts at 15.
    const double top = std::max(15.0, std::min(h / 2 - panelH / 2 - scene.raise, bottomBar - panelH - 15));
    setDesignedGeometry(Panel3D22, w / 2 - panelW / 2 - 15, top, panelW, panelH);
    setDesignedGeometry(Image1, m_variant->presidents ? 650 : 50, 300, imageW, imageH);
    setDesignedFontPoints(Panel3D22, 8);
    Panel3D22->setCaption(ScenePictureCaption);
}

// Ends the scene picture for good: with Image1 itself hidden, sceneMarkedVisible turns false and
// F2 goes over to the president in hand.
void Form5::HideScenePicture()
{
    // Only a scene picture still up holds Esc; an open panel keeps its own Close.
    const bool heldEsc = !Panel3D22->isHidden();
    Image1->hide();
    Panel3D22->setCaption(QString());
    Panel3D22->hide();
    if (heldEsc)
        setCancelButton(Command3);
}

void Form5::DismissScenePicture()
{
    // Image1 stays marked visible: F2 keeps naming the scene until HideScenePicture.
    Panel3D22->hide();
    setCancelButton(Command3);
}

// Runs when the switch changes. It records the choice as 1 for on or 2 for off and marks the
// layout as pending, so that ApplyPictureLayout moves the name panel as well.
void Form5::PictureSwitchClick()
{
    const bool on = Check3D1->value() == 1;
    PictureChoice = PictureLayoutPending = on ? 1 : 2;
    Panel3D24->setCaption(kPictureArea);
    ApplyPictureLayout(PictureChoice);
    // The text in Panel3D3 is the sign of a won game. Only then may switching the pictures on
    // offer the gallery.
    if (Panel3D3->caption().left(11) == kAllCorrect && on) {
        Command7->show();
        Command7->raise();
        mOV->setEnabled(true);
    }
    if (!on && Command7->isVisible())
        Command7->hide();
}

// Arranges the bottom bar with the picture area (mode 1) or without it (other modes). The name
// panel keeps its right edge in both: 0.17 + 0.506 and 0.38 + 0.296 are each 0.676 of the main
// width, so only its left edge moves.
void Form5::ApplyPictureLayout(int mode)
{
    const double w = mainWidthTwips();
    const double h = mainHeightTwips();
    // Fits the three result lines to the name panel with 90 twips free on each side. Call it after
    // the panel's width has been set, since it measures that width.
    auto setLines = [this] {
        const double width = designedTwips(Panel3D3).width() - 180;
        for (Panel3D* line : {Panel3D18, Panel3D19, Panel3D20})
            setDesignedWidth(line, width);
    };
    if (mode != 1) {
        Check3D1->setText(QStringLiteral("&Picture Off"));
        mOP->setChecked(false);
        setDesignedWidth(Panel3D3, w * 0.506);
        setDesignedLeft(Panel3D3, w * 0.17);
        setLines();
        Panel3D24->hide();
        return;
    }
    Check3D1->setText(QStringLiteral("&Picture On"));
    mOP->setChecked(true);
    // Only a click on the switch sets this, so a direct call in mode 1 leaves the name panel where
    // it is.
    if (PictureLayoutPending == 1) {
        setDesignedWidth(Panel3D3, w * 0.296);
        setDesignedLeft(Panel3D3, w * 0.38);
        PictureLayoutPending = 0;
    }
    // Takes back the raised, enlarged look that OpenGallery gives the same panel.
    Panel3D24->setBevelOuter(Bevel::None);
    Panel3D24->setBevelInner(Bevel::None);
    Panel3D24->setBackColor(Frame1->backColor());
    setDesignedGeometry(Panel3D24, w * 0.256, h * 0.686, w * 0.2065, h * 0.264);
    const QRectF area = designedTwips(Panel3D24);
    // Centres the gallery button in the area. With a main panel 10825 twips wide the area is about
    // 2235 wide, which puts the button at left 195.
    setDesignedGeometry(Command7, std::round((area.width() - 1845) / 2), std::round((area.height() - 480) / 2), 1845, 480);
    Panel3D24->show();
    Panel3D24->raise();
    setLines();
    // Needs a current name and no win details on show; otherwise the area stays without a
    // portrait.
    if (m_game.currentNameIndex() > 0 && WinDetailsShown == 0)
        FitPresidentPicture();
}

} // namespace vz
