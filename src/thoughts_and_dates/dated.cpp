/*
 * Shows one date through three pickers, a month calendar and a weekday label, and prints it on a
 * single page. A user's change enters through a handler that passes it to m_selection, where the
 * date rules settle a consistent date; showSelection then copies the result back into the
 * controls. A year still being typed is the exception: the controls are left alone until it has
 * four characters. The constructor builds the controls and menu entries before connecting them and
 * handing them to the frame, and the load step sets today's date.
 */
#include "dated.h"

#include "platform/commandbutton.h"
#include "platform/datepickers.h"
#include "platform/deferred.h"
#include "platform/designedcontrols.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/monthcalendar.h"
#include "platform/panel3d.h"
#include "platform/printing.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

namespace vz {

namespace {

const QString kCaption = QStringLiteral("Date Function");

// A box over its list; the picker takes the list's place and is as tall as the taller.
Picker* makePicker(QWidget* parent, Picker::Kind kind, int number, double left, double boxWidth, double listWidth,
                   const QStringList& items)
{
    // The parts are named from the same number: 1 gives Picker1, Text1 and Combo1.
    auto* picker = new Picker(kind, parent);
    picker->setObjectName(QStringLiteral("Picker%1").arg(number));
    picker->box()->setObjectName(QStringLiteral("Text%1").arg(number));
    picker->list()->setObjectName(QStringLiteral("Combo%1").arg(number));
    picker->setFont(legacyFont(kDesignFace, 8.25, true));
    placeTwips(picker, left, 64, listWidth, 322);
    picker->placeParts(boxWidth, 322, listWidth, 315);
    picker->setItems(items);
    return picker;
}

} // namespace

// m_selection holds a valid date from the start; loadSteps replaces it with today's. The build
// steps come first because the connections and the frame's parameters take the control pointers,
// which are null until then.
DateF::DateF(QWidget* parent)
    : ActivityWindow(parent)
    , m_selection(QDate(kFirstCalendarYear, 1, 1))
{
    setObjectName(QStringLiteral("DateF"));
    setWindowTitle(kCaption);
    setFont(legacyFont(kDesignFace, 8.25, true));
    buildControls();
    buildMenus();
    connectControls();
    setCancelButton(Command1);

    ActivityFrameParameters p;
    p.mainPanel = Panel3D1;
    p.wallpaperImage = Image1;
    p.defaultColorSource = Label4;
    p.panelColorList = {Panel3D1};
    p.defaultColorPanels = {SSPanel1, SSPanel2, SSPanel3};
    p.disabledEntries = {ActivityCode::DateFunction, ActivityCode::FamilyNames, ActivityCode::SoundInformation};
    p.firstStatus = ActivityFrameParameters::FirstStatus::CaptionAtActivation;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Activation;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    // The hooks from here on capture this and call back into the window, so they may be used only
    // while the window exists.
    p.ownLoadStepsBeforeDock = [this] { loadSteps(); };
    p.ownPanelLayout = [this] { activationLayout(); };
    p.defaultPointerAtLoadEnd = false;
    p.sideButtons = {
        {QStringLiteral("PanelColor"), QStringLiteral("Panel Color"), QStringLiteral("side1.png"),
         [this] { ChoosePanelColor(); }},
        {QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("dateprint.png"), [this] { PrintDatePage(); }},
        {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("side7.png"), [this] { ShowActivityHelp(); }},
        {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("side8.png"), [this] { ExitActivity(); }},
    };
    p.helpTopic = [] { return 2004; };
    p.fallbackColor = consoleColor(11);
    p.savedColorRecord = [] { return SettingsRecord::SavedPanelColorDateF; };
    p.saveQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
    p.askSave = ActivityFrameParameters::AskSave::WhileClosing;
    p.popupControls = {Image1, Panel3D1, SSPanel1, SSPanel2, SSPanel3, MonthView1, Text1, Text2, Text3,
                       Label3, Command1, Command2};
    p.closesOnLoadError = false;
    p.resetOnClose = [this] { closeReset(); };
    p.letEventsRunOnReturn = true;
    SetUpActivityWindow(std::move(p));
    for (QWidget* list : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3)})
        addPopupExclusion(list);
}

DateF::~DateF() = default;

void DateF::buildControls()
{
    QWidget* area = centralWidget();
    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    placeTwips(Image1, 0, 0, 11865, 7500);
    Image1->hide();
    Label4 = new Label(area);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setBackColor(kButtonFace);
    Label4->setTransparent(false);
    placeTwips(Label4, 0, 49, 405, 402);
    Label4->hide();

    Panel3D1 = makePanel(area, "Panel3D1", QString(), 600, 840, 10825, 7335);
    Panel3D1->hide();

    SSPanel1 = makePanel(Panel3D1, "SSPanel1", QString(), 3560, 756, 3750, 3250);
    MonthView1 = new MonthCalendar(SSPanel1);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setFont(legacyFont(kDesignFace, 8.25, false));
    placeTwips(MonthView1, 510, 440, 2730, 2370);

    SSPanel2 = makePanel(Panel3D1, "SSPanel2", QString(), 3930, 4109, 3015, 483);
    // The pickers stand 100 twips apart: 60 + 1155 ends at 1215 and the next begins at 1315. The
    // year picker ends at 2960, inside the panel's 3015.
    MonthPicker = makePicker(SSPanel2, Picker::Kind::PickOnly, 1, 60, 890, 1155, monthNames());
    DayPicker = makePicker(SSPanel2, Picker::Kind::PickOnly, 2, 1315, 390, 660, dayNumbers());
    // The year list starts empty; loadSteps fills it.
    YearPicker = makePicker(SSPanel2, Picker::Kind::Editable, 3, 2075, 615, 885, {});
    Text1 = MonthPicker->box();
    Text2 = DayPicker->box();
    Text3 = YearPicker->box();
    Combo1 = MonthPicker->list();
    Combo2 = DayPicker->list();
    Combo3 = YearPicker->list();

    SSPanel3 = makePanel(Panel3D1, "SSPanel3", QString(), 3930, 4827, 3015, 901);
    Label3 = new Label(SSPanel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(legacyFont(QStringLiteral("Times New Roman"), 27.75));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setTransparent(true);
    placeTwips(Label3, 75, 108, 2865, 741);

    Command2 = makeButton(Panel3D1, "Command2", QStringLiteral("&Print"), 3445, 6147, 1575, 402);
    Command1 = makeButton(Panel3D1, "Command1", QStringLiteral("E&xit"), 5890, 6147, 1575, 402);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, MonthView1);
    setTabOrder(MonthView1, Command2);
    setTabOrder(Command2, Command1);
    Text1->setFocus();
}

void DateF::buildMenus()
{
    mOPrint = addEntry(mO, QStringLiteral("mOPrint"), QStringLiteral("&Print"));
    addSeparator(mO);
    mOExit = addEntry(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));
}

// Menu entries and buttons lead to the same two operations, so both ways of printing and leaving
// behave alike. The picked text and the changed date are captured by value in the inner function,
// which therefore does not depend on the signal's reference.
void DateF::connectControls()
{
    connect(mOPrint, &QAction::triggered, this, guardedSlot([this] { PrintDatePage(); }));
    connect(mOExit, &QAction::triggered, this, guardedSlot([this] { ExitActivity(); }));
    connect(Command2, &QPushButton::clicked, this, guardedSlot([this] { PrintDatePage(); }));
    connect(Command1, &QPushButton::clicked, this, guardedSlot([this] { ExitActivity(); }));
    connect(MonthPicker, &Picker::picked, this, [this](const QString& t) { runGuarded([this, t] { MonthPicked(t); }); });
    connect(DayPicker, &Picker::picked, this, [this](const QString& t) { runGuarded([this, t] { DayPicked(t); }); });
    connect(YearPicker, &Picker::picked, this, [this](const QString& t) { runGuarded([this, t] { YearPicked(t); }); });
    connect(YearPicker, &Picker::typed, this, guardedSlot([this] { YearTyped(); }));
    connect(MonthView1, &MonthCalendar::valueChanged, this,
            [this](const QDate& d) { runGuarded([this, d] { CalendarChanged(d); }); });
    // A click on a date also lets pending events run, once the selection has moved.
    connect(MonthView1, &MonthCalendar::dateClicked, this, guardedSlot([] { letPendingEventsRun(); }));
}

// The start date, the fallback date of the rules and the printed date all come from here, so a
// clock service, when there is one, decides them together.
QDate DateF::today() const
{
    return services().clock ? services().clock->now().date() : QDate::currentDate();
}

// ---------------------------------------------------------------- loading and activation

void DateF::loadSteps()
{
    m_selection = DateSelection(today());
    // 1753 to 2500 makes 748 entries, in place before showSelection sets the year.
    YearPicker->setItems(yearNumbers());
    showSelection();
}

// Centres the calendar in its panel from half of each size: with the sizes given in buildControls,
// 3750 / 2 - 2730 / 2 = 510 and 3250 / 2 - 2370 / 2 = 440, which is where it was built. Other
// sizes move it accordingly.
void DateF::activationLayout()
{
    const QRectF panel = designedTwips(SSPanel1);
    const QRectF calendar = designedTwips(MonthView1);
    moveDesigned(MonthView1, panel.width() / 2 - calendar.width() / 2, panel.height() / 2 - calendar.height() / 2);
    if (appState().DisplayMode == Display::FullScreen) {
        // The boxes take a share of their list's width: a month list of 1155 twips gives 981.75
        // for a box built 890 wide.
        setDesignedWidth(Text1, designedTwips(Combo1).width() * 0.85);
        setDesignedWidth(Text2, designedTwips(Combo2).width() * 0.74);
        setDesignedWidth(Text3, designedTwips(Combo3).width() * 0.8);
    }
}

// Writes the settled state to all the views together, so a clamped day or a replaced year becomes
// visible. m_selection must be final before the call: if setting the calendar reports a change,
// CalendarChanged then receives the date already held and alters nothing.
void DateF::showSelection()
{
    MonthPicker->setText(m_selection.monthBox());
    DayPicker->setText(m_selection.dayBox());
    YearPicker->setText(m_selection.yearBox());
    MonthView1->setValue(m_selection.date());
    Label3->setCaption(m_selection.weekday());
}

// Clears only the colour flags; the date needs no reset because loadSteps sets it anew.
void DateF::closeReset()
{
    PanelColorChanged = false;
    PanelColorIsDefault = false;
}

// ---------------------------------------------------------------- keeping the date in step

void DateF::MonthPicked(const QString& month)
{
    // Put into the box before pending events run, so that a later pick overwrites it and the read
    // below gets the newest.
    MonthPicker->setText(month);
    // When this returns false the pick ends here, with m_selection not yet given the month.
    if (!letPendingEventsRun(*this))
        return;
    // Read afresh: a pick handled meanwhile has set the box since.
    m_selection.pickMonth(MonthPicker->text(), today());
    showSelection();
}

// No pending events are run between the box and the rules here, so the argument is still current
// and is used directly.
void DateF::DayPicked(const QString& day)
{
    DayPicker->setText(day);
    m_selection.pickDay(day, today());
    showSelection();
}

void DateF::YearPicked(const QString& year)
{
    YearPicker->setText(year);
    if (!letPendingEventsRun(*this))
        return;
    // Read afresh: a pick or a year typed meanwhile has set the box since.
    m_selection.pickYear(YearPicker->text(), today());
    showSelection();
}

// Handles a change of the year box while it is being typed. "175" is incomplete, so the date
// stays; "1600" brings the minimum message and then becomes 1753; "1850" is taken at once.
void DateF::YearTyped()
{
    if (!letPendingEventsRun(*this))
        return;
    // Read afresh: a character typed meanwhile has been handled already.
    const QString current = Text3->text();
    const TypedYear kind = classifyTypedYear(current);
    if (kind == TypedYear::BelowMinimum)
        ShowMinimumYear();
    else if (kind == TypedYear::AboveMaximum)
        ShowMaximumYear();
    m_selection.typeYear(current, today());
    if (kind == TypedYear::Incomplete)
        return; // the box keeps what was typed; the date stays
    // Also overwrites an out-of-range year: the rules hold the limit by now, while the box still
    // shows what was typed.
    showSelection();
    Combo3->selectBoxValue();
}

void DateF::ShowMinimumYear()
{
    showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Minimum Year"),
                QStringLiteral("Lower value cannot be less then 1753!"));
}

void DateF::ShowMaximumYear()
{
    showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Maximum Year"),
                QStringLiteral("Upper value cannot be more then 2500!"));
}

void DateF::CalendarChanged(const QDate& date)
{
    m_selection.calendarChanged(date);
    showSelection();
}

// ---------------------------------------------------------------- printout

QString DateF::printFaceName() const
{
    // The initial face is one of the two replaced here, so unless m_monthBoxFace is changed, Times
    // New Roman is the face asked for.
    QString face = m_monthBoxFace;
    if (face == QLatin1String("MS Sans Serif") || face == QLatin1String("MS Serif"))
        face = QStringLiteral("Times New Roman");
    PrinterService* printer = printingServices().printer;
    if (!printer)
        return face;
    if (printer->matchFont(face).isEmpty()) {
        face = QStringLiteral("Times New Roman");
        if (printer->matchFont(face).isEmpty())
            face = QStringLiteral("Courier");
    }
    return face;
}

// Lays out the page from the calendar's value; without a printer a default page setup supplies the
// margin and width.
PageModel DateF::datePage() const
{
    PrinterService* printer = printingServices().printer;
    PageBuilder page(printer ? printer->pageSetup() : PageSetup{});
    const int left = page.setup().marginLeft;
    const int middle = left + page.setup().printableWidth() / 2;
    const QLocale locale;
    PrintFont font{printFaceName(), 6};
    // A small gap at the top of the page.
    page.setFont(font);
    page.lineEnd();
    font.size = 24;
    page.setFont(font);
    const auto centred = [&page, &font, middle](const QString& line) {
        page.setX(middle - textWidth(font, line) / 2);
        page.text(line);
        page.lineEnd();
        page.lineEnd();
    };
    centred(QStringLiteral("Calandar Function Printout"));
    centred(locale.toString(MonthView1->value(), QLocale::LongFormat));
    font.size = 6;
    page.setFont(font);
    page.setX(left);
    page.text(QStringLiteral("Velor Zozuroduzo"));
    page.lineEnd();
    page.text(QStringLiteral("Printed on ") + locale.toString(today(), QLocale::ShortFormat));
    page.lineEnd();
    return page.page();
}

void DateF::PrintDatePage()
{
    setStatusText(QStringLiteral("Printing Date"));
    SetBusyPointer();
    // A printer that fails or a dialog cancelled prints nothing; the pointer and the
    // status text come back either way, before the user is told.
    PrintOutcome outcome;
    // The page is built inside the guarded call too. With no printer, outcome keeps its initial
    // value, and that is what gets reported.
    runGuarded([this, &outcome] {
        if (PrinterService* printer = printingServices().printer)
            outcome = printer->print(datePage(), this);
    });
    SetDefaultPointer();
    setStatusText(windowTitle());
    reportPrintOutcome(outcome);
}

} // namespace vz
