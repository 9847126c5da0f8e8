/*
 * Plays a card-matching game for one to four players, on a smaller or larger board chosen by the
 * shared MatchLevelFlag. The constructor builds the controls and hands the activity frame a set of
 * callbacks for loading, layout and activation. m_game holds the rules and scores, and the methods
 * here mirror it on the controls. StartMatchGame deals; CardClick opens cards and sends a second
 * card to resolveMatch or resolveMiss, then to a turn change or endGame. Layout works in twips on
 * rectangles kept in m_designed, so later steps build on what earlier ones stored.
 */
#include "form3.h"

#include "platform/commandbutton.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/form12.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/sounds.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

const QString kLevel1Caption = QStringLiteral("Matching Game - Level 1");
const QString kLevel2Caption = QStringLiteral("Matching Game - Level 2");
const QString kSaveQuestion = QStringLiteral("Save changes made to Panel Color?");
const QString kTriesCaption = QStringLiteral("No. of Tries");
const QString kPlayer1Starts = QStringLiteral("Player 1 Starts");

// These measures are in twips. The inset applies on all four sides, so a place of 1470 by 692
// holds a button of 1320 by 542.
constexpr double kPlaceHeight = 692;
constexpr double kButtonInset = 75;
constexpr double kPictureWidth = 480;
constexpr double kCardLetterPoints = 12;  // the letters on the cards
constexpr double kCardWordPoints = 9.75;  // the smallest size of an opened card's word
constexpr double kPictureHeight = 515;

// There is no height because the places share kPlaceHeight.
struct PlaceRect {
    double left, top, width;
};

// The designed Level 2 board: six rows around the middle, the control panel between
// the lower rows.
PlaceRect designedPlace(int i)
{
    static constexpr std::array<double, 6> kLefts = {90, 1605, 3150, 4680, 6300, 7815};
    static constexpr std::array<double, 6> kWidths = {1470, 1470, 1545, 1545, 1470, 1470};
    // Places 0 to 17 fill three full rows of six. Place 8 is column 2 of row 1, so its left is
    // 3150, its top 773 and its width 1545.
    if (i < 18) {
        static constexpr std::array<double, 3> kTops = {96, 773, 1450};
        return {kLefts[std::size_t(i % 6)], kTops[std::size_t(i / 6)], kWidths[std::size_t(i % 6)]};
    }
    // Places 18 to 29 stand two on either side of the control panel, four to a row. Place 23 gives
    // 5 % 4 = 1 and 5 / 4 = 1, so its left is 1605 and its top 2802.
    if (i < 30) {
        static constexpr std::array<double, 3> kTops = {2126, 2802, 3478};
        static constexpr std::array<double, 4> kSides = {90, 1605, 6300, 7815};
        return {kSides[std::size_t((i - 18) % 4)], kTops[std::size_t((i - 18) / 4)], 1470};
    }
    // Places 30 to 35 are wide ones, one on either side. Place 33 gives 3 % 2 = 1 and 3 / 2 = 1,
    // so its left is 6300 and its top 4928. The index must stay below 36, since 36 would ask for a
    // fourth top.
    static constexpr std::array<double, 3> kTops = {4251, 4928, 5604};
    return {(i - 30) % 2 == 0 ? 90.0 : 6300.0, kTops[std::size_t((i - 30) / 2)], 2985};
}

Panel3D* makePanel(QWidget* parent, const QString& name, double points, bool bold = false)
{
    auto* panel = new Panel3D(parent);
    panel->setObjectName(name);
    panel->setFont(legacyFont(kDesignFace, points, bold));
    return panel;
}

Frame3D* makeFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* frame = new Frame3D(parent);
    frame->setObjectName(name);
    frame->setCaption(caption);
    frame->setUseMnemonic(true);
    frame->setFont(legacyFont(kDesignFace, 8.25, true));
    return frame;
}

OptionButton* makeOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new OptionButton(caption, parent);
    option->setObjectName(name);
    option->setFont(legacyFont(kDesignFace, 8.25));
    return option;
}

} // namespace

// ---------------------------------------------------------------- pictures

namespace {

// A picture of the window's own, in its double-size version on a high-dpi screen.
QPixmap windowPicture(const QString& base)
{
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QPixmap large(base + QStringLiteral("@2x.png"));
        if (!large.isNull()) {
            // The ratio tells Qt that two pixels make one logical unit; without it the large
            // picture would count as twice its intended size. If no large version loads, the plain
            // one below is used on such a screen too.
            large.setDevicePixelRatio(2.0);
            return large;
        }
    }
    return QPixmap(base + QStringLiteral(".png"));
}

} // namespace

QPixmap Form3::cardPicture(int n)
{
    // A number outside the range gives a null pixmap. That covers a card value that is not a
    // number, since toInt() turns it into 0 before showPictureOn passes it here.
    if (n < 1 || n > MatchingGame::kPictures)
        return {};
    // The number is padded to two digits, so picture 7 is looked up as "card07".
    return windowPicture(QStringLiteral(":/matching/pictures/card%1").arg(n, 2, 10, QLatin1Char('0')));
}

QPixmap Form3::matchSign()
{
    return windowPicture(QStringLiteral(":/matching/pictures/match"));
}

// ---------------------------------------------------------------- designed geometry

// The window keeps the designed geometry of what it lays out at run time and hands it
// whole to the resizer each time, so what the resizer makes of moves it sees while the
// window is not yet shown or sized never feeds back into the layout.
void Form3::placeDesigned(QWidget* w, double left, double top, double width, double height)
{
    // Besides placing the control, this records its rectangle, so twips() later answers with these
    // numbers and not with what the widget measures by then. Negative sizes become 0 in both.
    m_designed[w] = QRectF(left, top, std::max(0.0, width), std::max(0.0, height));
    placeTwips(w, left, top, std::max(0.0, width), std::max(0.0, height));
}

QRectF Form3::twips(QWidget* w) const
{
    // The recorded rectangle wins; designedTwips() answers just for controls that were never
    // placed through placeDesigned or setTwips.
    const auto found = m_designed.find(w);
    if (found != m_designed.end())
        return found->second;
    return designedTwips(w);
}

void Form3::setTwips(QWidget* w, double left, double top, double width, double height)
{
    m_designed[w] = QRectF(left, top, std::max(0.0, width), std::max(0.0, height));
    setDesignedGeometry(w, left, top, std::max(0.0, width), std::max(0.0, height));
}

// Like the other partial setters below, this reads the whole rectangle through twips() and writes
// it whole through setTwips(). Each change therefore builds on the one before, and a caller that
// keeps an older QRectF must read it again after a change.
void Form3::moveTwips(QWidget* w, double left, double top)
{
    const QRectF r = twips(w);
    setTwips(w, left, top, r.width(), r.height());
}

void Form3::resizeTwips(QWidget* w, double width, double height)
{
    const QRectF r = twips(w);
    setTwips(w, r.x(), r.y(), width, height);
}

void Form3::setLeftTwips(QWidget* w, double left)
{
    const QRectF r = twips(w);
    setTwips(w, left, r.y(), r.width(), r.height());
}

void Form3::setTopTwips(QWidget* w, double top)
{
    const QRectF r = twips(w);
    setTwips(w, r.x(), top, r.width(), r.height());
}

void Form3::setWidthTwips(QWidget* w, double width)
{
    const QRectF r = twips(w);
    setTwips(w, r.x(), r.y(), width, r.height());
}

// The result is an offset inside the container, so the control has to be its child. A button of
// 1320 by 542 in a place of 1470 by 692 lands at 75, 75; a control larger than its container gets
// a negative offset.
void Form3::centreIn(QWidget* control, QWidget* container)
{
    const QRectF outer = twips(container);
    const QRectF inner = twips(control);
    moveTwips(control, (outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2);
}

// ---------------------------------------------------------------- construction

Form3::Form3(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(kLevel2Caption);
    setFont(legacyFont(kDesignFace, 8.25));
    // The controls come first: connectControls and the frame parameters below use the pointers
    // that buildControls and buildMenus fill in.
    buildControls();
    buildMenus();
    connectControls();
    // Outside the report, Enter stands for Start and Esc for Exit. ShowMatchReport moves Esc to
    // its Close button, and CloseMatchReport gives it back to Exit.
    setDefaultButton(Command2);
    setCancelButton(Command1);

    ActivityFrameParameters p;
    p.mainPanel = SSPanel1;
    p.startButton = Command2;
    p.wallpaperImage = Image3;
    p.defaultColorSource = Label1;
    p.panelColorList = {Panel3D1, SSPanel1, Panel3D10, Panel3D18};
    p.defaultColorPanels = {Panel3D2, Panel3D4, Panel3D5, Panel3D7, Panel3D8, Panel3D11};
    for (Panel3D* panel : Panel3D3)
        p.defaultColorPanels.push_back(panel);
    for (Panel3D* panel : Panel3D9)
        p.defaultColorPanels.push_back(panel);
    p.clearsNextActivity = true;
    // The flag is read once here, at construction, so the level has to be set before the window is
    // made. The entry for the level being played is the one disabled.
    p.disabledEntries = {appState().MatchLevelFlag == 1 ? ActivityCode::Twinspire1 : ActivityCode::Twinspire2};
    p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    // The callbacks capture this, so the frame may call them only while the window lives.
    p.ownLoadSteps = [this] { loadSteps(); };
    p.ownLoadStepsBeforeDock = [this] { loadStepsBeforeDock(); };
    p.ownPanelLayout = [this] { panelLayout(); };
    p.ownActivationEnd = [this] { activationEnd(); };
    std::vector<ActivityFrameParameters::SideButton> side = standardSideButtons();
    // Inserting at position 1 makes Family Names the second side button and moves the later
    // standard ones along by one. Code that addresses side buttons by number, such as
    // lockGameEntries, depends on this order, and standardSideButtons() must return at least one
    // button.
    side.insert(side.begin() + 1, {QStringLiteral("FamilyNames"), QStringLiteral("Family Names Entry"),
                                   QStringLiteral("tb26.png"), [this] { OpenFamilyNames(); }});
    p.sideButtons = std::move(side);
    p.helpTopic = [] { return 2006; };
    p.fallbackColor = consoleColor(3);
    p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorForm3; };
    p.saveQuestion = kSaveQuestion;
    p.askSave = ActivityFrameParameters::AskSave::WhileClosing;
    p.clearsChangedAfterQuestion = true;
    p.soundMenuEntry = mOSO;
    p.soundSideButton = 3;
    p.soundMenuShowsStatus = true;
    p.offersFamilyNames = true;
    p.familyNamesBusyPointer = true;
    p.popupControls = {Command1, Command2, Command4, Command5, Panel3D1, Panel3D2, Panel3D4, Panel3D5,
                       Panel3D7, Panel3D8, Panel3D10, Panel3D11, Panel3D18, Panel3D19, SSPanel1, SSFrame1,
                       Frame3D1[1], Frame3D1[2], Image1};
    for (auto* w : cmdCommand)
        p.popupControls.push_back(w);
    for (auto* w : Panel3D6)
        p.popupControls.push_back(w);
    for (auto* w : Image2)
        p.popupControls.push_back(w);
    for (auto* w : Label2)
        p.popupControls.push_back(w);
    for (auto* w : Panel3D3)
        p.popupControls.push_back(w);
    for (auto* w : Option3D1)
        p.popupControls.push_back(w);
    for (auto* w : Option3D2)
        p.popupControls.push_back(w);
    for (auto* w : Option3D3)
        p.popupControls.push_back(w);
    p.closesOnLoadError = false;
    // The level flag is shared state that outlives the window. Setting it to 0 ends Level 1,
    // because level1() accepts just the value 1.
    p.resetOnClose = [this] {
        ClearMatchState();
        appState().MatchLevelFlag = 0;
    };
    SetUpActivityWindow(std::move(p));
}

Form3::~Form3() = default;

bool Form3::level1() const
{
    // The flag is read afresh on each call and not cached. Any value other than 1 gets the Level 2
    // layout.
    return appState().MatchLevelFlag == 1;
}

// Builds the Level 2 arrangement; Level 1 rearranges the same controls later. Each control has a
// Qt parent that deletes it, which is why plain pointers are enough. Among siblings the later one
// lies on top, so the order of creation matters: the report panel comes after the board and the
// control panel and covers them when shown.
void Form3::buildControls()
{
    QWidget* area = centralWidget();

    Image3 = new ImageBox(area);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setStretch(true);
    Image3->hide();

    SSPanel1 = makePanel(area, QStringLiteral("SSPanel1"), 8.25);
    placeDesigned(SSPanel1, 855, 990, 10825, 7330);
    SSPanel1->hide();

    Label1 = new Label(SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColor(kButtonFace);
    Label1->hide();

    Panel3D1 = makePanel(SSPanel1, QStringLiteral("Panel3D1"), 8.25);
    placeDesigned(Panel3D1, 230, 90, 9375, 7140);
    Panel3D1->setBevelOuter(Bevel::Inset);

    Frame1 = new Frame3D(Panel3D1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBackColor(kButtonFace);
    Frame1->hide();

    for (int i = 0; i < kPlaces; ++i) {
        const PlaceRect r = designedPlace(i);
        // The word label lies under its place, so it is made first.
        auto* label = new Label(Panel3D1);
        label->setObjectName(indexedName("Label2", i));
        label->setFont(legacyFont(kDesignFace, 9.75, true));
        label->setTransparent(true);
        label->setAlignment(Qt::AlignCenter);
        placeDesigned(label, r.left, r.top + 190, r.width, 231);
        Label2[std::size_t(i)] = label;

        Panel3D* place = makePanel(Panel3D1, indexedName("Panel3D6", i), kCardWordPoints, true);
        placeDesigned(place, r.left, r.top, r.width, kPlaceHeight);
        place->setBevelOuter(Bevel::Inset);
        Panel3D6[std::size_t(i)] = place;

        auto* picture = new ImageBox(place);
        picture->setObjectName(indexedName("Image2", i));
        picture->setStretch(true);
        // The picture is centred: in a place 1470 wide it starts at (1470 - 480) / 2 = 495 across
        // and (692 - 515) / 2 = 88.5 down.
        placeDesigned(picture, (r.width - kPictureWidth) / 2, (kPlaceHeight - kPictureHeight) / 2, kPictureWidth,
                   kPictureHeight);
        picture->hide();
        Image2[std::size_t(i)] = picture;

        // Made after the picture, the button lies over it and covers it fully. StartMatchGame can
        // therefore show the pictures during the deal, and they stay out of sight until OpenCard
        // hides the button.
        auto* button = new CommandButton(MatchingGame::cardCaption(i), place);
        button->setObjectName(indexedName("cmdCommand", i));
        button->setFont(legacyFont(kDesignFace, kCardLetterPoints, true));
        placeDesigned(button, kButtonInset, kButtonInset, r.width - 2 * kButtonInset, kPlaceHeight - 2 * kButtonInset);
        // Cards take no clicks until ResetForNewGame enables those of the current level.
        button->setEnabled(false);
        cmdCommand[std::size_t(i)] = button;
    }

    Panel3D10 = makePanel(SSPanel1, QStringLiteral("Panel3D10"), 8.25);
    placeDesigned(Panel3D10, 585, 1578, 3075, 4911);

    Panel3D2 = makePanel(Panel3D10, QStringLiteral("Panel3D2"), 18);
    placeDesigned(Panel3D2, 90, 81, 2895, 741);
    Panel3D2->setBevelOuter(Bevel::Inset);

    Panel3D4 = makePanel(Panel3D10, QStringLiteral("Panel3D4"), 9.75, true);
    placeDesigned(Panel3D4, 90, 805, 2895, 1706);
    Panel3D4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const std::array<std::array<double, 2>, 4> playerPlaces = {{{90, 435}, {1440, 435}, {90, 1014}, {1440, 1014}}};
    for (int i = 0; i < 4; ++i) {
        Panel3D* player = makePanel(Panel3D4, indexedName("Panel3D3", i), 8.25, true);
        placeDesigned(player, playerPlaces[std::size_t(i)][0], playerPlaces[std::size_t(i)][1], 1365, 601);
        player->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        player->setCaption(QStringLiteral("Player %1").arg(i + 1));
        Panel3D3[std::size_t(i)] = player;
        Panel3D* value = makePanel(player, indexedName("Panel3D9", i), 8.25, true);
        placeDesigned(value, 330, 306, 660, 209);
        value->setBevelOuter(Bevel::Inset);
        Panel3D9[std::size_t(i)] = value;
    }
    // Slot 4 is the accuracy box and not a fifth player, so loops over players stop at 4. It
    // shares its room with the player boxes and is shown in one-player games, while
    // ArrangeScoreArea hides it for more players.
    Panel3D3[4] = makePanel(Panel3D4, indexedName("Panel3D3", 4), 8.25, true);
    placeDesigned(Panel3D3[4], 765, 113, 1365, 596);
    Panel3D3[4]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D3[4]->setCaption(QStringLiteral("Accuracy"));
    Panel3D11 = makePanel(Panel3D3[4], QStringLiteral("Panel3D11"), 8.25, true);
    placeDesigned(Panel3D11, 180, 274, 1005, 241);
    Panel3D11->setBevelOuter(Bevel::Inset);
    Panel3D11->setFloodType(FloodType::LeftToRight);
    Panel3D11->setShowFloodPct(true);

    Panel3D5 = makePanel(Panel3D10, QStringLiteral("Panel3D5"), 8.25);
    placeDesigned(Panel3D5, 90, 2496, 2895, 790);
    SSFrame1 = makeFrame(Panel3D5, QStringLiteral("SSFrame1"), QStringLiteral("Number of &Players"));
    placeDesigned(SSFrame1, 75, 81, 2745, 628);
    const std::array<double, 4> playerLefts = {175, 800, 1430, 2060};
    for (int i = 0; i < 4; ++i) {
        Option3D1[std::size_t(i)] = makeOption(SSFrame1, indexedName("Option3D1", i), QString::number(i + 1));
        placeDesigned(Option3D1[std::size_t(i)], playerLefts[std::size_t(i)], 279, 465, 241);
    }

    Panel3D7 = makePanel(Panel3D10, QStringLiteral("Panel3D7"), 8.25);
    placeDesigned(Panel3D7, 90, 3269, 1425, 1208);
    // The frames sit at indices 1 and 2 and slot 0 gets none here, so a loop over Frame3D1 has to
    // run from 1 to 2.
    Frame3D1[1] = makeFrame(Panel3D7, indexedName("Frame3D1", 1), QStringLiteral("&Exchange"));
    placeDesigned(Frame3D1[1], 75, 81, 1290, 1063);
    const std::array<QString, 3> exchange = {QStringLiteral("None"), QStringLiteral("Sometimes"),
                                             QStringLiteral("Always")};
    for (int i = 0; i < 3; ++i) {
        Option3D2[std::size_t(i)] = makeOption(Frame3D1[1], indexedName("Option3D2", i), exchange[std::size_t(i)]);
        placeDesigned(Option3D2[std::size_t(i)], 90, 270 + 255 * i, 1170, 241);
    }

    Panel3D8 = makePanel(Panel3D10, QStringLiteral("Panel3D8"), 8.25);
    placeDesigned(Panel3D8, 1500, 3269, 1485, 1208);
    Frame3D1[2] = makeFrame(Panel3D8, indexedName("Frame3D1", 2), QStringLiteral("&Files"));
    placeDesigned(Frame3D1[2], 75, 81, 1350, 1014);
    const std::array<QString, 3> files = {QStringLiteral("Family"), QStringLiteral("Computer"),
                                          QStringLiteral("Pict (Icons)")};
    for (int i = 0; i < 3; ++i) {
        Option3D3[std::size_t(i)] = makeOption(Frame3D1[2], indexedName("Option3D3", i), files[std::size_t(i)]);
        placeDesigned(Option3D3[std::size_t(i)], 90, 260 + 245 * i, 1230, 241);
    }
    // The family option stays closed until activationEnd has found a set of names to play with.
    Option3D3[0]->setEnabled(false);
    // This panel holds the match sign and covers the file options when shown. resolveMatch sizes
    // and shows it; the next card click or the end of the game hides it.
    Panel3D19 = makePanel(Panel3D8, QStringLiteral("Panel3D19"), 8.25);
    placeDesigned(Panel3D19, 15, 17, 1365, 1143);
    Image1 = new ImageBox(Panel3D19);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(matchSign());
    placeDesigned(Image1, 0, 0, 1200, 600);
    Panel3D19->hide();

    Command4 = new CommandButton(QStringLiteral("Perf. &Report"), Panel3D10);
    Command4->setObjectName(QStringLiteral("Command4"));
    placeDesigned(Command4, 90, 4498, 1485, 354);
    Command2 = new CommandButton(QStringLiteral("&Start"), Panel3D10);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeDesigned(Command2, 1620, 4498, 645, 354);
    Command1 = new CommandButton(QStringLiteral("E&xit"), Panel3D10);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeDesigned(Command1, 2310, 4498, 645, 354);

    Panel3D18 = makePanel(SSPanel1, QStringLiteral("Panel3D18"), 9.75, true);
    placeDesigned(Panel3D18, 3065, 950, 5370, 3704);
    Panel3D18->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D18->setCaption(QStringLiteral("Performance Report"));
    // Grid1 is built when the report first shows.
    Command5 = new CommandButton(QStringLiteral("&Close"), Panel3D18);
    Command5->setObjectName(QStringLiteral("Command5"));
    placeDesigned(Command5, 2085, 3170, 1200, 400);
    Panel3D18->hide();
}

void Form3::buildMenus()
{
    mONames = addEntry(mO, QStringLiteral("mONames"), QStringLiteral("Family &Names Entry"));
    addSeparator(mO, QStringLiteral("mO6"));
    mOEx = addSubMenu(mO, QStringLiteral("mOEx"), QStringLiteral("&Exhange Functions"));
    mOExNone = addEntry(mOEx, QStringLiteral("mOExNone"), QStringLiteral("&None"), MenuCheckable);
    mOExSome = addEntry(mOEx, QStringLiteral("mOExSome"), QStringLiteral("&SomeTimes"), MenuCheckable);
    mOExAll = addEntry(mOEx, QStringLiteral("mOExAll"), QStringLiteral("&All The Time"), MenuCheckable);
    mON = addSubMenu(mO, QStringLiteral("mON"), QStringLiteral("&Files To Use"));
    mONCom = addEntry(mON, QStringLiteral("mONCom"), QStringLiteral("&Computer Selected"), MenuCheckable);
    mONFam = addEntry(mON, QStringLiteral("mONFam"), QStringLiteral("&Family Names"), MenuCheckable | MenuDisabled);
    mONPic = addEntry(mON, QStringLiteral("mONPic"), QStringLiteral("&Pictures (Icons)"), MenuCheckable);
    mOP = addSubMenu(mO, QStringLiteral("mOP"), QStringLiteral("Number Of &Players"));
    // Names and captions count from 1 but the array from 0: the entry named mOP3 is mOPEntries[2]
    // and stands for three players.
    for (int i = 0; i < 4; ++i)
        mOPEntries[std::size_t(i)] = addEntry(mOP, QStringLiteral("mOP%1").arg(i + 1),
                                              QStringLiteral("&%1").arg(i + 1), MenuCheckable);
    addSeparator(mO, QStringLiteral("mO1"));
    mOPR = addEntry(mO, QStringLiteral("mOPR"), QStringLiteral("Performance &Report"), MenuCheckable);
    addSeparator(mO, QStringLiteral("mO2"));
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    addSeparator(mO, QStringLiteral("mO4"));
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    addSeparator(mO, QStringLiteral("mO5"));
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
    // The designed checks; the opening sets its own.
    mOPEntries[0]->setChecked(true);
    mOExNone->setChecked(true);
}

// A button and the menu entry for the same action lead to the same method, so a test of whether
// the action is allowed belongs in that method, as with the check of Command2 in StartMatchGame.
void Form3::connectControls()
{
    connect(Command2, &QAbstractButton::clicked, this, guardedSlot([this] { StartMatchGame(); }));
    connect(mOS, &QAction::triggered, this, guardedSlot([this] { StartMatchGame(); }));
    connect(Command1, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(mOExit, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    connect(Command4, &QAbstractButton::clicked, this, guardedSlot([this] { ShowMatchReport(); }));
    connect(mOPR, &QAction::triggered, this, guardedSlot([this] {
                // The report's show and close set the check mark themselves.
                mOPR->setChecked(!mOPR->isChecked());
                ShowMatchReport();
            }));
    connect(Command5, &QAbstractButton::clicked, this, guardedSlot([this] { CloseMatchReport(); }));
    connect(mONames, &QAction::triggered, this, guardedSlot([this] { OpenFamilyNames(); }));
    for (int i = 0; i < kPlaces; ++i)
        connect(cmdCommand[std::size_t(i)], &QAbstractButton::clicked, this, guardedSlot([this, i] { CardClick(i); }));

    for (int i = 0; i < 4; ++i) {
        Option3D1[std::size_t(i)]->setClickHandler([this, i] { SetPlayerCount(i); });
        // The menu goes through the option button, whose click handler calls SetPlayerCount.
        // Option, check marks and m_game thus change along one path whether the user picks from
        // the menu or the panel.
        connect(mOPEntries[std::size_t(i)], &QAction::triggered, this,
                guardedSlot([this, i] { selectFromMenu(Option3D1, mOPEntries, i); }));
    }
    const std::array<QAction*, 3> exchangeEntries = {mOExNone, mOExSome, mOExAll};
    // The order follows the option indices and not the menu: Computer stands first in the menu but
    // has index 1 here, as in Option3D3 and SetFilesToUse.
    const std::array<QAction*, 3> fileEntries = {mONFam, mONCom, mONPic};
    for (int i = 0; i < 3; ++i) {
        Option3D2[std::size_t(i)]->setClickHandler([this, i] { SetExchangeMode(i); });
        connect(exchangeEntries[std::size_t(i)], &QAction::triggered, this, guardedSlot([this, i] {
                    // The slot builds its own array because the one in connectControls is a local
                    // that is gone by the time the slot runs.
                    const std::array<QAction*, 3> entries = {mOExNone, mOExSome, mOExAll};
                    selectFromMenu(Option3D2, entries, i);
                }));
        Option3D3[std::size_t(i)]->setClickHandler([this, i] {
            // While loadStepsBeforeDock selects an option from code, the guard makes this handler
            // leave before it calls SetFilesToUse.
            if (takeOptionGuard())
                return;
            SetFilesToUse(i);
        });
        connect(fileEntries[std::size_t(i)], &QAction::triggered, this, guardedSlot([this, i] {
                    const std::array<QAction*, 3> entries = {mONFam, mONCom, mONPic};
                    selectFromMenu(Option3D3, entries, i);
                }));
    }
}

// Entries and options must be listed in the same order, since an entry takes its mark from the
// option with the same index. An index outside the options changes nothing.
void Form3::selectFromMenu(std::span<OptionButton* const> options, std::span<QAction* const> entries, int index)
{
    if (index < 0 || std::size_t(index) >= options.size())
        return;
    options[std::size_t(index)]->setValue(true);
    // A checkable entry toggles itself when chosen; the selected option decides the mark.
    for (std::size_t n = 0; n < entries.size() && n < options.size(); ++n)
        entries[n]->setChecked(options[n]->value());
}

// ---------------------------------------------------------------- opening, activation, closing

void Form3::loadSteps()
{
    OptionGuard.clear();
    // The clearing comes before the start values below, because it resets m_game and would undo
    // them.
    ClearMatchState();
    m_game.PlayerCount = 1;
    m_game.CurrentPlayer = 1;
    m_game.PairsFound = 0;
    m_game.ExchangeMode = MatchExchange::None;
    // This is just a start value: loadStepsBeforeDock goes on to select the pictures with
    // SetFilesToUse(2).
    m_game.FilesToUse = MatchSource::WordLists;
}

void Form3::loadStepsBeforeDock()
{
    placeCardsForLevel();
    // The setters take option indices that count from 0, so SetPlayerCount(0) means one player and
    // SetExchangeMode(0) means no exchange.
    SetPlayerCount(0);
    SetExchangeMode(0);
    Panel3D3[0]->show();
    Option3D1[0]->setValue(true);
    Option3D2[0]->setValue(true);
    // Code selects the pictures: the guard keeps the option's handler from acting.
    OptionGuard = QStringLiteral("Guard");
    Option3D3[2]->setValue(true);
    // Clearing the guard again keeps one that the handler did not take from swallowing the user's
    // first own choice. The next line then does by hand what the guarded handler skipped.
    OptionGuard.clear();
    SetFilesToUse(2);
    if (level1())
        LayoutLevel1Board();
    else
        PlaceLevel2ControlPanel();
}

void Form3::placeCardsForLevel()
{
    const WinColor placeColor = Label1->backColor();
    const bool one = level1();
    for (int i = 0; i < kPlaces; ++i) {
        Panel3D* place = Panel3D6[std::size_t(i)];
        Label* label = Label2[std::size_t(i)];
        place->setBackColor(placeColor);
        label->setForeColor(consoleColor(9));
        // The rectangle is read before the place is widened for Level 1, so the label width comes
        // from the built size: 1470 - 60 = 1410.
        const QRectF r = twips(place);
        // A word stays on its own card: the places share their edges with the next ones.
        setWidthTwips(label, r.width() - 60);
        if (one) {
            if (i < 20) {
                setWidthTwips(place, 1590);
                setWidthTwips(cmdCommand[std::size_t(i)], 1445);
                setLeftTwips(Image2[std::size_t(i)], 545);
            } else {
                // The card button and picture are children of the place and vanish with it. The
                // word label is a sibling, so it has to be hidden separately.
                place->hide();
                label->hide();
            }
        } else {
            // The shift of 30 is half of the 60 taken off the width, which keeps the label centred
            // under its place.
            moveTwips(label, r.x() + 30, r.y() + 190);
        }
    }
    if (one) {
        for (Label* label : Label2)
            label->hide();
    }
}

void Form3::LayoutLevel1Board()
{
    for (int i = 0; i < 20; ++i) {
        // Twenty places make four rows of five. Place 7 is row 1, column 2, so it goes to left 275
        // + 3580 = 3855 and top 275 + 775 = 1050.
        const int row = i / 5;
        const int column = i % 5;
        moveTwips(Panel3D6[std::size_t(i)], 275 + 1790 * column, 275 + 775 * row);
        const QRectF r = twips(Panel3D6[std::size_t(i)]);
        moveTwips(Label2[std::size_t(i)], r.x(), r.y() + 190);
    }
    // The constructor set the Level 2 title. StartMatchGame copies the window title into the
    // status text, so it has to be right before a game starts.
    setWindowTitle(kLevel1Caption);
    LayoutLevel1Controls();
}

// ActivationLayout later replaces much of this with fractions of the panel size. The heights of
// the three buttons last, though: it reads back 600 for the report button and 790 for Start and
// Exit and changes just their position and width.
void Form3::LayoutLevel1Controls()
{
    setTwips(Panel3D7, 3400, 260, 2460, 1145);
    setTwips(Panel3D8, 3400, 1475, 2460, 1075);
    moveTwips(Panel3D5, 6130, 260);
    setTwips(Command4, 6290, 1060, 2600, 600);
    setTwips(Command2, 6130, 1745, 1400, 790);
    setTwips(Command1, 7630, 1745, 1400, 790);
    setWidthTwips(Frame3D1[1], 2315);
    resizeTwips(Frame3D1[2], 2315, 930);
    Option3D3[2]->setText(QStringLiteral("Pictures (Icons)"));
}

void Form3::PlaceLevel2ControlPanel()
{
    // The control panel is a sibling of the board and not its child, so the board's own position
    // is added to the offset inside it.
    const QRectF board = twips(Panel3D1);
    moveTwips(Panel3D10, board.x() + 3145, board.y() + 1975);
}

void Form3::panelLayout()
{
    // Runs within the main panel's centring; the frame then places the panel itself.
    const QRectF main = twips(SSPanel1);
    // The width is set first because ActivationLayout works out the Level 1 controls from it: a
    // main panel 10825 wide gives a board about 10316 wide.
    if (level1())
        setWidthTwips(Panel3D1, 0.953 * main.width());
    ArrangeScoreArea();
    // Start is disabled from ResetForNewGame until endGame, so a disabled Start with pairs dealt
    // means a game is running. With no pairs dealt yet the window counts as idle whatever the
    // button says.
    const bool idle = Command2->isEnabled() || !m_game.PairCount;
    if (m_game.PlayerCount == 1) {
        // Mid-game the report and the options stay locked until the game ends.
        if (idle) {
            Command4->setEnabled(true);
            EnableGameMenus(true);
        }
    } else {
        // endGame records results for one-player games alone, so with more players the report
        // stays out of reach.
        Command4->setEnabled(false);
        mOPR->setEnabled(false);
    }
    ActivationLayout();
    Image3->lower();
}

void Form3::activationEnd()
{
    if (Image3)
        Image3->show();
    Image3->lower();
    NameRecord = ReadTextRecord(SettingsRecord::FamilyName(1));
    // Only a whole set of names is offered.
    if (!ReadFamilyNames().isEmpty()) {
        Option3D3[0]->setEnabled(true);
        mONFam->setEnabled(true);
    }
    SetDefaultPointer();
}

void Form3::ArrangeScoreArea()
{
    const QRectF area = twips(Panel3D4);
    const double sw = area.width();
    const double sh = area.height();
    // One player gets a single box with the accuracy box right below, overlapping it by 15 to
    // share the edge. In an area of 2895 by 1706 the box starts near 767, 273 and the accuracy box
    // at 273 + 601 - 15 = 859.
    if (m_game.PlayerCount <= 1) {
        moveTwips(Panel3D3[0], 0.265 * sw, 0.16 * sh);
        const QRectF p1 = twips(Panel3D3[0]);
        moveTwips(Panel3D3[4], p1.x(), p1.y() + p1.height() - 15);
        Panel3D3[4]->show();
    } else {
        // With more players the boxes form two columns. Boxes 2 and 4 change their top alone and
        // keep the left they were built with, so they line up with boxes 1 and 3 in their rows.
        moveTwips(Panel3D3[0], 0.03 * sw, 0.25 * sh);
        const QRectF p1 = twips(Panel3D3[0]);
        setTopTwips(Panel3D3[1], p1.y());
        moveTwips(Panel3D3[2], p1.x(), p1.y() + p1.height() - 15);
        setTopTwips(Panel3D3[3], twips(Panel3D3[2]).y());
        Panel3D3[4]->hide();
    }
}

void Form3::ActivationLayout()
{
    const QRectF main = twips(SSPanel1);
    const double w = main.width();
    const double h = main.height();
    if (level1()) {
        QRectF board = twips(Panel3D1);
        setTwips(Panel3D1, board.x(), 0.04 * h, board.width(), 0.52 * h);
        // The rectangle is a copy from before the height changed. It is read again because the
        // control panel's top comes from the board's new bottom edge.
        board = twips(Panel3D1);
        setTwips(Panel3D10, board.x(), board.y() + board.height() - 15, board.width(), 0.4 * h);
        // From here on the measures are fractions of the control panel, which is as wide as the
        // board and 0.4 of the main panel's height.
        const double cw = board.width();
        const double ch = 0.4 * h;
        moveTwips(Panel3D4, 0.02 * cw, 0.38 * ch);
        moveTwips(Panel3D5, 0.655 * cw, 0.08 * ch);
        moveTwips(Panel3D2, 0.02 * cw, 0.08 * ch);
        setTwips(Panel3D7, 0.36 * cw, 0.08 * ch, 0.27 * cw, 0.42 * ch);
        const QRectF exchange = twips(Panel3D7);
        // Both frames take their size from the exchange panel, which works because Panel3D8 is
        // given the same size further down.
        for (int f = 1; f <= 2; ++f)
            resizeTwips(Frame3D1[std::size_t(f)], exchange.width() - 160, exchange.height() - 160);
        // The wider frames give their option captions room ("Pictures (Icons)").
        for (auto* option : {Option3D2[0], Option3D2[1], Option3D2[2], Option3D3[0], Option3D3[1], Option3D3[2]})
            setWidthTwips(option, exchange.width() - 160 - 240);
        setTwips(Panel3D8, exchange.x(), 0.54 * ch, exchange.width(), exchange.height());
        setTwips(Command1, 0.82 * cw, 0.65 * ch, 0.15 * cw, twips(Command1).height());
        setTwips(Command2, 0.65 * cw, 0.65 * ch, 0.15 * cw, twips(Command2).height());
        setTwips(Command4, 0.673 * cw, 0.4 * ch, 0.28 * cw, twips(Command4).height());
        resizeTwips(Panel3D19, 2330, 960);
        setTopTwips(Image1, 115);
        setLeftTwips(Image1, (2330 - twips(Image1).width()) / 2);
        // The loop must run upwards, as a place is set from its left neighbour and the one above.
        // With cw = 10000 the places are 1700 wide and start 1950 apart: 275, 2225, 4175, 6125 and
        // 8075. The first column's left and the first row's top are not touched here, so repeating
        // the layout does not make the board drift.
        for (int i = 0; i < 20; ++i) {
            Label2[std::size_t(i)]->hide();
            Panel3D* place = Panel3D6[std::size_t(i)];
            setWidthTwips(place, 0.17 * cw);
            const QRectF r = twips(place);
            if (i % 5 != 0) {
                const QRectF before = twips(Panel3D6[std::size_t(i - 1)]);
                setLeftTwips(place, before.x() + r.width() + 0.025 * cw);
            }
            if (i >= 5) {
                const QRectF above = twips(Panel3D6[std::size_t(i - 5)]);
                setTopTwips(place, above.y() + r.height() + 0.05 * ch);
            }
            setTwips(cmdCommand[std::size_t(i)], 75, twips(cmdCommand[std::size_t(i)]).y(),
                                r.width() - 150, twips(cmdCommand[std::size_t(i)]).height());
        }
    } else {
        const QRectF board = twips(Panel3D1);
        setLeftTwips(Panel3D1, 0.065 * w);
        // A board of 9375 by 7140 puts the control panel at about 3862, 2221. In a main panel
        // 10825 wide the side cards end near 3779 and resume near 7004, so the panel, 3075 wide,
        // fits the gap between them.
        moveTwips(Panel3D10, 0.412 * board.width(), 0.311 * board.height());
    }
    // Centring comes after the sizes are final, since centreIn works from the rectangles stored at
    // that moment.
    for (int i = 0; i < kPlaces; ++i) {
        centreIn(cmdCommand[std::size_t(i)], Panel3D6[std::size_t(i)]);
        centreIn(Image2[std::size_t(i)], Panel3D6[std::size_t(i)]);
    }
    FitPicturesCaption();
}

// The pictures option spells its caption out wherever the option has room for it, and
// keeps the short designed caption where the long one would be cut off.
void Form3::FitPicturesCaption()
{
    OptionButton* option = Option3D3[2];
    // The option may take the width of its frame: nothing stands beside it there.
    const double frameRoom = twips(Frame3D1[2]).width() - twips(option).x() - 60;
    // The option is widened here but not narrowed. In the built Level 2 frame the room is 1350 -
    // 90 - 60 = 1200, less than the option's 1230, so the width stays.
    if (frameRoom > twips(option).width())
        setWidthTwips(option, frameRoom);
    // The long caption has to be in place before the test, because sizeHint() depends on the text.
    // The test uses the widget's real pixel width and so reflects the present window size.
    option->setText(QStringLiteral("Pictures (Icons)"));
    if (option->sizeHint().width() > option->width())
        option->setText(QStringLiteral("Pict (Icons)"));
}

// Serves both the opening and the closing of the window. It drops the names record as well, which
// activationEnd reads again.
void Form3::ClearMatchState()
{
    m_game.clear();
    OptionGuard.clear();
    NameRecord.clear();
}

// ---------------------------------------------------------------- options

void Form3::SetPlayerCount(int k)
{
    if (k < 0 || k > 3)
        return;
    // k is an option index from 0 to 3, while the stored count runs from 1 to 4. It is stored
    // before ArrangeScoreArea is called, because that method chooses its layout by PlayerCount.
    m_game.PlayerCount = std::int16_t(k + 1);
    Panel3D11->setFloodPercent(0);
    for (int i = 1; i < 4; ++i) {
        Panel3D3[std::size_t(i)]->hide();
        Panel3D9[std::size_t(i)]->hide();
    }
    ArrangeScoreArea();
    if (k == 0) {
        Panel3D3[4]->show();
        Command4->setEnabled(true);
        EnableGameMenus(true);
    } else {
        Panel3D3[4]->hide();
        Command4->setEnabled(false);
        mOPR->setEnabled(false);
    }
    Panel3D3[0]->setCaption(k == 0 ? kTriesCaption : QStringLiteral("Player 1"));
    Panel3D9[0]->hide();
    UncheckPlayerMenus();
    mOPEntries[std::size_t(k)]->setChecked(true);
    // Boxes 1 to 3 were hidden above, so after this exactly the first k + 1 boxes show: k = 2
    // leaves the boxes of players 1 to 3.
    for (int i = 0; i <= k; ++i)
        Panel3D3[std::size_t(i)]->show();
    Panel3D4->setCaption(k == 0 ? QString() : kPlayer1Starts);
    // Player 1 starts, so the other boxes are greyed; changeTurn later enables the box of whoever
    // is to play.
    for (int i = 1; i < 4; ++i)
        Panel3D3[std::size_t(i)]->setEnabled(false);
}

void Form3::SetExchangeMode(int k)
{
    if (k < 0 || k > 2)
        return;
    // Stored modes count from 1 and option indices from 0, so index 1, Sometimes, is stored as 2.
    // SetFilesToUse shifts its index in the same way.
    m_game.ExchangeMode = std::int16_t(k + 1);
    UncheckExchangeMenus();
    const std::array<QAction*, 3> entries = {mOExNone, mOExSome, mOExAll};
    entries[std::size_t(k)]->setChecked(true);
}

void Form3::SetFilesToUse(int k)
{
    if (k < 0 || k > 2)
        return;
    m_game.FilesToUse = std::int16_t(k + 1);
    mONFam->setChecked(false);
    mONCom->setChecked(false);
    mONPic->setChecked(false);
    const std::array<QAction*, 3> entries = {mONFam, mONCom, mONPic};
    entries[std::size_t(k)]->setChecked(true);
}

void Form3::UncheckPlayerMenus()
{
    for (QAction* entry : mOPEntries)
        entry->setChecked(false);
}

void Form3::UncheckExchangeMenus()
{
    mOExNone->setChecked(false);
    mOExSome->setChecked(false);
    mOExAll->setChecked(false);
}

// This flips the mark without looking at the panel, so it has to be called once on showing and
// once on closing the report. A call too many would leave the mark opposite to what is on screen.
void Form3::ToggleReportCheck()
{
    mOPR->setChecked(!mOPR->isChecked());
}

void Form3::FocusStart()
{
    if (Command2->isVisible() && Command2->isEnabled())
        Command2->setFocus(Qt::OtherFocusReason);
}

// The second argument leaves the report entry as it is. endGame passes true after a game for
// several players, where that entry has to stay disabled.
void Form3::EnableGameMenus(bool enabled, bool keepReportMenuDisabled)
{
    mOEx->menuAction()->setEnabled(enabled);
    mON->menuAction()->setEnabled(enabled);
    mOP->menuAction()->setEnabled(enabled);
    if (!keepReportMenuDisabled)
        mOPR->setEnabled(enabled);
}

// ---------------------------------------------------------------- report

void Form3::buildReportGrid()
{
    // The grid is built once, at the first showing; later calls keep it and ShowMatchReport
    // refills it.
    if (Grid1)
        return;
    Grid1 = new Grid(Panel3D18);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFont(legacyFont(kDesignFace, 8.25, true));
    placeDesigned(Grid1, 150, 360, 5070, 2700);
    Grid1->setCols(3);
    Grid1->setLastColumnFills();
    Grid1->stackUnder(Command5);
    Grid1->show();
    // The popup list and the control setup ran in the constructor, before this grid existed, so it
    // has to be added to both here.
    addPopupControl(Grid1);
    adoptBuiltControls(Panel3D18);
}

void Form3::ShowMatchReport()
{
    // The button and the menu entry work as a switch: a second call while the report is up closes
    // it.
    if (Panel3D18->isVisible()) {
        CloseMatchReport();
        return;
    }
    buildReportGrid();
    ToggleReportCheck();
    setCancelButton(Command5);
    const QRectF board = twips(Panel3D1);
    moveTwips(Panel3D18, 0.265 * board.width(), board.y() + (level1() ? 45 : 430));
    const double gridWidth = twips(Grid1).width();
    for (int c = 0; c < 3; ++c)
        Grid1->setColWidth(c, std::round(0.34 * gridWidth));
    Grid1->setRows(2);
    Grid1->setCurrentCell(0, 0);
    const std::array<QString, 3> headers = {QStringLiteral("Attempt No."), kTriesCaption,
                                            QStringLiteral("Accuracy")};
    for (int c = 0; c < 3; ++c) {
        Grid1->setColAlignment(c, Qt::AlignCenter);
        Grid1->setCurrentCell(0, c);
        Grid1->setText(headers[std::size_t(c)]);
    }
    // Nine rows are the header and eight games; the loop below adds a row for each game beyond
    // that.
    Grid1->setRows(9);
    // The slot limit is tested before the table is read. The first empty cell in column 1 ends the
    // list, so the games must lie in the table without gaps from row 1. Table columns 1 to 3 go
    // into grid columns 0 to 2.
    for (int g = 1; g < MatchingGame::kSlots && !m_game.PerfTable[std::size_t(g)][1].isEmpty(); ++g) {
        if (g > 8)
            Grid1->setRows(g + 1);
        for (int c = 0; c < 3; ++c)
            Grid1->setCellText(g, c, m_game.PerfTable[std::size_t(g)][std::size_t(c + 1)]);
    }
    // The focus is noted before the Close button takes it, so that CloseMatchReport can hand it
    // back.
    m_focusBeforeReport = focusWidget();
    Panel3D18->show();
    Panel3D18->raise();
    Command5->setFocus(Qt::OtherFocusReason);
}

void Form3::CloseMatchReport()
{
    ToggleReportCheck();
    // Focus moves while the panel is still visible, because Qt would pick a new focus widget
    // itself once the focused one is hidden. If the user has already moved on to a control outside
    // the panel, it stays there.
    if (Panel3D18->isAncestorOf(focusWidget()))
        giveFocusBack(m_focusBeforeReport, Panel3D18);
    Panel3D18->hide();
    setCancelButton(Command1);
}

// ---------------------------------------------------------------- play

// After a pair's second card the focus rests on Exit; a stray Enter or Space there must
// not end the game and lose its scores (Esc and a click still do).
bool Form3::buttonTakesKeys(const QAbstractButton* button) const
{
    return button != Command1 || Command2->isEnabled();
}

// The colour follows from the text and replaces whatever StatusColorIndex held. A caller that
// wants another colour has to set it after this call or, like endGame, write the caption itself.
void Form3::showStatus(const QString& text)
{
    m_game.StatusColorIndex = std::int16_t(MatchStatus::colorOf(text));
    SetStatusColor();
    Panel3D2->setCaption(text);
}

void Form3::SetStatusColor()
{
    Panel3D2->setForeColor(consoleColor(m_game.StatusColorIndex));
}

// StartMatchGame locks and endGame unlocks. In between, the names and sound settings can't change
// under a running game.
void Form3::lockGameEntries(bool locked)
{
    if (locked)
        LockSoundSettings();
    else
        UnlockSoundSettings();
    Toolbar1->setButtonEnabled(ActivityCode::FamilyNames, !locked);
    Toolbar2->setButtonEnabled(1, !locked);
    Toolbar2->setButtonEnabled(2, !locked);
    mONames->setEnabled(!locked);
}

void Form3::ResetForNewGame()
{
    // Without the ampersand Alt+X no longer presses the button during a game; endGame puts it
    // back.
    Command1->setText(QStringLiteral("Exit"));
    Panel3D11->setFloodPercent(0);
    // The report is closed through its own method and not just hidden, so that its check mark, the
    // focus and the Esc button are put back as well.
    if (Panel3D18->isVisible())
        CloseMatchReport();
    Command4->setEnabled(false);
    EnableGameMenus(false);
    if (services().random)
        services().random->reseedFromClock();
    // The game number counts one-player games alone, the same ones that endGame records for the
    // report.
    if (m_game.PlayerCount == 1) {
        ++m_game.GameNumber;
        Panel3D3[0]->setCaption(kTriesCaption);
    } else {
        Panel3D3[0]->setCaption(QStringLiteral("Player 1"));
    }
    Panel3D9[0]->setCaption(QString());
    // With no last card, CardClick takes the first click as the start of a new pair and does not
    // mistake it for a repeat of the card left from the previous game.
    m_game.LastCard = MatchingGame::kNoCard;
    m_game.SamePlayer = 0;
    showStatus(MatchStatus::Start);
    // The places are two per pair, so just those of the current level are reset and enabled.
    const int places = MatchingGame::pairCountFor(appState().MatchLevelFlag) * 2;
    for (int i = 0; i < places; ++i) {
        CommandButton* button = cmdCommand[std::size_t(i)];
        button->setText(MatchingGame::cardCaption(i));
        button->setEnabled(true);
        button->show();
        Panel3D6[std::size_t(i)]->setForeColor(consoleColor(0));
        Panel3D6[std::size_t(i)]->setCaption(QString());
        Panel3D6[std::size_t(i)]->show();
        m_game.CardStatus[std::size_t(i)] = 0;
    }
    for (int k = 0; k < 4; ++k) {
        m_game.PlayerScores[std::size_t(k)] = 0;
        if (k > 0)
            Panel3D3[std::size_t(k)]->setEnabled(false);
        Panel3D9[std::size_t(k)]->setCaption(QString());
    }
    // Disabling a frame disables the options inside it, as Qt passes the state on to child
    // widgets. The matching menus were closed by EnableGameMenus above.
    Frame3D1[1]->setEnabled(false);
    Frame3D1[2]->setEnabled(false);
    Frame1->setEnabled(false);
    SSFrame1->setEnabled(false);
    // Besides blocking a second start, the disabled button is the sign of a running game that
    // panelLayout and buttonTakesKeys go by.
    Command2->setEnabled(false);
    mOS->setEnabled(false);
    m_game.CardValue.fill(QString());
}

void Form3::StartMatchGame()
{
    // The menu entry and the button both arrive here, so a start during a game is refused
    // whichever way it comes. Without a random source there is nothing to deal with.
    if (!Command2->isEnabled() || !services().random)
        return;
    setStatusText(windowTitle());
    SetBusyPointer();
    lockGameEntries(true);
    m_game.PairsFound = 0;
    Panel3D4->setForeColor(consoleColor(0));
    Panel3D4->setCaption(m_game.PlayerCount == 1 ? QString() : kPlayer1Starts);
    // endGame makes the status line bold for the final text; this undoes it for the new game.
    QFont status = Panel3D2->font();
    status.setBold(false);
    Panel3D2->setFont(status);
    // The reset has to come before the deal: it empties the card values and reseeds the random
    // source that StartDeal then draws from.
    ResetForNewGame();

    QStringList names;
    const int pairs = MatchingGame::pairCountFor(appState().MatchLevelFlag);
    // Names are read and cut to one per pair just for the family game; otherwise StartDeal gets an
    // empty list.
    if (m_game.FilesToUse == MatchSource::FamilyNames) {
        names = ReadFamilyNames().mid(0, pairs);
    }
    m_game.StartDeal(appState().MatchLevelFlag, *services().random, names);
    for (int i = 0; i < m_game.placeCount(); ++i) {
        // In a picture game the card value is the picture's number as text. Showing the picture
        // now gives nothing away, as the card button still covers it.
        if (m_game.PictureGame == 1) {
            showPictureOn(i, m_game.CardValue[std::size_t(i)].toInt());
            Image2[std::size_t(i)]->show();
        } else {
            Image2[std::size_t(i)]->hide();
        }
    }
    Panel3D3[0]->setEnabled(true);
    SetDefaultPointer();
}

void Form3::showPictureOn(int place, int number)
{
    if (place >= 0 && place < kPlaces)
        Image2[std::size_t(place)]->setPicture(cardPicture(number));
}

void Form3::OpenCard(int index)
{
    if (index < 0 || index >= kPlaces)
        return;
    cmdCommand[std::size_t(index)]->hide();
    Panel3D* place = Panel3D6[std::size_t(index)];
    // A picture card gets a blank caption, because its value is a number that must not appear over
    // the picture.
    if (m_game.FilesToUse == MatchSource::Pictures)
        place->setCaption(QStringLiteral(" "));
    else
        ShowCardWord(index);
    place->show();
}

// An opened card's word stands in the size of the card letters where it fits the card,
// else in the largest size down to the designed one that does.
void Form3::ShowCardWord(int index)
{
    Panel3D* place = Panel3D6[std::size_t(index)];
    const QString& word = m_game.CardValue[std::size_t(index)];
    const double room = twips(place).width() - 120;
    double points = kCardLetterPoints;
    // The sizes tried are 12, 11.25, 10.5 and 9.75 points. A place 1470 wide leaves 1350 for the
    // word; one too wide even at 9.75 keeps that size and runs past the margin.
    while (points > kCardWordPoints
           && pixelsToTwips(QFontMetrics(legacyFont(kDesignFace, points, true)).horizontalAdvance(word)) > room)
        points -= 0.75;
    setDesignedFontPoints(place, std::max(points, kCardWordPoints));
    place->setCaption(word);
}

void Form3::CardClick(int index)
{
    // Resolving a pair takes a while, with sounds and pauses. The guard turns away a click that
    // comes in while an earlier one is still being handled, and the flag does so until the waiting
    // input has been dropped.
    ReentryGuard guard(m_inCardClick);
    if (!guard || m_discardCards || !m_game.validPlace(index))
        return;
    if (Panel3D19->isVisible())
        Panel3D19->hide();
    // Status 9 marks a card that can't be chosen again, and clicking the open first card must not
    // pair it with itself. Both cases leave the game as it was, so no try is counted.
    if (m_game.CardStatus[std::size_t(index)] == 9 || m_game.LastCard == index) {
        if (services().sound)
            services().sound->beep();
        showStatus(MatchStatus::Select);
        if (m_game.ShowAccuracy())
            Panel3D11->setFloodPercent(m_game.AccuracyPercent);
        SetDefaultPointer();
        return;
    }
    // On the second card the focus moves to Exit before the card button is hidden, so Qt does not
    // pass it to some other card. buttonTakesKeys keeps the keyboard from pressing Exit there.
    if (m_game.LastCard != MatchingGame::kNoCard)
        Command1->setFocus(Qt::OtherFocusReason);
    if (m_game.SelectionCount == 0)
        showStatus(MatchStatus::Again);
    CommandButton* button = cmdCommand[std::size_t(index)];
    // The closed caption is passed along before the button's text is replaced below. resolveMiss
    // later restores the saved captions when the cards close again.
    const CardOutcome outcome = m_game.Click(index, button->text());
    OpenCard(index);
    button->setText(m_game.CardValue[std::size_t(index)]);
    if (outcome != CardOutcome::First) {
        // The flag is set before the pair is resolved, and just endPairResolution clears it, after
        // the queued input has gone by.
        m_discardCards = true;
        QPointer<Form3> self(this);
        if (outcome == CardOutcome::Match)
            resolveMatch();
        else
            resolveMiss();
        // The window may be closed and deleted during the sounds and pauses of resolving; from
        // then on no member may be touched, not even to clear the flag.
        if (!self)
            return;
        // The end of the game is tested first, so the last pair does not hand the turn on before
        // the winner is named.
        if (m_game.gameOver()) {
            endGame();
        } else if (m_game.PlayerCount > 1) {
            changeTurn();
        }
        endPairResolution();
    }
    if (m_game.ShowAccuracy())
        Panel3D11->setFloodPercent(m_game.AccuracyPercent);
    SetDefaultPointer();
}

void Form3::endPairResolution()
{
    // Clicks and keys made while the pair resolved wait in the event queue; they are
    // let through and dropped before card input is taken again.
    QPointer<Form3> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            // The first step runs from the event queue and the second from a timer, so input
            // already waiting gets its turn before the flag falls. With self as the timer's
            // context Qt drops the call if the window is destroyed in between.
            if (self)
                QTimer::singleShot(0, self, [self] { self->m_discardCards = false; });
        },
        Qt::QueuedConnection);
}

void Form3::resolveMatch()
{
    const AppState& state = appState();
    m_game.StatusColorIndex = 1;
    SetStatusColor();
    if (state.CorrectSound != SoundCode::Beep && state.CorrectSound != SoundCode::None && services().pointer)
        services().pointer->set(PointerShape::IBeam);
    showStatus(MatchStatus::Match);

    const QRectF source = twips(Panel3D8);
    // The sign panel nearly fills the file options panel, its parent. At Level 2 a parent of 1485
    // by 1208 gives a sign panel of 1325 by 1078.
    setTwips(Panel3D19, 65, 65, source.width() - 160, source.height() - 130);
    // The sign keeps its proportions inside the panel.
    const QRectF sign = twips(Panel3D19);
    const QPixmap picture = Image1->picture();
    // A missing picture counts as twice as wide as high, which also avoids dividing by a height of
    // 0.
    const double aspect = picture.isNull() ? 2.0 : double(picture.width()) / picture.height();
    double signWidth = sign.width() - 60;
    double signHeight = signWidth / aspect;
    // The width is tried first: 1325 - 60 = 1265 at a ratio of 2 needs a height of 632.5, which
    // fits in 1018. In a flatter panel the height sets the limit, and the width follows from it.
    if (signHeight > sign.height() - 60) {
        signHeight = sign.height() - 60;
        signWidth = signHeight * aspect;
    }
    resizeTwips(Image1, signWidth, signHeight);
    centreIn(Image1, Panel3D19);
    Panel3D19->setCaption(QStringLiteral(" "));
    Panel3D19->show();
    Panel3D19->raise();

    for (std::int16_t card : m_game.SelectedCard) {
        const auto i = std::size_t(card);
        cmdCommand[i]->hide();
        if (m_game.FilesToUse != MatchSource::Pictures) {
            Label2[i]->setCaption(m_game.CardValue[i]);
            ShowCardWord(int(i));
            Panel3D6[i]->setForeColor(consoleColor(9));
        }
    }
    // Scoring comes before the score, accuracy and end of game are read below, as they have to
    // include this pair.
    m_game.ScoreMatch();
    // A player number outside 1 to 4 falls back to player 1, which keeps the index for the boxes
    // and scores within range.
    const int player = m_game.CurrentPlayer >= 1 && m_game.CurrentPlayer <= 4 ? m_game.CurrentPlayer : 1;
    Panel3D* value = Panel3D9[std::size_t(player - 1)];
    value->setCaption(MatchingGame::triesText(m_game.PlayerScores[std::size_t(player - 1)], true));
    value->show();
    if (m_game.ShowAccuracy())
        Panel3D11->setFloodPercent(m_game.AccuracyPercent);
    PlayAnswerSound(true);
    if (!m_game.gameOver() && m_game.PlayerCount > 1)
        Panel3D4->setCaption(m_game.TurnText());
}

void Form3::resolveMiss()
{
    SetNoDropPointer();
    showStatus(MatchStatus::NoMatch);
    // The miss is counted first, so that the number of tries shown next already includes it. With
    // several players a miss changes no box.
    m_game.CountMiss();
    if (m_game.PlayerCount == 1) {
        Panel3D9[0]->setCaption(MatchingGame::triesText(m_game.tries(), false));
        Panel3D9[0]->show();
    }
    if (m_game.ShowAccuracy())
        Panel3D11->setFloodPercent(m_game.AccuracyPercent);
    PlayAnswerSound(false);
    // Both cards stay open during this pause, which gives the player time to remember them before
    // they close.
    PauseAfterAnswerSound(WrongAnswerPause::MatchingGame);

    const bool exchange = services().random && m_game.DecideExchange(*services().random);
    if (exchange) {
        m_game.Exchange();
        // The values have changed places, so the pictures must follow: if the two cards showed 5
        // and 9, they now get 9 and 5. Without this the picture shown would no longer agree with
        // the card's value.
        if (m_game.PictureGame == 1) {
            showPictureOn(m_game.SelectedCard[0], m_game.SelectedPicture[1]);
            showPictureOn(m_game.SelectedCard[1], m_game.SelectedPicture[0]);
        }
        m_game.StatusColorIndex = 0;
        SetStatusColor();
    }
    for (std::int16_t card : m_game.SelectedCard) {
        const auto i = std::size_t(card);
        // The card letters belong to the places and not to the contents, so each place gets its
        // own letter back even after an exchange.
        cmdCommand[i]->setText(m_game.SavedCaption[i]);
        cmdCommand[i]->show();
        // The value must not show round the closed card's edges.
        Panel3D6[i]->setCaption(QString());
    }
    // The pair is forgotten only now, because the loop above still needs the two selected cards.
    m_game.ForgetPair();
    if (exchange) {
        // The beep announces an exchange in the Sometimes mode, where the player can't tell
        // beforehand whether one will happen.
        if (m_game.ExchangeMode == MatchExchange::Sometimes && services().sound)
            services().sound->beep();
        SetBusyPointer();
        showStatus(MatchStatus::Exchanging);
        WaitOneSecond();
        showStatus(MatchStatus::Select);
        SetDefaultPointer();
    } else {
        showStatus(MatchStatus::Select);
    }
}

void Form3::changeTurn()
{
    // The game moves the turn on first, because the boxes are enabled by the new CurrentPlayer:
    // player 2 enables box 1 and greys the others. The caption changes just when SamePlayer is 0.
    m_game.ChangeTurn();
    for (int i = 0; i < 4; ++i)
        Panel3D3[std::size_t(i)]->setEnabled(i + 1 == m_game.CurrentPlayer);
    if (m_game.SamePlayer == 0)
        Panel3D4->setCaption(m_game.TurnText());
}

void Form3::endGame()
{
    // The colour and caption are set directly, since showStatus would replace this colour with the
    // one it finds for the text.
    m_game.StatusColorIndex = 9;
    SetStatusColor();
    QFont status = Panel3D2->font();
    status.setBold(true);
    Panel3D2->setFont(status);
    Panel3D2->setCaption(MatchStatus::Game);
    SetDefaultPointer();
    lockGameEntries(false);
    Panel3D4->setForeColor(consoleColor(9));
    Command1->setText(QStringLiteral("E&xit"));
    Panel3D19->hide();
    SSFrame1->setEnabled(true);
    Frame3D1[1]->setEnabled(true);
    Frame3D1[2]->setEnabled(true);
    Frame1->setEnabled(true);
    // Start has to be enabled before FocusStart, which does nothing for a disabled button. From
    // here on the window counts as idle again.
    Command2->setEnabled(true);
    mOS->setEnabled(true);
    FocusStart();
    // During play just the current player's box was enabled; now the final scores of all four
    // slots are shown undimmed.
    for (int i = 0; i < 4; ++i) {
        Panel3D9[std::size_t(i)]->setEnabled(true);
        Panel3D3[std::size_t(i)]->setEnabled(true);
    }
    if (m_game.PlayerCount > 1) {
        Panel3D4->setCaption(m_game.WinnerText());
        EnableGameMenus(true, true);
    } else {
        // The record takes the tries as they stand in the box, so this has to happen before the
        // next start, when ResetForNewGame blanks that caption.
        m_game.RecordGame(Panel3D9[0]->caption());
        Panel3D11->setFloodPercent(m_game.AccuracyPercent);
        Command4->setEnabled(true);
        EnableGameMenus(true);
    }
}

} // namespace vz
