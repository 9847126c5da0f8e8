#pragma once
// The read-only text content files: a stream of comma- or line-separated fields in
// Windows-1252, and files of consecutive sections each closed by an "END" record.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace vz {

// Reads fields one after another from the whole file's bytes.
//
// A field ends at a comma or a line end (CR LF, lone LF or lone CR), and a line end
// separates fields as a comma does: "a,,b" and "a\r\n\r\nb" both give a, "", b. A line end
// right after a comma (blanks between allowed) belongs to that comma, so a record broken
// after a comma reads as if on one line: "a,\r\nb" gives a, b. While any byte is left
// there is a field, so a line end that ends the file adds none.
// Blanks (spaces, tabs) before a field are skipped. A field opening with a double quote
// runs to the next double quote (commas and line ends included, to the end of the file
// when none follows) and whatever follows the closing quote up to the delimiter is
// skipped. An unquoted field runs to the delimiter, trailing blanks removed.
class DelimitedTextFile {
public:
    DelimitedTextFile() = default;
    // Reads from the given bytes as if they were a file's content.
    explicit DelimitedTextFile(QByteArray bytes);

    // Reads the file by its bare name, read-only; a missing file is never created.
    // False when it can't be opened (no fields then).
    bool open(const QString& bareName);
    bool isOpen() const { return m_open; }
    // No field is left.
    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // Each reads the next field; past the last field they return false and leave the
    // value as it was. Numbers take the decimal number at the field's start (an empty or
    // non-numeric field reads 0); an integer rounds half to even, and a number outside
    // the value's range leaves the value as it was (the field is still used up).
    bool readText(QString& value);
    bool readInteger(std::int16_t& value);
    bool readSingle(float& value);
    // The field read last opened with a double quote and the end of the file came
    // before its closing one: the file was cut inside it.
    bool lastFieldCut() const { return m_lastFieldCut; }

private:
    // The next field's bytes within m_bytes.
    bool nextField(qsizetype& start, qsizetype& length);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    bool m_open = false;
    bool m_lastFieldCut = false;
};

using TextRecord = std::vector<QString>;

// A sectioned file as read: every section's records (each of the requested number of
// text fields), and how the reading went.
struct SectionedText {
    enum class Status {
        Complete,  // every section was reached; the last ran to the end of the file
        NotOpened, // the file could not be opened (or the layout asked for is empty)
        CutShort,  // the file ended in section `cutShortSection`, before its "END" record
    };
    Status status = Status::NotOpened;
    std::vector<std::vector<TextRecord>> sections;
    // 1-based; 0 when no section was cut short.
    int cutShortSection = 0;
    // 1-based numbers of sections that held more records than fit; the records that did
    // not fit were read and dropped, so later sections still start in the right place.
    std::vector<int> overfullSections;
    // The file ended inside a record; that record was dropped (it still closes its
    // section when its first field is "END").
    bool incompleteLastRecord = false;
    // For a developer: what was wrong, empty when nothing.
    QString reason;

    bool complete() const { return status == Status::Complete; }
    // Records of section 1 to S; 0 for a section that does not exist.
    int count(int section) const;
};

// Reads S = capacities.size() sections of records of fieldCount text fields. Every section
// but the last ends at a record whose first field is exactly "END" (that record belongs to
// no section); the last runs to the end of the file. A section of capacity N closed by
// "END" keeps at most N - 1 records, the last section at most N.
SectionedText readSectionedTextFile(const QString& bareName, int fieldCount, const std::vector<int>& capacities);
SectionedText readSectionedText(DelimitedTextFile& file, int fieldCount, const std::vector<int>& capacities);

// One field of a record in the written form: a text in double quotes or a bare number.
class DelimitedField {
public:
    // A double quote can't be written inside a quoted text; it becomes an apostrophe.
    static DelimitedField text(const QString& value);
    static DelimitedField integer(std::int64_t value);
    // Shortest decimal form that reads back to the same value, point before any fraction.
    static DelimitedField single(float value);

    const QByteArray& bytes() const { return m_bytes; }

private:
    explicit DelimitedField(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    QByteArray m_bytes;
};

// One line: the fields separated by commas, ended by CR LF, in Windows-1252.
QByteArray writeDelimitedRecord(const std::vector<DelimitedField>& fields);

} // namespace vz
