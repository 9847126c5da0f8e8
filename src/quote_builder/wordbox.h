#pragma once
// A word box of the quote game: a label that also reports the press of a mouse button
// and the pointer's movement over it (a drag starts on the press). A word too wide for
// the box is drawn in a smaller font, so that every word keeps a blank's width clear of
// the box's sides, as the shorter ones do.

#include "platform/fonts.h"
#include "platform/label.h"

namespace vz {

class WordBox : public Label {
    Q_OBJECT
public:
    using Label::Label;

    // The font the word is drawn in: the box's own, or a smaller one that fits it.
    QFont wordFont() const;

signals:
    void pressed(Qt::MouseButton button);
    void moved(Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    mutable FittedFontCache m_fit;
};

} // namespace vz
