#pragma once
// The thirteen Articles of Faith, built in: each as its words between asterisks
// ("*We*believe*...*"), punctuation kept on its word, with its word count. A game reads
// exactly that many words from the text.

#include <QString>
#include <QStringList>

namespace vz {

inline constexpr int kArticleCount = 13;

struct ArticleEntry {
    QString text;
    int wordCount = 0;
};

// Article 1 to 13; any other number gives an empty entry.
const ArticleEntry& article(int number);

// Word k of the article is the text between the k-th and the (k+1)-th asterisk; the
// count comes from the table, and a text that holds fewer words gives fewer.
QStringList splitArticle(int number);

// Box j holds words j*n to j*n + n - 1 joined by single blanks; the last box holds what
// is left, and no empty box is formed. n outside 1 to 4 counts as 1.
QStringList groupWords(const QStringList& words, int perBox);

} // namespace vz
