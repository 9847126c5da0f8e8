#pragma once
// What the fuzz targets share: a check that stops the run where it fails, and a scratch
// program folder for the few targets that check what is written back, not only read.

#include "platform/programfolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace vz::fuzz {

inline void trapUnless(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Makes the folder once and writes `bytes` as the whole content of `name` in it.
inline void putFile(const QString& name, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    static const bool entered = [] {
        if (!dir.isValid())
            std::abort();
        // Setting the folder enters it; the fuzzer's own relative paths need the old one.
        const QString previous = QDir::currentPath();
        ProgramFolder::setPath(dir.path());
        QDir::setCurrent(previous);
        return true;
    }();
    (void)entered;
    QFile file(ProgramFolder::resolve(name));
    trapUnless(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    trapUnless(file.write(bytes) == bytes.size());
}

} // namespace vz::fuzz
