/*
 * Runs a quiz played on a map: a question appears, the player clicks a place marker, and the
 * window marks the right place, shows a picture and updates the score. The constructor builds the
 * controls and menus, then hands the activity frame a set of values and callbacks for loading,
 * activation, colours and closing. NextMapQuestion and CheckMapAnswer take turns: the first
 * disables the Next commands, and the second enables them once an answer counts. m_quiz keeps the
 * questions, their order and the counts, while m_pictureKey carries the picture from the answer to
 * the viewer.
 */
#include "church_history/form7.h"

#include "church_history/mappanel.h"
#include "church_history/mapsegments.h"
#include "church_history/picturefit.h"
#include "platform/colors.h"
#include "platform/commandbutton.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/toolbar.h"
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
#include <cmath>

namespace vz {

namespace {

const QString kCaption = QStringLiteral("Map of Historical Events");
const QString kMapActivity = QStringLiteral("Map Activity");
const QString kAnswerPanel = QStringLiteral("Answer Panel");

// Colours are written with blue in the high byte and red in the low one: 0x800000 is dark blue and
// 0x000080 dark red.
constexpr WinColor kFallbackColor = 0xC0FFC0u;
constexpr WinColor kCyan = 0xFFFF00u;
constexpr WinColor kDarkBlue = 0x800000u;
constexpr WinColor kDarkRed = 0x000080u;
constexpr WinColor kWhite = 0xFFFFFFu;
// Used both to build the picture panel and to centre the picture in it, so the two calculations
// stay in step.
constexpr double kPicturePanelWidth = 1995;
constexpr double kPicturePanelHeight = 2143;

enum ConsoleIndex { Black = 0, Blue = 1, Red = 4 };

// Changes the text colour for the active and inactive states only, so a disabled button keeps the
// palette's own disabled colour.
void setButtonForeColor(QPushButton* button, WinColor color)
{
    QPalette colors = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::ButtonText, toQColor(color));
    button->setPalette(colors);
    button->update();
}

// Counts are shown after one blank, as a number's text is written.
QString countText(int count)
{
    return QStringLiteral(" ") + QString::number(count);
}

} // namespace

// ---------------------------------------------------------------- construction and loading

Form7::Form7(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(kCaption);
    setWindowIcon(programIcon(QStringLiteral("Map1.ico")));
    buildControls();
    buildMenus();
    // Must come last: makeFrameParameters copies pointers to the panels, buttons and menu entries,
    // which are set only once both build steps have run.
    SetUpActivityWindow(makeFrameParameters());
}

Form7::~Form7() = default;

// Creates the whole control tree in code. Order matters twice: a parent must exist before its
// children, and of two overlapping siblings the one created later lies on top.
void Form7::buildControls()
{
    QWidget* area = centralWidget();
    area->setFont(legacyFont(kDesignFace, 8.25, true));

    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    placeTwips(Image2, 0, 0, 885, 808);
    Label1 = new Label(area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColor(kButtonFace);
    // Stays hidden; it serves only as defaultColorSource in the frame parameters, which is why it
    // is given the button face colour.
    Label1->hide();

    Panel3D16 = makePanel(area, QStringLiteral("Panel3D16"), QString(), 360, 360, kMainWidth, kMainHeight, kParentFont);
    Panel3D16->hide();

    Label2 = new Label(Panel3D16);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTransparent(false);
    Label2->setBackColor(kFallbackColor);
    Label2->setBorder(true);
    placeTwips(Label2, 130, 130, 10560, 3630);

    Panel3D15 = new MapPanel(Panel3D16);
    Panel3D15->setObjectName(QStringLiteral("Panel3D15"));
    Panel3D15->setBevelOuter(Bevel::Inset);
    Panel3D15->setBorderWidth(0);
    placeTwips(Panel3D15, 300, 200, kMapPanelWidth, kMapPanelHeight);

    // The labels get a loop of their own ahead of the markers, so where the two overlap the marker
    // lies on top and receives the click.
    for (int i = 0; i < kMapMarkerCount; ++i) {
        const MarkerLayout& m = markerLayouts()[std::size_t(i)];
        Label* label = new Label(Panel3D15);
        label->setObjectName(indexedName("Label5", i));
        label->setCaption(markerPlaceLabel(i));
        label->setAlignment(Qt::AlignCenter);
        label->setTransparent(false);
        label->setBackColor(kCyan);
        label->setBorder(true);
        // Kirtland's label is drawn a little lower.
        placeTwips(label, m.labelLeft, m.labelTop, m.labelWidth, i == 2 ? 233 : kPlaceLabelHeight);
        label->hide();
        Label5[std::size_t(i)] = label;
    }
    for (int i = 0; i < kMapMarkerCount; ++i) {
        const MarkerLayout& m = markerLayouts()[std::size_t(i)];
        CommandButton* marker = makeButton(Panel3D15, indexedName("Command3D1", i), markerCaption(i), m.left, m.top,
                                           kMarkerWidth, kMarkerHeight, 8.25, false);
        marker->setFont(legacyFont(kDesignFace, 8.25, true));
        Command3D1[std::size_t(i)] = marker;
        // The index is captured by value because i changes with each pass. The same number picks
        // the marker, its label, its layout row and the answer to check, so these must all keep
        // one order.
        connect(marker, &QPushButton::clicked, this, guardedSlot([this, i] { CheckMapAnswer(i); }));
    }

    Panel3D17 = makePanel(Panel3D15, QStringLiteral("Panel3D17"), QString(), 7900, 1974, 1055, 1275, kParentFont);
    Command2[1] =
        makeButton(Panel3D17, indexedName("Command2", 1), QStringLiteral("&Next"), 90, 93, 875, 500, 8.25, false);
    Command2[1]->setEnabled(false);
    Command3 =
        makeButton(Panel3D17, QStringLiteral("Command3"), QStringLiteral("&Picture"), 90, 700, 875, 500, 8.25, false);
    Command3->setEnabled(false);

    Panel3D19 = makePanel(Panel3D15, QStringLiteral("Panel3D19"), QString(), 9105, 1635, 795, 1635, kParentFont);
    // Bar 0 is blue for right answers and bar 1 red for wrong ones. Their left edges come to 145
    // and 445, the same as those of the "C" and "W" labels below them.
    for (int i = 0; i < 2; ++i) {
        Panel3D* bar =
            makePanel(Panel3D19, indexedName("Panel3D20", i), QString(), 145 + 300 * i, 124, 200, 1227, kParentFont);
        bar->setBevelOuter(Bevel::Inset);
        bar->setBorderWidth(0);
        bar->setFloodType(FloodType::BottomToTop);
        bar->setFloodColor(consoleColor(i == 0 ? Blue : Red));
        bar->setShowFloodPct(false);
        Panel3D20[std::size_t(i)] = bar;
    }
    Label3 = new Label(Panel3D19);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("C"));
    Label3->setForeColor(kDarkBlue);
    Label3->setAlignment(Qt::AlignCenter);
    placeTwips(Label3, 145, 1380, 200, 210);
    Label4 = new Label(Panel3D19);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setCaption(QStringLiteral("W"));
    Label4->setForeColor(kDarkRed);
    Label4->setAlignment(Qt::AlignCenter);
    placeTwips(Label4, 445, 1380, 200, 210);

    Panel3D1 = makePanel(Panel3D16, QStringLiteral("Panel3D1"), QString(), 0, 3860, kMainWidth, 3475, kParentFont);
    Panel3D1->hide();

    Panel3D9 = makePanel(Panel3D1, QStringLiteral("Panel3D9"), QString(), 790, 145, 9195, 1056, kParentFont);
    Panel3D2 = makePanel(Panel3D1, QStringLiteral("Panel3D2"), QStringLiteral(" Questions will Be Displayed Here"), 865,
                         245, 9015, 854, kParentFont);
    Panel3D2->setBevelOuter(Bevel::Inset);
    Panel3D2->setBackColor(kWhite);
    Panel3D2->setFont(legacyFont(kDesignFace, 12, true));

    Panel3D21 = makePanel(Panel3D1, QStringLiteral("Panel3D21"), QStringLiteral("Picture Panel"), 790, 1190,
                          kPicturePanelWidth, kPicturePanelHeight, kParentFont);
    Panel3D10 = makePanel(Panel3D21, QStringLiteral("Panel3D10"), QString(), 60, 60, kPicturePanelWidth - 120,
                          kPicturePanelHeight - 120, kParentFont);
    Panel3D10->hide();
    // Has the same place and size as Panel3D10 but is created after it, so this notice covers the
    // loading notice when both are shown.
    Panel3D23 = makePanel(Panel3D21, QStringLiteral("Panel3D23"), QString(), 60, 60, kPicturePanelWidth - 120,
                          kPicturePanelHeight - 120, kParentFont);
    Panel3D23->hide();
    Image1 = new ImageBox(Panel3D21);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorder(true);
    // Only a tiny hidden placeholder; ShowMapPicture sets the real size and position once a
    // picture is loaded.
    placeTwips(Image1, 60, 60, 15, 15);
    Image1->hide();
    connect(Image1, &ImageBox::clicked, this, guardedSlot([this] { ShowPicturePopup(); }));

    Panel3D3 = makePanel(Panel3D1, QStringLiteral("Panel3D3"), kAnswerPanel, 2770, 1190, 1815, 2143, kParentFont);
    Panel3D3->setBevelInner(Bevel::Inset);
    Panel3D3->setFont(legacyFont(kDesignFace, 13.5, true));

    Panel3D11 = makePanel(Panel3D1, QStringLiteral("Panel3D11"), QString(), 4570, 1190, 5415, 1211, kParentFont);
    Panel3D4 = makePanel(Panel3D1, QStringLiteral("Panel3D4"), QStringLiteral("Additional Information Here"), 4660,
                         1290, 5220, 495, kParentFont);
    Panel3D5 = makePanel(Panel3D1, QStringLiteral("Panel3D5"), QString(), 4660, 1800, 5220, 495, kParentFont);
    for (Panel3D* line : {Panel3D4, Panel3D5}) {
        line->setBevelOuter(Bevel::Inset);
        line->setBackColor(kWhite);
        line->setFont(legacyFont(kDesignFace, 9.75, true));
    }

    Panel3D12 = makePanel(Panel3D1, QStringLiteral("Panel3D12"), QString(), 4570, 2390, 3435, 947, kParentFont);
    const char* boxCaptions[] = {"Correct", "Wrong", "%"};
    // Holds the addresses of the member pointers, so the loop sets Panel3D6, Panel3D7 and Panel3D8
    // themselves. It has to run before the count panels below, which are created as their
    // children.
    Panel3D** boxes[] = {&Panel3D6, &Panel3D7, &Panel3D8};
    const char* boxNames[] = {"Panel3D6", "Panel3D7", "Panel3D8"};
    const double boxLefts[] = {4660, 5740, 6825};
    for (int i = 0; i < 3; ++i) {
        Panel3D* box = makePanel(Panel3D1, QString::fromLatin1(boxNames[i]), QString::fromLatin1(boxCaptions[i]),
                                 boxLefts[i], 2475, 1095, 780, kParentFont);
        box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        *boxes[i] = box;
    }
    Panel3D13 = makePanel(Panel3D6, QStringLiteral("Panel3D13"), QString(), 90, 330, 915, 360, kParentFont);
    Panel3D22 = makePanel(Panel3D7, QStringLiteral("Panel3D22"), QString(), 90, 330, 915, 360, kParentFont);
    for (Panel3D* count : {Panel3D13, Panel3D22}) {
        count->setBevelOuter(Bevel::Inset);
        count->setFont(legacyFont(kDesignFace, 12, true));
    }
    Panel3D18 = makePanel(Panel3D8, QStringLiteral("Panel3D18"), QString(), 90, 330, 915, 360, kParentFont);
    Panel3D18->setBevelOuter(Bevel::Inset);
    Panel3D18->setFloodType(FloodType::LeftToRight);
    Panel3D18->setFloodColor(consoleColor(Blue));

    Panel3D14 = makePanel(Panel3D1, QStringLiteral("Panel3D14"), QString(), 7975, 2390, 1995, 947, kParentFont);
    Command2[0] =
        makeButton(Panel3D14, indexedName("Command2", 0), QStringLiteral("&Start"), 90, 120, 875, 700, 8.25, false);
    Command1 =
        makeButton(Panel3D14, QStringLiteral("Command1"), QStringLiteral("E&xit"), 1030, 120, 875, 700, 8.25, false);
    // Enter goes to Start/Next and Esc to Exit. CheckMapAnswer relies on the first when it returns
    // the focus here, and buttonTakesKeys limits what Exit accepts from the keyboard.
    setDefaultButton(Command2[0]);
    setCancelButton(Command1);

    // Both buttons run the same method as the Start and Next menu entries; the first press starts
    // the quiz and later ones go on to the next question.
    for (CommandButton* next : Command2)
        connect(next, &QPushButton::clicked, this, guardedSlot([this] { NextMapQuestion(); }));
    connect(Command3, &QPushButton::clicked, this, guardedSlot([this] { ShowPictureViewer(); }));
    connect(Command1, &QPushButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
}

void Form7::buildMenus()
{
    const auto guarded = [this](QAction* action, std::function<void()> work) {
        connect(action, &QAction::triggered, this, guardedSlot(std::move(work)));
    };
    mOM = addEntry(mO, QStringLiteral("mOM"), QStringLiteral("&Map Color"));
    mOP = addEntry(mO, QStringLiteral("mOP"), QStringLiteral("&Picture"), MenuDisabled);
    addSeparator(mO, QStringLiteral("mO1"));
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    // Hidden until the first question, when NextMapQuestion shows it in place of the Start entry.
    mON = addEntry(mO, QStringLiteral("mON"), QStringLiteral("&Next"), MenuHidden);
    addSeparator(mO, QStringLiteral("mO2"));
    // Gets no handler here: it is passed to the frame as soundMenuEntry.
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    addSeparator(mO, QStringLiteral("mO3"));
    mOE = addEntry(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"));
    guarded(mOM, [this] { ChooseMapColor(); });
    guarded(mOP, [this] { ShowPictureViewer(); });
    guarded(mOS, [this] { NextMapQuestion(); });
    guarded(mON, [this] { NextMapQuestion(); });
    guarded(mOE, [this] { ExitActivity(); });
}

// Gathers what the activity frame has to know about this window. The lambdas are only stored here
// and run later, so they must read the window's state at that time and not rely on values from
// construction.
ActivityFrameParameters Form7::makeFrameParameters()
{
    ActivityFrameParameters p;
    p.mainPanel = Panel3D16;
    p.wallpaperImage = nullptr;
    p.defaultColorSource = Label1;
    p.panelColorList = {Panel3D16, Panel3D1};
    p.savedColorPanels = {Panel3D15};
    p.readsBackSavedColor = true;
    p.defaultColorPanels = {Panel3D1,  Panel3D3,  Panel3D6,  Panel3D7,  Panel3D8,  Panel3D9,  Panel3D10,
                            Panel3D11, Panel3D12, Panel3D13, Panel3D14, Panel3D16, Panel3D17, Panel3D18,
                            Panel3D19, Panel3D20[0], Panel3D20[1], Panel3D21, Panel3D22, Panel3D23};
    p.clearsNextActivity = false;
    p.disabledEntries = {ActivityCode::MapOfEvents, ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::None;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Activation;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    p.ownLoadSteps = [this] { loadQuizSteps(); };
    p.stopsLoadingOnFailure = true;
    p.ownActivationEnd = [this] {
        Panel3D1->show();
        // Start/Next is disabled while a question waits for its answer, and a disabled button
        // can't take the focus, so an activation in the middle of a question leaves the focus
        // where it is.
        if (Command2[0]->isEnabled())
            Command2[0]->setFocus();
    };
    // The order of these entries matters: soundSideButton and the number in
    // setPictureCommandsEnabled refer to them by position, counted from 1, so Picture must stay
    // second and Sound third.
    p.sideButtons = {
        {QStringLiteral("MapColor"), QStringLiteral("Map Color"), QStringLiteral("side1.png"), [this] { ChooseMapColor(); }},
        {QStringLiteral("Picture"), QStringLiteral("Picture"), QStringLiteral("mappicture.png"),
         [this] { ShowPictureViewer(); }},
        {QStringLiteral("Sound"), QStringLiteral("Sound"), QStringLiteral("tb27.png"), [this] { OpenSoundSettings(true); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    p.helpTopic = [] { return 4020; };
    // Black, dark red and red would hide the map's lines.
    p.colorConflicts = [](WinColor c) { return c == 0u || c == 0x80u || c == 0xFFu; };
    p.fallbackColor = kFallbackColor;
    p.savedColorRecord = [] { return SettingsRecord::Form7MapColor; };
    p.saveQuestion = QStringLiteral("Save changes made to Map Color?");
    p.askSave = ActivityFrameParameters::AskSave::FromExit;
    p.clearsIsDefaultAfterSave = true;
    p.colorStatusText = QStringLiteral("Map Color");
    p.savedColorName = QStringLiteral("The map color");
    p.soundMenuEntry = mOSO;
    p.soundSideButton = 3;
    p.soundMenuShowsStatus = false;
    p.offersFamilyNames = false;
    p.popupOnWindow = true;
    p.popupControls = {Image1, Image2, Label4, Command1, Command2[0], Command2[1], Command3, Panel3D1, Panel3D2,
                       Panel3D3, Panel3D4, Panel3D5, Panel3D6, Panel3D7, Panel3D8, Panel3D9, Panel3D10, Panel3D11,
                       Panel3D12, Panel3D13, Panel3D14, Panel3D15, Panel3D16, Panel3D17, Panel3D18, Panel3D19,
                       Panel3D20[0], Panel3D20[1], Panel3D21, Panel3D22, Panel3D23};
    for (Label* label : Label5)
        p.popupControls.push_back(label);
    for (CommandButton* marker : Command3D1)
        p.popupControls.push_back(marker);
    p.closesOnLoadError = true;
    p.resetOnClose = [this] {
        // The picture goes first, whichever way the window closes.
        Image1->clearPicture();
        resizeDesigned(Image1, 15, 15);
        ClearMapState();
        // These two values live in the shared application state and would outlast the window if
        // they were not put back to 0 here.
        AppState& s = appState();
        s.AnswerFlag = 0;
        s.ActivityVariant = 0;
    };
    p.letEventsRunOnReturn = true;
    return p;
}

// Puts the quiz, the picture key and the colour flags back to their starting values. It runs
// before each load and again on closing, so nothing from one session reaches the next; PictureName
// is cleared too because it is shared.
void Form7::ClearMapState()
{
    m_quiz.clear();
    m_placeIndex = 0;
    m_pictureKey.clear();
    PanelColorChanged = false;
    PanelColorIsDefault = false;
    appState().PictureName.clear();
}

// The frame runs this as its loading step. It clears first and reads afterwards, so when the map
// file is unusable the quiz stays empty, and NextMapQuestion then refuses to start. The toolbar
// must already exist, since the first call changes one of its buttons.
void Form7::loadQuizSteps()
{
    setPictureCommandsEnabled(false);
    ClearMapState();
    MapFileContent content = ReadMapFile();
    if (!content.usable()) {
        FailLoading();
        return;
    }
    // The content is moved into the quiz and must not be read from the local variable afterwards.
    // The shuffle follows because it deals out the questions just stored.
    m_quiz.setContent(std::move(content));
    m_quiz.shuffle(services().random);
    Image1->clearPicture();
    Panel3D23->setCaption(QStringLiteral("No Picture\rCurrently\rAvailable"));
}

// ---------------------------------------------------------------- questions

void Form7::setPictureCommandsEnabled(bool enabled)
{
    // The button, the menu entry and the side button always change together. ShowPictureViewer
    // tests only Command3, so switching one of them elsewhere would let the three disagree.
    Command3->setEnabled(enabled);
    mOP->setEnabled(enabled);
    Toolbar2->setButtonEnabled(2, enabled);
}

// Serves Start and Next alike: it wipes the marks of the last answer, closes the Next commands,
// and then puts the next question on show. Steps that matter only the first time, such as swapping
// the menu entries, are simply repeated without effect.
void Form7::NextMapQuestion()
{
    if (!m_quiz.content().usable())
        return;
    LockSoundSettings();
    Image1->hide();
    Command2[1]->setFocusPolicy(Qt::NoFocus);
    setPictureCommandsEnabled(false);
    mOS->setVisible(false);
    mON->setVisible(true);
    Command2[0]->setText(QStringLiteral("&Next"));
    Panel3D3->setForeColor(consoleColor(Black));
    Panel3D3->setCaption(kAnswerPanel);
    Panel3D4->setCaption(QString());
    Panel3D5->setCaption(QString());
    // All markers are reset, not just one, because a wrong answer colours two: the place clicked
    // and the right place.
    for (int i = 0; i < kMapMarkerCount; ++i) {
        setButtonForeColor(Command3D1[std::size_t(i)], consoleColor(Black));
        Label5[std::size_t(i)]->hide();
    }
    // Closed until CheckMapAnswer accepts an answer, so a question can't be skipped with either
    // button or with the menu entry below.
    for (CommandButton* next : Command2)
        next->setEnabled(false);
    mON->setEnabled(false);
    // Tested before advancing, so when a round is used up the new order is ready and the same
    // advance call below deals its first question.
    if (m_quiz.orderExhausted()) {
        AnnounceRestartWithBeep(QStringLiteral("Questions"));
        m_quiz.shuffle(services().random);
    }
    m_quiz.advance();
    if (const MapQuestionRecord* asked = m_quiz.currentRecord())
        Panel3D2->setCaption(asked->QuestionText);
}

// Lets the quiz judge the click and then shows the outcome. A click before Start, or a second one
// on an answered question, only brings up a warning and returns before any mark, count or picture
// on the window changes.
void Form7::CheckMapAnswer(int index)
{
    if (index < 0 || index >= kMapMarkerCount)
        return;
    const MapVerdict verdict = m_quiz.answer(index);
    // Either warning sends the focus back to Start/Next, so Enter does what it asks.
    if (verdict.gate == MapGate::NotStarted) {
        ShowDirectionsWarning(QStringLiteral("Please Click Start to Begin"), true, kMapActivity);
        Command2[0]->setFocus();
        return;
    }
    if (verdict.gate == MapGate::AlreadyAnswered) {
        ShowDirectionsWarning(QStringLiteral("Please Click Next to Continue"), true, kMapActivity);
        Command2[0]->setFocus();
        return;
    }
    const MapQuestionRecord* asked = m_quiz.record(verdict.recordNumber);
    const int c = verdict.rightIndex;
    AppState& state = appState();
    if (verdict.right) {
        state.AnswerFlag = 1;
        ShowLoadingPicture();
        Panel3D3->setForeColor(consoleColor(Blue));
        Panel3D4->setForeColor(consoleColor(Blue));
        setButtonForeColor(Command3D1[std::size_t(index)], consoleColor(Blue));
        Label5[std::size_t(index)]->setForeColor(consoleColor(Blue));
        Label5[std::size_t(index)]->show();
        Panel3D3->setCaption(QStringLiteral("That  Is Correct"));
        Panel3D4->setCaption(asked->AnswerText);
        Panel3D5->setCaption(asked->AdditionalInfo);
        Panel3D13->setCaption(countText(m_quiz.rightCount()));
        Panel3D10->setCaption(QString());
    } else {
        state.AnswerFlag = 0;
        ShowLoadingPicture();
        // Left in place while the result is drawn; ShowMapPicture restores the default pointer on
        // each of its ways out.
        SetNoDropPointer();
        // Without a marker for the right place there is nothing to colour blue, and the check
        // keeps c from indexing outside the arrays; the clicked marker still turns red.
        if (c >= 0 && c < kMapMarkerCount) {
            setButtonForeColor(Command3D1[std::size_t(c)], consoleColor(Blue));
            Label5[std::size_t(c)]->setForeColor(consoleColor(Blue));
            Label5[std::size_t(c)]->show();
        }
        Label5[std::size_t(index)]->setForeColor(consoleColor(Red));
        Label5[std::size_t(index)]->show();
        setButtonForeColor(Command3D1[std::size_t(index)], consoleColor(Red));
        Panel3D3->setForeColor(consoleColor(Red));
        Panel3D3->setCaption(QStringLiteral("Sorry  Incorrect"));
        Panel3D4->setForeColor(consoleColor(Red));
        // On a wrong answer the first line names the right place and the answer text moves to the
        // second, so the additional information is not shown.
        Panel3D4->setCaption(correctAnswerText(c));
        Panel3D5->setCaption(asked->AnswerText);
        Panel3D22->setCaption(countText(m_quiz.wrongCount()));
    }
    const int percent = m_quiz.rightPercent();
    Panel3D18->setFloodPercent(percent);
    for (CommandButton* next : Command2)
        next->setEnabled(true);
    mON->setEnabled(true);
    // From the first answer on, only the Start/Next button keeps the "&", so Alt+N belongs to it
    // alone; Qt treats a mnemonic shared by two enabled buttons as ambiguous.
    if (m_quiz.orderPosition() == 1) {
        Command2[0]->setText(QStringLiteral("&Next"));
        Command2[1]->setText(QStringLiteral("Next"));
    }
    // Has to follow the enabling above, since a disabled button can't receive the focus.
    Command2[0]->setFocus();
    Panel3D20[0]->setFloodPercent(percent);
    // The two bars always add up to 100: at 75 percent right the blue bar fills to 75 and the red
    // one to 25.
    Panel3D20[1]->setFloodPercent(100 - percent);
    // Passes the right place, not the clicked one, so a wrong answer also shows the picture that
    // belongs to the question.
    ShowMapPicture(c);
    PlayAnswerSound(verdict.right);
    PauseAfterAnswerSound(verdict.right ? WrongAnswerPause::SoundOnly : WrongAnswerPause::AlwaysWaitOneSecond);
}

// ---------------------------------------------------------------- pictures

void Form7::ShowLoadingPicture()
{
    Panel3D10->setCaption(QStringLiteral(" "));
    Panel3D10->show();
    Panel3D10->setCaption(QStringLiteral(" Loading Picture"));
}

// Looks up the picture for the current question and place, then either shows it fitted and centred
// or puts up the no-picture notice. The old picture, key and caption are cleared first, so none of
// them can be taken for the new question's.
void Form7::ShowMapPicture(int place)
{
    AppState& state = appState();
    Image1->clearPicture();
    m_pictureKey.clear();
    state.PictureCaption.clear();
    const PlacePicture picture = placePictureFor(m_quiz.currentRecordNumber(), place);
    m_placeIndex = picture.place;
    m_pictureKey = picture.key;
    state.PictureCaption = picture.caption;
    if (m_pictureKey.isEmpty()) {
        Panel3D23->show();
        setPictureCommandsEnabled(false);
    } else {
        Panel3D23->hide();
        setPictureCommandsEnabled(true);
        Image1->hide();
        // Stretching is off while the file is loaded and measured, and is turned on again below so
        // that the picture fills its fitted rectangle.
        Image1->setStretch(false);
        if (!Image1->loadPicture(m_pictureKey + QStringLiteral(".bmp"))) {
            // The loading notice stays under the no-picture notice.
            Panel3D23->show();
            // The key keeps the name of the picture that failed to load, so the disabled commands
            // and the hidden image are what keep the viewer from opening.
            setPictureCommandsEnabled(false);
            SetDefaultPointer();
            return;
        }
        const QSizeF natural = Image1->naturalSizeTwips();
        const FittedSize fitted = fitPicture(natural.width(), natural.height(), kPictureBox, kPictureBox);
        // Centres the picture and rounds down to whole twips: a fitted size of 1500 by 1500 gives
        // left 997.5 - 750 = 247.5, so 247, and top 1071.5 - 750 = 321.5, so 321.
        const double left = std::floor(kPicturePanelWidth / 2 - fitted.width / 2.0);
        const double top = std::floor(kPicturePanelHeight / 2 - fitted.height / 2.0);
        Image1->setStretch(true);
        setDesignedGeometry(Image1, left, top, fitted.width, fitted.height);
        // The loading notice is still visible at this point, so the picture is raised above it
        // before being shown.
        Image1->raise();
        Image1->show();
    }
    Panel3D10->hide();
    SetDefaultPointer();
}

void Form7::ShowPictureViewer()
{
    // The commands are disabled whenever no picture is shown.
    if (!Command3->isEnabled() || m_pictureKey.isEmpty())
        return;
    // Set before the call, because the viewer is handed only the parent window and no picture
    // name.
    appState().PictureName = m_pictureKey;
    showPictureViewer(this);
}

void Form7::ShowPicturePopup()
{
    // Both tests are needed: NextMapQuestion hides the image but leaves the last key in place, so
    // the key alone would reopen the previous question's picture.
    if (Image1->isHidden() || m_pictureKey.isEmpty())
        return;
    appState().PictureName = m_pictureKey;
    showPictureViewer(this);
    SetDefaultPointer();
}

// Accepts the window's command buttons and the map markers. With no focused widget, or any other
// one, the answer is false and F2 opens nothing.
bool Form7::takesPicturePopupKey(const QWidget* focused) const
{
    if (!focused)
        return false;
    if (focused == Command1 || focused == Command2[0] || focused == Command2[1] || focused == Command3)
        return true;
    for (const CommandButton* marker : Command3D1) {
        if (focused == marker)
            return true;
    }
    return false;
}

bool Form7::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // Only F2 without Ctrl, Alt or Shift is handled here; with one of them it goes to the base
    // class like other keys. On an accepted button the key counts as handled even when there is no
    // picture to open.
    if (keyCode == KeyCode::F2 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
        if (takesPicturePopupKey(focusWidget())) {
            ShowPicturePopup();
            return true;
        }
        return false;
    }
    return ActivityWindow::onKeyDown(keyCode, modifiers);
}

bool Form7::buttonTakesKeys(const QAbstractButton* button) const
{
    // Start/Next gives up the focus to Exit while the question waits: a second Enter
    // there must not end the quiz. Esc and a click still do.
    return button != Command1 || !m_quiz.awaitingAnswer();
}

// ---------------------------------------------------------------- map colour

void Form7::ChooseMapColor()
{
    // Reached from the menu entry and the side button alike; the panel to colour, the conflicting
    // colours and the settings record were named in makeFrameParameters.
    ChoosePanelColor();
}

} // namespace vz
