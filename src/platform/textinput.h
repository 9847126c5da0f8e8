#pragma once
// Rules for texts the user types or pastes, and for names read back from files.

#include <QString>
#include <QValidator>

namespace vz {

// A control character shows as nothing, yet a text of them would count as filled: they
// are dropped from a box as they are typed or pasted.
class NoControlCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Nothing visible: empty, or only blanks, control characters and no-break spaces.
bool isBlankText(const QString& text);

} // namespace vz
