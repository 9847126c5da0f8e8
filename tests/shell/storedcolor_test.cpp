#include "shell/storedcolor.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

constexpr WinColor kDefault = 0xC0C0C0;
constexpr WinColor kFallback = 0x123456;

TEST(StoredColor, DecodesTheStoredTexts)
{
    struct Case {
        const char* text;
        WinColor expected;
    };
    const Case cases[] = {
        {"Default", kDefault},
        {"Default   ", kDefault},
        {" Default", kFallback},
        {"default", kFallback},
        {"Default\t", kFallback}, // only blanks are trailing blanks
        {"32768", 32768},
        {"32768  ", 32768},
        {"0", 0},
        {"16777215", 0xFFFFFF},
        {"16777216", kFallback},
        {"-2147483633", kButtonFace},
        {"-2147483648", kSystemColorFlag},
        {"-2147483624", 0x80000018},
        {"-2147483623", kFallback}, // past the last system colour
        {"-1", kFallback},
        {"2147483648", kFallback},
        {"99999999999999999999", kFallback},
        {"", kFallback},
        {"abc", kFallback},
        {"12abc", kFallback},
        {"-", kFallback},
        {" 255", kFallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeStoredColor(QString::fromLatin1(c.text), kDefault, kFallback), c.expected) << c.text;
}

TEST(StoredColor, EncodesAndReadsBack)
{
    EXPECT_EQ(EncodeStoredColor(32768, false), QStringLiteral("32768"));
    EXPECT_EQ(EncodeStoredColor(kButtonFace, false), QStringLiteral("-2147483633"));
    EXPECT_EQ(EncodeStoredColor(0, false), QStringLiteral("0"));
    EXPECT_EQ(EncodeStoredColor(32768, true), QStringLiteral("Default"));
    for (const WinColor color : {WinColor(0), WinColor(0xFFFFFF), kButtonFace, kBlue})
        EXPECT_EQ(DecodeStoredColor(EncodeStoredColor(color, false), kDefault, kFallback), color);
}

TEST(StoredColor, DisplayModeAndTopToolbarRecords)
{
    struct Case {
        const char* text;
        std::int16_t displayMode;
        std::int16_t topToolbar;
    };
    const Case cases[] = {
        {"Yes", 9, 0},       {"Yesterday", 9, 0}, {"yes", 0, 0}, {" Yes", 0, 0},
        {"No", 0, 0},        {"", 0, 0},          {"OFF", 0, 99}, {"OFF   ", 0, 99},
        {" OFF", 0, 0},      {"Off", 0, 0},       {"OFFx", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayModeFromRecord(QString::fromLatin1(c.text)), c.displayMode) << c.text;
        EXPECT_EQ(TopToolbarStateFromRecord(QString::fromLatin1(c.text)), c.topToolbar) << c.text;
    }
}

TEST(StoredColor, BackgroundColorAsRead)
{
    const auto text = [](const char* t) { return TaggedValue::fromText(QString::fromLatin1(t)); };
    const auto integer = [](std::int64_t v) { return TaggedValue::fromInteger(static_cast<std::int32_t>(v)); };
    struct Case {
        TaggedValue stored;
        TaggedValue expected;
        bool wallpaper;
    };
    const Case cases[] = {
        {TaggedValue(), integer(16711680), false},
        {text(""), integer(16711680), false},
        {integer(0), integer(0), false}, // black, not unset
        {integer(32768), integer(32768), false},
        {text("Def"), integer(kButtonFace), false},
        {text("Def  "), integer(kButtonFace), false},
        {text("def"), text("def"), false},
        {text("WPClouds"), text("WPClouds"), true},
        {text("wPlake"), text("wPlake"), true},
        {text("W"), text("W"), false},
    };
    for (const Case& c : cases) {
        const TaggedValue got = BackgroundColorFromRecord(c.stored);
        EXPECT_EQ(got, c.expected) << c.stored.text.toStdString() << c.stored.integer;
        EXPECT_EQ(IsWallpaperName(got), c.wallpaper) << c.stored.text.toStdString();
    }
}

// What the windows paint: a number, kept as an integer or as text, that is a valid
// colour; never a wallpaper name or an invalid value.
TEST(StoredColor, BackgroundTakenAsAColour)
{
    struct Case {
        TaggedValue value;
        std::optional<WinColor> expected;
    };
    const Case cases[] = {
        {TaggedValue::fromInteger(0), WinColor(0)},
        {TaggedValue::fromText(QStringLiteral("255")), WinColor(255)},
        {TaggedValue::fromInteger(-2147483633), kButtonFace},
        {TaggedValue::fromInteger(16777216), std::nullopt},
        {TaggedValue::fromText(QStringLiteral("WPClouds")), std::nullopt},
        {TaggedValue::fromText(QStringLiteral("4294967295")), std::nullopt},
        {TaggedValue(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundAsColor(c.value), c.expected) << c.value.text.toStdString() << c.value.integer;
}

} // namespace
} // namespace vz
