#pragma once
// Each activity's pictures are drawn in a file of their own in this folder, which adds a
// writer here at start-up; main.cpp draws the shared pictures, then runs every writer.
//
//   namespace { const bool added = vz::gen::addWriter("hangman", [](const QDir& out) { ... }); }

#include <QDir>
#include <QFont>
#include <QImage>
#include <functional>

class QPainter;
class QString;

namespace vz::gen {

// Writes its pictures into out; false when one could not be written.
using Writer = std::function<bool(const QDir& out)>;

bool addWriter(const char* name, Writer writer);

// Writes image as path in format ("bmp", "jpg", "png", "ico"); reports a failure on stderr.
bool save(const QImage& image, const QString& path, const char* format, int quality = -1);

// The map quiz shows its 480 x 360 place pictures 1860 twips across: 124 pixels at the
// smaller display, the smallest they are ever shown.
inline constexpr double kPlacePictureShownScale = 124.0 / 480.0;
// The year quiz shows its 480 x 360 event pictures 2310 twips across (154 pixels at the
// smaller display) and its 300 x 400 portraits 2070 twips high (138 pixels).
inline constexpr double kEventPictureShownScale = 154.0 / 480.0;
inline constexpr double kEventPortraitShownScale = 138.0 / 400.0;

// A font of family whose capitals stay at least 7.5 pixels high where the picture is
// shown at shownScale of its own size. Given a text and a width, the font is narrowed,
// its capitals kept as high, until the text fits the width on one line.
QFont legibleFont(double shownScale, const QString& family, bool bold, const QString& text = QString(),
                  double width = 0);

// The caption band along the bottom of a picture, in a size whose capitals stay at least
// 7.5 pixels high where the picture is shown at shownScale of its own size. Keep the
// caption short: one line, two at most (a longer one is reported on stderr); the
// viewer's title gives the full name.
void legibleCaption(QPainter& p, QSize picture, const QString& caption, double shownScale);

} // namespace vz::gen
