#include "programfolder.h"

#include "diskfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>

namespace vz {

namespace {

QString g_folder;

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

void ProgramFolder::setPath(const QString& folder)
{
    g_folder = QDir(folder).absolutePath();
    enter();
}

QString ProgramFolder::path()
{
    if (g_folder.isEmpty() && QCoreApplication::instance())
        g_folder = QCoreApplication::applicationDirPath();
    return g_folder;
}

void ProgramFolder::enter()
{
    const QString folder = path();
    if (!folder.isEmpty())
        QDir::setCurrent(folder);
}

QString ProgramFolder::resolve(const QString& bareName)
{
    const QDir dir(path());
    if (bareName.isEmpty())
        return dir.filePath(bareName);
    if (QFileInfo::exists(dir.filePath(bareName)))
        return dir.filePath(bareName);
    // Names with a folder part ("help/1000.html") are matched as given.
    if (bareName.contains(QLatin1Char('/')))
        return dir.filePath(bareName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(bareName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(bareName);
}

bool ProgramFolder::exists(const QString& bareName)
{
    return !bareName.isEmpty() && isRegularFile(resolve(bareName));
}

QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        // The bytes the code page leaves undefined read as U+0081 and so on; write them back.
        if (u <= 0x9F && kHighTable[u - 0x80] == 0)
            mapped = static_cast<char>(u);
        for (std::size_t i = 0; i < kHighTable.size(); ++i) {
            if (kHighTable[i] != 0 && kHighTable[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

QString fromCp1252(const char* data, qsizetype size)
{
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte >= 0x80 && byte <= 0x9F) {
            const char16_t u = kHighTable[byte - 0x80];
            // Undefined bytes keep their value, as the Windows conversion does.
            out.append(QChar(u ? u : char16_t(byte)));
        } else {
            out.append(QChar(char16_t(byte)));
        }
    }
    return out;
}

QString fromCp1252(const QByteArray& bytes)
{
    return fromCp1252(bytes.constData(), bytes.size());
}

} // namespace vz
