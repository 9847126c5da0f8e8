#include "filelistbox.h"

#include "diskfiles.h"
#include "programfolder.h"

#include <QDir>
#include <QSignalBlocker>

namespace vz {

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, &FileListBox::listIndexChanged);
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileListBox::setFolder(const QString& folder)
{
    m_folder = folder;
    refresh();
}

QString FileListBox::folder() const
{
    return m_folder.isEmpty() ? ProgramFolder::path() : m_folder;
}

void FileListBox::refresh()
{
    QStringList filters;
    for (const QString& part : m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString filter = part.trimmed();
        // "*.*" also matched names without a dot.
        filters << (filter == QStringLiteral("*.*") ? QStringLiteral("*") : filter);
    }
    if (filters.isEmpty())
        filters << QStringLiteral("*");

    const QString selected = fileName();
    const QDir dir(folder());
    // Without QDir::CaseSensitive the filters match without regard to case.
    QStringList names = dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // A link to a pipe or socket passes the filter; no reader would take it as a file.
    names.removeIf([&dir](const QString& name) { return !isRegularFile(dir.filePath(name)); });

    const QSignalBlocker quiet(this);
    clear();
    addItems(names);
    if (!selected.isEmpty())
        setCurrentRow(int(names.indexOf(selected)));
}

QStringList FileListBox::fileNames() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row)
        names << item(row)->text();
    return names;
}

void FileListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    setCurrentRow(index);
}

void FileListBox::focusInEvent(QFocusEvent* event)
{
    // The item view would make the first name current without a choice by the user;
    // arrow keys still start from the first name.
    if (currentItem()) {
        QListWidget::focusInEvent(event);
        return;
    }
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    setCurrentRow(-1);
}

QString FileListBox::fileName() const
{
    const QListWidgetItem* current = currentItem();
    return current ? current->text() : QString();
}

} // namespace vz
