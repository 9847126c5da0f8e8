#include "activitystandin.h"

#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"

#include <QAction>
#include <QMenu>

namespace vz {

namespace {

// What each activity window does with the shared state while it loads and closes.
struct StandInRules {
    const char* window;
    bool clearsNextActivity;
    bool picturesWhileOpen;   // PictureSetting 0 while open, 99 after
    bool letEventsRunOnReturn;
    bool closesOnLoadError;
};

constexpr StandInRules kRules[] = {
    {"Form8a", true, true, false, true},
    {"Form7", false, false, true, true},
    {"Form5", true, true, false, true},
    {"Form64", false, false, true, true},
    {"Hangman", false, false, true, true},
    {"Form6", false, false, true, true},
    {"Form25", false, false, true, true},
    {"Form3", true, false, false, true},
    {"Form11", true, false, false, false},
    {"DateF", false, false, true, true},
    {"Form9a", true, false, false, true},
    {"TicTacFrm", false, false, true, true},
    {"Form9", false, false, true, true},
};

const StandInRules* rulesFor(const QString& window)
{
    for (const StandInRules& rules : kRules) {
        if (window == QLatin1String(rules.window))
            return &rules;
    }
    return nullptr;
}

// The window's own fallback is not known until it is built.
constexpr WinColor kStandInPanelColor = 16777088u;

} // namespace

ActivityStandIn::ActivityStandIn(int code, QWidget* parent)
    : ActivityWindow(parent)
    , m_code(code)
{
    const ActivityEntry* entry = activityEntry(code);
    const QString window = entry ? QString::fromUtf8(entry->windowName) : QString();
    setObjectName(window);
    setWindowTitle(entry ? QString::fromUtf8(entry->launchTitle) : QString());

    QWidget* area = centralWidget();
    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Label1 = new Label(area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColor(kButtonFace);
    Label1->hide();
    Panel3D1 = new Panel3D(area);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    placeTwips(Panel3D1, 480, 360, 10825, 7335);
    Panel3D1->hide();

    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
    connect(mOExit, &QAction::triggered, this, [this] { ExitActivity(); });

    const StandInRules* rules = rulesFor(window);

    ActivityFrameParameters p;
    p.mainPanel = Panel3D1;
    p.wallpaperImage = Image1;
    p.defaultColorSource = Label1;
    p.panelColorList = {Panel3D1};
    p.clearsNextActivity = rules && rules->clearsNextActivity;
    p.disabledEntries = {code, ActivityCode::FamilyNames, ActivityCode::SoundInformation};
    p.sideButtons = {
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    p.fallbackColor = kStandInPanelColor;
    p.popupControls = {Panel3D1, Image1};
    p.closesOnLoadError = !rules || rules->closesOnLoadError;
    p.letEventsRunOnReturn = rules && rules->letEventsRunOnReturn;

    // The inputs the activity reads while it loads.
    p.ownLoadSteps = [this, window] {
        AppState& state = appState();
        if (window == QLatin1String("Form5")) {
            m_mode = state.ActivityVariant;
        } else if (window == QLatin1String("Form8a")) {
            m_mode = state.ReviewMode;
        } else if (window == QLatin1String("Form3")) {
            m_mode = state.MatchLevelFlag;
        } else if (window == QLatin1String("Form11")) {
            m_mode = state.ThoughtKind;
        } else if (window == QLatin1String("Form9a")) {
            if (state.LessonScriptures == 1) {
                state.ScriptureVolume = 6;
                if (state.ReviewMode == 2)
                    state.ReviewMode = 1;
            }
            m_mode = state.LessonScriptures == 0 ? 0 : (state.ReviewMode == 0 ? 1 : 2);
        } else if (window == QLatin1String("TicTacFrm") || window == QLatin1String("Form9")) {
            state.ScriptureVolume = 5;
        }
        if (const StandInRules* r = rulesFor(window); r && r->picturesWhileOpen)
            state.PictureSetting = 0;
    };
    p.helpTopic = [this, window] {
        if (window == QLatin1String("Form5"))
            return m_mode == 1 ? 4001 : 4010;
        if (window == QLatin1String("Form8a"))
            return m_mode == 1 ? 4016 : 4015;
        if (window == QLatin1String("Form9a"))
            return m_mode == 0 ? 4030 : (m_mode == 1 ? 4035 : 4025);
        static const struct {
            const char* window;
            int topic;
        } topics[] = {{"Form7", 4020}, {"Form64", 2011}, {"Hangman", 2005}, {"Form6", 2010}, {"Form25", 2002},
                      {"Form3", 2006}, {"Form11", 2007}, {"DateF", 2004}, {"TicTacFrm", 2008}, {"Form9", 2008}};
        for (const auto& t : topics) {
            if (window == QLatin1String(t.window))
                return t.topic;
        }
        return 1000;
    };
    // The shared inputs the activity owns, cleared as it closes.
    p.resetOnClose = [window] {
        AppState& state = appState();
        if (window == QLatin1String("Form8a")) {
            state.PictureName.clear();
            state.ReviewMode = 0;
        } else if (window == QLatin1String("Form7")) {
            state.PictureName.clear();
            state.AnswerFlag = 0;
            state.ActivityVariant = 0;
        } else if (window == QLatin1String("Form5") || window == QLatin1String("Form6")) {
            state.ActivityVariant = 0;
        } else if (window == QLatin1String("Form64")) {
            state.ActivityVariant = 0;
            state.AnswerFlag = 0;
        } else if (window == QLatin1String("Form3")) {
            state.MatchLevelFlag = 0;
        } else if (window == QLatin1String("Form9a")) {
            state.ActivityVariant = 0;
            state.LessonScriptures = 0;
            state.ReviewMode = 0;
            state.AnswerFlag = 0;
        } else if (window == QLatin1String("TicTacFrm") || window == QLatin1String("Form9")) {
            state.LessonScriptures = 0;
            state.ReviewMode = 0;
            state.AnswerFlag = 0;
            state.ScriptureVolume = 0;
        }
        if (const StandInRules* r = rulesFor(window); r && r->picturesWhileOpen)
            state.PictureSetting = 99;
    };
    SetUpActivityWindow(std::move(p));
}

Form* makeStandInWindow(int code)
{
    if (!ActivityCode::isActivity(code))
        return nullptr;
    return new ActivityStandIn(code);
}

} // namespace vz
