#pragma once
// A word box of the quote game: a label that also reports the press of a mouse button
// and the pointer's movement over it (a drag starts on the press).

#include "platform/label.h"

namespace vz {

class WordBox : public Label {
    Q_OBJECT
public:
    using Label::Label;

signals:
    void pressed(Qt::MouseButton button);
    void moved(Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace vz
