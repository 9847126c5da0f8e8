/*
 * Runs each shared modal window from creation to deletion, and gives such windows their place and
 * size in twips. The show functions go through one template, which builds the window with the
 * caller as its parent, waits in showModal and then deletes it.
 */
#include "sharedwindows.h"

#include "form12.h"
#include "form2.h"
#include "form29.h"
#include "mainwindowref.h"
#include "procedures.h"

#include "platform/fonts.h"
#include "platform/panel3d.h"
#include "platform/units.h"

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace vz {

namespace {

template <typename Window, typename... Inputs>
void showShared(QWidget* caller, const Inputs&... inputs)
{
    // The caller may go while the window is up; the guard then sees it deleted with it.
    QPointer<Window> window = new Window(caller, inputs...);
    window->showModal();
    delete window.data();
}

} // namespace

void showSoundSettings(QWidget* caller)
{
    showShared<Form2>(caller);
}

void showFamilyNames(QWidget* caller)
{
    showShared<Form12>(caller);
}

void showPictureViewer(QWidget* caller, const QRect& over)
{
    SetBusyPointer();
    showShared<Form29>(caller, over);
}

void placeSharedWindow(QWidget* window, double left, double top, double width, double height)
{
    if (!window)
        return;
    // setFixedSize sets the area inside the frame, so the frame's share comes off first: a width
    // of 3100 twips leaves 3060. The floor of one pixel covers a size no larger than the frame.
    window->setFixedSize(std::max(1, twipsToPixels(width - kFrameAcrossTwips)),
                         std::max(1, twipsToPixels(height - kFrameDownTwips)));
    window->move(twipsToPixels(left), twipsToPixels(top));
}

QPointF mainWindowCornerTwips()
{
    const QWidget* main = mainWindow();
    if (!main)
        return {};
    return {pixelsToTwips(main->x()), pixelsToTwips(main->y())};
}

} // namespace vz
