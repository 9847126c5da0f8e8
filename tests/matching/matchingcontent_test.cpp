// The shipped content of the matching game: its word lists and its card pictures, read
// the way the window reads them.

#include "matching/form3.h"
#include "matching/matchinggame.h"
#include "support/pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace vz {
namespace {

// The card as it shows on the grey card face.
QImage onCardFace(const QPixmap& picture)
{
    // The picture is painted over an opaque grey ground, so half-transparent edges blend and fully
    // transparent pixels become plain grey. Comparing such faces ignores colour values hidden
    // under zero alpha.
    QImage face(picture.size(), QImage::Format_RGB32);
    face.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter p(&face);
    p.drawPixmap(0, 0, picture);
    p.end();
    return face;
}

// Counts pixels that are at least half opaque, so faint edge pixels do not make a picture seem
// larger.
int covered(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    return n;
}

TEST(MatchingContent, FiftyCardPicturesFillTheirSquareAndDifferClearly)
{
    // Picture n sits at index n - 1, which is why the message of the comparison below adds 1 to
    // both indexes.
    std::vector<QImage> faces;
    for (int n = 1; n <= 50; ++n) {
        const QPixmap picture = Form3::cardPicture(n);
        ASSERT_FALSE(picture.isNull()) << n;
        EXPECT_EQ(picture.size(), QSize(32, 32)) << n;
        const QImage large(QStringLiteral(":/matching/pictures/card%1@2x.png").arg(n, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(large.size(), QSize(64, 64)) << n;
        // Multiplying avoids integer division: of 1024 pixels at least 342 must be covered, since
        // 341 * 3 is 1023.
        EXPECT_GE(covered(picture.toImage()) * 3, 32 * 32) << "picture " << n << " is too small";
        faces.push_back(onCardFace(picture));
    }
    EXPECT_TRUE(Form3::cardPicture(0).isNull());
    EXPECT_TRUE(Form3::cardPicture(51).isNull());
    // Two different cards never look alike: a fifth of the square at least differs.
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_GE(plainlyDifferentPixels(faces[i], faces[j], faces[i].rect()) * 5, 32 * 32) << "pictures " << i + 1 << " and " << j + 1;

    const QPixmap sign = Form3::matchSign();
    ASSERT_FALSE(sign.isNull());
    EXPECT_GE(sign.width(), 2 * sign.height() - 1);
}

TEST(MatchingContent, EveryListWordIsAnEnglishWordOrName)
{
    QFile dictionary(QStringLiteral("/usr/share/dict/american-english"));
    if (!dictionary.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "wamerican is not installed";
    // The dictionary is upper-cased because the lists are in capitals; a name such as Arizona
    // would otherwise not be found.
    QSet<QString> words;
    QTextStream in(&dictionary);
    while (!in.atEnd())
        words.insert(in.readLine().trimmed().toUpper());
    for (int list = 1; list <= 9; ++list) {
        const QString text = MatchingGame::wordList(list);
        for (int k = 1; k <= 18; ++k) {
            const QString word = MatchingGame::listItem(text, k);
            EXPECT_TRUE(words.contains(word)) << "list " << list << ": " << word.toStdString();
        }
    }
}

} // namespace
} // namespace vz
