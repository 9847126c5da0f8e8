#include "tictactoewindow.h"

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
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/procedures.h"
#include "shell/sounds.h"

#include <QAction>
#include <QMenu>

namespace vz {

namespace {

const QString kRevealHint = QStringLiteral("(Click Here or Press D to Display Correct Answer)");
const QString kSaveQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
const std::array<QString, 4> kAnswerPlaceholders = {QStringLiteral("Possible"), QStringLiteral("Answers Will"),
                                                    QStringLiteral("Be Displayed"), QStringLiteral("Here")};
const std::array<QString, 4> kChoiceLetters = {QStringLiteral("A - "), QStringLiteral("B - "),
                                               QStringLiteral("C - "), QStringLiteral("D - ")};

// Longer questions go into the word-wrapping label.
constexpr int kLongQuestion = 255;
// The word-wrapping question label's designed size, from which a long question is made smaller.
constexpr double kLongQuestionPoints = 9.75;
// AskQuestion draws again while a question cannot be asked this way; a bank that keeps
// offering such questions must not hold the window for ever.
constexpr int kMaxRedraws = 10000;

void setUnderline(QWidget* widget, bool underline)
{
    QFont font = widget->font();
    font.setUnderline(underline);
    widget->setFont(font);
}

// An option frame on its panel, the options in one row.
Frame3D* makeOptionFrame(Panel3D* panel, const QString& name, const QString& caption)
{
    const double w = pixelsToTwips(panel->width());
    const double h = pixelsToTwips(panel->height());
    return makeFrame(panel, name, caption, 30, 15, w - 60, h - 60, 8.25, false);
}

} // namespace

// ---------------------------------------------------------------- construction

TicTacToeWindow::TicTacToeWindow(const TicTacToeConfiguration& configuration, QWidget* parent)
    : ActivityWindow(parent)
    , m_config(configuration)
    , m_game(configuration.topics)
{
    setObjectName(m_config.windowName);
    setWindowTitle(m_config.caption);
    setFont(legacyFont(kDesignFace, 8.25));
    for (std::size_t n = 0; n < m_banks.size(); ++n) {
        m_banks[n].setFile(m_config.banks[n]);
        m_banks[n].setRestartAnnouncer(ticTacToeAnnouncer());
    }

    buildControls();
    buildMenus();
    connectControls();
    setCancelButton(Command1);


    ActivityFrameParameters p;
    p.mainPanel = SSPanel5;
    p.startButton = Command2;
    p.wallpaperImage = Image1;
    p.defaultColorSource = Frame1;
    p.panelColorList = {Panel3D1, SSPanel5};
    p.defaultColorPanels = {Panel3D4[0], Panel3D4[1], Panel3D4[2], Panel3D4[3], SSPanel2, SSPanel3, SSPanel4,
                            Panel3D3, Panel3D5, Panel3D7, Panel3D12, Panel3D13};
    for (Panel3D* square : SSPanel1)
        p.defaultColorPanels.push_back(square);
    p.clearsNextActivity = false;
    p.disabledEntries = {m_config.activityCode, ActivityCode::FamilyNames};
    p.firstStatus = ActivityFrameParameters::FirstStatus::StartTextAtLoad;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    p.ownLoadSteps = [this] { loadSteps(); };
    p.ownLoadStepsBeforeDock = [this] { loadStepsBeforeDock(); };
    p.ownPanelLayout = [this] { LayOutAnswerPanels(); };
    if (m_config.showsMainPanelTwice) {
        p.ownActivationEnd = [this] {
            letPendingEventsRun();
            SSPanel5->show();
            letPendingEventsRun();
        };
    }
    p.sideButtons = standardSideButtons();
    p.helpTopic = [] { return 2008; };
    p.fallbackColor = 8421376;
    const RecordRef record = m_config.savedColorRecord;
    p.savedColorRecord = [record] { return record; };
    p.saveQuestion = kSaveQuestion;
    p.askSave = ActivityFrameParameters::AskSave::WhileClosing;
    p.clearsChangedAfterQuestion = true;
    p.soundMenuEntry = mOSO;
    p.soundSideButton = 2;
    p.soundMenuShowsStatus = true;
    p.offersFamilyNames = false;
    p.popupControls = {Command1, Command2, Command4[0], Command4[1], Frame1, Frame3D1, Frame3D3, Image1, Image2,
                       Label2, Panel3D1, Panel3D3, Panel3D5, Panel3D7, Panel3D12, Panel3D13, SSFrame1, SSPanel2,
                       SSPanel3, SSPanel4};
    for (QWidget* w : Label1)
        p.popupControls.push_back(w);
    for (QWidget* w : Label3)
        p.popupControls.push_back(w);
    for (QWidget* w : Option3D1)
        p.popupControls.push_back(w);
    for (QWidget* w : Option3D2)
        p.popupControls.push_back(w);
    for (QWidget* w : Option3D3)
        p.popupControls.push_back(w);
    for (QWidget* w : Panel3D4)
        p.popupControls.push_back(w);
    for (QWidget* w : SSPanel1)
        p.popupControls.push_back(w);
    if (!m_config.showsMainPanelTwice)
        p.popupControls.push_back(SSPanel5);
    // The question is part of the frame's closing; a failed bank file closes the window.
    p.closesOnLoadError = true;
    p.resetOnClose = [this] {
        ClearGameState();
        AppState& state = appState();
        state.LessonScriptures = 0;
        state.ReviewMode = 0;
        state.AnswerFlag = 0;
        state.ScriptureVolume = 0;
    };
    p.letEventsRunOnReturn = true;
    SetUpActivityWindow(std::move(p));
}

TicTacToeWindow::~TicTacToeWindow() = default;

void TicTacToeWindow::buildControls()
{
    const TicTacToeLayout& l = m_config.layout;
    QWidget* area = centralWidget();

    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->hide();
    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    placeTwips(Image2, 0, 0, 480, 480);

    SSPanel5 = makePanel(area, QStringLiteral("SSPanel5"), QString(), l.mainPanel.left, l.mainPanel.top,
                         l.mainPanel.width, l.mainPanel.height, 8.25, false);
    if (!m_config.showsMainPanelTwice)
        SSPanel5->hide();

    Panel3D1 = makePanel(SSPanel5, QStringLiteral("Panel3D1"), QString(), l.innerPanel.left, l.innerPanel.top,
                         l.innerPanel.width, l.innerPanel.height, 8.25, false);

    Frame1 = new Frame3D(Panel3D1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBackColor(kButtonFace);
    Frame1->hide();

    for (int i = 0; i < 9; ++i) {
        const TwipsRect& r = l.squares[std::size_t(i)];
        Panel3D* square =
            makePanel(Panel3D1, indexedName("SSPanel1", i), QString(), r.left, r.top, r.width, r.height, 12);
        square->setForeColor(consoleColor(0));
        SSPanel1[std::size_t(i)] = square;
    }

    SSPanel2 = makePanel(Panel3D1, QStringLiteral("SSPanel2"), QString(), l.turnPanel.left, l.turnPanel.top,
                         l.turnPanel.width, l.turnPanel.height, 12);

    SSPanel3 = makePanel(Panel3D1, QStringLiteral("SSPanel3"), QString(), l.scorePanel.left, l.scorePanel.top,
                         l.scorePanel.width, l.scorePanel.height, 12);
    setUnderline(SSPanel3, true);
    SSPanel3->setCaption(QStringLiteral("Wins"));
    SSPanel3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const std::array<QString, 3> headings = {QStringLiteral("X"), QStringLiteral("O"), QStringLiteral("Cat")};
    const std::array<WinColor, 3> scoreColors = {0x00800000u, 0x80000012u, 0x00C000C0u};
    const double column = l.scorePanel.width / 3;
    for (int i = 0; i < 3; ++i) {
        auto* heading = new Label(SSPanel3);
        heading->setObjectName(indexedName("Label3", i));
        QFont font = legacyFont(kDesignFace, 12, true);
        font.setUnderline(true);
        heading->setFont(font);
        heading->setTransparent(true);
        heading->setAlignment(Qt::AlignCenter);
        heading->setCaption(headings[std::size_t(i)]);
        heading->setForeColor(scoreColors[std::size_t(i)]);
        placeTwips(heading, column * i + 30, l.scorePanel.height * 0.36, column - 60, 330);
        Label3[std::size_t(i)] = heading;

        auto* counter = new Label(SSPanel3);
        counter->setObjectName(indexedName("Label1", i));
        QFont plain = legacyFont(kDesignFace, 12, true);
        plain.setUnderline(false); // not inherited from the panel's caption
        counter->setFont(plain);
        counter->setTransparent(true);
        counter->setAlignment(Qt::AlignCenter);
        counter->setCaption(QStringLiteral("0"));
        counter->setForeColor(scoreColors[std::size_t(i)]);
        placeTwips(counter, column * i + 30, l.scorePanel.height * 0.66, column - 60, 330);
        Label1[std::size_t(i)] = counter;
    }

    Command2 = makeButton(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Start"), l.startButton.left,
                          l.startButton.top, l.startButton.width, l.startButton.height, kParentFont);
    Command1 = makeButton(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"), l.exitButton.left,
                          l.exitButton.top, l.exitButton.width, l.exitButton.height, kParentFont);

    Panel3D5 = makePanel(Panel3D1, QStringLiteral("Panel3D5"), QString(), l.resultPanel.left, l.resultPanel.top,
                         l.resultPanel.width, l.resultPanel.height, 12);
    Panel3D5->setCaption(QStringLiteral("Additional Information Displayed Here"));

    Panel3D3 = makePanel(Panel3D1, QStringLiteral("Panel3D3"), QString(), l.questionPanel.left, l.questionPanel.top,
                         l.questionPanel.width, l.questionPanel.height, 12);
    Label2 = makeLabel(Panel3D3, QStringLiteral("Label2"), 120, 60, l.questionPanel.width - 240, 300, kLongQuestionPoints);
    Label2->setTransparent(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setAutoSize(true);
    Label2->hide();

    Panel3D7 = makePanel(Panel3D1, QStringLiteral("Panel3D7"), QString(), l.revealPanel.left, l.revealPanel.top,
                         l.revealPanel.width, l.revealPanel.height, m_config.revealPoints);
    Panel3D7->setEnabled(false);

    for (int i = 0; i < 2; ++i) {
        CommandButton* button =
            makeButton(Panel3D1, indexedName("Command4", i), i == 0 ? QStringLiteral("&Yes") : QStringLiteral("&No"),
                       l.yesNoLeft[std::size_t(i)], l.revealPanel.top, l.yesNoWidth, l.yesNoHeight, kParentFont);
        button->hide();
        Command4[std::size_t(i)] = button;
    }

    Panel3D12 = makePanel(Panel3D1, QStringLiteral("Panel3D12"), QString(), l.difficultyPanel.left,
                          l.difficultyPanel.top, l.difficultyPanel.width, l.difficultyPanel.height, 8.25, false);
    Frame3D3 = makeOptionFrame(Panel3D12, QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"));
    Option3D3[0] = makeOption(Frame3D3, indexedName("Option3D3", 0), QStringLiteral("Multiple Choice"), 90, 285, 1620,
                              300, 8.25, false);
    Option3D3[1] =
        makeOption(Frame3D3, indexedName("Option3D3", 1), QStringLiteral("None"), 1770, 285, 700, 300, 8.25, false);

    Panel3D13 = makePanel(Panel3D1, QStringLiteral("Panel3D13"), QString(), l.levelPanel.left, l.levelPanel.top,
                          l.levelPanel.width, l.levelPanel.height, 8.25, false);
    Frame3D1 = makeOptionFrame(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"));
    for (int i = 0; i < 4; ++i)
        Option3D1[std::size_t(i)] = makeOption(Frame3D1, indexedName("Option3D1", i), QString::number(i + 1),
                                               45 + 420 * i, 285, 420, 300, 8.25, false);
    Option3D1[4] = makeOption(Frame3D1, indexedName("Option3D1", 4), QStringLiteral("Computer Selects"), 1725, 285,
                              1620, 300, 8.25, false);

    SSPanel4 = makePanel(Panel3D1, QStringLiteral("SSPanel4"), QString(), l.topicPanel.left, l.topicPanel.top,
                         l.topicPanel.width, l.topicPanel.height, 8.25, false);
    SSFrame1 = makeOptionFrame(SSPanel4, QStringLiteral("SSFrame1"), QStringLiteral("Question &Topics"));
    Option3D2[0] =
        makeOption(SSFrame1, indexedName("Option3D2", 0), QStringLiteral("Once"), 120, 285, 800, 300, 8.25, false);
    Option3D2[1] = makeOption(SSFrame1, indexedName("Option3D2", 1), QStringLiteral("Between Players"), 1000, 285, 1550,
                              300, 8.25, false);

    // Over the reveal panel, so created after everything inside the inner panel.
    for (int i = 0; i < 4; ++i) {
        Panel3D* answer =
            makePanel(SSPanel5, indexedName("Panel3D4", i), QString(), 0, 0, l.answerWidth, l.answerHeight, 12);
        answer->setCaption(kAnswerPlaceholders[std::size_t(i)]);
        Panel3D4[std::size_t(i)] = answer;
    }
}

void TicTacToeWindow::buildMenus()
{
    addSeparator(mO);
    mOQ1 = addSubMenu(mO, QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"));
    mOQ1M = addEntry(mOQ1, QStringLiteral("mOQ1M"), QStringLiteral("&Multiple Choice"), MenuCheckable);
    mOQ1N = addEntry(mOQ1, QStringLiteral("mOQ1N"), QStringLiteral("&None"), MenuCheckable);
    addSeparator(mO);
    mOQ2 = addSubMenu(mO, QStringLiteral("mOQ2"), QStringLiteral("Question &Level"));
    const std::array<const char*, 4> levels = {"mOQ210", "mOQ220", "mOQ230", "mOQ240"};
    for (int i = 0; i < 4; ++i)
        mOQ2Entries[std::size_t(i)] = addEntry(mOQ2, QLatin1String(levels[std::size_t(i)]),
                                               QStringLiteral("&%1").arg(i + 1), MenuCheckable);
    mOQ2Entries[4] = addEntry(mOQ2, QStringLiteral("mOQ2Com"), m_config.computerLevelMenuCaption, MenuCheckable);
    addSeparator(mO);
    mOT = addSubMenu(mO, QStringLiteral("mOT"), QStringLiteral("Question &Topics"));
    mOTO = addEntry(mOT, QStringLiteral("mOTO"), QStringLiteral("&Once"), MenuCheckable);
    mOTB = addEntry(mOT, QStringLiteral("mOTB"), QStringLiteral("&Between Players"), MenuCheckable);
    addSeparator(mO);
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    mOY = addEntry(mO, QStringLiteral("mOY"), QStringLiteral("&Yes"), MenuHidden);
    mONo = addEntry(mO, QStringLiteral("mONo"), QStringLiteral("&No"), MenuHidden);
    addSeparator(mO);
    mOSO = addEntry(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    addSeparator(mO);
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
}

void TicTacToeWindow::connectControls()
{
    connect(Command2, &QAbstractButton::clicked, this, guardedSlot([this] { StartGame(); }));
    connect(mOS, &QAction::triggered, this, guardedSlot([this] { StartGame(); }));
    connect(Command1, &QAbstractButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(mOExit, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    for (int i = 0; i < 9; ++i)
        connect(SSPanel1[std::size_t(i)], &Panel3D::clicked, this, guardedSlot([this, i] { AskQuestion(i); }));
    for (int i = 0; i < 4; ++i)
        connect(Panel3D4[std::size_t(i)], &Panel3D::clicked, this, guardedSlot([this, i] { AnswerPanelClick(i); }));
    connect(Panel3D7, &Panel3D::clicked, this, guardedSlot([this] { RevealAnswer(); }));
    for (int i = 0; i < 2; ++i)
        connect(Command4[std::size_t(i)], &QAbstractButton::clicked, this,
                guardedSlot([this, i] { JudgeSelfAnswer(i); }));
    connect(mOY, &QAction::triggered, this, guardedSlot([this] { JudgeSelfAnswer(0); }));
    connect(mONo, &QAction::triggered, this, guardedSlot([this] { JudgeSelfAnswer(1); }));

    for (int i = 0; i < 5; ++i) {
        Option3D1[std::size_t(i)]->setClickHandler([this, i] { LevelOptionClick(i); });
        connect(mOQ2Entries[std::size_t(i)], &QAction::triggered, this,
                guardedSlot([this, i] { selectFromMenu(Option3D1, mOQ2Entries, i); }));
    }
    const std::array<QAction*, 2> topicEntries = {mOTO, mOTB};
    const std::array<QAction*, 2> difficultyEntries = {mOQ1M, mOQ1N};
    for (int i = 0; i < 2; ++i) {
        Option3D2[std::size_t(i)]->setClickHandler([this, i] { TopicOptionClick(i); });
        connect(topicEntries[std::size_t(i)], &QAction::triggered, this, guardedSlot([this, i] {
                    const std::array<QAction*, 2> entries = {mOTO, mOTB};
                    selectFromMenu(Option3D2, entries, i);
                }));
        Option3D3[std::size_t(i)]->setClickHandler([this, i] { DifficultyOptionClick(i); });
        connect(difficultyEntries[std::size_t(i)], &QAction::triggered, this, guardedSlot([this, i] {
                    const std::array<QAction*, 2> entries = {mOQ1M, mOQ1N};
                    selectFromMenu(Option3D3, entries, i);
                }));
    }
}

void TicTacToeWindow::selectFromMenu(std::span<OptionButton* const> options, std::span<QAction* const> entries,
                                     int index)
{
    if (index < 0 || std::size_t(index) >= options.size())
        return;
    options[std::size_t(index)]->setValue(true);
    // A checkable entry toggles itself when chosen; the option decides the mark.
    for (std::size_t n = 0; n < entries.size() && n < options.size(); ++n)
        entries[n]->setChecked(options[n]->value());
}

// ---------------------------------------------------------------- loading and closing

void TicTacToeWindow::loadSteps()
{
    ClearGameState();
    if (services().random)
        services().random->reseedFromClock();
}

bool TicTacToeWindow::readBanks()
{
    for (QuestionBank& bank : m_banks) {
        if (!bank.ReadQuestionFile().usable())
            return false;
    }
    return true;
}

void TicTacToeWindow::loadStepsBeforeDock()
{
    appState().ScriptureVolume = 5;
    if (!readBanks())
        FailLoading();
    QuestionLevel = 1;
    Option3D1[0]->setValue(true);
    Option3D2[0]->setValue(true);
    for (Panel3D* answer : Panel3D4)
        answer->setBackColor(neutralColor());
    ResetDifficultyOptions();
}

void TicTacToeWindow::ClearGameState()
{
    m_game.MarkCount = 0;
    QuestionShown = 0;
    AnswerTaken = 0;
    SelfJudgedMode = 0;
    QuestionLevel = 0;
    ComputerTopic = 0;
    ComputerSelectsLevel = 0;
    for (QuestionBank& bank : m_banks)
        bank.clear();
    m_question = QuestionInHand{};
    appState().ActivityVariant = 0;
}

void TicTacToeWindow::ResetDifficultyOptions()
{
    ComputerSelectsLevel = 0;
    ComputerTopic = 0;
    Option3D3[0]->setValue(true);
    SelfJudgedMode = 0;
    QuestionShown = 0;
}

void TicTacToeWindow::LayOutAnswerPanels()
{
    // In designed twips; the resizer shows them at its scale.
    const QRectF inner = designedTwips(Panel3D1);
    const QRectF answer = designedTwips(Panel3D4[0]);
    const AnswerPanelPlaces places = answerPanelPlaces(inner.height(), inner.width(), answer.width(), answer.height(),
                                                       m_config.answerTopFactor, m_config.answerLeftFactor);
    for (std::size_t i = 0; i < Panel3D4.size(); ++i)
        moveDesigned(Panel3D4[i], places.left[i], places.top[i]);
    for (CommandButton* button : Command4)
        setDesignedTop(button, places.yesNoTop);
}

WinColor TicTacToeWindow::neutralColor() const
{
    return controlBackColor(Frame1);
}

// ---------------------------------------------------------------- board

// While a game is under way the focus rests on Exit for the answer keys; a stray Enter
// or Space there must not end the game and lose its scores (Esc and a click still do).
bool TicTacToeWindow::buttonTakesKeys(const QAbstractButton* button) const
{
    return button != Command1 || !gameUnderWay();
}

bool TicTacToeWindow::gameUnderWay() const
{
    // Start is unavailable from a game's first square to its end.
    return !Command2->isEnabled() || questionOpen();
}

bool TicTacToeWindow::questionOpen() const
{
    const int open = m_game.OpenSquare;
    return open >= 0 && open < 9 && SSPanel1[std::size_t(open)]->bevelOuter() == Bevel::Inset;
}

void TicTacToeWindow::showSquare(int index)
{
    Panel3D* square = SSPanel1[std::size_t(index)];
    const QString& caption = m_game.square(index);
    square->setCaption(caption);
    square->setForeColor(consoleColor(caption == QLatin1String("X") ? 1 : 0));
}

void TicTacToeWindow::showTurn()
{
    SSPanel2->setCaption(m_game.turnText());
    ColorTurnText();
}

void TicTacToeWindow::ColorTurnText()
{
    SSPanel2->setForeColor(consoleColor(turnTextColor(m_game.turnText())));
}

void TicTacToeWindow::PassTurn()
{
    m_game.PassTurn();
    SSPanel2->setCaption(m_game.turnText());
}

void TicTacToeWindow::StartGame()
{
    LockSoundSettings();
    setStatusText(windowTitle());
    SSPanel2->setForeColor(consoleColor(0));
    for (Panel3D* square : SSPanel1)
        square->setCaption(QString());
    for (Panel3D* answer : Panel3D4) {
        answer->setCaption(QString());
        answer->setBackColor(neutralColor());
    }
    Panel3D3->setCaption(kQuestionPlaceholder);
    // The last long question must not stay over the placeholder.
    Label2->setCaption(QString());
    Label2->hide();
    Panel3D7->setCaption(QString());
    m_game.StartGame(*services().random);
    showTurn();
    for (int i = 0; i < 9; ++i) {
        showSquare(i);
        SSPanel1[std::size_t(i)]->setBackColor(neutralColor());
    }
    Command2->setEnabled(false);
    mOS->setEnabled(false);
    AnswerClickCount = 0;
}

void TicTacToeWindow::AssignTopics()
{
    m_game.AssignTopics(*services().random);
    for (int i = 0; i < 9; ++i) {
        if (m_game.isClaimed(i))
            continue;
        showSquare(i);
        SSPanel1[std::size_t(i)]->setBackColor(neutralColor());
    }
}

void TicTacToeWindow::ClaimSquare()
{
    const GameResult result = m_game.ClaimSquare();
    showSquare(m_game.OpenSquare);
    showTurn();
    showGameResult(result);
}

void TicTacToeWindow::showGameResult(GameResult result)
{
    if (result == GameResult::None)
        return;
    if (result == GameResult::Cat) {
        for (Panel3D* square : SSPanel1)
            square->setBackColor(consoleColor(13));
        Label1[2]->setCaption(QString::number(m_game.catGames()));
    } else {
        for (int s : m_game.winningLine()) {
            if (s >= 0 && s < 9)
                SSPanel1[std::size_t(s)]->setBackColor(consoleColor(12));
        }
        if (result == GameResult::XWins)
            Label1[0]->setCaption(QString::number(m_game.xWins()));
        else
            Label1[1]->setCaption(QString::number(m_game.oWins()));
    }
    showTurn();
    Command2->setEnabled(true);
    mOS->setEnabled(true);
    UnlockSoundSettings();
}

void TicTacToeWindow::WarnClickStartOrTopic()
{
    const QString which = Command2->isEnabled() ? QStringLiteral("Start") : QStringLiteral("Topic");
    ShowDirectionsWarning(QStringLiteral("Please Click ") + which + QStringLiteral(" to Continue"), true);
}

void TicTacToeWindow::WarnSelectYesOrNo()
{
    ShowDirectionsWarning(QStringLiteral("Please select Yes or No to Continue"), true);
}

void TicTacToeWindow::setQuestionLocks(bool locked)
{
    mOQ1->menuAction()->setEnabled(!locked);
    mOQ2->menuAction()->setEnabled(!locked);
    Frame3D1->setEnabled(!locked);
    Frame3D3->setEnabled(!locked);
}

void TicTacToeWindow::AskQuestion(int index)
{
    if (index < 0 || index >= 9)
        return;
    if (Command2->isEnabled() || m_game.isClaimed(index) || questionOpen()) {
        WarnClickStartOrTopic();
        return;
    }
    Panel3D* square = SSPanel1[std::size_t(index)];
    square->setBackColor(consoleColor(11));
    square->setBevelOuter(Bevel::Inset);
    AnswerClickCount = 0;
    m_game.OpenSquare = index;
    const int squareTopic = m_game.topicOf(index);
    RandomSource& random = *services().random;

    for (int attempt = 0;; ++attempt) {
        setQuestionLocks(true);
        Panel3D5->setCaption(QString());
        if (SelfJudgedMode == 0) {
            for (Panel3D* answer : Panel3D4) {
                answer->setBackColor(neutralColor());
                answer->setForeColor(consoleColor(0));
                setUnderline(answer, false);
            }
        }
        ComputerTopic = std::int16_t(squareTopic == TicTacToeGame::kComputerTopic ? drawFrom(random, 4) : 0);
        if (ComputerSelectsLevel == 1)
            QuestionLevel = std::int16_t(drawFrom(random, 4));
        Panel3D5->setForeColor(consoleColor(0));
        if (SelfJudgedMode == 0) {
            for (Panel3D* answer : Panel3D4)
                answer->show();
        }
        const int topic = ComputerTopic >= 1 && ComputerTopic <= 4 ? ComputerTopic : squareTopic;
        if (topic < 1 || topic > 4) {
            cancelQuestion(QString());
            return;
        }
        QuestionBank& bank = m_banks[std::size_t(topic - 1)];
        if (attempt >= kMaxRedraws
            || bank.DrawQuestion(QuestionLevel, m_question, SelfJudgedMode == 1) != DrawStatus::Drawn) {
            cancelQuestion(kNoQuestionsThisWay);
            return;
        }
        PrepareChoices(m_question, SelfJudgedMode == 1, random);
        if (m_question.DrawResult != 1000)
            break;
    }

    const QString& text = m_question.QuestionParts[1];
    if (text.size() >= kLongQuestion) {
        Panel3D3->setCaption(QString());
        Label2->setCaption(text);
        // A question too long for the panel at its size is shown smaller, whole.
        Label2->fitDesignedFont(kLongQuestionPoints, Panel3D3->contentRect().height());
        setDesignedTop(Label2, designedTwips(Panel3D3).height() / 2 - designedTwips(Label2).height() / 2);
        Label2->show();
    } else {
        Panel3D3->setCaption(text);
        Label2->setCaption(QString());
        Label2->hide();
    }
    if (SelfJudgedMode == 0) {
        for (int k = 0; k < 4; ++k)
            Panel3D4[std::size_t(k)]->setCaption(kChoiceLetters[std::size_t(k)] + m_question.choice(k));
    } else {
        Panel3D7->setCaption(kRevealHint);
    }
    QuestionShown = 1;
    AnswerTaken = 0;
    Command1->setFocus(Qt::OtherFocusReason);
}

void TicTacToeWindow::cancelQuestion(const QString& why)
{
    // Nothing could be asked: the square is free again and the turn stays.
    closeQuestion();
    setQuestionLocks(false);
    if (!why.isEmpty())
        ShowDirectionsWarning(why, false);
}

void TicTacToeWindow::closeQuestion()
{
    Panel3D* square = SSPanel1[std::size_t(m_game.OpenSquare)];
    square->setBackColor(neutralColor());
    square->setBevelOuter(Bevel::Raised);
}

// ---------------------------------------------------------------- answering

bool TicTacToeWindow::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (ActivityWindow::onKeyDown(keyCode, modifiers))
        return true;
    if (focusWidget() != Command1 || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (keyCode >= KeyCode::A && keyCode <= KeyCode::A + 3) {
        exitKeyDown(keyCode);
        return true;
    }
    return false;
}

void TicTacToeWindow::exitKeyDown(int keyCode)
{
    const int d = KeyCode::A + 3;
    if (SelfJudgedMode == 1 && keyCode != d)
        return;
    AnswerPanelClick(keyCode - KeyCode::A);
}

void TicTacToeWindow::AnswerPanelClick(int index)
{
    if (Panel3D3->caption() == kQuestionPlaceholder) {
        WarnClickStartOrTopic();
        return;
    }
    ++AnswerClickCount;
    CheckAnswer(index);
}

void TicTacToeWindow::CheckAnswer(int index)
{
    if (index < 0 || index > 3)
        return;
    if (index == 3 && SelfJudgedMode == 1 && AnswerTaken == 0) {
        AnswerTaken = 1;
        RevealAnswer();
        return;
    }
    if (!Command4[0]->isHidden() && SelfJudgedMode == 1)
        return;
    if (AnswerClickCount > 1)
        WarnClickStartOrTopic();
    if (AnswerTaken == 1 || QuestionShown == 0)
        return;

    AnswerTaken = 1;
    Panel3D* square = SSPanel1[std::size_t(m_game.OpenSquare)];
    square->setBackColor(neutralColor());
    AppState& state = appState();
    const QString& right = m_question.QuestionParts[2];
    Panel3D* chosen = Panel3D4[std::size_t(index)];
    if (m_question.isRightChoice(index)) {
        state.AnswerFlag = 1;
        chosen->setBackColor(consoleColor(1));
        chosen->setForeColor(consoleColor(15));
        square->setBevelOuter(Bevel::Raised);
        Panel3D5->setForeColor(consoleColor(1));
        Panel3D5->setCaption(QStringLiteral("That is Correct!"));
        ClaimSquare();
    } else {
        state.AnswerFlag = 0;
        SetNoDropPointer();
        const int rightSlot = m_question.RightChoice;
        if (rightSlot >= 0 && rightSlot <= 3) {
            Panel3D* rightPanel = Panel3D4[std::size_t(rightSlot)];
            setUnderline(rightPanel, true);
            rightPanel->setBackColor(consoleColor(1));
            rightPanel->setForeColor(consoleColor(15));
        }
        chosen->setForeColor(consoleColor(7));
        chosen->setBackColor(consoleColor(4));
        Panel3D5->setForeColor(consoleColor(4));
        square->setBevelOuter(Bevel::Raised);
        PassTurn();
        ColorTurnText();
        Panel3D5->setCaption(QStringLiteral("  Incorrect!  Correct Answer is: ") + kCR + right);
    }
    if (Option3D2[1]->value())
        AssignTopics();
    setQuestionLocks(false);
    PlayAnswerSound(state.AnswerFlag == 1);
    state.AnswerFlag = 0;
    PauseAfterAnswerSound(WrongAnswerPause::NoDropThenWaitIfBeepOrNone);
}

void TicTacToeWindow::RevealAnswer()
{
    if (Panel3D3->caption() == kQuestionPlaceholder || Command2->isEnabled()) {
        WarnClickStartOrTopic();
        return;
    }
    if (!Command4[0]->isHidden()) {
        WarnSelectYesOrNo();
        return;
    }
    if (m_question.DrawResult >= 500)
        return;
    if (SelfJudgedMode == 1) {
        mOY->setVisible(true);
        mONo->setVisible(true);
    }
    if (m_config.revealGrowsTo18)
        setDesignedFontPoints(Panel3D7, 18);
    Panel3D7->setCaption(QStringLiteral("The Correct Answer Is:") + kCR + m_question.QuestionParts[2] + kCR
                         + QStringLiteral("Was Your Answer Correct?"));
    for (CommandButton* button : Command4) {
        button->show();
        button->raise();
    }
    Command4[0]->setFocus(Qt::OtherFocusReason);
}

void TicTacToeWindow::JudgeSelfAnswer(int index)
{
    if (SelfJudgedMode == 1) {
        mOY->setVisible(false);
        mONo->setVisible(false);
    }
    if (m_question.DrawResult == 500)
        return;
    m_question.DrawResult = 500;
    for (CommandButton* button : Command4)
        button->hide();
    closeQuestion();
    Panel3D7->setCaption(QStringLiteral("The Correct Answer Is:") + kCR + m_question.QuestionParts[2] + kCR
                         + QStringLiteral(" "));
    if (index != 0) {
        PlayAnswerSound(false);
        PassTurn();
        ColorTurnText();
    } else {
        PlayAnswerSound(true);
        ClaimSquare();
    }
    setQuestionLocks(false);
    if (Option3D2[1]->value())
        AssignTopics();
}

// ---------------------------------------------------------------- options

void TicTacToeWindow::LevelOptionClick(int index)
{
    QuestionLevel = std::int16_t(index + 1);
    ComputerSelectsLevel = QuestionLevel == 5 ? 1 : 0;
    for (std::size_t n = 0; n < mOQ2Entries.size(); ++n)
        mOQ2Entries[n]->setChecked(int(n) == index);
}

void TicTacToeWindow::TopicOptionClick(int index)
{
    mOTO->setChecked(index == 0);
    mOTB->setChecked(index == 1);
}

void TicTacToeWindow::DifficultyOptionClick(int index)
{
    SelfJudgedMode = std::int16_t(index);
    if (index == 1) {
        mOQ1M->setChecked(false);
        mOQ1N->setChecked(true);
        for (Panel3D* answer : Panel3D4)
            answer->hide();
        Panel3D7->setEnabled(true);
        if (m_config.revealGrowsTo18)
            setDesignedFontPoints(Panel3D7, 18);
        Panel3D7->setCaption(QStringLiteral("After Question is Displayed in Panel Above") + kCR + kRevealHint);
    } else {
        if (m_config.multipleChoiceTurnsBlack) {
            QPalette palette = Option3D3[0]->palette();
            palette.setColor(QPalette::WindowText, toQColor(consoleColor(0)));
            Option3D3[0]->setPalette(palette);
        }
        mOQ1M->setChecked(true);
        mOQ1N->setChecked(false);
        for (int k = 0; k < 4; ++k) {
            Panel3D* answer = Panel3D4[std::size_t(k)];
            answer->setCaption(QString());
            answer->setForeColor(consoleColor(0));
            answer->setBackColor(neutralColor());
            setUnderline(answer, false);
            answer->show();
        }
        for (int k = 0; k < 4; ++k)
            Panel3D4[std::size_t(k)]->setCaption(kAnswerPlaceholders[std::size_t(k)]);
        Panel3D7->setEnabled(false);
    }
    QuestionShown = 0;
    Label2->hide();
    Panel3D3->setCaption(kQuestionPlaceholder);
}

} // namespace vz
