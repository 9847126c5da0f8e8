/*
 * Shows one randomly drawn thought at a time, in a window that is either general or humorous, and
 * offers searching, copying and printing. The constructor builds the controls, the print panel and
 * the menus, then hands SetUpActivityWindow a set of callbacks: loadSteps fills m_deck,
 * loadStepsBeforeDock applies stored choices, and layOutThoughtsWindow places the controls by the
 * main panel's size. Drawing and searching pick a slot of the deck, while copying and printing
 * read its CurrentThought. The print fields (m_printer, m_printTextColor, m_guideLines,
 * m_pageSetup) reach paper through BuildPrintPage, which leaves the finished page in the preview
 * for CopyPrintPage and PrintPage.
 */
#include "thoughts_and_dates/form11.h"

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
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/procedures.h"
#include "shell/settingsrecords.h"
#include "shell/shellcommon.h"
#include "shell/storedcolor.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <QPointer>

namespace vz {

namespace {

// Some of these captions double as state. DrawNextThought compares Command1's text with kStart to
// know the first draw, and RunSearchCommand compares Command5's text with kNew, so button texts
// that take part in this must be set from these constants.
const QString kStart = QStringLiteral("&Start");
const QString kNext = QStringLiteral("&Next");
const QString kBegin = QStringLiteral("&Begin");
const QString kNew = QStringLiteral("&New");
const QString kEnlarge = QStringLiteral("Enlarge");
const QString kNormal = QStringLiteral("Normal");
const QString kDesignText = QStringLiteral("Display Area");
// The face asked of the printer when the display font is one of two screen faces or has no match
// there; see OpenPrintPanel.
const QString kTimesNewRoman = QStringLiteral("Times New Roman");
const QString kCopyOption = QStringLiteral("Copy Option");

// Design sizes in twips, 20 to the point and 1440 to the inch. They hold while the controls are
// built; layOutThoughtsWindow later works with fractions of the panel's current size.
constexpr double kMainWidth = 10835;
constexpr double kMainHeight = 7335;
constexpr double kButtonWidth = 1600;
constexpr double kButtonHeight = 500;
constexpr WinColor kFallbackPanelColor = 0x8000u;
constexpr WinColor kLightYellow = 0x80FFFFu;
constexpr WinColor kBlack = 0;

// Palette indexes, not colours: they have to pass through consoleColor before a control can take
// them.
enum Console { LightBlue = 9, LightRed = 12, LightMagenta = 13, White = 15 };

// Sizes of the display and print-panel controls as the window draws them.
constexpr double kFrameWidth = 8900;
// Height of the upper frame. The first button row is derived from it, so a change here moves the
// buttons too.
constexpr double kFrameHeight = 3700;
constexpr double kAreaInset = 120;
constexpr double kLowerFrameHeight = 2000;
constexpr double kLowerAreaInset = 140;

// One measuring function shared by all windows of this class. Being a function-local static, it is
// constructed at first use and can be set before a window exists. While it is empty,
// ChooseDisplayFont measures with measureDisplayFont.
Form11::DisplayMeasure& displayMeasure()
{
    static Form11::DisplayMeasure measure;
    return measure;
}

// The font in page units, where widths come out in twips at any screen scale.
FontMeasure measureDisplayFont(const FontChoice& font, const QString& text)
{
    // The colour of the FontChoice is left behind, as it has no bearing on size.
    const PrintFont f{font.name, font.size, font.bold, font.italic, font.underline, font.strikeout};
    const QFontInfo info(pageFont(f));
    // QFontInfo describes the font really matched, which for a face without free scaling may
    // differ from the size asked for. Page units are twips, so a pixel size of 270 is reported as
    // 270 / 20 = 13.5 points.
    return {info.pixelSize() / 20.0, double(textWidth(f, text)), double(lineHeight(f))};
}

// A caption beside a field of the print panel: transparent, right-aligned, the panel's font.
Label* makeFieldLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                      double width, double height)
{
    Label* label = makeLabel(parent, name, left, top, width, height, kParentFont);
    label->setCaption(caption);
    label->setTransparent(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// legacyFont takes bold and italic but neither underline nor strikeout, so those two are added
// afterwards; without that step a chosen underline would be lost on the display.
QFont displayQFont(const FontChoice& f)
{
    QFont font = legacyFont(f.name, f.size, f.bold, f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    return font;
}

// The same conversion as displayQFont for the printer's font type; it feeds the sample box of the
// print panel.
QFont sampleFont(const PrintFont& f)
{
    QFont font = legacyFont(f.name, f.size, f.bold, f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    return font;
}

// The boxes are left-aligned, so the leading space keeps the value off the bevel. The orientation
// captions carry the same space in their literals.
QString boxed(const QString& value)
{
    return QLatin1Char(' ') + value;
}

// The preview: the whole page at its normal size. Enlarged, the page fills the width and
// a scroll bar runs it up and down below the buttons' strip; it opens on the middle,
// where the thought stands.
class ThoughtPreview : public PagePreview {
public:
    // The scroll bar is a child of the preview, so Qt deletes it along with the preview. It takes
    // no focus, which keeps it out of the Tab order, and it stays hidden until fitScrollBar finds
    // something to scroll.
    explicit ThoughtPreview(QWidget* parent) : PagePreview(parent), m_scroll(new QScrollBar(Qt::Vertical, this))
    {
        m_scroll->setObjectName(QStringLiteral("VSPrinter1Scroll"));
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->hide();
        // The bar moves nothing itself: paintEvent reads its value, so a repaint is all that a
        // change needs.
        QObject::connect(m_scroll, &QScrollBar::valueChanged, this, [this] { update(); });
        // Until the user scrolls, the view stays on the page's middle through resizes.
        QObject::connect(m_scroll, &QScrollBar::actionTriggered, this, [this] { m_keepMiddle = false; });
    }

    // The flags are set before fitScrollBar because it reads both. TogglePreviewSize calls this
    // before it widens the preview, so the fit made here is provisional; the resize event that
    // follows fits again and, with m_keepMiddle still set, centres again.
    void setEnlarged(bool on)
    {
        m_enlarged = on;
        m_keepMiddle = on;
        fitScrollBar();
        update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        PagePreview::resizeEvent(event);
        fitScrollBar();
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // The event is handed on so that the bar applies its own wheel steps. A hidden bar means
        // there is nothing to scroll, and the wheel then does nothing.
        if (m_scroll->isVisible()) {
            m_keepMiddle = false;
            QCoreApplication::sendEvent(m_scroll, event);
        }
    }
    void paintEvent(QPaintEvent* event) override
    {
        const PageSetup& s = page().setup;
        // The base class draws the normal size. A page without a width or height goes there as
        // well, since the scale below divides by the width.
        if (!m_enlarged || s.width <= 0 || s.height <= 0) {
            PagePreview::paintEvent(event);
            return;
        }
        // Fitting while painting settles by itself: if it moves the bar, one more repaint follows,
        // and that one finds range and value already right.
        fitScrollBar(); // a new page may be longer or shorter
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(surroundColor()));
        // Page units to pixels, set by the width alone. A page of 12240 by 15840 on 612 pixels of
        // paper width has the scale 0.05 and comes out 612 by 792.
        const double scale = paperWidth() / s.width;
        const QSizeF size(s.width * scale, s.height * scale);
        const int top = pageTop(kMargin);
        // The page scrolls under the strip that holds the buttons above it, never onto it.
        painter.setClipRect(QRect(0, top, width(), height() - top));
        // The page slides up by the bar's value. At 0 its top edge stands just below the strip; at
        // the maximum its bottom edge stands kMargin above the widget's lower edge, which is how
        // fitScrollBar computes the range.
        const QRectF paper(QPointF(kMargin, top - m_scroll->value()), size);
        paintPage(painter, page(), paper, PaintTarget::Preview);
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(paper);
    }

private:
    static constexpr int kMargin = 12;

    int barWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }
    // The bar's width is taken off even while the bar is hidden. Otherwise showing it would narrow
    // the page, which could remove the need for it and hide it again. With a width of 1000 and a
    // bar of 16 this gives 1000 - 16 - 24 = 960; the floor of 1 keeps the scale above zero.
    double paperWidth() const { return std::max(1, width() - barWidth() - 2 * kMargin); }

    // Brings the bar's place, range, value and visibility in line with the current page and widget
    // size. It runs after a resize, after a change of mode and before an enlarged page is painted,
    // so repeated calls must have no further effect.
    void fitScrollBar()
    {
        const PageSetup& s = page().setup;
        if (!m_enlarged || s.width <= 0 || s.height <= 0) {
            m_scroll->hide();
            return;
        }
        // Full height of the content: the scaled page, the strip above it and a margin below. A
        // 12240 by 15840 page at 960 pixels is about 1242.4 high; with a strip of 40 and the
        // margin of 12 that makes 1294.4. In a widget 700 high the overflow rounds up to 595, and
        // the middle is 297.
        const double whole = paperWidth() * s.height / s.width + pageTop(kMargin) + kMargin;
        const int overflow = std::max(0, int(std::ceil(whole - height())));
        m_scroll->setGeometry(width() - barWidth(), 0, barWidth(), height());
        m_scroll->setRange(0, overflow);
        m_scroll->setPageStep(std::max(1, height()));
        m_scroll->setSingleStep(std::max(1, height() / 20));
        if (m_keepMiddle)
            m_scroll->setValue(overflow / 2);
        // True when the bar's state differs from the wanted one, so it is shown or hidden on a
        // change alone. isHidden is asked rather than isVisible because the latter is also false
        // while a parent is hidden.
        if (m_scroll->isHidden() == (overflow > 0))
            m_scroll->setVisible(overflow > 0);
    }

    QScrollBar* m_scroll;
    bool m_enlarged = false;
    // Set from enlarging until the user first scrolls; while it holds, each fit puts the bar back
    // on the middle.
    bool m_keepMiddle = false;
};

} // namespace

// Replaces the measuring for all windows of this class; an empty function brings back
// measureDisplayFont.
void Form11::setDisplayMeasure(DisplayMeasure measure)
{
    displayMeasure() = std::move(measure);
}

// ---------------------------------------------------------------- construction

Form11::Form11(QWidget* parent)
    : ActivityWindow(parent)
{
    setObjectName(QStringLiteral("Form11"));
    // The kind is settled before the build steps, because makeFrameParameters already picks its
    // save question by it. A ThoughtKind other than 1 gives the general window.
    m_kind = appState().ThoughtKind == 1 ? ThoughtKindOf::Humorous : ThoughtKindOf::General;
    setWindowTitle(QStringLiteral("General Thoughts"));
    m_displayFont = FontChoice{kDesignFace, 13.5, true, false, false, false, kBlack};
    buildControls();
    buildPrintPanel();
    buildMenus();
    // Comes last because the parameters hand over panels, the wallpaper image and the colour
    // source, which must all exist by then.
    SetUpActivityWindow(makeFrameParameters());
}

Form11::~Form11() = default;

void Form11::buildControls()
{
    QWidget* area = centralWidget();
    area->setFont(legacyFont(kDesignFace, 8.25, true));

    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    // Never shown. It carries the default colour: code that needs that colour asks for this
    // label's background through controlBackColor, so the label must keep kButtonFace or whatever
    // the frame gives it.
    Label2 = new Label(area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBackColor(kButtonFace);
    Label2->hide();

    SSPanel1 = makePanel(area, QStringLiteral("SSPanel1"), QString(), 480, 360, kMainWidth, kMainHeight, kParentFont);
    SSPanel1->hide();

    // Centres both frames in the main panel: (10835 - 8900) / 2 = 967.5 twips.
    const double frameLeft = (kMainWidth - kFrameWidth) / 2;
    // The lower pair: this frame around Panel3D4, which takes the second part of a humorous
    // thought. It is created before the upper frame at the same place, so it would lie beneath it,
    // and it is hidden until LoadHumorousThoughts shows it.
    Panel3D5 = makePanel(
        SSPanel1, QStringLiteral("Panel3D5"), QString(), frameLeft, 733, kFrameWidth, kLowerFrameHeight, kParentFont);
    Panel3D5->setBevelWidth(2);
    Panel3D5->hide();
    Panel3D4 = makePanel(Panel3D5, QStringLiteral("Panel3D4"), QString(), kLowerAreaInset, kLowerAreaInset,
                         kFrameWidth - 2 * kLowerAreaInset, kLowerFrameHeight - 2 * kLowerAreaInset, kParentFont);
    Panel3D4->setBevelOuter(Bevel::Inset);
    Panel3D4->setFont(legacyFont(kDesignFace, 13.5, true));

    Panel3D1 = makePanel(
        SSPanel1, QStringLiteral("Panel3D1"), QString(), frameLeft, 733, kFrameWidth, kFrameHeight, kParentFont);
    Panel3D1->setBevelWidth(2);
    // Two texts share this panel. Its own caption carries messages such as a failed search, while
    // the thought stands in Label1 on top of it; setMessage and the label's caption are therefore
    // cleared separately.
    Panel3D2 = makePanel(Panel3D1, QStringLiteral("Panel3D2"), QString(), kAreaInset, kAreaInset,
        kFrameWidth - 2 * kAreaInset, kFrameHeight - 2 * kAreaInset, kParentFont);
    Panel3D2->setBevelOuter(Bevel::Inset);
    Panel3D2->setFont(legacyFont(kDesignFace, 13.5, true));
    Panel3D2->setForeColor(consoleColor(LightRed));
    Label1 = new Label(Panel3D2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTransparent(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoSize(true);
    Label1->setFont(displayQFont(m_displayFont));
    Label1->setForeColor(kBlack);
    Label1->setCaption(kDesignText);
    placeTwips(Label1, 3000, 1500, 2000, 400);

    // 733 + 3700 + 500 = 4933. This is a starting place; layOutThoughtsWindow sets the row anew.
    const double top = 733 + kFrameHeight + 500;
    Command1
        = makeButton(SSPanel1, QStringLiteral("Command1"), kStart, 1343, top, kButtonWidth, kButtonHeight, kParentFont);
    Command4 = makeButton(SSPanel1, QStringLiteral("Command4"), QStringLiteral("S&earch"), 3575, top, kButtonWidth,
                          kButtonHeight, kParentFont);
    Command2 = makeButton(SSPanel1, QStringLiteral("Command2"), QStringLiteral("&Print"), 5742, top, kButtonWidth,
                          kButtonHeight, kParentFont);
    Command3 = makeButton(SSPanel1, QStringLiteral("Command3"), QStringLiteral("E&xit"), 7909, top, kButtonWidth,
                          kButtonHeight, kParentFont);
    // Nothing has been drawn yet, so there is nothing to print; setPrintAndCopyEnabled opens it
    // later.
    Command2->setEnabled(false);
    setDefaultButton(Command1);
    // The cancel button moves with what is open: Command6 for the search box, SSCommand80[2] or
    // SSCommand1 for the print panel. Whoever closes one of these has to hand the role back.
    setCancelButton(Command3);

    // The box lies over the first two buttons. It runs from 1343 to 5258, while Command1 starts at
    // 1343 and Command4 ends at 5175; Command2 at 5742 stays free. Starting 190 above the row, its
    // 870 reach 180 below the buttons' 500.
    SearchBox = makePanel(SSPanel1, QStringLiteral("Panel3D3(4)"), QString(), 1343, top - 190, 3915, 870, kParentFont);
    SearchBox->setCaption(QStringLiteral("  Enter Word(s) for Search"));
    SearchBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SearchBox->setFont(legacyFont(kDesignFace, 8.25, false));
    SearchBox->setBevelWidth(2);
    SearchBox->hide();
    Text1 = new QLineEdit(SearchBox);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(legacyFont(kDesignFace, 9.75, true));
    placeTwips(Text1, 165, 332, 2682, 347);
    Command5 = makeButton(SearchBox, QStringLiteral("Command5"), kNew, 2971, 146, 824, 287, kParentFont);
    Command6
        = makeButton(SearchBox, QStringLiteral("Command6"), QStringLiteral("&Close"), 2971, 478, 824, 287, kParentFont);
    for (QWidget* w : {static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command6)})
        w->setFont(legacyFont(kDesignFace, 8.25, true));

    const auto guarded = [this](QAbstractButton* button, std::function<void()> work) {
        connect(button, &QAbstractButton::clicked, this, guardedSlot(std::move(work)));
    };
    guarded(Command1, [this] { DrawNextThought(); });
    // One button with two duties. The kind is tested at the click; LoadHumorousThoughts changes
    // the caption to match.
    guarded(Command4, [this] {
        if (humorous())
            ShowRestOfStory();
        else
            OpenSearchBox();
    });
    guarded(Command2, [this] { OpenPrintPanel(); });
    guarded(Command3, [this] { ExitActivity(); });
    guarded(Command5, [this] { RunSearchCommand(); });
    guarded(Command6, [this] { CloseSearchBox(); });
    // Entering the text field turns the button to Begin, so the next click searches for what is
    // typed instead of clearing it, as it would under New.
    setGotFocusHandler(Text1, [this] { Command5->setText(kBegin); });
}

void Form11::buildPrintPanel()
{
    // A child of the main panel that covers nearly all of it: from 60 to 10775 of 10835 across.
    // Its controls are built once and keep their state between openings.
    SSPanel80 = makePanel(SSPanel1, QStringLiteral("SSPanel80"), QString(), 60, 60, 10715, 7215, kParentFont);
    SSPanel80->setFont(legacyFont(kDesignFace, 8.25, false));
    SSPanel80->hide();

    SSFrame80[0] = makeFrame(
        SSPanel80, indexedName("SSFrame80", 0), QStringLiteral("Print Range"), 195, 101, 3236, 950, kParentFont);
    SSOption81 = new OptionButton(QStringLiteral("Entire Thought"), SSFrame80[0]);
    SSOption81->setObjectName(QStringLiteral("SSOption81"));
    placeTwips(SSOption81, 300, 362, 2292, 322);
    SSOption81->setValue(true);

    SSFrame80[1] = makeFrame(
        SSPanel80, indexedName("SSFrame80", 1), QStringLiteral("Display Options"), 195, 1206, 3236, 1281, kParentFont);
    const char* guideCaptions[] = {"Do Not Display Guide Lines", "Display Guide Lines"};
    // The index is also the stored value: 0 for no guide lines, 1 for guide lines. SetGuideLines
    // writes it out as text, so the order of the captions must not change.
    for (int i = 0; i < 2; ++i) {
        auto* option = new OptionButton(QString::fromLatin1(guideCaptions[i]), SSFrame80[1]);
        option->setObjectName(indexedName("SSOption82", i));
        placeTwips(option, 300, i == 0 ? 261 : 569, 2292, 322);
        option->setClickHandler([this, i] { SetGuideLines(i); });
        SSOption82[std::size_t(i)] = option;
    }
    Label80[2]
        = makeFieldLabel(SSFrame80[1], indexedName("Label80", 2), QStringLiteral("Orientation:"), 120, 967, 960, 255);
    Panel3D80[2] = makePanel(SSFrame80[1], indexedName("Panel3D80", 2), QString(), 1139, 919, 2007, 302, kParentFont);

    Label80[1]
        = makeFieldLabel(SSPanel80, indexedName("Label80", 1), QStringLiteral("Printer Font:"), 75, 2675, 960, 255);
    Panel3D80[0] = makePanel(SSPanel80, indexedName("Panel3D80", 0), QString(), 1089, 2643, 2322, 302, kParentFont);
    Label80[0]
        = makeFieldLabel(SSPanel80, indexedName("Label80", 0), QStringLiteral("Font Size:"), 120, 3109, 780, 255);
    Panel3D80[1] = makePanel(SSPanel80, indexedName("Panel3D80", 1), QString(), 929, 3083, 584, 302, kParentFont);
    // Box 0 shows the printer font, box 1 its size and box 2 the orientation. showPrintBoxes fills
    // the first two; loading and RunPageSetup fill the third.
    for (Panel3D* box : Panel3D80) {
        box->setBevelOuter(Bevel::Inset);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->setFont(legacyFont(kDesignFace, 8.25, false));
    }

    Frame3
        = makeFrame(SSPanel80, QStringLiteral("Frame3"), QStringLiteral("Sample"), 195, 3470, 3236, 1000, kParentFont);
    Panel3d82 = makePanel(Frame3, QStringLiteral("Panel3d82"), QString(), 330, 245, 2490, 630, kParentFont);
    Panel3d82->setBevelOuter(Bevel::Inset);
    Panel3d82->setCaption(QStringLiteral("AaBbYyZz"));

    struct ButtonSpec {
        int index;
        const char* caption;
        double left, top, width, height;
    };
    // Listed from top to bottom as they stand on the panel, which also gives Qt its Tab order. The
    // first number is the slot in SSCommand80 and does not follow that order: Cancel is slot 2 yet
    // comes last. Handlers and focus calls go by the slot.
    const ButtonSpec buttons[] = {
        {0, "Printer &Font", 564, 4600, 2422, 390}, {1, "&Page Setup", 564, 5100, 2422, 390},
        {3, "C&opy Current Page", 564, 5600, 2422, 390}, {4, "&Print", 570, 6100, 2415, 390},
        {2, "&Cancel", 570, 6600, 2427, 400},
    };
    for (const ButtonSpec& b : buttons)
        SSCommand80[std::size_t(b.index)] = makeButton(SSPanel80, indexedName("SSCommand80", b.index),
            QString::fromLatin1(b.caption), b.left, b.top, b.width, b.height, kParentFont);

    // TogglePreviewSize casts this member back to ThoughtPreview without a check, so no other kind
    // of preview may be put here.
    VSPrinter1 = new ThoughtPreview(SSPanel80);
    VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
    placeTwips(VSPrinter1, 3555, 120, 7130, 7030);
    // These two buttons are siblings of the preview and lie over its top: they end at 101 + 211 =
    // 312, and it begins at 120. Raising the preview hides them unless they are raised after it,
    // which bringPreviewButtonsToFront does.
    SSCommand2 = makeButton(
        SSPanel80, QStringLiteral("SSCommand2"), QStringLiteral("Auto Size"), 8600, 101, 794, 211, kParentFont);
    SSCommand1 = makeButton(SSPanel80, QStringLiteral("SSCommand1"), kEnlarge, 9600, 101, 749, 211, kParentFont);
    for (QWidget* w : {static_cast<QWidget*>(SSCommand1), static_cast<QWidget*>(SSCommand2)})
        w->setFont(legacyFont(kDesignFace, 6.75, false));

    const auto guarded = [this](QAbstractButton* button, std::function<void()> work) {
        connect(button, &QAbstractButton::clicked, this, guardedSlot(std::move(work)));
    };
    guarded(SSCommand80[0], [this] { ChoosePrintFont(); });
    guarded(SSCommand80[1], [this] { RunPageSetup(); });
    guarded(SSCommand80[2], [this] { ClosePrintPanel(); });
    guarded(SSCommand80[3], [this] { CopyPrintPage(); });
    guarded(SSCommand80[4], [this] { PrintPage(); });
    guarded(SSCommand2, [this] { AutoSizePrintFont(); });
    guarded(SSCommand1, [this] { TogglePreviewSize(); });
}

void Form11::buildMenus()
{
    const auto guarded = [this](QAction* action, std::function<void()> work) {
        connect(action, &QAction::triggered, this, [work = std::move(work)] { runGuarded(work); });
    };
    // Entries for both kinds are created here, those of the humorous window hidden.
    // LoadHumorousThoughts swaps the visible set, so the handlers below need no test of the kind.
    mODD = addEntry(mO, QStringLiteral("mODD"), QStringLiteral("&Display Font"));
    mOC = addEntry(mO, QStringLiteral("mOC"), QStringLiteral("Display &Area Color"));
    mOUp = addEntry(mO, QStringLiteral("mOUp"), QStringLiteral("&Upper Panel Color"), MenuHidden);
    mOL = addEntry(mO, QStringLiteral("mOL"), QStringLiteral("&Lower Panel Color"), MenuHidden);
    addSeparator(mO, QStringLiteral("mO1"));
    // Qt flips the tick by itself when the entry is chosen. OpenSearchBox and CloseSearchBox set
    // it outright, so it agrees with m_searchOpen whichever way the box was opened or closed.
    mOSr = addEntry(mO, QStringLiteral("mOSr"), QStringLiteral("S&earch"), MenuCheckable);
    mO5 = addSeparator(mO, QStringLiteral("mO5"));
    mOCopy = addEntry(mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), MenuHidden);
    mOP = addEntry(mO, QStringLiteral("mOP"), QStringLiteral("&Print"), MenuDisabled);
    mORest
        = addEntry(mO, QStringLiteral("mORest"), QStringLiteral("&The Rest of the Story"), MenuHidden | MenuDisabled);
    addSeparator(mO, QStringLiteral("mO2"));
    // Start and Next run the same command. One of them is visible at a time: DrawNextThought hides
    // this one and shows the other at the first draw.
    mOS = addEntry(mO, QStringLiteral("mOS"), kStart);
    mON = addEntry(mO, QStringLiteral("mON"), kNext, MenuHidden);
    addSeparator(mO, QStringLiteral("mO3"));
    mOEx = addEntry(mO, QStringLiteral("mOEx"), QStringLiteral("E&xit"));

    // The Edit menu stands between Options and Help.
    auto* edit = new QMenu(QStringLiteral("&Edit"), menuBar());
    edit->menuAction()->setObjectName(QStringLiteral("mEdit"));
    menuBar()->insertMenu(mH, edit);
    mEdit = edit->menuAction();
    mOCop = addEntry(edit, QStringLiteral("mOCop"), QStringLiteral("&Copy"), MenuDisabled);

    guarded(mODD, [this] { ChooseDisplayFont(); });
    // ChooseDisplayColor has several early returns, so the status text is set and restored out
    // here, where none of them can skip it.
    guarded(mOC, [this] {
        setStatusText(QStringLiteral("Panel Color"));
        ChooseDisplayColor(0);
        setStatusText(windowTitle());
    });
    guarded(mOUp, [this] { ChooseDisplayColor(0); });
    guarded(mOL, [this] { ChooseDisplayColor(1); });
    // The old search text goes first, so the box opens empty. If it is already open, the same
    // command closes it.
    guarded(mOSr, [this] {
        Text1->clear();
        OpenSearchBox();
    });
    guarded(mOCopy, [this] { CopyThought(); });
    guarded(mOCop, [this] { CopyThought(); });
    guarded(mOP, [this] { OpenPrintPanel(); });
    guarded(mORest, [this] { ShowRestOfStory(); });
    guarded(mOS, [this] { DrawNextThought(); });
    guarded(mON, [this] { DrawNextThought(); });
    guarded(mOEx, [this] { ExitActivity(); });

    // Copy is offered in the popup only: the same menu opened from the bar hides it.
    connect(mO, &QMenu::aboutToShow, this, [this] {
        const bool popup = menuBar()->activeAction() != mO->menuAction();
        // mOCop holds the enabled state that setPrintAndCopyEnabled maintains; the popup's Copy
        // borrows it and shows up just when the Edit menu would allow copying.
        mOCopy->setVisible(popup && !humorous() && mOCop->isEnabled());
    });
    connect(mO, &QMenu::aboutToHide, this, [this] {
        // After the chosen entry has run, unless it closed the window.
        QPointer<Form11> self(this);
        QMetaObject::invokeMethod(
            this, [self] {
                if (self)
                    self->mOCopy->setVisible(false);
            },
            Qt::QueuedConnection);
    });
}

ActivityFrameParameters Form11::makeFrameParameters()
{
    // The callbacks capture this window and run after its constructor has built the controls.
    // loadSteps has to run before loadStepsBeforeDock, which reads the LoadFailed flag set there.
    ActivityFrameParameters p;
    p.mainPanel = SSPanel1;
    p.wallpaperImage = Image2;
    p.defaultColorSource = Label2;
    p.panelColorList = {SSPanel1};
    p.clearsNextActivity = true;
    p.disabledEntries = {ActivityCode::FamilyNames, ActivityCode::SoundInformation};
    p.firstStatus = ActivityFrameParameters::FirstStatus::CaptionAtActivation;
    p.toolbarLayoutEvent = ActivityFrameParameters::LayoutEvent::Resize;
    p.hideMainWindowAt = ActivityFrameParameters::HideMainAt::ActivationEnd;
    p.ownLoadSteps = [this] { loadSteps(); };
    p.ownLoadStepsBeforeDock = [this] { loadStepsBeforeDock(); };
    p.ownPanelLayout = [this] { layOutThoughtsWindow(); };
    p.ownActivationEnd = [this] { activationEnd(); };
    // Wraps a side button's command in a test made at the click, so the buttons need no disabling
    // when the print panel opens: they beep until it is closed.
    const auto side = [this](const char* key, const char* tip, const char* picture, std::function<void()> command) {
        return ActivityFrameParameters::SideButton{
            QString::fromLatin1(key), QString::fromLatin1(tip), QString::fromLatin1(picture),
            [this, command = std::move(command)] {
                // The print panel covers the window's own commands.
                if (printPanelShown())
                    sideButtonBeep();
                else
                    command();
            }};
    };
    p.sideButtons = {
        side("DisplayFont", "Display Font", "side2.png", [this] { ChooseDisplayFont(); }),
        side("DisplayAreaColor", "Display Area Color", "side1.png",
             [this] {
                 setStatusText(QStringLiteral("Panel Color"));
                 ChooseDisplayColor(0);
                 setStatusText(windowTitle());
             }),
        side("Search", "Search", "side3.png",
             [this] {
                 Text1->clear();
                 OpenSearchBox();
             }),
        side("Copy", "Copy", "side4.png", [this] { CopyThought(); }),
        side("Print", "Print", "side5.png", [this] { OpenPrintPanel(); }),
        side("Help", "Help", "side7.png", [this] { ShowActivityHelp(); }),
        side("Exit", "Exit", "side8.png", [this] { ExitActivity(); }),
    };
    // Worked out when help is asked for, so the topic follows the print panel as it opens and
    // closes.
    p.helpTopic = [this] { return printPanelShown() ? 1014 : 2007; };
    p.fallbackColor = kFallbackPanelColor;
    p.ownSavePanelColor = [this] { SaveDisplaySettings(); };
    // The humorous window saves its two panel colours and no font, hence the shorter question.
    p.saveQuestion = humorous() ? QStringLiteral("Save changes made to Panel Colors?")
                                : QStringLiteral("Save changes made to Panel and or Display Font or Color?");
    p.askSave = ActivityFrameParameters::AskSave::FromExit;
    p.popupOnWindow = true;
    p.popupControls = {SSPanel1, Panel3D1, Panel3D2, Panel3D4, Panel3D5, SearchBox, Command1, Command2,
                       Command3, Command4, Command5, Command6, Label1, Image2};
    p.closesOnLoadError = false;
    // ResetThoughtsState leaves PanelColorChanged alone, because loading calls it too; closing
    // clears the flag as well.
    p.resetOnClose = [this] {
        ResetThoughtsState();
        PanelColorChanged = false;
    };
    return p;
}

// ---------------------------------------------------------------- loading

void Form11::loadSteps()
{
    // Must come first: it sets ActivityVariant to 0, and a failed load below sets it to 19, which
    // a later reset would wipe out.
    ResetThoughtsState();
    setPrintAndCopyEnabled(false);
    if (!humorous()) {
        const ThoughtList list = loadThoughtFile(ThoughtKindOf::General);
        if (!list.loaded()) {
            ShowLoadingError();
            return;
        }
        m_deck.reset(list.records);
        return;
    }
    mO5->setVisible(false);
    setWindowTitle(QStringLiteral("Humorous Thoughts"));
    if (ProgramFolder::exists(QStringLiteral("2.ico")))
        setWindowIcon(programIcon(QStringLiteral("2.ico")));
    LoadHumorousThoughts();
    // Humorous thoughts are never printed, even when their file failed to load; the
    // Print button would only lie under the widened middle button.
    Command2->hide();
    // Buttons count from 1 in the order of sideButtons: display font, colour, search, copy and
    // print go, and Help and Exit remain.
    for (int b = 1; b <= 5; ++b)
        Toolbar2->setButtonVisible(b, false);
}

// Loads the deck and then reshapes the general window into two panels. The sizes are fractions of
// the main panel; a failed load returns before any control is changed.
void Form11::LoadHumorousThoughts()
{
    const ThoughtList list = loadThoughtFile(ThoughtKindOf::Humorous);
    if (!list.loaded()) {
        ShowLoadingError();
        return;
    }
    m_deck.reset(list.records);

    const QRectF main = designedTwips(SSPanel1);
    const double H = main.height();
    const double W = main.width();
    setDesignedLeft(Panel3D1, 1015);
    setDesignedHeight(Panel3D1, 0.35 * H);
    setDesignedWidth(Panel3D1, 0.8 * W);
    Panel3D1->setBackColor(consoleColor(LightMagenta));
    // Centres the inner panel by halving the difference between the fractions. With W = 10000 and
    // H = 7000 the frame is 8000 by 2450 and the panel 7720 by 2177, placed at 140 and 136.5.
    setDesignedGeometry(Panel3D2, (0.8 - 0.772) * W / 2, (0.35 - 0.311) * H / 2, 0.772 * W, 0.311 * H);
    Label1->setCaption(QString());
    // The lower pair copies left and width from the upper one, so the upper has to have its final
    // size by this point.
    const QRectF upper = designedTwips(Panel3D1);
    setDesignedLeft(Panel3D5, upper.left());
    setDesignedWidth(Panel3D5, upper.width());
    setDesignedLeft(Panel3D4, designedTwips(Panel3D2).left());
    setDesignedWidth(Panel3D4, designedTwips(Panel3D2).width());
    setDesignedTop(Panel3D5, upper.top() + upper.height() + 400);
    Panel3D5->show();

    Command2->hide();
    Command4->setText(QStringLiteral("&The Rest of the Story"));
    // Stays off until a thought has been drawn; DrawNextThought enables it.
    Command4->setEnabled(false);
    mODD->setVisible(false);
    mOC->setVisible(false);
    mOP->setVisible(false);
    mOSr->setVisible(false);
    mEdit->setEnabled(false);
    mORest->setVisible(true);
    mOUp->setVisible(true);
    mOL->setVisible(true);
}

void Form11::ShowLoadingError()
{
    // The ordinary pointer comes back before the message, which waits for the user.
    SetDefaultPointer();
    showMessage(MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Loading Error"),
                QStringLiteral("The files used by this activity cannot be loaded.  Either the files are missing or "
                               "corrupted.  Please re-install the program, if error continues, you may have a bad "
                               "install disk(s), please write us and tell us what has occurred and we will send you "
                               "a new disk(s)."));
    // Read by loadStepsBeforeDock to stop a general window's loading; activationEnd clears it and
    // sets the variant back to 0.
    LoadFailed = true;
    appState().ActivityVariant = 19;
}

void Form11::loadStepsBeforeDock()
{
    // A general reader without its file ends its loading at the message.
    if (LoadFailed && !humorous())
        return;
    // The random source is an optional service, so each use tests for it. Seeding from the clock
    // gives each opening its own order of thoughts.
    if (RandomSource* random = services().random)
        random->reseedFromClock();
    CentreThought();
    const QRectF main = designedTwips(SSPanel1);
    // Centres the upper frame whatever width loading left it. A humorous frame of 0.8 W lands at
    // 0.5 W - 0.4 W = 0.1 W, which replaces the left edge set in LoadHumorousThoughts.
    setDesignedLeft(Panel3D1, main.width() / 2 - designedTwips(Panel3D1).width() / 2);
    Panel3D4->setForeColor(consoleColor(LightBlue));

    // The print panel.
    const QString guide = ReadTextRecord(SettingsRecord::ThoughtsPreviewGuideLines).trimmed();
    // Choosing the stored option goes through SetGuideLines, which also writes the record. The
    // flag keeps a failed write quiet here, as the user has chosen nothing. A record other than 1,
    // an empty one included, counts as 0.
    m_loadingGuideLines = true;
    SSOption82[guide == QLatin1String("1") ? 1 : 0]->setValue(true);
    SetGuideLines(guide == QLatin1String("1") ? 1 : 0);
    m_loadingGuideLines = false;
    const WinColor defaultColor = controlBackColor(Label2);
    SSPanel80->setBackColor(defaultColor);
    Panel3d82->setBackColor(defaultColor);
    Panel3D80[2]->setCaption(QStringLiteral(" Portrait"));
    m_printer.underline = false;
    m_printer.strikeout = false;
    SearchBox->setBackColor(defaultColor);
    // Print text starts in the display's colour. From then on ChooseDisplayFont copies its colour
    // over, while ChoosePrintFont changes the print side alone.
    m_printTextColor = Label1->foreColor();
}

// Brings the deck, the search, the colour marks and the print font back to their empty state, both
// at loading and at closing. The print font stays without name and size until OpenPrintPanel fills
// it in.
void Form11::ResetThoughtsState()
{
    m_deck.reset();
    m_searchOpen = false;
    m_colorTarget = 0;
    PanelColorIsDefault = false;
    m_lowerIsDefault = false;
    m_printTextColor = 0;
    m_printer.name.clear();
    m_printer.size = 0;
    appState().ActivityVariant = 0;
}

// ---------------------------------------------------------------- activation

void Form11::layOutThoughtsWindow()
{
    RestoreToolbarLayout();
    const AppState& state = appState();
    const double buttonsTop = state.DisplayMode == Display::Smaller ? 115 : 30;
    setDesignedTop(SSCommand2, buttonsTop);
    setDesignedTop(SSCommand1, buttonsTop);
    // Tall enough for their caption on one line at the readable size, inside the bevel.
    QFont least = SSCommand2->font();
    least.setPointSizeF(5);
    // Measures the caption's height at the font readableFont gives for 5 points. The rectangle is
    // far wider than the caption, so it does not wrap. Four pixels are added for the bevel, and
    // the 211 twips of the design remain the least height.
    const int line = QFontMetrics(readableFont(least))
                         .boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignCenter | Qt::TextWordWrap, SSCommand2->text())
                         .height();
    const double buttonsHeight = std::max(211.0, pixelsToTwips(line + 4));
    setDesignedHeight(SSCommand2, buttonsHeight);
    setDesignedHeight(SSCommand1, buttonsHeight);
    // The normal place is noted only while the preview has it. If the layout ran with the preview
    // enlarged and noted that width, TogglePreviewSize could not get back.
    if (!m_enlarged) {
        m_previewNormalWidth = designedTwips(VSPrinter1).width();
        m_previewNormalLeft = designedTwips(VSPrinter1).left();
    }

    LoadDisplaySettings();

    const QRectF main = designedTwips(SSPanel1);
    const double H = main.height();
    const double W = main.width();
    // The fractions reproduce the design at its own width: for W = 10835 they give about 1343.5,
    // 3575.6, 5742.6 and 7909.6, the places used in buildControls.
    setDesignedLeft(Command1, 0.124 * W);
    setDesignedLeft(Command4, 0.33 * W);
    setDesignedLeft(Command2, 0.53 * W);
    setDesignedLeft(Command3, 0.73 * W);
    setDesignedLeft(SearchBox, designedTwips(Command1).left());
    setDesignedLeft(Panel3D5, designedTwips(Panel3D1).left());
    double buttonsAt = 0;
    if (!humorous()) {
        setDesignedTop(Panel3D5, designedTwips(Panel3D1).top());
        Panel3D1->raise();
        // With H = 7335 the frame starts at 733.5; adding its height of 3700 and the gap of 500
        // puts the buttons at 4933.5.
        setDesignedTop(Panel3D1, 0.1 * H);
        const QRectF upper = designedTwips(Panel3D1);
        buttonsAt = upper.top() + upper.height() + 500;
        // This activity is already open, so its own button on the toolbar is turned off.
        Toolbar1->setButtonEnabled(ActivityCode::GeneralThoughts, false);
    } else {
        setDesignedTop(Panel3D1, 0.15 * H);
        setDesignedTop(Panel3D5, 0.55 * H);
        // The buttons go below the lower frame here. For H = 7335 and a frame 2000 high that is
        // 4034.25 + 2000 + 500 = 6534.25.
        buttonsAt = 0.55 * H + designedTwips(Panel3D5).height() + 500;
        setDesignedWidth(Command4, 0.3 * W);
        // Events run here can do anything the user asks for, closing the window included. On a
        // false answer the method ends at once and touches no further member.
        if (!letPendingEventsRun(*this))
            return;
        // Centres the wide middle button and sets its neighbours 200 twips away on either side.
        // For W = 10835 it starts at 3792.25 and is 3250.5 wide; Command1 then starts at 1992.25
        // and Command3 at 7242.75.
        const double restLeft = W / 2 - 0.15 * W;
        setDesignedLeft(Command4, restLeft);
        setDesignedLeft(Command1, restLeft - designedTwips(Command1).width() - 200);
        setDesignedLeft(Command3, restLeft + 0.3 * W + 200);
        Toolbar1->setButtonEnabled(ActivityCode::HumorousThoughts, false);
    }
    for (QWidget* button : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                            static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4)})
        setDesignedTop(button, buttonsAt);
    // The same 190 above the buttons as in buildControls, so the box goes on covering the first
    // two.
    setDesignedTop(SearchBox, buttonsAt - 190);
    letPendingEventsRun();
}

void Form11::activationEnd()
{
    LoadFailed = false;
    appState().ActivityVariant = 0;
    if (!letPendingEventsRun(*this))
        return;
    if (Command1->isVisible() && Command1->isEnabled())
        Command1->setFocus();
    SetDefaultPointer();
    // Changes the font but not the label's place, so centring has to follow. It is skipped for a
    // hidden label because CentreThought ends by showing it.
    setDisplayFontSize(humorous() ? 14 : 18);
    // The text grew with its new size: centre it again, at whatever scale the window has.
    if (!Label1->isHidden())
        CentreThought();
    SetDefaultPointer();
}

void Form11::resizeEvent(QResizeEvent* event)
{
    ActivityWindow::resizeEvent(event);
    QPointer<Form11> self(this);
    if (isVisible() && Command1)
        postDeferred([self] {
            if (self && self->Command1->isVisible() && self->Command1->isEnabled())
                self->Command1->setFocus();
        });
}

bool Form11::onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // Enter in the search field starts the search and is reported as handled even when the field
    // is empty, so it goes no further than this window.
    if ((keyCode == KeyCode::Enter) && m_searchOpen && focusWidget() == Text1) {
        if (!Text1->text().isEmpty())
            SearchThoughts();
        return true;
    }
    return ActivityWindow::onKeyDown(keyCode, modifiers);
}

// ---------------------------------------------------------------- reading

void Form11::setPrintAndCopyEnabled(bool enabled)
{
    // Each way to print or copy is switched in this one place: the button, both menu entries and
    // side buttons 4 (Copy) and 5 (Print). The popup's Copy follows mOCop when the menu opens.
    Command2->setEnabled(enabled);
    mOCop->setEnabled(enabled);
    mOP->setEnabled(enabled);
    Toolbar2->setButtonEnabled(4, enabled);
    Toolbar2->setButtonEnabled(5, enabled);
}

void Form11::setMessage(const QString& text)
{
    Panel3D2->setForeColor(consoleColor(LightRed));
    Panel3D2->setCaption(text);
}

void Form11::DrawNextThought()
{
    setMessage(QString());
    // With no thoughts there is nothing to print or copy.
    setPrintAndCopyEnabled(m_deck.ThoughtCount() > 0);
    if (Command1->text() == kStart) {
        Command1->setText(kNext);
        mOS->setVisible(false);
        mON->setVisible(true);
    }
    // Drawing and telling the rest take turns. Draw is off until ShowRestOfStory has run, which
    // switches everything back, and the focus goes to the button that is now usable; it has to be
    // enabled before it can take the focus.
    if (humorous()) {
        Panel3D4->setCaption(QString());
        mON->setEnabled(false);
        mORest->setEnabled(true);
        Command1->setEnabled(false);
        Command4->setEnabled(true);
        Command4->setFocus();
    }
    // A finished round is noticed at the next draw, not at its last thought. The same click then
    // restarts the deck, reseeds, shows the message and goes on to draw the first thought of the
    // new round.
    if (m_deck.cycleEnded()) {
        m_deck.restart();
        if (RandomSource* random = services().random)
            random->reseedFromClock();
        AnnounceThoughtsRestart();
    }
    RandomSource* random = services().random;
    // Slots count from 1, and 0 means there is none. Without a random source nothing is drawn and
    // the label is left empty but centred.
    const int slot = random ? m_deck.draw(*random) : 0;
    if (slot > 0) {
        ShowThought(slot);
    } else {
        Label1->setCaption(QString());
        CentreThought();
    }
}

void Form11::AnnounceThoughtsRestart()
{
    // The lower panel has already been emptied by DrawNextThought; clearing the upper one as well
    // keeps a first half from standing alone behind the message.
    if (humorous())
        Label1->setCaption(QString());
    SetDefaultPointer();
    const QString items = humorous() ? QStringLiteral("Humorous Thoughts") : QStringLiteral("Thoughts");
    // A single arg fills both places marked %1.
    showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Thoughts Function"),
        QStringLiteral("All %1 have been displayed!\rProgram will begin randomly selecting \rfrom all %1 again.")
            .arg(items));
}

void Form11::ShowThought(int slot)
{
    // Hidden while its text and size change, so the new thought is not seen at the old one's
    // place. CentreThought shows it again.
    Label1->hide();
    Label1->setCaption(m_deck.record(slot).text);
    CentreThought();
}

void Form11::CentreThought()
{
    // The size has to be right before it is used for centring. In a panel 500 wide a label of 300
    // goes to 100; one of 600 goes to -50 and is cut equally on both sides.
    Label1->fitToText();
    Label1->move((Panel3D2->width() - Label1->width()) / 2, (Panel3D2->height() - Label1->height()) / 2);
    Label1->show();
}

void Form11::ShowRestOfStory()
{
    // The counterpart of the humorous part of DrawNextThought: it fills the lower panel from the
    // thought last drawn and gives the turn back to drawing.
    mON->setEnabled(true);
    mORest->setEnabled(false);
    Panel3D4->setCaption(m_deck.record(m_deck.CurrentThought).rest);
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setFocus();
}

// ---------------------------------------------------------------- search and copy

void Form11::OpenSearchBox()
{
    setStatusText(QStringLiteral("Search"));
    mOCopy->setVisible(false);
    // The command works as a switch: a second call closes the box, and CloseSearchBox puts the
    // status text back.
    if (m_searchOpen) {
        CloseSearchBox();
        return;
    }
    mOSr->setChecked(true);
    // The button lies under the search box, so Tab must not reach it; CloseSearchBox restores the
    // policy.
    Command4->setFocusPolicy(Qt::NoFocus);
    setMessage(QString());
    Label1->setCaption(QString());
    Label1->hide();
    // Drawing is off by button and by both menu entries while the box is open, so a draw cannot
    // replace a found thought. Print and Copy go off too, as the display has just been emptied.
    Command1->setEnabled(false);
    mON->setEnabled(false);
    mOS->setEnabled(false);
    setPrintAndCopyEnabled(false);
    SearchBox->show();
    SearchBox->raise();
    setCancelButton(Command6);
    Text1->show();
    Command5->setText(kNew);
    m_searchOpen = true;
    // Each opening searches from the first slot again.
    m_deck.SearchStart = 1;
    // Gaining the focus runs the handler set in buildControls, so the button set to New above
    // reads Begin as soon as the user can type.
    Text1->setFocus();
}

void Form11::RunSearchCommand()
{
    // Under New the field is emptied and the button becomes Begin; the text is then empty, so the
    // call falls through to the request for a search word. Under Begin or Next the text is
    // searched directly. For Next this window keeps no position of its own; that is the deck's
    // business.
    if (Command5->text() == kNew) {
        Text1->clear();
        setMessage(QString());
        Command5->setText(kBegin);
    }
    if (!Text1->text().isEmpty()) {
        SearchThoughts();
        return;
    }
    setMessage(QStringLiteral("Please Enter Search Text!"));
    Text1->setFocus();
}

void Form11::SearchThoughts()
{
    if (!m_searchOpen)
        return;
    setMessage(QString());
    Label1->setCaption(QString());
    const int slot = m_deck.search(Text1->text());
    if (slot > 0) {
        ShowThought(slot);
        // After a hit the button reads Next, and the found thought may be printed or copied.
        Command5->setText(kNext);
        setPrintAndCopyEnabled(true);
        return;
    }
    setMessage(m_deck.NotFoundMessage);
    setPrintAndCopyEnabled(false);
    // New makes the next click clear the word that was not found.
    Command5->setText(kNew);
    FocusNewSearch();
}

void Form11::FocusNewSearch()
{
    Label1->hide();
    // The focus goes to the button and not to the text field, whose focus handler would turn New
    // into Begin at once.
    Command5->setFocus();
}

void Form11::CloseSearchBox()
{
    // Undoes OpenSearchBox step by step. Print and Copy are left as the last search set them, so
    // they remain available for a thought it found.
    mOSr->setChecked(false);
    Command4->setFocusPolicy(Qt::StrongFocus);
    SearchBox->hide();
    Text1->clear();
    m_searchOpen = false;
    Command1->setEnabled(true);
    mON->setEnabled(true);
    mOS->setEnabled(true);
    setCancelButton(Command3);
    setMessage(QString());
    setStatusText(windowTitle());
}

void Form11::CopyThought()
{
    Clipboard* clipboard = printingServices().clipboard;
    if (!clipboard)
        return;
    clipboard->clear();
    // Said only once the thought really is there.
    if (clipboard->setText(m_deck.record(m_deck.CurrentThought).text))
        showMessage(MsgIcon::Information, MsgButtons::Ok, kCopyOption,
                    QStringLiteral("Thought has been copied to the Windows Clipboard."));
}

// ---------------------------------------------------------------- display settings

void Form11::applyDisplayFont()
{
    // Sets the font without moving the label. Where the text may change its extent, the caller has
    // to run CentreThought afterwards.
    Label1->setFont(displayQFont(m_displayFont));
    setDesignedFontPoints(Label1, m_displayFont.size);
}

void Form11::setDisplayFontSize(double points)
{
    m_displayFont.size = points;
    applyDisplayFont();
}

void Form11::LoadDisplaySettings()
{
    const WinColor defaultColor = controlBackColor(Label2);
    if (!humorous()) {
        Panel3D2->setBackColor(
            DecodeStoredColor(ReadTextRecord(SettingsRecord::ThoughtsDisplayColor), defaultColor, consoleColor(White)));
        Label1->setForeColor(DecodeStoredColor(ReadTextRecord(SettingsRecord::ThoughtsTextColor), kBlack, kBlack));
        const QString name = ReadTextRecord(SettingsRecord::ThoughtsFontName).trimmed();
        // An empty record falls back to the design's face, so the font never has an empty name.
        m_displayFont.name = name.isEmpty() ? kDesignFace : name;
        // A record that cannot be read as a value leaves the decoder returning false, and the
        // fallback is set here: bold on, italic off, 14 points.
        if (!decodeBoolean(ReadTextRecord(SettingsRecord::ThoughtsBold), m_displayFont.bold))
            m_displayFont.bold = true;
        if (!decodeBoolean(ReadTextRecord(SettingsRecord::ThoughtsItalic), m_displayFont.italic))
            m_displayFont.italic = false;
        if (!decodeFontSize(ReadTextRecord(SettingsRecord::ThoughtsFontSize), m_displayFont.size))
            m_displayFont.size = 14;
        applyDisplayFont();
    } else {
        Panel3D2->setBackColor(DecodeStoredColor(ReadTextRecord(SettingsRecord::ThoughtsHumorousUpperPanelColor),
                                                 defaultColor, kLightYellow));
        Panel3D4->setBackColor(DecodeStoredColor(ReadTextRecord(SettingsRecord::ThoughtsHumorousLowerPanelColor),
                                                 defaultColor, kLightYellow));
    }
    LoadPanelColor();
    // Read after LoadPanelColor has coloured the main panel. The print panel and the area around
    // the preview page take the same colour, replacing the default given in loadStepsBeforeDock.
    const WinColor panelColor = SSPanel1->backColor();
    SSPanel80->setBackColor(panelColor);
    VSPrinter1->setSurroundColor(panelColor);
}

void Form11::SaveDisplaySettings()
{
    bool saved = true;
    if (!humorous()) {
        saved = WriteTextRecord(SettingsRecord::ThoughtsDisplayColor,
                                EncodeStoredColor(Panel3D2->backColor(), PanelColorIsDefault));
        // The write stands to the left of && here and below, so it runs even after an earlier one
        // has failed; with saved in front, one failure would skip all the records after it.
        saved = WriteTextRecord(SettingsRecord::ThoughtsTextColor, EncodeStoredColor(Label1->foreColor(), false))
                && saved;
        // A name too long for its record is refused there (no fault of the disk); the
        // others are still written.
        const bool nameFits = toCp1252(m_displayFont.name).size() <= SettingsRecord::ThoughtsFontName.length - 2;
        // A failed write is forgiven when the name is too long, but a name that fits and still
        // fails counts as not saved.
        saved = (WriteTextRecord(SettingsRecord::ThoughtsFontName, m_displayFont.name) || !nameFits) && saved;
        saved = WriteTextRecord(SettingsRecord::ThoughtsFontSize, encodeFontSize(m_displayFont.size)) && saved;
        saved = WriteTextRecord(SettingsRecord::ThoughtsBold,
                                m_displayFont.bold ? QStringLiteral("True") : QStringLiteral("False"))
                && saved;
        saved = WriteTextRecord(SettingsRecord::ThoughtsItalic,
                                m_displayFont.italic ? QStringLiteral("True") : QStringLiteral("False"))
                && saved;
    } else {
        saved = WriteTextRecord(SettingsRecord::ThoughtsHumorousUpperPanelColor,
                                EncodeStoredColor(Panel3D2->backColor(), PanelColorIsDefault));
        // The lower panel keeps its own default mark, so a colour chosen for it stays itself.
        saved = WriteTextRecord(SettingsRecord::ThoughtsHumorousLowerPanelColor,
                                EncodeStoredColor(Panel3D4->backColor(), m_lowerIsDefault))
                && saved;
    }
    if (!saved)
        ReportNotSaved(QStringLiteral("The display settings"), SettingsRecord::ThoughtsDisplayColor);
}

void Form11::WarnColorConflict()
{
    if (services().sound)
        services().sound->beep();
    showMessage(MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Color Conflict"),
                QStringLiteral("Color selected will cause both the\rPanel and Font color to be the same.\rThis would "
                               "make the words disappear."));
}

void Form11::ChooseDisplayFont()
{
    setStatusText(QStringLiteral("Display Font"));
    FontChoice start = m_displayFont;
    // The label holds the true text colour, since LoadDisplaySettings sets it there and not in
    // m_displayFont.
    start.color = Label1->foreColor();
    std::optional<FontChoice> choice;
    if (Prompter* prompter = services().prompter)
        choice = prompter->chooseFont(start);
    // Text in the panel's own colour would vanish, so the whole choice is dropped, face and size
    // included, and nothing changes.
    if (choice && choice->color == Panel3D2->backColor()) {
        WarnColorConflict();
        choice.reset();
    }
    if (choice) {
        PanelColorChanged = true;
        // The label is emptied while the font is tried and sized, then gets its text back below;
        // the user does not see it at a size that is about to be reduced.
        const QString text = Label1->caption();
        Label1->hide();
        Label1->setCaption(QString());
        m_displayFont = *choice;
        Label1->setForeColor(choice->color);
        applyDisplayFont();

        const QRectF area = designedTwips(Panel3D2);
        const DisplayMeasure& custom = displayMeasure();
        // One probe serves all measurements: face and style stay as chosen, and the lambda varies
        // the size.
        FontChoice probe = m_displayFont;
        const auto measure = [&custom, &probe](double size) {
            probe.size = size;
            return custom ? custom(probe, fontTestLine()) : measureDisplayFont(probe, fontTestLine());
        };
        if (const FontMeasure first = measure(m_displayFont.size);
            first.width > area.width() || first.height > area.height()) {
            SetBusyPointer();
            const FontReduction reduction = reduceDisplayFont(m_displayFont.size, measure, area.width(), area.height());
            // The reduced size is applied before the message appears; both outcomes use it and
            // differ in what the user is told.
            setDisplayFontSize(reduction.size);
            SetDefaultPointer();
            if (reduction.outcome == FontReduction::Outcome::NotScalable) {
                if (services().sound)
                    services().sound->beep();
                showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Font Display"),
                            QStringLiteral("Too large a font size selected for a non-scalable font.\rProgram will "
                                           "reduce font size."));
            } else {
                showMessage(MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Font Size Reduction Routine"),
                            QStringLiteral("Selected font size is too large for thoughts to display properly.\rFont "
                                           "size will be reduced."));
            }
        }
        Label1->setCaption(text);
        CentreThought();
        m_printTextColor = Label1->foreColor();
    }
    setStatusText(windowTitle());
}

void Form11::ChooseDisplayColor(int target)
{
    // Target 0 is the upper panel and 1 the lower. It is stored before the question is asked,
    // because colorQuestion takes no argument.
    m_colorTarget = target;
    const MsgAnswer answer =
        showMessage(MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("Panel Color"), colorQuestion());
    Panel3D* panel = m_colorTarget == 1 ? Panel3D4 : Panel3D2;
    if (answer == MsgAnswer::Yes) {
        std::optional<WinColor> chosen;
        if (Prompter* prompter = services().prompter)
            chosen = prompter->chooseColor(panel->backColor());
        if (!chosen)
            return;
        // Compared with the text that stands on the chosen panel: Panel3D4 draws its own caption,
        // while the upper panel's thought is in Label1.
        const WinColor against = m_colorTarget == 1 ? Panel3D4->foreColor() : Label1->foreColor();
        if (*chosen == against) {
            ShowColorConflict();
            return;
        }
        panel->setBackColor(*chosen);
        PanelColorChanged = true;
        // Each panel has its own mark for following the default colour. Picking a colour clears it
        // and answering No sets it, and SaveDisplaySettings stores the mark along with the colour.
        if (m_colorTarget == 1)
            m_lowerIsDefault = false;
        else
            PanelColorIsDefault = false;
    } else if (answer == MsgAnswer::No) {
        const WinColor d = controlBackColor(Label2);
        if (d == Label1->foreColor()) {
            ShowColorConflict();
            return;
        }
        panel->setBackColor(d);
        PanelColorChanged = true;
        if (m_colorTarget == 1)
            m_lowerIsDefault = true;
        else
            PanelColorIsDefault = true;
    } else {
        return;
    }
    m_colorTarget = 0;
}

// ---------------------------------------------------------------- printing

bool Form11::printPanelShown() const
{
    // True from show to hide even while the window itself is out of sight. The null test covers a
    // call made before the panel has been built.
    return SSPanel80 && !SSPanel80->isHidden();
}

void Form11::sideButtonBeep()
{
    if (services().sound)
        services().sound->beep();
}

PageSetup Form11::currentPageSetup()
{
    // A page set-up the user accepted comes first, otherwise the printer's paper in portrait. The
    // margins are then overwritten in either case: 1440 twips, one inch, on each side, or none
    // once AutoSizePrintFont has run.
    PageSetup setup = m_pageSetup ? *m_pageSetup : portraitPaper();
    const int margin = m_printMarginsZero ? 0 : 1440;
    setup.marginLeft = setup.marginRight = setup.marginTop = setup.marginBottom = margin;
    return setup;
}

void Form11::showPrintBoxes()
{
    Panel3D80[0]->setCaption(boxed(m_printer.name));
    // This format drops trailing zeros: 24 shows as 24 and 13.5 as 13.5.
    Panel3D80[1]->setCaption(boxed(QString::number(m_printer.size, 'g', 6)));
    Panel3d82->setFont(sampleFont(m_printer));
    Panel3d82->setForeColor(m_printTextColor);
}

void Form11::bringPreviewButtonsToFront()
{
    // The order matters: raised after the buttons, the preview would cover them.
    VSPrinter1->raise();
    SSCommand1->raise();
    SSCommand2->raise();
}

void Form11::OpenPrintPanel()
{
    // The Options menu is off while the panel shows, the right-button popup too.
    mO->menuAction()->setEnabled(false);
    setPopupMenu(nullptr);
    mEdit->setEnabled(false);
    // Each opening starts again at 24 points with the display's face and style, so a print font
    // chosen earlier does not carry over.
    m_printer.size = 24;
    QString asked = m_displayFont.name;
    // Both are screen faces, so a printable one is asked for instead.
    if (asked.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0
        || asked.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0)
        asked = kTimesNewRoman;
    QString reported;
    if (PrinterService* printer = printingServices().printer) {
        reported = printer->matchFont(asked);
        if (reported.isEmpty()) {
            asked = kTimesNewRoman;
            reported = printer->matchFont(asked);
        }
    }
    // Reached with no printer, or when neither the wanted face nor Times New Roman was matched.
    // Otherwise the name the printer reported is used, which may differ from the one asked for.
    if (reported.isEmpty())
        asked = QStringLiteral("Courier");
    m_printer.name = reported.isEmpty() ? asked : reported;
    m_printer.bold = m_displayFont.bold;
    m_printer.italic = m_displayFont.italic;
    m_printer.underline = m_displayFont.underline;
    m_printer.strikeout = m_displayFont.strikeout;
    showPrintBoxes();
    // Kept only when the panel was closed. A second call with it open would otherwise record the
    // panel's own button, and closing could not give the role back.
    if (!printPanelShown())
        m_cancelBeforePanel = cancelButton();
    // With the preview still enlarged from last time, Cancel is hidden, so the size button takes
    // Escape.
    setCancelButton(m_enlarged ? SSCommand1 : SSCommand80[2]);
    SSPanel80->show();
    SSPanel80->raise();
    SSCommand1->raise();
    SSCommand2->raise();
    SSCommand80[2]->setFocus();
    // Lets the panel appear before the page is built.
    if (!letPendingEventsRun(*this))
        return;
    BuildPrintPage();
}

void Form11::BuildPrintPage()
{
    // The page is composed anew from the current fields each time, so whatever changes one of them
    // calls this afterwards. The preview holds the result, and copying and printing take it from
    // there.
    VSPrinter1->setPage(buildThoughtPage(m_deck.record(m_deck.CurrentThought).text, m_printer, m_printTextColor,
                                         currentPageSetup(), m_guideLines));
    letPendingEventsRun();
}

void Form11::AutoSizePrintFont()
{
    // Set before currentPageSetup is called here and in BuildPrintPage, so that both work with a
    // page without margins.
    m_printMarginsZero = true;
    m_printer.size = autoSizePrintFont(m_printer, currentPageSetup().width);
    showPrintBoxes();
    bringPreviewButtonsToFront();
    SSCommand80[2]->setFocus();
    BuildPrintPage();
}

void Form11::ChoosePrintFont()
{
    const FontChoice start{m_printer.name, m_printer.size,      m_printer.bold,  m_printer.italic,
                           m_printer.underline, m_printer.strikeout, m_printTextColor};
    std::optional<FontChoice> choice;
    if (Prompter* prompter = services().prompter)
        choice = prompter->chooseFont(start);
    if (!choice)
        return;
    // All parts of the font are replaced at once; a cancelled dialog or a missing prompter has
    // returned before this and leaves everything as it was.
    m_printer
        = PrintFont { choice->name, choice->size, choice->bold, choice->italic, choice->underline, choice->strikeout };
    m_printTextColor = choice->color;
    showPrintBoxes();
    BuildPrintPage();
}

// The reader's own paper until its page set-up is run: the printer's, in portrait.
PageSetup Form11::portraitPaper() const
{
    PageSetup setup;
    if (PrinterService* printer = printingServices().printer)
        setup = printer->pageSetup();
    // Turns landscape paper upright by swapping its sides: 15840 by 12240 becomes 12240 by 15840.
    // With no printer the default PageSetup goes through the same test.
    if (setup.orientation == PageOrientation::Landscape) {
        std::swap(setup.width, setup.height);
        setup.orientation = PageOrientation::Portrait;
    }
    return setup;
}

void Form11::RunPageSetup()
{
    // The choice is the reader's alone and lasts while the window is open.
    PrinterService* printer = printingServices().printer;
    if (printer) {
        // The dialog works on a copy, which is kept only if it was accepted. Until then
        // m_pageSetup stays empty and the printer's paper goes on being used.
        PageSetup setup = m_pageSetup ? *m_pageSetup : portraitPaper();
        if (printer->runPageSetup(this, setup))
            m_pageSetup = setup;
    }
    // With no printer the orientation cannot be read: the box says Landscape then.
    const bool portrait = printer && currentPageSetup().orientation == PageOrientation::Portrait;
    Panel3D80[2]->setCaption(portrait ? QStringLiteral(" Portrait") : QStringLiteral(" Landscape"));
    if (!letPendingEventsRun(*this))
        return;
    BuildPrintPage();
}

void Form11::CopyPrintPage()
{
    Clipboard* clipboard = printingServices().clipboard;
    // Said only once the page really is there.
    if (clipboard && clipboard->setImage(pagePicture(VSPrinter1->page())))
        showMessage(MsgIcon::Information, MsgButtons::Ok, kCopyOption,
                    QStringLiteral("Current Page has been copied to the Windows Clipboard."));
    // Runs whether or not the copy succeeded, so the keyboard ends on Cancel either way.
    SSCommand80[2]->setFocus();
}

void Form11::PrintPage()
{
    PrinterService* printer = printingServices().printer;
    // With no printer the outcome keeps its initial value and is reported all the same, so the
    // user is not left without an answer.
    PrintOutcome outcome;
    if (printer) {
        SetBusyPointer();
        outcome = printer->print(VSPrinter1->page(), this);
        SetDefaultPointer();
    }
    reportPrintOutcome(outcome);
}

void Form11::ClosePrintPanel()
{
    SSPanel80->hide();
    // Gives Escape back to whichever button had it before the panel opened, such as the search
    // box's Close, or to Exit if none was recorded.
    setCancelButton(m_cancelBeforePanel ? m_cancelBeforePanel : Command3);
    if (!letPendingEventsRun(*this))
        return;
    setStatusText(windowTitle());
    mO->menuAction()->setEnabled(true);
    setPopupMenu(mO);
    mEdit->setEnabled(true);
}

void Form11::TogglePreviewSize()
{
    if (!m_enlarged) {
        m_enlarged = true;
        static_cast<ThoughtPreview*>(VSPrinter1)->setEnlarged(true);
        VSPrinter1->update();
        SSCommand1->setText(kNormal);
        setDesignedLeft(VSPrinter1, 60);
        // From 60 and 90 narrower than the panel: at 10715 it is 10625 wide, which leaves 30 free
        // on the right.
        setDesignedWidth(VSPrinter1, designedTwips(SSPanel80).width() - 90);
        bringPreviewButtonsToFront();
        showPanelColumn(false);
        // Escape now returns to the normal size first instead of closing the panel, and the focus
        // leaves the column that has just been hidden.
        if (printPanelShown()) {
            setCancelButton(SSCommand1);
            SSCommand1->setFocus();
        }
        return;
    }
    m_enlarged = false;
    static_cast<ThoughtPreview*>(VSPrinter1)->setEnlarged(false);
    VSPrinter1->update();
    SSCommand1->setText(kEnlarge);
    setDesignedLeft(VSPrinter1, m_previewNormalLeft);
    setDesignedWidth(VSPrinter1, m_previewNormalWidth);
    // The column is shown before Cancel takes the focus below, since a hidden button cannot hold
    // it. The preview and its buttons are raised afterwards.
    showPanelColumn(true);
    bringPreviewButtonsToFront();
    if (printPanelShown())
        setCancelButton(SSCommand80[2]);
    SSCommand80[2]->setFocus();
}

// The enlarged preview covers the panel's left column. Its controls go out of sight and
// out of the keyboard's reach meanwhile: no access key or Tab lands on a hidden button,
// and no edge of them shows above the preview.
void Form11::showPanelColumn(bool shown)
{
    if (!shown) {
        m_coveredByPreview.clear();
        // Direct children are enough, because what lies inside a frame disappears with it.
        // Controls already hidden are passed over, so they are not shown by mistake when the
        // column returns.
        for (QWidget* child : SSPanel80->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == VSPrinter1 || child == SSCommand1 || child == SSCommand2 || child->isHidden())
                continue;
            // Guarded pointers, so a control deleted meanwhile is skipped on the way back.
            m_coveredByPreview.emplace_back(child);
            child->hide();
        }
        return;
    }
    for (const QPointer<QWidget>& child : m_coveredByPreview)
        if (child)
            child->show();
    m_coveredByPreview.clear();
}

void Form11::SetGuideLines(int option)
{
    m_guideLines = option == 1;
    // Changes the flag on a copy of the page and puts it back, so the thought need not be laid out
    // again. m_guideLines keeps the choice for the next BuildPrintPage.
    PageModel page = VSPrinter1->page();
    page.guideLines = m_guideLines;
    VSPrinter1->setPage(page);
    // The preview follows the choice either way, for this opening only: the next one reads
    // the record back. Only the user's own choice is told, not the stored one applied
    // while loading.
    if (!WriteTextRecord(SettingsRecord::ThoughtsPreviewGuideLines, QString::number(option)) && !m_loadingGuideLines)
        ShowNotSaved(windowTitle(), QStringLiteral("The guide line choice"),
                     QString::fromLatin1(SettingsRecord::ThoughtsPreviewGuideLines.file), false);
}

} // namespace vz
