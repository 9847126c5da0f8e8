#include "platform/commandbutton.h"
#include "platform/designedcontrols.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/reentry.h"
#include "platform/units.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vz {
namespace {

TEST(DesignedControls, ArrayElementNames)
{
    EXPECT_EQ(indexedName("Command3D1", 4).toStdString(), "Command3D1(4)");
    EXPECT_EQ(indexedName("Option3D2", 0).toStdString(), "Option3D2(0)");
}

TEST(DesignedControls, ControlsTakeNameCaptionFontAndPlace)
{
    QWidget window;
    Panel3D* panel = makePanel(&window, QStringLiteral("Panel3D1"), QStringLiteral("Hi"), 150, 300, 1500, 600, 12);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Panel3D1"));
    EXPECT_EQ(panel->caption(), QStringLiteral("Hi"));
    EXPECT_EQ(panel->geometry(), twipsRect(150, 300, 1500, 600));
    EXPECT_EQ(panel->font().family(), legacyFontFamily(QStringLiteral("MS Sans Serif")));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 12);
    EXPECT_TRUE(panel->font().bold());

    CommandButton* button =
        makeButton(panel, QStringLiteral("Command1"), QStringLiteral("E&xit"), 15, 15, 900, 400, 8.25, false);
    EXPECT_EQ(button->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(button->font().bold());
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.25);
    EXPECT_EQ(button->geometry(), twipsRect(15, 15, 900, 400));

    Frame3D* frame = makeFrame(panel, QStringLiteral("Frame1"), QStringLiteral("&Timer"), 30, 30, 900, 500);
    EXPECT_TRUE(frame->useMnemonic());
    EXPECT_TRUE(frame->font().bold());
    OptionButton* option = makeOption(frame, QStringLiteral("Option3D1(0)"), QStringLiteral("Off"), 60, 240, 600, 255);
    EXPECT_EQ(option->parentWidget(), frame);
    EXPECT_EQ(option->text(), QStringLiteral("Off"));
    Label* label = makeLabel(panel, QStringLiteral("Label1"), 0, 0, 750, 460, 13.5);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 13.5);
}

// A control on the parent's font goes on following it when the parent's font changes.
TEST(DesignedControls, ParentFontIsNotSetOnTheControl)
{
    QWidget window;
    Panel3D* panel = makePanel(&window, QStringLiteral("Panel3D1"), QString(), 0, 0, 1500, 600, 10);
    CommandButton* button = makeButton(panel, QStringLiteral("Command1"), QString(), 0, 0, 900, 400, kParentFont);
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetFont));
    panel->setFont(legacyFont(QStringLiteral("MS Sans Serif"), 18, true));
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 18);
}

TEST(DesignedControls, GuardedSlotRunsTheHandlerAndStopsItsException)
{
    int runs = 0;
    const auto slot = guardedSlot([&runs] {
        ++runs;
        throw std::runtime_error("bad data");
    });
    EXPECT_NO_THROW(slot());
    EXPECT_NO_THROW(slot());
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace vz
