#include "platform/programfolder.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/doubles.h"
#include "support/nonfiles.h"
#include "support/watchdog.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vz {
namespace {

using namespace std::chrono_literals;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramFolder::setPath(m_dir.path());
    }

    QString pathOf(const QString& name) const { return m_dir.filePath(name); }

    QByteArray contents(const QString& name) const
    {
        QFile file(pathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

enum class Kind { Text, Integer, Tagged };

struct Example {
    const char* file;
    int length;
    int number;
    Kind kind;
    TaggedValue value; // Text: .text, Integer: .integer
    const char* bytes;
};

bool writeValue(RecordFile& f, const Example& e)
{
    switch (e.kind) {
    case Kind::Text:
        return f.writeText(e.number, e.value.text);
    case Kind::Integer:
        return f.writeInteger(e.number, static_cast<std::int16_t>(e.value.integer));
    case Kind::Tagged:
        return f.writeTagged(e.number, e.value);
    }
    return false;
}

TaggedValue readValue(RecordFile& f, Kind kind, int number)
{
    switch (kind) {
    case Kind::Text:
        return TaggedValue::fromText(f.readText(number));
    case Kind::Integer:
        return TaggedValue::fromInteger(f.readInteger(number));
    case Kind::Tagged:
        return f.readTagged(number);
    }
    return {};
}

const Example kExamples[] = {
    {"GColor1.Fil", 20, 55, Kind::Text, TaggedValue::fromText(QStringLiteral("OFF")), "03004F4646"},
    {"GColor1.Fil", 20, 1, Kind::Text, TaggedValue::fromText(QString()), "0000"},
    {"GHINV1.Fil", 10, 10, Kind::Integer, TaggedValue::fromInteger(88), "5800"},
    {"GHINV1.Fil", 10, 10, Kind::Integer, TaggedValue::fromInteger(-2), "FEFF"},
    {"GHINV1.Fil", 10, 3, Kind::Tagged, TaggedValue::fromInteger(16711680), "03000000FF00"},
    {"GHINV1.Fil", 10, 3, Kind::Tagged, TaggedValue::fromText(QStringLiteral("Def")), "08000300446566"},
    {"GHINV1.Fil", 10, 3, Kind::Tagged, TaggedValue(), "0000"},
    {"SWR2.fil", 20, 3, Kind::Text, TaggedValue::fromText(QString::fromUtf8("\u20AC\u00E9")), "020080E9"},
};

TEST_F(RecordFileTest, ExamplesAreWrittenAsTheirBytes)
{
    for (const Example& e : kExamples) {
        const QString name = QString::fromLatin1(e.file);
        QFile::remove(pathOf(name));
        {
            RecordFile f(name, e.length);
            ASSERT_TRUE(writeValue(f, e)) << e.bytes;
        }
        const QByteArray value = hex(e.bytes);
        QByteArray expected(qsizetype(e.number - 1) * e.length, '\0');
        expected += value + QByteArray(e.length - value.size(), '\0');
        EXPECT_EQ(contents(name).toHex(), expected.toHex()) << e.bytes;
    }
}

TEST_F(RecordFileTest, ExamplesAreReadFromTheirBytes)
{
    for (const Example& e : kExamples) {
        const QString name = QString::fromLatin1(e.file);
        // Other records and the filler hold junk that the reader must not look at.
        const QByteArray value = hex(e.bytes);
        QByteArray file(qsizetype(e.number - 1) * e.length, '\x41');
        file += value + QByteArray(e.length - value.size(), '\xEE') + QByteArray(e.length, '\x42');
        put(name, file);
        RecordFile f(name, e.length);
        EXPECT_EQ(readValue(f, e.kind, e.number), e.value) << e.bytes;
    }
}

TEST_F(RecordFileTest, TheFreeFunctionsMatchTheExamples)
{
    EXPECT_TRUE(WriteTextRecord(SettingsRecord::TopToolbarSetting, QStringLiteral("OFF")));
    EXPECT_TRUE(WriteIntegerRecord(SettingsRecord::SideToolbarsSetting, 88));
    EXPECT_TRUE(WriteTaggedRecord(SettingsRecord::BackgroundColorRecord, TaggedValue::fromText(QStringLiteral("Def"))));
    EXPECT_EQ(contents(QStringLiteral("GColor1.Fil")).mid(1080).toHex(), QByteArray("03004f4646").append(15 * 2, '0'));
    EXPECT_EQ(contents(QStringLiteral("GHINV1.Fil")).toHex(),
              QByteArray(40, '0') + "08000300446566" + QByteArray(6, '0') + QByteArray(120, '0') + "5800"
                  + QByteArray(16, '0'));
    EXPECT_EQ(ReadTextRecord(QStringLiteral("GColor1.Fil"), 20, 55), QStringLiteral("OFF"));
    EXPECT_EQ(ReadIntegerRecord(QStringLiteral("GHINV1.Fil"), 10, 10), 88);
    EXPECT_EQ(ReadTaggedRecord(SettingsRecord::BackgroundColorRecord), TaggedValue::fromText(QStringLiteral("Def")));
}

TEST_F(RecordFileTest, CharactersOutsideTheCodePageAreWrittenAsQuestionMarks)
{
    ASSERT_TRUE(WriteTextRecord(QStringLiteral("SWR2.fil"), 20, 3, QString::fromUtf8("a\u0101b")));
    EXPECT_EQ(ReadTextRecord(QStringLiteral("SWR2.fil"), 20, 3), QStringLiteral("a?b"));
}

TEST_F(RecordFileTest, RecordsPastTheEndOrCutOffByItReadEmpty)
{
    struct Case {
        const char* bytes;
        int length;
        int number;
        Kind kind;
    };
    const Case cases[] = {
        {"03004F4646", 20, 2, Kind::Text},      // record beyond the end
        {"", 20, 1, Kind::Text},                // empty file
        {"05004142", 20, 1, Kind::Text},        // length says 5, 2 characters left
        {"03", 20, 1, Kind::Text},              // half a length
        {"58", 10, 1, Kind::Integer},           // half an integer
        {"0300FF00", 10, 1, Kind::Tagged},      // tagged integer cut off
        {"0800", 10, 1, Kind::Tagged},          // tagged text without its length
        {"0800030044", 10, 1, Kind::Tagged},    // tagged text cut off
        {"0300000000FF00", 10, 2, Kind::Tagged} // record 2 starts past the end
    };
    for (const Case& c : cases) {
        put(QStringLiteral("X.Fil"), hex(c.bytes));
        RecordFile f(QStringLiteral("X.Fil"), c.length);
        const TaggedValue got = readValue(f, c.kind, c.number);
        if (c.kind == Kind::Text)
            EXPECT_EQ(got.text, QString()) << c.bytes;
        else if (c.kind == Kind::Integer)
            EXPECT_EQ(got.integer, 0) << c.bytes;
        else
            EXPECT_TRUE(got.isEmpty()) << c.bytes;
    }
}

TEST_F(RecordFileTest, DamagedRecordsReadEmptyAndNothingIsReadPastTheRecord)
{
    // Record 1 claims more characters than its record holds; record 2 follows with text
    // that a reader running over the boundary would pick up.
    QByteArray file = hex("1300") + QByteArray(18, 'a') + hex("0200") + "bb" + QByteArray(16, '\0');
    put(QStringLiteral("T.Fil"), file);
    RecordFile texts(QStringLiteral("T.Fil"), 20);
    EXPECT_EQ(texts.readText(1), QString());
    EXPECT_EQ(texts.readText(2), QStringLiteral("bb"));

    // A text of exactly L - 2 characters is no damage.
    file = hex("1200") + QByteArray(18, 'a');
    put(QStringLiteral("T.Fil"), file);
    EXPECT_EQ(ReadTextRecord(QStringLiteral("T.Fil"), 20, 1), QString(18, QLatin1Char('a')));

    const struct {
        const char* bytes;
    } tagged[] = {
        {"02005800000000000000"}, // tag 2 is none of ours
        {"09000300446566000000"}, // nor tag 9
        {"08000700414243444546474800"}, // text longer than L - 4 = 6, next record follows
    };
    for (const auto& c : tagged) {
        put(QStringLiteral("G.Fil"), hex(c.bytes) + QByteArray(20, 'z'));
        EXPECT_TRUE(ReadTaggedRecord(QStringLiteral("G.Fil"), 10, 1).isEmpty()) << c.bytes;
    }
}

TEST_F(RecordFileTest, WritingPastTheEndFillsTheGapWithZerosAndLeavesOtherRecords)
{
    const QString name = QStringLiteral("GColor1.Fil");
    RecordFile f(name, 20);
    ASSERT_TRUE(f.writeText(1, QStringLiteral("first")));
    ASSERT_TRUE(f.writeText(2, QString(18, QLatin1Char('x'))));
    ASSERT_TRUE(f.writeText(3, QStringLiteral("third")));
    const QByteArray before = contents(name);

    ASSERT_TRUE(f.writeText(6, QStringLiteral("sixth")));
    EXPECT_EQ(f.size(), 120);
    const QByteArray after = contents(name);
    EXPECT_EQ(after.left(60), before);
    EXPECT_EQ(after.mid(60, 40), QByteArray(40, '\0'));
    EXPECT_EQ(f.readText(4), QString());
    EXPECT_EQ(f.readText(5), QString());

    // A shorter text in the middle clears the rest of its own record only.
    ASSERT_TRUE(f.writeText(2, QStringLiteral("ab")));
    const QByteArray rewritten = contents(name);
    EXPECT_EQ(rewritten.size(), 120);
    EXPECT_EQ(rewritten.mid(20, 20), hex("02006162") + QByteArray(16, '\0'));
    EXPECT_EQ(rewritten.left(20), before.left(20));
    EXPECT_EQ(rewritten.mid(40), after.mid(40));
    EXPECT_EQ(f.readText(1), QStringLiteral("first"));
    EXPECT_EQ(f.readText(3), QStringLiteral("third"));
    EXPECT_EQ(f.readText(6), QStringLiteral("sixth"));
}

TEST_F(RecordFileTest, OverLongTextsAreRefusedAndTheRecordKeepsItsContent)
{
    struct Case {
        int length;
        bool tagged;
        int fits; // the longest text that fits
    };
    const Case cases[] = {{20, false, 18}, {10, true, 6}, {128, false, 126}};
    for (const Case& c : cases) {
        const QString name = QStringLiteral("L.Fil");
        QFile::remove(pathOf(name));
        RecordFile f(name, c.length);
        const QString longest(c.fits, QLatin1Char('k'));
        const QString tooLong(c.fits + 1, QLatin1Char('n'));
        if (c.tagged) {
            ASSERT_TRUE(f.writeTagged(2, TaggedValue::fromText(longest)));
            EXPECT_FALSE(f.writeTagged(2, TaggedValue::fromText(tooLong)));
            EXPECT_EQ(f.readTagged(2), TaggedValue::fromText(longest));
        } else {
            ASSERT_TRUE(f.writeText(2, longest));
            EXPECT_FALSE(f.writeText(2, tooLong));
            EXPECT_EQ(f.readText(2), longest);
        }
        // A refused write past the end doesn't lengthen the file either.
        EXPECT_FALSE(c.tagged ? f.writeTagged(5, TaggedValue::fromText(tooLong)) : f.writeText(5, tooLong));
        EXPECT_EQ(f.size(), 2 * c.length) << c.length;
    }
    // A 32-bit integer needs six bytes.
    RecordFile small(QStringLiteral("S.Fil"), 4);
    EXPECT_FALSE(small.writeTagged(1, TaggedValue::fromInteger(1)));
    EXPECT_TRUE(small.writeTagged(1, TaggedValue()));
}

TEST_F(RecordFileTest, StartUpReadsCreateMissingFilesEmpty)
{
    EXPECT_EQ(ReadTextRecord(SettingsRecord::DisplayModeRecord), QString());
    EXPECT_EQ(ReadIntegerRecord(SettingsRecord::SideToolbarsSetting), 0);
    EXPECT_TRUE(ReadTaggedRecord(SettingsRecord::BackgroundColorRecord).isEmpty());
    {
        RecordFile sounds(QString::fromLatin1(SettingsFile::SWR2), SettingsFile::SWR2Length);
        EXPECT_EQ(sounds.readText(SettingsRecord::CorrectSound.number), QString());
        EXPECT_EQ(sounds.readText(SettingsRecord::IncorrectSound.number), QString());
        EXPECT_EQ(sounds.readText(SettingsRecord::WelcomeSounds.number), QString());
    }
    EXPECT_EQ(ReadTextRecord(SettingsRecord::TopToolbarSetting), QString());
    const QStringList expected = {QStringLiteral("GColor1.Fil"), QStringLiteral("GColor3.Fil"),
                                  QStringLiteral("GHINV1.Fil"), QStringLiteral("SWR2.fil")};
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : expected)
        EXPECT_EQ(QFileInfo(pathOf(name)).size(), 0) << name.toStdString();
}

TEST_F(RecordFileTest, AnExistingFileIsFoundWithoutRegardToCase)
{
    put(QStringLiteral("swr2.FIL"), hex("0000") + QByteArray(18, '\0') + hex("0000") + QByteArray(18, '\0')
                                        + hex("02004E6F"));
    EXPECT_EQ(ReadTextRecord(QStringLiteral("SWR2.fil"), 20, 3), QStringLiteral("No"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("swr2.FIL")});
}

TEST_F(RecordFileTest, BadArgumentsTouchNoFile)
{
    EXPECT_EQ(ReadTextRecord(QStringLiteral("A.Fil"), 20, 0), QString());
    EXPECT_FALSE(WriteTextRecord(QStringLiteral("A.Fil"), 20, -1, QStringLiteral("x")));
    EXPECT_EQ(ReadIntegerRecord(QStringLiteral("A.Fil"), 1, 1), 0);
    EXPECT_FALSE(WriteIntegerRecord(QStringLiteral("A.Fil"), 0, 1, 5));
    EXPECT_TRUE(ReadTaggedRecord(QStringLiteral("A.Fil"), -3, 1).isEmpty());
    EXPECT_FALSE(WriteTaggedRecord(QString(), 10, 1, TaggedValue()));
    // A record past what any file may hold.
    EXPECT_FALSE(WriteTextRecord(QStringLiteral("A.Fil"), 1 << 20, 1 << 20, QStringLiteral("x")));
    EXPECT_EQ(QFileInfo(pathOf(QStringLiteral("A.Fil"))).size(), 0);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("A.Fil")});
}

TEST_F(RecordFileTest, WhatIsNoRegularFileReadsEmptyRefusesWritesAndStays)
{
    for (NonFile kind : kEveryNonFile) {
        SCOPED_TRACE(nonFileName(kind));
        const QString name = QStringLiteral("FNames%1.Fil").arg(nonFileName(kind));
        ASSERT_TRUE(makeNonFile(pathOf(name), kind));
        // A plain open of a pipe with no writer waits for ever.
        const Watchdog watchdog(QStringLiteral("records of a %1").arg(QLatin1String(nonFileName(kind))), 10s);
        {
            RecordFile f(name, 128);
            EXPECT_FALSE(f.isOpen());
            EXPECT_EQ(f.readText(1), QString());
            EXPECT_FALSE(f.writeText(1, QStringLiteral("x")));
        }
        EXPECT_FALSE(WriteTaggedRecord(name, 128, 2, TaggedValue::fromInteger(1)));
        EXPECT_FALSE(ReplaceTextRecords(name, 128, {QStringLiteral("Ann")}));
        // What the user chose still holds for the rest of the run.
        EXPECT_EQ(ReadTextRecord(name, 128, 1), QStringLiteral("Ann"));
        EXPECT_TRUE(isNonFileOfKind(pathOf(name), kind));
    }
}

TEST_F(RecordFileTest, AReadOnlyFileIsReadButNotWritten)
{
    const QByteArray bytes = hex("0300596573") + QByteArray(15, '\0');
    put(QStringLiteral("GColor3.Fil"), bytes);
    QFile::setPermissions(pathOf(QStringLiteral("GColor3.Fil")), QFile::ReadOwner);
    {
        QFile probe(pathOf(QStringLiteral("GColor3.Fil")));
        if (probe.open(QIODevice::ReadWrite))
            GTEST_SKIP() << "permissions are not enforced for this user";
    }
    RecordFile f(QStringLiteral("GColor3.Fil"), 20);
    EXPECT_TRUE(f.isOpen());
    EXPECT_FALSE(f.isWritable());
    EXPECT_EQ(f.readText(1), QStringLiteral("Yes"));
    EXPECT_FALSE(f.writeText(1, QStringLiteral("No")));
    EXPECT_FALSE(f.writeText(4, QStringLiteral("No")));
    EXPECT_EQ(contents(QStringLiteral("GColor3.Fil")), bytes);
}

// Names "A1".."A18" and so on, as family names are written.
QStringList names(const char* prefix, int count = 18)
{
    QStringList list;
    for (int n = 1; n <= count; ++n)
        list << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
    return list;
}

TEST_F(RecordFileTest, AWriteThatFailsPartWayChangesNoByteOfTheFile)
{
    // Where the failing record lies: inside the file, past its end, cut off by the end.
    struct Case {
        const char* what;
        qsizetype fileBytes;
        int number;
    };
    const Case cases[] = {
        {"inside", 18 * 20, 10},
        {"past the end", 5 * 20, 8},
        {"cut off", 5 * 20 + 7, 6},
    };
    for (const Case& c : cases) {
        QByteArray old;
        for (qsizetype i = 0; i < c.fileBytes; ++i)
            old.append(char('a' + i % 26));
        put(QStringLiteral("Names.Fil"), old);
        {
            RecordFile f(QStringLiteral("Names.Fil"), 20);
            FailingDisk disk(1, 1, 5);
            EXPECT_FALSE(f.writeText(c.number, QStringLiteral("new name"))) << c.what;
            EXPECT_EQ(disk.failures(), 1) << c.what;
            // The choice holds for this run.
            EXPECT_EQ(f.readText(c.number), QStringLiteral("new name")) << c.what;
        }
        EXPECT_EQ(contents(QStringLiteral("Names.Fil")), old) << c.what;
        EXPECT_EQ(ReadTextRecord(QStringLiteral("Names.Fil"), 20, c.number), QStringLiteral("new name")) << c.what;

        // Once the disk works again the held value goes to the file.
        ASSERT_TRUE(WriteTextRecord(QStringLiteral("Names.Fil"), 20, c.number, QStringLiteral("later")));
        QFile file(pathOf(QStringLiteral("Names.Fil")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        const qsizetype kept = std::min(old.size(), qsizetype(c.number - 1) * 20);
        EXPECT_EQ(now.left(kept), old.left(kept)) << c.what;
        EXPECT_EQ(now.mid(qsizetype(c.number - 1) * 20, 7), hex("05006c61746572")) << c.what;
        EXPECT_EQ(ReadTextRecord(QStringLiteral("Names.Fil"), 20, c.number), QStringLiteral("later")) << c.what;
    }
}

TEST_F(RecordFileTest, AFileThatDropsFailedWritesReadsWhatItHolds)
{
    ASSERT_TRUE(WriteTextRecord(QStringLiteral("List.Fil"), 40, 3, QStringLiteral("old")));
    const QByteArray old = contents(QStringLiteral("List.Fil"));
    {
        RecordFile f(QStringLiteral("List.Fil"), 40, RecordFile::Access::ReadWrite, RecordFile::FailedWrite::Dropped);
        FailingDisk disk(1);
        EXPECT_FALSE(f.writeText(3, QStringLiteral("new")));
        EXPECT_EQ(f.readText(3), QStringLiteral("old"));
    }
    EXPECT_EQ(contents(QStringLiteral("List.Fil")), old);
    EXPECT_EQ(ReadTextRecord(QStringLiteral("List.Fil"), 40, 3), QStringLiteral("old"));
}

TEST_F(RecordFileTest, ARecordTheSystemRefusesLeavesTheFileAsItWas)
{
    // A file-size limit makes the operating system itself refuse the bytes past it.
    const QByteArray old = QByteArray(60, 'o');
    put(QStringLiteral("GColor1.Fil"), old);
    bool written = true;
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        written = WriteTextRecord(QStringLiteral("GColor1.Fil"), 20, 6, QString(18, QLatin1Char('x')));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(QStringLiteral("GColor1.Fil")), old);
}

TEST_F(RecordFileTest, AFailedWriteAmongManyTouchesOnlyItsOwnRecord)
{
    // The tenth of eighteen writes meets a full disk: the others still land, the file
    // keeps its length, and the tenth record its old name.
    const QStringList before = names("Old");
    ASSERT_TRUE(ReplaceTextRecords(QStringLiteral("FNames.Fil"), 128, before));
    const QByteArray old = contents(QStringLiteral("FNames.Fil"));
    {
        RecordFile f(QStringLiteral("FNames.Fil"), 128);
        FailingDisk disk(10, 10);
        for (int n = 1; n <= 18; ++n)
            EXPECT_EQ(f.writeText(n, QStringLiteral("New%1").arg(n)), n != 10) << n;
    }
    const QByteArray now = contents(QStringLiteral("FNames.Fil"));
    ASSERT_EQ(now.size(), 18 * 128);
    EXPECT_EQ(now.mid(9 * 128, 128), old.mid(9 * 128, 128));
    QFile file(pathOf(QStringLiteral("FNames.Fil")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QBuffer onDisk;
    onDisk.setData(file.readAll());
    onDisk.open(QIODevice::ReadOnly);
    RecordFile read(onDisk, 128);
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(read.readText(n), n == 10 ? QStringLiteral("Old10") : QStringLiteral("New%1").arg(n)) << n;
}

TEST_F(RecordFileTest, AllRecordsReplacedAtOnceAreTheBytesOfSingleWrites)
{
    // A longer file keeps what lies beyond the replaced records.
    const QByteArray tail = QByteArray(128, '\x11') + "tail";
    {
        RecordFile f(QStringLiteral("One.Fil"), 128);
        for (int n = 1; n <= 18; ++n)
            ASSERT_TRUE(f.writeText(n, QStringLiteral("Old%1").arg(n)));
    }
    put(QStringLiteral("One.Fil"), contents(QStringLiteral("One.Fil")) + tail);
    put(QStringLiteral("All.Fil"), contents(QStringLiteral("One.Fil")));
    {
        RecordFile f(QStringLiteral("One.Fil"), 128);
        for (int n = 1; n <= 18; ++n)
            ASSERT_TRUE(f.writeText(n, QString::fromUtf8("N\u00e9%1").arg(n)));
    }
    QStringList texts;
    for (int n = 1; n <= 18; ++n)
        texts << QString::fromUtf8("N\u00e9%1").arg(n);
    ASSERT_TRUE(ReplaceTextRecords(QStringLiteral("all.fil"), 128, texts));
    EXPECT_EQ(contents(QStringLiteral("All.Fil")), contents(QStringLiteral("One.Fil")));
    EXPECT_EQ(contents(QStringLiteral("All.Fil")).right(tail.size()), tail);

    // A text too long for its record writes nothing.
    texts[17] = QString(127, QLatin1Char('x'));
    EXPECT_FALSE(ReplaceTextRecords(QStringLiteral("All.Fil"), 128, texts));
    EXPECT_EQ(contents(QStringLiteral("All.Fil")), contents(QStringLiteral("One.Fil")));
}

TEST_F(RecordFileTest, AReplaceKeepsATailUpToTheBoundAndDropsTheTailOfALargerFile)
{
    // Beyond the bound a file is damage: neither read nor copied, however large.
    const QString name = QStringLiteral("FNames.Fil");
    struct Case {
        qint64 size;
        bool tailKept;
    };
    const Case cases[] = {{kMaxKeptRecordFileSize, true}, {kMaxKeptRecordFileSize + 1, false}, {qint64(1) << 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(ReplaceTextRecords(name, 128, names("Old")));
        ASSERT_TRUE(QFile::resize(pathOf(name), c.size - 4));
        {
            QFile file(pathOf(name));
            ASSERT_TRUE(file.open(QIODevice::Append));
            ASSERT_EQ(file.write("tail"), 4);
        }
        {
            RecordFile f(name, 128, RecordFile::Access::ReadOnly);
            EXPECT_EQ(f.readText(18), QStringLiteral("Old18"));
            EXPECT_EQ(f.readText(int(c.size / 128)), QString());
        }
        ASSERT_TRUE(ReplaceTextRecords(name, 128, names("New")));
        const QFileInfo info(pathOf(name));
        EXPECT_EQ(info.size(), c.tailKept ? c.size : 18 * 128);
        if (c.tailKept)
            EXPECT_EQ(contents(name).right(4), QByteArray("tail"));
        RecordFile f(name, 128);
        for (int n = 1; n <= 18; ++n)
            EXPECT_EQ(f.readText(n), QStringLiteral("New%1").arg(n)) << n;
    }
}

TEST_F(RecordFileTest, AReplaceThatFailsLeavesTheOldFileAndHoldsTheNewTexts)
{
    ASSERT_TRUE(ReplaceTextRecords(QStringLiteral("FNames.Fil"), 128, names("Old")));
    const QByteArray old = contents(QStringLiteral("FNames.Fil"));
    {
        FailingDisk disk(1, -1, 200);
        EXPECT_FALSE(ReplaceTextRecords(QStringLiteral("FNames.Fil"), 128, names("New")));
        EXPECT_EQ(disk.failures(), 1);
    }
    EXPECT_EQ(contents(QStringLiteral("FNames.Fil")), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("FNames.Fil")});
    RecordFile f(QStringLiteral("FNames.Fil"), 128);
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(f.readText(n), QStringLiteral("New%1").arg(n)) << n;
}

} // namespace
} // namespace vz
