#pragma once
// The toolbar layout in the user's settings: <folder>/<organisation>/<application>.conf,
// the folder being the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
// The file is in QSettings' INI format, read and written here in memory.

#include "services.h"

#include <QByteArray>
#include <map>

namespace vz {

// A layout file holds a few lines, well under a kilobyte. Of a larger file than this only
// the whole lines within its first kMaxLayoutFileSize bytes are read: its damaged rest is
// dropped at the next save.
inline constexpr qint64 kMaxLayoutFileSize = 1024 * 1024;

class SettingsToolbarStore : public ToolbarLayoutStore {
public:
    // An empty folder is the user's configuration folder.
    explicit SettingsToolbarStore(const QString& configFolder = QString());

    // Only a regular file is read, a huge one as far as kMaxLayoutFileSize: anything else by
    // that name (a pipe, a folder, a device, a link to one of them) reads as nothing saved. A
    // layout that could not be saved is the one loaded for the rest of the run, as every
    // other unsaved choice holds.
    QString load(const QString& application, const QString& section, const QString& entry) override;
    // Nothing is written over what is no regular file. The file is replaced whole or not
    // at all, so a failed save leaves the old one as it was; a save cut off by a kill
    // leaves a temporary that removeLeftoverSaves(location()) clears.
    bool save(const QString& application, const QString& section, const QString& entry,
              const QString& layout) override;
    QString location(const QString& application) const override;

private:
    QString m_folder;
    std::map<QString, QString> m_unsaved; // by "application/section/entry"
};

// The value of entry in [section] of an INI text, read as QSettings reads it; a list
// value reads joined with ','. Empty when it is not there or is no text.
QString layoutInSettingsText(const QByteArray& text, const QString& section, const QString& entry);

// The INI text with entry in [section] set to layout and every other line left as it
// was; a text too damaged to take the entry gives way to one holding the layout alone.
QByteArray settingsTextWithLayout(const QByteArray& text, const QString& section, const QString& entry,
                                  const QString& layout);

// Before the layout was read in memory, each read and save went through a private copy
// "VelorAct-XXXXXX/layout.conf" in the temporary folder, with its writer's lock file
// "layout.conf.lock" beside it while it was written; a kill left them there for good.
// Removes such folders of the user's that hold nothing but these two files of the user's,
// or one of them, unless the lock is held by a copy still running; returns how many went.
int removeLeftoverLayoutCopies(const QString& tempFolder);

} // namespace vz
