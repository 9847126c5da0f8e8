#pragma once
// The splash window: greets the user once per run while the main window loads. Shown
// modally, it centres itself on the screen, and once displayed it holds the program
// for two two-second waits and closes itself.

#include "platform/form.h"

#include <array>

namespace vz {

class ImageBox;
class Label;
class Line;
class Panel3D;

class Splash1 : public Form {
    Q_OBJECT
public:
    explicit Splash1(QWidget* parent = nullptr);

    // The splash panel, its two pictures and its titles.
    Panel3D* SSPanel1 = nullptr;    // fills the window
    Panel3D* SSPanel2 = nullptr;    // thin strip below the lower edge, not seen
    Panel3D* SSPanel3 = nullptr;    // thin strip under the left picture
    ImageBox* Image1 = nullptr;     // left picture, cut off by the lower edge
    ImageBox* Image2 = nullptr;     // right picture, under the titles
    std::array<Label*, 2> Label1{}; // program name, then maker
    Label* Label2 = nullptr;        // "Version 9.0"
    Line* Line1 = nullptr;          // black line under the left picture

protected:
    void onGotFocus() override;

private:
    bool m_waited = false;
};

} // namespace vz
