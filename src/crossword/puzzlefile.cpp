/*
 * Turns the bytes of a puzzle file into a CrosswordPuzzle and back. loadPuzzleFile finds and reads
 * the file, then hands the bytes to readPuzzleFile, which checks the record structure, fills the
 * slots and lets validatePuzzle judge the result. A refusal is a non-empty reason, and the first
 * one found ends the read. writePuzzleFile puts out the record order that the reader expects.
 */
#include "puzzlefile.h"

#include "platform/diskfiles.h"
#include "platform/programfolder.h"
#include "shell/textfiles.h"


namespace vz {

QString puzzleFileName(int level, int number)
{
    // The level counts from 0 here, so level 1 is the second, larger grid: level 1 with number 7
    // gives "Cwpgh7.Fil", without a leading zero.
    return (level == 1 ? QStringLiteral("Cwpgh") : QStringLiteral("Cwpge")) + QString::number(number)
        + QStringLiteral(".Fil");
}

PuzzleFileRead readPuzzleFile(const QByteArray& bytes, int level)
{
    PuzzleFileRead result;
    DelimitedTextFile file(bytes);
    // The pattern record and 29 Down records before "END"; 20 Across records.
    const SectionedText read = readSectionedText(file, 4, {Crossword::kMaxDown + 2, Crossword::kMaxAcross});
    if (read.status == SectionedText::Status::CutShort) {
        result.reason = QStringLiteral("the Down section has no END record");
        return result;
    }
    if (!read.complete() || read.sections.size() != 2) {
        result.reason = QStringLiteral("the file is empty");
        return result;
    }
    if (!read.overfullSections.empty()) {
        result.reason = read.overfullSections.front() == 1 ? QStringLiteral("more than 29 Down records")
                                                            : QStringLiteral("more than 20 Across records");
        return result;
    }
    if (read.incompleteLastRecord) {
        result.reason = QStringLiteral("the last record has fewer than four fields");
        return result;
    }
    const auto& down = read.sections[0];
    const auto& across = read.sections[1];
    if (down.empty()) {
        result.reason = QStringLiteral("no pattern record");
        return result;
    }
    CrosswordPuzzle& p = result.puzzle;
    auto toEntry = [](const TextRecord& r) {
        return CrosswordEntry{r.size() > 0 ? r[0] : QString(), r.size() > 1 ? r[1] : QString(),
                              r.size() > 2 ? r[2] : QString(), r.size() > 3 ? r[3] : QString()};
    };
    for (std::size_t k = 0; k < down.size() && k < p.DownSlots.size(); ++k)
        p.DownSlots[k] = toEntry(down[k]);
    // Across records move up one slot so that entry 1 sits at index 1, as in the Down slots, where
    // index 0 holds the pattern record.
    for (std::size_t k = 0; k < across.size() && k + 1 < p.AcrossSlots.size(); ++k)
        p.AcrossSlots[k + 1] = toEntry(across[k]);
    // The pattern record is no entry: 25 records before END make 24 Down entries.
    p.DownEntryCount = int(down.size()) - 1;
    p.AcrossEntryCount = int(across.size());
    p.EntryCount = p.DownEntryCount + p.AcrossEntryCount;
    const int cells = Crossword::cellCount(level);
    // A short pattern is refused before the cut, as left() would return it short without
    // complaint; a longer one just loses its tail.
    if (p.DownSlots[0].NumberText.size() < cells) {
        result.reason = QStringLiteral("the pattern has %1 characters, %2 needed")
                            .arg(p.DownSlots[0].NumberText.size()).arg(cells);
        return result;
    }
    p.GridPattern = p.DownSlots[0].NumberText.left(cells);
    result.reason = validatePuzzle(p, level);
    return result;
}

PuzzleFileRead loadPuzzleFile(const QString& bareName, int level)
{
    const auto bytes = readRegularFile(ProgramFolder::resolve(bareName), kMaxContentFileSize);
    if (!bytes) {
        PuzzleFileRead result;
        result.reason = bareName + QStringLiteral(" cannot be opened");
        return result;
    }
    PuzzleFileRead result = readPuzzleFile(*bytes, level);
    // An empty reason means usable, so the name goes in front of a refusal only; adding it to an
    // accepted puzzle would turn it into a refused one.
    if (!result.usable())
        result.reason = bareName + QStringLiteral(": ") + result.reason;
    return result;
}

QByteArray writePuzzleFile(const CrosswordPuzzle& puzzle)
{
    auto record = [](const CrosswordEntry& e) {
        return writeDelimitedRecord({DelimitedField::text(e.NumberText), DelimitedField::text(e.Answer),
                                     DelimitedField::text(e.Clue), DelimitedField::text(e.StartCellText)});
    };
    QByteArray bytes = record(CrosswordEntry{puzzle.GridPattern, {}, {}, {}});
    for (int k = 1; k <= puzzle.DownEntryCount; ++k)
        bytes += record(puzzle.entry(Crossword::Down, k));
    bytes += record(CrosswordEntry{QStringLiteral("END"), {}, {}, {}});
    for (int k = 1; k <= puzzle.AcrossEntryCount; ++k)
        bytes += record(puzzle.entry(Crossword::Across, k));
    return bytes;
}

} // namespace vz
