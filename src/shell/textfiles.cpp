#include "shell/textfiles.h"

#include "platform/diskfiles.h"
#include "platform/programfolder.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace vz {

namespace {

// Content files are a few hundred kilobytes; anything near this is no content file.
constexpr qint64 kMaxFileSize = kMaxContentFileSize;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDelimiter(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number at the start of a field: 0 when there is none, nullopt when it is
// too large for a double.
std::optional<double> leadingNumber(const char* begin, qsizetype size)
{
    const char* const end = begin + size;
    const char* p = begin;
    while (p < end && isBlank(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    const char* const start = p;
    bool digits = false;
    while (p < end && isDigit(*p)) {
        ++p;
        digits = true;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && isDigit(*p)) {
            ++p;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '-' || *q == '+'))
            ++q;
        if (q < end && isDigit(*q)) {
            while (q < end && isDigit(*q))
                ++q;
            p = q;
        }
    }
    double value = 0.0;
    // from_chars ignores the locale, unlike strtod under a running application.
    const auto [ptr, ec] = std::from_chars(start, p, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return std::nullopt;
    if (ec != std::errc() || ptr == start)
        return 0.0;
    return negative ? -value : value;
}

bool isEndRecord(const TextRecord& record)
{
    return !record.empty() && record.front() == QLatin1String("END");
}

} // namespace

DelimitedTextFile::DelimitedTextFile(QByteArray bytes)
    : m_bytes(std::move(bytes))
    , m_open(true)
{
}

bool DelimitedTextFile::open(const QString& bareName)
{
    m_bytes.clear();
    m_pos = 0;
    m_open = false;
    if (bareName.isEmpty())
        return false;
    // Only a regular file: a pipe or device in its place would hang or never end.
    auto bytes = readRegularFile(ProgramFolder::resolve(bareName), kMaxFileSize);
    if (!bytes)
        return false;
    m_bytes = std::move(*bytes);
    m_open = true;
    return true;
}

bool DelimitedTextFile::nextField(qsizetype& start, qsizetype& length)
{
    const qsizetype size = m_bytes.size();
    if (m_pos >= size)
        return false;
    const char* const data = m_bytes.constData();
    qsizetype p = m_pos;
    while (p < size && isBlank(data[p]))
        ++p;
    m_lastFieldCut = false;
    if (p < size && data[p] == '"') {
        start = p + 1;
        qsizetype close = m_bytes.indexOf('"', start);
        if (close < 0) {
            close = size;
            m_lastFieldCut = true;
        }
        length = close - start;
        p = close < size ? close + 1 : size;
        while (p < size && !isDelimiter(data[p]))
            ++p;
    } else {
        start = p;
        while (p < size && !isDelimiter(data[p]))
            ++p;
        qsizetype end = p;
        while (end > start && isBlank(data[end - 1]))
            --end;
        length = end - start;
    }
    const auto skipLineEnd = [&] {
        if (data[p] == '\r' && p + 1 < size && data[p + 1] == '\n')
            p += 2;
        else
            ++p;
    };
    if (p < size) {
        const bool comma = data[p] == ',';
        skipLineEnd();
        // A record broken after a comma reads as if it stood on one line.
        if (comma) {
            qsizetype q = p;
            while (q < size && isBlank(data[q]))
                ++q;
            if (q < size && (data[q] == '\r' || data[q] == '\n')) {
                p = q;
                skipLineEnd();
            }
        }
    }
    m_pos = p;
    return true;
}

bool DelimitedTextFile::readText(QString& value)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!nextField(start, length))
        return false;
    value = fromCp1252(m_bytes.constData() + start, length);
    return true;
}

bool DelimitedTextFile::readInteger(std::int16_t& value)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!nextField(start, length))
        return false;
    const std::optional<double> number = leadingNumber(m_bytes.constData() + start, length);
    if (!number)
        return true;
    // The default rounding mode rounds half to even.
    const double rounded = std::nearbyint(*number);
    if (rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())
        value = static_cast<std::int16_t>(rounded);
    return true;
}

bool DelimitedTextFile::readSingle(float& value)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!nextField(start, length))
        return false;
    const std::optional<double> number = leadingNumber(m_bytes.constData() + start, length);
    if (number && std::fabs(*number) <= double(std::numeric_limits<float>::max()))
        value = static_cast<float>(*number);
    return true;
}

int SectionedText::count(int section) const
{
    if (section < 1 || section > int(sections.size()))
        return 0;
    return int(sections[section - 1].size());
}

SectionedText readSectionedTextFile(const QString& bareName, int fieldCount, const std::vector<int>& capacities)
{
    DelimitedTextFile file;
    if (!file.open(bareName)) {
        SectionedText result;
        result.sections.resize(capacities.size());
        result.reason = QStringLiteral("%1 could not be opened").arg(bareName);
        return result;
    }
    return readSectionedText(file, fieldCount, capacities);
}

SectionedText readSectionedText(DelimitedTextFile& file, int fieldCount, const std::vector<int>& capacities)
{
    SectionedText result;
    const int sectionCount = int(capacities.size());
    result.sections.resize(capacities.size());
    if (!file.isOpen() || fieldCount < 1 || sectionCount < 1) {
        result.reason = file.isOpen() ? QStringLiteral("no fields or no sections to read")
                                      : QStringLiteral("the file is not open");
        return result;
    }

    // The next record; false at the end of the file. A record the end cuts off is
    // returned with its missing fields empty and `complete` false.
    auto readRecord = [&](TextRecord& record, bool& complete) {
        record.assign(std::size_t(fieldCount), QString());
        if (!file.readText(record[0]))
            return false;
        complete = true;
        for (int f = 1; f < fieldCount && complete; ++f)
            complete = file.readText(record[std::size_t(f)]);
        // A last field the end cuts inside its quotes is no whole field either.
        complete = complete && !file.lastFieldCut();
        return true;
    };

    for (int s = 0; s < sectionCount; ++s) {
        const bool last = s == sectionCount - 1;
        // A closing "END" record needs the last position, so it is not available to records.
        const int room = std::max(0, last ? capacities[std::size_t(s)] : capacities[std::size_t(s)] - 1);
        std::vector<TextRecord>& section = result.sections[std::size_t(s)];
        bool closed = false;
        bool overfull = false;
        TextRecord record;
        bool complete = true;
        while (readRecord(record, complete)) {
            if (!complete)
                result.incompleteLastRecord = true;
            if (!last && isEndRecord(record)) {
                closed = true;
                break;
            }
            if (!complete)
                break;
            if (int(section.size()) < room)
                section.push_back(std::move(record));
            else
                overfull = true;
        }
        if (overfull)
            result.overfullSections.push_back(s + 1);
        if (!last && !closed) {
            result.status = SectionedText::Status::CutShort;
            result.cutShortSection = s + 1;
            result.reason = QStringLiteral("the file ends in section %1 before its END record").arg(s + 1);
            return result;
        }
    }
    result.status = SectionedText::Status::Complete;
    if (!result.overfullSections.empty())
        result.reason = QStringLiteral("section %1 holds more records than fit").arg(result.overfullSections.front());
    else if (result.incompleteLastRecord)
        result.reason = QStringLiteral("the file ends inside its last record");
    return result;
}

DelimitedField DelimitedField::text(const QString& value)
{
    QString quotable = value;
    quotable.replace(QLatin1Char('"'), QLatin1Char('\''));
    return DelimitedField('"' + toCp1252(quotable) + '"');
}

DelimitedField DelimitedField::integer(std::int64_t value)
{
    return DelimitedField(QByteArray::number(static_cast<qlonglong>(value)));
}

DelimitedField DelimitedField::single(float value)
{
    if (!std::isfinite(value))
        return DelimitedField(QByteArrayLiteral("0"));
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return DelimitedField(QByteArrayLiteral("0"));
    return DelimitedField(QByteArray(buffer, end - buffer));
}

QByteArray writeDelimitedRecord(const std::vector<DelimitedField>& fields)
{
    QByteArray line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(',');
        line.append(fields[i].bytes());
    }
    line.append("\r\n");
    return line;
}

} // namespace vz
