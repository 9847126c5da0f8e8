#pragma once
// The 3-D command button of the word games: a caption in its own text colour, a 3-D
// effect (0 flat, above 0 raised that deep, on a white face) and a failed mark (sunken,
// the caption struck through), so the active and a failed attempt stand apart.

#include "colors.h"
#include "commandbutton.h"

namespace vz {

class Command3D : public CommandButton {
    Q_OBJECT
public:
    explicit Command3D(const QString& caption, QWidget* parent = nullptr);

    // Shown as typed: "&" is an ordinary character here.
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setForeColor(WinColor color);
    WinColor foreColor() const { return m_foreColor; }
    void setEffect3D(int depth);
    int effect3D() const { return m_effect; }
    void setFailedMark(bool failed);
    bool failedMark() const { return m_failed; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    WinColor m_foreColor = 0;
    int m_effect = 0;
    bool m_failed = false;
};

} // namespace vz
