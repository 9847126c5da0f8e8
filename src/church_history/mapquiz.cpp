/*
 * Runs the map quiz's rules on record numbers, which start at 1, and marker indexes, which start
 * at 0. Calls go in the order setContent, shuffle, advance, answer: shuffle fills the order and
 * puts the position before its first entry, advance moves to a question and opens it for one
 * answer, and answer judges it and closes it again. When the order is exhausted, advance does
 * nothing until shuffle is called again. The score runs on through a shuffle or new content and
 * returns to zero with clear.
 */
#include "church_history/mapquiz.h"

#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

const char* const kPlaceLabels[kMapMarkerCount] = {
    "Sharon, Windsor, VT", "Palmyra, NY",          "Kirtland, OH",
    "Nauvoo, IL",          "Carthage, IL",         "Independence, MO. Area",
    "Council Bluffs, Area", "Route of Mormon Battalion", "Pioneer Trail",
    "Salt Lake City, UT",  "St. George, UT",
};

// Redraws allowed per entry before the lowest unused record is taken, so that no random
// source, however poor, can keep the shuffle drawing for ever.
constexpr int kDrawsPerEntry = 1000;

} // namespace

QString markerCaption(int index)
{
    if (index < 0 || index >= kMapMarkerCount)
        return {};
    if (index < 9)
        return QStringLiteral("&%1").arg(index + 1);
    return index == 9 ? QStringLiteral("&A") : QStringLiteral("&B");
}

QString markerPlaceLabel(int index)
{
    if (index < 0 || index >= kMapMarkerCount)
        return {};
    return QString::fromLatin1(kPlaceLabels[index]);
}

QString correctAnswerText(int rightIndex)
{
    if (rightIndex == 9)
        return QStringLiteral("Correct Answer is Letter: A");
    if (rightIndex == 10)
        return QStringLiteral("Correct Answer is Letter: B");
    return QStringLiteral("Correct Answer is Number: ") + QString::number(rightIndex + 1);
}

const std::array<PlacePicture, kPlacePictureCount>& placePictureTable()
{
    static const std::array<PlacePicture, kPlacePictureCount> table = {{
        {0, QStringLiteral("Vm1"), QStringLiteral("Visitors Center and Monument near Sharon, Vermont")},
        {1, QStringLiteral("HC1"), QStringLiteral("Hill Cumorah near Palmyra, New York")},
        {2, QStringLiteral("krt1"), QStringLiteral("The Kirtland Temple")},
        {3, QStringLiteral("nav1"), QStringLiteral("Nauvoo (1846)")},
        {4, QStringLiteral("CJ1"), QStringLiteral("Carthage Jail, Carthage, Illinois")},
        {5, QStringLiteral("IM1"), QStringLiteral("Temple Site, Independence, MO.")},
        {6, QStringLiteral("WQ1"), QStringLiteral("Winter Quarters Cemetery")},
        {7, QStringLiteral("mb1"), QStringLiteral("Route of the Mormon Battalion (1846 - 1847)")},
        {8, QStringLiteral("MT1"), QStringLiteral("The Pioneer Trail")},
        {9, QStringLiteral("slc1"), QStringLiteral("The Salt Lake Temple")},
        {10, QStringLiteral("sg1"), QStringLiteral("The St. George Temple")},
        {11, QStringLiteral("nv2"), QStringLiteral("Nauvoo, Illinois")},
        {12, QStringLiteral("sgr1"), QStringLiteral("The Sacred Grove")},
    }};
    return table;
}

PlacePicture placePictureFor(int recordNumber, int rightIndex)
{
    int place = rightIndex >= 0 && rightIndex < kMapMarkerCount ? rightIndex : -1;
    // Rows 11 and 12 belong to no marker, so they are reached by record number alone; this works
    // even with a rightIndex out of range.
    if (recordNumber == 25 || recordNumber == 27)
        place = 11;
    if (recordNumber == 16)
        place = 12;
    if (place < 0 || place >= kPlacePictureCount)
        return {};
    return placePictureTable()[std::size_t(place)];
}

// ---------------------------------------------------------------- the quiz

void MapQuiz::clear()
{
    *this = MapQuiz();
}

void MapQuiz::setContent(MapFileContent content)
{
    m_content = std::move(content);
    m_order.clear();
    m_position = 0;
    m_awaitingAnswer = false;
    m_awaitingStart = m_content.usable();
}

// The pointer reaches into m_content, so it must not be kept across clear or setContent. Number 0,
// which currentRecordNumber gives before the first question, yields null.
const MapQuestionRecord* MapQuiz::record(int recordNumber) const
{
    if (recordNumber < 1 || recordNumber > questionCount())
        return nullptr;
    return &m_content.records[std::size_t(recordNumber - 1)];
}

// Draws positions in the list of askable records and redraws those already used, so each record
// lands in the order once. With askable records 1, 3 and 4, a draw of 0.5 gives floor(1.5) = 1,
// which is record 3. Without a random source the order is the file's.
void MapQuiz::shuffle(RandomSource* random)
{
    std::vector<int> askable;
    for (int n = 1; n <= questionCount(); ++n) {
        if (record(n)->askable())
            askable.push_back(n);
    }
    m_order.clear();
    m_position = 0;
    const int count = int(askable.size());
    std::vector<bool> used(std::size_t(count), false);
    if (random)
        random->reseedFromClock();
    for (int placed = 0; placed < count; ++placed) {
        int drawn = -1;
        for (int attempt = 0; random && attempt < kDrawsPerEntry; ++attempt) {
            const float u = random->next();
            int r = int(std::floor(float(count) * u)); // 0-based
            // Keeps the index within used even if the source returns 1.0 or the float product
            // rounds up to count.
            r = std::clamp(r, 0, count - 1);
            if (!used[std::size_t(r)]) {
                drawn = r;
                break;
            }
        }
        // An unused entry remains here, since fewer than count have been placed.
        if (drawn < 0)
            drawn = int(std::find(used.begin(), used.end(), false) - used.begin());
        used[std::size_t(drawn)] = true;
        m_order.push_back(askable[std::size_t(drawn)]);
    }
}

void MapQuiz::advance()
{
    if (orderExhausted())
        return;
    ++m_position;
    m_awaitingStart = false;
    m_awaitingAnswer = true;
}

int MapQuiz::currentRecordNumber() const
{
    if (m_position < 1 || m_position > int(m_order.size()))
        return 0;
    return m_order[std::size_t(m_position - 1)];
}

MapVerdict MapQuiz::answer(int index)
{
    MapVerdict verdict;
    verdict.clicked = index;
    // A fresh shuffle puts the position at 0, so with no question open a click counts as not
    // started even after an earlier round.
    if (m_awaitingStart || (!m_awaitingAnswer && m_position == 0)) {
        verdict.gate = MapGate::NotStarted;
        return verdict;
    }
    const MapQuestionRecord* asked = currentRecord();
    if (!m_awaitingAnswer || !asked) {
        verdict.gate = MapGate::AlreadyAnswered;
        return verdict;
    }
    verdict.gate = MapGate::Judged;
    verdict.recordNumber = currentRecordNumber();
    verdict.rightIndex = asked->MarkerNumber - 1;
    verdict.right = index == verdict.rightIndex;
    ++m_answered;
    if (verdict.right)
        ++m_right;
    else
        ++m_wrong;
    // Closes the question, so a second click on a marker cannot score twice.
    m_awaitingAnswer = false;
    return verdict;
}

int MapQuiz::rightPercent() const
{
    if (m_answered <= 0)
        return 0;
    // Multiplying before the integer division keeps the fraction until the end: 2 right of 3 gives
    // 200 / 3 = 66.
    return (100 * m_right) / m_answered;
}

} // namespace vz
