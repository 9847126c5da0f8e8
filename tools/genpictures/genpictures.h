#pragma once
// Each activity's pictures are drawn in a file of their own in this folder, which adds a
// writer here at start-up; main.cpp draws the shared pictures, then runs every writer.
//
//   namespace { const bool added = vz::gen::addWriter("hangman", [](const QDir& out) { ... }); }

#include <QDir>
#include <QImage>
#include <functional>

namespace vz::gen {

// Writes its pictures into out; false when one could not be written.
using Writer = std::function<bool(const QDir& out)>;

bool addWriter(const char* name, Writer writer);

// Writes image as path in format ("bmp", "jpg", "png", "ico"); reports a failure on stderr.
bool save(const QImage& image, const QString& path, const char* format, int quality = -1);

} // namespace vz::gen
