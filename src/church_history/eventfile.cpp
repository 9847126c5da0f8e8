/*
 * Turns the church-history event file into records in memory. Both entry points wrap their source
 * in a DelimitedTextFile and share one reading loop, which reports a missing, cut or overlong file
 * through flags in the result.
 */
#include "church_history/eventfile.h"

#include "shell/textfiles.h"

namespace vz {

QString eventInfoWithLineBreaks(QString info)
{
    info.replace(QLatin1Char('*'), QLatin1Char('\r'));
    return info;
}

EventFile readEventFile(DelimitedTextFile& file)
{
    EventFile result;
    result.opened = file.isOpen();
    if (!result.opened)
        return result;
    while (!file.atEnd()) {
        // Tested after atEnd, so a file of exactly 110 records ends normally and only a further
        // one sets overLong.
        if (result.count() == kEventCapacity) {
            result.overLong = true;
            break;
        }
        EventRecord record;
        // A record the end of the file cuts, even inside its last field's quotes, is dropped.
        const bool whole = file.readInteger(record.year) && file.readText(record.text) && file.readText(record.info)
                           && !file.lastFieldCut();
        if (!whole) {
            result.cutShort = true;
            break;
        }
        record.info = eventInfoWithLineBreaks(record.info);
        result.records.push_back(std::move(record));
    }
    return result;
}

EventFile readEventFileBytes(const QByteArray& bytes)
{
    DelimitedTextFile file(bytes);
    return readEventFile(file);
}

EventFile ReadEventFile()
{
    DelimitedTextFile file;
    file.open(kEventFileName);
    return readEventFile(file);
}

} // namespace vz
