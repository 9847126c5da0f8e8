/*
 * Runs a question quiz over one scripture volume, all four volumes or a set of lessons, and a
 * review that shows a lesson's scriptures in order. The constructor builds the controls, then the
 * menus that act through them, and hands the window frame the parameters and callbacks it works
 * with. AskNextQuestion draws a record into m_question and shows it; CheckAnswer judges a picked
 * choice, while without choices RevealAnswer and then JudgeSelfAnswer do so. Both ways end by
 * unlocking the options and Next. ReviewMode in the application state steers the review and
 * changes while its methods call each other.
 */
#include "scripture_quiz/form9a.h"

#include "platform/colors.h"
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
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "scripture_quiz/lessontables.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/sounds.h"

#include <QAction>
#include <QFontMetrics>
#include <QStyle>
#include <QIcon>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// AskNextQuestion compares the button's caption with this text to recognise the start of a round,
// so the caption is state as well as display.
const QString kStart = QStringLiteral("&Start");
const QString kNext = QStringLiteral("&Next");
const QString kQuestionsPanel = QStringLiteral("Questions Will Be Displayed in This Panel");
const QString kRevealPrompt = QStringLiteral("(Click Here or Press D to Display Correct Answer)");
const QString kCorrectAnswerIs = QStringLiteral("The Correct Answer Is:");
const QString kLessonHeading = QStringLiteral("Lesson Number and Principle");
// The principle options in their frame, in twips: the first one's top, each one's size
// and the gap below it.
constexpr double kPrincipleTop = 240;
constexpr double kPrincipleWidth = 5700;
constexpr double kPrincipleHeight = 285;
constexpr double kPrincipleGap = 10;

// The main panel's designed size; its current size tells the resizer's scale.
constexpr double kMainWidth = 10825;
constexpr double kMainHeight = 7335;
constexpr WinColor kFallbackPanelColor = 16777088u;
constexpr WinColor kGrey = rgb(128, 128, 128);
// Draw passes allowed per record position before a draw gives up.
constexpr int kDrawAttemptsPerRecord = 2;

enum ConsoleIndex { Black = 0, Blue = 1, Red = 4, LightGrey = 7, White = 15 };

WinColor console(int index)
{
    return consoleColor(index);
}

// Option buttons draw their caption in the palette's text colours.
void setOptionForeColor(OptionButton* option, WinColor color)
{
    QPalette colors = option->palette();
    // The disabled colours are left alone, so a disabled option still looks disabled whatever
    // colour is set here.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            colors.setColor(group, role, toQColor(color));
    }
    option->setPalette(colors);
}

void setUnderline(QWidget* control, bool underline)
{
    QFont font = control->font();
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    control->setFont(font);
}

// A data text as an option's caption: never an access key.
QString literalCaption(const QString& text)
{
    QString caption = text;
    // A doubled "&" is drawn as one and makes no shortcut, so a title containing it is shown as
    // written.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

QString pointsTextOf(int level)
{
    return QString::number(10 * level) + QStringLiteral(" Point Question");
}

} // namespace

// ---------------------------------------------------------------- construction and loading

Form9a::Form9a(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form9a"));
    setWindowTitle(QStringLiteral(" "));
    const AppState& state = appState();
    m_lesson = state.LessonScriptures == 1;
    // ReviewMode has no effect outside a lesson. Both flags are taken once, here; ReviewMode
    // itself goes through other values later, so m_review is what tells a review window from a
    // quiz.
    m_review = m_lesson && state.ReviewMode != 0;

    for (int v = 1; v <= 4; ++v) {
        QuestionBank& bank = m_volumeBanks[v - 1];
        bank.setFile(QuestionFile::forScriptureVolume(v));
        // The announcer is handed a function, not a finished state, so the heading and volume can
        // be read at the moment a bank starts over.
        bank.setRestartAnnouncer(scriptureQuizAnnouncer([this] { return allDisplayedState(); }));
    }
    // This bank gets no announcer, because DrawLessonScripture shows the all-displayed message
    // itself.
    m_lessonBank.setFile(QuestionFile::forScriptureVolume(6));

    // The order matters: the menu entries store pointers to the option buttons made here, and the
    // frame parameters then take pointers to controls and to the sound menu entry.
    buildControls();
    buildMenus();
    SetUpActivityWindow(makeFrameParameters());
}

Form9a::~Form9a() = default;

void Form9a::buildControls()
{
    QWidget* area = centralWidget();
    area->setFont(legacyFont(kDesignFace, 8.25, true));

    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Label3 = new Label(area);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setBackColor(kButtonFace);
    Label3->hide();

    Panel3D1 = makePanel(area, "Panel3D1", QString(), 480, 360, kMainWidth, kMainHeight, kParentFont);
    Panel3D1->hide();
    Image1 = new ImageBox(Panel3D1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    placeTwips(Image1, 0, 0, kMainWidth, kMainHeight);
    // Stays hidden. Its back colour serves as the resting colour of the four choices, read by
    // AskNextQuestion and SelectDifficulty.
    Frame1 = new Frame3D(Panel3D1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBackColor(kButtonFace);
    Frame1->hide();

    Panel3D3 = makePanel(Panel3D1, "Panel3D3", QStringLiteral("Questions will be Displayed in this Panel"), 1045, 946,
                         8805, 1630, kParentFont);
    Panel3D3->setBevelInner(Bevel::Inset);
    Panel3D3->setFont(legacyFont(kDesignFace, 12, true));
    // Carries the question text over the panel, whose own caption shows only placeholder texts.
    // One of the two is emptied or hidden while the other is in use.
    Label2 = makeLabel(Panel3D3, QStringLiteral("Label2"), 150, 105, 8490, 1455, 9.75);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setTransparent(true);
    Label2->setWordWrap(true);
    Label2->setAutoSize(true);
    Label2->hide();

    // Over the question panel, so that the taller heading of a lesson stays whole.
    Panel3D2 = makePanel(Panel3D1, "Panel3D2", QStringLiteral("Book Of Scripture"), 1150, 320, 8595, 570, kParentFont);
    Panel3D2->setBevelInner(Bevel::Inset);
    Panel3D2->setFont(legacyFont(kDesignFace, 18, true));

    // Made before the four choices so that they lie above it. It shows the correct answer when the
    // choices are hidden, and its clicks reveal that answer.
    Panel3D7 = makePanel(Panel3D1, "Panel3D7", QString(), 1045, 2590, 8805, 1538, kParentFont);
    Panel3D7->setBevelInner(Bevel::Inset);
    Panel3D7->setFont(legacyFont(kDesignFace, 12, true));
    const char* choiceCaptions[] = {"Possible", "Answers Will", "Be Displayed", "Here"};
    for (int i = 0; i < 4; ++i) {
        auto* choice = new Panel3D(Panel3D1);
        choice->setObjectName(indexedName("Panel3D4", i));
        choice->setCaption(QString::fromLatin1(choiceCaptions[i]));
        choice->setFont(legacyFont(kDesignFace, 10, true));
        choice->setBevelWidth(2);
        // Index 0 and 1 form the upper row, 2 and 3 the lower: choice 2 is at 1133 across and 2667
        // + 705 = 3372 down. layoutOnActivation places them again.
        placeTwips(choice, 1133 + (i % 2) * 4335, 2667 + (i / 2) * 705, 4320, 690);
        Panel3D4[std::size_t(i)] = choice;
    }

    Panel3D5 = makePanel(Panel3D1, "Panel3D5", QStringLiteral("Additional Information Displayed Here"), 1105, 4152,
                         5955, 1211, kParentFont);
    Panel3D5->setBevelInner(Bevel::Inset);
    Panel3D5->setFont(legacyFont(kDesignFace, 12, true));

    Panel3D10 = makePanel(Panel3D1, "Panel3D10", QString(), 1105, 5348, 5955, 854, kParentFont);
    for (int i = 0; i < 4; ++i) {
        Panel3D* player =
            makePanel(Panel3D10, "", QStringLiteral("Player %1").arg(i + 1), 90 + 1440 * i, 93, 1440, 668, kParentFont);
        player->setObjectName(indexedName("Panel3D6", i));
        player->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        player->setBevelInner(Bevel::Inset);
        Panel3D6[std::size_t(i)] = player;
        Label* score = makeLabel(player, indexedName("Label1", i), 60, 300, 1320, 315, 12);
        score->setAlignment(Qt::AlignCenter);
        score->setTransparent(true);
        Label1[std::size_t(i)] = score;
    }
    // The percentage bar lies over the third player's score, in a panel that a single player does
    // not need for a player. SelectPlayers shows it only for one player.
    Panel3D15 = makePanel(Panel3D6[2], "Panel3D15", QString(), 90, 300, 1260, 285, kParentFont);
    Panel3D15->setBevelOuter(Bevel::Inset);
    Panel3D15->setBorderWidth(0);
    Panel3D15->setFloodType(FloodType::LeftToRight);
    Panel3D15->setFloodColor(console(Blue));
    Panel3D15->raise();

    Panel3D11 = makePanel(Panel3D1, "Panel3D11", QString(), 1105, 6187, 3165, 870, kParentFont);
    Frame3D2 = makeFrame(Panel3D11, "Frame3D2", QStringLiteral("&Players"), 60, 30, 1080, 810, kParentFont);
    for (int i = 0; i < 4; ++i)
        Option3D2[std::size_t(i)] = makeOption(Frame3D2, indexedName("Option3D2", i), QString::number(i + 1),
                                               90 + (i % 2) * 480, 240 + (i / 2) * 270, 465, 255, kParentFont);
    Frame3D6 = makeFrame(Panel3D11, "Frame3D6", QStringLiteral("P&layer Option"), 1200, 30, 1905, 810, kParentFont);
    Option3D6[0] = makeOption(Frame3D6, indexedName("Option3D6", 0), QStringLiteral("Until Wrong Ans."), 90, 240, 1785,
                              255, kParentFont);
    Option3D6[1] = makeOption(Frame3D6, indexedName("Option3D6", 1), QStringLiteral("Next Player"), 90, 510, 1785, 255,
                              kParentFont);

    Panel3D12 = makePanel(Panel3D1, "Panel3D12", QString(), 4255, 6187, 2805, 870, kParentFont);
    Frame3D3 = makeFrame(Panel3D12, "Frame3D3", QStringLiteral("&Question Difficulty"), 60, 30, 2685, 810, kParentFont);
    Option3D3[0] = makeOption(Frame3D3, indexedName("Option3D3", 0), QStringLiteral("Multiple Choice"), 120, 240, 2475,
                              255, kParentFont);
    Option3D3[1] =
        makeOption(Frame3D3, indexedName("Option3D3", 1), QStringLiteral("None"), 120, 510, 2475, 255, kParentFont);

    Panel3D13 = makePanel(Panel3D1, "Panel3D13", QString(), 7075, 5360, 2730, 1690, kParentFont);
    Frame3D1 = makeFrame(Panel3D13, "Frame3D1", QStringLiteral("Question &Level"), 60, 30, 2610, 1620, kParentFont);
    const char* levelCaptions[] = {"10 Point", "20 Point", "30 Point", "40 Point", "Computer Generated"};
    for (int i = 0; i < 5; ++i)
        Option3D1[std::size_t(i)] =
            makeOption(Frame3D1, indexedName("Option3D1", i), QString::fromLatin1(levelCaptions[i]), 120, 240 + i * 270,
                       2430, 255, kParentFont);
    // Takes the same place as the level frame above; loadQuizSteps hides whichever of the two the
    // window does not use.
    Frame3D4 = makeFrame(Panel3D13, "Frame3D4", QStringLiteral("&Lesson No."), 60, 30, 2610, 1620, kParentFont);
    const char* lessonCaptions[] = {"One", "Two", "Three", "Four (first Seven)", "Four (last six)", "Five", "All"};
    for (int i = 0; i < 7; ++i) {
        Option3D4[std::size_t(i)] =
            makeOption(Frame3D4, indexedName("Option3D4", i), QString::fromLatin1(lessonCaptions[i]), 120,
                       195 + i * 195, 2430, 195, kParentFont); // one under the other, none over the next
        Option3D4[std::size_t(i)]->setFont(legacyFont(kDesignFace, 8.25, false));
    }

    // Covers the area of the information, score and option panels. Those are hidden in the review,
    // and this one is hidden otherwise, so they do not compete for the space.
    Panel3D14 = makePanel(Panel3D1, "Panel3D14", QString(), 1045, 4330, 6015, 2700, kParentFont);
    Frame3D5 = makeFrame(Panel3D14, "Frame3D5", QStringLiteral("Lesson &Principle"), 60, 30, 5895, 2640, kParentFont);
    // paintPrinciples and ShowLessonPrinciples index these buttons by Lessons::kPrincipleSlots, so
    // the array must have at least that many entries.
    for (int i = 0; i < 8; ++i)
        Option3D5[std::size_t(i)] = makeOption(Frame3D5, indexedName("Option3D5", i), QString(), 120,
                                               kPrincipleTop + i * (kPrincipleHeight + kPrincipleGap), kPrincipleWidth,
                                               kPrincipleHeight, kParentFont);

    Command3 = makeButton(Panel3D1, QStringLiteral("Command3"), kStart, 7290, 4400, 1125, 740, kParentFont);
    // Yes and No together fill the place of Start: 540 + 45 + 540 = 1125 twips. RevealAnswer swaps
    // them in for it, and JudgeSelfAnswer swaps them out.
    Command4[0] =
        makeButton(Panel3D1, indexedName("Command4", 0), QStringLiteral("&Yes"), 7290, 4400, 540, 740, kParentFont);
    Command4[1] =
        makeButton(Panel3D1, indexedName("Command4", 1), QStringLiteral("&No"), 7875, 4400, 540, 740, kParentFont);
    Command4[0]->hide();
    Command4[1]->hide();
    Command1 =
        makeButton(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"), 8490, 4400, 1120, 746, kParentFont);
    // Lies outside the window's visible area. AskNextQuestion moves the focus here, so that it
    // does not stay on the Next button that is about to be disabled.
    Command2 = makeButton(area, QStringLiteral("Command2"), QString(), -300, -311, 90, 202, kParentFont);
    setDefaultButton(Command3);
    setCancelButton(Command1);

    // Every control answers through its handler; nothing it throws leaves the handler.
    connect(Command3, &QPushButton::clicked, this, guardedSlot([this] { AskNextQuestion(); }));
    connect(Command1, &QPushButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    for (int i = 0; i < 2; ++i)
        connect(Command4[std::size_t(i)], &QPushButton::clicked, this, guardedSlot([this, i] { JudgeSelfAnswer(i); }));
    for (int i = 0; i < 4; ++i)
        connect(Panel3D4[std::size_t(i)], &Panel3D::clicked, this, guardedSlot([this, i] { CheckAnswer(i); }));
    // Clicks arrive only while the panel is enabled; SelectDifficulty disables it for multiple
    // choice.
    connect(Panel3D7, &Panel3D::clicked, this, guardedSlot([this] { RevealAnswer(); }));
    for (int i = 0; i < 4; ++i)
        Option3D2[std::size_t(i)]->setClickHandler([this, i] { SelectPlayers(i); });
    // These handlers also run when code selects an option with setValue. The menu entries and
    // loadQuizSteps rely on that, so a choice has one path however it is made.
    for (int i = 0; i < 2; ++i) {
        Option3D6[std::size_t(i)]->setClickHandler([this, i] { SelectPlayerOption(i); });
        Option3D3[std::size_t(i)]->setClickHandler([this, i] { SelectDifficulty(i); });
    }
    for (int i = 0; i < 5; ++i)
        Option3D1[std::size_t(i)]->setClickHandler([this, i] { SelectLevel(i); });
    for (int i = 0; i < 7; ++i)
        Option3D4[std::size_t(i)]->setClickHandler([this, i] { ChooseLesson(i); });
    for (int i = 0; i < 8; ++i)
        Option3D5[std::size_t(i)]->setClickHandler([this, i] { ChoosePrinciple(i); });
}

void Form9a::buildMenus()
{
    const auto guarded = [this](QAction* action, std::function<void()> work) {
        connect(action, &QAction::triggered, this, guardedSlot(std::move(work)));
    };
    // A checked entry chosen again unchecks itself while its option, already selected,
    // raises nothing: the check is put back to follow the option.
    const auto selects = [&](QAction* action, OptionButton* option) {
        // Both pointers are copied because this function outlives buildMenus. The outer selects
        // captures by reference, which holds only as long as it is called within this method.
        guarded(action, [action, option] {
            option->setValue(true);
            action->setChecked(option->value());
        });
    };

    mOBP = addEntry(mO, QStringLiteral("mOBP"), QStringLiteral("&Background Picture"), MenuHidden);
    mOI = addEntry(mO, QStringLiteral("mOI"), QStringLiteral("Panel P&icture"), MenuCheckable | MenuChecked);
    addSeparator(mO, QStringLiteral("mO1"));

    QMenu* players = addSubMenu(mO, QStringLiteral("mOPl"), QStringLiteral("&Players"));
    mOPl = players->menuAction();
    for (int i = 0; i < 4; ++i) {
        mOPlN[std::size_t(i)] = addEntry(players, QStringLiteral("mOPl%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
                                         MenuCheckable | (i == 0 ? MenuChecked : MenuNone));
        selects(mOPlN[std::size_t(i)], Option3D2[std::size_t(i)]);
    }
    QMenu* playerOption = addSubMenu(mO, QStringLiteral("mOPlO"), QStringLiteral("P&layer Option"));
    mOPlO = playerOption->menuAction();
    mOPlOU = addEntry(playerOption, QStringLiteral("mOPlOU"), QStringLiteral("&Until Wrong Ans."),
                      MenuCheckable | MenuChecked);
    mOPlON = addEntry(playerOption, QStringLiteral("mOPlON"), QStringLiteral("&Next Player"), MenuCheckable);
    selects(mOPlOU, Option3D6[0]);
    selects(mOPlON, Option3D6[1]);
    mO2 = addSeparator(mO, QStringLiteral("mO2"));

    QMenu* difficulty = addSubMenu(mO, QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"));
    mOQ1 = difficulty->menuAction();
    mOQ1M = addEntry(difficulty, QStringLiteral("mOQ1M"), QStringLiteral("&Multiple Choice"), MenuCheckable | MenuChecked);
    mOQ1N = addEntry(difficulty, QStringLiteral("mOQ1N"), QStringLiteral("&None"), MenuCheckable);
    selects(mOQ1M, Option3D3[0]);
    selects(mOQ1N, Option3D3[1]);

    QMenu* level = addSubMenu(mO, QStringLiteral("mOQ2"), QStringLiteral("Question &Level"));
    mOQ2 = level->menuAction();
    const char* levelNames[] = {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};
    const char* levelCaptions[] = {"&10 Point", "&20 Point", "&30 Point", "&40 Point", "&Computer Generated"};
    for (int i = 0; i < 5; ++i) {
        mOQ2N[std::size_t(i)] = addEntry(level, QString::fromLatin1(levelNames[i]), QString::fromLatin1(levelCaptions[i]),
                                         MenuCheckable | (i == 0 ? MenuChecked : MenuNone));
        selects(mOQ2N[std::size_t(i)], Option3D1[std::size_t(i)]);
    }

    QMenu* lessons = addSubMenu(mO, QStringLiteral("mON"), QStringLiteral("&Discussion No."));
    mON = lessons->menuAction();
    // Lessons replace the question level here; loadQuizSteps hides the level menu and shows this
    // one in a lesson window.
    mON->setVisible(false);
    for (int i = 0; i < 6; ++i) {
        mONN[std::size_t(i)] =
            addEntry(lessons, QStringLiteral("mON%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1), MenuCheckable);
        selects(mONN[std::size_t(i)], Option3D4[std::size_t(i)]);
    }
    // Chooses All as the lesson option does.
    mOAll = addEntry(lessons, QStringLiteral("mOAll"), QStringLiteral("&All"), MenuCheckable);
    selects(mOAll, Option3D4[6]);

    addSeparator(mO, QStringLiteral("mO3"));
    // Start and Next are two entries for the same work. AskNextQuestion hides the first and shows
    // the second when a round begins.
    mOS = addEntry(mO, QStringLiteral("mOS"), kStart);
    mONext = addEntry(mO, QStringLiteral("mONext"), kNext, MenuHidden);
    mOY = addEntry(mO, QStringLiteral("mOY"), QStringLiteral("&Yes"), MenuHidden);
    mONo = addEntry(mO, QStringLiteral("mONo"), QStringLiteral("&No"), MenuHidden);
    guarded(mOS, [this] { AskNextQuestion(); });
    guarded(mONext, [this] { AskNextQuestion(); });
    guarded(mOY, [this] { JudgeSelfAnswer(0); });
    guarded(mONo, [this] { JudgeSelfAnswer(1); });
    addSeparator(mO, QStringLiteral("mO4"));
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    mO5 = addSeparator(mO, QStringLiteral("mO5"));
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
    guarded(mOExit, [this] { ExitActivity(); });
}

ActivityFrameParameters Form9a::makeFrameParameters()
{
    const AppState& state = appState();
    ActivityFrameParameters p;
    p.mainPanel = Panel3D1;
    p.wallpaperImage = Image2;
    p.defaultColorSource = Label3;
    p.panelColorList = {Panel3D1};
    p.defaultColorPanels = {Panel3D2, Panel3D3, Panel3D5, Panel3D7, Panel3D10, Panel3D11, Panel3D12, Panel3D13,
                            Panel3D14, Panel3D15};
    for (Panel3D* panel : Panel3D4)
        p.defaultColorPanels.push_back(panel);
    for (Panel3D* panel : Panel3D6)
        p.defaultColorPanels.push_back(panel);
    p.clearsNextActivity = true;

    // The toolbar entry that leads to the quiz already open is disabled, so the window cannot be
    // asked to open itself. In a lesson window the volume is ignored.
    int ownEntry = ActivityCode::LessonActivity;
    if (!m_lesson) {
        switch (state.ScriptureVolume) {
        case 1: ownEntry = ActivityCode::NewTestament; break;
        case 2: ownEntry = ActivityCode::OldTestament; break;
        case 3: ownEntry = ActivityCode::BookOfMormon; break;
        case 4: ownEntry = ActivityCode::DoctrineAndCovenants; break;
        default: ownEntry = ActivityCode::StandardWorks; break;
        }
    }
    p.disabledEntries = {ActivityCode::FamilyNames, ownEntry};
    p.firstStatus = ActivityFrameParameters::FirstStatus::CaptionAtActivation;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Repaint;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationStart;
    // The callbacks run long after this method has returned, so they capture the window and read
    // the application state when they are called. ReviewMode, for example, is looked up afresh for
    // each help request.
    p.ownLoadSteps = [this] { loadQuizSteps(); };
    p.ownPanelLayout = [this] { layoutOnActivation(); };
    p.ownActivationEnd = [this] { headingFontForSmallerDisplay(); };
    p.startButton = Command3;
    p.defaultPointerAtLoadEnd = false;
    p.sideButtons = standardSideButtons();
    p.helpTopic = [this] {
        if (!m_lesson)
            return 4030;
        return appState().ReviewMode == 0 ? 4035 : 4025;
    };
    p.fallbackColor = kFallbackPanelColor;
    p.savedColorRecord = [this] {
        return RecordRef{SettingsFile::GColor1, SettingsFile::GColorLength, savedColorRecordNumber()};
    };
    p.saveQuestion = QStringLiteral("Save changes made to Panel Color?");
    p.askSave = ActivityFrameParameters::AskSave::WhileClosing;
    p.clearsIsDefaultAfterSave = true;
    p.soundMenuEntry = mOSO;
    p.soundSideButton = 2;
    p.soundMenuShowsStatus = false;
    p.offersFamilyNames = false;
    p.popupOnWindow = true;
    p.popupControls = {Command1, Command3, Command4[0], Command4[1], Frame1, Frame3D1, Frame3D2, Frame3D3, Frame3D4,
                       Frame3D5, Frame3D6, Image1, Image2, Label2, Panel3D1, Panel3D2, Panel3D3, Panel3D5, Panel3D7,
                       Panel3D10, Panel3D11, Panel3D12, Panel3D13, Panel3D14, Panel3D15};
    for (auto* control : Label1)
        p.popupControls.push_back(control);
    for (auto* control : Panel3D4)
        p.popupControls.push_back(control);
    for (auto* control : Panel3D6)
        p.popupControls.push_back(control);
    for (auto* control : Option3D1)
        p.popupControls.push_back(control);
    for (auto* control : Option3D2)
        p.popupControls.push_back(control);
    for (auto* control : Option3D3)
        p.popupControls.push_back(control);
    for (auto* control : Option3D4)
        p.popupControls.push_back(control);
    for (auto* control : Option3D5)
        p.popupControls.push_back(control);
    for (auto* control : Option3D6)
        p.popupControls.push_back(control);
    // A question file that could not be read closes the window at its first activation.
    p.closesOnLoadError = true;
    // LessonScriptures and ReviewMode are what the constructor reads to choose a mode; left set,
    // they would make the next window of this class open as a lesson.
    p.resetOnClose = [this] {
        ClearQuizState();
        AppState& s = appState();
        s.LessonScriptures = 0;
        s.ReviewMode = 0;
        s.AnswerFlag = 0;
    };
    p.letEventsRunOnReturn = false;
    return p;
}

int Form9a::savedColorRecordNumber() const
{
    const AppState& state = appState();
    // The lesson test comes first because loadQuizSteps sets the volume to 6 in a lesson, and the
    // switch below has no record for that.
    if (state.LessonScriptures == 1)
        return state.ReviewMode > 0 ? 73 : 72;
    switch (state.ScriptureVolume) {
    case 5: return 67;
    case 3: return 68;
    case 1: return 69;
    case 2: return 70;
    case 4: return 71;
    default: return 0; // no record: nothing is written
    }
}

bool Form9a::readQuestionFiles()
{
    std::vector<QuestionBank*> banks;
    const int volume = appState().ScriptureVolume;
    // Volume 6 stands for the lessons and 5 for all four volumes together. Any other number
    // outside 1 to 4 leaves the list empty, and that counts as a failed load.
    if (volume == 6)
        banks = {&m_lessonBank};
    else if (volume == 5)
        banks = {&m_volumeBanks[0], &m_volumeBanks[1], &m_volumeBanks[2], &m_volumeBanks[3]};
    else if (volume >= 1 && volume <= 4)
        banks = {&m_volumeBanks[volume - 1]};
    if (banks.empty())
        return false;
    // One unusable file is enough to fail, and the files after it are not read.
    for (QuestionBank* bank : banks) {
        if (!bank->ReadQuestionFile().usable())
            return false;
    }
    return true;
}

void Form9a::loadQuizSteps()
{
    AppState& state = appState();
    // Has to come before the files are read, because it also clears the question banks.
    ClearQuizState();
    if (RandomSource* random = services().random)
        random->reseedFromClock();

    if (m_lesson) {
        // The lesson layout: a two-line heading, a taller question panel, the rest below.
        // In designed twips; the resizer shows them at its scale.
        setDesignedTop(Panel3D2, 75);
        const QRectF heading = designedTwips(Panel3D2);
        // Each place is worked out from the one just set. With the sizes from buildControls, the
        // question panel starts at 75 + 570 + 60 = 705 and is 7335 x 0.3 = 2200.5 high, so the
        // answer panel starts at 2935.5.
        setDesignedTop(Panel3D3, heading.y() + heading.height() + 60);
        setDesignedHeight(Panel3D3, designedTwips(Panel3D1).height() * 0.3);
        const QRectF question = designedTwips(Panel3D3);
        setDesignedTop(Panel3D7, question.y() + question.height() + 30);
        setDesignedHeight(Panel3D5, designedTwips(Panel3D5).height() - 200);
        // The heading keeps clear of the question panel below it in both display modes;
        // its two lines are drawn as large as it lets them be read whole.
        setDesignedHeight(Panel3D2, 580);
        Panel3D2->setBorderWidth(0);
        setDesignedTop(Command1, designedTwips(Command1).y() + 200);
        for (QWidget* button : {static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4[0]),
                                static_cast<QWidget*>(Command4[1])})
            setDesignedTop(button, designedTwips(Command1).y());

        // Must be set before the switch and readQuestionFiles below, since both choose by the
        // volume.
        state.ScriptureVolume = 6;
        mOQ2->setVisible(false);
        mON->setVisible(true);
    }

    // Volume by volume: the own entry is disabled by the frame; files, heading and icon here.
    QString heading;
    QString icon;
    switch (state.ScriptureVolume) {
    case 1: heading = VolumeHeading(1); icon = QStringLiteral("39.ico"); break;
    case 2: heading = VolumeHeading(2); icon = QStringLiteral("Book02.ico"); break;
    case 3: heading = VolumeHeading(3); icon = QStringLiteral("Book01b.ico"); break;
    case 4: heading = VolumeHeading(4); break;
    // All volumes together have no heading of their own: AskNextQuestion writes the name of the
    // volume it has drawn from.
    case 5: icon = QStringLiteral("44.ico"); break;
    case 6: heading = kLessonHeading; icon = QStringLiteral("45.ico"); break;
    default: break;
    }
    if (!icon.isEmpty() && ProgramFolder::exists(icon))
        setWindowIcon(programIcon(icon));
    if (!readQuestionFiles())
        FailLoading();
    if (!heading.isEmpty())
        Panel3D2->setCaption(heading);

    m_lessonTitleShown = false;
    for (QuestionBank& bank : m_volumeBanks) {
        for (int s = 1; s <= bank.sections(); ++s)
            bank.setDisplayedCount(s, 0);
    }
    for (int s = 1; s <= m_lessonBank.sections(); ++s)
        m_lessonBank.setDisplayedCount(s, 0);
    m_questionLevel = 1;

    // Selecting the first option runs ChooseLesson or SelectLevel, which set the lesson number or
    // the level. The state cleared above therefore has to be in place before this.
    if (m_lesson) {
        Frame3D1->hide();
        Option3D4[0]->setValue(true);
    } else {
        Frame3D4->hide();
        Option3D1[0]->setValue(true);
    }

    ResetPlayers();

    if (state.ReviewMode == 1) {
        Toolbar1->setButtonEnabled(ActivityCode::LessonActivity, true);
        Toolbar1->setButtonEnabled(ActivityCode::LessonReview, false);
        Toolbar1->setButtonEnabled(ActivityCode::SoundInformation, false);
        Toolbar2->setButtonEnabled(2, false);
        if (ProgramFolder::exists(QStringLiteral("43.ico")))
            setWindowIcon(programIcon(QStringLiteral("43.ico")));
        mOAll->setVisible(false);
        HideReviewMenus();
        // The review shows record DrawnRecord + 1 next, so 0 opens it at the first scripture.
        m_question.DrawnRecord = 0;
        // The review has no choices to pick from. Selecting this option hides the choice panels
        // and enables the answer panel, which shows the scripture reference.
        Option3D3[1]->setValue(true);
        for (QWidget* hidden : {static_cast<QWidget*>(Panel3D5), static_cast<QWidget*>(Panel3D10),
                                static_cast<QWidget*>(Panel3D11), static_cast<QWidget*>(Panel3D12),
                                static_cast<QWidget*>(Option3D4[6]), static_cast<QWidget*>(Frame3D2),
                                static_cast<QWidget*>(Frame3D3)})
            hidden->hide();
        for (Panel3D* player : Panel3D6)
            player->hide();
        m_currentPrinciple = 0;
        ShowLessonPrinciples();
    } else {
        Panel3D14->hide();
    }

    if (state.ReviewMode == 1) {
        // The difficulty chosen above wrote over the placeholders the lesson choice put
        // up; the review opens with them.
        m_placeholdersShown = false;
        // Writes only while m_placeholdersShown is false, hence the reset on the line before.
        ShowReviewPlaceholders();
        mOSO->setVisible(false);
        mO5->setVisible(false);
    }
    mOI->setVisible(false);
}

// ---------------------------------------------------------------- activation

void Form9a::layoutOnActivation()
{
    // The choices lie over the answer panel in two rows of two; designed twips.
    const QRectF answer = designedTwips(Panel3D7);
    // Places are worked out from the answer panel, so the choices follow it when a lesson moves it
    // down. For a volume this gives about 1133 across and 2667 down, the same as in buildControls.
    const QRectF choice = designedTwips(Panel3D4[0]);
    const double top = answer.y() + answer.height() * 0.05;
    const double left = answer.x() + answer.width() * 0.01;
    const double right = left + choice.width() + 15;
    const double lower = top + choice.height() + 15;
    moveDesigned(Panel3D4[0], left, top);
    moveDesigned(Panel3D4[1], right, top);
    moveDesigned(Panel3D4[2], left, lower);
    moveDesigned(Panel3D4[3], right, lower);

    const auto bottom = [](QWidget* control) {
        const QRectF r = designedTwips(control);
        return r.y() + r.height();
    };
    if (m_lesson) {
        // Works from top to bottom, each panel from the one just moved: information, scores, then
        // options. The 15 twips taken off let neighbouring panels overlap slightly instead of
        // leaving a gap.
        setDesignedTop(Panel3D5, answer.y() + answer.height() + 15);
        setDesignedTop(Panel3D10, bottom(Panel3D5) - 15);
        setDesignedTop(Panel3D13, designedTwips(Panel3D10).y());
        // The height is raised from its current value, so without the flag each further run of
        // this layout would add another 15 twips.
        if (!m_panel13Grown) {
            m_panel13Grown = true;
            setDesignedHeight(Panel3D13, designedTwips(Panel3D13).height() + 15);
        }
        setDesignedTop(Panel3D11, bottom(Panel3D10) - 15);
        setDesignedTop(Panel3D12, designedTwips(Panel3D11).y());
        setDesignedTop(Panel3D14, designedTwips(Panel3D1).height() * 0.61);
    } else {
        setDesignedTop(Panel3D13, designedTwips(Panel3D10).y());
        for (CommandButton* button : Command4)
            setDesignedTop(button, designedTwips(Panel3D1).height() * 0.6);
    }
}

void Form9a::headingFontForSmallerDisplay()
{
    if (appState().DisplayMode == Display::Smaller)
        setDesignedFontPoints(Panel3D2, m_lesson ? 12 : 14);
}

bool Form9a::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // The base window gets the key first; a key it has used is not also taken as an answer.
    if (ActivityWindow::onKeyDown(keyCode, modifiers))
        return true;
    // Only A to D without Ctrl or Alt count as answers. Shift makes no difference.
    if (keyCode < KeyCode::A || keyCode > KeyCode::A + 3 || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int index = keyCode - KeyCode::A;
    // Without choices only D (the reveal) counts.
    if (!selfJudgedMode() || index == 3)
        CheckAnswer(index);
    // A, B and C are reported as handled even when the mode without choices ignores them, so they
    // go no further.
    return true;
}

// ---------------------------------------------------------------- state

void Form9a::ClearQuizState()
{
    // Runs at loading and again at closing. It resets fields, banks and ActivityVariant but no
    // controls; loadQuizSteps brings those in line afterwards by selecting options.
    m_score.reset(1);
    m_questionPoints = 0;
    m_questionLevel = 0;
    m_computerLevel = false;
    m_drawnVolume = 0;
    m_difficultyOption = 0;
    m_playerOption = PlayerOption::UntilWrongAnswer;
    m_questionShown = false;
    m_answerGiven = false;
    m_pointsText.clear();
    m_lessonTitleShown = false;
    m_question = QuestionInHand();
    m_lessonNumber = 0;
    m_allLessons = false;
    m_currentPrinciple = 0;
    for (QString& title : m_principleTitles)
        title.clear();
    m_principleCurrent.fill(false);
    m_placeholdersShown = false;
    for (QuestionBank& bank : m_volumeBanks)
        bank.clear();
    m_lessonBank.clear();
    PanelColorChanged = false;
    PanelColorIsDefault = false;
    appState().ActivityVariant = 0;
}

const QuestionBank& Form9a::volumeBank(int volume) const
{
    // A volume outside the range gives the nearest bank instead of an index past the array: 0
    // gives the first and 9 the fourth.
    return m_volumeBanks[std::clamp(volume, 1, 4) - 1];
}

QuestionBank& Form9a::bankOfVolume(int volume)
{
    return m_volumeBanks[std::clamp(volume, 1, 4) - 1];
}

AllDisplayedState Form9a::allDisplayedState() const
{
    const AppState& state = appState();
    AllDisplayedState s;
    s.ScriptureVolume = state.ScriptureVolume;
    s.headingText = Panel3D2->caption();
    s.LessonScriptures = state.LessonScriptures;
    s.ReviewMode = state.ReviewMode;
    return s;
}

// ---------------------------------------------------------------- rounds

void Form9a::AskNextQuestion()
{
    AppState& state = appState();
    // From here to the answer, the options are locked, because a change of level, players or
    // difficulty would no longer match the question on display. unlockOptions and the code around
    // its calls open them again.
    LockSoundSettings();
    Frame3D6->setEnabled(false);
    mOPlO->setEnabled(false);
    m_placeholdersShown = false;
    Command2->setFocus();
    // Only the first question of a round finds the caption still at Start; SelectPlayers puts it
    // back when a new round begins.
    if (Command3->text() == kStart) {
        Panel3D15->setFloodPercent(0);
        Command3->setText(kNext);
        mOS->setVisible(false);
        mONext->setVisible(true);
    }
    mONext->setEnabled(false);

    const bool selfJudged = selfJudgedMode();
    // Each pass draws one more record, so the records of all sections bound the passes.
    int passesLeft = 64;
    for (const QuestionBank& bank : m_volumeBanks)
        for (int s = 1; s <= bank.sections(); ++s)
            passesLeft += kDrawAttemptsPerRecord * bank.capacity(s);
    for (int s = 1; s <= m_lessonBank.sections(); ++s)
        passesLeft += kDrawAttemptsPerRecord * m_lessonBank.capacity(s);

    // A pass draws one record and prepares it. The loop goes round again only when DrawResult is
    // 1000 after PrepareChoices; any other result is shown.
    for (;;) {
        mOPl->setEnabled(false);
        mOQ1->setEnabled(false);
        mOQ2->setEnabled(false);
        if (state.ReviewMode != 1)
            mON->setEnabled(false);
        // In a review neither branch applies, so the lesson frame stays usable between scriptures.
        if (!m_lesson)
            Frame3D1->setEnabled(false);
        else if (state.ReviewMode == 0)
            Frame3D4->setEnabled(false);
        setOptionFramesEnabled(false);

        Panel3D5->setCaption(QString());
        if (!selfJudged) {
            for (Panel3D* choice : Panel3D4) {
                // Takes back the blue, red and underline that CheckAnswer left on the previous
                // question.
                choice->setBackColor(Frame1->backColor());
                choice->setForeColor(console(Black));
                setUnderline(choice, false);
            }
        }
        if (state.ScriptureVolume == 5)
            m_drawnVolume = DrawStandardWorksVolume();
        if (m_computerLevel && services().random)
            m_questionLevel = std::int16_t(drawFrom(*services().random, 4));
        if (m_lesson) {
            // Lesson questions count as level 2, so each is worth 20 points.
            m_questionLevel = 2;
            setDesignedFontPoints(Panel3D2, 12);
        }
        if (state.DisplayMode == Display::Smaller)
            setDesignedFontPoints(Panel3D2, m_lesson ? 12 : 14);
        // The Computer Generated option stores level 5. When no random source replaces it, the
        // clamp turns it into 4, worth 40 points.
        const int level = std::clamp<int>(m_questionLevel, 1, 4);
        m_pointsText = pointsTextOf(level);
        m_questionPoints = std::int16_t(10 * level);

        Panel3D5->setForeColor(console(Black));
        Panel3D5->setCaption(m_score.playerCount() == 1
                                 ? m_pointsText
                                 : m_pointsText + QStringLiteral(" For Player ") + QString::number(m_score.currentPlayer()));
        if (!selfJudged) {
            for (Panel3D* choice : Panel3D4)
                choice->show();
        }
        if (m_lesson) {
            state.ScriptureVolume = 6;
            m_drawnVolume = 0;
        }

        // With all volumes chosen, the drawn one decides; otherwise the window's own. A number
        // that matches no branch leaves NothingToAsk standing and ends in cancelQuestion.
        const int volume = state.ScriptureVolume == 5 ? m_drawnVolume : state.ScriptureVolume;
        DrawStatus drawn = DrawStatus::NothingToAsk;
        if (volume >= 1 && volume <= 4) {
            Panel3D2->setCaption(VolumeHeading(volume));
            drawn = bankOfVolume(volume).DrawQuestion(level, m_question, selfJudged);
        } else if (volume == 6) {
            if (!m_lessonTitleShown) {
                Panel3D2->setCaption(QStringLiteral("Lesson Scriptures"));
                m_lessonTitleShown = true;
            }
            drawn = DrawLessonScripture();
        }
        // The options were locked at the top of the loop, so leaving without cancelQuestion would
        // keep them and Next locked.
        if (drawn != DrawStatus::Drawn) {
            cancelQuestion();
            return;
        }
        PrepareChoices(m_question, selfJudged);
        // The review gives the reference straight away, so there is nothing to reveal or judge.
        if (state.ReviewMode == 1)
            Panel3D7->setCaption(m_question.QuestionParts[2]);
        if (m_question.DrawResult != 1000)
            break;
        if (--passesLeft <= 0) {
            cancelQuestion();
            return;
        }
    }
    showQuestion();
}

void Form9a::showQuestion()
{
    const AppState& state = appState();
    const QString& text = m_question.QuestionParts[1];
    Panel3D3->setCaption(QString());
    // The order counts: the width comes first because the text wraps to it, then the text, then
    // the font that makes the wrapped text fit the height. Only after that is the label's size
    // final and can it be centred.
    setDesignedWidth(Label2, designedTwips(Panel3D3).width() * 0.9);
    Label2->setCaption(text);
    const bool smaller = state.DisplayMode == Display::Smaller;
    // Text longer than 420 characters starts from a smaller font, 11 points instead of 14, or 8
    // instead of 10 on the smaller display.
    const bool longText = text.size() > 420;
    // A question too long for the panel at its size is shown smaller, whole.
    Label2->fitDesignedFont(smaller ? (longText ? 8 : 10) : (longText ? 11 : 14), Panel3D3->contentRect().height());
    const QRectF panel = designedTwips(Panel3D3);
    const QRectF label = designedTwips(Label2);
    moveDesigned(Label2, (panel.width() - label.width()) / 2, (panel.height() - label.height()) / 2);
    Label2->show();

    if (!selfJudgedMode()) {
        const char* letters[] = {"A - ", "B - ", "C - ", "D - "};
        for (int i = 0; i < 4; ++i)
            Panel3D4[std::size_t(i)]->setCaption(QString::fromLatin1(letters[i]) + m_question.choice(i));
    } else if (state.ReviewMode == 0) {
        Panel3D7->setCaption(kRevealPrompt);
    }
    // Next stays off until the question is judged. RevealAnswer also reads this: an enabled button
    // means that no question is waiting for an answer.
    Command3->setEnabled(false);
    mONext->setEnabled(false);
    m_questionShown = true;
    // A scripture under review needs no answer, so Next and the lesson choice open again at once.
    if (state.ReviewMode == 1) {
        Command3->setEnabled(true);
        mONext->setEnabled(true);
        focusStartButton();
        Frame3D4->setEnabled(true);
    }
    m_answerGiven = false;
}

void Form9a::cancelQuestion()
{
    // Nothing of this level can be asked this way: say so and let the options change.
    // The message panel goes back to how the draw left it before the level was chosen:
    // no question, no points at stake.
    Panel3D5->setCaption(QString());
    ShowDirectionsWarning(kNoQuestionsThisWay, false);
    // Empties the question that failed, so none of its texts can be shown or judged later.
    m_question.clearParts();
    Label2->hide();
    Panel3D3->setCaption(kQuestionsPanel);
    if (!selfJudgedMode()) {
        for (Panel3D* choice : Panel3D4)
            choice->setCaption(QString());
    }
    m_questionShown = false;
    m_answerGiven = false;
    unlockOptions();
    // The button must be enabled and shown before focusStartButton is called, because that does
    // nothing for a disabled or hidden one.
    Command3->setEnabled(true);
    Command3->show();
    mONext->setEnabled(true);
    focusStartButton();
}

void Form9a::SelectPlayers(int index)
{
    index = std::clamp(index, 0, 3);
    uncheckPlayerMenus();
    Panel3D6[0]->setEnabled(true);
    Panel3D15->hide();
    Panel3D15->setFloodPercent(0);
    // Starts a new round: all scores are dropped, and the Start caption makes the next
    // AskNextQuestion treat itself as the first.
    m_score.reset(index + 1);
    Command3->setText(kStart);
    const bool several = index > 0;
    Frame3D6->setEnabled(several);
    mOPlO->setEnabled(several);
    for (OptionButton* option : Option3D6)
        option->setEnabled(several);
    // Brings all four panels to one common state first, so that the switch below only has to take
    // away or rename what the chosen number does not use. Going from one player to four therefore
    // leaves none of the single-player captions behind.
    for (int i = 0; i < 4; ++i) {
        Panel3D6[std::size_t(i)]->show();
        if (i > 0)
            Panel3D6[std::size_t(i)]->setEnabled(false);
        Panel3D6[std::size_t(i)]->setCaption(QStringLiteral("Player %1").arg(i + 1));
        Label1[std::size_t(i)]->show();
        Label1[std::size_t(i)]->setCaption(QString());
    }
    setOptionForeColor(Option3D2[std::size_t(index)], console(Black));
    mOPlN[std::size_t(index)]->setChecked(true);
    switch (index + 1) {
    // A single player has no opponents to list, so the first three panels are turned into points
    // earned, total points and percentage.
    case 1:
        Panel3D6[1]->setEnabled(true);
        Panel3D6[2]->setEnabled(true);
        Panel3D15->show();
        Panel3D6[3]->hide();
        Label1[3]->hide();
        Panel3D6[0]->setCaption(QStringLiteral("Points Earned"));
        Panel3D6[1]->setCaption(QStringLiteral("Total Points"));
        Panel3D6[2]->setCaption(QStringLiteral("Percentage"));
        break;
    case 2:
        Panel3D6[2]->hide();
        Panel3D6[3]->hide();
        Label1[2]->hide();
        Label1[3]->hide();
        break;
    case 3:
        Panel3D6[3]->hide();
        Label1[3]->hide();
        break;
    default:
        break;
    }
}

void Form9a::SelectPlayerOption(int index)
{
    index = std::clamp(index, 0, 1);
    // The index is cast directly, so the values of PlayerOption must follow the order of the two
    // buttons: until a wrong answer, then next player.
    m_playerOption = PlayerOption(index);
    setOptionForeColor(Option3D6[std::size_t(index)], console(Black));
    focusStartButton();
    mOPlON->setChecked(index == 1);
    mOPlOU->setChecked(index == 0);
}

void Form9a::SelectDifficulty(int index)
{
    index = std::clamp(index, 0, 1);
    m_difficultyOption = std::int16_t(index);
    if (index == 1) {
        mOQ1N->setChecked(true);
        mOQ1M->setChecked(false);
        // Hiding the choices uncovers the answer panel beneath them, which now takes the clicks
        // that reveal the answer.
        for (Panel3D* choice : Panel3D4)
            choice->hide();
        Panel3D7->setEnabled(true);
        Panel3D7->setCaption(QStringLiteral("After Question is Displayed in Panel Above") + kCR + kRevealPrompt);
        setOptionForeColor(Option3D3[1], console(Black));
    } else {
        setOptionForeColor(Option3D3[0], console(Black));
        mOQ1M->setChecked(true);
        mOQ1N->setChecked(false);
        const char* captions[] = {"Possible", "Answers Will", "Be Displayed", "Here"};
        for (int i = 0; i < 4; ++i) {
            Panel3D* choice = Panel3D4[std::size_t(i)];
            choice->setCaption(QString());
            choice->setForeColor(console(Black));
            choice->setBackColor(Frame1->backColor());
            setUnderline(choice, false);
            choice->show();
            choice->setCaption(QString::fromLatin1(captions[i]));
        }
        // Only the choices take clicks.
        Panel3D7->setEnabled(false);
    }
    // Changing the difficulty drops the question on display. Until the next one is drawn, picking
    // a choice only brings up the reminder to click Next.
    m_questionShown = false;
    Label2->hide();
    Panel3D3->setCaption(kQuestionsPanel);
}

void Form9a::SelectLevel(int index)
{
    index = std::clamp(index, 0, 4);
    uncheckLevelMenus();
    // Index 4 stores 5, which is no level of its own; AskNextQuestion draws a level for it or
    // clamps it.
    m_questionLevel = std::int16_t(index + 1);
    m_computerLevel = index == 4;
    // setChecked does not raise the triggered signal the menu entries are connected to, so marking
    // an entry here cannot start the selection again.
    mOQ2N[std::size_t(index)]->setChecked(true);
}

void Form9a::ResetPlayers()
{
    m_computerLevel = false;
    m_drawnVolume = 0;
    m_questionPoints = 0;
    // The fields are also set directly, because selecting an option that is already selected runs
    // no handler and would leave the old values in place.
    m_score.reset(1);
    Option3D2[0]->setValue(true);
    for (int i = 1; i < 4; ++i)
        Label1[std::size_t(i)]->hide();
    Option3D3[0]->setValue(true);
    Option3D6[0]->setValue(true);
    m_difficultyOption = 0;
    m_questionShown = false;
}

void Form9a::setOptionFramesEnabled(bool enabled)
{
    Frame3D2->setEnabled(enabled);
    Frame3D3->setEnabled(enabled);
    // The choice of how turns pass has no meaning for one player and stays locked there, whatever
    // is asked for.
    if (m_score.playerCount() >= 2) {
        Frame3D6->setEnabled(enabled);
        mOPlO->setEnabled(enabled);
    }
}

void Form9a::focusStartButton()
{
    // Skips a button that is disabled or has given its place to Yes and No.
    if (Command3->isEnabled() && !Command3->isHidden())
        Command3->setFocus();
}

void Form9a::uncheckPlayerMenus()
{
    for (QAction* entry : mOPlN)
        entry->setChecked(false);
}

void Form9a::uncheckLevelMenus()
{
    for (QAction* entry : mOQ2N)
        entry->setChecked(false);
}

void Form9a::uncheckLessonMenus()
{
    for (QAction* entry : mONN)
        entry->setChecked(false);
    mOAll->setChecked(false);
}

void Form9a::warnNext()
{
    ShowDirectionsWarning(QStringLiteral("Please Click Next to Resume Activity"), false);
}

void Form9a::warnYesNo()
{
    ShowDirectionsWarning(QStringLiteral("Please select Yes or No to Continue"), false);
}

// ---------------------------------------------------------------- judging

void Form9a::CheckAnswer(int index)
{
    if (index < 0 || index > 3)
        return;
    const bool selfJudged = selfJudgedMode();
    // In the mode without choices, the first D reveals the answer instead of judging it. The flag
    // is set before the call, so a second D does not reveal again.
    if (selfJudged && index == 3 && !m_answerGiven) {
        m_answerGiven = true;
        RevealAnswer();
        return;
    }
    // Yes and No are waiting for an answer, so further letters are ignored without a message.
    if (selfJudged && !Command4[0]->isHidden())
        return;
    if (m_answerGiven || !m_questionShown) {
        warnNext();
        return;
    }

    // Set before anything is scored, so a second pick for the same question gets the reminder and
    // earns no points.
    m_answerGiven = true;
    Command3->setEnabled(true);
    mONext->setEnabled(true);
    focusStartButton();
    if (m_score.playerCount() >= 2) {
        Frame3D6->setEnabled(true);
        mOPlO->setEnabled(true);
    }

    AppState& state = appState();
    // The slot the correct answer was dealt to, not a text that merely ends like it.
    const bool right = m_question.isRightChoice(index);
    Panel3D* chosen = Panel3D4[std::size_t(index)];
    if (!right) {
        state.AnswerFlag = 0;
        SetNoDropPointer();
        // RightChoice is clamped before it is used as an index, so a value outside 0 to 3 marks
        // one of the four panels instead of reading past the array.
        Panel3D* correct = Panel3D4[std::size_t(std::clamp<int>(m_question.RightChoice, 0, 3))];
        setUnderline(correct, true);
        correct->setBackColor(console(Blue));
        correct->setForeColor(console(White));
        chosen->setForeColor(console(LightGrey));
        chosen->setBackColor(console(Red));
        Panel3D5->setForeColor(console(Red));
        Panel3D5->setCaption(QStringLiteral("  Incorrect!  Correct Answer is: ") + kCR + m_question.QuestionParts[2]);
    } else {
        state.AnswerFlag = 1;
        chosen->setBackColor(console(Blue));
        chosen->setForeColor(console(White));
        Panel3D5->setForeColor(console(Blue));
        Panel3D5->setCaption(QStringLiteral("That is Correct!"));
        // Credits the current player, so this and the label update have to come before passTurn
        // changes who that is.
        m_score.addRight(m_questionPoints);
        if (m_score.playerCount() >= 2) {
            const int player = m_score.currentPlayer();
            Label1[std::size_t(player - 1)]->setCaption(QString::number(m_score.playerPoints(player)));
        }
    }
    // Whether the turn passes depends on both the result and the chosen player option, so this
    // runs after right and wrong answers alike.
    if (QuizScore::turnPasses(right, m_playerOption))
        passTurn();
    // Must run exactly once for a judged question: for a single player it also adds the question's
    // points to the possible total.
    updateScoreboard();
    unlockOptions();

    PlayAnswerSound(right);
    // The flag holds the result only while the answer sound plays and is put back to 0 whatever
    // the result was.
    state.AnswerFlag = 0;
    PauseAfterAnswerSound(WrongAnswerPause::NoDropThenWaitIfBeepOrNone);
}

void Form9a::passTurn()
{
    // When the score reports that no turn has passed, the highlighted panel stays as it is.
    if (!m_score.passTurn())
        return;
    for (Panel3D* player : Panel3D6)
        player->setEnabled(false);
    // Players count from 1 and panels from 0. The enabled panel is what shows whose turn it is.
    Panel3D6[std::size_t(m_score.currentPlayer() - 1)]->setEnabled(true);
}

void Form9a::updateScoreboard()
{
    if (m_score.playerCount() == 1) {
        // Brings back the labels that ResetPlayers hid. The test reads the total before this
        // question is added, so it holds on the first question, when the total is 0.
        if (m_score.pointsPossible() <= 40) {
            Panel3D6[1]->setEnabled(true);
            Panel3D6[2]->setEnabled(true);
            Label1[1]->show();
            Label1[2]->show();
        }
        Label1[0]->setCaption(QString::number(m_score.pointsEarned()));
        // The percentage below needs this question in the total. Read earlier, it would set the
        // points just earned against the questions before.
        m_score.addPossible(m_questionPoints);
        Label1[1]->setCaption(QString::number(m_score.pointsPossible()));
        Panel3D15->setFloodPercent(m_score.percentCorrect());
        return;
    }
    const int player = m_score.currentPlayer();
    // After a passed turn this is the next player's label; the player who just scored was written
    // by CheckAnswer before the turn passed.
    Label1[std::size_t(player - 1)]->setCaption(QString::number(m_score.playerPoints(player)));
}

void Form9a::unlockOptions()
{
    // Opens only the frame this window uses; the other one was hidden by loadQuizSteps.
    if (m_lesson)
        Frame3D4->setEnabled(true);
    else
        Frame3D1->setEnabled(true);
    mOPl->setEnabled(true);
    mOQ1->setEnabled(true);
    mOQ2->setEnabled(true);
    mON->setEnabled(true);
    setOptionFramesEnabled(true);
}

void Form9a::RevealAnswer()
{
    // An enabled Next button means that no question is open: none has been asked, or it has been
    // judged, or a review shows the reference already.
    if (Command3->isEnabled()) {
        warnNext();
        return;
    }
    // Yes and No are visible once the answer has been revealed, so a second click asks for one of
    // them instead of revealing again.
    if (!Command4[0]->isHidden()) {
        warnYesNo();
        return;
    }
    if (selfJudgedMode()) {
        mOY->setVisible(true);
        mONo->setVisible(true);
    }
    // 500 marks a question already judged by JudgeSelfAnswer, and 1000 a record that
    // AskNextQuestion passed over. Neither can be revealed for judging.
    if (m_question.DrawResult >= 500)
        return;
    Panel3D7->setCaption(kCorrectAnswerIs + kCR + m_question.QuestionParts[2] + kCR
                         + QStringLiteral("Was Your Answer Correct?"));
    Command4[0]->show();
    Command4[1]->show();
    // Hiding Next makes Yes or No the only way on. JudgeSelfAnswer shows it again.
    Command3->hide();
    Command4[0]->setFocus();
}

void Form9a::JudgeSelfAnswer(int index)
{
    if (index < 0 || index > 1)
        return;
    if (selfJudgedMode()) {
        mOY->setVisible(false);
        mONo->setVisible(false);
    }
    // The mark set below makes a second Yes or No for the same question end here, so points are
    // counted once.
    if (m_question.DrawResult == 500)
        return;
    m_question.DrawResult = 500;

    const bool several = m_score.playerCount() >= 2;
    if (index == 0) {
        m_score.addRight(m_questionPoints);
        if (several) {
            const int player = m_score.currentPlayer();
            Label1[std::size_t(player - 1)]->setCaption(QString::number(m_score.playerPoints(player)));
            // A Yes passes the turn only under the Next Player option, while a No below passes it
            // under both. With two players and a 20-point question, Yes gives player 1 the 20
            // points, and player 2 is next only under Next Player.
            if (m_playerOption == PlayerOption::NextPlayer)
                passTurn();
        }
    } else if (several) {
        passTurn();
        if (m_playerOption == PlayerOption::UntilWrongAnswer) {
            const int player = m_score.currentPlayer();
            Label1[std::size_t(player - 1)]->setCaption(QString::number(m_score.playerPoints(player)));
        }
    }
    // For a single player the possible total has to grow after a No as well, so this runs for both
    // answers.
    if (!several)
        updateScoreboard();

    Command4[0]->hide();
    Command4[1]->hide();
    Panel3D7->setCaption(kCorrectAnswerIs + kCR + m_question.QuestionParts[2]);
    unlockOptions();
    Command3->setEnabled(true);
    Command3->show();
    mONext->setEnabled(true);
    PlayAnswerSound(index == 0);
    focusStartButton();
}

// ---------------------------------------------------------------- lesson scriptures

DrawStatus Form9a::DrawLessonScripture()
{
    AppState& state = appState();
    const bool selfJudged = selfJudgedMode();
    // Each pass uses up one record or fails, so twice the capacity of all sections plus 16 is a
    // bound that ends the search when the texts stay empty.
    int passesLeft = 16;
    for (int s = 1; s <= m_lessonBank.sections(); ++s)
        passesLeft += kDrawAttemptsPerRecord * m_lessonBank.capacity(s);

    while (passesLeft-- > 0) {
        m_question.clearParts();
        // With all lessons chosen, each pass of a quiz draws its lesson anew, and the titles must
        // follow, because the heading below is built from them.
        if (m_allLessons && state.ReviewMode == 0) {
            if (RandomSource* random = services().random)
                m_lessonNumber = std::int16_t(drawFrom(*random, Lessons::kSections));
            ShowLessonPrinciples();
        }
        // A number outside the lessons falls back to the first one before it is used as a section.
        if (m_lessonNumber < 1 || m_lessonNumber > Lessons::kSections)
            m_lessonNumber = 1;

        // A lesson with nothing to show passes the review on to the next, at most once round.
        int section = m_lessonNumber;
        bool found = false;
        for (int hops = 0; hops <= Lessons::kSections; ++hops) {
            section = m_lessonNumber;
            const int count = m_lessonBank.SectionCount(section);
            // A quiz lesson is finished when as many scriptures have been shown as it has. The
            // review also stops by position, because choosing a principle can move it forward
            // without showing what lies between.
            const bool finished = state.ReviewMode == 0
                                      ? m_lessonBank.DisplayedCount(section) >= count
                                      : m_lessonBank.DisplayedCount(section) >= count || m_question.DrawnRecord >= count;
            if (finished) {
                m_lessonBank.resetSection(section);
                ShowAllDisplayedMessage(section, allDisplayedState());
                // Mode 2 makes the branch below move on to the next lesson. In a quiz the mode
                // stays 0, and the same lesson simply starts again.
                if (state.ReviewMode == 1)
                    state.ReviewMode = 2;
            }
            if (state.ReviewMode == 2) {
                state.ReviewMode = 1;
                // After the last lesson the remainder is 0, which leads back to lesson 1.
                m_lessonNumber = std::int16_t(section % Lessons::kSections + 1);
                // Position 0 lets the new lesson begin at its first record when the counter is
                // raised below.
                m_question.DrawnRecord = 0;
                ShowLessonPrinciples();
                continue;
            }
            // An empty lesson counts as finished, so a review hops over it. When every lesson is
            // empty, the hops run out and found stays false.
            found = count > 0;
            break;
        }
        if (!found)
            return DrawStatus::NothingToAsk;
        if (state.ReviewMode == 0 && !m_lessonBank.hasAskableQuestion(section, selfJudged))
            return DrawStatus::NothingToAsk;

        if (state.ReviewMode != 0) {
            // The review goes through the records in order: DrawnRecord is the last one shown, or
            // the position that ChoosePrinciple set.
            ++m_question.DrawnRecord;
        } else {
            // A result of 0 means that no unused record is left. The marks are then cleared for
            // one more try, and a second 0 gives up.
            int record = m_lessonBank.drawUnusedRecord(section);
            if (record == 0) {
                m_lessonBank.resetSection(section);
                record = m_lessonBank.drawUnusedRecord(section);
            }
            if (record == 0)
                return DrawStatus::NothingToAsk;
            m_lessonBank.setUsedMark(section, record, 1);
            m_question.DrawnRecord = std::int16_t(record);
        }
        const int record = m_question.DrawnRecord;
        // This count is what the finished test above compares with the size of the lesson.
        m_lessonBank.setDisplayedCount(section, std::int16_t(m_lessonBank.DisplayedCount(section) + 1));
        m_question.QuestionParts[1] = m_lessonBank.questionText(section, record);
        m_question.AnswerParts[0] = m_lessonBank.answerField(section, record);

        const int principle = PrincipleOfRecord(section, record);
        if (record == PrincipleFirstRecord(section, principle) && state.ReviewMode == 1) {
            // Mode 9 lets the list move its highlight to the new principle. ChoosePrinciple
            // returns at once in this mode; otherwise the selection made by code would put the
            // placeholders up and change the position in the middle of the draw.
            state.ReviewMode = 9;
            m_currentPrinciple = std::int16_t(principle);
        }
        Panel3D2->setCaption(LessonTitle(section) + kCR + m_principleTitles[std::size_t(principle)]);
        if (state.ReviewMode == 9) {
            ShowLessonPrinciples();
            // Back to the resting mode of the review, so that the user's own choice of a principle
            // works again.
            state.ReviewMode = 1;
        }
        if (!m_question.QuestionParts[1].isEmpty() && !m_question.AnswerParts[0].isEmpty())
            return DrawStatus::Drawn;
        // Reached when the question or answer text came out empty: the file is read again before
        // the next pass, and passesLeft limits how often.
        m_lessonBank.ReadQuestionFile();
    }
    m_question.clearParts();
    return DrawStatus::NothingToAsk;
}

void Form9a::ShowLessonPrinciples()
{
    // The review's modes keep these nested runs to three deep; more is a fault.
    if (m_principleDepth >= 6)
        return;
    ++m_principleDepth;
    // Lowers the depth on each way out, early returns and exceptions included, so the guard above
    // cannot stay raised.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_principleDepth};

    AppState& state = appState();
    // The mode decides how much is done. 0 only loads the titles, and 9 keeps titles and principle
    // and moves the highlight. 1, 2 and 3 go back to principle 0, and only 1 also selects the
    // lesson's option.
    if (state.ReviewMode != 0 && state.ReviewMode != 9) {
        m_currentPrinciple = 0;
        // A change of option runs ChooseLesson, which sets mode 3 and calls this method again.
        // Mode 3 does not select the lesson, so the nesting ends there.
        if (state.ReviewMode == 1 && m_lessonNumber >= 1 && m_lessonNumber <= Lessons::kSections)
            Option3D4[std::size_t(m_lessonNumber - 1)]->setValue(true);
    }
    if (state.ReviewMode != 9 && m_lessonNumber >= 1 && m_lessonNumber <= Lessons::kSections) {
        for (int i = 0; i < Lessons::kPrincipleSlots; ++i)
            m_principleTitles[std::size_t(i)] = PrincipleTitle(m_lessonNumber, i);
    }
    if (state.ReviewMode == 0)
        return;
    paintPrinciples();
    letPendingEventsRun();
    if (state.ReviewMode == 1 || state.ReviewMode == 3 || state.ReviewMode == 9) {
        for (int i = 0; i < Lessons::kPrincipleSlots; ++i) {
            // Uses the flags paintPrinciples has just set. In modes 1 and 3 a changed option runs
            // ChoosePrinciple, which comes back here in mode 2, where no option is selected.
            if (m_principleCurrent[std::size_t(i)]) {
                Option3D5[std::size_t(i)]->setValue(true);
                break;
            }
        }
        letPendingEventsRun();
    }
    // Modes 2 and 3 last for one run; the review then returns to its resting mode 1.
    if (state.ReviewMode == 2 || state.ReviewMode == 3)
        state.ReviewMode = 1;
}

void Form9a::paintPrinciples()
{
    for (int i = 0; i < Lessons::kPrincipleSlots; ++i) {
        OptionButton* option = Option3D5[std::size_t(i)];
        const QString& title = m_principleTitles[std::size_t(i)];
        const bool current = i == m_currentPrinciple;
        // ShowLessonPrinciples reads this to find the option to select, so the list must be
        // painted before it looks.
        m_principleCurrent[std::size_t(i)] = current;
        option->setText(literalCaption(title));
        setOptionForeColor(option, current ? console(Black) : kGrey);
        QFont font = option->font();
        if (font.underline() != current) {
            font.setUnderline(current);
            option->setFont(font);
        }
        option->setVisible(!title.isEmpty());
    }
    // Comes last because it measures the captions set above.
    fitPrincipleFont();
}

void Form9a::fitPrincipleFont()
{
    // The longest titles would not fit the list at the window's font: the whole list
    // takes the largest designed size at which every title fits on one line, down to the
    // readable size; a title still too long there takes two lines. Measured at the
    // designed size, so the resizer's scale keeps it fitting.
    const auto room = [](OptionButton* option) {
        // What remains for the text after the round indicator, its spacing and 4 pixels to spare.
        return twipsToPixels(kPrincipleWidth)
            - option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option)
            - option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) - 4;
    };
    const auto sized = [](const OptionButton* option, double points) {
        QFont font = option->font();
        font.setPointSizeF(points);
        return font;
    };
    const double least = readableFont(sized(Option3D5[0], 6.0)).pointSizeF();
    double points = 8.25;
    // Tries sizes from 8.25 points down in steps of 0.25 and stops at the first where each title
    // fits on one line. If none does, the size ends at the least allowed one.
    for (; points > least; points -= 0.25) {
        bool fits = true;
        for (OptionButton* option : Option3D5) {
            if (!option->text().isEmpty())
                fits = fits && QFontMetrics(sized(option, points)).horizontalAdvance(option->text()) <= room(option);
        }
        if (fits)
            break;
    }
    points = std::max(least, points);

    // Each title takes the lines it needs; the options keep their designed pitch while
    // every title takes one, and close up to give a longer one its second line.
    std::array<double, Lessons::kPrincipleSlots> heights{};
    double needed = 0;
    int shown = 0;
    for (std::size_t i = 0; i < Option3D5.size(); ++i) {
        OptionButton* option = Option3D5[i];
        const QFontMetrics metrics(sized(option, points));
        const int spacing = std::max(1, metrics.lineSpacing());
        const int wrapped = metrics.boundingRect(QRect(0, 0, room(option), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                 option->text()).height();
        // Adding half a line before dividing rounds to whole lines: with a spacing of 14, a height
        // of 28 gives (28 + 7) / 14 = 2.
        const int lines = std::max(1, (wrapped + spacing / 2) / spacing);
        heights[i] = lines == 1 ? kPrincipleHeight : pixelsToTwips(lines * metrics.lineSpacing()) + 60;
        if (!option->text().isEmpty()) {
            needed += heights[i] + kPrincipleGap;
            ++shown;
        }
    }
    const double space = designedTwips(Frame3D5).height() - kPrincipleTop - 45;
    // Only the heights shrink; the gaps keep their size. Seven options of 285 and one of 500 need
    // 2575 twips with their gaps, while 2355 are there. The 2275 left for heights of 2495 give a
    // scale of about 0.91.
    const double scale = needed > space && needed > 0 ? (space - shown * kPrincipleGap) / (needed - shown * kPrincipleGap) : 1.0;
    double top = kPrincipleTop;
    for (std::size_t i = 0; i < Option3D5.size(); ++i) {
        OptionButton* option = Option3D5[i];
        setDesignedFontPoints(option, points);
        setDesignedGeometry(option, 120, top, kPrincipleWidth, heights[i] * scale);
        // An option without a title is hidden and takes no room, so the next one moves up into its
        // place.
        if (!option->text().isEmpty())
            top += heights[i] * scale + kPrincipleGap;
    }
}

void Form9a::ChooseLesson(int index)
{
    if (index < 0 || index > 6)
        return;
    AppState& state = appState();
    uncheckLessonMenus();
    m_lessonNumber = std::int16_t(index + 1);
    m_allLessons = index == 6;
    m_question.DrawnRecord = 0;
    // Mode 3 keeps ShowLessonPrinciples from selecting the lesson's option again, which is what
    // brought the call here. That method puts the mode back to 1.
    if (state.ReviewMode == 1)
        state.ReviewMode = 3;
    m_currentPrinciple = 0;
    ShowLessonPrinciples();
    // In the review the chosen lesson starts again at its first scripture.
    if (state.ReviewMode != 0 && m_lessonNumber <= Lessons::kSections) {
        // Set a second time because ShowLessonPrinciples may have run ChoosePrinciple, which moves
        // the position and the displayed count.
        m_question.DrawnRecord = 0;
        m_lessonBank.setDisplayedCount(m_lessonNumber, 0);
    }
    // ChoosePrinciple may have put the placeholders up already; clearing the flag has them written
    // afresh for the chosen lesson.
    m_placeholdersShown = false;
    if (state.ReviewMode == 1 || state.ReviewMode == 3)
        ShowReviewPlaceholders();
    if (index < 6)
        mONN[std::size_t(index)]->setChecked(true);
    else
        mOAll->setChecked(true);
    // The option can be hidden, or the window not yet shown while loading, and then the focus is
    // left where it is.
    if (OptionButton* option = Option3D4[std::size_t(index)]; option->isVisible())
        option->setFocus();
}

void Form9a::ChoosePrinciple(int index)
{
    AppState& state = appState();
    // Outside the review the principles have no effect, and mode 9 marks a selection that the draw
    // made itself to move the highlight.
    if (index < 0 || index >= Lessons::kPrincipleSlots || state.ReviewMode == 9 || !m_review)
        return;
    ShowReviewPlaceholders();
    if (m_lessonNumber >= 1 && m_lessonNumber <= Lessons::kSections) {
        // The next scripture shown is record position + 1. The displayed count follows the
        // position, so the lesson still ends at its last record.
        const int position = PrincipleJump(m_lessonNumber, index);
        m_question.DrawnRecord = std::int16_t(position);
        m_lessonBank.setDisplayedCount(m_lessonNumber, std::int16_t(position));
    }
    state.ReviewMode = 2;
    ShowLessonPrinciples();
    // Set only after the call, because in mode 2 ShowLessonPrinciples goes back to principle 0.
    // The second painting then moves the highlight to the chosen one.
    m_currentPrinciple = std::int16_t(index);
    paintPrinciples();
}

void Form9a::ShowReviewPlaceholders()
{
    // Nested calls reach this several times for one choice. The flag makes the texts go up once,
    // until AskNextQuestion or ChooseLesson clears it.
    if (m_placeholdersShown)
        return;
    for (Panel3D* choice : Panel3D4)
        choice->setCaption(QString());
    Panel3D2->setCaption(QStringLiteral("LESSON NUMBER AND PRINCIPLE"));
    Label2->hide();
    Panel3D3->setCaption(QStringLiteral("Scripture Will Be Displayed In This Panel"));
    Panel3D7->setCaption(QStringLiteral("Appropriate Scripture Reference Will Be Displayed Here"));
    m_placeholdersShown = true;
}

void Form9a::HideReviewMenus()
{
    // The review has neither players nor a difficulty to choose, so their menus go together with
    // the separator that set them apart.
    mOPl->setVisible(false);
    mOPlO->setVisible(false);
    mO2->setVisible(false);
    mOQ1->setVisible(false);
}

} // namespace vz
