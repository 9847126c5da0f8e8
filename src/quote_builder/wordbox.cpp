#include "wordbox.h"

#include <QMouseEvent>

namespace vz {

void WordBox::mousePressEvent(QMouseEvent* event)
{
    Label::mousePressEvent(event);
    emit pressed(event->button());
}

void WordBox::mouseMoveEvent(QMouseEvent* event)
{
    Label::mouseMoveEvent(event);
    emit moved(event->buttons());
}

} // namespace vz
