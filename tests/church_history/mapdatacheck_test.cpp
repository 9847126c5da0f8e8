// The shipped "Map1.Fil" and place pictures, read as the program reads them.

#include "church_history/mapfile.h"
#include "church_history/mapquiz.h"

#include "platform/programfolder.h"
#include "support/programfolderfixture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>

namespace vz {
namespace {

TEST(MapDataCheck, ShippedQuestionFile)
{
    ProgramFolderFixture folder;
    ASSERT_TRUE(folder.copyFromData(kMapFileName));
    const MapFileContent content = ReadMapFile();
    ASSERT_TRUE(content.usable()) << content.reason.toStdString();
    const int count = int(content.records.size());
    EXPECT_GE(count, 66);
    EXPECT_LE(count, kMapFileCapacity);

    std::array<int, kMapMarkerCount + 1> perMarker{};
    for (int n = 1; n <= count; ++n) {
        const MapQuestionRecord& r = content.records[std::size_t(n - 1)];
        SCOPED_TRACE(n);
        ASSERT_TRUE(r.askable());
        ++perMarker[std::size_t(r.MarkerNumber)];
        EXPECT_FALSE(r.QuestionText.trimmed().isEmpty());
        EXPECT_FALSE(r.AnswerText.trimmed().isEmpty());
        EXPECT_FALSE(r.AdditionalInfo.trimmed().isEmpty());
        EXPECT_LE(r.QuestionText.size(), 110);
        EXPECT_LE(r.AnswerText.size(), 55);
        EXPECT_LE(r.AdditionalInfo.size(), 55);
        // Questions of one marker are spread through the file.
        if (n > 1) {
            EXPECT_NE(r.MarkerNumber, content.records[std::size_t(n - 2)].MarkerNumber);
        }
    }
    for (int m = 1; m <= kMapMarkerCount; ++m)
        EXPECT_GE(perMarker[std::size_t(m)], 5) << "marker " << m;

    // No question names the place its own marker is labelled with: "Palmyra" in a
    // question answered by the "Palmyra, NY" marker gives the answer away.
    for (int n = 1; n <= count; ++n) {
        const MapQuestionRecord& r = content.records[std::size_t(n - 1)];
        QString place = markerPlaceLabel(r.MarkerNumber - 1).section(QLatin1Char(','), 0, 0);
        place.remove(QStringLiteral("Route of "));
        // The label keeps the design's spelling of Kirtland.
        if (place == QStringLiteral("Kirkland"))
            place = QStringLiteral("Kirtland");
        EXPECT_FALSE(r.QuestionText.contains(place, Qt::CaseInsensitive))
            << "record " << n << " names " << place.toStdString() << ": " << r.QuestionText.toStdString();
    }

    // The records the place pictures single out.
    const MapQuestionRecord& vision = content.records[15];
    EXPECT_EQ(vision.MarkerNumber, 2);
    EXPECT_TRUE(vision.QuestionText.contains(QStringLiteral("First Vision")));
    EXPECT_TRUE(vision.AnswerText.contains(QStringLiteral("Sacred Grove")));
    for (int n : {25, 27}) {
        EXPECT_EQ(content.records[std::size_t(n - 1)].MarkerNumber, 4) << n;
        EXPECT_TRUE(content.records[std::size_t(n - 1)].AnswerText.contains(QStringLiteral("Nauvoo"))) << n;
    }
}

TEST(MapDataCheck, EveryPlacePictureIsShipped)
{
    // Looked up in data/ as the program looks them up: by bare name, in any case.
    ProgramFolderFixture folder;
    ProgramFolder::setPath(ProgramFolderFixture::dataPath(QString()));
    for (const PlacePicture& picture : placePictureTable()) {
        SCOPED_TRACE(picture.key.toStdString());
        const QImage image(ProgramFolder::resolve(picture.key + QStringLiteral(".bmp")));
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(480, 360));
    }
    ProgramFolder::setPath(folder.path());
}

} // namespace
} // namespace vz
