#pragma once
// The files of a folder (the program folder unless set) whose names match a pattern
// such as "*.wav", without regard to case, sorted by name.

#include <QListWidget>

namespace vz {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Several patterns are separated by ";". Reads the folder again.
    void setPattern(const QString& pattern);
    QString pattern() const { return m_pattern; }
    // The empty text means the program folder. Reads the folder again.
    void setFolder(const QString& folder);
    QString folder() const;

    // Reads the folder again; the selected name stays selected while it is still there.
    void refresh();

    QStringList fileNames() const;
    // -1 when nothing is selected.
    int listIndex() const { return currentRow(); }
    // Selecting from code raises listIndexChanged at once when the selection changes.
    void setListIndex(int index);
    QString fileName() const; // the selected name, or empty

signals:
    void listIndexChanged(int index);

protected:
    // Tabbing into a list with nothing selected selects nothing.
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_pattern = QStringLiteral("*.*");
    QString m_folder;
};

} // namespace vz
