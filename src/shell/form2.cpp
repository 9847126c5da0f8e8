#include "form2.h"

#include "procedures.h"
#include "settingsrecords.h"
#include "sharedwindows.h"
#include "sounds.h"

#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/filelistbox.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/reentry.h"
#include "platform/resizer.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QEvent>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace vz {

namespace {

constexpr double kDesignWidth = 4800;
constexpr double kDesignHeight = 7530;

const QString kNoneSelected = QStringLiteral("None Selected");

struct OptionPlace {
    const char* caption;
    double top;
    double width;
    double height;
};

// The wrong-answer side differs only in a trailing blank, some widths and two tops.
constexpr std::array<OptionPlace, Form2::kOptionCount> kCorrectOptions{{
    {"None", 255, 915, 333},
    {"Beep", 617, 855, 333},
    {"Select Sound:", 983, 1290, 333},
    {"Select Random Sounds", 2505, 1960, 330},
}};
constexpr std::array<OptionPlace, Form2::kOptionCount> kIncorrectOptions{{
    {"None ", 250, 870, 333},
    {"Beep", 617, 765, 333},
    {"Select Sound:", 983, 1260, 333},
    {"Select Random Sounds", 2500, 1960, 330},
}};

QFont formFont()
{
    return legacyFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace

QString describeSoundChoice(const QString& choice)
{
    if (choice == SoundCode::Beep)
        return QStringLiteral("Beep");
    if (choice == SoundCode::None)
        return QStringLiteral("None");
    if (choice == SoundCode::Random)
        return QStringLiteral("Select Randomly");
    return choice.size() > 3 ? choice : QString();
}

Form2::Form2(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Sound Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(formFont());

    mO = addMenu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    mOSE = addEntry(mO, QStringLiteral("mOSE"), QStringLiteral("Save &New Settings && Exit"));
    mOE = addEntry(mO, QStringLiteral("mOE"), QStringLiteral("E&xit Without Saving"));
    // A menu title with no entries of its own: choosing it opens the help.
    mH = menuBar()->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Form2Area"));
    setCentralWidget(area);

    m_correct.saved = &AppState::CorrectSound;
    m_correct.pending = &AppState::PendingCorrectSound;
    m_correct.picked = &AppState::CorrectFilePicked;
    m_incorrect.saved = &AppState::IncorrectSound;
    m_incorrect.pending = &AppState::PendingIncorrectSound;
    m_incorrect.picked = &AppState::IncorrectFilePicked;
    m_incorrect.blankLabelOnFileOption = false;
    buildSide(m_correct, area, 117, true);
    buildSide(m_incorrect, area, 3368, false);

    SSCheck1 = new CheckBox(QStringLiteral("Play Welcome and Exiting Comments/Sounds"), area);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    placeTwips(SSCheck1, 240, 6600, 3735, 255);

    Command1 = new CommandButton(QStringLiteral("Save &New Settings && Exit"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 120, 7000, 2415, 416);
    Command2 = new CommandButton(QStringLiteral("E&xit Without Saving"), area);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 2640, 7000, 2060, 416);
    setCancelButton(Command2);

    Frame1 = new Frame3D(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBackColor(kButtonFace);
    Frame1->hide();

    auto save = [this] { runGuarded([this] { SaveSoundSettings(); }); };
    connect(Command1, &QAbstractButton::clicked, this, save);
    connect(mOSE, &QAction::triggered, this, save);
    connect(Command2, &QAbstractButton::clicked, this, &QWidget::close);
    connect(mOE, &QAction::triggered, this, &QWidget::close);
    connect(mH, &QAction::triggered, this, [this] { runGuarded([this] { showHelp(); }); });

    setPopupMenu(mO);
    addPopupControl(this);

    vsElasticLight1 = new AutoResizer(area);
    vsElasticLight1->setDesignedSize(QSize(twipsToPixels(kDesignWidth - kFrameAcrossTwips), twipsToPixels(kDesignHeight)));

    // Loading.
    AppState& state = appState();
    vsElasticLight1->setEnabled(state.DisplayMode != Display::Smaller);
    clearWindowState();
    state.PendingCorrectSound = state.CorrectSound;
    state.PendingIncorrectSound = state.IncorrectSound;
    selectSavedOption(m_correct);
    selectSavedOption(m_incorrect);

    double height = state.MainHeight * 0.91;
    Panel3D1->setBackColor(Frame1->backColor());
    Panel3D2->setBackColor(Frame1->backColor());
    double width = kDesignWidth;
    if (state.DisplayMode == Display::FullScreen) {
        width = state.MainWidth * 0.4;
        height = state.MainHeight * 0.8;
    }
    // Without a main window to measure there is nothing to take a share of.
    if (state.MainWidth <= 0 || state.MainHeight <= 0) {
        width = kDesignWidth;
        height = kDesignHeight + kFrameDownTwips + pixelsToTwips(menuBar()->sizeHint().height());
    }
    const QPointF corner = mainWindowCornerTwips();
    placeSharedWindow(this, state.MainWidth / 2 + corner.x() - width / 2,
                      state.MainHeight / 2 + corner.y() - height / 2 + 200, width, height);

    // Showing the saved choice writes nothing; only the user's click does.
    SSCheck1->setValue(state.welcomeSoundsOn() ? 1 : 0);
    SSCheck1->setClickHandler([this] { welcomeClicked(); });
}

Form2::~Form2()
{
    clearWindowState();
}

void Form2::buildSide(Side& side, QWidget* area, double top, bool correct)
{
    const QString n = correct ? QStringLiteral("1") : QStringLiteral("2");
    auto* panel = new Panel3D(area);
    panel->setObjectName(QStringLiteral("Panel3D") + n);
    placeTwips(panel, 105, top, 4590, 3118);
    auto* frame = new Frame3D(panel);
    frame->setObjectName(QStringLiteral("Frame3D") + n);
    frame->setUseMnemonic(true);
    frame->setCaption(correct ? QStringLiteral("Sound When &Correct") : QStringLiteral("Sound When &Incorrect"));
    placeTwips(frame, 60, 34, 4455, 2984);

    const auto& places = correct ? kCorrectOptions : kIncorrectOptions;
    for (int i = 0; i < kOptionCount; ++i) {
        const OptionPlace& place = places[std::size_t(i)];
        auto* option = new OptionButton(QString::fromLatin1(place.caption), frame);
        option->setObjectName(QStringLiteral("Option3D%1(%2)").arg(n).arg(i));
        placeTwips(option, 240, place.top, place.width, place.height);
        // Our faces run a little wider than the designed ones: the caption may take the
        // room up to the next control on its line.
        const int room = (i == 2 ? twipsToPixels(1590) : twipsToPixels(4455) - 2) - option->x() - 2;
        option->resize(std::max(option->width(), std::min(option->sizeHint().width(), room)), option->height());
        option->setClickHandler([this, &side, i] { optionAction(side, i); });
        side.options[std::size_t(i)] = option;
    }

    side.label = new Label(frame);
    side.label->setObjectName(correct ? QStringLiteral("Label3") : QStringLiteral("Label1"));
    side.label->setBorder(true);
    side.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(side.label, 1590, 995, 2595, 300);

    side.list = new FileListBox(frame);
    side.list->setObjectName(correct ? QStringLiteral("File1") : QStringLiteral("File2"));
    side.list->setPattern(correct ? QStringLiteral("*.wav") : QStringLiteral("*.waw"));
    placeTwips(side.list, 480, 1415, 2415, 1005);
    side.list->installEventFilter(this);
    side.list->viewport()->installEventFilter(this);
    connect(side.list, &FileListBox::listIndexChanged, this, [this, &side] {
        runGuarded([this, &side] { listClicked(side); });
    });

    side.test = new CommandButton(correct ? QStringLiteral("&Test Sound") : QStringLiteral("Test &Sound"), frame);
    side.test->setObjectName(correct ? QStringLiteral("Command3") : QStringLiteral("Command4"));
    placeTwips(side.test, 3060, 1745, 1190, 416);
    connect(side.test, &QAbstractButton::clicked, this, [this, &side, correct] {
        runGuarded([&side, correct] {
            if (correct)
                PlayCorrectSound();
            else
                PlayIncorrectSound();
            side.list->update();
        });
    });

    if (correct) {
        Panel3D1 = panel;
        Frame3D1 = frame;
        Option3D1 = side.options;
        Label3 = side.label;
        File1 = side.list;
        Command3 = side.test;
    } else {
        Panel3D2 = panel;
        Frame3D2 = frame;
        Option3D2 = side.options;
        Label1 = side.label;
        File2 = side.list;
        Command4 = side.test;
    }
}

void Form2::selectSavedOption(Side& side)
{
    const QString& saved = appState().*side.saved;
    int index = 2; // a file name, or nothing saved yet
    if (saved == SoundCode::None)
        index = 0;
    else if (saved == SoundCode::Beep)
        index = 1;
    else if (saved == SoundCode::Random)
        index = 3;
    side.options[std::size_t(index)]->setValue(true);
}

void Form2::optionAction(Side& side, int index)
{
    AppState& state = appState();
    QString& pending = state.*side.pending;
    if (index == 0)
        pending = SoundCode::None;
    else if (index == 1)
        pending = SoundCode::Beep;
    else if (index == 3)
        pending = SoundCode::Random;
    side.fileOptionChosen = index == 2;

    const bool fileOption = index == 2;
    if (fileOption) {
        const QString& saved = state.*side.saved;
        if (saved != SoundCode::Beep && saved != SoundCode::None)
            side.label->setCaption(saved);
        else if (side.blankLabelOnFileOption)
            side.label->setCaption(kNoneSelected);
    } else {
        side.label->setCaption(kNoneSelected);
    }
    side.list->setEnabled(fileOption);
    side.test->setEnabled(fileOption);
}

void Form2::listClicked(Side& side)
{
    appState().*side.pending = side.list->fileName();
}

void Form2::listPicked(Side& side, bool fromKey)
{
    AppState& state = appState();
    if (fromKey)
        state.*side.pending = side.list->fileName();
    state.*side.picked = true;
    side.label->setCaption(state.*side.pending);
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    // The release of the Esc that closed the window still reaches the list.
    if (!isVisible())
        return Form::eventFilter(watched, event);
    for (Side* side : {&m_correct, &m_incorrect}) {
        if (!side->list)
            continue;
        if (watched == side->list && event->type() == QEvent::KeyRelease) {
            runGuarded([this, side] { listPicked(*side, true); });
            break;
        }
        if (watched == side->list->viewport() && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            // A click on the name already selected changes no selection, yet is a click.
            const QModelIndex at = side->list->indexAt(mouse->position().toPoint());
            runGuarded([this, side, at] {
                if (at.isValid() && at.row() == side->list->currentRow())
                    listClicked(*side);
                listPicked(*side, false);
            });
            break;
        }
    }
    return Form::eventFilter(watched, event);
}

void Form2::welcomeClicked()
{
    AppState& state = appState();
    state.WelcomeSounds = SSCheck1->value() == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
    // A failed write keeps the old record; the choice holds for this run all the same.
    WriteTextRecord(SettingsRecord::WelcomeSounds, state.WelcomeSounds);
}

void Form2::SaveSoundSettings()
{
    // The preview sounds let pending events run, which may hold another click of Save.
    ReentryGuard guard(m_saving);
    if (!guard)
        return;
    AppState& state = appState();

    for (Side* side : {&m_correct, &m_incorrect}) {
        // "Select Sound:" without a file picked keeps what was saved.
        if (side->options[2]->value() && !(state.*side->picked))
            state.*side->pending = state.*side->saved;
        // Nothing chosen and nothing saved yet means no sound; a choice made is kept.
        if ((state.*side->pending).isEmpty()) {
            state.*side->pending = SoundCode::None;
            side->fileOptionChosen = false;
        }
        if ((state.*side->saved).isEmpty())
            state.*side->saved = SoundCode::None;
    }

    if (state.PendingCorrectSound == SoundCode::Random)
        PlayRandomCorrectSound();
    if (state.PendingIncorrectSound == SoundCode::Random)
        PlayRandomIncorrectSound();
    if (state.PendingCorrectSound != SoundCode::None && state.PendingCorrectSound != SoundCode::Random)
        PlayCorrectSound();
    if (state.PendingIncorrectSound != SoundCode::None && state.PendingIncorrectSound != SoundCode::Random)
        PlayIncorrectSound();

    const QString question = QStringLiteral("Sound Settings are:\rIf  Correct: ")
        + describeSoundChoice(state.PendingCorrectSound) + QStringLiteral("\rIf Incorrect: ")
        + describeSoundChoice(state.PendingIncorrectSound) + QStringLiteral("\r\rSave Settings?");
    // A Yes/No box closed from its title bar saves nothing either.
    if (showMessage(MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("Sound Settings"), question)
        != MsgAnswer::Yes)
        return;

    for (Side* side : {&m_correct, &m_incorrect}) {
        if (state.*side->pending != state.*side->saved && side->fileOptionChosen)
            state.*side->pending = side->list->fileName();
    }
    // Such a name would not fit its record and be lost without a word.
    if (state.PendingCorrectSound.size() > kMaxSoundNameLength
        || state.PendingIncorrectSound.size() > kMaxSoundNameLength) {
        showMessage(MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Sound Settings"),
                    QStringLiteral("The name of the selected sound file is too long to be saved.\r"
                                   "Please choose a file whose name has at most 18 characters."));
        return;
    }
    // The records hold Windows-1252 only: any other character would be stored as "?",
    // naming no file.
    const auto storable = [](const QString& name) { return fromCp1252(toCp1252(name)) == name; };
    if (!storable(state.PendingCorrectSound) || !storable(state.PendingIncorrectSound)) {
        showMessage(MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Sound Settings"),
                    QStringLiteral("The name of the selected sound file has characters that cannot be saved.\r"
                                   "Please choose a file whose name has only Western European letters, digits "
                                   "and signs."));
        return;
    }

    state.CorrectSound = state.PendingCorrectSound;
    state.IncorrectSound = state.PendingIncorrectSound;
    state.WelcomeSounds = SSCheck1->value() == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
    // A file that cannot be written keeps its records; the settings hold for this run.
    bool saved = true;
    {
        RecordFile file(QString::fromLatin1(SettingsFile::SWR2), SettingsFile::SWR2Length);
        saved = file.writeText(SettingsRecord::CorrectSound.number, state.CorrectSound) && saved;
        saved = file.writeText(SettingsRecord::IncorrectSound.number, state.IncorrectSound) && saved;
        saved = file.writeText(SettingsRecord::WelcomeSounds.number, state.WelcomeSounds) && saved;
    }
    if (!saved)
        ShowNotSaved(windowTitle(), QStringLiteral("The sound settings"), QString::fromLatin1(SettingsFile::SWR2));
    close();
}

void Form2::showHelp()
{
    if (services().help)
        services().help->showTopic(kHelpTopic, this);
}

void Form2::onActivate()
{
    letPendingEventsRun();
    SetDefaultPointer();
}

bool Form2::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (keyCode == KeyCode::F1 && modifiers == Qt::NoModifier) {
        showHelp();
        return true;
    }
    return false;
}

void Form2::onUnload()
{
    clearWindowState();
}

void Form2::clearWindowState()
{
    AppState& state = appState();
    state.PendingCorrectSound.clear();
    state.PendingIncorrectSound.clear();
    state.CorrectFilePicked = false;
    state.IncorrectFilePicked = false;
    m_correct.fileOptionChosen = false;
    m_incorrect.fileOptionChosen = false;
}

} // namespace vz
