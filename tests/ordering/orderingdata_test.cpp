#include "ordering/namelists.h"
#include "ordering/orderingvariants.h"
#include "ordering/presidents.h"
#include "platform/programfolder.h"
#include "support/pictures.h"
#include "support/programfolderfixture.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace vz {
namespace {

// The shipped lists, read with the program's own readers.
TEST(OrderingData, ShippedListsReadAsTheyShould)
{
    ProgramFolder::setPath(ProgramFolderFixture::dataPath(QString()));
    const QString cr = QString(QChar(13));
    const QStringList presidents = {
        "JOSEPH SMITH", "BRIGHAM YOUNG", "JOHN TAYLOR", "WILFORD WOODRUFF", "LORENZO SNOW", "JOSEPH F. SMITH",
        "HEBER J. GRANT", "GEORGE ALBERT SMITH", "DAVID O. MCKAY", "JOSEPH FIELDING SMITH", "HAROLD B. LEE",
        "SPENCER W. KIMBALL", "EZRA TAFT BENSON", "HOWARD W. HUNTER", "GORDON B. HINCKLEY", "THOMAS S. MONSON"};
    const QStringList details = {
        "Jan. 25, 1832  Age - 26 ", "Dec. 27, 1847  Age - 46 ", "Oct. 10, 1880  Age - 71 ",
        "Apr. 7, 1889  Age - 82 ",  "Sep. 13, 1898  Age - 84 ", "Oct. 17, 1901  Age - 62 ",
        "Nov. 23, 1918  Age - 62 ", "May 21, 1945  Age - 75 ",  "Apr. 9, 1951  Age - 77 ",
        "Jan. 23, 1970  Age - 93 ", "Jul. 7, 1972  Age - 73 ",  "Dec. 30, 1973  Age - 78 ",
        "Nov. 10, 1985  Age - 86 ", "Jun. 5, 1994  Age - 86 ",  "Mar. 12, 1995  Age - 84 ",
        "Feb. 3, 2008  Age - 80 "};
    const QStringList bookOfMormon = {"1 Nephi", "2 Nephi", "Jacob",   "Enos",    "Jarom",
                                      "Omni",    "Words of Mormon", "Mosiah", "Alma", "Helaman",
                                      "3 Nephi", "4 Nephi", "Mormon",  "Ether",   "Moroni"};
    const QStringList newTestament = {"Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 & 2 Corinthians",
                                      "Galatians" + cr + "Ephesians", "Philippians" + cr + "Colossians",
                                      "1 & 2 Thessalonians", "1 & 2 Timothy", "Titus" + cr + "Philemon", "Hebrews",
                                      "James" + cr + "1 & 2 Peter", "1, 2 & 3 John" + cr + "Jude", "Revelation"};
    const std::vector<std::pair<int, QStringList>> lists = {{1, presidents}, {2, bookOfMormon}, {3, newTestament}};
    for (const auto& [variant, expected] : lists) {
        const NameList list = LoadNameList(variant);
        ASSERT_TRUE(list.usable()) << list.reason.toStdString();
        ASSERT_EQ(list.count, expected.size());
        for (int k = 1; k <= list.count; ++k) {
            EXPECT_EQ(list.names[std::size_t(k)].toStdString(), expected[k - 1].toStdString());
            if (variant == 1) {
                EXPECT_EQ(list.details[std::size_t(k)].toStdString(), details[k - 1].toStdString());
            }
        }
    }
}

TEST(OrderingData, EveryPictureIsShipped)
{
    ProgramFolder::setPath(ProgramFolderFixture::dataPath(QString()));
    QStringList files;
    for (const PresidentRow& row : PresidentTable())
        files << QLatin1String(row.key) + QStringLiteral(".jpg");
    for (int variant = 2; variant <= 3; ++variant) {
        for (const SceneRow& scene : orderingVariant(variant)->scenes)
            files << QLatin1String(scene.key) + QStringLiteral(".bmp");
        files << QLatin1String(orderingVariant(variant)->iconFile);
    }
    files << QStringLiteral("Ordering.png");
    for (const QString& file : files) {
        ASSERT_TRUE(ProgramFolder::exists(file)) << file.toStdString();
        EXPECT_FALSE(QImage(ProgramFolder::resolve(file)).isNull()) << file.toStdString();
    }
    EXPECT_EQ(QImage(ProgramFolder::resolve(QStringLiteral("Pres01.jpg"))).size(), QSize(120, 150));
}

// Without its name plaque each portrait must still be told from every other: the head and
// shoulders inside the oval differ plainly over a twentieth of their area at least.
TEST(OrderingData, NoTwoPortraitsShareAFace)
{
    ProgramFolder::setPath(ProgramFolderFixture::dataPath(QString()));
    const QRect sitter(20, 14, 80, 104);
    std::vector<QImage> portraits;
    for (const PresidentRow& row : PresidentTable()) {
        portraits.emplace_back(ProgramFolder::resolve(QLatin1String(row.key) + QStringLiteral(".jpg")));
        ASSERT_EQ(portraits.back().size(), QSize(120, 150)) << row.key;
    }
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        for (std::size_t j = i + 1; j < portraits.size(); ++j) {
            EXPECT_GE(plainlyDifferentPixels(portraits[i], portraits[j], sitter) * 20, sitter.width() * sitter.height())
                << PresidentTable()[i].key << " and " << PresidentTable()[j].key;
        }
    }
}

} // namespace
} // namespace vz
