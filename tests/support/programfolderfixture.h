#pragma once
// A fresh, empty program folder for one test: a temporary folder made the program
// folder (and the working folder) for the test's lifetime. Nothing global is put back
// afterwards except that the working folder leaves it; each test sets up its own.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vz {

class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();
    ProgramFolderFixture(const ProgramFolderFixture&) = delete;
    ProgramFolderFixture& operator=(const ProgramFolderFixture&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Names may hold a folder part ("help/1000.html"); folders are made as needed.
    bool writeBytes(const QString& name, const QByteArray& bytes);
    // Stored as Windows-1252, line ends as given (use "\r\n" where the file wants them).
    bool writeText(const QString& name, const QString& text);
    QByteArray readBytes(const QString& name) const;
    QString readText(const QString& name) const;
    bool exists(const QString& name) const;
    bool remove(const QString& name);

    // Copies data/<dataName> of the source tree in, as <as> when given.
    bool copyFromData(const QString& dataName, const QString& as = QString());
    static QString dataPath(const QString& dataName);
    // The whole shipped data folder, copied once for the test program: windows read their
    // real files and may write beside them. Empty when the copy failed.
    static QString shippedFolderCopy();

private:
    QTemporaryDir m_dir;
};

} // namespace vz
