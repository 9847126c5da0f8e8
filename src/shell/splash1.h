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

    Panel3D* SSPanel1 = nullptr;
    Panel3D* SSPanel2 = nullptr;
    Panel3D* SSPanel3 = nullptr;
    ImageBox* Image1 = nullptr;
    ImageBox* Image2 = nullptr;
    std::array<Label*, 2> Label1{};
    Label* Label2 = nullptr;
    Line* Line1 = nullptr;

protected:
    void onGotFocus() override;

private:
    bool m_waited = false;
};

} // namespace vz
