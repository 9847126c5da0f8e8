/*
 * Keeps a puzzle as numbered slots of entries plus a pattern string and derives the rest from
 * them: the counts from the end marks, the shown numbers from the pattern's '1' characters, and a
 * word's cells from its start cell, length and direction. validatePuzzle works on top of these
 * helpers: it recomputes numbers and cells and compares them with what the entries claim, so that
 * a disagreement is reported by entry. The counts must be set first, since the clue lists and the
 * check walk entries 1 to count(direction).
 */
#include "crosswordpuzzle.h"

#include <map>

namespace vz {

namespace {

// entry() returns a reference, so an index outside the list needs an object that outlives the
// call.
const CrosswordEntry kNoEntry;

QString entryName(int direction, int k)
{
    return QStringLiteral("%1 entry %2").arg(direction == Crossword::Across ? QStringLiteral("Across")
                                                                             : QStringLiteral("Down"))
        .arg(k);
}

// Turns away the empty text and anything over four digits, so that toInt() in validatePuzzle
// cannot overflow: the largest text let through is 9999.
bool allDigits(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool capitalsOnly(const QString& text)
{
    for (QChar c : text) {
        if (c < u'A' || c > u'Z')
            return false;
    }
    return !text.isEmpty();
}

} // namespace

// Slot 0 is refused like an index out of range, because Down slot 0 carries the pattern and not a
// word.
const CrosswordEntry& CrosswordPuzzle::entry(int direction, int k) const
{
    if (direction == Crossword::Across)
        return k >= 1 && k < Crossword::kAcrossSlots ? AcrossSlots[std::size_t(k)] : kNoEntry;
    return k >= 1 && k < Crossword::kDownSlots ? DownSlots[std::size_t(k)] : kNoEntry;
}

// The size test comes before the slot is read, so a list without a mark cannot run past its array.
// With slots 1 to 3 filled and "End" in slot 4 the count stops at 3.
void CrosswordPuzzle::countFromEndMarks()
{
    // An emptied list has no mark at all: it ends at its first empty slot.
    auto isEntry = [](const CrosswordEntry& e) { return !e.NumberText.isEmpty() && e.NumberText != u"End"; };
    GridPattern = DownSlots[0].NumberText;
    DownEntryCount = 0;
    while (DownEntryCount + 1 < Crossword::kDownSlots && isEntry(DownSlots[std::size_t(DownEntryCount + 1)]))
        ++DownEntryCount;
    AcrossEntryCount = 0;
    while (AcrossEntryCount + 1 < Crossword::kAcrossSlots && isEntry(AcrossSlots[std::size_t(AcrossEntryCount + 1)]))
        ++AcrossEntryCount;
    EntryCount = DownEntryCount + AcrossEntryCount;
}

// Reading stops at the first character that is no digit, and the value is capped at 1,000,000 so
// that a long run of digits cannot overflow. "  12 - CLUE" gives 12, "-5" gives 0.
int numberValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 1'000'000)
            return 1'000'000;
    }
    return int(value);
}

// A Down word steps by a whole row: start 5 with a three-letter answer on 13 columns gives 5, 18
// and 31. The length is cut at 144, which bounds the list for a damaged answer.
std::vector<int> entryCells(const CrosswordEntry& entry, int direction, int columns)
{
    std::vector<int> cells;
    const int start = numberValue(entry.StartCellText);
    const int step = direction == Crossword::Across ? 1 : columns;
    const qsizetype length = std::min<qsizetype>(entry.Answer.size(), Crossword::kAllCells);
    cells.reserve(std::size_t(length));
    for (qsizetype k = 0; k < length; ++k)
        cells.push_back(start + int(k) * step);
    return cells;
}

// Counts the '1' cells in reading order: the pattern "1 1*1" gives 1, 0, 2, 0, 3. Cells beyond a
// short pattern stay 0.
std::array<int, Crossword::kAllCells> cellNumbers(const QString& pattern, int lastCell)
{
    std::array<int, Crossword::kAllCells> numbers{};
    int counter = 0;
    for (int i = 0; i <= lastCell && i < Crossword::kAllCells; ++i) {
        if (i < pattern.size() && pattern[i] == u'1')
            numbers[std::size_t(i)] = ++counter;
    }
    return numbers;
}

QString clueListItem(const CrosswordEntry& entry)
{
    return entry.NumberText + QStringLiteral(" - ") + entry.Clue;
}

// Item i of the list is entry i + 1; the form relies on that when it turns a chosen index back
// into an entry.
QStringList clueListItems(const CrosswordPuzzle& puzzle, int direction)
{
    QStringList items;
    for (int k = 1; k <= puzzle.count(direction); ++k)
        items << clueListItem(puzzle.entry(direction, k));
    return items;
}

// Returns at the first broken rule, and later tests lean on earlier ones: the pattern's length is
// known before its cells are read, the counts before the slots are walked, the start cell before
// it indexes the numbers.
QString validatePuzzle(const CrosswordPuzzle& puzzle, int level)
{
    const int columns = Crossword::columns(level);
    const int cells = Crossword::cellCount(level);
    const QString& pattern = puzzle.GridPattern;
    if (pattern.size() < cells)
        return QStringLiteral("the pattern has %1 characters, %2 needed").arg(pattern.size()).arg(cells);
    for (int i = 0; i < cells; ++i) {
        if (pattern[i] != u'*' && pattern[i] != u'1' && pattern[i] != u' ')
            return QStringLiteral("the pattern holds '%1' at cell %2").arg(pattern[i]).arg(i);
    }
    if (puzzle.DownEntryCount < 0 || puzzle.DownEntryCount > Crossword::kMaxDown)
        return QStringLiteral("%1 Down entries, at most %2").arg(puzzle.DownEntryCount).arg(Crossword::kMaxDown);
    if (puzzle.AcrossEntryCount < 0 || puzzle.AcrossEntryCount > Crossword::kMaxAcross)
        return QStringLiteral("%1 Across entries, at most %2").arg(puzzle.AcrossEntryCount).arg(Crossword::kMaxAcross);
    if (puzzle.EntryCount != puzzle.DownEntryCount + puzzle.AcrossEntryCount || puzzle.EntryCount == 0)
        return QStringLiteral("no entries");

    // Also false for a cell outside the grid, so the tests below may ask about positions before
    // the first cell or past the last.
    auto open = [&](int cell) { return cell >= 0 && cell < cells && pattern[cell] != u'*'; };
    const auto numbers = cellNumbers(pattern, cells - 1);
    std::array<QChar, Crossword::kAllCells> letters{};
    std::array<bool, Crossword::kAllCells> covered{};
    std::array<bool, Crossword::kAllCells> starts{};

    for (int direction : {Crossword::Across, Crossword::Down}) {
        int lastNumber = 0;
        const int step = direction == Crossword::Across ? 1 : columns;
        for (int k = 1; k <= puzzle.count(direction); ++k) {
            const CrosswordEntry& e = puzzle.entry(direction, k);
            const QString name = entryName(direction, k);
            if (!capitalsOnly(e.Answer))
                return name + QStringLiteral(": the answer \"%1\" is not capitals A to Z").arg(e.Answer);
            if (!allDigits(e.StartCellText))
                return name + QStringLiteral(": the start cell \"%1\" is no whole number").arg(e.StartCellText);
            const int start = e.StartCellText.toInt();
            if (start >= cells)
                return name + QStringLiteral(": the start cell %1 lies outside the grid").arg(start);
            const int number = numberValue(e.NumberText);
            // lastNumber starts at 0, so this also refuses a first number of 0, which is what a
            // text without digits gives.
            if (number <= lastNumber)
                return name + QStringLiteral(": number %1 is not in ascending order").arg(e.NumberText);
            lastNumber = number;
            if (numbers[std::size_t(start)] != number)
                return name + QStringLiteral(": number %1 but its start cell %2 shows %3")
                                  .arg(number).arg(start).arg(numbers[std::size_t(start)]);
            const std::vector<int> word = entryCells(e, direction, columns);
            for (std::size_t n = 0; n < word.size(); ++n) {
                const int cell = word[n];
                // An Across word must not run on into the next row: on 13 columns a start at 11
                // with three letters reaches cell 13, which is in row 1 while the start is in row
                // 0.
                const bool sameRow = direction == Crossword::Down || cell / columns == start / columns;
                if (!open(cell) || !sameRow)
                    return name + QStringLiteral(": letter %1 falls on no open cell of its line").arg(n + 1);
                const QChar letter = e.Answer[qsizetype(n)];
                // A null letter marks a cell no word has reached yet. Across words are placed
                // first, so the Down words are compared with the letters they left.
                if (!letters[std::size_t(cell)].isNull() && letters[std::size_t(cell)] != letter)
                    return name + QStringLiteral(": letter %1 crosses a different letter at cell %2")
                                      .arg(n + 1).arg(cell);
                letters[std::size_t(cell)] = letter;
                covered[std::size_t(cell)] = true;
            }
            // word.back() is valid because an empty answer was refused above. For Across the
            // column test keeps the neighbour in the same row: cell 12 comes before cell 13, but
            // on 13 columns it ends the row above.
            const int before = start - step;
            const int after = word.back() + step;
            const bool beforeOpen = direction == Crossword::Across ? start % columns != 0 && open(before) : open(before);
            const bool afterOpen =
                direction == Crossword::Across ? after % columns != 0 && open(after) : open(after);
            if (beforeOpen || afterOpen)
                return name + QStringLiteral(": the word does not end at a block or the grid's edge");
            starts[std::size_t(start)] = true;
        }
    }
    // The loop above showed that the entries fit the pattern; this one shows that the pattern has
    // no numbered or open cell the entries leave out.
    for (int i = 0; i < cells; ++i) {
        if (pattern[i] == u'1' && !starts[std::size_t(i)])
            return QStringLiteral("numbered cell %1 starts no entry").arg(i);
        if (open(i) && !covered[std::size_t(i)])
            return QStringLiteral("open cell %1 belongs to no entry").arg(i);
    }
    return {};
}

} // namespace vz
