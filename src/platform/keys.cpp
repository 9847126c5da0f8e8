#include "keys.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace vz {

namespace {

// Keys whose code does not depend on the keypad.
constexpr std::array<std::pair<int, int>, 20> kFixedKeys{{
    {Qt::Key_Backspace, KeyCode::Backspace},
    {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Enter},
    {Qt::Key_Enter, KeyCode::Enter},
    {Qt::Key_Shift, KeyCode::Shift},
    {Qt::Key_Control, KeyCode::Control},
    {Qt::Key_Alt, KeyCode::Alt},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Space, KeyCode::Space},
    {Qt::Key_PageUp, KeyCode::PageUp},
    {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},
    {Qt::Key_Home, KeyCode::Home},
    {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Right, KeyCode::Right},
    {Qt::Key_Down, KeyCode::Down},
}};

constexpr std::array<std::pair<int, int>, 4> kMoreFixedKeys{{
    {Qt::Key_Insert, KeyCode::Insert},
    {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
}};

// Keys that mean one thing on the keypad and another on the main keyboard.
constexpr std::array<std::pair<int, int>, 5> kKeypadSymbols{{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
}};

constexpr std::array<std::pair<int, int>, 11> kMainSymbols{{
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
}};

template <std::size_t N>
int lookUp(const std::array<std::pair<int, int>, N>& table, int qtKey)
{
    for (const auto& [key, code] : table) {
        if (key == qtKey)
            return code;
    }
    return 0;
}

template <std::size_t N>
int lookBack(const std::array<std::pair<int, int>, N>& table, int wanted)
{
    for (const auto& [key, code] : table) {
        if (code == wanted)
            return key;
    }
    return 0;
}

QString textFor(int keyCode)
{
    switch (keyCode) {
    case KeyCode::Backspace: return QStringLiteral("\b");
    case KeyCode::Tab: return QStringLiteral("\t");
    case KeyCode::Enter: return QStringLiteral("\r");
    case KeyCode::Escape: return QStringLiteral("\x1b");
    case KeyCode::Space: return QStringLiteral(" ");
    default: return {};
    }
}

} // namespace

int legacyKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return KeyCode::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? KeyCode::Numpad0 : KeyCode::Digit0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return KeyCode::F1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (const int code = lookUp(kKeypadSymbols, qtKey))
            return code;
    }
    if (const int code = lookUp(kFixedKeys, qtKey))
        return code;
    if (const int code = lookUp(kMoreFixedKeys, qtKey))
        return code;
    return lookUp(kMainSymbols, qtKey);
}

int legacyKeyCode(const QKeyEvent& event)
{
    return legacyKeyCode(event.key(), event.modifiers());
}

KeyStroke keyStrokeFor(int keyCode, Qt::KeyboardModifiers modifiers)
{
    KeyStroke stroke;
    stroke.modifiers = modifiers;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (keyCode >= KeyCode::A && keyCode <= KeyCode::A + 25) {
        stroke.key = static_cast<Qt::Key>(Qt::Key_A + (keyCode - KeyCode::A));
        const QChar letter(QLatin1Char(static_cast<char>('a' + (keyCode - KeyCode::A))));
        stroke.text = shift ? QString(letter.toUpper()) : QString(letter);
    } else if (keyCode >= KeyCode::Digit0 && keyCode <= KeyCode::Digit0 + 9) {
        stroke.key = static_cast<Qt::Key>(Qt::Key_0 + (keyCode - KeyCode::Digit0));
        stroke.text = QString(QLatin1Char(static_cast<char>('0' + (keyCode - KeyCode::Digit0))));
    } else if (keyCode >= KeyCode::Numpad0 && keyCode <= KeyCode::Numpad0 + 9) {
        stroke.key = static_cast<Qt::Key>(Qt::Key_0 + (keyCode - KeyCode::Numpad0));
        stroke.modifiers |= Qt::KeypadModifier;
        stroke.text = QString(QLatin1Char(static_cast<char>('0' + (keyCode - KeyCode::Numpad0))));
    } else if (keyCode >= KeyCode::F1 && keyCode <= KeyCode::F1 + 11) {
        stroke.key = static_cast<Qt::Key>(Qt::Key_F1 + (keyCode - KeyCode::F1));
    } else if (const int key = lookBack(kFixedKeys, keyCode)) {
        stroke.key = static_cast<Qt::Key>(key);
        stroke.text = textFor(keyCode);
    } else if (const int more = lookBack(kMoreFixedKeys, keyCode)) {
        stroke.key = static_cast<Qt::Key>(more);
    } else if (const int padKey = lookBack(kKeypadSymbols, keyCode)) {
        stroke.key = static_cast<Qt::Key>(padKey);
        stroke.modifiers |= Qt::KeypadModifier;
        stroke.text = QString(QChar(padKey));
    } else if (const int symbol = lookBack(kMainSymbols, keyCode)) {
        stroke.key = static_cast<Qt::Key>(symbol);
        stroke.text = QString(QChar(symbol));
    }
    return stroke;
}

} // namespace vz
