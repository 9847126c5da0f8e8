#include "textinput.h"

#include <QLineEdit>
#include <algorithm>

namespace vz {

NoControlCharacters::NoControlCharacters(QObject* parent, int maxLength)
    : QValidator(parent)
    , m_maxLength(maxLength)
{
}

QValidator::State NoControlCharacters::validate(QString& input, int& pos) const
{
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (input[i].category() != QChar::Other_Control)
            continue;
        input.remove(i, 1);
        if (pos > i)
            --pos;
    }
    if (m_maxLength >= 0 && input.size() > m_maxLength) {
        // What was just typed or pasted ends at the cursor; a text set by code has the
        // cursor at its end.
        qsizetype excess = input.size() - m_maxLength;
        const qsizetype beforeCursor = std::clamp<qsizetype>(pos, 0, excess);
        input.remove(pos - beforeCursor, beforeCursor);
        pos -= int(beforeCursor);
        excess -= beforeCursor;
        input.chop(excess);
        pos = std::min(pos, int(input.size()));
    }
    return Acceptable;
}

void takePlainText(QLineEdit* box, int maxLength)
{
    box->setMaxLength(32767);
    box->setValidator(new NoControlCharacters(box, maxLength));
}

bool isBlankText(const QString& text)
{
    for (const QChar c : text) {
        // isSpace takes in the no-break space and the other Unicode blanks.
        if (!c.isSpace() && c.category() != QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace vz
