#include "settingstoolbarstore.h"

#include "diskfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace vz {

namespace {

const QString kOrganisation = QStringLiteral("VelorAct");

QString keyOf(const QString& application, const QString& section, const QString& entry)
{
    return application + QLatin1Char('/') + section + QLatin1Char('/') + entry;
}

// A pipe there would hold QSettings' reading for good and a device could feed it without
// end; neither is a settings file of ours.
bool isOtherThanAFile(const QString& path)
{
    return QFileInfo::exists(path) && !isRegularFile(path);
}

// QSettings reads and writes its files itself: it is given a private copy of the layout
// file, so that it never reads more than a layout's size and never leaves its temporary
// beside the user's file. The file is written through saveWholeFile, whose leftovers
// start-up clears.
struct ScratchSettings {
    explicit ScratchSettings(const QByteArray& content)
    {
        if (!folder.isValid())
            return;
        path = folder.filePath(QStringLiteral("layout.conf"));
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size() || !copy.flush())
            return;
        copy.close();
        settings.emplace(path, QSettings::IniFormat);
    }

    QTemporaryDir folder;
    QString path;
    std::optional<QSettings> settings;
};

} // namespace

SettingsToolbarStore::SettingsToolbarStore(const QString& configFolder)
    : m_folder(configFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                      : configFolder)
{
}

QString SettingsToolbarStore::location(const QString& application) const
{
    return QDir(m_folder).filePath(kOrganisation + QLatin1Char('/') + application + QStringLiteral(".conf"));
}

QString SettingsToolbarStore::load(const QString& application, const QString& section, const QString& entry)
{
    if (const auto held = m_unsaved.find(keyOf(application, section, entry)); held != m_unsaved.end())
        return held->second;
    const std::optional<QByteArray> content = readRegularFile(location(application), kMaxLayoutFileSize);
    if (!content || content->isEmpty())
        return QString();
    ScratchSettings scratch(*content);
    if (!scratch.settings)
        return QString();
    scratch.settings->beginGroup(section);
    const QVariant value = scratch.settings->value(entry);
    // A hand-edited file may hold the layout unquoted, which reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool SettingsToolbarStore::save(const QString& application, const QString& section, const QString& entry,
                                const QString& layout)
{
    const QString path = location(application);
    bool saved = false;
    if (!isOtherThanAFile(path)) {
        // What the old file holds besides the layout is kept; one that is too large or
        // unreadable to be a layout of ours is started afresh.
        ScratchSettings scratch(readRegularFile(path, kMaxLayoutFileSize).value_or(QByteArray()));
        if (scratch.settings) {
            scratch.settings->beginGroup(section);
            scratch.settings->setValue(entry, layout);
            scratch.settings->endGroup();
            scratch.settings->sync();
            // Once QSettings has found damage in a file it no longer reports a failed
            // write, so the copy is read back to see that it holds the new layout.
            const QSettings written(scratch.path, QSettings::IniFormat);
            const std::optional<QByteArray> content = readRegularFile(scratch.path, kMaxLayoutFileSize);
            saved = content && written.value(section + QLatin1Char('/') + entry).toString() == layout
                && QDir().mkpath(QFileInfo(path).absolutePath())
                && saveWholeFile(path, *content) == SaveResult::Saved;
        }
    }
    const QString key = keyOf(application, section, entry);
    if (saved)
        m_unsaved.erase(key);
    else
        m_unsaved[key] = layout;
    return saved;
}

} // namespace vz
