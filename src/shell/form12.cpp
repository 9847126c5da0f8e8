#include "form12.h"

#include "appstate.h"
#include "procedures.h"
#include "recordfile.h"
#include "settingsrecords.h"
#include "sharedwindows.h"

#include "platform/colors.h"
#include "platform/commandbutton.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/resizer.h"
#include "platform/programfolder.h"
#include "platform/services.h"
#include "platform/textinput.h"
#include "platform/units.h"

#include <QEvent>
#include <algorithm>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace vz {

namespace {

constexpr double kDesignWidth = 5175;
constexpr double kLoadedHeight = 5760;
constexpr int kRows = 9;

constexpr std::array<double, kRows> kBoxTops{186, 612, 1038, 1464, 1890, 2316, 2741, 3167, 3593};
constexpr std::array<double, kRows> kLabelTops{229, 639, 1065, 1506, 1916, 2342, 2784, 3194, 3620};
constexpr double kRightColumnFirstLabelTop = 224;

constexpr std::array<const char*, Form12::kNameCount> kLabelCaptions{
    "1st Name:", "2nd Name:", "3rd Name:", "4th Name:", "5th Name:", "6th Name:",
    "7th Name:", "8th Name:", "9th Name:", ":10th Name", ":11th Name", ":12th Name",
    ":13th Name", ":14th Name", ":15th Name", ":16th Name", ":17th Name", ":18th Name",
};

constexpr int kBlackText = 0;
constexpr int kBlueText = 1;
constexpr int kLightYellow = 14;

void setBoxBackground(QLineEdit* box, const QColor& color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

} // namespace

QStringList ReadFamilyNames()
{
    QStringList names;
    RecordFile file(QString::fromLatin1(SettingsFile::FNames), SettingsFile::FNamesLength,
                    RecordFile::Access::ReadOnly);
    for (int k = 1; k <= Form12::kNameCount; ++k) {
        const QString name = file.readText(k);
        // Blanks are a name the user typed; nothing, or only control characters (which
        // the boxes never let in), is a record lost.
        if (name.isEmpty() || std::all_of(name.begin(), name.end(), [](QChar c) {
                return c.category() == QChar::Other_Control;
            }))
            return {};
        names << name;
    }
    return names;
}

Form12::Form12(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Family Names Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(legacyFont(QStringLiteral("MS Sans Serif"), 8.25));

    mO = addMenu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    mOS = addEntry(mO, QStringLiteral("mOS"), QStringLiteral("&Save and Exit"));
    addSeparator(mO);
    mOE = addEntry(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"));
    // A menu title with no entries of its own: choosing it opens the help.
    mH = menuBar()->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Form12Area"));
    setCentralWidget(area);

    Panel3D3 = new Panel3D(area);
    Panel3D3->setObjectName(QStringLiteral("Panel3D3"));
    placeTwips(Panel3D3, 105, 135, 4995, 4110);

    // Boxes first, so that Tab walks the names in order, then the buttons.
    const QFont boxFont = legacyFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int k = 0; k < kNameCount; ++k) {
        auto* box = new QLineEdit(Panel3D3);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        takePlainText(box, kMaxNameLength);
        box->setFont(boxFont);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, toQColor(consoleColor(kBlackText)));
        box->setPalette(palette);
        placeTwips(box, k < kRows ? 1125 : 2645, kBoxTops[std::size_t(k % kRows)], 1175, 319);
        box->installEventFilter(this);
        setGotFocusHandler(box, [this, k] { HighlightNameField(k); });
        Text1[std::size_t(k)] = box;
    }
    for (int k = 0; k < kNameCount; ++k) {
        auto* label = new Label(Panel3D3);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        label->setTransparent(true);
        label->setAlignment((k < kRows ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setCaption(QString::fromLatin1(kLabelCaptions[std::size_t(k)]));
        const double top = k == kRows ? kRightColumnFirstLabelTop : kLabelTops[std::size_t(k % kRows)];
        placeTwips(label, k < kRows ? 100 : 3845, top, 1000, 240);
        Label1[std::size_t(k)] = label;
    }

    Command1 = new CommandButton(QStringLiteral("&Save and Exit"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 945, 4365, 1450, 495);
    setDefaultButton(Command1);
    setGotFocusHandler(Command1, [this] { HighlightNameField(kNoField); });
    Command2 = new CommandButton(QStringLiteral("E&xit"), area);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 2775, 4365, 1450, 495);
    setCancelButton(Command2);

    Label2 = new Label(area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBackColor(kButtonFace);
    Label2->hide();
    Text2 = new QLineEdit(area);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    auto save = [this] { runGuarded([this] { SaveFamilyNames(); }); };
    connect(Command1, &QAbstractButton::clicked, this, save);
    connect(mOS, &QAction::triggered, this, save);
    connect(Command2, &QAbstractButton::clicked, this, &QWidget::close);
    connect(mOE, &QAction::triggered, this, &QWidget::close);
    connect(mH, &QAction::triggered, this, [this] { runGuarded([this] { helpFromMenu(); }); });

    // The area the controls were laid out in: the window at its loaded size.
    vsElasticLight1 = new AutoResizer(area);
    vsElasticLight1->setDesignedSize(
        QSize(twipsToPixels(kDesignWidth - kFrameAcrossTwips),
              twipsToPixels(kLoadedHeight - kFrameDownTwips) - menuBar()->sizeHint().height()));

    // Loading.
    const AppState& state = appState();
    vsElasticLight1->setEnabled(state.DisplayMode != Display::Smaller);
    {
        // Only the save makes the file.
        RecordFile file(QString::fromLatin1(SettingsFile::FNames), SettingsFile::FNamesLength,
                        RecordFile::Access::ReadOnly);
        for (int k = 0; k < kNameCount; ++k)
            Text1[std::size_t(k)]->setText(file.readText(k + 1));
    }
    Panel3D3->setBackColor(Label2->backColor());
    HighlightNameField(kNoField);

    double width = kDesignWidth;
    double height = kLoadedHeight;
    if (state.DisplayMode == Display::FullScreen && state.MainWidth > 0 && state.MainHeight > 0) {
        width = state.MainWidth * 0.4;
        height = state.MainHeight * 0.6;
    }
    const QPointF corner = mainWindowCornerTwips();
    placeSharedWindow(this, state.MainWidth / 2 + corner.x() - width / 2,
                      state.MainHeight / 2 + corner.y() - height / 2 + 300, width, height);
}

void Form12::HighlightNameField(int index)
{
    const QColor plain = Text2->palette().color(QPalette::Base);
    for (int k = 0; k < kNameCount; ++k) {
        Label1[std::size_t(k)]->setForeColor(consoleColor(kBlackText));
        setBoxBackground(Text1[std::size_t(k)], plain);
    }
    m_highlighted = kNoField;
    if (index < 0 || index >= kNameCount)
        return;
    m_highlighted = index;
    Label1[std::size_t(index)]->setForeColor(consoleColor(kBlueText));
    setBoxBackground(Text1[std::size_t(index)], toQColor(consoleColor(kLightYellow)));
}

void Form12::SaveFamilyNames()
{
    for (int k = 0; k < kNameCount; ++k) {
        if (!Text1[std::size_t(k)]->text().isEmpty())
            continue;
        if (services().sound)
            services().sound->beep();
        showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Save and Exit Command"),
                    QStringLiteral("All Names must be Entered\rin Order to Save."));
        Text1[std::size_t(k)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The file holds Windows-1252 only: any other character would be stored as "?".
    for (int k = 0; k < kNameCount; ++k) {
        const QString name = Text1[std::size_t(k)]->text();
        if (fromCp1252(toCp1252(name)) == name)
            continue;
        if (services().sound)
            services().sound->beep();
        showMessage(MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Save and Exit Command"),
                    QStringLiteral("Name %1 has characters that cannot be saved.\r"
                                   "Please use only Western European letters, digits and signs.")
                        .arg(k + 1));
        Text1[std::size_t(k)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The names are the whole file: written at once, never half old and half new. A
    // file that cannot be written stays as it was; the names hold for this run.
    QStringList names;
    for (const QLineEdit* box : Text1)
        names << box->text();
    const QString file = QString::fromLatin1(SettingsFile::FNames);
    if (!ReplaceTextRecords(file, SettingsFile::FNamesLength, names))
        ShowNotSaved(windowTitle(), QStringLiteral("The family names"), file);
    close();
}

void Form12::helpFromMenu()
{
    if (services().help)
        services().help->showTopic(kHelpTopic, this);
    if (m_highlighted >= 0 && m_highlighted < kNameCount)
        Text1[std::size_t(m_highlighted)]->setFocus(Qt::OtherFocusReason);
    else
        Command1->setFocus(Qt::OtherFocusReason);
}

void Form12::onActivate()
{
    SetDefaultPointer();
}

bool Form12::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (keyCode == KeyCode::F1 && modifiers == Qt::NoModifier) {
        if (services().help)
            services().help->showTopic(kHelpTopic, this);
        return true;
    }
    return false;
}

bool Form12::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < kNameCount; ++k) {
            if (watched == Text1[std::size_t(k)]) {
                runGuarded([this, k] { HighlightNameField(k); });
                break;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

} // namespace vz
