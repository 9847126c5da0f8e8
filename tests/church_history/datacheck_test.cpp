// The shipped event file and pictures, read as the window reads them.
#include "church_history/eventfile.h"
#include "church_history/eventpictures.h"

#include "support/programfolderfixture.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace vz {
namespace {

TEST(ChurchHistoryData, EventFileHoldsPlayableEvents)
{
    ProgramFolderFixture folder;
    ASSERT_TRUE(folder.copyFromData(kEventFileName));
    const EventFile file = ReadEventFile();
    ASSERT_TRUE(file.usable());
    EXPECT_FALSE(file.cutShort);
    EXPECT_FALSE(file.overLong);
    EXPECT_GE(file.count(), 105);
    EXPECT_LE(file.count(), kEventCapacity);

    std::set<QString> texts;
    int previousYear = 0;
    for (int n = 1; n <= file.count(); ++n) {
        const EventRecord& e = file.records[std::size_t(n - 1)];
        SCOPED_TRACE(n);
        // Digits reach only 1800 to 1899.
        EXPECT_GE(e.year, 1800);
        EXPECT_LE(e.year, 1899);
        EXPECT_FALSE(e.text.trimmed().isEmpty());
        EXPECT_FALSE(e.info.trimmed().isEmpty());
        EXPECT_FALSE(e.text.contains(QString::number(e.year))) << e.text.toStdString();
        EXPECT_TRUE(texts.insert(e.text).second) << "duplicate: " << e.text.toStdString();
        EXPECT_LE(e.text.size(), 125);
        for (const QString& line : e.info.split(QLatin1Char('\r')))
            EXPECT_LE(line.size(), 45) << line.toStdString();
        // In order of time, but for the last record of the picture table.
        if (n != 105) {
            EXPECT_GE(e.year, previousYear);
            previousYear = e.year;
        }
    }
}

TEST(ChurchHistoryData, EveryPictureKeyHasItsPicture)
{
    const QDir data(ProgramFolderFixture::dataPath(QString()));
    const QStringList files = data.entryList(QDir::Files);
    std::set<QString> keys;
    int records = 0;
    for (const EventPictureRow& row : PictureTable()) {
        const QString key = QString::fromLatin1(row.key);
        EXPECT_TRUE(keys.insert(key.toLower()).second) << "key twice: " << row.key;
        records += int(row.records.size());
        QString found;
        for (const QString& name : files) {
            if (name.compare(key + QStringLiteral(".bmp"), Qt::CaseInsensitive) == 0)
                found = name;
        }
        ASSERT_FALSE(found.isEmpty()) << row.key;
        const QImage picture(data.filePath(found));
        EXPECT_FALSE(picture.isNull()) << row.key;
    }
    EXPECT_EQ(PictureTable().size(), 47u);
    EXPECT_EQ(records, 89);
    for (int n : {0, 17, 18, 27, 29, 37, 41, 44, 45, 71, 75, 81, 84, 87, 92, 95, 102, 106})
        EXPECT_EQ(eventPictureRow(n), nullptr) << n;
    EXPECT_EQ(eventPictureRow(25), eventPictureRow(105));
    EXPECT_EQ(QString::fromLatin1(eventPictureRow(100)->key), QStringLiteral("slc1"));
}

} // namespace
} // namespace vz
