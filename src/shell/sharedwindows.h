#pragma once
// The small modal windows that the main window and the activities share. Each call
// creates the window afresh, shows it modally and returns once it has closed.

#include <QRect>

class QPointF;
class QWidget;

namespace vz {

// Form2: the answer sounds and the welcome sounds.
void showSoundSettings(QWidget* caller);
// Form12: the eighteen family names of the matching game.
void showFamilyNames(QWidget* caller);
// Form29: the picture named by PictureName, with PictureCaption, PictureText and
// ViewerPanelMode set by the caller first. Sets the busy pointer; the viewer puts the
// default one back. The viewer shows the caller's window icon. Given the place on the
// screen of a picture with its caption above it, the viewer goes over that picture,
// centred across it and no higher than its top, in place of the middle of the main window.
void showPictureViewer(QWidget* caller, const QRect& over = {});

// Window sizes in twips count the frame, as the designed sizes do: the borders take
// kFrameAcrossTwips of the width and the title bar and borders kFrameDownTwips of the
// height, so a picture plus these fits its window exactly.
inline constexpr double kFrameAcrossTwips = 40;
inline constexpr double kFrameDownTwips = 300;

// Gives a shared window its size (frame included) and its place, both in twips.
void placeSharedWindow(QWidget* window, double left, double top, double width, double height);

// The main window's top-left corner in twips, for centring on it (the origin when
// there is none).
QPointF mainWindowCornerTwips();

} // namespace vz
