#pragma once
// The quote game's rules without widgets: Word Entry groupings and typing, the deal and
// its correction, the box layout, the move accuracy, the clock and the report texts.

#include "platform/services.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace vz {

// ---------------------------------------------------------------- Word Entry

// One stands for each character still to be typed (Windows-1252 code 167).
inline constexpr QChar kPlaceholderSign = QChar(0xA7);

namespace WordGrouping {
inline constexpr int ThreeOrLess = 1;
inline constexpr int FourOrLess = 2;
inline constexpr int ThreeToFive = 35;
inline constexpr int FiveOrMore = 5;
inline constexpr int SixOrLess = 6;
inline constexpr int AllWords = 9;
} // namespace WordGrouping

// Whether the word becomes an entry box under the grouping (lengths count punctuation).
bool isEntryWord(int groupingCode, const QString& word);

// The 34 keys of the keyboard panel: "A" to "Z", then , ; . : ' - ( ).
QString keyCaption(int index);
inline constexpr int kKeyCount = 34;

struct TypedEntry {
    QString caption;
    bool nextBox = false;   // the box is done: the next entry box becomes current
    bool typedColor = false; // the box's text turns blue (not for a one-character box)
};
// A key typed into the current entry box: it fills the first placeholder; a box typed to
// its end starts over.
TypedEntry typeIntoEntry(const QString& caption, QChar typed);
// The last typed character becomes a placeholder again; a one-character box always
// ends as one placeholder.
QString backSpaceEntry(const QString& caption);
// Every character a placeholder again.
QString clearEntry(const QString& caption);

// What a physical key types on the keyboard panel, by the character the user's layout
// gives: a key index 0 to 33, kBackSpaceKey, or kNoKey.
inline constexpr int kNoKey = -1;
inline constexpr int kBackSpaceKey = -2;
int mapTypedKey(const QString& text, bool backspace, bool shift, bool ctrlOrAlt);

// ---------------------------------------------------------------- deal and layout

// Each box text on a random slot, every ordering equally likely.
QStringList dealBoxes(const QStringList& boxes, RandomSource& random);
// Moves texts that landed on their own place: the last one first swaps with the first,
// then each one in order swaps with its right neighbour.
void correctDeal(QStringList& dealt, const QStringList& answers);

enum class QuoteOption { TwoPanels = 0, OnePanel = 1, WordEntry = 3 };

struct BoxLayoutInput {
    QuoteOption option = QuoteOption::OnePanel;
    int wordsPerBox = 3;
    int article = 1;
    int boxCount = 0;
    double upperPanelWidth = 9490;  // twips
    double mainPanelHeight = 7350;  // twips
};
// Each box's place in twips inside its word panel, in box order.
std::vector<QRect> layOutBoxes(const BoxLayoutInput& in);

// ---------------------------------------------------------------- judging and the clock

// The running accuracy of Two Panels: boxes per move, mirrored above 100 %.
int movesAccuracy(int boxCount, int moveCount);
// Int((numerator / denominator + 0.005) x 100), 0 for a denominator of 0, at least 0.
int percentAccuracy(int numerator, int denominator);
// "Perfect!", "Well Done!" or "Correct!".
QString finishMessage(int accuracy);

struct QuoteClock {
    bool countingDown = false;
    int minutes = 0;
    long seconds = 0;
    void tick();
    QString text() const;          // "m:ss"
    // The bar over the last (count-down) or first (count-up) ten seconds of a minute;
    // -1 leaves it as it is.
    int floodPercent() const;
    bool reachedZero() const { return countingDown && minutes == 0 && seconds == 0; }
};

// How a timer answer runs the clock: empty switches the timer off.
struct TimerStart {
    bool off = false;
    QuoteClock clock;
};
TimerStart timerStartFromAnswer(const QString& answer);

// ---------------------------------------------------------------- report

// "100%", or the percent right-aligned after blanks: "  99%", "   5%".
QString accuracyText(int accuracy);
// The number an accuracy text holds.
int accuracyFromText(const QString& text);

struct RoundEnd {
    bool finished = false;
    bool countingDown = false;
    bool timedOut = false;
    bool timerOn = false;
    QString clockText; // as last shown
};
QString reportTimeText(const RoundEnd& end);

// The games played since the option was chosen: up to 100 rows of five texts. Once full,
// later games are not added.
class QuoteReport {
public:
    static constexpr int kMaxRows = 100;
    struct Row {
        QString cells[5];
    };
    // False when the report is full.
    bool add(const Row& row);
    void clear() { m_rows.clear(); }
    int rowCount() const { return int(m_rows.size()); }
    const Row& row(int index) const { return m_rows[std::size_t(index)]; }

private:
    std::vector<Row> m_rows;
};

// The report's headers by option.
QStringList reportHeaders(QuoteOption option);

} // namespace vz
