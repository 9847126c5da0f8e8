#include "diskfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <limits>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vz {

namespace {

DiskCalls& installedCalls()
{
    static DiskCalls calls;
    return calls;
}

qint64 systemWrite(int fd, const char* data, qint64 size, qint64 offset)
{
    return ::pwrite(fd, data, size_t(size), off_t(offset));
}

int systemSync(int fd)
{
    return ::fsync(fd);
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// Our temporaries carry a mark no user would put in a name, so that the clean-up never
// takes a user's own "FNames.Fil.backup" or "Tln10.Fil.copy01".
constexpr QLatin1StringView kSaveMark(".vzsave.");
constexpr int kSuffix = 6;

bool isLeftoverName(const QString& candidate, const QString& name)
{
    if (candidate.size() != name.size() + kSaveMark.size() + kSuffix
        || !candidate.startsWith(name, Qt::CaseInsensitive)
        || QStringView(candidate).mid(name.size(), kSaveMark.size()) != kSaveMark)
        return false;
    for (qsizetype i = name.size() + kSaveMark.size(); i < candidate.size(); ++i) {
        const QChar c = candidate[i];
        const bool alnum = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!alnum)
            return false;
    }
    return true;
}

// A new file beside target, named "<target>.vzsave.XXXXXX", open for writing; -1 when
// the folder takes none.
int createSibling(const QString& target, QString& created)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    struct stat old {};
    const bool exists = ::stat(nativePath(target).constData(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = target + kSaveMark;
        for (int i = 0; i < kSuffix; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        const int fd = ::open(nativePath(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // The replaced file keeps its permissions.
            if (exists)
                ::fchmod(fd, old.st_mode & 07777);
            created = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Up to limit bytes of fd from its start, going on after short reads; none at an error.
std::optional<QByteArray> readUpTo(int fd, qint64 fileSize, qint64 limit)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max<qint64>(0, std::min(fileSize, limit))));
    char chunk[65536];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(fd, chunk, size_t(std::min<qint64>(qint64(sizeof chunk), limit - bytes.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    return bytes;
}

} // namespace

DiskCalls setDiskCalls(DiskCalls calls)
{
    return std::exchange(installedCalls(), std::move(calls));
}

bool writeAllAt(int fd, const char* data, qint64 size, qint64 offset)
{
    const auto& write = installedCalls().write;
    while (size > 0) {
        const qint64 written = write ? write(fd, data, size, offset) : systemWrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        // A write that puts down nothing without an error would go on for ever.
        if (written <= 0)
            return false;
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

bool syncToDisk(int fd)
{
    const auto& sync = installedCalls().sync;
    return (sync ? sync(fd) : systemSync(fd)) == 0;
}

int removeLeftoverSaves(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString name = info.fileName();
    if (name.isEmpty())
        return 0;
    int removed = 0;
    const QStringList entries = folder.entryList({name + kSaveMark + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (isLeftoverName(entry, name) && QFileInfo(folder.filePath(entry)).isFile()
            && QFile::remove(folder.filePath(entry)))
            ++removed;
    }
    return removed;
}

int removeLeftoverSavesIn(const QString& folder)
{
    const QDir dir(folder);
    int removed = 0;
    const QString pattern = QStringLiteral("*.fil") + kSaveMark + QString(kSuffix, QLatin1Char('?'));
    const QStringList entries = dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        const QString saved = entry.left(entry.size() - kSaveMark.size() - kSuffix);
        if (isLeftoverName(entry, saved) && saved.endsWith(QStringLiteral(".fil"), Qt::CaseInsensitive)
            && QFile::remove(dir.filePath(entry)))
            ++removed;
    }
    return removed;
}

SaveResult saveWholeFile(const QString& path, const QByteArray& bytes)
{
    // A link is followed, so that the file it names is replaced, not the link.
    QString target = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(target).isSymLink())
        target = QFileInfo(target).symLinkTarget();
    struct stat old {};
    if (::stat(nativePath(target).constData(), &old) == 0 && !S_ISREG(old.st_mode))
        return SaveResult::Failed;
    removeLeftoverSaves(target);

    QString temporary;
    const int fd = createSibling(target, temporary);
    if (fd < 0)
        return errno == ENOSPC || errno == EDQUOT || errno == EIO ? SaveResult::Failed : SaveResult::FolderRefused;
    bool written = writeAllAt(fd, bytes.constData(), bytes.size(), 0) && syncToDisk(fd);
    written = ::close(fd) == 0 && written;
    if (written)
        written = ::rename(nativePath(temporary).constData(), nativePath(target).constData()) == 0;
    if (!written) {
        ::unlink(nativePath(temporary).constData());
        return SaveResult::Failed;
    }
    // The rename itself reaches the disk with the folder's entry; where the folder can't
    // be synced the file is still whole, old or new.
    const int folder = ::open(nativePath(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        syncToDisk(folder);
        ::close(folder);
    }
    return SaveResult::Saved;
}

bool isRegularFile(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

int openRegularFile(const QString& path, int flags)
{
    if (path.isEmpty())
        return -1;
    const QByteArray native = nativePath(path);
    // Looked at first, so that a pipe is not even opened: that would wake a writer
    // waiting on it.
    struct stat info {};
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return -1;
    // Non-blocking, in case a pipe took the file's place since.
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || status < 0
        || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

namespace {

// Up to limit bytes from the start of the regular file at path; none when it can't be
// read or its size is past largest, which is then never read at all.
std::optional<QByteArray> readStart(const QString& path, qint64 largest, qint64 limit)
{
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && info.st_size <= largest)
        bytes = readUpTo(fd, info.st_size, limit);
    ::close(fd);
    return bytes;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxSize)
{
    std::optional<QByteArray> bytes = readStart(path, maxSize, maxSize + 1);
    // A file that grows while it is read stops at the limit.
    if (bytes && bytes->size() > maxSize)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> readRegularFileHead(const QString& path, qint64 maxSize)
{
    return readStart(path, std::numeric_limits<qint64>::max(), maxSize);
}

} // namespace vz
