#pragma once
// A 3-D command button with a text colour and two styles: plain, and emphasised
// (sunken, bold text) to mark a result on the button itself.

#include "colors.h"
#include "commandbutton.h"

namespace vz {

class Command3D : public CommandButton {
    Q_OBJECT
public:
    explicit Command3D(QWidget* parent = nullptr);
    Command3D(const QString& caption, QWidget* parent = nullptr);

    void setForeColor(WinColor color);
    WinColor foreColor() const { return m_foreColor; }
    void setEmphasised(bool emphasised);
    bool emphasised() const { return m_emphasised; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WinColor m_foreColor = 0x80000012u; // button text
    bool m_emphasised = false;
};

} // namespace vz
