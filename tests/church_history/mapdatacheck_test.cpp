// The shipped "Map1.Fil" and pictures, read as the program reads them.

#include "church_history/form7.h"
#include "church_history/form8a.h"
#include "church_history/mapfile.h"
#include "church_history/mapquiz.h"
#include "church_history/picturefit.h"

#include "platform/programfolder.h"
#include "support/programfolderfixture.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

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

// The height of the capital that opens the first line of text inside area, in the
// picture's pixels: from the top of the first letter down to the baseline, where most
// letters stand.
int capHeightIn(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& isInk)
{
    auto ink = [&](int x, int y) { return isInk(image.pixel(x, y)); };
    auto rowHasInk = [&](int y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ink(x, y))
                return true;
        }
        return false;
    };
    int top = area.top();
    while (top <= area.bottom() && !rowHasInk(top))
        ++top;
    int bottom = top;
    while (bottom <= area.bottom() && rowHasInk(bottom))
        ++bottom;
    auto columnHasInk = [&](int x) {
        for (int y = top; y < bottom; ++y) {
            if (ink(x, y))
                return true;
        }
        return false;
    };
    std::map<int, int> lowestInk;
    for (int x = area.left(); x <= area.right(); ++x) {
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
    int left = area.left();
    while (left <= area.right() && !columnHasInk(left))
        ++left;
    int capTop = bottom;
    for (int x = left; x <= area.right() && columnHasInk(x); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (ink(x, y)) {
                capTop = std::min(capTop, y);
                break;
            }
        }
    }
    return baseline - capTop + 1;
}

bool lightInk(QRgb c)
{
    return qGray(c) > 160;
}

bool darkInk(QRgb c)
{
    return qGray(c) < 70;
}

// The capital that opens a picture's caption, on the band below the caption's gold rule.
int captionCapHeight(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    auto gold = [](QRgb c) { return qRed(c) > 0xb0 && qGreen(c) > 0x90 && qGreen(c) < 0xd8 && qBlue(c) < 0x90; };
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
    return capHeightIn(image, QRect(0, rule + 2, image.width(), image.height() - rule - 2), lightInk);
}

// The capital that opens the text on a plate inside around: the plate is the box of the
// pixels of its colour there, its edge left out.
int plateCapHeight(const QImage& picture, const QRect& around, const std::function<bool(QRgb)>& isPlate,
                   const std::function<bool(QRgb)>& isInk)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect plate;
    const QRect search = around & image.rect();
    for (int y = search.top(); y <= search.bottom(); ++y) {
        for (int x = search.left(); x <= search.right(); ++x) {
            if (isPlate(image.pixel(x, y)))
                plate |= QRect(x, y, 1, 1);
        }
    }
    if (plate.width() < 8 || plate.height() < 8)
        return 0;
    return capHeightIn(image, plate.adjusted(3, 3, -3, -3), isInk);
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

// Every other shipped picture with text in it, and where that text is: the year quiz's
// event pictures and portraits (shown in its picture box, smaller than their own size)
// and the presidents' portraits of the ordering activity (shown 102 pixels across in its
// gallery, the smallest they are shown). Their capitals stay at least 7 pixels high at
// the smaller display.
TEST(PictureTextCheck, ReadsWhereTheWindowsShowIt)
{
    auto gilt = [](QRgb c) { return qRed(c) > 0xa0 && qGreen(c) > 0x78 && qBlue(c) < 0x78 && qRed(c) > qBlue(c) + 0x50; };
    auto slate = [](QRgb c) { return qAbs(qRed(c) - 0x2e) < 12 && qAbs(qGreen(c) - 0x3e) < 12 && qAbs(qBlue(c) - 0x34) < 12; };
    enum class Shown { InYearQuiz, InGallery };
    struct Text {
        const char* file;
        Shown shown;
        QRect plate; // empty: the caption band along the bottom
        std::function<bool(QRgb)> isPlate;
        std::function<bool(QRgb)> isInk;
    };
    std::vector<Text> texts;
    for (const char* key : {"fv1", "Moroni", "AP1", "mp1", "st1", "cor", "pgp", "Savior", "hmm", "nv3", "tbf", "Pal1",
                            "shp", "boa", "Rl1", "mt2", "sea1", "hwi", "hct", "tbn2", "tbn1", "rr1", "pri", "lg1",
                            "mnt1", "Slc2"})
        texts.push_back({key, Shown::InYearQuiz, QRect(), nullptr, nullptr});
    // The primary class's blackboard.
    texts.push_back({"pri", Shown::InYearQuiz, QRect(20, 10, 440, 200), slate, lightInk});
    for (const char* key : {"BYoung", "JSmith", "MHarris", "OCowdery", "SRigdon", "HKimball", "Boggs", "HSmith",
                            "JTaylor", "Woodruff", "LSnow"})
        texts.push_back({key, Shown::InYearQuiz, QRect(0, 338, 300, 62), gilt, darkInk});
    texts.push_back({"JosLucy", Shown::InYearQuiz, QRect(0, 288, 480, 72), gilt, darkInk});
    static const char* const presidents[] = {"Pres01", "Pres02", "Pres03", "Pres04", "Pres05", "Pres06",
                                             "Pres07", "Pres08", "Pres09", "Pres10", "Pres11", "Pres12",
                                             "Pres13", "Pres14", "Pres15", "Pres16"};
    for (const char* key : presidents)
        texts.push_back({key, Shown::InGallery, QRect(0, 124, 120, 26), gilt, darkInk});

    for (const Text& text : texts) {
        const QString file =
            QLatin1String(text.file) + (QLatin1String(text.file).startsWith(QLatin1String("Pres")) ? ".jpg" : ".bmp");
        SCOPED_TRACE(file.toStdString());
        const QImage image(ProgramFolderFixture::dataPath(file));
        ASSERT_FALSE(image.isNull());
        double scale = 102.0 / 120.0;
        if (text.shown == Shown::InYearQuiz) {
            const FittedSize fitted = fitPicture(image.width() * 15.0, image.height() * 15.0, Form8a::kPictureBoxWidth,
                                                 Form8a::kPictureBoxHeight);
            scale = fitted.height / 15.0 / image.height();
        }
        const int cap = text.plate.isEmpty() ? captionCapHeight(image)
                                             : plateCapHeight(image, text.plate, text.isPlate, text.isInk);
        EXPECT_GE(cap * scale, 7.0) << "capitals " << cap << " px in the picture, shown at " << scale;
    }
}

} // namespace
} // namespace vz
