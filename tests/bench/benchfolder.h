#pragma once
// One scratch program folder for the whole benchmark run.

#include "platform/programfolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace vz::bench {

inline void enterScratchFolder()
{
    static QTemporaryDir dir;
    static const bool entered = [] {
        if (!dir.isValid())
            std::abort();
        ProgramFolder::setPath(dir.path());
        return true;
    }();
    (void)entered;
}

// A file that already holds these bytes is left as it is: rewriting it would make every
// later call of a benchmark decode its pictures afresh, which the program never does.
inline void putFile(const QString& name, const QByteArray& bytes)
{
    enterScratchFolder();
    QFile file(ProgramFolder::resolve(name));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace vz::bench
