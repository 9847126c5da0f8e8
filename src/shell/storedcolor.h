#pragma once
// Colours and switches kept as texts in settings records, and how the start-up reads them.

#include "platform/colors.h"
#include "shell/appstate.h"

#include <QString>
#include <optional>
#include <cstdint>

namespace vz {

// "Default" (exact case, trailing blanks removed) gives defaultColor; a signed 32-bit
// decimal that is a valid colour gives that colour; anything else gives fallbackColor.
WinColor DecodeStoredColor(const QString& text, WinColor defaultColor, WinColor fallbackColor);
// "Default", or the colour's 32-bit value as signed decimal ("-2147483633" for the button face).
QString EncodeStoredColor(WinColor color, bool defaultChosen);

// Display mode record: Display::Smaller when its first three characters are exactly "Yes".
std::int16_t DisplayModeFromRecord(const QString& text);
// Top toolbar record: ToolbarCode::TopRemoved when it is exactly "OFF" after trailing blanks.
std::int16_t TopToolbarStateFromRecord(const QString& text);

// The stored background as BackgroundColor holds it after start-up: never set (empty or the
// empty text) gives blue, "Def" (trailing blanks removed) gives buttonFace as an integer,
// anything else (a colour, a wallpaper name, any other text) stays as stored.
TaggedValue BackgroundColorFromRecord(const TaggedValue& stored, WinColor buttonFace = kButtonFace);
// A text whose first two characters are "WP" in any case names a wallpaper picture.
bool IsWallpaperName(const TaggedValue& value);
// BackgroundColor taken as a colour: an integer, or a text holding one (as a colour kept
// as text reads back); a wallpaper name, any other text or no valid colour gives none.
std::optional<WinColor> BackgroundAsColor(const TaggedValue& value);

} // namespace vz
