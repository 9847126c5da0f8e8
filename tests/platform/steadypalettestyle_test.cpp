#include "platform/steadypalettestyle.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace vz {
namespace {

// The style under the steady one: notes the palette of every option it is asked to draw,
// as the toolkit's styles key their cached pixmaps by it.
class PaletteRecorder : public QProxyStyle {
public:
    PaletteRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    mutable std::vector<QPalette> seen;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        seen.push_back(option->palette);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        seen.push_back(option->palette);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        seen.push_back(option->palette);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

struct Drawn {
    std::set<qint64> keys;
    std::vector<QPalette> palettes;
    QImage image;
};

// A widget as a window would make it, with a palette of its own in the colour given,
// drawn through the style.
Drawn drawWith(QStyle& style, PaletteRecorder& recorder, const std::function<QWidget*()>& make,
               const QColor& button, bool enabled, qint64* ownKey)
{
    std::unique_ptr<QWidget> widget(make());
    widget->setStyle(&style);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, button);
    widget->setPalette(palette);
    widget->setEnabled(enabled);
    widget->resize(120, 24);
    *ownKey = widget->palette().cacheKey();
    recorder.seen.clear();
    Drawn drawn;
    drawn.image = widget->grab().toImage();
    for (const QPalette& p : recorder.seen) {
        drawn.keys.insert(p.cacheKey());
        drawn.palettes.push_back(p);
    }
    return drawn;
}

struct WidgetCase {
    const char* name;
    std::function<QWidget*()> make;
    bool enabled;
};

// Two windows opened one after the other give their controls palettes of the same colours
// with new cache keys each time; the style underneath must see the same palette both times
// (else every window leaves cache keys behind), with the colours and the colour group of
// the widget drawn.
TEST(SteadyPaletteStyle, EqualColoursReachTheStyleAsOnePaletteWithTheirGroup)
{
    const WidgetCase cases[] = {
        {"push button", [] { return new QPushButton(QStringLiteral("Check")); }, true},
        {"disabled push button", [] { return new QPushButton(QStringLiteral("Check")); }, false},
        {"scroll bar", [] { return new QScrollBar(Qt::Horizontal); }, true},
        {"combo box", [] {
             auto* box = new QComboBox;
             box->addItem(QStringLiteral("January"));
             return box;
         }, true},
    };
    for (const WidgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* recorder = new PaletteRecorder;
        SteadyPaletteStyle style(recorder);
        qint64 firstOwn = 0, secondOwn = 0, otherOwn = 0;
        const Drawn first = drawWith(style, *recorder, c.make, QColor(0x80, 0x80, 0xFF), c.enabled, &firstOwn);
        const Drawn second = drawWith(style, *recorder, c.make, QColor(0x80, 0x80, 0xFF), c.enabled, &secondOwn);
        const Drawn other = drawWith(style, *recorder, c.make, QColor(0xFF, 0x80, 0x00), c.enabled, &otherOwn);
        ASSERT_NE(firstOwn, secondOwn);
        ASSERT_FALSE(first.keys.empty());
        EXPECT_EQ(first.keys, second.keys);
        EXPECT_NE(first.keys, other.keys);
        for (const QPalette& p : first.palettes) {
            EXPECT_EQ(p.color(QPalette::Button), QColor(0x80, 0x80, 0xFF));
            EXPECT_EQ(p.currentColorGroup(), c.enabled ? QPalette::Active : QPalette::Disabled);
        }
        EXPECT_EQ(other.palettes.front().color(QPalette::Button), QColor(0xFF, 0x80, 0x00));
        // And it draws what the style it wraps draws.
        auto* plainRecorder = new PaletteRecorder;
        QProxyStyle plain(plainRecorder);
        qint64 plainOwn = 0;
        const Drawn direct = drawWith(plain, *plainRecorder, c.make, QColor(0x80, 0x80, 0xFF), c.enabled, &plainOwn);
        EXPECT_EQ(direct.image, first.image);
    }
}

TEST(SteadyPaletteStyle, IsTheApplicationsStyle)
{
    EXPECT_NE(qobject_cast<SteadyPaletteStyle*>(QApplication::style()), nullptr);
}

} // namespace
} // namespace vz
