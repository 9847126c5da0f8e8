#pragma once
// What a window's backing store holds, i.e. what the screen shows of it now, next to what
// the window would draw now if asked. They differ while a change waits to be painted.

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace vz {

// The part of the screen that shows area (in part's coordinates) of part, a widget
// inside window.
inline QImage onScreen(QWidget* part, const QRect& area)
{
    QWidget* window = part->window();
    const QRect r(part->mapTo(window, area.topLeft()), area.size());
    return window->screen()
        ->grabWindow(window->winId(), r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The part of the screen that shows part (a widget inside window).
inline QImage onScreen(QWidget* part)
{
    return onScreen(part, part->rect());
}

// The same part as the window draws it now.
inline QImage drawnNow(QWidget* part)
{
    QWidget* window = part->window();
    const QRect r(part->mapTo(window, QPoint(0, 0)), part->size());
    return window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace vz
