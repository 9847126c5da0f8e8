#pragma once
// Reading and writing whole files at the level of the operating system's calls, so that
// a full disk or an I/O error is seen where it happens and never mistaken for success.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace vz {

// The two calls every byte we write passes through: a positioned write and the sync that
// puts the bytes on the disk. They answer as pwrite and fsync do (-1 with errno set).
// Tests replace them to make the disk fail at exactly these points.
struct DiskCalls {
    std::function<qint64(int fd, const char* data, qint64 size, qint64 offset)> write;
    std::function<int(int fd)> sync;
};
// Installs calls (an empty member keeps the system's own); returns the ones replaced.
DiskCalls setDiskCalls(DiskCalls calls);

// Writes every byte at offset, going on after short writes; false at the first error.
bool writeAllAt(int fd, const char* data, qint64 size, qint64 offset);
bool syncToDisk(int fd);

enum class SaveResult {
    Saved,
    Failed,          // nothing changed: the old file is as it was, byte for byte
    FolderRefused,   // the folder takes no new file, so no replace could start
};

// Replaces the file at path with bytes in one step: a new file beside it is written,
// synced and closed, and only then renamed over the old one. Any failure on the way
// leaves the old file untouched and removes the new one. Something other than a regular
// file by that name (a pipe, a folder) is not ours to replace: Failed, and it stays. Leftovers of earlier saves of
// this file that were cut off (a kill, a power cut) are removed first.
SaveResult saveWholeFile(const QString& path, const QByteArray& bytes);

// Removes the temporary files a cut-off save of path left beside it ("<name>.vzsave.XXXXXX",
// six letters or digits); no other file goes. Returns how many went.
int removeLeftoverSaves(const QString& path);
// The same for every data file of a folder ("<name>.Fil.vzsave.XXXXXX"), at start-up.
int removeLeftoverSavesIn(const QString& folder);

// Far above any content file we ship; keeps a stray huge file from being read whole.
inline constexpr qint64 kMaxContentFileSize = 64 * 1024 * 1024;

// Whether path names a regular file, through any links: a pipe, socket, device or folder
// by a file's name is no file, and every reader takes it as missing.
bool isRegularFile(const QString& path);

// A descriptor of the regular file at path, opened with flags (O_RDONLY or O_RDWR, with
// O_CREAT to make a missing one) and closing on exec; -1 when it can't be opened or is
// not a regular file. Never waits in open(): a pipe with no writer would hold it for
// good. Whatever else is there is left as it is.
int openRegularFile(const QString& path, int flags);

// The content of a regular file, opened as above. None when it can't be read or is
// larger than maxSize.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxSize);

// The first maxSize bytes of a regular file, opened as above, however large it is: for a
// file we rewrite whole, whose own records stand at its head even when a damaged tail has
// grown it past any size we write. None when it can't be read.
std::optional<QByteArray> readRegularFileHead(const QString& path, qint64 maxSize);

} // namespace vz
