/*
 * Turns a finished game into display texts, report rows and a ranked list of ten entries kept on
 * disk. placeFor ranks a result by its accuracy and time texts, and insert puts it at the place
 * found, with the accuracy rewritten in its stored form. Ranking compares numbers that
 * accuracyValue and timeValue parse back out of the texts. read and write pass the entries through
 * parse and bytes, which must keep the same field order.
 */
#include "orderingresults.h"

#include "ordering/orderingtimer.h"
#include "platform/diskfiles.h"
#include "platform/programfolder.h"
#include "platform/textinput.h"
#include "shell/textfiles.h"
#include "shell/timerprompt.h"

#include <algorithm>

namespace vz {

namespace {

// The largest hall of fame we write is ten lines of some 60 bytes. A file far past that is
// damaged beyond its entries: its head is read, and the next save writes the entries alone.
constexpr qint64 kMaxHallOfFameRead = 64 * 1024;

} // namespace

QString AccuracyText(int accuracy)
{
    if (accuracy >= 100)
        return QStringLiteral("100%");
    // A negative accuracy shows as 0; with the padding, 5 and 45 both come out five characters
    // wide.
    const QString number = QLatin1Char(' ') + QString::number(std::max(accuracy, 0));
    return (accuracy < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + number + QLatin1Char('%');
}

QString ResultTimeText(const OrderingTimer& timer, bool gameCompleted)
{
    if (timer.countsDown) {
        // A game completed on the last second shows 0:00 Remaining, not Timed Out.
        if (timer.seconds <= 0 && timer.minutes <= 0 && !gameCompleted)
            return QStringLiteral("Timed Out");
        return clockText(timer.minutes, timer.seconds) + QStringLiteral(" Remaining");
    }
    if (timer.minutes != 0 || timer.seconds != 0)
        return clockText(timer.minutes, timer.seconds);
    return QStringLiteral("Timer Not Used");
}

void PerformanceReport::AddReportRow(int attempt, int names, int moves, const QString& accuracy,
                                     const QString& time)
{
    if (rowCount() >= kMaxRows)
        return;
    m_rows.push_back({QString::number(attempt), QString::number(names), QString::number(moves), accuracy, time});
}

const QStringList& PerformanceReport::headers()
{
    static const QStringList h = {QStringLiteral("Attempt No."), QStringLiteral("No. of Names"),
                                  QStringLiteral("No. of Moves"), QStringLiteral("Accuracy"), QStringLiteral("Time")};
    return h;
}

QString HallOfFameList::fileName(int variant)
{
    switch (variant) {
    case 1: return QStringLiteral("Preshof.Fil");
    case 2: return QStringLiteral("BMhof.Fil");
    case 3: return QStringLiteral("NThof.Fil");
    default: return {};
    }
}

void HallOfFameList::parse(const QByteArray& bytes)
{
    DelimitedTextFile file(bytes);
    // Each record is read into a local first, so one that ends early leaves its entry untouched
    // and stops the reading. The rank is read only to get past it: the position in the file
    // decides the entry, and bytes() numbers the lines afresh.
    for (HofEntry& e : m_entries) {
        HofEntry read;
        std::int16_t rank = 0;
        if (!file.readText(read.date) || !file.readInteger(rank) || !file.readText(read.name)
            || !file.readText(read.accuracy) || !file.readText(read.time) || file.lastFieldCut())
            return;
        // An entry without a visible name is an empty slot.
        e = isBlankText(read.name) ? HofEntry() : read;
    }
}

QByteArray HallOfFameList::bytes() const
{
    QByteArray out;
    for (int n = 1; n <= kEntries; ++n) {
        const HofEntry& e = entry(n);
        out += writeDelimitedRecord({DelimitedField::text(e.date), DelimitedField::integer(n),
                                     DelimitedField::text(e.name), DelimitedField::text(e.accuracy),
                                     DelimitedField::text(e.time)});
    }
    return out;
}

void HallOfFameList::read(int variant)
{
    const QString name = fileName(variant);
    if (name.isEmpty() || !ProgramFolder::exists(name))
        return;
    if (const auto bytes = readRegularFileHead(ProgramFolder::resolve(name), kMaxHallOfFameRead))
        parse(*bytes);
}

bool HallOfFameList::write(int variant) const
{
    const QString name = fileName(variant);
    if (name.isEmpty())
        return false;
    return saveWholeFile(ProgramFolder::resolve(name), bytes()) == SaveResult::Saved;
}

int HallOfFameList::placeFor(const QString& accuracyText, const QString& time) const
{
    const int accuracy = accuracyValue(accuracyText);
    const int seconds = timeValue(time);
    for (int n = 1; n <= kEntries; ++n) {
        const HofEntry& e = entry(n);
        if (e.free())
            return n;
        const int theirs = accuracyValue(e.accuracy);
        // Equal accuracy is settled by the shorter time, and a full tie ranks below the entry
        // already there. 80% in 2:00 goes ahead of 80% in 2:10, as 120 < 130.
        if (accuracy > theirs || (accuracy == theirs && seconds < timeValue(e.time)))
            return n;
    }
    return 0;
}

void HallOfFameList::insert(int place, const QString& typedName, const QDate& date, const QString& accuracyText,
                            const QString& time)
{
    if (place < 1 || place > kEntries)
        return;
    if (!entry(place).free()) {
        // Copying runs from the bottom up so that no entry is overwritten before it has moved: for
        // place 8, entry 9 goes to 10, then 8 to 9.
        for (int k = kEntries; k > place; --k)
            m_entries[std::size_t(k - 1)] = m_entries[std::size_t(k - 2)];
    }
    HofEntry& e = m_entries[std::size_t(place - 1)];
    e.name = storedName(typedName);
    e.date = date.toString(QStringLiteral("MM-dd-yyyy"));
    // The display text pads 5% with three blanks and the stored form with four, so the value is
    // parsed and formatted again.
    e.accuracy = storedAccuracy(accuracyValue(accuracyText));
    e.time = time;
}

void HallOfFameList::clear()
{
    m_entries.fill(HofEntry());
}

QString HallOfFameList::storedName(const QString& typed)
{
    QString name = typed;
    name.remove(QLatin1Char('"'));
    // Blanks at the front count toward the eight, since they are removed after the cut: two blanks
    // and Jonathan give JONATH.
    name = name.left(8);
    qsizetype i = 0;
    while (i < name.size() && name[i] == QLatin1Char(' '))
        ++i;
    return name.mid(i).toUpper();
}

QString HallOfFameList::storedAccuracy(int accuracy)
{
    const QString text = QString::number(accuracy) + QLatin1Char('%');
    if (text.size() == 3)
        return QStringLiteral("  ") + text;
    if (text.size() == 2)
        return QStringLiteral("    ") + text;
    return text;
}

int HallOfFameList::accuracyValue(const QString& text)
{
    const double value = leadingNumber(text);
    // The limits apply before the conversion, as turning a double outside the range of int into an
    // int is undefined.
    return value > 1000 ? 1000 : value < -1000 ? -1000 : int(value);
}

int HallOfFameList::timeValue(const QString& time)
{
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    bool ok = false;
    const int minutes = time.left(colon).trimmed().toInt(&ok);
    // Two characters after the colon are enough: 1:05 Remaining gives 1 and 05, so 65 seconds.
    const int seconds = time.mid(colon + 1, 2).toInt();
    // Any time past a day ranks last among real ones.
    return (ok ? std::clamp(minutes, 0, 1440) : 0) * 60 + std::clamp(seconds, 0, 99);
}

} // namespace vz
