#pragma once
// What a finished ordering game leaves behind: its accuracy and time texts, the
// performance report of this opening, and the hall of fame of the list (top ten games
// timed counting up), kept in "Preshof.Fil", "BMhof.Fil" or "NThof.Fil".

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vz {

struct OrderingTimer;

// "   5%", "  45%", "100%".
QString AccuracyText(int accuracy);
// "Timed Out", "1:05 Remaining", "2:00" or "Timer Not Used"; never a leading blank.
QString ResultTimeText(const OrderingTimer& timer, bool gameCompleted);

class PerformanceReport {
public:
    static constexpr int kMaxRows = 50;

    // Keeps the first fifty results; later ones are not listed.
    void AddReportRow(int attempt, int names, int moves, const QString& accuracy, const QString& time);
    // Rows 1 to rowCount(), each five columns.
    const std::vector<QStringList>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    void clear() { m_rows.clear(); }

    static const QStringList& headers();

private:
    std::vector<QStringList> m_rows;
};

struct HofEntry {
    QString date;
    QString name;
    QString accuracy;
    QString time;
    bool free() const { return time.isEmpty(); }
};

class HallOfFameList {
public:
    static constexpr int kEntries = 10;

    // "Preshof.Fil", "BMhof.Fil", "NThof.Fil" for variants 1 to 3.
    static QString fileName(int variant);

    // Reads up to ten lines over the entries; lines the bytes lack leave their entries
    // as they were.
    void parse(const QByteArray& bytes);
    QByteArray bytes() const;

    // From and to the program folder. read() takes the entries at the head of a file of
    // any size, and leaves the list as it was when the file can't be read; write()
    // replaces the file whole (the ten entries alone) or leaves the old one.
    void read(int variant);
    bool write(int variant) const;

    // 1 to 10: where a result of this accuracy and time goes, or 0 when it makes no place.
    int placeFor(const QString& accuracyText, const QString& time) const;
    // Puts the result at `place`, moving the entries below it down unless the place is
    // free; the tenth drops off.
    void insert(int place, const QString& typedName, const QDate& date, const QString& accuracyText,
                const QString& time);
    void clear();

    const HofEntry& entry(int n) const { return m_entries[std::size_t(n - 1)]; }

    // The stored form of a typed name: no double quotes, first 8 characters, leading
    // blanks removed, upper case.
    static QString storedName(const QString& typed);
    // "100%", "  45%", "    5%".
    static QString storedAccuracy(int accuracy);
    // The number at the start of an accuracy text ("  45%" is 45).
    static int accuracyValue(const QString& text);
    // Seconds of a "m:ss" time; 0 without a colon.
    static int timeValue(const QString& time);

private:
    std::array<HofEntry, kEntries> m_entries;
};

} // namespace vz
