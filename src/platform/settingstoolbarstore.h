#pragma once
// The toolbar layout in the user's settings (~/.config/<organisation>/<application>.conf).

#include "services.h"

namespace vz {

class SettingsToolbarStore : public ToolbarLayoutStore {
public:
    QString load(const QString& application, const QString& section, const QString& entry) override;
    void save(const QString& application, const QString& section, const QString& entry,
              const QString& layout) override;
};

} // namespace vz
