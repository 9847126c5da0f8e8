#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/designedlayout.h"
#include "platform/fonts.h"
#include "platform/optionbutton.h"
#include "platform/filelistbox.h"
#include "platform/gauge.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/monthcalendar.h"
#include "platform/panel3d.h"
#include "platform/resizer.h"
#include "platform/statusbar.h"
#include "platform/ticktimer.h"
#include "platform/units.h"
#include "support/nonfiles.h"
#include "support/programfolderfixture.h"
#include "support/screengrab.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(StatusBar, ClickOnAShownPanelReportsItsNumber)
{
    StatusBar bar;
    bar.resize(600, 24);
    bar.setPanelText(1, QStringLiteral("Main Menu"));
    bar.setPanelText(2, QStringLiteral("Click to Restore Top Toolbar"));
    bar.setPanelText(3, QStringLiteral("Click to Restore Side Toolbars"));
    bar.show();
    QSignalSpy clicks(&bar, &StatusBar::panelClicked);

    bar.setPanelVisible(2, false);
    for (int i = 1; i <= 3; ++i)
        QTest::mouseClick(bar.panel(i), Qt::LeftButton);
    QTest::mouseClick(bar.panel(3), Qt::RightButton);

    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 3);
    EXPECT_FALSE(bar.panelVisible(2));
    // Panel 1 takes the free width.
    EXPECT_GT(bar.panel(1)->width(), bar.panel(3)->width());
}

TEST(Menus, TableBuildsNamedMenusThatChangeAtRunTime)
{
    const std::array<MenuSpec, 8> table{{
        {0, "mO", "&Options"},
        {1, "mOP", "&Program Display"},
        {2, "mOPF", "&Full Screen Display", MenuCheckable},
        {1, "sep1", "-"},
        {1, "mORD", "&Restore Top Toolbar", MenuHidden},
        {1, "mOExit", "E&xit"},
        {0, "mH", "&Help", MenuHidden},
        {1, "mHPO", "Program Overview"},
    }};
    QMenuBar bar;
    buildMenus(&bar, table);

    QMenu* options = findMenu(&bar, QStringLiteral("mO"));
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->actions().size(), 4);
    EXPECT_EQ(options->actions().at(0)->menu(), findMenu(&bar, QStringLiteral("mOP")));
    EXPECT_TRUE(options->actions().at(1)->isSeparator());
    EXPECT_EQ(findMenuAction(&bar, QStringLiteral("mOExit"))->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(findMenu(&bar, QStringLiteral("mOP"))->actions().size(), 1);
    EXPECT_TRUE(findMenuAction(&bar, QStringLiteral("mOPF"))->isCheckable());
    EXPECT_FALSE(findMenuAction(&bar, QStringLiteral("mORD"))->isVisible());
    // A hidden bar menu: its title action is hidden, the menu itself still exists.
    EXPECT_FALSE(findMenu(&bar, QStringLiteral("mH"))->menuAction()->isVisible());
    EXPECT_EQ(bar.actions().size(), 2);

    setMenuVisible(&bar, QStringLiteral("mH"), true);
    setMenuChecked(&bar, QStringLiteral("mOPF"), true);
    setMenuCaption(&bar, QStringLiteral("mORD"), QStringLiteral("&Back"));
    setMenuEnabled(&bar, QStringLiteral("nothing"), false); // no such entry: nothing happens
    EXPECT_TRUE(findMenu(&bar, QStringLiteral("mH"))->menuAction()->isVisible());
    EXPECT_TRUE(findMenuAction(&bar, QStringLiteral("mOPF"))->isChecked());
    EXPECT_EQ(findMenuAction(&bar, QStringLiteral("mORD"))->text(), QStringLiteral("&Back"));
}

class AutoResizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(200, 100);
        panel = new Panel3D(&area);
        panel->setGeometry(10, 10, 50, 20);
        QFont font = panel->font();
        font.setPointSizeF(10);
        panel->setFont(font);
        inner = new Label(panel);
        inner->setGeometry(5, 4, 20, 10);
        area.show();
        resizer = new AutoResizer(&area);
        resizer->setDesignedSize(QSize(200, 100));
    }

    QWidget area;
    Panel3D* panel = nullptr;
    Label* inner = nullptr;
    AutoResizer* resizer = nullptr;
};

TEST_F(AutoResizerTest, ScalesWhileOnAndReturnsToDesign)
{
    resizer->setEnabled(true);
    area.resize(400, 300); // x 2, y 3; fonts by the smaller ratio
    EXPECT_EQ(panel->geometry(), QRect(20, 30, 100, 60));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 20.0);
    EXPECT_EQ(inner->geometry(), QRect(10, 12, 40, 30));

    // Controls made later are picked up at the next resize.
    auto* later = new Panel3D(&area);
    later->setGeometry(100, 50, 10, 10);
    area.resize(200, 200);
    EXPECT_EQ(later->geometry(), QRect(100, 100, 10, 20));
    EXPECT_EQ(panel->geometry(), QRect(10, 20, 50, 40));

    area.resize(200, 100); // back at the designed size
    EXPECT_EQ(panel->geometry(), QRect(10, 10, 50, 20));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 10.0);

    area.resize(400, 300);
    resizer->setEnabled(false);
    EXPECT_EQ(panel->geometry(), QRect(10, 10, 50, 20));
    EXPECT_EQ(inner->geometry(), QRect(5, 4, 20, 10));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 10.0);
    area.resize(600, 600); // off: nothing moves
    EXPECT_EQ(panel->geometry(), QRect(10, 10, 50, 20));
}

// A control that inherits its font from a scaled panel is scaled once, not once per
// level of nesting and once more at every resize.
TEST_F(AutoResizerTest, InheritedFontsScaleOnce)
{
    resizer->setEnabled(true);
    for (int i = 0; i < 3; ++i) {
        area.resize(400, 300);
        EXPECT_DOUBLE_EQ(inner->font().pointSizeF(), 20.0) << i;
        area.resize(300, 150);
        EXPECT_DOUBLE_EQ(inner->font().pointSizeF(), 15.0) << i;
    }
    resizer->setEnabled(false);
    EXPECT_DOUBLE_EQ(inner->font().pointSizeF(), 10.0);
}

TEST_F(AutoResizerTest, AMoveByTheWindowBecomesTheDesign)
{
    resizer->setEnabled(true);
    area.resize(400, 300);
    panel->move(60, 90); // where the window centres it at this size
    area.resize(800, 600);
    EXPECT_EQ(panel->pos(), QPoint(120, 180));
    resizer->setEnabled(false);
    EXPECT_EQ(panel->geometry(), QRect(30, 30, 50, 20));
}

// A hidden control resized by itself and then given a designed geometry keeps the
// geometry given, not the size it took meanwhile.
TEST_F(AutoResizerTest, AGivenGeometryWinsOverAnUnreportedResize)
{
    resizer->setEnabled(true);
    area.resize(400, 300);
    inner->hide();
    resizer->setDesignedGeometry(inner, QRectF(5, 4, 20, 10));
    inner->resize(70, 70); // a hidden control reports nothing yet
    resizer->setDesignedGeometry(inner, QRectF(2, 2, 30, 6));
    EXPECT_EQ(inner->geometry(), QRect(4, 6, 60, 18));
    EXPECT_EQ(resizer->designedGeometry(inner), QRect(2, 2, 30, 6));
}

// Geometry and fonts a window sets at run time are designed values: shown at the scale
// in force, kept at later resizes, and shown as designed when nothing scales.
TEST_F(AutoResizerTest, RunTimeLayoutInDesignedUnits)
{
    setTwipsDpi(96); // 15 twips a pixel
    resizer->setEnabled(true);
    area.resize(400, 300); // x 2, y 3, fonts x 2

    // Made after the last scaling pass, moved directly while hidden (a move not yet
    // reported), then laid out in designed units.
    auto* label = new Label(&area);
    label->hide();
    label->move(7, 7);
    setDesignedGeometry(label, 150, 150, 750, 300);
    setDesignedFontPoints(label, 12);
    EXPECT_EQ(label->geometry(), QRect(20, 30, 100, 60));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 24.0);
    EXPECT_EQ(designedTwips(label), QRectF(150, 150, 750, 300));

    setDesignedTop(panel, 300);
    setDesignedFontPoints(panel, 9);
    EXPECT_EQ(panel->geometry(), QRect(20, 60, 100, 60));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 18.0);

    area.resize(200, 200); // later: x 1, y 2, fonts x 1
    EXPECT_EQ(label->geometry(), QRect(10, 20, 50, 40));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    EXPECT_EQ(panel->geometry(), QRect(10, 40, 50, 40));

    area.resize(600, 300);
    label->show();
    EXPECT_EQ(label->geometry(), QRect(30, 30, 150, 60));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 36.0);

    // The smaller screen display: the resizer off, the designed values as they stand.
    resizer->setEnabled(false);
    EXPECT_EQ(label->geometry(), QRect(10, 10, 50, 20));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    moveDesigned(label, 300, 0);
    EXPECT_EQ(label->geometry(), QRect(20, 0, 50, 20));
    setTwipsDpi(0);
}

// Run-time layout while the scale differs from the one last applied (a window laid out
// before its area has its final size): the designed geometry and font given are kept.
TEST_F(AutoResizerTest, RunTimeLayoutAtANewScaleKeepsTheDesign)
{
    resizer->setEnabled(true);
    area.hide();
    area.resize(400, 300); // not applied while hidden
    resizer->setDesignedGeometry(panel, QRectF(20, 10, 60, 20));
    EXPECT_EQ(panel->geometry(), QRect(40, 30, 120, 60));
    EXPECT_EQ(resizer->designedGeometryF(panel), QRectF(20, 10, 60, 20));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 20.0);
    area.show();
    area.resize(200, 100);
    EXPECT_EQ(panel->geometry(), QRect(20, 10, 60, 20));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 10.0);
}

TEST(Panel3D, FloodText)
{
    struct Case {
        FloodType type;
        int percent;
        bool show;
        const char* text;
    };
    const Case cases[] = {
        {FloodType::LeftToRight, 40, true, "40%"},
        {FloodType::BottomToTop, 0, true, "0%"},
        {FloodType::LeftToRight, 150, true, "100%"},
        {FloodType::LeftToRight, -3, true, "0%"},
        {FloodType::LeftToRight, 40, false, ""},
        {FloodType::None, 40, true, ""},
    };
    for (const Case& c : cases) {
        Panel3D panel;
        panel.setFloodType(c.type);
        panel.setFloodPercent(c.percent);
        panel.setShowFloodPct(c.show);
        EXPECT_EQ(panel.floodText(), QString::fromLatin1(c.text)) << c.percent;
    }
}

// A bar's percentage reads over the filled part and over the empty part alike: some of
// its pixels stand out from each ground, whatever text colour the window chose.
TEST(Panel3D, FloodTextReadsOnBothParts)
{
    struct Case {
        const char* what;
        WinColor fore;
        WinColor flood;
        FloodType type;
    };
    const Case cases[] = {
        {"white on navy", consoleColor(15), consoleColor(1), FloodType::BottomToTop},
        {"black on yellow", consoleColor(0), consoleColor(14), FloodType::BottomToTop},
        {"black on dark red", consoleColor(0), consoleColor(4), FloodType::BottomToTop},
        {"black on blue", consoleColor(0), kBlue, FloodType::LeftToRight},
        {"black on light green", consoleColor(0), consoleColor(10), FloodType::LeftToRight},
    };
    const QColor ground = toQColor(kButtonFace);
    for (const Case& c : cases) {
        Panel3D panel;
        panel.resize(90, 74);
        panel.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
        panel.setBevelOuter(Bevel::Inset);
        panel.setForeColor(c.fore);
        panel.setFloodType(c.type);
        panel.setFloodColor(c.flood);
        panel.setFloodPercent(50);
        QImage image(panel.size(), QImage::Format_RGB32);
        panel.render(&image);
        const QRect area = panel.contentRect();
        const QColor fill = toQColor(c.flood);
        int readableOverFill = 0;
        int readableOverEmpty = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const bool overFill = c.type == FloodType::BottomToTop ? y >= area.top() + area.height() / 2 + 1
                                                                       : x < area.left() + area.width() / 2 - 1;
                const bool overEmpty = c.type == FloodType::BottomToTop ? y < area.top() + area.height() / 2 - 1
                                                                        : x > area.left() + area.width() / 2;
                const QColor pixel = image.pixelColor(x, y);
                if (overFill && contrastRatio(pixel, fill) >= kReadableContrast)
                    ++readableOverFill;
                if (overEmpty && contrastRatio(pixel, ground) >= kReadableContrast)
                    ++readableOverEmpty;
            }
        }
        EXPECT_GT(readableOverFill, 10) << c.what;
        EXPECT_GT(readableOverEmpty, 10) << c.what;
    }
}

// In a bar lower than the panel's font, with an inner bevel, the percentage stays inside
// the bar: outside it the panel looks as it does without the percentage.
TEST(Panel3D, FloodTextStaysInsideTheBar)
{
    const auto render = [](bool showPercent) {
        Panel3D panel;
        panel.resize(80, 24);
        panel.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
        panel.setBevelOuter(Bevel::Inset);
        panel.setBevelInner(Bevel::Inset);
        panel.setBorderWidth(5);
        panel.setFloodType(FloodType::LeftToRight);
        panel.setFloodPercent(60);
        panel.setShowFloodPct(showPercent);
        QImage image(panel.size(), QImage::Format_RGB32);
        panel.render(&image);
        return std::make_pair(image, panel.contentRect());
    };
    const auto [withText, bar] = render(true);
    const QImage without = render(false).first;
    int inside = 0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            const bool differs = withText.pixel(x, y) != without.pixel(x, y);
            if (bar.contains(x, y))
                inside += differs ? 1 : 0;
            else
                EXPECT_FALSE(differs) << "text at " << x << "," << y << " outside the bar " << bar.x() << ","
                                      << bar.y() << " " << bar.width() << "x" << bar.height();
        }
    }
    EXPECT_GT(inside, 10);
}

// The days after the last date look like the other months' days, not like a selection.
TEST(MonthCalendar, DaysPastTheLastDateLookLikeOtherMonthsDays)
{
    MonthCalendar calendar;
    QPalette palette = calendar.palette();
    palette.setColor(QPalette::Window, Qt::blue); // the colour an activity window gives
    calendar.setPalette(palette);
    calendar.resize(300, 220);
    ASSERT_TRUE(calendar.setValue(MonthCalendar::lastDate()));
    calendar.show();
    QCoreApplication::processEvents();
    auto* view = calendar.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QImage image = view->viewport()->grab().toImage();
    // The corner of the cell that shows a day number in a given row of the model.
    const auto cornerOf = [view, &image](int row, const QString& day) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            if (index.data().toString() == day)
                return image.pixelColor(view->visualRect(index).topLeft() + QPoint(2, 2));
        }
        ADD_FAILURE() << "no day " << day.toStdString() << " in row " << row;
        return QColor();
    };
    const int lastRow = view->model()->rowCount() - 1;
    const QColor november = cornerOf(1, QStringLiteral("28")); // before the month, inside the range
    const QColor january = cornerOf(lastRow, QStringLiteral("8")); // 8 January 2501, past the range
    EXPECT_EQ(january, november);
    EXPECT_NE(january, QColor(Qt::blue));
}

// With the focus, the selected day is framed in the colour of its number, so that the
// focus shows on the selection's own colour; without it, the day has no frame.
TEST(MonthCalendar, TheSelectedDayIsFramedWhileTheCalendarHasTheFocus)
{
    QWidget window;
    window.resize(340, 260);
    auto* calendar = new MonthCalendar(&window);
    calendar->setGeometry(10, 10, 300, 220);
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 235, 100, 20);
    ASSERT_TRUE(calendar->setValue(QDate(2024, 3, 13)));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* view = calendar->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QColor mark = calendar->palette().color(QPalette::HighlightedText);
    // Pixels of the mark's colour on the top and left edges of the frame's place.
    const auto framePixels = [&] {
        const QImage image = onScreen(view->viewport());
        QRect cell;
        for (int row = 0; row < view->model()->rowCount() && cell.isNull(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (row > 0 && index.data().toString() == QStringLiteral("13"))
                    cell = view->visualRect(index);
            }
        }
        EXPECT_FALSE(cell.isNull());
        const QRect frame = cell.adjusted(2, 2, -3, -3);
        int count = 0;
        for (int x = frame.left(); x <= frame.right(); ++x)
            count += image.pixelColor(x, frame.top()) == mark ? 1 : 0;
        for (int y = frame.top() + 1; y <= frame.bottom(); ++y)
            count += image.pixelColor(frame.left(), y) == mark ? 1 : 0;
        return std::pair{count, frame.width() + frame.height() - 1};
    };

    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(framePixels().first, 0);
    calendar->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(calendar->hasFocus());
    const auto [marked, edge] = framePixels();
    EXPECT_GE(marked, edge / 3) << "of " << edge;
}

// The options of one container share one caption font: the smallest any of them needs,
// here the one a pixel lower than the others (as scaled rows come out). Options of
// another container keep their own.
TEST(Captions, TheOptionsOfOneGroupShareTheSmallestFont)
{
    QWidget host;
    QWidget group(&host);
    QWidget other(&host);
    std::vector<OptionButton*> options;
    for (const char* caption : {"One", "Two", "Three"})
        options.push_back(new OptionButton(QString::fromLatin1(caption), &group));
    auto* apart = new OptionButton(QStringLiteral("Two"), &other);
    for (OptionButton* option : {options[0], options[1], options[2], apart})
        option->setFont(legacyFont(kDesignFace, 8.25));
    for (int i = 0; i < 3; ++i)
        options[std::size_t(i)]->setGeometry(0, 16 * i, 120, i == 1 ? 11 : 16);
    apart->setGeometry(0, 0, 120, 16);
    const double least = buttonCaptionFont(options[1]).pointSizeF();
    ASSERT_LT(least, buttonCaptionFont(options[0]).pointSizeF()) << "the lower row needs a smaller font";
    for (OptionButton* option : options)
        EXPECT_DOUBLE_EQ(option->captionFont().pointSizeF(), least) << option->text().toStdString();
    EXPECT_DOUBLE_EQ(apart->captionFont().pointSizeF(), buttonCaptionFont(apart).pointSizeF());
    EXPECT_GT(apart->captionFont().pointSizeF(), least);
}

// "&" in a caption is drawn as an "&" (as an access-key mark a lone "&" draws nothing).
// A caption too long for its control is drawn smaller until it is whole; one that fits
// keeps the control's font. A command button wraps first.
TEST(Captions, ALongCaptionIsDrawnSmallerUntilItFitsWhole)
{
    QWidget host;
    auto* panel = new Panel3D(&host);
    auto* frame = new Frame3D(&host);
    auto* option = new OptionButton(&host);
    auto* check = new CheckBox(&host);
    auto* command = new CommandButton(&host);
    const QFont font = legacyFont(kDesignFace, 8.25);
    for (QWidget* w : std::initializer_list<QWidget*>{panel, frame, option, check, command})
        w->setFont(font);
    const auto fonts = [&] {
        return std::array<double, 5>{panel->captionFont().pointSizeF(), frame->captionFont().pointSizeF(),
                                     buttonCaptionFont(option).pointSizeF(), buttonCaptionFont(check).pointSizeF(),
                                     buttonCaptionFont(command).pointSizeF()};
    };
    panel->setGeometry(0, 0, 60, 17);
    frame->setGeometry(0, 0, 60, 40);
    option->setGeometry(0, 0, 60, 17);
    check->setGeometry(0, 0, 60, 17);
    command->setGeometry(0, 0, 60, 20);
    for (const QString& caption : {QStringLiteral("On"), QStringLiteral("Accuracy percent")}) {
        SCOPED_TRACE(caption.toStdString());
        panel->setCaption(caption);
        frame->setCaption(caption);
        option->setText(caption);
        check->setText(caption);
        command->setText(caption);
        for (double points : fonts()) {
            if (caption.size() < 3)
                EXPECT_DOUBLE_EQ(points, 8.25);
            else
                EXPECT_LT(points, 8.25);
        }
    }
    command->resize(60, 40);
    command->setText(QStringLiteral("Word Help"));
    EXPECT_DOUBLE_EQ(buttonCaptionFont(command).pointSizeF(), 8.25) << "two lines in a tall button";

    // A caption given in lines keeps them, a little smaller, rather than leave a word
    // alone on a line of its own.
    const QString middle = QStringLiteral("Select correct location by Button or Panel to move");
    panel->setCaption(QStringLiteral("A name will appear here.") + kCR + middle + kCR + QStringLiteral("to that location"));
    const int wide = QFontMetrics(font).horizontalAdvance(middle);
    panel->setGeometry(0, 0, wide - 4, 80);
    const QFont lines = panel->captionFont();
    EXPECT_LT(lines.pointSizeF(), 8.25);
    EXPECT_GE(lines.pointSizeF(), 8.25 * 0.8);
    EXPECT_LE(QFontMetrics(lines).horizontalAdvance(middle), panel->contentRect().width() - 4);
}

TEST(Panel3D, AmpersandIsDrawnNotAnAccessKey)
{
    const auto render = [](const QString& caption) {
        Panel3D panel;
        panel.resize(120, 30);
        panel.setCaption(caption);
        QImage image(panel.size(), QImage::Format_ARGB32);
        panel.render(&image);
        return image;
    };
    EXPECT_NE(render(QStringLiteral("&")), render(QString()));
}

TEST(Label, AutoSizeTakesTheHeightOfTheWrappedText)
{
    Label label;
    label.resize(120, 10);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("One line"));
    const int oneLine = label.height();
    EXPECT_GT(oneLine, 0);

    label.setCaption(QStringLiteral("A much longer text that cannot fit on one line of this narrow label at all"));
    EXPECT_EQ(label.width(), 120);
    EXPECT_GE(label.height(), 3 * oneLine);

    label.show(); // a hidden widget's resize event waits for its showing
    label.resize(240, label.height()); // a wider label needs fewer lines
    EXPECT_EQ(label.height(), label.heightForWidth(240));
    label.resize(120, 10);

    label.setCaption(QStringLiteral("One\rTwo"));
    EXPECT_EQ(label.height(), label.heightForWidth(120));
    EXPECT_GE(label.height(), 2 * oneLine);

    // Without wrap the width follows the text.
    Label measure;
    measure.setAutoSize(true);
    measure.setCaption(QStringLiteral("nnnn"));
    const int narrow = measure.width();
    measure.setCaption(QStringLiteral("nnnnnnnn"));
    EXPECT_GT(measure.width(), narrow);
}

TEST(Label, AmpersandStaysPlainWithABuddy)
{
    QWidget owner;
    Label label(&owner);
    auto* buddy = new QWidget(&owner);
    label.setBuddy(buddy);
    label.setCaption(QStringLiteral("Tom & Jerry"));
    EXPECT_TRUE(QKeySequence::mnemonic(label.text()).isEmpty());
    label.setUseMnemonic(true);
    label.setCaption(QStringLiteral("&Name"));
    EXPECT_EQ(QKeySequence::mnemonic(label.text()), QKeySequence(Qt::ALT | Qt::Key_N));
}

TEST(ImageBox, NaturalSizeComesThroughTheTwipsConversion)
{
    ProgramFolderFixture folder;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A .jpg name holding PNG data: recognised by content; the name matched without case.
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Pic.jpg")), "PNG"));
    setTwipsDpi(96);

    ImageBox box;
    box.resize(5, 5);
    ASSERT_TRUE(box.loadPicture(QStringLiteral("PIC.JPG")));
    EXPECT_EQ(box.naturalSizeTwips(), QSizeF(450, 300));
    EXPECT_EQ(box.size(), QSize(30, 20));

    box.setStretch(true);
    box.resize(90, 90);
    box.setPicture(box.picture());
    EXPECT_EQ(box.size(), QSize(90, 90));

    EXPECT_FALSE(box.loadPicture(QStringLiteral("missing.bmp")));
    EXPECT_FALSE(box.hasPicture());
    setTwipsDpi(0);
}

// Pictures are kept between loads: a file rewritten or removed since is not shown as it was.
TEST(ImageBox, APictureChangedOrRemovedSinceIsNotShownAsItWas)
{
    ProgramFolderFixture folder;
    const QString path = folder.filePath(QStringLiteral("Scene.bmp"));
    QImage first(30, 20, QImage::Format_RGB32);
    first.fill(Qt::red);
    ASSERT_TRUE(first.save(path, "BMP"));
    ImageBox box;
    ASSERT_TRUE(box.loadPicture(QStringLiteral("Scene.bmp")));
    ASSERT_TRUE(box.loadPicture(QStringLiteral("Scene.bmp")));
    EXPECT_EQ(box.picture().toImage().pixelColor(0, 0), QColor(Qt::red));

    QImage second(40, 20, QImage::Format_RGB32);
    second.fill(Qt::blue);
    ASSERT_TRUE(second.save(path, "BMP"));
    ASSERT_TRUE(box.loadPicture(QStringLiteral("Scene.bmp")));
    EXPECT_EQ(box.picture().size(), QSize(40, 20));
    EXPECT_EQ(box.picture().toImage().pixelColor(0, 0), QColor(Qt::blue));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(box.loadPicture(QStringLiteral("Scene.bmp")));
    EXPECT_FALSE(box.hasPicture());
}

TEST(FileListBox, PatternMatchesWithoutCaseAndSelectionReportsAtOnce)
{
    ProgramFolderFixture folder;
    for (const char* name : {"b.WAV", "A.wav", "c.txt", "d.wav.bak", "Cheer.Wav"})
        ASSERT_TRUE(folder.writeBytes(QString::fromLatin1(name), "x"));
    // No reader would take these as files, so they are not offered.
    for (NonFile kind : kEveryNonFile)
        ASSERT_TRUE(makeNonFile(folder.filePath(QStringLiteral("Z%1.wav").arg(nonFileName(kind))), kind));

    FileListBox list;
    list.setPattern(QStringLiteral("*.wav"));
    EXPECT_EQ(list.fileNames(), (QStringList{"A.wav", "b.WAV", "Cheer.Wav"}));

    QSignalSpy changes(&list, &FileListBox::listIndexChanged);
    list.setListIndex(1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);
    list.setListIndex(1);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(list.fileName(), QStringLiteral("b.WAV"));

    // A refresh keeps the selected name where it still is.
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("a0.wav"), "x"));
    list.refresh();
    EXPECT_EQ(list.fileName(), QStringLiteral("b.WAV"));
    EXPECT_EQ(list.listIndex(), 2);
}

class PaintCountingGauge : public Gauge {
public:
    std::vector<int> painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted.push_back(value());
        Gauge::paintEvent(event);
    }
};

TEST(Gauge, StepsOneUnitAtATimeWithARepaintEach)
{
    PaintCountingGauge gauge;
    gauge.resize(100, 10);
    gauge.setRange(0, 10);
    gauge.show();
    QApplication::processEvents();
    gauge.painted.clear();

    gauge.setValue(4);
    EXPECT_EQ(gauge.painted, (std::vector<int>{1, 2, 3, 4}));
    gauge.painted.clear();
    gauge.setValue(-7); // clamped to the minimum
    EXPECT_EQ(gauge.painted, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(gauge.value(), 0);

    // A huge range still ends in a bounded number of repaints.
    gauge.setRange(0, 2000000000);
    gauge.painted.clear();
    gauge.setValue(2000000000);
    EXPECT_EQ(gauge.value(), 2000000000);
    EXPECT_LE(int(gauge.painted.size()), Gauge::kMaxSteps);
}

TEST(TickTimer, RunsOnlyWhileEnabledWithAnInterval)
{
    TickTimer timer;
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_FALSE(timer.isRunning());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isRunning());
    timer.setInterval(0); // would fire at every pass of the event loop
    EXPECT_FALSE(timer.isRunning());
    timer.setInterval(500);
    EXPECT_TRUE(timer.isRunning());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
}

} // namespace
} // namespace vz
