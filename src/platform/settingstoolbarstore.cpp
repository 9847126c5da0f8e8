#include "settingstoolbarstore.h"

#include <QSettings>
#include <QStringList>

namespace vz {

namespace {

const QString kOrganisation = QStringLiteral("VelorAct");

} // namespace

QString SettingsToolbarStore::load(const QString& application, const QString& section,
                                   const QString& entry)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, application);
    settings.beginGroup(section);
    const QVariant value = settings.value(entry);
    // A hand-edited file may hold the layout unquoted, which reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void SettingsToolbarStore::save(const QString& application, const QString& section,
                                const QString& entry, const QString& layout)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, application);
    settings.beginGroup(section);
    settings.setValue(entry, layout);
    settings.endGroup();
    settings.sync();
}

} // namespace vz
