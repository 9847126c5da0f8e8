// Every file the program reads, each in turn replaced by something that is not a regular
// file (a named pipe above all: opening one that no one writes waits for ever), while the
// window or procedure that reads it runs in the shipped program folder. A reader that
// waits is stopped by a watchdog that names the file; after the run the thing in the
// file's place must still be there, untouched.

#include "activities/activitywindows.h"
#include "church_history/form7.h"
#include "church_history/form8a.h"
#include "crossword/form25.h"
#include "matching/form3.h"
#include "ordering/form5.h"
#include "platform/deferred.h"
#include "platform/helpwindow.h"
#include "platform/optionbutton.h"
#include "platform/programfolder.h"
#include "platform/pulsesound.h"
#include "quote_builder/form64.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form2.h"
#include "shell/form29.h"
#include "shell/launcher.h"
#include "shell/sounds.h"
#include "shell/splash1.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/environmentscope.h"
#include "support/mainwindowscope.h"
#include "support/nonfiles.h"
#include "support/programfolderfixture.h"
#include "support/watchdog.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"
#include "tictactoe/tictactoewindow.h"
#include "word_games/form6.h"
#include "word_games/hangman.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>

namespace vz {
namespace {

using namespace std::chrono_literals;

// Far beyond what a window takes to open under the sanitizers.
constexpr auto kDeadline = 60s;

// What the program is doing while a file is replaced.
struct Reading {
    Startfrm& main;
    TestServices& ts;
};

using Step = std::function<void(Reading&)>;

void settle()
{
    MainWindowScope::settle();
}

// An activity from the main window, with the steps that make it read its files, closed after.
template <typename W>
Step activity(int code, std::function<void(W&)> steps = {})
{
    return [code, steps](Reading&) {
        const QPointer<W> window = qobject_cast<W*>(OpenActivity(code));
        ASSERT_NE(window, nullptr) << code;
        settle();
        // A window whose content can't be read may close itself after telling so.
        if (steps && window) {
            steps(*window);
            settle();
        }
        if (window)
            window->close();
        settle();
    };
}

template <typename W>
Step sharedWindow()
{
    return [](Reading& run) {
        W window(&run.main);
        window.show();
        settle();
    };
}

// A sound procedure played through the real player, which reads the files itself; with
// no sound server it is silent but reads them all the same.
Step sound(std::function<void()> play)
{
    return [play](Reading&) {
        // No sound server, wherever the test runs.
        const EnvironmentScope noServer("PULSE_SERVER", "unix:/nonexistent-vz-folder/native");
        PulseSound player;
        Services real = services();
        real.sound = &player;
        ServicesScope scope(real);
        play();
    };
}

Step answerSound(const char* chosen)
{
    return sound([chosen] {
        appState().CorrectSound = QString::fromLatin1(chosen);
        PlayCorrectSound();
    });
}

Step helpTopic(int topic)
{
    return [topic](Reading&) {
        HelpWindow window(nullptr);
        window.showTopic(topic);
        window.show();
        settle();
    };
}

const auto kQuiz = [](Form9a& w) { w.AskNextQuestion(); };
const auto kTicTacToe = [](TicTacToeWindow& w) {
    w.StartGame();
    w.AskQuestion(4);
};
const auto kOrdering = [](Form5& w) {
    w.StartOrderingGame();
    w.OpenReport();
    w.ToggleReportView();
};
const auto kMatching = [](Form3& w) { w.StartMatchGame(); };

struct Row {
    // A file of the program folder, or a pattern for a set of files one reader reads
    // alike (one of them drawn at random, say): every file it matches is replaced.
    const char* files;
    Step read;
    // Pipes for every row; the other kinds where they take other ways through a reader.
    bool everyKind = false;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        // Settings records, read as the main window opens and by the windows using them.
        {"SWR2.fil", sharedWindow<Form2>(), true},
        {"GHINV1.Fil", [](Reading&) {}},
        {"GColor1.Fil", activity<Form5>(ActivityCode::Presidents)},
        {"GColor2.Fil", activity<Form11>(ActivityCode::GeneralThoughts)},
        {"GColor3.Fil", activity<DateF>(ActivityCode::DateFunction)},
        {"FNames.Fil", sharedWindow<Form12>(), true},
        {"FNames.Fil",
         [](Reading& run) {
             // Saving the names: the save must fail at once and leave the pipe.
             Form12 names(&run.main);
             names.show();
             settle();
             names.SaveFamilyNames();
             settle();
         }},
        {"FNames.Fil", activity<Form3>(ActivityCode::Twinspire1, kMatching), true},
        {"FNames.Fil", activity<Form3>(ActivityCode::Twinspire2, kMatching)},

        // Content and question files.
        {"Prestxt.Fil", activity<Form5>(ActivityCode::Presidents, kOrdering), true},
        {"BofMrnd.Fil", activity<Form5>(ActivityCode::BooksOfMormon, kOrdering)},
        {"NTrnd.Fil", activity<Form5>(ActivityCode::BooksOfNewTestament, kOrdering)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::StandardWorks, kQuiz)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::BookOfMormon, kQuiz)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::NewTestament, kQuiz)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::OldTestament, kQuiz)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::DoctrineAndCovenants, kQuiz)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::LessonActivity, kQuiz)},
        {"*TXT*.Fil", activity<Form9a>(ActivityCode::LessonReview, kQuiz)},
        {"*TXT*.Fil", activity<TicTacFrm>(ActivityCode::GospelTicTacToe, kTicTacToe)},
        {"*TXT*.Fil", activity<Form9>(ActivityCode::KnowledgeTicTacToe, kTicTacToe)},
        {"Tln10.Fil", activity<Form8a>(ActivityCode::ChurchHistoryActivity, [](Form8a& w) { w.ShowNextEvent(); }),
         true},
        {"Tln10.Fil", activity<Form8a>(ActivityCode::ChurchHistoryReview, [](Form8a& w) { w.ShowNextEvent(); })},
        {"Map1.Fil", activity<Form7>(ActivityCode::MapOfEvents, [](Form7& w) { w.NextMapQuestion(); })},
        {"Wsc*txt.Fil", activity<Form6>(ActivityCode::WordScrambler, [](Form6& w) { w.StartNextScramble(); })},
        {"Wsc*txt.Fil", activity<Hangman>(ActivityCode::Hangman, [](Hangman& w) { w.StartNextWord(); })},
        {"Thought1.Fil", activity<Form11>(ActivityCode::GeneralThoughts, [](Form11& w) { w.DrawNextThought(); })},
        {"Thought2.Fil", activity<Form11>(ActivityCode::HumorousThoughts, [](Form11& w) { w.DrawNextThought(); })},
        {"Cwpg*.Fil", activity<Form25>(ActivityCode::Crossword,
                                       [](Form25& w) {
                                           for (int level : {0, 1}) {
                                               w.Option3D2[std::size_t(level)]->setValue(true);
                                               w.StartCommand();
                                               w.UsePuzzle();
                                           }
                                       })},

        // Halls of fame.
        {"QuotHof.Fil", activity<Form64>(ActivityCode::ArticlesOfFaith, [](Form64& w) { w.ToggleHallOfFameView(); }),
         true},
        {"Preshof.Fil", activity<Form5>(ActivityCode::Presidents, kOrdering)},
        {"BMhof.Fil", activity<Form5>(ActivityCode::BooksOfMormon, kOrdering)},
        {"NThof.Fil", activity<Form5>(ActivityCode::BooksOfNewTestament, kOrdering)},

        // Pictures and icons.
        {"VelorAct.png", [](Reading&) {}},
        {"toolbar/*.png", [](Reading&) {}},
        {"About2.jpg", sharedWindow<Form13>(), true},
        {"VelorAct.ico", sharedWindow<Form13>()},
        {"Splash*.jpg", sharedWindow<Splash1>()},
        {"BYoung.bmp",
         [](Reading& run) {
             appState().PictureName = QStringLiteral("BYoung.bmp");
             sharedWindow<Form29>()(run);
         }},
        {"Pres*.jpg", activity<Form5>(ActivityCode::Presidents, kOrdering)},
        {"*Scene*.bmp", activity<Form5>(ActivityCode::BooksOfMormon, kOrdering)},
        {"*Scene*.bmp", activity<Form5>(ActivityCode::BooksOfNewTestament, kOrdering)},
        {"Ordering.png", activity<Form5>(ActivityCode::Presidents)},
        {"Book0*.ico", activity<Form5>(ActivityCode::BooksOfMormon)},
        {"Book0*.ico", activity<Form5>(ActivityCode::BooksOfNewTestament)},
        {"*.ico", activity<Form9a>(ActivityCode::StandardWorks, kQuiz)},
        {"*.ico", activity<Form9a>(ActivityCode::BookOfMormon, kQuiz)},
        {"*.ico", activity<Form9a>(ActivityCode::LessonReview, kQuiz)},
        {"*.bmp", activity<Form8a>(ActivityCode::ChurchHistoryActivity, [](Form8a& w) { w.ShowNextEvent(); })},
        {"*.ico", activity<Form8a>(ActivityCode::ChurchHistoryReview, [](Form8a& w) { w.ShowNextEvent(); })},
        {"*.bmp", activity<Form7>(ActivityCode::MapOfEvents, [](Form7& w) { w.NextMapQuestion(); })},
        {"Map1.ico", activity<Form7>(ActivityCode::MapOfEvents)},
        {"*.bmp", activity<Form6>(ActivityCode::WordScrambler, [](Form6& w) { w.StartNextScramble(); }), true},
        {"Form6.ico", activity<Form6>(ActivityCode::WordScrambler)},
        {"2.ico", activity<Form11>(ActivityCode::GeneralThoughts)},

        // Sounds; the sound settings window lists them in its file boxes.
        {"*.wa4", sound(PlayRandomCorrectSound), true},
        {"*.wa2", sound(PlayRandomIncorrectSound)},
        {"Start*.wa1", sound(PlayWelcomeSound)},
        {"GEnd*.wa1", sound(PlayExitSound)},
        {"Chime.wav", answerSound("Chime.wav")},
        {"Bonk.waw", answerSound("Bonk.waw")},
        {"Default.snd", answerSound("Missing.wav"), true},
        {"*.wa?", sharedWindow<Form2>(), true},

        // Help pages and their style sheet.
        {"help/1000.html", helpTopic(1000), true},
        {"help/index.html", helpTopic(1)},
        {"help/help.css", helpTopic(1000)},
    };
    return table;
}

struct Case {
    std::size_t row;
    NonFile kind;
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (std::size_t i = 0; i < rows().size(); ++i) {
        for (NonFile kind : kEveryNonFile) {
            if (kind == NonFile::Pipe || rows()[i].everyKind)
                all.push_back({i, kind});
        }
    }
    return all;
}

class NotAFile : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        folder = ProgramFolderFixture::shippedFolderCopy();
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(stash.isValid());
        ProgramFolder::setPath(folder);
    }

    // Every file of the shipped folder the pattern names (a folder part as given).
    QStringList namesFor(const QString& pattern) const
    {
        const QFileInfo where(QDir(folder).filePath(pattern));
        const QDir dir = where.dir();
        const QString prefix = QDir(folder).relativeFilePath(dir.path());
        QStringList names;
        for (const QString& name : dir.entryList({where.fileName()}, QDir::Files))
            names << (prefix == QStringLiteral(".") ? name : prefix + QLatin1Char('/') + name);
        // Settings and halls of fame are made as the program runs.
        if (names.isEmpty() && !pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')))
            names << pattern;
        return names;
    }

    // The file goes to the stash and something of the kind takes its place.
    void replace(const QString& name, NonFile kind)
    {
        const QString path = QDir(folder).filePath(name);
        const QString kept = stash.filePath(QString::number(moved.size()));
        ASSERT_TRUE(!QFileInfo::exists(path) || QFile::rename(path, kept)) << name.toStdString();
        moved.push_back({name, kept});
        ASSERT_TRUE(makeNonFile(path, kind, kept + QStringLiteral(".pipe"))) << name.toStdString();
    }

    void TearDown() override
    {
        // The shipped copy serves every case of this program: each file comes back.
        for (const auto& [name, kept] : moved) {
            const QString path = QDir(folder).filePath(name);
            if (isNonFileOfKind(path, NonFile::Folder))
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
            EXPECT_TRUE(!QFileInfo::exists(kept) || QFile::rename(kept, path)) << name.toStdString();
        }
    }

    QString folder;
    QTemporaryDir stash;
    std::vector<std::pair<QString, QString>> moved;
};

TEST_P(NotAFile, IsTakenAsMissingAtOnceAndLeftInPlace)
{
    const Row& row = rows()[GetParam().row];
    const NonFile kind = GetParam().kind;
    const QString pattern = QString::fromLatin1(row.files);
    const QStringList names = namesFor(pattern);
    ASSERT_FALSE(names.isEmpty()) << "no shipped file is " << row.files;
    for (const QString& name : names)
        replace(name, kind);
    if (HasFatalFailure())
        return;

    {
        const Watchdog watchdog(QStringLiteral("reading %1 as a %2").arg(pattern, QLatin1String(nonFileName(kind))),
                                kDeadline);
        TestServices ts;
        MainWindowScope scope;
        appState().CorrectSound = SoundCode::None;
        appState().IncorrectSound = SoundCode::None;
        registerActivityWindows();
        Reading run{scope.show(), ts};
        row.read(run);
    }

    for (const QString& name : names)
        EXPECT_TRUE(isNonFileOfKind(QDir(folder).filePath(name), kind)) << name.toStdString() << " was changed";
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = std::to_string(info.param.row) + "_";
    for (const char* c = rows()[info.param.row].files; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + nonFileName(info.param.kind);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, NotAFile, ::testing::ValuesIn(cases()), caseName);

} // namespace
} // namespace vz
