#pragma once
// The system clipboard: text and pictures. The installed one is reached through
// printingServices() (printing.h); tests install a recording double.

#include <QImage>
#include <QString>

namespace vz {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Each replaces the clipboard's content; false when it could not be put there.
    virtual bool setText(const QString& text) = 0;
    virtual bool setImage(const QImage& image) = 0;
    virtual void clear() = 0;
};

class QtClipboard : public Clipboard {
public:
    bool setText(const QString& text) override;
    bool setImage(const QImage& image) override;
    void clear() override;
};

} // namespace vz
