#include "textinput.h"

namespace vz {

QValidator::State NoControlCharacters::validate(QString& input, int& pos) const
{
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (input[i].category() != QChar::Other_Control)
            continue;
        input.remove(i, 1);
        if (pos > i)
            --pos;
    }
    return Acceptable;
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
