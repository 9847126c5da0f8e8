#pragma once
// A command button: "&" in the caption marks its access key ("&&" a literal "&");
// Enter or Space while it has the focus clicks it. Whether Enter clicks the form's
// default button is the form's business, never the button's own.

#include "fonts.h"

#include <QPushButton>

namespace vz {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    FittedFontCache m_captionFit;
};

} // namespace vz
