#pragma once
// Fonts as the window tables give them: a face name and a size in points. The classic
// Windows faces are drawn with their Liberation metric twins.

#include <QFont>
#include <QString>

namespace vz {

// The face the window tables give most controls.
inline const QString kDesignFace = QStringLiteral("MS Sans Serif");

// The face actually used for a designed face name ("MS Sans Serif" -> "Liberation Sans").
QString legacyFontFamily(const QString& face);

QFont legacyFont(const QString& face, double points, bool bold = false, bool italic = false);

// The desktop's own font for menu bars, toolbars and dialogs: "MS Sans Serif" 8.25,
// regular, whatever the window's font is.
QFont desktopFont();

} // namespace vz
