#pragma once
// Rules for texts the user types or pastes, and for names read back from files.

#include <QString>
#include <QValidator>

class QLineEdit;

namespace vz {

// A control character shows as nothing, yet a text of them would count as filled: they
// are dropped from a box as they are typed or pasted. With a limit, what is left keeps at
// most maxLength characters: the end of what was just typed or pasted goes, as a box's
// own limit would cut it, but only once the control characters are out.
class NoControlCharacters : public QValidator {
public:
    explicit NoControlCharacters(QObject* parent = nullptr, int maxLength = -1);
    State validate(QString& input, int& pos) const override;

private:
    int m_maxLength;
};

// Makes box take no control characters and at most maxLength others: a paste of "20", a
// line break and "26" into a box of four gives "2026". The box's own limit is lifted, as
// it cuts a paste before any filter sees it.
void takePlainText(QLineEdit* box, int maxLength);

// Nothing visible: empty, or only blanks, control characters and no-break spaces.
bool isBlankText(const QString& text);

} // namespace vz
