#pragma once
// The focus drawn where the wrapped style shows none, for the application's style to call
// on every control of every window:
// - a list holding the focus shows it on its current item; with no current item (nothing
//   chosen yet, or nothing in it) its frame is drawn in the highlight colour instead, as a
//   text box's is;
// - a push button holding the focus gets the focus frame our command buttons draw: the
//   style draws a focused button as it draws the default one, so that a dialog's default
//   button looked focused while a control without a frame of its own held the focus.

#include <QStyle>

class QPainter;
class QWidget;

namespace vz {

// From the style's polish: a list's frame is drawn again when its current item comes or goes.
void followListFocus(QWidget* widget);

// From the style, after it has drawn the control element.
void drawFocusFrame(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget);

} // namespace vz
