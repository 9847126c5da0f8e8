#include "namelists.h"

#include "platform/diskfiles.h"
#include "platform/programfolder.h"
#include "shell/textfiles.h"


namespace vz {

namespace {

// Every entry of 1 to count must hold a name: a short or damaged file can't be played.
void requireAllNames(NameList& list, const char* file)
{
    for (int k = 1; k <= list.count; ++k) {
        if (list.names[std::size_t(k)].isEmpty()) {
            list.reason = QStringLiteral("%1: entry %2 is empty or missing").arg(QLatin1String(file)).arg(k);
            return;
        }
    }
}

// Text n of a file of fixed records holding a 2-byte little-endian length and the
// characters; a record past the end, cut short or with an impossible length reads empty.
QString lengthPrefixedRecord(const QByteArray& bytes, int recordLength, int number)
{
    const qsizetype at = qsizetype(number - 1) * recordLength;
    if (at < 0 || at + 2 > bytes.size())
        return {};
    const int length = int(std::uint8_t(bytes[at])) | (int(std::uint8_t(bytes[at + 1])) << 8);
    if (length > recordLength - 2 || at + 2 + length > bytes.size())
        return {};
    return fromCp1252(bytes.constData() + at + 2, length);
}

QByteArray readWhole(const QString& bareName, bool& found)
{
    found = false;
    if (!ProgramFolder::exists(bareName))
        return {};
    auto bytes = readRegularFile(ProgramFolder::resolve(bareName), kMaxContentFileSize);
    if (!bytes)
        return {};
    found = true;
    return std::move(*bytes);
}

} // namespace

NameList readPresidentNames(const QByteArray& bytes)
{
    NameList list;
    list.count = kMaxNames;
    DelimitedTextFile file(bytes);
    for (int k = 1; k <= 15; ++k) {
        if (!file.readText(list.names[std::size_t(k)]) || !file.readText(list.details[std::size_t(k)])
            || file.lastFieldCut()) {
            // A record the end of the file cuts is no record: the list is short of it.
            list.names[std::size_t(k)].clear();
            list.details[std::size_t(k)].clear();
            break;
        }
    }
    list.names[16] = kSixteenthPresident;
    list.details[16] = kSixteenthPresidentDetail;
    requireAllNames(list, "Prestxt.Fil");
    return list;
}

NameList readBookOfMormonNames(const QByteArray& bytes)
{
    NameList list;
    list.count = 15;
    for (int k = 1; k <= list.count; ++k)
        list.names[std::size_t(k)] = lengthPrefixedRecord(bytes, 20, k);
    requireAllNames(list, "BofMrnd.Fil");
    return list;
}

NameList readNewTestamentNames(const QByteArray& bytes)
{
    NameList list;
    list.count = 16;
    for (int k = 1; k <= list.count; ++k) {
        QString name = lengthPrefixedRecord(bytes, 40, k);
        const qsizetype hash = name.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            name[hash] = QChar(13);
        list.names[std::size_t(k)] = name;
    }
    requireAllNames(list, "NTrnd.Fil");
    return list;
}

NameList LoadNameList(int variant)
{
    const char* name = variant == 1 ? "Prestxt.Fil" : variant == 2 ? "BofMrnd.Fil" : "NTrnd.Fil";
    bool found = false;
    const QByteArray bytes = readWhole(QLatin1String(name), found);
    NameList list;
    switch (variant) {
    case 1: list = readPresidentNames(bytes); break;
    case 2: list = readBookOfMormonNames(bytes); break;
    case 3: list = readNewTestamentNames(bytes); break;
    default: list.reason = QStringLiteral("no list for variant %1").arg(variant); return list;
    }
    if (!found)
        list.reason = QStringLiteral("%1 is missing or can't be read").arg(QLatin1String(name));
    return list;
}

} // namespace vz
