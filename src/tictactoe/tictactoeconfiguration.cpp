#include "tictactoeconfiguration.h"

#include "platform/panel3d.h"
#include "shell/activitycodes.h"
#include "shell/settingsrecords.h"

#include <QChar>

namespace vz {

namespace {

// Squares row by row from three columns and three rows, one size.
std::array<TwipsRect, 9> board(std::array<double, 3> columns, std::array<double, 3> rows, double width,
                               double height)
{
    std::array<TwipsRect, 9> squares{};
    for (int i = 0; i < 9; ++i)
        squares[std::size_t(i)] = {columns[std::size_t(i % 3)], rows[std::size_t(i / 3)], width, height};
    return squares;
}

TicTacToeConfiguration makeGospel()
{
    TicTacToeConfiguration c;
    c.windowName = QStringLiteral("TicTacFrm");
    c.caption = QStringLiteral("Gospel Tic-Tac-Toe");
    c.activityCode = ActivityCode::GospelTicTacToe;
    c.topics = {QStringLiteral("New Testament"), QStringLiteral("Old Testament"), QStringLiteral("Book of Mormon"),
                QStringLiteral("Church History"), QStringLiteral("Computer Chooses")};
    c.banks = QuestionFile::ticTacFrmBanks();
    c.answerTopFactor = 0.67925;
    c.answerLeftFactor = 0.11;
    c.computerLevelMenuCaption = QStringLiteral("&Computer Selected");
    c.revealPoints = 24;
    c.revealGrowsTo18 = true;
    c.multipleChoiceTurnsBlack = true;
    c.showsMainPanelTwice = true;
    c.savedColorRecord = SettingsRecord::SavedPanelColorTicTacFrm;

    TicTacToeLayout& l = c.layout;
    l.mainPanel = {390, 756, 10825, 7330};
    l.innerPanel = {550, 60, 9690, 7190};
    l.squares = board({2010, 3855, 5700}, {90, 1275, 2460}, 1800, 1128);
    l.squares[8].height = 1125;
    l.turnPanel = {7665, 90, 1905, 1290};
    l.scorePanel = {7660, 1445, 1900, 1305};
    l.startButton = {7760, 2790, 730, 740};
    l.exitButton = {8690, 2790, 730, 740};
    l.resultPanel = {120, 90, 1815, 3480};
    l.questionPanel = {345, 3615, 8970, 1125};
    l.revealPanel = {345, 4730, 8970, 1704};
    l.answerWidth = 4320;
    l.answerHeight = 765;
    l.yesNoLeft = {7680, 8340};
    l.yesNoWidth = 540;
    l.yesNoHeight = 558;
    l.difficultyPanel = {345, 6415, 2655, 783};
    l.levelPanel = {2985, 6415, 3435, 783};
    l.topicPanel = {6405, 6415, 2910, 783};
    return c;
}

TicTacToeConfiguration makeKnowledge()
{
    TicTacToeConfiguration c;
    c.windowName = QStringLiteral("Form9");
    c.caption = QStringLiteral("Tic-Tac-Toe");
    c.activityCode = ActivityCode::KnowledgeTicTacToe;
    c.topics = {QStringLiteral("Bible") + kCR + QStringLiteral("Questions"), QStringLiteral("TV-Show Biz Questions"),
                QStringLiteral("History") + kCR + QStringLiteral("Questions"),
                QStringLiteral("Anything") + kCR + QStringLiteral("Goes"),
                QStringLiteral("Computer") + kCR + QStringLiteral("Chooses")};
    c.banks = QuestionFile::form9Banks();
    c.answerTopFactor = 0.686;
    c.answerLeftFactor = 0.113;
    c.computerLevelMenuCaption = QStringLiteral("&Computer Selects");
    c.revealPoints = 12;
    c.revealGrowsTo18 = false;
    c.multipleChoiceTurnsBlack = false;
    c.showsMainPanelTwice = false;
    c.savedColorRecord = SettingsRecord::SavedPanelColorForm9;

    TicTacToeLayout& l = c.layout;
    l.mainPanel = {600, 720, 10825, 7330};
    l.innerPanel = {590, 93, 9690, 7148};
    l.squares = board({2090, 3930, 5790}, {197, 1347, 2502}, 1800, 1090);
    l.squares[4].left = 3945;
    l.squares[6].left = 2085;
    for (int i : {4, 6, 8})
        l.squares[std::size_t(i)].height = 1088;
    l.turnPanel = {7660, 104, 1900, 1397};
    l.scorePanel = {7660, 1554, 1900, 1261};
    l.startButton = {7760, 2859, 790, 716};
    l.exitButton = {8690, 2859, 790, 716};
    l.resultPanel = {115, 104, 1900, 3525};
    l.questionPanel = {345, 3652, 8970, 1088};
    l.revealPanel = {345, 4724, 8970, 1647};
    l.answerWidth = 4320;
    l.answerHeight = 746;
    l.yesNoLeft = {7680, 8340};
    l.yesNoWidth = 540;
    l.yesNoHeight = 540;
    l.difficultyPanel = {345, 6351, 2655, 756};
    l.levelPanel = {2985, 6351, 3435, 756};
    l.topicPanel = {6405, 6351, 2910, 756};
    return c;
}

} // namespace

const TicTacToeConfiguration& gospelTicTacToe()
{
    static const TicTacToeConfiguration c = makeGospel();
    return c;
}

const TicTacToeConfiguration& knowledgeTicTacToe()
{
    static const TicTacToeConfiguration c = makeKnowledge();
    return c;
}

} // namespace vz
