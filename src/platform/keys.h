#pragma once
// Windows compare keys by the old virtual key codes (A 65, F1 112, Enter 13, ...).
// This is the one mapping between Qt's keys and those codes.

#include <QString>
#include <Qt>

class QKeyEvent;

namespace vz {

namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48; // main keyboard 0 to 9: 48 to 57
inline constexpr int A = 65;      // letters A to Z: 65 to 90, with or without Shift
inline constexpr int Numpad0 = 96; // keypad 0 to 9: 96 to 105
inline constexpr int F1 = 112;     // F1 to F12: 112 to 123
inline constexpr int F2 = 113;
} // namespace KeyCode

// 0 for a key that has no code.
int legacyKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int legacyKeyCode(const QKeyEvent& event);

// The Qt key press that stands for a code, for keys sent by code.
struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text; // what the key types, empty for keys that type nothing
};
// key is Qt::Key_unknown for a code with no key.
KeyStroke keyStrokeFor(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace vz
