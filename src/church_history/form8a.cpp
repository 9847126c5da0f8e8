/*
 * Runs a quiz in which the player sets the year of a church history event, and a review mode that
 * shows each event with its year and information at once. The constructor builds controls and
 * menus, then gives the shared activity window a set of parameters whose callbacks load the
 * events, finish activation and clear the state. ShowNextEvent takes the next record of a shuffled
 * order and opens the question; scroll bar, step buttons and digit keys change the entered year;
 * CheckYear grades it and updates score, bars and gauge. The caption of Command3D6 tells whether a
 * question is open, so it is state as well as text.
 */
#include "church_history/form8a.h"

#include "church_history/eventpictures.h"
#include "church_history/picturefit.h"
#include "platform/colors.h"
#include "platform/commandbutton.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/gauge.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/sharedwindows.h"
#include "shell/sounds.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// TrackYearScrollBar compares this caption with the text of Command1 to learn whether the first
// event has been asked, so the button must be given exactly this string.
const QString kStart = QStringLiteral("&Start");
const QString kNext = QStringLiteral("&Next");
// questionOpen compares the text of Command3D6 with this string. A different caption on that
// button, even one without the ampersand, would close the question.
const QString kCheck = QStringLiteral("&Check");
const QString kNoPicture = QStringLiteral("No Picture\rCurrently\rAvailable");
const QString kPictureArea = QStringLiteral("Picture Area");
const QString kLoadingPicture = QStringLiteral("Loading Picture");
const QString kWarnNext = QStringLiteral("Please click Next to continue activity!");

constexpr double kMainWidth = 10800;
constexpr double kMainHeight = 7290;
constexpr WinColor kFallbackPanelColor = 0x8000u;
// Quiz and review keep their panel colour in separate records; savedColorRecord picks one of the
// two by m_review.
constexpr int kActivityColorRecord = 64;
constexpr int kReviewColorRecord = 65;
constexpr int kActivityHelpTopic = 4015;
constexpr int kReviewHelpTopic = 4016;
// Side-toolbar buttons.
constexpr int kSidePicture = 2;
// Button numbers count from 1 in the order of p.sideButtons in makeFrameParameters: Panel Color 1,
// Picture 2, Check 3, Sound 4. Reordering that list means changing these numbers too.
constexpr int kSideCheck = 3;
constexpr int kSideSound = 4;

WinColor console(int index)
{
    return consoleColor(index);
}

// A coloured caption under a bar of the percentage display.
Label* makeBarLabel(QWidget* parent, const char* name, const QString& caption, WinColor color, double left, double top)
{
    Label* label = makeLabel(parent, QString::fromLatin1(name), left, top, 900, 255, kParentFont);
    label->setCaption(caption);
    label->setForeColor(color);
    label->setTransparent(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Sets the text colour for the active and inactive groups and leaves the disabled group alone, so
// a disabled button keeps its usual greyed text. checkButtonForeColor reads the active group back.
void setButtonForeColor(QAbstractButton* button, WinColor color)
{
    QPalette colors = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::ButtonText, toQColor(color));
    button->setPalette(colors);
}

} // namespace

// ---------------------------------------------------------------- construction and loading

Form8a::Form8a(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form8a"));
    setWindowTitle(QStringLiteral("Church History Activity"));
    if (ProgramFolder::exists(QStringLiteral("ChHist.ico")))
        setWindowIcon(programIcon(QStringLiteral("ChHist.ico")));
    // Must be set before the three calls below, which choose captions, menu codes and the colour
    // record by it. It keeps the mode for this window even after resetOnClose has put ReviewMode
    // back to 0.
    m_review = appState().ReviewMode == 1;
    // The viewer is held as a replaceable function; ShowPictureViewer calls it only when one is
    // set.
    pictureViewer = [](QWidget* caller) { showPictureViewer(caller); };

    buildControls();
    buildMenus();
    // Comes last because makeFrameParameters copies the pointers of the controls and menu entries,
    // which the two build methods have to fill first.
    SetUpActivityWindow(makeFrameParameters());
}

Form8a::~Form8a() = default;

void Form8a::buildControls()
{
    QWidget* area = centralWidget();
    area->setFont(legacyFont(kDesignFace, 8.25, true));

    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    placeTwips(Image2, 0, 0, 1215, 2074);
    // Stays hidden: it serves as the source of the default colour, handed over as
    // p.defaultColorSource.
    Label5 = new Label(area);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setBackColor(kButtonFace);
    Label5->hide();

    Panel3D14 = makePanel(area, QStringLiteral("Panel3D14"), QString(), 540, 420, kMainWidth, kMainHeight, kParentFont);
    Panel3D14->setBevelWidth(2);

    Panel3D2 = makePanel(Panel3D14, QStringLiteral("Panel3D2"), QStringLiteral("Questions Will Be Displayed Here."),
                         120, 120, 7860, 1260, kParentFont);
    Panel3D2->setBevelInner(Bevel::Inset);
    Panel3D2->setFont(legacyFont(kDesignFace, 12, true));

    Panel3D1[0] = makePanel(Panel3D14, indexedName("Panel3D1", 0), QString::number(kStartYear), 120, 1500, 2640, 1080,
                            kParentFont);
    Panel3D1[0]->setBevelInner(Bevel::Inset);
    Panel3D1[0]->setFont(legacyFont(kDesignFace, 26, true));

    Panel3D5 = makePanel(Panel3D14, QStringLiteral("Panel3D5"), QString(), 2880, 2640, 5100, 540, kParentFont);
    HScroll1 = new QScrollBar(Qt::Horizontal, Panel3D5);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(kFirstYear, kLastYear);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    // The scroll bar's signals are connected at the end of this method, so setting the first value
    // here does not reach TrackYearScrollBar.
    HScroll1->setValue(kStartYear);
    placeTwips(HScroll1, 90, 120, 4920, 300);

    Panel3D3 = makePanel(Panel3D14, QStringLiteral("Panel3D3"), QString(), 2880, 1500, 5100, 1080, kParentFont);
    Panel3D3->setFont(legacyFont(kDesignFace, 14, true));
    // The position in this list is the index that StepYear passes on to stepYear, so captions and
    // step rule must keep the same order. The buttons fill two columns row by row: index 3 gets
    // left 60 + 2520 = 2580 and top 60 + 510 = 570.
    const char* stepCaptions[] = {" Decrease &1 Year ", "&Increase 1 Year", "Decrease &5 Years", "Increase 5 &Years"};
    for (int i = 0; i < 4; ++i) {
        Command3[std::size_t(i)] =
            makeButton(Panel3D3, indexedName("Command3", i), QString::fromLatin1(stepCaptions[i]), 60 + (i % 2) * 2520,
                       60 + (i / 2) * 510, 2460, 450, kParentFont);
        Command3[std::size_t(i)]->setFont(legacyFont(kDesignFace, 9.75, true));
        Command3[std::size_t(i)]->setEnabled(false);
    }
    for (int i = 0; i < 2; ++i) {
        Line1[std::size_t(i)] = new Line(Panel3D3);
        Line1[std::size_t(i)]->setObjectName(indexedName("Line1", i));
        Line1[std::size_t(i)]->setColor(console(0));
        Line1[std::size_t(i)]->hide();
    }
    // The lines run through the middle of the gaps between the step buttons. The left column ends
    // at 60 + 2460 = 2520 and the right one starts at 2580, hence 2550; the rows end at 510 and
    // start at 570, hence 540.
    Line1[0]->setPoints(twipsToPixels(2550), twipsToPixels(30), twipsToPixels(2550), twipsToPixels(1050));
    Line1[1]->setPoints(twipsToPixels(30), twipsToPixels(540), twipsToPixels(5070), twipsToPixels(540));
    for (Line* line : Line1)
        line->lower();

    Panel3D4 = makePanel(Panel3D14, QStringLiteral("Panel3D4"), QString(), 120, 2640, 2640, 540, kParentFont);
    Command3D6 = makeButton(Panel3D4, QStringLiteral("Command3D6"), kCheck, 75, 60, 2490, 420, kParentFont);
    Command3D6->setFont(legacyFont(kDesignFace, 10, true));
    Command3D6->setEnabled(false);

    Panel3D1[1] = makePanel(Panel3D14, indexedName("Panel3D1", 1),
                            QStringLiteral("If Year is Correct - Additional Information Is Displayed here."), 120, 3300,
                            7860, 1380, kParentFont);
    Panel3D1[1]->setBevelInner(Bevel::Inset);
    Panel3D1[1]->setFont(legacyFont(kDesignFace, 14, true));

    Panel3D7 = makePanel(Panel3D14, QStringLiteral("Panel3D7"), QString(), 120, 4800, 7860, 480, kParentFont);
    // The captions, the panels Panel3D10 to Panel3D13 and the lookup by int(tier) in CheckYear
    // share one order: correct, within one year, within two, no.
    const char* countCaptions[] = {" Correct:", "Within 1 Year:", " Within 2 Years:", " No:"};
    Panel3D* counts[4] = {};
    for (int i = 0; i < 4; ++i) {
        counts[i] = makePanel(Panel3D7, QStringLiteral("Panel3D%1").arg(10 + i), QString::fromLatin1(countCaptions[i]),
                              60 + i * 1935, 60, 1920, 360, kParentFont);
        counts[i]->setBevelOuter(Bevel::Inset);
        counts[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Panel3D10 = counts[0];
    Panel3D11 = counts[1];
    Panel3D12 = counts[2];
    Panel3D13 = counts[3];

    Panel3D16 = makePanel(Panel3D14, QStringLiteral("Panel3D16"), QStringLiteral("Percentage Display"), 120, 5400, 5160,
                          1770, kParentFont);
    Panel3D16->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // One colour for each bar from left to right. The labels below repeat these numbers and the
    // left edges 330, 1530, 2730 and 3930, so a change to a bar's colour or place has to be made
    // there too.
    const int floods[] = {1, 14, 5, 4};
    for (int i = 0; i < 4; ++i) {
        Panel3D* bar =
            makePanel(Panel3D16, indexedName("Panel3D17", i), QString(), 330 + i * 1200, 300, 900, 1110, kParentFont);
        bar->setBevelOuter(Bevel::Inset);
        bar->setBorderWidth(0);
        bar->setFloodType(FloodType::BottomToTop);
        bar->setFloodColor(console(floods[i]));
        bar->setForeColor(console(0));
        bar->setFont(legacyFont(kDesignFace, 9.75, true));
        Panel3D17[std::size_t(i)] = bar;
    }
    Label1 = makeBarLabel(Panel3D16, "Label1", QStringLiteral("Correct "), console(1), 330, 1440);
    Label3 = makeBarLabel(Panel3D16, "Label3", QStringLiteral("1Yr"), console(14), 1530, 1440);
    Label4 = makeBarLabel(Panel3D16, "Label4", QStringLiteral("2Yr"), console(5), 2730, 1440);
    // The label names do not follow the bars: Label2 belongs to the fourth bar, while Label3 and
    // Label4 belong to the second and third.
    Label2 = makeBarLabel(Panel3D16, "Label2", QStringLiteral("No"), console(4), 3930, 1440);

    Panel3D6 = makePanel(Panel3D14, QStringLiteral("Panel3D6"), QStringLiteral("Performance Gauge"), 5400, 5400, 5280,
                         1770, kParentFont);
    Panel3D6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Gauge1 = new Gauge(Panel3D6);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setForeColor(console(1));
    placeTwips(Gauge1, 150, 330, 3060, 1260);
    Panel3D8 = makePanel(Panel3D6, QStringLiteral("Panel3D8"), QStringLiteral("0%"), 1230, 795, 900, 330, kParentFont);
    Panel3D8->setFont(legacyFont(kDesignFace, 9.75, true));
    Panel3D19 = makePanel(Panel3D6, QStringLiteral("Panel3D19"), QString(), 3330, 330, 1800, 1260, kParentFont);
    Panel3D19->setBevelOuter(Bevel::Inset);
    Panel3D19->setFont(legacyFont(kDesignFace, 12, true));

    Panel3D20 = makePanel(Panel3D14, QStringLiteral("Panel3D20"), QString(), 8160, 120, 2520, 2558, kParentFont);
    Panel3D20->setBevelInner(Bevel::Inset);
    // Image1, the no-picture notice Panel3D21 and the cover Panel3D22 lie over each other in this
    // frame. LoadEventPicture decides which is seen by hiding and raising them.
    Image1 = new ImageBox(Panel3D20);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorder(true);
    Image1->hide();
    Panel3D21 = makePanel(Panel3D20, QStringLiteral("Panel3D21"), QString(), 75, 75, 2370, 2408, kParentFont);
    Panel3D21->setFont(legacyFont(kDesignFace, 12, true));
    Panel3D22 = makePanel(Panel3D20, QStringLiteral("Panel3D22"), kPictureArea, 75, 75, 2370, 2408, kParentFont);
    Panel3D22->setFont(legacyFont(kDesignFace, 12, true));
    // The "Picture Area" cover lies in front until the first event.
    Panel3D22->raise();

    Frame1 = makeFrame(Panel3D14, QStringLiteral("Frame1"),
                       m_review ? QStringLiteral("&Display") : QStringLiteral("&Displays"), 8160, 2790, 2520, 900,
                       kParentFont);
    Frame1->setBackColor(kButtonFace);
    for (int i = 0; i < 2; ++i)
        Option3D1[std::size_t(i)] =
            makeOption(Frame1, indexedName("Option3D1", i), i == 0 ? QStringLiteral("Off") : QStringLiteral("On"), 150,
                       270 + i * 300, 750, 255, kParentFont);
    // Matches mODOn, which is created checked, and the SetDisplaysOn(1) call in loadQuizSteps.
    // Option buttons, menu checks and m_displaysOn have to agree.
    Option3D1[1]->setChecked(true);
    Command5 =
        makeButton(Frame1, QStringLiteral("Command5"), QStringLiteral("&Picture"), 1020, 270, 1380, 480, kParentFont);
    Command5->setEnabled(false);

    Panel3D18 = makePanel(Panel3D14, QStringLiteral("Panel3D18"), QString(), 8160, 3810, 2520, 900, kParentFont);
    Command1 = makeButton(Panel3D18, QStringLiteral("Command1"), kStart, 90, 150, 1140, 600, kParentFont);
    Command2 =
        makeButton(Panel3D18, QStringLiteral("Command2"), QStringLiteral("E&xit"), 1290, 150, 1140, 600, kParentFont);
    setDefaultButton(Command1);
    setCancelButton(Command2);

    connect(Command1, &QPushButton::clicked, this, guardedSlot([this] { ShowNextEvent(); }));
    connect(Command2, &QPushButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(Command3D6, &QPushButton::clicked, this, guardedSlot([this] { CheckYear(); }));
    connect(Command5, &QPushButton::clicked, this, guardedSlot([this] { ClickPictureButton(); }));
    // The index is captured by value because the loop variable no longer exists when the click
    // arrives.
    for (int i = 0; i < 4; ++i)
        connect(Command3[std::size_t(i)], &QPushButton::clicked, this, guardedSlot([this, i] { StepYear(i); }));
    for (int i = 0; i < 2; ++i)
        Option3D1[std::size_t(i)]->setClickHandler([this, i] { ClickDisplaysOption(i); });
    // valueChanged is also sent when code sets a new value, so StepYear and EnterYearDigit come
    // through TrackYearScrollBar as well as the user's own scrolling. No signal comes when the
    // value stays the same.
    connect(HScroll1, &QScrollBar::valueChanged, this, guardedSlot([this] { TrackYearScrollBar(); }));
    connect(HScroll1, &QScrollBar::sliderMoved, this, guardedSlot([this] { TrackYearScrollBar(); }));
    connect(Image1, &ImageBox::clicked, this, guardedSlot([this] { ShowPictureViewer(); }));
}

void Form8a::buildMenus()
{
    // Connects an entry to its work through guardedSlot, the same wrapper that the buttons use, so
    // that menu and button clicks are handled alike.
    const auto guarded = [this](QAction* action, std::function<void()> work) {
        connect(action, &QAction::triggered, this, guardedSlot(std::move(work)));
    };
    QMenu* displays = addSubMenu(mO, QStringLiteral("mOD"), QStringLiteral("&Display(s)"));
    // The submenu's own action is kept, since enabling or hiding it acts on the submenu as a
    // whole.
    mOD = displays->menuAction();
    mODO = addEntry(displays, QStringLiteral("mODO"), QStringLiteral("&Off"), MenuCheckable);
    mODOn = addEntry(displays, QStringLiteral("mODOn"), QStringLiteral("O&n"), MenuCheckable | MenuChecked);
    guarded(mODO, [this] { ChooseDisplaysEntry(0); });
    guarded(mODOn, [this] { ChooseDisplaysEntry(1); });
    addSeparator(mO, QStringLiteral("mO2"));
    mOP = addEntry(mO, QStringLiteral("mOP"), QStringLiteral("&Picture"), MenuDisabled);
    guarded(mOP, [this] { ClickPictureButton(); });
    addSeparator(mO, QStringLiteral("mO3"));
    mOChk = addEntry(mO, QStringLiteral("mOChk"), kCheck, MenuDisabled);
    guarded(mOChk, [this] { CheckYear(); });
    // Kept in a member because ApplyReviewLayout hides it together with the Check entry; otherwise
    // two separators would meet in the review menu.
    mO1 = addSeparator(mO, QStringLiteral("mO1"));
    mOS = addEntry(mO, QStringLiteral("mOS"), kStart);
    // Start and Next run the same method. Next stays hidden until ShowNextEvent swaps the two
    // entries on the first event.
    mON = addEntry(mO, QStringLiteral("mON"), kNext, MenuHidden);
    guarded(mOS, [this] { ShowNextEvent(); });
    guarded(mON, [this] { ShowNextEvent(); });
    addSeparator(mO, QStringLiteral("mO4"));
    // Not connected here: the entry goes to the activity window as p.soundMenuEntry.
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    addSeparator(mO, QStringLiteral("mO5"));
    mOE = addEntry(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"));
    guarded(mOE, [this] { ExitActivity(); });
}

// Describes this activity to the shared window. The lambdas capture this and run later, so they
// see the members as they are at that time, while the panel and menu pointers are copied now.
ActivityFrameParameters Form8a::makeFrameParameters()
{
    ActivityFrameParameters p;
    p.mainPanel = Panel3D14;
    p.wallpaperImage = Image2;
    p.defaultColorSource = Label5;
    p.panelColorList = {Panel3D14};
    p.defaultColorPanels = {Panel3D2,  Panel3D1[0], Panel3D1[1], Panel3D3,  Panel3D4,  Panel3D5,  Panel3D6,
                            Panel3D7,  Panel3D10,   Panel3D11,   Panel3D12, Panel3D13, Panel3D16, Panel3D18,
                            Panel3D19, Panel3D20,   Panel3D21,   Panel3D22};
    // The four bars sit in an array and are added to the list one by one; a panel missing from the
    // list is not passed on for default colouring.
    for (Panel3D* bar : Panel3D17)
        p.defaultColorPanels.push_back(bar);
    p.innerPanelColorSource = Frame1;
    p.clearsNextActivity = true;
    p.disabledEntries = {m_review ? ActivityCode::ChurchHistoryReview : ActivityCode::ChurchHistoryActivity,
                         ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::None;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Activation;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationStart;
    p.ownLoadSteps = [this] { loadQuizSteps(); };
    p.ownActivationEnd = [this] { activationSteps(); };
    p.defaultPointerAtLoadEnd = false;
    // The order of these entries fixes the numbers in kSidePicture, kSideCheck and kSideSound.
    p.sideButtons = {
        {QStringLiteral("PanelColor"), QStringLiteral("Panel Color"), QStringLiteral("side1.png"),
         [this] { ChoosePanelColor(); }},
        {QStringLiteral("Picture"), QStringLiteral("Picture"), QStringLiteral("chpicture.png"),
         [this] { ClickPictureButton(); }},
        {QStringLiteral("Check"), QStringLiteral("Check"), QStringLiteral("chcheck.png"), [this] { CheckYear(); }},
        {QStringLiteral("Sound"), QStringLiteral("Sound Information"), QStringLiteral("tb27.png"),
         [this] { OpenSoundSettings(true); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    // Evaluated when help is asked for, so it reads the current ReviewMode and not a copy made at
    // construction.
    p.helpTopic = [] { return appState().ReviewMode != 0 ? kReviewHelpTopic : kActivityHelpTopic; };
    p.fallbackColor = kFallbackPanelColor;
    p.savedColorRecord = [this] { return RecordRef{SettingsFile::GColor1, SettingsFile::GColorLength, m_review ? kReviewColorRecord : kActivityColorRecord}; };
    p.saveQuestion = QStringLiteral("Save changes made to Panel Colors?");
    p.askSave = ActivityFrameParameters::AskSave::FromExit;
    p.clearsIsDefaultAfterSave = true;
    // Shrinks the picture box to 15 by 15 twips, one pixel at 96 dots per inch, keeping its
    // corner, and then drops the picture.
    p.ownExitSteps = [this] {
        setDesignedGeometry(Image1, designedTwips(Image1).left(), designedTwips(Image1).top(), 15, 15);
        Image1->clearPicture();
    };
    p.soundMenuEntry = mOSO;
    p.soundSideButton = kSideSound;
    p.soundMenuShowsStatus = false;
    p.offersFamilyNames = false;
    p.popupOnWindow = true;
    p.popupControls = {Command1,   Command2,  Command5,  Command3D6, Frame1,    Gauge1,    Image1,    Image2,
                       Label1,     Label2,    Label3,    Label4,     Panel3D2,  Panel3D3,  Panel3D4,  Panel3D5,
                       Panel3D6,   Panel3D7,  Panel3D8,  Panel3D10,  Panel3D11, Panel3D12, Panel3D13, Panel3D14,
                       Panel3D16,  Panel3D18, Panel3D19, Panel3D20,  Panel3D21, Panel3D22};
    for (auto* control : Command3)
        p.popupControls.push_back(control);
    for (auto* control : Option3D1)
        p.popupControls.push_back(control);
    for (auto* control : Panel3D1)
        p.popupControls.push_back(control);
    for (auto* control : Panel3D17)
        p.popupControls.push_back(control);
    p.closesOnLoadError = true;
    // Gives the shared state back on closing. ReviewMode must return to 0, as the constructor
    // reads it to choose the mode of the next window. A PictureSetting other than 0 stops
    // ShowNextEvent and SetDisplaysOn from loading pictures until loadQuizSteps sets it to 0
    // again.
    p.resetOnClose = [this] {
        AppState& state = appState();
        state.PictureName.clear();
        ClearYearQuizState();
        state.ReviewMode = 0;
        state.PictureSetting = 99;
    };
    return p;
}

// Prepares a fresh round in a fixed order: clear the old state, lay out the window, read the
// events, then shuffle them. Clearing has to come first, because it also empties the event records
// and zeroes the hold value and the entered year that are set further down.
void Form8a::loadQuizSteps()
{
    // Picture and Check wait for the first event.
    Toolbar2->setButtonEnabled(kSidePicture, false);
    Toolbar2->setButtonEnabled(kSideCheck, false);
    appState().PictureSetting = 0;
    ClearYearQuizState();
    // The random source may be missing, so it is checked before reseeding.
    if (RandomSource* random = services().random)
        random->reseedFromClock();
    Panel3D21->setCaption(kNoPicture);
    // Tells the SetDisplaysOn call below not to show the picture frame itself. The value serves
    // for that one call, which sets it back to 0.
    m_pictureFrameHold = 9;
    if (m_review)
        ApplyReviewLayout();
    // With PictureSetting at 0 this also calls LoadEventPicture, which returns at once because the
    // event texts are still empty.
    SetDisplaysOn(1);
    for (CommandButton* button : Command3)
        button->setEnabled(false);

    m_events = ReadEventFile();
    // An unusable file is replaced by a default EventFile before the failure is reported, so no
    // partly read records stay behind, and the shuffle below is not reached.
    if (!m_events.usable()) {
        m_events = EventFile();
        FailLoading();
        return;
    }

    if (m_review) {
        Panel3D3->setCaption(QStringLiteral("Review"));
        // The casts give the list one element type; a braced list of different pointer types would
        // not compile.
        for (QWidget* hidden : {static_cast<QWidget*>(HScroll1), static_cast<QWidget*>(Panel3D4),
                                static_cast<QWidget*>(Panel3D5), static_cast<QWidget*>(Panel3D7),
                                static_cast<QWidget*>(Command3D6)})
            hidden->hide();
        for (CommandButton* button : Command3)
            button->hide();
        if (ProgramFolder::exists(QStringLiteral("12.Ico")))
            setWindowIcon(programIcon(QStringLiteral("12.Ico")));
    } else {
        // The dividing lines belong to the step buttons, which review hides, so they appear in the
        // quiz only.
        for (Line* line : Line1)
            line->show();
        {
            // Holds the tracking flag for this block, so the valueChanged signal raised by
            // setValue finds it taken and TrackYearScrollBar returns without acting.
            ReentryGuard quiet(m_trackingScroll);
            HScroll1->setValue(kStartYear);
        }
        // ClearYearQuizState left 0 here. The step buttons and digit keys work from this value, so
        // it must agree with the year on the scroll bar.
        m_enteredYear = kStartYear;
    }
    // Positions count from 1, and 0 means that nothing has been asked yet. ShowNextEvent moves the
    // position on before it reads a record, so the first event shown is position 1.
    m_order.shuffle(m_events.count(), services().random);
    m_order.setPosition(0);
    m_score.clear();
    m_percents = YearPercents();
    m_gaugeShown = 0;
    m_gaugeTarget = 0;
}

void Form8a::activationSteps()
{
    // The percentage lies centred on the gauge.
    const QRectF gauge = designedTwips(Gauge1);
    // With the designed sizes this gives left 150 + 1530 - 450 = 1230 and top 330 + 630 - 165 =
    // 795, the place set in buildControls. Computing it keeps the label centred if the gauge is
    // moved or resized.
    const QRectF label = designedTwips(Panel3D8);
    moveDesigned(Panel3D8, gauge.left() + gauge.width() / 2 - label.width() / 2,
                 gauge.top() + gauge.height() / 2 - label.height() / 2);
    Panel3D8->raise();
    SetDefaultPointer();
    FocusStartButton();
    // The information panel is built with 14 points and keeps that size in full screen only; other
    // display modes use 10.
    setDesignedFontPoints(Panel3D1[1], appState().DisplayMode == Display::FullScreen ? 14 : 10);
}

// Returns the quiz to its empty state, both before loading and on closing. Values that must differ
// from zero during play have to be set after this call.
void Form8a::ClearYearQuizState()
{
    // The records are emptied but keep their count: the reading of the file sets it.
    for (EventRecord& event : m_events.records)
        event = EventRecord();
    m_order.clear();
    m_score.clear();
    m_percents = YearPercents();
    m_digits.reset();
    m_enteredYear = 0;
    m_gaugeShown = m_gaugeTarget = m_gaugeStep = 0;
    m_lastGaugeSteps.clear();
    m_resultColor = m_yearPanelIndex = m_barIndex = 0;
    m_displaysOn = 0;
    m_pictureFrameHold = 0;
    m_eventPictureKey.clear();
    PanelColorChanged = false;
    PanelColorIsDefault = false;
    appState().PictureName.clear();
    // A guard left over from an earlier menu choice could make the next click on Off or On skip
    // its work.
    OptionGuard.clear();
}

// ---------------------------------------------------------------- events and order

QString Form8a::eventText(int record) const
{
    // Record numbers count from 1 while the vector counts from 0, so record 1 is element 0.
    // Numbers out of range give an empty text, which LoadEventPicture takes as nothing to show.
    if (record < 1 || record > m_events.count())
        return QString();
    return m_events.records[std::size_t(record - 1)].text;
}

// True while the button still reads Check. It is also true before the first event, so callers that
// must tell the two apart test something more: TrackYearScrollBar the Start caption, CheckYear the
// record number.
bool Form8a::questionOpen() const
{
    return Command3D6->text() == kCheck;
}

// Rewrites the four counts in the neutral colour, which also removes the highlight that CheckYear
// put on the panel of the last result.
void Form8a::showCounts()
{
    const std::pair<Panel3D*, YearTier> panels[] = {{Panel3D10, YearTier::Correct},
                                                    {Panel3D11, YearTier::Within1},
                                                    {Panel3D12, YearTier::Within2},
                                                    {Panel3D13, YearTier::No}};
    for (const auto& [panel, tier] : panels) {
        panel->setForeColor(console(0));
        panel->setCaption(countPanelText(tier, m_score.count(tier)));
    }
}

void Form8a::ShowNextEvent()
{
    // Without events there is no record to ask, and the controls are left as they are.
    if (m_events.count() == 0)
        return;
    LockSoundSettings();
    m_digits.reset();
    // The colouring methods take no arguments and read m_resultColor and m_yearPanelIndex, so
    // these must be set before each call.
    m_resultColor = 0;
    ColorCheckButton();
    // Putting the caption back is what opens the question again for the scroll bar, the digit keys
    // and CheckYear.
    Command3D6->setText(kCheck);
    // Only the year panel is recoloured here. In the quiz the information panel is emptied below,
    // and CheckYear colours it again before writing to it.
    m_yearPanelIndex = 0;
    ColorYearPanels();
    mOS->setVisible(false);
    mON->setVisible(true);

    if (!m_review) {
        // Next stays locked until CheckYear enables it, so an event has to be answered before the
        // following one can be asked.
        Command1->setEnabled(false);
        mON->setEnabled(false);
        mOChk->setEnabled(true);
        Toolbar2->setButtonEnabled(kSideCheck, true);
        for (CommandButton* button : Command3)
            button->setEnabled(true);
        Command3D6->setEnabled(true);
        // Must be tested before the position moves on. The change from Start to Next also lets
        // TrackYearScrollBar accept new years.
        if (m_order.position() == 0)
            Command1->setText(kNext);
        showCounts();
        Panel3D1[1]->setCaption(QString());
    }

    // True once the last event has been asked. With three events the fourth call finds position 3,
    // announces the restart, shuffles again and goes on with position 1. The score is not cleared,
    // so counts and percentages run on across rounds.
    if (m_order.position() >= m_events.count()) {
        m_order.restart();
        Panel3D2->setCaption(QString());
        Panel3D1[1]->setCaption(QString());
        AnnounceRestartWithBeep(QStringLiteral("Questions"));
        m_order.shuffle(m_events.count(), services().random);
        m_order.setPosition(0);
    }

    // Has to come before LoadEventPicture, which asks m_order for the current record itself.
    m_order.setPosition(m_order.position() + 1);
    const int record = m_order.currentRecord();
    // The question stays blank while the picture loads, and its text appears afterwards.
    Panel3D2->setCaption(QString());
    if (appState().PictureSetting == 0)
        LoadEventPicture();
    Panel3D2->setCaption(eventText(record));

    if (!m_review) {
        // The focus matters: onKeyDown takes digits as a year only while this button has it.
        Command3D6->setFocus();
    } else {
        Command1->setText(kNext);
        if (record >= 1) {
            const EventRecord& event = m_events.records[std::size_t(record - 1)];
            Panel3D1[0]->setCaption(QString::number(event.year));
            Panel3D1[1]->setCaption(event.info);
        }
        FocusStartButton();
    }
}

// ---------------------------------------------------------------- year entry and check

void Form8a::TrackYearScrollBar()
{
    // The setValue calls below can raise valueChanged again; the guard makes that nested call
    // return at once.
    ReentryGuard guard(m_trackingScroll);
    if (!guard)
        return;
    // Before the first event the bar springs back to the starting year, and after an answer to the
    // year that was entered, so neither can be changed by scrolling. Only an open question accepts
    // the new value.
    if (Command1->text() == kStart) {
        HScroll1->setValue(kStartYear);
    } else if (!questionOpen()) {
        HScroll1->setValue(m_enteredYear);
    } else {
        m_enteredYear = HScroll1->value();
        Panel3D1[0]->setCaption(QString::number(m_enteredYear));
        if (Command3D6->isEnabled())
            Command3D6->setFocus();
    }
}

void Form8a::StepYear(int index)
{
    m_enteredYear = stepYear(m_enteredYear, index);
    Panel3D1[0]->setCaption(QString::number(m_enteredYear));
    // The scroll bar limits the value to its range. If its value changes, TrackYearScrollBar runs
    // within this call and copies the bar's year back to m_enteredYear and the year panel.
    HScroll1->setValue(m_enteredYear);
    Command3D6->setFocus();
}

void Form8a::EnterYearDigit(int keyCode)
{
    if (keyCode < KeyCode::Digit0 || keyCode > KeyCode::Digit0 + 9)
        return;
    if (!questionOpen()) {
        WarnNext();
        return;
    }
    // The key code becomes a number from 0 to 9 by subtracting the code of 0. m_digits carries the
    // typing from key to key and is reset for each event, so digits from one question do not run
    // into the next.
    m_enteredYear = m_digits.enter(m_enteredYear, keyCode - KeyCode::Digit0);
    Panel3D1[0]->setCaption(QString::number(m_enteredYear));
    HScroll1->setValue(m_enteredYear);
}

void Form8a::WarnNext()
{
    ShowDirectionsWarning(kWarnNext, false);
    // Puts the focus on the button that the warning asks for.
    Command1->setFocus();
}

void Form8a::ColorYearPanels()
{
    Panel3D1[std::size_t(m_yearPanelIndex)]->setForeColor(console(m_resultColor));
    // Colour 0 means no result, and then the panel behind the Check button takes the frame's
    // background, so it follows the current panel colour instead of a fixed one.
    Panel3D4->setBackColor(m_resultColor == 0 ? Frame1->backColor() : console(m_resultColor));
}

void Form8a::ColorCheckButton()
{
    setButtonForeColor(Command3D6, console(m_resultColor));
}

void Form8a::ColorBarText()
{
    Panel3D17[std::size_t(m_barIndex)]->setForeColor(console(m_resultColor));
}

WinColor Form8a::checkButtonForeColor() const
{
    return fromQColor(Command3D6->palette().color(QPalette::Active, QPalette::ButtonText));
}

// Grades the year once for each event. It records the result, colours and captions the panels,
// closes the question, refreshes the percentages and gauge, unlocks Next, and lastly plays the
// sound and waits if needed.
void Form8a::CheckYear()
{
    if (!questionOpen()) {
        WarnNext();
        return;
    }
    const int record = m_order.currentRecord();
    if (record < 1 || record > m_events.count())
        return; // nothing asked yet
    const EventRecord& event = m_events.records[std::size_t(record - 1)];
    // The year is read from the panel, so what the player sees is what is graded. The difference
    // is negative for a year too early: 1828 against 1830 gives -2.
    const YearTier tier = yearTier(Panel3D1[0]->caption().toInt() - event.year);

    // Whether the no-drop pointer was set here, for the pause after the sound.
    bool noDropSet = false;
    if (tier == YearTier::No) {
        SetNoDropPointer();
        noDropSet = true;
    }
    // Must come before the captions and percentages below, which are read from the score and have
    // to include this answer.
    m_score.record(tier);
    Panel3D* const countPanels[] = {Panel3D10, Panel3D11, Panel3D12, Panel3D13};
    Panel3D* countPanel = countPanels[int(tier)];
    countPanel->setForeColor(console(tierConsoleColor(tier)));
    countPanel->setCaption(countPanelText(tier, m_score.count(tier)));
    m_resultColor = tierConsoleColor(tier);
    // ColorYearPanels colours one panel for each call, so it runs twice: for the year, then for
    // the information.
    m_yearPanelIndex = 0;
    ColorYearPanels();
    m_yearPanelIndex = 1;
    ColorYearPanels();
    ColorCheckButton();
    // Replacing the Check caption closes the question. From here a second check or a typed digit
    // brings the warning, and the scroll bar returns to the entered year.
    Command3D6->setText(tierCaption(tier));
    Panel3D1[1]->setCaption(tierInformation(tier, event.year, event.info));

    for (CommandButton* button : Command3)
        button->setEnabled(false);

    m_percents = m_score.percents();
    // Same order as the bars from left to right.
    const int shown[] = {m_percents.correct, m_percents.within1, m_percents.within2, m_percents.wrong};
    for (int i = 0; i < 4; ++i)
        Panel3D17[std::size_t(i)]->setFloodPercent(shown[i]);
    // Pairs of bar index and percentage for the text colour. The last pair uses wrongRaw, while
    // the flood of that bar uses wrong.
    const std::pair<int, int> barTexts[] = {{0, m_percents.correct}, {2, m_percents.within2}, {3, m_percents.wrongRaw}};
    for (const auto& [bar, percent] : barTexts) {
        m_barIndex = bar;
        m_resultColor = barTextColor(percent);
        ColorBarText();
    }
    // The loop above used m_resultColor to pass each bar's text colour to ColorBarText, so the
    // colour of the result is put back.
    m_resultColor = tierConsoleColor(tier);

    // Has to precede FocusStartButton, which leaves the focus alone while the button is disabled.
    Command1->setEnabled(true);
    mON->setEnabled(true);
    mOChk->setEnabled(false);
    Toolbar2->setButtonEnabled(kSideCheck, false);

    UpdatePerformanceGauge();
    FocusStartButton();
    // A year within one or two of the right one gets the same sound as a correct one; the tier No
    // alone counts as wrong here.
    PlayAnswerSound(tier != YearTier::No);
    if (waitAfterWrongAnswer(WrongAnswerPause::NoDropThenWaitIfBeepOrNone, appState().IncorrectSound, noDropSet)
        == WaitAfterWrong::OneSecond)
        WaitOneSecond();
    // Ends the no-drop pointer of a wrong answer, after the pause so that it stays visible during
    // it.
    SetDefaultPointer();
}

// Moves the gauge from the value shown last to the new combined percentage through the values of
// gaugeSteps. m_gaugeShown is updated after the move because the steps start from it.
void Form8a::UpdatePerformanceGauge()
{
    m_gaugeTarget = m_percents.combined;
    // The direction of the move: from 50 to 40 it is -1, and for a rise or no change it is 1.
    m_gaugeStep = m_gaugeTarget < m_gaugeShown ? -1 : 1;
    m_lastGaugeSteps = gaugeSteps(m_gaugeShown, m_gaugeTarget);
    for (int value : m_lastGaugeSteps)
        Gauge1->setValue(value);
    Panel3D8->setCaption(QString::number(m_gaugeTarget) + QLatin1Char('%'));
    m_gaugeShown = m_gaugeTarget;
    Panel3D19->setCaption(PraiseWords(m_gaugeTarget));
}

void Form8a::FocusCheckButton()
{
    if (questionOpen() && Command3D6->isEnabled())
        Command3D6->setFocus();
}

void Form8a::FocusStartButton()
{
    // isVisibleTo asks whether the button would show once the window does, so the test also works
    // while the window itself is not yet on screen.
    if (Command1->isEnabled() && Command1->isVisibleTo(this))
        Command1->setFocus();
}

// ---------------------------------------------------------------- displays and review layout

void Form8a::setDisplaysMenuChecks()
{
    mODO->setChecked(m_displaysOn == 0);
    mODOn->setChecked(m_displaysOn != 0);
}

// Button, menu entry and toolbar button open the same picture, so they are switched together.
void Form8a::setPictureEntriesEnabled(bool enabled)
{
    Command5->setEnabled(enabled);
    mOP->setEnabled(enabled);
    Toolbar2->setButtonEnabled(kSidePicture, enabled);
}

void Form8a::SetDisplaysOn(int on)
{
    // Set before the rest because LoadEventPicture gives up while m_displaysOn is 0.
    m_displaysOn = on;
    if (on == 1) {
        // Review has no score, so its bars and gauge stay hidden even with displays on.
        if (!m_review) {
            Panel3D16->show();
            Panel3D6->show();
        }
        if (m_pictureFrameHold != 9)
            Panel3D20->show();
        // Events asked while the displays were off had no picture loaded, so the current one is
        // fetched when they come back on.
        if (appState().PictureSetting == 0)
            LoadEventPicture();
        Command5->show();
    } else {
        Panel3D16->hide();
        Panel3D6->hide();
        Panel3D20->hide();
        Command5->hide();
        // Command5 is hidden, but the menu entry and toolbar button stay in view and are disabled
        // instead. LoadEventPicture enables them again when the event has a picture.
        mOP->setEnabled(false);
        Toolbar2->setButtonEnabled(kSidePicture, false);
    }
    m_pictureFrameHold = 0;
    setDisplaysMenuChecks();
}

void Form8a::ClickDisplaysOption(int index)
{
    // When the menu has set the guard, the option button changed on its behalf and
    // ChooseDisplaysEntry does the switching itself, so it is skipped here.
    if (!takeOptionGuard())
        SetDisplaysOn(index);
    FocusCheckButton();
}

void Form8a::ChooseDisplaysEntry(int on)
{
    // The entry already checked does nothing (its check was flipped by the click).
    if ((on == 1) == (m_displaysOn != 0)) {
        setDisplaysMenuChecks();
        return;
    }
    // Set before the option button changes, so that a click handler run by setValue does not
    // switch the displays a second time.
    OptionGuard = QStringLiteral("2");
    Option3D1[std::size_t(on)]->setValue(true);
    SetDisplaysOn(on);
}

void Form8a::ApplyReviewLayout()
{
    // Review drops the score displays and lowers the year and the step panel into the space of the
    // hidden scroll bar and Check panels. The year goes from 1500 to 2050 and, being 1080 high,
    // ends at 3130, above the information panel at 3300.
    Panel3D6->hide();
    Panel3D16->hide();
    Frame1->setCaption(QStringLiteral("&Display"));
    const QRectF year = designedTwips(Panel3D1[0]);
    moveDesigned(Panel3D1[0], year.left(), year.top() + 550);
    const QRectF buttons = designedTwips(Panel3D3);
    moveDesigned(Panel3D3, buttons.left(), buttons.top() + 520);
    mOChk->setVisible(false);
    mO1->setVisible(false);
    Toolbar2->setButtonEnabled(kSideCheck, false);
}

// ---------------------------------------------------------------- pictures

void Form8a::LoadEventPicture()
{
    const int record = m_order.currentRecord();
    // Covers both the time before the first event and a record without text.
    if (eventText(record).isEmpty())
        return;
    if (m_displaysOn == 0)
        return;
    if (Panel3D20->isHidden()) {
        Panel3D20->setCaption(QString());
        Panel3D20->show();
    }
    // The cover is raised over the frame so that the change of picture goes on behind the loading
    // notice.
    Panel3D22->setCaption(kLoadingPicture);
    Panel3D22->show();
    Panel3D22->raise();
    m_pictureFrameHold = 0;
    // Cleared before the lookup, so an event without a picture row cannot keep the key of the
    // previous event.
    m_eventPictureKey.clear();
    AppState& state = appState();
    state.PictureCaption.clear();
    Image1->clearPicture();
    Panel3D21->hide();

    if (const EventPictureRow* row = eventPictureRow(record)) {
        m_eventPictureKey = QString::fromLatin1(row->key);
        state.PictureCaption = QString::fromLatin1(row->caption);
    }
    if (!m_eventPictureKey.isEmpty()) {
        SetBusyPointer();
        setPictureEntriesEnabled(true);
        Image1->hide();
        // Stretching is off while the file loads and its natural size is read, and on again before
        // the box takes the fitted size, so that the picture fills it.
        Image1->setStretch(false);
        if (!Image1->loadPicture(m_eventPictureKey + QStringLiteral(".bmp"))) {
            // A file that does not load ends like an event without a picture: notice shown,
            // picture commands off. Image1 stays hidden, which also keeps ShowPictureViewer from
            // opening.
            Panel3D21->show();
            setPictureEntriesEnabled(false);
        } else {
            const QSizeF own = Image1->naturalSizeTwips();
            const FittedSize fitted = fitPicture(own.width(), own.height(), kPictureBoxWidth, kPictureBoxHeight);
            Image1->setStretch(true);
            const QRectF frame = designedTwips(Panel3D20);
            // Centres the picture in the frame, with whole twips and 15 added to the top. In the
            // 2520 by 2558 frame a picture fitted to 2000 by 1500 would get left 1260 - 1000 = 260
            // and top 1279 - 750 + 15 = 544.
            const double left = std::floor(frame.width() / 2 - fitted.width / 2.0);
            const double top = std::floor(frame.height() / 2 - fitted.height / 2.0) + 15;
            setDesignedGeometry(Image1, left, top, fitted.width, fitted.height);
            Image1->show();
            Image1->raise();
        }
        SetDefaultPointer();
    } else {
        Image1->hide();
        Panel3D21->show();
        setPictureEntriesEnabled(false);
    }
    m_pictureFrameHold = 0;
    Panel3D22->hide();
}

void Form8a::ShowPictureViewer()
{
    // A hidden Image1 means the current event has no loaded picture. The test is needed because F2
    // reaches this method even when the picture commands are disabled.
    if (Image1->isHidden() || m_displaysOn == 0)
        return;
    // The picture's key is passed on through the shared state, so it is set before the viewer is
    // called.
    appState().PictureName = m_eventPictureKey;
    SetBusyPointer();
    if (pictureViewer)
        pictureViewer(this);
}

void Form8a::ClickPictureButton()
{
    ShowPictureViewer();
    // Returns the focus to the Check button if the question is still open, so the player can go on
    // typing the year.
    FocusCheckButton();
}

// ---------------------------------------------------------------- keys

bool Form8a::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    setStatusText(windowTitle());
    // The shared window sees the key first, and a key it takes is not handled here.
    if (ActivityWindow::onKeyDown(keyCode, modifiers))
        return true;
    QWidget* focused = focusWidget();
    if (keyCode == KeyCode::F2 && !(modifiers & (Qt::AltModifier | Qt::ControlModifier))) {
        // F2 opens the picture from these buttons and options only; with the focus elsewhere it is
        // left unhandled.
        const bool listed = focused == Command1 || focused == Command2 || focused == Command5 || focused == Command3D6
                            || focused == Option3D1[0] || focused == Option3D1[1]
                            || std::find(Command3.begin(), Command3.end(), focused) != Command3.end();
        if (listed) {
            ShowPictureViewer();
            return true;
        }
        return false;
    }
    // Digits with Alt or Ctrl are left out, so they can still serve as shortcuts and do not alter
    // the year.
    const bool digit = keyCode >= KeyCode::Digit0 && keyCode <= KeyCode::Digit0 + 9
                       && !(modifiers & (Qt::AltModifier | Qt::ControlModifier));
    if (digit && focused == Command3D6) {
        EnterYearDigit(keyCode);
        return true;
    }
    // After an answer the focus lies on Next, and a typed digit brings the warning. While the
    // question is open the digit is taken without effect, since years are typed on the Check
    // button.
    if (digit && focused == Command1) {
        if (!questionOpen())
            WarnNext();
        return true;
    }
    return false;
}

} // namespace vz
