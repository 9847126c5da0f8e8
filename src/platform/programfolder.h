#pragma once
// The program folder: the executable's folder, made the working folder. Every file is
// opened by its bare name there, matched without regard to case.

#include <QByteArray>
#include <QString>

namespace vz {

namespace ProgramFolder {
// Sets the folder (tests point it at a scratch folder) and makes it the working folder.
void setPath(const QString& folder);
QString path();
// Makes the program folder the working folder again.
void enter();
// Full path of a bare file name: an existing file whose name matches without regard to
// case (the exact spelling wins when several match), else the name as given.
QString resolve(const QString& bareName);
bool exists(const QString& bareName);
} // namespace ProgramFolder

// Texts in files are single-byte Windows-1252; a character it cannot hold becomes "?".
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* data, qsizetype size);

} // namespace vz
