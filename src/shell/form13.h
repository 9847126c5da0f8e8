#pragma once
// The about box: the program's name, version and maker, centred on the main window.
// OK, Esc and the popup's OK close it; the address label, a link that Tab reaches and
// Enter or Space follows as a click does, opens the help's contents page in the user's
// browser, or with no browser set in our own help window, owned by the box so that it
// can be read while the box is up.

#include "platform/form.h"

#include <QPointer>

class QAction;
class QMenu;

namespace vz {

class CommandButton;
class ImageBox;
class Label;
class Line;
class Shape;

class Form13 : public Form {
    Q_OBJECT
public:
    // Centres itself on mainWindow (its position, and MainWidth and MainHeight for its
    // size); with no main window, on the top left of the screen as if one were there.
    explicit Form13(QWidget* mainWindow = nullptr);

    // The about box: icon, picture, text, web address and OK.
    Shape* Shape1 = nullptr;           // frame round the window
    ImageBox* Image1 = nullptr;        // the program's icon
    ImageBox* Image2 = nullptr;        // picture, top right
    Label* Label1 = nullptr;           // the about text
    Label* Label2 = nullptr;           // hidden, unused
    Label* Label3 = nullptr;           // empty, over the upper part: catches right-clicks
    Label* Label5 = nullptr;           // "Web Site:"
    Label* Label6 = nullptr;           // web address, a link
    Line* Line1 = nullptr;             // line across, under the address
    CommandButton* Command1 = nullptr; // "OK" (also Esc)
    QMenu* mO = nullptr;               // popup menu
    QAction* mOOK = nullptr;           // "OK": closes the box

private:
    void openAddress();

    QPointer<QWidget> m_mainWindow;
};

// What Label6 opens: the start page of the help in the program folder, under its title.
inline constexpr const char* kAboutAddress = "help/index.html";
inline constexpr const char* kAboutAddressCaption = "Program Help";

} // namespace vz
