#include "shell/recordfile.h"

#include "platform/diskfiles.h"
#include "platform/programfolder.h"

#include <QBuffer>
#include <QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <map>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace vz {

namespace {

constexpr int kMinLength = 2;
// Far above any record in use; keeps a stray argument from allocating a huge buffer.
constexpr int kMaxLength = 1 << 20;
// The classic file functions stop at 2 GB; a record past that is no record.
constexpr qint64 kMaxFileSize = std::numeric_limits<std::int32_t>::max();

constexpr std::uint16_t kTagEmpty = 0;
constexpr std::uint16_t kTagInteger = 3;
constexpr std::uint16_t kTagText = 8;

bool validLength(int length)
{
    return length >= kMinLength && length <= kMaxLength;
}

std::uint16_t u16At(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at])
                                      | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::int32_t i32At(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

void appendU16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void appendI32(QByteArray& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The length and characters of a text from `at`; a length beyond `maxLength` marks a
// damaged record, and a text the record's bytes cut off is no text: both read as "".
QString textAt(const QByteArray& record, qsizetype at, qsizetype maxLength)
{
    if (record.size() - at < 2)
        return {};
    const qsizetype length = u16At(record, at);
    if (length > maxLength || record.size() - at - 2 < length)
        return {};
    return fromCp1252(record.constData() + at + 2, length);
}

// A text value: its length and its characters, or nothing when it can't fit.
bool formText(QByteArray& out, const QString& text, qsizetype maxLength)
{
    const QByteArray bytes = toCp1252(text);
    if (bytes.size() > maxLength || bytes.size() > std::numeric_limits<std::uint16_t>::max())
        return false;
    appendU16(out, static_cast<std::uint16_t>(bytes.size()));
    out.append(bytes);
    return true;
}

// Records whose write failed in this run, by file path, record length and number: the
// whole record as it would have been written.
using HeldKey = std::tuple<QString, int, int>;

std::map<HeldKey, QByteArray>& heldRecords()
{
    static std::map<HeldKey, QByteArray> held;
    return held;
}

QString fullPath(const QString& bareName)
{
    return QFileInfo(ProgramFolder::resolve(bareName)).absoluteFilePath();
}

} // namespace

RecordFile::RecordFile(const QString& bareName, int recordLength, Access access, FailedWrite failedWrite)
    : m_length(recordLength), m_holdFailedWrites(failedWrite == FailedWrite::Held)
{
    if (!validLength(recordLength) || bareName.isEmpty())
        return;
    m_path = fullPath(bareName);
    m_file.setFileName(m_path);
    m_device = &m_file;
    // ReadWrite creates a missing file; a file we may not write is still read. Unbuffered,
    // so that a write that fails says so at once: a buffered one fails later, and a
    // failed flush makes the file's size read as 0. Anything but a regular file by the
    // name stays unopened, as a damaged file: its records read as empty.
    if (access == Access::ReadWrite && openDescriptor(O_RDWR | O_CREAT, QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_writable = true;
        return;
    }
    openDescriptor(O_RDONLY, QIODevice::ReadOnly);
}

bool RecordFile::openDescriptor(int flags, QIODevice::OpenMode mode)
{
    const int fd = openRegularFile(m_path, flags);
    if (fd < 0)
        return false;
    if (m_file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

RecordFile::RecordFile(QIODevice& device, int recordLength)
    : m_length(recordLength)
{
    if (!validLength(recordLength))
        return;
    m_device = &device;
    m_writable = device.isWritable();
}

RecordFile::~RecordFile()
{
    if (m_file.isOpen())
        m_file.close();
}

qint64 RecordFile::size() const
{
    return isOpen() ? m_device->size() : -1;
}

bool RecordFile::validNumber(int number) const
{
    return number >= 1 && qint64(number) * m_length <= kMaxFileSize;
}

QByteArray RecordFile::readRecord(int number)
{
    if (!validNumber(number))
        return {};
    if (!m_path.isEmpty()) {
        const auto held = heldRecords().find({m_path, m_length, number});
        if (held != heldRecords().end())
            return held->second;
    }
    if (!isOpen())
        return {};
    const qint64 offset = qint64(number - 1) * m_length;
    if (offset >= m_device->size() || !m_device->seek(offset))
        return {};
    // Only the record's own bytes: a damaged value never reaches into the next record.
    return m_device->read(m_length);
}

bool RecordFile::writeRecord(int number, const QByteArray& value)
{
    if (!validNumber(number) || value.size() > m_length)
        return false;
    QByteArray record = value;
    record.append(QByteArray(m_length - value.size(), '\0'));
    const bool written = isOpen() && m_writable && putRecord(number, record);
    if (!m_path.isEmpty()) {
        if (written)
            heldRecords().erase({m_path, m_length, number});
        else if (m_holdFailedWrites)
            heldRecords()[{m_path, m_length, number}] = record;
    }
    return written;
}

bool RecordFile::putRecord(int number, const QByteArray& record)
{
    const qint64 offset = qint64(number - 1) * m_length;
    const qint64 oldSize = m_device->size();
    // The bytes the record will cover, to be put back when the write fails part-way.
    QByteArray before;
    if (offset < oldSize) {
        const qint64 kept = std::min<qint64>(m_length, oldSize - offset);
        if (!m_device->seek(offset) || (before = m_device->read(kept)).size() != kept)
            return false;
    }
    // Records skipped over must read as empty, so the gap is filled with zero bytes
    // (a seek past the end leaves it undefined).
    if ((oldSize >= offset || setDeviceSize(offset)) && putBytes(offset, record))
        return true;
    // Nothing beyond this record's own bytes may change: what the write added past the
    // old end goes again (the file never ends up shorter than it was), and the record
    // gets its old bytes back.
    if (m_device->size() > oldSize)
        setDeviceSize(oldSize);
    if (!before.isEmpty())
        putBytes(offset, before);
    return false;
}

bool RecordFile::putBytes(qint64 offset, const QByteArray& bytes)
{
    // A file's bytes go straight to its descriptor, so an error of the disk is the
    // answer of this very call.
    if (m_device == &m_file)
        return writeAllAt(m_file.handle(), bytes.constData(), bytes.size(), offset);
    return m_device->seek(offset) && m_device->write(bytes) == bytes.size();
}

bool RecordFile::setDeviceSize(qint64 size)
{
    if (auto* file = qobject_cast<QFileDevice*>(m_device))
        return file->resize(size);
    if (auto* buffer = qobject_cast<QBuffer*>(m_device)) {
        QByteArray& bytes = buffer->buffer();
        if (size > bytes.size())
            bytes.append(QByteArray(size - bytes.size(), '\0'));
        else
            bytes.truncate(size);
        return true;
    }
    return false;
}

QString RecordFile::readText(int number)
{
    return textAt(readRecord(number), 0, m_length - 2);
}

std::int16_t RecordFile::readInteger(int number)
{
    const QByteArray record = readRecord(number);
    if (record.size() < 2)
        return 0;
    return static_cast<std::int16_t>(u16At(record, 0));
}

TaggedValue RecordFile::readTagged(int number)
{
    const QByteArray record = readRecord(number);
    if (record.size() < 2)
        return {};
    switch (u16At(record, 0)) {
    case kTagInteger:
        if (record.size() < 6)
            return {};
        return TaggedValue::fromInteger(i32At(record, 2));
    case kTagText: {
        if (record.size() < 4)
            return {};
        const qsizetype length = u16At(record, 2);
        if (length > m_length - 4 || record.size() - 4 < length)
            return {};
        return TaggedValue::fromText(fromCp1252(record.constData() + 4, length));
    }
    default:
        // Tag 0 and any tag we never write.
        return {};
    }
}

bool RecordFile::writeText(int number, const QString& text)
{
    QByteArray value;
    return formText(value, text, m_length - 2) && writeRecord(number, value);
}

bool RecordFile::writeInteger(int number, std::int16_t value)
{
    QByteArray bytes;
    appendU16(bytes, static_cast<std::uint16_t>(value));
    return writeRecord(number, bytes);
}

bool RecordFile::writeTagged(int number, const TaggedValue& value)
{
    QByteArray bytes;
    switch (value.kind) {
    case TaggedValue::Kind::Empty:
        appendU16(bytes, kTagEmpty);
        break;
    case TaggedValue::Kind::Integer:
        appendU16(bytes, kTagInteger);
        appendI32(bytes, value.integer);
        break;
    case TaggedValue::Kind::Text:
        appendU16(bytes, kTagText);
        if (!formText(bytes, value.text, m_length - 4))
            return false;
        break;
    }
    return writeRecord(number, bytes);
}

// The free functions touch no file for a record that can't exist.
QString ReadTextRecord(const QString& bareName, int recordLength, int number)
{
    if (number < 1 || !validLength(recordLength))
        return {};
    return RecordFile(bareName, recordLength).readText(number);
}

bool WriteTextRecord(const QString& bareName, int recordLength, int number, const QString& text)
{
    if (number < 1 || !validLength(recordLength))
        return false;
    return RecordFile(bareName, recordLength).writeText(number, text);
}

std::int16_t ReadIntegerRecord(const QString& bareName, int recordLength, int number)
{
    if (number < 1 || !validLength(recordLength))
        return 0;
    return RecordFile(bareName, recordLength).readInteger(number);
}

bool WriteIntegerRecord(const QString& bareName, int recordLength, int number, std::int16_t value)
{
    if (number < 1 || !validLength(recordLength))
        return false;
    return RecordFile(bareName, recordLength).writeInteger(number, value);
}

TaggedValue ReadTaggedRecord(const QString& bareName, int recordLength, int number)
{
    if (number < 1 || !validLength(recordLength))
        return {};
    return RecordFile(bareName, recordLength).readTagged(number);
}

bool WriteTaggedRecord(const QString& bareName, int recordLength, int number, const TaggedValue& value)
{
    if (number < 1 || !validLength(recordLength))
        return false;
    return RecordFile(bareName, recordLength).writeTagged(number, value);
}

std::optional<QByteArray> ReadRecordFileToKeep(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || (info.isFile() && info.size() > kMaxKeptRecordFileSize))
        return QByteArray();
    return readRegularFile(path, kMaxKeptRecordFileSize);
}

bool ReplaceTextRecords(const QString& bareName, int recordLength, const QStringList& texts)
{
    if (!validLength(recordLength) || bareName.isEmpty())
        return false;
    QByteArray records;
    for (const QString& text : texts) {
        QByteArray value;
        if (!formText(value, text, recordLength - 2))
            return false;
        value.append(QByteArray(recordLength - value.size(), '\0'));
        records.append(value);
    }

    const QString path = fullPath(bareName);
    // What follows the replaced records stays, byte for byte; a file that can't be read
    // is not replaced, so none of it is lost.
    SaveResult result = SaveResult::Failed;
    const std::optional<QByteArray> old = ReadRecordFileToKeep(path);
    if (old) {
        if (old->size() > records.size())
            records.append(old->mid(records.size()));
        result = saveWholeFile(path, records);
    }
    // No replace where the folder takes no new file: then record by record, each write
    // as safe as a single one.
    if (result == SaveResult::FolderRefused) {
        RecordFile file(bareName, recordLength);
        bool all = true;
        for (int n = 1; n <= int(texts.size()); ++n)
            all = file.writeText(n, texts[n - 1]) && all;
        return all;
    }
    const bool written = result == SaveResult::Saved;
    for (int n = 1; n <= int(texts.size()); ++n) {
        const HeldKey key{path, recordLength, n};
        if (written)
            heldRecords().erase(key);
        else
            heldRecords()[key] = records.mid(qsizetype(n - 1) * recordLength, recordLength);
    }
    return written;
}

QString ReadTextRecord(const RecordRef& record)
{
    return ReadTextRecord(QString::fromLatin1(record.file), record.length, record.number);
}

bool WriteTextRecord(const RecordRef& record, const QString& text)
{
    return WriteTextRecord(QString::fromLatin1(record.file), record.length, record.number, text);
}

std::int16_t ReadIntegerRecord(const RecordRef& record)
{
    return ReadIntegerRecord(QString::fromLatin1(record.file), record.length, record.number);
}

bool WriteIntegerRecord(const RecordRef& record, std::int16_t value)
{
    return WriteIntegerRecord(QString::fromLatin1(record.file), record.length, record.number, value);
}

TaggedValue ReadTaggedRecord(const RecordRef& record)
{
    return ReadTaggedRecord(QString::fromLatin1(record.file), record.length, record.number);
}

bool WriteTaggedRecord(const RecordRef& record, const TaggedValue& value)
{
    return WriteTaggedRecord(QString::fromLatin1(record.file), record.length, record.number, value);
}

} // namespace vz
