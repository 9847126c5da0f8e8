#include "platform/fonts.h"
#include "platform/keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(Keys, QtKeysMapToTheOldKeyCodes)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_D, Qt::ShiftModifier, 68},
        {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96}, // keypad digits are not digits
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F2, Qt::NoModifier, 113},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::KeypadModifier, 40},
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(legacyKeyCode(event), c.code) << "Qt key 0x" << std::hex << c.key;
    }
}

TEST(Keys, SentKeysTurnBackIntoTheSameCodes)
{
    for (int code : {8, 9, 13, 27, 32, 37, 40, 46, 48, 57, 65, 68, 90, 96, 105, 112, 113, 189}) {
        const KeyStroke stroke = keyStrokeFor(code);
        ASSERT_NE(stroke.key, Qt::Key_unknown) << code;
        EXPECT_EQ(legacyKeyCode(stroke.key, stroke.modifiers), code);
    }
    EXPECT_EQ(keyStrokeFor(13).text, QStringLiteral("\r"));
    EXPECT_EQ(keyStrokeFor(65).text, QStringLiteral("a"));
    EXPECT_EQ(keyStrokeFor(65, Qt::ShiftModifier).text, QStringLiteral("A"));
    EXPECT_TRUE(keyStrokeFor(40).text.isEmpty());
    EXPECT_EQ(keyStrokeFor(0).key, Qt::Key_unknown);
    EXPECT_EQ(keyStrokeFor(255).key, Qt::Key_unknown);
}

TEST(Fonts, ClassicFacesAreDrawnWithTheirMetricTwins)
{
    EXPECT_EQ(legacyFontFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(legacyFontFamily(QStringLiteral("ms sans serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(legacyFontFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(legacyFontFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    const QFont font = legacyFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
}

} // namespace
} // namespace vz
