#pragma once
// Message, input, colour and font boxes as Qt dialogs, owned by our active window.

#include "services.h"

#include <vector>

namespace vz {

// The answers of a button set, in the order its buttons appear (button 1 first).
std::vector<MsgAnswer> buttonsOf(MsgButtons buttons);

// The answer of the default button (1 to 3; a number outside the set gives button 1).
MsgAnswer defaultAnswer(MsgButtons buttons, int defaultButton);

// Texts keep a lone CR as their line break; Qt wants LF.
QString displayText(const QString& text);

// The room a window manager's title bar takes besides the title: its icon, its buttons and
// their margins.
int titleBarAllowance();

class QtPrompter : public Prompter {
public:
    MsgAnswer message(const MessageBoxSpec& box) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<WinColor> chooseColor(WinColor start) override;
    std::optional<FontChoice> chooseFont(const FontChoice& start) override;
};

} // namespace vz
