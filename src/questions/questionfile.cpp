/*
 * Says which question files a quiz reads and how large their sections are, and takes question
 * texts and answer fields apart. The layout functions only build tables of names and capacities
 * and open nothing. AnswerField::parse and QuestionCode::of each work on one text taken from such
 * a file. No state is kept between calls, so they can be used in any order.
 */
#include "questions/questionfile.h"

#include <QStringList>

namespace vz {

QuestionFile QuestionFile::forScriptureVolume(int scriptureVolume)
{
    switch (scriptureVolume) {
    case 1:
        return {QStringLiteral("NTSCTXT.Fil"), {70, 70, 70, 1400}};
    case 2:
        return {QStringLiteral("OTTXT.Fil"), {1400, 1400, 1400, 1400}};
    case 3:
        return {QStringLiteral("BMTXT.Fil"), {1400, 1400, 1400, 1400}};
    case 4:
        return {QStringLiteral("DCTXT.Fil"), {1400, 1400, 1400, 1400}};
    case 6:
        return {QStringLiteral("DiscTXT.Fil"), {1400, 1400, 1400, 1400, 70, 70}};
    default:
        return {};
    }
}

std::array<QuestionFile, 4> QuestionFile::standardWorks()
{
    return {forScriptureVolume(1), forScriptureVolume(2), forScriptureVolume(3), forScriptureVolume(4)};
}

std::array<QuestionFile, 4> QuestionFile::ticTacFrmBanks()
{
    return {QuestionFile{QStringLiteral("NTSCTXT.Fil"), {138, 146, 138, 138}},
            QuestionFile{QStringLiteral("OTTXT.Fil"), {138, 138, 138, 138}},
            QuestionFile{QStringLiteral("BMTXT.Fil"), {145, 166, 146, 149}},
            QuestionFile{QStringLiteral("DCTXT2.Fil"), {138, 138, 138, 138}}};
}

std::array<QuestionFile, 4> QuestionFile::form9Banks()
{
    return {QuestionFile{QStringLiteral("NTSCTXT5.Fil"), {65, 60, 60, 60}},
            QuestionFile{QStringLiteral("OTTXT5.Fil"), {38, 38, 38, 38}},
            QuestionFile{QStringLiteral("HISTXT5.FIL"), {45, 66, 46, 49}},
            QuestionFile{QStringLiteral("DCTXT5.Fil"), {52, 52, 55, 52}}};
}

// p stays at the start of the segment just taken, so the next search finds that segment's closing
// star and steps past it. In "x*ab*cd*ef*gh*" p goes 2, 5, 8, 11.
AnswerField AnswerField::parse(const QString& field)
{
    AnswerField result;
    // 0-based here: p is the start of the segment being taken.
    const qsizetype size = field.size();
    qsizetype p = 0;
    for (int k = 0; k < 4; ++k) {
        const qsizetype star = p < size ? field.indexOf(QLatin1Char('*'), p) : -1;
        if (star >= 0)
            p = star + 1;
        // The closing "*" is looked for from the segment's second character on.
        const qsizetype close = p + 1 < size ? field.indexOf(QLatin1Char('*'), p + 1) : -1;
        const qsizetype length = close >= 0 ? close - p : 0;
        result.answers[std::size_t(k)] = p < size ? field.mid(p, length) : QString();
    }

    const QStringList parts = field.split(QLatin1Char('*'));
    // Five stars cut the field into six parts: prefix, four answers and rest. Further stars belong
    // to the rest and do no harm.
    result.wellFormed = parts.size() >= 6;
    for (int k = 1; k <= 4 && result.wellFormed; ++k)
        result.wellFormed = !parts[k].isEmpty();
    return result;
}

int QuestionCode::of(const QString& questionText)
{
    if (questionText.isEmpty())
        return 0;
    const QChar first = questionText.front();
    if (first >= QLatin1Char('1') && first <= QLatin1Char('9'))
        return first.unicode() - '0';
    return 0;
}

} // namespace vz
