#pragma once
// Files of fixed-length records in the program folder: record n of length L lies at
// (n - 1) * L and holds one little-endian value at its start (a text, a 16-bit integer
// or a tagged value), zero filler after it. Every access opens the file, creating it
// empty when missing (a read too, unless it asks for reading only), and closes it again.
//
// A write that fails (a full disk, an I/O error, a file or folder that may not be
// written) leaves the file as it was and touches no other record. The value is then
// held in memory for the rest of the run, so that later reads of that record in this
// run give what the user chose; the next run reads the file's old value. A file opened
// with FailedWrite::Dropped holds nothing back: its reads give what the file holds.

#include "shell/appstate.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QIODevice;

namespace vz {

// One record of one file: the settings map names each record it uses this way.
struct RecordRef {
    const char* file;
    int length;
    int number;
};

class RecordFile {
public:
    enum class Access { ReadWrite, ReadOnly };
    enum class FailedWrite { Held, Dropped };
    // Opens the file for reading and writing, or for reading only when it can't be written
    // or only reading is asked for; a missing file read only is not made and reads as empty.
    RecordFile(const QString& bareName, int recordLength, Access access = Access::ReadWrite,
               FailedWrite failedWrite = FailedWrite::Held);
    // Records held by an open device of the caller's (a buffer in memory); nothing is
    // held back for it when a write fails.
    RecordFile(QIODevice& device, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool isOpen() const { return m_device && m_device->isOpen(); }
    bool isWritable() const { return m_writable; }
    int recordLength() const { return m_length; }

    // Records beyond the end, cut off by it or damaged read as empty: "", 0, Empty.
    QString readText(int number);
    std::int16_t readInteger(int number);
    TaggedValue readTagged(int number);

    // False when nothing was written: a text too long for the record (more than L - 2
    // characters, L - 4 in a tagged value), a file that can't be written, a bad number.
    // The record then keeps its content. Characters outside Windows-1252 are stored as "?".
    bool writeText(int number, const QString& text);
    bool writeInteger(int number, std::int16_t value);
    bool writeTagged(int number, const TaggedValue& value);

    // The file's length as it stands (for tests and diagnostics); -1 when not open.
    qint64 size() const;

private:
    bool openDescriptor(int flags, QIODevice::OpenMode mode);
    QByteArray readRecord(int number);
    bool writeRecord(int number, const QByteArray& value);
    bool putRecord(int number, const QByteArray& record);
    bool putBytes(qint64 offset, const QByteArray& bytes);
    bool setDeviceSize(qint64 size);
    bool validNumber(int number) const;

    QFile m_file;
    QIODevice* m_device = nullptr;
    // The file's full path, the key of its held records; empty for a caller's device.
    QString m_path;
    int m_length = 0;
    bool m_writable = false;
    bool m_holdFailedWrites = true;
};

QString ReadTextRecord(const QString& bareName, int recordLength, int number);
bool WriteTextRecord(const QString& bareName, int recordLength, int number, const QString& text);
std::int16_t ReadIntegerRecord(const QString& bareName, int recordLength, int number);
bool WriteIntegerRecord(const QString& bareName, int recordLength, int number, std::int16_t value);
TaggedValue ReadTaggedRecord(const QString& bareName, int recordLength, int number);
bool WriteTaggedRecord(const QString& bareName, int recordLength, int number, const TaggedValue& value);

// No file of records we write comes near this size. A larger one is damaged past our
// records: a save of the whole file keeps its own records and drops the rest unread.
inline constexpr qint64 kMaxKeptRecordFileSize = 1024 * 1024;

// The record file at path as a save of the whole file builds on it: its bytes, or none
// when it is missing or larger than kMaxKeptRecordFileSize; nullopt when it can't be
// read, so that it is not replaced.
std::optional<QByteArray> ReadRecordFileToKeep(const QString& path);

// Texts 1 to n as records 1 to n, written in one atomic replace of the whole file (what
// lies beyond record n is kept, unless the file is larger than kMaxKeptRecordFileSize),
// so that a crash never leaves some old and some new.
// Where the folder allows no replace, record by record. False when a text is too long
// for its record (nothing is written) or the write failed (the file is as it was and
// the texts are held for this run, as for a single record).
bool ReplaceTextRecords(const QString& bareName, int recordLength, const QStringList& texts);

QString ReadTextRecord(const RecordRef& record);
bool WriteTextRecord(const RecordRef& record, const QString& text);
std::int16_t ReadIntegerRecord(const RecordRef& record);
bool WriteIntegerRecord(const RecordRef& record, std::int16_t value);
TaggedValue ReadTaggedRecord(const RecordRef& record);
bool WriteTaggedRecord(const RecordRef& record, const TaggedValue& value);

} // namespace vz
