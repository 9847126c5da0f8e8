/*
 * Holds the quote game's calculations apart from its widgets, so each function works from its
 * arguments and gives back a plain value. A round's boxes go through dealBoxes, then correctDeal,
 * while layOutBoxes gives their places. In Word Entry, isEntryWord picks the words to type,
 * mapTypedKey turns a key press into an index for keyCaption, and typeIntoEntry, backSpaceEntry
 * and clearEntry rewrite a box's caption, whose placeholder signs are the only record of what is
 * still to be typed. QuoteClock is stepped from outside, one tick for each second.
 */
#include "quoterules.h"

#include "shell/timerprompt.h"

#include <cmath>

namespace vz {

namespace {

// The order is part of the key numbering: keyCaption reads these as keys 26 to 33 and mapTypedKey
// returns 26 plus the position.
const QString kMarks = QStringLiteral(",;.:'-()");

// A last character outside Latin-1 turns into 0, which the list of marks does not contain, so it
// counts as no mark.
bool endsWithAny(const QString& word, const char* marks)
{
    return !word.isEmpty() && QByteArray(marks).contains(char(word.back().toLatin1()));
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int rounded(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

// ---------------------------------------------------------------- Word Entry

bool isEntryWord(int groupingCode, const QString& word)
{
    QString w = word;
    while (w.startsWith(QLatin1Char(' ')))
        w.remove(0, 1);
    const qsizetype l = w.size();
    if (l == 0)
        return false;
    // Each grouping allows one character more when it is punctuation, so "and," still counts as
    // three or less, and "(and" does too. Five or more works the other way: "have," has five
    // characters but only four letters and is refused.
    switch (groupingCode) {
    case WordGrouping::ThreeOrLess:
        return l <= 3 || (l == 4 && (endsWithAny(w, ":.,;") || w.startsWith(QLatin1Char('('))));
    case WordGrouping::FourOrLess:
        return l <= 4 || (l == 5 && endsWithAny(w, ";-,"));
    case WordGrouping::ThreeToFive:
        return (l >= 3 && l <= 5) || (l == 6 && (endsWithAny(w, ";,.") || w.contains(QLatin1Char('\''))));
    case WordGrouping::FiveOrMore:
        return l >= 6 || (l == 5 && !endsWithAny(w, "-;,"));
    case WordGrouping::SixOrLess:
        return l <= 6 || (l == 7 && endsWithAny(w, ".;,"));
    case WordGrouping::AllWords:
        return true;
    default:
        return false;
    }
}

QString keyCaption(int index)
{
    if (index >= 0 && index < 26)
        return QString(QChar(u'A' + index));
    if (index >= 26 && index < kKeyCount)
        return QString(kMarks[index - 26]);
    return {};
}

// With "§" as the placeholder, "ca§" and a typed t give "cat" and move on to the next box. Typing
// d into the full "cat" first clears it to "§§§" and gives "d§§".
TypedEntry typeIntoEntry(const QString& caption, QChar typed)
{
    QString s = caption;
    if (!s.contains(kPlaceholderSign))
        s = clearEntry(s);
    TypedEntry result;
    const qsizetype l = s.size();
    if (l == 1) {
        result.caption = QString(typed);
        result.nextBox = true;
        return result;
    }
    // A placeholder is sure to be found here, since clearEntry returns at least one. Only a key
    // that fills the last position finishes the box.
    const qsizetype k = s.indexOf(kPlaceholderSign); // 0-based
    QString before = s.left(k);
    while (before.startsWith(QLatin1Char(' ')))
        before.remove(0, 1);
    result.caption = before + typed + s.mid(k + 1);
    result.nextBox = k > 0 && k == l - 1;
    result.typedColor = true;
    return result;
}

QString backSpaceEntry(const QString& caption)
{
    QString s = caption;
    while (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    if (s.size() <= 1)
        return QString(kPlaceholderSign);
    // The search runs from the end past the placeholders, so "ca§" becomes "c§§"; a box of
    // placeholders alone stays as it is.
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (s[i] != kPlaceholderSign) {
            s[i] = kPlaceholderSign;
            break;
        }
    }
    return s;
}

QString clearEntry(const QString& caption)
{
    QString s = caption;
    while (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    // At least one sign is returned even for an empty caption, so typeIntoEntry has a place to
    // fill.
    return QString(std::max<qsizetype>(1, s.size()), kPlaceholderSign);
}

int mapTypedKey(const QString& text, bool backspace, bool shift, bool ctrlOrAlt)
{
    if (ctrlOrAlt)
        return kNoKey;
    if (backspace)
        return shift ? kNoKey : kBackSpaceKey;
    if (text.size() != 1)
        return kNoKey;
    const QChar c = text[0];
    // Caps Lock makes no difference, as both "a" and "A" without Shift give 0. A letter with Shift
    // falls through to the marks, is not found there and gives kNoKey.
    if (!shift && c.unicode() < 128 && c.isLetter())
        return c.toUpper().unicode() - u'A';
    const qsizetype mark = kMarks.indexOf(c);
    if (mark < 0)
        return kNoKey;
    // These three marks count only with Shift held and the others only without it: "(" with Shift
    // is key 32, ";" with Shift is no key.
    const bool shifted = c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(':');
    return shifted == shift ? 26 + int(mark) : kNoKey;
}

// ---------------------------------------------------------------- deal and layout

QStringList dealBoxes(const QStringList& boxes, RandomSource& random)
{
    const int n = int(boxes.size());
    QStringList dealt(n);
    std::vector<bool> taken(std::size_t(n), false);
    for (int k = 0; k < n; ++k) {
        int r = -1;
        // A source that keeps hitting taken slots must not hold the window for ever.
        for (int attempt = 0; attempt < 100000; ++attempt) {
            int draw = drawFrom(random, n);
            // A draw of n or more stands for slot 0; a negative one counts as a miss and is drawn
            // again.
            if (draw >= n)
                draw = 0;
            if (draw >= 0 && !taken[std::size_t(draw)]) {
                r = draw;
                break;
            }
        }
        // Falls back to the first free slot. There is one, because only k of the n slots are taken
        // at this point.
        if (r < 0) {
            for (r = 0; taken[std::size_t(r)]; ++r) {}
        }
        taken[std::size_t(r)] = true;
        dealt[r] = boxes[k];
    }
    return dealt;
}

// For answers A B C dealt as A B C, the last swaps with the first to give C B A, then B swaps with
// its right neighbour: C A B. Equal texts in the quote can still leave a match.
void correctDeal(QStringList& dealt, const QStringList& answers)
{
    const qsizetype n = std::min(dealt.size(), answers.size());
    if (n == 0)
        return;
    if (dealt[n - 1] == answers[n - 1])
        dealt.swapItemsAt(n - 1, 0);
    for (qsizetype i = 0; i < n - 1; ++i) {
        if (dealt[i] == answers[i])
            dealt.swapItemsAt(i, i + 1);
    }
}

std::vector<QRect> layOutBoxes(const BoxLayoutInput& in)
{
    const double w = std::nearbyint(in.upperPanelWidth);
    int boxWidth = 0;
    int perRow = 7;
    int top = 800;
    int rowStart = 100;
    int gap = 50;
    if (in.option == QuoteOption::WordEntry) {
        boxWidth = rounded(w / 5 - 100);
        perRow = 5;
        top = 100;
        rowStart = 175;
        gap = 15;
    } else {
        static constexpr int kPerRow[] = {7, 4, 3, 2};
        const int n = std::clamp(in.wordsPerBox, 1, 4);
        perRow = kPerRow[n - 1];
        // With three to a row and a width of 9490, each box gets 3063 twips, and the row ends at
        // 100 + 3 x 3063 + 2 x 50 = 9389.
        boxWidth = rounded(w / perRow - 100);
        if (in.option == QuoteOption::OnePanel)
            top = 2000;
        else if (in.article == 13)
            top = n == 1 ? -30 : 130;
    }
    const int height = rounded(in.mainPanelHeight * 0.035);
    int rowGap = 40;
    // A first row above the panel's edge would be cut off: the rows start below the edge
    // instead, closer together, so that the last one ends no lower than it would have.
    constexpr int kTopMargin = 30;
    if (top < kTopMargin && in.boxCount > 0) {
        const int rows = (in.boxCount + perRow - 1) / perRow;
        // Spreads the downward shift over the gaps, rounded up. For a top of -30 and five rows,
        // the shift of 60 takes 15 from each of the four gaps, leaving 25.
        if (rows > 1)
            rowGap -= (kTopMargin - top + rows - 2) / (rows - 1);
        top = kTopMargin;
    }
    std::vector<QRect> boxes;
    int left = rowStart;
    int inRow = 0;
    for (int i = 0; i < in.boxCount; ++i) {
        boxes.emplace_back(left, top, boxWidth, height);
        left += boxWidth + gap;
        if (++inRow == perRow) {
            top += height + rowGap;
            left = rowStart;
            inRow = 0;
        }
    }
    return boxes;
}

// ---------------------------------------------------------------- judging and the clock

int movesAccuracy(int boxCount, int moveCount)
{
    if (moveCount <= 0)
        return 0;
    // Adding 0.005 before the floor rounds to the nearest percent. 10 boxes in 8 moves would give
    // 125, so the ratio is turned over to 8 / 10, or 80.
    int a = int(std::floor((double(boxCount) / moveCount + 0.005) * 100));
    if (a > 100)
        a = int(std::floor((double(moveCount) / boxCount + 0.005) * 100));
    return a;
}

int percentAccuracy(int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    return std::max(0, int(std::floor((double(numerator) / denominator + 0.005) * 100)));
}

QString finishMessage(int accuracy)
{
    if (accuracy == 100)
        return QStringLiteral("Perfect!");
    // 70 itself still gets "Correct!"; the better message starts at 71.
    if (accuracy > 70)
        return QStringLiteral("Well Done!");
    return QStringLiteral("Correct!");
}

// Counting down, 2:00 becomes 1:59. Nothing stops the clock at 0:00, where a further tick would
// give minute -1, so the caller has to test reachedZero after each tick.
void QuoteClock::tick()
{
    if (countingDown) {
        if (--seconds < 0) {
            seconds = 59;
            --minutes;
        }
    } else if (++seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
}

QString QuoteClock::text() const
{
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

int QuoteClock::floodPercent() const
{
    return seconds <= 10 ? int(seconds) * 10 : -1;
}

TimerStart timerStartFromAnswer(const QString& answer)
{
    TimerStart start;
    if (answer.isEmpty()) {
        start.off = true;
        return start;
    }
    const double value = leadingNumber(answer);
    // An answer below 10 leaves the default clock, which counts up from 0:00; more than 300
    // seconds are cut to 300.
    if (value >= 10) {
        const int total = value > 300 ? 300 : rounded(value);
        start.clock.countingDown = true;
        start.clock.minutes = total / 60;
        // One second is added because the first tick takes it off again: 90 starts as 1:31 and
        // shows 1:30 after a tick.
        start.clock.seconds = total - 60 * start.clock.minutes + 1;
    }
    return start;
}

// ---------------------------------------------------------------- report

QString accuracyText(int accuracy)
{
    if (accuracy >= 100)
        return QStringLiteral("100%");
    return QStringLiteral("%1%").arg(std::max(0, accuracy), 4);
}

// Reads back what accuracyText wrote: "  99%" gives 99. A text without a number gives 0.
int accuracyFromText(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('%'));
    return digits.trimmed().toInt();
}

QString reportTimeText(const RoundEnd& end)
{
    // timedOut counts only together with countingDown; a round left while counting up reads as not
    // finished.
    if (!end.finished) {
        if (end.countingDown && end.timedOut)
            return QStringLiteral("Timed Out");
        return QStringLiteral("Didn't Finish");
    }
    if (end.countingDown)
        return end.clockText + QStringLiteral(" Remaining");
    return end.timerOn ? end.clockText : QStringLiteral("Timer Not Used");
}

bool QuoteReport::add(const Row& row)
{
    if (rowCount() >= kMaxRows)
        return false;
    m_rows.push_back(row);
    return true;
}

QStringList reportHeaders(QuoteOption option)
{
    switch (option) {
    case QuoteOption::TwoPanels:
        return {QStringLiteral("Quote No."), QStringLiteral("Word Boxes"), QStringLiteral("No. of Moves"),
                QStringLiteral("Accuracy"), QStringLiteral("Time")};
    case QuoteOption::OnePanel:
        return {QStringLiteral("Quote No."), QStringLiteral("No. of Moves"), QStringLiteral("Errors"),
                QStringLiteral("Accuracy"), QStringLiteral("Time")};
    case QuoteOption::WordEntry:
        // Word Entry shares the headers below, which also serve a value outside the enum. Each
        // list has five texts, as many as a report row has cells.
        break;
    }
    return {QStringLiteral("Quote No."), QStringLiteral("# Entry Boxes"), QStringLiteral("Errors"),
            QStringLiteral("Accuracy"), QStringLiteral("Time")};
}

} // namespace vz
