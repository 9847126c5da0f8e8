#include "settingstoolbarstore.h"

#include "diskfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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
    const QString path = location(application);
    if (isOtherThanAFile(path))
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(section);
    const QVariant value = settings.value(entry);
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
        QSettings settings(path, QSettings::IniFormat);
        // The new file is written beside the old one and renamed over it; never in place.
        settings.setAtomicSyncRequired(true);
        const std::optional<QByteArray> before = readRegularFile(path, kMaxContentFileSize);
        settings.beginGroup(section);
        settings.setValue(entry, layout);
        settings.endGroup();
        settings.sync();
        // A damaged file is rewritten whole, but once QSettings has found the damage it
        // no longer reports a failed write: then the file itself tells whether it changed.
        const QSettings::Status status = settings.status();
        saved = status == QSettings::NoError
            || (status == QSettings::FormatError && readRegularFile(path, kMaxContentFileSize) != before);
    }
    const QString key = keyOf(application, section, entry);
    if (saved)
        m_unsaved.erase(key);
    else
        m_unsaved[key] = layout;
    return saved;
}

} // namespace vz
