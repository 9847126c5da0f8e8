#pragma once
// The variables that pass between windows, under their given names. They live for the
// whole run, in memory only; the settings records are read into them at start-up.

#include <QString>
#include <array>
#include <cstdint>

namespace vz {

// A record value that carries its own type: empty, a 32-bit integer or a text.
struct TaggedValue {
    enum class Kind { Empty, Integer, Text };
    Kind kind = Kind::Empty;
    std::int32_t integer = 0;
    QString text;

    static TaggedValue fromInteger(std::int32_t value) { return {Kind::Integer, value, {}}; }
    static TaggedValue fromText(const QString& value) { return {Kind::Text, 0, value}; }
    bool isEmpty() const { return kind == Kind::Empty; }
    bool operator==(const TaggedValue&) const = default;
};

namespace Display {
inline constexpr std::int16_t FullScreen = 0;
inline constexpr std::int16_t Smaller = 9;
} // namespace Display

namespace ToolbarCode {
inline constexpr std::int16_t Shown = 0;
inline constexpr std::int16_t TopRemoved = 99;
inline constexpr std::int16_t SideRemoved = 88;
} // namespace ToolbarCode

namespace SoundCode {
inline const QString None = QStringLiteral("99");
inline const QString Beep = QStringLiteral("10");
inline const QString Random = QStringLiteral("100");
} // namespace SoundCode

struct AppState {
    std::int16_t NextActivity = 0;
    std::int16_t ActivityVariant = 0;
    std::int16_t ReviewMode = 0;
    std::int16_t ScriptureVolume = 0;
    std::int16_t LessonScriptures = 0;
    std::int16_t MatchLevelFlag = 0;
    std::int16_t ThoughtKind = 0;
    std::int16_t ViewerPanelMode = 0;
    QString PictureName;
    QString PictureCaption;
    QString PictureText;
    std::int16_t DisplayMode = 0;
    std::int16_t TopToolbarState = 0;
    std::int16_t SideToolbarsState = 0;
    TaggedValue BackgroundColor;
    QString CorrectSound;
    QString IncorrectSound;
    QString PendingCorrectSound;
    QString PendingIncorrectSound;
    QString WelcomeSounds;
    float MainWidth = 0.0f;
    float MainHeight = 0.0f;
    std::int16_t PictureSetting = 0;
    std::int16_t AnswerFlag = 0;
    std::int16_t SplashShown = 0;

    // The sound settings window's own flags, clear whenever that window is closed.
    bool CorrectFilePicked = false;
    bool IncorrectFilePicked = false;

    // Random answer sounds: each numbered file once per cycle, for the whole run.
    std::array<std::int16_t, 31> CorrectSoundsPlayed{};
    std::int16_t CorrectSoundsPlayedCount = 0;
    std::array<std::int16_t, 31> IncorrectSoundsPlayed{};
    std::int16_t IncorrectSoundsPlayedCount = 0;

    bool welcomeSoundsOn() const { return WelcomeSounds == QLatin1String("Yes"); }
};

// The one state of the run. Tests reset it with resetAppState().
AppState& appState();
void resetAppState();

} // namespace vz
