/*
 * Gives a test its own temporary program folder and the means to fill, read and check files in it.
 * Names are resolved against that folder, and the text methods are the byte methods with a
 * Windows-1252 conversion around them. The shipped data is copied separately, once per program.
 */
#include "programfolderfixture.h"

#include "platform/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vz {

ProgramFolderFixture::ProgramFolderFixture()
{
    ProgramFolder::setPath(m_dir.path());
}

ProgramFolderFixture::~ProgramFolderFixture()
{
    // Out of the folder, so it can be removed.
    QDir::setCurrent(QDir::tempPath());
}

bool ProgramFolderFixture::writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString target = filePath(name);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

bool ProgramFolderFixture::writeText(const QString& name, const QString& text)
{
    return writeBytes(name, toCp1252(text));
}

QByteArray ProgramFolderFixture::readBytes(const QString& name) const
{
    QFile file(filePath(name));
    // A missing file and an empty one both read as empty; exists() tells them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString ProgramFolderFixture::readText(const QString& name) const
{
    return fromCp1252(readBytes(name));
}

bool ProgramFolderFixture::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}

bool ProgramFolderFixture::remove(const QString& name)
{
    return QFile::remove(filePath(name));
}

QString ProgramFolderFixture::dataPath(const QString& dataName)
{
    return QStringLiteral(VZ_SOURCE_DIR "/data/") + dataName;
}

bool ProgramFolderFixture::copyFromData(const QString& dataName, const QString& as)
{
    QFile source(dataPath(dataName));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return writeBytes(as.isEmpty() ? dataName : as, source.readAll());
}

QString ProgramFolderFixture::shippedFolderCopy()
{
    // Static, so the copy lasts until the program ends, and files written there by one test are
    // seen by the next.
    static QTemporaryDir dir;
    // Runs on the first call alone; a failure is remembered too and not tried again.
    static const bool filled = [] {
        const QString from = dataPath(QString());
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // The path relative to the data folder keeps subfolders: help/a.html lands in
            // help/a.html of the copy. Its folder must exist before the copy.
            const QString target = dir.path() + QLatin1Char('/') + QDir(from).relativeFilePath(source);
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(source, target))
                return false;
        }
        return true;
    }();
    return filled ? dir.path() : QString();
}

} // namespace vz
