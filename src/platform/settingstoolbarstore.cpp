#include "settingstoolbarstore.h"

#include "diskfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <unistd.h>

namespace vz {

namespace {

const QString kOrganisation = QStringLiteral("VelorAct");

QString keyOf(const QString& application, const QString& section, const QString& entry)
{
    return application + QLatin1Char('/') + section + QLatin1Char('/') + entry;
}

// A pipe there would hold the reading for good and a device could feed it without end;
// neither is a settings file of ours.
bool isOtherThanAFile(const QString& path)
{
    return QFileInfo::exists(path) && !isRegularFile(path);
}

// The file is in QSettings' INI format, and what follows reads and writes it as
// QSettings does, so that either can read what the other wrote.

bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int digitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// One line of the text. A line goes on past a line break inside quotes or after a
// backslash, and ends before a ';' outside quotes, which starts a comment.
struct IniLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1; // the first '=' outside quotes
};

// The next line from pos on, comments skipped; false at the end of the text. Every call
// moves on, so a walk over the text ends whatever the bytes.
bool nextLine(QByteArrayView text, qsizetype& pos, IniLine& line)
{
    const qsizetype size = text.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isIniSpace(text[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char next = text[i++];
                if (i < size && ((next == '\n' && text[i] == '\r') || (next == '\r' && text[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && text[i] != '\n' && text[i] != '\r')
                    ++i;
                while (i < size && isIniSpace(text[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return i > start;
}

// A section or key name: '\' stands for '/', %XX and %UXXXX for any other character.
QString unescapedName(QByteArrayView escaped)
{
    const QString decoded = QString::fromUtf8(escaped);
    QString name;
    for (qsizetype i = 0; i < decoded.size();) {
        if (decoded[i] == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (decoded[i] == u'%') {
            const bool wide = i + 1 < decoded.size() && decoded[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            char16_t code = 0;
            bool ok = first + digits <= decoded.size();
            for (qsizetype d = first; ok && d < first + digits; ++d) {
                const int value = decoded[d].unicode() < 0x80 ? digitValue(char(decoded[d].unicode()), 16) : -1;
                ok = value >= 0;
                code = char16_t(code * 16 + value);
            }
            if (ok) {
                name += QChar(code);
                i = first + digits;
                continue;
            }
        }
        name += decoded[i++];
    }
    return name;
}

QByteArray escapedName(const QString& name)
{
    QByteArray out;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/')
            out += '\\';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                 || c == u'-' || c == u'.')
            out += char(c);
        else if (c <= 0xFF)
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

// The section a line "[name]" opens ("[name" without its bracket too); the empty name is
// the section of the lines before any such line, written [General].
QString sectionOf(QByteArrayView line)
{
    const qsizetype close = line.indexOf(']');
    const QByteArrayView inner = line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
    if (inner.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (inner.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(inner.sliced(1));
    return unescapedName(inner);
}

QByteArray sectionLine(const QString& section)
{
    const QByteArray name = escapedName(section);
    if (name.isEmpty())
        return "[General]";
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return "[%" + name + ']';
    return '[' + name + ']';
}

struct IniValue {
    QString text;
    QStringList list;
    bool isList = false;
};

// A value: quotes keep commas and blanks, a comma outside quotes makes a list, a
// backslash escapes as in C (\n, \x1f, \017, \" ...), and unquoted trailing blanks go.
IniValue unescapedValue(QByteArrayView raw)
{
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'}, {'v', '\v'},   {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    IniValue value;
    QString& current = value.text;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const qsizetype size = raw.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool currentQuoted = false;
    bool chopAtEnd = true;
    qsizetype chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    const auto chopBlanks = [&] {
        while (current.size() > chopLimit && (current.back() == u' ' || current.back() == u'\t'))
            current.chop(1);
    };

    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= size) {
                chopAtEnd = false;
                break;
            }
            const char e = raw[i++];
            bool simple = false;
            for (const auto& escape : kEscapes) {
                if (e == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    simple = true;
                    break;
                }
            }
            const int base = e == 'x' ? 16 : (e >= '0' && e <= '7' ? 8 : 0);
            if (!simple && base == 16 && i >= size) {
                chopAtEnd = false;
                break;
            }
            if (!simple && base != 0 && (base == 8 || digitValue(raw[i], 16) >= 0)) {
                char32_t code = base == 8 ? char32_t(e - '0') : 0;
                for (int digit; i < size && (digit = digitValue(raw[i], base)) >= 0; ++i)
                    code = code * char32_t(base) + char32_t(digit);
                current += QChar(char16_t(code));
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
            } else if (!simple && (e == '\n' || e == '\r')) {
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted)
                chopBlanks();
            value.isList = true;
            value.list.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            qsizetype j = i + 1;
            while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            current += fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd && !currentQuoted)
        chopBlanks();
    if (value.isList)
        value.list.append(current);
    return value;
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && digitValue(char(c), 16) >= 0;
}

QByteArray escapedValue(const QString& value)
{
    // A leading '@' marks a value that is no plain text; a text's own is doubled.
    const QString text = value.startsWith(u'@') ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeHexDigit = false; // after \0 or \xNN, which a digit would run on
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeHexDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case u'\0': out += "\\0"; escapeHexDigit = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else if (c < 0x80) {
                out += char(c);
            } else {
                const qsizetype run = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                out += QStringView(text).sliced(i, run).toUtf8();
                i += run - 1;
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

// A list element or a value that starts with a single '@' is some other type QSettings
// stored, no layout.
std::optional<QString> plainText(const QString& value)
{
    if (!value.startsWith(u'@'))
        return value;
    if (value.startsWith(QLatin1String("@@")))
        return value.sliced(1);
    return std::nullopt;
}

// Where entry stands in the text as QSettings finds it: a section may come in several
// blocks, and the last line of that name counts.
struct EntrySpot {
    std::optional<IniLine> line;
    qsizetype sectionEnd = -1; // the end of the section's last block; -1 when it has none
};

EntrySpot findEntry(QByteArrayView text, const QString& section, const QString& entry)
{
    EntrySpot spot;
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    bool inSection = section.isEmpty();
    IniLine line;
    while (nextLine(text, pos, line)) {
        const QByteArrayView content = text.sliced(line.start, line.end - line.start);
        if (content.startsWith('[')) {
            if (inSection)
                spot.sectionEnd = line.start;
            inSection = sectionOf(content) == section;
        } else if (inSection && line.equals >= 0
                   && unescapedName(text.sliced(line.start, line.equals - line.start).trimmed()) == entry) {
            spot.line = line;
        }
    }
    if (inSection)
        spot.sectionEnd = text.size();
    return spot;
}

// The layout as layoutInSettingsText reads it; none when the entry is not there.
std::optional<QString> layoutEntry(const QByteArray& text, const QString& section, const QString& entry)
{
    const EntrySpot spot = findEntry(text, section, entry);
    if (!spot.line)
        return std::nullopt;
    const IniValue value = unescapedValue(
        QByteArrayView(text).sliced(spot.line->equals + 1, spot.line->end - spot.line->equals - 1));
    if (!value.isList)
        return plainText(value.text).value_or(QString());
    // Written by hand without quotes, a layout reads as a list.
    QStringList parts;
    for (const QString& part : value.list) {
        const std::optional<QString> plain = plainText(part);
        if (!plain)
            return QString();
        parts += *plain;
    }
    return parts.join(QLatin1Char(','));
}

// The file's text: of one larger than any of ours, the whole lines of its head, so that
// the layout at its start still reads and a save keeps them alone; none when it can't be
// read.
std::optional<QByteArray> readLayoutFile(const QString& path)
{
    std::optional<QByteArray> text = readRegularFileHead(path, kMaxLayoutFileSize + 1);
    if (text && text->size() > kMaxLayoutFileSize) {
        text->truncate(kMaxLayoutFileSize);
        text->truncate(std::max(text->lastIndexOf('\n'), text->lastIndexOf('\r')) + 1);
    }
    return text;
}

} // namespace

QString layoutInSettingsText(const QByteArray& text, const QString& section, const QString& entry)
{
    return layoutEntry(text, section, entry).value_or(QString());
}

QByteArray settingsTextWithLayout(const QByteArray& text, const QString& section, const QString& entry,
                                  const QString& layout)
{
    const QByteArray line = escapedName(entry) + '=' + escapedValue(layout);
    const QByteArray header = sectionLine(section);
    const EntrySpot spot = findEntry(text, section, entry);
    QByteArray result = text;
    if (spot.line) {
        // Blanks before a comment on the line stay with the comment.
        qsizetype end = spot.line->end;
        while (end > spot.line->equals + 1 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
            --end;
        result.replace(spot.line->start, end - spot.line->start, line);
    } else if (spot.sectionEnd >= 0 && spot.sectionEnd < text.size()) {
        result.insert(spot.sectionEnd, line + '\n'); // before the next section's line
    } else {
        if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
            result += '\n';
        if (spot.sectionEnd < 0)
            result += (result.isEmpty() ? QByteArray() : QByteArray("\n")) + header + '\n';
        result += line + '\n';
    }
    // An open quote or a last backslash in a damaged text swallows what follows it.
    if (layoutEntry(result, section, entry) != layout)
        return (section.isEmpty() ? QByteArray() : header + '\n') + line + '\n';
    return result;
}

int removeLeftoverLayoutCopies(const QString& tempFolder)
{
    static const QRegularExpression kName(QStringLiteral("^VelorAct-[A-Za-z0-9]{6}$"));
    // The copy, and the lock file its writer kept beside it; a kill could leave either.
    const QString copyName = QStringLiteral("layout.conf");
    const QString lockName = QStringLiteral("layout.conf.lock");
    const auto leftByACopy = [&](const QFileInfoList& inside) {
        if (inside.isEmpty() || inside.size() > 2)
            return false;
        for (const QFileInfo& file : inside) {
            if ((file.fileName() != copyName && file.fileName() != lockName) || file.isSymLink() || !file.isFile()
                || file.ownerId() != ::getuid())
                return false;
        }
        return true;
    };
    const QDir temp(tempFolder);
    int removed = 0;
    const QFileInfoList folders = temp.entryInfoList(
        {QStringLiteral("VelorAct-??????")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        // Only the user's own, and only the folder as the copy left it: anything else in
        // it is someone's that happens to bear the name.
        if (!kName.match(folder.fileName()).hasMatch() || folder.ownerId() != ::getuid())
            continue;
        const QFileInfoList inside = QDir(folder.filePath())
                                         .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
        if (!leftByACopy(inside))
            continue;
        // A copy still running holds its lock: the folder is its own. A stale lock, by
        // the lock's own test, is taken over, and taking it keeps any writer out while the
        // folder goes; letting it go removes it.
        QLockFile lock(QDir(folder.filePath()).filePath(lockName));
        if (!lock.tryLock())
            continue;
        const bool emptied = std::all_of(inside.begin(), inside.end(), [&](const QFileInfo& file) {
            return file.fileName() == lockName || QFile::remove(file.filePath());
        });
        lock.unlock();
        if (emptied && temp.rmdir(folder.fileName()))
            ++removed;
    }
    return removed;
}

SettingsToolbarStore::SettingsToolbarStore(const QString& configFolder)
    : m_folder(configFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                      : configFolder)
{
}

QString SettingsToolbarStore::location(const QString& application) const
{
    return QDir(m_folder).filePath(kOrganisation + QLatin1Char('/') + application + QStringLiteral(".conf"));
}

QString SettingsToolbarStore::load(const QString& application, const QString& section, const QString& entry)
{
    if (const auto held = m_unsaved.find(keyOf(application, section, entry)); held != m_unsaved.end())
        return held->second;
    const std::optional<QByteArray> content = readLayoutFile(location(application));
    return content ? layoutInSettingsText(*content, section, entry) : QString();
}

bool SettingsToolbarStore::save(const QString& application, const QString& section, const QString& entry,
                                const QString& layout)
{
    const QString path = location(application);
    bool saved = false;
    if (!isOtherThanAFile(path)) {
        // What the old file holds besides the layout is kept; one that can't be read is
        // started afresh.
        const QByteArray content =
            settingsTextWithLayout(readLayoutFile(path).value_or(QByteArray()), section, entry, layout);
        // A layout the format cannot carry is not reported as saved.
        saved = layoutEntry(content, section, entry) == layout
            && QDir().mkpath(QFileInfo(path).absolutePath()) && saveWholeFile(path, content) == SaveResult::Saved;
    }
    const QString key = keyOf(application, section, entry);
    if (saved)
        m_unsaved.erase(key);
    else
        m_unsaved[key] = layout;
    return saved;
}

} // namespace vz
