/*
 * Makes pipes, folders, sockets and links to pipes at a given path, and tells later whether the
 * same kind still stands there. Creation goes through the call that fits each kind, and the check
 * reads the mode that lstat reports. Failures come back as false, without a reason.
 */
#include "support/nonfiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vz {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool makeSocket(const QString& path)
{
    sockaddr_un address{};
    const QByteArray name = native(path);
    // A name as long as sun_path is refused, as it would leave no room for the closing zero byte,
    // which the zeroed struct supplies.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    // The socket's name stays in the folder after the descriptor is closed.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

const char* nonFileName(NonFile kind)
{
    switch (kind) {
    case NonFile::Pipe: return "Pipe";
    case NonFile::Folder: return "Folder";
    case NonFile::Socket: return "Socket";
    case NonFile::LinkToPipe: return "LinkToPipe";
    }
    return "";
}

bool makeNonFile(const QString& path, NonFile kind, const QString& linkTarget)
{
    switch (kind) {
    case NonFile::Pipe:
        return ::mkfifo(native(path).constData(), 0600) == 0;
    case NonFile::Folder:
        return QDir().mkdir(path);
    case NonFile::Socket:
        return makeSocket(path);
    case NonFile::LinkToPipe: {
        const QString pipe = linkTarget.isEmpty() ? path + QStringLiteral(".pipe") : linkTarget;
        // The pipe comes first; if its name is already taken, mkfifo fails and no link is made.
        return ::mkfifo(native(pipe).constData(), 0600) == 0 && QFile::link(pipe, path);
    }
    }
    return false;
}

bool isNonFileOfKind(const QString& path, NonFile kind)
{
    struct stat info {};
    if (::lstat(native(path).constData(), &info) != 0)
        return false;
    switch (kind) {
    case NonFile::Pipe: return S_ISFIFO(info.st_mode);
    case NonFile::Folder: return S_ISDIR(info.st_mode);
    case NonFile::Socket: return S_ISSOCK(info.st_mode);
    case NonFile::LinkToPipe: {
        struct stat target {};
        // lstat describes the link itself and stat what it leads to, so a link whose pipe is gone
        // does not pass.
        return S_ISLNK(info.st_mode) && ::stat(native(path).constData(), &target) == 0 && S_ISFIFO(target.st_mode);
    }
    }
    return false;
}

} // namespace vz
