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
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace vz {
namespace {

// The words of a text in lower case, a closing 's dropped: "Utah city's" -> utah, city.
QStringList lowerWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z'-]*"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        QString w = it.next().captured().toLower();
        if (w.endsWith(QLatin1String("'s")))
            w.chop(2);
        words << w;
    }
    return words;
}

bool isPlaceNoun(const QString& word)
{
    static const QSet<QString> nouns = {
        "town",   "city",     "village",  "county",   "township", "state",    "territory", "area",
        "valley", "river",    "creek",    "trail",    "route",    "road",     "pass",      "peak",
        "hill",   "mountain", "grove",    "rock",     "cove",     "camp",     "farm",      "temple",
        "tabernacle", "jail", "memorial", "monument", "obelisk",  "building", "house",     "store",
        "cemetery", "site",   "spire",    "landmark", "fort"};
    return nouns.contains(word) || (word.endsWith(QLatin1Char('s')) && nouns.contains(word.chopped(1)));
}

bool anyPlaceNoun(const QStringList& words)
{
    return std::any_of(words.begin(), words.end(), isPlaceNoun);
}

bool opensOnState(const QString& text)
{
    static const char* const states[] = {
        "Alabama",  "Alaska",       "Arizona",      "Arkansas",      "California",   "Colorado",     "Connecticut",
        "Delaware", "Florida",      "Georgia",      "Hawaii",        "Idaho",        "Illinois",     "Indiana",
        "Iowa",     "Kansas",       "Kentucky",     "Louisiana",     "Maine",        "Maryland",     "Massachusetts",
        "Michigan", "Minnesota",    "Mississippi",  "Missouri",      "Montana",      "Nebraska",     "Nevada",
        "New Hampshire", "New Jersey", "New Mexico", "New York",    "North Carolina", "North Dakota", "Ohio",
        "Oklahoma", "Oregon",       "Pennsylvania", "Rhode Island",  "South Carolina", "South Dakota", "Tennessee",
        "Texas",    "Utah",         "Vermont",      "Virginia",      "Washington",   "West Virginia", "Wisconsin",
        "Wyoming"};
    return std::any_of(std::begin(states), std::end(states),
                       [&](const char* state) { return text.startsWith(QLatin1String(state)); });
}

// Why a record asks for something other than a place, or empty. The family answers by
// clicking a place, so the question asks where, or which town, trail, temple or other place
// ("Which apostle", "Whose wagon road", "Which measuring device" ask for none), and the answer
// opens on the place: a place noun in its first part ("The San Pedro River"), or a name that
// a state or a place noun follows ("Tucson, Arizona"; "Santa Fe, on the Battalion's route"),
// not a person ("John Taylor, at Carthage") or a thing ("The roadometer").
QString placeFault(const QString& question, const QString& answer)
{
    const QStringList q = lowerWords(question);
    bool asksPlace = false;
    for (qsizetype i = 0; i < q.size(); ++i) {
        if (q[i] == QLatin1String("where")) {
            asksPlace = true;
            break;
        }
        if (q[i] == QLatin1String("which") || q[i] == QLatin1String("what")) {
            asksPlace = anyPlaceNoun(q.mid(i + 1, 3));
            break;
        }
        if (QStringList({"whose", "who", "whom", "when", "why", "how"}).contains(q[i]))
            break;
    }
    if (!asksPlace)
        return QStringLiteral("asks for no place");
    const QStringList parts = answer.split(QLatin1Char(','));
    if (anyPlaceNoun(lowerWords(parts[0])))
        return {};
    static const QRegularExpression article(QStringLiteral("^(The|A|An)\\b"));
    const QString next = parts.size() > 1 ? parts[1].trimmed() : QString();
    if (!article.match(parts[0]).hasMatch() && (opensOnState(next) || anyPlaceNoun(lowerWords(next))))
        return {};
    return QStringLiteral("the answer names no place first");
}

TEST(MapDataCheck, PlaceCheckFindsAQuestionOrAnswerThatIsNoPlace)
{
    const struct {
        const char* question;
        const char* answer;
        const char* fault;
    } cases[] = {
        {"Which apostle was badly wounded when the Prophet was killed on June 27, 1844?",
         "John Taylor, at Carthage, Illinois", "asks for no place"},
        {"Whose wagon road across Arizona did the Battalion open on its march to California?",
         "Cooke's Wagon Road, Battalion route", "asks for no place"},
        {"On the farm of which grandfather was the Prophet Joseph Smith born?", "Solomon Mack's farm, Sharon, Vermont",
         "asks for no place"},
        {"In 1856 which handcart companies were rescued from early snows on the trail in Wyoming?",
         "The Willie and Martin companies", "asks for no place"},
        // a place asked for, a person or a thing answered
        {"Where was the apostle at the martyrdom grazed on the ear?", "Willard Richards, Carthage, Illinois",
         "the answer names no place first"},
        {"Where on the trail did William Clayton help build it?", "The roadometer", "the answer names no place first"},
        {"Where did the Battalion fight wild cattle in December 1846?", "The Battle of the Bulls, Arizona",
         "the answer names no place first"},
        {"Where did seagulls save the pioneers' crops from crickets in 1848?", "The Salt Lake Valley", ""},
        {"In which Utah city's temple were endowments for the dead first given?", "St. George, Utah", ""},
        {"The pioneer company of 1847 followed which river west across Nebraska?", "The Platte River, on its north side",
         ""},
        {"At which New Mexico town did Philip St. George Cooke take command of the Battalion?",
         "Santa Fe, on the Battalion's route", ""},
        {"Which Utah city has the temple whose cornerstones were laid April 6, 1853?", "Salt Lake City, Utah", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeFault(QLatin1String(c.question), QLatin1String(c.answer)), QLatin1String(c.fault))
            << c.question << " / " << c.answer;
}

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

    for (int n = 1; n <= count; ++n) {
        const MapQuestionRecord& r = content.records[std::size_t(n - 1)];
        EXPECT_EQ(placeFault(r.QuestionText, r.AnswerText), QString())
            << "record " << n << ": " << r.QuestionText.toStdString() << " / " << r.AnswerText.toStdString();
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
