#include "qtmousepointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vz {

namespace {

Qt::CursorShape cursorShape(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Hourglass: return Qt::WaitCursor;
    case PointerShape::NoDrop: return Qt::ForbiddenCursor;
    case PointerShape::IBeam: return Qt::IBeamCursor;
    case PointerShape::Default: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

QtMousePointer::~QtMousePointer()
{
    set(PointerShape::Default);
}

void QtMousePointer::set(PointerShape shape)
{
    m_shape = shape;
    if (!qGuiApp)
        return;
    // Qt stacks override cursors; we keep at most one, so Default takes it off entirely.
    if (shape == PointerShape::Default) {
        if (m_overriding)
            QGuiApplication::restoreOverrideCursor();
        m_overriding = false;
        return;
    }
    const QCursor cursor(cursorShape(shape));
    if (m_overriding) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_overriding = true;
    }
}

} // namespace vz
