#include "shell/storedcolor.h"

#include <optional>

namespace vz {

namespace {

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// A whole text of optional sign and decimal digits within the signed 32-bit range.
std::optional<std::int32_t> signed32(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > std::int64_t(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

WinColor DecodeStoredColor(const QString& text, WinColor defaultColor, WinColor fallbackColor)
{
    const QString trimmed = withoutTrailingBlanks(text);
    if (trimmed == QLatin1String("Default"))
        return defaultColor;
    const std::optional<std::int32_t> value = signed32(trimmed);
    if (!value)
        return fallbackColor;
    // A negative value is a system colour reference: its 32 bits read unsigned.
    const auto color = static_cast<WinColor>(*value);
    return isValidColor(std::int64_t(color)) ? color : fallbackColor;
}

QString EncodeStoredColor(WinColor color, bool defaultChosen)
{
    if (defaultChosen)
        return QStringLiteral("Default");
    return QString::number(static_cast<std::int32_t>(color));
}

std::int16_t DisplayModeFromRecord(const QString& text)
{
    return text.startsWith(QLatin1String("Yes")) ? Display::Smaller : Display::FullScreen;
}

std::int16_t TopToolbarStateFromRecord(const QString& text)
{
    return withoutTrailingBlanks(text) == QLatin1String("OFF") ? ToolbarCode::TopRemoved : ToolbarCode::Shown;
}

TaggedValue BackgroundColorFromRecord(const TaggedValue& stored, WinColor buttonFace)
{
    if (stored.isEmpty() || (stored.kind == TaggedValue::Kind::Text && stored.text.isEmpty()))
        return TaggedValue::fromInteger(static_cast<std::int32_t>(kBlue));
    if (stored.kind == TaggedValue::Kind::Text && withoutTrailingBlanks(stored.text) == QLatin1String("Def"))
        return TaggedValue::fromInteger(static_cast<std::int32_t>(buttonFace));
    return stored;
}

bool IsWallpaperName(const TaggedValue& value)
{
    return value.kind == TaggedValue::Kind::Text
        && value.text.left(2).compare(QLatin1String("WP"), Qt::CaseInsensitive) == 0;
}

std::optional<WinColor> BackgroundAsColor(const TaggedValue& value)
{
    int number = 0;
    if (value.kind == TaggedValue::Kind::Integer) {
        number = value.integer;
    } else if (value.kind == TaggedValue::Kind::Text) {
        bool ok = false;
        number = value.text.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Kept as a signed 32-bit value: system colours read negative.
    const auto color = static_cast<WinColor>(static_cast<std::uint32_t>(number));
    if (!isValidColor(color))
        return std::nullopt;
    return color;
}

} // namespace vz
