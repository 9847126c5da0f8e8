#include "platform/programfolder.h"
#include "shell/textfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vz {
namespace {

QStringList allFields(const QByteArray& bytes)
{
    DelimitedTextFile file(bytes);
    QStringList fields;
    QString field;
    while (file.readText(field))
        fields << field;
    return fields;
}

TEST(DelimitedTextFile, FieldsByTheReadRules)
{
    struct Case {
        QByteArray bytes;
        QStringList fields;
    };
    const Case cases[] = {
        {"\"one, two, three\",x\r\n", {"one, two, three", "x"}},
        {"\"q\"\r\n\"a\"\r\n", {"q", "a"}}, // split over two lines
        {"\"q\",\r\n\"a\"\r\n", {"q", "a"}}, // split after the comma
        {"\"q\",\"a\"\r\n", {"q", "a"}},
        {"\"abc\" tail,d", {"abc", "d"}},
        {"  a b \t,\tc", {"a b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"a\r\n", {"a"}},
        {"\"\",\"\"", {"", ""}},
        {"\"never closed, at all", {"never closed, at all"}},
        {"\"two\r\nlines\",x", {"two\r\nlines", "x"}},
        {"", {}},
        {"\x80\xE9", {QString::fromUtf8("\u20AC\u00E9")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allFields(c.bytes), c.fields) << c.bytes.toStdString();
}

TEST(DelimitedTextFile, Numbers)
{
    struct Case {
        const char* field;
        std::int16_t integer;
        float single;
    };
    const Case cases[] = {
        {"12", 12, 12.0f},    {"", 0, 0.0f},         {"-7", -7, -7.0f},   {"2.5", 2, 2.5f},
        {"3.5", 4, 3.5f},     {"12abc", 12, 12.0f},  {"abc", 0, 0.0f},    {"\"42\"", 42, 42.0f},
        {"  8  ", 8, 8.0f},   {".5", 0, 0.5f},       {"1e2", 100, 100.0f}, {"+3", 3, 3.0f},
        {"40000", 55, 40000.0f}, {"1e39", 55, 55.0f}, {"1e999", 55, 55.0f},
    };
    for (const Case& c : cases) {
        DelimitedTextFile file{QByteArray(c.field) + ",\"next\""};
        std::int16_t integer = 55;
        ASSERT_TRUE(file.readInteger(integer)) << c.field;
        EXPECT_EQ(integer, c.integer) << c.field;
        QString next;
        ASSERT_TRUE(file.readText(next));
        EXPECT_EQ(next, QStringLiteral("next")) << "a number uses up exactly its field";

        DelimitedTextFile again{QByteArray(c.field)};
        float single = 55.0f;
        ASSERT_TRUE(again.readSingle(single) || c.field[0] == '\0');
        EXPECT_EQ(single, c.field[0] == '\0' ? 55.0f : c.single) << c.field;
    }
}

TEST(DelimitedTextFile, ReadingPastTheLastFieldFailsAndKeepsTheValue)
{
    DelimitedTextFile file{QByteArray("\"only\"\r\n")};
    QString text = QStringLiteral("kept");
    std::int16_t integer = 5;
    float single = 1.5f;
    ASSERT_TRUE(file.readText(text));
    EXPECT_TRUE(file.atEnd());
    text = QStringLiteral("kept");
    EXPECT_FALSE(file.readText(text));
    EXPECT_FALSE(file.readInteger(integer));
    EXPECT_FALSE(file.readSingle(single));
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(integer, 5);
    EXPECT_EQ(single, 1.5f);
}

TEST(DelimitedTextFile, AFieldTheEndCutsInsideItsQuotesIsMarked)
{
    struct Case {
        const char* bytes;
        int fields;
        bool cut;
    };
    const Case cases[] = {
        {"1,\"a\",\"b", 3, true},
        {"1,\"a\",\"b\"", 3, false},
        {"1,\"a\",\"b\"\r\n", 3, false},
        {"1,\"a\",b", 3, false},
        {"\"a,b", 1, true},
    };
    for (const Case& c : cases) {
        DelimitedTextFile file{QByteArray(c.bytes)};
        QString text;
        for (int f = 0; f < c.fields; ++f)
            ASSERT_TRUE(file.readText(text)) << c.bytes;
        EXPECT_EQ(file.lastFieldCut(), c.cut) << c.bytes;
    }
}

TEST(DelimitedTextFile, WrittenRecordsReadBack)
{
    const QByteArray line = writeDelimitedRecord({DelimitedField::text(QStringLiteral("Smith, \"Jo\"")),
                                                  DelimitedField::integer(-12), DelimitedField::single(2.5f),
                                                  DelimitedField::single(0.1f), DelimitedField::text(QString())});
    EXPECT_EQ(line, QByteArray("\"Smith, 'Jo'\",-12,2.5,0.1,\"\"\r\n"));
    DelimitedTextFile file(line + line);
    QString name;
    std::int16_t integer = 0;
    float single = 0.0f;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(file.readText(name));
        EXPECT_EQ(name, QStringLiteral("Smith, 'Jo'"));
        ASSERT_TRUE(file.readInteger(integer));
        EXPECT_EQ(integer, -12);
        ASSERT_TRUE(file.readSingle(single));
        EXPECT_EQ(single, 2.5f);
        ASSERT_TRUE(file.readSingle(single));
        EXPECT_EQ(single, 0.1f);
        ASSERT_TRUE(file.readText(name));
        EXPECT_EQ(name, QString());
    }
    EXPECT_TRUE(file.atEnd());
}

class TextFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramFolder::setPath(m_dir.path());
    }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

TEST_F(TextFilesTest, OpensByBareNameReadOnlyAndNeverCreates)
{
    DelimitedTextFile file;
    EXPECT_FALSE(file.open(QStringLiteral("NTSCTXT.Fil")));
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());

    const SectionedText missing = readSectionedTextFile(QStringLiteral("NTSCTXT.Fil"), 2, {70, 70, 70, 1400});
    EXPECT_EQ(missing.status, SectionedText::Status::NotOpened);
    EXPECT_EQ(missing.sections.size(), 4u);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());

    // A pipe in the file's place fails at once, as a missing file does.
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("Wsctxt.Fil"))).constData(), 0600), 0);
    EXPECT_FALSE(file.open(QStringLiteral("Wsctxt.Fil")));

    put(QStringLiteral("ntsctxt.fil"), "\"q\",\"*a*b*c*d*\"\r\n");
    ASSERT_TRUE(file.open(QStringLiteral("NTSCTXT.Fil")));
    QString text;
    ASSERT_TRUE(file.readText(text));
    EXPECT_EQ(text, QStringLiteral("q"));
}

// Records of two fields, one a line: "first","x"
QByteArray lines(std::initializer_list<const char*> firstFields)
{
    QByteArray out;
    for (const char* first : firstFields)
        out += writeDelimitedRecord({DelimitedField::text(QString::fromLatin1(first)), DelimitedField::text(QStringLiteral("x"))});
    return out;
}

QStringList firsts(const std::vector<TextRecord>& section)
{
    QStringList out;
    for (const TextRecord& record : section)
        out << record.at(0);
    return out;
}

TEST(SectionedTextFile, SectionsEndAtAnExactEndRecord)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<int> capacities;
        std::vector<QStringList> sections;
        std::vector<int> overfull;
    };
    const Case cases[] = {
        {"only END in capitals closes; END in the last section is ordinary",
         lines({"q1", "end", "End", "END", "q2", "END", "last", "END"}),
         {9, 9, 9},
         {{"q1", "end", "End"}, {"q2"}, {"last", "END"}},
         {}},
        {"two END records in a row leave an empty section",
         lines({"a", "END", "END", "b"}),
         {5, 5, 5},
         {{"a"}, {}, {"b"}},
         {}},
        {"N - 1 records and END fit, the next section starts after END",
         lines({"a", "b", "END", "c", "d"}),
         {3, 2},
         {{"a", "b"}, {"c", "d"}},
         {}},
        {"more than fit are read but never stored past N",
         lines({"a", "b", "c", "d", "END", "e", "f", "g"}),
         {3, 2},
         {{"a", "b"}, {"e", "f"}},
         {1, 2}},
        {"a section of capacity 1 holds only its END",
         lines({"a", "END", "b"}),
         {1, 1},
         {{}, {"b"}},
         {1}},
        {"a file ending right after the last END has an empty last section",
         lines({"a", "END"}),
         {5, 5},
         {{"a"}, {}},
         {}},
    };
    for (const Case& c : cases) {
        DelimitedTextFile file(c.bytes);
        const SectionedText got = readSectionedText(file, 2, c.capacities);
        EXPECT_EQ(got.status, SectionedText::Status::Complete) << c.what;
        ASSERT_EQ(got.sections.size(), c.sections.size()) << c.what;
        for (std::size_t s = 0; s < c.sections.size(); ++s) {
            EXPECT_EQ(firsts(got.sections[s]), c.sections[s]) << c.what << ", section " << s + 1;
            EXPECT_EQ(got.count(int(s) + 1), int(c.sections[s].size())) << c.what;
            for (const TextRecord& record : got.sections[s])
                EXPECT_EQ(record, (TextRecord{record.at(0), QStringLiteral("x")})) << c.what;
        }
        EXPECT_EQ(got.overfullSections, c.overfull) << c.what;
        EXPECT_FALSE(got.incompleteLastRecord) << c.what;
    }
}

TEST(SectionedTextFile, AFileEndingEarlyEndsItsSectionThere)
{
    DelimitedTextFile file(lines({"a", "END", "b", "c"}));
    const SectionedText got = readSectionedText(file, 2, {70, 70, 70, 1400});
    EXPECT_EQ(got.status, SectionedText::Status::CutShort);
    EXPECT_EQ(got.cutShortSection, 2);
    EXPECT_FALSE(got.reason.isEmpty());
    ASSERT_EQ(got.sections.size(), 4u);
    EXPECT_EQ(firsts(got.sections[1]), (QStringList{"b", "c"}));
    EXPECT_EQ(got.count(3), 0);
    EXPECT_EQ(got.count(4), 0);
    EXPECT_EQ(got.count(5), 0);

    DelimitedTextFile empty{QByteArray()};
    EXPECT_EQ(readSectionedText(empty, 2, {70, 1400}).cutShortSection, 1);
}

TEST(SectionedTextFile, ARecordTheFileCutsOffIsDropped)
{
    DelimitedTextFile file{QByteArray("\"END\",\"x\"\r\n\"q\",\"a\"\r\n\"r\"")};
    const SectionedText got = readSectionedText(file, 2, {5, 5});
    EXPECT_EQ(got.status, SectionedText::Status::Complete);
    EXPECT_TRUE(got.incompleteLastRecord);
    EXPECT_EQ(firsts(got.sections[1]), QStringList{"q"});

    // So is one the end cuts inside its last field's quotes.
    DelimitedTextFile inside{QByteArray("\"END\",\"x\"\r\n\"q\",\"a\"\r\n\"r\",\"cut sh")};
    const SectionedText cut = readSectionedText(inside, 2, {5, 5});
    EXPECT_TRUE(cut.incompleteLastRecord);
    EXPECT_EQ(firsts(cut.sections[1]), QStringList{"q"});

    // An END record missing its second field takes the next line's first field.
    DelimitedTextFile shifted{QByteArray("\"a\",\"1\"\r\n\"END\"\r\n\"b\",\"2\"\r\n\"c\",\"3\"\r\n")};
    const SectionedText moved = readSectionedText(shifted, 2, {5, 5});
    ASSERT_EQ(moved.count(2), 1);
    EXPECT_EQ(moved.sections[1][0], (TextRecord{"2", "c"}));
    EXPECT_TRUE(moved.incompleteLastRecord);
}

TEST_F(TextFilesTest, AQuestionFileReadsByName)
{
    QByteArray bytes;
    for (int s = 1; s <= 4; ++s) {
        for (int q = 1; q <= 3; ++q)
            bytes += writeDelimitedRecord({DelimitedField::text(QStringLiteral("Q%1.%2, asked").arg(s).arg(q)),
                                           DelimitedField::text(QStringLiteral("*right*w1*w2*w3*"))});
        if (s < 4)
            bytes += writeDelimitedRecord({DelimitedField::text(QStringLiteral("END")), DelimitedField::text(QString())});
    }
    put(QStringLiteral("OTTXT.Fil"), bytes);
    const SectionedText got = readSectionedTextFile(QStringLiteral("OTTXT.Fil"), 2, {1400, 1400, 1400, 1400});
    ASSERT_TRUE(got.complete());
    EXPECT_TRUE(got.reason.isEmpty());
    for (int s = 1; s <= 4; ++s)
        ASSERT_EQ(got.count(s), 3);
    EXPECT_EQ(got.sections[3][2], (TextRecord{"Q4.3, asked", "*right*w1*w2*w3*"}));
}

} // namespace
} // namespace vz
