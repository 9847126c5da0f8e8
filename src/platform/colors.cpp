#include "colors.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace vz {

namespace {

constexpr int kLastSystemColor = 24;

QColor systemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 1: return palette.color(QPalette::Window);           // desktop
    case 2: case 3: case 13: return palette.color(QPalette::Highlight); // captions, highlight
    case 5: return palette.color(QPalette::Base);             // window background
    case 6: return palette.color(QPalette::Shadow);           // window frame
    case 7: case 8: case 9: case 18: return palette.color(QPalette::WindowText);
    case 14: return palette.color(QPalette::HighlightedText);
    case 16: return palette.color(QPalette::Mid);             // button shadow
    case 17: return palette.color(QPalette::PlaceholderText); // grey text
    case 20: return palette.color(QPalette::Light);           // button highlight
    case 21: return palette.color(QPalette::Dark);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Button);          // 15 button face and the rest
    }
}

} // namespace

bool isValidColor(std::int64_t value)
{
    if (value >= 0 && value <= 0xFFFFFF)
        return true;
    return value >= std::int64_t(kSystemColorFlag) && value <= std::int64_t(kSystemColorFlag) + kLastSystemColor;
}

WinColor consoleColor(int index)
{
    static constexpr std::array<WinColor, 16> table = {
        rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0),   rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),     rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255),
    };
    if (index < 0 || index >= int(table.size()))
        return 0;
    return table[std::size_t(index)];
}

QColor toQColor(WinColor color)
{
    if (color & kSystemColorFlag)
        return systemColor(int(color & 0xFFu));
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

WinColor fromQColor(const QColor& color)
{
    return rgb(color.red(), color.green(), color.blue());
}

} // namespace vz

namespace vz {

namespace {

double relativeLuminance(const QColor& color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& ground)
{
    if (contrastRatio(wanted, ground) >= kReadableContrast)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

} // namespace vz
