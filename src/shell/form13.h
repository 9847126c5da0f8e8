#pragma once
// The about box: the program's name, version and maker, centred on the main window.
// OK, Esc and the popup's OK close it; the address label opens the help's contents page
// in the user's browser.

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

    Shape* Shape1 = nullptr;
    ImageBox* Image1 = nullptr;
    ImageBox* Image2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Line* Line1 = nullptr;
    CommandButton* Command1 = nullptr;
    QMenu* mO = nullptr;
    QAction* mOOK = nullptr;

private:
    void openAddress();

    QPointer<QWidget> m_mainWindow;
};

// What Label6 opens: the start page of the help in the program folder, under its title.
inline constexpr const char* kAboutAddress = "help/index.html";
inline constexpr const char* kAboutAddressCaption = "Program Help";

} // namespace vz
