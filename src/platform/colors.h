#pragma once
// Colours are kept as the stored 32-bit values, 0x00BBGGRR with red in the low byte;
// 0x80000000 + n names system colour n and follows the palette. They become QColor
// only at the widget.

#include <QColor>
#include <cstdint>

namespace vz {

using WinColor = std::uint32_t;

inline constexpr WinColor kSystemColorFlag = 0x80000000u;
inline constexpr WinColor kButtonFace = 0x8000000Fu;
inline constexpr WinColor kBlue = 16711680u; // 0xFF0000: pure blue

constexpr WinColor rgb(int r, int g, int b)
{
    return static_cast<WinColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// True for 0 to 0xFFFFFF and for the system colour references 0x80000000 to 0x80000018.
bool isValidColor(std::int64_t value);

// The sixteen console colours by index 0 to 15 (an index outside gives black).
WinColor consoleColor(int index);

QColor toQColor(WinColor color);
WinColor fromQColor(const QColor& color);

// How far apart two colours are in lightness: 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// Text reads on a ground from this contrast up.
inline constexpr double kReadableContrast = 3.0;
// The wanted text colour where it reads on the ground, else black or white, whichever reads better.
QColor readableOn(const QColor& wanted, const QColor& ground);

} // namespace vz
