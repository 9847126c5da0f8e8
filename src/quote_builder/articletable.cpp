/*
 * Holds the text of the thirteen articles and turns one into the word groups a game puts in its
 * boxes. splitArticle looks an article up by number and cuts its text at the asterisks, and
 * groupWords then joins neighbouring words into boxes. Numbers out of range are tolerated: they
 * lead to an empty entry, an empty word list or a group size of one.
 */
#include "articletable.h"

#include <array>

namespace vz {

namespace {

// The current published wording.
const std::array<ArticleEntry, kArticleCount + 1>& table()
{
    // Entry 0 is left empty so that an article's number is its index and article() has something
    // to return for a number out of range. A count must be kept in step with its text, because
    // splitArticle takes no more words than the count says. The table is static, so references
    // from article() stay valid.
    static const std::array<ArticleEntry, kArticleCount + 1> entries = {{
        {},
        {QStringLiteral("*We*believe*in*God,*the*Eternal*Father,*and*in*His*Son,*Jesus*Christ,*and*in*the*Holy*"
                        "Ghost.*"),
         18},
        {QStringLiteral("*We*believe*that*men*will*be*punished*for*their*own*sins,*and*not*for*Adam's*"
                        "transgression.*"),
         16},
        {QStringLiteral("*We*believe*that*through*the*Atonement*of*Christ,*all*mankind*may*be*saved,*by*obedience*"
                        "to*the*laws*and*ordinances*of*the*Gospel.*"),
         23},
        {QStringLiteral("*We*believe*that*the*first*principles*and*ordinances*of*the*Gospel*are:*first,*Faith*in*"
                        "the*Lord*Jesus*Christ;*second,*Repentance;*third,*Baptism*by*immersion*for*the*remission*"
                        "of*sins;*fourth,*Laying*on*of*hands*for*the*gift*of*the*Holy*Ghost.*"),
         42},
        {QStringLiteral("*We*believe*that*a*man*must*be*called*of*God,*by*prophecy,*and*by*the*laying*on*of*hands*"
                        "by*those*who*are*in*authority,*to*preach*the*Gospel*and*administer*in*the*ordinances*"
                        "thereof.*"),
         35},
        {QStringLiteral("*We*believe*in*the*same*organization*that*existed*in*the*Primitive*Church,*namely,*"
                        "apostles,*prophets,*pastors,*teachers,*evangelists,*and*so*forth.*"),
         21},
        {QStringLiteral("*We*believe*in*the*gift*of*tongues,*prophecy,*revelation,*visions,*healing,*"
                        "interpretation*of*tongues,*and*so*forth.*"),
         17},
        {QStringLiteral("*We*believe*the*Bible*to*be*the*word*of*God*as*far*as*it*is*translated*correctly;*we*also*"
                        "believe*the*Book*of*Mormon*to*be*the*word*of*God.*"),
         30},
        {QStringLiteral("*We*believe*all*that*God*has*revealed,*all*that*He*does*now*reveal,*and*we*believe*that*He*"
                        "will*yet*reveal*many*great*and*important*things*pertaining*to*the*Kingdom*of*God.*"),
         32},
        {QStringLiteral("*We*believe*in*the*literal*gathering*of*Israel*and*in*the*restoration*of*the*Ten*Tribes;*"
                        "that*Zion*(the*New*Jerusalem)*will*be*built*upon*the*American*continent;*that*Christ*will*"
                        "reign*personally*upon*the*earth;*and,*that*the*earth*will*be*renewed*and*receive*its*"
                        "paradisiacal*glory.*"),
         48},
        {QStringLiteral("*We*claim*the*privilege*of*worshiping*Almighty*God*according*to*the*dictates*of*our*own*"
                        "conscience,*and*allow*all*men*the*same*privilege,*let*them*worship*how,*where,*or*what*"
                        "they*may.*"),
         32},
        {QStringLiteral("*We*believe*in*being*subject*to*kings,*presidents,*rulers,*and*magistrates,*in*obeying,*"
                        "honoring,*and*sustaining*the*law.*"),
         18},
        {QStringLiteral("*We*believe*in*being*honest,*true,*chaste,*benevolent,*virtuous,*and*in*doing*good*to*all*"
                        "men;*indeed,*we*may*say*that*we*follow*the*admonition*of*Paul-*We*believe*all*things,*we*"
                        "hope*all*things,*we*have*endured*many*things,*and*hope*to*be*able*to*endure*all*things.*"
                        "If*there*is*anything*virtuous,*lovely,*or*of*good*report*or*praiseworthy,*we*seek*after*"
                        "these*things.*"),
         66},
    }};
    return entries;
}

} // namespace

const ArticleEntry& article(int number)
{
    if (number < 1 || number > kArticleCount)
        return table()[0];
    return table()[std::size_t(number)];
}

// p rests on the asterisk that closed the last word, and that same asterisk opens the next one. In
// "*We*believe*" the first pass finds stars 0 and 3 and takes "We"; the second starts at 3, finds
// 3 and 11 and takes "believe". The empty entry has count 0 and gives an empty list.
QStringList splitArticle(int number)
{
    const ArticleEntry& entry = article(number);
    QStringList words;
    qsizetype p = 0;
    for (int k = 0; k < entry.wordCount; ++k) {
        const qsizetype star = entry.text.indexOf(QLatin1Char('*'), p);
        if (star < 0)
            break;
        const qsizetype next = entry.text.indexOf(QLatin1Char('*'), star + 1);
        if (next < 0)
            break;
        words << entry.text.mid(star + 1, next - star - 1);
        p = next;
    }
    return words;
}

// Order is kept, so box j can be compared with the article later. Article 1 has 18 words: at 3 per
// box that makes 6 boxes, at 4 per box 5 boxes, the last with two words. An empty list gives no
// box.
QStringList groupWords(const QStringList& words, int perBox)
{
    if (perBox < 1 || perBox > 4)
        perBox = 1;
    QStringList boxes;
    for (qsizetype j = 0; j < words.size(); j += perBox)
        boxes << words.mid(j, perBox).join(QLatin1Char(' '));
    return boxes;
}

} // namespace vz
