/*
 * Reads the map quiz's records from a delimited text file or from bytes in memory. Both entry
 * points hand a reader to readMapFile, which checks that it is open, gathers whole records in file
 * order and sets a reason when nothing can be asked.
 */
#include "church_history/mapfile.h"

#include "shell/textfiles.h"

#include <algorithm>

namespace vz {

int MapFileContent::askableCount() const
{
    return int(std::count_if(records.begin(), records.end(), [](const MapQuestionRecord& r) { return r.askable(); }));
}

MapFileContent readMapFile(DelimitedTextFile& file)
{
    MapFileContent content;
    content.opened = file.isOpen();
    if (!content.opened) {
        content.reason = QStringLiteral("%1 could not be opened").arg(kMapFileName);
        return content;
    }
    while (!file.atEnd() && int(content.records.size()) < kMapFileCapacity) {
        MapQuestionRecord record;
        // A record the end of the file cuts short, even inside its last field's quotes,
        // is dropped.
        if (!file.readInteger(record.MarkerNumber) || !file.readText(record.QuestionText)
            || !file.readText(record.AnswerText) || !file.readText(record.AdditionalInfo) || file.lastFieldCut())
            break;
        // Records with no valid marker are stored too, since skipping one would shift the record
        // numbers of those after it.
        content.records.push_back(std::move(record));
    }
    // The records read stay in the content beside the reason, and opened stays true.
    if (content.askableCount() == 0)
        content.reason = QStringLiteral("%1 holds no record with a marker from 1 to %2")
                             .arg(kMapFileName)
                             .arg(kMapMarkerCount);
    return content;
}

MapFileContent readMapBytes(const QByteArray& bytes)
{
    DelimitedTextFile file(bytes);
    return readMapFile(file);
}

MapFileContent ReadMapFile()
{
    DelimitedTextFile file;
    file.open(kMapFileName);
    return readMapFile(file);
}

} // namespace vz
