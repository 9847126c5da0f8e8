#pragma once
// Things that can stand in a folder under a file's name and are no regular file: what a
// reader must take as missing at once, without waiting and without removing it.

#include <QString>

#include <sys/types.h>

namespace vz {

enum class NonFile { Pipe, Folder, Socket, LinkToPipe };

inline constexpr NonFile kEveryNonFile[] = {NonFile::Pipe, NonFile::Folder, NonFile::Socket, NonFile::LinkToPipe};

const char* nonFileName(NonFile kind);
// Makes one at path. A link's pipe is made at linkTarget, or beside it as "<path>.pipe".
bool makeNonFile(const QString& path, NonFile kind, const QString& linkTarget = QString());
// Whether what is at path (links not followed) is still the kind made there.
bool isNonFileOfKind(const QString& path, NonFile kind);

} // namespace vz
