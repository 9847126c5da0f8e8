#include "fonts.h"

#include <array>
#include <utility>

namespace vz {

namespace {

const std::array<std::pair<const char*, const char*>, 7> kFaces{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

} // namespace

QString legacyFontFamily(const QString& face)
{
    const QString trimmed = face.trimmed();
    for (const auto& [designed, used] : kFaces) {
        if (trimmed.compare(QLatin1String(designed), Qt::CaseInsensitive) == 0)
            return QLatin1String(used);
    }
    return trimmed.isEmpty() ? QStringLiteral("Liberation Sans") : trimmed;
}

QFont legacyFont(const QString& face, double points, bool bold, bool italic)
{
    QFont font(legacyFontFamily(face));
    if (points > 0.0)
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont desktopFont()
{
    return legacyFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace vz
