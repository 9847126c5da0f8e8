// The shipped "Map1.Fil" and place pictures, read as the program reads them.

#include "church_history/form7.h"
#include "church_history/mapfile.h"
#include "church_history/mapquiz.h"
#include "church_history/picturefit.h"

#include "platform/programfolder.h"
#include "support/programfolderfixture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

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

// The height of the capital that opens a picture's caption, in the picture's pixels: from
// the top of the first letter on the band below the caption's gold rule down to the
// baseline.
int captionCapHeight(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    auto gold = [](QRgb c) { return qRed(c) > 0xb0 && qGreen(c) > 0x90 && qGreen(c) < 0xd8 && qBlue(c) < 0x90; };
    auto ink = [&image](int x, int y) { return qGray(image.pixel(x, y)) > 160; };
    int rule = -1;
    for (int y = image.height() - 1; y >= 0 && rule < 0; --y) {
        int golden = 0;
        for (int x = 0; x < image.width(); ++x)
            golden += gold(image.pixel(x, y));
        if (golden > image.width() * 4 / 5)
            rule = y;
    }
    if (rule < 0)
        return 0;
    // The first line of text: from its first row with ink to the next row without.
    int top = rule + 2;
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ink(x, y))
                return true;
        }
        return false;
    };
    while (top < image.height() && !rowHasInk(top))
        ++top;
    int bottom = top;
    while (bottom < image.height() && rowHasInk(bottom))
        ++bottom;
    auto columnHasInk = [&](int x) {
        for (int y = top; y < bottom; ++y) {
            if (ink(x, y))
                return true;
        }
        return false;
    };
    // Most letters stand on the baseline; the first letter is a capital.
    std::map<int, int> lowestInk;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = bottom - 1; y >= top; --y) {
            if (ink(x, y)) {
                ++lowestInk[y];
                break;
            }
        }
    }
    if (lowestInk.empty())
        return 0;
    const int baseline = std::max_element(lowestInk.begin(), lowestInk.end(), [](const auto& a, const auto& b) {
                             return a.second < b.second;
                         })->first;
    int left = 0;
    while (left < image.width() && !columnHasInk(left))
        ++left;
    int capTop = bottom;
    for (int x = left; x < image.width() && columnHasInk(x); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (ink(x, y)) {
                capTop = std::min(capTop, y);
                break;
            }
        }
    }
    return baseline - capTop + 1;
}

// The map quiz shows its place pictures small; the capitals of their captions stay at
// least 7 pixels high at the smaller display, the smallest they are shown.
TEST(MapDataCheck, PlacePictureCaptionsReadWhereTheQuizShowsThem)
{
    ProgramFolderFixture folder;
    ProgramFolder::setPath(ProgramFolderFixture::dataPath(QString()));
    for (const PlacePicture& picture : placePictureTable()) {
        SCOPED_TRACE(picture.key.toStdString());
        const QImage image(ProgramFolder::resolve(picture.key + QStringLiteral(".bmp")));
        ASSERT_FALSE(image.isNull());
        const FittedSize shown =
            fitPicture(image.width() * 15.0, image.height() * 15.0, Form7::kPictureBox, Form7::kPictureBox);
        const double scale = shown.height / 15.0 / image.height();
        EXPECT_GE(captionCapHeight(image) * scale, 7.0) << "capitals " << captionCapHeight(image) << " px in the picture";
    }
    ProgramFolder::setPath(folder.path());
}

} // namespace
} // namespace vz
