#include "platform/diskfiles.h"
#include "support/doubles.h"
#include "support/nonfiles.h"
#include "support/programfolderfixture.h"
#include "support/watchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {
namespace {

using namespace std::chrono_literals;

class DiskFilesTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }
    QByteArray contents(const QString& name) const { return folder.readBytes(name); }
    void put(const QString& name, const QByteArray& bytes) { ASSERT_TRUE(folder.writeBytes(name, bytes)); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    ProgramFolderFixture folder;
};

QByteArray pattern(qsizetype size, char first)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < size; ++i)
        bytes.append(char(first + i % 26));
    return bytes;
}

TEST_F(DiskFilesTest, AWholeFileSaveReplacesTheFileAndKeepsItsPermissions)
{
    put(QStringLiteral("Preshof.Fil"), pattern(342, 'a'));
    ASSERT_TRUE(QFile::setPermissions(pathOf(QStringLiteral("Preshof.Fil")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QByteArray next = pattern(2304, 'A');
    EXPECT_EQ(saveWholeFile(pathOf(QStringLiteral("Preshof.Fil")), next), SaveResult::Saved);
    EXPECT_EQ(contents(QStringLiteral("Preshof.Fil")), next);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pathOf(QStringLiteral("Preshof.Fil"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Preshof.Fil")});

    // A missing file is made.
    EXPECT_EQ(saveWholeFile(pathOf(QStringLiteral("New.Fil")), "abc"), SaveResult::Saved);
    EXPECT_EQ(contents(QStringLiteral("New.Fil")), QByteArray("abc"));
}

TEST_F(DiskFilesTest, AFailingDiskLeavesTheOldFileByteForByte)
{
    // Where the disk gives up: at once, after part of the bytes, or only when they are
    // put on the disk.
    struct Case {
        const char* what;
        int firstFailingWrite;
        qsizetype partial;
        bool syncFails;
    };
    const Case cases[] = {
        {"first write", 1, 0, false},
        {"short write, then a full disk", 1, 1000, false},
        {"second write", 2, 0, false},
        {"sync", -1, 0, true},
    };
    const QByteArray old = pattern(2304, 'a');
    for (const Case& c : cases) {
        put(QStringLiteral("FNames.Fil"), old);
        DiskCalls previous = setDiskCalls({});
        int writes = 0;
        DiskCalls calls;
        calls.write = [&](int fd, const char* data, qint64 size, qint64 offset) -> qint64 {
            ++writes;
            if (c.firstFailingWrite < 0 || writes < c.firstFailingWrite)
                // Short writes, so that a failure can come on a later call.
                return ::pwrite(fd, data, size_t(std::min<qint64>(size, 1024)), off_t(offset));
            if (c.partial > 0 && writes == c.firstFailingWrite)
                return ::pwrite(fd, data, size_t(std::min<qint64>(size, c.partial)), off_t(offset));
            errno = ENOSPC;
            return -1;
        };
        if (c.syncFails)
            calls.sync = [](int) {
                errno = EIO;
                return -1;
            };
        setDiskCalls(calls);
        const SaveResult result = saveWholeFile(pathOf(QStringLiteral("FNames.Fil")), pattern(2304, 'A'));
        setDiskCalls(previous);
        EXPECT_EQ(result, SaveResult::Failed) << c.what;
        EXPECT_EQ(contents(QStringLiteral("FNames.Fil")), old) << c.what;
        EXPECT_EQ(files(), QStringList{QStringLiteral("FNames.Fil")}) << c.what;
    }
}

TEST_F(DiskFilesTest, AFileSizeLimitOfTheSystemFailsTheSaveAndKeepsTheOldFile)
{
    // The operating system itself refuses the bytes past the limit (EFBIG), as a full
    // disk refuses them with ENOSPC.
    const QByteArray old = pattern(342, 'a');
    put(QStringLiteral("Preshof.Fil"), old);
    SaveResult result = SaveResult::Saved;
    {
        const FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.active());
        result = saveWholeFile(pathOf(QStringLiteral("Preshof.Fil")), pattern(2304, 'A'));
    }
    EXPECT_EQ(result, SaveResult::Failed);
    EXPECT_EQ(contents(QStringLiteral("Preshof.Fil")), old);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Preshof.Fil")});
}

TEST_F(DiskFilesTest, AFolderThatTakesNoNewFileIsToldApart)
{
    put(QStringLiteral("FNames.Fil"), "old");
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool enforced = !QFile(pathOf(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    const SaveResult result = saveWholeFile(pathOf(QStringLiteral("FNames.Fil")), "new");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!enforced)
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(result, SaveResult::FolderRefused);
    EXPECT_EQ(contents(QStringLiteral("FNames.Fil")), QByteArray("old"));
}

TEST_F(DiskFilesTest, OnlyLeftoversOfOurOwnCutOffSavesAreRemovedAtTheNextSaveOrStart)
{
    // The name a save gives its new file, seen while it is being written.
    QString temporary;
    {
        DiskCalls calls;
        calls.write = [&](int fd, const char* data, qint64 size, qint64 offset) -> qint64 {
            for (const QString& name : files())
                if (name != QLatin1String("Probe.Fil"))
                    temporary = name;
            return ::pwrite(fd, data, size_t(size), off_t(offset));
        };
        DiskCalls previous = setDiskCalls(calls);
        EXPECT_EQ(saveWholeFile(pathOf(QStringLiteral("Probe.Fil")), "abc"), SaveResult::Saved);
        setDiskCalls(previous);
        folder.remove(QStringLiteral("Probe.Fil"));
    }
    ASSERT_TRUE(temporary.startsWith(QLatin1String("Probe.Fil."))) << temporary.toStdString();
    const QString suffix = temporary.mid(QStringLiteral("Probe.Fil").size());

    // Leftovers as a kill in the middle of a save leaves them, ours by that name.
    const QStringList ours = {QStringLiteral("FNames.Fil") + suffix, QStringLiteral("fnames.fil") + suffix};
    // A user's own copies, whatever they look like, and files of other kinds.
    const QStringList others = {QStringLiteral("FNames.Fil.backup"), QStringLiteral("Tln10.Fil.copy01"),
                                QStringLiteral("GColor1.Fil.Mine22"), QStringLiteral("FNames.Fil.a1B2c3"),
                                QStringLiteral("FNames.Fil.bak"), QStringLiteral("FNames.Fil") + suffix + QLatin1Char('x'),
                                QStringLiteral("Notes.txt") + suffix};
    for (const QString& name : ours + others)
        put(name, "leftover");
    put(QStringLiteral("FNames.Fil"), "old");
    EXPECT_EQ(saveWholeFile(pathOf(QStringLiteral("FNames.Fil")), "new"), SaveResult::Saved);
    QStringList expected = others;
    expected << QStringLiteral("FNames.Fil");
    expected.sort();
    EXPECT_EQ(files(), expected);

    // At start every data file's leftovers go, whether or not the file is there.
    for (const QString& name : {QStringLiteral("QuotHof.Fil") + suffix, QStringLiteral("NThof.Fil") + suffix})
        put(name, "leftover");
    EXPECT_EQ(removeLeftoverSavesIn(folder.path()), 2);
    EXPECT_EQ(files(), expected);
}

TEST_F(DiskFilesTest, OnlyRegularFilesAreRead)
{
    put(QStringLiteral("Tln10.Fil"), "1830,\"a\",\"b\"");
    EXPECT_EQ(readRegularFile(pathOf(QStringLiteral("Tln10.Fil")), 100), QByteArray("1830,\"a\",\"b\""));
    EXPECT_FALSE(readRegularFile(pathOf(QStringLiteral("Tln10.Fil")), 5)); // larger than allowed
    EXPECT_FALSE(readRegularFile(pathOf(QStringLiteral("Missing.Fil")), 100));
    EXPECT_FALSE(readRegularFile(QStringLiteral("/dev/zero"), 100));
    EXPECT_TRUE(isRegularFile(pathOf(QStringLiteral("Tln10.Fil"))));
    EXPECT_FALSE(isRegularFile(pathOf(QStringLiteral("Missing.Fil"))));

    // A descriptor of a regular file blocks again, as any other file's: reads and
    // writes must never come back half done.
    const int fd = openRegularFile(pathOf(QStringLiteral("New.Fil")), O_RDWR | O_CREAT);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    ::close(fd);
    EXPECT_TRUE(folder.exists(QStringLiteral("New.Fil")));
}

// A head read takes the first bytes of a file of any size, and of nothing else.
TEST_F(DiskFilesTest, AHeadReadTakesTheStartOfAFileOfAnySize)
{
    const QString path = pathOf(QStringLiteral("Preshof.Fil"));
    put(QStringLiteral("Preshof.Fil"), "0123456789");
    struct Case {
        qint64 fileSize;
        qint64 maxSize;
        QByteArray head;
    };
    const Case cases[] = {
        {10, 100, "0123456789"},
        {10, 4, "0123"},
        {10, 0, ""},
        {qint64(1) << 30, 12, QByteArray("0123456789\0\0", 12)}, // sparse on disk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSize);
        ASSERT_TRUE(QFile::resize(path, c.fileSize));
        EXPECT_EQ(readRegularFileHead(path, c.maxSize), c.head);
    }
    EXPECT_FALSE(readRegularFileHead(pathOf(QStringLiteral("Missing.Fil")), 100));
    EXPECT_FALSE(readRegularFileHead(QStringLiteral("/dev/zero"), 100));
}

TEST_F(DiskFilesTest, WhatIsNoRegularFileIsNeitherReadNorOpenedNorReplacedAndStays)
{
    for (NonFile kind : kEveryNonFile) {
        SCOPED_TRACE(nonFileName(kind));
        const QString path = pathOf(QStringLiteral("FNames%1.Fil").arg(nonFileName(kind)));
        ASSERT_TRUE(makeNonFile(path, kind));
        // A plain open of a pipe with no writer waits for ever.
        const Watchdog watchdog(QStringLiteral("a %1 by a file's name").arg(QLatin1String(nonFileName(kind))), 10s);
        EXPECT_FALSE(isRegularFile(path));
        EXPECT_FALSE(readRegularFile(path, 100));
        EXPECT_FALSE(readRegularFileHead(path, 100));
        EXPECT_EQ(openRegularFile(path, O_RDONLY), -1);
        EXPECT_EQ(openRegularFile(path, O_RDWR | O_CREAT), -1);
        EXPECT_EQ(saveWholeFile(path, "abc"), SaveResult::Failed);
        EXPECT_TRUE(isNonFileOfKind(path, kind));
    }
}

} // namespace
} // namespace vz
